// Form 1098 (Mortgage Interest Statement, Rev. April 2025): Copy B and the payer/borrower
// instructions.
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"

namespace {

namespace f = layout::f1098;
using enum FaceAlign;

constexpr FaceRect kLender{0.22f, 0.45f, 1.54f, 3.85f};
constexpr FaceRect kLenderTin{1.54f, 0.45f, 2.21f, 2.25f};
constexpr FaceRect kBorrowerTin{1.54f, 2.25f, 2.21f, 3.85f};
constexpr FaceRect kName{2.21f, 0.45f, 2.71f, 3.85f};
constexpr FaceRect kStreet{2.71f, 0.45f, 3.21f, 3.85f};
constexpr FaceRect kCity{3.21f, 0.45f, 3.71f, 3.85f};
constexpr FaceRect kBox9{3.71f, 0.45f, 4.21f, 2.15f};
constexpr FaceRect kBox10{3.71f, 2.15f, 4.21f, 3.85f};
constexpr FaceRect kAccount{4.21f, 0.45f, 4.71f, 3.85f};
constexpr FaceRect kCaution{0.22f, 3.85f, 1.22f, 5.25f};
constexpr FaceRect kBox1{1.22f, 3.85f, 1.54f, 6.60f};
constexpr FaceRect kBox2{1.54f, 3.85f, 1.96f, 5.25f};
constexpr FaceRect kBox3{1.54f, 5.25f, 1.96f, 6.60f};
constexpr FaceRect kBox4{1.96f, 3.85f, 2.38f, 5.25f};
constexpr FaceRect kBox5{1.96f, 5.25f, 2.38f, 6.60f};
constexpr FaceRect kBox6{2.38f, 3.85f, 2.71f, 6.60f};
constexpr FaceRect kBox7{2.71f, 3.85f, 3.21f, 6.60f};
constexpr FaceRect kBox8{3.21f, 3.85f, 4.71f, 6.60f};
constexpr FaceRect kBox11{4.12f, 6.60f, 4.71f, 7.90f};

constexpr FaceItem Legend(float top, const char* text, float size = 7, bool bold = false) {
    return OnCopies(FaceText(top, 7.90f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}
constexpr FaceItem Caution(float top, const char* text) {
    return OnCopies(FaceText(top, 3.90f, text, 6), "B");
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.24f, 0.15f),
    OnCopies(FaceText(0.06f, 3.44f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.44f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.44f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.64f, "VOID", 8), "C"),
    InBlock(FaceBox(kLender)),
    InBlock(FaceText(0.24f, 0.50f, "RECIPIENT'S/LENDER'S name, street address, city or town, state or")),
    InBlock(FaceText(0.34f, 0.50f, "province, country, ZIP or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kLenderTin)),
    InBlock(FaceText(1.56f, 0.50f, "RECIPIENT'S/LENDER'S TIN")),
    InBlock(FaceBox(kBorrowerTin)),
    InBlock(FaceText(1.56f, 2.30f, "PAYER'S/BORROWER'S TIN")),
    InBlock(FaceBox(kName)),
    InBlock(FaceLine(2.21f, 0.45f, 2.71f, 0.45f)),
    InBlock(FaceText(2.23f, 0.50f, "PAYER'S/BORROWER'S name")),
    InBlock(FaceBox(kStreet)),
    InBlock(FaceLine(2.71f, 0.45f, 3.21f, 0.45f)),
    InBlock(FaceText(2.73f, 0.50f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kCity)),
    InBlock(FaceLine(3.21f, 0.45f, 3.71f, 0.45f)),
    InBlock(FaceText(3.23f, 0.50f, "City or town, state or province, country, and ZIP or foreign postal code")),
    FaceBox(kBox9),
    FaceBold(3.73f, 0.50f, "9"),
    FaceText(3.73f, 0.62f, "Number of properties securing the"),
    FaceText(3.83f, 0.62f, "mortgage"),
    FaceBox(kBox10),
    FaceBold(3.73f, 2.20f, "10"),
    FaceText(3.73f, 2.35f, "Other"),
    FaceBox(kAccount),
    FaceText(4.23f, 0.50f, "Account number (see instructions)"),
    // Copy B cautions the payer; Copy C shades the box and says nothing.
    OnCopies(FaceBox(kCaution), "B"),
    OnCopies(FaceShaded(kCaution), "C"),
    OnCopies(FaceBold(0.27f, 3.90f, "* Caution:", 6), "B"),
    OnCopies(FaceText(0.27f, 4.34f, "The amount shown may", 6), "B"),
    Caution(0.37f, "not be fully deductible by you."),
    Caution(0.47f, "Limits based on the loan amount"),
    Caution(0.57f, "and the cost and value of the"),
    Caution(0.67f, "secured property may apply. Also,"),
    Caution(0.77f, "you may only deduct interest to the"),
    Caution(0.87f, "extent it was incurred by you,"),
    Caution(0.97f, "actually paid by you, and not"),
    Caution(1.07f, "reimbursed by another person."),
    FaceBox(0.22f, 5.25f, 1.22f, 6.25f),
    FaceText(0.27f, 5.75f, "OMB No. 1545-1380", 7, FaceFont::Regular, Center),
    FaceText(0.51f, 5.44f, "Form", 9),
    FaceBold(0.48f, 5.75f, "1098", 12),
    FaceText(0.74f, 5.75f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.25f, 0.88f, 6.25f),
    FaceText(0.92f, 5.75f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.65f, "{year}"),
    FaceLine(1.19f, 5.50f, 1.19f, 6.00f),
    FaceBold(0.47f, 7.90f, "Mortgage", 12, Right),
    FaceBold(0.67f, 7.90f, "Interest", 12, Right),
    FaceBold(0.87f, 7.90f, "Statement", 12, Right),
    FaceLine(1.22f, 6.25f, 1.22f, 7.90f),
    FaceBox(kBox1),
    FaceBold(1.24f, 3.90f, "1"),
    // The asterisk points to Copy B's caution.
    OnCopies(FaceText(1.24f, 4.00f, "Mortgage interest received from payer(s)/borrower(s)*"), "B"),
    OnCopies(FaceText(1.24f, 4.00f, "Mortgage interest received from payer(s)/borrower(s)"), "C"),
    FaceText(1.38f, 3.90f, "$", 10),
    FaceBox(kBox2),
    FaceBold(1.56f, 3.90f, "2"),
    FaceText(1.56f, 4.00f, "Outstanding mortgage"),
    FaceText(1.66f, 3.90f, "principal"),
    FaceText(1.80f, 3.90f, "$", 10),
    FaceBox(kBox3),
    FaceBold(1.56f, 5.30f, "3"),
    FaceText(1.56f, 5.40f, "Mortgage origination date"),
    FaceBox(kBox4),
    FaceBold(1.98f, 3.90f, "4"),
    FaceText(1.98f, 4.00f, "Refund of overpaid"),
    FaceText(2.08f, 3.90f, "interest"),
    FaceText(2.22f, 3.90f, "$", 10),
    FaceBox(kBox5),
    FaceBold(1.98f, 5.30f, "5"),
    FaceText(1.98f, 5.40f, "Mortgage insurance"),
    FaceText(2.08f, 5.30f, "premiums"),
    FaceText(2.22f, 5.30f, "$", 10),
    FaceBox(kBox6),
    FaceBold(2.40f, 3.90f, "6"),
    FaceText(2.40f, 4.00f, "Points paid on purchase of principal residence"),
    FaceText(2.54f, 3.90f, "$", 10),
    FaceBox(kBox7),
    FaceBold(2.73f, 3.90f, "7"),
    FaceCheckBox(2.74f, 4.05f, 0.13f),
    FaceText(2.73f, 4.25f, "If address of property securing mortgage is the same"),
    FaceText(2.87f, 3.90f, "as PAYER'S/BORROWER'S address, the box is checked, or"),
    FaceText(2.99f, 3.90f, "the address or description is entered in box 8."),
    FaceBox(kBox8),
    FaceBold(3.23f, 3.90f, "8"),
    FaceText(3.23f, 4.00f, "Address or description of property securing mortgage."),
    Legend(1.27f, "Copy B", 10, true),
    Legend(1.45f, "For Payer/", 9, true),
    Legend(1.57f, "Borrower", 9, true),
    Legend(1.82f, "The information in boxes 1"),
    Legend(1.94f, "through 9 is important"),
    Legend(2.06f, "tax information and is being"),
    Legend(2.18f, "furnished to the IRS. If you"),
    Legend(2.30f, "are required to file a return, a"),
    Legend(2.42f, "negligence penalty or other"),
    Legend(2.54f, "sanction may be imposed on"),
    Legend(2.66f, "you if the IRS determines"),
    Legend(2.78f, "that an underpayment of tax"),
    Legend(2.90f, "results because you"),
    Legend(3.02f, "overstated a deduction for"),
    Legend(3.14f, "this mortgage interest or for"),
    Legend(3.26f, "these points, reported in"),
    Legend(3.38f, "boxes 1 and 6; or because"),
    Legend(3.50f, "you didn't report the refund"),
    Legend(3.62f, "of interest (box 4); or"),
    Legend(3.74f, "because you claimed a"),
    Legend(3.86f, "nondeductible item."),
    FaceLine(4.12f, 6.60f, 4.12f, 7.90f),
    FaceLine(4.71f, 6.60f, 4.71f, 7.90f),
    FaceBold(4.14f, 6.65f, "11"),
    FaceText(4.14f, 6.80f, "Mortgage acquisition"),
    FaceText(4.25f, 6.65f, "date"),
    FaceText(4.76f, 0.46f, "Form", 8),
    FaceBold(4.74f, 0.75f, "1098", 10),
    FaceText(4.76f, 1.12f, "(Rev. 4-2025)"),
    OnCopies(FaceText(4.75f, 2.47f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(4.76f, 4.12f, "www.irs.gov/Form1098"), "B"),
    FaceText(4.76f, 7.87f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.27f, 7.90f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.42f, 7.90f, "For Recipient/", 9, Right), "C"),
    OnCopies(FaceBold(1.55f, 7.90f, "Lender", 9, Right), "C"),
    OnCopies(FaceText(1.78f, 7.90f, "For Privacy Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.90f, 7.90f, "and Paperwork", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.02f, 7.90f, "Reduction Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.14f, 7.90f, "Notice, see the", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.26f, 7.90f, "{year} General", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.38f, 7.90f, "Instructions for", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.50f, 7.90f, "Certain", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.62f, 7.90f, "Information", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.74f, 7.90f, "Returns.", 7, FaceFont::Regular, Right), "C"),
};

// From the data offsets.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.02f, 2.97f, {f::kCorrected}}, {0.05f, 3.24f, 0.20f, 3.39f}),
    InBox({FillItem::Check, 0.02f, 2.17f, {f::kVoid}, "C"}, {0.05f, 2.44f, 0.20f, 2.59f}),
    InBox({FillItem::AddressWithPhone, 0.60f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kLender),
    InBox({FillItem::PayerTin, 2.00f, 0.20f, {f::kPayerTin}}, kLenderTin),
    InBox({FillItem::RecipientTin, 2.00f, 2.10f, {f::kRecipientTin}}, kBorrowerTin),
    InBox({FillItem::Value, 2.40f, 0.20f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.87f, 0.20f, {f::kRecipientStreet}}, kStreet),
    InBox({FillItem::CityStateZip, 3.40f, 0.20f, {f::kRecipientCity, f::kRecipientState,
                                               f::kRecipientZip}}, kCity),
    InBox({FillItem::Value, 4.00f, 0.30f, {f::kBox9}}, kBox9),
    InBox({FillItem::Value, 4.00f, 2.00f, {f::kBox10}}, kBox10),
    InBox({FillItem::Value, 4.40f, 0.20f, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Amount, 1.35f, 3.80f, {f::kBox1}}, kBox1),
    InBox({FillItem::Amount, 1.78f, 3.80f, {f::kBox2}}, kBox2),
    InBox({FillItem::Date, 1.78f, 5.20f, {f::kBox3}}, kBox3),
    InBox({FillItem::Amount, 2.19f, 3.80f, {f::kBox4}}, kBox4),
    InBox({FillItem::Amount, 2.19f, 5.20f, {f::kBox5}}, kBox5),
    InBox({FillItem::Amount, 2.54f, 3.80f, {f::kBox6}}, kBox6),
    InBox({FillItem::Check, 2.70f, 3.79f, {f::kBox7}}, {2.74f, 4.05f, 2.87f, 4.18f}),
    InBox({FillItem::Lines, 3.50f, 3.80f, {f::kBox8}}, kBox8),
    InBox({FillItem::Date, 4.40f, 6.50f, {f::kBox11}}, kBox11),
};

constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.50f, false, "A person (including a financial institution, a governmental unit, and a cooperative"},
    {0.42f, 0.50f, false, "housing corporation) who is engaged in a trade or business and,"},
    {0.54f, 0.50f, false, "in the course of such trade or business, received from you at least"},
    {0.66f, 0.50f, false, "$600 of mortgage interest (including certain points) on any one"},
    {0.78f, 0.50f, false, "mortgage in the calendar year must furnish this statement to you."},
    {0.93f, 0.60f, false, "If you received this statement as the payer of record on a mortgage on which"},
    {1.05f, 0.50f, false, "there are other borrowers, furnish each of the other borrowers with information"},
    {1.17f, 0.50f, false, "about the proper distribution of amounts reported on this form. Each borrower is"},
    {1.29f, 0.50f, false, "entitled to deduct only the amount he or she paid and points paid by the seller"},
    {1.41f, 0.50f, false, "that represent his or her share of the amount allowable as a deduction. Each"},
    {1.53f, 0.50f, false, "borrower may have to include in income a share of any amount reported in box 4."},
    {1.68f, 0.60f, false, "If your mortgage payments were subsidized by a government agency, you may"},
    {1.80f, 0.50f, false, "not be able to deduct the amount of the subsidy. See the instructions for Form 1040,"},
    {1.92f, 0.50f, false, "Schedule A, C, or E for how to report the mortgage interest. Also, for more"},
    {2.04f, 0.50f, false, "information, see Pub. 936."},
    {2.19f, 0.50f, true, "Payer's/Borrower's taxpayer identification number (TIN)."},
    {2.19f, 3.15f, false, "For your"},
    {2.31f, 0.50f, false, "protection, this form may show only the last four digits of your TIN (SSN, ITIN,"},
    {2.43f, 0.50f, false, "ATIN, or EIN). However, the issuer has reported your complete TIN to the IRS."},
    {2.58f, 0.50f, true, "Account number."},
    {2.58f, 1.35f, false, "May show an account or other unique"},
    {2.70f, 0.50f, false, "number the lender has assigned to distinguish your account."},
    {2.85f, 0.50f, true, "Box 1."},
    {2.85f, 0.85f, false, "Shows the mortgage interest received by the recipient/lender during the"},
    {2.97f, 0.50f, false, "year. This amount includes interest on any obligation secured by real property,"},
    {3.09f, 0.50f, false, "including a mortgage, home equity loan, or line of credit. This amount does not"},
    {3.21f, 0.50f, false, "include points, government subsidy payments, or seller payments on a “buydown”"},
    {3.33f, 0.50f, false, "mortgage. Such amounts are deductible by you only in certain circumstances."},
    {3.48f, 0.50f, false, "Caution: If you prepaid interest in the calendar year that accrued in full by January"},
    {3.60f, 0.50f, false, "15 of the subsequent year, this prepaid interest may be included in box 1. However,"},
    {3.72f, 0.50f, false, "you cannot deduct the prepaid amount in the calendar year even though it may be"},
    {3.84f, 0.50f, false, "included in box 1."},
    {3.99f, 0.60f, false, "If you hold a mortgage credit certificate and can claim the mortgage interest"},
    {4.11f, 0.50f, false, "credit, see Form 8396. If the interest was paid on a mortgage, home equity loan,"},
    {4.23f, 0.50f, false, "or line of credit secured by your personal residence, you may be subject to a"},
    {4.35f, 0.50f, false, "deduction limitation."},
    {0.25f, 4.30f, true, "Box 2."},
    {0.25f, 4.65f, false, "Shows the outstanding principal on the mortgage as of"},
    {0.37f, 4.30f, false, "January 1 of the calendar year. If the mortgage originated in the"},
    {0.49f, 4.30f, false, "calendar year, shows the mortgage principal as of the date of"},
    {0.61f, 4.30f, false, "origination. If the recipient/lender acquired the loan in the calendar"},
    {0.73f, 4.30f, false, "year, shows the mortgage principal as of the date of acquisition."},
    {0.88f, 4.30f, true, "Box 3."},
    {0.88f, 4.65f, false, "Shows the date of the mortgage origination."},
    {1.03f, 4.30f, true, "Box 4. Do not deduct this amount."},
    {1.03f, 5.93f, false, "It is a refund (or credit) for"},
    {1.15f, 4.30f, false, "overpayment(s) of interest you made in a prior year or years. If you"},
    {1.27f, 4.30f, false, "itemized deductions in the year(s) you paid the interest, you may"},
    {1.39f, 4.30f, false, "have to include part or all of the box 4 amount on the “Other income”"},
    {1.51f, 4.30f, false, "line of your calendar year Schedule 1 (Form 1040). No adjustment to"},
    {1.63f, 4.30f, false, "your prior year(s) tax return(s) is necessary. For more information,"},
    {1.75f, 4.30f, false, "see Pub. 936 and Itemized Deduction Recoveries in Pub. 525."},
    {1.90f, 4.30f, true, "Box 5."},
    {1.90f, 4.65f, false, "If an amount is reported in this box, it may qualify to be treated as deductible"},
    {2.02f, 4.30f, false, "mortgage interest. See the Schedule A (Form 1040) instructions and Pub. 936."},
    {2.17f, 4.30f, true, "Box 6."},
    {2.17f, 4.65f, false, "Not all points are reportable to you. Box 6 shows points you or the seller"},
    {2.29f, 4.30f, false, "paid this year for the purchase of your principal residence that are required to"},
    {2.41f, 4.30f, false, "be reported to you. Generally, these points are fully deductible in the year paid,"},
    {2.53f, 4.30f, false, "but you must subtract seller-paid points from the basis of your residence. Other"},
    {2.65f, 4.30f, false, "points not reported in box 6 may also be deductible. See Pub. 936 to figure the"},
    {2.77f, 4.30f, false, "amount you can deduct."},
    {2.92f, 4.30f, true, "Box 7."},
    {2.92f, 4.65f, false, "If the address of the property securing the mortgage"},
    {3.04f, 4.30f, false, "is the same as the payer's/borrower's, the box is checked or"},
    {3.16f, 4.30f, false, "the address or description of the property is shown in box 8."},
    {3.31f, 4.30f, true, "Box 8."},
    {3.31f, 4.65f, false, "Shows the address or description"},
    {3.43f, 4.30f, false, "of the property securing the mortgage."},
    {3.58f, 4.30f, true, "Box 9."},
    {3.58f, 4.65f, false, "If more than one property secures the loan, shows"},
    {3.70f, 4.30f, false, "the number of properties securing the mortgage. If only"},
    {3.82f, 4.30f, false, "one property secures the loan, this box may be blank."},
    {3.97f, 4.30f, true, "Box 10."},
    {3.97f, 4.70f, false, "The recipient/lender may use this box to give you other"},
    {4.09f, 4.30f, false, "information, such as real estate taxes or insurance paid from escrow."},
    {4.24f, 4.30f, true, "Box 11."},
    {4.24f, 4.70f, false, "If the recipient/lender acquired the loan in the calendar year,"},
    {4.36f, 4.30f, false, "shows the date of acquisition."},
};
// clang-format on

const FormFace kFace1098 = {
    kFace,
    kFill,
    {"Instructions for Payer/Borrower", 0.05f, 0.50f, 13, 7, kInstructions},
    {},
    {-0.21f, 0.00f, -0.21f, {}},
};

} // namespace

const FormFace& Face1098() {
    return kFace1098;
}
