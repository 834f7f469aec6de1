#include "entry/RecordLayoutTable.h"
#include "formdefs/1099a/RecordFields1099A.h"

// The popup field map of Form 1099-A, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-A
const FieldControl kFields1099A[] = {
    {f1099a::kVoid, CheckBox, kPlain, kVoidShown, 3004, {137, 6, 8, 8}, "VOID"},
    {f1099a::kCorrected, CheckBox, kPlain, kShown, 3005, {244, 5, 8, 8}, "CORRECTED"},
    {f1099a::kPayerName, Edit, kPlain, kShown, 3006, {13, 41, 257, 12}, "Lender's box, line 1: name"},
    {f1099a::kPayerStreet, Edit, kPlain, kShown, 3007, {13, 54, 257, 12}, "Lender's box, line 2: street address"},
    {f1099a::kPayerCity, Edit, kPlain, kShown, 3008, {13, 68, 78, 12}, "Lender's box, line 3: city or town"},
    {f1099a::kPayerState, StateCombo, kPlain, kShown, 3009, {94, 68, 99, 92}, "Lender's box, line 3: state"},
    {f1099a::kPayerZip, Edit, kPlain, kShown, 3010, {197, 68, 73, 12}, "Lender's box, line 3: ZIP or foreign postal code"},
    {f1099a::kPayerPhone, Edit, kPlain, kShown, 3011, {13, 82, 257, 12}, "Lender's box, line 4: telephone number"},
    {f1099a::kPayerTin, Edit, kPlain, kShown, 3012, {13, 109, 84, 12}, "Lender's TIN"},
    {f1099a::kRecipientTin, Edit, kPlain, kShown, 3013, {162, 110, 82, 12}, "Borrower's TIN"},
    {f1099a::kRecipientName, Edit, kMultiLine, kShown, 3014, {13, 139, 257, 24}, "Borrower's name"},
    {f1099a::kRecipientStreet, Edit, kPlain, kShown, 3015, {13, 178, 257, 12}, "Street address (including apt. no.)"},
    {f1099a::kRecipientCity, Edit, kPlain, kShown, 3016, {13, 205, 94, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099a::kAccountNumber, Edit, kPlain, kShown, 3017, {13, 232, 257, 12}, "Account number"},
    {f1099a::kBox1, Edit, kPlain, kShown, 3018, {315, 110, 93, 12}, "Box 1, date of lender's acquisition or knowledge of abandonment"},
    {f1099a::kBox2, Edit, kPlain, kShown, 3019, {445, 110, 86, 12}, "Box 2, balance of principal outstanding"},
    {f1099a::kBox4, Edit, kPlain, kShown, 3020, {445, 150, 86, 12}, "Box 4, fair market value of property"},
    {f1099a::kBox5Left, CheckBox, kPlain, kHidden, 3021, {491, 181, 8, 8}, "Box 5, a second check box left of the box-5 check"},
    {f1099a::kBox5, CheckBox, kPlain, kShown, 3022, {538, 181, 8, 8}, "Box 5, check if the borrower was personally liable for repayment of the debt"},
    {f1099a::kBox6, Edit, kMultiLine, kShown, 3023, {315, 207, 220, 35}, "Box 6, description of property"},
    {f1099a::kRecipientState, StateCombo, kPlain, kShown, 3860, {111, 205, 99, 92}, "Borrower's state"},
    {f1099a::kRecipientZip, Edit, kPlain, kShown, 3861, {212, 205, 58, 12}, "Borrower's ZIP or foreign postal code"},
    {f1099a::kPayerTinType, TinTypeCombo, kPlain, kHidden, 3862, {124, 109, 17, 60}, "Lender's TIN type"},
    {f1099a::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3863, {245, 110, 43, 57}, "Borrower's TIN type"},
};

} // namespace

extern const FormLayout kLayout1099A = {
    .formId = f1099a::kFormId, .popupClass = "CPop1099A",
    .dialogId = 482, .dialogSize = {557, 294}, .centred = true,
    .imageId = 820, .imageSize = {831, 424},
    .pictureId = 5135, .pictureRect = {0, 0, 557, 261},
    .okRect = {245, 267, 51, 18},
    .payerTitleField = f1099a::kPayerName, .payerTitle = "Lender's Name",
    .recipientTitleField = f1099a::kRecipientName, .recipientTitle = "Borrower's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099a, f1099a::kAccountNumber, kNoField),
    .fields = kFields1099A,
};

// clang-format on

} // namespace layout
