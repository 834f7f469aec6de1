// Form 1099-NEC (Nonemployee Compensation, Rev. April 2025): one copy of the three on a sheet,
// the recipient instructions of Copy B, and where the PDF and the paper page put them.
#include "formdefs/face/Faces.h"

#include "formdefs/1099nec/RecordFields1099Nec.h"

namespace {

namespace f = layout::f1099nec;
using enum FaceAlign;

constexpr const char* kDivider = "- - - - - - - - - - - - - - - - - - - - - - - - -";
// The recipient's name, street and city line each in a row of its own, each with room for a
// value of two lines (the street's and the city's under captions in 6 points).
constexpr FaceRect kRecipientName{1.55f, 0.25f, 2.00f, 3.65f};
constexpr FaceRect kRecipientStreet{2.00f, 0.25f, 2.355f, 3.65f};
constexpr FaceRect kRecipientCity{2.355f, 0.25f, 2.71f, 3.65f};
constexpr float kHeaderSquare = 10 / 72.0f;

constexpr FaceItem CopyLine(float top, const char* text, const char* copies, bool bold = true,
                            float size = 9) {
    return OnCopies(FaceText(top, 7.55f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    copies);
}

// clang-format off
constexpr FaceItem kFace[] = {
    // The line above the boxes
    OnCopies(FaceCheckBox(0.05f, 2.90f, kHeaderSquare), "B"),
    OnCopies(FaceText(0.06f, 3.11f, "CORRECTED (if checked)", 9), "B"),
    OnCopies(FaceCheckBox(0.05f, 2.10f, kHeaderSquare), "C12"),
    OnCopies(FaceText(0.06f, 2.30f, "VOID", 9), "C12"),
    OnCopies(FaceCheckBox(0.05f, 2.90f, kHeaderSquare), "C12"),
    OnCopies(FaceText(0.06f, 3.11f, "CORRECTED", 9), "C12"),
    // Left column
    FaceBox(0.22f, 0.25f, 1.22f, 3.65f),
    FaceText(0.24f, 0.30f, "PAYER'S name, street address, city or town, state or province, country, ZIP"),
    FaceText(0.34f, 0.30f, "or foreign postal code, and telephone no."),
    FaceBox(1.22f, 0.25f, 1.55f, 1.95f),
    FaceText(1.24f, 0.30f, "PAYER'S TIN"),
    FaceBox(1.22f, 1.95f, 1.55f, 3.65f),
    FaceText(1.24f, 2.00f, "RECIPIENT'S TIN"),
    FaceBox(kRecipientName),
    FaceText(1.57f, 0.30f, "RECIPIENT'S name"),
    FaceBox(kRecipientStreet),
    FaceText(2.015f, 0.30f, "Street address (including apt. no.)", 6),
    FaceBox(kRecipientCity),
    FaceText(2.37f, 0.30f, "City or town, state or province, country, and ZIP or foreign postal code", 6),
    FaceBox(2.71f, 0.25f, 3.06f, 3.65f),
    FaceText(2.73f, 0.30f, "Account number (see instructions)"),
    // Top row
    FaceShaded(0.22f, 3.65f, 1.22f, 5.05f),
    FaceBox(0.22f, 5.05f, 1.22f, 6.05f),
    FaceText(0.27f, 5.55f, "OMB No. 1545-0116", 7, FaceFont::Regular, Center),
    FaceText(0.53f, 5.13f, "Form"),
    FaceBold(0.50f, 5.40f, "1099-NEC", 9),
    FaceText(0.74f, 5.55f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.05f, 0.88f, 6.05f),
    FaceText(0.92f, 5.55f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.06f, 5.45f, "{year}"),
    FaceLine(1.19f, 5.37f, 1.19f, 5.77f),
    FaceBold(0.52f, 7.55f, "Nonemployee", 12, Right),
    FaceBold(0.72f, 7.55f, "Compensation", 12, Right),
    FaceLine(1.22f, 6.05f, 1.22f, 7.55f),
    // Money column
    FaceBox(1.22f, 3.65f, 1.55f, 6.25f),
    FaceBold(1.24f, 3.70f, "1"),
    FaceText(1.24f, 3.80f, "Nonemployee compensation"),
    FaceText(1.37f, 3.70f, "$", 9),
    FaceBox(1.55f, 3.65f, 1.88f, 6.25f),
    FaceBold(1.57f, 3.70f, "2"),
    FaceText(1.57f, 3.80f, "Payer made direct sales totaling $5,000 or more of"),
    FaceText(1.67f, 3.80f, "consumer products to recipient for resale"),
    FaceCheckBox(1.65f, 6.07f, 9 / 72.0f),
    FaceBox(1.88f, 3.65f, 2.21f, 6.25f),
    FaceBold(1.90f, 3.70f, "3"),
    FaceText(1.90f, 3.80f, "Excess golden parachute payments"),
    FaceText(2.04f, 3.70f, "$", 10),
    FaceBox(2.21f, 3.65f, 2.55f, 6.25f),
    OnCopies(FaceBox(2.21f, 3.65f, 2.55f, 6.25f, 2), "B"),
    FaceBold(2.23f, 3.70f, "4"),
    FaceBold(2.23f, 3.80f, "Federal income tax withheld"),
    FaceText(2.38f, 3.70f, "$", 10),
    // State row
    FaceBox(2.55f, 3.65f, 3.06f, 4.95f),
    FaceBold(2.57f, 3.70f, "5"),
    FaceText(2.57f, 3.80f, "State tax withheld"),
    FaceText(2.69f, 3.70f, "$", 9),
    FaceText(2.89f, 3.70f, "$", 9),
    FaceText(2.82f, 3.65f, kDivider, 6),
    FaceBox(2.55f, 4.95f, 3.06f, 6.25f),
    FaceBold(2.57f, 5.00f, "6"),
    FaceText(2.57f, 5.10f, "State/Payer's state no."),
    FaceText(2.82f, 4.95f, kDivider, 6),
    FaceLine(2.55f, 6.25f, 2.55f, 7.55f),
    FaceLine(3.06f, 6.25f, 3.06f, 7.55f),
    FaceBold(2.57f, 6.30f, "7"),
    FaceText(2.57f, 6.40f, "State income"),
    FaceText(2.69f, 6.30f, "$", 9),
    FaceText(2.89f, 6.30f, "$", 9),
    FaceText(2.82f, 6.25f, kDivider, 6),
    // The copy's legend
    CopyLine(1.27f, "Copy B", "B"),
    CopyLine(1.42f, "For Recipient", "B"),
    // In 6 points, so that the legend's longest lines keep clear of box 4's heavy rule.
    CopyLine(1.58f, "This is important tax", "B", false, 6),
    CopyLine(1.68f, "information and is being", "B", false, 6),
    CopyLine(1.78f, "furnished to the IRS. If you", "B", false, 6),
    CopyLine(1.88f, "are required to file a return,", "B", false, 6),
    CopyLine(1.98f, "a negligence penalty or other", "B", false, 6),
    CopyLine(2.08f, "sanction may be imposed on", "B", false, 6),
    CopyLine(2.18f, "you if this income is taxable", "B", false, 6),
    CopyLine(2.28f, "and the IRS determines that it", "B", false, 6),
    CopyLine(2.38f, "has not been reported.", "B", false, 6),
    CopyLine(1.27f, "Copy 1", "1"),
    CopyLine(1.42f, "For State Tax", "1"),
    CopyLine(1.54f, "Department", "1"),
    CopyLine(1.27f, "Copy 2", "2"),
    CopyLine(1.42f, "To be filed with", "2"),
    CopyLine(1.54f, "recipient's state", "2"),
    CopyLine(1.66f, "income tax return,", "2"),
    CopyLine(1.78f, "when required.", "2"),
    CopyLine(1.27f, "Copy C", "C"),
    CopyLine(1.47f, "For Payer", "C"),
    // The notice keeps above the state row's rule at 2.55 on paper too, where its type stands
    // lower.
    CopyLine(1.66f, "For Privacy Act", "C", false, 7),
    CopyLine(1.755f, "and Paperwork", "C", false, 7),
    CopyLine(1.85f, "Reduction Act", "C", false, 7),
    CopyLine(1.945f, "Notice, see the", "C", false, 7),
    CopyLine(2.04f, "{year} General", "C", true, 7),
    CopyLine(2.135f, "Instructions for", "C", true, 7),
    CopyLine(2.23f, "Certain", "C", true, 7),
    CopyLine(2.325f, "Information", "C", true, 7),
    CopyLine(2.42f, "Returns.", "C", true, 7),
    // Footer
    FaceText(3.11f, 0.22f, "Form", 8),
    FaceBold(3.09f, 0.50f, "1099-NEC", 10),
    FaceText(3.11f, 1.22f, "(Rev. 4-2025)", 8),
    OnCopies(FaceText(3.11f, 2.07f, "(keep for your records)", 8), "B"),
    OnCopies(FaceText(3.11f, 3.67f, "www.irs.gov/Form1099NEC"), "B"),
    FaceText(3.11f, 7.52f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// From the data offsets (the paper's values start 0.1 in below the top one).
constexpr FillItem kFill[] = {
    {FillItem::Check, -0.07f, 1.85f, {f::kVoid}, "C"},
    {FillItem::Check, -0.07f, 2.65f, {f::kCorrected}},
    InBox({FillItem::AddressWithPhone, 0.40f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.25f, 1.22f, 3.65f}),
    InBox({FillItem::PayerTin, 1.25f, 0.05f, {f::kPayerTin}}, {1.22f, 0.25f, 1.55f, 1.95f}),
    InBox({FillItem::RecipientTin, 1.25f, 1.80f, {f::kRecipientTin}}, {1.22f, 1.95f, 1.55f, 3.65f}),
    InBox({FillItem::Value, 1.61f, 0.00f, {f::kRecipientName}}, kRecipientName),
    InBox({FillItem::Value, 2.03f, 0.00f, {f::kRecipientStreet}}, kRecipientStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.39f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kRecipientCity)),
    InBox({FillItem::Value, 2.75f, 0.00f, {f::kAccountNumber}}, {2.71f, 0.25f, 3.06f, 3.65f}),
    {FillItem::Amount, 1.25f, 3.70f, {f::kBox1}},
    {FillItem::Check, 1.52f, 5.81f, {f::kBox2}},
    {FillItem::Amount, 1.93f, 3.70f, {f::kBox3}},
    {FillItem::Amount, 2.25f, 3.70f, {f::kBox4}},
    // The state lines stand between the caption, the dashed divider and the bottom rule.
    {FillItem::Amount, 2.56f, 3.60f, {f::kBox5Line1}},
    {FillItem::Amount, 2.78f, 3.60f, {f::kBox5Line2}},
    InBox({FillItem::Value, 2.56f, 4.80f, {f::kBox6Line1}}, {2.55f, 4.95f, 2.89f, 6.25f}),
    InBox({FillItem::Value, 2.78f, 4.80f, {f::kBox6Line2}}, {2.89f, 4.95f, 3.06f, 6.25f}),
    // Box 7 is closed by the sheet's edge, not a rule; the dashes of its 6-point divider sit
    // 0.07 in below their line.
    InBox({FillItem::Amount, 2.56f, 6.20f, {f::kBox7Line1}}, {2.55f, 6.25f, 2.89f, 7.55f}),
    InBox({FillItem::Amount, 2.78f, 6.20f, {f::kBox7Line2}}, {2.89f, 6.25f, 3.06f, 7.55f}),
};

// The IRS's instructions for the recipient (back of Copy B), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.15f, false, "You received this form instead of Form W-2 because the payer did not"},
    {0.36f, 0.15f, false, "consider you an employee and did not withhold income tax or social"},
    {0.47f, 0.15f, false, "security and Medicare tax."},
    {0.60f, 0.25f, false, "If you believe you are an employee and cannot get the payer to correct"},
    {0.71f, 0.15f, false, "this form, report the amount shown in box 1 on the line for “Wages,"},
    {0.82f, 0.15f, false, "salaries, tips, etc.” of Form 1040, 1040-SR, or 1040-NR. You must also"},
    {0.93f, 0.15f, false, "complete Form 8919 and attach it to your return."},
    {1.06f, 0.25f, false, "If you are not an employee but the amount in box 1 is not self-"},
    {1.17f, 0.15f, false, "employment (SE) income (for example, it is income from a sporadic"},
    {1.28f, 0.15f, false, "activity or a hobby), report the amount shown in box 1 on the “Other"},
    {1.39f, 0.15f, false, "income” line (on Schedule 1 (Form 1040))."},
    {1.52f, 0.15f, true, "Recipient’s taxpayer identification number (TIN)."},
    {1.52f, 2.78f, false, "For your protection, this"},
    {1.63f, 0.15f, false, "form may show only the last four digits of your TIN (social security"},
    {1.74f, 0.15f, false, "number (SSN), individual taxpayer identification number (ITIN), adoption"},
    {1.85f, 0.15f, false, "taxpayer identification number (ATIN), or employer identification number"},
    {1.96f, 0.15f, false, "(EIN)). However, the payer has reported your complete TIN to the IRS."},
    {2.09f, 0.15f, true, "Account number."},
    {2.09f, 1.15f, false, "May show an account or other unique number the payer"},
    {2.20f, 0.15f, false, "assigned to distinguish your account."},
    {2.33f, 0.15f, true, "Box 1."},
    {2.33f, 0.50f, false, "Shows nonemployee compensation. If the amount in box 1 is SE"},
    {2.44f, 0.15f, false, "income, report it on Schedule C or F (Form 1040) if a sole proprietor, or"},
    {2.55f, 0.15f, false, "on Form 1065 and Schedule K-1 (Form 1065) if a partnership, and the"},
    {2.66f, 0.15f, false, "recipient/partner completes Schedule SE (Form 1040)."},
    {0.25f, 4.10f, false, "Note: If you are receiving payments on which no income, social security,"},
    {0.36f, 4.10f, false, "and Medicare taxes are withheld, you should make estimated tax"},
    {0.47f, 4.10f, false, "payments. See Form 1040-ES (or Form 1040-ES (NR)). Individuals must"},
    {0.58f, 4.10f, false, "report these amounts as explained in these box 1 instructions."},
    {0.69f, 4.10f, false, "Corporations, fiduciaries, and partnerships must report these amounts"},
    {0.80f, 4.10f, false, "on the appropriate line of their tax returns."},
    {0.93f, 4.10f, true, "Box 2."},
    {0.93f, 4.45f, false, "If checked, consumer products totaling $5,000 or more were sold"},
    {1.04f, 4.10f, false, "to you for resale, on a buy-sell, a deposit-commission, or other basis."},
    {1.15f, 4.10f, false, "Generally, report any income from your sale of these products on"},
    {1.26f, 4.10f, false, "Schedule C (Form 1040)."},
    {1.39f, 4.10f, true, "Box 3."},
    {1.39f, 4.45f, false, "Shows your total compensation of excess golden parachute"},
    {1.50f, 4.10f, false, "payments subject to a 20% excise tax. See your tax return instructions"},
    {1.61f, 4.10f, false, "for where to report."},
    {1.74f, 4.10f, true, "Box 4."},
    {1.74f, 4.45f, false, "Shows backup withholding. A payer must backup withhold on"},
    {1.85f, 4.10f, false, "certain payments if you did not give your TIN to the payer. See Form W-9,"},
    {1.96f, 4.10f, false, "Request for Taxpayer Identification Number and Certification, for"},
    {2.07f, 4.10f, false, "information on backup withholding. Include this amount on your"},
    {2.18f, 4.10f, false, "income tax return as tax withheld."},
    {2.31f, 4.10f, true, "Boxes 5–7."},
    {2.31f, 4.75f, false, "State income tax withheld reporting boxes."},
};
// clang-format on

const FormFace kNec = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 0.15f, 12, 8, kInstructions},
    // The PDF's face and values sit 0.20 in further right and 0.02 in lower than the paper's;
    // from the same data top both put each value inside its box, clear of the bottom rule.
    {0.20f, 0.12f, 0.20f, {}},
    {0.0f, 0.10f, 0.0f, {}},
};

} // namespace

const FormFace& Face1099Nec() {
    return kNec;
}
