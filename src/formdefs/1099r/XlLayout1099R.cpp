// Sheet layout of 1099-R.
#include "import/XlLayoutTables.h"

#include "formdefs/1099r/RecordFields1099R.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout Layout1099R() {
    XlFormLayout layout = MakeLayout(FormId::F1099R, "CXlColumns1099R", f1099r::kFieldCount, nullptr, {
        {"A", f1099r::kVoid, CB, 4017, "Void"},
        {"B", f1099r::kCorrected, CB, 4018, "Corrected"},
        {"C", f1099r::kPayerName, NL, 4019, "Payer's name"},
        {"D", f1099r::kPayerStreet, AL, 4020, "Payer's street address"},
        {"E", f1099r::kPayerCity, OT, 4021, "Payer's city"},
        {"F", f1099r::kPayerState, ST, 4022, "Payer's state"},
        {"G", f1099r::kPayerZip, ZP, 4023, "Payer's ZIP code"},
        {"H", f1099r::kPayerPhone, TX, 4029, "Payer's telephone number"},
        {"I", f1099r::kPayerTin, TN, 4024, "Payer's TIN", f1099r::kPayerTinType, 4156},
        {"J", f1099r::kRecipientTin, TN, 4025, "Recipient's TIN", f1099r::kRecipientTinType, 4157},
        {"K", f1099r::kRecipientName, NL, 4026, "Recipient's name"},
        {"L", f1099r::kRecipientStreet, AL, 4027, "Recipient's street address"},
        {"M", f1099r::kRecipientCity, OT, 4028, "Recipient's city"},
        {"N", f1099r::kRecipientState, ST, 4158, "Recipient's state"},
        {"O", f1099r::kRecipientZip, ZP, 4159, "Recipient's ZIP code"},
        {"P", f1099r::kAccountNumber, TX, 4030, "Account number"},
        {"Q", f1099r::kBox1, AM, 4031, "Box 1 gross distribution"},
        {"R", f1099r::kBox2a, AM, 4032, "Box 2a taxable amount"},
        {"S", f1099r::kBox2bNotDetermined, CB, 4033, "Box 2b taxable amount not determined"},
        {"T", f1099r::kBox2bTotalDistribution, CB, 4034, "Box 2b total distribution"},
        {"U", f1099r::kBox3, AM, 4035, "Box 3 capital gain"},
        {"V", f1099r::kBox4, AM, 4036, "Box 4 federal income tax withheld"},
        {"W", f1099r::kBox5, AM, 4037, "Box 5 employee contributions"},
        {"X", f1099r::kBox6, AM, 4038, "Box 6 net unrealized appreciation"},
        {"Y", f1099r::kBox7, TX, 4039, "Box 7 distribution code(s)"},
        {"Z", f1099r::kBox7IraSepSimple, CB, 4040, "Box 7 IRA/SEP/SIMPLE"},
        {"AA", f1099r::kBox8, AM, 4041, "Box 8 other, amount"},
        {"AB", f1099r::kBox8Percent, PC, 4042, "Box 8 other, percentage"},
        {"AC", f1099r::kBox9a, PC, 4043, "Box 9a your percentage"},
        {"AD", f1099r::kBox9b, AM, 4044, "Box 9b total employee contributions"},
        {"AE", f1099r::kBox10, AM, 4899, "Box 10 amount allocable to IRR"},
        {"AF", f1099r::kBox11, IN, 4898, "Box 11 first year of Roth contribution"},
        {"AG", f1099r::kBox12, CB, 5322, "Box 12 FATCA filing requirement"},
        {"AH", f1099r::kBox13, DT, 4900, "Box 13 date of payment"},
        {"AI", f1099r::kBox14Line1, AM, 4045, "Box 14 state tax withheld, line 1"},
        {"AJ", f1099r::kBox14Line2, AM, 4046, "Box 14 state tax withheld, line 2"},
        {"AK", f1099r::kBox15Line1, TX, 4047, "Box 15 state/payer's state no., line 1"},
        {"AL", f1099r::kBox15Line2, TX, 4048, "Box 15 state/payer's state no., line 2"},
        {"AM", f1099r::kBox16Line1, AM, 4050, "Box 16 state distribution, line 1"},
        {"AN", f1099r::kBox16Line2, AM, 4049, "Box 16 state distribution, line 2"},
        {"AO", f1099r::kBox17Line1, AM, 4051, "Box 17 local tax withheld, line 1"},
        {"AP", f1099r::kBox17Line2, AM, 4052, "Box 17 local tax withheld, line 2"},
        {"AQ", f1099r::kBox18Line1, TX, 4053, "Box 18 name of locality, line 1"},
        {"AR", f1099r::kBox18Line2, TX, 4054, "Box 18 name of locality, line 2"},
        {"AS", f1099r::kBox19Line1, AM, 4055, "Box 19 local distribution, line 1"},
        {"AT", f1099r::kBox19Line2, AM, 4056, "Box 19 local distribution, line 2"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f1099r::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
