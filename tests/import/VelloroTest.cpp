// The one-step settings file and dialog, the drop dialog, and the helpers that name the run's
// output and place the PDF printer's settings.
#include "document/FunctionsCommon.h"
#include "import/DragDropDlg.h"
#include "pdf/FunctionsVelloro.h"
#include "import/VelloroDlg.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("velloro settings.txt");

class VelloroTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(GetProgramFilePath(kSettings)); }
    void TearDown() override { QFile::remove(GetProgramFilePath(kSettings)); }
};

TEST_F(VelloroTest, NoFileMeansAllUncheckedAndOkWritesSixZeros) {
    CVelloro dialog;
    for (int line = 0; line < 6; ++line)
        EXPECT_FALSE(dialog.Box(line)->isChecked()) << line;
    EXPECT_FALSE(IsVelloroPdfPasswordOn());
    EXPECT_EQ(GetPdf995IniPath(), QString());
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(testing_support::ReadAll(GetProgramFilePath(kSettings)),
              QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(VelloroTest, LinesReadByTheirLeadingDigits) {
    struct Case {
        QByteArray file;
        bool password;
        const char* ini; // below the program folder; empty for none
    } const cases[] = {
        {"0\r\n1abc\r\n", true, ""},
        {"0\r\n2\r\n", false, ""},
        {"1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n", true, "Program Files (x86)/pdf995/res/pdf995.ini"},
        {"0\r\n0\r\n0\r\n0\r\n1\r\n", false, "Program Files/pdf995/res/pdf995.ini"},
        {"0\r\n0\r\n0\r\n1", false, "pdf995/res/pdf995.ini"},
    };
    for (const Case& c : cases) {
        testing_support::WriteAll(GetProgramFilePath(kSettings), c.file);
        EXPECT_EQ(IsVelloroPdfPasswordOn(), c.password) << c.file.toStdString();
        EXPECT_EQ(GetPdf995IniPath(),
                  *c.ini ? GetProgramFilePath(QString::fromLatin1(c.ini)) : QString())
            << c.file.toStdString();
    }
    CVelloro dialog;
    EXPECT_TRUE(dialog.Box(3)->isChecked());
    dialog.Box(1)->setChecked(true);
    dialog.OkButton()->click();
    EXPECT_EQ(testing_support::ReadAll(GetProgramFilePath(kSettings)),
              QByteArray("0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n"));
    // Closing it otherwise writes nothing.
    CVelloro cancelled;
    cancelled.Box(0)->setChecked(true);
    cancelled.reject();
    EXPECT_EQ(ReadVelloroSettings()[0], 0);
}

// The PDF printer's settings file whose folder cannot be made names the system's cause.
TEST_F(VelloroTest, ASettingsFileWhoseFolderCannotBeMadeNamesTheCause) {
    testing_support::WriteAll(GetProgramFilePath(kSettings), "0\r\n0\r\n0\r\n1\r\n");
    const QString inTheWay = GetProgramFilePath(QStringLiteral("pdf995"));
    testing_support::WriteAll(inTheWay, "in the way");
    QString error;
    EXPECT_FALSE(WritePdf995Ini(QStringLiteral("Output File=copies.pdf"), "", "", &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("The PDF printer's settings file \"%1\" could not be written: not a "
                             "directory.")
                  .arg(GetPdf995IniPath())
                  .toStdString());
    QFile::remove(inTheWay);
}

TEST(VelloroHelpers, TitlesAndOutputLines) {
    EXPECT_EQ(GetExcelFileTitle(QStringLiteral("C:\\data\\Payers 2024.xlsx")),
              QStringLiteral("Payers 2024"));
    EXPECT_EQ(GetExcelFileTitle(QStringLiteral("/data/BOOK.XLS")), QStringLiteral("BOOK"));
    EXPECT_EQ(GetExcelFileTitle(QStringLiteral("book.Xlsx")), QStringLiteral("book.Xlsx"));
    const auto line = [](const char* form, const std::string& year) {
        return FormatPdf995OutputFileLine(QStringLiteral("F"), QStringLiteral("Payers"),
                                          QString::fromLatin1(form), QStringLiteral("12"), year);
    };
    EXPECT_TRUE(line("1096", "2025").endsWith(QStringLiteral("[Payers] 1096 (12 records) [TY25, T, F].pdf")));
    EXPECT_TRUE(line("1096 ", "2025").endsWith(QStringLiteral("[TY25, T, T].pdf")));
    EXPECT_TRUE(line("1099-NEC", "5").endsWith(QStringLiteral("[TY5, T, T].pdf")));
    EXPECT_TRUE(line("1099-NEC", "2024").startsWith(QStringLiteral("Output File=F")));
}

TEST_F(VelloroTest, PrinterSettingsRefuseLongLinesAndKeepOnlySafePasswordCharacters) {
    testing_support::WriteAll(GetProgramFilePath(kSettings), "0\r\n1\r\n0\r\n1\r\n");
    QString error;
    ASSERT_TRUE(WritePdf995Ini(QStringLiteral("Output File=/x/a.pdf"), "45;rm -rf 6\"7", "OWNER",
                               &error))
        << error.toStdString();
    const QByteArray ini = testing_support::ReadAll(GetPdf995IniPath());
    EXPECT_TRUE(ini.contains("-sOwnerPassword=OWNER -sUserPassword=45rmrf67 -dEncryptionR=3"))
        << ini.toStdString();
    const QString longPath = QStringLiteral("/x/") + QString(490, QLatin1Char('a')) +
                             QStringLiteral(".pdf");
    EXPECT_FALSE(WritePdf995Ini(QStringLiteral("Output File=") + longPath, "4567", "OWNER", &error));
    EXPECT_TRUE(error.contains(longPath)) << error.toStdString();
}

TEST(DragDropDialog, LibHaruButtonsAndCancelThePrinterButtonsUnreachable) {
    struct Case {
        int id;
        const char* engine;
        const char* sides;
    } const cases[] = {{CDragDrop::kHaruSimplexId, "haru", "simplex"},
                       {CDragDrop::kHaruDuplexId, "haru", "duplex"},
                       {CDragDrop::kCancelId, "", ""}};
    for (const Case& c : cases) {
        CDragDrop dialog(nullptr, QStringLiteral("/in/book.xlsx"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Simplex or Duplex?"));
        for (int hidden : {CDragDrop::kPrinterSimplexId, CDragDrop::kPrinterDuplexId}) {
            ASSERT_TRUE(dialog.Button(hidden));
            EXPECT_FALSE(dialog.Button(hidden)->isEnabled());
            EXPECT_TRUE(dialog.Button(hidden)->isHidden());
        }
        dialog.Button(c.id)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetEngine(), QLatin1String(c.engine));
        EXPECT_EQ(dialog.GetSides(), QLatin1String(c.sides));
    }
}

} // namespace
