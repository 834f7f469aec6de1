// Sheet layouts of 1097-BTC, the 1098 family, 1099-A, 1099-B, 1099-C and 1099-CAP.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"

namespace xl_layouts {

using namespace layout;

// One table row per sheet column.
// clang-format off

namespace {
constexpr XlReader CB = XlReader::CheckBox, TX = XlReader::Text, AM = XlReader::Amount,
                   DA = XlReader::DateOrAmount, DT = XlReader::Date, WH = XlReader::Whole,
                   ML = XlReader::MultiLine, CD = XlReader::Code, IN = XlReader::Integer,
                   NL = XlReader::NameLines, AL = XlReader::AddressLines, OT = XlReader::OwnText,
                   ST = XlReader::State, ZP = XlReader::Zip, TN = XlReader::Tin;
} // namespace

XlFormLayout Layout1097BTC() {
    const CommonBlock common{"Issuer", "Recipient",
                             {5048, 5049, 5047, 5050, 5051, 5052, 5053, 5054, 5055, 5057, 5059, 5060, 5061, 5062, 5063},
                             5056, 5058};
    // Boxes 2a, 2b and 6 are codes and comments: read as text, so no ".00" is added.
    return MakeLayout(FormId::F1097BTC, "CXlColumns1097BTC", f1097btc::kFieldCount, &common, {
        {"P", f1097btc::kIssuerOfBond, CB, 5064, "Issuer of the bond or its agent"},
        {"Q", f1097btc::kIssuerDistributingCredit, CB, 5065, "Distributes part or all of the credit"},
        {"R", f1097btc::kBox1, AM, 5066, "Box 1 total"},
        {"S", f1097btc::kBox2a, CD, 5067, "Box 2a code"},
        {"T", f1097btc::kBox2b, CD, 5068, "Box 2b unique identifier"},
        {"U", f1097btc::kBox3, TX, 5069, "Box 3 bond type"},
        {"V", f1097btc::kBox5a, AM, 5070, "Box 5a January"},
        {"W", f1097btc::kBox5b, AM, 5076, "Box 5b February"},
        {"X", f1097btc::kBox5c, AM, 5071, "Box 5c March"},
        {"Y", f1097btc::kBox5d, AM, 5077, "Box 5d April"},
        {"Z", f1097btc::kBox5e, AM, 5072, "Box 5e May"},
        {"AA", f1097btc::kBox5f, AM, 5078, "Box 5f June"},
        {"AB", f1097btc::kBox5g, AM, 5073, "Box 5g July"},
        {"AC", f1097btc::kBox5h, AM, 5079, "Box 5h August"},
        {"AD", f1097btc::kBox5i, AM, 5074, "Box 5i September"},
        {"AE", f1097btc::kBox5j, AM, 5080, "Box 5j October"},
        {"AF", f1097btc::kBox5k, AM, 5075, "Box 5k November"},
        {"AG", f1097btc::kBox5l, AM, 5081, "Box 5l December"},
        {"AH", f1097btc::kBox6, CD, 5082, "Box 6 comments"},
    });
}

XlFormLayout Layout1098() {
    const CommonBlock common{"Lender", "Borrower",
                             {3641, 3642, 3643, 3644, 3645, 3646, 3647, 3648, 3649, 3651, 3653, 3654, 3655, 3656, 3657},
                             3650, 3652};
    return MakeLayout(FormId::F1098, "CXlColumns1098", f1098::kFieldCount, &common, {
        {"P", f1098::kAccountNumber, WH, 3658, "Account number"},
        {"Q", f1098::kBox1, AM, 3659, "Box 1 mortgage interest"},
        {"R", f1098::kBox2, AM, 3660, "Box 2 outstanding principal"},
        {"S", f1098::kBox3, DT, 3661, "Box 3 origination date"},
        {"T", f1098::kBox4, AM, 3662, "Box 4 refund of overpaid interest"},
        {"U", f1098::kBox5, AM, 3663, "Box 5 mortgage insurance premiums"},
        {"V", f1098::kBox6, AM, 5316, "Box 6 points paid"},
        {"W", f1098::kBox7, CB, 5317, "Box 7 property address is the borrower's"},
        {"X", f1098::kBox8, XlReader::DescriptionLines, 5318, "Box 8 property address or description"},
        {"Y", f1098::kBox9, CD, 5319, "Box 9 number of properties"},
        {"Z", f1098::kBox10, DA, 5315, "Box 10 other"},
        {"AA", f1098::kBox11, DT, 5320, "Box 11 acquisition date"},
    });
}

XlFormLayout Layout1098C() {
    const CommonBlock common{"Donee", "Donor",
                             {5217, 5218, 5219, 5220, 5221, 5222, 5223, 5224, 5225, 5227, 5229, 5230, 5231, 5232, 5233},
                             5226, 5228};
    return MakeLayout(FormId::F1098C, "CXlColumns1098C", f1098c::kFieldCount, &common, {
        {"P", f1098c::kBox1, DT, 5234, "Box 1 date of contribution"},
        {"Q", f1098c::kBox2a, TX, 5235, "Box 2a odometer mileage"},
        {"R", f1098c::kBox2b, TX, 5236, "Box 2b year"},
        {"S", f1098c::kBox2c, TX, 5237, "Box 2c make"},
        {"T", f1098c::kBox2d, TX, 5238, "Box 2d model"},
        {"U", f1098c::kBox3, TX, 5239, "Box 3 identification number", -1, 0, XlFieldStep::BarsToCr},
        {"V", f1098c::kBox4a, CB, 1006, "Box 4a arm's length sale"},
        {"W", f1098c::kBox4b, DT, 5240, "Box 4b date of sale"},
        {"X", f1098c::kBox4c, AM, 5241, "Box 4c gross proceeds"},
        {"Y", f1098c::kBox5a, CB, 5242, "Box 5a no transfer before improvements"},
        {"Z", f1098c::kBox5b, CB, 5243, "Box 5b transfer to a needy individual"},
        {"AA", f1098c::kBox5c, ML, 5244, "Box 5c description"},
        {"AB", f1098c::kBox6aYes, CB, 5245, "Box 6a yes"},
        {"AC", f1098c::kBox6aNo, CB, 5246, "Box 6a no"},
        {"AD", f1098c::kBox6b, AM, 5247, "Box 6b value of goods and services"},
        {"AE", f1098c::kBox6cReligiousBenefits, CB, 5248, "Box 6c intangible religious benefits"},
        {"AF", f1098c::kBox6cDescription, ML, 5249, "Box 6c description"},
        {"AG", f1098c::kBox7, CB, 5250, "Box 7 deduction limited to $500"},
    });
}

XlFormLayout Layout1098E() {
    const CommonBlock common{"Lender", "Borrower",
                             {4406, 4407, 4408, 4409, 4410, 4411, 4412, 4413, 4414, 4416, 4418, 4419, 4420, 4421, 4422},
                             4415, 4417};
    return MakeLayout(FormId::F1098E, "CXlColumns1098E", f1098e::kFieldCount, &common, {
        {"P", f1098e::kAccountNumber, TX, 4423, "Account number"},
        {"Q", f1098e::kBox1, DA, 4424, "Box 1 student loan interest"},
        {"R", f1098e::kBox2, CB, 4425, "Box 2 excludes origination fees"},
    });
}

XlFormLayout Layout1098F() {
    const CommonBlock common{"Filer", "Payer",
                             {5520, 5521, 5522, 5523, 5524, 5525, 5526, 5527, 5528, 5530, 5532, 5533, 5534, 5535, 5536},
                             5529, 5531};
    // Court, case number, case name and code are identifiers: read as text.
    return MakeLayout(FormId::F1098F, "CXlColumns1098F", f1098f::kFieldCount, &common, {
        {"P", f1098f::kBox1, DA, 5538, "Box 1 total amount"},
        {"Q", f1098f::kBox2, DA, 5539, "Box 2 amount for violation"},
        {"R", f1098f::kBox3, DA, 5540, "Box 3 restitution or remediation"},
        {"S", f1098f::kBox4, DA, 5541, "Box 4 compliance amount"},
        {"T", f1098f::kBox5, DT, 5542, "Box 5 date of order or agreement"},
        {"U", f1098f::kBox6, CD, 5543, "Box 6 court or entity"},
        {"V", f1098f::kBox7, CD, 5544, "Box 7 case number"},
        {"W", f1098f::kBox8, CD, 5545, "Box 8 case name"},
        {"X", f1098f::kBox9, CD, 5546, "Box 9 code"},
    });
}

XlFormLayout Layout1098T() {
    return MakeLayout(FormId::F1098T, "CXlColumns1098T", f1098t::kFieldCount, nullptr, {
        {"A", f1098t::kVoid, CB, 4313, "Void"},
        {"B", f1098t::kCorrected, CB, 4314, "Corrected"},
        {"C", f1098t::kPayerName, NL, 4315, "Filer's name"},
        {"D", f1098t::kPayerStreet, AL, 4316, "Filer's street address"},
        {"E", f1098t::kPayerCity, OT, 4317, "Filer's city"},
        {"F", f1098t::kPayerState, ST, 4318, "Filer's state"},
        {"G", f1098t::kPayerZip, ZP, 4319, "Filer's ZIP code"},
        {"H", f1098t::kPayerPhone, TX, 4320, "Filer's telephone number"},
        {"I", f1098t::kPayerTin, TN, 4321, "Filer's EIN", f1098t::kPayerTinType, 4322},
        {"J", f1098t::kRecipientTin, TN, 4323, "Student's TIN", f1098t::kRecipientTinType, 4324},
        {"K", f1098t::kTinBoxCheck, CB, 4341, "Student TIN box check"},
        {"L", f1098t::kRecipientName, NL, 4325, "Student's name"},
        {"M", f1098t::kRecipientStreet, AL, 4326, "Student's street address"},
        {"N", f1098t::kRecipientCity, OT, 4327, "Student's city"},
        {"O", f1098t::kRecipientState, ST, 4328, "Student's state"},
        {"P", f1098t::kRecipientZip, ZP, 4329, "Student's ZIP code"},
        {"Q", f1098t::kAccountNumber, TX, 4330, "Service provider or account number"},
        {"R", f1098t::kBox1, AM, 4332, "Box 1 payments received"},
        {"S", f1098t::kBox4, AM, 4335, "Box 4 prior-year adjustments"},
        {"T", f1098t::kBox5, AM, 4336, "Box 5 scholarships or grants"},
        {"U", f1098t::kBox6, AM, 4337, "Box 6 prior-year adjustments to scholarships"},
        {"V", f1098t::kBox7, CB, 4338, "Box 7 next-year academic period"},
        {"W", f1098t::kBox8, CB, 4331, "Box 8 at least half-time"},
        {"X", f1098t::kBox9, CB, 4339, "Box 9 graduate student"},
        {"Y", f1098t::kBox10, AM, 4340, "Box 10 insurance reimbursement"},
    });
}

XlFormLayout Layout1099A() {
    const CommonBlock common{"Lender", "Borrower",
                             {3864, 3865, 3866, 3867, 3868, 3869, 3870, 3871, 3872, 3874, 3876, 3877, 3878, 3879, 3880},
                             3873, 3875};
    return MakeLayout(FormId::F1099A, "CXlColumns1099A", f1099a::kFieldCount, &common, {
        {"P", f1099a::kAccountNumber, WH, 3881, "Account number"},
        {"Q", f1099a::kBox1, DA, 3882, "Box 1 date of acquisition"},
        {"R", f1099a::kBox2, AM, 3883, "Box 2 balance of principal"},
        {"S", f1099a::kBox4, AM, 3884, "Box 4 fair market value"},
        {"T", f1099a::kBox5, CB, 3886, "Box 5 personally liable"},
        {"U", f1099a::kBox6, ML, 3887, "Box 6 description of property"},
    });
}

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

XlFormLayout Layout1099C() {
    const CommonBlock common{"Creditor", "Debtor",
                             {3935, 3936, 3937, 3938, 3939, 3940, 3941, 3954, 3942, 3943, 3944, 3945, 3946, 4015, 4016},
                             4013, 4014};
    return MakeLayout(FormId::F1099C, "CXlColumns1099C", f1099c::kFieldCount, &common, {
        {"P", f1099c::kAccountNumber, TX, 3947, "Account number"},
        {"Q", f1099c::kBox1, DT, 3948, "Box 1 date of identifiable event"},
        {"R", f1099c::kBox2, AM, 3949, "Box 2 amount of debt discharged"},
        {"S", f1099c::kBox3, AM, 3950, "Box 3 interest"},
        {"T", f1099c::kBox4, ML, 3951, "Box 4 debt description"},
        {"U", f1099c::kBox5, CB, 1005, "Box 5 personally liable"},
        {"V", f1099c::kBox6, TX, 3952, "Box 6 identifiable event code"},
        {"W", f1099c::kBox7, AM, 3953, "Box 7 fair market value"},
    });
}

XlFormLayout Layout1099CAP() {
    const CommonBlock common{"Corporation", "Shareholder",
                             {5731, 5732, 5733, 5734, 5735, 5736, 5737, 5738, 5739, 5741, 5743, 5744, 5745, 5746, 5747},
                             5740, 5742};
    return MakeLayout(FormId::F1099CAP, "CXlColumns1099CAP", f1099cap::kFieldCount, &common, {
        {"P", f1099cap::kAccountNumber, TX, 5748, "Account number"},
        {"Q", f1099cap::kBox1, DT, 5749, "Box 1 date of sale or exchange"},
        {"R", f1099cap::kBox2, AM, 5750, "Box 2 aggregate amount received"},
        {"S", f1099cap::kBox3, IN, 5751, "Box 3 number of shares exchanged"},
        {"T", f1099cap::kBox4, IN, 5752, "Box 4 classes of stock exchanged"},
        {"U", f1099cap::kBox5, ML, 5753, "Box 5"},
    });
}

// clang-format on

} // namespace xl_layouts
