#include "entry/RecordLayoutTable.h"
#include "formdefs/1099g/RecordFields1099G.h"

// The popup field map of Form 1099-G, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-G
const FieldControl kFields1099G[] = {
    {f1099g::kVoid, CheckBox, kPlain, kVoidShown, 3104, {155, 7, 8, 8}, "VOID"},
    {f1099g::kCorrected, CheckBox, kPlain, kShown, 3105, {247, 5, 8, 8}, "CORRECTED"},
    {f1099g::kPayerName, Edit, kPlain, kShown, 3106, {15, 39, 251, 12}, "Payer's box, line 1: name"},
    {f1099g::kPayerStreet, Edit, kPlain, kShown, 3107, {15, 52, 251, 12}, "Payer's box, line 2: street address"},
    {f1099g::kPayerCity, Edit, kPlain, kShown, 3108, {15, 66, 73, 12}, "Payer's box, line 3: city or town"},
    {f1099g::kPayerState, StateCombo, kPlain, kShown, 3109, {92, 66, 99, 92}, "Payer's box, line 3: state"},
    {f1099g::kPayerZip, Edit, kPlain, kShown, 3110, {193, 67, 73, 12}, "Payer's box, line 3: ZIP or foreign postal code"},
    {f1099g::kPayerPhone, Edit, kPlain, kShown, 3111, {15, 81, 251, 12}, "Payer's box, line 4: telephone number"},
    {f1099g::kPayerTin, Edit, kPlain, kShown, 3112, {15, 110, 80, 12}, "Payer's federal identification number"},
    {f1099g::kRecipientTin, Edit, kPlain, kShown, 3113, {166, 111, 81, 12}, "Recipient's identification number"},
    {f1099g::kRecipientName, Edit, kMultiLine, kShown, 3114, {15, 136, 251, 24}, "Recipient's name"},
    {f1099g::kRecipientStreet, Edit, kPlain, kShown, 3115, {15, 176, 251, 12}, "Street address (including apt. no.)"},
    {f1099g::kRecipientCity, Edit, kPlain, kShown, 3116, {15, 205, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099g::kAccountNumber, Edit, kPlain, kShown, 2710, {15, 232, 221, 12}, "Account number"},
    {f1099g::kBox1, Edit, kPlain, kShown, 3117, {322, 41, 63, 12}, "Box 1, unemployment compensation"},
    {f1099g::kBox2, Edit, kPlain, kShown, 3118, {322, 83, 63, 12}, "Box 2, state or local income tax refunds, credits, or offsets"},
    {f1099g::kBox3, Edit, kPlain, kShown, 3119, {322, 110, 63, 12}, "Box 3, box 2 amount is for tax year"},
    {f1099g::kBox4, Edit, kPlain, kShown, 3120, {445, 111, 63, 12}, "Box 4, federal income tax withheld"},
    {f1099g::kBox5, Edit, kPlain, kShown, 3121, {322, 136, 63, 12}, "Box 5, RTAA payments"},
    {f1099g::kBox6, Edit, kPlain, kShown, 3123, {447, 138, 63, 12}, "Box 6, taxable grants"},
    {f1099g::kBox7, Edit, kPlain, kShown, 3122, {322, 164, 63, 12}, "Box 7, agriculture payments"},
    {f1099g::kBox8, CheckBox, kPlain, kShown, 3124, {535, 169, 8, 8}, "Box 8, check if box 2 is trade or business income"},
    {f1099g::kBox9, Edit, kPlain, kShown, 3125, {322, 193, 63, 12}, "Box 9, market gain"},
    {f1099g::kBox10aLine1, Edit, kUpperCase, kShown, 4953, {315, 218, 28, 12}, "Box 10a, state, first line"},
    {f1099g::kBox10bLine1, Edit, kUpperCase, kShown, 4954, {369, 218, 74, 12}, "Box 10b, state identification no., first line"},
    {f1099g::kBox11Line1, Edit, kUpperCase, kShown, 4955, {467, 218, 63, 12}, "Box 11, state income tax withheld, first line"},
    {f1099g::kRecipientState, StateCombo, kPlain, kShown, 3813, {107, 205, 99, 92}, "Recipient's state"},
    {f1099g::kRecipientZip, Edit, kPlain, kShown, 3814, {208, 205, 58, 12}, "Recipient's ZIP or foreign postal code"},
    {f1099g::kPayerTinType, TinTypeCombo, kPlain, kShown, 3815, {95, 110, 43, 60}, "Payer's TIN type"},
    {f1099g::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3816, {249, 111, 43, 57}, "Recipient's TIN type"},
    {f1099g::kBox10aLine2, Edit, kUpperCase, kShown, 4956, {316, 234, 28, 12}, "Box 10a, second line"},
    {f1099g::kBox10bLine2, Edit, kUpperCase, kShown, 4957, {370, 234, 74, 12}, "Box 10b, second line"},
    {f1099g::kBox11Line2, Edit, kUpperCase, kShown, 4958, {468, 234, 63, 12}, "Box 11, second line"},
    {f1099g::kSecondTinNotice, CheckBox, kPlain, kShown, 5567, {273, 236, 8, 8}, "2nd TIN notice"},
};

} // namespace

extern const FormLayout kLayout1099G = {
    .formId = f1099g::kFormId, .popupClass = "CPop1099G",
    .dialogId = 487, .dialogSize = {555, 295}, .centred = true,
    .imageId = 825, .imageSize = {833, 425},
    .pictureId = 5140, .pictureRect = {0, 0, 555, 261},
    .okRect = {258, 272, 51, 18},
    .payerTitleField = f1099g::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099g::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099g, f1099g::kAccountNumber, f1099g::kSecondTinNotice),
    .fields = kFields1099G,
};

// clang-format on

} // namespace layout
