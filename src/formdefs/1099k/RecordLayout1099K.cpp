#include "entry/RecordLayoutTable.h"
#include "formdefs/1099k/RecordFields1099K.h"

// The popup field map of Form 1099-K, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-K
const FieldControl kFields1099K[] = {
    {f1099k::kVoid, CheckBox, kPlain, kVoidShown, 4843, {174, 4, 8, 8}, "VOID"},
    {f1099k::kCorrected, CheckBox, kPlain, kShown, 4844, {245, 4, 8, 8}, "CORRECTED"},
    {f1099k::kPayerName, Edit, kPlain, kShown, 4845, {13, 47, 251, 12}, "Filer's block, first line: name"},
    {f1099k::kPayerStreet, Edit, kPlain, kShown, 4846, {13, 60, 251, 12}, "Filer's block: street address"},
    {f1099k::kPayerCity, Edit, kPlain, kShown, 4847, {13, 74, 73, 12}, "Filer's block: city"},
    {f1099k::kPayerState, StateCombo, kPlain, kShown, 4848, {90, 74, 99, 92}, "Filer's block: state"},
    {f1099k::kPayerZip, Edit, kPlain, kShown, 4849, {191, 75, 73, 12}, "Filer's block: ZIP code"},
    {f1099k::kPayerPhone, Edit, kPlain, kShown, 4850, {13, 88, 251, 12}, "Filer's block: telephone no."},
    {f1099k::kPayerTin, Edit, kPlain, kShown, 4861, {310, 29, 67, 12}, "FILER'S TIN"},
    {f1099k::kRecipientTin, Edit, kPlain, kShown, 4863, {311, 56, 67, 12}, "PAYEE'S TIN"},
    {f1099k::kRecipientName, Edit, kMultiLine, kShown, 4853, {14, 194, 251, 12}, "PAYEE'S name"},
    {f1099k::kRecipientStreet, Edit, kPlain, kShown, 4854, {13, 235, 251, 12}, "Street address (including apt. no.)"},
    {f1099k::kRecipientCity, Edit, kPlain, kShown, 4855, {15, 286, 88, 12}, "City or town, state …: city"},
    {f1099k::kPseLine1, Edit, kPlain, kShown, 4858, {15, 313, 250, 12}, "PSE'S name and telephone number, first line"},
    {f1099k::kPseLine2, Edit, kPlain, kShown, 4859, {15, 327, 250, 12}, "PSE'S name and telephone number, second line"},
    {f1099k::kAccountNumber, Edit, kPlain, kShown, 4860, {15, 362, 195, 12}, "Account number (see instructions)"},
    {f1099k::kBox1a, Edit, kRightAligned, kShown, 4884, {322, 97, 63, 12}, "1a Gross amount of payment card/third party network transactions"},
    {f1099k::kBox2, Edit, kCentred, kShown, 4903, {449, 127, 63, 12}, "2 Merchant category code"},
    {f1099k::kBox5a, Edit, kRightAligned, kShown, 4866, {323, 192, 63, 12}, "5a January"},
    {f1099k::kBox5b, Edit, kRightAligned, kShown, 4872, {449, 192, 63, 12}, "5b February"},
    {f1099k::kBox5c, Edit, kRightAligned, kShown, 4867, {323, 219, 63, 12}, "5c March"},
    {f1099k::kBox5d, Edit, kRightAligned, kShown, 4873, {449, 219, 63, 12}, "5d April"},
    {f1099k::kBox5e, Edit, kRightAligned, kShown, 4868, {323, 246, 63, 12}, "5e May"},
    {f1099k::kBox5f, Edit, kRightAligned, kShown, 4874, {449, 246, 63, 12}, "5f June"},
    {f1099k::kBox5g, Edit, kRightAligned, kShown, 4869, {324, 273, 63, 12}, "5g July"},
    {f1099k::kBox5h, Edit, kRightAligned, kShown, 4875, {449, 273, 63, 12}, "5h August"},
    {f1099k::kBox5i, Edit, kRightAligned, kShown, 4870, {323, 300, 63, 12}, "5i September"},
    {f1099k::kBox5j, Edit, kRightAligned, kShown, 4876, {449, 300, 63, 12}, "5j October"},
    {f1099k::kBox5k, Edit, kRightAligned, kShown, 4871, {323, 328, 63, 12}, "5k November"},
    {f1099k::kBox5l, Edit, kRightAligned, kShown, 4877, {449, 328, 63, 12}, "5l December"},
    {f1099k::kRecipientState, StateCombo, kPlain, kShown, 4856, {107, 286, 99, 92}, "City or town, state …: state"},
    {f1099k::kRecipientZip, Edit, kPlain, kShown, 4857, {209, 286, 58, 12}, "City or town, state …: ZIP code"},
    {f1099k::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4862, {402, 29, 22, 60}, "FILER'S TIN: type"},
    {f1099k::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4864, {382, 55, 43, 57}, "PAYEE'S TIN: type"},
    {f1099k::kFilerIsPse, CheckBox, kPlain, kShown, 4851, {141, 145, 8, 8}, "Check to indicate if FILER is a (an): Payment settlement entity (PSE)"},
    {f1099k::kFilerIsEpf, CheckBox, kPlain, kShown, 4852, {141, 166, 8, 8}, "Check to indicate if FILER is a (an): Electronic Payment Facilitator (EPF)/Other third party"},
    {f1099k::kBox3, Edit, kRightAligned, kShown, 5086, {323, 164, 63, 12}, "3 Number of payment transactions"},
    {f1099k::kBox4, Edit, kRightAligned, kShown, 5087, {449, 164, 63, 12}, "4 Federal income tax withheld"},
    {f1099k::kBox6Line1, Edit, kRightAligned, kShown, 4878, {327, 353, 63, 12}, "6 State, first line"},
    {f1099k::kBox6Line2, Edit, kRightAligned, kShown, 4879, {327, 369, 63, 12}, "6 State, second line"},
    {f1099k::kBox7Line1, Edit, kRightAligned, kShown, 4880, {449, 353, 63, 12}, "7 State identification no., first line"},
    {f1099k::kBox7Line2, Edit, kRightAligned, kShown, 4881, {449, 369, 63, 12}, "7 State identification no., second line"},
    {f1099k::kBox8Line1, Edit, kRightAligned, kShown, 4882, {572, 353, 63, 12}, "8 State income tax withheld, first line"},
    {f1099k::kBox8Line2, Edit, kRightAligned, kShown, 4883, {572, 369, 63, 12}, "8 State income tax withheld, second line"},
    {f1099k::kFilerTypeHidden, CheckBox, kPlain, kHidden, 5083, {125, 156, 8, 8}, "no box: it lies between the two filer-type lines"},
    {f1099k::kPaymentCard, CheckBox, kPlain, kShown, 5084, {292, 145, 8, 8}, "Check to indicate transactions reported are: Payment card"},
    {f1099k::kThirdPartyNetwork, CheckBox, kPlain, kShown, 5085, {292, 166, 8, 8}, "Check to indicate transactions reported are: Third party network"},
    {f1099k::kBox1b, Edit, kRightAligned, kShown, 4865, {321, 130, 63, 12}, "1b Card Not Present transactions"},
};

// Check boxes that state one choice between them.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {{f1099k::kFilerIsPse, f1099k::kFilerIsEpf, kNoField}},
    {{f1099k::kPaymentCard, f1099k::kThirdPartyNetwork, kNoField}},
};

} // namespace

extern const FormLayout kLayout1099K = {
    .formId = f1099k::kFormId, .popupClass = "CPop1099K",
    .dialogId = 638, .dialogSize = {679, 439}, .centred = true,
    .imageId = 1157, .imageSize = {980, 649},
    .pictureId = 5143, .pictureRect = {0, 0, 653, 399},
    .okRect = {300, 414, 51, 18},
    .payerTitleField = f1099k::kPayerName, .payerTitle = "Filer's Name",
    .recipientTitleField = f1099k::kRecipientName, .recipientTitle = "Payee's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099k, f1099k::kAccountNumber, kNoField),
    .fields = kFields1099K,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
