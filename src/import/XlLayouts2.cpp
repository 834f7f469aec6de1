// Sheet layouts of 1099-DIV, 1099-G, 1099-H, 1099-INT, 1099-K, 1099-LTC, 1099-MISC, 1099-NEC
// and 1099-PATR.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"

namespace xl_layouts {

// One table row per sheet column.
// clang-format off

namespace {
constexpr XlReader CB = XlReader::CheckBox, TX = XlReader::Text, AM = XlReader::Amount,
                   DA = XlReader::DateOrAmount, DT = XlReader::Date, IN = XlReader::Integer,
                   NL = XlReader::NameLines, AL = XlReader::AddressLines, OT = XlReader::OwnText,
                   ST = XlReader::State, ZP = XlReader::Zip, TN = XlReader::Tin;
} // namespace

XlFormLayout Layout1099DIV() {
    const CommonBlock common{"Payer", "Recipient",
                             {3769, 3770, 3771, 3772, 3773, 3774, 3775, 3776, 3777, 3779, 3781, 3782, 3783, 3784, 3785},
                             35, 3778, 36, 3780, 33, 34};
    return MakeLayout(kForm1099DIV, "CXlColumns1099DIV", 44, &common, {
        {"P", 13, TX, 3786, "Account number"},
        {"Q", 14, CB, 3787, "2nd TIN notice"},
        {"R", 15, AM, 3788, "Box 1a total ordinary dividends"},
        {"S", 16, AM, 3789, "Box 1b qualified dividends"},
        {"T", 17, AM, 3790, "Box 2a total capital gain distr."},
        {"U", 18, AM, 3791, "Box 2b unrecap. sec. 1250 gain"},
        {"V", 19, AM, 3803, "Box 2c section 1202 gain"},
        {"W", 20, AM, 3804, "Box 2d collectibles (28%) gain"},
        {"X", 41, AM, 3792, "Box 2e section 897 ordinary dividends"},
        {"Y", 42, AM, 3793, "Box 2f section 897 capital gain"},
        {"Z", 21, AM, 3794, "Box 3 nondividend distributions"},
        {"AA", 22, AM, 3795, "Box 4 federal income tax withheld"},
        {"AB", 40, AM, 3802, "Box 5 section 199A dividends"},
        {"AC", 23, AM, 3796, "Box 6 investment expenses"},
        {"AD", 24, AM, 3797, "Box 7 foreign tax paid"},
        {"AE", 25, TX, 3798, "Box 8 foreign country or U.S. possession"},
        {"AF", 26, AM, 3799, "Box 9 cash liquidation distributions"},
        {"AG", 27, AM, 3800, "Box 10 noncash liquidation distributions"},
        {"AH", 28, CB, 3801, "Box 11 FATCA filing requirement"},
        {"AI", 29, AM, 4945, "Box 12 exempt-interest dividends"},
        {"AJ", 43, AM, 4946, "Box 13 private activity bond interest dividends"},
        {"AK", 30, TX, 4947, "Box 14 state, line 1"},
        {"AL", 37, TX, 4950, "Box 14 state, line 2"},
        {"AM", 31, TX, 4948, "Box 15 state id, line 1"},
        {"AN", 38, TX, 4951, "Box 15 state id, line 2"},
        {"AO", 32, AM, 4949, "Box 16 state tax withheld, line 1"},
        {"AP", 39, AM, 4952, "Box 16 state tax withheld, line 2"},
    });
}

XlFormLayout Layout1099G() {
    const CommonBlock common{"Payer", "Recipient",
                             {3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3834, 3832, 3830, 3829, 3828, 3825, 3826},
                             28, 3833, 29, 3831, 26, 27};
    return MakeLayout(kForm1099G, "CXlColumns1099G", 34, &common, {
        {"P", 13, TX, 3827, "Account number"},
        {"Q", 14, AM, 3824, "Box 1 unemployment compensation"},
        {"R", 15, AM, 3823, "Box 2 state or local tax refunds"},
        {"S", 16, TX, 3822, "Box 3 tax year of box 2"},
        {"T", 17, AM, 3821, "Box 4 federal income tax withheld"},
        {"U", 18, AM, 3820, "Box 5 RTAA payments"},
        {"V", 19, AM, 3819, "Box 6 taxable grants"},
        {"W", 20, AM, 3818, "Box 7 agriculture payments"},
        {"X", 21, CB, 3817, "Box 8 trade or business income"},
        {"Y", 22, AM, 3835, "Box 9 market gain"},
        {"Z", 23, TX, 4950, "Box 10a state, line 1"},
        {"AA", 30, TX, 4955, "Box 10a state, line 2"},
        {"AB", 24, TX, 4951, "Box 10b state id, line 1"},
        {"AC", 31, TX, 4954, "Box 10b state id, line 2"},
        {"AD", 25, AM, 4952, "Box 11 state tax withheld, line 1"},
        {"AE", 32, AM, 4953, "Box 11 state tax withheld, line 2"},
    }, {{33, "0"}});
}

XlFormLayout Layout1099H() {
    const CommonBlock common{"Issuer", "Recipient",
                             {5378, 5379, 5380, 5381, 5382, 5383, 5384, 5385, 5386, 5388, 5390, 5391, 5394, 5392, 5393},
                             29, 5387, 30, 5389, 27, 28};
    return MakeLayout(kForm1099H, "CXlColumns1099H", 31, &common, {
        {"P", 13, AM, 5395, "Box 1 HCTC advance payments"},
        {"Q", 14, TX, 5396, "Box 2 number of months"},
        {"R", 15, AM, 5397, "Box 3 January"},
        {"S", 16, AM, 5399, "Box 4 February"},
        {"T", 17, AM, 5401, "Box 5 March"},
        {"U", 18, AM, 5403, "Box 6 April"},
        {"V", 19, AM, 5405, "Box 7 May"},
        {"W", 20, AM, 5407, "Box 8 June"},
        {"X", 21, AM, 5398, "Box 9 July"},
        {"Y", 22, AM, 5400, "Box 10 August"},
        {"Z", 23, AM, 5402, "Box 11 September"},
        {"AA", 24, AM, 5404, "Box 12 October"},
        {"AB", 25, AM, 5406, "Box 13 November"},
        {"AC", 26, AM, 5408, "Box 14 December"},
    });
}

XlFormLayout Layout1099INT() {
    const CommonBlock common{"Payer", "Recipient",
                             {3740, 3741, 3742, 3743, 3744, 3745, 3746, 3747, 3748, 3750, 3752, 3753, 3754, 3755, 3756},
                             37, 3749, 38, 3751, 35, 36};
    return MakeLayout(kForm1099INT, "CXlColumns1099INT", 41, &common, {
        {"P", 13, TX, 3757, "Account number"},
        {"Q", 39, CB, 3772, "FATCA filing requirement"},
        {"R", 15, TX, 3759, "Payer's RTN"},
        {"S", 16, AM, 3760, "Box 1 interest income"},
        {"T", 17, AM, 3761, "Box 2 early withdrawal penalty"},
        {"U", 18, AM, 3762, "Box 3 interest on U.S. bonds"},
        {"V", 19, AM, 3763, "Box 4 federal income tax withheld"},
        {"W", 20, AM, 3764, "Box 5 investment expenses"},
        {"X", 21, AM, 3765, "Box 6 foreign tax paid"},
        {"Y", 22, TX, 3766, "Box 7 foreign country"},
        {"Z", 23, AM, 3767, "Box 8 tax-exempt interest"},
        {"AA", 24, AM, 3768, "Box 9 private activity bond interest"},
        {"AB", 25, AM, 3770, "Box 10 market discount"},
        {"AC", 26, AM, 3771, "Box 11 bond premium"},
        {"AD", 40, AM, 3773, "Box 12 bond premium on Treasury obligations"},
        {"AE", 27, AM, 3775, "Box 13 bond premium on tax-exempt bond"},
        {"AF", 28, TX, 3769, "Box 14 CUSIP no."},
        {"AG", 29, TX, 4918, "Box 15 state, line 1"},
        {"AH", 30, TX, 4924, "Box 15 state, line 2"},
        {"AI", 31, TX, 4922, "Box 16 state id, line 1"},
        {"AJ", 32, TX, 4925, "Box 16 state id, line 2"},
        {"AK", 33, AM, 4923, "Box 17 state tax withheld, line 1"},
        {"AL", 34, AM, 4926, "Box 17 state tax withheld, line 2"},
    }, {{14, "0"}});
}

XlFormLayout Layout1099K() {
    return MakeLayout(kForm1099K, "CXlColumns1099K", 48, nullptr, {
        {"A", 0, CB, 4808, "Void"},
        {"B", 1, CB, 4809, "Corrected"},
        {"C", 2, NL, 4810, "Filer's name"},
        {"D", 3, AL, 4811, "Filer's street address"},
        {"E", 4, OT, 4815, "Filer's city"},
        {"F", 5, ST, 4814, "Filer's state"},
        {"G", 6, ZP, 4813, "Filer's ZIP code"},
        {"H", 7, TX, 4812, "Filer's telephone number"},
        {"I", 8, TN, 4826, "Filer's TIN", 32, 4827},
        {"J", 34, CB, 4816, "Payment settlement entity (PSE)"},
        {"K", 35, CB, 4817, "Electronic payment facilitator or other third party"},
        {"L", 45, CB, 5088, "Payment card transactions"},
        {"M", 46, CB, 5089, "Third party network transactions"},
        {"N", 9, TN, 4828, "Payee's TIN", 33, 4829},
        {"O", 10, NL, 4818, "Payee's name"},
        {"P", 11, AL, 4819, "Payee's street address"},
        {"Q", 12, OT, 4820, "Payee's city"},
        {"R", 30, ST, 4821, "Payee's state"},
        {"S", 31, ZP, 4822, "Payee's ZIP code"},
        {"T", 13, TX, 4823, "PSE's name and telephone, line 1"},
        {"U", 14, TX, 4824, "PSE's name and telephone, line 2"},
        {"V", 15, TX, 4825, "Account number"},
        {"W", 16, AM, 4843, "Box 1a gross amount"},
        {"X", 47, AM, 4830, "Box 1b card not present transactions"},
        {"Y", 17, XlReader::MerchantCode, 4904, "Box 2 merchant category code"},
        {"Z", 36, IN, 5090, "Box 3 number of payment transactions"},
        {"AA", 37, AM, 5091, "Box 4 federal income tax withheld"},
        {"AB", 18, AM, 4831, "Box 5a January"},
        {"AC", 19, AM, 4832, "Box 5b February"},
        {"AD", 20, AM, 4833, "Box 5c March"},
        {"AE", 21, AM, 4834, "Box 5d April"},
        {"AF", 22, AM, 4835, "Box 5e May"},
        {"AG", 23, AM, 4836, "Box 5f June"},
        {"AH", 24, AM, 4837, "Box 5g July"},
        {"AI", 25, AM, 4838, "Box 5h August"},
        {"AJ", 26, AM, 4839, "Box 5i September"},
        {"AK", 27, AM, 4840, "Box 5j October"},
        {"AL", 28, AM, 4841, "Box 5k November"},
        {"AM", 29, AM, 4842, "Box 5l December"},
        {"AN", 38, TX, 5183, "Box 6 state, line 1"},
        {"AO", 39, TX, 5184, "Box 6 state, line 2"},
        {"AP", 40, TX, 5185, "Box 7 state id, line 1"},
        {"AQ", 41, TX, 5186, "Box 7 state id, line 2"},
        {"AR", 42, AM, 5187, "Box 8 state tax withheld, line 1"},
        {"AS", 43, AM, 5188, "Box 8 state tax withheld, line 2"},
    });
}

XlFormLayout Layout1099LTC() {
    // TINs, ZIP codes, the telephone and the states are read as every other form reads them,
    // so leading zeros and state names survive.
    const CommonBlock common{"Payer", "Policyholder",
                             {5420, 5421, 5422, 5423, 5424, 5425, 5426, 5427, 5428, 5429, 5430, 5431, 5432, 5446, 5447},
                             30, 5755, 31, 5756, 28, 29};
    return MakeLayout(kForm1099LTC, "CXlColumns1099LTC", 32, &common, {
        {"P", 13, TX, 5433, "Account number"},
        {"Q", 14, AM, 5435, "Box 1 gross long-term care benefits"},
        {"R", 15, AM, 5436, "Box 2 accelerated death benefits"},
        {"S", 16, CB, 5437, "Box 3 per diem"},
        {"T", 17, CB, 5438, "Box 3 reimbursed amount"},
        {"U", 18, TN, 5439, "Insured's TIN"},
        {"V", 19, NL, 5440, "Insured's name"},
        {"W", 20, AL, 5441, "Insured's street address"},
        {"X", 21, OT, 5442, "Insured's city"},
        {"Y", 22, ST, 5449, "Insured's state"},
        {"Z", 23, ZP, 5450, "Insured's ZIP code"},
        {"AA", 24, CB, 5434, "Box 4 qualified contract"},
        {"AB", 25, CB, 5443, "Box 5 chronically ill"},
        {"AC", 26, CB, 5444, "Box 5 terminally ill"},
        {"AD", 27, DT, 5445, "Box 5 date certified"},
    });
}

XlFormLayout Layout1099MISC() {
    const CommonBlock common{"Payer", "Recipient",
                             {3701, 3702, 3703, 3704, 3705, 3706, 3707, 3708, 3709, 3711, 3713, 3714, 3715, 3716, 3717},
                             38, 3710, 39, 3712, 36, 37};
    return MakeLayout(kForm1099MISC, "CXlColumns1099MISC", 40, &common, {
        {"P", 13, TX, 3718, "Account number"},
        {"Q", 14, CB, 3742, "FATCA filing requirement", -1, 0, XlFieldStep::IntegerText},
        {"R", 16, AM, 3722, "Box 1 rents"},
        {"S", 17, AM, 3723, "Box 2 royalties"},
        {"T", 18, AM, 3724, "Box 3 other income"},
        {"U", 19, AM, 3725, "Box 4 federal income tax withheld"},
        {"V", 20, AM, 3726, "Box 5 fishing boat proceeds"},
        {"W", 21, AM, 3727, "Box 6 medical and health care payments"},
        {"X", 22, CB, 3730, "Box 7 direct sales of $5,000 or more"},
        {"Y", 23, AM, 3729, "Box 8 substitute payments"},
        {"Z", 24, AM, 3728, "Box 9 crop insurance proceeds"},
        {"AA", 25, AM, 3731, "Box 10 gross proceeds paid to an attorney"},
        {"AB", 26, AM, 3740, "Box 11 fish purchased for resale"},
        {"AC", 27, AM, 3741, "Box 12 section 409A deferrals"},
        {"AD", 28, AM, 3732, "Excess golden parachute payments"},
        {"AE", 29, AM, 3733, "Nonqualified deferred compensation"},
        {"AF", 30, AM, 3734, "State tax withheld, line 1"},
        {"AG", 31, AM, 3735, "State tax withheld, line 2"},
        {"AH", 32, TX, 3736, "State/Payer's state no., line 1"},
        {"AI", 33, TX, 3737, "State/Payer's state no., line 2"},
        {"AJ", 34, AM, 3738, "State income, line 1"},
        {"AK", 35, AM, 3739, "State income, line 2"},
    }, {{15, "0"}});
}

XlFormLayout Layout1099NEC() {
    const CommonBlock common{"Payer", "Recipient",
                             {5630, 5631, 5632, 5633, 5634, 5635, 5636, 5637, 5638, 5640, 5642, 5643, 5644, 5645, 5646},
                             26, 5639, 27, 5641, 24, 25};
    XlFormLayout layout = MakeLayout(kForm1099NEC, "CXlColumns1099NEC", 30, &common, {
        {"P", 13, TX, 5649, "Account number"},
        {"Q", 16, AM, 5657, "Box 1 nonemployee compensation"},
        {"R", 28, CB, 5647, "Box 2 direct sales of $5,000 or more"},
        {"S", 29, AM, 5658, "Box 3 excess golden parachute payments"},
        {"T", 17, AM, 5656, "Box 4 federal income tax withheld"},
        {"U", 18, AM, 5655, "Box 5 state tax withheld, line 1"},
        {"V", 19, AM, 5654, "Box 5 state tax withheld, line 2"},
        {"W", 20, TX, 5653, "Box 6 state/payer's state no., line 1"},
        {"X", 21, TX, 5652, "Box 6 state/payer's state no., line 2"},
        {"Y", 22, AM, 5651, "Box 7 state income, line 1"},
        {"Z", 23, AM, 5650, "Box 7 state income, line 2"},
    }, {{14, "0"}, {15, "0"}});
    layout.box1Column = 16; // Q
    return layout;
}

XlFormLayout Layout1099PATR() {
    const CommonBlock common{"Payer", "Recipient",
                             {3835, 3836, 3837, 3838, 3839, 3840, 3841, 3842, 3843, 3844, 3845, 3846, 3847, 4133, 4134},
                             28, 4131, 29, 4132, 26, 27};
    return MakeLayout(kForm1099PATR, "CXlColumns1099PATR", 32, &common, {
        {"P", 13, TX, 3848, "Account number"},
        {"Q", 14, CB, 3849, "2nd TIN notice"},
        {"R", 15, AM, 3850, "Box 1 patronage dividends"},
        {"S", 16, AM, 3851, "Box 2 nonpatronage distributions"},
        {"T", 17, AM, 3852, "Box 3 per-unit retain allocations"},
        {"U", 18, AM, 3853, "Box 4 federal income tax withheld"},
        {"V", 19, AM, 3854, "Box 5 redeemed nonqualified notices"},
        {"W", 20, AM, 3855, "Box 6 section 199A(g) deduction"},
        {"X", 21, AM, 3860, "Box 7 qualified payments"},
        {"Y", 22, AM, 3856, "Box 8 section 199A(a) qualified items"},
        {"Z", 23, AM, 3857, "Box 9 section 199A(a) SSTB items"},
        {"AA", 24, AM, 3858, "Box 10 investment credit"},
        {"AB", 25, AM, 3859, "Box 11 work opportunity credit"},
        {"AC", 30, AM, 3861, "Box 12 other credits and deductions", -1, 0, XlFieldStep::ImportAsDateOrAmount},
        {"AD", 31, CB, 3862, "Box 13 specified cooperative"},
    });
}

// clang-format on

} // namespace xl_layouts
