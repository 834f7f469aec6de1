#include "entry/RecordLayoutTable.h"
#include "formdefs/1098e/RecordFields1098E.h"

// The popup field map of Form 1098-E, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1098-E
const FieldControl kFields1098E[] = {
    {f1098e::kVoid, CheckBox, kPlain, kVoidShown, 4386, {158, 7, 8, 8}, "VOID"},
    {f1098e::kCorrected, CheckBox, kPlain, kShown, 4387, {247, 7, 8, 8}, "CORRECTED"},
    {f1098e::kPayerName, Edit, kPlain, kShown, 4388, {16, 43, 251, 12}, "Recipient/lender's box, line 1: name"},
    {f1098e::kPayerStreet, Edit, kPlain, kShown, 4389, {16, 56, 251, 12}, "Recipient/lender's box, line 2: street address"},
    {f1098e::kPayerCity, Edit, kPlain, kShown, 4390, {16, 70, 73, 12}, "Recipient/lender's box, line 3: city or town"},
    {f1098e::kPayerState, StateCombo, kPlain, kShown, 4391, {93, 70, 99, 92}, "Recipient/lender's box, line 3: state"},
    {f1098e::kPayerZip, Edit, kPlain, kShown, 4392, {194, 71, 73, 12}, "Recipient/lender's box, line 3: ZIP or foreign postal code"},
    {f1098e::kPayerPhone, Edit, kPlain, kShown, 4393, {16, 84, 251, 12}, "Recipient/lender's box, line 4: telephone number"},
    {f1098e::kPayerTin, Edit, kPlain, kShown, 4394, {17, 113, 80, 12}, "Recipient's federal identification no."},
    {f1098e::kRecipientTin, Edit, kPlain, kShown, 4396, {166, 112, 77, 12}, "Borrower's social security number"},
    {f1098e::kRecipientName, Edit, kMultiLine, kShown, 4398, {17, 141, 251, 24}, "Borrower's name"},
    {f1098e::kRecipientStreet, Edit, kPlain, kShown, 4399, {17, 180, 251, 12}, "Street address (including apt. no.)"},
    {f1098e::kRecipientCity, Edit, kPlain, kShown, 4400, {17, 206, 89, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098e::kAccountNumber, Edit, kPlain, kShown, 4403, {17, 234, 251, 12}, "Account number"},
    {f1098e::kBox1, Edit, kPlain, kShown, 4404, {323, 111, 86, 12}, "Box 1, student loan interest received by lender"},
    {f1098e::kBox2, CheckBox, kPlain, kShown, 4405, {541, 236, 8, 8}, "Box 2, check if box 1 does not include loan origination fees and/or capitalized interest"},
    {f1098e::kRecipientState, StateCombo, kPlain, kShown, 4401, {108, 206, 99, 92}, "Borrower's state"},
    {f1098e::kRecipientZip, Edit, kPlain, kShown, 4402, {209, 206, 58, 12}, "Borrower's ZIP or foreign postal code"},
    {f1098e::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4395, {123, 112, 18, 60}, "Recipient/lender's TIN type"},
    {f1098e::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4397, {244, 112, 43, 57}, "Borrower's TIN type"},
};

} // namespace

extern const FormLayout kLayout1098E = {
    .formId = f1098e::kFormId, .popupClass = "CPop1098E",
    .dialogId = 589, .dialogSize = {559, 308}, .centred = true,
    .imageId = 818, .imageSize = {833, 424},
    .pictureId = 5133, .pictureRect = {0, 0, 559, 261},
    .okRect = {254, 276, 51, 18},
    .payerTitleField = f1098e::kPayerName, .payerTitle = "Lender's Name",
    .recipientTitleField = f1098e::kRecipientName, .recipientTitle = "Borrower's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098e, f1098e::kAccountNumber, kNoField),
    .fields = kFields1098E,
};

// clang-format on

} // namespace layout
