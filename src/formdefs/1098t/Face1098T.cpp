// Form 1098-T (Tuition Statement): Copy B (its legend is fixed) and the student instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/1098t/RecordFields1098T.h"

namespace {

namespace f = layout::f1098t;
using enum FaceAlign;

constexpr FaceRect kFiler{0.22f, 0.52f, 1.17f, 3.92f};
constexpr FaceRect kFilerEin{1.17f, 0.52f, 1.50f, 2.22f};
constexpr FaceRect kStudentTin{1.17f, 2.22f, 1.50f, 3.92f};
constexpr FaceRect kStudent{1.50f, 0.52f, 2.63f, 3.92f}; // closed by its neighbours
constexpr FaceRect kAccount{2.63f, 0.52f, 2.95f, 2.22f};
constexpr FaceRect kBox8{2.63f, 2.22f, 2.95f, 3.92f};
constexpr FaceRect kBox1{0.22f, 3.92f, 0.70f, 5.27f};
constexpr FaceRect kBox2{0.70f, 3.92f, 1.17f, 5.27f};
constexpr FaceRect kBox3{1.17f, 3.92f, 1.50f, 6.72f};
constexpr FaceRect kBox4{1.50f, 3.92f, 1.98f, 5.27f};
constexpr FaceRect kBox5{1.50f, 5.27f, 1.98f, 6.72f};
constexpr FaceRect kBox6{1.98f, 3.92f, 2.63f, 5.27f};
constexpr FaceRect kBox7{1.98f, 5.27f, 2.63f, 6.72f};
constexpr FaceRect kBox9{2.63f, 3.92f, 2.95f, 5.27f};
constexpr FaceRect kBox10{2.63f, 5.27f, 2.95f, 6.72f};

constexpr FaceRect Square(float top, float left) {
    return {top, left, top + 0.16f, left + 0.16f};
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.31f, 0.15f),
    OnCopies(FaceText(0.06f, 3.51f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.51f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.51f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.71f, "VOID", 8), "C"),
    InBlock(FaceBox(kFiler)),
    InBlock(FaceText(0.27f, 0.57f, "FILER’S name, street address, city or town, state or province, country, ZIP or")),
    InBlock(FaceText(0.37f, 0.57f, "foreign postal code, and telephone number.")),
    InBlock(FaceBox(kFilerEin)),
    InBlock(FaceText(1.22f, 0.57f, "FILER'S employer identification no.")),
    InBlock(FaceBox(kStudentTin)),
    InBlock(FaceText(1.22f, 2.27f, "STUDENT'S TIN")),
    // The filer's copy has a square at the right of the student's TIN.
    InBlock(OnCopies(FaceCheckBox(1.32f, 3.69f, 0.14f), "C")),
    InBlock(FaceLine(1.50f, 0.52f, 2.63f, 0.52f)),
    InBlock(FaceText(1.55f, 0.57f, "STUDENT'S name, street address, city or town, state or province, country,")),
    InBlock(FaceText(1.65f, 0.57f, "ZIP or foreign postal code")),
    FaceBox(kAccount),
    FaceText(2.68f, 0.57f, "Service Provider/Acct. No. (see instr.)"),
    FaceBox(kBox8),
    FaceCheckBox(2.76f, 3.57f, 0.16f),
    FaceBold(2.68f, 2.27f, "8"),
    FaceText(2.68f, 2.37f, "Check if at least"),
    FaceText(2.82f, 2.37f, "half-time student"),
    FaceBox(kBox1),
    FaceBold(0.24f, 4.02f, "1"),
    FaceText(0.24f, 4.12f, "Payments received for"),
    FaceText(0.34f, 4.12f, "qualified tuition and"),
    FaceText(0.44f, 4.12f, "related expenses"),
    FaceText(0.53f, 4.02f, "$", 10),
    FaceShaded(kBox2),
    FaceBold(0.72f, 4.02f, "2"),
    FaceBox(0.22f, 5.27f, 1.17f, 6.27f),
    FaceText(0.27f, 5.77f, "OMB No. 1545-1574", 7, FaceFont::Regular, Center),
    FaceBold(0.57f, 5.77f, "{year}", 20, Center),
    FaceText(1.03f, 5.45f, "Form"),
    FaceBold(1.00f, 5.74f, "1098-T", 9),
    FaceBold(0.52f, 7.77f, "Tuition", 11, Right),
    FaceBold(0.68f, 7.77f, "Statement", 11, Right),
    FaceLine(1.17f, 6.27f, 1.17f, 7.77f),
    FaceShaded(kBox3),
    FaceBold(1.19f, 4.02f, "3"),
    FaceBox(kBox4),
    FaceBold(1.52f, 4.02f, "4"),
    FaceText(1.52f, 4.12f, "Adjustments made for a"),
    FaceText(1.62f, 4.12f, "prior year"),
    FaceText(1.80f, 4.02f, "$", 10),
    FaceBox(kBox5),
    FaceBold(1.52f, 5.37f, "5"),
    FaceText(1.52f, 5.47f, "Scholarships or grants"),
    FaceText(1.80f, 5.37f, "$", 10),
    FaceBox(kBox6),
    FaceBold(2.00f, 4.02f, "6"),
    FaceText(2.00f, 4.12f, "Adjustments to"),
    FaceText(2.10f, 4.12f, "scholarships or grants"),
    FaceText(2.20f, 4.12f, "for a prior year"),
    FaceText(2.40f, 4.02f, "$", 10),
    FaceBox(kBox7),
    FaceCheckBox(2.44f, 6.37f, 0.16f),
    FaceBold(2.00f, 5.37f, "7"),
    FaceText(2.00f, 5.47f, "Checked if the amount"),
    FaceText(2.10f, 5.47f, "in box 1 includes"),
    FaceText(2.20f, 5.47f, "amounts for an"),
    FaceText(2.30f, 5.47f, "academic period "),
    FaceText(2.40f, 5.47f, "beginning January -"),
    FaceText(2.50f, 5.47f, "March {nextyear}"),
    FaceBox(kBox9),
    FaceCheckBox(2.76f, 4.97f, 0.16f),
    FaceBold(2.65f, 4.02f, "9"),
    FaceText(2.65f, 4.12f, "Check if a graduate"),
    FaceText(2.81f, 4.12f, "student  .    .    ."),
    FaceBox(kBox10),
    FaceBold(2.65f, 5.33f, "10"),
    FaceText(2.65f, 5.47f, "Ins. contract reimb./refund"),
    FaceText(2.78f, 5.37f, "$", 10),
    OnCopies(FaceBold(1.22f, 7.82f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.37f, 7.82f, "For Student", 9, Right), "B"),
    OnCopies(FaceText(1.67f, 7.82f, "This is important", 9, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(1.78f, 7.82f, "tax information", 9, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(1.89f, 7.82f, "and is being", 9, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.00f, 7.82f, "furnished to the", 9, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.11f, 7.82f, "Internal Revenue", 9, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.22f, 7.82f, "Service.", 9, FaceFont::Regular, Right), "B"),
    FaceLine(2.95f, 6.72f, 2.95f, 7.82f),
    FaceText(3.00f, 0.57f, "Form", 8),
    FaceBold(2.98f, 0.84f, "1098-T", 10),
    OnCopies(FaceText(3.00f, 2.47f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(3.00f, 4.12f, "www.irs.gov/Form1098T"), "B"),
    FaceText(3.00f, 7.87f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.22f, 7.82f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.37f, 7.82f, "For Filer", 9, Right), "C"),
    OnCopies(FaceText(1.60f, 7.82f, "For Privacy Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.72f, 7.82f, "and Paperwork", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.84f, 7.82f, "Reduction Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.96f, 7.82f, "Notice, see the", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.08f, 7.82f, "{year} General", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.20f, 7.82f, "Instructions for", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.32f, 7.82f, "Certain", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.44f, 7.82f, "Information", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.56f, 7.82f, "Returns.", 7, FaceFont::Regular, Right), "C"),
};

// From the data offsets.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.17f, 3.05f, {f::kCorrected}}, {0.05f, 3.31f, 0.20f, 3.46f}),
    InBox({FillItem::Check, 0.17f, 2.25f, {f::kVoid}, "C"}, {0.05f, 2.51f, 0.20f, 2.66f}),
    // The filer's block has no room for a line more: a Canadian address's country follows
    // its postal code.
    CountryOnCityLine(InBox({FillItem::AddressWithPhone, 0.65f, 0.30f,
                             {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState,
                              f::kPayerZip, f::kPayerPhone}},
                            kFiler)),
    InBox({FillItem::PayerTin, 1.48f, 0.30f, {f::kPayerTin}}, kFilerEin),
    InBox({FillItem::RecipientTin, 1.48f, 2.15f, {f::kRecipientTin}}, kStudentTin),
    InBox({FillItem::AddressBlock, 1.95f, 0.30f,
           {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState,
            f::kRecipientZip}}, kStudent),
    InBox({FillItem::Value, 2.93f, 0.30f, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Amount, 0.68f, 3.90f, {f::kBox1}}, kBox1),
    // Boxes 2 and 3 are reserved: shaded, they show nothing whatever the record holds.
    InBox({FillItem::Amount, 1.92f, 3.90f, {f::kBox4}}, kBox4),
    InBox({FillItem::Amount, 1.92f, 5.25f, {f::kBox5}}, kBox5),
    InBox({FillItem::Amount, 2.54f, 3.90f, {f::kBox6}}, kBox6),
    InBox({FillItem::Check, 2.56f, 6.12f, {f::kBox7}}, Square(2.44f, 6.37f)),
    InBox({FillItem::Check, 2.88f, 3.31f, {f::kBox8}}, Square(2.76f, 3.57f)),
    InBox({FillItem::Check, 2.88f, 4.70f, {f::kBox9}}, Square(2.76f, 4.97f)),
    InBox({FillItem::Amount, 2.93f, 5.25f, {f::kBox10}}, kBox10),
};

constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.40f, false, "You, or the person who can claim you as a dependent, may be able to claim an"},
    {0.40f, 0.40f, false, "education credit on Form 1040 or 1040-SR. This statement has been"},
    {0.50f, 0.40f, false, "furnished to you by an eligible educational institution in which you are"},
    {0.60f, 0.40f, false, "enrolled, or by an insurer who makes reimbursements or refunds of qualified"},
    {0.70f, 0.40f, false, "tuition and related expenses to you. This statement is required to support"},
    {0.80f, 0.40f, false, "any claim for an education credit. Retain this statement for your records."},
    {0.92f, 0.50f, false, "To see if you qualify for a credit, and for help in calculating the amount of your"},
    {1.02f, 0.40f, false, "credit, see Pub. 970, Form 8863, and the Instructions for Form 1040. Also, for"},
    {1.12f, 0.40f, false, "more information, go to"},
    {1.22f, 0.40f, false, "www.irs.gov/Credits-Deductions/Individuals/Qualified-Ed-Expenses and"},
    {1.32f, 0.40f, false, "www.irs.gov/Education. Your institution must include its name, address, and"},
    {1.42f, 0.40f, false, "information contact telephone number on this statement. It may also include contact"},
    {1.52f, 0.40f, false, "information for a service provider. Although the filer or the service provider may be"},
    {1.62f, 0.40f, false, "able to answer certain questions about the statement, do not contact the filer or the"},
    {1.72f, 0.40f, false, "service provider for explanations of the requirements for (and how to figure) any"},
    {1.82f, 0.40f, false, "education credit that you may claim."},
    {1.94f, 0.40f, true, "Student’s taxpayer identification number (TIN)."},
    {1.94f, 2.61f, false, "For your protection, this form"},
    {2.04f, 0.40f, false, "may show only the last four digits of your TIN (SSN, ITIN, ATIN, or EIN)."},
    {2.14f, 0.40f, false, "However, the issuer has reported your complete TIN to the IRS. Caution: If your"},
    {2.24f, 0.40f, false, "TIN is not shown in this box, your school was not able to provide it. Contact your"},
    {2.34f, 0.40f, false, "school if you have questions."},
    {2.46f, 0.40f, true, "Account number."},
    {2.46f, 1.25f, false, "May show an account or other unique number the filer"},
    {2.56f, 0.40f, false, "assigned to distinguish your account."},
    {2.68f, 0.40f, true, "Box 1."},
    {2.68f, 0.80f, false, "Shows the total payments received by an eligible educational institution"},
    {2.78f, 0.40f, false, "in {year} from any source for qualified tuition and related expenses less any"},
    {2.88f, 0.40f, false, "reimbursements or refunds made during {year} that relate to those payments"},
    {2.98f, 0.40f, false, "received during {year}."},
    {3.10f, 0.40f, true, "Box 2."},
    {3.10f, 0.80f, false, "Reserved."},
    {3.22f, 0.40f, true, "Box 3."},
    {3.22f, 0.80f, false, "Reserved."},
    {0.25f, 4.25f, true, "Box 4."},
    {0.25f, 4.65f, false, "Shows any adjustment made by an eligible educational institution for"},
    {0.35f, 4.25f, false, "a prior year for qualified tuition and related expenses that were reported on a"},
    {0.45f, 4.25f, false, "prior year Form 1098-T. This amount may reduce any allowable education"},
    {0.55f, 4.25f, false, "credit that you claimed for the prior year (may result in an increase in tax"},
    {0.65f, 4.25f, false, "liability for the year of the refund). See “recapture” in the index to Pub. 970 to"},
    {0.75f, 4.25f, false, "report a reduction in your education credit or tuition and fees deduction."},
    {0.87f, 4.25f, true, "Box 5."},
    {0.87f, 4.65f, false, "Shows the total of all scholarships or grants administered and"},
    {0.97f, 4.25f, false, "processed by the eligible educational institution. The amount of scholarships"},
    {1.07f, 4.25f, false, "or grants for the calendar year (including those not reported by the institution)"},
    {1.17f, 4.25f, false, "may reduce the amount of the education credit you claim for the year."},
    {1.29f, 4.25f, false, "TIP: You may be able to increase the combined value of an education credit and"},
    {1.39f, 4.25f, false, "certain educational assistance (including Pell Grants) if the student includes some or all"},
    {1.49f, 4.25f, false, "of the educational assistance in income in the year it is received. For details,"},
    {1.59f, 4.25f, false, "see Pub. 970."},
    {1.71f, 4.25f, true, "Box 6."},
    {1.71f, 4.65f, false, "Shows adjustments to scholarships or grants for a prior year. This"},
    {1.81f, 4.25f, false, "amount may affect the amount of any allowable tuition and fees deduction"},
    {1.91f, 4.25f, false, "or education credit that you claimed for the prior year. You may have to file"},
    {2.01f, 4.25f, false, "an amended income tax return (Form 1040-X) for the prior year."},
    {2.13f, 4.25f, true, "Box 7."},
    {2.13f, 4.65f, false, "Shows whether the amount in box 1 includes amounts for an academic period"},
    {2.23f, 4.25f, false, "beginning January–March {nextyear}. See Pub. 970 for how to report these amounts."},
    {2.35f, 4.25f, true, "Box 8."},
    {2.35f, 4.65f, false, "Shows whether you are considered to be carrying at least one-half the"},
    {2.45f, 4.25f, false, "normal full-time workload for your course of study at the reporting institution."},
    {2.57f, 4.25f, true, "Box 9."},
    {2.57f, 4.65f, false, "Shows whether you are considered to be enrolled in a"},
    {2.67f, 4.25f, false, "program leading to a graduate degree, graduate-level certificate,"},
    {2.77f, 4.25f, false, "or other recognized graduate-level educational credential."},
    {2.89f, 4.25f, true, "Box 10."},
    {2.89f, 4.70f, false, "Shows the total amount of reimbursements or refunds of qualified tuition and"},
    {2.99f, 4.25f, false, "related expenses made by an insurer. The amount of reimbursements or refunds for the"},
    {3.09f, 4.25f, false, "calendar year may reduce the amount of any education credit you can claim"},
    {3.19f, 4.25f, false, "for the year (may result in an increase in tax liability for the year of the refund)."},
    {3.31f, 4.25f, true, "Future developments."},
    {3.31f, 5.30f, false, "For the latest information about developments related to"},
    {3.41f, 4.25f, false, "Form 1098-T and its instructions, such as legislation enacted after they were"},
    {3.51f, 4.25f, false, "published, go to www.irs.gov/Form1098T."},
    {3.63f, 4.25f, true, "FreeFile."},
    {3.63f, 4.72f, false, "Go to www.irs.gov/FreeFile to see if you qualify for no-cost online"},
    {3.73f, 4.25f, false, "federal tax preparation, e-filing, and direct deposit or payment options."},
};
// clang-format on

// On paper the filer's block starts 0.07 in higher, its first line just clear of the box's
// second caption line; a name broken by "|" gives it five lines, the last of which then
// stands on the box's bottom rule.
constexpr FillOverride kPaperFill[] = {
    {f::kPayerName, 0.38f, 0.00f},
};

const FormFace kFace1098T = {
    kFace,
    kFill,
    {"Instructions for Student", 0.05f, 0.40f, 13, 7, kInstructions},
    {},
    {-0.30f, -0.20f, -0.30f, kPaperFill},
};

} // namespace

const FormFace& Face1098T() {
    return kFace1098T;
}
