#include "entry/RecordLayoutTable.h"
#include "formdefs/1098/RecordFields1098.h"

// The popup field map of Form 1098, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1098
const FieldControl kFields1098[] = {
    {f1098::kVoid, CheckBox, kPlain, kVoidShown, 3476, {184, 5, 8, 8}, "VOID"},
    {f1098::kCorrected, CheckBox, kPlain, kShown, 3477, {256, 5, 8, 8}, "CORRECTED"},
    {f1098::kPayerName, Edit, kPlain, kShown, 3478, {28, 51, 251, 12}, "Recipient/lender's box, line 1: name"},
    {f1098::kPayerStreet, Edit, kPlain, kShown, 3479, {28, 65, 251, 12}, "Recipient/lender's box, line 2: street address"},
    {f1098::kPayerCity, Edit, kPlain, kShown, 3480, {28, 78, 73, 12}, "Recipient/lender's box, line 3: city or town"},
    {f1098::kPayerState, StateCombo, kPlain, kShown, 3481, {106, 78, 99, 92}, "Recipient/lender's box, line 3: state"},
    {f1098::kPayerZip, Edit, kPlain, kShown, 3482, {206, 79, 73, 12}, "Recipient/lender's box, line 3: ZIP or foreign postal code"},
    {f1098::kPayerPhone, Edit, kPlain, kShown, 3483, {28, 93, 251, 12}, "Recipient/lender's box, line 4: telephone number"},
    {f1098::kPayerTin, Edit, kPlain, kShown, 3665, {26, 171, 82, 12}, "Recipient/lender's TIN"},
    {f1098::kRecipientTin, Edit, kPlain, kShown, 3666, {176, 171, 73, 12}, "Payer/borrower's TIN"},
    {f1098::kRecipientName, Edit, kMultiLine, kShown, 3486, {26, 201, 251, 24}, "Payer/borrower's name"},
    {f1098::kRecipientStreet, Edit, kPlain, kShown, 3487, {26, 243, 251, 12}, "Street address (including apt. no.)"},
    {f1098::kRecipientCity, Edit, kPlain, kShown, 3488, {26, 290, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098::kAccountNumber, Edit, kPlain, kShown, 3489, {27, 374, 256, 12}, "Account number"},
    {f1098::kBox1, Edit, kPlain, kShown, 3490, {336, 115, 202, 12}, "Box 1, mortgage interest received from payer(s)/borrower(s)"},
    {f1098::kBox2, Edit, kPlain, kShown, 3491, {336, 149, 93, 12}, "Box 2, outstanding mortgage principal"},
    {f1098::kBox3, Edit, kPlain, kShown, 3492, {457, 148, 93, 12}, "Box 3, mortgage origination date"},
    {f1098::kBox4, Edit, kPlain, kShown, 3493, {336, 185, 93, 12}, "Box 4, refund of overpaid interest"},
    {f1098::kBox5, Edit, kPlain, kShown, 3494, {464, 186, 93, 12}, "Box 5, mortgage insurance premiums"},
    {f1098::kBox6, Edit, kPlain, kShown, 5314, {336, 212, 100, 12}, "Box 6, points paid on purchase of principal residence"},
    {f1098::kBox7, CheckBox, kPlain, kShown, 5313, {335, 231, 8, 8}, "Box 7, check if the address of the property securing the mortgage is the same as the payer/borrower's address"},
    {f1098::kBox8, Edit, kMultiLine, kShown, 5312, {336, 298, 202, 67}, "Box 8, address or description of property securing mortgage"},
    {f1098::kBox9, Edit, kMultiLine, kShown, 5311, {27, 337, 127, 12}, "Box 9, number of properties securing the mortgage"},
    {f1098::kBox10, Edit, kPlain, kShown, 5310, {174, 337, 117, 12}, "Box 10, other"},
    {f1098::kRecipientState, StateCombo, kPlain, kShown, 3667, {118, 290, 99, 92}, "Payer/borrower's state"},
    {f1098::kRecipientZip, Edit, kPlain, kShown, 3668, {218, 290, 58, 12}, "Payer/borrower's ZIP or foreign postal code"},
    {f1098::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5308, {132, 171, 21, 60}, "Recipient/lender's TIN type"},
    {f1098::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5309, {250, 171, 43, 57}, "Payer/borrower's TIN type"},
    {f1098::kBox11, Edit, kPlain, kShown, 5315, {586, 368, 75, 12}, "Box 11, mortgage acquisition date"},
};

} // namespace

extern const FormLayout kLayout1098 = {
    .formId = f1098::kFormId, .popupClass = "CPop1098",
    .dialogId = 513, .dialogSize = {685, 434}, .centred = true,
    .imageId = 962, .imageSize = {977, 653},
    .pictureId = 5131, .pictureRect = {0, 0, 685, 416},
    .okRect = {311, 416, 51, 18},
    .payerTitleField = f1098::kPayerName, .payerTitle = "Lender's Name",
    .recipientTitleField = f1098::kRecipientName, .recipientTitle = "Borrower's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098, f1098::kAccountNumber, kNoField),
    .fields = kFields1098,
};

// clang-format on

} // namespace layout
