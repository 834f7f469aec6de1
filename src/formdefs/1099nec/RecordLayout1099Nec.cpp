#include "entry/RecordLayoutTable.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"

// The popup field map of Form 1099-NEC, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-NEC
const FieldControl kFields1099NEC[] = {
    {f1099nec::kVoid, CheckBox, kPlain, kVoidShown, 5602, {176, 9, 8, 8}, "VOID"},
    {f1099nec::kCorrected, CheckBox, kPlain, kShown, 5603, {246, 9, 8, 8}, "CORRECTED"},
    {f1099nec::kPayerName, Edit, kPlain, kShown, 5604, {23, 42, 251, 12}, "Payer's block, first line: name"},
    {f1099nec::kPayerStreet, Edit, kPlain, kShown, 5605, {23, 55, 251, 12}, "Payer's block: street address"},
    {f1099nec::kPayerCity, Edit, kPlain, kShown, 5606, {23, 69, 73, 12}, "Payer's block: city"},
    {f1099nec::kPayerState, StateCombo, kPlain, kShown, 5607, {101, 69, 99, 92}, "Payer's block: state"},
    {f1099nec::kPayerZip, Edit, kPlain, kShown, 5608, {201, 69, 73, 12}, "Payer's block: ZIP code"},
    {f1099nec::kPayerPhone, Edit, kPlain, kShown, 5609, {23, 84, 251, 12}, "Payer's block: telephone no."},
    {f1099nec::kPayerTin, Edit, kPlain, kShown, 5610, {11, 114, 87, 12}, "PAYER'S TIN"},
    {f1099nec::kRecipientTin, Edit, kPlain, kShown, 5612, {159, 113, 96, 12}, "RECIPIENT'S TIN"},
    {f1099nec::kRecipientName, Edit, kMultiLine, kShown, 5614, {17, 141, 251, 24}, "RECIPIENT'S name"},
    {f1099nec::kRecipientStreet, Edit, kPlain, kShown, 5615, {18, 181, 251, 12}, "Street address (including apt. no.)"},
    {f1099nec::kRecipientCity, Edit, kPlain, kShown, 5616, {19, 208, 112, 12}, "City or town, state …: city"},
    {f1099nec::kAccountNumber, Edit, kPlain, kShown, 5620, {19, 236, 149, 12}, "Account number (see instructions)"},
    {f1099nec::kSecondTinNotice, CheckBox, kPlain, kHidden, 5619, {257, 238, 8, 8}, "no box: it lies left of the \"2nd TIN not.\" box"},
    {f1099nec::kSpareCheck, NoControl, kPlain, kShown, 0, {0, 0, 0, 0}, ""},
    {f1099nec::kBox1, Edit, kAmount, kShown, 5622, {321, 115, 63, 12}, "1 Nonemployee compensation"},
    {f1099nec::kBox4, Edit, kAmount, kShown, 5623, {321, 194, 83, 12}, "4 Federal income tax withheld"},
    {f1099nec::kBox5Line1, Edit, kAmount, kShown, 5624, {322, 222, 63, 12}, "5 State tax withheld, first line"},
    {f1099nec::kBox5Line2, Edit, kAmount, kShown, 5625, {322, 237, 63, 12}, "5 State tax withheld, second line"},
    {f1099nec::kBox6Line1, Edit, kPlain, kShown, 5626, {416, 222, 111, 12}, "6 State/Payer's state no., first line"},
    {f1099nec::kBox6Line2, Edit, kPlain, kShown, 5627, {416, 237, 111, 12}, "6 State/Payer's state no., second line"},
    {f1099nec::kBox7Line1, Edit, kAmount, kShown, 5628, {570, 222, 63, 12}, "7 State income, first line"},
    {f1099nec::kBox7Line2, Edit, kAmount, kShown, 5629, {570, 237, 63, 12}, "7 State income, second line"},
    {f1099nec::kRecipientState, StateCombo, kPlain, kShown, 5617, {137, 208, 99, 92}, "City or town, state …: state"},
    {f1099nec::kRecipientZip, Edit, kPlain, kShown, 5618, {238, 208, 58, 12}, "City or town, state …: ZIP code"},
    {f1099nec::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5611, {132, 113, 19, 60}, "PAYER'S TIN: type"},
    {f1099nec::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5613, {259, 113, 43, 57}, "RECIPIENT'S TIN: type"},
    {f1099nec::kBox2, CheckBox, kPlain, kShown, 5630, {539, 138, 8, 8}, "2 Payer made direct sales totaling $5,000 or more of consumer products to recipient for resale"},
    {f1099nec::kBox3, Edit, kPlain, kShown, 5631, {321, 168, 63, 12}, "3 Excess golden parachute payments"},
};

} // namespace

extern const FormLayout kLayout1099NEC = {
    .formId = f1099nec::kFormId, .popupClass = "CPop1099NEC",
    .dialogId = 492, .dialogSize = {655, 328}, .centred = true,
    .imageId = 1042, .imageSize = {980, 435},
    .pictureId = 5720, .pictureRect = {0, 0, 655, 267},
    .okRect = {285, 300, 51, 18},
    .payerTitleField = f1099nec::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099nec::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099nec, f1099nec::kAccountNumber, f1099nec::kSecondTinNotice),
    .fields = kFields1099NEC,
};

// clang-format on

} // namespace layout
