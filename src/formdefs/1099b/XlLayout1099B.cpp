// Sheet layout of 1099-B.
#include "import/XlLayoutTables.h"

#include "formdefs/1099b/RecordFields1099B.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099B() {
    const CommonBlock common{"Payer", "Recipient",
                             {3932, 3933, 3934, 4084, 4083, 4082, 4081, 4080, 4078, 4079, 4077, 4076, 4075, 4153, 4154},
                             4151, 4152};
    return MakeLayout(FormId::F1099B, "CXlColumns1099B", f1099b::kFieldCount, &common, {
        {"P", f1099b::kAccountNumber, TX, 4073, "Account number"},
        {"Q", f1099b::kCusip, TX, 4890, "CUSIP number"},
        {"R", f1099b::kFatca, CB, 4074, "FATCA filing requirement"},
        {"S", f1099b::kForm8949Code, TX, 5193, "Form 8949 check box"},
        {"T", f1099b::kBox1a, TX, 4071, "Box 1a description"},
        {"U", f1099b::kBox1b, DT, 4070, "Box 1b date acquired"},
        {"V", f1099b::kBox1c, DT, 4908, "Box 1c date sold"},
        {"W", f1099b::kBox1d, AM, 4068, "Box 1d proceeds"},
        {"X", f1099b::kBox1e, AM, 4909, "Box 1e cost or other basis"},
        {"Y", f1099b::kBox1f, AM, 2598, "Box 1f accrued market discount"},
        {"Z", f1099b::kBox1g, AM, 4065, "Box 1g wash sale loss disallowed"},
        {"AA", f1099b::kBox2ShortTerm, CB, 4878, "Box 2 short-term"},
        {"AB", f1099b::kBox2LongTerm, CB, 4916, "Box 2 long-term"},
        {"AC", f1099b::kBox2Ordinary, CB, 4879, "Box 2 ordinary"},
        {"AD", f1099b::kBox3Collectibles, CB, 4066, "Box 3 collectibles"},
        {"AE", f1099b::kBox3Qof, CB, 4067, "Box 3 QOF"},
        {"AF", f1099b::kBox4, AM, 4918, "Box 4 federal income tax withheld"},
        {"AG", f1099b::kBox5, CB, 4063, "Box 5 noncovered security"},
        {"AH", f1099b::kBox6GrossProceeds, CB, 4927, "Box 6 gross proceeds"},
        {"AI", f1099b::kBox6NetProceeds, CB, 4929, "Box 6 net proceeds"},
        {"AJ", f1099b::kBox7, CB, 4928, "Box 7 loss not allowed"},
        {"AK", f1099b::kBox8, AM, 4917, "Box 8 profit or (loss) on closed contracts"},
        {"AL", f1099b::kBox9, AM, 4060, "Box 9 unrealized profit or (loss), open contracts"},
        {"AM", f1099b::kBox10, AM, 4059, "Box 10 unrealized profit or (loss), open contracts"},
        {"AN", f1099b::kBox11, AM, 4058, "Box 11 aggregate profit or (loss)"},
        {"AO", f1099b::kBox12, CB, 4085, "Box 12 basis reported to the IRS"},
        {"AP", f1099b::kBox13, AM, 4057, "Box 13 bartering"},
        {"AQ", f1099b::kBox14Line1, TX, 5295, "Box 14 state, line 1"},
        {"AR", f1099b::kBox14Line2, TX, 5296, "Box 14 state, line 2"},
        {"AS", f1099b::kBox15Line1, TX, 5297, "Box 15 state id, line 1"},
        {"AT", f1099b::kBox15Line2, TX, 5298, "Box 15 state id, line 2"},
        {"AU", f1099b::kBox16Line1, AM, 5299, "Box 16 state tax withheld, line 1"},
        {"AV", f1099b::kBox16Line2, AM, 5300, "Box 16 state tax withheld, line 2"},
    }, {{f1099b::kSecondTinNotice, "0"}});
}

// clang-format on

} // namespace xl_layouts
