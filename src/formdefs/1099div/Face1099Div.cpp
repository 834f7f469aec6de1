// Form 1099-DIV (Dividends and Distributions, Rev. January 2024): Copy B and the recipient
// instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099div/RecordFields1099Div.h"

namespace {

namespace f = layout::f1099div;
using enum FaceAlign;

constexpr FaceRect kPayer{0.22f, 0.42f, 1.65f, 3.82f};
constexpr FaceRect kPayerTin{1.65f, 0.42f, 2.30f, 2.12f};
constexpr FaceRect kRecipientTin{1.65f, 2.12f, 2.30f, 3.82f};
// The recipient's name, street and city line each in a row of its own (Rev. January 2024).
constexpr FaceRect kRecipientName{2.30f, 0.42f, 2.93f, 3.82f};
constexpr FaceRect kRecipientStreet{2.93f, 0.42f, 3.37f, 3.82f};
constexpr FaceRect kRecipientCity{3.37f, 0.42f, 3.81f, 3.82f};
constexpr FaceRect kBox11{3.81f, 3.02f, 4.30f, 3.82f};
constexpr FaceRect kAccount{4.30f, 0.42f, 4.81f, 3.82f};
// Copy C: the account box ends where the second TIN notice box begins.
constexpr FaceRect kAccountCopyC{4.30f, 0.42f, 4.81f, 3.22f};
constexpr FaceRect kSecondTinNotice{4.30f, 3.22f, 4.81f, 3.82f};
constexpr FaceRect kSecondTinSquare{4.55f, 3.44f, 4.70f, 3.59f};
constexpr FaceRect kBox1a{0.22f, 3.82f, 0.72f, 5.27f};
constexpr FaceRect kBox1b{0.72f, 3.82f, 1.22f, 5.27f};
constexpr FaceRect kBox2a{1.22f, 3.82f, 1.65f, 5.27f};
constexpr FaceRect kBox2b{1.22f, 5.27f, 1.65f, 6.72f};
constexpr FaceRect kBox2c{1.65f, 3.82f, 1.98f, 5.27f};
constexpr FaceRect kBox2d{1.65f, 5.27f, 1.98f, 6.72f};
constexpr FaceRect kBox2e{1.98f, 3.82f, 2.31f, 5.27f};
constexpr FaceRect kBox2f{1.98f, 5.27f, 2.31f, 6.72f};
constexpr FaceRect kBox3{2.31f, 3.82f, 2.64f, 5.27f};
constexpr FaceRect kBox4{2.31f, 5.27f, 2.64f, 6.72f};
constexpr FaceRect kBox5{2.64f, 3.82f, 2.98f, 5.27f};
constexpr FaceRect kBox6{2.64f, 5.27f, 2.98f, 6.72f};
constexpr FaceRect kBox7{2.98f, 3.82f, 3.47f, 5.27f};
constexpr FaceRect kBox8{2.98f, 5.27f, 3.47f, 6.72f};
constexpr FaceRect kBox9{3.47f, 3.82f, 3.81f, 5.27f};
constexpr FaceRect kBox10{3.47f, 5.27f, 3.81f, 6.72f};
constexpr FaceRect kBox12{3.81f, 3.82f, 4.30f, 5.27f};
constexpr FaceRect kBox13{3.81f, 5.27f, 4.30f, 6.72f};
constexpr FaceRect kBox14{4.30f, 3.82f, 4.81f, 4.26f};
constexpr FaceRect kBox15{4.30f, 4.26f, 4.81f, 5.27f};
constexpr FaceRect kBox16{4.30f, 5.27f, 4.81f, 6.72f};

// The two state lines of boxes 14 to 16.
constexpr FaceRect FirstLine(FaceRect r) {
    return {r.top, r.left, 4.61f, r.right};
}
constexpr FaceRect SecondLine(FaceRect r) {
    return {4.64f, r.left, r.bottom, r.right};
}

constexpr FaceItem Legend(float top, const char* text) {
    return OnCopies(FaceText(top, 7.82f, text, 8, FaceFont::Regular, Right), "B");
}

// A box with its number, caption and "$" (none where `dollar` is negative).
#define PW_BOX(rect, number, numberLeft, caption, dollarTop)                                     \
    FaceBox(rect), FaceBold(rect.top + 0.02f, numberLeft, number),                               \
        FaceText(rect.top + 0.02f, rect.left + 0.20f, caption),                                  \
        FaceText(dollarTop, rect.left + 0.05f, "$", 10)

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8),
    InBlock(FaceBox(kPayer)),
    InBlock(FaceText(0.27f, 0.47f, "PAYER'S name, street address, city or town, state or province, country, ZIP")),
    InBlock(FaceText(0.38f, 0.47f, "or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kPayerTin)),
    InBlock(FaceText(1.70f, 0.47f, "PAYER'S TIN")),
    InBlock(FaceBox(kRecipientTin)),
    InBlock(FaceText(1.70f, 2.17f, "RECIPIENT'S TIN")),
    InBlock(FaceBox(kRecipientName)),
    InBlock(FaceLine(2.30f, 0.42f, 3.81f, 0.42f)),
    InBlock(FaceText(2.33f, 0.47f, "RECIPIENT'S name")),
    InBlock(FaceBox(kRecipientStreet)),
    InBlock(FaceText(2.96f, 0.47f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kRecipientCity)),
    InBlock(FaceText(3.40f, 0.47f, "City or town, state or province, country, and ZIP or foreign postal code", 6)),
    // The shading left of box 11 and box 4's heavy frame are Copy B's alone.
    OnCopies(FaceShaded(3.81f, 0.42f, 4.30f, 3.02f), "B"),
    FaceBox(kBox11),
    FaceBold(3.86f, 3.07f, "11"),
    FaceText(3.86f, 3.22f, "FATCA filing"),
    FaceText(3.97f, 3.22f, "requirement"),
    FaceCheckBox(4.12f, 3.35f, 0.12f),
    OnCopies(FaceBox(kAccount), "B12"),
    OnCopies(FaceBox(kAccountCopyC), "C"),
    OnCopies(FaceBox(kSecondTinNotice), "C"),
    OnCopies(FaceText(4.35f, 3.27f, "2nd TIN not."), "C"),
    OnCopies(FaceCheckBox(kSecondTinSquare.top, kSecondTinSquare.left,
                          kSecondTinSquare.right - kSecondTinSquare.left), "C"),
    FaceText(4.35f, 0.47f, "Account number (see instructions)"),
    PW_BOX(kBox1a, "1a", 3.87f, "Total ordinary dividends", 0.49f),
    PW_BOX(kBox1b, "1b", 3.87f, "Qualified dividends", 0.99f),
    FaceBox(0.22f, 5.27f, 1.22f, 6.27f),
    FaceText(0.27f, 5.77f, "OMB No. 1545-0110", 7, FaceFont::Regular, Center),
    FaceText(0.50f, 5.35f, "Form", 8),
    FaceBold(0.48f, 5.64f, "1099-DIV", 10),
    FaceText(0.74f, 5.77f, "(Rev. January 2024)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.27f, 0.88f, 6.27f),
    FaceText(0.92f, 5.77f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.67f, "{year}"),
    FaceLine(1.19f, 5.52f, 1.19f, 6.02f),
    FaceBold(0.42f, 7.87f, "Dividends and", 12, Right),
    FaceBold(0.62f, 7.87f, "Distributions", 12, Right),
    FaceLine(1.22f, 6.27f, 1.22f, 7.87f),
    PW_BOX(kBox2a, "2a", 3.87f, "Total capital gain distr.", 1.49f),
    PW_BOX(kBox2b, "2b", 5.32f, "Unrecap. Sec. 1250 gain", 1.49f),
    PW_BOX(kBox2c, "2c", 3.87f, "Section 1202 gain", 1.81f),
    PW_BOX(kBox2d, "2d", 5.32f, "Collectibles (28%) gain", 1.81f),
    FaceBox(kBox2e), FaceBold(2.00f, 3.87f, "2e"),
    FaceText(2.00f, 4.02f, "Section 897 ordinary dividends", 6),
    FaceText(2.14f, 3.87f, "$", 10),
    PW_BOX(kBox2f, "2f", 5.32f, "Section 897 capital gain", 2.14f),
    PW_BOX(kBox3, "3", 3.87f, "Nondividend distributions", 2.47f),
    PW_BOX(kBox4, "4", 5.32f, "Federal income tax withheld", 2.47f),
    OnCopies(FaceLine(2.31f, 5.27f, 2.31f, 6.72f, 2), "B"),
    OnCopies(FaceLine(2.31f, 5.28f, 2.64f, 5.28f, 2), "B"),
    OnCopies(FaceLine(2.64f, 5.27f, 2.64f, 6.72f, 2), "B"),
    OnCopies(FaceLine(2.31f, 6.71f, 2.64f, 6.71f, 2), "B"),
    PW_BOX(kBox5, "5", 3.87f, "Section 199A dividends", 2.81f),
    PW_BOX(kBox6, "6", 5.32f, "Investment expenses", 2.81f),
    PW_BOX(kBox7, "7", 3.87f, "Foreign tax paid", 3.25f),
    FaceBox(kBox8), FaceBold(3.00f, 5.32f, "8"),
    FaceText(3.00f, 5.47f, "Foreign country or U.S."),
    FaceText(3.11f, 5.47f, "possession"),
    FaceBox(kBox9), FaceBold(3.49f, 3.87f, "9"),
    FaceText(3.49f, 4.02f, "Cash liquidation distributions", 6),
    FaceText(3.64f, 3.87f, "$", 10),
    FaceBox(kBox10), FaceBold(3.49f, 5.30f, "10"),
    FaceText(3.49f, 5.47f, "Noncash liquidation distributions", 6),
    FaceText(3.64f, 5.32f, "$", 10),
    FaceBox(kBox12), FaceBold(3.83f, 3.85f, "12"),
    FaceText(3.83f, 4.02f, "Exempt-interest dividends"),
    FaceText(4.11f, 3.87f, "$", 10),
    FaceBox(kBox13), FaceBold(3.83f, 5.30f, "13"),
    FaceText(3.83f, 5.47f, "Specified private activity"),
    FaceText(3.93f, 5.47f, "bond interest dividends"),
    FaceText(4.11f, 5.32f, "$", 10),
    FaceBox(kBox14), FaceBold(4.32f, 3.85f, "14"),
    FaceText(4.32f, 3.99f, "State"),
    FaceBox(kBox15), FaceBold(4.32f, 4.29f, "15"),
    FaceText(4.32f, 4.43f, "State identification no.", 6),
    FaceBox(kBox16), FaceBold(4.32f, 5.30f, "16"),
    FaceText(4.32f, 5.47f, "State tax withheld"),
    FaceText(4.43f, 5.32f, "$", 10), // clear of the dashed divider below it
    FaceText(4.65f, 5.32f, "$", 10),
    FaceText(4.57f, 3.82f, "- - - - - - - -", 6),
    FaceText(4.57f, 4.26f, "- - - - - - - - - - - - - - - - - - - -", 6),
    FaceText(4.57f, 5.31f, "- - - - - - - - - - - - - - - - - - - - - - - - - - - -", 6),
    OnCopies(FaceBold(1.37f, 7.82f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.57f, 7.82f, "For Recipient", 9, Right), "B"),
    FaceLine(2.30f, 6.72f, 2.30f, 7.82f),
    Legend(2.40f, "This is important tax"),
    Legend(2.52f, "information and is"),
    Legend(2.64f, "being furnished to"),
    Legend(2.76f, "the Internal Revenue"),
    Legend(2.88f, "Service. If you are"),
    Legend(3.00f, "required to file a"),
    Legend(3.12f, "return, a negligence"),
    Legend(3.24f, "penalty or other"),
    Legend(3.36f, "sanction may be"),
    Legend(3.48f, "imposed on you if"),
    Legend(3.60f, "this income is taxable"),
    Legend(3.72f, "and the IRS"),
    Legend(3.84f, "determines that it has"),
    Legend(3.96f, "not been reported."),
    FaceLine(4.81f, 6.72f, 4.81f, 7.82f),
    FaceText(4.86f, 0.40f, "Form", 8),
    FaceBold(4.84f, 0.67f, "1099-DIV", 10),
    FaceText(4.86f, 1.35f, "(Rev. 1-2024)"),
    FaceText(4.86f, 2.30f, "(keep for your records)"),
    FaceText(4.86f, 3.95f, "www.irs.gov/Form1099DIV"),
    FaceText(4.86f, 7.75f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.37f, 7.82f, "C", "Copy C", 2.40f),
                              StateCopyLegend(1.37f, 7.82f),
                              RecipientStateCopyLegend(1.37f, 7.82f),
                              VoidHeader(0.05f, 2.41f, "C12"));
#undef PW_BOX

constexpr FillItem Amount(float top, float left, int field, FaceRect box) {
    return InBox({FillItem::Amount, top, left, {field}}, box);
}

// A box the PDF copy leaves blank when it holds zero (boxes 1a, 1b and 4 show it), and its twin
// on the printed copy, which shows every zero the filer typed.
#define PW_AMOUNT_OR_BLANK(item)                                                                  \
    OnlyOn(FaceMedia::Pdf, BlankWhenZero(item)), OnlyOn(FaceMedia::Paper, item)

// A state line's value, a size smaller so that it keeps clear of the dashed divider.
constexpr FillItem StateLine(FillItem item) {
    return FillSized(item, 7);
}

// From the data offsets. At the print options' defaults (0.13, 0.30; the face at 0.21) each
// amount stands on the line of its box's "$", below the caption.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.13f, 2.95f, {f::kCorrected}}, {0.05f, 3.21f, 0.20f, 3.36f}),
    InBox({FillItem::Check, 0.13f, 2.15f, {f::kVoid}, "C"}, {0.05f, 2.41f, 0.20f, 2.56f}),
    InBox({FillItem::AddressWithPhone, 0.58f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kPayer),
    InBox({FillItem::PayerTin, 2.00f, 0.20f, {f::kPayerTin}}, kPayerTin),
    InBox({FillItem::RecipientTin, 2.00f, 1.90f, {f::kRecipientTin}}, kRecipientTin),
    InBox({FillItem::Value, 2.55f, 0.20f, {f::kRecipientName}}, kRecipientName),
    InBox({FillItem::Value, 3.20f, 0.20f, {f::kRecipientStreet}}, kRecipientStreet),
    InBox({FillItem::CityStateZip, 3.63f, 0.20f,
           {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}}, kRecipientCity),
    // The account number stands clear of its caption's descenders.
    InBox({FillItem::Value, 4.54f, 0.20f, {f::kAccountNumber}, "B12"}, kAccount),
    InBox({FillItem::Value, 4.54f, 0.20f, {f::kAccountNumber}, "C"}, kAccountCopyC),
    InBox({FillItem::Check, 4.65f, 3.18f, {f::kSecondTinNotice}, "C"}, kSecondTinSquare),
    InBox({FillItem::Amount, 0.58f, 3.80f, {f::kBox1a}}, kBox1a),
    InBox({FillItem::Amount, 1.08f, 3.80f, {f::kBox1b}}, kBox1b),
    PW_AMOUNT_OR_BLANK(Amount(1.58f, 3.80f, f::kBox2a, kBox2a)),
    PW_AMOUNT_OR_BLANK(Amount(1.58f, 5.20f, f::kBox2b, kBox2b)),
    PW_AMOUNT_OR_BLANK(Amount(1.90f, 3.80f, f::kBox2c, kBox2c)),
    PW_AMOUNT_OR_BLANK(Amount(1.90f, 5.20f, f::kBox2d, kBox2d)),
    PW_AMOUNT_OR_BLANK(Amount(2.23f, 3.80f, f::kBox2e, kBox2e)),
    PW_AMOUNT_OR_BLANK(Amount(2.23f, 5.20f, f::kBox2f, kBox2f)),
    PW_AMOUNT_OR_BLANK(Amount(2.56f, 3.80f, f::kBox3, kBox3)),
    InBox({FillItem::Amount, 2.56f, 5.20f, {f::kBox4}}, kBox4),
    PW_AMOUNT_OR_BLANK(Amount(2.90f, 3.80f, f::kBox5, kBox5)),
    PW_AMOUNT_OR_BLANK(Amount(2.90f, 5.20f, f::kBox6, kBox6)),
    PW_AMOUNT_OR_BLANK(Amount(3.34f, 3.80f, f::kBox7, kBox7)),
    InBox({FillItem::Value, 3.34f, 5.20f, {f::kBox8}}, kBox8),
    PW_AMOUNT_OR_BLANK(Amount(3.73f, 3.80f, f::kBox9, kBox9)),
    PW_AMOUNT_OR_BLANK(Amount(3.73f, 5.20f, f::kBox10, kBox10)),
    InBox({FillItem::Check, 4.19f, 3.07f, {f::kBox11}}, {4.12f, 3.35f, 4.24f, 3.47f}),
    PW_AMOUNT_OR_BLANK(Amount(4.20f, 3.80f, f::kBox12, kBox12)),
    PW_AMOUNT_OR_BLANK(Amount(4.20f, 5.20f, f::kBox13, kBox13)),
    StateLine(InBox({FillItem::Value, 4.53f, 3.60f, {f::kBox14Line1}}, FirstLine(kBox14))),
    StateLine(InBox({FillItem::Value, 4.53f, 4.10f, {f::kBox15Line1}}, FirstLine(kBox15))),
    PW_AMOUNT_OR_BLANK(StateLine(Amount(4.53f, 5.20f, f::kBox16Line1, FirstLine(kBox16)))),
    StateLine(InBox({FillItem::Value, 4.75f, 3.60f, {f::kBox14Line2}}, SecondLine(kBox14))),
    StateLine(InBox({FillItem::Value, 4.75f, 4.10f, {f::kBox15Line2}}, SecondLine(kBox15))),
    PW_AMOUNT_OR_BLANK(StateLine(Amount(4.75f, 5.20f, f::kBox16Line2, SecondLine(kBox16)))),
};
#undef PW_AMOUNT_OR_BLANK

constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.50f, true, "Recipient's taxpayer identification number (TIN)."},
    {0.25f, 3.28f, false, "For your"},
    {0.36f, 0.50f, false, "protection, this form may show only the last four digits of your TIN (SSN, ITIN,"},
    {0.47f, 0.50f, false, "ATIN, or EIN). However, the issuer has reported your complete TIN to the IRS."},
    {0.60f, 0.50f, true, "Account number."},
    {0.60f, 1.40f, false, "May show an account or other unique"},
    {0.71f, 0.50f, false, "number the payer assigned to distinguish your account."},
    {0.84f, 0.50f, true, "Box 1a."},
    {0.84f, 0.90f, false, "Shows total ordinary dividends that are taxable. Include"},
    {0.95f, 0.50f, false, "this amount on the “Ordinary dividends” line of Form 1040 or"},
    {1.06f, 0.50f, false, "1040-SR. Also report it on Schedule B (Form 1040), if required."},
    {1.19f, 0.50f, true, "Box 1b."},
    {1.19f, 0.90f, false, "Shows the portion of the amount in box 1a that may be"},
    {1.30f, 0.50f, false, "eligible for reduced capital gains rates. See the Instructions for"},
    {1.41f, 0.50f, false, "Form 1040 for how to determine this amount and where to report."},
    {1.54f, 0.60f, false, "The amount shown may be dividends a corporation paid directly to you as"},
    {1.65f, 0.50f, false, "a participant (or beneficiary of a participant) in an employee stock ownership"},
    {1.76f, 0.50f, false, "plan (ESOP). Report it as a dividend on your Form 1040 or 1040-SR but treat"},
    {1.87f, 0.50f, false, "it as a plan distribution, not as investment income, for any other purpose."},
    {2.00f, 0.50f, true, "Box 2a."},
    {2.00f, 0.90f, false, "Shows total capital gain distributions from a regulated investment"},
    {2.11f, 0.50f, false, "company (RIC) or real estate investment trust (REIT). See How To Report in the"},
    {2.22f, 0.50f, false, "Instructions for Schedule D (Form 1040). But, if no amount is shown in boxes 2b,"},
    {2.33f, 0.50f, false, "2c, 2d, and 2f and your only capital gains and losses are capital gain distributions,"},
    {2.44f, 0.50f, false, "you may be able to report the amounts shown in box 2a on your Form 1040 or"},
    {2.55f, 0.50f, false, "1040-SR rather than Schedule D. See the Instructions for Form 1040."},
    {2.68f, 0.50f, true, "Box 2b."},
    {2.68f, 0.90f, false, "Shows the portion of the amount in box 2a that is unrecaptured section"},
    {2.79f, 0.50f, false, "1250 gain from certain depreciable real property. See the Unrecaptured Section"},
    {2.90f, 0.50f, false, "1250 Gain Worksheet in the Instructions for Schedule D (Form 1040)."},
    {3.03f, 0.50f, true, "Box 2c."},
    {3.03f, 0.90f, false, "Shows the portion of the amount in box 2a that is section 1202 gain from"},
    {3.14f, 0.50f, false, "certain small business stock that may be subject to an exclusion. See the Schedule"},
    {3.25f, 0.50f, false, "D (Form 1040) instructions."},
    {3.38f, 0.50f, true, "Box 2d."},
    {3.38f, 0.90f, false, "Shows the portion of the amount in box 2a that is 28% rate gain from"},
    {3.49f, 0.50f, false, "sales or exchanges of collectibles. If required, use this amount when completing"},
    {3.60f, 0.50f, false, "the 28% Rate Gain Worksheet in the Instructions for Schedule D (Form 1040)."},
    {3.73f, 0.50f, true, "Box 2e."},
    {3.73f, 0.90f, false, "Shows the portion of the amount in box 1a that is section 897"},
    {3.84f, 0.50f, false, "gain attributable to disposition of U.S. real property interests (USRPI)."},
    {3.97f, 0.50f, true, "Box 2f."},
    {3.97f, 0.90f, false, "Shows the portion of the amount in box 2a that"},
    {4.08f, 0.50f, false, "is section 897 gain attributable to disposition of USRPI."},
    {4.21f, 0.50f, false, "Note: Boxes 2e and 2f apply only to foreign persons and entities whose income"},
    {4.32f, 0.50f, false, "maintains its character when passed through or distributed to its direct or indirect"},
    {4.43f, 0.50f, false, "foreign owners or beneficiaries. It is generally treated as effectively connected to a"},
    {4.54f, 0.50f, false, "trade or business within the United States. See the instructions for your tax return."},
    {0.25f, 4.15f, true, "Box 3."},
    {0.25f, 4.50f, false, "Shows a return of capital. To the extent of your cost (or other basis) in"},
    {0.36f, 4.15f, false, "the stock, the distribution reduces your basis and is not taxable. Any amount"},
    {0.47f, 4.15f, false, "received in excess of your basis is taxable to you as capital gain. See Pub. 550."},
    {0.60f, 4.15f, true, "Box 4."},
    {0.60f, 4.50f, false, "Shows backup withholding. A payer must backup withhold on certain"},
    {0.71f, 4.15f, false, "payments if you did not give your TIN to the payer. See Form W-9 for information on"},
    {0.82f, 4.15f, false, "backup withholding. Include this amount on your income tax return as tax withheld."},
    {0.95f, 4.15f, true, "Box 5."},
    {0.95f, 4.50f, false, "Shows the portion of the amount in box 1a that may be eligible for the 20% qualified"},
    {1.06f, 4.15f, false, "business income deduction under section 199A. See the instructions for Form 8995 and"},
    {1.17f, 4.15f, false, "Form 8995-A."},
    {1.30f, 4.15f, true, "Box 6."},
    {1.30f, 4.50f, false, "Shows your share of expenses of a nonpublicly offered RIC, generally"},
    {1.41f, 4.15f, false, "a nonpublicly offered mutual fund. This amount is included in box 1a."},
    {1.54f, 4.15f, true, "Box 7."},
    {1.54f, 4.50f, false, "Shows the foreign tax that you may be able to claim as a deduction"},
    {1.65f, 4.15f, false, "or a credit on Form 1040 or 1040-SR. See the Instructions for Form 1040."},
    {1.78f, 4.15f, true, "Box 8."},
    {1.78f, 4.50f, false, "This box should be left blank if a"},
    {1.89f, 4.15f, false, "RIC reported the foreign tax shown in box 7."},
    {2.02f, 4.15f, true, "Boxes 9 and 10."},
    {2.02f, 4.97f, false, "Show cash and noncash liquidation distributions."},
    {2.15f, 4.15f, true, "Box 11."},
    {2.15f, 4.55f, false, "If the FATCA filing requirement box is checked, the payer is reporting"},
    {2.26f, 4.15f, false, "on this Form 1099 to satisfy its account reporting requirement under chapter 4 of"},
    {2.37f, 4.15f, false, "the Internal Revenue Code. You may also have a filing requirement. See the"},
    {2.48f, 4.15f, false, "Instructions for Form 8938."},
    {2.61f, 4.15f, true, "Box 12."},
    {2.61f, 4.55f, false, "Shows exempt-interest dividends from a mutual fund or other RIC paid"},
    {2.72f, 4.15f, false, "to you during the calendar year. See the Instructions for Form 1040 for where"},
    {2.83f, 4.15f, false, "to report. This amount may be subject to backup withholding. See Box 4 above."},
    {2.96f, 4.15f, true, "Box 13."},
    {2.96f, 4.55f, false, "Shows exempt-interest dividends subject to the alternative minimum"},
    {3.07f, 4.15f, false, "tax. This amount is included in box 12. See the Instructions for Form 6251."},
    {3.20f, 4.15f, true, "Boxes 14–16."},
    {3.20f, 4.85f, false, "State income tax withheld reporting boxes."},
    {3.33f, 4.15f, true, "Nominees."},
    {3.33f, 4.70f, false, "If this form includes amounts belonging to another person, you are considered"},
    {3.44f, 4.15f, false, "a nominee recipient. You must file Form 1099-DIV (with a Form 1096) with the IRS for each"},
    {3.55f, 4.15f, false, "of the other owners to show their share of the income, and you must furnish a Form"},
    {3.66f, 4.15f, false, "1099-DIV to each. A spouse is not required to file a nominee return to show"},
    {3.77f, 4.15f, false, "amounts owned by the other spouse. See the current General Instructions for Certain"},
    {3.88f, 4.15f, false, "Information Returns."},
};
// clang-format on

const FormFace kFace1099Div = {
    kFace,
    kFill,
    {"Instructions for Recipients", 0.05f, 0.50f, 11, 7, kInstructions},
    {},
    // The printed instructions stand 0.15 in further left, where the right column's lines end
    // before the page's printing edge.
    {0.0f, 0.0f, 0.0f, {}, 0.0f, -0.15f},
};

} // namespace

const FormFace& Face1099Div() {
    return kFace1099Div;
}
