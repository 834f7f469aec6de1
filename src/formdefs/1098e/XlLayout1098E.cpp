// Sheet layout of 1098-E.
#include "import/XlLayoutTables.h"

#include "formdefs/1098e/RecordFields1098E.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1098E() {
    const CommonBlock common{"Lender", "Borrower",
                             {4406, 4407, 4408, 4409, 4410, 4411, 4412, 4413, 4414, 4416, 4418, 4419, 4420, 4421, 4422},
                             4415, 4417};
    return MakeLayout(FormId::F1098E, "CXlColumns1098E", f1098e::kFieldCount, &common, {
        {"P", f1098e::kAccountNumber, TX, 4423, "Account number"},
        {"Q", f1098e::kBox1, DA, 4424, "Box 1 student loan interest"},
        {"R", f1098e::kBox2, CB, 4425, "Box 2 excludes origination fees"},
    });
}

// clang-format on

} // namespace xl_layouts
