// Spreadsheet exports: what the layer writes, FreeXL and our reader read back.
#include "document/FunctionsCommon.h"
#include "import/FunctionsImport.h"
#include "import/TextExport.h"
#include "import/XlExport.h"
#include "platform/Ui.h"
#include "support/FileLimits.h"
#include "support/TestSupport.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QDir>
#include <QFile>

#include <functional>

namespace {

SpreadsheetExport NecExport() {
    SpreadsheetExport data;
    data.fileName = QStringLiteral("1099-NEC export.xls");
    data.headers = {"Void",          "Corrected",  "Payer Name",
                    "Payer Address", "Payer City", "Payer State"};
    RecordRow first = {"0", "1", "Acme", "1 Main St", "Boston", "20", "02134", "",
                       "",  "",  "",     "",          "",       "-1", "0"};
    RecordRow second = {"1", "0", "Beta", "2 Elm St", "Salem", "-1", "01970", "",
                        "",  "",  "",     "",         "",      "0",  "12.00"};
    data.rows = {first, second};
    return data;
}

} // namespace

TEST(SpreadsheetExport, WrittenBookReadsBackCellForCell) {
    platform::ScopedRecordingUi ui;
    ASSERT_TRUE(RunSpreadsheetExport(NecExport()));
    const QString path = GetProgramFilePath(QStringLiteral("1099-NEC export.xls"));
    ASSERT_EQ(ui->opened, QStringList{QFileInfo(path).absolutePath()});
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1099-NEC-export.xls"),
                                  path);

    // our reader
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    xl::Sheet* sheet = book->getSheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_STREQ(sheet->name(), "Sheet1");
    EXPECT_EQ(sheet->lastRow(), 3);
    EXPECT_STREQ(sheet->readStr(0, 5), "Payer State");
    EXPECT_EQ(sheet->readStr(1, 0), nullptr); // "0" is left blank
    EXPECT_EQ(sheet->cellType(1, 0), xl::CELLTYPE_EMPTY);
    EXPECT_STREQ(sheet->readStr(1, 1), "1");
    EXPECT_EQ(sheet->readStr(1, 13), nullptr); // no state: an empty cell
    EXPECT_STREQ(sheet->readStr(2, 13), "AL");
    EXPECT_STREQ(sheet->readStr(1, 14), "0"); // not a mark column: stays 0
    EXPECT_STREQ(sheet->readStr(2, 14), "12.00");

    // FreeXL
    const void* handle = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &handle), FREEXL_OK);
    ASSERT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    FreeXL_CellValue value;
    ASSERT_EQ(freexl_get_cell_value(handle, 2, 2, &value), FREEXL_OK);
    EXPECT_STREQ(value.value.text_value, "Beta");
    ASSERT_EQ(freexl_get_cell_value(handle, 0, 0, &value), FREEXL_OK);
    EXPECT_STREQ(value.value.text_value, "Void");
    freexl_close(handle);
}

TEST(SpreadsheetExport, HeaderOnlyBookAndHelpers) {
    SpreadsheetExport data = NecExport();
    data.rows.clear();
    ASSERT_TRUE(WriteSpreadsheetExport(data));
    xl::BookPtr book(OpenWorkbook(GetProgramFilePath(data.fileName)));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->getSheet(0)->lastRow(), 1);
    EXPECT_EQ(XlBlankZero("0"), "");
    EXPECT_EQ(XlBlankZero("0.00"), "0.00");
    EXPECT_EQ(StateIndexToCode("0"), "AL");
    EXPECT_EQ(StateIndexToCode("36"), "NY");
    EXPECT_EQ(StateIndexToCode("75"), "FOREIGN");
    // No state, or none the table knows, is never exported as Alabama.
    for (const char* none : {"-1", "-2", "", "abc", "76", "99999"})
        EXPECT_EQ(StateIndexToCode(none), "") << none;
}

TEST(SpreadsheetExport, FailedSaveIsReportedAndNothingOpens) {
    platform::ScopedRecordingUi ui;
    // a folder where the file should go makes the save fail
    const QString path = GetProgramFilePath(QStringLiteral("1099-S export.xls"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/blocked")));
    SpreadsheetExport data = NecExport();
    data.fileName = QStringLiteral("1099-S export.xls");
    EXPECT_FALSE(RunSpreadsheetExport(data));
    EXPECT_TRUE(ui->opened.isEmpty());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.startsWith(
        QStringLiteral("The export \"%1\" could not be written: ").arg(path)))
        << ui->messages[0].text.toStdString();
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("Export"));
}

TEST(QuotedTextExport, CountLineThenOneQuotedLinePerRecord) {
    QuotedTextExport exportLayout;
    exportLayout.fileName = QStringLiteral("list export.txt");
    exportLayout.fields = {0, 2, 1, 3};
    exportLayout.stateFields = {1, 3};
    EXPECT_EQ(FormatQuotedTextExport(exportLayout, {}), "0\r\n");

    const RecordTable rows = {
        {"Ann \"Big\" Lee", "-1", "first\r\nsecond", "0"},
        {"Bo", "-2", "", "75"},
    };
    EXPECT_EQ(FormatQuotedTextExport(exportLayout, rows),
              "2\r\n"
              "\"Ann 'Big' Lee\",\"first second\",\"\",\"AL\"\r\n"
              "\"Bo\",\"\",\"\",\"FOREIGN\"\r\n");
}

#ifndef _WIN32
// As under "ulimit -f 1": the system takes 1,024 bytes of a file and refuses the rest. An export
// small enough to go out in one piece, written over an earlier one, keeps the earlier file byte
// for byte and the message names the cause.
TEST(Export, UnderAFileSizeLimitKeepsTheEarlierFileAndNamesTheCause) {
    struct Case {
        const char* name;
        QString fileName;
        std::function<bool()> run;
    };
    QuotedTextExport text;
    text.fileName = QStringLiteral("list export.txt");
    text.fields = {0, 2, 1, 3};
    RecordTable rows;
    for (int r = 0; r < 60; ++r)
        rows.push_back({"Recipient " + std::to_string(r), "-1", "1 Main St", "0"});
    SpreadsheetExport sheet = NecExport();
    for (int r = 0; r < 20; ++r)
        sheet.rows.push_back(sheet.rows[0]);
    const Case cases[] = {
        {"workbook", sheet.fileName, [&] { return RunSpreadsheetExport(sheet); }},
        {"quoted text", text.fileName, [&] { return RunQuotedTextExport(text, rows); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = GetProgramFilePath(c.fileName);
        {
            platform::ScopedRecordingUi ui;
            ASSERT_TRUE(c.run());
        }
        const QByteArray earlier = testing_support::ReadAll(path);
        ASSERT_GT(earlier.size(), 1024);
        ASSERT_LT(earlier.size(), 16384);
        testing_support::WriteAll(path, earlier + "earlier"); // so a rewrite would show

        platform::ScopedRecordingUi ui;
        bool written = true;
        {
            const testing_support::ScopedFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.Active());
            written = c.run();
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(testing_support::ReadAll(path), earlier + "earlier");
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(
            ui->messages[0].text.toStdString(),
            QStringLiteral("The export \"%1\" could not be written: the file is too large for "
                           "the disk or the system's file size limit.")
                .arg(path)
                .toStdString());
        EXPECT_TRUE(ui->opened.isEmpty());
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                      .entryList({QFileInfo(path).fileName() + QStringLiteral("*")}, QDir::Files),
                  QStringList{QFileInfo(path).fileName()});
    }
}
#endif
