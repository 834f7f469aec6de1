// Form 1099-MISC (Miscellaneous Information, Rev. April 2025): Copy B with the recipients'
// instructions. Tops from the copy's top, lefts from the page's left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099misc/RecordFields1099Misc.h"

namespace {

namespace f = layout::f1099misc;
using enum FaceAlign;

constexpr const char* kLongDivider = "- - - - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr const char* kShortDivider = "- - - - - - - - - - - - - - - - - - - - -";

constexpr FaceRect kRecipientName{2.21f, 0.42f, 2.84f, 3.82f};
constexpr FaceRect kRecipientStreet{2.84f, 0.42f, 3.28f, 3.82f};
constexpr FaceRect kRecipientCity{3.28f, 0.42f, 3.71f, 3.82f};
constexpr FaceRect kAccount{4.21f, 0.42f, 4.72f, 3.82f};
// Copy C: the account box ends where the second TIN notice box begins.
constexpr FaceRect kAccountCopyC{4.21f, 0.42f, 4.72f, 3.22f};
constexpr FaceRect kSecondTinNotice{4.21f, 3.22f, 4.72f, 3.82f};
constexpr FaceRect kSecondTinSquare{4.47f, 3.44f, 4.62f, 3.59f};
constexpr FaceRect kVoidSquare{0.05f, 2.41f, 0.20f, 2.56f};

constexpr FaceItem Dollar(float top, float left) {
    return FaceText(top, left, "$", 9);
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
    FaceBox(0.22f, 0.42f, 1.55f, 3.82f),
    FaceText(0.27f, 0.47f, "PAYER'S name, street address, city or town, state or province, country, ZIP"),
    FaceText(0.37f, 0.47f, "or foreign postal code, and telephone no."),
    FaceBox(1.55f, 0.42f, 2.21f, 2.12f),
    FaceText(1.60f, 0.47f, "PAYER'S TIN"),
    FaceBox(1.55f, 2.12f, 2.21f, 3.82f),
    FaceText(1.60f, 2.17f, "RECIPIENT'S TIN"),
    // The recipient's name, street and city line each in a row of its own.
    FaceBox(kRecipientName),
    FaceText(2.24f, 0.47f, "RECIPIENT'S name"),
    FaceBox(kRecipientStreet),
    FaceText(2.87f, 0.47f, "Street address (including apt. no.)"),
    FaceBox(kRecipientCity),
    FaceText(3.31f, 0.47f, "City or town, state or province, country, and ZIP or foreign postal code", 6),
    FaceShaded(3.71f, 0.42f, 4.21f, 3.02f),
    FaceBox(3.71f, 3.02f, 4.21f, 3.82f),
    FaceBold(3.76f, 3.07f, "13"),
    FaceText(3.76f, 3.22f, "FATCA filing"),
    FaceText(3.86f, 3.07f, "requirement"),
    FaceCheckBox(4.04f, 3.24f, 0.15f),
    OnCopies(FaceBox(kAccount), "B12"),
    OnCopies(FaceBox(kAccountCopyC), "C"),
    OnCopies(FaceBox(kSecondTinNotice), "C"),
    OnCopies(FaceText(4.26f, 3.27f, "2nd TIN not."), "C"),
    OnCopies(FaceCheckBox(kSecondTinSquare.top, kSecondTinSquare.left,
                          kSecondTinSquare.right - kSecondTinSquare.left), "C"),
    FaceText(4.26f, 0.47f, "Account number (see instructions)"),
    // Box columns and the title
    FaceBox(0.22f, 3.82f, 0.71f, 5.22f),
    FaceBold(0.24f, 3.87f, "1"),
    FaceText(0.24f, 3.97f, "Rents"),
    Dollar(0.51f, 3.87f),
    FaceBox(0.71f, 3.82f, 1.21f, 5.22f),
    FaceBold(0.73f, 3.87f, "2"),
    FaceText(0.73f, 3.97f, "Royalties"),
    Dollar(1.00f, 3.87f),
    FaceBox(0.22f, 5.22f, 1.21f, 6.22f),
    FaceText(0.27f, 5.72f, "OMB No. 1545-0115", 7, FaceFont::Regular, Center),
    FaceText(0.51f, 5.27f, "Form"),
    FaceBold(0.48f, 5.54f, "1099-MISC", 9),
    FaceText(0.74f, 5.72f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.22f, 0.88f, 6.22f),
    FaceText(0.91f, 5.72f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.06f, 5.60f, "{year}"),
    FaceLine(1.17f, 5.47f, 1.17f, 5.97f),
    FaceBold(0.50f, 7.72f, "Miscellaneous", 12, Right),
    FaceBold(0.67f, 7.72f, "Information", 12, Right),
    FaceLine(1.21f, 6.22f, 1.21f, 7.72f),
    FaceBox(1.21f, 3.82f, 1.55f, 5.22f),
    FaceBold(1.23f, 3.87f, "3"),
    FaceText(1.23f, 3.97f, "Other income"),
    Dollar(1.39f, 3.87f),
    FaceBox(1.21f, 5.22f, 1.55f, 6.62f),
    // Box 4's heavy frame is Copy B's alone.
    OnCopies(FaceBox(1.21f, 5.22f, 1.55f, 6.62f, 2), "B"),
    FaceBold(1.23f, 5.27f, "4"),
    FaceText(1.23f, 5.37f, "Federal income tax withheld"),
    Dollar(1.39f, 5.27f),
    FaceBox(1.55f, 3.82f, 2.21f, 5.22f),
    FaceBold(1.57f, 3.87f, "5"),
    FaceText(1.57f, 3.97f, "Fishing boat proceeds"),
    Dollar(2.00f, 3.87f),
    FaceBox(1.55f, 5.22f, 2.21f, 6.62f),
    FaceBold(1.57f, 5.27f, "6"),
    FaceText(1.57f, 5.37f, "Medical and health care"),
    FaceText(1.68f, 5.37f, "payments"),
    Dollar(2.00f, 5.27f),
    FaceBox(2.21f, 3.82f, 2.73f, 5.22f),
    FaceBold(2.23f, 3.87f, "7"),
    FaceText(2.23f, 3.97f, "Payer made direct sales"),
    FaceText(2.34f, 3.97f, "totaling $5,000 or more of"),
    FaceText(2.46f, 3.97f, "consumer products to"),
    FaceText(2.58f, 3.97f, "recipient for resale"),
    FaceCheckBox(2.52f, 5.04f, 0.15f),
    FaceBox(2.21f, 5.22f, 2.73f, 6.62f),
    FaceBold(2.23f, 5.27f, "8"),
    FaceText(2.23f, 5.37f, "Substitute payments in lieu"),
    FaceText(2.33f, 5.37f, "of dividends or interest"),
    Dollar(2.56f, 5.27f),
    FaceBox(2.73f, 3.82f, 3.23f, 5.22f),
    FaceBold(2.75f, 3.87f, "9"),
    FaceText(2.75f, 3.97f, "Crop insurance proceeds"),
    Dollar(3.05f, 3.87f),
    FaceBox(2.73f, 5.22f, 3.23f, 6.62f),
    FaceBold(2.75f, 5.25f, "10"),
    FaceText(2.75f, 5.37f, "Gross proceeds paid to an"),
    FaceText(2.85f, 5.37f, "attorney"),
    Dollar(3.06f, 5.27f),
    FaceBox(3.23f, 3.82f, 3.71f, 5.22f),
    FaceBold(3.25f, 3.85f, "11"),
    FaceText(3.25f, 3.97f, "Fish purchased for resale"),
    Dollar(3.54f, 3.87f),
    FaceBox(3.23f, 5.22f, 3.71f, 6.62f),
    FaceBold(3.25f, 5.25f, "12"),
    FaceText(3.25f, 5.37f, "Section 409A deferrals"),
    Dollar(3.54f, 5.27f),
    // Box 14 is reserved in this revision: excess golden parachute payments moved to
    // Form 1099-NEC box 3.
    FaceShaded(3.71f, 3.82f, 4.22f, 5.22f),
    FaceBox(3.71f, 3.82f, 4.22f, 5.22f),
    FaceBold(3.73f, 3.85f, "14"),
    FaceBox(3.71f, 5.22f, 4.22f, 6.62f),
    FaceBold(3.73f, 5.25f, "15"),
    FaceText(3.73f, 5.37f, "Nonqualified deferred"),
    FaceText(3.83f, 5.37f, "compensation"),
    Dollar(4.04f, 5.27f),
    FaceBox(4.22f, 3.82f, 4.72f, 5.22f),
    FaceBold(4.24f, 3.85f, "16"),
    FaceText(4.24f, 3.97f, "State tax withheld"),
    Dollar(4.35f, 3.87f),
    Dollar(4.56f, 3.87f),
    FaceText(4.49f, 3.82f, kLongDivider, 6),
    FaceBox(4.22f, 5.22f, 4.72f, 6.62f),
    FaceBold(4.24f, 5.25f, "17"),
    FaceText(4.24f, 5.37f, "State/Payer's state no."),
    FaceText(4.49f, 5.22f, kLongDivider, 6),
    FaceLine(4.22f, 6.62f, 4.22f, 7.72f),
    FaceLine(4.72f, 6.62f, 4.72f, 7.72f),
    FaceBold(4.24f, 6.65f, "18"),
    FaceText(4.24f, 6.77f, "State income"),
    Dollar(4.35f, 6.67f),
    Dollar(4.56f, 6.67f),
    FaceText(4.49f, 6.62f, kShortDivider, 6),
    // The copy's legend
    CopyLine(1.26f, "Copy B", true, 9),
    CopyLine(1.46f, "For Recipient", true, 9),
    CopyLine(2.31f, "This is important tax"),
    CopyLine(2.43f, "information and is"),
    CopyLine(2.55f, "being furnished to"),
    CopyLine(2.67f, "the IRS. If you are"),
    CopyLine(2.79f, "required to file a"),
    CopyLine(2.91f, "return, a negligence"),
    CopyLine(3.03f, "penalty or other"),
    CopyLine(3.15f, "sanction may be"),
    CopyLine(3.27f, "imposed on you if"),
    CopyLine(3.39f, "this income is"),
    CopyLine(3.51f, "taxable and the IRS"),
    CopyLine(3.63f, "determines that it"),
    CopyLine(3.75f, "has not been"),
    CopyLine(3.87f, "reported."),
    // Footer
    FaceText(4.77f, 0.42f, "Form", 8),
    FaceBold(4.75f, 0.70f, "1099-MISC", 10),
    FaceText(4.77f, 1.42f, "(Rev. 4-2025)"),
    FaceText(4.77f, 2.27f, "(keep for your records)"),
    FaceText(4.77f, 3.77f, "www.irs.gov/Form1099MISC"),
    FaceText(4.77f, 7.72f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.26f, 7.72f, "C", "Copy C", 2.31f),
                              StateCopyLegend(1.26f, 7.72f),
                              RecipientStateCopyLegend(1.26f, 7.72f),
                              VoidHeader(kVoidSquare.top, kVoidSquare.left, "C12"));

constexpr FillItem kFill[] = {
    {FillItem::Check, 0.10f, 2.95f, {f::kCorrected}},
    // Copy 2 has a VOID square too but shows no mark.
    InBox({FillItem::Check, 0.10f, 2.15f, {f::kVoid}, "C1"}, kVoidSquare),
    InBox({FillItem::AddressWithPhone, 0.65f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.42f, 1.55f, 3.82f}),
    InBox({FillItem::PayerTin, 2.01f, 0.20f, {f::kPayerTin}}, {1.55f, 0.42f, 2.21f, 2.12f}),
    InBox({FillItem::RecipientTin, 2.01f, 1.90f, {f::kRecipientTin}}, {1.55f, 2.12f, 2.21f, 3.82f}),
    InBox({FillItem::Value, 2.40f, 0.20f, {f::kRecipientName}}, kRecipientName),
    InBox({FillItem::Value, 3.05f, 0.20f, {f::kRecipientStreet}}, kRecipientStreet),
    InBox({FillItem::CityStateZip, 3.47f, 0.20f,
           {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}}, kRecipientCity),
    InBox({FillItem::Value, 4.50f, 0.20f, {f::kAccountNumber}, "B12"}, kAccount),
    InBox({FillItem::Value, 4.50f, 0.20f, {f::kAccountNumber}, "C"}, kAccountCopyC),
    InBox({FillItem::Check, 4.51f, 3.17f, {f::kSecondTinNotice}, "C"}, kSecondTinSquare),
    {FillItem::Check, 4.08f, 2.97f, {f::kBox13}},
    {FillItem::Amount, 0.54f, 3.70f, {f::kBox1}},
    {FillItem::Amount, 1.04f, 3.70f, {f::kBox2}},
    {FillItem::Amount, 1.42f, 3.70f, {f::kBox3}},
    {FillItem::Amount, 1.42f, 5.10f, {f::kBox4}},
    {FillItem::Amount, 2.04f, 3.70f, {f::kBox5}},
    {FillItem::Amount, 2.04f, 5.10f, {f::kBox6}},
    {FillItem::Check, 2.56f, 4.78f, {f::kBox7}},
    {FillItem::Amount, 2.58f, 5.10f, {f::kBox8}},
    {FillItem::Amount, 3.07f, 3.70f, {f::kBox9}},
    {FillItem::Amount, 3.07f, 5.10f, {f::kBox10}},
    {FillItem::Amount, 3.56f, 3.70f, {f::kBox11}},
    {FillItem::Amount, 3.56f, 5.10f, {f::kBox12}},
    {FillItem::Amount, 4.06f, 5.10f, {f::kBox15}},
    // The state lines, each a value of its own above and below the dashed divider; box 18 is
    // closed by the sheet's edge, not a rule, and each of its amounts has its half of the box.
    {FillItem::Amount, 4.38f, 3.70f, {f::kBox16Line1}},
    {FillItem::Amount, 4.61f, 3.70f, {f::kBox16Line2}},
    InBox({FillItem::Value, 4.38f, 5.00f, {f::kBox17Line1}}, {4.22f, 5.22f, 4.56f, 6.62f}),
    InBox({FillItem::Value, 4.61f, 5.00f, {f::kBox17Line2}}, {4.56f, 5.22f, 4.72f, 6.62f}),
    InBox({FillItem::Amount, 4.38f, 6.50f, {f::kBox18Line1}}, {4.22f, 6.62f, 4.53f, 7.72f}),
    InBox({FillItem::Amount, 4.61f, 6.50f, {f::kBox18Line2}}, {4.53f, 6.62f, 4.72f, 7.72f}),
};

// The IRS's instructions for recipients (back of Copy B), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.40f, true, "Recipient’s taxpayer identification number (TIN)."},
    {0.25f, 2.88f, false, "For your protection,"},
    {0.36f, 0.40f, false, "this form may show only the last four digits of your social security number (SSN),"},
    {0.47f, 0.40f, false, "individual taxpayer identification number (ITIN), adoption taxpayer identification"},
    {0.58f, 0.40f, false, "number (ATIN), or employer identification number (EIN). However, the payer has"},
    {0.69f, 0.40f, false, "reported your complete TIN to the IRS."},
    {0.82f, 0.40f, true, "Account number."},
    {0.82f, 1.25f, false, "May show an account or other unique"},
    {0.93f, 0.40f, false, "number the payer assigned to distinguish your account."},
    {1.06f, 0.40f, true, "Amounts shown may be subject to self-employment (SE) tax."},
    {1.06f, 3.25f, false, "Individuals"},
    {1.17f, 0.40f, false, "should see the Instructions for Schedule SE (Form 1040)."},
    {1.28f, 0.40f, false, "Corporations, fiduciaries, or partnerships must report the"},
    {1.39f, 0.40f, false, "amounts on the appropriate line of their tax returns."},
    {1.52f, 0.40f, true, "Form 1099-MISC incorrect?"},
    {1.52f, 1.70f, false, "If this form is incorrect or has been issued in"},
    {1.63f, 0.40f, false, "error, contact the payer. If you cannot get this form corrected, attach"},
    {1.74f, 0.40f, false, "an explanation to your tax return and report your information correctly."},
    {1.87f, 0.40f, true, "Box 1."},
    {1.87f, 0.75f, false, "Report rents from real estate on Schedule E (Form 1040)."},
    {1.98f, 0.40f, false, "However, report rents on Schedule C (Form 1040) if you provided"},
    {2.09f, 0.40f, false, "significant services to the tenant, sold real estate as a business,"},
    {2.20f, 0.40f, false, "or rented personal property as a business. See Pub. 527."},
    {2.33f, 0.40f, true, "Box 2."},
    {2.33f, 0.75f, false, "Report royalties from oil, gas, or mineral properties; copyrights; and patents on"},
    {2.44f, 0.40f, false, "Schedule E (Form 1040). However, report payments for a working interest as explained"},
    {2.55f, 0.40f, false, "in the Schedule E instructions. For royalties on timber, coal, and iron ore, see Pub. 544."},
    {2.68f, 0.40f, true, "Box 3."},
    {2.68f, 0.75f, false, "Generally, report this amount on the “Other income” line of Schedule 1"},
    {2.79f, 0.40f, false, "(Form 1040) and identify the payment. The amount shown may be payments"},
    {2.90f, 0.40f, false, "received as the beneficiary of a deceased employee, prizes, awards, taxable"},
    {3.01f, 0.40f, false, "damages, Indian gaming profits, or other taxable income. See Pub. 525. If it is"},
    {3.12f, 0.40f, false, "trade or business income, report this amount on Schedule C or F (Form 1040)."},
    {3.25f, 0.40f, true, "Box 4."},
    {3.25f, 0.75f, false, "Shows backup withholding or withholding on Indian gaming profits. Generally, a"},
    {3.36f, 0.40f, false, "payer must backup withhold if you did not furnish your TIN. See Form W-9 and Pub."},
    {3.47f, 0.40f, false, "505 for more information. Report this amount on your income tax return as tax withheld."},
    {0.25f, 4.45f, true, "Box 5."},
    {0.25f, 4.80f, false, "Shows the amount paid to you as a fishing boat crew member by the"},
    {0.36f, 4.45f, false, "operator, who considers you to be self-employed. Self-employed individuals"},
    {0.47f, 4.45f, false, "must report this amount on Schedule C (Form 1040). See Pub. 334."},
    {0.60f, 4.45f, true, "Box 6."},
    {0.60f, 4.80f, false, "For individuals, report on Schedule C (Form 1040)."},
    {0.73f, 4.45f, true, "Box 7."},
    {0.73f, 4.80f, false, "If checked, consumer products totaling $5,000 or more were sold to you"},
    {0.84f, 4.45f, false, "for resale, on a buy-sell, a deposit-commission, or other basis. Generally, report"},
    {0.95f, 4.45f, false, "any income from your sale of these products on Schedule C (Form 1040)."},
    {1.08f, 4.45f, true, "Box 8."},
    {1.08f, 4.80f, false, "Shows substitute payments in lieu of dividends or tax-exempt"},
    {1.19f, 4.45f, false, "interest received by your broker on your behalf as a result of a loan of your"},
    {1.30f, 4.45f, false, "securities. Report on the “Other income” line of Schedule 1 (Form 1040)."},
    {1.43f, 4.45f, true, "Box 9."},
    {1.43f, 4.80f, false, "Report this amount on Schedule F (Form 1040)."},
    {1.56f, 4.45f, true, "Box 10."},
    {1.56f, 4.85f, false, "Shows gross proceeds paid to an attorney in connection with"},
    {1.67f, 4.45f, false, "legal services. Report only the taxable part as income on your return."},
    {1.80f, 4.45f, true, "Box 11."},
    {1.80f, 4.85f, false, "Shows the amount of cash you received for the sale"},
    {1.91f, 4.45f, false, "of fish if you are in the trade or business of catching fish."},
    {2.04f, 4.45f, true, "Box 12."},
    {2.04f, 4.85f, false, "May show current year deferrals as a nonemployee"},
    {2.15f, 4.45f, false, "under a nonqualified deferred compensation (NQDC)"},
    {2.26f, 4.45f, false, "plan that is subject to the requirements of section 409A"},
    {2.37f, 4.45f, false, "plus any earnings on current and prior year deferrals."},
    {2.50f, 4.45f, true, "Box 13."},
    {2.50f, 4.85f, false, "If the FATCA filing requirement box is checked, the payer is"},
    {2.61f, 4.45f, false, "reporting on this Form 1099 to satisfy its account reporting"},
    {2.72f, 4.45f, false, "requirement under chapter 4 of the Internal Revenue Code. You may"},
    {2.83f, 4.45f, false, "also have a filing requirement. See the Instructions for Form 8938."},
    {2.96f, 4.45f, true, "Box 14."},
    {2.96f, 4.85f, false, "Reserved for future use."},
    {3.20f, 4.45f, true, "Box 15."},
    {3.20f, 4.85f, false, "Shows income as a nonemployee under an NQDC plan that does"},
    {3.31f, 4.45f, false, "not meet the requirements of section 409A. Any amount included in box 12"},
    {3.42f, 4.45f, false, "that is currently taxable is also included in this box. Report this amount as"},
    {3.53f, 4.45f, false, "income on your tax return. This income is also subject to a substantial"},
    {3.64f, 4.45f, false, "additional tax to be reported on Form 1040, 1040-SR, or 1040-NR. See the"},
    {3.75f, 4.45f, false, "instructions for your tax return."},
    {3.88f, 4.45f, true, "Boxes 16-18."},
    {3.88f, 5.10f, false, "Show state or local income tax withheld from the payments."},
};
// clang-format on

const FormFace kMisc = {
    kFace,
    kFill,
    {"Instructions for Recipients", 0.05f, 0.40f, 11, 7, kInstructions},
    {},
    {},
};

} // namespace

const FormFace& Face1099Misc() {
    return kMisc;
}
