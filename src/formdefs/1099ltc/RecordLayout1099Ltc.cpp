#include "entry/RecordLayoutTable.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"

// The popup field map of Form 1099-LTC, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-LTC
const FieldControl kFields1099LTC[] = {
    {f1099ltc::kVoid, CheckBox, kPlain, kVoidShown, 5763, {140, 6, 8, 8}, "VOID"},
    {f1099ltc::kCorrected, CheckBox, kPlain, kShown, 5764, {246, 6, 8, 8}, "CORRECTED"},
    {f1099ltc::kPayerName, Edit, kPlain, kShown, 5765, {21, 39, 251, 12}, "Payer's block, first line: name"},
    {f1099ltc::kPayerStreet, Edit, kPlain, kShown, 5766, {21, 52, 251, 12}, "Payer's block: street address"},
    {f1099ltc::kPayerCity, Edit, kPlain, kShown, 5767, {21, 66, 73, 12}, "Payer's block: city"},
    {f1099ltc::kPayerState, StateCombo, kPlain, kShown, 5768, {99, 66, 99, 92}, "Payer's block: state"},
    {f1099ltc::kPayerZip, Edit, kPlain, kShown, 5769, {199, 66, 73, 12}, "Payer's block: ZIP code"},
    {f1099ltc::kPayerPhone, Edit, kPlain, kShown, 5770, {21, 81, 251, 12}, "Payer's block: telephone no."},
    {f1099ltc::kPayerTin, Edit, kPlain, kShown, 5771, {17, 110, 88, 12}, "PAYER'S TIN"},
    {f1099ltc::kRecipientTin, Edit, kPlain, kShown, 5773, {161, 110, 83, 12}, "POLICYHOLDER'S TIN"},
    {f1099ltc::kRecipientName, Edit, kMultiLine, kShown, 5775, {21, 137, 251, 24}, "POLICYHOLDER'S name"},
    {f1099ltc::kRecipientStreet, Edit, kPlain, kShown, 5776, {22, 178, 251, 12}, "Street address (including apt. no.)"},
    {f1099ltc::kRecipientCity, Edit, kPlain, kShown, 5777, {21, 204, 97, 12}, "City or town, state …: city"},
    {f1099ltc::kAccountNumber, Edit, kPlain, kShown, 5780, {21, 232, 149, 12}, "Account number (see instructions)"},
    {f1099ltc::kBox1, Edit, kPlain, kShown, 5781, {321, 54, 63, 12}, "1 Gross long-term care benefits paid"},
    {f1099ltc::kBox2, Edit, kPlain, kShown, 5782, {322, 95, 63, 12}, "2 Accelerated death benefits paid"},
    {f1099ltc::kBox3PerDiem, CheckBox, kPlain, kShown, 5783, {315, 125, 8, 8}, "3 Per diem"},
    {f1099ltc::kBox3Reimbursed, CheckBox, kPlain, kShown, 5784, {359, 125, 8, 8}, "3 Reimbursed amount"},
    {f1099ltc::kInsuredTin, Edit, kPlain, kShown, 5785, {434, 119, 63, 12}, "INSURED'S TIN"},
    {f1099ltc::kInsuredName, Edit, kMultiLine, kShown, 5786, {315, 151, 218, 12}, "INSURED'S name"},
    {f1099ltc::kInsuredStreet, Edit, kPlain, kShown, 5787, {315, 178, 217, 12}, "Street address (including apt. no.) of the insured"},
    {f1099ltc::kInsuredCity, Edit, kPlain, kShown, 5788, {315, 204, 56, 12}, "City or town, state … of the insured: city"},
    {f1099ltc::kInsuredState, StateCombo, kPlain, kShown, 5789, {375, 204, 99, 92}, "City or town, state … of the insured: state"},
    {f1099ltc::kInsuredZip, Edit, kPlain, kShown, 5790, {475, 204, 73, 12}, "City or town, state … of the insured: ZIP code"},
    {f1099ltc::kBox4, CheckBox, kPlain, kShown, 5791, {220, 235, 8, 8}, "4 Qualified contract (optional)"},
    {f1099ltc::kBox5ChronicallyIll, CheckBox, kPlain, kShown, 5792, {412, 222, 8, 8}, "5 Chronically ill"},
    {f1099ltc::kBox5TerminallyIll, CheckBox, kPlain, kShown, 5793, {412, 235, 8, 8}, "5 Terminally ill"},
    {f1099ltc::kBox5DateCertified, Edit, kPlain, kShown, 5794, {484, 232, 63, 12}, "5 Date certified"},
    {f1099ltc::kRecipientState, StateCombo, kPlain, kShown, 5778, {121, 204, 99, 92}, "City or town, state …: state"},
    {f1099ltc::kRecipientZip, Edit, kPlain, kShown, 5779, {221, 204, 73, 12}, "City or town, state …: ZIP code"},
    {f1099ltc::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5772, {127, 110, 25, 60}, "PAYER'S TIN: type"},
    {f1099ltc::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5774, {249, 110, 43, 60}, "POLICYHOLDER'S TIN: type"},
};

// Check boxes that state one choice between them.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {{f1099ltc::kBox3PerDiem, f1099ltc::kBox3Reimbursed, kNoField}},
    {{f1099ltc::kBox5ChronicallyIll, f1099ltc::kBox5TerminallyIll, kNoField}},
};

} // namespace

extern const FormLayout kLayout1099LTC = {
    .formId = f1099ltc::kFormId, .popupClass = "CPop1099LTC",
    .dialogId = 1115, .dialogSize = {569, 318}, .centred = true,
    .imageId = 1128, .imageSize = {836, 427},
    .pictureId = 5144, .pictureRect = {0, 0, 557, 263},
    .okRect = {254, 290, 51, 18},
    .payerTitleField = f1099ltc::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099ltc::kRecipientName, .recipientTitle = "Policyholder's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099ltc, f1099ltc::kAccountNumber, kNoField),
    .fields = kFields1099LTC,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
