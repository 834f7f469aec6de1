// Form 1099-S (Proceeds From Real Estate Transactions, Rev. April 2025): the transferor's
// Copy B with the instructions for the transferor. Tops from the copy's top, lefts from the
// page's left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099s/RecordFields1099S.h"

namespace {

namespace f = layout::f1099s;
using enum FaceAlign;

constexpr FaceItem Number(float top, const char* text) {
    return FaceBold(top, 3.87f, text, 8);
}
constexpr FaceItem Caption(float top, const char* text) {
    return FaceText(top, 3.97f, text, 8);
}
constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 7) {
    return OnCopies(FaceText(top, 7.82f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.42f, 1.24f, 3.82f),
    FaceText(0.27f, 0.47f, "FILER’S name, street address, city or town, state or province, country,"),
    FaceText(0.39f, 0.47f, "ZIP or foreign postal code, and telephone number"),
    FaceBox(1.24f, 0.42f, 1.57f, 2.12f),
    FaceText(1.29f, 0.47f, "FILER’S TIN"),
    FaceBox(1.24f, 2.12f, 1.57f, 3.82f),
    FaceText(1.29f, 2.17f, "TRANSFEROR’S TIN"),
    FaceBox(1.57f, 0.42f, 2.74f, 3.82f),
    FaceText(1.62f, 0.47f, "TRANSFEROR'S name, street address, city or town, state or province,"),
    FaceText(1.74f, 0.47f, "country, ZIP or foreign postal code"),
    FaceBox(2.74f, 0.42f, 3.09f, 3.82f),
    FaceText(2.76f, 0.47f, "Account number (see instructions)"),
    // Box column
    FaceBox(0.22f, 3.82f, 0.73f, 5.22f),
    Number(0.24f, "1"),
    Caption(0.24f, "Date of closing"),
    FaceBox(0.73f, 3.82f, 1.24f, 5.22f),
    Number(0.75f, "2"),
    Caption(0.75f, "Gross proceeds"),
    FaceText(1.00f, 3.87f, "$", 11),
    FaceBox(1.24f, 3.82f, 1.91f, 6.72f),
    Number(1.26f, "3"),
    Caption(1.26f, "Address or legal description"),
    FaceBox(1.91f, 3.82f, 2.24f, 6.72f),
    Number(1.93f, "4"),
    Caption(1.93f, "Transferor received or will receive property or services"),
    Caption(2.09f, "as part of the consideration (if checked)"),
    FaceBold(2.07f, 5.95f, ".    .     . ", 10),
    FaceCheckBox(2.07f, 6.50f, 0.15f),
    FaceBox(2.24f, 3.82f, 2.74f, 6.72f),
    Number(2.26f, "5"),
    Caption(2.26f, "If checked, transferor is a foreign person (nonresident"),
    Caption(2.40f, "alien, foreign partnership, foreign estate, or foreign"),
    Caption(2.54f, "trust)  .  .  .  .  .  .  .  .  .  .  .  ."),
    FaceCheckBox(2.52f, 6.50f, 0.15f),
    FaceBox(2.74f, 3.82f, 3.09f, 6.72f),
    Number(2.76f, "6"),
    Caption(2.76f, "Buyer's part of real estate tax"),
    FaceText(2.91f, 3.87f, "$", 11),
    // Title block and right column
    FaceBox(0.22f, 5.22f, 1.24f, 6.22f),
    FaceText(0.27f, 5.72f, "OMB No. 1545-0997", 7, FaceFont::Regular, Center),
    FaceText(0.53f, 5.34f, "Form", 8),
    FaceBold(0.48f, 5.62f, "1099-S", 12),
    FaceText(0.74f, 5.72f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.22f, 0.88f, 6.22f),
    FaceText(0.92f, 5.72f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.06f, 5.55f, "20"),
    FaceText(1.06f, 5.74f, "{yy}"),
    FaceLine(1.17f, 5.47f, 1.17f, 5.97f),
    FaceBold(0.52f, 7.82f, "Proceeds From Real", 10, Right),
    FaceBold(0.67f, 7.82f, "Estate Transactions", 10, Right),
    FaceLine(1.24f, 6.22f, 1.24f, 7.82f),
    CopyLine(1.29f, "Copy B", true, 9),
    CopyLine(1.44f, "For Transferor", true, 9),
    CopyLine(1.60f, "This is important tax"),
    CopyLine(1.71f, "information and is being"),
    CopyLine(1.82f, "furnished to the Internal"),
    CopyLine(1.93f, "Revenue Service. If you"),
    CopyLine(2.04f, "are required to file a"),
    CopyLine(2.15f, "return, a negligence"),
    CopyLine(2.26f, "penalty or other"),
    CopyLine(2.37f, "sanction may be"),
    CopyLine(2.48f, "imposed on you if this"),
    CopyLine(2.59f, "item is required to be"),
    CopyLine(2.70f, "reported and the IRS"),
    CopyLine(2.81f, "determines that it has"),
    CopyLine(2.92f, "not been reported."),
    FaceLine(3.09f, 6.72f, 3.09f, 7.82f),
    // Footer
    FaceText(3.14f, 0.50f, "Form", 8),
    FaceBold(3.12f, 0.82f, "1099-S", 10),
    FaceText(3.14f, 1.35f, "(Rev. 4-2025)"),
    FaceText(3.14f, 2.45f, "(keep for your records)", 9),
    FaceText(3.14f, 4.10f, "www.irs.gov/Form1099S"),
    FaceText(3.14f, 7.85f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.29f, 7.82f, "C", "Copy C", 1.60f, "For Filer"),
                              VoidHeader(0.05f, 2.41f, "C"));

// Where the PDF draws the values (the CORRECTED mark moved right into its box at the default
// offsets): 0.20 in right of the shared positions.
constexpr FillItem kPdfFill[] = {
    {FillItem::Check, 0.02f, 2.95f, {f::kCorrected}},
    {FillItem::Check, 0.02f, 2.15f, {f::kVoid}, "C"},
    InBox({FillItem::AddressWithPhone, 0.50f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.42f, 1.24f, 3.82f}),
    InBox({FillItem::PayerTin, 1.36f, 0.20f, {f::kPayerTin}}, {1.24f, 0.42f, 1.57f, 2.12f}),
    InBox({FillItem::RecipientTin, 1.36f, 1.90f, {f::kRecipientTin}}, {1.24f, 2.12f, 1.57f, 3.82f}),
    InBox({FillItem::AddressBlock, 1.85f, 0.20f,
           {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState,
            f::kRecipientZip}},
          {1.57f, 0.42f, 2.74f, 3.82f}),
    InBox({FillItem::Value, 2.88f, 0.20f, {f::kAccountNumber}}, {2.74f, 0.42f, 3.09f, 3.82f}),
    InBox({FillItem::Date, 0.44f, 3.90f, {f::kBox1}}, {0.22f, 3.82f, 0.73f, 5.22f}),
    {FillItem::Amount, 0.97f, 3.80f, {f::kBox2}},
    InBox({FillItem::Lines, 1.40f, 3.70f, {f::kBox3}}, {1.24f, 3.82f, 1.91f, 6.72f}),
    {FillItem::Check, 2.00f, 6.24f, {f::kBox4}},
    {FillItem::Check, 2.47f, 6.24f, {f::kBox5}},
    {FillItem::Amount, 2.85f, 3.80f, {f::kBox6}},
};
constexpr auto kFill = LessShift(kPdfFill, 0.0f, 0.20f);

// The IRS's instructions for the transferor, from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.55f, false, "For sales or exchanges of certain real estate, the person"},
    {0.41f, 0.55f, false, "responsible for closing a real estate transaction must report the real"},
    {0.52f, 0.55f, false, "estate proceeds to the IRS and must furnish this statement to you."},
    {0.63f, 0.55f, false, "To determine if you have to report the sale or exchange of your"},
    {0.74f, 0.55f, false, "main home on your tax return, see the Instructions for Schedule D"},
    {0.85f, 0.55f, false, "(Form 1040). If the real estate was not your main home, report the"},
    {0.96f, 0.55f, false, "transaction on Form 4797, Form 6252, and/or the Schedule D for"},
    {1.07f, 0.55f, false, "the appropriate income tax form. If box 4 is checked and you"},
    {1.18f, 0.55f, false, "received or will receive like-kind property, you must file Form 8824."},
    {1.31f, 0.55f, true, "Federal mortgage subsidy."},
    {1.31f, 1.98f, false, "You may have to recapture (pay back)"},
    {1.42f, 0.55f, false, "all or part of a federal mortgage subsidy if all the following apply."},
    {1.55f, 0.55f, false, "* You received a loan provided from the proceeds of a qualified"},
    {1.66f, 0.55f, false, "mortgage bond or you received a mortgage credit certificate."},
    {1.79f, 0.55f, false, "* Your original mortgage loan was provided after 1990."},
    {1.92f, 0.55f, false, "* You sold or disposed of your home at a gain during the"},
    {2.03f, 0.55f, false, "first 9 years after you received the federal mortgage subsidy."},
    {2.16f, 0.55f, false, "* Your income for the year you sold or disposed"},
    {2.27f, 0.55f, false, "of your home was over a specified amount."},
    {2.40f, 0.65f, false, "This will increase your tax. See Form 8828 and Pub. 523."},
    {2.53f, 0.55f, true, "Transferor’s taxpayer identification number (TIN)."},
    {2.53f, 3.20f, false, "For your"},
    {2.64f, 0.55f, false, "protection, this form may show only the last four digits"},
    {2.75f, 0.55f, false, "of your TIN (social security number (SSN), individual"},
    {0.05f, 4.20f, false, "taxpayer identification number (ITIN), adoption taxpayer identification"},
    {0.16f, 4.20f, false, "number (ATIN), or employer identification number (EIN)). However, the"},
    {0.27f, 4.20f, false, "issuer has reported your complete TIN to the IRS."},
    {0.40f, 4.20f, true, "Account number."},
    {0.40f, 5.13f, false, "May show an account or other unique"},
    {0.51f, 4.20f, false, "number the filer assigned to distinguish your account."},
    {0.64f, 4.20f, true, "Box 1."},
    {0.64f, 4.55f, false, "Shows the date of closing."},
    {0.77f, 4.20f, true, "Box 2."},
    {0.77f, 4.55f, false, "Shows the gross proceeds from a real estate transaction,"},
    {0.88f, 4.20f, false, "generally the sales price. Gross proceeds include cash and notes"},
    {0.99f, 4.20f, false, "payable to you, notes assumed by the transferee (buyer), and any"},
    {1.10f, 4.20f, false, "notes paid off at settlement. Box 2 does not include the value of"},
    {1.21f, 4.20f, false, "other property or services you received or will receive. See Box 4."},
    {1.34f, 4.20f, true, "Box 3."},
    {1.34f, 4.55f, false, "Shows the address or legal"},
    {1.45f, 4.20f, false, "description of the property transferred."},
    {1.58f, 4.20f, true, "Box 4."},
    {1.58f, 4.55f, false, "If marked, shows that you received or will receive services"},
    {1.69f, 4.20f, false, "or property (other than cash or notes) as part of the consideration"},
    {1.80f, 4.20f, false, "for the property transferred. The value of any services or property"},
    {1.91f, 4.20f, false, "(other than cash or notes) is not included in box 2."},
    {2.04f, 4.20f, true, "Box 5."},
    {2.04f, 4.55f, false, "If checked, shows that you are a foreign person (nonresident"},
    {2.15f, 4.20f, false, "alien, foreign partnership, foreign estate, or foreign trust)."},
    {2.28f, 4.20f, true, "Box 6."},
    {2.28f, 4.55f, false, "Shows certain real estate tax on a residence charged to"},
    {2.39f, 4.20f, false, "the buyer at settlement. If you have already paid the real estate"},
    {2.50f, 4.20f, false, "tax for the period that includes the sale date, subtract the"},
    {2.61f, 4.20f, false, "amount in box 6 from the amount already paid to determine your"},
    {2.72f, 4.20f, false, "deductible real estate tax. But if you have already deducted the"},
    {2.83f, 4.20f, false, "real estate tax in a prior year, generally report this amount as"},
    {2.94f, 4.20f, false, "income on the “Other income” line of Schedule 1 (Form 1040)."},
    {3.05f, 4.20f, false, "For more information, see Pub. 523, Pub. 525, and Pub. 530."},
};
// clang-format on

const FormFace kS = {
    kFace,
    kFill,
    {"Instructions for Transferor", 0.05f, 0.55f, 11, 8, kInstructions},
    {0.0f, 0.02f, 0.20f, {}},
    // The printed lines a point smaller (the paper sets whole points): on the page's grid of rows some stand a hundredth
    // closer than 0.11 in, where 8-point descenders meet the next line's capitals.
    {0.0f, 0.0f, 0.20f, {}, 0.0f, 0.0f, 7.0f},
};

} // namespace

const FormFace& Face1099S() {
    return kS;
}
