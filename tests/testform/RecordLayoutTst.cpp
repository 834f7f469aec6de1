#include "testform/TestForm.h"

#include "entry/RecordLayoutTable.h"
#include "testform/RecordFieldsTst.h"

// The popup field map of Form 1099-TST, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-TST
const FieldControl kFieldsTst[] = {
    {ftst::kVoid, CheckBox, kPlain, kHidden, 5602, {176, 9, 8, 8}, "VOID"},
    {ftst::kCorrected, CheckBox, kPlain, kShown, 5603, {246, 9, 8, 8}, "CORRECTED"},
    {ftst::kPayerName, Edit, kPlain, kShown, 5604, {23, 42, 251, 12}, "Payer's block, first line: name"},
    {ftst::kPayerStreet, Edit, kPlain, kShown, 5605, {23, 55, 251, 12}, "Payer's block: street address"},
    {ftst::kPayerCity, Edit, kPlain, kShown, 5606, {23, 69, 73, 12}, "Payer's block: city"},
    {ftst::kPayerState, StateCombo, kPlain, kShown, 5607, {101, 69, 99, 92}, "Payer's block: state"},
    {ftst::kPayerZip, Edit, kPlain, kShown, 5608, {201, 69, 73, 12}, "Payer's block: ZIP code"},
    {ftst::kPayerPhone, Edit, kPlain, kShown, 5609, {23, 84, 251, 12}, "Payer's block: telephone no."},
    {ftst::kPayerTin, Edit, kPlain, kShown, 5610, {11, 114, 87, 12}, "PAYER'S TIN"},
    {ftst::kRecipientTin, Edit, kPlain, kShown, 5612, {159, 113, 96, 12}, "RECIPIENT'S TIN"},
    {ftst::kRecipientName, Edit, kMultiLine, kShown, 5614, {17, 141, 251, 24}, "RECIPIENT'S name"},
    {ftst::kRecipientStreet, Edit, kPlain, kShown, 5615, {18, 181, 251, 12}, "Street address (including apt. no.)"},
    {ftst::kRecipientCity, Edit, kPlain, kShown, 5616, {19, 208, 112, 12}, "City or town, state …: city"},
    {ftst::kAccountNumber, Edit, kPlain, kShown, 5620, {19, 236, 149, 12}, "Account number (see instructions)"},
    {ftst::kSecondTinNotice, CheckBox, kPlain, kHidden, 5619, {257, 238, 8, 8}, "no box: it lies left of the \"2nd TIN not.\" box"},
    {ftst::kSpareCheck, NoControl, kPlain, kShown, 0, {0, 0, 0, 0}, ""},
    {ftst::kBox1, Edit, kAmount, kShown, 5622, {321, 115, 63, 12}, "1 Nonemployee compensation"},
    {ftst::kBox4, Edit, kAmount, kShown, 5623, {321, 194, 83, 12}, "4 Federal income tax withheld"},
    {ftst::kBox5Line1, Edit, kAmount, kShown, 5624, {322, 222, 63, 12}, "5 State tax withheld, first line"},
    {ftst::kBox5Line2, Edit, kAmount, kShown, 5625, {322, 237, 63, 12}, "5 State tax withheld, second line"},
    {ftst::kBox6Line1, Edit, kPlain, kShown, 5626, {416, 222, 111, 12}, "6 State/Payer's state no., first line"},
    {ftst::kBox6Line2, Edit, kPlain, kShown, 5627, {416, 237, 111, 12}, "6 State/Payer's state no., second line"},
    {ftst::kBox7Line1, Edit, kAmount, kShown, 5628, {570, 222, 63, 12}, "7 State income, first line"},
    {ftst::kBox7Line2, Edit, kAmount, kShown, 5629, {570, 237, 63, 12}, "7 State income, second line"},
    {ftst::kRecipientState, StateCombo, kPlain, kShown, 5617, {137, 208, 99, 92}, "City or town, state …: state"},
    {ftst::kRecipientZip, Edit, kPlain, kShown, 5618, {238, 208, 58, 12}, "City or town, state …: ZIP code"},
    {ftst::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5611, {132, 113, 19, 60}, "PAYER'S TIN: type"},
    {ftst::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5613, {259, 113, 43, 57}, "RECIPIENT'S TIN: type"},
    {ftst::kBox2, CheckBox, kPlain, kShown, 5630, {539, 138, 8, 8}, "2 Payer made direct sales totaling $5,000 or more of consumer products to recipient for resale"},
    {ftst::kBox3, Edit, kPlain, kShown, 5631, {321, 168, 63, 12}, "3 Excess golden parachute payments"},
};

const FormLayout kLayoutTst = {
    .formId = ftst::kFormId, .popupClass = "CPopTst",
    .dialogId = 492, .dialogSize = {655, 328}, .centred = true,
    .imageId = 1042, .imageSize = {980, 435},
    .pictureId = 5720, .pictureRect = {0, 0, 655, 267},
    .okRect = {285, 300, 51, 18},
    .payerTitleField = ftst::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = ftst::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(ftst, ftst::kAccountNumber, ftst::kSecondTinNotice),
    .fields = kFieldsTst,
};

// clang-format on

} // namespace

} // namespace layout

const layout::FormLayout& FormTstRecordLayout() {
    return layout::kLayoutTst;
}
