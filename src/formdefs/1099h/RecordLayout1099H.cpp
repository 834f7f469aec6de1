#include "entry/RecordLayoutTable.h"
#include "formdefs/1099h/RecordFields1099H.h"

// The popup field map of Form 1099-H, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-H
const FieldControl kFields1099H[] = {
    {f1099h::kVoid, CheckBox, kPlain, kVoidShown, 3125, {147, 8, 8, 8}, "VOID"},
    {f1099h::kCorrected, CheckBox, kPlain, kShown, 3126, {247, 13, 8, 8}, "CORRECTED"},
    {f1099h::kPayerName, Edit, kPlain, kShown, 3127, {13, 46, 273, 12}, "Issuer/provider's box, line 1: name"},
    {f1099h::kPayerStreet, Edit, kPlain, kShown, 3128, {13, 58, 273, 12}, "Issuer/provider's box, line 2: street address"},
    {f1099h::kPayerCity, Edit, kPlain, kShown, 3129, {13, 71, 97, 12}, "Issuer/provider's box, line 3: city or town"},
    {f1099h::kPayerState, StateCombo, kPlain, kShown, 3130, {112, 71, 99, 92}, "Issuer/provider's box, line 3: state"},
    {f1099h::kPayerZip, Edit, kPlain, kShown, 3131, {213, 71, 73, 12}, "Issuer/provider's box, line 3: ZIP or foreign postal code"},
    {f1099h::kPayerPhone, Edit, kPlain, kShown, 3132, {13, 84, 273, 12}, "Issuer/provider's box, line 4: telephone number"},
    {f1099h::kPayerTin, Edit, kPlain, kShown, 3133, {13, 111, 92, 12}, "Issuer/provider's TIN"},
    {f1099h::kRecipientTin, Edit, kPlain, kShown, 3134, {169, 111, 72, 12}, "Recipient's TIN"},
    {f1099h::kRecipientName, Edit, kMultiLine, kShown, 3135, {13, 142, 273, 24}, "Recipient's name"},
    {f1099h::kRecipientStreet, Edit, kPlain, kShown, 3136, {13, 193, 273, 12}, "Street address (including apt. no.)"},
    {f1099h::kRecipientCity, Edit, kPlain, kShown, 3137, {13, 220, 95, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099h::kBox1, Edit, kPlain, kShown, 3138, {364, 36, 63, 12}, "Box 1, amount of HCTC advance payments"},
    {f1099h::kBox2, Edit, kPlain, kShown, 3139, {321, 83, 63, 12}, "Box 2, number of months HCTC payments received"},
    {f1099h::kBox3, Edit, kPlain, kShown, 3140, {321, 112, 63, 12}, "Box 3, January"},
    {f1099h::kBox4, Edit, kPlain, kShown, 3141, {321, 139, 63, 12}, "Box 4, February"},
    {f1099h::kBox5, Edit, kPlain, kShown, 3142, {321, 166, 63, 12}, "Box 5, March"},
    {f1099h::kBox6, Edit, kPlain, kShown, 3143, {321, 193, 63, 12}, "Box 6, April"},
    {f1099h::kBox7, Edit, kPlain, kShown, 3144, {321, 220, 63, 12}, "Box 7, May"},
    {f1099h::kBox8, Edit, kPlain, kShown, 3145, {321, 247, 63, 12}, "Box 8, June"},
    {f1099h::kBox9, Edit, kPlain, kShown, 3146, {448, 112, 63, 12}, "Box 9, July"},
    {f1099h::kBox10, Edit, kPlain, kShown, 3147, {448, 139, 63, 12}, "Box 10, August"},
    {f1099h::kBox11, Edit, kPlain, kShown, 3148, {448, 166, 63, 12}, "Box 11, September"},
    {f1099h::kBox12, Edit, kPlain, kShown, 3149, {448, 193, 63, 12}, "Box 12, October"},
    {f1099h::kBox13, Edit, kPlain, kShown, 3150, {448, 220, 63, 12}, "Box 13, November"},
    {f1099h::kBox14, Edit, kPlain, kShown, 3151, {448, 247, 63, 12}, "Box 14, December"},
    {f1099h::kRecipientState, StateCombo, kPlain, kShown, 3152, {111, 219, 99, 92}, "Recipient's state"},
    {f1099h::kRecipientZip, Edit, kPlain, kShown, 3153, {213, 219, 73, 12}, "Recipient's ZIP or foreign postal code"},
    {f1099h::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5409, {132, 111, 19, 60}, "Issuer/provider's TIN type"},
    {f1099h::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5410, {244, 111, 43, 60}, "Recipient's TIN type"},
};

} // namespace

extern const FormLayout kLayout1099H = {
    .formId = f1099h::kFormId, .popupClass = "CPop1099H",
    .dialogId = 488, .dialogSize = {569, 318}, .centred = true,
    .imageId = 913, .imageSize = {838, 459},
    .pictureId = 5141, .pictureRect = {0, 0, 559, 284},
    .okRect = {254, 290, 51, 18},
    .payerTitleField = f1099h::kPayerName, .payerTitle = "Issuer's Name",
    .recipientTitleField = f1099h::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099h, kNoField, kNoField),
    .fields = kFields1099H,
};

// clang-format on

} // namespace layout
