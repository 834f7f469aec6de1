#include "entry/RecordLayoutTable.h"
#include "formdefs/1098f/RecordFields1098F.h"

// The popup field map of Form 1098-F, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1098-F
const FieldControl kFields1098F[] = {
    {f1098f::kVoid, CheckBox, kPlain, kVoidShown, 5548, {155, 7, 8, 8}, "VOID"},
    {f1098f::kCorrected, CheckBox, kPlain, kShown, 5549, {244, 4, 8, 8}, "CORRECTED"},
    {f1098f::kPayerName, Edit, kPlain, kShown, 5550, {16, 38, 251, 12}, "Filer's box, line 1: name"},
    {f1098f::kPayerStreet, Edit, kPlain, kShown, 5551, {16, 51, 251, 12}, "Filer's box, line 2: street address"},
    {f1098f::kPayerCity, Edit, kPlain, kShown, 5552, {16, 65, 73, 12}, "Filer's box, line 3: city or town"},
    {f1098f::kPayerState, StateCombo, kPlain, kShown, 5553, {93, 65, 99, 92}, "Filer's box, line 3: state"},
    {f1098f::kPayerZip, Edit, kPlain, kShown, 5554, {194, 66, 73, 12}, "Filer's box, line 3: ZIP or foreign postal code"},
    {f1098f::kPayerPhone, Edit, kPlain, kShown, 5555, {16, 79, 251, 12}, "Filer's box, line 4: telephone number"},
    {f1098f::kPayerTin, Edit, kPlain, kShown, 5556, {17, 107, 80, 12}, "Filer's TIN"},
    {f1098f::kRecipientTin, Edit, kPlain, kShown, 5558, {166, 107, 77, 12}, "Payer's TIN"},
    {f1098f::kRecipientName, Edit, kPlain, kShown, 5560, {17, 136, 251, 12}, "Payer's name"},
    {f1098f::kRecipientStreet, Edit, kPlain, kShown, 5561, {17, 162, 251, 12}, "Street address (including apt. no.)"},
    {f1098f::kRecipientCity, Edit, kPlain, kShown, 5562, {17, 193, 89, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098f::kBox1, Edit, kPlain, kShown, 5565, {317, 26, 86, 12}, "Box 1, total amount required to be paid"},
    {f1098f::kBox2, Edit, kPlain, kShown, 4406, {317, 61, 86, 12}, "Box 2, amount to be paid for violation or potential violation"},
    {f1098f::kBox3, Edit, kPlain, kShown, 4407, {317, 96, 86, 12}, "Box 3, restitution/remediation amount"},
    {f1098f::kBox4, Edit, kPlain, kShown, 4408, {319, 121, 86, 12}, "Box 4, compliance amount"},
    {f1098f::kBox5, Edit, kPlain, kShown, 4409, {445, 115, 83, 12}, "Box 5, date of order/agreement"},
    {f1098f::kBox6, Edit, kPlain, kShown, 4410, {318, 150, 221, 12}, "Box 6, court or entity"},
    {f1098f::kBox7, Edit, kPlain, kShown, 4411, {317, 177, 221, 12}, "Box 7, case number"},
    {f1098f::kBox8, Edit, kPlain, kShown, 4412, {317, 203, 211, 12}, "Box 8, case name or names of parties to suit, order, or agreement"},
    {f1098f::kBox9, Edit, kPlain, kShown, 4413, {314, 231, 87, 12}, "Box 9, code"},
    {f1098f::kRecipientState, StateCombo, kPlain, kShown, 5563, {108, 193, 99, 92}, "Payer's state"},
    {f1098f::kRecipientZip, Edit, kPlain, kShown, 5564, {209, 193, 58, 12}, "Payer's ZIP or foreign postal code"},
    {f1098f::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5557, {125, 107, 16, 60}, "Filer's TIN type"},
    {f1098f::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5559, {244, 107, 43, 57}, "Payer's TIN type"},
};

} // namespace

extern const FormLayout kLayout1098F = {
    .formId = f1098f::kFormId, .popupClass = "CPop1098F",
    .dialogId = 1027, .dialogSize = {563, 313}, .centred = true,
    .imageId = 1026, .imageSize = {832, 422},
    .pictureId = 5566, .pictureRect = {0, 0, 555, 262},
    .okRect = {254, 276, 51, 18},
    .payerTitleField = f1098f::kPayerName, .payerTitle = "Filer's Name",
    .recipientTitleField = f1098f::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098f, kNoField, kNoField),
    .fields = kFields1098F,
};

// clang-format on

} // namespace layout
