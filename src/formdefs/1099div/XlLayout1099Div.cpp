// Sheet layout of 1099-DIV.
#include "import/XlLayoutTables.h"

#include "formdefs/1099div/RecordFields1099Div.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099DIV() {
    const CommonBlock common{"Payer", "Recipient",
                             {3769, 3770, 3771, 3772, 3773, 3774, 3775, 3776, 3777, 3779, 3781, 3782, 3783, 3784, 3785},
                             3778, 3780};
    return MakeLayout(FormId::F1099DIV, "CXlColumns1099DIV", f1099div::kFieldCount, &common, {
        {"P", f1099div::kAccountNumber, TX, 3786, "Account number"},
        {"Q", f1099div::kSecondTinNotice, CB, 3787, "2nd TIN notice"},
        {"R", f1099div::kBox1a, AM, 3788, "Box 1a total ordinary dividends"},
        {"S", f1099div::kBox1b, AM, 3789, "Box 1b qualified dividends"},
        {"T", f1099div::kBox2a, AM, 3790, "Box 2a total capital gain distr."},
        {"U", f1099div::kBox2b, AM, 3791, "Box 2b unrecap. sec. 1250 gain"},
        {"V", f1099div::kBox2c, AM, 3803, "Box 2c section 1202 gain"},
        {"W", f1099div::kBox2d, AM, 3804, "Box 2d collectibles (28%) gain"},
        {"X", f1099div::kBox2e, AM, 3792, "Box 2e section 897 ordinary dividends"},
        {"Y", f1099div::kBox2f, AM, 3793, "Box 2f section 897 capital gain"},
        {"Z", f1099div::kBox3, AM, 3794, "Box 3 nondividend distributions"},
        {"AA", f1099div::kBox4, AM, 3795, "Box 4 federal income tax withheld"},
        {"AB", f1099div::kBox5, AM, 3802, "Box 5 section 199A dividends"},
        {"AC", f1099div::kBox6, AM, 3796, "Box 6 investment expenses"},
        {"AD", f1099div::kBox7, AM, 3797, "Box 7 foreign tax paid"},
        {"AE", f1099div::kBox8, TX, 3798, "Box 8 foreign country or U.S. possession"},
        {"AF", f1099div::kBox9, AM, 3799, "Box 9 cash liquidation distributions"},
        {"AG", f1099div::kBox10, AM, 3800, "Box 10 noncash liquidation distributions"},
        {"AH", f1099div::kBox11, CB, 3801, "Box 11 FATCA filing requirement"},
        {"AI", f1099div::kBox12, AM, 4945, "Box 12 exempt-interest dividends"},
        {"AJ", f1099div::kBox13, AM, 4946, "Box 13 private activity bond interest dividends"},
        {"AK", f1099div::kBox14Line1, TX, 4947, "Box 14 state, line 1"},
        {"AL", f1099div::kBox14Line2, TX, 4950, "Box 14 state, line 2"},
        {"AM", f1099div::kBox15Line1, TX, 4948, "Box 15 state id, line 1"},
        {"AN", f1099div::kBox15Line2, TX, 4951, "Box 15 state id, line 2"},
        {"AO", f1099div::kBox16Line1, AM, 4949, "Box 16 state tax withheld, line 1"},
        {"AP", f1099div::kBox16Line2, AM, 4952, "Box 16 state tax withheld, line 2"},
    });
}

// clang-format on

} // namespace xl_layouts
