#include "entry/RecordLayoutTable.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"

// The popup field map of Form 1099-MISC, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-MISC
const FieldControl kFields1099MISC[] = {
    {f1099misc::kVoid, CheckBox, kPlain, kVoidShown, 3203, {174, 5, 8, 8}, "VOID"},
    {f1099misc::kCorrected, CheckBox, kPlain, kShown, 3204, {244, 6, 8, 8}, "CORRECTED"},
    {f1099misc::kPayerName, Edit, kPlain, kShown, 3205, {15, 44, 251, 12}, "Payer's block, first line: name"},
    {f1099misc::kPayerStreet, Edit, kPlain, kShown, 3206, {15, 57, 251, 12}, "Payer's block: street address"},
    {f1099misc::kPayerCity, Edit, kPlain, kShown, 3207, {15, 72, 73, 12}, "Payer's block: city"},
    {f1099misc::kPayerState, StateCombo, kPlain, kShown, 3208, {92, 71, 99, 92}, "Payer's block: state"},
    {f1099misc::kPayerZip, Edit, kPlain, kShown, 3209, {193, 72, 73, 12}, "Payer's block: ZIP code"},
    {f1099misc::kPayerPhone, Edit, kPlain, kShown, 3210, {15, 86, 251, 12}, "Payer's block: telephone no."},
    {f1099misc::kPayerTin, Edit, kPlain, kShown, 3211, {13, 165, 77, 12}, "PAYER'S TIN"},
    {f1099misc::kRecipientTin, Edit, kPlain, kShown, 3212, {168, 165, 76, 12}, "RECIPIENT'S TIN"},
    {f1099misc::kRecipientName, Edit, kMultiLine, kShown, 3213, {15, 190, 248, 25}, "RECIPIENT'S name"},
    {f1099misc::kRecipientStreet, Edit, kMultiLine, kShown, 3214, {15, 232, 248, 23}, "Street address (including apt. no.)"},
    {f1099misc::kRecipientCity, Edit, kPlain, kShown, 3215, {15, 276, 81, 12}, "City or town, state …: city"},
    {f1099misc::kAccountNumber, Edit, kPlain, kShown, 3216, {13, 360, 171, 12}, "Account number (see instructions)"},
    {f1099misc::kBox13, CheckBox, kPlain, kShown, 3240, {273, 326, 8, 8}, "13 FATCA filing requirement"},
    {f1099misc::kSecondTinNotice, CheckBox, kPlain, kHidden, 3217, {273, 351, 8, 8}, "2nd TIN not."},
    {f1099misc::kBox1, Edit, kPlain, kShown, 3220, {322, 42, 63, 12}, "1 Rents"},
    {f1099misc::kBox2, Edit, kPlain, kShown, 3221, {322, 83, 62, 12}, "2 Royalties"},
    {f1099misc::kBox3, Edit, kPlain, kShown, 3222, {322, 110, 83, 12}, "3 Other income"},
    {f1099misc::kBox4, Edit, kPlain, kShown, 3223, {448, 110, 83, 12}, "4 Federal income tax withheld"},
    {f1099misc::kBox5, Edit, kPlain, kShown, 3224, {322, 165, 84, 12}, "5 Fishing boat proceeds"},
    {f1099misc::kBox6, Edit, kPlain, kShown, 3237, {448, 165, 81, 12}, "6 Medical and health care payments"},
    {f1099misc::kBox7, CheckBox, kPlain, kShown, 3227, {406, 209, 8, 8}, "7 Payer made direct sales totaling $5,000 or more of consumer products to recipient for resale"},
    {f1099misc::kBox8, Edit, kPlain, kShown, 3226, {448, 203, 81, 12}, "8 Substitute payments in lieu of dividends or interest"},
    {f1099misc::kBox9, Edit, kPlain, kShown, 3225, {322, 245, 82, 12}, "9 Crop insurance proceeds"},
    {f1099misc::kBox10, Edit, kPlain, kShown, 3228, {448, 244, 78, 12}, "10 Gross proceeds paid to an attorney"},
    {f1099misc::kBox11, Edit, kPlain, kShown, 3238, {322, 285, 83, 12}, "11 Fish purchased for resale"},
    {f1099misc::kBox12, Edit, kPlain, kShown, 3239, {448, 285, 80, 12}, "12 Section 409A deferrals"},
    {f1099misc::kBox14, Edit, kPlain, kHidden, 3229, {322, 325, 83, 12}, "14 (reserved; excess golden parachute payments before 2025)"},
    {f1099misc::kBox15, Edit, kPlain, kShown, 3230, {448, 325, 80, 12}, "15 Nonqualified deferred compensation"},
    {f1099misc::kBox16Line1, Edit, kPlain, kShown, 1031, {322, 353, 78, 12}, "16 State tax withheld, first line"},
    {f1099misc::kBox16Line2, Edit, kPlain, kShown, 3232, {322, 369, 78, 12}, "16 State tax withheld, second line"},
    {f1099misc::kBox17Line1, Edit, kPlain, kShown, 3233, {445, 353, 70, 12}, "17 State/Payer's state no., first line"},
    {f1099misc::kBox17Line2, Edit, kPlain, kShown, 3234, {445, 369, 70, 12}, "17 State/Payer's state no., second line"},
    {f1099misc::kBox18Line1, Edit, kPlain, kShown, 3235, {574, 353, 62, 12}, "18 State income, first line"},
    {f1099misc::kBox18Line2, Edit, kPlain, kShown, 3236, {574, 369, 62, 12}, "18 State income, second line"},
    {f1099misc::kRecipientState, StateCombo, kPlain, kShown, 3631, {98, 276, 99, 92}, "City or town, state …: state"},
    {f1099misc::kRecipientZip, Edit, kPlain, kShown, 3632, {199, 276, 63, 12}, "City or town, state …: ZIP code"},
    {f1099misc::kPayerTinType, TinTypeCombo, kPlain, kHidden, 3629, {115, 165, 20, 60}, "PAYER'S TIN: type"},
    {f1099misc::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3630, {246, 165, 43, 57}, "RECIPIENT'S TIN: type"},
};

} // namespace

extern const FormLayout kLayout1099MISC = {
    .formId = f1099misc::kFormId, .popupClass = "CPop1099MISC",
    .dialogId = 491, .dialogSize = {679, 449}, .centred = true,
    .imageId = 1182, .imageSize = {977, 650},
    .pictureId = 5145, .pictureRect = {0, 1, 651, 400},
    .okRect = {319, 414, 51, 18},
    .payerTitleField = f1099misc::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099misc::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099misc, f1099misc::kAccountNumber, f1099misc::kSecondTinNotice),
    .fields = kFields1099MISC,
};

// clang-format on

} // namespace layout
