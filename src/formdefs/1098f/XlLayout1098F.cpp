// Sheet layout of 1098-F.
#include "import/XlLayoutTables.h"

#include "formdefs/1098f/RecordFields1098F.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1098F() {
    const CommonBlock common{"Filer", "Payer",
                             {5520, 5521, 5522, 5523, 5524, 5525, 5526, 5527, 5528, 5530, 5532, 5533, 5534, 5535, 5536},
                             5529, 5531};
    // Court, case number, case name and code are identifiers: read as text.
    return MakeLayout(FormId::F1098F, "CXlColumns1098F", f1098f::kFieldCount, &common, {
        {"P", f1098f::kBox1, DA, 5538, "Box 1 total amount"},
        {"Q", f1098f::kBox2, DA, 5539, "Box 2 amount for violation"},
        {"R", f1098f::kBox3, DA, 5540, "Box 3 restitution or remediation"},
        {"S", f1098f::kBox4, DA, 5541, "Box 4 compliance amount"},
        {"T", f1098f::kBox5, DT, 5542, "Box 5 date of order or agreement"},
        {"U", f1098f::kBox6, CD, 5543, "Box 6 court or entity"},
        {"V", f1098f::kBox7, CD, 5544, "Box 7 case number"},
        {"W", f1098f::kBox8, CD, 5545, "Box 8 case name"},
        {"X", f1098f::kBox9, CD, 5546, "Box 9 code"},
    });
}

// clang-format on

} // namespace xl_layouts
