// Sheet layouts of 1097-BTC, the 1098 family, 1099-A, 1099-B, 1099-C and 1099-CAP.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"

namespace xl_layouts {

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
                             34, 5056, 35, 5058, 32, 33};
    // Boxes 2a, 2b and 6 are codes and comments: read as text, so no ".00" is added.
    return MakeLayout(kForm1097BTC, "CXlColumns1097BTC", 36, &common, {
        {"P", 13, CB, 5064, "Issuer of the bond or its agent"},
        {"Q", 14, CB, 5065, "Distributes part or all of the credit"},
        {"R", 15, AM, 5066, "Box 1 total"},
        {"S", 16, CD, 5067, "Box 2a code"},
        {"T", 17, CD, 5068, "Box 2b unique identifier"},
        {"U", 18, TX, 5069, "Box 3 bond type"},
        {"V", 19, AM, 5070, "Box 5a January"},
        {"W", 20, AM, 5076, "Box 5b February"},
        {"X", 21, AM, 5071, "Box 5c March"},
        {"Y", 22, AM, 5077, "Box 5d April"},
        {"Z", 23, AM, 5072, "Box 5e May"},
        {"AA", 24, AM, 5078, "Box 5f June"},
        {"AB", 25, AM, 5073, "Box 5g July"},
        {"AC", 26, AM, 5079, "Box 5h August"},
        {"AD", 27, AM, 5074, "Box 5i September"},
        {"AE", 28, AM, 5080, "Box 5j October"},
        {"AF", 29, AM, 5075, "Box 5k November"},
        {"AG", 30, AM, 5081, "Box 5l December"},
        {"AH", 31, CD, 5082, "Box 6 comments"},
    });
}

XlFormLayout Layout1098() {
    const CommonBlock common{"Lender", "Borrower",
                             {3641, 3642, 3643, 3644, 3645, 3646, 3647, 3648, 3649, 3651, 3653, 3654, 3655, 3656, 3657},
                             26, 3650, 27, 3652, 24, 25};
    return MakeLayout(kForm1098, "CXlColumns1098", 29, &common, {
        {"P", 13, WH, 3658, "Account number"},
        {"Q", 14, AM, 3659, "Box 1 mortgage interest"},
        {"R", 15, AM, 3660, "Box 2 outstanding principal"},
        {"S", 16, DT, 3661, "Box 3 origination date"},
        {"T", 17, AM, 3662, "Box 4 refund of overpaid interest"},
        {"U", 18, AM, 3663, "Box 5 mortgage insurance premiums"},
        {"V", 19, AM, 5316, "Box 6 points paid"},
        {"W", 20, CB, 5317, "Box 7 property address is the borrower's"},
        {"X", 21, XlReader::DescriptionLines, 5318, "Box 8 property address or description"},
        {"Y", 22, CD, 5319, "Box 9 number of properties"},
        {"Z", 23, DA, 5315, "Box 10 other"},
        {"AA", 28, DT, 5320, "Box 11 acquisition date"},
    });
}

XlFormLayout Layout1098C() {
    const CommonBlock common{"Donee", "Donor",
                             {5217, 5218, 5219, 5220, 5221, 5222, 5223, 5224, 5225, 5227, 5229, 5230, 5231, 5232, 5233},
                             33, 5226, 34, 5228, 31, 32};
    return MakeLayout(kForm1098C, "CXlColumns1098C", 35, &common, {
        {"P", 13, DT, 5234, "Box 1 date of contribution"},
        {"Q", 14, TX, 5235, "Box 2a odometer mileage"},
        {"R", 15, TX, 5236, "Box 2b year"},
        {"S", 16, TX, 5237, "Box 2c make"},
        {"T", 17, TX, 5238, "Box 2d model"},
        {"U", 18, TX, 5239, "Box 3 identification number", -1, 0, XlFieldStep::BarsToCr},
        {"V", 19, CB, 1006, "Box 4a arm's length sale"},
        {"W", 20, DT, 5240, "Box 4b date of sale"},
        {"X", 21, AM, 5241, "Box 4c gross proceeds"},
        {"Y", 22, CB, 5242, "Box 5a no transfer before improvements"},
        {"Z", 23, CB, 5243, "Box 5b transfer to a needy individual"},
        {"AA", 24, ML, 5244, "Box 5c description"},
        {"AB", 25, CB, 5245, "Box 6a yes"},
        {"AC", 26, CB, 5246, "Box 6a no"},
        {"AD", 27, AM, 5247, "Box 6b value of goods and services"},
        {"AE", 28, CB, 5248, "Box 6c intangible religious benefits"},
        {"AF", 29, ML, 5249, "Box 6c description"},
        {"AG", 30, CB, 5250, "Box 7 deduction limited to $500"},
    });
}

XlFormLayout Layout1098E() {
    const CommonBlock common{"Lender", "Borrower",
                             {4406, 4407, 4408, 4409, 4410, 4411, 4412, 4413, 4414, 4416, 4418, 4419, 4420, 4421, 4422},
                             18, 4415, 19, 4417, 16, 17};
    return MakeLayout(kForm1098E, "CXlColumns1098E", 20, &common, {
        {"P", 13, TX, 4423, "Account number"},
        {"Q", 14, DA, 4424, "Box 1 student loan interest"},
        {"R", 15, CB, 4425, "Box 2 excludes origination fees"},
    });
}

XlFormLayout Layout1098F() {
    const CommonBlock common{"Filer", "Payer",
                             {5520, 5521, 5522, 5523, 5524, 5525, 5526, 5527, 5528, 5530, 5532, 5533, 5534, 5535, 5536},
                             24, 5529, 25, 5531, 22, 23};
    // Court, case number, case name and code are identifiers: read as text.
    return MakeLayout(kForm1098F, "CXlColumns1098F", 26, &common, {
        {"P", 13, DA, 5538, "Box 1 total amount"},
        {"Q", 14, DA, 5539, "Box 2 amount for violation"},
        {"R", 15, DA, 5540, "Box 3 restitution or remediation"},
        {"S", 16, DA, 5541, "Box 4 compliance amount"},
        {"T", 17, DT, 5542, "Box 5 date of order or agreement"},
        {"U", 18, CD, 5543, "Box 6 court or entity"},
        {"V", 19, CD, 5544, "Box 7 case number"},
        {"W", 20, CD, 5545, "Box 8 case name"},
        {"X", 21, CD, 5546, "Box 9 code"},
    });
}

XlFormLayout Layout1098T() {
    return MakeLayout(kForm1098T, "CXlColumns1098T", 29, nullptr, {
        {"A", 0, CB, 4313, "Void"},
        {"B", 1, CB, 4314, "Corrected"},
        {"C", 2, NL, 4315, "Filer's name"},
        {"D", 3, AL, 4316, "Filer's street address"},
        {"E", 4, OT, 4317, "Filer's city"},
        {"F", 5, ST, 4318, "Filer's state"},
        {"G", 6, ZP, 4319, "Filer's ZIP code"},
        {"H", 7, TX, 4320, "Filer's telephone number"},
        {"I", 8, TN, 4321, "Filer's EIN", 26, 4322},
        {"J", 9, TN, 4323, "Student's TIN", 27, 4324},
        {"K", 28, CB, 4341, "Student TIN box check"},
        {"L", 10, NL, 4325, "Student's name"},
        {"M", 11, AL, 4326, "Student's street address"},
        {"N", 12, OT, 4327, "Student's city"},
        {"O", 24, ST, 4328, "Student's state"},
        {"P", 25, ZP, 4329, "Student's ZIP code"},
        {"Q", 13, TX, 4330, "Service provider or account number"},
        {"R", 14, AM, 4332, "Box 1 payments received"},
        {"S", 17, AM, 4335, "Box 4 prior-year adjustments"},
        {"T", 18, AM, 4336, "Box 5 scholarships or grants"},
        {"U", 19, AM, 4337, "Box 6 prior-year adjustments to scholarships"},
        {"V", 20, CB, 4338, "Box 7 next-year academic period"},
        {"W", 21, CB, 4331, "Box 8 at least half-time"},
        {"X", 22, CB, 4339, "Box 9 graduate student"},
        {"Y", 23, AM, 4340, "Box 10 insurance reimbursement"},
    });
}

XlFormLayout Layout1099A() {
    const CommonBlock common{"Lender", "Borrower",
                             {3864, 3865, 3866, 3867, 3868, 3869, 3870, 3871, 3872, 3874, 3876, 3877, 3878, 3879, 3880},
                             22, 3873, 23, 3875, 20, 21};
    return MakeLayout(kForm1099A, "CXlColumns1099A", 24, &common, {
        {"P", 13, WH, 3881, "Account number"},
        {"Q", 14, DA, 3882, "Box 1 date of acquisition"},
        {"R", 15, AM, 3883, "Box 2 balance of principal"},
        {"S", 16, AM, 3884, "Box 4 fair market value"},
        {"T", 18, CB, 3886, "Box 5 personally liable"},
        {"U", 19, ML, 3887, "Box 6 description of property"},
    });
}

XlFormLayout Layout1099B() {
    const CommonBlock common{"Payer", "Recipient",
                             {3932, 3933, 3934, 4084, 4083, 4082, 4081, 4080, 4078, 4079, 4077, 4076, 4075, 4153, 4154},
                             48, 4151, 49, 4152, 46, 47};
    return MakeLayout(kForm1099B, "CXlColumns1099B", 51, &common, {
        {"P", 13, TX, 4073, "Account number"},
        {"Q", 15, TX, 4890, "CUSIP number"},
        {"R", 16, CB, 4074, "FATCA filing requirement"},
        {"S", 17, TX, 5193, "Form 8949 check box"},
        {"T", 18, TX, 4071, "Box 1a description"},
        {"U", 19, DT, 4070, "Box 1b date acquired"},
        {"V", 20, DT, 4908, "Box 1c date sold"},
        {"W", 21, AM, 4068, "Box 1d proceeds"},
        {"X", 22, AM, 4909, "Box 1e cost or other basis"},
        {"Y", 23, AM, 2598, "Box 1f accrued market discount"},
        {"Z", 24, AM, 4065, "Box 1g wash sale loss disallowed"},
        {"AA", 25, CB, 4878, "Box 2 short-term"},
        {"AB", 26, CB, 4916, "Box 2 long-term"},
        {"AC", 27, CB, 4879, "Box 2 ordinary"},
        {"AD", 28, CB, 4066, "Box 3 collectibles"},
        {"AE", 50, CB, 4067, "Box 3 QOF"},
        {"AF", 29, AM, 4918, "Box 4 federal income tax withheld"},
        {"AG", 30, CB, 4063, "Box 5 noncovered security"},
        {"AH", 31, CB, 4927, "Box 6 gross proceeds"},
        {"AI", 32, CB, 4929, "Box 6 net proceeds"},
        {"AJ", 33, CB, 4928, "Box 7 loss not allowed"},
        {"AK", 34, AM, 4917, "Box 8 profit or (loss) on closed contracts"},
        {"AL", 35, AM, 4060, "Box 9 unrealized profit or (loss), open contracts"},
        {"AM", 36, AM, 4059, "Box 10 unrealized profit or (loss), open contracts"},
        {"AN", 37, AM, 4058, "Box 11 aggregate profit or (loss)"},
        {"AO", 38, CB, 4085, "Box 12 basis reported to the IRS"},
        {"AP", 39, AM, 4057, "Box 13 bartering"},
        {"AQ", 40, TX, 5295, "Box 14 state, line 1"},
        {"AR", 41, TX, 5296, "Box 14 state, line 2"},
        {"AS", 42, TX, 5297, "Box 15 state id, line 1"},
        {"AT", 43, TX, 5298, "Box 15 state id, line 2"},
        {"AU", 44, AM, 5299, "Box 16 state tax withheld, line 1"},
        {"AV", 45, AM, 5300, "Box 16 state tax withheld, line 2"},
    }, {{14, "0"}});
}

XlFormLayout Layout1099C() {
    const CommonBlock common{"Creditor", "Debtor",
                             {3935, 3936, 3937, 3938, 3939, 3940, 3941, 3954, 3942, 3943, 3944, 3945, 3946, 4015, 4016},
                             23, 4013, 24, 4014, 21, 22};
    return MakeLayout(kForm1099C, "CXlColumns1099C", 25, &common, {
        {"P", 13, TX, 3947, "Account number"},
        {"Q", 14, DT, 3948, "Box 1 date of identifiable event"},
        {"R", 15, AM, 3949, "Box 2 amount of debt discharged"},
        {"S", 16, AM, 3950, "Box 3 interest"},
        {"T", 17, ML, 3951, "Box 4 debt description"},
        {"U", 18, CB, 1005, "Box 5 personally liable"},
        {"V", 19, TX, 3952, "Box 6 identifiable event code"},
        {"W", 20, AM, 3953, "Box 7 fair market value"},
    });
}

XlFormLayout Layout1099CAP() {
    const CommonBlock common{"Corporation", "Shareholder",
                             {5731, 5732, 5733, 5734, 5735, 5736, 5737, 5738, 5739, 5741, 5743, 5744, 5745, 5746, 5747},
                             21, 5740, 22, 5742, 19, 20};
    return MakeLayout(kForm1099CAP, "CXlColumns1099CAP", 23, &common, {
        {"P", 13, TX, 5748, "Account number"},
        {"Q", 14, DT, 5749, "Box 1 date of sale or exchange"},
        {"R", 15, AM, 5750, "Box 2 aggregate amount received"},
        {"S", 16, IN, 5751, "Box 3 number of shares exchanged"},
        {"T", 17, IN, 5752, "Box 4 classes of stock exchanged"},
        {"U", 18, ML, 5753, "Box 5"},
    });
}

// clang-format on

} // namespace xl_layouts
