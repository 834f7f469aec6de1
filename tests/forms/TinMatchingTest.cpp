// TIN matching from a record view: the lists the view builds, the "type;TIN;name;" file under
// the FIRE root and its report, for good and bad TINs.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QDir>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

RecordRow Payee(FormId formId, const std::string& tin, const std::string& name) {
    RecordRow row = MakeDefaultRecord(*GetRecordViewTraits(formId));
    row[2] = "NORTHWINDS TRADING";
    row[9] = tin;
    row[10] = name;
    return row;
}

TEST(TinMatchingTest, ListsGiveEveryRecordATypeAlsoWithThreeDashes) {
    const RecordTable table = {
        Payee(FormId::F1098T, "12-3456780", " Alpha "),
        Payee(FormId::F1098T, "234-56-7890", "B"),
        Payee(FormId::F1098T, " 345 67 8901 ", "C"),
        Payee(FormId::F1098T, "3-45-67-8901", "D"),
        Payee(FormId::F1098T, "", "E"),
    };
    const TinMatchLists lists = BuildTinMatchLists(*GetRecordViewTraits(FormId::F1098T), table);
    EXPECT_EQ(lists.types, (std::vector<std::string>{"1", "2", "3", "3", "3"}));
    EXPECT_EQ(lists.tins,
              (std::vector<std::string>{"123456780", "234567890", "345678901", "345678901", ""}));
    EXPECT_EQ(lists.names, (std::vector<std::string>{"Alpha", "B", "C", "D", "E"}));
}

// A name on two lines or more goes into the file as its first line, the legal name the IRS knows
// for the TIN, never as the lines run together; the report names each line left out as it
// stands, and counts the file's lines from 1.
TEST(TinMatchingTest, AFileNameIsTheFirstNameLineAndTheReportNamesEachLineLeftOut) {
    const RecordTable table = {
        Payee(FormId::F1099NEC, "418-62-3097", "MARGARET A OKONKWO\r\nOKONKWO CATERING"),
        Payee(FormId::F1099NEC, "", "NO TIN\r\nLEFT OUT BEFORE"),
        Payee(FormId::F1099NEC, "52-1234567", " ACME LLC | DBA ACME \r\n\r\n PARTS "),
        Payee(FormId::F1099NEC, "412-34-5678", "ANN LEE"),
        Payee(FormId::F1099NEC, "61-2345678", "KIM PARK|PARK STUDIO|SUITE 2|ROOM 5"),
    };
    TinMatchLists lists = BuildTinMatchLists(*GetRecordViewTraits(FormId::F1099NEC), table);
    EXPECT_EQ(lists.names, (std::vector<std::string>{"MARGARET A OKONKWO", "NO TIN", "ACME LLC",
                                                     "ANN LEE", "KIM PARK"}));
    EXPECT_EQ(lists.leftOut[2], (std::vector<std::string>{"DBA ACME", "PARTS"}));
    EXPECT_TRUE(lists.leftOut[3].empty());
    const QString path = testing_support::FireRoot() + QStringLiteral("/TIN_Match/two-lines.txt");
    const TinMatchResult result = GenerateTinMatchFiles(path, lists, QDate(2025, 3, 14));
    ASSERT_TRUE(result.fileWritten && result.reportWritten) << result.error.toStdString();
    EXPECT_EQ(testing_support::ReadAll(path), QByteArray("2;418623097;MARGARET A OKONKWO;\r\n"
                                                         "1;521234567;ACME LLC;\r\n"
                                                         "2;412345678;ANN LEE;\r\n"
                                                         "1;612345678;KIM PARK;\r\n"));
    const QByteArray report = testing_support::ReadAll(result.reportPath);
    EXPECT_TRUE(report.contains(
        "5. REMOVE FOREIGN CHARACTERS FROM NAME. UPDATE NAME.\r\n\r\n"
        "Line 1 - Name has a second line, \"OKONKWO CATERING\", which was left out: the file "
        "holds the first line, MARGARET A OKONKWO, the name the IRS knows for the TIN.\r\n"
        "Line 2 - Name has a second line, \"DBA ACME\" and a third line, \"PARTS\", which were "
        "left out: the file holds the first line, ACME LLC, the name the IRS knows for the "
        "TIN.\r\n"
        "Line 4 - Name has a second line, \"PARK STUDIO\", a third line, \"SUITE 2\", and a "
        "fourth line, \"ROOM 5\", which were left out: the file holds the first line, KIM PARK, "
        "the name the IRS knows for the TIN.\r\n\r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("Line 2 - TIN Empty. Record deleted. Name is NO TIN.\r\n"))
        << report.toStdString();
    EXPECT_EQ(report.count('\n'), report.count("\r\n"));
}

// The line of a name's lines left out quotes the first line as the file holds it, without the
// characters the file may not hold, which the lines after it name.
TEST(TinMatchingTest, ALineLeftOutQuotesTheFirstLineAsTheFileHoldsIt) {
    TinMatchLists lists = BuildTinMatchLists(
        *GetRecordViewTraits(FormId::F1099NEC),
        {Payee(FormId::F1099NEC, "52-1234567", "SMITH & SONS, INC.\r\nDBA SMITH HARDWARE")});
    const QString path = testing_support::FireRoot() + QStringLiteral("/TIN_Match/cleaned.txt");
    const TinMatchResult result = GenerateTinMatchFiles(path, lists, QDate(2025, 3, 14));
    ASSERT_TRUE(result.fileWritten && result.reportWritten) << result.error.toStdString();
    EXPECT_EQ(testing_support::ReadAll(path), QByteArray("1;521234567;SMITH SONS INC;\r\n"));
    const QByteArray report = testing_support::ReadAll(result.reportPath);
    EXPECT_TRUE(report.contains(
        "5. REMOVE FOREIGN CHARACTERS FROM NAME. UPDATE NAME.\r\n\r\n"
        "Line 1 - Name has a second line, \"DBA SMITH HARDWARE\", which was left out: the file "
        "holds the first line, SMITH SONS INC, the name the IRS knows for the TIN.\r\n"
        "Line 1 - Name contains a &.\r\n"
        "Line 1 - Name contains a ,.\r\n"
        "Line 1 - Name contains a ..\r\n\r\n"))
        << report.toStdString();
}

class TinMatchingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_view = static_cast<CRecordView*>(m_fixture.AddView(29));
        m_view->AppendRecords({
            Payee(FormId::F1099NEC, "12-3456780", "Alpha & Sons'"),
            Payee(FormId::F1099NEC, "234-56-7890", "  Beta   Co  "),
            Payee(FormId::F1099NEC, "", "Empty Tin"),
            Payee(FormId::F1099NEC, "1234", "Short"),
            Payee(FormId::F1099NEC, "1234567890", "Long"),
            Payee(FormId::F1099NEC, "12345678A", "Letter"),
            Payee(FormId::F1099NEC, "111-11-1111", "Ones"),
            Payee(FormId::F1099NEC, "234-56-7890", "Dup"),
            Payee(FormId::F1099NEC, "3-45-67-8901", "Three Dash"),
        });
    }
    // Presses "Generate TIN Match Ready", then OK.
    forms::ScopedDialogRunner GenerateAndClose() {
        return forms::ScopedDialogRunner([this](QDialog& dialog) {
            auto& tin = dynamic_cast<CTinMatchingDlg&>(dialog);
            m_path = tin.GetOutputPath();
            tin.OnGenerate();
            return static_cast<int>(QDialog::Accepted);
        });
    }

    ScopedDateClock m_clock{QDateTime(QDate(2025, 3, 14), QTime(10, 30))};
    DocumentFixture m_fixture;
    CRecordView* m_view = nullptr;
    QString m_path;
};

TEST_F(TinMatchingViewTest, WritesTheFileAndTheReportUnderTheFireRoot) {
    auto runner = GenerateAndClose();
    ASSERT_TRUE(m_view->OnCommand(cmd::kTinMatching));

    const QString folder = testing_support::FireRoot() + QStringLiteral("/TIN_Match");
    EXPECT_EQ(m_path, folder + QStringLiteral("/1099-NEC NORTHWIN 03-14-25.txt"));
    EXPECT_EQ(testing_support::ReadAll(m_path), QByteArray("1;123456780;Alpha Sons;\r\n"
                                                           "2;234567890;Beta Co;\r\n"
                                                           "3;345678901;Three Dash;\r\n"));
    const std::string expected =
        "Today's Date: 03/14/25\r\n"
        "File being reviewed: " +
        m_path.toStdString() +
        "\r\n\r\n"
        "1. TIN LENGTH.\r\n\r\n"
        "   1-1. Verify TIN is not empty.\r\n\r\n"
        "Line 3 - TIN Empty. Record deleted. Name is Empty Tin.\r\n\r\n"
        "   1-2. Verify TIN length is not less than 9 digits.\r\n\r\n"
        "Line 3 - TIN length is 4 (too short). Needs to be 9 digits in length. Name is "
        "Short.\r\n\r\n"
        "   1-3. Verify TIN length is not more than 9 digits.\r\n\r\n"
        "Line 3 - TIN length is 10 (too long). Needs to be 9 digits in length. Name is "
        "Long.\r\n\r\n"
        "2. TIN Contents.\r\n\r\n"
        "   2-1. Verify TIN is numeric.\r\n\r\n"
        "Line 3 - TIN (12345678A) contains non-numeric characters. Record deleted.\r\n\r\n"
        "   2-2. Verify TIN is not 000000000 or 123456789 or other obvious incorrect "
        "values.\r\n\r\n"
        "Line 3 - TIN cant be 111111111. Record deleted. Name is Ones.\r\n\r\n"
        "3. REMOVE DUPLICATE TINS.\r\n\r\n"
        "Line 2 (Name is Beta   Co) - Identical TIN shows up again on Line 3 (Name is Dup). "
        "Line 3 is removed.\r\n\r\n"
        "4. VERIFY TIN TYPE IS A 1 OR 2 OR 3.\r\n\r\n"
        "All TIN types look fine.\r\n\r\n"
        "5. REMOVE FOREIGN CHARACTERS FROM NAME. UPDATE NAME.\r\n\r\n"
        "Line 1 - Name contains a &.\r\n"
        "Line 1 - Name contains a '.\r\n"
        "\r\n"
        "\r\n"
        "All of the errors listed above have been corrected.  The new file\r\n"
        "is all set to upload.\r\n"
        "\r\n"
        "Total rows: 3\r\n"
        "\r\n";
    const QByteArray report =
        testing_support::ReadAll(folder + QStringLiteral("/Potential Errors.txt"));
    EXPECT_TRUE(report.startsWith(QByteArray::fromStdString(expected))) << report.toStdString();
    // Its help is the support page that comes with the program, named by its file.
    const QString page = SupportPageAddress(QStringLiteral("/support/index.htm"));
    EXPECT_TRUE(QDir::fromNativeSeparators(page).endsWith(QStringLiteral("/help/support/index.htm")));
    const QByteArray helpLine = "For help with TIN matching see " + page.toLatin1() + "\r\n";
    EXPECT_TRUE(report.endsWith(helpLine))
        << report.toStdString();
    EXPECT_EQ(report.count('\n'), report.count("\r\n"));
    // The dialog says so once, when it has written the files; OK only closes it.
    EXPECT_EQ(m_fixture.MessageTexts(), QStringList(QStringLiteral("File is ready.")));
    testing_support::SaveArtifact(QStringLiteral("report"),
                                  QStringLiteral("1099-NEC-tin-match.txt"), m_path);
}

TEST_F(TinMatchingViewTest, NoFileReadyWhenTheFolderCannotBeMade) {
    const QString folder = testing_support::FireRoot() + QStringLiteral("/TIN_Match");
    QDir(folder).removeRecursively();
    testing_support::WriteAll(folder, "a file");
    auto runner = GenerateAndClose();
    m_view->OnTinMatching();
    const QStringList texts = m_fixture.MessageTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The TIN matching file could not be written")))
        << texts[0].toStdString();
}

TEST(TinMatchingEmptyTableTest, Only1097BtcSaysTheTableIsEmpty) {
    DocumentFixture fixture;
    int dialogs = 0;
    forms::ScopedDialogRunner runner([&](QDialog&) { return ++dialogs, 0; });
    static_cast<CRecordView*>(fixture.AddView(29))->OnTinMatching();
    EXPECT_TRUE(fixture.MessageTexts().isEmpty());
    static_cast<CRecordView*>(fixture.AddView(12))->OnTinMatching();
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{QStringLiteral("Table is empty. Import data into the software first.")});
    EXPECT_EQ(dialogs, 0);
}

// A filer name that cannot stand in a file name is made safe; the date stays as it is.
TEST(TinMatchingEmptyTableTest, FilerNameIsMadeSafeForTheFileName) {
    ScopedDateClock clock(QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
    const QString path =
        TinMatchOutputPath(QStringLiteral("1098-T"), "../A/B\\C", QDate(2025, 3, 14));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    EXPECT_FALSE(name.contains(QLatin1Char('\\')));
    EXPECT_TRUE(name.startsWith(QStringLiteral("1098-T "))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(" 03-14-25.txt"))) << name.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              testing_support::FireRoot() + QStringLiteral("/TIN_Match"));
}

} // namespace
