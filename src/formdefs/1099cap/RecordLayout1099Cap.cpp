#include "entry/RecordLayoutTable.h"
#include "formdefs/1099cap/RecordFields1099Cap.h"

// The popup field map of Form 1099-CAP, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-CAP
const FieldControl kFields1099CAP[] = {
    {f1099cap::kVoid, CheckBox, kPlain, kVoidShown, 3056, {140, 7, 8, 8}, "VOID"},
    {f1099cap::kCorrected, CheckBox, kPlain, kShown, 3057, {244, 6, 8, 8}, "CORRECTED"},
    {f1099cap::kPayerName, Edit, kPlain, kShown, 3058, {13, 39, 270, 12}, "Corporation's box, line 1: name"},
    {f1099cap::kPayerStreet, Edit, kPlain, kShown, 3059, {13, 53, 270, 12}, "Corporation's box, line 2: street address"},
    {f1099cap::kPayerCity, Edit, kPlain, kShown, 3060, {13, 67, 95, 12}, "Corporation's box, line 3: city or town"},
    {f1099cap::kPayerState, StateCombo, kPlain, kShown, 3061, {109, 67, 99, 92}, "Corporation's box, line 3: state"},
    {f1099cap::kPayerZip, Edit, kPlain, kShown, 3062, {210, 67, 73, 12}, "Corporation's box, line 3: ZIP or foreign postal code"},
    {f1099cap::kPayerPhone, Edit, kPlain, kShown, 3063, {13, 83, 270, 12}, "Corporation's box, line 4: telephone number"},
    {f1099cap::kPayerTin, Edit, kPlain, kShown, 3064, {13, 112, 94, 12}, "Corporation's federal identification no."},
    {f1099cap::kRecipientTin, Edit, kPlain, kShown, 3065, {159, 112, 85, 12}, "Shareholder's identification no."},
    {f1099cap::kRecipientName, Edit, kPlain, kShown, 3066, {13, 144, 270, 12}, "Shareholder's name"},
    {f1099cap::kRecipientStreet, Edit, kPlain, kShown, 3067, {13, 177, 270, 12}, "Street address (including apt. no.)"},
    {f1099cap::kRecipientCity, Edit, kPlain, kShown, 3068, {13, 205, 89, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099cap::kAccountNumber, Edit, kPlain, kShown, 3069, {13, 232, 270, 12}, "Account number"},
    {f1099cap::kBox1, Edit, kPlain, kShown, 3070, {321, 36, 78, 12}, "Box 1, date of sale or exchange"},
    {f1099cap::kBox2, Edit, kPlain, kShown, 3071, {321, 81, 78, 12}, "Box 2, aggregate amount received"},
    {f1099cap::kBox3, Edit, kPlain, kShown, 3072, {321, 112, 78, 12}, "Box 3, number of shares exchanged"},
    {f1099cap::kBox4, Edit, kPlain, kShown, 3073, {444, 112, 78, 12}, "Box 4, classes of stock exchanged"},
    {f1099cap::kBox5, Edit, kMultiLine, kShown, 3074, {318, 183, 213, 32}, "Box 5"},
    {f1099cap::kRecipientState, StateCombo, kPlain, kShown, 3075, {110, 204, 99, 92}, "Shareholder's state"},
    {f1099cap::kRecipientZip, Edit, kPlain, kShown, 3076, {210, 204, 73, 12}, "Shareholder's ZIP or foreign postal code"},
    {f1099cap::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5095, {133, 112, 20, 60}, "Corporation's TIN type"},
    {f1099cap::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5096, {247, 112, 43, 57}, "Shareholder's TIN type"},
};

} // namespace

extern const FormLayout kLayout1099CAP = {
    .formId = f1099cap::kFormId, .popupClass = "CPop1099CAP",
    .dialogId = 485, .dialogSize = {559, 292}, .centred = true,
    .imageId = 821, .imageSize = {836, 427},
    .pictureId = 5138, .pictureRect = {0, 0, 557, 263},
    .okRect = {253, 269, 51, 18},
    .payerTitleField = f1099cap::kPayerName, .payerTitle = "Corporation's Name",
    .recipientTitleField = f1099cap::kRecipientName, .recipientTitle = "Shareholder's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099cap, f1099cap::kAccountNumber, kNoField),
    .fields = kFields1099CAP,
};

// clang-format on

} // namespace layout
