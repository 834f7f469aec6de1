// Sheet layouts of 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"

namespace xl_layouts {

using namespace layout;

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
        {"AB", f1099r::kBox8Percent, IN, 4042, "Box 8 other, percentage"},
        {"AC", f1099r::kBox9a, IN, 4043, "Box 9a your percentage"},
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

XlFormLayout Layout1099S() {
    const CommonBlock common{"Filer", "Transferor",
                             {3954, 3955, 3956, 3957, 3958, 3959, 3960, 3961, 3962, 3964, 3966, 3967, 3968, 3969, 3970},
                             3963, 3965};
    XlFormLayout layout = MakeLayout(FormId::F1099S, "CXlColumns1099S", f1099s::kFieldCount, &common, {
        {"P", f1099s::kAccountNumber, TX, 3971, "Account or escrow number"},
        {"Q", f1099s::kBox1, DT, 3972, "Box 1 date of closing"},
        {"R", f1099s::kBox2, AM, 3973, "Box 2 gross proceeds"},
        {"S", f1099s::kBox3, ML, 3974, "Box 3 address or legal description"},
        {"T", f1099s::kBox4, CB, 3975, "Box 4 property or services received"},
        {"U", f1099s::kBox5, CB, 3977, "Box 5 foreign person"},
        {"V", f1099s::kBox6, AM, 3976, "Box 6 buyer's part of real estate tax"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f1099s::kFieldCount;
    return layout;
}

XlFormLayout Layout1099SA() {
    const CommonBlock common{"Payer", "Recipient",
                             {5696, 5718, 5697, 5698, 5699, 5700, 5701, 5702, 5703, 5705, 5707, 5708, 5709, 5710, 5711},
                             5704, 5706};
    XlFormLayout layout = MakeLayout(FormId::F1099SA, "CXlColumns1099SA", f1099sa::kFieldCount, &common, {
        {"P", f1099sa::kAccountNumber, TX, 5712, "Account number"},
        {"Q", f1099sa::kBox1, AM, 5713, "Box 1 gross distribution"},
        {"R", f1099sa::kBox2, AM, 5714, "Box 2 earnings on excess contributions"},
        {"S", f1099sa::kBox3, TX, 5715, "Box 3 distribution code"},
        {"T", f1099sa::kBox4, AM, 5716, "Box 4 FMV on date of death"},
        {"U", f1099sa::kBox5Hsa, CB, 5717, "Box 5 HSA"},
        {"V", f1099sa::kBox5ArcherMsa, CB, 1006, "Box 5 Archer MSA"},
        {"W", f1099sa::kBox5MaMsa, CB, 1007, "Box 5 MA MSA"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f1099sa::kFieldCount;
    return layout;
}

XlFormLayout LayoutW2G() {
    XlFormLayout layout = MakeLayout(FormId::W2G, "CXlColumnsW2G", w2g::kFieldCount, nullptr, {
        {"A", w2g::kCorrected, CB, 4459, "Corrected"},
        {"B", w2g::kPayerName, NL, 4460, "Payer's name"},
        {"C", w2g::kPayerStreet, AL, 4461, "Payer's street address"},
        {"D", w2g::kPayerCity, OT, 4462, "Payer's city"},
        {"E", w2g::kPayerState, ST, 4463, "Payer's state"},
        {"F", w2g::kPayerZip, ZP, 4464, "Payer's ZIP code"},
        {"G", w2g::kPayerPhone, TX, 4467, "Payer's telephone number"},
        {"H", w2g::kPayerTin, TN, 4465, "Payer's federal identification number", w2g::kPayerTinType, 4466},
        {"I", w2g::kRecipientName, NL, 4468, "Winner's name"},
        {"J", w2g::kRecipientStreet, AL, 4469, "Winner's street address"},
        {"K", w2g::kRecipientCity, OT, 4470, "Winner's city"},
        {"L", w2g::kRecipientState, ST, 4471, "Winner's state"},
        {"M", w2g::kRecipientZip, ZP, 4472, "Winner's ZIP code"},
        {"N", w2g::kBox1, AM, 4473, "Box 1 reportable winnings"},
        {"O", w2g::kBox2Month, DT, 4545, "Box 2 date won", -1, 0, XlFieldStep::DateWonParts},
        {"P", w2g::kBox3, TX, 4475, "Box 3 type of wager", -1, 0, XlFieldStep::WagerEntry},
        {"Q", w2g::kBox4, AM, 4474, "Box 4 federal income tax withheld"},
        {"R", w2g::kBox5, TX, 4477, "Box 5 transaction"},
        {"S", w2g::kBox6, TX, 4478, "Box 6 race"},
        {"T", w2g::kBox7, AM, 4479, "Box 7 winnings from identical wagers"},
        {"U", w2g::kBox8, TX, 4480, "Box 8 cashier"},
        {"V", w2g::kRecipientTin, TN, 4481, "Box 9 winner's TIN", w2g::kRecipientTinType, 4482},
        {"W", w2g::kBox10, TX, 4483, "Box 10 window"},
        {"X", w2g::kBox11, TX, 4484, "Box 11 first identification"},
        {"Y", w2g::kBox12, TX, 4485, "Box 12 second identification"},
        {"Z", w2g::kBox13, TX, 4486, "Box 13 state/payer's state id"},
        {"AA", w2g::kBox14, AM, 4487, "Box 14 state winnings"},
        {"AB", w2g::kBox15, AM, 4488, "Box 15 state income tax withheld"},
        {"AC", w2g::kBox16, AM, 4489, "Box 16 local winnings"},
        {"AD", w2g::kBox17, AM, 4490, "Box 17 local income tax withheld"},
        {"AE", w2g::kBox18, TX, 4491, "Box 18 name of locality"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = w2g::kFieldCount;
    return layout;
}

XlFormLayout Layout3921() {
    XlFormLayout layout = MakeLayout(FormId::F3921, "CXlColumns3921", f3921::kFieldCount, nullptr, {
        {"A", f3921::kVoid, CB, 4722, "Void"},
        {"B", f3921::kCorrected, CB, 4723, "Corrected"},
        {"C", f3921::kPayerName, NL, 4724, "Transferor's name"},
        {"D", f3921::kPayerStreet, AL, 4725, "Transferor's street address"},
        {"E", f3921::kPayerCity, OT, 4726, "Transferor's city"},
        {"F", f3921::kPayerState, ST, 4727, "Transferor's state"},
        {"G", f3921::kPayerZip, ZP, 4728, "Transferor's ZIP code"},
        {"H", f3921::kPayerTin, TN, 4729, "Transferor's federal identification number", f3921::kPayerTinType, 4730},
        {"I", f3921::kRecipientTin, TN, 4731, "Employee's identification number", f3921::kRecipientTinType, 4732},
        {"J", f3921::kRecipientName, NL, 4733, "Employee's name"},
        {"K", f3921::kRecipientStreet, AL, 4734, "Employee's street address"},
        {"L", f3921::kRecipientCity, OT, 4735, "Employee's city"},
        {"M", f3921::kRecipientState, ST, 4736, "Employee's state"},
        {"N", f3921::kRecipientZip, ZP, 4737, "Employee's ZIP code"},
        {"O", f3921::kAccountNumber, WH, 4738, "Account number"},
        {"P", f3921::kBox1, DT, 4739, "Box 1 date option granted"},
        {"Q", f3921::kBox2, DT, 4740, "Box 2 date option exercised"},
        {"R", f3921::kBox3, AM, 4741, "Box 3 exercise price per share", -1, 0, XlFieldStep::Box3Decimals},
        {"S", f3921::kBox4, AM, 4742, "Box 4 FMV per share on exercise date", -1, 0, XlFieldStep::Box4Decimals},
        {"T", f3921::kBox5, TX, 4743, "Box 5 number of shares transferred"},
        {"U", f3921::kBox6, ML, 4744, "Box 6 corporation, if other than transferor"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f3921::kFieldCount;
    return layout;
}

XlFormLayout Layout3922() {
    XlFormLayout layout = MakeLayout(FormId::F3922, "CXlColumns3922", f3922::kFieldCount, nullptr, {
        {"A", f3922::kVoid, CB, 4745, "Void"},
        {"B", f3922::kCorrected, CB, 4746, "Corrected"},
        {"C", f3922::kPayerName, NL, 4747, "Corporation's name"},
        {"D", f3922::kPayerStreet, AL, 4748, "Corporation's street address"},
        {"E", f3922::kPayerCity, OT, 4749, "Corporation's city"},
        {"F", f3922::kPayerState, ST, 4750, "Corporation's state"},
        {"G", f3922::kPayerZip, ZP, 4751, "Corporation's ZIP code"},
        {"H", f3922::kPayerTin, TN, 4752, "Corporation's federal identification number", f3922::kPayerTinType, 4753},
        {"I", f3922::kRecipientTin, TN, 4754, "Employee's identification number", f3922::kRecipientTinType, 4755},
        {"J", f3922::kRecipientName, NL, 4756, "Employee's name"},
        {"K", f3922::kRecipientStreet, AL, 4757, "Employee's street address"},
        {"L", f3922::kRecipientCity, OT, 4758, "Employee's city"},
        {"M", f3922::kRecipientState, ST, 4759, "Employee's state"},
        {"N", f3922::kRecipientZip, ZP, 4760, "Employee's ZIP code"},
        {"O", f3922::kAccountNumber, WH, 4761, "Account number"},
        {"P", f3922::kBox1, DT, 4762, "Box 1 date option granted"},
        {"Q", f3922::kBox2, DT, 4763, "Box 2 date option exercised"},
        {"R", f3922::kBox3, AM, 4764, "Box 3 FMV per share on grant date"},
        {"S", f3922::kBox4, AM, 4765, "Box 4 FMV per share on exercise date"},
        {"T", f3922::kBox5, AM, 4766, "Box 5 exercise price paid per share"},
        {"U", f3922::kBox6, TX, 4767, "Box 6 number of shares transferred", -1, 0, XlFieldStep::WholeShares},
        {"V", f3922::kBox7, DT, 4768, "Box 7 date legal title transferred"},
        {"W", f3922::kBox8, AM, 4769, "Box 8 exercise price as if exercised on box 1 date"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = f3922::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
