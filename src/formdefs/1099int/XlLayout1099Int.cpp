// Sheet layout of 1099-INT.
#include "import/XlLayoutTables.h"

#include "formdefs/1099int/RecordFields1099Int.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099INT() {
    const CommonBlock common{"Payer", "Recipient",
                             {3740, 3741, 3742, 3743, 3744, 3745, 3746, 3747, 3748, 3750, 3752, 3753, 3754, 3755, 3756},
                             3749, 3751};
    return MakeLayout(FormId::F1099INT, "CXlColumns1099INT", f1099int::kFieldCount, &common, {
        {"P", f1099int::kAccountNumber, TX, 3757, "Account number"},
        {"Q", f1099int::kFatca, CB, 3772, "FATCA filing requirement"},
        {"R", f1099int::kPayerRtn, TX, 3759, "Payer's RTN"},
        {"S", f1099int::kBox1, AM, 3760, "Box 1 interest income"},
        {"T", f1099int::kBox2, AM, 3761, "Box 2 early withdrawal penalty"},
        {"U", f1099int::kBox3, AM, 3762, "Box 3 interest on U.S. bonds"},
        {"V", f1099int::kBox4, AM, 3763, "Box 4 federal income tax withheld"},
        {"W", f1099int::kBox5, AM, 3764, "Box 5 investment expenses"},
        {"X", f1099int::kBox6, AM, 3765, "Box 6 foreign tax paid"},
        {"Y", f1099int::kBox7, TX, 3766, "Box 7 foreign country"},
        {"Z", f1099int::kBox8, AM, 3767, "Box 8 tax-exempt interest"},
        {"AA", f1099int::kBox9, AM, 3768, "Box 9 private activity bond interest"},
        {"AB", f1099int::kBox10, AM, 3770, "Box 10 market discount"},
        {"AC", f1099int::kBox11, AM, 3771, "Box 11 bond premium"},
        {"AD", f1099int::kBox12, AM, 3773, "Box 12 bond premium on Treasury obligations"},
        {"AE", f1099int::kBox13, AM, 3775, "Box 13 bond premium on tax-exempt bond"},
        {"AF", f1099int::kBox14, TX, 3769, "Box 14 CUSIP no."},
        {"AG", f1099int::kBox15Line1, TX, 4918, "Box 15 state, line 1"},
        {"AH", f1099int::kBox15Line2, TX, 4924, "Box 15 state, line 2"},
        {"AI", f1099int::kBox16Line1, TX, 4922, "Box 16 state id, line 1"},
        {"AJ", f1099int::kBox16Line2, TX, 4925, "Box 16 state id, line 2"},
        {"AK", f1099int::kBox17Line1, AM, 4923, "Box 17 state tax withheld, line 1"},
        {"AL", f1099int::kBox17Line2, AM, 4926, "Box 17 state tax withheld, line 2"},
    }, {{f1099int::kSecondTinNotice, "0"}});
}

// clang-format on

} // namespace xl_layouts
