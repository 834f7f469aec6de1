#include "entry/RecordLayoutTable.h"
#include "formdefs/1099div/RecordFields1099Div.h"

// The popup field map of Form 1099-DIV, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-DIV
const FieldControl kFields1099DIV[] = {
    {f1099div::kVoid, CheckBox, kPlain, kVoidShown, 3076, {153, 7, 8, 8}, "VOID"},
    {f1099div::kCorrected, CheckBox, kPlain, kShown, 3077, {244, 6, 8, 8}, "CORRECTED"},
    {f1099div::kPayerName, Edit, kPlain, kShown, 3078, {13, 52, 247, 12}, "Payer's box, line 1: name"},
    {f1099div::kPayerStreet, Edit, kPlain, kShown, 3079, {13, 66, 247, 12}, "Payer's box, line 2: street address"},
    {f1099div::kPayerCity, Edit, kPlain, kShown, 3080, {13, 80, 79, 12}, "Payer's box, line 3: city or town"},
    {f1099div::kPayerState, StateCombo, kPlain, kShown, 3081, {94, 80, 93, 92}, "Payer's box, line 3: state"},
    {f1099div::kPayerZip, Edit, kPlain, kShown, 3082, {189, 80, 71, 12}, "Payer's box, line 3: ZIP or foreign postal code"},
    {f1099div::kPayerPhone, Edit, kPlain, kShown, 3083, {13, 96, 247, 12}, "Payer's box, line 4: telephone number"},
    {f1099div::kPayerTin, Edit, kPlain, kShown, 3084, {13, 165, 78, 12}, "Payer's TIN"},
    {f1099div::kRecipientTin, Edit, kPlain, kShown, 3085, {166, 165, 77, 12}, "Recipient's TIN"},
    {f1099div::kRecipientName, Edit, kMultiLine, kShown, 3086, {13, 190, 247, 27}, "Recipient's name"},
    {f1099div::kRecipientStreet, Edit, kPlain, kShown, 3087, {13, 237, 248, 12}, "Street address (including apt. no.)"},
    {f1099div::kRecipientCity, Edit, kPlain, kShown, 3088, {14, 278, 80, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099div::kAccountNumber, Edit, kPlain, kShown, 3089, {13, 362, 191, 12}, "Account number"},
    {f1099div::kSecondTinNotice, CheckBox, kPlain, kShown, 3090, {265, 359, 8, 8}, "2nd TIN notice"},
    {f1099div::kBox1a, Edit, kPlain, kShown, 3091, {324, 42, 63, 12}, "Box 1a, total ordinary dividends"},
    {f1099div::kBox1b, Edit, kPlain, kShown, 3092, {324, 82, 62, 12}, "Box 1b, qualified dividends"},
    {f1099div::kBox2a, Edit, kPlain, kShown, 3093, {324, 111, 62, 12}, "Box 2a, total capital gain distributions"},
    {f1099div::kBox2b, Edit, kPlain, kShown, 3094, {449, 111, 62, 12}, "Box 2b, unrecaptured section 1250 gain"},
    {f1099div::kBox2c, Edit, kPlain, kShown, 3106, {324, 135, 62, 12}, "Box 2c, section 1202 gain"},
    {f1099div::kBox2d, Edit, kPlain, kShown, 3107, {450, 135, 62, 12}, "Box 2d, collectibles (28%) gain"},
    {f1099div::kBox3, Edit, kPlain, kShown, 3096, {324, 191, 62, 12}, "Box 3, nondividend distributions"},
    {f1099div::kBox4, Edit, kPlain, kShown, 3098, {449, 191, 62, 12}, "Box 4, federal income tax withheld"},
    {f1099div::kBox6, Edit, kPlain, kShown, 3099, {449, 219, 62, 12}, "Box 6, investment expenses"},
    {f1099div::kBox7, Edit, kPlain, kShown, 3100, {324, 259, 62, 12}, "Box 7, foreign tax paid"},
    {f1099div::kBox8, Edit, kPlain, kShown, 3101, {449, 259, 62, 12}, "Box 8, foreign country or U.S. possession"},
    {f1099div::kBox9, Edit, kPlain, kShown, 3102, {324, 286, 62, 12}, "Box 9, cash liquidation distributions"},
    {f1099div::kBox10, Edit, kPlain, kShown, 3103, {449, 286, 62, 12}, "Box 10, noncash liquidation distributions"},
    {f1099div::kBox11, CheckBox, kPlain, kShown, 3104, {265, 327, 8, 9}, "Box 11, FATCA filing requirement"},
    {f1099div::kBox12, Edit, kPlain, kShown, 4940, {324, 326, 62, 12}, "Box 12, exempt-interest dividends"},
    {f1099div::kBox14Line1, Edit, kUpperCase, kShown, 4942, {315, 354, 26, 12}, "Box 14, state, first line"},
    {f1099div::kBox15Line1, Edit, kUpperCase, kShown, 4943, {365, 354, 56, 12}, "Box 15, state identification no., first line"},
    {f1099div::kBox16Line1, Edit, kPlain, kShown, 4944, {448, 354, 56, 12}, "Box 16, state tax withheld, first line"},
    {f1099div::kRecipientState, StateCombo, kPlain, kShown, 3623, {96, 278, 99, 92}, "Recipient's state"},
    {f1099div::kRecipientZip, Edit, kPlain, kShown, 3624, {197, 278, 63, 12}, "Recipient's ZIP or foreign postal code"},
    {f1099div::kPayerTinType, TinTypeCombo, kPlain, kHidden, 3621, {120, 165, 16, 60}, "Payer's TIN type"},
    {f1099div::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3622, {245, 165, 43, 57}, "Recipient's TIN type"},
    {f1099div::kBox14Line2, Edit, kUpperCase, kShown, 4945, {316, 370, 26, 12}, "Box 14, second line"},
    {f1099div::kBox15Line2, Edit, kUpperCase, kShown, 4946, {366, 370, 56, 12}, "Box 15, second line"},
    {f1099div::kBox16Line2, Edit, kPlain, kShown, 4947, {448, 370, 56, 12}, "Box 16, second line"},
    {f1099div::kBox5, Edit, kPlain, kShown, 3105, {324, 219, 62, 12}, "Box 5, section 199A dividends"},
    {f1099div::kBox2e, Edit, kPlain, kShown, 3095, {324, 165, 62, 12}, "Box 2e, section 897 ordinary dividends"},
    {f1099div::kBox2f, Edit, kPlain, kShown, 3097, {449, 165, 62, 12}, "Box 2f, section 897 capital gain"},
    {f1099div::kBox13, Edit, kPlain, kShown, 4941, {449, 326, 62, 12}, "Box 13, specified private activity bond interest dividends"},
};

} // namespace

extern const FormLayout kLayout1099DIV = {
    .formId = f1099div::kFormId, .popupClass = "CPop1099DIV",
    .dialogId = 486, .dialogSize = {555, 443}, .centred = true,
    .imageId = 1199, .imageSize = {831, 656},
    .pictureId = 5139, .pictureRect = {0, 0, 555, 404},
    .okRect = {254, 415, 51, 18},
    .payerTitleField = f1099div::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099div::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099div, f1099div::kAccountNumber, f1099div::kSecondTinNotice),
    .fields = kFields1099DIV,
};

// clang-format on

} // namespace layout
