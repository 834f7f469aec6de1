#include "entry/RecordLayoutTable.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"

// The popup field map of Form 1099-SA, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-SA
const FieldControl kFields1099SA[] = {
    {f1099sa::kVoid, CheckBox, kPlain, kVoidShown, 3342, {175, 5, 8, 8}, "VOID"},
    {f1099sa::kCorrected, CheckBox, kPlain, kShown, 3343, {245, 5, 8, 8}, "CORRECTED"},
    {f1099sa::kPayerName, Edit, kPlain, kShown, 3344, {12, 38, 252, 12}, "Trustee's/payer's block, first line: name"},
    {f1099sa::kPayerStreet, Edit, kPlain, kShown, 3345, {12, 51, 252, 12}, "Trustee's/payer's block: street address"},
    {f1099sa::kPayerCity, Edit, kPlain, kShown, 3346, {12, 65, 73, 12}, "Trustee's/payer's block: city"},
    {f1099sa::kPayerState, StateCombo, kPlain, kShown, 3347, {89, 65, 99, 92}, "Trustee's/payer's block: state"},
    {f1099sa::kPayerZip, Edit, kPlain, kShown, 3348, {190, 65, 74, 12}, "Trustee's/payer's block: ZIP code"},
    {f1099sa::kPayerPhone, Edit, kPlain, kShown, 3362, {12, 79, 252, 12}, "Trustee's/payer's block: telephone number"},
    {f1099sa::kPayerTin, Edit, kPlain, kShown, 3349, {9, 109, 81, 12}, "PAYER'S TIN"},
    {f1099sa::kRecipientTin, Edit, kPlain, kShown, 3350, {164, 108, 80, 12}, "RECIPIENT'S TIN"},
    {f1099sa::kRecipientName, Edit, kMultiLine, kShown, 3351, {9, 137, 252, 24}, "RECIPIENT'S name"},
    {f1099sa::kRecipientStreet, Edit, kPlain, kShown, 3352, {10, 177, 252, 12}, "Street address (including apt. no.)"},
    {f1099sa::kRecipientCity, Edit, kPlain, kShown, 3353, {11, 204, 86, 12}, "City or town, state …: city"},
    {f1099sa::kAccountNumber, Edit, kPlain, kShown, 3354, {12, 232, 252, 12}, "Account number (see instructions)"},
    {f1099sa::kBox1, Edit, kPlain, kShown, 3355, {321, 111, 63, 12}, "1 Gross distribution"},
    {f1099sa::kBox2, Edit, kPlain, kShown, 3356, {445, 111, 63, 12}, "2 Earnings on excess cont."},
    {f1099sa::kBox3, Edit, kPlain, kShown, 3357, {318, 149, 63, 12}, "3 Distribution code"},
    {f1099sa::kBox4, Edit, kPlain, kShown, 3358, {446, 149, 63, 12}, "4 FMV on date of death"},
    {f1099sa::kBox5Hsa, CheckBox, kPlain, kShown, 3359, {359, 167, 8, 8}, "5 HSA"},
    {f1099sa::kBox5ArcherMsa, CheckBox, kPlain, kShown, 3360, {359, 184, 8, 8}, "5 Archer MSA"},
    {f1099sa::kBox5MaMsa, CheckBox, kPlain, kShown, 3361, {359, 205, 8, 8}, "5 MA MSA"},
    {f1099sa::kRecipientState, StateCombo, kPlain, kShown, 4548, {98, 204, 99, 92}, "City or town, state …: state"},
    {f1099sa::kRecipientZip, Edit, kPlain, kShown, 4549, {199, 204, 63, 12}, "City or town, state …: ZIP code"},
    {f1099sa::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4550, {115, 109, 20, 60}, "PAYER'S TIN: type"},
    {f1099sa::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4551, {246, 108, 43, 57}, "RECIPIENT'S TIN: type"},
};

// Box 5 is one answer: the account is an HSA, an Archer MSA or an MA MSA.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {{f1099sa::kBox5Hsa, f1099sa::kBox5ArcherMsa, f1099sa::kBox5MaMsa}},
};

} // namespace

extern const FormLayout kLayout1099SA = {
    .formId = f1099sa::kFormId, .popupClass = "CPop1099SA",
    .dialogId = 496, .dialogSize = {571, 309}, .centred = true,
    .imageId = 835, .imageSize = {843, 439},
    .pictureId = 5150, .pictureRect = {0, 0, 562, 271},
    .okRect = {273, 276, 51, 18},
    .payerTitleField = f1099sa::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099sa::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099sa, f1099sa::kAccountNumber, kNoField),
    .fields = kFields1099SA,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
