// Sheet layouts of 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"

namespace xl_layouts {

// One table row per sheet column.
// clang-format off

namespace {
constexpr XlReader CB = XlReader::CheckBox, TX = XlReader::Text, AM = XlReader::Amount,
                   DT = XlReader::Date, WH = XlReader::Whole, IN = XlReader::Integer,
                   ML = XlReader::MultiLine, NL = XlReader::NameLines, AL = XlReader::AddressLines,
                   OT = XlReader::OwnText, ST = XlReader::State, ZP = XlReader::Zip,
                   TN = XlReader::Tin;
} // namespace

XlFormLayout Layout1099R() {
    return MakeLayout(kForm1099R, "CXlColumns1099R", 48, nullptr, {
        {"A", 0, CB, 4017, "Void"},
        {"B", 1, CB, 4018, "Corrected"},
        {"C", 2, NL, 4019, "Payer's name"},
        {"D", 3, AL, 4020, "Payer's street address"},
        {"E", 4, OT, 4021, "Payer's city"},
        {"F", 5, ST, 4022, "Payer's state"},
        {"G", 6, ZP, 4023, "Payer's ZIP code"},
        {"H", 46, TX, 4029, "Payer's telephone number"},
        {"I", 7, TN, 4024, "Payer's TIN", 43, 4156},
        {"J", 8, TN, 4025, "Recipient's TIN", 44, 4157},
        {"K", 9, NL, 4026, "Recipient's name"},
        {"L", 10, AL, 4027, "Recipient's street address"},
        {"M", 11, OT, 4028, "Recipient's city"},
        {"N", 41, ST, 4158, "Recipient's state"},
        {"O", 42, ZP, 4159, "Recipient's ZIP code"},
        {"P", 12, TX, 4030, "Account number"},
        {"Q", 13, AM, 4031, "Box 1 gross distribution"},
        {"R", 14, AM, 4032, "Box 2a taxable amount"},
        {"S", 15, CB, 4033, "Box 2b taxable amount not determined"},
        {"T", 16, CB, 4034, "Box 2b total distribution"},
        {"U", 17, AM, 4035, "Box 3 capital gain"},
        {"V", 18, AM, 4036, "Box 4 federal income tax withheld"},
        {"W", 19, AM, 4037, "Box 5 employee contributions"},
        {"X", 20, AM, 4038, "Box 6 net unrealized appreciation"},
        {"Y", 21, TX, 4039, "Box 7 distribution code(s)"},
        {"Z", 22, CB, 4040, "Box 7 IRA/SEP/SIMPLE"},
        {"AA", 23, AM, 4041, "Box 8 other, amount"},
        {"AB", 24, IN, 4042, "Box 8 other, percentage"},
        {"AC", 25, IN, 4043, "Box 9a your percentage"},
        {"AD", 26, AM, 4044, "Box 9b total employee contributions"},
        {"AE", 27, AM, 4899, "Box 10 amount allocable to IRR"},
        {"AF", 28, IN, 4898, "Box 11 first year of Roth contribution"},
        {"AG", 45, CB, 5322, "Box 12 FATCA filing requirement"},
        {"AH", 47, DT, 4900, "Box 13 date of payment"},
        {"AI", 29, AM, 4045, "Box 14 state tax withheld, line 1"},
        {"AJ", 30, AM, 4046, "Box 14 state tax withheld, line 2"},
        {"AK", 31, TX, 4047, "Box 15 state/payer's state no., line 1"},
        {"AL", 32, TX, 4048, "Box 15 state/payer's state no., line 2"},
        {"AM", 33, AM, 4050, "Box 16 state distribution, line 1"},
        {"AN", 34, AM, 4049, "Box 16 state distribution, line 2"},
        {"AO", 35, AM, 4051, "Box 17 local tax withheld, line 1"},
        {"AP", 36, AM, 4052, "Box 17 local tax withheld, line 2"},
        {"AQ", 37, TX, 4053, "Box 18 name of locality, line 1"},
        {"AR", 38, TX, 4054, "Box 18 name of locality, line 2"},
        {"AS", 39, AM, 4055, "Box 19 local distribution, line 1"},
        {"AT", 40, AM, 4056, "Box 19 local distribution, line 2"},
    });
}

XlFormLayout Layout1099S() {
    const CommonBlock common{"Filer", "Transferor",
                             {3954, 3955, 3956, 3957, 3958, 3959, 3960, 3961, 3962, 3964, 3966, 3967, 3968, 3969, 3970},
                             22, 3963, 23, 3965, 20, 21};
    return MakeLayout(kForm1099S, "CXlColumns1099S", 24, &common, {
        {"P", 13, TX, 3971, "Account or escrow number"},
        {"Q", 14, DT, 3972, "Box 1 date of closing"},
        {"R", 15, AM, 3973, "Box 2 gross proceeds"},
        {"S", 16, ML, 3974, "Box 3 address or legal description"},
        {"T", 17, CB, 3975, "Box 4 property or services received"},
        {"U", 18, CB, 3977, "Box 5 foreign person"},
        {"V", 19, AM, 3976, "Box 6 buyer's part of real estate tax"},
    });
}

XlFormLayout Layout1099SA() {
    const CommonBlock common{"Payer", "Recipient",
                             {5696, 5718, 5697, 5698, 5699, 5700, 5701, 5702, 5703, 5705, 5707, 5708, 5709, 5710, 5711},
                             23, 5704, 24, 5706, 21, 22};
    return MakeLayout(kForm1099SA, "CXlColumns1099SA", 25, &common, {
        {"P", 13, TX, 5712, "Account number"},
        {"Q", 14, AM, 5713, "Box 1 gross distribution"},
        {"R", 15, AM, 5714, "Box 2 earnings on excess contributions"},
        {"S", 16, TX, 5715, "Box 3 distribution code"},
        {"T", 17, AM, 5716, "Box 4 FMV on date of death"},
        {"U", 18, CB, 5717, "Box 5 HSA"},
        {"V", 19, CB, 1006, "Box 5 Archer MSA"},
        {"W", 20, CB, 1007, "Box 5 MA MSA"},
    });
}

XlFormLayout LayoutW2G() {
    return MakeLayout(kFormW2G, "CXlColumnsW2G", 35, nullptr, {
        {"A", 0, CB, 4459, "Corrected"},
        {"B", 1, NL, 4460, "Payer's name"},
        {"C", 2, AL, 4461, "Payer's street address"},
        {"D", 3, OT, 4462, "Payer's city"},
        {"E", 4, ST, 4463, "Payer's state"},
        {"F", 5, ZP, 4464, "Payer's ZIP code"},
        {"G", 6, TX, 4467, "Payer's telephone number"},
        {"H", 7, TN, 4465, "Payer's federal identification number", 30, 4466},
        {"I", 8, NL, 4468, "Winner's name"},
        {"J", 9, AL, 4469, "Winner's street address"},
        {"K", 10, OT, 4470, "Winner's city"},
        {"L", 11, ST, 4471, "Winner's state"},
        {"M", 12, ZP, 4472, "Winner's ZIP code"},
        {"N", 13, AM, 4473, "Box 1 reportable winnings"},
        {"O", 14, DT, 4545, "Box 2 date won", -1, 0, XlFieldStep::DateWonParts},
        {"P", 17, TX, 4475, "Box 3 type of wager", -1, 0, XlFieldStep::WagerEntry},
        {"Q", 18, AM, 4474, "Box 4 federal income tax withheld"},
        {"R", 19, TX, 4477, "Box 5 transaction"},
        {"S", 20, TX, 4478, "Box 6 race"},
        {"T", 21, AM, 4479, "Box 7 winnings from identical wagers"},
        {"U", 22, TX, 4480, "Box 8 cashier"},
        {"V", 23, TN, 4481, "Box 9 winner's TIN", 24, 4482},
        {"W", 25, TX, 4483, "Box 10 window"},
        {"X", 26, TX, 4484, "Box 11 first identification"},
        {"Y", 27, TX, 4485, "Box 12 second identification"},
        {"Z", 28, TX, 4486, "Box 13 state/payer's state id"},
        {"AA", 29, AM, 4487, "Box 14 state winnings"},
        {"AB", 31, AM, 4488, "Box 15 state income tax withheld"},
        {"AC", 32, AM, 4489, "Box 16 local winnings"},
        {"AD", 33, AM, 4490, "Box 17 local income tax withheld"},
        {"AE", 34, TX, 4491, "Box 18 name of locality"},
    });
}

XlFormLayout Layout3921() {
    return MakeLayout(kForm3921, "CXlColumns3921", 23, nullptr, {
        {"A", 0, CB, 4722, "Void"},
        {"B", 1, CB, 4723, "Corrected"},
        {"C", 2, NL, 4724, "Transferor's name"},
        {"D", 3, AL, 4725, "Transferor's street address"},
        {"E", 4, OT, 4726, "Transferor's city"},
        {"F", 5, ST, 4727, "Transferor's state"},
        {"G", 6, ZP, 4728, "Transferor's ZIP code"},
        {"H", 7, TN, 4729, "Transferor's federal identification number", 21, 4730},
        {"I", 8, TN, 4731, "Employee's identification number", 22, 4732},
        {"J", 9, NL, 4733, "Employee's name"},
        {"K", 10, AL, 4734, "Employee's street address"},
        {"L", 11, OT, 4735, "Employee's city"},
        {"M", 19, ST, 4736, "Employee's state"},
        {"N", 20, ZP, 4737, "Employee's ZIP code"},
        {"O", 12, WH, 4738, "Account number"},
        {"P", 13, DT, 4739, "Box 1 date option granted"},
        {"Q", 14, DT, 4740, "Box 2 date option exercised"},
        {"R", 15, AM, 4741, "Box 3 exercise price per share", -1, 0, XlFieldStep::Box3Decimals},
        {"S", 16, AM, 4742, "Box 4 FMV per share on exercise date", -1, 0, XlFieldStep::Box4Decimals},
        {"T", 17, TX, 4743, "Box 5 number of shares transferred"},
        {"U", 18, ML, 4744, "Box 6 corporation, if other than transferor"},
    });
}

XlFormLayout Layout3922() {
    return MakeLayout(kForm3922, "CXlColumns3922", 25, nullptr, {
        {"A", 0, CB, 4745, "Void"},
        {"B", 1, CB, 4746, "Corrected"},
        {"C", 2, NL, 4747, "Corporation's name"},
        {"D", 3, AL, 4748, "Corporation's street address"},
        {"E", 4, OT, 4749, "Corporation's city"},
        {"F", 5, ST, 4750, "Corporation's state"},
        {"G", 6, ZP, 4751, "Corporation's ZIP code"},
        {"H", 7, TN, 4752, "Corporation's federal identification number", 23, 4753},
        {"I", 8, TN, 4754, "Employee's identification number", 24, 4755},
        {"J", 9, NL, 4756, "Employee's name"},
        {"K", 10, AL, 4757, "Employee's street address"},
        {"L", 11, OT, 4758, "Employee's city"},
        {"M", 21, ST, 4759, "Employee's state"},
        {"N", 22, ZP, 4760, "Employee's ZIP code"},
        {"O", 12, WH, 4761, "Account number"},
        {"P", 13, DT, 4762, "Box 1 date option granted"},
        {"Q", 14, DT, 4763, "Box 2 date option exercised"},
        {"R", 15, AM, 4764, "Box 3 FMV per share on grant date"},
        {"S", 16, AM, 4765, "Box 4 FMV per share on exercise date"},
        {"T", 17, AM, 4766, "Box 5 exercise price paid per share"},
        {"U", 18, TX, 4767, "Box 6 number of shares transferred"},
        {"V", 19, DT, 4768, "Box 7 date legal title transferred"},
        {"W", 20, AM, 4769, "Box 8 exercise price as if exercised on box 1 date"},
    });
}

// clang-format on

} // namespace xl_layouts
