#include "print/SharedFormParts.h"

#include "document/EditBoxText.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "formdefs/face/FillTexts.h"
#include "platform/Numbers.h"
#include "print/Page.h"

#include <algorithm>
#include <cctype>

int SelectionFlagValue(const std::string& character) {
    if (character == "1")
        return 1;
    if (character == "0")
        return 0;
    return -1;
}

int RecordFirstCell(int row, int columns) {
    return row == -1 ? -1 : row * columns + 2;
}

namespace {

int CellOfNth(const std::string& mask, int n, int columns) {
    return RecordFirstCell(FindNthSelectedRecord(mask, n), columns);
}

int IntPart(double size) {
    return static_cast<int>(size);
}

} // namespace

int SelectedRecordCell(const std::string& mask, int slot, int page, int columns) {
    return CellOfNth(mask, slot + page, columns);
}

int SelectedRecordCellTwoUp(const std::string& mask, int slot, int page, int columns) {
    return CellOfNth(mask, slot + 2 * page, columns);
}

int SelectedRecordCellThreeUp(const std::string& mask, int slot, int page, int columns) {
    return CellOfNth(mask, slot + 3 * page, columns);
}

std::string ReadProgramFileFirstLine(const char* fileName) {
    return SettingsLineReader::OpenProgramFile(QString::fromLatin1(fileName))
        .ReadLine()
        .substr(0, 499);
}

std::string BuildAddressBlockPdf(FormId form, int base, int nameField, int streetField,
                                 int cityField, int stateField, int zipField) {
    return TextLines(GetFormStoreText(form, base + nameField) + "\r\n" +
                     GetFormStoreText(form, base + streetField) + "\r\n" +
                     FormatCityLineFromStoreEx(1, form, base, cityField, stateField, zipField) +
                     CountryLineOf(GetFormStoreText(form, base + stateField)));
}

std::string BuildAddressBlockPrint(FormId form, int base, int nameField, int streetField,
                                   int cityField, int stateField, int zipField) {
    return BuildAddressBlockPdf(form, base, nameField, streetField, cityField, stateField,
                                zipField);
}

std::string JoinCityStateZip(const std::string& city, const std::string& state,
                             const std::string& zip) {
    return JoinCityLine(city, state, zip);
}

std::string BuildAddressBlockFromTexts(const std::string& name, const std::string& street,
                                       const std::string& city, const std::string& state,
                                       const std::string& zip) {
    return TextLines(name + "\r\n" + street + "\r\n" + JoinCityStateZip(city, state, zip));
}

std::string PrintCityStateZip(FormId form, int cityItem, int stateItem, int zipItem) {
    const int entry = StateEntryFromIndexText(GetFormStoreText(form, stateItem));
    const std::string city = GetFormStoreText(form, cityItem);
    const std::string zip = GetFormStoreText(form, zipItem);
    if (city.empty() && zip.empty() && entry <= 1)
        return std::string();
    return FormatCityLine(1, city, entry, zip);
}

std::string PrintYearFromIndex(int index) {
    const int newest = NewestTaxYear() + 1;
    return std::to_string(index >= 0 && index < 7 ? newest - index : newest);
}

std::string TaxYearFromIndex(int index) {
    const int newest = NewestTaxYear();
    return std::to_string(index >= 0 && index < 7 ? newest - index : newest);
}

namespace {

void HeaderBoxes(CPage* page, double top, std::initializer_list<double> columns) {
    CPrintRegion* region = page->CreateRegionInches(top, 0.22, top + 0.2, 7.22, 0);
    if (!region)
        return;
    for (const double column : columns)
        page->CheckBoxInRegionInches(region, "", 0, 0.05, column, 10, 0, 1, 0, 0x600);
}

} // namespace

void DrawCorrectedHeader(CPage* page, double top, const std::string& copy,
                         const std::string& /*formCode*/) {
    page->SetFont(kFormFace);
    if (copy == "B") {
        HeaderBoxes(page, top, {2.68});
        page->PrintInches(top + 0.06, 3.11, 0, 9, "CORRECTED (if checked)");
    } else if (copy == "C" || copy == "1" || copy == "2") {
        HeaderBoxes(page, top, {1.88, 2.68});
        page->PrintInches(top + 0.06, 2.30, 0, 9, "VOID");
        page->PrintInches(top + 0.06, 3.11, 0, 9, "CORRECTED");
    }
}

void DrawCorrectedHeader1099R(CPage* page, double top, const std::string& copy,
                              const std::string& /*formCode*/) {
    page->SetFont(kFormFace);
    if (copy == "B" || copy == "C" || copy == "2") {
        HeaderBoxes(page, top, {2.69});
        page->PrintInches(top + 0.04, 3.12, 0, 9, "CORRECTED (if checked)");
    } else if (copy == "1" || copy == "D") {
        HeaderBoxes(page, top, {1.88, 2.69});
        page->PrintInches(top + 0.04, 2.30, 0, 9, "VOID");
        page->PrintInches(top + 0.04, 3.12, 0, 9, "CORRECTED");
    }
}

void DrawCorrectedHeaderW2g(CPage* page, double top, const std::string& copy,
                            const std::string& formCode) {
    page->SetFont(kFormFace);
    if (copy == "A" || copy == "1" || copy == "D") {
        HeaderBoxes(page, top, {2.68});
        page->PrintPlainInches(top + 0.04, 1.32, 0, 10, formCode);
        page->PrintInches(top + 0.06, 3.11, 0, 9, "CORRECTED");
    } else if (copy == "B" || copy == "C" || copy == "2") {
        HeaderBoxes(page, top, {2.68});
        page->PrintInches(top + 0.06, 3.11, 0, 9, "CORRECTED (if checked)");
    }
}

namespace {

struct FooterLayout {
    double nameRow;
    double nameColumn;
    double revisionColumn; // < 0: none
    int revisionDelta;
    const char* keepCopy;
    double keepColumn;
    int keepDelta;
    double webColumn; // < 0: none
};

void DrawFooter(CPage* page, double top, double baseSize, const std::string& copy,
                const std::string& formName, const std::string& revision,
                const std::string& webLine, const FooterLayout& layout) {
    CPrintRegion* region = page->CreateRegionInches(top, 0.22, top + 0.2, 7.52, 0);
    if (!region)
        return;
    const int size = IntPart(baseSize);
    page->PrintInRegionInches(region, 0.05, 0.00, 0, IntPart(baseSize + 1), "Form");
    page->PrintInRegionInches(region, layout.nameRow, layout.nameColumn, 1, IntPart(baseSize + 3),
                              formName);
    if (layout.revisionColumn >= 0)
        page->PrintInRegionInches(region, 0.05, layout.revisionColumn, 0,
                                  IntPart(baseSize + layout.revisionDelta), revision);
    if (copy == layout.keepCopy) {
        page->PrintInRegionInches(region, 0.05, layout.keepColumn, 0,
                                  IntPart(baseSize + layout.keepDelta), "(keep for your records)");
        if (layout.webColumn >= 0)
            page->PrintInRegionInches(region, 0.05, layout.webColumn, 0, size, webLine);
    }
    page->PrintInRegionInches(region, 0.05, 4.00, 0x40, size,
                              "Department of the Treasury - Internal Revenue Service");
}

} // namespace

void DrawFormFooterNoRevision(CPage* page, double top, double baseSize, const std::string& copy,
                              const std::string& formName, const std::string& /*catalogText*/,
                              const std::string& webLine) {
    DrawFooter(page, top, baseSize, copy, formName, "", webLine,
               {0.03, 0.28, -1, 0, "B", 1.35, 2, 3.25});
}

void DrawFormFooter(CPage* page, double top, double baseSize, const std::string& copy,
                    const std::string& formName, const std::string& revision,
                    const std::string& /*keepText*/, const std::string& webLine) {
    DrawFooter(page, top, baseSize, copy, formName, revision, webLine,
               {0.03, 0.28, 0.90, 1, "B", 1.85, 1, 3.45});
}

void DrawFormFooterMiscNec(CPage* page, double top, double baseSize, const std::string& copy,
                           const std::string& formName, const std::string& revision,
                           const std::string& /*keepText*/, const std::string& webLine) {
    DrawFooter(page, top, baseSize, copy, formName, revision, webLine,
               {0.03, 0.28, 1.00, 1, "B", 1.85, 1, 3.45});
}

void DrawFormFooter1099R(CPage* page, double top, double baseSize, const std::string& copy,
                         const std::string& formName, const std::string& /*catalogText*/) {
    DrawFooter(page, top, baseSize, copy, formName, "", "", {0.03, 0.26, -1, 0, "C", 2.80, 2, -1});
}

void DrawFormFooter3921And3922(CPage* page, double top, double baseSize, const std::string& copy,
                               const std::string& formName, const std::string& revision,
                               const std::string& webLine) {
    DrawFooter(page, top, baseSize, copy, formName, revision, webLine,
               {0.02, 0.28, 0.65, 0, "B", 1.85, 1, 3.45});
}

void DrawFormFooterRev2025(CPage* page, double top, double baseSize, const std::string& copy,
                           const std::string& formName, const std::string& /*catalogText*/) {
    DrawFooter(page, top, baseSize, copy, formName, "(Rev. 4-2025)", "",
               {0.02, 0.28, 0.65, 0, "B", 2.80, 2, -1});
}

void PrintRightAlignedInBox(CPage* page, double top, double left, double height, double width,
                            double size, const std::string& text) {
    CPrintRegion* region = page->CreateRegionInches(top, left, top + height, left + width, 0);
    if (region)
        page->PrintPlainInRegionInches(region, 0.01, 0.00, 0x40, IntPart(size), text);
}

void PrintCenteredInBox(CPage* page, double top, double left, double height, double width,
                        double size, const std::string& text) {
    CPrintRegion* region = page->CreateRegionInches(top, left, top + height, left + width, 0);
    if (region)
        page->PrintPlainInRegionInches(region, 0.01, 0.00, 0x81, IntPart(size), text);
}

std::string SetHelveticaNeueFont(CPage* page, double* rightEdge) {
    if (rightEdge)
        *rightEdge = 6.97;
    return page->SetFont(kFormFace);
}

void ReadNonZeroPositions(const char* fileName, std::span<double* const> values) {
    SettingsLineReader reader = SettingsLineReader::OpenProgramFile(QString::fromLatin1(fileName));
    for (double* value : values) {
        const double read = platform::CAtof(reader.ReadLine());
        if (read != 0.0)
            *value = read;
    }
}

double ReadOffsetValue(const std::string& line, double fallback) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        ++i;
    if (i < line.size() && line[i] == '.')
        ++i;
    if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i])))
        return fallback;
    return platform::CAtof(line);
}

MailingPlaces ReadDuplexMailingPlaces(double defaultLeft) {
    SettingsLineReader reader =
        SettingsLineReader::OpenProgramFile(QStringLiteral("mailing addresses duplex.txt"));
    MailingPlaces at;
    at.payerLeft = ReadOffsetValue(reader.ReadLine(), defaultLeft);
    at.payerTop = ReadOffsetValue(reader.ReadLine(), at.payerTop);
    at.recipientLeft = ReadOffsetValue(reader.ReadLine(), defaultLeft);
    at.recipientTop = ReadOffsetValue(reader.ReadLine(), at.recipientTop);
    return at;
}

GenericMailingPositions ReadGenericMailingPositions() {
    GenericMailingPositions positions;
    double* const values[] = {&positions.payerLeft,     &positions.payerTop,
                              &positions.tinLeft,       &positions.tinTop,
                              &positions.recipientLeft, &positions.recipientTop};
    ReadNonZeroPositions("mailing addresses generic.txt", values);
    return positions;
}

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void PrintGenericMailingPage(CPage* page, FormId form, const GenericMailingFields& f, int base,
                             int size, const std::string& payerLabel,
                             const std::string& recipientLabel) {
    const GenericMailingPositions p = ReadGenericMailingPositions();
    const std::string payer = Upper(payerLabel);
    const std::string recipient = Upper(recipientLabel);
    page->PrintRotatedInRectInches(p.payerTop + 0.5, p.payerLeft - 0.3, p.payerTop + 1.5,
                                   p.payerLeft + 0.6, 0x400, 9, payer, 900);
    std::string payerBlock = BuildAddressBlockPrint(form, base, f.payerName, f.payerStreet,
                                                    f.payerCity, f.payerState, f.payerZip);
    if (f.payerPhone != -1)
        payerBlock += "\r\n" + GetFormStoreText(form, base + f.payerPhone);
    page->PrintPlainInches(p.payerTop, p.payerLeft, 0, size, payerBlock);
    page->PrintPlainInches(p.tinTop - 0.25, p.tinLeft, 0, size, payer + "'S TIN");
    page->PrintPlainInches(p.tinTop, p.tinLeft + 0.2, 0, size,
                           GetFormStoreText(form, base + f.payerTin));
    page->PrintPlainInches(p.tinTop - 0.25, p.tinLeft + 1.7, 0, size, recipient + "'S TIN");
    page->PrintPlainInches(p.tinTop, p.tinLeft + 1.9, 0, size,
                           GetFormStoreMaskedTin(form, base + f.recipientTin));
    page->PrintInches(p.recipientTop - 0.2, p.recipientLeft, 2, size, "Return Service Requested");
    page->PrintRotatedInRectInches(p.recipientTop + 0.5, p.payerLeft - 0.3, p.recipientTop + 1.5,
                                   p.recipientLeft + 0.6, 0x400, 9, recipient, 900);
    page->PrintPlainInches(p.recipientTop, p.recipientLeft, 0, size,
                           BuildAddressBlockPrint(form, base, f.recipientName,
                                                  f.recipientStreet, f.recipientCity,
                                                  f.recipientState, f.recipientZip));
}
