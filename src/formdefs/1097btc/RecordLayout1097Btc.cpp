#include "entry/RecordLayoutTable.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"

// The popup field map of Form 1097-BTC, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1097-BTC
const FieldControl kFields1097BTC[] = {
    {f1097btc::kVoid, CheckBox, kPlain, kVoidShown, 5011, {156, 8, 8, 8}, "VOID"},
    {f1097btc::kCorrected, CheckBox, kPlain, kShown, 5012, {246, 5, 8, 8}, "CORRECTED"},
    {f1097btc::kPayerName, Edit, kPlain, kShown, 5013, {19, 55, 251, 12}, "Issuer's box, line 1: name"},
    {f1097btc::kPayerStreet, Edit, kPlain, kShown, 5014, {19, 68, 251, 12}, "Issuer's box, line 2: street address"},
    {f1097btc::kPayerCity, Edit, kPlain, kShown, 5015, {19, 82, 73, 12}, "Issuer's box, line 3: city or town"},
    {f1097btc::kPayerState, StateCombo, kPlain, kShown, 5016, {96, 82, 99, 92}, "Issuer's box, line 3: state"},
    {f1097btc::kPayerZip, Edit, kPlain, kShown, 5017, {197, 82, 73, 12}, "Issuer's box, line 3: ZIP or foreign postal code"},
    {f1097btc::kPayerPhone, Edit, kPlain, kShown, 5018, {19, 96, 251, 12}, "Issuer's box, line 4: telephone number"},
    {f1097btc::kPayerTin, Edit, kPlain, kShown, 5019, {16, 148, 82, 12}, "Issuer's TIN"},
    {f1097btc::kRecipientTin, Edit, kPlain, kShown, 5021, {173, 148, 73, 12}, "Recipient's TIN"},
    {f1097btc::kRecipientName, Edit, kMultiLine, kShown, 5023, {18, 185, 251, 24}, "Recipient's name"},
    {f1097btc::kRecipientStreet, Edit, kPlain, kShown, 5024, {18, 232, 251, 12}, "Street address (including apt. no.)"},
    {f1097btc::kRecipientCity, Edit, kPlain, kShown, 5025, {18, 275, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1097btc::kIssuerOfBond, CheckBox, kPlain, kShown, 5028, {18, 324, 8, 8}, "Issuer is (check one): issuer of bond or its agent filing current year Form 1097-BTC for credit being reported"},
    {f1097btc::kIssuerDistributingCredit, CheckBox, kPlain, kShown, 5029, {18, 352, 8, 8}, "Issuer is (check one): an entity or a person that received or should have received a current year Form 1097-BTC and is distributing part or all of that credit to others"},
    {f1097btc::kBox1, Edit, kPlain, kShown, 5030, {327, 43, 97, 12}, "Box 1, total"},
    {f1097btc::kBox2a, Edit, kPlain, kShown, 5031, {314, 81, 100, 12}, "Box 2a, code"},
    {f1097btc::kBox2b, Edit, kPlain, kShown, 5034, {317, 119, 202, 12}, "Box 2b, unique identifier"},
    {f1097btc::kBox3, Edit, kRightAligned, kShown, 5033, {315, 162, 63, 12}, "Box 3, bond type"},
    {f1097btc::kBox5a, Edit, kRightAligned, kShown, 5032, {324, 197, 63, 12}, "Box 5a, January"},
    {f1097btc::kBox5b, Edit, kRightAligned, kShown, 5040, {449, 197, 63, 12}, "Box 5b, February"},
    {f1097btc::kBox5c, Edit, kRightAligned, kShown, 5035, {324, 223, 63, 12}, "Box 5c, March"},
    {f1097btc::kBox5d, Edit, kRightAligned, kShown, 5041, {449, 223, 63, 12}, "Box 5d, April"},
    {f1097btc::kBox5e, Edit, kRightAligned, kShown, 5036, {324, 251, 63, 12}, "Box 5e, May"},
    {f1097btc::kBox5f, Edit, kRightAligned, kShown, 5042, {449, 251, 63, 12}, "Box 5f, June"},
    {f1097btc::kBox5g, Edit, kRightAligned, kShown, 5037, {324, 278, 63, 12}, "Box 5g, July"},
    {f1097btc::kBox5h, Edit, kRightAligned, kShown, 5043, {449, 278, 63, 12}, "Box 5h, August"},
    {f1097btc::kBox5i, Edit, kRightAligned, kShown, 5038, {324, 305, 63, 12}, "Box 5i, September"},
    {f1097btc::kBox5j, Edit, kRightAligned, kShown, 5044, {449, 305, 63, 12}, "Box 5j, October"},
    {f1097btc::kBox5k, Edit, kRightAligned, kShown, 5039, {324, 334, 63, 12}, "Box 5k, November"},
    {f1097btc::kBox5l, Edit, kRightAligned, kShown, 5045, {449, 334, 63, 12}, "Box 5l, December"},
    {f1097btc::kBox6, Edit, kPlain, kShown, 5046, {317, 365, 202, 12}, "Box 6, comments"},
    {f1097btc::kRecipientState, StateCombo, kPlain, kShown, 5026, {110, 275, 99, 92}, "Recipient's state"},
    {f1097btc::kRecipientZip, Edit, kPlain, kShown, 5027, {210, 275, 58, 12}, "Recipient's ZIP or foreign postal code"},
    {f1097btc::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5020, {119, 148, 23, 60}, "Issuer's TIN type"},
    {f1097btc::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5022, {249, 148, 43, 57}, "Recipient's TIN type"},
};

// Check boxes that state one choice between them.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {{f1097btc::kIssuerOfBond, f1097btc::kIssuerDistributingCredit, kNoField}},
};

} // namespace

extern const FormLayout kLayout1097BTC = {
    .formId = f1097btc::kFormId, .popupClass = "CPop1097BTC",
    .dialogId = 647, .dialogSize = {561, 456}, .centred = true,
    .imageId = 1038, .imageSize = {836, 645},
    .pictureId = 5132, .pictureRect = {0, 0, 560, 406},
    .okRect = {267, 429, 51, 18},
    .payerTitleField = f1097btc::kPayerName, .payerTitle = "Issuer's Name",
    .recipientTitleField = f1097btc::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1097btc, kNoField, kNoField),
    .fields = kFields1097BTC,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
