// Sheet layout of W-2G.
#include "import/XlLayoutTables.h"

#include "formdefs/w2g/RecordFieldsW2G.h"

namespace xl_layouts {

using namespace layout;
using namespace cells;

// One table row per sheet column.
// clang-format off

XlFormLayout LayoutW2G() {
    XlFormLayout layout = MakeLayout(FormId::W2G, "CXlColumnsW2G", w2g::kFieldCount, nullptr, {
        {"A", w2g::kCorrected, CB, 4459, "Corrected"},
        {"B", w2g::kPayerName, NL, 4460, "Payer's name"},
        {"C", w2g::kPayerStreet, AL, 4461, "Payer's street address"},
        {"D", w2g::kPayerCity, OT, 4462, "Payer's city"},
        {"E", w2g::kPayerState, ST, 4463, "Payer's state"},
        {"F", w2g::kPayerZip, ZP, 4464, "Payer's ZIP code"},
        {"G", w2g::kPayerPhone, TX, 4467, "Payer's telephone number"},
        {"H", w2g::kPayerTin, TN, 4465, "Payer's federal identification number", w2g::kPayerTinType, 4466},
        {"I", w2g::kRecipientName, NL, 4468, "Winner's name"},
        {"J", w2g::kRecipientStreet, AL, 4469, "Winner's street address"},
        {"K", w2g::kRecipientCity, OT, 4470, "Winner's city"},
        {"L", w2g::kRecipientState, ST, 4471, "Winner's state"},
        {"M", w2g::kRecipientZip, ZP, 4472, "Winner's ZIP code"},
        {"N", w2g::kBox1, AM, 4473, "Box 1 reportable winnings"},
        {"O", w2g::kBox2Month, DT, 4545, "Box 2 date won", -1, 0, XlFieldStep::DateWonParts},
        {"P", w2g::kBox3, TX, 4475, "Box 3 type of wager", -1, 0, XlFieldStep::WagerEntry},
        {"Q", w2g::kBox4, AM, 4474, "Box 4 federal income tax withheld"},
        {"R", w2g::kBox5, TX, 4477, "Box 5 transaction"},
        {"S", w2g::kBox6, TX, 4478, "Box 6 race"},
        {"T", w2g::kBox7, AM, 4479, "Box 7 winnings from identical wagers"},
        {"U", w2g::kBox8, TX, 4480, "Box 8 cashier"},
        {"V", w2g::kRecipientTin, TN, 4481, "Box 9 winner's TIN", w2g::kRecipientTinType, 4482},
        {"W", w2g::kBox10, TX, 4483, "Box 10 window"},
        {"X", w2g::kBox11, TX, 4484, "Box 11 first identification"},
        {"Y", w2g::kBox12, TX, 4485, "Box 12 second identification"},
        {"Z", w2g::kBox13, TX, 4486, "Box 13 state/payer's state id"},
        {"AA", w2g::kBox14, AM, 4487, "Box 14 state winnings"},
        {"AB", w2g::kBox15, AM, 4488, "Box 15 state income tax withheld"},
        {"AC", w2g::kBox16, AM, 4489, "Box 16 local winnings"},
        {"AD", w2g::kBox17, AM, 4490, "Box 17 local income tax withheld"},
        {"AE", w2g::kBox18, TX, 4491, "Box 18 name of locality"},
    });
    // Every column up to the field count keeps a row from counting as empty.
    layout.emptyTestColumns = w2g::kFieldCount;
    return layout;
}

// clang-format on

} // namespace xl_layouts
