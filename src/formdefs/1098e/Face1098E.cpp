// Form 1098-E (Student Loan Interest Statement): Copy B and the borrower instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/1098e/RecordFields1098E.h"

namespace {

namespace f = layout::f1098e;
using enum FaceAlign;

constexpr FaceRect kLender{0.22f, 0.52f, 1.24f, 3.92f};
constexpr FaceRect kLenderTin{1.24f, 0.52f, 1.57f, 2.22f};
constexpr FaceRect kBorrowerTin{1.24f, 2.22f, 1.57f, 3.92f};
// The borrower's name, street and city line each in a row of its own.
constexpr FaceRect kBorrowerName{1.57f, 0.52f, 2.05f, 3.92f};
constexpr FaceRect kBorrowerStreet{2.05f, 0.52f, 2.40f, 3.92f};
constexpr FaceRect kBorrowerCity{2.40f, 0.52f, 2.74f, 3.92f};
constexpr FaceRect kAccount{2.74f, 0.52f, 3.09f, 3.92f};
constexpr FaceRect kBox1{1.24f, 3.92f, 1.57f, 6.72f};
constexpr FaceRect kBox2{2.74f, 3.92f, 3.09f, 6.72f};

constexpr FaceItem Legend(float top, const char* text) {
    return OnCopies(FaceText(top, 7.82f, text, 6, FaceFont::Regular, Right), "B");
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.31f, 0.15f),
    OnCopies(FaceText(0.06f, 3.51f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.51f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.51f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.71f, "VOID", 8), "C"),
    InBlock(FaceBox(kLender)),
    InBlock(FaceText(0.24f, 0.57f, "RECIPIENT'S/LENDER'S name, street address, city or town, state or")),
    InBlock(FaceText(0.34f, 0.57f, "province, country, ZIP or foreign postal code, and telephone number")),
    InBlock(FaceBox(kLenderTin)),
    InBlock(FaceText(1.26f, 0.57f, "RECIPIENT'S TIN")),
    InBlock(FaceBox(kBorrowerTin)),
    InBlock(FaceText(1.26f, 2.27f, "BORROWER'S TIN")),
    InBlock(FaceBox(kBorrowerName)),
    InBlock(FaceText(1.59f, 0.57f, "BORROWER'S name")),
    InBlock(FaceBox(kBorrowerStreet)),
    InBlock(FaceText(2.07f, 0.57f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kBorrowerCity)),
    InBlock(FaceText(2.42f, 0.57f, "City or town, state or province, country, and ZIP or foreign postal code", 6)),
    FaceBox(kAccount),
    FaceText(2.76f, 0.57f, "Account number (see instructions)"),
    FaceShaded(0.22f, 3.92f, 1.24f, 5.32f),
    FaceBox(0.22f, 5.32f, 1.24f, 6.32f),
    FaceText(0.27f, 5.82f, "OMB No. 1545-1576", 7, FaceFont::Regular, Center),
    FaceBold(0.57f, 5.82f, "{year}", 20, Center),
    FaceText(1.04f, 5.49f, "Form", 8),
    FaceBold(1.02f, 5.77f, "1098-E", 10),
    FaceBold(0.50f, 7.82f, "Student", 12, Right),
    FaceBold(0.67f, 7.82f, "Loan Interest", 12, Right),
    FaceBold(0.84f, 7.82f, "Statement", 12, Right),
    FaceLine(1.24f, 6.32f, 1.24f, 7.82f),
    FaceBox(kBox1),
    FaceBold(1.26f, 3.97f, "1"),
    FaceText(1.26f, 4.12f, "Student loan interest received by lender"),
    FaceText(1.38f, 3.97f, "$", 10), // its foot clear of the rule below
    FaceBox(1.57f, 3.92f, 2.74f, 6.72f),
    FaceBox(kBox2),
    // Three caption lines a tenth apart, the last one's descenders clear of the form's bottom rule.
    FaceBold(2.755f, 3.97f, "2"),
    // Copy B says what a checked box means; the lender's copy asks for the check.
    OnCopies(FaceText(2.755f, 4.12f, "If checked, box 1 does not include loan origination"), "B"),
    OnCopies(FaceText(2.855f, 4.12f, "fees and/or capitalized interest for loans made"), "B"),
    OnCopies(FaceText(2.955f, 4.12f, "before September 1, 2004   .    .    .    .   ."), "B"),
    OnCopies(FaceText(2.755f, 4.12f, "Check if box 1 does not include loan origination fees"), "C"),
    OnCopies(FaceText(2.855f, 4.12f, "and/or capitalized interest, and the loan was made"), "C"),
    OnCopies(FaceText(2.955f, 4.12f, "before September 1, 2004   .    .    .    .   ."), "C"),
    FaceCheckBox(2.93f, 6.42f, 0.15f),
    FaceLine(3.09f, 6.72f, 3.09f, 7.82f),
    FaceText(3.14f, 0.49f, "Form", 8),
    FaceBold(3.12f, 0.77f, "1098-E", 10),
    OnCopies(FaceText(3.13f, 2.22f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(3.14f, 4.12f, "www.irs.gov/Form1098E"), "B"),
    FaceText(3.14f, 7.82f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    OnCopies(FaceBold(1.29f, 7.82f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.44f, 7.82f, "For Borrower", 9, Right), "B"),
    Legend(1.60f, "This is important tax"),
    Legend(1.71f, "information and is being"),
    Legend(1.82f, "furnished to the Internal"),
    Legend(1.93f, "Revenue Service. If you"),
    Legend(2.04f, "are required to file a"),
    Legend(2.15f, "return, a negligence"),
    Legend(2.26f, "penalty or other sanction"),
    Legend(2.37f, "may be imposed on you if"),
    Legend(2.48f, "the IRS determines that"),
    Legend(2.59f, "an underpayment of tax"),
    Legend(2.70f, "results because you"),
    Legend(2.81f, "overstated a deduction"),
    Legend(2.92f, "for student loan interest."),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.29f, 7.82f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.44f, 7.82f, "For Recipient", 9, Right), "C"),
    OnCopies(FaceText(1.67f, 7.82f, "For Privacy Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.79f, 7.82f, "and Paperwork", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.91f, 7.82f, "Reduction Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.03f, 7.82f, "Notice, see the", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.15f, 7.82f, "{year} General", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.27f, 7.82f, "Instructions for", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.39f, 7.82f, "Certain", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.51f, 7.82f, "Information", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.63f, 7.82f, "Returns.", 7, FaceFont::Regular, Right), "C"),
};

// From the data offsets; this form's values start 0.30 in right of the left one.
constexpr float kL = 0.30f;
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.02f, kL + 2.75f, {f::kCorrected}}, {0.05f, 3.31f, 0.20f, 3.46f}),
    InBox({FillItem::Check, 0.02f, kL + 1.95f, {f::kVoid}, "C"}, {0.05f, 2.51f, 0.20f, 2.66f}),
    InBox({FillItem::AddressWithPhone, 0.50f, kL,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kLender),
    InBox({FillItem::PayerTin, 1.38f, kL, {f::kPayerTin}}, kLenderTin),
    InBox({FillItem::RecipientTin, 1.38f, kL + 1.70f, {f::kRecipientTin}}, kBorrowerTin),
    InBox({FillItem::Value, 1.73f, kL, {f::kRecipientName}}, kBorrowerName),
    InBox({FillItem::Value, 2.20f, kL, {f::kRecipientStreet}}, kBorrowerStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.54f, kL,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kBorrowerCity)),
    InBox({FillItem::Value, 2.89f, kL, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Amount, 1.38f, kL + 3.60f, {f::kBox1}}, kBox1),
    InBox({FillItem::Check, 2.90f, kL + 5.86f, {f::kBox2}}, {2.93f, 6.42f, 3.08f, 6.57f}),
};

constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.50f, false, "A person (including a financial institution, a governmental unit,"},
    {0.44f, 0.50f, false, "and an educational institution) that receives interest payments of"},
    {0.58f, 0.50f, false, "$600 or more during the year on one or more qualified student"},
    {0.72f, 0.50f, false, "loans must furnish this statement to you."},
    {0.92f, 0.60f, false, "You may be able to deduct student loan interest that you"},
    {1.06f, 0.50f, false, "actually paid in {year} on your income tax return. However, you"},
    {1.20f, 0.50f, false, "may not be able to deduct the full amount of interest reported on"},
    {1.34f, 0.50f, false, "this statement. Do not contact the recipient/lender for"},
    {1.48f, 0.50f, false, "explanations of the requirements for (and how to figure) any"},
    {1.62f, 0.50f, false, "allowable deduction for the interest paid. Instead, for more"},
    {1.76f, 0.50f, false, "information, see Pub. 970, and the Student Loan Interest"},
    {1.90f, 0.50f, false, "Deduction Worksheet in your Form 1040 instructions."},
    {2.10f, 0.50f, true, "Borrower’s taxpayer identification number (TIN)."},
    {2.10f, 3.43f, false, "For your"},
    {2.24f, 0.50f, false, "protection, this form may show only the last four digits of your"},
    {2.38f, 0.50f, false, "TIN (social security number (SSN), individual taxpayer"},
    {2.52f, 0.50f, false, "identification number (ITIN), adoption taxpayer identification"},
    {2.66f, 0.50f, false, "number (ATIN), or employer identification number (EIN))."},
    {2.80f, 0.50f, false, "However, the issuer has reported your complete TIN to the IRS."},
    {0.25f, 4.35f, true, "Account number."},
    {0.25f, 5.44f, false, "May show an account or other unique"},
    {0.39f, 4.35f, false, "number the lender assigned to distinguish your account."},
    {0.59f, 4.35f, true, "Box 1."},
    {0.59f, 4.78f, false, "Shows the interest received by the lender during the"},
    {0.73f, 4.35f, false, "year on one or more student loans made to you. For loans"},
    {0.87f, 4.35f, false, "made on or after September 1, 2004, box 1 must include loan"},
    {1.01f, 4.35f, false, "origination fees and capitalized interest received in {year}. If"},
    {1.15f, 4.35f, false, "your loan was made before September 1, 2004, you may be"},
    {1.29f, 4.35f, false, "able to deduct loan origination fees and capitalized interest not"},
    {1.43f, 4.35f, false, "reported in box 1."},
    {1.63f, 4.35f, true, "Box 2."},
    {1.63f, 4.78f, false, "If checked, indicates that loan origination fees and/or"},
    {1.77f, 4.35f, false, "capitalized interest are not included in box 1 for loans made"},
    {1.91f, 4.35f, false, "before September 1, 2004. See Pub. 970 for how to figure any"},
    {2.05f, 4.35f, false, "deductible loan origination fees or capitalized interest."},
    {2.25f, 4.35f, true, "Future developments."},
    {2.25f, 5.67f, false, "For the latest information about"},
    {2.39f, 4.35f, false, "developments related to Form 1098-E and its instructions,"},
    {2.53f, 4.35f, false, "such as legislation enacted after they were published, go"},
    {2.67f, 4.35f, false, "to www.irs.gov/Form1098E."},
};
// clang-format on

const FormFace kFace1098E = {
    kFace,
    kFill,
    {"Instructions for Borrower", 0.05f, 0.50f, 13, 9, kInstructions},
    {},
    {-0.28f, 0.00f, -0.28f, {}},
};

} // namespace

const FormFace& Face1098E() {
    return kFace1098E;
}
