#include "entry/RecordLayoutTable.h"
#include "formdefs/3922/RecordFields3922.h"

// The popup field map of Form 3922, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 3922
const FieldControl kFields3922[] = {
    {f3922::kVoid, CheckBox, kPlain, kVoidShown, 4698, {144, 7, 8, 8}, "VOID"},
    {f3922::kCorrected, CheckBox, kPlain, kShown, 4699, {251, 5, 8, 8}, "CORRECTED"},
    {f3922::kPayerName, Edit, kPlain, kShown, 4700, {13, 43, 267, 12}, "Corporation's block, first line: name"},
    {f3922::kPayerStreet, Edit, kPlain, kShown, 4701, {13, 56, 267, 12}, "Corporation's block: street address"},
    {f3922::kPayerCity, Edit, kPlain, kShown, 4702, {13, 70, 88, 12}, "Corporation's block: city"},
    {f3922::kPayerState, StateCombo, kPlain, kShown, 4703, {105, 70, 99, 92}, "Corporation's block: state"},
    {f3922::kPayerZip, Edit, kPlain, kShown, 4704, {207, 70, 73, 12}, "Corporation's block: ZIP code"},
    {f3922::kPayerTin, Edit, kPlain, kShown, 4705, {9, 110, 90, 12}, "CORPORATION'S federal identification number"},
    {f3922::kRecipientTin, Edit, kPlain, kShown, 4707, {165, 110, 79, 12}, "EMPLOYEE'S identification number"},
    {f3922::kRecipientName, Edit, kMultiLine, kShown, 4709, {13, 138, 267, 24}, "EMPLOYEE'S name"},
    {f3922::kRecipientStreet, Edit, kPlain, kShown, 4710, {13, 176, 267, 12}, "Street address (including apt. no.)"},
    {f3922::kRecipientCity, Edit, kPlain, kShown, 4711, {13, 205, 104, 12}, "City or town, state …: city"},
    {f3922::kAccountNumber, Edit, kPlain, kShown, 4714, {13, 232, 267, 12}, "Account number (see instructions)"},
    {f3922::kBox1, Edit, kPlain, kShown, 4715, {323, 37, 79, 12}, "1 Date option granted"},
    {f3922::kBox2, Edit, kPlain, kShown, 4716, {323, 76, 79, 12}, "2 Date option exercised"},
    {f3922::kBox3, Edit, kPlain, kShown, 4717, {323, 123, 89, 12}, "3 Fair market value per share on grant date"},
    {f3922::kBox4, Edit, kPlain, kShown, 4718, {445, 123, 89, 12}, "4 Fair market value per share on exercise date"},
    {f3922::kBox5, Edit, kPlain, kShown, 4719, {323, 151, 87, 12}, "5 Exercise price paid per share"},
    {f3922::kBox6, Edit, kPlain, kShown, 4720, {441, 151, 87, 12}, "6 No. of shares transferred"},
    {f3922::kBox7, Edit, kPlain, kShown, 4721, {319, 186, 87, 12}, "7 Date legal title transferred"},
    {f3922::kBox8, Edit, kPlain, kShown, 4722, {321, 232, 87, 12}, "8 Exercise price per share determined as if the option was exercised on the date shown in box 1"},
    {f3922::kRecipientState, StateCombo, kPlain, kShown, 4712, {120, 205, 99, 92}, "City or town, state …: state"},
    {f3922::kRecipientZip, Edit, kPlain, kShown, 4713, {221, 205, 58, 12}, "City or town, state …: ZIP code"},
    {f3922::kPayerTinType, TinTypeCombo, kPlain, kShown, 4706, {102, 110, 43, 60}, "CORPORATION'S federal identification number: type"},
    {f3922::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4708, {247, 110, 43, 57}, "EMPLOYEE'S identification number: type"},
};

} // namespace

extern const FormLayout kLayout3922 = {
    .formId = f3922::kFormId, .popupClass = "CPop3922",
    .dialogId = 626, .dialogSize = {572, 305}, .centred = false,
    .imageId = 906, .imageSize = {861, 424},
    .pictureId = 5152, .pictureRect = {0, 0, 572, 263},
    .okRect = {266, 277, 51, 18},
    .payerTitleField = f3922::kPayerName, .payerTitle = "Corporation's name",
    .recipientTitleField = f3922::kRecipientName, .recipientTitle = "Employee's name",
    .titleWidth = 237,
    .roles = {
        .voidMark = f3922::kVoid,
        .corrected = f3922::kCorrected,
        .payerName = f3922::kPayerName,
        .payerStreet = f3922::kPayerStreet,
        .payerCity = f3922::kPayerCity,
        .payerState = f3922::kPayerState,
        .payerZip = f3922::kPayerZip,
        .payerPhone = kNoField,
        .payerTin = f3922::kPayerTin,
        .recipientTin = f3922::kRecipientTin,
        .recipientName = f3922::kRecipientName,
        .recipientStreet = f3922::kRecipientStreet,
        .recipientCity = f3922::kRecipientCity,
        .recipientState = f3922::kRecipientState,
        .recipientZip = f3922::kRecipientZip,
        .accountNumber = f3922::kAccountNumber,
        .payerTinType = f3922::kPayerTinType,
        .recipientTinType = f3922::kRecipientTinType,
        .secondTinNotice = kNoField,
    },
    .fields = kFields3922,
};

// clang-format on

} // namespace layout
