// Form 1099-A (Acquisition or Abandonment of Secured Property, Rev. April 2025): Copy B and the
// borrower instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/1099a/RecordFields1099A.h"

#include <array>
#include <cstddef>

namespace {

namespace f = layout::f1099a;
using enum FaceAlign;

// The texts both outputs show, once each.
namespace text {
constexpr const char* kCorrected = "CORRECTED (if checked)";
constexpr const char* kCorrectedC = "CORRECTED";
constexpr const char* kVoid = "VOID";
constexpr const char* kLender1 =
    "LENDER'S name, street address, city or town, state or province, country, ZIP or";
constexpr const char* kLender2 = "foreign postal code, and telephone no.";
constexpr const char* kLenderTin = "LENDER'S TIN";
constexpr const char* kBorrowerTin = "BORROWER'S TIN";
constexpr const char* kName = "BORROWER'S name";
constexpr const char* kStreet = "Street address (including apt. no.)";
constexpr const char* kCity =
    "City or town, state or province, country, and ZIP or foreign postal code";
constexpr const char* kAccount = "Account number (see instructions)";
constexpr const char* kOmb = "OMB No. 1545-0877";
constexpr const char* kRevision = "(Rev. April 2025)";
constexpr const char* kCalendarYear = "For calendar year";
constexpr const char* kTitle[] = {"Acquisition or", "Abandonment of", "Secured Property"};
constexpr const char* kBox1[] = {"Date of lender's acquisition or", "knowledge of abandonment"};
constexpr const char* kBox2 = "Balance of principal";
constexpr const char* kBox4 = "Fair market value of property";
constexpr const char* kBox5[] = {"If checked, the borrower was personally liable for repayment",
                                 "of the debt"};
constexpr const char* kBox6 = "Description of property";
constexpr const char* kLegendB[] = {
    "This is important tax", "information and is being", "furnished to the IRS. If",
    "you are required to file a", "return, a negligence", "penalty or other", "sanction may be",
    "imposed on you if", "taxable income results", "from this transaction",
    "and the IRS determines", "that it has not been", "reported."};
// Copy C: the privacy notice, plain lines first.
constexpr const char* kLegendC[] = {"For Privacy Act", "and Paperwork", "Reduction Act",
                                    "Notice, see the", "{year} General", "Instructions for",
                                    "Forms 1099,", "1098, 3921, 3922,", "5498, and W-2G."};
constexpr const char* kFooterRevision = "(Rev. 4-2025)";
constexpr const char* kKeep = "(keep for your records)";
constexpr const char* kWeb = "www.irs.gov/Form1099A";
constexpr const char* kTreasury = "Department of the Treasury - Internal Revenue Service";
} // namespace text

// The PDF copy's face.
namespace pdf {

constexpr FaceRect kLender{0.22f, 0.30f, 1.47f, 3.90f};
constexpr FaceRect kLenderTin{1.47f, 0.30f, 1.89f, 2.10f};
constexpr FaceRect kBorrowerTin{1.47f, 2.10f, 1.89f, 3.90f};
constexpr FaceRect kName{1.89f, 0.30f, 2.39f, 3.90f};
constexpr FaceRect kStreet{2.39f, 0.30f, 2.89f, 3.90f};
constexpr FaceRect kCity{2.89f, 0.30f, 3.39f, 3.90f};
constexpr FaceRect kAccount{3.39f, 0.30f, 3.79f, 3.90f};
constexpr FaceRect kBox1{1.37f, 3.90f, 1.87f, 5.35f}; // closed by its neighbours
constexpr FaceRect kBox2{1.37f, 5.35f, 1.87f, 6.80f};
constexpr FaceRect kBox4{1.87f, 5.35f, 2.47f, 6.80f};
constexpr FaceRect kBox5{2.47f, 3.90f, 2.80f, 6.80f};
constexpr FaceRect kBox6{2.80f, 3.90f, 3.79f, 6.80f};

constexpr FaceItem Legend(int line) {
    return OnCopies(FaceText(1.92f + 0.13f * static_cast<float>(line), 8.10f,
                             text::kLegendB[line], 8, FaceFont::Regular, Right),
                    "B");
}
constexpr FaceItem LegendC(int line) {
    return OnCopies(FaceText(1.92f + 0.13f * static_cast<float>(line), 8.10f,
                             text::kLegendC[line], 8,
                             line >= 4 ? FaceFont::Bold : FaceFont::Regular, Right),
                    "C");
}

// clang-format off
constexpr FaceItem kFace[] = {
    OnCopies(FaceCheckBox(0.05f, 3.09f, 0.15f), "B"),
    OnCopies(FaceText(0.06f, 3.29f, text::kCorrected, 8), "B"),
    OnCopies(FaceCheckBox(0.05f, 2.29f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.49f, text::kVoid, 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 3.09f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 3.29f, text::kCorrectedC, 8), "C"),
    InBlock(FaceBox(kLender)),
    InBlock(FaceText(0.27f, 0.35f, text::kLender1)),
    InBlock(FaceText(0.37f, 0.35f, text::kLender2)),
    InBlock(FaceBox(kLenderTin)),
    InBlock(FaceText(1.52f, 0.35f, text::kLenderTin)),
    InBlock(FaceBox(kBorrowerTin)),
    InBlock(FaceText(1.52f, 2.15f, text::kBorrowerTin)),
    InBlock(FaceBox(kName)),
    InBlock(FaceText(1.94f, 0.35f, text::kName)),
    InBlock(FaceBox(kStreet)),
    InBlock(FaceText(2.44f, 0.35f, text::kStreet)),
    InBlock(FaceBox(kCity)),
    InBlock(FaceLine(2.89f, 0.30f, 3.39f, 0.30f)),
    InBlock(FaceText(2.94f, 0.35f, text::kCity)),
    FaceBox(kAccount),
    FaceText(3.44f, 0.35f, text::kAccount),
    FaceShaded(0.22f, 3.90f, 1.37f, 5.35f),
    FaceBox(0.22f, 5.35f, 1.37f, 6.35f),
    FaceText(0.27f, 5.85f, text::kOmb, 7, FaceFont::Regular, Center),
    FaceText(0.54f, 5.43f, "Form"),
    FaceBold(0.48f, 5.72f, "1099-A", 12),
    FaceText(0.77f, 5.85f, text::kRevision, 7, FaceFont::Regular, Center),
    FaceLine(0.92f, 5.35f, 0.92f, 6.35f),
    FaceText(1.01f, 5.85f, text::kCalendarYear, 7, FaceFont::Regular, Center),
    FaceText(1.16f, 5.65f, "20"),
    FaceText(1.16f, 5.86f, "{yy}"),
    FaceLine(1.29f, 5.80f, 1.29f, 6.10f),
    FaceBold(0.42f, 8.10f, text::kTitle[0], 12, Right),
    FaceBold(0.60f, 8.10f, text::kTitle[1], 12, Right),
    FaceBold(0.78f, 8.10f, text::kTitle[2], 12, Right),
    FaceLine(1.37f, 6.35f, 1.37f, 8.10f),
    FaceBold(1.39f, 3.95f, "1"),
    FaceText(1.39f, 4.04f, text::kBox1[0]),
    FaceText(1.49f, 4.04f, text::kBox1[1]),
    FaceBox(kBox2),
    FaceBold(1.39f, 5.40f, "2"),
    FaceText(1.39f, 5.49f, text::kBox2),
    FaceShaded(1.87f, 3.90f, 2.47f, 5.35f),
    FaceBold(1.89f, 3.95f, "3"),
    FaceBox(kBox4),
    FaceBold(1.89f, 5.40f, "4"),
    FaceText(1.89f, 5.49f, text::kBox4),
    FaceText(2.25f, 5.40f, "$", 10),
    FaceBox(kBox5),
    FaceBold(2.50f, 3.95f, "5"),
    FaceText(2.50f, 4.04f, text::kBox5[0]),
    FaceText(2.62f, 4.04f, text::kBox5[1]),
    FaceCheckBox(2.62f, 6.49f, 0.14f),
    FaceBox(kBox6),
    FaceBold(2.83f, 3.95f, "6"),
    FaceText(2.83f, 4.04f, text::kBox6),
    OnCopies(FaceBold(1.42f, 8.10f, "Copy B", 10, Right), "B"),
    OnCopies(FaceBold(1.62f, 8.10f, "For Borrower", 9, Right), "B"),
    Legend(0), Legend(1), Legend(2), Legend(3), Legend(4), Legend(5), Legend(6),
    Legend(7), Legend(8), Legend(9), Legend(10), Legend(11), Legend(12),
    OnCopies(FaceBold(1.42f, 8.10f, "Copy C", 10, Right), "C"),
    OnCopies(FaceBold(1.62f, 8.10f, "For Lender", 9, Right), "C"),
    LegendC(0), LegendC(1), LegendC(2), LegendC(3), LegendC(4), LegendC(5), LegendC(6),
    LegendC(7), LegendC(8),
    FaceLine(3.79f, 6.80f, 3.79f, 8.10f),
    FaceText(3.84f, 0.40f, "Form", 8),
    FaceBold(3.82f, 0.67f, "1099-A", 10),
    FaceText(3.84f, 1.35f, text::kFooterRevision),
    OnCopies(FaceText(3.84f, 2.30f, text::kKeep), "B"),
    OnCopies(FaceText(3.84f, 3.95f, text::kWeb), "B"),
    FaceText(3.84f, 7.75f, text::kTreasury, 7, FaceFont::Regular, Right),
};

// From the data offsets (the page adds 0.11 in to the left one).
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.19f, 2.72f, {f::kCorrected}}, {0.05f, 3.09f, 0.20f, 3.24f}),
    InBox({FillItem::AddressWithPhone, 0.68f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kLender),
    InBox({FillItem::PayerTin, 1.85f, 0.00f, {f::kPayerTin}}, kLenderTin),
    InBox({FillItem::RecipientTin, 1.85f, 1.90f, {f::kRecipientTin}}, kBorrowerTin),
    // The borrower, the account and boxes 1 to 6 in the boxes this face gives them.
    InBox({FillItem::Lines, 2.23f, 0.00f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.73f, 0.00f, {f::kRecipientStreet}}, kStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 3.23f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kCity)),
    InBox({FillItem::Value, 3.70f, 0.00f, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Date, 1.76f, 3.54f, {f::kBox1}}, kBox1),
    InBox({FillItem::Amount, 1.76f, 5.04f, {f::kBox2}}, kBox2),
    InBox({FillItem::Amount, 2.39f, 5.14f, {f::kBox4}}, kBox4),
    InBox({FillItem::Check, 2.78f, 6.11f, {f::kBox5}}, {2.62f, 6.49f, 2.76f, 6.63f}),
    InBox({FillItem::Lines, 3.11f, 3.54f, {f::kBox6}}, kBox6),
};
// clang-format on

// The Copy C void mark is the one fill item both outputs share; the PDF puts it here.
constexpr FillOverride kOverrides[] = {{f::kVoid, 0.19f, 1.92f}};

} // namespace pdf

// The printed copy's face: three stand on a letter sheet, so its rows are tighter than the
// PDF's. Columns are the page's.
namespace paper {

// The blocks take the sizes the PDF copy sets them at: the lender's holds six lines at 8 points
// (a name and a street of two lines each), the borrower's name, street and account rows two
// lines below their caption. The face runs that much lower than the other forms' three to a
// sheet; the TINs' row holds its one line.
constexpr FaceRect kLender{0.22f, 0.22f, 1.27f, 3.62f};
constexpr FaceRect kLenderTin{1.27f, 0.22f, 1.57f, 1.92f};
constexpr FaceRect kBorrowerTin{1.27f, 1.92f, 1.57f, 3.62f};
constexpr FaceRect kName{1.57f, 0.22f, 2.05f, 3.62f};
constexpr FaceRect kStreet{2.05f, 0.22f, 2.48f, 3.62f};
constexpr FaceRect kCity{2.48f, 0.22f, 2.80f, 3.62f};
constexpr FaceRect kAccount{2.80f, 0.22f, 3.18f, 3.62f};
constexpr FaceRect kBox1{1.07f, 3.62f, 1.57f, 5.02f};
constexpr FaceRect kBox2{1.07f, 5.02f, 1.57f, 6.42f};
constexpr FaceRect kBox3{1.57f, 3.62f, 2.05f, 5.02f};
constexpr FaceRect kBox4{1.57f, 5.02f, 2.05f, 6.42f};
constexpr FaceRect kBox5{2.05f, 3.62f, 2.37f, 6.42f};
constexpr FaceRect kBox6{2.37f, 3.62f, 3.18f, 6.42f};
constexpr FaceRect kBox5Square{2.20f, 5.77f, 2.34f, 5.91f};

constexpr float kLegendRight = 7.52f;

constexpr FaceItem P(FaceItem item) {
    return OnlyOn(FaceMedia::Paper, item);
}
// A caption line of the left column or of a box, 6 points.
constexpr FaceItem Caption(float top, float left, const char* line) {
    return P(FaceText(top, left, line, 6));
}
constexpr FaceItem Legend(int line) {
    return P(OnCopies(FaceText(1.57f + 0.10f * static_cast<float>(line), kLegendRight,
                               text::kLegendB[line], 6, FaceFont::Regular, Right),
                      "B"));
}
constexpr FaceItem LegendC(int line) {
    return P(OnCopies(FaceText(1.65f + 0.14f * static_cast<float>(line), kLegendRight,
                               text::kLegendC[line], 8,
                               line >= 4 ? FaceFont::Bold : FaceFont::Regular, Right),
                      "C"));
}

// clang-format off
constexpr FaceItem kFace[] = {
    P(OnCopies(FaceCheckBox(0.05f, 2.90f, 0.139f), "B")),
    P(OnCopies(FaceText(0.06f, 3.11f, text::kCorrected, 9), "B")),
    P(OnCopies(FaceCheckBox(0.05f, 2.10f, 0.139f), "C")),
    P(OnCopies(FaceText(0.06f, 2.30f, text::kVoid, 9), "C")),
    P(OnCopies(FaceCheckBox(0.05f, 2.90f, 0.139f), "C")),
    P(OnCopies(FaceText(0.06f, 3.11f, text::kCorrectedC, 9), "C")),
    P(InBlock(FaceBox(kLender))),
    InBlock(Caption(0.27f, 0.27f, text::kLender1)),
    InBlock(Caption(0.36f, 0.27f, text::kLender2)),
    P(InBlock(FaceBox(kLenderTin))),
    InBlock(Caption(1.32f, 0.27f, text::kLenderTin)),
    P(InBlock(FaceBox(kBorrowerTin))),
    InBlock(Caption(1.32f, 1.97f, text::kBorrowerTin)),
    P(InBlock(FaceLine(1.57f, 0.22f, 2.80f, 0.22f))),
    // Rules between the borrower's rows, as the IRS form has them.
    P(InBlock(FaceLine(2.05f, 0.22f, 2.05f, 3.62f))),
    P(InBlock(FaceLine(2.48f, 0.22f, 2.48f, 3.62f))),
    InBlock(Caption(1.62f, 0.27f, text::kName)),
    InBlock(Caption(2.10f, 0.27f, text::kStreet)),
    InBlock(Caption(2.53f, 0.27f, text::kCity)),
    P(FaceBox(kAccount)),
    Caption(2.85f, 0.27f, text::kAccount),
    P(FaceShaded(0.22f, 3.62f, 1.07f, 5.02f)),
    P(FaceBox(0.22f, 5.02f, 1.07f, 6.02f)),
    P(FaceText(0.27f, 5.52f, text::kOmb, 7, FaceFont::Regular, Center)),
    P(FaceText(0.43f, 5.14f, "Form")),
    P(FaceBold(0.38f, 5.42f, "1099-A", 11)),
    P(FaceText(0.58f, 5.52f, text::kRevision, 7, FaceFont::Regular, Center)),
    P(FaceLine(0.72f, 5.02f, 0.72f, 6.02f)),
    P(FaceText(0.76f, 5.52f, text::kCalendarYear, 7, FaceFont::Regular, Center)),
    P(FaceText(0.91f, 5.36f, "20")),
    P(FaceText(0.91f, 5.53f, "{yy}")),
    P(FaceLine(1.04f, 5.32f, 1.04f, 5.72f)),
    P(FaceBold(0.32f, kLegendRight, text::kTitle[0], 12, Right)),
    P(FaceBold(0.52f, kLegendRight, text::kTitle[1], 12, Right)),
    P(FaceBold(0.72f, kLegendRight, text::kTitle[2], 12, Right)),
    P(FaceLine(1.07f, 6.02f, 1.07f, kLegendRight)),
    P(FaceBox(kBox1)),
    Caption(1.09f, 3.67f, "1"),
    Caption(1.09f, 3.77f, text::kBox1[0]),
    Caption(1.19f, 3.77f, text::kBox1[1]),
    P(FaceBox(kBox2)),
    Caption(1.09f, 5.07f, "2"),
    Caption(1.09f, 5.17f, text::kBox2),
    // Box 3 is reserved: shaded, its number on the shading.
    P(FaceShaded(kBox3)),
    Caption(1.59f, 3.67f, "3"),
    P(FaceBox(kBox4)),
    Caption(1.59f, 5.07f, "4"),
    Caption(1.59f, 5.17f, text::kBox4),
    P(FaceText(1.87f, 5.07f, "$", 10)),
    P(FaceBox(kBox5)),
    Caption(2.07f, 3.67f, "5"),
    Caption(2.07f, 3.77f, text::kBox5[0]),
    Caption(2.17f, 3.77f, text::kBox5[1]),
    P(FaceCheckBox(kBox5Square.top, kBox5Square.left, 0.139f)),
    P(FaceBox(kBox6)),
    Caption(2.39f, 3.67f, "6"),
    Caption(2.39f, 3.77f, text::kBox6),
    P(OnCopies(FaceBold(1.12f, kLegendRight, "Copy B", 9, Right), "B")),
    P(OnCopies(FaceBold(1.32f, kLegendRight, "For Borrower", 9, Right), "B")),
    Legend(0), Legend(1), Legend(2), Legend(3), Legend(4), Legend(5), Legend(6),
    Legend(7), Legend(8), Legend(9), Legend(10), Legend(11), Legend(12),
    P(OnCopies(FaceBold(1.12f, kLegendRight, "Copy C", 9, Right), "C")),
    P(OnCopies(FaceBold(1.32f, kLegendRight, "For Lender", 9, Right), "C")),
    LegendC(0), LegendC(1), LegendC(2), LegendC(3), LegendC(4), LegendC(5), LegendC(6),
    LegendC(7), LegendC(8),
    P(FaceLine(3.18f, 6.42f, 3.18f, kLegendRight)),
    P(FaceText(3.23f, 0.22f, "Form", 8)),
    P(FaceBold(3.21f, 0.50f, "1099-A", 10)),
    P(FaceText(3.23f, 1.12f, text::kFooterRevision, 8)),
    P(OnCopies(FaceText(3.23f, 2.07f, text::kKeep, 8), "B")),
    P(OnCopies(FaceText(3.23f, 3.67f, text::kWeb), "B")),
    P(FaceText(3.23f, kLegendRight, text::kTreasury, 7, FaceFont::Regular, Right)),
};

constexpr FillItem P(FillItem item) {
    return OnlyOn(FaceMedia::Paper, item);
}

// From the data offsets: at the default offsets (top 1 0.12 in, left 0.30 in) a value stands
// 0.02 in lower than given here below the face top and 0.30 in right of the page's edge.
constexpr FillItem kFill[] = {
    // The Copy C void mark, the one item both outputs share (the PDF's placement moves it).
    // The marks at 9 points, from the top of their square, stand inside it.
    FillSized(InBox({FillItem::Check, 0.03f, 1.83f, {f::kVoid}, "C"},
                    {0.05f, 2.10f, 0.19f, 2.24f}), 9),
    P(FillSized(InBox({FillItem::Check, 0.03f, 2.63f, {f::kCorrected}},
                      {0.05f, 2.90f, 0.19f, 3.04f}), 9)),
    P(InBox({FillItem::AddressWithPhone, 0.46f, 0.00f,
             {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
              f::kPayerPhone}}, kLender)),
    P(InBox({FillItem::PayerTin, 1.39f, 0.00f, {f::kPayerTin}}, kLenderTin)),
    P(InBox({FillItem::RecipientTin, 1.39f, 1.70f, {f::kRecipientTin}}, kBorrowerTin)),
    P(InBox({FillItem::Lines, 1.72f, 0.00f, {f::kRecipientName}}, kName)),
    P(InBox({FillItem::Value, 2.19f, 0.00f, {f::kRecipientStreet}}, kStreet)),
    // The city box holds one line: a Canadian address's country follows its postal code.
    P(CountryOnCityLine(InBox({FillItem::CityStateZip, 2.63f, 0.00f,
                               {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                              kCity))),
    P(InBox({FillItem::Value, 2.95f, 0.00f, {f::kAccountNumber}}, kAccount)),
    P(InBox({FillItem::Date, 1.39f, 3.70f, {f::kBox1}}, kBox1)),
    P(InBox({FillItem::Amount, 1.39f, 4.90f, {f::kBox2}}, kBox2)),
    P(InBox({FillItem::Amount, 1.86f, 4.90f, {f::kBox4}}, kBox4)),
    P(InBox({FillItem::Check, 2.20f, 5.50f, {f::kBox5}}, kBox5Square)),
    P(InBox({FillItem::Lines, 2.50f, 3.40f, {f::kBox6}}, kBox6)),
};
// clang-format on

} // namespace paper

// The PDF's table, each item its own, then the printed copy's.
template <class Item, std::size_t N, std::size_t M>
constexpr std::array<Item, N + M> Concat(const Item (&first)[N], const Item (&second)[M],
                                         FaceMedia firstMedia) {
    std::array<Item, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = first[i];
        out[i].media = firstMedia;
    }
    for (std::size_t i = 0; i < M; ++i)
        out[N + i] = second[i];
    return out;
}

constexpr auto kFace = Concat(pdf::kFace, paper::kFace, FaceMedia::Pdf);
constexpr auto kFill = Concat(pdf::kFill, paper::kFill, FaceMedia::Pdf);

constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.30f, false, "Certain lenders who acquire an interest in property that was security for a loan"},
    {0.41f, 0.30f, false, "or who have reason to know that such property has been abandoned must"},
    {0.52f, 0.30f, false, "provide you with this statement. You may have reportable income or loss"},
    {0.63f, 0.30f, false, "because of such acquisition or abandonment. Gain or loss from an acquisition"},
    {0.74f, 0.30f, false, "generally is measured by the difference between your adjusted basis in the"},
    {0.85f, 0.30f, false, "property and the amount of your debt canceled in exchange for the property or,"},
    {0.96f, 0.30f, false, "if greater, the sale proceeds. If you abandoned the property, you may have"},
    {1.07f, 0.30f, false, "income from the discharge of indebtedness in the amount of the unpaid balance"},
    {1.18f, 0.30f, false, "of your canceled debt. The tax consequences of abandoning property depend on"},
    {1.29f, 0.30f, false, "whether or not you were personally liable for the debt. Losses on acquisitions"},
    {1.40f, 0.30f, false, "or abandonments of property held for personal use are not deductible. See"},
    {1.51f, 0.30f, false, "Pub. 4681 for information about your tax consequences."},
    {1.64f, 0.40f, false, "Property means any real property (such as a personal residence), any"},
    {1.75f, 0.30f, false, "intangible property, and tangible personal property that is held for"},
    {1.86f, 0.30f, false, "investment or used in a trade or business."},
    {1.99f, 0.40f, false, "If you borrowed money on this property with someone else, each of you"},
    {2.10f, 0.30f, false, "should receive this statement."},
    {2.23f, 0.30f, true, "Borrower’s taxpayer identification number (TIN)."},
    {2.23f, 2.66f, false, "For"},
    {2.34f, 0.30f, false, "your protection, this form may show only the last four digits of your TIN"},
    {2.45f, 0.30f, false, "(SSN, ITIN, ATIN, or EIN). However, the issuer has reported your complete"},
    {2.56f, 0.30f, false, "TIN to the IRS."},
    {2.69f, 0.30f, true, "Account number."},
    {2.69f, 1.15f, false, "May show an account or other unique"},
    {2.80f, 0.30f, false, "number the lender assigned to distinguish your account."},
    {0.25f, 4.20f, true, "Box 1."},
    {0.25f, 4.60f, false, "For a lender’s acquisition of property that was security for a"},
    {0.36f, 4.20f, false, "loan, the date shown generally is the earlier of the date title was"},
    {0.47f, 4.20f, false, "transferred to the lender or the date possession and the burdens and"},
    {0.58f, 4.20f, false, "benefits of ownership were transferred to the lender. This may be the date"},
    {0.69f, 4.20f, false, "of a foreclosure or execution sale or the date your right of redemption or"},
    {0.80f, 4.20f, false, "objection expired. For an abandonment, the date shown is the date on"},
    {0.91f, 4.20f, false, "which the lender first knew or had reason to know that the property was"},
    {1.02f, 4.20f, false, "abandoned or the date of a foreclosure, execution, or similar sale."},
    {1.15f, 4.20f, true, "Box 2."},
    {1.15f, 4.60f, false, "Shows the debt (principal only) owed to the lender on the loan"},
    {1.26f, 4.20f, false, "when the interest in the property was acquired by the lender or on the"},
    {1.37f, 4.20f, false, "date the lender first knew or had reason to know that the property was"},
    {1.48f, 4.20f, false, "abandoned."},
    {1.61f, 4.20f, true, "Box 4."},
    {1.61f, 4.60f, false, "Shows the fair market value of the property. If the amount in"},
    {1.72f, 4.20f, false, "box 4 is less than the amount in box 2, and your debt is canceled, you"},
    {1.83f, 4.20f, false, "may have cancellation of debt income. If the property was your main"},
    {1.94f, 4.20f, false, "home, see Pub. 523 to figure any taxable gain or ordinary income."},
    {2.07f, 4.20f, true, "Box 5."},
    {2.07f, 4.60f, false, "Shows whether you were personally liable for repayment of the"},
    {2.18f, 4.20f, false, "debt when the debt was created or, if modified, at the time of the last"},
    {2.29f, 4.20f, false, "modification."},
    {2.42f, 4.20f, true, "Box 6."},
    {2.42f, 4.60f, false, "Shows the description of the property acquired by the lender or"},
    {2.53f, 4.20f, false, "abandoned by you. If “CCC” is shown, the form was issued by the"},
    {2.64f, 4.20f, false, "Commodity Credit Corporation for a loan on an agricultural"},
    {2.75f, 4.20f, false, "commodity."},
};
// clang-format on

const FormFace kFace1099A = {
    kFace,
    kFill,
    {"Instructions for Borrower", 0.05f, 0.30f, 12, 7, kInstructions},
    {0, 0, 0, pdf::kOverrides},
    {},
};

} // namespace

const FormFace& Face1099A() {
    return kFace1099A;
}
