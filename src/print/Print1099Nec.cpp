#include "print/Print1099Nec.h"

#include "app/FormTables.h"
#include "app/FunctionsCommon.h"
#include "entry/RecordLayout.h"
#include "print/Page.h"
#include "print/PaperModule.h"
#include "print/SharedFormParts.h"

namespace f = layout::f1099nec;

namespace {

constexpr const char* kDashedRule = "- - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr const char* kWebLine = "www.irs.gov/Form1099NEC";

// A bordered box of the face; rows relative to the face top.
struct FaceBox {
    double top, bottom, left, right;
};

CPrintRegion* Box(CPage* page, double faceTop, const FaceBox& box, int fill = 0,
                  bool border = true) {
    CPrintRegion* region = page->CreateRegionInches(faceTop + box.top, box.left,
                                                    faceTop + box.bottom, box.right, fill);
    if (region && border)
        region->DrawBorder(1);
    return region;
}

void Text(CPage* page, CPrintRegion* region, double row, double column, int flags, int size,
          const char* text) {
    if (region)
        page->PrintInRegionInches(region, row, column, flags, size, text);
}

// A numbered box of the middle column: number, caption and extra texts.
struct NumberedBox {
    FaceBox box;
    const char* number;
    const char* caption;
    int captionFlags;
};

struct CopyText {
    double row;
    int flags;
    int size;
    const char* text;
};

const CopyText kCopy1[] = {
    {0.05, 65, 9, "Copy 1"}, {0.2, 65, 9, "For State Tax"}, {0.32, 65, 9, "Department"}};
const CopyText kCopyB[] = {{0.05, 65, 9, "Copy B"},
                           {0.2, 65, 9, "For Recipient"},
                           {0.36, 64, 7, "This is important tax"},
                           {0.46, 64, 7, "information and is being"},
                           {0.56, 64, 7, "furnished to the IRS. If you"},
                           {0.66, 64, 7, "are required to file a return,"},
                           {0.76, 64, 7, "a negligence penalty or other"},
                           {0.86, 64, 7, "sanction may be imposed on"},
                           {0.96, 64, 7, "you if this income is taxable"},
                           {1.06, 64, 7, "and the IRS determines that it"},
                           {1.16, 64, 7, "has not been reported."}};
const CopyText kCopy2[] = {{0.05, 65, 9, "Copy 2"},
                           {0.2, 65, 9, "To be filed with"},
                           {0.32, 65, 9, "recipient's state"},
                           {0.44, 65, 9, "income tax return,"},
                           {0.56, 65, 9, "when required."}};
const CopyText kCopyC[] = {{0.05, 65, 9, "Copy C"},         {0.25, 65, 9, "For Payer"},
                           {0.5, 64, 9, "For Privacy Act"}, {0.62, 64, 9, "and Paperwork"},
                           {0.74, 64, 9, "Reduction Act"},  {0.86, 64, 9, "Notice, see the"},
                           {0.98, 65, 9, nullptr},          {1.1, 65, 9, "Instructions for"},
                           {1.22, 65, 9, "Certain"},        {1.34, 65, 9, "Information"},
                           {1.46, 65, 9, "Returns."}};

template <size_t N>
void CopyTexts(CPage* page, CPrintRegion* region, const CopyText (&texts)[N],
               const std::string& taxYear) {
    for (const CopyText& t : texts) {
        if (!region)
            return;
        const std::string text = t.text ? std::string(t.text) : taxYear + " General";
        page->PrintPlainInRegionInches(region, t.row, 0.0, t.flags, t.size, text);
    }
}

const InstructionLine kLeftColumn[] = {
    {0.00, 0.0, 0, "You received this form instead of Form W-2 because the payer did not"},
    {0.11, 0.0, 0, "consider you an employee and did not withhold income tax or social"},
    {0.22, 0.0, 0, "security and Medicare tax."},
    {0.35, 0.1, 0, "If you believe you are an employee and cannot get the payer to correct"},
    {0.46, 0.0, 0, "this form, report the amount shown in box 1 on the line for \"Wages,"},
    {0.57, 0.0, 0, "salaries, tips, etc.\" of Form 1040, 1040-SR, or 1040-NR. You must also"},
    {0.68, 0.0, 0, "complete Form 8919 and attach it to your return."},
    {0.81, 0.1, 0, "If you are not an employee but the amount in this box is not self-"},
    {0.92, 0.0, 0, "employment (SE) income (for example, it is income from a sporadic"},
    {1.03, 0.0, 0, "activity or a hobby), report the amount shown in box 1 on the \"Other"},
    {1.14, 0.0, 0, "income\" line (on Schedule 1 (Form 1040))."},
    {1.27, 0.0, 1, "Recipient\x92s taxpayer identification number (TIN)."},
    {1.27, 2.6, 0, "For your protection, this"},
    {1.38, 0.0, 0, "form may show only the last four digits of your TIN (social security number"},
    {1.49, 0.0, 0, "(SSN), individual taxpayer identification number (ITIN), adoption taxpayer"},
    {1.60, 0.0, 0, "identification number (ATIN), or employer identification number (EIN))."},
    {1.71, 0.0, 0, "However, the issuer has reported your complete TIN to the IRS."},
    {1.84, 0.0, 1, "Account number."},
    {1.84, 1.0, 0, "May show an account or other unique number the payer"},
    {1.95, 0.0, 0, "assigned to distinguish your account."},
    {2.08, 0.0, 1, "Box 1."},
    {2.08, 0.35, 0, "Shows nonemployee compensation. If the amount in this box is SE"},
    {2.19, 0.0, 0, "income, report it on Schedule C or F (Form 1040) if a sole proprietor, or on"},
    {2.30, 0.0, 0, "Form 1065 and Schedule K-1 (Form 1065) if a partnership, and the"},
    {2.41, 0.0, 0, "recipient/partner completes Schedule SE (Form 1040)."},
};

const InstructionLine kRightColumn[] = {
    {0.00, 0.0, 0, "Note: If you are receiving payments on which no income, social security,"},
    {0.11, 0.0, 0, "and Medicare taxes are withheld, you should make estimated tax payments."},
    {0.22, 0.0, 0, "See Form 1040-ES (or Form 1040-ES (NR)). Individuals must report these"},
    {0.33, 0.0, 0, "amounts as explained in these instructions. Corporations, fiduciaries, and"},
    {0.44, 0.0, 0, "partnerships must report these amounts on the appropriate line of their"},
    {0.55, 0.0, 0, "tax returns."},
    {0.68, 0.0, 1, "Box 2."},
    {0.68, 0.35, 0, "If checked, consumer products totaling $5,000 or more were sold"},
    {0.79, 0.0, 0, "to you for resale, on a buy-sell, a deposit-commission, or other basis."},
    {0.90, 0.0, 0, "Generally, report any income from your sale of these products on"},
    {1.01, 0.0, 0, "Schedule C (Form 1040)."},
    {1.14, 0.0, 1, "Box 3."},
    {1.14, 0.35, 0, "Reserved for future use."},
    {1.27, 0.0, 1, "Box 4."},
    {1.27, 0.35, 0, "Shows backup withholding. A payer must backup withhold on"},
    {1.38, 0.0, 0, "certain payments if you did not give your TIN to the payer. See Form W-9,"},
    {1.49, 0.0, 0, "Request for Taxpayer Identification Number and Certification, for"},
    {1.60, 0.0, 0, "information on backup withholding. Include this amount on your income"},
    {1.71, 0.0, 0, "tax return as tax withheld."},
    {1.84, 0.0, 1, "Box 5-7."},
    {1.84, 0.45, 0, "State income tax withheld reporting boxes."},
};

// Each face sits 0.03 in above the default data top of its slot (0.23, 3.64 and 7.06), as the
// duplex face does: the fill starts its values 0.1 in below the data top, so from a face 0.1 in
// higher the values fall on the bottom rules of their boxes.
const PrintedCopyTraits kTraits = {
    kForm1099NEC,
    30,
    3,
    {0.2, 3.61, 7.03},
    0.2,
    0.2,
    4.25,
    false,
    false,
    &Print1099NecDrawFace,
    &Print1099NecFillRecord,
    &Print1099NecDrawInstructions,
};

} // namespace

bool Print1099NecDrawCopy(CPage* page, const std::string& taxYear, const std::string& copyName,
                          int withInstructions, int duplex, int onePerPage, int maskTins,
                          int fillOn, const std::string& selectionMask, int pageIndex,
                          double leftOffset, double topOffset1, double topOffset2,
                          double topOffset3) {
    PaperCopyRequest request;
    request.taxYear = taxYear;
    request.copyName = copyName;
    request.withInstructions = withInstructions;
    request.duplex = duplex;
    request.onePerPage = onePerPage;
    request.maskTins = maskTins;
    request.fillOn = fillOn;
    request.selectionMask = selectionMask;
    request.pageIndex = pageIndex;
    request.leftOffset = leftOffset;
    request.topOffset1 = topOffset1;
    request.topOffset2 = topOffset2;
    request.topOffset3 = topOffset3;
    return DrawPrintedCopy(page, request, kTraits);
}

bool Print1099NecDrawMailingPage(CPage* page, const std::string& selectionMask, int pageIndex) {
    return DrawDuplexMailingPage(
        page, kForm1099NEC, kTraits.columns,
        {f::kPayerName, f::kPayerStreet, f::kPayerCity, f::kPayerState, f::kPayerZip},
        {f::kRecipientName, f::kRecipientStreet, f::kRecipientCity, f::kRecipientState,
         f::kRecipientZip},
        selectionMask, pageIndex);
}

void Print1099NecDrawFace(CPage* page, double y, const std::string& copyCode,
                          const std::string& taxYear) {
    DrawCorrectedHeader(page, y, copyCode, "7171");
    page->SetFont(kFormFace);

    CPrintRegion* r = Box(page, y, {0.22, 1.22, 0.25, 3.65});
    Text(page, r, 0.02, 0.05, 0, 7,
         "PAYER'S name, street address, city or town, state or province, country, ZIP");
    Text(page, r, 0.12, 0.05, 0, 7, "or foreign postal code, and telephone no.");
    r = Box(page, y, {1.22, 1.55, 0.25, 1.95});
    Text(page, r, 0.02, 0.05, 0, 7, "PAYER'S TIN");
    r = Box(page, y, {1.22, 1.55, 1.95, 3.65});
    Text(page, r, 0.02, 0.05, 0, 7, "RECIPIENT'S TIN");
    r = Box(page, y, {1.55, 2.71, 0.25, 3.65});
    Text(page, r, 0.02, 0.05, 0, 7,
         "RECIPIENT'S name, street address, city or town, state or province, country, ZIP ");
    r = Box(page, y, {2.71, 3.06, 0.25, 3.65});
    Text(page, r, 0.02, 0.05, 0, 7, "Account number (see instructions)");

    Box(page, y, {0.22, 1.22, 3.65, 5.05}, 2);

    r = Box(page, y, {0.22, 1.22, 5.05, 6.05});
    Text(page, r, 0.05, 0.0, 128, 7, "OMB No. 1545-0116");
    Text(page, r, 0.31, 0.08, 0, 7, "Form");
    Text(page, r, 0.28, 0.35, 1, 9, "1099-NEC");
    Text(page, r, 0.52, 0.0, 128, 7, "(Rev. April 2025)");
    page->DrawLineInches(y + 0.88, 5.05, y + 0.88, 6.05, 1, 0);
    Text(page, r, 0.70, 0.0, 128, 7, "For calendar year");
    if (r)
        page->PrintPlainInRegionInches(r, 0.84, 0.4, 0, 7, taxYear);
    page->DrawLineInches(y + 1.19, 5.37, y + 1.19, 5.77, 1, 0);

    r = Box(page, y, {0.22, 1.22, 6.05, 7.55}, 0, false);
    Text(page, r, 0.3, 0.0, 65, 12, "Nonemployee");
    Text(page, r, 0.5, 0.0, 65, 12, "Compensation");
    page->DrawLineInches(y + 1.22, 6.05, y + 1.22, 7.55, 1, 0);

    const NumberedBox boxes[] = {
        {{1.22, 1.55, 3.65, 6.25}, "1", "Nonemployee compensation", 0},
        {{1.55, 1.88, 3.65, 6.25}, "2", "Payer made direct sales totaling $5,000 or more of", 0},
        {{1.88, 2.21, 3.65, 6.25}, "3", "Excess golden parachute payments", 1},
        {{2.21, 2.55, 3.65, 6.25}, "4", "Federal income tax withheld", 1},
        {{2.55, 3.06, 3.65, 4.95}, "5", "State tax withheld", 0},
        {{2.55, 3.06, 4.95, 6.25}, "6", "State/Payer's state no.", 0},
    };
    for (const NumberedBox& b : boxes) {
        r = Box(page, y, b.box);
        Text(page, r, 0.02, 0.05, 1, 7, b.number);
        Text(page, r, 0.02, 0.15, b.captionFlags, 7, b.caption);
        const std::string number = b.number;
        if (number == "1") {
            Text(page, r, 0.15, 0.05, 0, 9, "$");
        } else if (number == "2") {
            Text(page, r, 0.12, 0.15, 0, 7, "consumer products to recipient for resale");
            if (r)
                page->CheckBoxInRegionInches(r, "", 0, 0.1, 2.42, 9, 0, 1, 0, 0x600);
        } else if (number == "3") {
            Text(page, r, 0.16, 0.05, 0, 10, "$");
        } else if (number == "4") {
            Text(page, r, 0.17, 0.05, 0, 10, "$");
            if (copyCode == "B")
                page->DrawBoxInches(y + b.box.top, b.box.left, y + b.box.bottom, b.box.right, 3, 0,
                                    0);
        } else if (number == "5") {
            Text(page, r, 0.14, 0.05, 0, 9, "$");
            Text(page, r, 0.34, 0.05, 0, 9, "$");
            Text(page, r, 0.27, 0.0, 0, 6, kDashedRule);
        } else {
            Text(page, r, 0.27, 0.0, 0, 6, kDashedRule);
        }
    }

    r = Box(page, y, {1.22, 2.55, 6.25, 7.55}, 0, false);
    if (copyCode == "1")
        CopyTexts(page, r, kCopy1, taxYear);
    else if (copyCode == "B")
        CopyTexts(page, r, kCopyB, taxYear);
    else if (copyCode == "2")
        CopyTexts(page, r, kCopy2, taxYear);
    else if (copyCode == "C")
        CopyTexts(page, r, kCopyC, taxYear);

    r = Box(page, y, {2.55, 3.06, 6.25, 7.55}, 0, false);
    Text(page, r, 0.02, 0.05, 1, 7, "7");
    Text(page, r, 0.02, 0.15, 0, 7, "State income");
    Text(page, r, 0.14, 0.05, 0, 9, "$");
    Text(page, r, 0.34, 0.05, 0, 9, "$");
    Text(page, r, 0.27, 0.0, 0, 6, kDashedRule);
    page->DrawLineInches(y + 2.55, 6.25, y + 2.55, 7.55, 1, 0);
    page->DrawLineInches(y + 3.06, 6.25, y + 3.06, 7.55, 1, 0);

    DrawFormFooterMiscNec(page, y + 3.06, 7.0, copyCode, "1099-NEC", "(Rev. 4-2025)",
                          "Cat. No. 72590N", kWebLine);
}

void Print1099NecFillRecord(CPage* page, const std::string& copyCode, int maskTins, int formIndex,
                            double dataTop, double dataLeft, int pointSize, int cell) {
    const double y = dataTop + 0.1;
    const double x = dataLeft;
    auto text = [&](int field) { return GetFormStoreText(formIndex, cell + field); };
    auto value = [&](double row, double column, const std::string& v) {
        page->PrintPlainInches(row, column, 0, pointSize, v);
    };
    if (GetFormStoreInt(formIndex, cell + f::kVoid) != 0 && copyCode == "C")
        value(y - 0.07, x + 1.85, "X");
    if (GetFormStoreInt(formIndex, cell + f::kCorrected) != 0)
        value(y - 0.07, x + 2.65, "X");

    const std::string payerBlock =
        ReplaceBars(text(f::kPayerName), "\r") + "\r\n" + ReplaceBars(text(f::kPayerStreet), "\r") +
        "\r\n" +
        ReplaceBars(PrintCityStateZip(formIndex, cell + f::kPayerCity, cell + f::kPayerState,
                                      cell + f::kPayerZip),
                    "\r") +
        "\r\n" + text(f::kPayerPhone);
    value(y + 0.4, x, payerBlock);
    value(y + 1.25, x + 0.05, text(f::kPayerTin));
    value(y + 1.25, x + 1.8,
          maskTins != 0 ? GetFormStoreMaskedTin(formIndex, cell + f::kRecipientTin)
                        : text(f::kRecipientTin));
    const std::string recipientBlock =
        ReplaceBars(text(f::kRecipientName) + "\r\n" + text(f::kRecipientStreet) + "\r\n" +
                        PrintCityStateZip(formIndex, cell + f::kRecipientCity,
                                          cell + f::kRecipientState, cell + f::kRecipientZip),
                    "\r");
    value(y + 1.73, x, recipientBlock);
    value(y + 2.75, x, text(f::kAccountNumber));
    value(y + 1.25, x + 3.7, text(f::kBox1));
    if (GetFormStoreInt(formIndex, cell + f::kBox2) != 0)
        value(y + 1.52, x + 5.81, "X");
    value(y + 1.93, x + 3.7, text(f::kBox3));
    value(y + 2.25, x + 3.7, text(f::kBox4));
    value(y + 2.61, x + 3.6, text(f::kBox5Line1));
    value(y + 2.8, x + 3.6, text(f::kBox5Line2));
    value(y + 2.61, x + 4.8, text(f::kBox6Line1));
    value(y + 2.8, x + 4.8, text(f::kBox6Line2));
    value(y + 2.61, x + 6.2, text(f::kBox7Line1));
    value(y + 2.8, x + 6.2, text(f::kBox7Line2));
}

void Print1099NecDrawInstructions(CPage* page, double top, const std::string& /*taxYear*/) {
    page->SetFont(kFormFace);
    CPrintRegion* title = page->CreateRegionInches(top, 0.15, top + 0.25, 4.1, 0);
    if (title)
        page->PrintInRegionInches(title, 0.05, 0.0, 1, 12, "Instructions for Recipient");
    PrintInstructionLines(page, page->CreateRegionInches(top + 0.25, 0.15, top + 3.75, 4.1, 0),
                          kLeftColumn, 8);
    PrintInstructionLines(page, page->CreateRegionInches(top + 0.25, 4.1, top + 3.75, 7.85, 0),
                          kRightColumn, 8);
}
