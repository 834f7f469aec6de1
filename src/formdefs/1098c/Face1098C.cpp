// Form 1098-C (Contributions of Motor Vehicles, Boats, and Airplanes, Rev. April 2025): Copy B
// (its legend is fixed) and the donor instructions.
#include "formdefs/face/Faces.h"

#include "formdefs/1098c/RecordFields1098C.h"

namespace {

namespace f = layout::f1098c;
using enum FaceAlign;

constexpr FaceRect kDonee{0.22f, 0.42f, 1.51f, 3.82f};
constexpr FaceRect kDoneeTin{1.51f, 0.42f, 2.16f, 2.12f};
constexpr FaceRect kDonorTin{1.51f, 2.12f, 2.16f, 3.82f};
// The donor rows have no rectangles of their own.
constexpr FaceRect kName{2.16f, 0.42f, 2.49f, 3.82f};
constexpr FaceRect kStreet{2.49f, 0.42f, 2.84f, 3.82f};
constexpr FaceRect kCity{2.84f, 0.42f, 3.26f, 3.82f};
constexpr FaceRect kBox1{0.22f, 3.82f, 0.69f, 5.22f};
constexpr FaceRect kBox2a{0.69f, 3.82f, 1.17f, 5.22f};
constexpr FaceRect kBox2b{1.17f, 3.82f, 1.51f, 4.42f};
constexpr FaceRect kBox2c{1.17f, 4.42f, 1.51f, 5.42f};
constexpr FaceRect kBox2d{1.17f, 5.42f, 1.51f, 6.42f};
constexpr FaceRect kBox3{1.51f, 3.82f, 2.16f, 6.42f};
constexpr FaceRect kBox4a{2.16f, 3.82f, 2.47f, 6.42f};
constexpr FaceRect kBox4b{2.47f, 3.82f, 2.95f, 6.42f};
constexpr FaceRect kBox4c{2.95f, 3.82f, 3.26f, 6.42f};
constexpr FaceRect kBox5a{3.26f, 0.42f, 3.74f, 6.42f};
constexpr FaceRect kBox5b{3.74f, 0.42f, 4.22f, 6.42f};
constexpr FaceRect kBox5c{4.22f, 0.42f, 5.18f, 6.42f};
constexpr FaceRect kBox6a{5.18f, 0.42f, 5.51f, 6.42f};
constexpr FaceRect kBox6b{5.51f, 0.42f, 5.83f, 6.42f};
constexpr FaceRect kBox6c{5.83f, 0.42f, 6.83f, 6.42f};
constexpr FaceRect kBox7{6.83f, 0.42f, 7.15f, 6.42f};

constexpr FaceRect Square(float top, float left) {
    return {top, left, top + 0.16f, left + 0.16f};
}

constexpr FaceItem Legend(float top, const char* text, float size, bool bold) {
    return OnCopies(FaceText(top, 7.82f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kFace[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8), "BD"),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.41f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.61f, "VOID", 8), "C"),
    InBlock(FaceBox(kDonee)),
    InBlock(FaceText(0.24f, 0.47f, "DONEE'S name, street address, city or town, state or province, country, ZIP")),
    InBlock(FaceText(0.34f, 0.47f, "or foreign postal code, and telephone no.")),
    InBlock(FaceBox(kDoneeTin)),
    InBlock(FaceText(1.53f, 0.47f, "DONEE'S TIN")),
    InBlock(FaceBox(kDonorTin)),
    InBlock(FaceText(1.53f, 2.17f, "DONOR'S TIN")),
    InBlock(FaceLine(2.16f, 0.42f, 2.49f, 0.42f)),
    // In 6 points, a hundredth higher: below it the row holds a name of two lines at 6 points.
    InBlock(FaceText(2.17f, 0.47f, "DONOR'S name", 6)),
    InBlock(FaceLine(2.49f, 0.42f, 2.84f, 0.42f)),
    InBlock(FaceText(2.51f, 0.47f, "Street address (including apt. no.)")),
    InBlock(FaceLine(2.84f, 0.42f, 3.26f, 0.42f)),
    InBlock(FaceText(2.86f, 0.47f, "City or town, state or province, country, and ZIP or foreign postal code")),
    FaceBox(kBox1),
    FaceBold(0.24f, 3.87f, "1"),
    FaceText(0.24f, 4.00f, "Date of contribution"),
    FaceBox(kBox2a),
    FaceBold(0.71f, 3.87f, "2a"),
    FaceText(0.71f, 4.00f, "Odometer mileage"),
    FaceBox(0.22f, 5.22f, 1.17f, 6.24f),
    FaceText(0.27f, 5.73f, "OMB No. 1545-1959", 7, FaceFont::Regular, Center),
    FaceText(0.52f, 5.36f, "Form"),
    FaceBold(0.45f, 5.62f, "1098-C", 12),
    FaceText(0.68f, 5.73f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceLine(0.82f, 5.22f, 0.82f, 6.24f),
    FaceText(0.86f, 5.73f, "For calendar year", 8, FaceFont::Regular, Center),
    FaceText(1.01f, 5.62f, "{year}"),
    FaceLine(1.14f, 5.47f, 1.14f, 5.97f),
    FaceBox(kBox2b),
    FaceBold(1.19f, 3.87f, "2b"),
    FaceText(1.19f, 4.02f, "Year"),
    FaceBox(kBox2c),
    FaceBold(1.19f, 4.47f, "2c"),
    FaceText(1.19f, 4.62f, "Make"),
    FaceBox(kBox2d),
    FaceBold(1.19f, 5.47f, "2d"),
    FaceText(1.19f, 5.62f, "Model"),
    FaceBox(kBox3),
    FaceBold(1.53f, 3.87f, "3"),
    FaceText(1.53f, 4.02f, "Vehicle or other identification number"),
    FaceBox(kBox4a),
    FaceBold(2.18f, 3.87f, "4a"),
    FaceText(2.18f, 4.32f, "Donee certifies that vehicle was sold in arm's"),
    FaceText(2.28f, 4.32f, "length transaction to unrelated party"),
    FaceCheckBox(2.21f, 4.07f, 0.16f),
    FaceBox(kBox4b),
    FaceBold(2.49f, 3.87f, "4b"),
    FaceText(2.49f, 4.02f, "Date of sale"),
    FaceBox(kBox4c),
    FaceBold(2.97f, 3.87f, "4c"),
    FaceText(2.97f, 4.02f, "Gross proceeds from sale (see instructions)"),
    FaceText(3.10f, 3.92f, "$", 10),
    FaceBox(kBox5a),
    FaceBold(3.28f, 0.47f, "5a"),
    FaceText(3.28f, 0.92f, "Donee certifies that vehicle will not be transferred for money, other property, or services before completion of material"),
    FaceText(3.38f, 0.92f, "improvements or significant intervening use"),
    FaceCheckBox(3.29f, 0.65f, 0.16f),
    FaceBox(kBox5b),
    FaceBold(3.76f, 0.47f, "5b"),
    FaceText(3.76f, 0.92f, "Donee certifies that vehicle is to be transferred to a needy individual for significantly below fair market value in furtherance of"),
    FaceText(3.86f, 0.92f, "donee's charitable purpose"),
    FaceCheckBox(3.77f, 0.65f, 0.16f),
    FaceBox(kBox5c),
    FaceBold(4.24f, 0.47f, "5c"),
    FaceText(4.24f, 0.67f, "Donee certifies the following detailed description of material improvements or significant intervening use and duration of use"),
    FaceBox(kBox6a),
    FaceBold(5.20f, 0.47f, "6a"),
    FaceText(5.20f, 0.67f, "Did you provide goods or services in exchange for the vehicle?"),
    FaceBold(5.20f, 5.42f, "Yes"),
    FaceBold(5.20f, 5.94f, "No"),
    FaceCheckBox(5.20f, 5.62f, 0.16f),
    FaceCheckBox(5.20f, 6.12f, 0.16f),
    FaceBox(kBox6b),
    FaceBold(5.53f, 0.47f, "6b"),
    FaceText(5.53f, 0.67f, "Value of goods and services provided in exchange for the vehicle"),
    FaceText(5.66f, 0.55f, "$", 10),
    FaceBox(kBox6c),
    FaceBold(5.85f, 0.47f, "6c"),
    FaceText(5.85f, 0.67f, "Describe the goods and services, if any, that were provided. If this box is checked, donee certifies that the goods and services"),
    FaceText(5.98f, 0.67f, "consisted solely of intangible religious benefits"),
    FaceCheckBox(5.88f, 6.12f, 0.16f),
    FaceBox(kBox7),
    FaceBold(6.85f, 0.47f, "7"),
    FaceText(6.85f, 0.67f, "Under the law, the donor may not claim a deduction of more than $500 for this vehicle if this box is checked"),
    FaceCheckBox(6.88f, 6.12f, 0.16f),
    FaceBold(0.37f, 7.84f, "Contributions of", 11, Right),
    FaceBold(0.52f, 7.84f, "Motor Vehicles,", 11, Right),
    FaceBold(0.67f, 7.84f, "Boats, and", 11, Right),
    FaceBold(0.82f, 7.84f, "Airplanes", 11, Right),
    FaceLine(1.17f, 6.24f, 1.17f, 7.84f),
    Legend(1.22f, "Copy B", 9, true),
    Legend(1.37f, "For Donor", 9, true),
    Legend(1.97f, "In order to take", 10, false),
    Legend(2.17f, "a deduction of", 10, false),
    Legend(2.37f, "more than $500", 10, false),
    Legend(2.57f, "for this", 10, false),
    Legend(2.77f, "contribution, you", 10, false),
    Legend(2.97f, "must attach this", 10, false),
    Legend(3.17f, "copy to your", 10, false),
    Legend(3.37f, "federal tax", 10, false),
    Legend(3.57f, "return.", 10, false),
    Legend(3.97f, "Unless box 5a or", 10, true),
    Legend(4.17f, "5b is checked, ", 10, true),
    Legend(4.37f, "your deduction", 10, true),
    Legend(4.57f, "cannot exceed", 10, true),
    Legend(4.77f, "the amount in", 10, true),
    Legend(4.97f, "box 4c.", 10, true),
    FaceLine(7.15f, 6.42f, 7.15f, 7.82f),
    FaceText(7.20f, 0.39f, "Form", 8),
    FaceBold(7.18f, 0.66f, "1098-C", 10),
    FaceText(7.20f, 1.30f, "(Rev. 4-2025)"),
    OnCopies(FaceText(7.19f, 2.25f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(7.20f, 3.90f, "www.irs.gov/Form1098C"), "B"),
    FaceText(7.20f, 7.75f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.22f, 7.82f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.37f, 7.82f, "For Donor's", 9, Right), "C"),
    OnCopies(FaceBold(1.50f, 7.82f, "Records", 9, Right), "C"),
    OnCopies(FaceText(1.78f, 7.82f, "This", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(1.91f, 7.82f, "information is", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.04f, 7.82f, "being furnished", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.17f, 7.82f, "to the IRS", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.30f, 7.82f, "unless box 7", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceText(2.43f, 7.82f, "is checked.", 9, FaceFont::Regular, Right), "C"),
    OnCopies(FaceBold(1.22f, 7.82f, "Copy D", 9, Right), "D"),
    OnCopies(FaceBold(1.37f, 7.82f, "For Donee", 9, Right), "D"),
    OnCopies(FaceText(1.60f, 7.82f, "For Privacy Act", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(1.72f, 7.82f, "and Paperwork", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(1.84f, 7.82f, "Reduction Act", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(1.96f, 7.82f, "Notice, see the", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(2.08f, 7.82f, "{year} General", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(2.20f, 7.82f, "Instructions for", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(2.32f, 7.82f, "Certain", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(2.44f, 7.82f, "Information", 7, FaceFont::Regular, Right), "D"),
    OnCopies(FaceText(2.56f, 7.82f, "Returns.", 7, FaceFont::Regular, Right), "D"),
};

// From the data offsets.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.02f, 2.95f, {f::kCorrected}}, {0.05f, 3.21f, 0.20f, 3.36f}),
    InBox({FillItem::Check, 0.02f, 2.15f, {f::kVoid}, "C"}, {0.05f, 2.41f, 0.20f, 2.56f}),
    InBox({FillItem::AddressWithPhone, 0.50f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kDonee),
    InBox({FillItem::PayerTin, 1.80f, 0.20f, {f::kPayerTin}}, kDoneeTin),
    InBox({FillItem::RecipientTin, 1.80f, 1.90f, {f::kRecipientTin}}, kDonorTin),
    InBox({FillItem::Value, 2.28f, 0.20f, {f::kRecipientName}}, kName),
    InBox({FillItem::Value, 2.62f, 0.20f, {f::kRecipientStreet}}, kStreet),
    InBox({FillItem::CityStateZip, 2.99f, 0.20f, {f::kRecipientCity, f::kRecipientState,
                                               f::kRecipientZip}}, kCity),
    InBox({FillItem::Date, 0.40f, 3.70f, {f::kBox1}}, kBox1),
    InBox({FillItem::Value, 0.85f, 3.70f, {f::kBox2a}}, kBox2a),
    InBox({FillItem::Value, 1.30f, 3.70f, {f::kBox2b}}, kBox2b),
    InBox({FillItem::Value, 1.30f, 4.30f, {f::kBox2c}}, kBox2c),
    InBox({FillItem::Value, 1.30f, 5.25f, {f::kBox2d}}, kBox2d),
    InBox({FillItem::Lines, 1.62f, 3.70f, {f::kBox3}}, kBox3),
    InBox({FillItem::Check, 2.17f, 3.80f, {f::kBox4a}}, Square(2.21f, 4.07f)),
    InBox({FillItem::Date, 2.65f, 3.70f, {f::kBox4b}}, kBox4b),
    InBox({FillItem::Amount, 3.08f, 3.80f, {f::kBox4c}}, kBox4c),
    InBox({FillItem::Check, 3.25f, 0.39f, {f::kBox5a}}, Square(3.29f, 0.65f)),
    InBox({FillItem::Check, 3.74f, 0.39f, {f::kBox5b}}, Square(3.77f, 0.65f)),
    InBox({FillItem::Lines, 4.40f, 0.60f, {f::kBox5c}}, kBox5c),
    InBox({FillItem::Check, 5.16f, 5.35f, {f::kBox6aYes}}, Square(5.20f, 5.62f)),
    InBox({FillItem::Check, 5.16f, 5.85f, {f::kBox6aNo}}, Square(5.20f, 6.12f)),
    InBox({FillItem::Amount, 5.62f, 0.60f, {f::kBox6b}}, kBox6b),
    InBox({FillItem::Check, 5.85f, 5.85f, {f::kBox6cReligiousBenefits}}, Square(5.88f, 6.12f)),
    InBox({FillItem::Lines, 6.10f, 0.60f, {f::kBox6cDescription}}, kBox6c),
    InBox({FillItem::Check, 6.85f, 5.85f, {f::kBox7}}, Square(6.88f, 6.12f)),
};

constexpr InstructionLine kInstructions[] = {
    {0.25f, 0.20f, true, "Caution:"},
    {0.25f, 0.60f, false, "You must attach Copy B of Form 1098-C to your income"},
    {0.34f, 0.20f, false, "tax return in order to take a deduction for the contribution of a"},
    {0.43f, 0.20f, false, "qualified vehicle with a claimed value of more than $500. (If you e-file"},
    {0.52f, 0.20f, false, "your return, you must (a) attach Copy B of Form 1098-C to Form"},
    {0.61f, 0.20f, false, "8453 and mail the forms to the IRS, or (b) include Form 1098-C as a"},
    {0.70f, 0.20f, false, "PDF attachment if your software program permits.) If you do not"},
    {0.79f, 0.20f, false, "attach Copy B of Form 1098-C to your return (or to Form 8453) when"},
    {0.88f, 0.20f, false, "required, the IRS will disallow your deduction. Generally, you also"},
    {0.97f, 0.20f, false, "must attach Form 8283, Noncash Charitable Contributions, if the"},
    {1.06f, 0.20f, false, "amount you deduct for all noncash gifts is more than $500. See the"},
    {1.15f, 0.20f, false, "Instructions for Form 8283 for exceptions."},
    {1.28f, 0.30f, false, "You received Form 1098-C because you donated a motor vehicle,"},
    {1.37f, 0.20f, false, "boat, or airplane (“donated vehicle”) to the charity shown on the front"},
    {1.46f, 0.20f, false, "of this form. Generally, the charity must furnish this form to you no"},
    {1.55f, 0.20f, false, "later than 30 days after the date it sold the donated vehicle (if box 4a"},
    {1.64f, 0.20f, false, "is checked), or 30 days after the date of the contribution (if box 5a or"},
    {1.73f, 0.20f, false, "5b is checked). If none of these boxes is checked, you must obtain"},
    {1.82f, 0.20f, false, "this form by the due date (including extensions) of your tax return for"},
    {1.91f, 0.20f, false, "the year of the contribution (or, if earlier, the date you file that return)."},
    {2.04f, 0.20f, true, "Donor’s taxpayer identification number (TIN)."},
    {2.04f, 2.05f, false, "For your"},
    {2.13f, 0.20f, false, "protection, this form may show only the last four digits of your TIN"},
    {2.22f, 0.20f, false, "(social security number (SSN), individual taxpayer identification"},
    {2.31f, 0.20f, false, "number (ITIN), adoption taxpayer identification number (ATIN), or"},
    {2.40f, 0.20f, false, "employer identification number (EIN)). However, the issuer has"},
    {2.49f, 0.20f, false, "reported your complete TIN to the IRS."},
    {0.25f, 2.85f, true, "Box 1."},
    {0.25f, 3.16f, false, "Shows the date the charity received the donated vehicle."},
    {0.38f, 2.85f, true, "Boxes 2a–2d."},
    {0.38f, 3.44f, false, "Shows the vehicle odometer mileage reading (motor"},
    {0.47f, 2.85f, false, "vehicles only), make, model, and year of the donated vehicle."},
    {0.60f, 2.85f, true, "Box 3."},
    {0.60f, 3.16f, false, "Shows the vehicle identification number (VIN) for a motor"},
    {0.69f, 2.85f, false, "vehicle, the hull identification number for a boat, or the aircraft"},
    {0.78f, 2.85f, false, "identification number for an airplane."},
    {0.91f, 2.85f, true, "Box 4a."},
    {0.91f, 3.21f, false, "If checked, the donee has certified that the vehicle was sold in"},
    {1.00f, 2.85f, false, "an arm's length transaction between unrelated parties."},
    {1.13f, 2.85f, true, "Box 4c."},
    {1.13f, 3.21f, false, "Shows the gross proceeds the donee received from the sale of"},
    {1.22f, 2.85f, false, "the vehicle. Your deduction is generally limited to this amount. If you"},
    {1.31f, 2.85f, false, "value the vehicle at more than $500, you must attach Copy B to your"},
    {1.40f, 2.85f, false, "return."},
    {1.53f, 2.85f, true, "Box 5a."},
    {1.53f, 3.21f, false, "This box is required to be checked by the charity to certify that"},
    {1.62f, 2.85f, false, "the donated vehicle will not be sold before completion of a significant"},
    {1.71f, 2.85f, false, "intervening use or material improvement by the charity. If the box is"},
    {1.80f, 2.85f, false, "checked, you generally can take a deduction equal to the vehicle’s FMV"},
    {1.89f, 2.85f, false, "on the date of the contribution. However, if that value was more than"},
    {1.98f, 2.85f, false, "your cost or other basis, see Pub. 526."},
    {0.25f, 5.65f, true, "Box 5b."},
    {0.25f, 6.01f, false, "This box is required to be checked by the charity to"},
    {0.34f, 5.65f, false, "certify that the donated vehicle is to be transferred to a needy"},
    {0.43f, 5.65f, false, "individual in direct furtherance of the donee’s charitable purpose"},
    {0.52f, 5.65f, false, "of relieving the poor and distressed or underprivileged who are in"},
    {0.61f, 5.65f, false, "need of a means of transportation. If this box is checked, you"},
    {0.70f, 5.65f, false, "generally can take a deduction equal to the vehicle’s FMV on the"},
    {0.79f, 5.65f, false, "date of the contribution. However, if that value was more than"},
    {0.88f, 5.65f, false, "your cost or other basis, see Pub. 526."},
    {1.01f, 5.65f, true, "Box 6b."},
    {1.01f, 6.01f, false, "Shows the value of any goods or services the donee"},
    {1.10f, 5.65f, false, "provided in exchange for the vehicle. Your deduction is limited to"},
    {1.19f, 5.65f, false, "the excess of the value of the vehicle over this amount."},
    {1.32f, 5.65f, true, "Box 6c."},
    {1.32f, 6.01f, false, "Describes the goods or services the donee provided in"},
    {1.41f, 5.65f, false, "exchange for the vehicle. If checked, the goods or services"},
    {1.50f, 5.65f, false, "consisted solely of intangible religious benefits, which you do not"},
    {1.59f, 5.65f, false, "subtract from the value of the vehicle. An intangible religious"},
    {1.68f, 5.65f, false, "benefit is one provided by an organization organized exclusively"},
    {1.77f, 5.65f, false, "for religious purposes and not generally sold in a commercial"},
    {1.86f, 5.65f, false, "transaction outside a donative context."},
    {1.99f, 5.65f, true, "Box 7."},
    {1.99f, 5.96f, false, "If checked, you may not claim a deduction of more than"},
    {2.08f, 5.65f, false, "$500 for the vehicle, because the donee has certified that the"},
    {2.17f, 5.65f, false, "vehicle was not a qualified vehicle as described in the"},
    {2.26f, 5.65f, false, "instructions. For details, see Pub. 526."},
};
// clang-format on

const FormFace kFace1098C = {
    kFace,
    kFill,
    {"Instructions for Donor", 0.05f, 0.20f, 11, 6, kInstructions},
    // The PDF's instructions 0.10 in further right, a quarter inch clear of the page's edge.
    {0.0f, 0.0f, 0.0f, {}, 0.0f, 0.10f},
    {-0.18f, 0.00f, -0.18f, {}},
};

} // namespace

const FormFace& Face1098C() {
    return kFace1098C;
}
