#include "entry/RecordLayoutTable.h"
#include "formdefs/1099s/RecordFields1099S.h"

// The popup field map of Form 1099-S, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-S
const FieldControl kFields1099S[] = {
    {f1099s::kVoid, CheckBox, kPlain, kVoidShown, 3324, {152, 6, 8, 8}, "VOID"},
    {f1099s::kCorrected, CheckBox, kPlain, kShown, 3325, {244, 3, 8, 8}, "CORRECTED"},
    {f1099s::kPayerName, Edit, kPlain, kShown, 3323, {12, 40, 251, 12}, "Filer's block, first line: name"},
    {f1099s::kPayerStreet, Edit, kPlain, kShown, 3326, {12, 53, 251, 12}, "Filer's block: street address"},
    {f1099s::kPayerCity, Edit, kPlain, kShown, 3327, {12, 67, 73, 12}, "Filer's block: city"},
    {f1099s::kPayerState, StateCombo, kPlain, kShown, 3328, {89, 67, 99, 92}, "Filer's block: state"},
    {f1099s::kPayerZip, Edit, kPlain, kShown, 3329, {190, 68, 73, 12}, "Filer's block: ZIP code"},
    {f1099s::kPayerPhone, Edit, kPlain, kShown, 3330, {12, 81, 251, 12}, "Filer's block: telephone number"},
    {f1099s::kPayerTin, Edit, kPlain, kShown, 3331, {12, 109, 81, 12}, "FILER'S federal identification number"},
    {f1099s::kRecipientTin, Edit, kPlain, kShown, 3332, {164, 109, 81, 12}, "TRANSFEROR'S identification number"},
    {f1099s::kRecipientName, Edit, kMultiLine, kShown, 3333, {12, 137, 251, 24}, "TRANSFEROR'S name"},
    {f1099s::kRecipientStreet, Edit, kPlain, kShown, 3334, {12, 177, 251, 12}, "Street address (including apt. no.)"},
    {f1099s::kRecipientCity, Edit, kPlain, kShown, 3335, {12, 204, 83, 12}, "City or town, state …: city"},
    {f1099s::kAccountNumber, Edit, kPlain, kShown, 3336, {12, 231, 251, 12}, "Account or escrow number (see instructions)"},
    {f1099s::kBox1, Edit, kPlain, kShown, 3337, {322, 37, 63, 12}, "1 Date of closing"},
    {f1099s::kBox2, Edit, kPlain, kShown, 3338, {322, 82, 63, 12}, "2 Gross proceeds"},
    {f1099s::kBox3, Edit, kMultiLine, kShown, 3339, {319, 109, 204, 32}, "3 Address (including city, state, and ZIP code) or legal description"},
    {f1099s::kBox4, CheckBox, kPlain, kShown, 3340, {534, 160, 8, 8}, "4 Transferor received or will receive property or services as part of the consideration"},
    {f1099s::kBox5, CheckBox, kPlain, kShown, 3342, {534, 194, 8, 8}, "5 Transferor is a foreign person"},
    {f1099s::kBox6, Edit, kPlain, kShown, 3341, {321, 231, 202, 12}, "6 Buyer's part of real estate tax"},
    {f1099s::kRecipientState, StateCombo, kPlain, kShown, 3607, {98, 204, 99, 92}, "City or town, state …: state"},
    {f1099s::kRecipientZip, Edit, kPlain, kShown, 3608, {199, 204, 63, 12}, "City or town, state …: ZIP code"},
    {f1099s::kPayerTinType, TinTypeCombo, kPlain, kHidden, 3605, {121, 109, 16, 60}, "FILER'S federal identification number: type"},
    {f1099s::kRecipientTinType, TinTypeCombo, kPlain, kShown, 3606, {246, 109, 43, 57}, "TRANSFEROR'S identification number: type"},
};

} // namespace

extern const FormLayout kLayout1099S = {
    .formId = f1099s::kFormId, .popupClass = "CPop1099S",
    .dialogId = 479, .dialogSize = {553, 302}, .centred = true,
    .imageId = 1148, .imageSize = {829, 421},
    .pictureId = 5149, .pictureRect = {0, 0, 553, 259},
    .okRect = {248, 273, 51, 18},
    .payerTitleField = f1099s::kPayerName, .payerTitle = "Filer's Name",
    .recipientTitleField = f1099s::kRecipientName, .recipientTitle = "Transferor's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099s, f1099s::kAccountNumber, kNoField),
    .fields = kFields1099S,
};

// clang-format on

} // namespace layout
