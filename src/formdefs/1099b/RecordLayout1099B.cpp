#include "entry/RecordLayoutTable.h"
#include "formdefs/1099b/RecordFields1099B.h"

// The popup field map of Form 1099-B, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

// 1099-B
const FieldControl kFields1099B[] = {
    {f1099b::kVoid, CheckBox, kPlain, kVoidShown, 3024, {175, 9, 8, 8}, "VOID"},
    {f1099b::kCorrected, CheckBox, kPlain, kShown, 3025, {245, 9, 8, 8}, "CORRECTED"},
    {f1099b::kPayerName, Edit, kPlain, kShown, 3026, {16, 48, 251, 12}, "Payer's box, line 1: name"},
    {f1099b::kPayerStreet, Edit, kPlain, kShown, 3027, {16, 61, 251, 12}, "Payer's box, line 2: street address"},
    {f1099b::kPayerCity, Edit, kPlain, kShown, 2887, {16, 75, 73, 12}, "Payer's box, line 3: city or town"},
    {f1099b::kPayerState, StateCombo, kPlain, kShown, 2888, {93, 75, 99, 92}, "Payer's box, line 3: state"},
    {f1099b::kPayerZip, Edit, kPlain, kShown, 2889, {194, 76, 73, 12}, "Payer's box, line 3: ZIP or foreign postal code"},
    {f1099b::kPayerPhone, Edit, kPlain, kShown, 2890, {16, 90, 251, 12}, "Payer's box, line 4: telephone number"},
    {f1099b::kPayerTin, Edit, kPlain, kShown, 2891, {18, 169, 81, 12}, "Payer's TIN"},
    {f1099b::kRecipientTin, Edit, kPlain, kShown, 2892, {171, 169, 79, 12}, "Recipient's TIN"},
    {f1099b::kRecipientName, Edit, kMultiLine, kShown, 2893, {10, 199, 251, 21}, "Recipient's name"},
    {f1099b::kRecipientStreet, Edit, kMultiLine, kShown, 2894, {10, 238, 251, 23}, "Street address (including apt. no.)"},
    {f1099b::kRecipientCity, Edit, kPlain, kShown, 2895, {10, 285, 90, 12}, "City or town (first part of the city, state and ZIP box)"},
    {f1099b::kAccountNumber, Edit, kUpperCase, kShown, 2896, {10, 319, 187, 12}, "Account number"},
    {f1099b::kSecondTinNotice, CheckBox, kPlain, kShown, 2897, {273, 321, 8, 8}, "2nd TIN notice"},
    {f1099b::kCusip, Edit, kUpperCase, kShown, 2898, {10, 345, 189, 12}, "CUSIP number"},
    {f1099b::kFatca, CheckBox, kPlain, kShown, 2899, {282, 348, 8, 8}, "FATCA filing requirement"},
    {f1099b::kForm8949Code, Edit, kMultiLine | kVScroll, kShown, 5192, {310, 33, 140, 38}, "Applicable check box on Form 8949"},
    {f1099b::kBox1a, Edit, kUpperCase, kShown, 4925, {319, 86, 211, 12}, "Box 1a, description of property"},
    {f1099b::kBox1b, Edit, kUpperCase, kShown, 4926, {319, 114, 89, 12}, "Box 1b, date acquired"},
    {f1099b::kBox1c, Edit, kUpperCase, kShown, 4930, {447, 114, 89, 12}, "Box 1c, date sold or disposed"},
    {f1099b::kBox1d, Edit, kUpperCase, kShown, 4929, {319, 141, 89, 12}, "Box 1d, proceeds"},
    {f1099b::kBox1e, Edit, kUpperCase, kShown, 4942, {447, 141, 89, 12}, "Box 1e, cost or other basis"},
    {f1099b::kBox1f, Edit, kUpperCase, kShown, 4931, {319, 167, 89, 12}, "Box 1f, accrued market discount"},
    {f1099b::kBox1g, Edit, kUpperCase, kShown, 4881, {447, 167, 89, 12}, "Box 1g, wash sale loss disallowed"},
    {f1099b::kBox2ShortTerm, CheckBox, kPlain, kShown, 4934, {412, 185, 8, 8}, "Box 2, short-term gain or loss"},
    {f1099b::kBox2LongTerm, CheckBox, kPlain, kShown, 4938, {412, 199, 8, 8}, "Box 2, long-term gain or loss"},
    {f1099b::kBox2Ordinary, CheckBox, kPlain, kShown, 4943, {412, 212, 8, 8}, "Box 2, ordinary"},
    {f1099b::kBox3Collectibles, CheckBox, kPlain, kShown, 4880, {536, 199, 8, 8}, "Box 3, check if proceeds from collectibles"},
    {f1099b::kBox4, Edit, kUpperCase, kShown, 4937, {319, 235, 93, 12}, "Box 4, federal income tax withheld"},
    {f1099b::kBox5, CheckBox, kPlain, kShown, 4882, {529, 240, 8, 8}, "Box 5, check if noncovered security"},
    {f1099b::kBox6GrossProceeds, CheckBox, kPlain, kShown, 4939, {412, 267, 8, 8}, "Box 6, reported to IRS: gross proceeds"},
    {f1099b::kBox6NetProceeds, CheckBox, kPlain, kShown, 4940, {412, 281, 8, 8}, "Box 6, reported to IRS: net proceeds"},
    {f1099b::kBox7, CheckBox, kPlain, kShown, 4941, {529, 280, 8, 8}, "Box 7, check if loss is not allowed based on amount in 1d"},
    {f1099b::kBox8, Edit, kUpperCase, kShown, 4892, {322, 317, 93, 12}, "Box 8, profit or (loss) realized on closed contracts"},
    {f1099b::kBox9, Edit, kUpperCase, kShown, 4891, {443, 317, 93, 12}, "Box 9, unrealized profit or (loss) on open contracts"},
    {f1099b::kBox10, Edit, kUpperCase, kShown, 4890, {320, 357, 95, 12}, "Box 10, unrealized profit or (loss) on open contracts"},
    {f1099b::kBox11, Edit, kUpperCase, kShown, 4889, {445, 357, 93, 12}, "Box 11, aggregate profit or (loss) on contracts"},
    {f1099b::kBox12, CheckBox, kPlain, kShown, 2905, {406, 389, 8, 8}, "Box 12, check if basis reported to IRS"},
    {f1099b::kBox13, Edit, kUpperCase, kShown, 2906, {446, 385, 92, 12}, "Box 13, bartering"},
    {f1099b::kBox14Line1, Edit, kUpperCase, kShown, 5288, {11, 371, 80, 12}, "Box 14, state name, first line"},
    {f1099b::kBox14Line2, Edit, kUpperCase, kShown, 5289, {11, 387, 80, 12}, "Box 14, state name, second line"},
    {f1099b::kBox15Line1, Edit, kUpperCase, kShown, 5290, {109, 371, 80, 12}, "Box 15, state identification no., first line"},
    {f1099b::kBox15Line2, Edit, kUpperCase, kShown, 5291, {109, 387, 80, 12}, "Box 15, second line"},
    {f1099b::kBox16Line1, Edit, kUpperCase, kShown, 5292, {216, 371, 80, 12}, "Box 16, state tax withheld, first line"},
    {f1099b::kBox16Line2, Edit, kUpperCase, kShown, 5293, {216, 387, 80, 12}, "Box 16, second line"},
    {f1099b::kRecipientState, StateCombo, kPlain, kShown, 4149, {102, 285, 99, 92}, "Recipient's state"},
    {f1099b::kRecipientZip, Edit, kPlain, kShown, 4150, {203, 285, 58, 12}, "Recipient's ZIP or foreign postal code"},
    {f1099b::kPayerTinType, TinTypeCombo, kPlain, kShown, 4147, {100, 169, 43, 60}, "Payer's TIN type"},
    {f1099b::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4148, {252, 169, 43, 57}, "Recipient's TIN type"},
    {f1099b::kBox3Qof, CheckBox, kPlain, kShown, 4883, {536, 212, 8, 8}, "Box 3, check if proceeds from QOF"},
};

// Check boxes that state one choice between them. "Ordinary" goes with either term (the file's
// codes 3 and 4), so it is no third choice of box 2.
constexpr ExclusiveChecks kExclusiveChecks[] = {
    {{f1099b::kBox2ShortTerm, f1099b::kBox2LongTerm, kNoField}},
    {{f1099b::kBox6GrossProceeds, f1099b::kBox6NetProceeds, kNoField}},
};

} // namespace

extern const FormLayout kLayout1099B = {
    .formId = f1099b::kFormId, .popupClass = "CPop1099B",
    .dialogId = 483, .dialogSize = {563, 459}, .centred = true,
    .imageId = 911, .imageSize = {841, 679},
    .pictureId = 5136, .pictureRect = {0, 1, 562, 418},
    .okRect = {256, 432, 51, 18},
    .payerTitleField = f1099b::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = f1099b::kRecipientName, .recipientTitle = "Recipient's Name",
    .titleWidth = 230,
    .roles = PW_RECORD_ROLES(f1099b, f1099b::kAccountNumber, f1099b::kSecondTinNotice),
    .fields = kFields1099B,
    .exclusiveChecks = kExclusiveChecks,
};

// clang-format on

} // namespace layout
