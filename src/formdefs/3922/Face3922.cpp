// Form 3922 (Transfer of Stock Acquired Through an Employee Stock Purchase Plan Under Section
// 423(c), Rev. April 2025): the employee's Copy B with the instructions for the employee. Tops
// from the copy's top, lefts from the page's left edge.
#include "formdefs/face/Faces.h"
#include "formdefs/face/StockFormFace.h"

#include "formdefs/3922/RecordFields3922.h"

namespace {

namespace f = layout::f3922;
using enum FaceAlign;

using stock_face::Centred;

constexpr FaceItem CopyLine(float top, const char* text, bool bold = false, float size = 8) {
    return OnCopies(FaceText(top, 7.60f, text, size, bold ? FaceFont::Bold : FaceFont::Regular,
                             Right),
                    "B");
}

// clang-format off
constexpr FaceItem kCorporation[] = {
    FaceBox(0.22f, 0.25f, 1.22f, 3.65f),
    FaceText(0.25f, 0.30f, "CORPORATION'S name, street address, city or town, state or province,"),
    FaceText(0.35f, 0.30f, "country, and ZIP or foreign postal code"),
    FaceBox(1.22f, 0.25f, 1.55f, 2.10f),
    FaceText(1.25f, 0.30f, "CORPORATION'S federal identification number", 6),
    FaceBox(1.22f, 2.10f, 1.55f, 3.65f),
    FaceText(1.25f, 2.15f, "EMPLOYEE'S identification number", 6),
};

// Boxes 3 to 8, the title block and Copy B's legend.
constexpr FaceItem kBoxesAndTitle[] = {
    FaceBox(1.22f, 3.65f, 1.72f, 5.05f),
    FaceText(1.24f, 3.70f, "3"),
    FaceText(1.24f, 3.80f, "Fair market value per share"),
    FaceText(1.34f, 3.80f, "on grant date"),
    FaceText(1.52f, 3.70f, "$", 10),
    FaceBox(1.22f, 5.05f, 1.72f, 6.45f),
    FaceText(1.24f, 5.10f, "4"),
    FaceText(1.24f, 5.20f, "Fair market value per share"),
    FaceText(1.34f, 5.20f, "on exercise date"),
    FaceText(1.52f, 5.10f, "$", 10),
    FaceBox(1.72f, 3.65f, 2.05f, 5.05f),
    FaceText(1.74f, 3.70f, "5"),
    FaceText(1.74f, 3.80f, "Exercise price paid per share", 6),
    FaceText(1.87f, 3.70f, "$", 10),
    FaceBox(1.72f, 5.05f, 2.05f, 6.45f),
    FaceText(1.74f, 5.10f, "6"),
    FaceText(1.74f, 5.20f, "No. of shares transferred"),
    FaceBox(2.05f, 3.65f, 2.55f, 6.45f),
    FaceText(2.07f, 3.70f, "7"),
    FaceText(2.07f, 3.80f, "Date legal title transferred"),
    FaceBox(2.55f, 3.65f, 3.05f, 6.45f),
    FaceText(2.57f, 3.70f, "8"),
    FaceText(2.57f, 3.80f, "Exercise price per share determined as if the option was"),
    FaceText(2.67f, 3.80f, "exercised on the date shown in box 1."),
    FaceText(2.85f, 3.70f, "$", 10),
    // Title block and right column
    FaceBox(0.22f, 5.05f, 1.22f, 6.25f),
    Centred(0.25f, "OMB No. 1545-2129", 8),
    Centred(0.52f, "Form 3922", 14, true),
    Centred(0.95f, "(Rev. April 2025)", 8),
    FaceBold(0.22f, 7.60f, "Transfer of Stock", 10, Right),
    FaceBold(0.37f, 7.60f, "Acquired Through", 10, Right),
    FaceBold(0.52f, 7.60f, "an Employee", 10, Right),
    FaceBold(0.67f, 7.60f, "Stock Purchase", 10, Right),
    FaceBold(0.82f, 7.60f, "Plan Under", 10, Right),
    FaceBold(0.97f, 7.60f, "Section 423(c)", 10, Right),
    FaceLine(1.22f, 6.25f, 1.22f, 7.60f),
    CopyLine(1.27f, "Copy B", true, 9),
    CopyLine(1.42f, "For Employee", true, 9),
    CopyLine(1.58f, "This is important tax"),
    CopyLine(1.70f, "information and is"),
    CopyLine(1.82f, "being furnished to"),
    CopyLine(1.94f, "the Internal Revenue"),
    CopyLine(2.06f, "Service."),
};
// clang-format on

// The rest of Copy C's legend, where Copy B has its own.
constexpr FaceItem kCorporationCopyEnd[] = {
    LegendLine(1.89f, 7.60f, "corporation.", false, 7, "C"),
};

constexpr auto kFace =
    Joined(stock_face::kMarks, kCorporation, stock_face::kEmployeeLines, stock_face::kOptionDates,
           kBoxesAndTitle, stock_face::Footer("3922", "www.irs.gov/Form3922"),
           stock_face::kCorporationCopy, kCorporationCopyEnd,
           PrivacyNoticeLines(2.01f, 7.60f, "C", 11));

// The employee's lines, each ruled on the left and ended by the caption of the next.
constexpr FaceRect kEmployeeName = {1.55f, 0.25f, 2.06f, 3.65f};
constexpr FaceRect kEmployeeStreet = {2.06f, 0.25f, 2.39f, 3.65f};
constexpr FaceRect kEmployeeCity = {2.39f, 0.25f, 2.72f, 3.65f};

// From the fill's origin. The corporation's TIN shows in full: only the employee's may be
// truncated. The VOID mark shows on the copies that have a VOID box.

constexpr FillItem kFill[] = {
    {FillItem::Check, 0.02f, 1.85f, {f::kVoid}, "AC"},
    {FillItem::Check, 0.02f, 2.65f, {f::kCorrected}},
    // One block, so a name of two lines pushes the street down rather than print over it.
    InBox({FillItem::AddressBlock, 0.50f, 0.00f,
           {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip}},
          {0.22f, 0.25f, 1.22f, 3.65f}),
    InBox({FillItem::PayerTin, 1.38f, 0.00f, {f::kPayerTin}}, {1.22f, 0.25f, 1.55f, 2.10f}),
    InBox({FillItem::RecipientTin, 1.38f, 1.85f, {f::kRecipientTin}}, {1.22f, 2.10f, 1.55f, 3.65f}),
    InBox({FillItem::Lines, 1.74f, 0.00f, {f::kRecipientName}}, kEmployeeName),
    InBox({FillItem::Lines, 2.23f, 0.00f, {f::kRecipientStreet}}, kEmployeeStreet),
    // The city box holds one line: a Canadian address's country follows its postal code.
    CountryOnCityLine(InBox({FillItem::CityStateZip, 2.56f, 0.00f,
                             {f::kRecipientCity, f::kRecipientState, f::kRecipientZip}},
                            kEmployeeCity)),
    InBox({FillItem::Value, 2.88f, 0.00f, {f::kAccountNumber}}, {2.72f, 0.25f, 3.05f, 3.65f}),
    InBox({FillItem::Date, 0.46f, 3.70f, {f::kBox1}}, {0.22f, 3.65f, 0.72f, 5.05f}),
    InBox({FillItem::Date, 0.97f, 3.70f, {f::kBox2}}, {0.72f, 3.65f, 1.22f, 5.05f}),
    PerShare({FillItem::Amount, 1.52f, 3.70f, {f::kBox3}}),
    PerShare({FillItem::Amount, 1.52f, 5.10f, {f::kBox4}}),
    PerShare({FillItem::Amount, 1.88f, 3.65f, {f::kBox5}}),
    InBox({FillItem::Value, 1.88f, 5.15f, {f::kBox6}}, {1.72f, 5.05f, 2.05f, 6.45f}),
    InBox({FillItem::Date, 2.27f, 3.65f, {f::kBox7}}, {2.05f, 3.65f, 2.55f, 6.45f}),
    PerShare({FillItem::Amount, 2.87f, 3.65f, {f::kBox8}}),
};

// The IRS's instructions for the employee (Rev. April 2025), from the instructions top.
constexpr InstructionLine kInstructions[] = {
    {0.30f, 0.25f, false, "You have received this form because (1) your employer (or"},
    {0.45f, 0.25f, false, "its transfer agent) has recorded a first transfer of legal title"},
    {0.60f, 0.25f, false, "of stock you acquired pursuant to your exercise of an option"},
    {0.75f, 0.25f, false, "granted under an employee stock purchase plan, and (2)"},
    {0.90f, 0.25f, false, "the exercise price was less than 100% of the value of the"},
    {1.05f, 0.25f, false, "stock on the date shown in box 1 or was not fixed or"},
    {1.20f, 0.25f, false, "determinable on that date."},
    {1.39f, 0.35f, false, "No income is recognized when you exercise an option"},
    {1.54f, 0.25f, false, "under an employee stock purchase plan. However, you"},
    {1.69f, 0.25f, false, "must recognize (report) gain or loss on your tax return for"},
    {1.84f, 0.25f, false, "the year in which you sell or otherwise dispose of the stock."},
    {1.99f, 0.25f, false, "Keep this form and use it to figure the gain or loss. For more"},
    {2.14f, 0.25f, false, "information, see Pub. 525."},
    {2.33f, 0.25f, true, "Account number."},
    {2.33f, 1.44f, false, "May show an account or other unique"},
    {2.48f, 0.25f, false, "number your employer or transfer agent assigned to"},
    {2.63f, 0.25f, false, "distinguish your account."},
    {2.82f, 0.25f, true, "Box 1."},
    {2.82f, 0.71f, false, "Shows the date the option to purchase the stock"},
    {2.97f, 0.25f, false, "was granted to you."},
    {3.16f, 0.25f, true, "Box 2."},
    {3.16f, 0.71f, false, "Shows the date you exercised the option to"},
    {3.31f, 0.25f, false, "purchase the stock."},
    {0.25f, 4.20f, true, "Box 3."},
    {0.25f, 4.66f, false, "Shows the fair market value (FMV) per share"},
    {0.40f, 4.20f, false, "on the date the option to purchase the stock was"},
    {0.55f, 4.20f, false, "granted to you."},
    {0.74f, 4.20f, true, "Box 4."},
    {0.74f, 4.66f, false, "Shows the FMV per share on the date you"},
    {0.89f, 4.20f, false, "exercised the option to purchase the stock."},
    {1.08f, 4.20f, true, "Box 5."},
    {1.08f, 4.66f, false, "Shows the price paid per share on the date"},
    {1.23f, 4.20f, false, "you exercised the option to purchase the stock."},
    {1.42f, 4.20f, true, "Box 6."},
    {1.42f, 4.66f, false, "Shows the number of shares to which legal"},
    {1.57f, 4.20f, false, "title was transferred by you."},
    {1.76f, 4.20f, true, "Box 7."},
    {1.76f, 4.66f, false, "Shows the date legal title of the shares was"},
    {1.91f, 4.20f, false, "first transferred by you."},
    {2.10f, 4.20f, true, "Box 8."},
    {2.10f, 4.66f, false, "If the exercise price per share was not fixed or"},
    {2.25f, 4.20f, false, "determinable on the date entered in box 1, box 8"},
    {2.40f, 4.20f, false, "shows the exercise price per share determined as if"},
    {2.55f, 4.20f, false, "the option was exercised on the date in box 1. If the"},
    {2.70f, 4.20f, false, "exercise price per share was fixed or determinable on"},
    {2.85f, 4.20f, false, "the date shown in box 1, then box 8 will be blank."},
    {3.04f, 4.20f, true, "Future developments."},
    {3.04f, 5.69f, false, "For the latest information"},
    {3.19f, 4.20f, false, "about developments related to Form 3922 and its"},
    {3.34f, 4.20f, false, "instructions, such as legislation enacted after they"},
    {3.49f, 4.20f, false, "were published, go to www.irs.gov/Form3922."},
};
// clang-format on

const FormFace k3922 = {
    kFace,
    kFill,
    {"Instructions for Employee", 0.05f, 0.25f, 11, 10, kInstructions},
    // The PDF's face and values right of the quarter inch the printers leave unprinted, the
    // instructions a little further right.
    {0.01f, 0.0f, 0.01f, {}, 0.0f, 0.05f},
    {0.0f, -0.04f, 0.0f, {}},
};

} // namespace

const FormFace& Face3922() {
    return k3922;
}
