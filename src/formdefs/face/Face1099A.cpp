// Form 1099-A (Acquisition or Abandonment of Secured Property, Rev. April 2025): Copy B and the
// borrower instructions.
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"

namespace {

namespace f = layout::f1099a;
using enum FaceAlign;

constexpr FaceRect kLender{0.22f, 0.30f, 1.47f, 3.90f};
constexpr FaceRect kLenderTin{1.47f, 0.30f, 1.89f, 2.10f};
constexpr FaceRect kBorrowerTin{1.47f, 2.10f, 1.89f, 3.90f};
constexpr FaceRect kName{1.89f, 0.30f, 2.39f, 3.90f};
constexpr FaceRect kStreet{2.39f, 0.30f, 2.89f, 3.90f};
constexpr FaceRect kCity{2.89f, 0.30f, 3.39f, 3.90f};
constexpr FaceRect kAccount{3.39f, 0.30f, 3.79f, 3.90f};
constexpr FaceRect kBox1{1.37f, 3.90f, 1.87f, 5.35f}; // closed by its neighbours
constexpr FaceRect kBox2{1.37f, 5.35f, 1.87f, 6.80f};
constexpr FaceRect kBox4{1.87f, 5.35f, 2.47f, 6.80f};
constexpr FaceRect kBox5{2.47f, 3.90f, 2.80f, 6.80f};
constexpr FaceRect kBox6{2.80f, 3.90f, 3.79f, 6.80f};

constexpr FaceItem Legend(float top, const char* text) {
    return OnCopies(FaceText(top, 8.10f, text, 8, FaceFont::Regular, Right), "B");
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.09f, 0.15f),
    FaceText(0.06f, 3.29f, "CORRECTED (if checked)", 8),
    InBlock(FaceBox(kLender)),
    InBlock(FaceText(0.27f, 0.35f, "LENDERS'S name, street address, city or town, state or province, country, ZIP or")),
    InBlock(FaceText(0.37f, 0.35f, "foreign postal code, and telephone no.")),
    InBlock(FaceBox(kLenderTin)),
    InBlock(FaceText(1.52f, 0.35f, "LENDER'S TIN")),
    InBlock(FaceBox(kBorrowerTin)),
    InBlock(FaceText(1.52f, 2.15f, "BORROWER'S TIN")),
    InBlock(FaceBox(kName)),
    InBlock(FaceText(1.94f, 0.35f, "BORROWER'S name")),
    InBlock(FaceBox(kStreet)),
    InBlock(FaceText(2.44f, 0.35f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kCity)),
    InBlock(FaceLine(2.89f, 0.30f, 3.39f, 0.30f)),
    InBlock(FaceText(2.94f, 0.35f, "City or town, state or province, country, and ZIP or foreign postal code")),
    FaceBox(kAccount),
    FaceText(3.44f, 0.35f, "Account number (see instructions)"),
    FaceShaded(0.22f, 3.90f, 1.37f, 5.35f),
    FaceBox(0.22f, 5.35f, 1.37f, 6.35f),
    FaceText(0.27f, 5.85f, "OMB No. 1545-0877", 7, FaceFont::Regular, Center),
    FaceText(0.54f, 5.43f, "Form"),
    FaceBold(0.48f, 5.72f, "1099-A", 12),
    FaceText(0.77f, 5.85f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.92f, 5.35f, 0.92f, 6.35f),
    FaceText(1.01f, 5.85f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.16f, 5.65f, "20"),
    FaceText(1.16f, 5.86f, "{yy}"),
    FaceLine(1.29f, 5.80f, 1.29f, 6.10f),
    FaceBold(0.42f, 8.10f, "Acquisition or", 12, Right),
    FaceBold(0.60f, 8.10f, "Abandonment of", 12, Right),
    FaceBold(0.78f, 8.10f, "Secured Property", 12, Right),
    FaceLine(1.37f, 6.35f, 1.37f, 8.10f),
    FaceBold(1.39f, 3.95f, "1"),
    FaceText(1.39f, 4.04f, "Date of lender's acquistion or"),
    FaceText(1.49f, 4.04f, "knowledge of abandonment"),
    FaceBox(kBox2),
    FaceBold(1.39f, 5.40f, "2"),
    FaceText(1.39f, 5.49f, "Balance of principal"),
    FaceShaded(1.87f, 3.90f, 2.47f, 5.35f),
    FaceBold(1.89f, 3.95f, "3"),
    FaceBox(kBox4),
    FaceBold(1.89f, 5.40f, "4"),
    FaceText(1.89f, 5.49f, "Fair market value of property"),
    FaceText(2.25f, 5.40f, "$", 10),
    FaceBox(kBox5),
    FaceBold(2.50f, 3.95f, "5"),
    FaceText(2.50f, 4.04f, "If checked, the borrower was personally liable for repayment"),
    FaceText(2.62f, 4.04f, "of the debt"),
    FaceCheckBox(2.62f, 6.49f, 0.14f),
    FaceBox(kBox6),
    FaceBold(2.83f, 3.95f, "6"),
    FaceText(2.83f, 4.04f, "Description of property"),
    OnCopies(FaceBold(1.42f, 8.10f, "Copy B", 10, Right), "B"),
    OnCopies(FaceBold(1.62f, 8.10f, "For Borrower", 9, Right), "B"),
    Legend(1.92f, "This is important tax"),
    Legend(2.05f, "information and is being"),
    Legend(2.18f, "furnished to the IRS. If"),
    Legend(2.31f, "you are required to file a"),
    Legend(2.44f, "return, a negligence"),
    Legend(2.57f, "penalty or other"),
    Legend(2.70f, "sanction may be"),
    Legend(2.83f, "imposed on you if"),
    Legend(2.96f, "taxable income results"),
    Legend(3.09f, "from this transaction"),
    Legend(3.22f, "and the IRS determines"),
    Legend(3.35f, "that it has not been"),
    Legend(3.48f, "reported."),
    FaceLine(3.79f, 6.80f, 3.79f, 8.10f),
    FaceText(3.84f, 0.40f, "Form", 8),
    FaceBold(3.82f, 0.67f, "1099-A", 10),
    FaceText(3.84f, 1.35f, "(Rev. 4-2025)"),
    FaceText(3.84f, 2.30f, "(keep for your records)"),
    FaceText(3.84f, 3.95f, "www.irs.gov/Form1099A"),
    FaceText(3.84f, 7.75f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// From the data offsets (the page adds 0.11 in to the left one).
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.19f, 2.72f, {f::kCorrected}}, {0.05f, 3.09f, 0.20f, 3.24f}),
    InBox({FillItem::AddressWithPhone, 0.68f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kLender),
    InBox({FillItem::PayerTin, 1.85f, 0.00f, {f::kPayerTin}}, kLenderTin),
    InBox({FillItem::RecipientTin, 1.85f, 1.90f, {f::kRecipientTin}}, kBorrowerTin),
    // The borrower, the account and boxes 1 to 6 in the boxes this face gives them.
    InBox({FillItem::BarLines, 2.23f, 0.00f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.73f, 0.00f, {f::kRecipientStreet}}, kStreet),
    InBox({FillItem::CityStateZip, 3.23f, 0.00f, {f::kRecipientCity, f::kRecipientState,
                                               f::kRecipientZip}}, kCity),
    InBox({FillItem::Value, 3.70f, 0.00f, {f::kAccountNumber}}, kAccount),
    InBox({FillItem::Date, 1.76f, 3.54f, {f::kBox1}}, kBox1),
    InBox({FillItem::Value, 1.76f, 5.04f, {f::kBox2}}, kBox2),
    InBox({FillItem::Value, 2.39f, 5.14f, {f::kBox4}}, kBox4),
    InBox({FillItem::Check, 2.78f, 6.11f, {f::kBox5}}, {2.62f, 6.49f, 2.76f, 6.63f}),
    InBox({FillItem::Lines, 3.11f, 3.54f, {f::kBox6}}, kBox6),
};

constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.30f, false, "Certain lenders who acquire an interest in property that was security for a loan"},
    {0.43f, 0.30f, false, "or who have reason to know that such property has been abandoned must"},
    {0.56f, 0.30f, false, "provide you with this statement. You may have reportable income or loss"},
    {0.69f, 0.30f, false, "because of such acquisition or abandonment. Gain or loss from an acquisition"},
    {0.82f, 0.30f, false, "generally is measured by the difference between your adjusted basis in the"},
    {0.95f, 0.30f, false, "property and the amount of your debt canceled in exchange for the property."},
    {1.08f, 0.30f, false, "If you abandoned the property, you may have a loss from the abandonment,"},
    {1.21f, 0.30f, false, "but you cannot deduct a loss from the abandonment of property held for"},
    {1.34f, 0.30f, false, "personal use. If the property was your main home, you may be able to"},
    {1.47f, 0.30f, false, "exclude part or all of any gain. Your adjusted basis is generally your cost plus"},
    {1.60f, 0.30f, false, "improvements minus depreciation, amortization, and certain other reductions."},
    {1.75f, 0.40f, false, "Also see Pub. 4681, Canceled Debts,"},
    {1.88f, 0.30f, false, "Foreclosures, Repossessions, and"},
    {2.01f, 0.30f, false, "Abandonments, and Pub. 523, Selling Your Home."},
    {2.16f, 0.40f, false, "If you also had debt canceled, you will"},
    {2.29f, 0.30f, false, "receive Form 1099-C instead of Form 1099-A."},
    {2.44f, 0.30f, true, "Borrower’s taxpayer identification number(TIN)."},
    {2.44f, 2.60f, false, "For"},
    {2.57f, 0.30f, false, "your protection, this form may show only"},
    {2.70f, 0.30f, false, "the last four digits of your TIN (SSN, ITIN,"},
    {2.83f, 0.30f, false, "ATIN, or EIN). However, the lender has"},
    {2.96f, 0.30f, false, "reported your complete TIN to the IRS."},
    {3.11f, 0.30f, true, "Account number."},
    {3.11f, 1.15f, false, "May show an account or other unique"},
    {3.24f, 0.30f, false, "number the lender assigned to distinguish your account."},
    {3.39f, 0.30f, true, "Box 1."},
    {3.39f, 0.70f, false, "Shows the date the lender acquired an interest in"},
    {3.52f, 0.30f, false, "the property or the date the lender first knew or had reason"},
    {0.25f, 4.20f, false, "to know that you abandoned the property. If property was"},
    {0.38f, 4.20f, false, "abandoned, the lender generally must file Form 1099-A for"},
    {0.51f, 4.20f, false, "the date it had reason to know of the abandonment,"},
    {0.64f, 4.20f, false, "regardless of whether it acquired an interest in the property."},
    {0.77f, 4.20f, false, "The lender may not be required to file this form if it acquired"},
    {0.90f, 4.20f, false, "the property within 3 months of the abandonment."},
    {1.05f, 4.20f, true, "Box 2."},
    {1.05f, 4.60f, false, "Shows the amount of principal owed to the lender"},
    {1.18f, 4.20f, false, "on the date of acquisition or abandonment. This does not"},
    {1.31f, 4.20f, false, "include interest or other amounts owed to the lender."},
    {1.46f, 4.20f, true, "Box 3."},
    {1.46f, 4.60f, false, "Reserved for future use."},
    {1.61f, 4.20f, true, "Box 4."},
    {1.61f, 4.60f, false, "Shows the fair market value (FMV) of the property."},
    {1.74f, 4.20f, false, "If the property was sold in a foreclosure or execution sale,"},
    {1.87f, 4.20f, false, "the FMV is generally the gross foreclosure bid price. If the"},
    {2.00f, 4.20f, false, "property was abandoned, this box may be blank."},
    {2.15f, 4.20f, true, "Box 5."},
    {2.15f, 4.60f, false, "Shows whether you were personally liable for repayment of the"},
    {2.28f, 4.20f, false, "debt when it was created or, if modified, at the time of the last modification."},
    {2.43f, 4.20f, true, "Box 6."},
    {2.43f, 4.60f, false, "Shows the description of the property acquired by the lender or"},
    {2.56f, 4.20f, false, "abandoned by you. If “CCC” is shown, the form was issued by the"},
    {2.69f, 4.20f, false, "Commodity Credit Corporation for a loan on an agricultural"},
    {2.82f, 4.20f, false, "commodity"},
};
// clang-format on

const FormFace kFace1099A = {
    kFace,
    kFill,
    {"Instructions for Borrower", 0.05f, 0.30f, 12, 7, kInstructions},
    {},
    {-0.08f, -0.16f, 0.03f, {}},
};

} // namespace

const FormFace& Face1099A() {
    return kFace1099A;
}
