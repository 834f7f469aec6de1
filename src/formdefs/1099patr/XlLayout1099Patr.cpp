// Sheet layout of 1099-PATR.
#include "import/XlLayoutTables.h"

#include "formdefs/1099patr/RecordFields1099Patr.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099PATR() {
    const CommonBlock common{"Payer", "Recipient",
                             {3835, 3836, 3837, 3838, 3839, 3840, 3841, 3842, 3843, 3844, 3845, 3846, 3847, 4133, 4134},
                             4131, 4132};
    return MakeLayout(FormId::F1099PATR, "CXlColumns1099PATR", f1099patr::kFieldCount, &common, {
        {"P", f1099patr::kAccountNumber, TX, 3848, "Account number"},
        {"Q", f1099patr::kSecondTinNotice, CB, 3849, "2nd TIN notice"},
        {"R", f1099patr::kBox1, AM, 3850, "Box 1 patronage dividends"},
        {"S", f1099patr::kBox2, AM, 3851, "Box 2 nonpatronage distributions"},
        {"T", f1099patr::kBox3, AM, 3852, "Box 3 per-unit retain allocations"},
        {"U", f1099patr::kBox4, AM, 3853, "Box 4 federal income tax withheld"},
        {"V", f1099patr::kBox5, AM, 3854, "Box 5 redeemed nonqualified notices"},
        {"W", f1099patr::kBox6, AM, 3855, "Box 6 section 199A(g) deduction"},
        {"X", f1099patr::kBox7, AM, 3860, "Box 7 qualified payments"},
        {"Y", f1099patr::kBox8, AM, 3856, "Box 8 section 199A(a) qualified items"},
        {"Z", f1099patr::kBox9, AM, 3857, "Box 9 section 199A(a) SSTB items"},
        {"AA", f1099patr::kBox10, AM, 3858, "Box 10 investment credit"},
        {"AB", f1099patr::kBox11, AM, 3859, "Box 11 work opportunity credit"},
        {"AC", f1099patr::kBox12, AM, 3861, "Box 12 other credits and deductions", -1, 0, XlFieldStep::ImportAsDateOrAmount},
        {"AD", f1099patr::kBox13, CB, 3862, "Box 13 specified cooperative"},
    });
}

// clang-format on

} // namespace xl_layouts
