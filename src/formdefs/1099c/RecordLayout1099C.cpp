#include "entry/RecordLayoutTable.h"
#include "formdefs/1099c/RecordFields1099C.h"

// The popup field map of Form 1099-C, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-C
const FieldControl kFields1099C[] = {
    {f1099c::kVoid, CheckBox, kPlain, kVoidShown, 3037, {156, 7, 8, 8}, "VOID"},
    {f1099c::kCorrected, CheckBox, kPlain, kShown, 3038, {245, 8, 8, 8}, "CORRECTED"},
    {f1099c::kPayerName, Edit, kPlain, kShown, 3039, {11, 40, 267, 12}, "Creditor's box, line 1: name"},
    {f1099c::kPayerStreet, Edit, kPlain, kShown, 3040, {11, 53, 267, 12}, "Creditor's box, line 2: street address"},
    {f1099c::kPayerCity, Edit, kPlain, kShown, 3041, {11, 67, 88, 12}, "Creditor's box, line 3: city or town"},
    {f1099c::kPayerState, StateCombo, kPlain, kShown, 3042, {103, 67, 99, 92}, "Creditor's box, line 3: state"},
    {f1099c::kPayerZip, Edit, kPlain, kShown, 3043, {205, 67, 73, 12}, "Creditor's box, line 3: ZIP or foreign postal code"},
    {f1099c::kPayerPhone, Edit, kPlain, kShown, 3056, {11, 81, 267, 12}, "Creditor's box, line 4: telephone number"},
    {f1099c::kPayerTin, Edit, kPlain, kShown, 3044, {11, 111, 90, 12}, "Creditor's federal identification number"},
    {f1099c::kRecipientTin, Edit, kPlain, kShown, 3045, {160, 111, 79, 12}, "Debtor's identification number"},
    {f1099c::kRecipientName, Edit, kMultiLine, kShown, 3046, {11, 139, 267, 24}, "Debtor's name"},
    {f1099c::kRecipientStreet, Edit, kPlain, kShown, 3047, {11, 178, 267, 12}, "Street address (including apt. no.)"},
    {f1099c::kRecipientCity, Edit, kPlain, kShown, 3048, {11, 206, 106, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099c::kAccountNumber, Edit, kPlain, kShown, 3049, {11, 232, 267, 12}, "Account number"},
    {f1099c::kBox1, Edit, kPlain, kShown, 3050, {321, 30, 89, 12}, "Box 1, date of identifiable event"},
    {f1099c::kBox2, Edit, kPlain, kShown, 3051, {321, 58, 89, 12}, "Box 2, amount of debt discharged"},
    {f1099c::kBox3, Edit, kPlain, kShown, 3052, {321, 85, 89, 12}, "Box 3, interest if included in box 2"},
    {f1099c::kBox4, Edit, kMultiLine, kShown, 3053, {315, 116, 204, 33}, "Box 4, debt description"},
    {f1099c::kBox5, CheckBox, kPlain, kShown, 4939, {536, 176, 8, 8}, "Box 5, check if the debtor was personally liable for repayment of the debt"},
    {f1099c::kBox6, Edit, kPlain, kShown, 3054, {316, 232, 87, 12}, "Box 6, identifiable event code"},
    {f1099c::kBox7, Edit, kPlain, kShown, 3055, {448, 232, 87, 12}, "Box 7, fair market value of property"},
    {f1099c::kRecipientState, StateCombo, kPlain, kShown, 4011, {119, 206, 99, 92}, "Debtor's state"},
    {f1099c::kRecipientZip, Edit, kPlain, kShown, 4012, {220, 206, 58, 12}, "Debtor's ZIP or foreign postal code"},
    {f1099c::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4009, {124, 111, 23, 60}, "Creditor's TIN type"},
    {f1099c::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4010, {242, 111, 43, 57}, "Debtor's TIN type"},
};

} // namespace

extern const FormLayout kLayout1099C = {
    .formId = f1099c::kFormId, .popupClass = "CPop1099C",
    .dialogId = 484, .dialogSize = {554, 323}, .centred = true,
    .imageId = 822, .imageSize = {831, 425},
    .pictureId = 5137, .pictureRect = {0, 0, 553, 263},
    .okRect = {249, 297, 51, 18},
    .payerTitleField = f1099c::kPayerName, .payerTitle = "Creditor's Name",
    .recipientTitleField = f1099c::kRecipientName, .recipientTitle = "Debtor's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099c, f1099c::kAccountNumber, kNoField),
    .fields = kFields1099C,
};

// clang-format on

} // namespace layout
