#include "fire/wizard/FolderNotes.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "platform/Ui.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

QStringList NoteNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray Note(const QString& folder, const QString& name) {
    return ReadAll(QDir(folder).filePath(name));
}

// A record with the corrected mark in field 1 and payer ZIP, phone and TIN in fields 6 to 8.
RecordRow Record(const std::string& corrected, const std::string& zip = "62701",
                 const std::string& phone = "5550100", const std::string& tin = "111111111") {
    return {"", corrected, "PAYER", "1 MAIN", "CITY", "12", zip, phone, tin, "222222222"};
}

// A 750-character record with its sequence number at 500-507.
std::string FireLine(char type, int sequence) {
    std::string line(750, '0');
    line[0] = type;
    const std::string number = std::to_string(sequence);
    line.replace(499, 8, std::string(8 - number.size(), '0') + number);
    return line;
}

} // namespace

TEST(FolderNotesTest, TaxYearNotesAndTheMismatchWarning) {
    const QString folder = NewTempFolder(QStringLiteral("years"));
    ASSERT_TRUE(WriteTaxYearPrintNote(folder, "2025"));
    ASSERT_TRUE(WriteTaxYearEfileNote(folder, "2024"));
    ASSERT_TRUE(WriteTaxYearMismatchNote(folder, "2025", "2025"));
    EXPECT_EQ(NoteNames(folder), QStringList({QStringLiteral("TAX YEAR EFILE 2024.txt"),
                                              QStringLiteral("TAX YEAR PRINT 2025.txt")}));
    EXPECT_EQ(Note(folder, QStringLiteral("TAX YEAR PRINT 2025.txt")), QByteArray("2025\r\n"));
    ASSERT_TRUE(WriteTaxYearMismatchNote(folder, "2024", "2025"));
    EXPECT_EQ(Note(folder, QStringLiteral("x0----- DO NOT FILE -----0x.txt")),
              QByteArray("The forms are printed with the tax year:\r\n\r\n2025\r\n\r\n"
                         "But the file for electronic filing uses tax year:\r\n\r\n2024\r\n\r\n"
                         "This arises when I file a correction or some prior year file and forget "
                         "to change\r\nthe year back to the current tax year.\r\n"));
}

// A year as the filer typed it names its note as every name from outside is made safe: the note
// is in the folder, shown, whatever separators or dots it holds.
TEST(FolderNotesTest, ATaxYearOfSeparatorsStillNamesANoteInTheFolder) {
    const QString folder = NewTempFolder(QStringLiteral("notes-year-separators"));
    ASSERT_TRUE(WriteTaxYearPrintNote(folder, "../25"));
    ASSERT_TRUE(WriteTaxYearEfileNote(folder, "20/25"));
    EXPECT_EQ(NoteNames(folder), QStringList({QStringLiteral("TAX YEAR EFILE 20 25.txt"),
                                              QStringLiteral("TAX YEAR PRINT .. 25.txt")}));
    EXPECT_EQ(Note(folder, QStringLiteral("TAX YEAR PRINT .. 25.txt")), QByteArray("../25\r\n"));
}

TEST(FolderNotesTest, CountNotesTakeTheSingularForOne) {
    platform::ScopedRecordingUi ui;
    const QString folder = NewTempFolder(QStringLiteral("counts"));
    ASSERT_TRUE(WritePayerCountNote(folder, 1, "ACME 123456789\r\n"));
    ASSERT_TRUE(WriteRecipientCountNote(folder, 2, "no problems"));
    ASSERT_TRUE(WritePayerCountNote(folder, 0, ""));
    EXPECT_EQ(Note(folder, QStringLiteral("1  Number of Payers.txt")),
              QByteArray("ACME 123456789\r\n   There is 1 unique payer in total.\r\n\r\n"));
    EXPECT_EQ(Note(folder, QStringLiteral("0  Number of Payers.txt")),
              QByteArray("   There are 0 payers in total.\r\n\r\n"));
    EXPECT_EQ(Note(folder, QStringLiteral("2  Number of Recipients.txt")),
              QByteArray("no problems\r\n\r\n   There are 2 recipients in total.\r\n\r\n"));
    EXPECT_TRUE(ui->opened.isEmpty());

    // The view's count command: beside the program, and opened.
    ASSERT_TRUE(WriteRecipientCountNote(QString(), 1, ""));
    const QString path = GetProgramFilePath(QStringLiteral("1  Number of Recipients.txt"));
    EXPECT_EQ(ReadAll(path), QByteArray("\r\n\r\n   There is 1 recipient in total.\r\n\r\n"));
    EXPECT_EQ(ui->opened, QStringList(path));
}

TEST(FolderNotesTest, OriginalsAndCorrections) {
    const QString folder = NewTempFolder(QStringLiteral("originals"));
    // "2" is filed as a correction: the notes count it so, as the status does.
    const RecordTable mixed = {Record("2"), Record("0"), Record("")};
    ASSERT_TRUE(WriteOriginalsCorrectionsNotes(mixed, folder));
    EXPECT_EQ(NoteNames(folder), QStringList({QStringLiteral("1  Corrections.txt"),
                                              QStringLiteral("2  Originals.txt"),
                                              QStringLiteral("x1----- DO NOT FILE -----1x.txt")}));
    EXPECT_EQ(Note(folder, QStringLiteral("2  Originals.txt")), QByteArray("2  Originals"));
    EXPECT_EQ(Note(folder, QStringLiteral("1  Corrections.txt")), QByteArray("1  Corrections"));
    int originals = -1;
    int corrections = -1;
    CountOriginalsAndCorrections(mixed, originals, corrections);
    EXPECT_EQ(originals, 2);
    EXPECT_EQ(corrections, 1);
    EXPECT_EQ(CheckOriginalsAndCorrections(mixed),
              "----- DO NOT FILE -----\r\nYou can not file originals and corrections in the same "
              "file.  Either it's all\r\noriginals or all corrections but you can't combine "
              "originals and corrections in the same file.");

    const QString both = NewTempFolder(QStringLiteral("both"));
    ASSERT_TRUE(WriteOriginalsCorrectionsNotes({Record("yes"), Record("N")}, both));
    EXPECT_EQ(Note(both, QStringLiteral("x1----- DO NOT FILE -----1x.txt")),
              QByteArray("You can not file originals and corrections in the same file.  Either "
                         "it's all\r\noriginals or all corrections but you can't combine originals "
                         "and corrections in the same file.\r\n"));
    EXPECT_EQ(CheckOriginalsAndCorrections({Record("Y"), Record("1")}), "");

    // Every mark the file files as a correction counts as one: the file's own codes too.
    const QString codes = NewTempFolder(QStringLiteral("codes"));
    const RecordTable corrected = {Record("G"), Record("c"), Record(" X "), Record("TRUE")};
    ASSERT_TRUE(WriteOriginalsCorrectionsNotes(corrected, codes));
    EXPECT_EQ(NoteNames(codes), QStringList({QStringLiteral("0  Originals.txt"),
                                             QStringLiteral("4  Corrections.txt")}));
    CountOriginalsAndCorrections(corrected, originals, corrections);
    EXPECT_EQ(originals, 0);
    EXPECT_EQ(corrections, 4);
    EXPECT_EQ(CheckOriginalsAndCorrections(corrected), "");
    EXPECT_NE(CheckOriginalsAndCorrections({Record("G"), Record("")}), "");
}

TEST(FolderNotesTest, ForeignPayees) {
    const QString folder = NewTempFolder(QStringLiteral("foreign"));
    ASSERT_TRUE(WriteNoForeignPayeesNote(folder));
    ASSERT_TRUE(WriteForeignPayeesNote({"ANNA, BERLIN", "LUC, PARIS"}, folder));
    EXPECT_EQ(Note(folder, QStringLiteral("0  Payees (Foreign).txt")),
              QByteArray("0  Payees (Foreign)"));
    EXPECT_EQ(Note(folder, QStringLiteral("2  Payees (Foreign).txt")),
              QByteArray("ANNA, BERLIN\r\nLUC, PARIS\r\n"));
}

TEST(FolderNotesTest, PayerIncrementLooksAtTheFirstTwoOfThreeOrMore) {
    const QString folder = NewTempFolder(QStringLiteral("increment"));
    const RecordTable counting = {Record("", " 62701 ", "5550100", "111111111"),
                                  Record("", "62702", "5550100", "111111111"), Record("")};
    EXPECT_EQ(CheckPayerIncrement({counting[0], counting[1]}), "");
    EXPECT_EQ(CheckPayerIncrement({Record("", "62709"), Record("", "62700"), Record("")}), "");
    ASSERT_TRUE(WritePayerIncrementNote({counting[0], counting[1]}, folder));
    EXPECT_TRUE(NoteNames(folder).isEmpty());

    ASSERT_TRUE(WritePayerIncrementNote(counting, folder));
    EXPECT_EQ(Note(folder, QStringLiteral("x2----- DO NOT FILE -----2x.txt")),
              QByteArray("You have payer data that is incrementing by 1. This arises when you copy "
                         "a formula\r\nin excel rather than data from one line to the next. Double "
                         "check the original\r\npayer address, phone, zip and EIN in excel.\r\n\r\n"
                         "First Record\r\n-------------\r\n111111111\r\n5550100\r\n62701\r\n\r\n"
                         "Second Record\r\n-------------\r\n111111111\r\n5550100\r\n62702\r\n\r\n"
                         "The software only double checks the first and second record to see if "
                         "this\r\nerror arises.\r\n"));
    const std::string check = CheckPayerIncrement(counting);
    EXPECT_EQ(check.rfind("----- DO NOT FILE -----\r\nYou have payer data", 0), 0u);
    EXPECT_EQ(check.substr(check.size() - 15), "\r\nerror arises.");

    // The stock variant compares fields 6 and 7 only and shows two lines a record.
    const RecordTable stock = {Record("", "1", "A", "X"), Record("", "1", "B", "Y"), Record("")};
    EXPECT_EQ(CheckStockPayerIncrement(stock), "");
    const RecordTable stockCounting = {Record("", "1", "E1"), Record("", "1", "E2"), Record("")};
    const QString stockFolder = NewTempFolder(QStringLiteral("stock"));
    ASSERT_TRUE(WriteStockPayerIncrementNote(stockCounting, stockFolder));
    const QByteArray note = Note(stockFolder, QStringLiteral("x2----- DO NOT FILE -----2x.txt"));
    EXPECT_TRUE(note.contains("check the original\r\npayer address, zip and EIN in excel.\r\n"));
    EXPECT_TRUE(note.contains("First Record\r\n-------------\r\nE1\r\n1\r\n\r\nSecond"));
    EXPECT_NE(CheckStockPayerIncrement(stockCounting).find("payer address, phone, zip and EIN"),
              std::string::npos);
}

TEST(FolderNotesTest, OneNotePerRepeatedPayerEin) {
    const QString folder = NewTempFolder(QStringLiteral("grouping"));
    ASSERT_TRUE(WritePayerEinGroupingNote(folder, {0, 2}, {"A", "A"}, {"1", "1"}));
    EXPECT_TRUE(NoteNames(folder).isEmpty());
    ASSERT_TRUE(WritePayerEinGroupingNote(folder, {0, 3, 5, 9}, {"ACME", "BETA", "ACME", "BETA"},
                                          {"11", "22", "11", "22"}));
    EXPECT_EQ(NoteNames(folder), QStringList({QStringLiteral("z1----- DO NOT FILE -----1z.txt"),
                                              QStringLiteral("z2----- DO NOT FILE -----2z.txt")}));
    EXPECT_EQ(Note(folder, QStringLiteral("z1----- DO NOT FILE -----1z.txt")),
              QByteArray("Multiple payer EIN's exist in this file (which is fine!)\r\n\r\n"
                         "However, a payer EIN exists in the data and IRS Form 1096 is generated. "
                         "Then you\r\ntransition to a new payer EIN and that unique Form 1096 is "
                         "generated.  Then you\r\njump back to the first payer EIN and generate "
                         "another Form 1096. You want to group\r\nall of the recipient data "
                         "together and generate one 1096 form.\r\n\r\n\r\nRecord\r\n"
                         "-------------\r\nIndex: 0\r\nPayer Name: ACME\r\nPayer EIN: 11\r\n"));
    EXPECT_TRUE(Note(folder, QStringLiteral("z2----- DO NOT FILE -----2z.txt"))
                    .endsWith("Index: 3\r\nPayer Name: BETA\r\nPayer EIN: 22\r\n"));
}

TEST(FolderNotesTest, ShiftedRecordsAreListedLastFirst) {
    const QString folder = NewTempFolder(QStringLiteral("shifted"));
    const QString clean = folder + QStringLiteral("/clean.txt");
    WriteAll(clean, QByteArray::fromStdString(FireLine('T', 1) + "\r\n" + FireLine('B', 2) +
                                              "\r\n" + FireLine('F', 3) + "\r\n"));
    EXPECT_EQ(CheckShiftedRecords(clean), "");
    const QString notes = NewTempFolder(QStringLiteral("shifted-notes"));
    ASSERT_TRUE(WriteShiftedRecordNotes(notes, clean));
    EXPECT_TRUE(NoteNames(notes).isEmpty());

    std::string file;
    for (int n = 1; n <= 12; ++n) {
        std::string line = FireLine(n == 5 ? 'B' : 'A', n);
        if (n == 3 || n == 7 || n == 9 || n == 12)
            line[1] = ' ', line.insert(0, " "), line.pop_back();
        if (n == 5)
            line[60] = '.', line[70] = ',', line[269] = ' ';
        file += line + "\r\n";
    }
    file += "\r\n"; // an empty line: a middle shift and a wrong length
    const QString bad = folder + QStringLiteral("/bad.txt");
    WriteAll(bad, QByteArray::fromStdString(file));
    ASSERT_TRUE(WriteShiftedRecordNotes(notes, bad));
    EXPECT_EQ(NoteNames(notes), QStringList({QStringLiteral("x3----- DO NOT FILE -----3x.txt"),
                                             QStringLiteral("x4----- DO NOT FILE -----4x.txt"),
                                             QStringLiteral("x5----- DO NOT FILE -----5x.txt"),
                                             QStringLiteral("x6----- DO NOT FILE -----6x.txt")}));
    EXPECT_TRUE(Note(notes, QStringLiteral("x3----- DO NOT FILE -----3x.txt"))
                    .endsWith(QByteArray("Number of instances of left margin shift error: 4\r\n" +
                                         QByteArray(51, '-') +
                                         "\r\n\r\nRow = 12\r\nRow = 9\r\nRow = 7\r\nRow = 3\r\n")));
    // The shifted lines move their sequence numbers too; the empty line is line 13.
    EXPECT_TRUE(Note(notes, QStringLiteral("x4----- DO NOT FILE -----4x.txt"))
                    .endsWith(QByteArray(
                        "Number of instances of middle column error: 5\r\n" + QByteArray(51, '-') +
                        "\r\n\r\nRow = 13\r\nRow = 12\r\nRow = 9\r\nRow = 7\r\nRow = 3\r\n")));
    EXPECT_TRUE(
        Note(notes, QStringLiteral("x5----- DO NOT FILE -----5x.txt"))
            .endsWith(QByteArray("error: 1\r\n" + QByteArray(46, '-') + "\r\n\r\nRow = 13\r\n")));
    EXPECT_TRUE(Note(notes, QStringLiteral("x6----- DO NOT FILE -----6x.txt"))
                    .endsWith(QByteArray("error: 3\r\n" + QByteArray(70, '-') +
                                         "\r\n\r\nRecord Sequence = 00000005\r\nRecord Sequence = "
                                         "00000005\r\nRecord Sequence = 00000005\r\n")));
    EXPECT_EQ(
        CheckShiftedRecords(bad),
        "----- DO NOT FILE -----\r\nAt least one record is shifted from the left margin.  This "
        "arises when there exists an extra\r\ncarriage return or a recipient or payer is missing "
        "digits from the TIN.\r\n\r\n----- DO NOT FILE -----\r\nAt least one record is shifted in "
        "the middle.  This typically arises when a name, street address,\r\ncity name or zip code "
        "is too long pushing the record sequence column.\r\n\r\n----- DO NOT FILE -----\r\nEach "
        "line must be exactly 750 characters in length and you have At least one record\r\nthat "
        "is not the correct length. You don't see this error very often.\r\n\r\n----- DO NOT FILE "
        "-----\r\nPayment amounts start in position 54 and span 216 spaces (18 fields each 12 "
        "digits in length)\r\nand should consist of only digits. No commas, no periods, no "
        "spaces, no dollar signs! The\r\nsoftware does a good job of reformating payment amounts "
        "but sometimes something slips past.");
}
