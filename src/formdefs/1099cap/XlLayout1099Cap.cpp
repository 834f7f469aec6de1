// Sheet layout of 1099-CAP.
#include "import/XlLayoutTables.h"

#include "formdefs/1099cap/RecordFields1099Cap.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099CAP() {
    const CommonBlock common{"Corporation", "Shareholder",
                             {5731, 5732, 5733, 5734, 5735, 5736, 5737, 5738, 5739, 5741, 5743, 5744, 5745, 5746, 5747},
                             5740, 5742};
    return MakeLayout(FormId::F1099CAP, "CXlColumns1099CAP", f1099cap::kFieldCount, &common, {
        {"P", f1099cap::kAccountNumber, TX, 5748, "Account number"},
        {"Q", f1099cap::kBox1, DT, 5749, "Box 1 date of sale or exchange"},
        {"R", f1099cap::kBox2, AM, 5750, "Box 2 aggregate amount received"},
        {"S", f1099cap::kBox3, IN, 5751, "Box 3 number of shares exchanged"},
        {"T", f1099cap::kBox4, IN, 5752, "Box 4 classes of stock exchanged"},
        {"U", f1099cap::kBox5, ML, 5753, "Box 5"},
    });
}

// clang-format on

} // namespace xl_layouts
