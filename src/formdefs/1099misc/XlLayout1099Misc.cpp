// Sheet layout of 1099-MISC.
#include "import/XlLayoutTables.h"

#include "formdefs/1099misc/RecordFields1099Misc.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099MISC() {
    const CommonBlock common{"Payer", "Recipient",
                             {3701, 3702, 3703, 3704, 3705, 3706, 3707, 3708, 3709, 3711, 3713, 3714, 3715, 3716, 3717},
                             3710, 3712};
    return MakeLayout(FormId::F1099MISC, "CXlColumns1099MISC", f1099misc::kFieldCount, &common, {
        {"P", f1099misc::kAccountNumber, TX, 3718, "Account number"},
        {"Q", f1099misc::kBox13, CB, 3742, "FATCA filing requirement", -1, 0, XlFieldStep::IntegerText},
        {"R", f1099misc::kBox1, AM, 3722, "Box 1 rents"},
        {"S", f1099misc::kBox2, AM, 3723, "Box 2 royalties"},
        {"T", f1099misc::kBox3, AM, 3724, "Box 3 other income"},
        {"U", f1099misc::kBox4, AM, 3725, "Box 4 federal income tax withheld"},
        {"V", f1099misc::kBox5, AM, 3726, "Box 5 fishing boat proceeds"},
        {"W", f1099misc::kBox6, AM, 3727, "Box 6 medical and health care payments"},
        {"X", f1099misc::kBox7, CB, 3730, "Box 7 direct sales of $5,000 or more"},
        {"Y", f1099misc::kBox8, AM, 3729, "Box 8 substitute payments"},
        {"Z", f1099misc::kBox9, AM, 3728, "Box 9 crop insurance proceeds"},
        {"AA", f1099misc::kBox10, AM, 3731, "Box 10 gross proceeds paid to an attorney"},
        {"AB", f1099misc::kBox11, AM, 3740, "Box 11 fish purchased for resale"},
        {"AC", f1099misc::kBox12, AM, 3741, "Box 12 section 409A deferrals"},
        {"AD", f1099misc::kBox14, AM, 3732, "Excess golden parachute payments"},
        {"AE", f1099misc::kBox15, AM, 3733, "Nonqualified deferred compensation"},
        {"AF", f1099misc::kBox16Line1, AM, 3734, "State tax withheld, line 1"},
        {"AG", f1099misc::kBox16Line2, AM, 3735, "State tax withheld, line 2"},
        {"AH", f1099misc::kBox17Line1, TX, 3736, "State/Payer's state no., line 1"},
        {"AI", f1099misc::kBox17Line2, TX, 3737, "State/Payer's state no., line 2"},
        {"AJ", f1099misc::kBox18Line1, AM, 3738, "State income, line 1"},
        {"AK", f1099misc::kBox18Line2, AM, 3739, "State income, line 2"},
    }, {{f1099misc::kSecondTinNotice, "0"}});
}

// clang-format on

} // namespace xl_layouts
