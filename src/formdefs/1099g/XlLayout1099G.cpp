// Sheet layout of 1099-G.
#include "import/XlLayoutTables.h"

#include "formdefs/1099g/RecordFields1099G.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099G() {
    const CommonBlock common{"Payer", "Recipient",
                             {3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3834, 3832, 3830, 3829, 3828, 3825, 3826},
                             3833, 3831};
    return MakeLayout(FormId::F1099G, "CXlColumns1099G", f1099g::kFieldCount, &common, {
        {"P", f1099g::kAccountNumber, TX, 3827, "Account number"},
        {"Q", f1099g::kBox1, AM, 3824, "Box 1 unemployment compensation"},
        {"R", f1099g::kBox2, AM, 3823, "Box 2 state or local tax refunds"},
        {"S", f1099g::kBox3, TX, 3822, "Box 3 tax year of box 2"},
        {"T", f1099g::kBox4, AM, 3821, "Box 4 federal income tax withheld"},
        {"U", f1099g::kBox5, AM, 3820, "Box 5 RTAA payments"},
        {"V", f1099g::kBox6, AM, 3819, "Box 6 taxable grants"},
        {"W", f1099g::kBox7, AM, 3818, "Box 7 agriculture payments"},
        {"X", f1099g::kBox8, CB, 3817, "Box 8 trade or business income"},
        {"Y", f1099g::kBox9, AM, 3835, "Box 9 market gain"},
        {"Z", f1099g::kBox10aLine1, TX, 4950, "Box 10a state, line 1"},
        {"AA", f1099g::kBox10aLine2, TX, 4955, "Box 10a state, line 2"},
        {"AB", f1099g::kBox10bLine1, TX, 4951, "Box 10b state id, line 1"},
        {"AC", f1099g::kBox10bLine2, TX, 4954, "Box 10b state id, line 2"},
        {"AD", f1099g::kBox11Line1, AM, 4952, "Box 11 state tax withheld, line 1"},
        {"AE", f1099g::kBox11Line2, AM, 4953, "Box 11 state tax withheld, line 2"},
    }, {{f1099g::kSecondTinNotice, "0"}});
}

// clang-format on

} // namespace xl_layouts
