// Sheet layout of 1098-T.
#include "import/XlLayoutTables.h"

#include "formdefs/1098t/RecordFields1098T.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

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

// clang-format on

} // namespace xl_layouts
