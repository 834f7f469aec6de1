#include "formdefs/1096/Pdf1096.h"

#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/1096/Form1096Page.h"
#include "print/PrintTableTexts.h"
#include "pdf/PdfFaceCanvas.h"
#include "print/SharedFormParts.h"

namespace {

// The box-6 marks of the PDF are laid out from this left offset.
constexpr double kDefaultLeft = 0.65;

} // namespace

std::string Pdf1096ReadContactName() {
    return ReadProgramFileFirstLine("1096 contact.txt");
}
std::string Pdf1096ReadPhone() {
    return ReadProgramFileFirstLine("1096 phone.txt");
}
std::string Pdf1096ReadEmail() {
    return ReadProgramFileFirstLine("1096 email.txt");
}
std::string Pdf1096ReadFax() {
    return ReadProgramFileFirstLine("1096 fax.txt");
}
std::string Pdf1096ReadTitle() {
    return ReadProgramFileFirstLine("1096 title.txt");
}
std::string Pdf1096ReadDate() {
    return ReadProgramFileFirstLine("1096 date.txt");
}

Pdf1096Offsets ReadPdf1096Offsets() {
    const Form1096Offsets at = ReadForm1096Offsets(kDefaultLeft);
    return {at.left, at.filerTop, at.summaryTop, at.signatureTop};
}

std::string FormatPdf1096Tin(const std::string& tin, bool* socialSecurityBox) {
    return Form1096TinText(tin, socialSecurityBox);
}

bool Pdf1096DrawPage(PdfCanvas& page, const std::string& taxYear, const std::string& formName,
                     int row, const std::vector<int>& leftOut) {
    const TableRecords::Table values = {
        Form1096FilerValues(formName, GetPrintTableRow(formName, row, leftOut))};
    PdfFaceCanvas canvas(page, 0, 0);
    DrawForm1096Page(canvas, Face1096().filerPage, TableRecords(values, form1096::kFieldCount),
                     ReadForm1096Offsets(kDefaultLeft), taxYear);
    return true;
}

void Pdf1096DrawFace(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfFaceCanvas canvas(page, 0, 0);
    DrawForm1096Face(canvas, top, taxYear);
}

void Pdf1096DrawCornerMark(PdfCanvas& page, float top, float left) {
    PdfFaceCanvas canvas(page, top, left);
    DrawFace(canvas, Form1096CornerMark(), std::string(), std::string());
}

void Pdf1096DrawThickBar(PdfCanvas& page, float top, float left) {
    for (float dy : {0.34f, 0.35f, 0.36f, 0.37f, 0.38f, 0.39f})
        PdfDrawLine(page, top + dy, left, top + dy, left + 0.19f);
}
