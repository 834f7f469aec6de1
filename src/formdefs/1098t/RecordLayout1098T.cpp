#include "entry/RecordLayoutTable.h"
#include "formdefs/1098t/RecordFields1098T.h"

// The popup field map of Form 1098-T, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1098-T
const FieldControl kFields1098T[] = {
    {f1098t::kVoid, CheckBox, kPlain, kVoidShown, 3565, {159, 7, 8, 8}, "VOID"},
    {f1098t::kCorrected, CheckBox, kPlain, kShown, 3566, {247, 9, 8, 8}, "CORRECTED"},
    {f1098t::kPayerName, Edit, kPlain, kShown, 3567, {14, 42, 251, 12}, "Filer's box, line 1: name"},
    {f1098t::kPayerStreet, Edit, kPlain, kShown, 3568, {14, 56, 251, 12}, "Filer's box, line 2: street address"},
    {f1098t::kPayerCity, Edit, kPlain, kShown, 3569, {14, 69, 73, 12}, "Filer's box, line 3: city or town"},
    {f1098t::kPayerState, StateCombo, kPlain, kShown, 3570, {91, 69, 99, 92}, "Filer's box, line 3: state"},
    {f1098t::kPayerZip, Edit, kPlain, kShown, 3571, {192, 70, 73, 12}, "Filer's box, line 3: ZIP or foreign postal code"},
    {f1098t::kPayerPhone, Edit, kPlain, kShown, 3572, {14, 84, 251, 12}, "Filer's box, line 4: telephone number"},
    {f1098t::kPayerTin, Edit, kPlain, kShown, 3573, {14, 112, 80, 12}, "Filer's employer identification no."},
    {f1098t::kRecipientTin, Edit, kPlain, kShown, 3574, {161, 112, 75, 12}, "Student's TIN"},
    {f1098t::kRecipientName, Edit, kMultiLine, kShown, 3575, {14, 141, 247, 21}, "Student's name"},
    {f1098t::kRecipientStreet, Edit, kPlain, kShown, 3576, {14, 181, 248, 12}, "Street address (including apt. no.)"},
    {f1098t::kRecipientCity, Edit, kPlain, kShown, 3577, {14, 208, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098t::kAccountNumber, Edit, kPlain, kShown, 3578, {14, 235, 122, 12}, "Service provider/account number"},
    {f1098t::kBox1, Edit, kPlain, kShown, 3580, {325, 47, 76, 12}, "Box 1, payments received for qualified tuition and related expenses"},
    {f1098t::kBox2, Edit, kPlain, kHidden, 3581, {325, 84, 76, 12}, "Box 2 (shaded on the form)"},
    {f1098t::kBox3, CheckBox, kPlain, kHidden, 3582, {536, 115, 8, 8}, "Box 3 (shaded on the form)"},
    {f1098t::kBox4, Edit, kPlain, kShown, 3583, {325, 154, 76, 12}, "Box 4, adjustments made for a prior year"},
    {f1098t::kBox5, Edit, kPlain, kShown, 3584, {444, 154, 76, 12}, "Box 5, scholarships or grants"},
    {f1098t::kBox6, Edit, kPlain, kShown, 3585, {325, 207, 76, 12}, "Box 6, adjustments to scholarships or grants for a prior year"},
    {f1098t::kBox7, CheckBox, kPlain, kShown, 3586, {539, 213, 8, 8}, "Box 7, check if the amount in box 1 includes amounts for an academic period beginning January to March"},
    {f1098t::kBox8, CheckBox, kPlain, kShown, 3579, {293, 237, 8, 8}, "Box 8, check if at least half-time student"},
    {f1098t::kBox9, CheckBox, kPlain, kShown, 3587, {416, 237, 8, 8}, "Box 9, check if a graduate student"},
    {f1098t::kBox10, Edit, kPlain, kShown, 3588, {446, 235, 76, 12}, "Box 10, insurance contract reimbursement/refund"},
    {f1098t::kRecipientState, StateCombo, kPlain, kShown, 4311, {105, 208, 99, 92}, "Student's state"},
    {f1098t::kRecipientZip, Edit, kUpperCase, kShown, 4312, {207, 208, 58, 12}, "Student's ZIP or foreign postal code"},
    {f1098t::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4309, {113, 112, 25, 60}, "Filer's TIN type"},
    {f1098t::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4310, {237, 112, 43, 57}, "Student's TIN type"},
    {f1098t::kTinBoxCheck, CheckBox, kPlain, kShown, 3475, {292, 115, 8, 8}, "Check box at the right end of the student's TIN box (no printed title)"},
};

} // namespace

extern const FormLayout kLayout1098T = {
    .formId = f1098t::kFormId, .popupClass = "CPop1098T",
    .dialogId = 519, .dialogSize = {569, 304}, .centred = true,
    .imageId = 902, .imageSize = {851, 429},
    .pictureId = 5134, .pictureRect = {0, 0, 568, 264},
    .okRect = {260, 271, 51, 18},
    .payerTitleField = f1098t::kPayerName, .payerTitle = "Filer's Name",
    .recipientTitleField = f1098t::kRecipientName, .recipientTitle = "Student's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098t, f1098t::kAccountNumber, kNoField),
    .fields = kFields1098T,
};

// clang-format on

} // namespace layout
