// Form 1099-CAP (Changes in Corporate Control and Capital Structure): Copy B, the one copy the
// form prints, with the shareholder instructions below it.
#include "formdefs/face/Faces.h"

#include "formdefs/1099cap/RecordFields1099Cap.h"

namespace {

namespace f = layout::f1099cap;
using enum FaceAlign;

// A box of the right-hand columns: its number and caption at the box's corner.
constexpr FaceItem Number(float top, float left, const char* number) {
    return FaceText(top + 0.02f, left + 0.05f, number, 6);
}
constexpr FaceItem Caption(float top, float left, const char* text) {
    return FaceText(top + 0.02f, left + 0.15f, text, 6);
}
constexpr FaceItem Legend(float top, const char* text, bool bold = false, float size = 6) {
    return FaceText(top, 7.52f, text, size, bold ? FaceFont::Bold : FaceFont::Regular, Right);
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 2.90f, 0.15f),
    FaceText(0.06f, 3.10f, "CORRECTED (if checked)", 8),
    // Left column
    FaceBox(0.22f, 0.22f, 1.20f, 3.62f),
    FaceText(0.27f, 0.27f, "CORPORATION'S name, street address, city or town, state or province,", 6),
    FaceText(0.39f, 0.27f, "country, ZIP or foreign postal code, and telephone no.", 6),
    FaceBox(1.20f, 0.22f, 1.69f, 1.92f),
    FaceText(1.25f, 0.27f, "CORPORATION'S TIN", 6),
    FaceBox(1.20f, 1.92f, 1.69f, 3.62f),
    FaceText(1.25f, 1.97f, "SHAREHOLDER'S TIN", 6),
    FaceLine(1.69f, 0.22f, 2.67f, 0.22f),
    FaceText(1.74f, 0.27f, "SHAREHOLDER'S name", 6),
    FaceText(2.06f, 0.27f, "Street address (including apt. no.)", 6),
    FaceText(2.39f, 0.27f, "City or town, state or province, country, and ZIP or foreign postal code", 6),
    FaceBox(2.67f, 0.22f, 3.00f, 3.62f),
    FaceText(2.72f, 0.27f, "Account number (see instructions)", 6),
    // Boxes
    FaceBox(0.22f, 3.62f, 0.55f, 5.02f),
    Number(0.22f, 3.62f, "1"), Caption(0.22f, 3.62f, "Date of sale or exchange"),
    FaceBox(0.55f, 3.62f, 0.88f, 5.02f),
    Number(0.55f, 3.62f, "2"), Caption(0.55f, 3.62f, "Aggregate amount rec'd*"),
    FaceText(0.71f, 3.67f, "$", 9),
    FaceBox(0.22f, 5.02f, 0.88f, 6.02f),
    FaceText(0.27f, 5.52f, "OMB No. 1545-1814", 7, FaceFont::Regular, Center),
    FaceBold(0.40f, 5.52f, "{year}", 20, Center),
    FaceText(0.76f, 5.07f, "Form", 7),
    FaceBold(0.73f, 5.37f, "1099-CAP", 9),
    FaceBold(0.22f, 7.52f, "Changes in", 10, Right),
    FaceBold(0.37f, 7.52f, "Corporate", 10, Right),
    FaceBold(0.52f, 7.52f, "Control and", 10, Right),
    FaceBold(0.67f, 7.52f, "Capital Structure", 10, Right),
    FaceLine(0.88f, 6.02f, 0.88f, 7.52f),
    FaceBox(0.88f, 3.62f, 1.20f, 5.02f),
    Number(0.88f, 3.62f, "3"), Caption(0.88f, 3.62f, "No. of shares exchanged"),
    FaceBox(0.88f, 5.02f, 1.20f, 6.42f),
    Number(0.88f, 5.02f, "4"), Caption(0.88f, 5.02f, "Classes of stock exchanged"),
    FaceShaded(1.20f, 3.62f, 2.19f, 5.02f),
    FaceShaded(1.20f, 5.02f, 2.19f, 6.42f),
    FaceBox(2.19f, 3.62f, 2.67f, 6.42f),
    Number(2.19f, 3.62f, "5"),
    FaceBox(2.67f, 3.62f, 3.00f, 6.42f),
    FaceText(2.71f, 3.77f, "* You cannot claim a loss based on the amount in box 2.", 6),
    // Copy B's legend
    Legend(1.03f, "Copy B", true, 9),
    Legend(1.23f, "For Shareholder", true, 9),
    Legend(1.43f, "This is important tax"),
    Legend(1.53f, "information and is being"),
    Legend(1.63f, "furnished to the Internal"),
    Legend(1.73f, "Revenue Service. If you"),
    Legend(1.83f, "are required to file a"),
    Legend(1.93f, "return, a negligence"),
    Legend(2.03f, "penalty or other"),
    Legend(2.13f, "sanction may be"),
    Legend(2.23f, "imposed on you if"),
    Legend(2.33f, "taxable income results"),
    Legend(2.43f, "from this transaction"),
    Legend(2.53f, "and the IRS determines"),
    Legend(2.63f, "that it has not been"),
    Legend(2.73f, "reported."),
    FaceLine(3.00f, 6.42f, 3.00f, 7.52f),
    // Footer
    FaceText(3.05f, 0.22f, "Form", 8),
    FaceBold(3.03f, 0.50f, "1099-CAP", 10),
    FaceText(3.05f, 1.35f, "(keep for your records)", 8),
    FaceText(3.05f, 3.62f, "www.irs.gov/Form1099CAP", 7),
    FaceText(3.05f, 7.52f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
};

// From the data offsets (0.04 in below the face's rows at the defaults); the corporation's
// block and the shareholder's name stand clear of their captions. The corporation's TIN prints
// in full; the shareholder's shows its last four digits, as the copy's instructions say.
constexpr FillItem kFill[] = {
    {FillItem::Check, 0.01f, 2.68f, {f::kCorrected}},
    // One block, so a name of two lines pushes the street down rather than print over it;
    // the block steps down in size to keep inside the payer's box.
    InBox({FillItem::AddressWithPhone, 0.46f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}},
          {0.22f, 0.22f, 1.20f, 3.62f}),
    InBox({FillItem::PayerTin, 1.36f, 0.00f, {f::kPayerTin}}, {1.20f, 0.22f, 1.69f, 1.92f}),
    InBox({FillItem::RecipientTin, 1.36f, 1.70f, {f::kRecipientTin}}, {1.20f, 1.92f, 1.69f, 3.62f}),
    // Each line of the shareholder's block ends at the caption below it.
    InBox({FillItem::Value, 1.84f, 0.00f, {f::kRecipientName}}, {1.69f, 0.22f, 2.06f, 3.62f}),
    InBox({FillItem::Value, 2.11f, 0.00f, {f::kRecipientStreet}}, {2.06f, 0.22f, 2.39f, 3.62f}),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.44f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            {2.39f, 0.22f, 2.67f, 3.62f})),
    InBox({FillItem::Value, 2.77f, 0.00f, {f::kAccountNumber}}, {2.67f, 0.22f, 3.00f, 3.62f}),
    InBox({FillItem::Date, 0.31f, 3.70f, {f::kBox1}}, {0.22f, 3.62f, 0.55f, 5.02f}),
    {FillItem::Amount, 0.64f, 3.70f, {f::kBox2}},
    InBox({FillItem::Value, 0.97f, 3.70f, {f::kBox3}}, {0.88f, 3.62f, 1.20f, 5.02f}),
    InBox({FillItem::Value, 0.97f, 4.90f, {f::kBox4}}, {0.88f, 5.02f, 1.20f, 6.42f}),
    InBox({FillItem::Lines, 2.16f, 3.50f, {f::kBox5}}, {2.19f, 3.62f, 2.67f, 6.42f}),
};

// The IRS's instructions for the shareholder (back of Copy B), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.20f, false, "A corporation that has had a change in control or a substantial"},
    {0.38f, 0.20f, false, "change in capital structure must provide this statement to you"},
    {0.51f, 0.20f, false, "if you received cash, stock, or other property. You may be"},
    {0.64f, 0.20f, false, "required to recognize gain from the receipt of cash, stock, or"},
    {0.77f, 0.20f, false, "other property that was exchanged for the corporation’s stock."},
    {0.90f, 0.20f, false, "If your adjusted basis in the stock is greater than the amount"},
    {1.03f, 0.20f, false, "you received, you cannot claim a loss on your tax return based"},
    {1.16f, 0.20f, false, "on this form. See Pub. 550 and the Instructions for Schedule D"},
    {1.29f, 0.20f, false, "(Form 1040)."},
    {1.45f, 0.20f, true, "Shareholder’s taxpayer identification number (TIN)."},
    {1.58f, 0.20f, false, "For your protection, this form may show only the last four digits"},
    {1.71f, 0.20f, false, "of your TIN (social security number (SSN), individual taxpayer"},
    {1.84f, 0.20f, false, "identification number (ITIN), adoption taxpayer identification"},
    {1.97f, 0.20f, false, "number (ATIN), or employer identification number (EIN))."},
    {2.10f, 0.20f, false, "However, the corporation has reported your complete TIN to"},
    {2.23f, 0.20f, false, "the IRS."},
    {0.25f, 4.10f, true, "Account number."},
    {0.25f, 5.15f, false, "May show an account or other unique"},
    {0.38f, 4.10f, false, "number the corporation assigned to distinguish your"},
    {0.51f, 4.10f, false, "account."},
    {0.67f, 4.10f, true, "Box 1."},
    {0.67f, 4.48f, false, "Shows the date the stock was exchanged for"},
    {0.80f, 4.10f, false, "cash, stock, or other property."},
    {0.96f, 4.10f, true, "Box 2."},
    {0.96f, 4.48f, false, "Shows the aggregate amount of cash and the"},
    {1.09f, 4.10f, false, "fair market value of any stock or other property"},
    {1.22f, 4.10f, false, "received in exchange for your stock."},
    {1.38f, 4.10f, true, "Box 3."},
    {1.38f, 4.48f, false, "Shows the number of shares of the"},
    {1.51f, 4.10f, false, "corporation’s stock that you exchanged."},
    {1.67f, 4.10f, true, "Box 4."},
    {1.67f, 4.48f, false, "Shows the class of stock that you exchanged."},
};
// clang-format on

const FormFace kCap = {
    kFace,
    kFill,
    {"Instructions for Shareholder", 0.05f, 0.20f, 12, 9, kInstructions},
};

} // namespace

const FormFace& Face1099Cap() {
    return kCap;
}
