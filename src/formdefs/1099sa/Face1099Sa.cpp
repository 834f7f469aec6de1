// Form 1099-SA (Distributions From an HSA, Archer MSA, or Medicare Advantage MSA, Rev. November
// 2019): Copy B with the recipient instructions. Tops from the copy's top, lefts from the page's
// left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/1099sa/RecordFields1099Sa.h"

namespace {

namespace f = layout::f1099sa;
using enum FaceAlign;

constexpr FaceRect kRecipientName{1.50f, 0.40f, 1.90f, 3.80f};
constexpr FaceRect kRecipientStreet{1.90f, 0.40f, 2.27f, 3.80f};
constexpr FaceRect kRecipientCity{2.27f, 0.40f, 2.63f, 3.80f};

constexpr FaceItem Dollar(float top, float left) {
    return FaceText(top, left, "$", 10);
}
constexpr FaceItem Centred(float top, const char* text) {
    return FaceText(top, 5.775f, text, 7, FaceFont::Regular, Center);
}
constexpr FaceItem CopyLine(float top, const char* text, bool bold = false) {
    return OnCopies(FaceText(top, 7.80f, text, bold ? 10 : 9,
                             bold ? FaceFont::Bold : FaceFont::Regular, Right),
                    "B");
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.19f, 0.15f),
    FaceText(0.06f, 3.39f, "CORRECTED (if checked)"),
    OnCopies(FaceCheckBox(0.05f, 2.62f, 0.15f), "AC"),
    OnCopies(FaceText(0.06f, 2.82f, "VOID"), "AC"),
    // Left column
    FaceBox(0.22f, 0.40f, 1.18f, 3.80f),
    FaceText(0.24f, 0.45f, "TRUSTEE'S/PAYER'S name, street address, city or town, state or province,"),
    FaceText(0.35f, 0.45f, "country, ZIP or foreign postal code, and telephone number"),
    FaceBox(1.18f, 0.40f, 1.50f, 2.10f),
    FaceText(1.20f, 0.45f, "PAYER'S TIN"),
    FaceBox(1.18f, 2.10f, 1.50f, 3.80f),
    FaceText(1.20f, 2.15f, "RECIPIENT'S TIN"),
    // The recipient's name, street and city line each in a row of its own.
    FaceBox(kRecipientName),
    FaceText(1.52f, 0.45f, "RECIPIENT'S name"),
    FaceBox(kRecipientStreet),
    FaceText(1.92f, 0.45f, "Street address (including apt. no.)"),
    FaceBox(kRecipientCity),
    FaceText(2.29f, 0.45f, "City or town, state or province, country, and ZIP or foreign postal code", 6),
    FaceBox(2.63f, 0.40f, 2.95f, 3.80f),
    FaceText(2.65f, 0.45f, "Account number (see instructions)"),
    // Box columns
    FaceShaded(0.22f, 3.80f, 1.18f, 5.25f),
    FaceBox(1.18f, 3.80f, 1.50f, 5.25f),
    FaceBold(1.20f, 3.85f, "1"),
    FaceText(1.20f, 4.00f, "Gross distribution"),
    Dollar(1.33f, 3.85f),
    FaceBox(1.18f, 5.25f, 1.50f, 6.70f),
    FaceBold(1.20f, 5.30f, "2"),
    FaceText(1.20f, 5.45f, "Earnings on excess cont."),
    Dollar(1.33f, 5.30f),
    FaceBox(1.50f, 3.80f, 1.99f, 5.25f),
    FaceBold(1.52f, 3.85f, "3"),
    FaceText(1.52f, 4.00f, "Distribution code"),
    FaceBox(1.50f, 5.25f, 1.99f, 6.70f),
    FaceBold(1.52f, 5.30f, "4"),
    FaceText(1.52f, 5.45f, "FMV on date of death"),
    Dollar(1.80f, 5.30f),
    FaceBox(1.99f, 3.80f, 2.63f, 5.25f),
    FaceText(2.01f, 3.85f, "5"),
    FaceText(2.01f, 4.00f, "HSA"),
    FaceText(2.15f, 4.00f, "Archer"),
    FaceText(2.25f, 4.00f, "MSA"),
    FaceText(2.39f, 4.00f, "MA"),
    FaceText(2.49f, 4.00f, "MSA"),
    FaceCheckBox(2.02f, 4.47f, 0.15f),
    FaceCheckBox(2.21f, 4.47f, 0.15f),
    FaceCheckBox(2.43f, 4.47f, 0.15f),
    FaceShaded(1.99f, 5.25f, 2.63f, 6.70f),
    FaceShaded(2.63f, 3.80f, 2.95f, 6.70f),
    // Title block and right column
    FaceBox(0.22f, 5.25f, 1.18f, 6.30f),
    Centred(0.27f, "OMB No. 1545-1517"),
    FaceText(0.49f, 5.35f, "Form"),
    FaceBold(0.46f, 5.64f, "1099-SA", 10),
    Centred(0.70f, "(Rev. November 2019)"),
    FaceLine(0.84f, 5.25f, 0.84f, 6.30f),
    Centred(0.88f, "For calendar year"),
    FaceText(1.03f, 5.63f, "20"),
    FaceText(1.03f, 5.84f, "{yy}"),
    FaceLine(1.16f, 5.78f, 1.16f, 6.03f),
    FaceBold(0.37f, 7.80f, "Distributions", 10, Right),
    FaceBold(0.52f, 7.80f, "From an HSA,", 10, Right),
    FaceBold(0.67f, 7.80f, "Archer MSA, or", 10, Right),
    FaceBold(0.82f, 7.80f, "Medicare Advantage", 10, Right),
    FaceBold(0.97f, 7.80f, "MSA", 10, Right),
    FaceLine(1.18f, 6.30f, 1.18f, 7.80f),
    CopyLine(1.21f, "Copy B", true),
    CopyLine(1.38f, "For", true),
    CopyLine(1.53f, "Recipient", true),
    CopyLine(1.97f, "This information"),
    CopyLine(2.10f, "is being furnished"),
    CopyLine(2.23f, "to the Internal"),
    CopyLine(2.36f, "Revenue Service."),
    FaceLine(2.95f, 6.70f, 2.95f, 7.80f),
    // Footer
    FaceText(3.00f, 0.39f, "Form", 8),
    FaceBold(2.98f, 0.66f, "1099-SA", 10),
    FaceText(3.00f, 1.30f, "(Rev. 11-2019)"),
    FaceText(3.00f, 2.25f, "(keep for your records)", 9),
    FaceText(3.00f, 3.90f, "www.irs.gov/Form1099SA"),
    FaceText(3.00f, 7.80f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.21f, 7.80f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.36f, 7.80f, "For Payer", 9, Right), "C"),
    OnCopies(FaceText(1.59f, 7.80f, "For Privacy Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.71f, 7.80f, "and Paperwork", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.83f, 7.80f, "Reduction Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.95f, 7.80f, "Notice, see the", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.07f, 7.80f, "{year} General", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.19f, 7.80f, "Instructions for", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.31f, 7.80f, "Certain", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.43f, 7.80f, "Information", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.55f, 7.80f, "Returns.", 7, FaceFont::Regular, Right), "C"),
};

// Where the PDF draws the values: 0.50 in right of the shared positions. At the default offsets
// the values stand in their boxes without the lower shift, and the CORRECTED and box 5 marks
// inside their squares. Copy B has no VOID box: the VOID mark shows on the copies that have one.
constexpr FillItem kPdfFill[] = {
    {FillItem::Check, 0.02f, 2.35f, {f::kVoid}, "AC"},
    {FillItem::Check, 0.02f, 2.93f, {f::kCorrected}},
    // The payer's block has no room for a line more: a Canadian address's country follows
    // its postal code.
    CountryOnCityLine(InBox({FillItem::AddressWithPhone, 0.45f, 0.50f,
                             {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState,
                              f::kPayerZip, f::kPayerPhone}},
                            {0.22f, 0.40f, 1.18f, 3.80f})),
    InBox({FillItem::PayerTin, 1.29f, 0.50f, {f::kPayerTin}}, {1.18f, 0.40f, 1.50f, 2.10f}),
    InBox({FillItem::RecipientTin, 1.29f, 2.20f, {f::kRecipientTin}}, {1.18f, 2.10f, 1.50f, 3.80f}),
    InBox({FillItem::Value, 1.66f, 0.50f, {f::kRecipientName}}, kRecipientName),
    InBox({FillItem::Value, 2.05f, 0.50f, {f::kRecipientStreet}}, kRecipientStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.41f, 0.50f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kRecipientCity)),
    InBox({FillItem::Value, 2.73f, 0.50f, {f::kAccountNumber}}, {2.63f, 0.40f, 2.95f, 3.80f}),
    {FillItem::Amount, 1.29f, 4.00f, {f::kBox1}},
    {FillItem::Amount, 1.29f, 5.45f, {f::kBox2}},
    InBox({FillItem::Value, 1.75f, 4.00f, {f::kBox3}}, {1.50f, 3.80f, 1.99f, 5.25f}),
    {FillItem::Amount, 1.75f, 5.45f, {f::kBox4}},
    FillSized({FillItem::Check, 1.96f, 4.21f, {f::kBox5Hsa}}, 9),
    FillSized({FillItem::Check, 2.16f, 4.21f, {f::kBox5ArcherMsa}}, 9),
    FillSized({FillItem::Check, 2.37f, 4.21f, {f::kBox5MaMsa}}, 9),
};
constexpr auto kFill = LessShift(kPdfFill, 0.0f, 0.50f);

// The IRS's instructions for the recipient (Rev. November 2019), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.45f, false, "Distributions from a health savings account (HSA), Archer medical savings account"},
    {0.35f, 0.45f, false, "(MSA), or Medicare Advantage (MA) MSA are reported to you on Form 1099-SA. File"},
    {0.45f, 0.45f, false, "Form 8853 or Form 8889 with your Form 1040 or 1040-SR to report a distribution from"},
    {0.55f, 0.45f, false, "these accounts even if the distribution isn’t taxable. The payer isn’t required to"},
    {0.65f, 0.45f, false, "compute the taxable amount of any distribution."},
    {0.78f, 0.55f, false, "An HSA or Archer MSA distribution isn’t taxable if you used it to pay qualified"},
    {0.88f, 0.45f, false, "medical expenses of the account holder or eligible family member or you rolled it over."},
    {0.98f, 0.45f, false, "An HSA may be rolled over to another HSA; an Archer MSA may be rolled over to"},
    {1.08f, 0.45f, false, "another Archer MSA or an HSA. An MA MSA isn’t taxable if you used it to pay qualified"},
    {1.18f, 0.45f, false, "medical expenses of the account holder only. If you didn’t use the distribution from an"},
    {1.28f, 0.45f, false, "HSA, Archer MSA, or MA MSA to pay for qualified medical expenses, or in the case of"},
    {1.38f, 0.45f, false, "an HSA or Archer MSA, you didn’t roll it over, you must include the distribution in your"},
    {1.48f, 0.45f, false, "income (see Form 8853 or Form 8889). Also, you may owe a penalty."},
    {1.61f, 0.55f, false, "You may repay a mistaken distribution from an HSA no later than April 15 following"},
    {1.71f, 0.45f, false, "the first year you knew or should have known the distribution was a mistake, providing"},
    {1.81f, 0.45f, false, "the trustee allows the repayment."},
    {1.94f, 0.55f, false, "For more information, see the Instructions for Form 8853 and the Instructions for"},
    {2.04f, 0.45f, false, "Form 8889. Also see Pub. 969."},
    {2.17f, 0.45f, true, "Recipient’s taxpayer identification number (TIN)."},
    {2.17f, 2.72f, false, "For your protection, this form may"},
    {2.27f, 0.45f, false, "show only the last four digits of your TIN (SSN, ITIN, ATIN, or EIN). However, the"},
    {2.37f, 0.45f, false, "issuer has reported your complete identification number to the IRS."},
    {2.50f, 0.45f, true, "Spouse beneficiary."},
    {2.50f, 1.40f, false, "If you inherited an Archer MSA or MA MSA because of the death"},
    {2.60f, 0.45f, false, "of your spouse, special rules apply. See the Instructions for Form 8853. If you inherited"},
    {2.70f, 0.45f, false, "an HSA because of the death of your spouse, see the Instructions for Form 8889."},
    {2.83f, 0.45f, true, "Estate beneficiary."},
    {2.83f, 1.34f, false, "If the HSA, Archer MSA, or MA MSA account holder dies and the"},
    {2.93f, 0.45f, false, "estate is the beneficiary, the fair market value (FMV) of the account on the date of"},
    {3.03f, 0.45f, false, "death is includible in the account holder’s gross income. Report the FMV on the"},
    {3.13f, 0.45f, false, "account holder’s final income tax return."},
    {0.25f, 4.40f, true, "Nonspouse beneficiary."},
    {0.25f, 5.53f, false, "If you inherited the HSA, Archer MSA, or MA MSA"},
    {0.35f, 4.40f, false, "from someone who wasn’t your spouse, you must report as income on your tax"},
    {0.45f, 4.40f, false, "return the FMV of the account as of the date of death. Report the FMV on your"},
    {0.55f, 4.40f, false, "tax return for the year the account owner died even if you received the"},
    {0.65f, 4.40f, false, "distribution from the account in a later year. See the Instructions for Form 8853"},
    {0.75f, 4.40f, false, "or the Instructions for Form 8889. Any earnings on the account after the date of"},
    {0.85f, 4.40f, false, "death (box 1 minus box 4 of Form 1099-SA) are taxable. Include the earnings on"},
    {0.95f, 4.40f, false, "the “Other income” line of your tax return."},
    {1.08f, 4.40f, true, "Account number."},
    {1.08f, 5.23f, false, "May show an account or other unique number the payer"},
    {1.18f, 4.40f, false, "assigned to distinguish your account."},
    {1.31f, 4.40f, true, "Box 1."},
    {1.31f, 4.72f, false, "Shows the amount received this year. The amount may have been a"},
    {1.41f, 4.40f, false, "direct payment to the medical service provider or distributed to you."},
    {1.54f, 4.40f, true, "Box 2."},
    {1.54f, 4.72f, false, "Shows the earnings on any excess contributions you withdrew from an"},
    {1.64f, 4.40f, false, "HSA or Archer MSA by the due date of your income tax return. If you withdrew"},
    {1.74f, 4.40f, false, "the excess, plus any earnings, by the due date of your income tax return, you"},
    {1.84f, 4.40f, false, "must include the earnings in your income in the year you received the distribution"},
    {1.94f, 4.40f, false, "even if you used it to pay qualified medical expenses. This amount is included in"},
    {2.04f, 4.40f, false, "box 1. Include the earnings on the “Other income” line of your tax return. An"},
    {2.14f, 4.40f, false, "excise tax of 6% for each tax year is imposed on you for excess individual and"},
    {2.24f, 4.40f, false, "employer contributions that remain in the account. See Form 5329."},
    {2.37f, 4.40f, true, "Box 3."},
    {2.37f, 4.72f, false, "These codes identify the distribution you received: 1—Normal distribution;"},
    {2.47f, 4.40f, false, "2—Excess contributions; 3—Disability; 4—Death distribution other than code 6;"},
    {2.57f, 4.40f, false, "5—Prohibited transaction; 6—Death distribution after year of death to a"},
    {2.67f, 4.40f, false, "nonspouse beneficiary."},
    {2.80f, 4.40f, true, "Box 4."},
    {2.80f, 4.72f, false, "If the account holder died, shows the FMV of the account on the date of"},
    {2.90f, 4.40f, false, "death."},
    {3.03f, 4.40f, true, "Box 5."},
    {3.03f, 4.72f, false, "Shows the type of account that is reporting the distribution."},
    {3.16f, 4.40f, true, "Future developments."},
    {3.16f, 5.44f, false, "For the latest information about developments related to"},
    {3.26f, 4.40f, false, "Form 1099-SA and its instructions, such as legislation enacted after they were"},
    {3.36f, 4.40f, false, "published, go to www.irs.gov/Form1099SA."},
};
// clang-format on

const FormFace kSa = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 0.45f, 11, 7, kInstructions},
    {0.0f, 0.02f, 0.50f, {}},
    {-0.18f, 0.0f, 0.32f, {}},
};

} // namespace

const FormFace& Face1099Sa() {
    return kSa;
}
