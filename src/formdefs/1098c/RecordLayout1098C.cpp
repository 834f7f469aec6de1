#include "entry/RecordLayoutTable.h"
#include "formdefs/1098c/RecordFields1098C.h"

// The popup field map of Form 1098-C, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1098-C
const FieldControl kFields1098C[] = {
    {f1098c::kVoid, CheckBox, kPlain, kVoidShown, 5251, {154, 7, 8, 8}, "VOID"},
    {f1098c::kCorrected, CheckBox, kPlain, kShown, 5252, {248, 5, 8, 8}, "CORRECTED"},
    {f1098c::kPayerName, Edit, kPlain, kShown, 5253, {26, 51, 251, 12}, "Donee's box, line 1: name"},
    {f1098c::kPayerStreet, Edit, kPlain, kShown, 5254, {26, 65, 251, 12}, "Donee's box, line 2: street address"},
    {f1098c::kPayerCity, Edit, kPlain, kShown, 5255, {26, 80, 73, 12}, "Donee's box, line 3: city or town"},
    {f1098c::kPayerState, StateCombo, kPlain, kShown, 5256, {103, 80, 99, 92}, "Donee's box, line 3: state"},
    {f1098c::kPayerZip, Edit, kPlain, kShown, 5257, {204, 81, 73, 12}, "Donee's box, line 3: ZIP or foreign postal code"},
    {f1098c::kPayerPhone, Edit, kPlain, kShown, 5258, {26, 95, 251, 12}, "Donee's box, line 4: telephone number"},
    {f1098c::kPayerTin, Edit, kPlain, kShown, 5282, {16, 156, 82, 12}, "Donee's TIN"},
    {f1098c::kRecipientTin, Edit, kPlain, kShown, 5284, {168, 156, 73, 12}, "Donor's TIN"},
    {f1098c::kRecipientName, Edit, kPlain, kShown, 5266, {28, 189, 251, 12}, "Donor's name"},
    {f1098c::kRecipientStreet, Edit, kPlain, kShown, 5267, {27, 220, 251, 12}, "Street address (including apt. no.)"},
    {f1098c::kRecipientCity, Edit, kPlain, kShown, 5268, {26, 257, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098c::kBox1, Edit, kPlain, kShown, 5259, {313, 33, 76, 12}, "Box 1, date of contribution"},
    {f1098c::kBox2a, Edit, kPlain, kShown, 5260, {314, 76, 63, 12}, "Box 2a, odometer mileage"},
    {f1098c::kBox2b, Edit, kPlain, kShown, 5261, {308, 109, 53, 12}, "Box 2b, year"},
    {f1098c::kBox2c, Edit, kPlain, kShown, 5262, {375, 109, 63, 12}, "Box 2c, make"},
    {f1098c::kBox2d, Edit, kPlain, kShown, 5263, {457, 109, 63, 12}, "Box 2d, model"},
    {f1098c::kBox3, Edit, kMultiLine, kShown, 5264, {323, 141, 202, 27}, "Box 3, vehicle or other identification number"},
    {f1098c::kBox4a, CheckBox, kPlain, kShown, 5265, {327, 181, 8, 8}, "Box 4a, donee certifies that the vehicle was sold in an arm's length transaction to an unrelated party"},
    {f1098c::kBox4b, Edit, kPlain, kShown, 5271, {324, 225, 202, 12}, "Box 4b, date of sale"},
    {f1098c::kBox4c, Edit, kPlain, kShown, 5272, {322, 258, 202, 12}, "Box 4c, gross proceeds from sale"},
    {f1098c::kBox5a, CheckBox, kPlain, kShown, 5273, {27, 275, 8, 8}, "Box 5a, donee certifies that the vehicle will not be transferred before completion of material improvements or significant intervening use"},
    {f1098c::kBox5b, CheckBox, kPlain, kShown, 5274, {27, 316, 8, 8}, "Box 5b, donee certifies that the vehicle is to be transferred to a needy individual for significantly below fair market value"},
    {f1098c::kBox5c, Edit, kMultiLine, kShown, 5275, {24, 375, 308, 40}, "Box 5c, description of material improvements or significant intervening use and duration of use"},
    {f1098c::kBox6aYes, CheckBox, kPlain, kShown, 5276, {494, 438, 8, 8}, "Box 6a, goods or services provided in exchange for the vehicle: Yes"},
    {f1098c::kBox6aNo, CheckBox, kPlain, kShown, 5277, {538, 438, 8, 8}, "Box 6a: No"},
    {f1098c::kBox6b, Edit, kPlain, kShown, 5278, {33, 474, 101, 12}, "Box 6b, value of goods and services provided in exchange for the vehicle"},
    {f1098c::kBox6cReligiousBenefits, CheckBox, kPlain, kShown, 5279, {538, 502, 8, 8}, "Box 6c, check: the goods and services consisted solely of intangible religious benefits"},
    {f1098c::kBox6cDescription, Edit, kMultiLine, kShown, 5280, {21, 519, 309, 29}, "Box 6c, description of the goods and services"},
    {f1098c::kBox7, CheckBox, kPlain, kShown, 5281, {538, 575, 8, 8}, "Box 7, check: the donor may not claim a deduction of more than $500 for this vehicle"},
    {f1098c::kRecipientState, StateCombo, kPlain, kShown, 5269, {118, 257, 99, 92}, "Donor's state"},
    {f1098c::kRecipientZip, Edit, kPlain, kShown, 5270, {218, 257, 58, 12}, "Donor's ZIP or foreign postal code"},
    {f1098c::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5283, {124, 156, 18, 60}, "Donee's TIN type"},
    {f1098c::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5285, {242, 156, 43, 57}, "Donor's TIN type"},
};

// Check boxes that state one choice between them.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {.fields = {f1098c::kBox6aYes, f1098c::kBox6aNo, kNoField}, .samplesFirst = true},
};

} // namespace

extern const FormLayout kLayout1098C = {
    .formId = f1098c::kFormId, .popupClass = "CPop1098C",
    .dialogId = 813, .dialogSize = {583, 643}, .centred = true,
    .imageId = 1166, .imageSize = {831, 998},
    .pictureId = 5856, .pictureRect = {0, 0, 555, 614},
    .okRect = {262, 620, 51, 18},
    .payerTitleField = f1098c::kPayerName, .payerTitle = "Donee's Name",
    .recipientTitleField = f1098c::kRecipientName, .recipientTitle = "Donor's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098c, kNoField, kNoField),
    .fields = kFields1098C,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
