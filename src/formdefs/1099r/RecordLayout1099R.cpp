#include "entry/RecordLayoutTable.h"
#include "formdefs/1099r/RecordFields1099R.h"

// The popup field map of Form 1099-R, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-R
const FieldControl kFields1099R[] = {
    {f1099r::kVoid, CheckBox, kPlain, kVoidShown, 3285, {175, 4, 8, 8}, "VOID"},
    {f1099r::kCorrected, CheckBox, kPlain, kShown, 3286, {245, 5, 8, 8}, "CORRECTED"},
    {f1099r::kPayerName, Edit, kPlain, kShown, 3287, {8, 53, 251, 12}, "Payer's block, first line: name"},
    {f1099r::kPayerStreet, Edit, kPlain, kShown, 3288, {8, 68, 251, 12}, "Payer's block: street address"},
    {f1099r::kPayerCity, Edit, kPlain, kShown, 3289, {8, 83, 73, 12}, "Payer's block: city"},
    {f1099r::kPayerState, StateCombo, kPlain, kShown, 3290, {85, 83, 99, 92}, "Payer's block: state"},
    {f1099r::kPayerZip, Edit, kPlain, kShown, 3291, {186, 83, 73, 12}, "Payer's block: ZIP code"},
    {f1099r::kPayerTin, Edit, kPlain, kShown, 3292, {8, 164, 80, 12}, "PAYER'S TIN"},
    {f1099r::kRecipientTin, Edit, kPlain, kShown, 3293, {159, 164, 80, 12}, "RECIPIENT'S TIN"},
    {f1099r::kRecipientName, Edit, kMultiLine, kShown, 3294, {12, 194, 247, 21}, "RECIPIENT'S name"},
    {f1099r::kRecipientStreet, Edit, kPlain, kShown, 3295, {12, 247, 247, 12}, "Street address (including apt. no.)"},
    {f1099r::kRecipientCity, Edit, kPlain, kShown, 3296, {8, 286, 85, 12}, "City or town, state …: city"},
    {f1099r::kAccountNumber, Edit, kPlain, kShown, 3298, {8, 369, 186, 12}, "Account number (see instructions)"},
    {f1099r::kBox1, Edit, kPlain, kShown, 3299, {318, 42, 63, 12}, "1 Gross distribution"},
    {f1099r::kBox2a, Edit, kPlain, kShown, 3300, {318, 82, 62, 12}, "2a Taxable amount"},
    {f1099r::kBox2bNotDetermined, CheckBox, kPlain, kShown, 3301, {403, 110, 8, 8}, "2b Taxable amount not determined"},
    {f1099r::kBox2bTotalDistribution, CheckBox, kPlain, kShown, 3302, {508, 110, 8, 8}, "2b Total distribution"},
    {f1099r::kBox3, Edit, kPlain, kShown, 3303, {318, 165, 73, 12}, "3 Capital gain (included in box 2a)"},
    {f1099r::kBox4, Edit, kPlain, kShown, 3304, {442, 165, 75, 12}, "4 Federal income tax withheld"},
    {f1099r::kBox5, Edit, kPlain, kShown, 3305, {324, 219, 62, 12}, "5 Employee contributions/Designated Roth contributions or insurance premiums"},
    {f1099r::kBox6, Edit, kPlain, kShown, 3306, {444, 218, 62, 12}, "6 Net unrealized appreciation in employer's securities"},
    {f1099r::kBox7, Edit, kPlain, kShown, 3307, {320, 259, 50, 12}, "7 Distribution code(s)"},
    {f1099r::kBox7IraSepSimple, CheckBox, kPlain, kShown, 3308, {405, 262, 8, 8}, "7 IRA/SEP/SIMPLE"},
    {f1099r::kBox8, Edit, kPlain, kShown, 3309, {439, 259, 54, 12}, "8 Other: amount"},
    {f1099r::kBox8Percent, Edit, kPercent, kShown, 3310, {517, 259, 17, 12}, "8 Other: percentage"},
    {f1099r::kBox9a, Edit, kPercent, kShown, 3311, {383, 288, 26, 12}, "9a Your percentage of total distribution"},
    {f1099r::kBox9b, Edit, kPlain, kShown, 3312, {446, 287, 68, 12}, "9b Total employee contributions"},
    {f1099r::kBox10, Edit, kUpperCase, kShown, 4896, {22, 327, 106, 12}, "10 Amount allocable to IRR within 5 years"},
    {f1099r::kBox11, Edit, kUpperCase, kShown, 4897, {168, 326, 54, 12}, "11 1st year of desig. Roth contrib."},
    {f1099r::kBox14Line1, Edit, kPlain, kShown, 3313, {319, 314, 62, 12}, "14 State tax withheld, first line"},
    {f1099r::kBox14Line2, Edit, kPlain, kShown, 3314, {319, 328, 62, 12}, "14 State tax withheld, second line"},
    {f1099r::kBox15Line1, Edit, kPlain, kShown, 3315, {437, 314, 70, 12}, "15 State/Payer's state no., first line"},
    {f1099r::kBox15Line2, Edit, kPlain, kShown, 3316, {437, 328, 70, 12}, "15 State/Payer's state no., second line"},
    {f1099r::kBox16Line1, Edit, kPlain, kShown, 2983, {567, 314, 62, 12}, "16 State distribution, first line"},
    {f1099r::kBox16Line2, Edit, kPlain, kShown, 2984, {567, 328, 62, 12}, "16 State distribution, second line"},
    {f1099r::kBox17Line1, Edit, kPlain, kShown, 3317, {319, 354, 62, 12}, "17 Local tax withheld, first line"},
    {f1099r::kBox17Line2, Edit, kPlain, kShown, 3318, {319, 369, 62, 12}, "17 Local tax withheld, second line"},
    {f1099r::kBox18Line1, Edit, kPlain, kShown, 3319, {437, 354, 62, 12}, "18 Name of locality, first line"},
    {f1099r::kBox18Line2, Edit, kPlain, kShown, 3320, {437, 369, 62, 12}, "18 Name of locality, second line"},
    {f1099r::kBox19Line1, Edit, kPlain, kShown, 3321, {568, 354, 62, 12}, "19 Local distribution, first line"},
    {f1099r::kBox19Line2, Edit, kPlain, kShown, 3322, {568, 369, 62, 12}, "19 Local distribution, second line"},
    {f1099r::kRecipientState, StateCombo, kPlain, kShown, 4141, {96, 286, 99, 92}, "City or town, state …: state"},
    {f1099r::kRecipientZip, Edit, kPlain, kShown, 4142, {197, 286, 58, 12}, "City or town, state …: ZIP code"},
    {f1099r::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4139, {116, 164, 17, 60}, "PAYER'S TIN: type"},
    {f1099r::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4140, {240, 164, 43, 57}, "RECIPIENT'S TIN: type"},
    {f1099r::kBox12, CheckBox, kPlain, kShown, 5321, {265, 327, 8, 8}, "12 FATCA filing requirement"},
    {f1099r::kPayerPhone, Edit, kPlain, kShown, 3297, {8, 98, 251, 12}, "Payer's block, fourth line: phone no."},
    {f1099r::kBox13, Edit, kUpperCase, kShown, 4898, {248, 369, 44, 12}, "13 Date of payment"},
};

} // namespace

extern const FormLayout kLayout1099R = {
    .formId = f1099r::kFormId, .popupClass = "CPop1099R",
    .dialogId = 495, .dialogSize = {665, 446}, .centred = true,
    .imageId = 1018, .imageSize = {988, 652},
    .pictureId = 5148, .pictureRect = {0, 1, 659, 401},
    .okRect = {317, 412, 51, 18},
    .payerTitleField = f1099r::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099r::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099r, f1099r::kAccountNumber, kNoField),
    .fields = kFields1099R,
};

// clang-format on

} // namespace layout
