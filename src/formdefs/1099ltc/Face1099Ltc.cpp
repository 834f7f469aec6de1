// Form 1099-LTC (Long-Term Care and Accelerated Death Benefits, Rev. October 2019): Copy B for
// the policyholder with the policyholder instructions below it. Tops from the copy's top, lefts
// from the page's left edge.
#include "formdefs/face/CopyLegends.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099ltc/RecordFields1099Ltc.h"

namespace {

namespace f = layout::f1099ltc;
using enum FaceAlign;

// A caption at the usual place in its box, and a box number in bold.
constexpr FaceItem Caption(float top, float left, const char* text) {
    return FaceText(top + 0.02f, left + 0.05f, text);
}
constexpr FaceItem Number(float top, float left, const char* number) {
    return FaceBold(top + 0.02f, left + 0.05f, number);
}
constexpr FaceItem Centred(float top, const char* text) {
    return FaceText(top, 5.52f, text, 7, FaceFont::Regular, Center);
}
constexpr FaceItem CopyB(float top, const char* text, bool heading = false) {
    return LegendLine(top, 7.52f, text, heading, heading ? 9 : 7, "B");
}
constexpr FaceItem CopyC(float top, const char* text, bool heading = false) {
    return LegendLine(top, 7.52f, text, heading, heading ? 9 : 6, "C");
}

constexpr FaceRect kName{1.55f, 0.22f, 2.06f, 3.62f};
constexpr FaceRect kStreet{2.06f, 0.22f, 2.40f, 3.62f};
constexpr FaceRect kCity{2.40f, 0.22f, 2.73f, 3.62f};

// clang-format off
constexpr FaceItem kFace[] = {
    OnCopies(FaceBold(0.05f, 0.22f, "9393", 8), "A"),
    FaceCheckBox(0.05f, 2.90f, 0.15f),
    FaceText(0.06f, 3.10f, "CORRECTED (if checked)", 8),
    // Payer, policyholder and account
    FaceBox(0.22f, 0.22f, 1.22f, 3.62f),
    Caption(0.22f, 0.22f, "PAYER'S name, street address, city or town, state or province, country, ZIP"),
    Caption(0.32f, 0.22f, "or foreign postal code, and telephone no."),
    FaceBox(1.22f, 0.22f, 1.55f, 1.92f),
    Caption(1.22f, 0.22f, "PAYER'S TIN"),
    FaceBox(1.22f, 1.92f, 1.55f, 3.62f),
    Caption(1.22f, 1.92f, "POLICYHOLDER'S TIN"),
    // Copy A boxes the policyholder's lines; the other copies rule only their left edge.
    OnCopies(FaceBox(kName), "A"),
    OnCopies(FaceBox(kStreet), "A"),
    OnCopies(FaceBox(kCity), "A"),
    FaceLine(1.55f, 0.22f, 2.73f, 0.22f),
    Caption(1.55f, 0.22f, "POLICYHOLDER'S name"),
    Caption(2.06f, 0.22f, "Street address (including apt. no.)"),
    Caption(2.40f, 0.22f, "City or town, state or province, country, and ZIP or foreign postal code"),
    FaceBox(2.73f, 0.22f, 3.06f, 2.42f),
    Caption(2.73f, 0.22f, "Account number (see instructions)"),
    FaceBox(2.73f, 2.42f, 3.06f, 3.62f),
    Number(2.73f, 2.42f, "4"),
    FaceText(2.75f, 2.59f, "Qualified contract"),
    FaceText(2.86f, 2.65f, "(optional)"),
    FaceCheckBox(2.89f, 2.47f, 0.14f),
    // Boxes 1 to 3
    FaceBox(0.22f, 3.62f, 0.72f, 5.02f),
    Number(0.22f, 3.62f, "1"),
    FaceText(0.24f, 3.77f, "Gross long-term care"),
    FaceText(0.34f, 3.77f, "benefits paid"),
    FaceText(0.52f, 3.67f, "$", 9),
    FaceBox(0.72f, 3.62f, 1.22f, 5.02f),
    Number(0.72f, 3.62f, "2"),
    FaceText(0.74f, 3.77f, "Accelerated death"),
    FaceText(0.84f, 3.77f, "benefits paid"),
    FaceText(1.02f, 3.67f, "$", 9),
    FaceBox(1.22f, 3.62f, 1.55f, 5.02f),
    FaceText(1.24f, 3.67f, "3"),
    FaceCheckBox(1.36f, 3.69f, 0.15f),
    FaceCheckBox(1.36f, 4.17f, 0.15f),
    FaceText(1.31f, 3.87f, "Per"),
    FaceText(1.42f, 3.87f, "diem"),
    FaceText(1.31f, 4.37f, "Reimbursed"),
    FaceText(1.42f, 4.37f, "amount"),
    // Title block
    FaceBox(0.22f, 5.02f, 1.22f, 6.02f),
    Centred(0.27f, "OMB No. 1545-1519"),
    FaceText(0.55f, 5.13f, "Form"),
    FaceBold(0.52f, 5.42f, "1099-LTC", 9),
    Centred(0.74f, "(Rev. October 2019)"),
    FaceLine(0.88f, 5.02f, 0.88f, 6.02f),
    Centred(0.92f, "For calendar year"),
    FaceText(1.07f, 5.42f, "20"),
    FaceText(1.07f, 5.63f, "{yy}"),
    FaceLine(1.20f, 5.57f, 1.20f, 5.82f),
    FaceBold(0.52f, 7.52f, "Long-Term Care and", 10, Right),
    FaceBold(0.67f, 7.52f, "Accelerated Death", 10, Right),
    FaceBold(0.82f, 7.52f, "Benefits", 10, Right),
    FaceLine(1.22f, 6.02f, 1.22f, 7.52f),
    // The insured and box 5
    FaceBox(1.22f, 5.02f, 1.55f, 6.42f),
    Caption(1.22f, 5.02f, "INSURED'S TIN"),
    FaceBox(1.55f, 3.62f, 2.06f, 6.42f),
    Caption(1.55f, 3.62f, "INSURED'S name"),
    FaceBox(2.06f, 3.62f, 2.40f, 6.42f),
    Caption(2.06f, 3.62f, "Street address (including apt. no.)"),
    FaceBox(2.40f, 3.62f, 2.73f, 6.42f),
    FaceText(2.42f, 3.67f, "City or town, state or province, country, and ZIP or foreign postal code", 6),
    FaceBox(2.73f, 3.62f, 3.06f, 5.52f),
    Number(2.73f, 3.62f, "5"),
    FaceText(2.75f, 3.77f, "Check, if applicable"),
    FaceText(2.86f, 3.77f, "(optional):"),
    FaceCheckBox(2.75f, 4.67f, 0.15f),
    FaceCheckBox(2.905f, 4.67f, 0.15f),
    FaceText(2.77f, 4.86f, "Chronically ill"),
    FaceText(2.93f, 4.86f, "Terminally ill"),
    FaceBox(2.73f, 5.52f, 3.06f, 6.42f),
    Caption(2.73f, 5.52f, "Date certified"),
    // Copy B's legend
    CopyB(1.27f, "Copy B", true),
    CopyB(1.42f, "For Policyholder", true),
    CopyB(1.62f, "This is important tax"),
    CopyB(1.72f, "information and is being"),
    CopyB(1.82f, "furnished to the IRS. If"),
    CopyB(1.92f, "you are required to file a"),
    CopyB(2.02f, "return, a negligence"),
    CopyB(2.12f, "penalty or other"),
    CopyB(2.22f, "sanction may be"),
    CopyB(2.32f, "imposed on you if this"),
    CopyB(2.42f, "item is required to be"),
    CopyB(2.52f, "reported and the IRS"),
    CopyB(2.62f, "determines that it has"),
    CopyB(2.72f, "not been reported."),
    // Copy C's legend
    CopyC(1.27f, "Copy C", true),
    CopyC(1.47f, "For Filer", true),
    CopyC(1.62f, "For Privacy Act"),
    CopyC(1.72f, "and Paperwork"),
    CopyC(1.82f, "Reduction Act"),
    CopyC(1.92f, "Notice, see the"),
    CopyC(2.02f, "{year} General"),
    CopyC(2.12f, "Instructions for"),
    CopyC(2.22f, "Forms 1099,"),
    CopyC(2.32f, "1098, 5498,"),
    CopyC(2.42f, "and W-2G."),
    FaceLine(3.06f, 6.42f, 3.06f, 7.52f),
    // Footer
    FaceText(3.11f, 0.22f, "Form", 8),
    FaceBold(3.09f, 0.50f, "1099-LTC", 10),
    FaceText(3.11f, 1.20f, "(Rev. 10-2019)"),
    FaceText(3.11f, 2.00f, "(keep for your records)", 8),
    FaceText(3.11f, 3.62f, "www.irs.gov/Form1099LTC"),
    FaceText(3.11f, 7.52f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// From the data offsets (0.04 in below the face's rows at the defaults). The payer's TIN is
// the filer's own and prints in full; the policyholder's and the insured's follow masking.
constexpr FillItem kFill[] = {
    {FillItem::Check, 0.04f, 2.63f, {f::kCorrected}},
    // One block, so a name of two lines pushes the street down rather than print over it;
    // the block steps down in size to keep inside the payer's box.
    InBox({FillItem::AddressWithPhone, 0.52f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.22f, 1.22f, 3.62f}),
    InBox({FillItem::PayerTin, 1.35f, 0.00f, {f::kPayerTin}}, {1.22f, 0.22f, 1.55f, 1.92f}),
    InBox({FillItem::RecipientTin, 1.35f, 1.70f, {f::kRecipientTin}}, {1.22f, 1.92f, 1.55f, 3.62f}),
    // Copy B rules only the left edge of the policyholder's lines: the boxes they belong in.
    InBox({FillItem::Value, 1.68f, 0.00f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.17f, 0.00f, {f::kRecipientStreet}}, kStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.51f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kCity)),
    InBox({FillItem::Value, 2.85f, 0.00f, {f::kAccountNumber}}, {2.73f, 0.22f, 3.06f, 2.42f}),
    {FillItem::Check, 2.85f, 2.20f, {f::kBox4}},
    {FillItem::Amount, 0.50f, 3.50f, {f::kBox1}},
    {FillItem::Amount, 0.99f, 3.50f, {f::kBox2}},
    {FillItem::Check, 1.34f, 3.41f, {f::kBox3PerDiem}},
    {FillItem::Check, 1.34f, 3.89f, {f::kBox3Reimbursed}},
    InBox({FillItem::RecipientTin, 1.35f, 4.80f, {f::kInsuredTin}}, {1.22f, 5.02f, 1.55f, 6.42f}),
    InBox({FillItem::Value, 1.70f, 3.40f, {f::kInsuredName}}, {1.55f, 3.62f, 2.06f, 6.42f}),
    InBox({FillItem::Value, 2.20f, 3.40f, {f::kInsuredStreet}}, {2.06f, 3.62f, 2.40f, 6.42f}),
    // One line above box 5's marks, the country after the postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.54f, 3.40f,
                             {f::kInsuredCity, f::kInsuredState, f::kInsuredZip}},
                            {2.40f, 3.62f, 2.73f, 6.42f})),
    {FillItem::Check, 2.73f, 4.39f, {f::kBox5ChronicallyIll}},
    {FillItem::Check, 2.89f, 4.39f, {f::kBox5TerminallyIll}},
    InBox({FillItem::Date, 2.87f, 5.30f, {f::kBox5DateCertified}}, {2.73f, 5.52f, 3.06f, 6.42f}),
};

// The IRS's instructions for the policyholder (Rev. October 2019), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.20f, false, "A payer, such as an insurance company or a viatical settlement provider, must"},
    {0.43f, 0.20f, false, "give this form to you for payments made under a long-term care insurance"},
    {0.56f, 0.20f, false, "contract or for accelerated death benefits. Payments include those made"},
    {0.69f, 0.20f, false, "directly to you (or to the insured) and those made to third parties."},
    {0.85f, 0.20f, false, "A long-term care insurance contract provides coverage of expenses for long-"},
    {0.98f, 0.20f, false, "term care services for an individual who has been certified by a licensed health"},
    {1.11f, 0.20f, false, "care practitioner as chronically ill. A life insurance company or viatical settlement"},
    {1.24f, 0.20f, false, "provider may pay accelerated death benefits if the insured has been certified by"},
    {1.37f, 0.20f, false, "either a physician as terminally ill or by a licensed health care practitioner as"},
    {1.50f, 0.20f, false, "chronically ill."},
    {1.66f, 0.20f, true, "Long-term care insurance contract."},
    {1.66f, 1.90f, false, "Generally, amounts received under a"},
    {1.79f, 0.20f, false, "qualified long-term care insurance contract are excluded from your income."},
    {1.92f, 0.20f, false, "However, if payments are made on a per diem basis, the amount you may"},
    {2.05f, 0.20f, false, "exclude is limited. The per diem exclusion limit must be allocated among all"},
    {2.18f, 0.20f, false, "policyholders who own qualified long-term care insurance contracts for the"},
    {2.31f, 0.20f, false, "same insured. See Pub. 525, and Form 8853 and its instructions for more"},
    {2.44f, 0.20f, false, "information."},
    {2.60f, 0.20f, true, "Per diem basis."},
    {2.60f, 0.95f, false, "This means the payments were made on any periodic basis"},
    {2.73f, 0.20f, false, "without regard to the actual expenses incurred during the period to which the"},
    {2.86f, 0.20f, false, "payments relate."},
    {3.02f, 0.20f, true, "Accelerated death benefits."},
    {3.02f, 1.50f, false, "Amounts paid as accelerated death benefits are"},
    {3.15f, 0.20f, false, "fully excludable from your income if the insured has been certified by a"},
    {3.28f, 0.20f, false, "physician as terminally ill. Accelerated death benefits paid on behalf of"},
    {0.30f, 4.10f, false, "individuals who are certified as chronically ill are excludable from income to the"},
    {0.43f, 4.10f, false, "same extent they would be if paid under a qualified long-term care insurance"},
    {0.56f, 4.10f, false, "contract."},
    {0.72f, 4.10f, true, "Policyholder’s taxpayer identification number (TIN)."},
    {0.72f, 6.56f, false, "For your protection, this"},
    {0.85f, 4.10f, false, "form may show only the last four digits of your TIN (social security number"},
    {0.98f, 4.10f, false, "(SSN), individual taxpayer identification number (ITIN), adoption taxpayer"},
    {1.11f, 4.10f, false, "identification number (ATIN), or employer identification number (EIN))."},
    {1.24f, 4.10f, false, "However, the payer has reported your complete TIN to the IRS."},
    {1.40f, 4.10f, true, "Account number."},
    {1.40f, 4.95f, false, "May show an account or other unique number the payer"},
    {1.53f, 4.10f, false, "assigned to distinguish your account."},
    {1.69f, 4.10f, true, "Box 3."},
    {1.69f, 4.48f, false, "Shows if the amount in box 1 or 2 was paid on a per diem basis or"},
    {1.82f, 4.10f, false, "was reimbursement of actual long-term care expenses. If the insured was"},
    {1.95f, 4.10f, false, "terminally ill, this box may not be checked."},
    {2.11f, 4.10f, true, "Box 4."},
    {2.11f, 4.48f, false, "May show if the benefits were from a qualified long-term care"},
    {2.24f, 4.10f, false, "insurance contract."},
    {2.40f, 4.10f, true, "Box 5."},
    {2.40f, 4.48f, false, "May show if the insured was certified chronically ill or terminally"},
    {2.53f, 4.10f, false, "ill and the latest date certified."},
};
// clang-format on

const FormFace kLtc = {
    kFace,
    kFill,
    {"Instructions for Policyholder", 0.05f, 0.20f, 12, 7, kInstructions},
};

} // namespace

const FormFace& Face1099Ltc() {
    return kLtc;
}
