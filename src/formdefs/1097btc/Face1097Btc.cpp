// Form 1097-BTC (Bond Tax Credit, Rev. April 2025): Copy B and the recipient instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/1097btc/RecordFields1097Btc.h"

namespace {

namespace f = layout::f1097btc;
using enum FaceAlign;

constexpr FaceRect kIssuer{0.22f, 0.50f, 1.52f, 3.90f};
constexpr FaceRect kIssuerTin{1.52f, 0.50f, 2.17f, 2.20f};
constexpr FaceRect kRecipientTin{1.52f, 2.20f, 2.17f, 3.90f};
constexpr FaceRect kName{2.17f, 0.50f, 2.68f, 3.90f};
constexpr FaceRect kStreet{2.68f, 0.50f, 3.01f, 3.90f};
constexpr FaceRect kCity{3.01f, 0.50f, 3.34f, 3.90f};
constexpr FaceRect kIssuerType{3.34f, 0.50f, 4.34f, 3.90f};
constexpr FaceRect kBox1{0.22f, 3.90f, 0.73f, 5.30f};
constexpr FaceRect kBox2a{0.73f, 3.90f, 1.24f, 5.30f};
constexpr FaceRect kBox2b{1.24f, 3.90f, 1.64f, 6.70f};
constexpr FaceRect kBox3{1.64f, 3.90f, 2.14f, 5.30f};
constexpr FaceRect kBox6{3.94f, 3.90f, 4.34f, 6.70f};
constexpr float kMonthTop = 2.14f;
constexpr float kMonthHeight = 0.30f;

constexpr FaceRect Month(int k) {
    const float top = kMonthTop + kMonthHeight * static_cast<float>(k / 2);
    return k % 2 == 0 ? FaceRect{top, 3.90f, top + kMonthHeight, 5.30f}
                      : FaceRect{top, 5.30f, top + kMonthHeight, 6.70f};
}

constexpr FaceItem Legend(float top, const char* text, float size = 7, bool bold = false) {
    return OnCopies(FaceText(top, 7.80f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// The three items of monthly box k (0 = 5a, January).
#define PW_MONTH(k, label, name)                                                                 \
    FaceBox(Month(k)), FaceBold(Month(k).top + 0.02f, Month(k).left + 0.10f, label),             \
        FaceText(Month(k).top + 0.02f, Month(k).left + 0.25f, name),                             \
        FaceText(Month(k).top + 0.13f, Month(k).left + 0.10f, "$", 10)

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.29f, 0.15f),
    OnCopies(FaceText(0.06f, 3.49f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.49f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.49f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.69f, "VOID", 8), "C"),
    InBlock(FaceBox(kIssuer)),
    InBlock(FaceText(0.24f, 0.55f, "FORM 1097-BTC ISSUER'S name, street address, city or town, state or")),
    InBlock(FaceText(0.34f, 0.55f, "province, country, ZIP or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kIssuerTin)),
    InBlock(FaceText(1.54f, 0.55f, "FORM 1097-BTC ISSUER'S TIN")),
    InBlock(FaceBox(kRecipientTin)),
    InBlock(FaceText(1.54f, 2.25f, "RECIPIENT'S TIN")),
    InBlock(FaceBox(kName)),
    InBlock(FaceText(2.19f, 0.55f, "RECIPIENT'S name")),
    InBlock(FaceBox(kStreet)),
    InBlock(FaceText(2.70f, 0.55f, "Street address (including apt. no.)")),
    InBlock(FaceBox(kCity)),
    InBlock(FaceText(3.03f, 0.55f, "City or town, state or province, and ZIP or foreign postal code")),
    FaceBox(kIssuerType),
    FaceText(3.36f, 0.55f, "Form 1097-BTC issuer is (check one):"),
    FaceCheckBox(3.64f, 0.70f, 0.16f),
    FaceText(3.59f, 0.90f, "Issuer of bond or its agent filing current year"),
    FaceText(3.71f, 0.90f, "Form 1097-BTC for credit being reported"),
    FaceCheckBox(3.99f, 0.70f, 0.16f),
    FaceText(3.89f, 0.90f, "An entity or a person that received or should have received"),
    FaceText(4.01f, 0.90f, "a current year Form 1097-BTC and is distributing part or all"),
    FaceText(4.13f, 0.90f, "of that credit to others"),
    FaceBox(kBox1),
    FaceBold(0.24f, 4.00f, "1"),
    FaceText(0.24f, 4.15f, "Total"),
    FaceText(0.49f, 4.00f, "$", 10),
    FaceBox(kBox2a),
    FaceBold(0.75f, 3.98f, "2a"),
    FaceText(0.75f, 4.15f, "Code"),
    FaceBox(kBox2b),
    FaceBold(1.26f, 3.98f, "2b"),
    FaceText(1.26f, 4.15f, "Unique Identifier"),
    FaceBox(0.22f, 5.30f, 1.24f, 6.70f),
    FaceText(0.27f, 6.00f, "OMB No. 1545-2197", 7, FaceFont::Regular, Center),
    FaceText(0.51f, 5.49f, "Form", 9),
    FaceBold(0.47f, 5.80f, "1097-BTC", 12),
    FaceText(0.74f, 6.00f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.88f, 5.30f, 0.88f, 6.70f),
    FaceText(0.92f, 6.00f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.90f, "{year}"),
    FaceLine(1.20f, 5.75f, 1.20f, 6.25f),
    FaceBold(0.47f, 7.80f, "Bond", 14, Right),
    FaceBold(0.67f, 7.80f, "Tax", 14, Right),
    FaceBold(0.87f, 7.80f, "Credit", 14, Right),
    FaceLine(1.64f, 6.70f, 1.64f, 7.80f),
    FaceBox(kBox3),
    FaceBold(1.66f, 4.00f, "3"),
    FaceText(1.66f, 4.15f, "Bond type"),
    FaceShaded(1.64f, 5.30f, 2.14f, 6.70f),
    FaceBold(1.66f, 5.40f, "4"),
    PW_MONTH(0, "5a", "January"), PW_MONTH(1, "5b", "February"),
    PW_MONTH(2, "5c", "March"), PW_MONTH(3, "5d", "April"),
    PW_MONTH(4, "5e", "May"), PW_MONTH(5, "5f", "June"),
    PW_MONTH(6, "5g", "July"), PW_MONTH(7, "5h", "August"),
    PW_MONTH(8, "5i", "September"), PW_MONTH(9, "5j", "October"),
    PW_MONTH(10, "5k", "November"), PW_MONTH(11, "5l", "December"),
    FaceBox(kBox6),
    FaceBold(3.96f, 4.00f, "6"),
    FaceText(3.96f, 4.15f, "Comments"),
    Legend(1.89f, "Copy B", 9, true),
    Legend(2.04f, "For Recipient", 8, true),
    Legend(2.44f, "This is important tax"),
    Legend(2.56f, "information and is"),
    Legend(2.68f, "being furnished to the"),
    Legend(2.80f, "Internal Revenue"),
    Legend(2.92f, "Service. If you are"),
    Legend(3.04f, "required to file a return,"),
    Legend(3.16f, "a negligence penalty or"),
    Legend(3.28f, "other sanction may be"),
    Legend(3.40f, "imposed on you if"),
    Legend(3.52f, "amount of tax credit"),
    Legend(3.64f, "exceeding the amount"),
    Legend(3.76f, "reported on this form is"),
    Legend(3.88f, "claimed on your"),
    Legend(4.00f, "income tax return."),
    FaceLine(4.34f, 6.70f, 4.34f, 7.80f),
    FaceText(4.39f, 0.50f, "Form", 8),
    FaceBold(4.37f, 0.77f, "1097-BTC", 10),
    FaceText(4.39f, 1.45f, "(Rev. 4-2025)"),
    OnCopies(FaceText(4.38f, 2.40f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(4.39f, 4.05f, "www.irs.gov/Form1097BTC"), "B"),
    FaceText(4.39f, 7.80f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.89f, 7.80f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(2.04f, 7.80f, "For Issuer", 9, Right), "C"),
    OnCopies(FaceText(2.27f, 7.80f, "For Privacy Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.39f, 7.80f, "and Paperwork", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.51f, 7.80f, "Reduction Act", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.63f, 7.80f, "Notice, see the", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.75f, 7.80f, "{year} General", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.87f, 7.80f, "Instructions for", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.99f, 7.80f, "Certain", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(3.11f, 7.80f, "Information", 7, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(3.23f, 7.80f, "Returns.", 7, FaceFont::Regular, Right), "C"),
};
#undef PW_MONTH

// From the data offsets (the page adds 0.11 in to the left one).
#define PW_MONTH_FILL(k, field, top, left) InBox({FillItem::Amount, top, left, {field}}, Month(k))
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.05f, 2.92f, {f::kCorrected}}, {0.05f, 3.29f, 0.20f, 3.44f}),
    InBox({FillItem::Check, 0.08f, 2.12f, {f::kVoid}, "C"}, {0.05f, 2.49f, 0.20f, 2.64f}),
    InBox({FillItem::AddressWithPhone, 0.60f, 0.15f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kIssuer),
    InBox({FillItem::PayerTin, 1.95f, 0.15f, {f::kPayerTin}}, kIssuerTin),
    InBox({FillItem::RecipientTin, 1.95f, 1.85f, {f::kRecipientTin}}, kRecipientTin),
    InBox({FillItem::Value, 2.40f, 0.15f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.85f, 0.15f, {f::kRecipientStreet}}, kStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 3.18f, 0.15f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kCity)),
    InBox({FillItem::Check, 3.67f, 0.32f, {f::kIssuerOfBond}}, {3.64f, 0.70f, 3.80f, 0.86f}),
    InBox({FillItem::Check, 4.00f, 0.32f, {f::kIssuerDistributingCredit}},
          {3.99f, 0.70f, 4.15f, 0.86f}),
    InBox({FillItem::Amount, 0.52f, 3.75f, {f::kBox1}}, kBox1),
    InBox({FillItem::Value, 1.00f, 3.75f, {f::kBox2a}}, kBox2a),
    InBox({FillItem::Value, 1.48f, 3.75f, {f::kBox2b}}, kBox2b),
    InBox({FillItem::Value, 1.97f, 3.75f, {f::kBox3}}, kBox3),
    PW_MONTH_FILL(0, f::kBox5a, 2.29f, 3.75f), PW_MONTH_FILL(1, f::kBox5b, 2.29f, 5.15f),
    PW_MONTH_FILL(2, f::kBox5c, 2.59f, 3.75f), PW_MONTH_FILL(3, f::kBox5d, 2.59f, 5.15f),
    PW_MONTH_FILL(4, f::kBox5e, 2.89f, 3.75f), PW_MONTH_FILL(5, f::kBox5f, 2.89f, 5.15f),
    PW_MONTH_FILL(6, f::kBox5g, 3.19f, 3.75f), PW_MONTH_FILL(7, f::kBox5h, 3.19f, 5.15f),
    PW_MONTH_FILL(8, f::kBox5i, 3.49f, 3.75f), PW_MONTH_FILL(9, f::kBox5j, 3.49f, 5.15f),
    PW_MONTH_FILL(10, f::kBox5k, 3.79f, 3.75f), PW_MONTH_FILL(11, f::kBox5l, 3.79f, 5.15f),
    InBox({FillItem::Lines, 4.10f, 3.65f, {f::kBox6}}, kBox6),
};
#undef PW_MONTH_FILL

constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.50f, false, "Issuers of certain tax credit bonds or their agents, and recipients of"},
    {0.37f, 0.50f, false, "Form 1097-BTC from the bond issuer or agent who are further distributing"},
    {0.49f, 0.50f, false, "the credit, such as brokers, nominees, mutual funds, or partnerships,"},
    {0.61f, 0.50f, false, "must report to you on at least a quarterly basis, and file with the IRS"},
    {0.73f, 0.50f, false, "annually on a separate Form 1097-BTC, the amount of tax credit you are"},
    {0.85f, 0.50f, false, "allowed for each month of the calendar year (see instructions)."},
    {1.00f, 0.50f, true, "Recipient’s taxpayer identification number (TIN)."},
    {1.00f, 3.15f, false, "For your"},
    {1.12f, 0.50f, false, "protection, this form may show only the last four digits of your TIN"},
    {1.24f, 0.50f, false, "(social security number (SSN), individual taxpayer identification number"},
    {1.36f, 0.50f, false, "(ITIN), adoption taxpayer identification number (ATIN), or employer"},
    {1.48f, 0.50f, false, "identification number (EIN)). However, the issuer has reported your"},
    {1.60f, 0.50f, false, "complete TIN to the IRS."},
    {1.75f, 0.50f, true, "Caution:"},
    {1.75f, 1.05f, false, "You will not receive a separate fourth quarter report."},
    {1.87f, 0.50f, false, "The credits for the fourth quarter will be reported together with the"},
    {1.99f, 0.50f, false, "annual aggregate total amount of allowable credits provided to you by"},
    {2.11f, 0.50f, false, "February 15 of the year after the calendar year of the credits shown"},
    {2.23f, 0.50f, false, "on this form."},
    {2.38f, 0.50f, true, "Note:"},
    {2.38f, 0.87f, false, "The first three quarters reported on the annual report are"},
    {2.50f, 0.50f, false, "duplicative amounts previously reported. You are allowed to take the"},
    {2.62f, 0.50f, false, "credit amount from each quarter only once."},
    {2.77f, 0.60f, false, "The check box shows if the filer is the issuer of the bond or its agent,"},
    {2.89f, 0.50f, false, "or is an entity or a person that received or should have received this"},
    {3.01f, 0.50f, false, "form and is making a further distribution of the credit."},
    {3.16f, 0.50f, true, "Box 1."},
    {3.16f, 0.91f, false, "Shows the aggregate total of credits allowed for the calendar"},
    {3.28f, 0.50f, false, "year."},
    {3.43f, 0.50f, true, "Box 2a."},
    {3.43f, 0.97f, false, "Indicates if the unique identification number is your account"},
    {3.55f, 0.50f, false, "number, the CUSIP number of the bond, or another identifier. For"},
    {3.67f, 0.50f, false, "filings of Form 1097-BTC by the issuer of the bond or its agent (as"},
    {3.79f, 0.50f, false, "indicated by the first checkbox being checked), the first nine"},
    {3.91f, 0.50f, false, "characters of the unique identifier in box 2b must be the CUSIP"},
    {4.03f, 0.50f, false, "number, if available. For further identification, if necessary or"},
    {4.15f, 0.50f, false, "desired by the issuer, the CUSIP number can be followed by an"},
    {0.25f, 4.30f, false, "optional hyphen and then an account number or other unique"},
    {0.37f, 4.30f, false, "identifying number."},
    {0.49f, 4.40f, false, "If no CUSIP number is available, the account number, or other"},
    {0.61f, 4.30f, false, "unique identifying number by which the bond transaction is tracked"},
    {0.73f, 4.30f, false, "by the issuer, is shown in box 2b."},
    {0.85f, 4.50f, false, "C - CUSIP number"},
    {0.97f, 4.50f, false, "A - Account number"},
    {1.09f, 4.50f, false, "O - Any other identifier"},
    {1.24f, 4.30f, true, "Box 2b."},
    {1.24f, 4.77f, false, "Shows the unique identifier assigned by the Form 1097-BTC"},
    {1.36f, 4.30f, false, "issuer, limited to 39 alphanumeric characters."},
    {1.51f, 4.30f, true, "Box 3."},
    {1.51f, 4.70f, false, "Shows the codes for tax credit bonds that are reported on"},
    {1.62f, 4.30f, false, "separate Forms 1097-BTC:"},
    {1.77f, 4.75f, false, "101 - Clean renewable energy bond, and"},
    {1.92f, 4.75f, false, "199 - Other"},
    {2.07f, 4.30f, true, "Boxes 5a–5l."},
    {2.07f, 5.00f, false, "Shows the amount of the credit you are allowed for"},
    {2.19f, 4.30f, false, "the month during the calendar year."},
    {2.30f, 4.40f, false, "You may be entitled to claim a credit against your income tax"},
    {2.42f, 4.30f, false, "liabilities, subject to certain limitations under section 54A(c)."},
    {2.54f, 4.40f, false, "For more information, see Form 8912, Credit to Holders of Tax"},
    {2.66f, 4.30f, false, "Credit Bonds."},
    {2.78f, 4.30f, false, "Future developments. For the latest information about"},
    {2.90f, 4.30f, false, "developments related to Form 1097-BTC and its instructions,"},
    {3.02f, 4.30f, false, "such as legislation enacted after they were published, go to"},
    {3.14f, 4.30f, false, "www.irs.gov/Form1097BTC."},
    {3.26f, 4.30f, false, "Keep this form for your records."},
    {3.41f, 4.30f, true, "Box 6."},
    {3.41f, 4.71f, false, "Shows any other information or comments provided by the"},
    {3.53f, 4.30f, false, "issuer."},
};
// clang-format on

// On the PDF the CORRECTED mark stands a thirtieth lower, inside its square clear of the top rule.
constexpr FillOverride kPdfOverrides[] = {{f::kCorrected, 0.08f, 2.92f}};

const FormFace kFace1097Btc = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 0.50f, 12, 8, kInstructions},
    {0.0f, 0.0f, 0.0f, kPdfOverrides},
    {-0.26f, 0.00f, -0.15f, {}},
};

} // namespace

const FormFace& Face1097Btc() {
    return kFace1097Btc;
}
