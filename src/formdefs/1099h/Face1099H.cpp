// Form 1099-H (Health Coverage Tax Credit (HCTC) Advance Payments, Rev. April 2025): Copies B
// and C, and the recipient instructions of Copy B.
#include "formdefs/face/Faces.h"

#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/face/CopyLegends.h"

namespace {

namespace f = layout::f1099h;
using enum FaceAlign;

constexpr FaceItem Caption(float top, float left, const char* text, float size = 6) {
    return FaceText(top + 0.05f, left + 0.05f, text, size);
}
// A month box: its number and month at the box's corner, "$" below.
constexpr FaceItem MonthNumber(float top, float left, const char* number) {
    return FaceText(top + 0.02f, left + 0.05f, number, 6);
}
constexpr FaceItem Month(float top, float left, const char* month) {
    return FaceText(top + 0.02f, left + 0.20f, month, 6);
}
constexpr FaceItem Legend(float top, const char* text, bool bold = false, float size = 8) {
    return OnCopies(FaceText(top, 7.52f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kFaceItems[] = {
    FaceCheckBox(0.05f, 2.90f, 0.15f),
    OnCopies(FaceText(0.06f, 3.10f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.10f, "CORRECTED", 8), "C"),
    // Left column
    FaceBox(0.22f, 0.22f, 1.06f, 3.62f),
    Caption(0.22f, 0.22f, "ISSUER'S/PROVIDER'S name, street address, city or town, state or"),
    Caption(0.32f, 0.22f, "province, country, ZIP or foreign postal code, and telephone no."),
    FaceBox(1.06f, 0.22f, 1.40f, 1.92f),
    Caption(1.06f, 0.22f, "ISSUER'S/PROVIDER'S TIN", 5),
    FaceBox(1.06f, 1.92f, 1.40f, 3.62f),
    Caption(1.06f, 1.92f, "RECIPIENT'S TIN"),
    FaceLine(1.40f, 0.22f, 2.68f, 0.22f),
    Caption(1.40f, 0.22f, "RECIPIENT'S name"),
    Caption(2.06f, 0.22f, "Street address (including apt. no.)"),
    Caption(2.36f, 0.22f, "City or town, state or province, and ZIP or foreign postal code"),
    FaceBox(2.68f, 0.22f, 3.00f, 3.62f),
    // Boxes 1 and 2, the form's name
    FaceBox(0.22f, 3.62f, 0.64f, 5.02f),
    FaceText(0.24f, 3.67f, "1", 6), FaceText(0.24f, 3.77f, "Amount of HCTC advance", 6),
    FaceText(0.34f, 3.77f, "payments", 6), FaceText(0.49f, 3.72f, "$", 8),
    FaceBox(0.64f, 3.62f, 1.06f, 5.02f),
    FaceText(0.66f, 3.67f, "2", 6), FaceText(0.66f, 3.77f, "No. of mos. HCTC advance", 6),
    FaceText(0.76f, 3.77f, "payments received", 6),
    FaceBox(0.22f, 5.02f, 1.06f, 6.02f),
    FaceText(0.27f, 5.52f, "OMB No. 1545-1813", 7, FaceFont::Regular, Center),
    FaceText(0.43f, 5.14f, "Form", 7),
    FaceBold(0.38f, 5.42f, "1099-H", 11),
    FaceText(0.57f, 5.52f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.71f, 5.02f, 0.71f, 6.02f),
    FaceText(0.75f, 5.52f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(0.91f, 5.42f, "{year}", 7),
    FaceLine(1.04f, 5.32f, 1.04f, 5.72f),
    FaceBold(0.37f, 7.52f, "Health Coverage", 11, Right),
    FaceBold(0.53f, 7.52f, "Tax Credit (HCTC)", 11, Right),
    FaceBold(0.69f, 7.52f, "Advance Payments", 11, Right),
    FaceLine(1.06f, 6.02f, 1.06f, 7.52f),
    // The twelve months
    FaceBox(1.06f, 3.62f, 1.40f, 5.02f), MonthNumber(1.06f, 3.62f, "3"), Month(1.06f, 3.62f, "Jan."),
    FaceBox(1.06f, 5.02f, 1.40f, 6.42f), MonthNumber(1.06f, 5.02f, "9"), Month(1.06f, 5.02f, "July"),
    FaceBox(1.40f, 3.62f, 1.73f, 5.02f), MonthNumber(1.40f, 3.62f, "4"), Month(1.40f, 3.62f, "Feb."),
    FaceBox(1.40f, 5.02f, 1.73f, 6.42f), MonthNumber(1.40f, 5.02f, "10"), Month(1.40f, 5.02f, "Aug."),
    FaceBox(1.73f, 3.62f, 2.06f, 5.02f), MonthNumber(1.73f, 3.62f, "5"), Month(1.73f, 3.62f, "Mar."),
    FaceBox(1.73f, 5.02f, 2.06f, 6.42f), MonthNumber(1.73f, 5.02f, "11"), Month(1.73f, 5.02f, "Sept."),
    FaceBox(2.06f, 3.62f, 2.36f, 5.02f), MonthNumber(2.06f, 3.62f, "6"), Month(2.06f, 3.62f, "Apr."),
    FaceBox(2.06f, 5.02f, 2.36f, 6.42f), MonthNumber(2.06f, 5.02f, "12"), Month(2.06f, 5.02f, "Oct."),
    FaceBox(2.36f, 3.62f, 2.68f, 5.02f), MonthNumber(2.36f, 3.62f, "7"), Month(2.36f, 3.62f, "May"),
    FaceBox(2.36f, 5.02f, 2.68f, 6.42f), MonthNumber(2.36f, 5.02f, "13"), Month(2.36f, 5.02f, "Nov."),
    FaceBox(2.68f, 3.62f, 3.00f, 5.02f), MonthNumber(2.68f, 3.62f, "8"), Month(2.68f, 3.62f, "June"),
    FaceBox(2.68f, 5.02f, 3.00f, 6.42f), MonthNumber(2.68f, 5.02f, "14"), Month(2.68f, 5.02f, "Dec."),
    // Copy B's legend
    Legend(1.11f, "Copy B", true, 9),
    Legend(1.46f, "For Recipient", true, 9),
    Legend(1.76f, "This is important"),
    Legend(1.88f, "tax information"),
    Legend(2.00f, "and is being"),
    Legend(2.12f, "furnished to the"),
    Legend(2.24f, "Internal Revenue"),
    Legend(2.36f, "Service."),
    FaceLine(3.00f, 6.42f, 3.00f, 7.52f),
    // Footer
    FaceText(3.05f, 0.22f, "Form", 7),
    FaceBold(3.03f, 0.46f, "1099-H", 9),
    FaceText(3.05f, 0.95f, "(Rev. 4-2025)", 7),
    OnCopies(FaceText(3.05f, 1.75f, "(keep for your records)", 7), "B"),
    FaceText(3.05f, 3.62f, "www.irs.gov/Form1099H", 7),
    FaceText(3.05f, 7.52f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};
// clang-format on

constexpr auto kFace = Joined(kFaceItems,
                              PayerCopyLegend(1.11f, 7.52f, "C", "Copy C", 1.51f, "For Filer"),
                              VoidHeader(0.05f, 2.10f, "C"));

// From the data offsets: at the defaults 0.02 in below the one-copy face's rows.
constexpr FillItem kFill[] = {
    {FillItem::Check, 0.02f, 1.85f, {f::kVoid}, "C"},
    {FillItem::Check, 0.02f, 2.66f, {f::kCorrected}},
    // One block with the telephone, so a name of two lines pushes the street and telephone
    // down rather than print over them; the block steps down in size to keep inside its box.
    // The issuer's block has no room for a line more: a Canadian address's country follows
    // its postal code.
    CountryOnCityLine(InBox({FillItem::AddressWithPhone, 0.45f, 0.00f,
                             {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState,
                              f::kPayerZip, f::kPayerPhone}},
                            {0.22f, 0.22f, 1.06f, 3.62f})),
    InBox({FillItem::PayerTin, 1.22f, 0.00f, {f::kPayerTin}}, {1.06f, 0.22f, 1.40f, 1.92f}),
    InBox({FillItem::RecipientTin, 1.22f, 1.70f, {f::kRecipientTin}}, {1.06f, 1.92f, 1.40f, 3.62f}),
    // Each line of the recipient's block ends at the caption below it.
    InBox({FillItem::Value, 1.65f, 0.00f, {f::kRecipientName}}, {1.40f, 0.22f, 2.06f, 3.62f}),
    InBox({FillItem::Value, 2.20f, 0.00f, {f::kRecipientStreet}}, {2.06f, 0.22f, 2.36f, 3.62f}),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.50f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            {2.36f, 0.22f, 2.68f, 3.62f})),
    {FillItem::Amount, 0.43f, 3.70f, {f::kBox1}},
    InBox({FillItem::Value, 0.88f, 3.70f, {f::kBox2}}, {0.64f, 3.62f, 1.06f, 5.02f}),
    {FillItem::Amount, 1.19f, 3.50f, {f::kBox3}},
    {FillItem::Amount, 1.19f, 4.95f, {f::kBox9}},
    {FillItem::Amount, 1.52f, 3.50f, {f::kBox4}},
    {FillItem::Amount, 1.52f, 4.95f, {f::kBox10}},
    {FillItem::Amount, 1.86f, 3.50f, {f::kBox5}},
    {FillItem::Amount, 1.86f, 4.95f, {f::kBox11}},
    {FillItem::Amount, 2.16f, 3.50f, {f::kBox6}},
    {FillItem::Amount, 2.16f, 4.95f, {f::kBox12}},
    {FillItem::Amount, 2.49f, 3.50f, {f::kBox7}},
    {FillItem::Amount, 2.49f, 4.95f, {f::kBox13}},
    {FillItem::Amount, 2.82f, 3.50f, {f::kBox8}},
    {FillItem::Amount, 2.82f, 4.95f, {f::kBox14}},
};

// The IRS's instructions for the recipient (back of Copy B), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 2.40f, false, "This statement is provided to you because you received"},
    {0.43f, 2.40f, false, "Health Coverage Tax Credit (HCTC) advance payments"},
    {0.56f, 2.40f, false, "of your health coverage insurance premiums. These"},
    {0.69f, 2.40f, false, "advance payments were forwarded directly to your"},
    {0.82f, 2.40f, false, "health insurance provider. You are qualified to receive"},
    {0.95f, 2.40f, false, "advance payments if you were an eligible trade"},
    {1.08f, 2.40f, false, "adjustment assistance (TAA) recipient, an Alternative"},
    {1.21f, 2.40f, false, "TAA (ATAA) recipient, a Reemployment TAA (RTAA)"},
    {1.34f, 2.40f, false, "recipient, or a Pension Benefit Guaranty Corporation"},
    {1.47f, 2.40f, false, "(PBGC) pension payee. See Form 8885, Health"},
    {1.60f, 2.40f, false, "Coverage Tax Credit, and its instructions for more"},
    {1.73f, 2.40f, false, "details on qualified recipients and how to figure any"},
    {1.86f, 2.40f, false, "credit that you may be able to take on your Form 1040,"},
    {1.99f, 2.40f, false, "1040-SR, 1040-NR, or 1040-SS."},
    {2.16f, 2.40f, true, "Recipient’s taxpayer identification number (TIN)."},
    {2.29f, 2.40f, false, "For your protection, this form may show only the last"},
    {2.42f, 2.40f, false, "four digits of your TIN (social security number (SSN),"},
    {2.55f, 2.40f, false, "individual taxpayer identification number (ITIN), or"},
    {2.68f, 2.40f, false, "adoption taxpayer identification number (ATIN))."},
    {2.81f, 2.40f, false, "However, the issuer has reported your complete TIN to"},
    {2.94f, 2.40f, false, "the IRS."},
    {3.11f, 2.40f, true, "Box 1."},
    {3.11f, 2.82f, false, "Shows the total amount of HCTC advance"},
    {3.24f, 2.40f, false, "payments of qualified health insurance costs that were"},
    {3.37f, 2.40f, false, "made on your behalf."},
    {3.54f, 2.40f, true, "Box 2."},
    {3.54f, 2.82f, false, "Shows the total number of months you received"},
    {3.67f, 2.40f, false, "HCTC payments."},
    {3.84f, 2.40f, true, "Boxes 3 through 14."},
    {3.84f, 3.64f, false, "Shows the amount of HCTC advance"},
    {3.97f, 2.40f, false, "payments paid for you for each month. The total of the"},
    {4.10f, 2.40f, false, "amounts shown in these boxes equals the amount shown"},
    {4.23f, 2.40f, false, "in box 1."},
    {4.40f, 2.40f, true, "Future Developments."},
    {4.40f, 3.75f, false, "For the latest information about"},
    {4.53f, 2.40f, false, "developments related to Form 1099-H and its instructions,"},
    {4.66f, 2.40f, false, "such as legislation enacted after they were published, go to"},
    {4.79f, 2.40f, false, "www.irs.gov/Form1099H."},
};

const FormFace kH = {
    kFace,
    kFill,
    {"Instructions for Recipient", 0.05f, 2.40f, 11, 9, kInstructions},
};

} // namespace

const FormFace& Face1099H() {
    return kH;
}
