#include "entry/RecordLayoutTable.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"

// The popup field map of Form 1099-PATR, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-PATR
const FieldControl kFields1099PATR[] = {
    {f1099patr::kVoid, CheckBox, kPlain, kVoidShown, 3260, {159, 7, 8, 8}, "VOID"},
    {f1099patr::kCorrected, CheckBox, kPlain, kShown, 3284, {245, 4, 8, 8}, "CORRECTED"},
    {f1099patr::kPayerName, Edit, kPlain, kShown, 3261, {14, 41, 251, 12}, "Payer's block, first line: name"},
    {f1099patr::kPayerStreet, Edit, kPlain, kShown, 3262, {14, 54, 251, 12}, "Payer's block: street address"},
    {f1099patr::kPayerCity, Edit, kPlain, kShown, 3263, {14, 68, 73, 12}, "Payer's block: city"},
    {f1099patr::kPayerState, StateCombo, kPlain, kShown, 3264, {91, 68, 99, 92}, "Payer's block: state"},
    {f1099patr::kPayerZip, Edit, kPlain, kShown, 3265, {192, 69, 73, 12}, "Payer's block: ZIP code"},
    {f1099patr::kPayerPhone, Edit, kPlain, kShown, 3266, {14, 82, 251, 12}, "Payer's block: telephone no."},
    {f1099patr::kPayerTin, Edit, kPlain, kShown, 3267, {14, 109, 82, 12}, "PAYER'S TIN"},
    {f1099patr::kRecipientTin, Edit, kPlain, kShown, 3268, {165, 109, 78, 12}, "RECIPIENT'S TIN"},
    {f1099patr::kRecipientName, Edit, kMultiLine, kShown, 3269, {14, 138, 251, 24}, "RECIPIENT'S name"},
    {f1099patr::kRecipientStreet, Edit, kPlain, kShown, 3270, {14, 177, 251, 12}, "Street address (including apt. no.)"},
    {f1099patr::kRecipientCity, Edit, kPlain, kShown, 3271, {14, 203, 91, 12}, "City or town, state …: city"},
    {f1099patr::kAccountNumber, Edit, kPlain, kShown, 3272, {14, 231, 198, 12}, "Account number (see instructions)"},
    {f1099patr::kSecondTinNotice, CheckBox, kPlain, kShown, 3273, {273, 233, 8, 8}, "2nd TIN not."},
    {f1099patr::kBox1, Edit, kPlain, kShown, 3274, {322, 28, 65, 12}, "1 Patronage dividends"},
    {f1099patr::kBox2, Edit, kPlain, kShown, 3275, {322, 55, 65, 12}, "2 Nonpatronage distributions"},
    {f1099patr::kBox3, Edit, kPlain, kShown, 3276, {322, 83, 65, 12}, "3 Per-unit retain allocations"},
    {f1099patr::kBox4, Edit, kPlain, kShown, 3277, {322, 111, 65, 12}, "4 Federal income tax withheld"},
    {f1099patr::kBox5, Edit, kPlain, kShown, 3278, {447, 111, 65, 12}, "5 Redeemed nonqualified notices"},
    {f1099patr::kBox6, Edit, kPlain, kShown, 3279, {322, 151, 65, 12}, "6 Section 199A(g) deduction"},
    {f1099patr::kBox7, Edit, kPlain, kShown, 3285, {447, 151, 65, 12}, "7 Qualified payments (Section 199A(b)(7))"},
    {f1099patr::kBox8, Edit, kPlain, kShown, 3280, {322, 178, 65, 12}, "8 Section 199A(a) qual. items"},
    {f1099patr::kBox9, Edit, kPlain, kShown, 3281, {447, 178, 65, 12}, "9 Section 199A(a) SSTB items"},
    {f1099patr::kBox10, Edit, kPlain, kShown, 3282, {322, 204, 65, 12}, "10 Investment credit"},
    {f1099patr::kBox11, Edit, kPlain, kShown, 3283, {447, 205, 65, 12}, "11 Work opportunity credit"},
    {f1099patr::kRecipientState, StateCombo, kPlain, kShown, 4129, {107, 203, 99, 92}, "City or town, state …: state"},
    {f1099patr::kRecipientZip, Edit, kPlain, kShown, 4130, {208, 203, 58, 12}, "City or town, state …: ZIP code"},
    {f1099patr::kPayerTinType, TinTypeCombo, kPlain, kShown, 4127, {97, 109, 43, 60}, "PAYER'S TIN: type"},
    {f1099patr::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4128, {245, 109, 43, 57}, "RECIPIENT'S TIN: type"},
    {f1099patr::kBox12, Edit, kPlain, kShown, 3286, {322, 231, 65, 12}, "12 Other credits and deductions"},
    {f1099patr::kBox13, CheckBox, kPlain, kShown, 3288, {511, 234, 8, 8}, "13 Specified Coop"},
};

} // namespace

extern const FormLayout kLayout1099PATR = {
    .formId = f1099patr::kFormId, .popupClass = "CPop1099PATR",
    .dialogId = 493, .dialogSize = {559, 307}, .centred = true,
    .imageId = 831, .imageSize = {835, 430},
    .pictureId = 5146, .pictureRect = {0, 0, 557, 264},
    .okRect = {253, 273, 51, 18},
    .payerTitleField = f1099patr::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099patr::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099patr, f1099patr::kAccountNumber, f1099patr::kSecondTinNotice),
    .fields = kFields1099PATR,
};

// clang-format on

} // namespace layout
