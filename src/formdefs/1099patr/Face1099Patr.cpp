// Form 1099-PATR (Taxable Distributions Received From Cooperatives, Rev. April 2025): Copy B
// with the recipient instructions. Tops from the copy's top, lefts from the page's left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099patr/RecordFields1099Patr.h"

namespace {

namespace f = layout::f1099patr;
using enum FaceAlign;

constexpr FaceRect kAccount{2.73f, 0.42f, 3.06f, 3.82f};
// Copy C: the account box ends where the second TIN notice box begins.
constexpr FaceRect kAccountCopyC{2.73f, 0.42f, 3.06f, 3.22f};
constexpr FaceRect kSecondTinNotice{2.73f, 3.22f, 3.06f, 3.82f};
constexpr FaceRect kSecondTinSquare{2.87f, 3.44f, 3.01f, 3.58f};

// A numbered box: number (two digits sit further left), caption and "$" from its corner.
constexpr FaceItem Number(float top, float left, const char* number, bool bold) {
    return FaceText(top + 0.02f, left + (number[1] ? 0.03f : 0.05f), number, 7,
                    bold ? FaceFont::Bold : FaceFont::Regular);
}
constexpr FaceItem Caption(float top, float left, const char* text, float size = 7,
                           float inset = 0.16f) {
    return FaceText(top + 0.02f, left + inset, text, size);
}
constexpr FaceItem Dollar(float top, float left, float down = 0.17f) {
    return FaceText(top + down, left + 0.05f, "$", 10);
}
constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 7) {
    return OnCopies(FaceText(top, 7.72f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.42f, 1.23f, 3.82f),
    FaceText(0.27f, 0.47f, "PAYER'S name, street address, city or town, state or province, country, ZIP"),
    FaceText(0.38f, 0.47f, "or foreign postal code, and telephone no."),
    FaceBox(1.23f, 0.42f, 1.56f, 2.12f),
    FaceText(1.28f, 0.47f, "PAYER'S TIN"),
    FaceBox(1.23f, 2.12f, 1.56f, 3.82f),
    FaceText(1.28f, 2.17f, "RECIPIENT'S TIN"),
    FaceBox(1.56f, 0.42f, 2.73f, 3.82f),
    FaceText(1.61f, 0.47f, "RECIPIENT'S name, street address, city or town, state or province, country,"),
    FaceText(1.72f, 0.47f, "ZIP or foreign postal code"),
    OnCopies(FaceBox(kAccount), "B"),
    OnCopies(FaceBox(kAccountCopyC), "C"),
    OnCopies(FaceBox(kSecondTinNotice), "C"),
    OnCopies(FaceText(2.75f, 3.27f, "2nd TIN not.", 6), "C"), // above its square
    OnCopies(FaceCheckBox(kSecondTinSquare.top, kSecondTinSquare.left,
                          kSecondTinSquare.right - kSecondTinSquare.left), "C"),
    FaceText(2.78f, 0.47f, "Account number (see instructions)"),
    // Numbered boxes
    FaceBox(0.22f, 3.82f, 0.55f, 5.22f), Number(0.22f, 3.82f, "1", false),
    Caption(0.22f, 3.82f, "Patronage dividends"), Dollar(0.22f, 3.82f),
    FaceBox(0.55f, 3.82f, 0.89f, 5.22f), Number(0.55f, 3.82f, "2", false),
    Caption(0.55f, 3.82f, "Nonpatronage distributions"), Dollar(0.55f, 3.82f),
    FaceBox(0.89f, 3.82f, 1.23f, 5.22f), Number(0.89f, 3.82f, "3", false),
    Caption(0.89f, 3.82f, "Per-unit retain allocations"), Dollar(0.89f, 3.82f),
    FaceBox(1.23f, 3.82f, 1.56f, 5.22f), FaceBox(1.23f, 3.82f, 1.56f, 5.22f, 2),
    Number(1.23f, 3.82f, "4", false), Caption(1.23f, 3.82f, "Federal income tax withheld"),
    Dollar(1.23f, 3.82f, 0.15f), // its foot clear of the heavy outline
    FaceBox(1.23f, 5.22f, 1.56f, 6.62f), Number(1.23f, 5.22f, "5", false),
    Caption(1.23f, 5.22f, "Redeemed nonqualified notices", 6), Dollar(1.23f, 5.22f),
    FaceBox(1.56f, 3.82f, 2.06f, 5.22f), Number(1.56f, 3.82f, "6", true),
    Caption(1.56f, 3.82f, "Section 199A(g) deduction"), Dollar(1.56f, 3.82f, 0.28f),
    FaceBox(1.56f, 5.22f, 2.06f, 6.62f), Number(1.56f, 5.22f, "7", true),
    Caption(1.56f, 5.22f, "Qualified payments"), FaceText(1.68f, 5.38f, "(Section 199A(b)(7))"),
    Dollar(1.56f, 5.22f, 0.28f),
    FaceBox(2.06f, 3.82f, 2.40f, 5.22f), Number(2.06f, 3.82f, "8", true),
    Caption(2.06f, 3.82f, "Section 199A(a) qual. items"), Dollar(2.06f, 3.82f),
    FaceBox(2.06f, 5.22f, 2.40f, 6.62f), Number(2.06f, 5.22f, "9", true),
    Caption(2.06f, 5.22f, "Section 199A(a) SSTB items"), Dollar(2.06f, 5.22f),
    FaceBox(2.40f, 3.82f, 2.73f, 5.22f), Number(2.40f, 3.82f, "10", true),
    Caption(2.40f, 3.82f, "Investment credit"), Dollar(2.40f, 3.82f),
    FaceBox(2.40f, 5.22f, 2.73f, 6.62f), Number(2.40f, 5.22f, "11", true),
    Caption(2.40f, 5.22f, "Work opportunity credit"), Dollar(2.40f, 5.22f),
    FaceBox(2.73f, 3.82f, 3.06f, 5.72f), Number(2.73f, 3.82f, "12", true),
    Caption(2.73f, 3.82f, "Other credits and deductions", 7, 0.18f), Dollar(2.73f, 3.82f),
    FaceBox(2.73f, 5.72f, 3.06f, 6.62f), Number(2.73f, 5.72f, "13", true),
    Caption(2.73f, 5.72f, "Specified Coop", 7, 0.18f), FaceCheckBox(2.89f, 6.12f, 0.14f),
    // Title block and right column
    FaceBox(0.22f, 5.22f, 1.23f, 6.22f),
    FaceText(0.27f, 5.72f, "OMB No. 1545-0118", 7, FaceFont::Regular, Center),
    FaceText(0.53f, 5.26f, "Form"),
    FaceBold(0.48f, 5.53f, "1099-PATR", 9),
    FaceText(0.74f, 5.72f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.22f, 0.88f, 6.22f),
    FaceText(0.92f, 5.72f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.06f, 5.60f, "{year}"),
    FaceLine(1.17f, 5.47f, 1.17f, 5.97f),
    FaceBold(0.37f, 7.72f, "Taxable", 11, Right),
    FaceBold(0.52f, 7.72f, "Distributions", 11, Right),
    FaceBold(0.67f, 7.72f, "Received From", 11, Right),
    FaceBold(0.82f, 7.72f, "Cooperatives", 11, Right),
    FaceLine(1.23f, 6.22f, 1.23f, 7.72f),
    FaceLine(3.06f, 6.62f, 3.06f, 7.72f),
    CopyLine(1.28f, "Copy B", true, 9),
    CopyLine(1.46f, "For Recipient", true, 8),
    CopyLine(1.62f, "This is important"),
    CopyLine(1.72f, "tax information and is"),
    CopyLine(1.82f, "being furnished to the"),
    CopyLine(1.92f, "Internal Revenue"),
    CopyLine(2.02f, "Service. If you are"),
    CopyLine(2.12f, "required to file a"),
    CopyLine(2.22f, "return, a negligence"),
    CopyLine(2.32f, "penalty or other"),
    CopyLine(2.42f, "sanction may be"),
    CopyLine(2.52f, "imposed on you if this"),
    CopyLine(2.62f, "income is taxable and"),
    CopyLine(2.72f, "the IRS determines"),
    CopyLine(2.82f, "that it has not been"),
    CopyLine(2.92f, "reported."),
    // Footer
    FaceText(3.11f, 0.35f, "Form", 8),
    FaceBold(3.09f, 0.62f, "1099-PATR", 10),
    FaceText(3.11f, 1.42f, "(Rev. 4-2025)"),
    FaceText(3.11f, 2.25f, "(keep for your records)", 9),
    FaceText(3.11f, 3.90f, "www.irs.gov/Form1099PATR"),
    FaceText(3.11f, 7.65f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.28f, 7.72f, "C", "Copy C", 1.63f),
                              VoidHeader(0.05f, 2.41f, "C"));

// Where the PDF draws the values (the CORRECTED mark moved right into its box at the default
// offsets): 0.20 in lower and right of the shared positions.
constexpr FillItem kPdfFill[] = {
    {FillItem::Check, 0.22f, 2.95f, {f::kCorrected}},
    {FillItem::Check, 0.22f, 2.15f, {f::kVoid}, "C"},
    InBox({FillItem::AddressWithPhone, 0.70f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.42f, 1.23f, 3.82f}),
    InBox({FillItem::PayerTin, 1.56f, 0.20f, {f::kPayerTin}}, {1.23f, 0.42f, 1.56f, 2.12f}),
    InBox({FillItem::RecipientTin, 1.56f, 1.90f, {f::kRecipientTin}}, {1.23f, 2.12f, 1.56f, 3.82f}),
    InBox({FillItem::AddressBlock, 2.10f, 0.20f,
           {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState,
            f::kRecipientZip}},
          {1.56f, 0.42f, 2.73f, 3.82f}),
    InBox({FillItem::Value, 3.05f, 0.20f, {f::kAccountNumber}, "B"}, kAccount),
    InBox({FillItem::Value, 3.05f, 0.20f, {f::kAccountNumber}, "C"}, kAccountCopyC),
    InBox({FillItem::Check, 3.01f, 3.17f, {f::kSecondTinNotice}, "C"}, kSecondTinSquare),
    {FillItem::Amount, 0.54f, 3.70f, {f::kBox1}},
    {FillItem::Amount, 0.88f, 3.70f, {f::kBox2}},
    {FillItem::Amount, 1.21f, 3.70f, {f::kBox3}},
    {FillItem::Amount, 1.54f, 3.70f, {f::kBox4}},
    {FillItem::Amount, 1.54f, 5.10f, {f::kBox5}},
    {FillItem::Amount, 2.00f, 3.70f, {f::kBox6}},
    {FillItem::Amount, 2.00f, 5.10f, {f::kBox7}},
    {FillItem::Amount, 2.39f, 3.70f, {f::kBox8}},
    {FillItem::Amount, 2.39f, 5.10f, {f::kBox9}},
    {FillItem::Amount, 2.73f, 3.70f, {f::kBox10}},
    {FillItem::Amount, 2.73f, 5.10f, {f::kBox11}},
    {FillItem::Amount, 3.05f, 3.70f, {f::kBox12}},
    {FillItem::Check, 3.03f, 5.85f, {f::kBox13}},
};
constexpr auto kFill = LessShift(kPdfFill, 0.20f, 0.20f);

// The IRS's instructions for the recipient (Rev. April 2025), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.40f, false, "Distributions you received from a cooperative may be"},
    {0.41f, 0.40f, false, "includible in your income. Generally, if you are a farmer,"},
    {0.52f, 0.40f, false, "report any taxable distributions from a cooperative"},
    {0.63f, 0.40f, false, "received from your farming business on Schedule F (Form"},
    {0.74f, 0.40f, false, "1040). Report any taxable distributions from a cooperative"},
    {0.85f, 0.40f, false, "received from a nonfarming business on Schedule C or E"},
    {0.96f, 0.40f, false, "(Form 1040). For more information, see Pub. 225."},
    {1.09f, 0.40f, true, "Recipient’s taxpayer identification number (TIN)."},
    {1.09f, 2.70f, false, "For your protection, this"},
    {1.20f, 0.40f, false, "form may show only the last four digits of your TIN (SSN, ITIN, ATIN, or"},
    {1.31f, 0.40f, false, "EIN). However, the issuer has reported your complete TIN to the IRS."},
    {1.44f, 0.40f, true, "Account number."},
    {1.44f, 1.25f, false, "May show an account or other unique"},
    {1.55f, 0.40f, false, "number the payer assigned to distinguish your account."},
    {1.68f, 0.40f, true, "Box 1."},
    {1.68f, 0.75f, false, "Shows patronage dividends paid to you during the"},
    {1.79f, 0.40f, false, "year in cash, qualified written notices of allocation (at stated"},
    {1.90f, 0.40f, false, "dollar value), or other property (not including nonqualified"},
    {2.01f, 0.40f, false, "allocations). Do not include patronage dividends attributable"},
    {2.12f, 0.40f, false, "to personal, living, or family items in your income."},
    {2.25f, 0.40f, true, "Box 2."},
    {2.25f, 0.75f, false, "Shows nonpatronage distributions paid to you"},
    {2.36f, 0.40f, false, "during the year in cash, qualified written notices of"},
    {2.47f, 0.40f, false, "allocation, or other property. Report these distributions"},
    {2.58f, 0.40f, false, "on Schedule C, E, or F (Form 1040), as applicable."},
    {2.71f, 0.40f, true, "Box 3."},
    {2.71f, 0.75f, false, "Shows patronage per-unit retain allocations paid to you during"},
    {2.82f, 0.40f, false, "the year in cash, qualified per-unit retain certificates, or other property."},
    {2.95f, 0.40f, true, "Box 4."},
    {2.95f, 0.75f, false, "Shows backup withholding. Generally, a payer must backup withhold"},
    {3.06f, 0.40f, false, "if you did not furnish your TIN. See Form W-9 and Pub. 505 for more"},
    {3.17f, 0.40f, false, "information. Report this amount on your income tax return as tax withheld."},
    {3.30f, 0.40f, true, "Box 5."},
    {3.30f, 0.75f, false, "Shows amounts you received when you redeemed nonqualified"},
    {3.41f, 0.40f, false, "written notices of allocation and nonqualified per-unit retain allocations."},
    {3.52f, 0.40f, false, "Because these were not taxable when issued to you, you must report the"},
    {3.63f, 0.40f, false, "redemption as ordinary income to the extent of the stated dollar value."},
    {0.27f, 4.15f, true, "Box 6."},
    {0.27f, 4.50f, false, "Shows your share of the cooperative’s section 199A(g)"},
    {0.38f, 4.15f, false, "deduction passed through to you. Specified agricultural or"},
    {0.49f, 4.15f, false, "horticultural cooperatives may pass through this deduction to"},
    {0.60f, 4.15f, false, "eligible patrons. See the Instructions for Form 8995 or 8995-A."},
    {0.73f, 4.15f, true, "Box 7."},
    {0.73f, 4.50f, false, "Shows the amount of qualified payments paid to you"},
    {0.84f, 4.15f, false, "on which the cooperative’s section 199A(g) deduction is"},
    {0.95f, 4.15f, false, "based. If you are a patron that is a farmer, you may need"},
    {1.06f, 4.15f, false, "this amount to figure the reduction of your section 199A"},
    {1.17f, 4.15f, false, "deduction. See the Instructions for Form 8995 or 8995-A."},
    {1.30f, 4.15f, true, "Box 8."},
    {1.30f, 4.50f, false, "Shows items received and reported in boxes 1, 2,"},
    {1.41f, 4.15f, false, "3, and 5 that may be qualified items of income, gain,"},
    {1.52f, 4.15f, false, "deduction, or loss for purposes of the section 199A(a)"},
    {1.63f, 4.15f, false, "deduction. See the Instructions for Form 8995 or 8995-A."},
    {1.76f, 4.15f, true, "Box 9."},
    {1.76f, 4.50f, false, "Shows amounts received and reported in boxes 1, 2, 3, and"},
    {1.87f, 4.15f, false, "5 from an SSTB (specified service trade or business) that may be"},
    {1.98f, 4.15f, false, "qualified items for purposes of the section 199A(a) deduction."},
    {2.11f, 4.15f, true, "Box 10."},
    {2.11f, 4.55f, false, "Shows investment credits passed through to you by the cooperative."},
    {2.24f, 4.15f, true, "Box 11."},
    {2.24f, 4.55f, false, "Shows work opportunity credits passed through to you."},
    {2.37f, 4.15f, true, "Box 12."},
    {2.37f, 4.55f, false, "Shows other credits and deductions passed through to you."},
    {2.50f, 4.15f, true, "Box 13."},
    {2.50f, 4.55f, false, "If this box is checked, the information reported to you"},
    {2.61f, 4.15f, false, "is from a specified agricultural or horticultural cooperative."},
};
// clang-format on

const FormFace kPatr = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 0.40f, 12, 7, kInstructions},
    {0.0f, 0.20f, 0.20f, {}},
    // The printed copy's one-copy face stands 0.20 in higher than the PDF's, its values too.
    {0.0f, 0.0f, 0.20f, {}},
};

} // namespace

const FormFace& Face1099Patr() {
    return kPatr;
}
