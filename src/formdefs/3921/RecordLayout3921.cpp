#include "entry/RecordLayoutTable.h"
#include "formdefs/3921/RecordFields3921.h"

// The popup field map of Form 3921, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 3921
const FieldControl kFields3921[] = {
    {f3921::kVoid, CheckBox, kPlain, kVoidShown, 4675, {144, 7, 8, 8}, "VOID"},
    {f3921::kCorrected, CheckBox, kPlain, kShown, 4676, {246, 5, 8, 8}, "CORRECTED"},
    {f3921::kPayerName, Edit, kPlain, kShown, 4677, {17, 46, 267, 12}, "Transferor's block, first line: name"},
    {f3921::kPayerStreet, Edit, kPlain, kShown, 4678, {17, 59, 267, 12}, "Transferor's block: street address"},
    {f3921::kPayerCity, Edit, kPlain, kShown, 4679, {17, 73, 88, 12}, "Transferor's block: city"},
    {f3921::kPayerState, StateCombo, kPlain, kShown, 4680, {109, 73, 99, 92}, "Transferor's block: state"},
    {f3921::kPayerZip, Edit, kPlain, kShown, 4681, {211, 73, 73, 12}, "Transferor's block: ZIP code"},
    {f3921::kPayerTin, Edit, kPlain, kShown, 4682, {10, 110, 90, 12}, "TRANSFEROR'S federal identification number"},
    {f3921::kRecipientTin, Edit, kPlain, kShown, 4684, {166, 110, 79, 12}, "EMPLOYEE'S identification number"},
    {f3921::kRecipientName, Edit, kMultiLine, kShown, 4686, {17, 138, 267, 24}, "EMPLOYEE'S name"},
    {f3921::kRecipientStreet, Edit, kPlain, kShown, 4687, {17, 178, 267, 12}, "Street address (including apt. no.)"},
    {f3921::kRecipientCity, Edit, kPlain, kShown, 4688, {17, 205, 104, 12}, "City or town, state …: city"},
    {f3921::kAccountNumber, Edit, kPlain, kShown, 4691, {17, 233, 267, 12}, "Account number (see instructions)"},
    {f3921::kBox1, Edit, kPlain, kShown, 4692, {314, 38, 82, 12}, "1 Date option granted"},
    {f3921::kBox2, Edit, kPlain, kShown, 4693, {315, 81, 82, 12}, "2 Date option exercised"},
    {f3921::kBox3, Edit, kPlain, kShown, 4694, {321, 124, 89, 12}, "3 Exercise price per share"},
    {f3921::kBox4, Edit, kPlain, kShown, 4695, {445, 125, 87, 12}, "4 Fair market value per share on exercise date"},
    {f3921::kBox5, Edit, kPlain, kShown, 4696, {313, 151, 89, 12}, "5 No. of shares transferred"},
    {f3921::kBox6, Edit, kMultiLine, kShown, 4697, {315, 196, 204, 38}, "6 If other than TRANSFEROR, name, address, and EIN of corporation whose stock is being transferred"},
    {f3921::kRecipientState, StateCombo, kPlain, kShown, 4689, {124, 205, 99, 92}, "City or town, state …: state"},
    {f3921::kRecipientZip, Edit, kPlain, kShown, 4690, {225, 205, 58, 12}, "City or town, state …: ZIP code"},
    {f3921::kPayerTinType, TinTypeCombo, kPlain, kShown, 4683, {103, 110, 43, 60}, "TRANSFEROR'S federal identification number: type"},
    {f3921::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4685, {248, 110, 43, 57}, "EMPLOYEE'S identification number: type"},
};

} // namespace

extern const FormLayout kLayout3921 = {
    .formId = f3921::kFormId, .popupClass = "CPop3921",
    .dialogId = 625, .dialogSize = {572, 306}, .centred = false,
    .imageId = 836, .imageSize = {858, 423},
    .pictureId = 5151, .pictureRect = {0, 0, 572, 260},
    .okRect = {263, 282, 51, 18},
    .payerTitleField = f3921::kPayerName, .payerTitle = "Transferor's name",
    .recipientTitleField = f3921::kRecipientName, .recipientTitle = "Employee's name",
    .titleWidth = 237,
    .roles = {
        .voidMark = f3921::kVoid,
        .corrected = f3921::kCorrected,
        .payerName = f3921::kPayerName,
        .payerStreet = f3921::kPayerStreet,
        .payerCity = f3921::kPayerCity,
        .payerState = f3921::kPayerState,
        .payerZip = f3921::kPayerZip,
        .payerPhone = kNoField,
        .payerTin = f3921::kPayerTin,
        .recipientTin = f3921::kRecipientTin,
        .recipientName = f3921::kRecipientName,
        .recipientStreet = f3921::kRecipientStreet,
        .recipientCity = f3921::kRecipientCity,
        .recipientState = f3921::kRecipientState,
        .recipientZip = f3921::kRecipientZip,
        .accountNumber = f3921::kAccountNumber,
        .payerTinType = f3921::kPayerTinType,
        .recipientTinType = f3921::kRecipientTinType,
        .secondTinNotice = kNoField,
    },
    .fields = kFields3921,
};

// clang-format on

} // namespace layout
