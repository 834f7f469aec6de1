#include "pdf/Pdf1099Nec.h"

#include "entry/RecordLayout.h"
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfLayoutData.h"

namespace {

using enum PdfFont;
namespace f = layout::f1099nec;

constexpr const char* kDivider = "- - - - - - - - - - - - - - - - - - - - - - - - -";

// clang-format off
constexpr FaceItem kFace[] = {
    // Corrected line
    FaceSquare(0.05f, 3.24f, 0.15f),
    FaceText(0.06f, 3.44f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.45f, 1.22f, 3.85f),
    FaceText(0.24f, 0.50f, "PAYER'S name, street address, city or town, state or province, country, ZIP"),
    FaceText(0.34f, 0.50f, "or foreign postal code, and telephone no."),
    FaceBox(1.22f, 0.45f, 1.55f, 2.15f),
    FaceText(1.24f, 0.50f, "PAYER'S TIN"),
    FaceBox(1.22f, 2.15f, 1.55f, 3.85f),
    FaceText(1.24f, 2.20f, "RECIPIENT'S TIN"),
    FaceBox(1.55f, 0.45f, 2.71f, 3.85f),
    FaceText(1.57f, 0.50f, "RECIPIENT'S name, street address, city or town, state or province, country,"),
    FaceText(1.67f, 0.50f, "and ZIP or foreign postal code"),
    FaceBox(2.71f, 0.45f, 3.06f, 3.85f),
    FaceText(2.73f, 0.50f, "Account number (see instructions)"),
    // Top row
    FaceShaded(0.22f, 3.85f, 1.22f, 5.25f),
    FaceBox(0.22f, 5.25f, 1.22f, 6.25f),
    FaceText(0.27f, 5.75f, "OMB No. 1545-0116", 7, Helvetica, kAlignCenter),
    FaceText(0.51f, 5.32f, "Form"),
    FaceBold(0.48f, 5.55f, "1099-NEC", 10),
    FaceText(0.74f, 5.75f, "(Rev. April 2025)", 7, Helvetica, kAlignCenter),
    FaceLine(0.88f, 5.25f, 0.88f, 6.25f),
    FaceText(0.92f, 5.75f, "For calendar year", 7, Helvetica, kAlignCenter),
    {FaceItem::TaxYear, 1.06f, 5.63f},
    FaceLine(1.17f, 5.50f, 1.17f, 6.00f),
    FaceLine(1.22f, 6.25f, 1.22f, 7.75f),
    FaceBold(0.52f, 7.75f, "Nonemployee", 12, kAlignRight),
    FaceBold(0.72f, 7.75f, "Compensation", 12, kAlignRight),
    // Money column
    FaceBox(1.22f, 3.85f, 1.55f, 6.45f),
    FaceBold(1.24f, 3.90f, "1"),
    FaceText(1.24f, 4.00f, "Nonemployee compensation"),
    FaceText(1.37f, 3.90f, "$", 9),
    FaceBox(1.55f, 3.85f, 1.88f, 6.45f),
    FaceBold(1.57f, 3.90f, "2"),
    FaceText(1.57f, 4.00f, "Payer made direct sales totaling $5,000 or more of"),
    FaceText(1.67f, 4.00f, "consumer products to recipient for resale"),
    FaceSquare(1.65f, 6.27f, 0.16f),
    FaceBox(1.88f, 3.85f, 2.21f, 6.45f),
    FaceBold(1.90f, 3.90f, "3"),
    FaceText(1.90f, 4.00f, "Excess golden parachute payments"),
    FaceText(2.03f, 3.90f, "$", 9),
    FaceBox(2.21f, 3.85f, 2.55f, 6.45f),
    FaceLine(2.21f, 3.86f, 2.55f, 3.86f, 2),
    FaceLine(2.21f, 6.44f, 2.55f, 6.44f, 2),
    FaceLine(2.21f, 3.85f, 2.21f, 6.45f, 2),
    FaceLine(2.55f, 3.85f, 2.55f, 6.45f, 2),
    FaceBold(2.23f, 3.90f, "4"),
    FaceBold(2.23f, 4.00f, "Federal income tax withheld"),
    FaceText(2.38f, 3.90f, "$", 10),
    // State row
    FaceBox(2.55f, 3.85f, 3.06f, 5.15f),
    FaceBold(2.57f, 3.90f, "5"),
    FaceText(2.57f, 4.00f, "State tax withheld"),
    FaceText(2.69f, 3.90f, "$", 9),
    FaceText(2.89f, 3.90f, "$", 9),
    FaceText(2.82f, 3.85f, kDivider, 6),
    FaceBox(2.55f, 5.15f, 3.06f, 6.45f),
    FaceBold(2.57f, 5.20f, "6"),
    FaceText(2.57f, 5.30f, "State/Payer's state no."),
    FaceText(2.82f, 5.15f, kDivider, 6),
    FaceLine(2.55f, 6.45f, 2.55f, 7.75f),
    FaceLine(3.06f, 6.45f, 3.06f, 7.75f),
    FaceBold(2.57f, 6.50f, "7"),
    FaceText(2.57f, 6.60f, "State income"),
    FaceText(2.69f, 6.50f, "$", 9),
    FaceText(2.89f, 6.50f, "$", 9),
    FaceText(2.82f, 6.45f, kDivider, 6),
    // Copy block
    {FaceItem::CopyText, 1.27f, 7.75f, 0, 0, 1, HelveticaBold, 9, "Copy B", kAlignRight},
    {FaceItem::CopyText, 1.42f, 7.75f, 0, 0, 1, HelveticaBold, 9, "For Recipient", kAlignRight},
    {FaceItem::CopyText, 1.58f, 7.75f, 0, 0, 1, Helvetica, 6, "This is important tax", kAlignRight},
    {FaceItem::CopyText, 1.68f, 7.75f, 0, 0, 1, Helvetica, 6, "information and is being", kAlignRight},
    {FaceItem::CopyText, 1.78f, 7.75f, 0, 0, 1, Helvetica, 6, "furnished to the IRS. If you", kAlignRight},
    {FaceItem::CopyText, 1.88f, 7.75f, 0, 0, 1, Helvetica, 6, "are required to file a return,", kAlignRight},
    {FaceItem::CopyText, 1.98f, 7.75f, 0, 0, 1, Helvetica, 6, "a negligence penalty or other", kAlignRight},
    {FaceItem::CopyText, 2.08f, 7.75f, 0, 0, 1, Helvetica, 6, "sanction may be imposed on", kAlignRight},
    {FaceItem::CopyText, 2.18f, 7.75f, 0, 0, 1, Helvetica, 6, "you if this income is taxable", kAlignRight},
    {FaceItem::CopyText, 2.28f, 7.75f, 0, 0, 1, Helvetica, 6, "and the IRS determines that it", kAlignRight},
    {FaceItem::CopyText, 2.38f, 7.75f, 0, 0, 1, Helvetica, 6, "has not been reported.", kAlignRight},
    // Footer
    FaceText(3.11f, 0.42f, "Form", 8),
    FaceBold(3.09f, 0.70f, "1099-NEC", 10),
    FaceText(3.11f, 1.40f, "(Rev. 4-2025)"),
    FaceText(3.11f, 2.27f, "(keep for your records)"),
    FaceText(3.11f, 3.77f, "www.irs.gov/Form1099NEC"),
    FaceText(3.11f, 7.74f, "Department of the Treasury - Internal Revenue Service", 7, Helvetica,
             kAlignRight),
};

constexpr FillItem kFill[] = {
    {FillItem::Check, 0.07f, 2.99f, {f::kCorrected}},
    {FillItem::AddressWithPhone, 0.54f, 0.20f,
     {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip, f::kPayerPhone}},
    {FillItem::PayerTin, 1.44f, 0.25f, {f::kPayerTin}},
    {FillItem::RecipientTin, 1.44f, 2.00f, {f::kRecipientTin}},
    {FillItem::AddressBlock, 1.90f, 0.20f,
     {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
    {FillItem::Value, 2.92f, 0.20f, {f::kAccountNumber}},
    {FillItem::Value, 1.44f, 3.90f, {f::kBox1}},
    {FillItem::Check, 1.72f, 6.01f, {f::kBox2}},
    {FillItem::Value, 2.12f, 3.90f, {f::kBox3}},
    {FillItem::Value, 2.43f, 3.90f, {f::kBox4}},
    {FillItem::Value, 2.77f, 3.80f, {f::kBox5Line1}},
    {FillItem::Value, 2.96f, 3.80f, {f::kBox5Line2}},
    {FillItem::Value, 2.77f, 5.00f, {f::kBox6Line1}},
    {FillItem::Value, 2.96f, 5.00f, {f::kBox6Line2}},
    {FillItem::Value, 2.77f, 6.40f, {f::kBox7Line1}},
    {FillItem::Value, 2.96f, 6.40f, {f::kBox7Line2}},
};

// The IRS's instructions for the recipient, broken into the printed lines.
constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.35f, false, "You received this form instead of Form W-2 because the payer did not"},
    {0.36f, 0.35f, false, "consider you an employee and did not withhold income tax or social"},
    {0.47f, 0.35f, false, "security and Medicare tax."},
    {0.60f, 0.45f, false, "If you believe you are an employee and cannot get the payer to correct"},
    {0.71f, 0.35f, false, "this form, report the amount shown in box 1 on the line for “Wages,"},
    {0.82f, 0.35f, false, "salaries, tips, etc.” of Form 1040, 1040-SR, or 1040-NR. You must also"},
    {0.93f, 0.35f, false, "complete Form 8919 and attach it to your return."},
    {1.06f, 0.45f, false, "If you are not an employee but the amount in this box is not self-"},
    {1.17f, 0.35f, false, "employment (SE) income (for example, it is income from a sporadic"},
    {1.28f, 0.35f, false, "activity or a hobby), report the amount shown in box 1 on the “Other"},
    {1.39f, 0.35f, false, "income” line (on Schedule 1 (Form 1040); or on Form 1040-NR)."},
    {1.52f, 0.35f, true, "Recipient’s taxpayer identification number (TIN)."},
    {1.52f, 2.98f, false, "For your protection, this"},
    {1.63f, 0.35f, false, "form may show only the last four digits of your TIN (social security"},
    {1.74f, 0.35f, false, "number (SSN), individual taxpayer identification number (ITIN), adoption"},
    {1.85f, 0.35f, false, "taxpayer identification number (ATIN), or employer identification number"},
    {1.96f, 0.35f, false, "(EIN)). However, the payer has reported your complete TIN to the IRS."},
    {2.09f, 0.35f, true, "Account number."},
    {2.09f, 1.35f, false, "May show an account or other unique number the payer"},
    {2.20f, 0.35f, false, "assigned to distinguish your account."},
    {2.33f, 0.35f, true, "Box 1."},
    {2.33f, 0.70f, false, "Shows nonemployee compensation. If the amount in this box is SE"},
    {2.44f, 0.35f, false, "income, report it on Schedule C or F (Form 1040) if a sole proprietor, or"},
    {2.55f, 0.35f, false, "on Form 1065 and Schedule K-1 (Form 1065) if a partnership, and the"},
    {2.66f, 0.35f, false, "recipient/partner completes Schedule SE (Form 1040)."},
    {0.25f, 4.30f, false, "Note: If you are receiving payments on which no income, social security,"},
    {0.36f, 4.30f, false, "and Medicare taxes are withheld, you should make estimated tax"},
    {0.47f, 4.30f, false, "payments. See Form 1040-ES (or Form 1040-ES (NR)). Individuals must"},
    {0.58f, 4.30f, false, "report these amounts as explained in these box 1 instructions."},
    {0.69f, 4.30f, false, "Corporations, fiduciaries, and partnerships must report these amounts"},
    {0.80f, 4.30f, false, "on the appropriate line of their tax returns."},
    {0.93f, 4.30f, true, "Box 2."},
    {0.93f, 4.65f, false, "If checked, consumer products totaling $5,000 or more were sold"},
    {1.04f, 4.30f, false, "to you for resale, on a buy-sell, a deposit-commission, or other basis."},
    {1.15f, 4.30f, false, "Generally, report any income from your sale of these products on"},
    {1.26f, 4.30f, false, "Schedule C (Form 1040)."},
    {1.39f, 4.30f, true, "Box 3."},
    {1.39f, 4.65f, false, "Reserved for future use."},
    {1.52f, 4.30f, true, "Box 4."},
    {1.52f, 4.65f, false, "Shows backup withholding. A payer must backup withhold on"},
    {1.63f, 4.30f, false, "certain payments if you did not give your TIN to the payer. See Form W-9,"},
    {1.74f, 4.30f, false, "Request for Taxpayer Identification Number and Certification, for"},
    {1.85f, 4.30f, false, "information on backup withholding. Include this amount on your"},
    {1.96f, 4.30f, false, "income tax return as tax withheld."},
    {2.09f, 4.30f, true, "Box 5-7."},
    {2.09f, 4.75f, false, "State income tax withheld reporting boxes."},
};
// clang-format on

} // namespace

bool Pdf1099NecDrawCopy(PdfCanvas& page, const std::string& taxYear, const std::string& mask,
                        int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(*FindPdfFormLayout("NEC"), page, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099NecDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(*FindPdfFormLayout("NEC"), page, mask, slot);
    return true;
}

void Pdf1099NecDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear) {
    DrawFaceItems(page, faceTop, kFace, copyLetter, taxYear);
}

void Pdf1099NecFillRecord(PdfCanvas& page, int formIndex, double topOffset, double leftOffset,
                          double fontSize, int cell) {
    FillRecordItems(page, formIndex, topOffset, leftOffset, fontSize, cell, kFill);
}

void Pdf1099NecDrawInstructions(PdfCanvas& page, float top, const std::string&) {
    PdfDrawText(page, top + 0.05f, 0.35f, PdfFont::HelveticaBold, 12, "Instructions for Recipient",
                kAlignLeft);
    DrawInstructionLines(page, top, 8, kInstructions);
}
