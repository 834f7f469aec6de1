#include "formdefs/1096/Print1096.h"

#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/SharedFormParts.h"

namespace f = form1096;

namespace {

// The box-6 marks of the paper page are laid out from this left offset.
constexpr double kDefaultLeft = 0.70;

// The view stores a check box's state with the item; a text of its own counts too.
bool ItemChecked(int item) {
    if (const CViewData* store = GetFormViewData(FormId::F1096))
        if (const auto viewItem = store->GetAt(item))
            if (viewItem->GetCheck() != 0)
                return true;
    return GetFormStoreInt(FormId::F1096, item) != 0;
}

// The Form 1096 view's items as one page's values, as the view holds them.
std::vector<std::string> ViewValues() {
    std::vector<std::string> values(f::kFieldCount);
    for (int item = f::kFilerName; item <= f::kTotalReported; ++item)
        values[static_cast<size_t>(item)] = GetFormStoreText(FormId::F1096, item);
    for (int item = f::kFirstRowBoxes; item <= f::kThirdRowBox; ++item)
        values[static_cast<size_t>(item)] = ItemChecked(item) ? "1" : "";
    values[f::kTitle] = Read1096TitleFile();
    values[f::kDate] = Read1096DateFile();
    return values;
}

void DrawPage(CPage* page, const Form1096Fill& fill, const std::vector<std::string>& values,
              const Form1096Offsets& at, const std::string& taxYear) {
    const TableRecords::Table table = {values};
    PaperFaceCanvas canvas(page, 0, 0);
    DrawForm1096Page(canvas, fill, TableRecords(table, f::kFieldCount), at, taxYear);
}

} // namespace

std::string Read1096ContactFile() {
    return ReadProgramFileFirstLine("1096 contact.txt");
}
std::string Read1096PhoneFile() {
    return ReadProgramFileFirstLine("1096 phone.txt");
}
std::string Read1096EmailFile() {
    return ReadProgramFileFirstLine("1096 email.txt");
}
std::string Read1096FaxFile() {
    return ReadProgramFileFirstLine("1096 fax.txt");
}
std::string Read1096TitleFile() {
    return ReadProgramFileFirstLine("1096 title.txt");
}
std::string Read1096DateFile() {
    return ReadProgramFileFirstLine("1096 date.txt");
}

void Print1096DrawCheckFrame(CPage* page, double row, double column) {
    PaperFaceCanvas canvas(page, row, column);
    DrawFace(canvas, Form1096CheckFrame(), std::string(), std::string());
}

void Print1096DrawCheckLine(CPage* page, double row, double column) {
    PaperFaceCanvas canvas(page, row, column);
    DrawFace(canvas, Form1096CheckLine(), std::string(), std::string());
}

void Print1096DrawFace(CPage* page, double faceTop, const std::string& taxYear) {
    PaperFaceCanvas canvas(page, 0, 0);
    DrawForm1096Face(canvas, static_cast<float>(faceTop), taxYear);
}

bool Print1096DrawPage(CPage* page, const std::string& taxYear, double left, double filerTop,
                       double summaryTop, double signatureTop) {
    DrawPage(page, Face1096().viewPage, ViewValues(),
             {left, filerTop, summaryTop, signatureTop}, taxYear);
    return true;
}

bool Print1096DrawPageForFormCode(CPage* page, const std::string& taxYear,
                                  const std::string& formCode,
                                  const std::vector<std::string>& row) {
    DrawPage(page, Face1096().filerPage, Form1096FilerValues(formCode, row),
             Read1096Offsets(), taxYear);
    return true;
}

std::string Form1096FormName(const std::string& formCode) {
    const int box = Form1096TypeBoxOf(formCode);
    return box < 0 ? formCode : Form1096TypeBoxes()[static_cast<size_t>(box)].formName;
}

Form1096Offsets Read1096Offsets() {
    return ReadForm1096Offsets(kDefaultLeft);
}

Form1096Tin Format1096Tin(const std::string& tin) {
    bool socialSecurityBox = false;
    std::string text = Form1096TinText(tin, &socialSecurityBox);
    return {socialSecurityBox ? 2 : 1, text};
}
