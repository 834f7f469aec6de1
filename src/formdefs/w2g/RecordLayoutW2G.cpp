#include "entry/RecordLayoutTable.h"
#include "formdefs/w2g/RecordFieldsW2G.h"

// The popup field map of Form W-2G, in field order.

namespace layout {

namespace {

using namespace table;

// clang-format off

constexpr const char* kWagerTypes[] = {"Horse race track", "Dog race track", "Jai-alai",
    "State-conducted lottery", "Keno", "Bingo", "Slot machines", "Poker", "Other"};

// W-2G
const FieldControl kFieldsW2G[] = {
    {w2g::kCorrected, CheckBox, kPlain, kShown, 4430, {246, 4, 8, 8}, "CORRECTED"},
    {w2g::kPayerName, Edit, kPlain, kShown, 4431, {14, 41, 252, 12}, "Payer's block, first line: name"},
    {w2g::kPayerStreet, Edit, kPlain, kShown, 4432, {14, 69, 252, 12}, "Payer's block: street address"},
    {w2g::kPayerCity, Edit, kPlain, kShown, 4433, {14, 99, 73, 12}, "Payer's block: city"},
    {w2g::kPayerState, StateCombo, kPlain, kShown, 4434, {90, 99, 99, 92}, "Payer's block: state"},
    {w2g::kPayerZip, Edit, kPlain, kShown, 4435, {192, 99, 74, 12}, "Payer's block: ZIP code"},
    {w2g::kPayerPhone, Edit, kPlain, kShown, 4438, {162, 154, 123, 12}, "PAYER'S telephone number"},
    {w2g::kPayerTin, Edit, kPlain, kShown, 4436, {14, 154, 82, 12}, "PAYER'S federal identification number"},
    {w2g::kRecipientName, Edit, kPlain, kShown, 4439, {14, 194, 252, 12}, "WINNER'S name"},
    {w2g::kRecipientStreet, Edit, kPlain, kShown, 4440, {14, 234, 252, 12}, "Street address (including apt. no.)"},
    {w2g::kRecipientCity, Edit, kPlain, kShown, 4441, {14, 276, 73, 12}, "City or town, province or state …: city"},
    {w2g::kRecipientState, StateCombo, kPlain, kShown, 4442, {90, 276, 99, 92}, "City or town, province or state …: state"},
    {w2g::kRecipientZip, Edit, kPlain, kShown, 4443, {192, 276, 74, 12}, "City or town, province or state …: ZIP code"},
    {w2g::kBox1, Edit, kPlain, kShown, 4444, {326, 37, 63, 12}, "1 Reportable winnings"},
    {w2g::kBox2Month, Edit, kCentred, kShown, 4447, {435, 37, 22, 12}, "2 Date won: month"},
    {w2g::kBox2Day, Edit, kCentred, kShown, 4459, {467, 37, 22, 12}, "2 Date won: day"},
    {w2g::kBox2Year, Edit, kCentred, kShown, 4460, {497, 37, 32, 12}, "2 Date won: year"},
    {w2g::kBox3, ListCombo, kPlain, kShown, 4446, {310, 67, 107, 60}, "3 Type of wager", kWagerTypes},
    {w2g::kBox4, Edit, kPlain, kShown, 4445, {448, 67, 63, 12}, "4 Federal income tax withheld"},
    {w2g::kBox5, Edit, kPlain, kShown, 4448, {326, 94, 63, 12}, "5 Transaction"},
    {w2g::kBox6, Edit, kPlain, kShown, 4449, {448, 94, 63, 12}, "6 Race"},
    {w2g::kBox7, Edit, kPlain, kShown, 4450, {326, 121, 63, 12}, "7 Winnings from identical wagers"},
    {w2g::kBox8, Edit, kPlain, kShown, 4451, {448, 121, 63, 12}, "8 Cashier"},
    {w2g::kRecipientTin, Edit, kPlain, kShown, 4452, {311, 155, 63, 12}, "9 WINNER'S TIN"},
    {w2g::kRecipientTinType, TinTypeCombo, kPlain, kShown, 4453, {377, 155, 43, 60}, "9 WINNER'S TIN: type"},
    {w2g::kBox10, Edit, kPlain, kShown, 4454, {448, 155, 63, 12}, "10 Window"},
    {w2g::kBox11, Edit, kPlain, kShown, 4455, {326, 197, 63, 12}, "11 First I.D."},
    {w2g::kBox12, Edit, kPlain, kShown, 4456, {448, 197, 63, 12}, "12 Second I.D."},
    {w2g::kBox13, Edit, kPlain, kShown, 4457, {326, 240, 63, 12}, "13 State/Payer's state identification no."},
    {w2g::kBox14, Edit, kPlain, kShown, 4458, {448, 240, 63, 12}, "14 State winnings"},
    {w2g::kPayerTinType, TinTypeCombo, kPlain, kHidden, 4437, {117, 154, 24, 60}, "PAYER'S federal identification number: type"},
    {w2g::kBox15, Edit, kPlain, kShown, 4461, {326, 283, 63, 12}, "15 State income tax withheld"},
    {w2g::kBox16, Edit, kPlain, kShown, 4462, {448, 283, 63, 12}, "16 Local winnings"},
    {w2g::kBox17, Edit, kPlain, kShown, 4463, {326, 324, 63, 12}, "17 Local income tax withheld"},
    {w2g::kBox18, Edit, kPlain, kShown, 4464, {448, 324, 63, 12}, "18 Name of locality"},
};

} // namespace

extern const FormLayout kLayoutW2G = {
    .formId = w2g::kFormId, .popupClass = "CPop1099W2G",
    .dialogId = 601, .dialogSize = {656, 429}, .centred = true,
    .imageId = 1202, .imageSize = {979, 641},
    .pictureId = 5181, .pictureRect = {0, 0, 655, 395},
    .okRect = {302, 403, 51, 18},
    .payerTitleField = w2g::kPayerName, .payerTitle = "Payer's Name",
    .recipientTitleField = w2g::kRecipientName, .recipientTitle = "Winner's Name",
    .titleWidth = 230,
    .roles = {
        .voidMark = kNoField,
        .corrected = w2g::kCorrected,
        .payerName = w2g::kPayerName,
        .payerStreet = w2g::kPayerStreet,
        .payerCity = w2g::kPayerCity,
        .payerState = w2g::kPayerState,
        .payerZip = w2g::kPayerZip,
        .payerPhone = w2g::kPayerPhone,
        .payerTin = w2g::kPayerTin,
        .recipientTin = w2g::kRecipientTin,
        .recipientName = w2g::kRecipientName,
        .recipientStreet = w2g::kRecipientStreet,
        .recipientCity = w2g::kRecipientCity,
        .recipientState = w2g::kRecipientState,
        .recipientZip = w2g::kRecipientZip,
        .accountNumber = kNoField,
        .payerTinType = w2g::kPayerTinType,
        .recipientTinType = w2g::kRecipientTinType,
        .secondTinNotice = kNoField,
    },
    .fields = kFieldsW2G,
};

// clang-format on

} // namespace layout
