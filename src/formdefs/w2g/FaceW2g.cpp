// Form W-2G (Certain Gambling Winnings, Rev. December 2023): the winner's Copy B with the
// instructions to the winner. Tops from the copy's top, lefts from the page's left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/w2g/RecordFieldsW2G.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

namespace f = layout::w2g;
using enum FaceAlign;

// Box 3 shows the type of wager the editor stores as its choice's position from 0; its entry
// "Poker" prints as "Poker winnings".
constexpr const char* kWagerNames[] = {
    "Horse race track", "Dog race track", "Jai-alai",      "State-conducted lottery", "Keno",
    "Bingo",            "Slot machines",  "Poker winnings", "Other",
};

// A numbered box: number, caption and "$" from its corner.
constexpr FaceItem Number(float top, float left, const char* number, float size = 8) {
    return FaceBold(top + 0.02f, left + (number[1] ? 0.03f : 0.06f), number, size);
}
constexpr FaceItem Caption(float top, float left, const char* text, float size = 7) {
    return FaceText(top + 0.03f, left + 0.18f, text, size);
}
constexpr FaceItem Dollar(float top, float left, float down) {
    return FaceText(top + down, left + 0.05f, "$", 10);
}
constexpr FaceItem Title(float top, const char* text, float size, bool bold = false) {
    return FaceText(top, 8.00f, text, size, bold ? FaceFont::Bold : FaceFont::Regular, Right);
}
constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 9) {
    return OnCopies(Title(top, text, size, bold), "B");
}

constexpr FaceRect kWinnerName{2.00f, 0.40f, 2.50f, 3.70f};
constexpr FaceRect kWinnerStreet{2.50f, 0.40f, 3.00f, 3.70f};
constexpr FaceRect kWinnerCity{3.00f, 0.40f, 3.50f, 3.70f};

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.19f, 0.15f),
    FaceText(0.06f, 3.39f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.40f, 1.37f, 3.70f),
    FaceText(0.27f, 0.47f, "PAYER'S name, street address, city or town, state or province, country,"),
    FaceText(0.37f, 0.47f, "and ZIP or foreign postal code"),
    FaceBox(1.37f, 0.40f, 2.00f, 2.25f),
    FaceText(1.42f, 0.47f, "PAYER'S TIN"),
    FaceBox(1.37f, 2.25f, 2.00f, 3.70f),
    FaceText(1.42f, 2.32f, "PAYER'S telephone no."),
    // The winner's name, street and city line each in a box of its own, beside boxes 11 to 16.
    FaceBox(kWinnerName),
    FaceText(2.05f, 0.47f, "WINNER'S name"),
    FaceBox(kWinnerStreet),
    FaceText(2.55f, 0.47f, "Street address (including apt. no.)"),
    FaceBox(kWinnerCity),
    FaceText(3.05f, 0.47f, "City or town, state or province, country, and ZIP or foreign"),
    FaceText(3.15f, 0.47f, "postal code"),
    FaceShaded(3.50f, 0.40f, 4.00f, 3.70f),
    // Numbered boxes
    FaceBox(0.22f, 3.70f, 0.54f, 5.20f), Number(0.22f, 3.70f, "1"),
    Caption(0.22f, 3.70f, "Reportable winnings"), Dollar(0.22f, 3.70f, 0.16f),
    FaceBox(0.22f, 5.20f, 0.54f, 6.70f), Number(0.22f, 5.20f, "2"),
    Caption(0.22f, 5.20f, "Date won"),
    FaceLine(0.39f, 5.65f, 0.41f, 5.65f), FaceLine(0.44f, 5.65f, 0.47f, 5.65f),
    FaceLine(0.51f, 5.65f, 0.53f, 5.65f),
    FaceLine(0.39f, 6.01f, 0.41f, 6.01f), FaceLine(0.44f, 6.01f, 0.47f, 6.01f),
    FaceLine(0.51f, 6.01f, 0.53f, 6.01f),
    FaceBox(0.54f, 3.70f, 0.86f, 5.20f), Number(0.54f, 3.70f, "3"),
    Caption(0.54f, 3.70f, "Type of wager"),
    FaceBox(0.54f, 5.20f, 0.86f, 6.70f), Number(0.54f, 5.20f, "4"),
    Caption(0.54f, 5.20f, "Federal income tax withheld"), Dollar(0.54f, 5.20f, 0.16f),
    FaceLine(0.54f, 5.20f, 0.54f, 6.70f, 2), FaceLine(0.87f, 5.20f, 0.87f, 6.70f, 2),
    FaceLine(0.54f, 5.20f, 0.86f, 5.20f, 2), FaceLine(0.54f, 6.71f, 0.86f, 6.71f, 2),
    FaceBox(0.86f, 3.70f, 1.18f, 5.20f), Number(0.86f, 3.70f, "5"),
    Caption(0.86f, 3.70f, "Transaction"),
    FaceBox(0.86f, 5.20f, 1.18f, 6.70f), Number(0.86f, 5.20f, "6"),
    Caption(0.86f, 5.20f, "Race"),
    FaceBox(1.18f, 3.70f, 1.50f, 5.20f), Number(1.18f, 3.70f, "7"),
    Caption(1.18f, 3.70f, "Winnings from identical wagers", 6), Dollar(1.18f, 3.70f, 0.16f),
    FaceBox(1.18f, 5.20f, 1.50f, 6.70f), Number(1.18f, 5.20f, "8"),
    Caption(1.18f, 5.20f, "Cashier"),
    FaceBox(1.50f, 3.70f, 2.00f, 5.20f), Number(1.50f, 3.70f, "9"),
    Caption(1.50f, 3.70f, "WINNER'S TIN", 6),
    FaceBox(1.50f, 5.20f, 2.00f, 6.70f), Number(1.50f, 5.20f, "10"),
    Caption(1.50f, 5.20f, "Window"),
    FaceBox(2.00f, 3.70f, 2.50f, 5.20f), Number(2.00f, 3.70f, "11"),
    Caption(2.00f, 3.70f, "First identification no."),
    FaceBox(2.00f, 5.20f, 2.50f, 6.70f), Number(2.00f, 5.20f, "12"),
    Caption(2.00f, 5.20f, "Second identification no."),
    FaceBox(2.50f, 3.70f, 3.00f, 5.20f), Number(2.50f, 3.70f, "13"),
    // On two lines: on one it would run into box 14.
    Caption(2.50f, 3.70f, "State/Payer's state"), Caption(2.60f, 3.70f, "identification no."),
    FaceBox(2.50f, 5.20f, 3.00f, 6.70f), Number(2.50f, 5.20f, "14"),
    Caption(2.50f, 5.20f, "State winnings"), Dollar(2.50f, 5.20f, 0.32f),
    FaceBox(3.00f, 3.70f, 3.50f, 5.20f), Number(3.00f, 3.70f, "15"),
    Caption(3.00f, 3.70f, "State income tax withheld"), Dollar(3.00f, 3.70f, 0.32f),
    FaceBox(3.00f, 5.20f, 3.50f, 6.70f), Number(3.00f, 5.20f, "16"),
    Caption(3.00f, 5.20f, "Local winnings"), Dollar(3.00f, 5.20f, 0.32f),
    FaceBox(3.50f, 3.70f, 4.00f, 5.20f), Number(3.50f, 3.70f, "17", 7),
    Caption(3.50f, 3.70f, "Local income tax withheld"), Dollar(3.50f, 3.70f, 0.32f),
    FaceBox(3.50f, 5.20f, 4.00f, 6.70f), Number(3.50f, 5.20f, "18", 7),
    Caption(3.50f, 5.20f, "Name of locality"),
    // Title column
    Title(0.22f, "OMB No. 1545-0238", 8),
    Title(0.37f, "Form W-2G", 12, true),
    Title(0.53f, "Certain", 9, true),
    Title(0.65f, "Gambling", 9, true),
    Title(0.77f, "Winnings", 9, true),
    Title(0.93f, "(Rev. December 2023)", 7),
    Title(1.05f, "For calendar year", 7),
    FaceText(1.17f, 7.38f, "20", 7),
    FaceText(1.16f, 7.63f, "{yy}"),
    FaceLine(1.29f, 7.52f, 1.29f, 7.85f, 0.5f),
    FaceLine(1.34f, 6.70f, 1.34f, 8.00f),
    FaceLine(4.00f, 6.70f, 4.00f, 8.00f),
    CopyLine(1.70f, "This information"),
    CopyLine(1.82f, "is being furnished"),
    CopyLine(1.94f, "to the Internal"),
    CopyLine(2.06f, "Revenue Service."),
    OnCopies(FaceLine(2.75f, 6.70f, 2.75f, 8.00f), "B"),
    CopyLine(2.82f, "Copy B", true, 10),
    CopyLine(2.96f, "Report this income", true),
    CopyLine(3.08f, "on your federal tax", true),
    // A hundredth lower from here: the "y" of "your" above would touch this line's "t".
    CopyLine(3.21f, "return. If this form", true),
    CopyLine(3.33f, "shows federal", true),
    CopyLine(3.45f, "income tax", true),
    CopyLine(3.57f, "withheld in box 4,", true),
    CopyLine(3.69f, "attach this copy", true),
    CopyLine(3.81f, "to your return", true),
    // Signature area
    FaceText(4.03f, 0.45f, "Under penalties of perjury, I declare that, to the best of my knowledge and belief, the name, address, and taxpayer identification number that I have furnished"),
    FaceText(4.13f, 0.45f, "correctly identify me as the recipient of this payment and any payments from identical wagers, and that no other person is entitled to any part of these payments."),
    FaceBold(4.45f, 0.50f, "Signature", 8),
    FaceBold(4.45f, 4.51f, "Date", 8),
    FaceLine(4.00f, 0.40f, 4.65f, 0.40f),
    FaceLine(4.65f, 0.40f, 4.65f, 8.00f),
    // Footer
    FaceText(4.70f, 0.40f, "Form", 8),
    FaceBold(4.68f, 0.68f, "W-2G", 10),
    FaceText(4.70f, 1.10f, "(Rev. 12-2023)"),
    FaceText(4.70f, 3.20f, "www.irs.gov/FormW2G"),
    FaceText(4.70f, 7.95f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              CopyHeading(2.82f, 8.00f, "C", "Copy C", "For Winner's", "Records"),
                              PayerCopyLegend(2.82f, 8.00f, "D", "Copy D", 3.15f),
                              StateCopyLegend(2.82f, 8.00f),
                              RecipientStateCopyLegend(2.82f, 8.00f));

// An amount left-aligned at its column on the PDF copy; on the printed copy right-aligned to
// end 1.00 in right of it, as the paper form's boxed amounts stand.
constexpr FillItem PdfAmount(float top, float left, int field) {
    return OnlyOn(FaceMedia::Pdf, {FillItem::Amount, top, left, {field}});
}
constexpr FillItem PaperAmount(float top, float left, int field) {
    return OnlyOn(FaceMedia::Paper,
                  FillRightAligned({FillItem::Amount, top, left + 1.00f, {field}}));
}

// Where the PDF draws the values (the CORRECTED mark moved right into its box at the default
// offsets): 0.20 in right of the shared positions.
constexpr FillItem kPdfFill[] = {
    {FillItem::Check, 0.02f, 2.93f, {f::kCorrected}},
    InBox({FillItem::AddressBlock, 0.55f, 0.60f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip}},
          {0.22f, 0.40f, 1.37f, 3.70f}),
    InBox({FillItem::PayerTin, 1.65f, 0.45f, {f::kPayerTin}}, {1.37f, 0.40f, 2.00f, 2.25f}),
    InBox({FillItem::Value, 1.65f, 2.10f, {f::kPayerPhone}}, {1.37f, 2.25f, 2.00f, 3.70f}),
    InBox({FillItem::Value, 2.16f, 0.60f, {f::kRecipientName}}, kWinnerName),
    InBox({FillItem::Value, 2.72f, 0.60f, {f::kRecipientStreet}}, kWinnerStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 3.28f, 0.60f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kWinnerCity)),
    PdfAmount(0.35f, 3.60f, f::kBox1), PaperAmount(0.35f, 3.60f, f::kBox1),
    InBox({FillItem::Value, 0.37f, 5.05f, {f::kBox2Month}}, {0.22f, 5.20f, 0.54f, 5.65f}),
    InBox({FillItem::Value, 0.37f, 5.40f, {f::kBox2Day}}, {0.22f, 5.65f, 0.54f, 6.01f}),
    InBox({FillItem::Value, 0.37f, 5.75f, {f::kBox2Year}}, {0.22f, 6.01f, 0.54f, 6.70f}),
    // A hundredth above the other values of its row: "Dog race track" keeps its descenders
    // clear of the box's bottom rule.
    InBox(FillChoice(0.67f, 3.60f, f::kBox3, kWagerNames), {0.54f, 3.70f, 0.86f, 5.20f}),
    PdfAmount(0.68f, 5.10f, f::kBox4), PaperAmount(0.68f, 5.10f, f::kBox4),
    InBox({FillItem::Value, 1.00f, 3.50f, {f::kBox5}}, {0.86f, 3.70f, 1.18f, 5.20f}),
    InBox({FillItem::Value, 1.00f, 5.00f, {f::kBox6}}, {0.86f, 5.20f, 1.18f, 6.70f}),
    PdfAmount(1.30f, 3.60f, f::kBox7), PaperAmount(1.30f, 3.60f, f::kBox7),
    InBox({FillItem::Value, 1.30f, 5.00f, {f::kBox8}}, {1.18f, 5.20f, 1.50f, 6.70f}),
    InBox({FillItem::RecipientTin, 1.72f, 3.50f, {f::kRecipientTin}}, {1.50f, 3.70f, 2.00f, 5.20f}),
    InBox({FillItem::Value, 1.72f, 5.00f, {f::kBox10}}, {1.50f, 5.20f, 2.00f, 6.70f}),
    InBox({FillItem::Value, 2.25f, 3.50f, {f::kBox11}}, {2.00f, 3.70f, 2.50f, 5.20f}),
    InBox({FillItem::Value, 2.25f, 5.00f, {f::kBox12}}, {2.00f, 5.20f, 2.50f, 6.70f}),
    InBox({FillItem::Value, 2.82f, 3.50f, {f::kBox13}}, {2.50f, 3.70f, 3.00f, 5.20f}),
    PdfAmount(2.82f, 5.10f, f::kBox14), PaperAmount(2.82f, 5.10f, f::kBox14),
    PdfAmount(3.30f, 3.60f, f::kBox15), PaperAmount(3.30f, 3.60f, f::kBox15),
    PdfAmount(3.30f, 5.10f, f::kBox16), PaperAmount(3.30f, 5.10f, f::kBox16),
    PdfAmount(3.80f, 3.60f, f::kBox17), PaperAmount(3.80f, 3.60f, f::kBox17),
    InBox({FillItem::Value, 3.80f, 5.00f, {f::kBox18}}, {3.50f, 5.20f, 4.00f, 6.70f}),
};
constexpr auto kFill = LessShift(kPdfFill, 0.0f, 0.20f);

// The IRS's instructions to the winner, from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.50f, true, "Box 1."},
    {0.30f, 0.90f, false, "The payer must furnish a"},
    {0.43f, 0.50f, false, "Form W-2G to you if you receive:"},
    {0.63f, 0.60f, false, "1. $1,200 or more in gambling"},
    {0.76f, 0.50f, false, "winnings from bingo or slot machines;"},
    {0.96f, 0.60f, false, "2. $1,500 or more in winnings (reduced by the"},
    {1.09f, 0.50f, false, "wager) from keno;"},
    {1.29f, 0.60f, false, "3. More than $5,000 in winnings (reduced by"},
    {1.42f, 0.50f, false, "the wager or buy-in) from a poker tournament;"},
    {1.62f, 0.60f, false, "4. $600 or more in gambling winnings (except winnings"},
    {1.75f, 0.50f, false, "from bingo, keno, slot machines, and poker tournaments) and"},
    {1.88f, 0.50f, false, "the payout is at least 300 times the amount of the wager; or"},
    {2.08f, 0.60f, false, "5. Any other gambling winnings subject"},
    {2.21f, 0.50f, false, "to federal income tax withholding."},
    {2.41f, 0.60f, false, "Generally, report all gambling winnings on the “Other"},
    {2.54f, 0.50f, false, "income” line of Schedule 1 (Form 1040). You can deduct"},
    {2.67f, 0.50f, false, "gambling losses as an itemized deduction, but you"},
    {2.80f, 0.50f, false, "cannot deduct more than your winnings. Keep an"},
    {2.93f, 0.50f, false, "accurate record of your winnings and losses, and be able"},
    {3.06f, 0.50f, false, "to prove those amounts with receipts, tickets, statements,"},
    {3.19f, 0.50f, false, "or similar items that you have saved. For additional"},
    {3.32f, 0.50f, false, "information, see Pub. 529, Pub. 525, and Pub. 505."},
    {0.25f, 4.25f, true, "Box 4."},
    {0.25f, 4.70f, false, "Any federal income tax withheld on these winnings"},
    {0.38f, 4.25f, false, "is shown in this box. Federal income tax must be withheld"},
    {0.51f, 4.25f, false, "at the rate of 24% on certain winnings less the wager."},
    {0.71f, 4.35f, false, "Certain winnings that are not subject to regular gambling"},
    {0.84f, 4.25f, false, "withholding may be subject to backup withholding at 24%"},
    {0.97f, 4.25f, false, "if you did not provide your TIN to the payer."},
    {1.17f, 4.35f, false, "Include the amount shown in box 4 on your Form 1040 or 1040-SR"},
    {1.30f, 4.25f, false, "as federal income tax withheld. If you had state or local income tax"},
    {1.43f, 4.25f, false, "withheld, see the instructions for your state or local tax return."},
    {1.63f, 4.25f, true, "Signature."},
    {1.63f, 4.95f, false, "You must sign Form W-2G if you are the"},
    {1.76f, 4.25f, false, "only person entitled to the winnings and the winnings"},
    {1.89f, 4.25f, false, "are subject to regular gambling withholding. Return"},
    {2.02f, 4.25f, false, "the signed form to the payer, who will give you your copies."},
    {2.22f, 4.25f, true, "Other winners."},
    {2.22f, 5.20f, false, "Prepare Form 5754, Statement by"},
    {2.35f, 4.25f, false, "Person(s) Receiving Gambling Winnings, if"},
    {2.48f, 4.25f, false, "another person is entitled to any part of these"},
    {2.61f, 4.25f, false, "winnings. Give Form 5754 to the payer, who"},
    {2.74f, 4.25f, false, "will prepare a Form W-2G for each winner."},
    {2.94f, 4.25f, true, "Future developments."},
    {2.94f, 5.60f, false, "For the latest information about"},
    {3.07f, 4.25f, false, "developments related to Form W-2G and its instructions,"},
    {3.20f, 4.25f, false, "such as legislation enacted after they were published,"},
    {3.33f, 4.25f, false, "go to www.irs.gov/FormW2G."},
};
// clang-format on

// On paper, where values keep their size, the payer's block starts nearer its box's left rule so
// a long city line ends inside the box rather than run into box 5.
constexpr FillOverride kPaperOverrides[] = {{f::kPayerName, 0.55f, 0.25f}};

// From payments of 2026 the IRS's minimum threshold for slot machines, bingo, keno and the other
// wagers is $2,000 (Form W-2G, Rev. January 2026); the rest of the text stands.
constexpr InstructionLine Raised2026(InstructionLine line) {
    constexpr std::pair<std::string_view, const char*> kRaised[] = {
        {"1. $1,200 or more in gambling", "1. $2,000 or more in gambling"},
        {"2. $1,500 or more in winnings (reduced by the",
         "2. $2,000 or more in winnings (reduced by the"},
        {"4. $600 or more in gambling winnings (except winnings",
         "4. $2,000 or more in gambling winnings (except winnings"},
    };
    for (const auto& [from, to] : kRaised)
        if (std::string_view(line.text) == from)
            line.text = to;
    return line;
}
constexpr auto kInstructions2026 = [] {
    std::array<InstructionLine, std::size(kInstructions)> lines{};
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = Raised2026(kInstructions[i]);
    return lines;
}();
constexpr FaceInstructions kWinnerInstructions{"Instructions to Winner", 0.05f, 0.50f, 12, 9,
                                               kInstructions};
constexpr FaceInstructions kWinnerInstructions2026{"Instructions to Winner", 0.05f, 0.50f, 12, 9,
                                                   kInstructions2026};
constexpr LaterInstructions kLaterInstructions[] = {{2026, kWinnerInstructions2026}};

const FormFace kW2g = {
    kFace,
    kFill,
    kWinnerInstructions,
    {0.0f, 0.02f, 0.20f, {}},
    // The printed face and its values stand 0.05 in further left, the instructions 0.10 in:
    // the title column and the instructions' lines end a quarter inch clear of the page's edge.
    {-0.05f, 0.0f, 0.15f, kPaperOverrides, 0.0f, -0.05f},
    kLaterInstructions,
};

} // namespace

const FormFace& FaceW2g() {
    return kW2g;
}

std::span<const char* const> W2gWagerNames() {
    return kWagerNames;
}
