// Sheet layout of 1099-LTC.
#include "import/XlLayoutTables.h"

#include "formdefs/1099ltc/RecordFields1099Ltc.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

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

// clang-format on

} // namespace xl_layouts
