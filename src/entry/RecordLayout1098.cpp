/*
 * Supplies constant data, with no functions of its own, for the entry popups of six tax forms.
 * Each form has two parts: an array of rows, one per control, tying a form field to a control
 * kind, style, visibility, control id, rectangle and label, and a layout object that adds the
 * dialog, the background image, the OK button and the two name captions. The arrays sit in an
 * unnamed namespace, so other source files reach them only through the layout that refers to them.
 * Field constants come from one namespace per form, and a row, its layout and its role list must
 * all use the same one.
 */
#include "entry/RecordLayoutTable.h"

// The popup field maps of Forms 1097-BTC, 1098, 1098-C, 1098-E, 1098-F and 1098-T, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1097-BTC
const FieldControl kFields1097BTC[] = {
    {f1097btc::kVoid, CheckBox, kPlain, kHidden, 5011, {175, 5, 8, 8}, "VOID"},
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

// 1098
const FieldControl kFields1098[] = {
    {f1098::kVoid, CheckBox, kPlain, kHidden, 3476, {184, 5, 8, 8}, "VOID"},
    {f1098::kCorrected, CheckBox, kPlain, kShown, 3477, {256, 5, 8, 8}, "CORRECTED"},
    {f1098::kPayerName, Edit, kPlain, kShown, 3478, {28, 51, 251, 12}, "Recipient/lender's box, line 1: name"},
    {f1098::kPayerStreet, Edit, kPlain, kShown, 3479, {28, 65, 251, 12}, "Recipient/lender's box, line 2: street address"},
    {f1098::kPayerCity, Edit, kPlain, kShown, 3480, {28, 78, 73, 12}, "Recipient/lender's box, line 3: city or town"},
    {f1098::kPayerState, StateCombo, kPlain, kShown, 3481, {106, 78, 99, 92}, "Recipient/lender's box, line 3: state"},
    {f1098::kPayerZip, Edit, kPlain, kShown, 3482, {206, 79, 73, 12}, "Recipient/lender's box, line 3: ZIP or foreign postal code"},
    {f1098::kPayerPhone, Edit, kPlain, kShown, 3483, {28, 93, 251, 12}, "Recipient/lender's box, line 4: telephone number"},
    {f1098::kPayerTin, Edit, kPlain, kShown, 3665, {26, 171, 82, 12}, "Recipient/lender's TIN"},
    {f1098::kRecipientTin, Edit, kPlain, kShown, 3666, {176, 171, 73, 12}, "Payer/borrower's TIN"},
    {f1098::kRecipientName, Edit, kMultiLine, kShown, 3486, {26, 201, 251, 24}, "Payer/borrower's name"},
    {f1098::kRecipientStreet, Edit, kPlain, kShown, 3487, {26, 243, 251, 12}, "Street address (including apt. no.)"},
    {f1098::kRecipientCity, Edit, kPlain, kShown, 3488, {26, 290, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098::kAccountNumber, Edit, kPlain, kShown, 3489, {27, 374, 256, 12}, "Account number"},
    {f1098::kBox1, Edit, kPlain, kShown, 3490, {336, 115, 202, 12}, "Box 1, mortgage interest received from payer(s)/borrower(s)"},
    {f1098::kBox2, Edit, kPlain, kShown, 3491, {336, 149, 93, 12}, "Box 2, outstanding mortgage principal"},
    {f1098::kBox3, Edit, kPlain, kShown, 3492, {457, 148, 93, 12}, "Box 3, mortgage origination date"},
    {f1098::kBox4, Edit, kPlain, kShown, 3493, {336, 185, 93, 12}, "Box 4, refund of overpaid interest"},
    {f1098::kBox5, Edit, kPlain, kShown, 3494, {464, 186, 93, 12}, "Box 5, mortgage insurance premiums"},
    {f1098::kBox6, Edit, kPlain, kShown, 5314, {336, 212, 100, 12}, "Box 6, points paid on purchase of principal residence"},
    {f1098::kBox7, CheckBox, kPlain, kShown, 5313, {335, 231, 8, 8}, "Box 7, check if the address of the property securing the mortgage is the same as the payer/borrower's address"},
    {f1098::kBox8, Edit, kMultiLine, kShown, 5312, {336, 298, 202, 67}, "Box 8, address or description of property securing mortgage"},
    {f1098::kBox9, Edit, kMultiLine, kShown, 5311, {27, 337, 127, 12}, "Box 9, number of properties securing the mortgage"},
    {f1098::kBox10, Edit, kPlain, kShown, 5310, {174, 337, 117, 12}, "Box 10, other"},
    {f1098::kRecipientState, StateCombo, kPlain, kShown, 3667, {118, 290, 99, 92}, "Payer/borrower's state"},
    {f1098::kRecipientZip, Edit, kPlain, kShown, 3668, {218, 290, 58, 12}, "Payer/borrower's ZIP or foreign postal code"},
    {f1098::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5308, {132, 171, 21, 60}, "Recipient/lender's TIN type"},
    {f1098::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5309, {250, 171, 43, 57}, "Payer/borrower's TIN type"},
    {f1098::kBox11, Edit, kPlain, kShown, 5315, {586, 368, 75, 12}, "Box 11, mortgage acquisition date"},
};

// 1098-C
const FieldControl kFields1098C[] = {
    {f1098c::kVoid, CheckBox, kPlain, kHidden, 5251, {177, 4, 8, 8}, "VOID"},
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
    {f1098c::kBox5c, Edit, kMultiLine | kEnterIsOk, kShown, 5275, {24, 375, 308, 40}, "Box 5c, description of material improvements or significant intervening use and duration of use"},
    {f1098c::kBox6aYes, CheckBox, kPlain, kShown, 5276, {494, 438, 8, 8}, "Box 6a, goods or services provided in exchange for the vehicle: Yes"},
    {f1098c::kBox6aNo, CheckBox, kPlain, kShown, 5277, {538, 438, 8, 8}, "Box 6a: No"},
    {f1098c::kBox6b, Edit, kPlain, kShown, 5278, {33, 474, 101, 12}, "Box 6b, value of goods and services provided in exchange for the vehicle"},
    {f1098c::kBox6cReligiousBenefits, CheckBox, kPlain, kShown, 5279, {538, 502, 8, 8}, "Box 6c, check: the goods and services consisted solely of intangible religious benefits"},
    {f1098c::kBox6cDescription, Edit, kMultiLine | kEnterIsOk, kShown, 5280, {21, 519, 309, 29}, "Box 6c, description of the goods and services"},
    {f1098c::kBox7, CheckBox, kPlain, kShown, 5281, {538, 575, 8, 8}, "Box 7, check: the donor may not claim a deduction of more than $500 for this vehicle"},
    {f1098c::kRecipientState, StateCombo, kPlain, kShown, 5269, {118, 257, 99, 92}, "Donor's state"},
    {f1098c::kRecipientZip, Edit, kPlain, kShown, 5270, {218, 257, 58, 12}, "Donor's ZIP or foreign postal code"},
    {f1098c::kPayerTinType, TinTypeCombo, kPlain, kHidden, 5283, {124, 156, 18, 60}, "Donee's TIN type"},
    {f1098c::kRecipientTinType, TinTypeCombo, kPlain, kShown, 5285, {242, 156, 43, 57}, "Donor's TIN type"},
};

// 1098-E
const FieldControl kFields1098E[] = {
    {f1098e::kVoid, CheckBox, kPlain, kHidden, 4386, {176, 7, 8, 8}, "VOID"},
    {f1098e::kCorrected, CheckBox, kPlain, kShown, 4387, {247, 7, 8, 8}, "CORRECTED"},
    {f1098e::kPayerName, Edit, kPlain, kShown, 4388, {16, 43, 251, 12}, "Recipient/lender's box, line 1: name"},
    {f1098e::kPayerStreet, Edit, kPlain, kShown, 4389, {16, 56, 251, 12}, "Recipient/lender's box, line 2: street address"},
    {f1098e::kPayerCity, Edit, kPlain, kShown, 4390, {16, 70, 73, 12}, "Recipient/lender's box, line 3: city or town"},
    {f1098e::kPayerState, StateCombo, kPlain, kShown, 4391, {93, 70, 99, 92}, "Recipient/lender's box, line 3: state"},
    {f1098e::kPayerZip, Edit, kPlain, kShown, 4392, {194, 71, 73, 12}, "Recipient/lender's box, line 3: ZIP or foreign postal code"},
    {f1098e::kPayerPhone, Edit, kPlain, kShown, 4393, {16, 84, 251, 12}, "Recipient/lender's box, line 4: telephone number"},
    {f1098e::kPayerTin, Edit, kPlain, kShown, 4394, {17, 113, 80, 12}, "Recipient's federal identification no."},
    {f1098e::kRecipientTin, Edit, kPlain, kShown, 4396, {166, 112, 77, 12}, "Borrower's social security number"},
    {f1098e::kRecipientName, Edit, kPlain, kShown, 4398, {17, 141, 251, 12}, "Borrower's name"},
    {f1098e::kRecipientStreet, Edit, kPlain, kShown, 4399, {17, 180, 251, 12}, "Street address (including apt. no.)"},
    {f1098e::kRecipientCity, Edit, kPlain, kShown, 4400, {17, 206, 89, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098e::kAccountNumber, Edit, kPlain, kShown, 4403, {17, 234, 251, 12}, "Account number"},
    {f1098e::kBox1, Edit, kPlain, kShown, 4404, {323, 111, 86, 12}, "Box 1, student loan interest received by lender"},
    {f1098e::kBox2, CheckBox, kPlain, kShown, 4405, {541, 236, 8, 8}, "Box 2, check if box 1 does not include loan origination fees and/or capitalized interest"},
    {f1098e::kRecipientState, StateCombo, kPlain, kShown, 4401, {108, 206, 99, 92}, "Borrower's state"},
    {f1098e::kRecipientZip, Edit, kPlain, kShown, 4402, {209, 206, 58, 12}, "Borrower's ZIP or foreign postal code"},
    {f1098e::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4395, {123, 112, 18, 60}, "Recipient/lender's TIN type"},
    {f1098e::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4397, {244, 112, 43, 57}, "Borrower's TIN type"},
};

// 1098-F
const FieldControl kFields1098F[] = {
    {f1098f::kVoid, CheckBox, kPlain, kHidden, 5548, {173, 4, 8, 8}, "VOID"},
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

// 1098-T
const FieldControl kFields1098T[] = {
    {f1098t::kVoid, CheckBox, kPlain, kHidden, 3565, {177, 9, 8, 8}, "VOID"},
    {f1098t::kCorrected, CheckBox, kPlain, kShown, 3566, {247, 9, 8, 8}, "CORRECTED"},
    {f1098t::kPayerName, Edit, kPlain, kShown, 3567, {14, 42, 251, 12}, "Filer's box, line 1: name"},
    {f1098t::kPayerStreet, Edit, kPlain, kShown, 3568, {14, 56, 251, 12}, "Filer's box, line 2: street address"},
    {f1098t::kPayerCity, Edit, kPlain, kShown, 3569, {14, 69, 73, 12}, "Filer's box, line 3: city or town"},
    {f1098t::kPayerState, StateCombo, kPlain, kShown, 3570, {91, 69, 99, 92}, "Filer's box, line 3: state"},
    {f1098t::kPayerZip, Edit, kPlain, kShown, 3571, {192, 70, 73, 12}, "Filer's box, line 3: ZIP or foreign postal code"},
    {f1098t::kPayerPhone, Edit, kPlain, kShown, 3572, {14, 84, 251, 12}, "Filer's box, line 4: telephone number"},
    {f1098t::kPayerTin, Edit, kPlain, kShown, 3573, {14, 112, 80, 12}, "Filer's employer identification no."},
    {f1098t::kRecipientTin, Edit, kPlain, kShown, 3574, {161, 112, 75, 12}, "Student's TIN"},
    {f1098t::kRecipientName, Edit, kMultiLine, kShown, 3575, {14, 141, 247, 21}, "Student's name"},
    {f1098t::kRecipientStreet, Edit, kPlain, kShown, 3576, {14, 181, 248, 12}, "Street address (including apt. no.)"},
    {f1098t::kRecipientCity, Edit, kPlain, kShown, 3577, {14, 208, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1098t::kAccountNumber, Edit, kPlain, kShown, 3578, {14, 235, 122, 12}, "Service provider/account number"},
    {f1098t::kBox1, Edit, kPlain, kShown, 3580, {325, 47, 76, 12}, "Box 1, payments received for qualified tuition and related expenses"},
    {f1098t::kBox2, Edit, kPlain, kHidden, 3581, {325, 84, 76, 12}, "Box 2 (shaded on the form)"},
    {f1098t::kBox3, CheckBox, kPlain, kHidden, 3582, {536, 115, 8, 8}, "Box 3 (shaded on the form)"},
    {f1098t::kBox4, Edit, kPlain, kShown, 3583, {325, 154, 76, 12}, "Box 4, adjustments made for a prior year"},
    {f1098t::kBox5, Edit, kPlain, kShown, 3584, {444, 154, 76, 12}, "Box 5, scholarships or grants"},
    {f1098t::kBox6, Edit, kPlain, kShown, 3585, {325, 207, 76, 12}, "Box 6, adjustments to scholarships or grants for a prior year"},
    {f1098t::kBox7, CheckBox, kPlain, kShown, 3586, {539, 213, 8, 8}, "Box 7, check if the amount in box 1 includes amounts for an academic period beginning January to March"},
    {f1098t::kBox8, CheckBox, kPlain, kShown, 3579, {293, 237, 8, 8}, "Box 8, check if at least half-time student"},
    {f1098t::kBox9, CheckBox, kPlain, kShown, 3587, {416, 237, 8, 8}, "Box 9, check if a graduate student"},
    {f1098t::kBox10, Edit, kPlain, kShown, 3588, {446, 235, 76, 12}, "Box 10, insurance contract reimbursement/refund"},
    {f1098t::kRecipientState, StateCombo, kPlain, kShown, 4311, {105, 208, 99, 92}, "Student's state"},
    {f1098t::kRecipientZip, Edit, kUpperCase, kShown, 4312, {207, 208, 58, 12}, "Student's ZIP or foreign postal code"},
    {f1098t::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4309, {113, 112, 25, 60}, "Filer's TIN type"},
    {f1098t::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4310, {237, 112, 43, 57}, "Student's TIN type"},
    {f1098t::kTinBoxCheck, CheckBox, kPlain, kShown, 3475, {292, 115, 8, 8}, "Check box at the right end of the student's TIN box (no printed title)"},
};

} // namespace

// Rectangles read as left, top, width, height, as the 8 by 8 check boxes show. The OK button
// clears the artwork: the picture ends at 406, the button starts at 429 and ends at 429 + 18 =
// 447, inside the dialog's 456. Field positions follow pictureRect, not the larger imageSize: Box
// 6 ends at 317 + 202 = 519 of 560. Combo heights reach past the rows beneath them: the issuer's
// state runs from 82 to 174, across the phone line at 96. This form has no account number row, so
// kNoField fills the role slot where Form 1098 passes kAccountNumber.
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
};

// The kPayer and kRecipient prefixes run opposite to the words printed on this form. The kPayer
// fields hold the recipient/lender, who receives the interest, and the kRecipient fields hold the
// payer/borrower, so the captions say Lender and Borrower. Wiring a field by its printed label
// would swap the two parties. There is no vertical slack here: the picture ends at 416, where the
// OK button starts, and 416 + 18 = 434 is the full dialog height, so a taller picture means moving
// the button and enlarging the dialog. Control ids do not follow box order: Boxes 6 to 10 count
// down from 5314 to 5310, while Box 11 is 5315.
extern const FormLayout kLayout1098 = {
    .formId = f1098::kFormId, .popupClass = "CPop1098",
    .dialogId = 513, .dialogSize = {685, 434}, .centred = true,
    .imageId = 962, .imageSize = {977, 653},
    .pictureId = 5131, .pictureRect = {0, 0, 685, 416},
    .okRect = {311, 416, 51, 18},
    .payerTitleField = f1098::kPayerName, .payerTitle = "Lender's Name",
    .recipientTitleField = f1098::kRecipientName, .recipientTitle = "Borrower's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098, f1098::kAccountNumber, kNoField),
    .fields = kFields1098,
};

// Here the kPayer fields are the donee, which receives the vehicle, and the kRecipient fields are
// the donor. Style values are bit flags joined with |, as in the Box 5c and Box 6c descriptions,
// which add kEnterIsOk to kMultiLine; Box 3 is multi-line without it. Box 6a takes two fields, one
// check box for Yes and one for No, so code reading the answer has to look at both. The tallest
// dialog of the six, it leaves little room at the bottom: the picture ends at 614, the button runs
// from 620 to 638, and the dialog stops at 643. No account number row exists, hence kNoField.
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
};

// As on Form 1098, the kPayer fields are the lender and the kRecipient fields the borrower. The
// account number row exists here, so it goes to the role list. The table's control ids run from
// 4386 to 4405 without a gap, but not in row order: the TIN types, 4395 and 4397, sit beside their
// TINs in number yet come last in the array. The next ids, 4406 to 4413, are used by Boxes 2 to 9
// of Form 1098-F, so a control added here cannot simply take the next number and stay distinct
// from that form's. The picture ends at 261 and the button starts at 276.
extern const FormLayout kLayout1098E = {
    .formId = f1098e::kFormId, .popupClass = "CPop1098E",
    .dialogId = 589, .dialogSize = {559, 308}, .centred = true,
    .imageId = 818, .imageSize = {833, 424},
    .pictureId = 5133, .pictureRect = {0, 0, 559, 261},
    .okRect = {254, 276, 51, 18},
    .payerTitleField = f1098e::kPayerName, .payerTitle = "Lender's Name",
    .recipientTitleField = f1098e::kRecipientName, .recipientTitle = "Borrower's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098e, f1098e::kAccountNumber, kNoField),
    .fields = kFields1098E,
};

// The kPayer fields are the filer's box, while the kRecipient fields carry the labels of the party
// the form calls the payer, so go by the constant and not by the printed word when linking fields.
// Control ids come from two separate runs: 5548 to 5565 cover the name and address rows and Box 1,
// and 4406 to 4413 cover Boxes 2 to 9. The id straight after the first run, 5566, belongs to the
// picture, so Box 2 cannot be found by adding one to Box 1's id. With no account number row, the
// role list gets kNoField. The button ends at 276 + 18 = 294 of 313.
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

// Besides VOID and the filer's TIN type, which are hidden on all six forms, this one also hides
// Boxes 2 and 3, shaded on the paper form. Their rows stay in the table, so both fields keep a
// control id and a position; showing one again means changing kHidden to kShown. The last row,
// kTinBoxCheck, is a check box with no printed title, and its id, 3475, lies outside the main run
// of 3565 to 3588. Box 8 has id 3579, ahead of Box 1's 3580, so ids do not give box numbers. The
// student's ZIP is the one field in these tables styled kUpperCase. The account number fills its
// role slot.
extern const FormLayout kLayout1098T = {
    .formId = f1098t::kFormId, .popupClass = "CPop1098T",
    .dialogId = 519, .dialogSize = {569, 304}, .centred = true,
    .imageId = 902, .imageSize = {851, 429},
    .pictureId = 5134, .pictureRect = {0, 0, 568, 264},
    .okRect = {260, 271, 51, 18},
    .payerTitleField = f1098t::kPayerName, .payerTitle = "Filer's Name",
    .recipientTitleField = f1098t::kRecipientName, .recipientTitle = "Student's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1098t, f1098t::kAccountNumber, kNoField),
    .fields = kFields1098T,
};

// clang-format on

} // namespace layout
