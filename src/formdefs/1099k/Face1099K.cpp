// Form 1099-K (Payment Card and Third Party Network Transactions, Rev. March 2024): the
// payee's Copy B with the instructions for the payee. Tops from the copy's top, lefts from the
// page's left edge.
#include "formdefs/face/Faces.h"

#include "formdefs/face/CopyLegends.h"

#include "formdefs/1099k/RecordFields1099K.h"

namespace {

namespace f = layout::f1099k;
using enum FaceAlign;

constexpr const char* kDivider = "- - - - - - - - - - - - - - - - - - - - - -";

// A box's "$", its foot clear of the box's bottom rule on both outputs.
constexpr FaceItem Dollar(float top, float left) {
    return FaceText(top, left, "$", 10);
}
constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 7) {
    return OnCopies(FaceText(top, 7.94f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}
// A month box: number, month and "$" from the row's top.
constexpr FaceItem MonthNumber(float row, float left, const char* number, float size = 8) {
    return FaceBold(row + 0.02f, left + 0.03f, number, size);
}
constexpr FaceItem Month(float row, float left, const char* month) {
    return FaceText(row + 0.02f, left + 0.18f, month);
}

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 3.23f, 0.15f),
    FaceText(0.06f, 3.43f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.44f, 1.56f, 3.84f),
    FaceText(0.24f, 0.49f, "FILER'S name, street address, city or town, state or province, country, ZIP"),
    FaceText(0.34f, 0.49f, "or foreign postal code, and telephone no."),
    FaceBox(1.56f, 0.44f, 2.14f, 2.14f),
    FaceText(1.59f, 0.49f, "Check to indicate if FILER is a (an):"),
    FaceText(1.75f, 0.49f, "Payment settlement entity (PSE)"),
    FaceText(1.88f, 0.49f, "Electronic Payment Facilitator"),
    FaceText(2.00f, 0.49f, "(EPF)/Other third party"),
    FaceCheckBox(1.72f, 1.94f, 0.16f),
    FaceCheckBox(1.93f, 1.94f, 0.16f),
    FaceBox(1.56f, 2.14f, 2.14f, 3.84f),
    FaceText(1.59f, 2.19f, "Check to indicate transactions"),
    FaceText(1.69f, 2.19f, "reported are:"),
    // Each square level with its label.
    FaceText(1.81f, 2.19f, "Payment card"),
    FaceText(1.98f, 2.19f, "Third party network"),
    FaceCheckBox(1.78f, 3.64f, 0.15f),
    FaceCheckBox(1.95f, 3.64f, 0.15f),
    FaceBox(2.14f, 0.44f, 2.62f, 3.84f),
    FaceLine(2.62f, 0.44f, 2.62f, 3.84f),
    FaceText(2.16f, 0.49f, "PAYEE'S name"),
    FaceBox(2.62f, 0.44f, 3.25f, 3.84f),
    FaceLine(2.62f, 0.44f, 3.25f, 0.44f),
    FaceText(2.64f, 0.49f, "Street address (including apt. no.)"),
    FaceLine(3.25f, 0.44f, 3.58f, 0.44f),
    FaceText(3.27f, 0.49f, "City or town, state or province, and ZIP or foreign postal code"),
    FaceBox(3.58f, 0.44f, 4.06f, 3.84f),
    FaceText(3.60f, 0.49f, "PSE'S name and telephone number"),
    FaceBox(4.06f, 0.44f, 4.54f, 3.84f),
    FaceText(4.08f, 0.49f, "Account number (see instructions)"),
    // Box columns
    FaceBox(0.22f, 3.84f, 0.53f, 5.24f),
    FaceText(0.24f, 3.86f, "FILER'S TIN"),
    FaceBox(0.53f, 3.84f, 0.86f, 5.24f),
    FaceText(0.55f, 3.86f, "PAYEE'S TIN"),
    FaceBox(0.86f, 3.84f, 1.33f, 5.24f),
    FaceBold(0.88f, 3.87f, "1a"),
    FaceText(0.88f, 4.02f, "Gross amount of payment"),
    FaceText(0.98f, 4.02f, "card/third party network"),
    FaceText(1.08f, 4.02f, "transactions"),
    Dollar(1.14f, 3.89f),
    FaceBox(1.33f, 3.84f, 1.73f, 5.24f),
    FaceBold(1.35f, 3.87f, "1b"),
    FaceText(1.35f, 4.02f, "Card Not Present"),
    FaceText(1.45f, 4.02f, "transactions"),
    Dollar(1.50f, 3.89f),
    FaceBox(1.33f, 5.24f, 1.73f, 6.64f),
    FaceBold(1.35f, 5.27f, "2"),
    FaceText(1.35f, 5.42f, "Merchant category code"),
    FaceBox(1.73f, 3.84f, 2.13f, 5.24f),
    FaceBold(1.75f, 3.87f, "3"),
    FaceText(1.75f, 4.02f, "Number of payment"),
    FaceText(1.85f, 4.02f, "transactions"),
    FaceBox(1.73f, 5.24f, 2.13f, 6.64f),
    FaceLine(2.13f, 5.24f, 2.13f, 6.64f, 2),
    FaceLine(1.73f, 5.24f, 1.73f, 6.64f, 2),
    FaceLine(1.73f, 5.24f, 2.13f, 5.24f, 2),
    FaceLine(1.73f, 6.63f, 2.13f, 6.63f, 2),
    FaceBold(1.75f, 5.27f, "4"),
    FaceText(1.75f, 5.42f, "Federal income tax"),
    FaceText(1.85f, 5.42f, "withheld"),
    Dollar(1.94f, 5.29f),
    // Boxes 5a to 5l, a month each
    FaceBox(2.13f, 3.84f, 2.45f, 5.24f), MonthNumber(2.13f, 3.84f, "5a", 7), Month(2.13f, 3.84f, "January"), Dollar(2.28f, 3.89f),
    FaceBox(2.13f, 5.24f, 2.45f, 6.64f), MonthNumber(2.13f, 5.24f, "5b"), Month(2.13f, 5.24f, "February"), Dollar(2.28f, 5.29f),
    FaceBox(2.45f, 3.84f, 2.77f, 5.24f), MonthNumber(2.45f, 3.84f, "5c"), Month(2.45f, 3.84f, "March"), Dollar(2.60f, 3.89f),
    FaceBox(2.45f, 5.24f, 2.77f, 6.64f), MonthNumber(2.45f, 5.24f, "5d"), Month(2.45f, 5.24f, "April"), Dollar(2.60f, 5.29f),
    FaceBox(2.77f, 3.84f, 3.09f, 5.24f), MonthNumber(2.77f, 3.84f, "5e"), Month(2.77f, 3.84f, "May"), Dollar(2.92f, 3.89f),
    FaceBox(2.77f, 5.24f, 3.09f, 6.64f), MonthNumber(2.77f, 5.24f, "5f"), Month(2.77f, 5.24f, "June"), Dollar(2.92f, 5.29f),
    FaceBox(3.09f, 3.84f, 3.42f, 5.24f), MonthNumber(3.09f, 3.84f, "5g"), Month(3.09f, 3.84f, "July"), Dollar(3.24f, 3.89f),
    FaceBox(3.09f, 5.24f, 3.42f, 6.64f), MonthNumber(3.09f, 5.24f, "5h"), Month(3.09f, 5.24f, "August"), Dollar(3.24f, 5.29f),
    FaceBox(3.42f, 3.84f, 3.74f, 5.24f), MonthNumber(3.42f, 3.84f, "5i"), Month(3.42f, 3.84f, "September"), Dollar(3.57f, 3.89f),
    FaceBox(3.42f, 5.24f, 3.74f, 6.64f), MonthNumber(3.42f, 5.24f, "5j"), Month(3.42f, 5.24f, "October"), Dollar(3.57f, 5.29f),
    FaceBox(3.74f, 3.84f, 4.06f, 5.24f), MonthNumber(3.74f, 3.84f, "5k"), Month(3.74f, 3.84f, "November"), Dollar(3.89f, 3.89f),
    FaceBox(3.74f, 5.24f, 4.06f, 6.64f), MonthNumber(3.74f, 5.24f, "5l"), Month(3.74f, 5.24f, "December"), Dollar(3.89f, 5.29f),
    // State rows
    FaceBox(4.06f, 3.84f, 4.54f, 5.24f),
    FaceBold(4.08f, 3.87f, "6", 8),
    FaceText(4.08f, 4.02f, "State"),
    FaceText(4.28f, 3.84f, kDivider),
    FaceBox(4.06f, 5.24f, 4.54f, 6.64f),
    FaceBold(4.08f, 5.27f, "7"),
    FaceText(4.08f, 5.42f, "State identification no."),
    FaceText(4.28f, 5.24f, kDivider),
    FaceLine(4.06f, 6.64f, 4.06f, 7.94f),
    FaceLine(4.54f, 6.64f, 4.54f, 7.94f),
    FaceBold(4.08f, 6.67f, "8"),
    FaceText(4.08f, 6.82f, "State income tax withheld"),
    Dollar(4.16f, 6.69f), // clear of the dashed divider below it
    FaceText(4.28f, 6.64f, "- - - - - - - - - - - - - - - - - - - - - -"),
    Dollar(4.36f, 6.69f),
    // Title block and right column
    FaceBox(0.22f, 5.24f, 1.33f, 6.24f),
    FaceText(0.27f, 5.74f, "OMB No. 1545-2205", 7, FaceFont::Regular, Center),
    FaceText(0.53f, 5.31f, "Form"),
    FaceBold(0.48f, 5.62f, "1099-K", 12),
    FaceText(0.74f, 5.74f, "(Rev. March 2024)", 7, FaceFont::Regular, Center),
    FaceLine(0.92f, 5.24f, 0.92f, 6.24f),
    FaceText(0.96f, 5.74f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.11f, 5.64f, "{year}"),
    FaceLine(1.24f, 5.49f, 1.24f, 5.99f),
    FaceBold(0.32f, 7.94f, "Payment Card and", 12, Right),
    FaceBold(0.52f, 7.94f, "Third Party", 12, Right),
    FaceBold(0.72f, 7.94f, "Network", 12, Right),
    FaceBold(0.92f, 7.94f, "Transactions", 12, Right),
    FaceLine(1.33f, 6.24f, 1.33f, 7.94f),
    CopyLine(1.38f, "Copy B", true, 9),
    CopyLine(1.53f, "For Payee", true, 8),
    CopyLine(2.13f, "This is important tax"),
    CopyLine(2.24f, "information and is"),
    CopyLine(2.35f, "being furnished to the"),
    CopyLine(2.46f, "Internal Revenue"),
    CopyLine(2.57f, "Service. If you are"),
    CopyLine(2.68f, "required to file a"),
    CopyLine(2.79f, "return, a negligence"),
    CopyLine(2.90f, "penalty or other"),
    CopyLine(3.01f, "sanction may be"),
    CopyLine(3.12f, "imposed on you if"),
    CopyLine(3.23f, "taxable income"),
    CopyLine(3.34f, "results from this"),
    CopyLine(3.45f, "transaction and the"),
    CopyLine(3.56f, "IRS determines that it"),
    CopyLine(3.67f, "has not been"),
    CopyLine(3.78f, "reported."),
    // Footer
    FaceText(4.58f, 0.45f, "Form", 8),
    FaceBold(4.56f, 0.72f, "1099-K", 10),
    FaceText(4.58f, 1.40f, "(Rev. 3-2024)"),
    FaceText(4.58f, 2.35f, "(keep for your records)", 9),
    FaceText(4.58f, 4.00f, "www.irs.gov/Form1099K"),
    FaceText(4.58f, 7.90f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// The copies besides Copy B: their legends and VOID squares.
constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.38f, 7.94f, "C", "Copy C", 2.13f, "For Filer"),
                              StateCopyLegend(1.38f, 7.94f),
                              RecipientStateCopyLegend(1.38f, 7.94f),
                              VoidHeader(0.05f, 2.43f, "C12"));

// The state lines of boxes 6 and 7, above and below the dashed divider.
constexpr FaceRect kBox6First{4.06f, 3.84f, 4.34f, 5.24f};
constexpr FaceRect kBox6Second{4.36f, 3.84f, 4.54f, 5.24f};
constexpr FaceRect kBox7First{4.06f, 5.24f, 4.34f, 6.64f};
constexpr FaceRect kBox7Second{4.36f, 5.24f, 4.54f, 6.64f};

// An amount left-aligned at its column on the PDF copy; on the printed copy right-aligned to
// end 1.00 in right of it, as the paper form's boxed amounts stand.
constexpr FillItem PdfAmount(float top, float left, int field) {
    return OnlyOn(FaceMedia::Pdf, {FillItem::Amount, top, left, {field}});
}
constexpr FillItem PaperAmount(float top, float left, int field) {
    return OnlyOn(FaceMedia::Paper,
                  FillRightAligned({FillItem::Amount, top, left + 1.00f, {field}}));
}

// Where the PDF draws the values (the CORRECTED mark moved right into its box at the default
// offsets): 0.20 in right of the shared positions. The filer's TIN is
// shown in full: only the payee's may be truncated. Box 8's values end 0.10 in inside the box's
// open right side so that the longest amount clears its left rule.
constexpr FillItem kPdfFill[] = {
    {FillItem::Check, 0.02f, 2.97f, {f::kCorrected}},
    {FillItem::Check, 0.02f, 2.17f, {f::kVoid}, "C"},
    InBox({FillItem::AddressWithPhone, 0.50f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.44f, 1.56f, 3.84f}),
    {FillItem::Check, 1.69f, 1.67f, {f::kFilerIsPse}},
    {FillItem::Check, 1.90f, 1.67f, {f::kFilerIsEpf}},
    {FillItem::Check, 1.75f, 3.39f, {f::kPaymentCard}},
    {FillItem::Check, 1.92f, 3.39f, {f::kThirdPartyNetwork}},
    InBox({FillItem::Lines, 2.33f, 0.20f, {f::kRecipientName}}, {2.14f, 0.44f, 2.62f, 3.84f}),
    InBox({FillItem::Lines, 2.80f, 0.20f, {f::kRecipientStreet}}, {2.62f, 0.44f, 3.25f, 3.84f}),
    // The city line and box 8 are closed by lines and the sheet's edge; the city stands high
    // enough that a "y" or "p" keeps off the rule below it. The box holds one line: a Canadian
    // address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 3.38f, 0.20f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            {3.25f, 0.44f, 3.58f, 3.84f})),
    InBox({FillItem::Value, 3.72f, 0.20f, {f::kPseLine1}}, {3.58f, 0.44f, 4.06f, 3.84f}),
    InBox({FillItem::Value, 3.87f, 0.20f, {f::kPseLine2}}, {3.58f, 0.44f, 4.06f, 3.84f}),
    InBox({FillItem::Value, 4.35f, 0.20f, {f::kAccountNumber}}, {4.06f, 0.44f, 4.54f, 3.84f}),
    // Clear of the rule below it.
    InBox({FillItem::PayerTin, 0.35f, 3.80f, {f::kPayerTin}}, {0.22f, 3.84f, 0.53f, 5.24f}),
    InBox({FillItem::RecipientTin, 0.69f, 3.80f, {f::kRecipientTin}}, {0.53f, 3.84f, 0.86f, 5.24f}),
    PdfAmount(1.16f, 3.80f, f::kBox1a), PaperAmount(1.16f, 3.80f, f::kBox1a),
    PdfAmount(1.53f, 3.80f, f::kBox1b), PaperAmount(1.53f, 3.80f, f::kBox1b),
    InBox({FillItem::Value, 1.50f, 5.20f, {f::kBox2}}, {1.33f, 5.24f, 1.73f, 6.64f}),
    InBox({FillItem::Value, 1.94f, 3.80f, {f::kBox3}}, {1.73f, 3.84f, 2.13f, 5.24f}),
    PdfAmount(1.94f, 5.20f, f::kBox4), PaperAmount(1.94f, 5.20f, f::kBox4),
    PdfAmount(2.26f, 3.80f, f::kBox5a), PaperAmount(2.26f, 3.80f, f::kBox5a),
    PdfAmount(2.26f, 5.20f, f::kBox5b), PaperAmount(2.26f, 5.20f, f::kBox5b),
    PdfAmount(2.57f, 3.80f, f::kBox5c), PaperAmount(2.57f, 3.80f, f::kBox5c),
    PdfAmount(2.57f, 5.20f, f::kBox5d), PaperAmount(2.57f, 5.20f, f::kBox5d),
    PdfAmount(2.90f, 3.80f, f::kBox5e), PaperAmount(2.90f, 3.80f, f::kBox5e),
    PdfAmount(2.90f, 5.20f, f::kBox5f), PaperAmount(2.90f, 5.20f, f::kBox5f),
    PdfAmount(3.23f, 3.80f, f::kBox5g), PaperAmount(3.23f, 3.80f, f::kBox5g),
    PdfAmount(3.23f, 5.20f, f::kBox5h), PaperAmount(3.23f, 5.20f, f::kBox5h),
    PdfAmount(3.55f, 3.80f, f::kBox5i), PaperAmount(3.55f, 3.80f, f::kBox5i),
    PdfAmount(3.55f, 5.20f, f::kBox5j), PaperAmount(3.55f, 5.20f, f::kBox5j),
    PdfAmount(3.87f, 3.80f, f::kBox5k), PaperAmount(3.87f, 3.80f, f::kBox5k),
    PdfAmount(3.87f, 5.20f, f::kBox5l), PaperAmount(3.87f, 5.20f, f::kBox5l),
    // The state lines, a size smaller, between the caption, the dashed divider and the rule.
    FillSized(InBox({FillItem::Value, 4.15f, 3.80f, {f::kBox6Line1}}, kBox6First), 7),
    FillSized(InBox({FillItem::Value, 4.37f, 3.80f, {f::kBox6Line2}}, kBox6Second), 7),
    FillSized(InBox({FillItem::Value, 4.15f, 5.10f, {f::kBox7Line1}}, kBox7First), 7),
    FillSized(InBox({FillItem::Value, 4.37f, 5.10f, {f::kBox7Line2}}, kBox7Second), 7),
    FillSized(InBox(FillRightAligned({FillItem::Amount, 4.15f, 7.44f, {f::kBox8Line1}}),
                    {4.06f, 6.64f, 4.54f, 7.94f}), 7),
    FillSized(InBox(FillRightAligned({FillItem::Amount, 4.37f, 7.44f, {f::kBox8Line2}}),
                    {4.06f, 6.64f, 4.54f, 7.94f}), 7),
};
constexpr auto kFill = LessShift(kPdfFill, 0.0f, 0.20f);

// The IRS's instructions for the payee (Rev. March 2024), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.50f, false, "You have received this form because you have either (a)"},
    {0.44f, 0.50f, false, "accepted payment cards for payments, or (b) received"},
    {0.58f, 0.50f, false, "payments through a third party network in the calendar year"},
    {0.72f, 0.50f, false, "reported on this form. Merchant acquirers and third party"},
    {0.86f, 0.50f, false, "settlement organizations, as payment settlement entities"},
    {1.00f, 0.50f, false, "(PSEs), must report the proceeds of payment card and third"},
    {1.14f, 0.50f, false, "party network transactions made to you on Form 1099-K under"},
    {1.28f, 0.50f, false, "Internal Revenue Code section 6050W. The PSE may have"},
    {1.42f, 0.50f, false, "contracted with an electronic payment facilitator (EPF) or other"},
    {1.56f, 0.50f, false, "third party payer to make payments to you."},
    {1.73f, 0.60f, false, "If you have questions about the amounts reported on this"},
    {1.87f, 0.50f, false, "form, contact the FILER whose information is shown in the"},
    {2.01f, 0.50f, false, "upper left corner on the front of this form. If you do not"},
    {2.15f, 0.50f, false, "recognize the FILER shown in the upper left corner of the form,"},
    {2.29f, 0.50f, false, "contact the PSE whose name and phone number are shown in"},
    {2.43f, 0.50f, false, "the lower left corner of the form above your account number."},
    {2.57f, 0.50f, false, "Note: For more information on why you received your Form"},
    {2.71f, 0.50f, false, "1099-K, go to www.irs.gov/KnowYour1099K. For information on"},
    {2.85f, 0.50f, false, "what to do with your Form 1099-K, go to"},
    {2.99f, 0.50f, false, "www.irs.gov/businesses/what-to-do-with-form-1099-k. If the"},
    {3.13f, 0.50f, false, "Form 1099-K is related to your business, see Pub. 334 for more"},
    {3.27f, 0.50f, false, "information. If the Form 1099-K is related to your work as part of"},
    {3.41f, 0.50f, false, "the gig economy, go to www.irs.gov/GigEconomy. See the"},
    {3.55f, 0.50f, false, "separate instructions for your income tax return for using the"},
    {3.69f, 0.50f, false, "information reported on this form."},
    {3.86f, 0.50f, true, "Payee’s taxpayer identification number (TIN)."},
    {3.86f, 3.21f, false, "For your"},
    {4.00f, 0.50f, false, "protection, this form may show only the last four digits of your"},
    {4.14f, 0.50f, false, "TIN (social security number (SSN), individual taxpayer"},
    {4.28f, 0.50f, false, "identification number (ITIN), adoption taxpayer identification"},
    {4.42f, 0.50f, false, "number (ATIN), or employer identification number (EIN))."},
    {4.56f, 0.50f, false, "However, the issuer has reported your complete TIN to the IRS."},
    {0.25f, 4.25f, true, "Account number."},
    {0.25f, 5.32f, false, "May show an account number or other unique"},
    {0.39f, 4.25f, false, "number the PSE assigned to distinguish your account."},
    {0.56f, 4.25f, true, "Box 1a."},
    {0.56f, 4.73f, false, "Shows the aggregate gross amount of payment"},
    {0.70f, 4.25f, false, "card/third party network transactions made to you through the"},
    {0.84f, 4.25f, false, "PSE during the calendar year."},
    {1.01f, 4.25f, true, "Box 1b."},
    {1.01f, 4.74f, false, "Shows the aggregate gross amount of all reportable"},
    {1.15f, 4.25f, false, "payment transactions made to you through the PSE during the"},
    {1.29f, 4.25f, false, "calendar year where the card was not present at the time of the"},
    {1.43f, 4.25f, false, "transaction or the card number was keyed into the terminal."},
    {1.57f, 4.25f, false, "Typically, this relates to online sales, phone sales, or catalogue"},
    {1.71f, 4.25f, false, "sales. If the box for third party network is checked, or if these are"},
    {1.85f, 4.25f, false, "third party network transactions, card not present transactions will"},
    {1.99f, 4.25f, false, "not be reported."},
    {2.16f, 4.25f, true, "Box 2."},
    {2.16f, 4.66f, false, "Shows the merchant category code used for payment"},
    {2.30f, 4.25f, false, "card/third party network transactions (if available) reported on this"},
    {2.44f, 4.25f, false, "form."},
    {2.61f, 4.25f, true, "Box 3."},
    {2.61f, 4.66f, false, "Shows the number of payment transactions (not including"},
    {2.75f, 4.25f, false, "refund transactions) processed through the payment card/third"},
    {2.89f, 4.25f, false, "party network."},
    {3.06f, 4.25f, true, "Box 4."},
    {3.06f, 4.66f, false, "Shows backup withholding. Generally, a payer must"},
    {3.20f, 4.25f, false, "backup withhold if you did not furnish your TIN or you did not"},
    {3.34f, 4.25f, false, "furnish the correct TIN to the payer. See Form W-9, Request for"},
    {3.48f, 4.25f, false, "Taxpayer Identification Number and Certification, and Pub. 505,"},
    {3.62f, 4.25f, false, "Tax Withholding and Estimated Tax. Include this amount on your"},
    {3.76f, 4.25f, false, "income tax return as tax withheld."},
    {3.93f, 4.25f, true, "Boxes 5a-5l."},
    {3.93f, 5.02f, false, "Show the gross amount of payment card/third party"},
    {4.07f, 4.25f, false, "network transactions made to you for each month of the calendar"},
    {4.21f, 4.25f, false, "year."},
    {4.38f, 4.25f, true, "Boxes 6-8."},
    {4.38f, 4.92f, false, "Show state and local income tax withheld from the"},
    {4.52f, 4.25f, false, "payments."},
};
// clang-format on

const FormFace kK = {
    kFace,
    kFill,
    {"Instructions for Payee", 0.05f, 0.50f, 12, 9, kInstructions},
    {0.0f, 0.0f, 0.20f, {}},
    {0.0f, 0.0f, 0.20f, {}},
};

} // namespace

const FormFace& Face1099K() {
    return kK;
}
