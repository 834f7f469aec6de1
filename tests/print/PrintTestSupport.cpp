/*
 * Gives the print tests their ways of producing a PDF, their sample data and the choices that
 * drive a run. A test stores records in a document, builds a PrintChoices value and hands it to
 * RenderRun, which goes through printer setup and the page run; RenderPage skips both and lets a
 * callback draw on a single page. Both write into a new temporary folder and use zero margins, so
 * positions read back from the PDF count from the paper's corner. The row helpers turn one row of
 * a form's print list into such choices, or tell whether it prints copies at all.
 */
#include "PrintTestSupport.h"

#include "PdfText.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "formdefs/PrintCopy.h"
#include "formdefs/PrintOptionsDef.h"
#include "print/Page.h"
#include "print/PaperModule.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cctype>

namespace print_test {

QString RenderRun(const PrintChoices& choices, const QString& name) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("print-") + name);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PreparePrinter(printer, choices);
    // The margins are set after PreparePrinter so that this zero-margin, full-page layout is the
    // one in force when printing starts.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    printer.setFullPage(true);
    // A failed run is recorded without stopping, so the path is returned either way and the
    // caller's own checks still run.
    EXPECT_EQ(PrintFormPages(printer, choices), PrintOutcome::Printed);
    testing_support::SaveArtifact(QStringLiteral("print"), name + QStringLiteral(".pdf"), path);
    const QString png = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (SavePagePng(path, 0, png))
        testing_support::SaveArtifact(QStringLiteral("print"), name + QStringLiteral(".png"), png);
    return path;
}

QString RenderPage(const QString& name, const std::function<void(CPage*)>& draw) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("page-") + name);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    printer.setFullPage(true);
    QPainter painter(&printer);
    const int resolution = printer.resolution();
    const QRect area = printer.pageLayout().fullRectPixels(resolution);
    {
        // The context and the page live in their own block so that both are gone before
        // painter.end() closes the PDF; the copy comes after end() because the file is complete
        // only then.
        PrintContext dc(&painter, resolution, resolution, true);
        CPage page(0, 0, area.width(), area.height(), &dc, kMapModeAnisotropic, "Times New Roman",
                   1000, 1000);
        page.SetRightEdge(0);
        page.SetBottomEdgeInches(11.0);
        draw(&page);
    }
    painter.end();
    testing_support::SaveArtifact(QStringLiteral("print"), name + QStringLiteral(".pdf"), path);
    return path;
}

std::vector<std::string> NecRecord(const std::string& recipient, const std::string& tin,
                                   const std::string& box1) {
    // Cells are addressed by number, and those not set here stay empty strings. Tests overwrite
    // single cells, such as 17 for the tax withheld.
    std::vector<std::string> row(30);
    row[0] = "0";
    row[1] = "0";
    row[2] = "Acme Widgets LLC";
    row[3] = "100 Main St";
    row[4] = "Springfield";
    row[5] = "16"; // IL
    row[6] = "62701";
    row[7] = "217-555-0100";
    row[8] = "12-3456789";
    row[9] = tin;
    row[10] = recipient;
    row[11] = "42 Elm Road";
    row[12] = "Peoria";
    row[13] = "ACCT-7";
    row[16] = box1;
    row[17] = "150.00";
    row[24] = "16";
    row[25] = "61602";
    row[28] = "0";
    return row;
}

void StoreRecords(CPanelwrightDoc& doc, FormId formId,
                  const std::vector<std::vector<std::string>>& records) {
    int index = 0;
    RecordTable table(records.begin(), records.end());
    StoreRecordTable(*doc.GetViewData(formId), index, table, g_formFieldCount[formId]);
}

bool PrintsCopies(const PaperModule& module, const CopyRowDef& row) {
    if (std::string(row.code).empty() || row.pages == PageRule::Form1096 ||
        row.pages == PageRule::None)
        return false;
    PrintRunSettings run;
    run.copy = CopyFromCode(row.code);
    run.withInstructions = row.withInstructions;
    run.duplex = row.duplex;
    run.onePerPage = row.onePerPage;
    return module.hasCopy({run, run.entries});
}

PrintChoices RowChoices(std::optional<FormId> formId, const CopyRowDef& row,
                        const std::vector<double>& offsets) {
    PrintChoices c;
    c.form = formId;
    c.copy = CopyFromCode(row.code);
    c.taxYear = "2025";
    c.withInstructions = row.withInstructions;
    c.duplex = row.duplex;
    c.onePerPage = row.onePerPage;
    c.maskTin = row.maskTins;
    // A duplex record takes two pages, its address side and its copy side.
    c.pageCount = row.duplex ? 2 : 1;
    c.leftOffset = offsets.at(0);
    // All three tops begin as offsets[1], then later offsets replace the second and third: {0.30,
    // 0.23, 3.64} gives 0.23, 3.64, 0.23. Fewer than two offsets make at() throw, and values past
    // the fourth are ignored.
    double tops[3] = {offsets.at(1), offsets.at(1), offsets.at(1)};
    for (size_t i = 2; i < offsets.size() && i < 4; ++i)
        tops[i - 1] = offsets[i];
    c.topOffset1 = tops[0];
    c.topOffset2 = tops[1];
    c.topOffset3 = tops[2];
    return c;
}

PrintChoices Form1096Choices() {
    PrintChoices c;
    c.form = FormId::F1096;
    c.copy = PrintCopy::Form1096;
    c.taxYear = "2025";
    c.pageCount = 1;
    c.leftOffset = 0.70;
    c.topOffset1 = 1.45;
    c.topOffset2 = 2.75;
    c.topOffset3 = 5.95;
    return c;
}

std::string SafeName(std::string name) {
    // The cast is needed because isalnum is undefined for negative char values. "1099-NEC copy B"
    // becomes "1099-NEC_copy_B".
    std::replace_if(
        name.begin(), name.end(),
        [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)) && ch != '-'; }, '_');
    return name;
}

std::vector<const FormDefinition*> FormsWithPaperCopies() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (FindPaperModule(definition->info.id))
            forms.push_back(definition);
    return forms;
}

} // namespace print_test
