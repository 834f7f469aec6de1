// Form 1099-C (Cancellation of Debt, Rev. April 2025): Copy B and the debtor instructions.
#include "formdefs/face/CopyLegends.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099c/RecordFields1099C.h"

namespace {

namespace f = layout::f1099c;
using enum FaceAlign;

constexpr FaceRect kCreditor{0.22f, 0.42f, 1.24f, 3.72f};
constexpr FaceRect kCreditorTin{1.24f, 0.42f, 1.56f, 2.07f};
constexpr FaceRect kDebtorTin{1.24f, 2.07f, 1.56f, 3.72f};
// The debtor's rows have no rectangles of their own.
constexpr FaceRect kName{1.56f, 0.42f, 2.06f, 3.72f};
constexpr FaceRect kStreet{2.06f, 0.42f, 2.38f, 3.72f};
constexpr FaceRect kCity{2.38f, 0.42f, 2.70f, 3.72f};
constexpr FaceRect kAccount{2.70f, 0.42f, 3.03f, 3.72f};
constexpr FaceRect kBox1{0.22f, 3.72f, 0.55f, 5.12f};
constexpr FaceRect kBox2{0.55f, 3.72f, 0.88f, 5.12f};
constexpr FaceRect kBox3{0.88f, 3.72f, 1.24f, 5.12f};
constexpr FaceRect kBox4{1.24f, 3.72f, 2.06f, 6.62f};
constexpr FaceRect kBox5{2.06f, 3.72f, 2.70f, 6.62f};
constexpr FaceRect kBox6{2.70f, 3.72f, 3.03f, 5.12f};
constexpr FaceRect kBox7{2.70f, 5.12f, 3.03f, 6.62f};

constexpr FaceItem Legend(float top, const char* text) {
    return OnCopies(FaceText(top, 7.72f, text, 7, FaceFont::Regular, Right), "B");
}

// clang-format off
constexpr FaceItem kItems[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.41f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.61f, "VOID", 8), "C"),
    InBlock(FaceBox(kCreditor)),
    InBlock(FaceText(0.26f, 0.46f, "CREDITOR'S name, street address, city or town, state or province, country,")),
    InBlock(FaceText(0.38f, 0.46f, "ZIP or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kCreditorTin)),
    InBlock(FaceText(1.28f, 0.46f, "CREDITOR'S TIN")),
    InBlock(FaceBox(kDebtorTin)),
    InBlock(FaceText(1.28f, 2.11f, "DEBTOR'S TIN")),
    InBlock(FaceLine(1.56f, 0.42f, 2.06f, 0.42f)),
    InBlock(FaceText(1.60f, 0.46f, "DEBTOR'S name")),
    InBlock(FaceLine(2.06f, 0.42f, 2.38f, 0.42f)),
    InBlock(FaceText(2.10f, 0.46f, "Street address (including apt. no.)")),
    InBlock(FaceLine(2.38f, 0.42f, 2.70f, 0.42f)),
    InBlock(FaceText(2.42f, 0.46f, "City or town, state or province, country, and ZIP or foreign postal code")),
    FaceBox(kAccount),
    FaceText(2.74f, 0.46f, "Account number (see instructions)"),
    FaceBox(kBox1),
    FaceBold(0.24f, 3.77f, "1"),
    FaceText(0.24f, 3.87f, "Date of identifiable event"),
    FaceBox(kBox2),
    FaceBold(0.57f, 3.77f, "2"),
    FaceText(0.57f, 3.87f, "Amount of debt discharged"),
    FaceText(0.70f, 3.77f, "$", 10),
    FaceBox(kBox3),
    FaceBold(0.90f, 3.77f, "3"),
    FaceText(0.90f, 3.87f, "Interest if included in box 2"),
    FaceText(1.06f, 3.77f, "$", 10),
    FaceBox(0.22f, 5.12f, 1.24f, 6.12f),
    FaceLine(0.88f, 5.12f, 0.88f, 6.12f),
    FaceLine(1.20f, 5.37f, 1.20f, 5.87f),
    FaceLine(1.24f, 6.12f, 1.24f, 7.72f),
    FaceText(0.27f, 5.62f, "OMB No. 1545-1424", 7, FaceFont::Regular, Center),
    FaceText(0.54f, 5.20f, "Form"),
    FaceBold(0.48f, 5.50f, "1099-C", 12),
    FaceText(0.74f, 5.62f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceText(0.92f, 5.62f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.52f, "{year}"),
    FaceBold(0.52f, 7.72f, "Cancellation", 12, Right),
    FaceBold(0.77f, 7.72f, "of Debt", 12, Right),
    FaceBox(kBox4),
    FaceBold(1.26f, 3.77f, "4"),
    FaceText(1.26f, 3.87f, "Debt description"),
    FaceBox(kBox5),
    FaceCheckBox(2.16f, 6.22f, 0.16f),
    FaceBold(2.08f, 3.77f, "5"),
    FaceText(2.08f, 3.87f, "Check here if the debtor was personally liable for"),
    FaceText(2.18f, 3.87f, "repayment of the debt"),
    FaceBox(kBox6),
    FaceBold(2.72f, 3.77f, "6"),
    FaceText(2.72f, 3.87f, "Identifiable event code"),
    FaceBox(kBox7),
    FaceBold(2.72f, 5.17f, "7"),
    FaceText(2.72f, 5.27f, "Fair market value of property"),
    FaceText(2.82f, 5.17f, "$", 11),
    OnCopies(FaceBold(1.29f, 7.72f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.44f, 7.72f, "For Debtor", 9, Right), "B"),
    Legend(1.59f, "This is important tax"),
    Legend(1.69f, "information and is being"),
    Legend(1.79f, "furnished to the Internal"),
    Legend(1.89f, "Revenue Service. If you"),
    Legend(1.99f, "are required to file a"),
    Legend(2.09f, "return, a negligence"),
    Legend(2.19f, "penalty or other"),
    Legend(2.29f, "sanction may be"),
    Legend(2.39f, "imposed on you if"),
    Legend(2.49f, "taxable income results"),
    Legend(2.59f, "from this transaction"),
    Legend(2.69f, "and the IRS determines"),
    Legend(2.79f, "that it has not been"),
    Legend(2.89f, "reported."),
    FaceLine(3.03f, 6.62f, 3.03f, 7.72f),
    FaceText(3.08f, 0.39f, "Form", 8),
    FaceBold(3.06f, 0.68f, "1099-C", 10),
    FaceText(3.08f, 1.25f, "(Rev. 4-2025)"),
    OnCopies(FaceText(3.07f, 2.25f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(3.08f, 3.85f, "www.irs.gov/Form1099C"), "B"),
    FaceText(3.08f, 7.70f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.29f, 7.72f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.44f, 7.72f, "For Creditor", 9, Right), "C"),
};

constexpr auto kFace = Joined(kItems, PrivacyNoticeLines(1.67f, 7.72f, "C"));

// From the data offsets.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.02f, 2.95f, {f::kCorrected}}, {0.05f, 3.21f, 0.20f, 3.36f}),
    InBox({FillItem::Check, 0.02f, 2.15f, {f::kVoid}, "C"}, {0.05f, 2.41f, 0.20f, 2.56f}),
    InBox({FillItem::AddressWithPhone, 0.50f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kCreditor),
    InBox({FillItem::PayerTin, 1.37f, 0.20f, {f::kPayerTin}}, kCreditorTin),
    InBox({FillItem::RecipientTin, 1.37f, 1.90f, {f::kRecipientTin}}, kDebtorTin),
    InBox({FillItem::Value, 1.70f, 0.20f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.20f, 0.20f, {f::kRecipientStreet}}, kStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.51f, 0.20f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kCity)),
    InBox({FillItem::Value, 2.82f, 0.20f, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Date, 0.35f, 3.70f, {f::kBox1}}, kBox1),
    InBox({FillItem::Amount, 0.67f, 3.70f, {f::kBox2}}, kBox2),
    InBox({FillItem::Amount, 1.02f, 3.70f, {f::kBox3}}, kBox3),
    InBox({FillItem::Lines, 1.40f, 3.70f, {f::kBox4}}, kBox4),
    FillSized(InBox({FillItem::Check, 2.13f, 5.96f, {f::kBox5}}, {2.16f, 6.22f, 2.32f, 6.38f}), 9),
    InBox({FillItem::Value, 2.82f, 3.70f, {f::kBox6}}, kBox6),
    InBox({FillItem::Amount, 2.82f, 5.05f, {f::kBox7}}, kBox7),
};

constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.40f, false, "You received this form because a Federal Government agency or an applicable"},
    {0.36f, 0.40f, false, "financial entity (a creditor) has discharged (canceled or forgiven) a debt you"},
    {0.47f, 0.40f, false, "owed, or because an identifiable event has occurred that either is or is deemed"},
    {0.58f, 0.40f, false, "to be a discharge of a debt of $600 or more. If a creditor has discharged a debt"},
    {0.69f, 0.40f, false, "you owed, you are required to include the discharged amount in your income,"},
    {0.80f, 0.40f, false, "even if it is less than $600, on the “Other income” line of your Form 1040 or"},
    {0.91f, 0.40f, false, "1040-SR. However, you may not have to include all of the canceled debt in"},
    {1.02f, 0.40f, false, "your income. There are exceptions and exclusions, such as bankruptcy and"},
    {1.13f, 0.40f, false, "insolvency. See Pub. 4681, available at IRS.gov, for more details. If an"},
    {1.24f, 0.40f, false, "identifiable event has occurred but the debt has not actually been discharged,"},
    {1.35f, 0.40f, false, "then include any discharged debt in your income in the year that it is actually"},
    {1.46f, 0.40f, false, "discharged, unless an exception or exclusion applies to you in that year."},
    {1.59f, 0.40f, true, "Debtor’s taxpayer identification number (TIN)."},
    {1.59f, 2.62f, false, "For"},
    {1.70f, 0.40f, false, "your protection, this form may show only"},
    {1.81f, 0.40f, false, "the last four digits of your TIN (SSN, ITIN,"},
    {1.92f, 0.40f, false, "ATIN, or EIN). However, the creditor has"},
    {2.03f, 0.40f, false, "reported your complete TIN to the IRS."},
    {2.16f, 0.40f, true, "Account number."},
    {2.16f, 1.30f, false, "May show an account or other unique"},
    {2.27f, 0.40f, false, "number the creditor assigned to distinguish your account."},
    {2.40f, 0.40f, true, "Box 1."},
    {2.40f, 0.75f, false, "Shows the date the earliest identifiable event"},
    {2.51f, 0.40f, false, "occurred or, at the creditor's discretion, the date of an"},
    {2.62f, 0.40f, false, "actual discharge that occurred before an identifiable event."},
    {2.73f, 0.40f, false, "See the code in box 6."},
    {2.86f, 0.40f, true, "Box 2."},
    {2.86f, 0.75f, false, "Shows the amount of debt either actually or deemed"},
    {2.97f, 0.40f, false, "discharged. Note: If you don't agree with the amount, contact"},
    {3.08f, 0.40f, false, "your creditor."},
    {3.21f, 0.40f, true, "Box 3."},
    {3.21f, 0.75f, false, "Shows interest if included in the debt reported in"},
    {3.32f, 0.40f, false, "box 2. See Pub. 4681 to see if you must include the interest"},
    {3.43f, 0.40f, false, "in gross income."},
    {0.25f, 4.15f, true, "Box 4."},
    {0.25f, 4.50f, false, "Shows a description of the debt. If box 7 is"},
    {0.36f, 4.15f, false, "completed, box 4 also shows a description of the property."},
    {0.49f, 4.15f, true, "Box 5."},
    {0.49f, 4.50f, false, "Shows whether you were personally liable for repayment"},
    {0.60f, 4.15f, false, "of the debt when the debt was created or, if modified, at the time"},
    {0.71f, 4.15f, false, "of the last modification. See Pub. 4681 for reporting instructions."},
    {0.84f, 4.15f, true, "Box 6."},
    {0.84f, 4.50f, false, "Shows the reason the creditor has filed this form. The"},
    {0.95f, 4.15f, false, "codes in this box are described in more detail in Pub. 4681."},
    {2.12f, 4.15f, true, "Box 7."},
    {2.12f, 4.50f, false, "If, in the same calendar year, a foreclosure or abandonment of property occurred in"},
    {2.23f, 4.15f, false, "connection with the cancellation of the debt, the fair market value (FMV) of the property will"},
    {2.34f, 4.15f, false, "be shown, or you will receive a separate Form 1099-A. Generally, the gross foreclosure bid"},
    {2.45f, 4.15f, false, "price is considered to be the FMV. For an abandonment or voluntary conveyance in lieu of"},
    {2.56f, 4.15f, false, "foreclosure, the FMV is generally the appraised value of the property. You may have"},
    {2.67f, 4.15f, false, "income or loss because of the acquisition or abandonment. See Pub. 4681 for information"},
    {2.78f, 4.15f, false, "about foreclosures and abandonments. If the property was your main home, see"},
    {2.89f, 4.15f, false, "Pub. 523 to figure any taxable gain or ordinary income."},
    {1.08f, 4.25f, false, "A"},
    {1.08f, 4.43f, false, "—"},
    {1.08f, 4.65f, false, "Bankruptcy"},
    {1.21f, 4.25f, false, "B"},
    {1.21f, 4.43f, false, "—"},
    {1.21f, 4.65f, false, "Other judicial debt relief"},
    {1.34f, 4.25f, false, "C"},
    {1.34f, 4.43f, false, "—"},
    {1.34f, 4.65f, false, "Statute of limitations or expiration of deficiency period"},
    {1.47f, 4.25f, false, "D"},
    {1.47f, 4.43f, false, "—"},
    {1.47f, 4.65f, false, "Foreclosure election"},
    {1.60f, 4.25f, false, "E"},
    {1.60f, 4.43f, false, "—"},
    {1.60f, 4.65f, false, "Debt relief from probate or similar proceeding"},
    {1.73f, 4.25f, false, "F"},
    {1.73f, 4.43f, false, "—"},
    {1.73f, 4.65f, false, "By agreement"},
    {1.86f, 4.25f, false, "G"},
    {1.86f, 4.43f, false, "—"},
    {1.86f, 4.65f, false, "Decision or policy to discontinue collection"},
    {1.99f, 4.25f, false, "H"},
    {1.99f, 4.43f, false, "—"},
    {1.99f, 4.65f, false, "Other actual discharge before identifiable event"},
};
// clang-format on

const FormFace kFace1099C = {
    kFace,
    kFill,
    {"Instructions for Debtor", 0.05f, 0.40f, 12, 7, kInstructions},
    {0.0f, 0.02f, 0.0f, {}},
    {-0.18f, 0.00f, -0.18f, {}},
};

} // namespace

const FormFace& Face1099C() {
    return kFace1099C;
}
