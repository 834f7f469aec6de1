// The Form 1098 export: the view's records as text cells under the 21 headers of its import
// layout, read back by our reader and LibreOffice, and imported again into an empty view.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "forms/FormTraits.h"
#include "forms/RecordView.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

const char* const kHeaders[] = {
    "Void",       "Corrected",    "Lender name",   "Address", "City",  "State",    "ZIP",
    "Phone",      "Lender TIN",   "Borrower TIN",  "Borrower Name", "Address", "City", "State",
    "ZIP",        "Acct No.",     "Box 1",         "Box 2",   "Box 3", "Box 4",    "Box 5",
    "Box 6",      "Box 7",        "Box 8",         "Box 9",   "Box 10", "Box 11",
};

RecordRow Record1098(const std::string& name, const std::string& state) {
    RecordRow row = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1098));
    row[0] = "0";
    row[1] = "1";
    row[2] = "FIRST BANK";
    row[3] = "1 MAIN ST";
    row[4] = "SPRINGFIELD";
    row[5] = "12"; // GA
    row[6] = "62701";
    row[7] = "2175550100";
    row[8] = "27-1234567";
    row[9] = "401-22-3344";
    row[10] = name;
    row[11] = "5 ELM ST";
    row[12] = "ALBANY";
    row[13] = "LOAN-7";
    row[14] = "1200.00";
    row[15] = "250000.00";
    row[16] = "20240115";
    row[17] = "0.00";
    row[18] = "300.00";
    row[19] = "99.00"; // box 6
    row[24] = state;
    row[25] = "12207";
    return row;
}

std::vector<std::string> RowTexts(xl::Sheet* sheet, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < 27; ++c) {
        const char* text = sheet->readStr(row, c);
        texts.emplace_back(text ? text : "");
    }
    return texts;
}

QString ExportPath() {
    return GetProgramFilePath(QStringLiteral("1098 export.xls"));
}

TEST(Export1098Test, AnEmptyViewGivesTheHeaderRowOnly) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(13));
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kExportId));
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    ASSERT_EQ(fixture.Ui().opened, QStringList{QFileInfo(ExportPath()).absolutePath()});
    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(ExportPath()));
    xl::Sheet* sheet = book->getSheet(0);
    EXPECT_EQ(sheet->lastRow(), 1);
    EXPECT_EQ(RowTexts(sheet, 0), std::vector<std::string>(std::begin(kHeaders), std::end(kHeaders)));
}

TEST(Export1098Test, RecordsGoOutAsTextAndComeBackOnImport) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(13));
    const RecordTable records = {Record1098("JANE DOE", "36"), Record1098("JOHN ROE", "-1"),
                                 Record1098("MARY MAJOR", "-2")};
    view->AppendRecords(records);
    view->OnExport();
    const QString path = ExportPath();
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1098-export.xls"), path);
    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* sheet = book->getSheet(0);
    ASSERT_EQ(sheet->lastRow(), 4);
    EXPECT_EQ(RowTexts(sheet, 1),
              (std::vector<std::string>{"0", "1", "FIRST BANK", "1 MAIN ST", "SPRINGFIELD", "GA",
                                        "62701", "2175550100", "27-1234567", "401-22-3344",
                                        "JANE DOE", "5 ELM ST", "ALBANY", "NY", "12207", "LOAN-7",
                                        "1200.00", "250000.00", "20240115", "0.00", "300.00",
                                        "99.00", "0", "", "", "", ""}));
    EXPECT_EQ(sheet->cellType(1, 16), xl::CELLTYPE_STRING);
    EXPECT_EQ(RowTexts(sheet, 2)[13], ""); // no state is an empty cell, never a state
    EXPECT_EQ(RowTexts(sheet, 3)[13], "");

    // Into an empty view again: every field comes back, box 3 as its digits.
    const WorkbookImportResult again = ImportWorkbookRows(FormId::F1098, path, 0);
    ASSERT_TRUE(again.Imported());
    ASSERT_EQ(again.rows.size(), 3u);
    for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25})
        EXPECT_EQ(again.rows[0][static_cast<size_t>(f)], records[0][static_cast<size_t>(f)])
            << "field " << f;
    EXPECT_EQ(again.rows[1][24], "-1"); // no state comes back as no state

    // A second export replaces the book.
    view->ClearRecords();
    view->AppendRecords({Record1098("OTHER", "36")});
    view->OnExport();
    xl::BookPtr second(xl::xlCreateBookA());
    ASSERT_TRUE(second->load(path));
    EXPECT_EQ(second->getSheet(0)->lastRow(), 2);
    EXPECT_EQ(RowTexts(second->getSheet(0), 1)[10], "OTHER");
}

TEST(Export1098Test, LibreOfficeReadsTheBook) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(13));
    view->AppendRecords({Record1098("JANE DOE", "36")});
    view->OnExport();
    const QString folder = testing_support::NewTempFolder(QStringLiteral("1098-lo"));
    QProcess process;
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv"), QStringLiteral("--outdir"), folder, ExportPath()});
    ASSERT_TRUE(process.waitForFinished(300000));
    QString csv =
        QString::fromLatin1(testing_support::ReadAll(folder + QStringLiteral("/1098 export.csv")));
    csv.remove(QLatin1Char('\r'));
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << csv.toStdString();
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).size(), 27);
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[13], QStringLiteral("NY"));
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[18], QStringLiteral("20240115"));
}

TEST(Export1098Test, AFailedSaveIsReportedAndTheOldBookIsNotOpened) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(13));
    QFile::remove(ExportPath());
    ASSERT_TRUE(QDir().mkpath(ExportPath() + QStringLiteral("/blocked")));
    view->OnExport();
    EXPECT_TRUE(fixture.Ui().opened.isEmpty());
    ASSERT_EQ(fixture.MessageTexts().size(), 1);
    EXPECT_TRUE(fixture.MessageTexts()[0].startsWith(
        QStringLiteral("The export \"%1\" could not be written: ").arg(ExportPath())));
    QDir(ExportPath()).removeRecursively();
}

} // namespace
