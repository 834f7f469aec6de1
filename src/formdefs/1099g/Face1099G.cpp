// Form 1099-G (Certain Government Payments, Rev. March 2024): Copy B and the recipient
// instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099g/RecordFields1099G.h"

namespace {

namespace f = layout::f1099g;
using enum FaceAlign;

constexpr FaceRect kPayer{0.22f, 0.22f, 1.22f, 3.62f};
constexpr FaceRect kPayerTin{1.22f, 0.22f, 1.54f, 1.92f};
constexpr FaceRect kRecipientTin{1.22f, 1.92f, 1.54f, 3.62f};
// The street's row holds a street of two lines at 6 points below its caption; the name's above
// it, a name of two lines at the copy's size.
constexpr FaceRect kName{1.54f, 0.22f, 1.99f, 3.62f}; // closed by its neighbours
constexpr FaceRect kStreet{1.99f, 0.22f, 2.37f, 3.62f};
constexpr FaceRect kCity{2.37f, 0.22f, 2.69f, 3.62f};
constexpr FaceRect kAccount{2.69f, 0.22f, 3.02f, 3.62f};
// Copy C: the account box ends where the second TIN notice box begins.
constexpr FaceRect kAccountCopyC{2.69f, 0.22f, 3.02f, 3.02f};
constexpr FaceRect kSecondTinNotice{2.69f, 3.02f, 3.02f, 3.62f};
constexpr FaceRect kBox1{0.22f, 3.62f, 0.72f, 5.02f};
constexpr FaceRect kBox2{0.72f, 3.62f, 1.22f, 5.02f};
constexpr FaceRect kBox3{1.22f, 3.62f, 1.54f, 5.02f};
constexpr FaceRect kBox4{1.22f, 5.02f, 1.54f, 6.42f};
constexpr FaceRect kBox5{1.54f, 3.62f, 1.86f, 5.02f};
constexpr FaceRect kBox6{1.54f, 5.02f, 1.86f, 6.42f};
constexpr FaceRect kBox7{1.86f, 3.62f, 2.18f, 5.02f};
constexpr FaceRect kBox8{1.86f, 5.02f, 2.18f, 6.42f};
constexpr FaceRect kBox9{2.18f, 3.62f, 2.50f, 5.02f};
constexpr FaceRect kBox10a{2.50f, 3.62f, 3.02f, 4.12f};
constexpr FaceRect kBox10b{2.50f, 4.12f, 3.02f, 5.22f};
constexpr FaceRect kBox11{2.50f, 5.22f, 3.02f, 6.42f};

// The two state lines of boxes 10a to 11.
constexpr FaceRect FirstLine(FaceRect r) {
    return {r.top, r.left, 2.75f, r.right};
}
constexpr FaceRect SecondLine(FaceRect r) {
    return {2.75f, r.left, r.bottom, r.right};
}

constexpr FaceItem Legend(float top, const char* text) {
    return OnCopies(FaceText(top, 7.52f, text, 7, FaceFont::Regular, Right), "B");
}

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.01f, 0.15f),
    FaceText(0.06f, 3.21f, "CORRECTED (if checked)", 8),
    InBlock(FaceBox(kPayer)),
    InBlock(FaceText(0.27f, 0.27f, "PAYER'S name, street address, city or town, state or province, country, ZIP")),
    InBlock(FaceText(0.37f, 0.27f, "or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kPayerTin)),
    InBlock(FaceText(1.27f, 0.27f, "PAYER'S TIN")),
    InBlock(FaceBox(kRecipientTin)),
    InBlock(FaceText(1.27f, 1.97f, "RECIPIENT'S TIN")),
    InBlock(FaceLine(1.54f, 0.22f, 1.99f, 0.22f)),
    InBlock(FaceText(1.59f, 0.27f, "RECIPIENT'S name")),
    InBlock(FaceBox(kStreet)),
    InBlock(FaceLine(1.99f, 0.22f, 2.37f, 0.22f)),
    InBlock(FaceText(2.04f, 0.27f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kCity)),
    InBlock(FaceLine(2.37f, 0.22f, 2.69f, 0.22f)),
    InBlock(FaceText(2.42f, 0.27f, "City or town, state or province, country, and ZIP or foreign postal code")),
    OnCopies(FaceBox(kAccount), "B12"),
    // Copy C: a narrower account box beside the second TIN notice.
    OnCopies(FaceBox(kAccountCopyC), "C"),
    OnCopies(FaceBox(kSecondTinNotice), "C"),
    OnCopies(FaceText(2.74f, 3.07f, "2nd TIN not."), "C"),
    OnCopies(FaceCheckBox(2.86f, 3.24f, 0.12f), "C"),
    FaceText(2.74f, 0.27f, "Account number (see instructions)"),
    FaceBox(kBox1),
    FaceBold(0.24f, 3.67f, "1"),
    FaceText(0.24f, 3.77f, "Unemployment compensation", 6),
    FaceText(0.50f, 3.67f, "$", 10),
    FaceBox(kBox2),
    FaceBold(0.74f, 3.67f, "2"),
    FaceText(0.74f, 3.77f, "State or local income tax"),
    FaceText(0.84f, 3.77f, "refunds, credits, or offsets"),
    FaceText(1.00f, 3.67f, "$", 10),
    FaceBox(0.22f, 5.02f, 1.22f, 6.02f),
    FaceText(0.27f, 5.52f, "OMB No. 1545-0120", 7, FaceFont::Regular, Center),
    FaceText(0.50f, 5.10f, "Form", 8),
    FaceBold(0.48f, 5.39f, "1099-G", 10),
    FaceText(0.74f, 5.52f, "(Rev. March 2024)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.02f, 0.88f, 6.02f),
    FaceText(0.92f, 5.52f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.42f, "{year}"),
    FaceLine(1.19f, 5.27f, 1.19f, 5.77f),
    FaceBox(kBox3),
    FaceBold(1.24f, 3.67f, "3"),
    FaceText(1.24f, 3.77f, "Box 2 amount is for tax year"),
    FaceBox(kBox4),
    FaceBold(1.24f, 5.07f, "4"),
    FaceText(1.24f, 5.17f, "Federal income tax withheld"),
    FaceText(1.37f, 5.07f, "$", 10),
    FaceBox(kBox5),
    FaceBold(1.56f, 3.67f, "5"),
    FaceText(1.56f, 3.77f, "RTAA payments"),
    FaceText(1.69f, 3.67f, "$", 10),
    FaceBox(kBox6),
    FaceBold(1.56f, 5.07f, "6"),
    FaceText(1.56f, 5.17f, "Taxable grants"),
    FaceText(1.69f, 5.07f, "$", 10),
    FaceBox(kBox7),
    FaceBold(1.88f, 3.67f, "7"),
    FaceText(1.88f, 3.77f, "Agriculture payments"),
    FaceText(2.01f, 3.67f, "$", 10),
    FaceBox(kBox8),
    FaceBold(1.88f, 5.07f, "8"),
    // Copy B says what a checked box means; the filer's copies ask for the check.
    OnCopies(FaceText(1.88f, 5.17f, "If checked, box 2 is"), "B"),
    OnCopies(FaceText(1.88f, 5.17f, "Check if box 2 is"), "C12"),
    FaceText(1.97f, 5.17f, "trade or business"),
    FaceText(2.06f, 5.17f, "income"),
    FaceCheckBox(1.97f, 6.22f, 0.15f),
    FaceBox(kBox9),
    FaceBold(2.20f, 3.67f, "9"),
    FaceText(2.20f, 3.77f, "Market gain"),
    FaceText(2.33f, 3.67f, "$", 10),
    FaceBox(2.18f, 5.02f, 2.50f, 6.42f),
    FaceBox(kBox10a),
    FaceBold(2.52f, 3.63f, "10a"),
    FaceText(2.52f, 3.81f, "State"),
    FaceText(2.75f, 3.62f, "- - - - - - - - -", 6),
    FaceBox(kBox10b),
    FaceBold(2.52f, 4.14f, "10b"),
    FaceText(2.52f, 4.32f, "State identification no.", 6),
    FaceText(2.75f, 4.12f, "- - - - - - - - - - - - - - - - - - - - -", 6),
    FaceBox(kBox11),
    FaceBold(2.52f, 5.24f, "11"),
    FaceText(2.52f, 5.37f, "State income tax withheld", 6),
    FaceText(2.61f, 5.27f, "$", 10), // clear of the dashed divider below it
    FaceText(2.75f, 5.22f, "- - - - - - - - - - - - - - - - - - - - - - -", 6),
    FaceText(2.82f, 5.27f, "$", 10),
    FaceBold(0.36f, 7.52f, "Certain", 11, Right),
    FaceBold(0.52f, 7.52f, "Government", 11, Right),
    FaceBold(0.68f, 7.52f, "Payments", 11, Right),
    FaceLine(1.22f, 6.02f, 1.22f, 7.52f),
    OnCopies(FaceBold(1.27f, 7.52f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.47f, 7.52f, "For Recipient", 9, Right), "B"),
    Legend(1.67f, "This is important tax"),
    Legend(1.77f, "information and is"),
    Legend(1.87f, "being furnished to the"),
    Legend(1.97f, "Internal Revenue"),
    Legend(2.07f, "Service. If you are"),
    Legend(2.17f, "required to file a return,"),
    Legend(2.27f, "a negligence penalty or"),
    Legend(2.37f, "other sanction may be"),
    Legend(2.47f, "imposed on you if this"),
    Legend(2.57f, "income is taxable and"),
    Legend(2.67f, "the IRS determines that"),
    Legend(2.77f, "it has not been"),
    Legend(2.87f, "reported."),
    FaceLine(3.01f, 6.42f, 3.01f, 7.52f),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.27f, 7.52f, "C", "Copy C", 1.67f),
                              VoidHeader(0.05f, 2.21f, "C12"));

// From the data offsets.
constexpr FillItem kFill[] = {
    FillSized(InBox({FillItem::Check, 0.03f, 2.74f, {f::kCorrected}}, {0.05f, 3.01f, 0.20f, 3.16f}), 9),
    FillSized(InBox({FillItem::Check, 0.03f, 1.94f, {f::kVoid}, "C"}, {0.05f, 2.21f, 0.20f, 2.36f}), 9),
    InBox({FillItem::AddressWithPhone, 0.50f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kPayer),
    InBox({FillItem::PayerTin, 1.36f, 0.00f, {f::kPayerTin}}, kPayerTin),
    InBox({FillItem::RecipientTin, 1.36f, 1.70f, {f::kRecipientTin}}, kRecipientTin),
    // A name kept on two lines ("|") shows as two lines in its box.
    InBox({FillItem::Lines, 1.72f, 0.00f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.19f, 0.00f, {f::kRecipientStreet}}, kStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.50f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kCity)),
    InBox({FillItem::Value, 2.85f, 0.00f, {f::kAccountNumber}, "B12"}, kAccount),
    InBox({FillItem::Value, 2.85f, 0.00f, {f::kAccountNumber}, "C"}, kAccountCopyC),
    FillSized(InBox({FillItem::Check, 2.815f, 2.96f, {f::kSecondTinNotice}, "C"},
                    {2.86f, 3.24f, 2.98f, 3.36f}), 9),
    InBox({FillItem::Amount, 0.48f, 3.70f, {f::kBox1}}, kBox1),
    InBox({FillItem::Amount, 0.99f, 3.70f, {f::kBox2}}, kBox2),
    InBox({FillItem::Value, 1.34f, 3.70f, {f::kBox3}}, kBox3),
    InBox({FillItem::Amount, 1.34f, 5.00f, {f::kBox4}}, kBox4),
    InBox({FillItem::Amount, 1.70f, 3.70f, {f::kBox5}}, kBox5),
    InBox({FillItem::Amount, 1.70f, 5.00f, {f::kBox6}}, kBox6),
    InBox({FillItem::Amount, 2.02f, 3.70f, {f::kBox7}}, kBox7),
    FillSized(InBox({FillItem::Check, 1.97f, 5.97f, {f::kBox8}}, {1.97f, 6.22f, 2.12f, 6.37f}), 9),
    InBox({FillItem::Amount, 2.34f, 3.70f, {f::kBox9}}, kBox9),
    InBox({FillItem::Value, 2.60f, 3.45f, {f::kBox10aLine1}}, FirstLine(kBox10a)),
    InBox({FillItem::Value, 2.60f, 3.95f, {f::kBox10bLine1}}, FirstLine(kBox10b)),
    // Box 11 and the second state line, which the record holds too.
    InBox({FillItem::Amount, 2.60f, 5.05f, {f::kBox11Line1}}, FirstLine(kBox11)),
    InBox({FillItem::Value, 2.84f, 3.45f, {f::kBox10aLine2}}, SecondLine(kBox10a)),
    InBox({FillItem::Value, 2.84f, 3.95f, {f::kBox10bLine2}}, SecondLine(kBox10b)),
    InBox({FillItem::Amount, 2.84f, 5.05f, {f::kBox11Line2}}, SecondLine(kBox11)),
};

constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.25f, true, "Recipient's taxpayer identification number (TIN)."},
    {0.25f, 2.56f, false, "For your protection, this"},
    {0.36f, 0.25f, false, "form may show only the last four digits of your social security number"},
    {0.47f, 0.25f, false, "(SSN), individual taxpayer identification number (ITIN), adoption"},
    {0.58f, 0.25f, false, "taxpayer identification number (ATIN), or employer identification number"},
    {0.69f, 0.25f, false, "(EIN). However, the issuer has reported your complete TIN to the IRS."},
    {0.82f, 0.25f, true, "Account number."},
    {0.82f, 1.10f, false, "May show an account or other unique"},
    {0.93f, 0.25f, false, "number the payer assigned to distinguish your account."},
    {1.06f, 0.25f, true, "Box 1."},
    {1.06f, 0.60f, false, "Shows the total unemployment compensation paid to you this year."},
    {1.17f, 0.25f, false, "Combine the box 1 amounts from all Forms 1099-G and report the total as income"},
    {1.28f, 0.25f, false, "on the unemployment compensation line of your tax return. Except as explained"},
    {1.39f, 0.25f, false, "below, this is your taxable amount. If you are married filing jointly, each spouse"},
    {1.50f, 0.25f, false, "must figure his or her taxable amount separately. If you expect to receive these"},
    {1.61f, 0.25f, false, "benefits in the future, you can ask the payer to withhold federal income tax from"},
    {1.72f, 0.25f, false, "each payment. Or, you can make estimated tax payments. For details, see Form"},
    {1.83f, 0.25f, false, "1040-ES. If you made contributions to a governmental unemployment compensation"},
    {1.94f, 0.25f, false, "program or to a governmental paid family leave program and received a payment"},
    {2.05f, 0.25f, false, "from that program, the payer must issue a separate Form 1099-G to report this"},
    {2.16f, 0.25f, false, "amount to you. If you itemize deductions, you may deduct your contributions on"},
    {2.27f, 0.25f, false, "Schedule A (Form 1040) as taxes paid. If you do not itemize, you only need to"},
    {2.38f, 0.25f, false, "include in income the amount that is in excess of your contributions."},
    {2.51f, 0.25f, true, "Box 2."},
    {2.51f, 0.60f, false, "Shows refunds, credits, or offsets of state or local income tax you"},
    {2.62f, 0.25f, false, "received. It may be taxable to you if you deducted the state or local income tax"},
    {2.73f, 0.25f, false, "paid on Schedule A (Form 1040). Even if you did not receive the amount shown, for"},
    {2.84f, 0.25f, false, "example, because (a) it was credited to your state or local estimated tax, (b) it"},
    {2.95f, 0.25f, false, "was offset against federal or state debts, (c) it was offset against other offsets,"},
    {3.06f, 0.25f, false, "or (d) you made a charitable contribution from your refund, it is still taxable if it"},
    {3.17f, 0.25f, false, "was deducted. If you received interest on this amount, you may receive Form"},
    {3.28f, 0.25f, false, "1099-INT for the interest. However, the payer may include interest of less than"},
    {3.39f, 0.25f, false, "$600 in the blank box next to box 9 on Form 1099-G. Regardless of whether the"},
    {3.50f, 0.25f, false, "interest is reported to you, report it as interest income on your tax return. See"},
    {3.61f, 0.25f, false, "your tax return instructions."},
    {0.25f, 4.20f, true, "Box 3."},
    {0.25f, 4.55f, false, "Identifies the tax year for which the box 2 refunds, credits, or offsets"},
    {0.36f, 4.20f, false, "shown were made. If there is no entry in this box, the refund is for {prevyear} taxes."},
    {0.49f, 4.20f, true, "Box 4."},
    {0.49f, 4.55f, false, "Shows backup withholding or withholding you requested"},
    {0.60f, 4.20f, false, "on unemployment compensation, Commodity Credit Corporation"},
    {0.71f, 4.20f, false, "(CCC) loans, or certain crop disaster payments. Generally, a"},
    {0.82f, 4.20f, false, "payer must backup withhold if you did not furnish your TIN or"},
    {0.93f, 4.20f, false, "you did not furnish the correct TIN to the payer. See Form W-9."},
    {1.04f, 4.20f, false, "Include this amount on your income tax return as tax withheld."},
    {1.17f, 4.20f, true, "Box 5."},
    {1.17f, 4.55f, false, "Shows reemployment trade adjustment assistance (RTAA) payments"},
    {1.28f, 4.20f, false, "you received. Include on Schedule 1 (Form 1040), line 8z. See the Instructions"},
    {1.39f, 4.20f, false, "for Form 1040."},
    {1.52f, 4.20f, true, "Box 6."},
    {1.52f, 4.55f, false, "Shows taxable grants you received"},
    {1.63f, 4.20f, false, "from a federal, state, or local government."},
    {1.76f, 4.20f, true, "Box 7."},
    {1.76f, 4.55f, false, "Shows your taxable Department of Agriculture payments. If the"},
    {1.87f, 4.20f, false, "payer shown is anyone other than the Department of Agriculture, it"},
    {1.98f, 4.20f, false, "means the payer has received a payment, as a nominee, that is taxable"},
    {2.09f, 4.20f, false, "to you. This may represent the entire agricultural subsidy payment"},
    {2.20f, 4.20f, false, "received on your behalf by the nominee, or it may be your pro rata share"},
    {2.31f, 4.20f, false, "of the original payment. See Pub. 225 and the Instructions for Schedule"},
    {2.42f, 4.20f, false, "F (Form 1040) for information about where to report this income."},
    {2.55f, 4.20f, true, "Box 8."},
    {2.55f, 4.55f, false, "If this box is checked, the amount in box 2 is attributable to"},
    {2.66f, 4.20f, false, "an income tax that applies exclusively to income from a trade or"},
    {2.77f, 4.20f, false, "business and is not a tax of general application. If taxable, report the"},
    {2.88f, 4.20f, false, "amount in box 2 on Schedule C or F (Form 1040), as appropriate."},
    {3.01f, 4.20f, true, "Box 9."},
    {3.01f, 4.55f, false, "Shows market gain on CCC loans whether repaid using cash"},
    {3.12f, 4.20f, false, "or CCC certificates. See the Instructions for Schedule F (Form 1040)."},
    {3.25f, 4.20f, true, "Boxes 10a–11."},
    {3.25f, 4.92f, false, "State income tax withheld reporting boxes."},
};
// clang-format on

const FormFace kFace1099G = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 0.25f, 11, 7, kInstructions},
    // The PDF's face and values right of the quarter inch the printers leave unprinted, the
    // instructions a little further right.
    {0.05f, 0.0f, 0.05f, {}, 0.0f, 0.05f},
};

} // namespace

const FormFace& Face1099G() {
    return kFace1099G;
}
