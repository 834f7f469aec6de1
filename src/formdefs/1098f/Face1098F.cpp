// Form 1098-F (Fines, Penalties, and Other Amounts, Rev. April 2025): Copy B (its legend is
// fixed) and the payer instructions.
#include "formdefs/face/CopyLegends.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1098f/RecordFields1098F.h"

namespace {

namespace f = layout::f1098f;
using enum FaceAlign;

constexpr FaceRect kFiler{0.22f, 0.42f, 1.24f, 3.82f};
constexpr FaceRect kFilerTin{1.24f, 0.42f, 1.57f, 2.12f};
constexpr FaceRect kPayerTin{1.24f, 2.12f, 1.57f, 3.82f};
constexpr FaceRect kPayer{1.57f, 0.42f, 2.75f, 3.82f}; // closed by its neighbours
constexpr FaceRect kBox1{0.22f, 3.82f, 0.55f, 5.22f};
constexpr FaceRect kBox2{0.55f, 3.82f, 0.96f, 5.22f};
constexpr FaceRect kBox3{0.96f, 3.82f, 1.38f, 5.22f};
constexpr FaceRect kBox4{1.38f, 3.82f, 1.72f, 5.22f};
constexpr FaceRect kBox5{1.24f, 5.22f, 1.72f, 6.62f};
constexpr FaceRect kBox6{1.72f, 3.82f, 2.06f, 6.62f};
constexpr FaceRect kBox7{2.06f, 3.82f, 2.40f, 6.62f};
constexpr FaceRect kBox8{2.40f, 3.82f, 2.75f, 6.62f};
constexpr FaceRect kBox9{2.75f, 3.82f, 3.08f, 5.22f};

// clang-format off
constexpr FaceItem kItems[] = {
    FaceCheckBox(0.05f, 3.21f, 0.15f),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED (if checked)", 8), "B"),
    OnCopies(FaceText(0.06f, 3.41f, "CORRECTED", 8), "C"),
    OnCopies(FaceCheckBox(0.05f, 2.41f, 0.15f), "C"),
    OnCopies(FaceText(0.06f, 2.61f, "VOID", 8), "C"),
    InBlock(FaceBox(kFiler)),
    InBlock(FaceText(0.24f, 0.47f, "FILER’S name, street address, city or town, state or province, country, ZIP")),
    InBlock(FaceText(0.36f, 0.47f, "or foreign postal code, and telephone number")),
    InBlock(FaceBox(kFilerTin)),
    InBlock(FaceText(1.26f, 0.47f, "FILER'S TIN")),
    InBlock(FaceBox(kPayerTin)),
    InBlock(FaceText(1.26f, 2.17f, "PAYER'S TIN")),
    InBlock(FaceLine(1.57f, 0.42f, 2.75f, 0.42f)),
    InBlock(FaceText(1.59f, 0.47f, "PAYER'S name, street address, city or town, state or province, country, ZIP")),
    InBlock(FaceText(1.71f, 0.47f, "or foreign postal code")),
    FaceShaded(2.75f, 0.42f, 3.08f, 3.82f),
    FaceBox(kBox1),
    FaceBold(0.24f, 3.87f, "1"),
    FaceText(0.24f, 3.97f, "Total amount required to be paid", 6),
    FaceText(0.37f, 3.87f, "$", 10),
    FaceBox(kBox2),
    FaceBold(0.57f, 3.87f, "2"),
    FaceText(0.57f, 3.97f, "Amount to be paid for", 6),
    FaceText(0.68f, 3.97f, "violation or potential violation", 6),
    FaceText(0.80f, 3.87f, "$", 10),
    FaceBox(kBox3),
    FaceBold(0.98f, 3.87f, "3"),
    FaceText(0.98f, 3.97f, "Restitution/remediation"),
    FaceText(1.09f, 3.97f, "amount"),
    FaceText(1.21f, 3.87f, "$", 10),
    FaceBox(kBox4),
    FaceBold(1.40f, 3.87f, "4"),
    FaceText(1.40f, 3.97f, "Compliance amount"),
    FaceText(1.56f, 3.87f, "$", 10),
    FaceBox(0.22f, 5.22f, 1.24f, 6.22f),
    FaceLine(0.88f, 5.22f, 0.88f, 6.22f),
    FaceLine(1.19f, 5.47f, 1.19f, 5.97f),
    FaceLine(1.24f, 6.22f, 1.24f, 7.72f),
    FaceText(0.27f, 5.72f, "OMB No. 1545-2284", 7, FaceFont::Regular, Center),
    FaceText(0.51f, 5.31f, "Form", 8),
    FaceBold(0.47f, 5.61f, "1098-F", 13),
    FaceText(0.74f, 5.72f, "(Rev. April 2025)", 7, FaceFont::Regular, Center),
    FaceText(0.92f, 5.72f, "For calendar year", 7, FaceFont::Regular, Center),
    FaceText(1.07f, 5.62f, "{year}"),
    FaceBold(0.52f, 7.72f, "Fines, Penalties, and", 10, Right),
    FaceBold(0.72f, 7.72f, "Other Amounts", 10, Right),
    FaceBox(kBox5),
    FaceBold(1.26f, 5.27f, "5"),
    FaceText(1.26f, 5.37f, "Date of order/agreement"),
    FaceBox(kBox6),
    FaceBold(1.74f, 3.87f, "6"),
    FaceText(1.74f, 3.97f, "Court or entity"),
    FaceBox(kBox7),
    FaceBold(2.08f, 3.87f, "7"),
    FaceText(2.08f, 3.97f, "Case number"),
    FaceBox(kBox8),
    FaceBold(2.42f, 3.87f, "8"),
    FaceText(2.42f, 3.97f, "Case name or name of parties to suite, order, or agreement"),
    FaceBox(kBox9),
    FaceBold(2.77f, 3.87f, "9"),
    FaceText(2.77f, 3.97f, "Code"),
    FaceLine(3.08f, 3.82f, 3.08f, 5.22f),
    FaceShaded(2.75f, 5.22f, 3.08f, 6.62f),
    OnCopies(FaceBold(1.29f, 7.72f, "Copy B", 9, Right), "B"),
    OnCopies(FaceBold(1.64f, 7.72f, "For Payer", 9, Right), "B"),
    OnCopies(FaceText(2.00f, 7.72f, "This is important tax", 8, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.12f, 7.72f, "information and is", 8, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.24f, 7.72f, "being furnished to", 8, FaceFont::Regular, Right), "B"),
    OnCopies(FaceText(2.36f, 7.72f, "the IRS.", 8, FaceFont::Regular, Right), "B"),
    FaceLine(3.08f, 6.62f, 3.08f, 7.72f),
    FaceText(3.13f, 0.52f, "Form", 8),
    FaceBold(3.11f, 0.79f, "1098-F", 10),
    FaceText(3.13f, 1.32f, "(Rev. 4-2025)"),
    OnCopies(FaceText(3.12f, 2.37f, "(keep for your records)", 9), "B"),
    OnCopies(FaceText(3.13f, 4.02f, "www.irs.gov/Form1098F"), "B"),
    FaceText(3.13f, 7.72f, "Department of the Treasury - Internal Revenue Service", 7,
             FaceFont::Regular, Right),
    // The other copies' legends, where Copy B has its own.
    OnCopies(FaceBold(1.29f, 7.72f, "Copy C", 9, Right), "C"),
    OnCopies(FaceBold(1.44f, 7.72f, "For Filer", 9, Right), "C"),
};

constexpr auto kFace = Joined(kItems, PrivacyNoticeLines(1.67f, 7.72f, "C"));

// From the data offsets.
constexpr FillItem kFill[] = {
    InBox({FillItem::Check, 0.03f, 2.95f, {f::kCorrected}}, {0.05f, 3.21f, 0.20f, 3.36f}),
    InBox({FillItem::Check, 0.03f, 2.15f, {f::kVoid}, "C"}, {0.05f, 2.41f, 0.20f, 2.56f}),
    InBox({FillItem::AddressWithPhone, 0.55f, 0.20f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip,
            f::kPayerPhone}}, kFiler),
    InBox({FillItem::PayerTin, 1.38f, 0.20f, {f::kPayerTin}}, kFilerTin),
    InBox({FillItem::RecipientTin, 1.38f, 1.90f, {f::kRecipientTin}}, kPayerTin),
    InBox({FillItem::AddressBlock, 1.85f, 0.20f,
           {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState,
            f::kRecipientZip}}, kPayer),
    InBox({FillItem::Amount, 0.38f, 3.70f, {f::kBox1}}, kBox1),
    InBox({FillItem::Amount, 0.79f, 3.70f, {f::kBox2}}, kBox2),
    InBox({FillItem::Amount, 1.20f, 3.70f, {f::kBox3}}, kBox3),
    InBox({FillItem::Amount, 1.52f, 3.70f, {f::kBox4}}, kBox4),
    InBox({FillItem::Date, 1.45f, 5.10f, {f::kBox5}}, kBox5),
    InBox({FillItem::Value, 1.86f, 3.60f, {f::kBox6}}, kBox6),
    InBox({FillItem::Value, 2.20f, 3.60f, {f::kBox7}}, kBox7),
    InBox({FillItem::Value, 2.55f, 3.60f, {f::kBox8}}, kBox8),
    InBox({FillItem::Value, 2.87f, 3.60f, {f::kBox9}}, kBox9),
};

constexpr InstructionLine kInstructions[] = {
    {0.30f, 2.30f, false, "This statement has been furnished to you by a government,"},
    {0.44f, 2.30f, false, "governmental entity, or nongovernmental entity regarding a suit, court order,"},
    {0.58f, 2.30f, false, "or an agreement with respect to a violation or potential violation of law."},
    {0.72f, 2.30f, false, "Retain this statement for your records."},
    {0.92f, 2.30f, true, "Payer’s taxpayer identification number (TIN)."},
    {0.92f, 5.08f, false, "For your"},
    {1.06f, 2.30f, false, "protection, this form may show only the last four digits of your"},
    {1.20f, 2.30f, false, "TIN (social security number (SSN), individual taxpayer"},
    {1.34f, 2.30f, false, "identification number (ITIN), adoption taxpayer identification"},
    {1.48f, 2.30f, false, "number (ATIN), or employer identification number (EIN))."},
    {1.62f, 2.30f, false, "However, the issuer has reported your complete TIN to the IRS."},
    {1.82f, 2.30f, true, "Box 1."},
    {1.82f, 2.80f, false, "Shows the aggregate amount required to be paid under the"},
    {1.96f, 2.30f, false, "suit, order, or agreement if the amount equals or exceeds $50,000."},
    {2.16f, 2.30f, true, "Box 2."},
    {2.16f, 2.80f, false, "Shows the total amount required to be paid in relation to the"},
    {2.30f, 2.30f, false, "violation or potential violation of law as stated in the suit, order, or agreement."},
    {2.50f, 2.30f, true, "Box 3."},
    {2.50f, 2.80f, false, "Shows the amount identified in the suit, order, or agreement"},
    {2.64f, 2.30f, false, "to be paid as restitution or remediation."},
    {2.84f, 2.30f, true, "Box 4."},
    {2.84f, 2.80f, false, "Shows the amount identified in the suit, order, or agreement"},
    {2.98f, 2.30f, false, "to be paid to come into compliance with a law."},
    {3.18f, 2.30f, true, "Box 5."},
    {3.18f, 2.80f, false, "Shows the date the suit, order, or agreement became binding"},
    {3.32f, 2.30f, false, "under applicable law."},
    {3.52f, 2.30f, true, "Box 6."},
    {3.52f, 2.80f, false, "Shows the name of the court, or any other entity, that entered"},
    {3.66f, 2.30f, false, "the order or approved the agreement, if applicable."},
    {3.86f, 2.30f, true, "Box 7."},
    {3.86f, 2.80f, false, "Shows the case number associated with the order or an"},
    {4.00f, 2.30f, false, "agreement, if applicable."},
    {4.20f, 2.30f, true, "Box 8."},
    {4.20f, 2.80f, false, "Provides a case name or names of the parties to the suit,"},
    {4.34f, 2.30f, false, "order, or agreement."},
    {4.54f, 2.30f, true, "Box 9."},
    {4.54f, 2.80f, false, "Code."},
    {4.72f, 2.30f, false, "A"},
    {4.72f, 2.48f, false, "—"},
    {4.72f, 2.70f, false, "Multiple payments."},
    {4.90f, 2.30f, false, "B"},
    {4.90f, 2.48f, false, "—"},
    {4.90f, 2.70f, false, "Multiple payers."},
    {5.08f, 2.30f, false, "C"},
    {5.08f, 2.48f, false, "—"},
    {5.08f, 2.70f, false, "Multiple payees."},
    {5.26f, 2.30f, false, "D"},
    {5.26f, 2.48f, false, "—"},
    {5.26f, 2.70f, false, "Provision of services or provision of property required."},
    {5.44f, 2.30f, false, "E"},
    {5.44f, 2.48f, false, "—"},
    {5.44f, 2.70f, false, "Payment amount not identified."},
};
// clang-format on

// On paper the filer's block starts 0.10 in higher: a name broken by "|" gives it five
// lines, which end inside the box only from there.
constexpr FillOverride kPaperFill[] = {
    {f::kPayerName, 0.45f, 0.00f},
};

const FormFace kFace1098F = {
    kFace,
    kFill,
    {"Instructions for Payer", 0.05f, 2.30f, 13, 9, kInstructions},
    {},
    {-0.20f, 0.00f, -0.20f, kPaperFill},
};

} // namespace

const FormFace& Face1098F() {
    return kFace1098F;
}
