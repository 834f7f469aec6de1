// Form 3921 (Exercise of an Incentive Stock Option Under Section 422(b), Rev. April 2025): the
// employee's Copy B with the instructions for the employee. Tops from the copy's top, lefts from
// the page's left edge.
#include "formdefs/face/Faces.h"
#include "formdefs/face/StockFormFace.h"

#include "formdefs/3921/RecordFields3921.h"

namespace {

namespace f = layout::f3921;
using enum FaceAlign;

using stock_face::Centred;

constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 7) {
    return OnCopies(FaceText(top, 7.60f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kTransferor[] = {
    FaceBox(0.22f, 0.25f, 1.22f, 3.65f),
    FaceText(0.25f, 0.30f, "TRANSFEROR'S name, street address, city or town, state or province, "),
    FaceText(0.35f, 0.30f, "country, and ZIP or foreign postal code"),
    FaceBox(1.22f, 0.25f, 1.55f, 2.05f),
    FaceText(1.25f, 0.30f, "TRANSFEROR'S TIN"),
    FaceBox(1.22f, 2.05f, 1.55f, 3.65f),
    FaceText(1.25f, 2.10f, "EMPLOYEE'S TIN"),
};

// Boxes 3 to 6, the title block and Copy B's legend.
constexpr FaceItem kBoxesAndTitle[] = {
    FaceBox(1.22f, 3.65f, 1.72f, 5.05f),
    FaceText(1.24f, 3.70f, "3"),
    FaceText(1.24f, 3.80f, "Exercise price per share"),
    FaceText(1.52f, 3.70f, "$", 10),
    FaceBox(1.22f, 5.05f, 1.72f, 6.45f),
    FaceText(1.24f, 5.10f, "4"),
    FaceText(1.24f, 5.20f, "Fair market value per"),
    FaceText(1.35f, 5.20f, "share on exercise date"),
    FaceText(1.52f, 5.10f, "$", 10),
    FaceBox(1.72f, 3.65f, 2.05f, 5.05f),
    FaceText(1.74f, 3.70f, "5"),
    FaceText(1.74f, 3.80f, "No. of shares transferred"),
    FaceShaded(1.72f, 5.05f, 2.05f, 6.45f),
    FaceBox(2.05f, 3.65f, 3.05f, 6.45f),
    FaceText(2.07f, 3.70f, "6"),
    FaceText(2.07f, 3.80f, "If other than TRANSFEROR, name, address and TIN of"),
    FaceText(2.18f, 3.80f, "corporation whose stock is being transferred"),
    // Title block and right column
    FaceBox(0.22f, 5.05f, 1.22f, 6.25f),
    Centred(0.25f, "OMB No. 1545-2129", 8),
    Centred(0.52f, "Form 3921", 14, true),
    Centred(0.92f, "(Rev. April 2025)", 8),
    FaceBold(0.22f, 7.60f, "Exercise of an", 11, Right),
    FaceBold(0.40f, 7.60f, "Incentive Stock", 11, Right),
    FaceBold(0.58f, 7.60f, "Option Under", 11, Right),
    FaceBold(0.76f, 7.60f, "Section 422(b)", 11, Right),
    FaceLine(1.22f, 6.25f, 1.22f, 7.60f),
    CopyLine(1.27f, "Copy B", true, 9),
    CopyLine(1.42f, "For Employee", true, 9),
    CopyLine(1.58f, "This is important tax"),
    CopyLine(1.69f, "information and is"),
    CopyLine(1.80f, "being furnished to the"),
    CopyLine(1.91f, "Internal Revenue"),
    CopyLine(2.02f, "Service. If you are"),
    CopyLine(2.13f, "required to file a return,"),
    CopyLine(2.24f, "a negligence penalty or"),
    CopyLine(2.35f, "other sanction may be"),
    CopyLine(2.46f, "imposed on you if this"),
    CopyLine(2.57f, "item is required to be"),
    CopyLine(2.68f, "reported and the IRS"),
    CopyLine(2.79f, "determines that it has"),
    CopyLine(2.90f, "not been reported."),
};

// The rest of Copy C's legend and Copy D's heading, where Copy B has its own.
constexpr FaceItem kOtherCopies[] = {
    LegendLine(1.89f, 7.60f, "corporation whose", false, 7, "C"),
    LegendLine(2.01f, 7.60f, "stock has been", false, 7, "C"),
    LegendLine(2.13f, 7.60f, "transferred under", false, 7, "C"),
    LegendLine(2.25f, 7.60f, "Section 422(b).", false, 7, "C"),
    LegendLine(1.27f, 7.60f, "Copy D", true, 9, "D"),
    LegendLine(1.42f, 7.60f, "For Transferor", true, 9, "D"),
};
// clang-format on

constexpr auto kFace =
    Joined(stock_face::kMarks, kTransferor, stock_face::kEmployeeLines, stock_face::kOptionDates,
           kBoxesAndTitle, stock_face::Footer("3921", "www.irs.gov/Form3921"),
           stock_face::kCorporationCopy, kOtherCopies, PrivacyNoticeLines(1.65f, 7.60f, "D"));

// The employee's lines, each ruled on the left and ended by the caption of the next.
constexpr FaceRect kEmployeeName = {1.55f, 0.25f, 2.06f, 3.65f};
constexpr FaceRect kEmployeeStreet = {2.06f, 0.25f, 2.39f, 3.65f};
constexpr FaceRect kEmployeeCity = {2.39f, 0.25f, 2.72f, 3.65f};

// From the fill's origin. The transferor's TIN shows in full: only the employee's may be
// truncated. The VOID mark shows on the copies that have a VOID box.

constexpr FillItem kFill[] = {
    {FillItem::Check, 0.02f, 1.85f, {f::kVoid}, "AC"},
    // In 7 points the mark keeps inside its square both in the printed slots of three to a page
    // and on the printed duplex copy, whose face stands 0.06 in lower against the values.
    FillSized({FillItem::Check, 0.02f, 2.65f, {f::kCorrected}}, 7),
    // One block, so a name of two lines pushes the street down rather than print over it.
    InBox({FillItem::AddressBlock, 0.50f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip}},
          {0.22f, 0.25f, 1.22f, 3.65f}),
    InBox({FillItem::PayerTin, 1.38f, 0.00f, {f::kPayerTin}}, {1.22f, 0.25f, 1.55f, 2.05f}),
    InBox({FillItem::RecipientTin, 1.38f, 1.85f, {f::kRecipientTin}}, {1.22f, 2.05f, 1.55f, 3.65f}),
    InBox({FillItem::Lines, 1.72f, 0.00f, {f::kRecipientName}}, kEmployeeName),
    InBox({FillItem::Lines, 2.22f, 0.00f, {f::kRecipientStreet}}, kEmployeeStreet),
    // In 7 points a "y" or "p" of the city keeps off the rule below it on the copies of three
    // to a page, and its capitals off the caption on the duplex copy, whose face stands lower.
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(FillSized(InBox({FillItem::CityStateZip, 2.55f, 0.00f,
                                       {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                                      kEmployeeCity),
                                7.0f)),
    InBox({FillItem::Value, 2.87f, 0.00f, {f::kAccountNumber}}, {2.72f, 0.25f, 3.05f, 3.65f}),
    InBox({FillItem::Date, 0.46f, 3.65f, {f::kBox1}}, {0.22f, 3.65f, 0.72f, 5.05f}),
    InBox({FillItem::Date, 0.97f, 3.65f, {f::kBox2}}, {0.72f, 3.65f, 1.22f, 5.05f}),
    PerShare({FillItem::Amount, 1.53f, 3.65f, {f::kBox3}}),
    PerShare({FillItem::Amount, 1.53f, 5.05f, {f::kBox4}}),
    InBox({FillItem::Value, 1.88f, 3.65f, {f::kBox5}}, {1.72f, 3.65f, 2.05f, 5.05f}),
    InBox({FillItem::Lines, 2.31f, 3.55f, {f::kBox6}}, {2.05f, 3.65f, 3.05f, 6.45f}),
};

// The IRS's instructions for the employee (Rev. April 2025), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.25f, false, "You have received this form because your employer (or"},
    {0.45f, 0.25f, false, "transfer agent) transferred your employer’s stock to you"},
    {0.60f, 0.25f, false, "pursuant to your exercise of an incentive stock option (ISO)."},
    {0.75f, 0.25f, false, "You must recognize (report) gain or loss on your tax return"},
    {0.90f, 0.25f, false, "for the year in which you sell or otherwise dispose of the"},
    {1.05f, 0.25f, false, "stock. Keep this form and use it to figure the gain or loss."},
    {1.20f, 0.25f, false, "For more information, see Pub. 525, Taxable and"},
    {1.35f, 0.25f, false, "Nontaxable Income."},
    {1.54f, 0.35f, false, "When you exercise an ISO, you may have to include in"},
    {1.69f, 0.25f, false, "alternative minimum taxable income a portion of the fair"},
    {1.84f, 0.25f, false, "market value of the stock acquired through the exercise of"},
    {1.99f, 0.25f, false, "the option. For more information, see Form 6251,"},
    {2.14f, 0.25f, false, "Alternative Minimum Tax—Individuals, and its instructions."},
    {2.33f, 0.25f, true, "Employee’s taxpayer identification number (TIN)."},
    {2.33f, 3.52f, false, "For"},
    {2.48f, 0.25f, false, "your protection, this form may show only the last four digits"},
    {2.63f, 0.25f, false, "of your social security number (SSN), individual taxpayer"},
    {2.78f, 0.25f, false, "identification number (ITIN), or adoption taxpayer"},
    {2.93f, 0.25f, false, "identification number (ATIN). However, the employer has"},
    {3.08f, 0.25f, false, "reported your complete TIN to the IRS."},
    {0.25f, 4.20f, true, "Account number."},
    {0.25f, 5.39f, false, "May show an account or other"},
    {0.40f, 4.20f, false, "unique number your employer or transfer agent"},
    {0.55f, 4.20f, false, "assigned to distinguish your account."},
    {0.74f, 4.20f, true, "Box 1."},
    {0.74f, 4.66f, false, "Shows the date the option to purchase the"},
    {0.89f, 4.20f, false, "stock was granted to you."},
    {1.08f, 4.20f, true, "Box 2."},
    {1.08f, 4.66f, false, "Shows the date you exercised the option to"},
    {1.23f, 4.20f, false, "purchase the stock."},
    {1.42f, 4.20f, true, "Box 3."},
    {1.42f, 4.66f, false, "Shows the exercise price per share of stock."},
    {1.61f, 4.20f, true, "Box 4."},
    {1.61f, 4.66f, false, "Shows the fair market value (FMV) of a share"},
    {1.76f, 4.20f, false, "of stock on the date the option was exercised."},
    {1.95f, 4.20f, true, "Box 5."},
    {1.95f, 4.66f, false, "Shows the number of shares of stock"},
    {2.10f, 4.20f, false, "transferred to you pursuant to the exercise of the"},
    {2.25f, 4.20f, false, "option."},
    {2.44f, 4.20f, true, "Box 6."},
    {2.44f, 4.66f, false, "Shows the name, address, and TIN of the"},
    {2.59f, 4.20f, false, "corporation whose stock is being transferred (if other"},
    {2.74f, 4.20f, false, "than the corporation shown in TRANSFEROR boxes"},
    {2.89f, 4.20f, false, "in the upper left corner of the form)."},
    {3.08f, 4.20f, true, "Future developments."},
    {3.08f, 5.69f, false, "For the latest information"},
    {3.23f, 4.20f, false, "about developments related to Form 3921 and its"},
    {3.38f, 4.20f, false, "instructions, such as legislation enacted after they"},
    {3.53f, 4.20f, false, "were published, go to www.irs.gov/Form3921."},
};
// clang-format on

const FormFace k3921 = {
    kFace,
    kFill,
    {"Instructions for Employee", 0.05f, 0.25f, 11, 10, kInstructions},
    // The PDF's face and values right of the quarter inch the printers leave unprinted, the
    // instructions a little further right.
    {0.01f, 0.0f, 0.01f, {}, 0.0f, 0.05f},
    {0.0f, -0.04f, 0.0f, {}},
};

} // namespace

const FormFace& Face3921() {
    return k3921;
}
