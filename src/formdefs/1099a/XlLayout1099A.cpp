// Sheet layout of 1099-A.
#include "import/XlLayoutTables.h"

#include "formdefs/1099a/RecordFields1099A.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099A() {
    const CommonBlock common{"Lender", "Borrower",
                             {3864, 3865, 3866, 3867, 3868, 3869, 3870, 3871, 3872, 3874, 3876, 3877, 3878, 3879, 3880},
                             3873, 3875};
    return MakeLayout(FormId::F1099A, "CXlColumns1099A", f1099a::kFieldCount, &common, {
        {"P", f1099a::kAccountNumber, TX, 3881, "Account number"},
        {"Q", f1099a::kBox1, DT, 3882, "Box 1 date of acquisition"},
        {"R", f1099a::kBox2, AM, 3883, "Box 2 balance of principal"},
        {"S", f1099a::kBox4, AM, 3884, "Box 4 fair market value"},
        {"T", f1099a::kBox5, CB, 3886, "Box 5 personally liable"},
        {"U", f1099a::kBox6, ML, 3887, "Box 6 description of property"},
    });
}

// clang-format on

} // namespace xl_layouts
