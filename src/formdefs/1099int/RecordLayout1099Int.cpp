#include "entry/RecordLayoutTable.h"
#include "formdefs/1099int/RecordFields1099Int.h"

// The popup field map of Form 1099-INT, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-INT
const FieldControl kFields1099INT[] = {
    {f1099int::kVoid, CheckBox, kPlain, kVoidShown, 3152, {175, 5, 8, 8}, "VOID"},
    {f1099int::kCorrected, CheckBox, kPlain, kShown, 3153, {245, 5, 8, 8}, "CORRECTED"},
    {f1099int::kPayerName, Edit, kPlain, kShown, 3154, {15, 51, 251, 12}, "Payer's block, first line: name"},
    {f1099int::kPayerStreet, Edit, kPlain, kShown, 3155, {15, 65, 251, 12}, "Payer's block: street address"},
    {f1099int::kPayerCity, Edit, kPlain, kShown, 3156, {15, 78, 73, 12}, "Payer's block: city"},
    {f1099int::kPayerState, StateCombo, kPlain, kShown, 3157, {92, 78, 99, 92}, "Payer's block: state"},
    {f1099int::kPayerZip, Edit, kPlain, kShown, 3158, {193, 79, 73, 12}, "Payer's block: ZIP code"},
    {f1099int::kPayerPhone, Edit, kPlain, kShown, 3159, {15, 94, 251, 12}, "Payer's block: telephone no."},
    {f1099int::kPayerTin, Edit, kPlain, kShown, 3160, {15, 165, 77, 12}, "PAYER'S TIN"},
    {f1099int::kRecipientTin, Edit, kPlain, kShown, 3161, {165, 165, 71, 12}, "RECIPIENT'S TIN"},
    {f1099int::kRecipientName, Edit, kMultiLine, kShown, 3162, {15, 194, 247, 21}, "RECIPIENT'S name"},
    {f1099int::kRecipientStreet, Edit, kPlain, kShown, 3163, {15, 235, 248, 12}, "Street address (including apt. no.)"},
    {f1099int::kRecipientCity, Edit, kPlain, kShown, 3164, {14, 280, 82, 12}, "City or town, state …: city"},
    {f1099int::kAccountNumber, Edit, kPlain, kShown, 3165, {15, 361, 218, 12}, "Account number (see instructions)"},
    {f1099int::kSecondTinNotice, CheckBox, kPlain, kShown, 3166, {273, 357, 8, 8}, "2nd TIN not."},
    {f1099int::kPayerRtn, Edit, kPlain, kShown, 3167, {327, 39, 79, 12}, "Payer's RTN (optional)"},
    {f1099int::kBox1, Edit, kPlain, kShown, 3168, {317, 83, 76, 12}, "1 Interest income"},
    {f1099int::kBox2, Edit, kPlain, kShown, 3169, {318, 124, 74, 12}, "2 Early withdrawal penalty"},
    {f1099int::kBox3, Edit, kPlain, kShown, 3170, {318, 162, 185, 12}, "3 Interest on U.S. Savings Bonds and Treas. obligations"},
    {f1099int::kBox4, Edit, kPlain, kShown, 3171, {318, 191, 77, 12}, "4 Federal income tax withheld"},
    {f1099int::kBox5, Edit, kPlain, kShown, 3172, {443, 190, 77, 12}, "5 Investment expenses"},
    {f1099int::kBox6, Edit, kPlain, kShown, 3173, {318, 218, 77, 12}, "6 Foreign tax paid"},
    {f1099int::kBox7, Edit, kPlain, kShown, 3174, {443, 217, 77, 12}, "7 Foreign country or U.S. possession"},
    {f1099int::kBox8, Edit, kPlain, kShown, 3175, {318, 257, 77, 12}, "8 Tax-exempt interest"},
    {f1099int::kBox9, Edit, kPlain, kShown, 3176, {443, 257, 77, 12}, "9 Specified private activity bond interest"},
    {f1099int::kBox10, Edit, kPlain, kShown, 56, {318, 294, 77, 12}, "10 Market discount"},
    {f1099int::kBox11, Edit, kPlain, kShown, 3179, {443, 294, 77, 12}, "11 Bond premium"},
    {f1099int::kBox13, Edit, kPlain, kShown, 3181, {443, 326, 77, 12}, "13 Bond premium on tax-exempt bond"},
    {f1099int::kBox14, Edit, kPlain, kShown, 3180, {320, 363, 77, 12}, "14 Tax-exempt and tax credit bond CUSIP no."},
    {f1099int::kBox15Line1, Edit, kUpperCase, kShown, 4918, {434, 355, 26, 12}, "15 State, first line"},
    {f1099int::kBox15Line2, Edit, kUpperCase, kShown, 4921, {434, 370, 26, 12}, "15 State, second line"},
    {f1099int::kBox16Line1, Edit, kUpperCase, kShown, 4919, {469, 355, 73, 12}, "16 State identification no., first line"},
    {f1099int::kBox16Line2, Edit, kUpperCase, kShown, 4922, {469, 370, 73, 12}, "16 State identification no., second line"},
    {f1099int::kBox17Line1, Edit, kUpperCase, kShown, 4920, {569, 355, 74, 12}, "17 State tax withheld, first line"},
    {f1099int::kBox17Line2, Edit, kUpperCase, kShown, 4923, {569, 370, 74, 12}, "17 State tax withheld, second line"},
    {f1099int::kRecipientState, StateCombo, kPlain, kShown, 3627, {97, 280, 99, 92}, "City or town, state …: state"},
    {f1099int::kRecipientZip, Edit, kPlain, kShown, 3628, {198, 280, 63, 12}, "City or town, state …: ZIP code"},
    {f1099int::kPayerTinType, TinTypeCombo, kPlain, kShown, 3625, {94, 165, 43, 60}, "PAYER'S TIN: type"},
    {f1099int::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3626, {238, 165, 43, 57}, "RECIPIENT'S TIN: type"},
    {f1099int::kFatca, CheckBox, kPlain, kShown, 3177, {273, 326, 8, 8}, "FATCA filing requirement"},
    {f1099int::kBox12, Edit, kPlain, kShown, 3182, {318, 325, 77, 12}, "12 Bond premium on Treasury obligations"},
};

} // namespace

extern const FormLayout kLayout1099INT = {
    .formId = f1099int::kFormId, .popupClass = "CPop1099INT",
    .dialogId = 489, .dialogSize = {675, 430}, .centred = true,
    .imageId = 904, .imageSize = {979, 653},
    .pictureId = 5143, .pictureRect = {1, 0, 654, 403},
    .okRect = {301, 408, 51, 18},
    .payerTitleField = f1099int::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099int::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099int, f1099int::kAccountNumber, f1099int::kSecondTinNotice),
    .fields = kFields1099INT,
};

// clang-format on

} // namespace layout
