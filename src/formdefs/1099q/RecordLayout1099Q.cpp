#include "entry/RecordLayoutTable.h"
#include "formdefs/1099q/RecordFields1099Q.h"

// The popup field map of Form 1099-Q, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-Q
const FieldControl kFields1099Q[] = {
    {f1099q::kVoid, CheckBox, kPlain, kVoidShown, 4514, {175, 5, 8, 8}, "VOID"},
    {f1099q::kCorrected, CheckBox, kPlain, kShown, 4515, {246, 5, 8, 8}, "CORRECTED"},
    {f1099q::kPayerName, Edit, kPlain, kShown, 4516, {20, 42, 251, 12}, "Payer's/trustee's block, first line: name"},
    {f1099q::kPayerStreet, Edit, kPlain, kShown, 4517, {20, 55, 251, 12}, "Payer's/trustee's block: street address"},
    {f1099q::kPayerCity, Edit, kPlain, kShown, 4518, {20, 69, 73, 12}, "Payer's/trustee's block: city"},
    {f1099q::kPayerState, StateCombo, kPlain, kShown, 4519, {97, 69, 99, 92}, "Payer's/trustee's block: state"},
    {f1099q::kPayerZip, Edit, kPlain, kShown, 4520, {198, 70, 73, 12}, "Payer's/trustee's block: ZIP code"},
    {f1099q::kPayerPhone, Edit, kPlain, kShown, 4521, {20, 83, 251, 12}, "Payer's/trustee's block: telephone no."},
    {f1099q::kPayerTin, Edit, kPlain, kShown, 4522, {16, 110, 71, 12}, "PAYER'S/TRUSTEE'S federal identification no."},
    {f1099q::kRecipientTin, Edit, kPlain, kShown, 4524, {168, 110, 71, 12}, "RECIPIENT'S social security number"},
    {f1099q::kRecipientName, Edit, kMultiLine, kShown, 4526, {19, 139, 251, 24}, "RECIPIENT'S name"},
    {f1099q::kRecipientStreet, Edit, kPlain, kShown, 4527, {19, 178, 251, 12}, "Street address (including apt. no.)"},
    {f1099q::kRecipientCity, Edit, kPlain, kShown, 4528, {19, 204, 91, 12}, "City or town, state …: city"},
    {f1099q::kAccountNumber, Edit, kPlain, kShown, 4531, {19, 232, 251, 12}, "Account number (see instructions)"},
    {f1099q::kBox1, Edit, kPlain, kShown, 4532, {319, 41, 63, 12}, "1 Gross distribution"},
    {f1099q::kBox2, Edit, kPlain, kShown, 4533, {319, 82, 63, 12}, "2 Earnings"},
    {f1099q::kBox3, Edit, kPlain, kShown, 4534, {319, 110, 63, 12}, "3 Basis"},
    {f1099q::kBox4, CheckBox, kPlain, kShown, 4535, {537, 113, 8, 8}, "4 Trustee-to-trustee transfer"},
    {f1099q::kBox5Private, CheckBox, kPlain, kShown, 4536, {350, 154, 8, 8}, "5 Qualified tuition program: Private"},
    {f1099q::kBox5State, CheckBox, kPlain, kShown, 4537, {415, 154, 8, 8}, "5 Qualified tuition program: or State"},
    {f1099q::kBox5Coverdell, CheckBox, kPlain, kShown, 4538, {415, 167, 8, 8}, "5 Coverdell ESA"},
    {f1099q::kBox6, CheckBox, kPlain, kShown, 4539, {536, 140, 8, 8}, "6 Check if the recipient is not the designated beneficiary"},
    {f1099q::kRecipientState, StateCombo, kPlain, kShown, 4529, {111, 204, 99, 92}, "City or town, state …: state"},
    {f1099q::kRecipientZip, Edit, kPlain, kShown, 4530, {212, 204, 58, 12}, "City or town, state …: ZIP code"},
    {f1099q::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4523, {113, 110, 18, 60}, "PAYER'S/TRUSTEE'S federal identification no.: type"},
    {f1099q::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4525, {241, 110, 43, 57}, "RECIPIENT'S social security number: type"},
    {f1099q::kNotes, Edit, kMultiLine, kShown, 4543, {315, 211, 182, 30}, "no caption: the area below boxes 5 and 6"},
};

} // namespace

extern const FormLayout kLayout1099Q = {
    .formId = f1099q::kFormId, .popupClass = "CPop1099Q",
    .dialogId = 494, .dialogSize = {555, 309}, .centred = true,
    .imageId = 832, .imageSize = {832, 423},
    .pictureId = 5147, .pictureRect = {0, 0, 554, 260},
    .okRect = {255, 281, 51, 18},
    .payerTitleField = f1099q::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099q::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099q, f1099q::kAccountNumber, kNoField),
    .fields = kFields1099Q,
};

// clang-format on

} // namespace layout
