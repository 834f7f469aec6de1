// Sheet layout of 1098.
#include "import/XlLayoutTables.h"

#include "formdefs/1098/RecordFields1098.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1098() {
    const CommonBlock common{"Lender", "Borrower",
                             {3641, 3642, 3643, 3644, 3645, 3646, 3647, 3648, 3649, 3651, 3653, 3654, 3655, 3656, 3657},
                             3650, 3652};
    return MakeLayout(FormId::F1098, "CXlColumns1098", f1098::kFieldCount, &common, {
        {"P", f1098::kAccountNumber, TX, 3658, "Account number"},
        {"Q", f1098::kBox1, AM, 3659, "Box 1 mortgage interest"},
        {"R", f1098::kBox2, AM, 3660, "Box 2 outstanding principal"},
        {"S", f1098::kBox3, DT, 3661, "Box 3 origination date"},
        {"T", f1098::kBox4, AM, 3662, "Box 4 refund of overpaid interest"},
        {"U", f1098::kBox5, AM, 3663, "Box 5 mortgage insurance premiums"},
        {"V", f1098::kBox6, AM, 5316, "Box 6 points paid"},
        {"W", f1098::kBox7, CB, 5317, "Box 7 property address is the borrower's"},
        {"X", f1098::kBox8, XlReader::DescriptionLines, 5318, "Box 8 property address or description"},
        {"Y", f1098::kBox9, IN, 5319, "Box 9 number of properties"},
        {"Z", f1098::kBox10, DA, 5315, "Box 10 other"},
        {"AA", f1098::kBox11, DT, 5320, "Box 11 acquisition date"},
    });
}

// clang-format on

} // namespace xl_layouts
