// Sheet layouts of 1099-DIV, 1099-G, 1099-H, 1099-INT, 1099-K, 1099-LTC, 1099-MISC, 1099-NEC
// and 1099-PATR.
#include "import/XlLayoutTables.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"

namespace xl_layouts {

using namespace layout;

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
                             3778, 3780};
    return MakeLayout(FormId::F1099DIV, "CXlColumns1099DIV", f1099div::kFieldCount, &common, {
        {"P", f1099div::kAccountNumber, TX, 3786, "Account number"},
        {"Q", f1099div::kSecondTinNotice, CB, 3787, "2nd TIN notice"},
        {"R", f1099div::kBox1a, AM, 3788, "Box 1a total ordinary dividends"},
        {"S", f1099div::kBox1b, AM, 3789, "Box 1b qualified dividends"},
        {"T", f1099div::kBox2a, AM, 3790, "Box 2a total capital gain distr."},
        {"U", f1099div::kBox2b, AM, 3791, "Box 2b unrecap. sec. 1250 gain"},
        {"V", f1099div::kBox2c, AM, 3803, "Box 2c section 1202 gain"},
        {"W", f1099div::kBox2d, AM, 3804, "Box 2d collectibles (28%) gain"},
        {"X", f1099div::kBox2e, AM, 3792, "Box 2e section 897 ordinary dividends"},
        {"Y", f1099div::kBox2f, AM, 3793, "Box 2f section 897 capital gain"},
        {"Z", f1099div::kBox3, AM, 3794, "Box 3 nondividend distributions"},
        {"AA", f1099div::kBox4, AM, 3795, "Box 4 federal income tax withheld"},
        {"AB", f1099div::kBox5, AM, 3802, "Box 5 section 199A dividends"},
        {"AC", f1099div::kBox6, AM, 3796, "Box 6 investment expenses"},
        {"AD", f1099div::kBox7, AM, 3797, "Box 7 foreign tax paid"},
        {"AE", f1099div::kBox8, TX, 3798, "Box 8 foreign country or U.S. possession"},
        {"AF", f1099div::kBox9, AM, 3799, "Box 9 cash liquidation distributions"},
        {"AG", f1099div::kBox10, AM, 3800, "Box 10 noncash liquidation distributions"},
        {"AH", f1099div::kBox11, CB, 3801, "Box 11 FATCA filing requirement"},
        {"AI", f1099div::kBox12, AM, 4945, "Box 12 exempt-interest dividends"},
        {"AJ", f1099div::kBox13, AM, 4946, "Box 13 private activity bond interest dividends"},
        {"AK", f1099div::kBox14Line1, TX, 4947, "Box 14 state, line 1"},
        {"AL", f1099div::kBox14Line2, TX, 4950, "Box 14 state, line 2"},
        {"AM", f1099div::kBox15Line1, TX, 4948, "Box 15 state id, line 1"},
        {"AN", f1099div::kBox15Line2, TX, 4951, "Box 15 state id, line 2"},
        {"AO", f1099div::kBox16Line1, AM, 4949, "Box 16 state tax withheld, line 1"},
        {"AP", f1099div::kBox16Line2, AM, 4952, "Box 16 state tax withheld, line 2"},
    });
}

XlFormLayout Layout1099G() {
    const CommonBlock common{"Payer", "Recipient",
                             {3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3834, 3832, 3830, 3829, 3828, 3825, 3826},
                             3833, 3831};
    return MakeLayout(FormId::F1099G, "CXlColumns1099G", f1099g::kFieldCount, &common, {
        {"P", f1099g::kAccountNumber, TX, 3827, "Account number"},
        {"Q", f1099g::kBox1, AM, 3824, "Box 1 unemployment compensation"},
        {"R", f1099g::kBox2, AM, 3823, "Box 2 state or local tax refunds"},
        {"S", f1099g::kBox3, TX, 3822, "Box 3 tax year of box 2"},
        {"T", f1099g::kBox4, AM, 3821, "Box 4 federal income tax withheld"},
        {"U", f1099g::kBox5, AM, 3820, "Box 5 RTAA payments"},
        {"V", f1099g::kBox6, AM, 3819, "Box 6 taxable grants"},
        {"W", f1099g::kBox7, AM, 3818, "Box 7 agriculture payments"},
        {"X", f1099g::kBox8, CB, 3817, "Box 8 trade or business income"},
        {"Y", f1099g::kBox9, AM, 3835, "Box 9 market gain"},
        {"Z", f1099g::kBox10aLine1, TX, 4950, "Box 10a state, line 1"},
        {"AA", f1099g::kBox10aLine2, TX, 4955, "Box 10a state, line 2"},
        {"AB", f1099g::kBox10bLine1, TX, 4951, "Box 10b state id, line 1"},
        {"AC", f1099g::kBox10bLine2, TX, 4954, "Box 10b state id, line 2"},
        {"AD", f1099g::kBox11Line1, AM, 4952, "Box 11 state tax withheld, line 1"},
        {"AE", f1099g::kBox11Line2, AM, 4953, "Box 11 state tax withheld, line 2"},
    }, {{f1099g::kSecondTinNotice, "0"}});
}

XlFormLayout Layout1099H() {
    const CommonBlock common{"Issuer", "Recipient",
                             {5378, 5379, 5380, 5381, 5382, 5383, 5384, 5385, 5386, 5388, 5390, 5391, 5394, 5392, 5393},
                             5387, 5389};
    return MakeLayout(FormId::F1099H, "CXlColumns1099H", f1099h::kFieldCount, &common, {
        {"P", f1099h::kBox1, AM, 5395, "Box 1 HCTC advance payments"},
        {"Q", f1099h::kBox2, TX, 5396, "Box 2 number of months"},
        {"R", f1099h::kBox3, AM, 5397, "Box 3 January"},
        {"S", f1099h::kBox4, AM, 5399, "Box 4 February"},
        {"T", f1099h::kBox5, AM, 5401, "Box 5 March"},
        {"U", f1099h::kBox6, AM, 5403, "Box 6 April"},
        {"V", f1099h::kBox7, AM, 5405, "Box 7 May"},
        {"W", f1099h::kBox8, AM, 5407, "Box 8 June"},
        {"X", f1099h::kBox9, AM, 5398, "Box 9 July"},
        {"Y", f1099h::kBox10, AM, 5400, "Box 10 August"},
        {"Z", f1099h::kBox11, AM, 5402, "Box 11 September"},
        {"AA", f1099h::kBox12, AM, 5404, "Box 12 October"},
        {"AB", f1099h::kBox13, AM, 5406, "Box 13 November"},
        {"AC", f1099h::kBox14, AM, 5408, "Box 14 December"},
    });
}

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

XlFormLayout Layout1099K() {
    return MakeLayout(FormId::F1099K, "CXlColumns1099K", f1099k::kFieldCount, nullptr, {
        {"A", f1099k::kVoid, CB, 4808, "Void"},
        {"B", f1099k::kCorrected, CB, 4809, "Corrected"},
        {"C", f1099k::kPayerName, NL, 4810, "Filer's name"},
        {"D", f1099k::kPayerStreet, AL, 4811, "Filer's street address"},
        {"E", f1099k::kPayerCity, OT, 4815, "Filer's city"},
        {"F", f1099k::kPayerState, ST, 4814, "Filer's state"},
        {"G", f1099k::kPayerZip, ZP, 4813, "Filer's ZIP code"},
        {"H", f1099k::kPayerPhone, TX, 4812, "Filer's telephone number"},
        {"I", f1099k::kPayerTin, TN, 4826, "Filer's TIN", f1099k::kPayerTinType, 4827},
        {"J", f1099k::kFilerIsPse, CB, 4816, "Payment settlement entity (PSE)"},
        {"K", f1099k::kFilerIsEpf, CB, 4817, "Electronic payment facilitator or other third party"},
        {"L", f1099k::kPaymentCard, CB, 5088, "Payment card transactions"},
        {"M", f1099k::kThirdPartyNetwork, CB, 5089, "Third party network transactions"},
        {"N", f1099k::kRecipientTin, TN, 4828, "Payee's TIN", f1099k::kRecipientTinType, 4829},
        {"O", f1099k::kRecipientName, NL, 4818, "Payee's name"},
        {"P", f1099k::kRecipientStreet, AL, 4819, "Payee's street address"},
        {"Q", f1099k::kRecipientCity, OT, 4820, "Payee's city"},
        {"R", f1099k::kRecipientState, ST, 4821, "Payee's state"},
        {"S", f1099k::kRecipientZip, ZP, 4822, "Payee's ZIP code"},
        {"T", f1099k::kPseLine1, TX, 4823, "PSE's name and telephone, line 1"},
        {"U", f1099k::kPseLine2, TX, 4824, "PSE's name and telephone, line 2"},
        {"V", f1099k::kAccountNumber, TX, 4825, "Account number"},
        {"W", f1099k::kBox1a, AM, 4843, "Box 1a gross amount"},
        {"X", f1099k::kBox1b, AM, 4830, "Box 1b card not present transactions"},
        {"Y", f1099k::kBox2, XlReader::MerchantCode, 4904, "Box 2 merchant category code"},
        {"Z", f1099k::kBox3, IN, 5090, "Box 3 number of payment transactions"},
        {"AA", f1099k::kBox4, AM, 5091, "Box 4 federal income tax withheld"},
        {"AB", f1099k::kBox5a, AM, 4831, "Box 5a January"},
        {"AC", f1099k::kBox5b, AM, 4832, "Box 5b February"},
        {"AD", f1099k::kBox5c, AM, 4833, "Box 5c March"},
        {"AE", f1099k::kBox5d, AM, 4834, "Box 5d April"},
        {"AF", f1099k::kBox5e, AM, 4835, "Box 5e May"},
        {"AG", f1099k::kBox5f, AM, 4836, "Box 5f June"},
        {"AH", f1099k::kBox5g, AM, 4837, "Box 5g July"},
        {"AI", f1099k::kBox5h, AM, 4838, "Box 5h August"},
        {"AJ", f1099k::kBox5i, AM, 4839, "Box 5i September"},
        {"AK", f1099k::kBox5j, AM, 4840, "Box 5j October"},
        {"AL", f1099k::kBox5k, AM, 4841, "Box 5k November"},
        {"AM", f1099k::kBox5l, AM, 4842, "Box 5l December"},
        {"AN", f1099k::kBox6Line1, TX, 5183, "Box 6 state, line 1"},
        {"AO", f1099k::kBox6Line2, TX, 5184, "Box 6 state, line 2"},
        {"AP", f1099k::kBox7Line1, TX, 5185, "Box 7 state id, line 1"},
        {"AQ", f1099k::kBox7Line2, TX, 5186, "Box 7 state id, line 2"},
        {"AR", f1099k::kBox8Line1, AM, 5187, "Box 8 state tax withheld, line 1"},
        {"AS", f1099k::kBox8Line2, AM, 5188, "Box 8 state tax withheld, line 2"},
    });
}

XlFormLayout Layout1099LTC() {
    // TINs, ZIP codes, the telephone and the states are read as every other form reads them,
    // so leading zeros and state names survive.
    const CommonBlock common{"Payer", "Policyholder",
                             {5420, 5421, 5422, 5423, 5424, 5425, 5426, 5427, 5428, 5429, 5430, 5431, 5432, 5446, 5447},
                             5755, 5756};
    return MakeLayout(FormId::F1099LTC, "CXlColumns1099LTC", f1099ltc::kFieldCount, &common, {
        {"P", f1099ltc::kAccountNumber, TX, 5433, "Account number"},
        {"Q", f1099ltc::kBox1, AM, 5435, "Box 1 gross long-term care benefits"},
        {"R", f1099ltc::kBox2, AM, 5436, "Box 2 accelerated death benefits"},
        {"S", f1099ltc::kBox3PerDiem, CB, 5437, "Box 3 per diem"},
        {"T", f1099ltc::kBox3Reimbursed, CB, 5438, "Box 3 reimbursed amount"},
        {"U", f1099ltc::kInsuredTin, TN, 5439, "Insured's TIN"},
        {"V", f1099ltc::kInsuredName, NL, 5440, "Insured's name"},
        {"W", f1099ltc::kInsuredStreet, AL, 5441, "Insured's street address"},
        {"X", f1099ltc::kInsuredCity, OT, 5442, "Insured's city"},
        {"Y", f1099ltc::kInsuredState, ST, 5449, "Insured's state"},
        {"Z", f1099ltc::kInsuredZip, ZP, 5450, "Insured's ZIP code"},
        {"AA", f1099ltc::kBox4, CB, 5434, "Box 4 qualified contract"},
        {"AB", f1099ltc::kBox5ChronicallyIll, CB, 5443, "Box 5 chronically ill"},
        {"AC", f1099ltc::kBox5TerminallyIll, CB, 5444, "Box 5 terminally ill"},
        {"AD", f1099ltc::kBox5DateCertified, DT, 5445, "Box 5 date certified"},
    });
}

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

XlFormLayout Layout1099NEC() {
    const CommonBlock common{"Payer", "Recipient",
                             {5630, 5631, 5632, 5633, 5634, 5635, 5636, 5637, 5638, 5640, 5642, 5643, 5644, 5645, 5646},
                             5639, 5641};
    XlFormLayout layout = MakeLayout(FormId::F1099NEC, "CXlColumns1099NEC", f1099nec::kFieldCount, &common, {
        {"P", f1099nec::kAccountNumber, TX, 5649, "Account number"},
        {"Q", f1099nec::kBox1, AM, 5657, "Box 1 nonemployee compensation"},
        {"R", f1099nec::kBox2, CB, 5647, "Box 2 direct sales of $5,000 or more"},
        {"S", f1099nec::kBox3, AM, 5658, "Box 3 excess golden parachute payments"},
        {"T", f1099nec::kBox4, AM, 5656, "Box 4 federal income tax withheld"},
        {"U", f1099nec::kBox5Line1, AM, 5655, "Box 5 state tax withheld, line 1"},
        {"V", f1099nec::kBox5Line2, AM, 5654, "Box 5 state tax withheld, line 2"},
        {"W", f1099nec::kBox6Line1, TX, 5653, "Box 6 state/payer's state no., line 1"},
        {"X", f1099nec::kBox6Line2, TX, 5652, "Box 6 state/payer's state no., line 2"},
        {"Y", f1099nec::kBox7Line1, AM, 5651, "Box 7 state income, line 1"},
        {"Z", f1099nec::kBox7Line2, AM, 5650, "Box 7 state income, line 2"},
    }, {{f1099nec::kSecondTinNotice, "0"}, {f1099nec::kSpareCheck, "0"}});
    layout.box1Column = 16; // Q
    return layout;
}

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
