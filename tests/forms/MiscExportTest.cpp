// The 1099-MISC export: two records written through the view, read back by our reader and by
// LibreOffice, and imported again into the same cells.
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
#include <QPushButton>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

std::string StateIndex(const char* code) {
    RecordRow cell;
    CFormOptions::AppendStateIndex(cell, code);
    return cell[0];
}

RecordRow MiscRecord(const std::string& name, const std::string& box11) {
    RecordRow row = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1099MISC));
    row[2] = "ACME";
    row[5] = StateIndex("CA");
    row[8] = "12-3456789";
    row[9] = "123-45-6789";
    row[10] = name;
    row[13] = "ACCT1";
    row[16] = "100.00";
    row[22] = "1";
    row[26] = box11;
    row[30] = "5.00";
    row[32] = "CA 123";
    row[35] = "9.00";
    row[36] = StateIndex("TX");
    row[37] = "75001";
    return row;
}

TEST(MiscExportTest, EveryFieldGoesBackToItsImportColumn) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(28));
    const RecordTable records = {MiscRecord("ANN", "11.00"), MiscRecord("BO", "")};
    view->AppendRecords(records);
    static_cast<QPushButton*>(view->GetControl(CRecordView::kExportId))->click();
    const QString path = GetProgramFilePath(QStringLiteral("1099-MISC export.xls"));
    // Written beside the program: the user is told where and offered its folder.
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("The export was written to\n%1\n\nOpen its folder now?")
                  .arg(QDir::toNativeSeparators(path)));
    ASSERT_EQ(fixture.Ui().opened, QStringList{QFileInfo(path).absolutePath()});
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1099-MISC-export.xls"),
                                  path);

    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* sheet = book->getSheet(0);
    int headers = 0;
    for (int c = 0; c <= 36; ++c) {
        const char* text = sheet->readStr(0, c);
        headers += text && *text;
    }
    EXPECT_EQ(headers, 37);
    EXPECT_STREQ(sheet->readStr(0, 16), "FATCA");
    EXPECT_STREQ(sheet->readStr(1, 16), "0");
    EXPECT_STREQ(sheet->readStr(1, 27), "11.00"); // AB: Box 11
    EXPECT_STREQ(sheet->readStr(1, 13), "TX");
    EXPECT_STREQ(sheet->readStr(1, 5), "CA");
    // The boxes of the April 2025 face: 13 is the FATCA mark, 14 reserved.
    const char* const boxes[] = {"Box 12",   "Box 14",   "Box 15",   "Box 16_1", "Box 16_2",
                                 "Box 17_1", "Box 17_2", "Box 18_1", "Box 18_2"};
    for (int c = 28; c <= 36; ++c)
        EXPECT_STREQ(sheet->readStr(0, c), boxes[c - 28]) << "column " << c;

    // Imported again, every exported field returns to its cell.
    const WorkbookImportResult again = ImportWorkbookRows(FormId::F1099MISC, path, 0);
    ASSERT_TRUE(again.Imported());
    ASSERT_EQ(again.rows.size(), 2u);
    for (size_t r = 0; r < records.size(); ++r)
        // The marks come back empty where the export blanks "0"; the TIN types follow from the
        // dashes.
        for (int f = 2; f < 38; ++f)
            EXPECT_EQ(again.rows[r][static_cast<size_t>(f)], records[r][static_cast<size_t>(f)])
                << "record " << r << " field " << f;

    QStringList lines;
    if (!forms_test::LibreOfficeCsvLines(path, &lines))
        GTEST_SKIP() << "soffice is not installed";
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).size(), 37);
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[27], QStringLiteral("11.00"));
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[16], QStringLiteral("0"));
}

} // namespace
