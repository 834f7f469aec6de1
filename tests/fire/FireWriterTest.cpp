// The writer frame: payer runs, counts, combined filing, and the values that must never shift
// a field or be lost without a word.
#include "FireTestSupport.h"

#include "../support/FileLimits.h"
#include "../support/OwnerCases.h"
#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/TableRecords.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace fire_test;
namespace f = layout::f1099nec;

namespace {

RecordRow Nec(const std::string& payerTin, const std::string& payee, const std::string& state,
              const std::string& box1) {
    return Row(FormId::F1099NEC, {{f::kPayerName, "Payer " + payerTin},
                              {f::kPayerStreet, "1 Main St"},
                              {f::kPayerCity, "Denver"},
                              {f::kPayerState, "6"},
                              {f::kPayerZip, "80202"},
                              {f::kPayerTin, payerTin},
                              {f::kRecipientTin, "412345678"},
                              {f::kRecipientName, payee},
                              {f::kRecipientStreet, "2 Elm St"},
                              {f::kRecipientCity, "Phoenix"},
                              {f::kRecipientState, state},
                              {f::kRecipientZip, "85001"},
                              {f::kBox1, box1}});
}

std::string Types(const std::vector<std::string>& records) {
    std::string types;
    for (const std::string& r : records)
        types += r.empty() ? '?' : r[0];
    return types;
}

std::vector<std::string> WriteNec(const RecordTable& rows, FireOptions options,
                                  const QString& artifact, FireWriteResult* out = nullptr) {
    const TableRecords records(rows, g_formFieldCount[FormId::F1099NEC]);
    const FireWriteResult result = WriteFireFile(FireNecForm(), options, records);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    KeepArtifact(QStringLiteral("1099-NEC-") + artifact + QStringLiteral(".txt"), result.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
              std::vector<std::string>());
    if (out)
        *out = result;
    return ReadRecords(result.path);
}

TEST(FireWriter, EmptyStoreGivesTransmitterAndEndRecords) {
    const std::vector<std::string> r =
        WriteNec({}, StandardOptions(QStringLiteral("empty.txt")), QStringLiteral("empty"));
    ASSERT_EQ(Types(r), "TF");
    EXPECT_EQ(Field(r[0], 296, 303), "00000000");
    EXPECT_TRUE(RecordIs(r[1], EndOfTransmissionRecord(0, 0, 2)));
}

TEST(FireWriter, PayerRunsFollowStoreOrder) {
    // The same nine digits typed three ways are one payer; X, Y, X are three runs.
    const std::vector<std::string> r =
        WriteNec({Nec("12-3456789", "a", "3", "1"), Nec("123456789", "b", "3", "2"),
                  Nec("12 345 6789", "c", "3", "3"), Nec("98-7654321", "d", "3", "4"),
                  Nec("123456789", "e", "3", "5")},
                 StandardOptions(QStringLiteral("runs.txt")), QStringLiteral("runs"));
    ASSERT_EQ(Types(r), "TABBBCABCABCF");
    EXPECT_EQ(Field(r[1], 12, 20), "123456789");
    EXPECT_EQ(Field(r[5], 2, 9), "00000003");
    EXPECT_EQ(Field(r[5], 16, 33), Right("600", 18));
    EXPECT_EQ(Field(r[8], 16, 33), Right("400", 18)); // the next payer starts from 0
    EXPECT_EQ(Field(r[12], 2, 9), "00000003");
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(Field(r[i], 500, 507), Right(std::to_string(i + 1), 8));
}

TEST(FireWriter, EmptyPayerTinIsAPayerOfItsOwn) {
    const std::vector<std::string> r =
        WriteNec({Nec("", "a", "3", "1"), Nec("123456789", "b", "3", "1")},
                 StandardOptions(QStringLiteral("no-tin.txt")), QStringLiteral("no-payer-tin"));
    ASSERT_EQ(Types(r), "TABCABCF");
    EXPECT_EQ(Field(r[1], 12, 20), Blanks(9));
}

TEST(FireWriter, RecordCountLimitsTheRecordsWritten) {
    FireOptions options = StandardOptions(QStringLiteral("count.txt"));
    options.recordCount = 1;
    const std::vector<std::string> r =
        WriteNec({Nec("123456789", "a", "3", "1"), Nec("123456789", "b", "3", "1")}, options,
                 QStringLiteral("count"));
    EXPECT_EQ(Types(r), "TABCF");
    EXPECT_EQ(Field(r[0], 296, 303), "00000001");
}

TEST(FireWriter, KRecordsPerPayerAndReportingState) {
    FireOptions options = StandardOptions(QStringLiteral("k.txt"));
    options.combinedFiling = 1;
    // Rhode Island has no payee; Alabama payees count but get no K record: not reporting.
    options.reportingStates = {"Wisconsin", "Rhode Island", "arizona"};
    const std::vector<std::string> r =
        WriteNec({Nec("111111111", "a", "3", "10"), Nec("111111111", "b", "56", "20"),
                  Nec("111111111", "c", "3", "30"), Nec("111111111", "d", "0", "40"),
                  Nec("222222222", "e", "3", "50")},
                 options, QStringLiteral("k-records"));
    ASSERT_EQ(Types(r), "TABBBBCKKABCKF");
    EXPECT_EQ(Field(r[2], 747, 748), "04");
    EXPECT_EQ(Field(r[3], 747, 748), "55");
    EXPECT_EQ(Field(r[5], 747, 748), "  "); // Alabama: not reporting
    // K records follow the reporting list: Wisconsin, then Arizona.
    EXPECT_TRUE(
        FieldsAre(r[7], {{2, 9, "00000001"}, {16, 33, Right("2000", 18)}, {747, 748, "55"}}));
    EXPECT_TRUE(
        FieldsAre(r[8], {{2, 9, "00000002"}, {16, 33, Right("4000", 18)}, {747, 748, "04"}}));
    // The second payer's K record counts its own payee only.
    EXPECT_TRUE(
        FieldsAre(r[12], {{2, 9, "00000001"}, {16, 33, Right("5000", 18)}, {747, 748, "04"}}));
}

TEST(FireWriter, OverlongValuesAreCutInTheirFieldAndReported) {
    RecordRow row = Nec("841234567", "x", "3", "1");
    row[f::kPayerName] = std::string(85, 'N');
    row[f::kPayerCity] = std::string(45, 'C');
    row[f::kPayerZip] = "80202-1234-9";
    row[f::kRecipientName] = std::string(45, 'P');
    row[f::kRecipientTin] = "1234567890";
    row[f::kRecipientCity] = "Phoenix\r\nWest";
    FireWriteResult result;
    const std::vector<std::string> r = WriteNec({row}, StandardOptions(QStringLiteral("long.txt")),
                                                QStringLiteral("overlong"), &result);
    ASSERT_EQ(Types(r), "TABCF");
    EXPECT_TRUE(FieldsAre(r[1], {{53, 132, std::string(80, 'N')},
                                 {133, 133, "0"},
                                 {174, 213, std::string(40, 'C')},
                                 {214, 215, "CO"},
                                 {216, 224, "802021234"},
                                 {500, 507, "00000002"}}));
    EXPECT_TRUE(FieldsAre(r[2], {{12, 20, "123456789"},
                                 {288, 327, std::string(40, 'P')},
                                 {328, 367, Left("PPPPP", 40)},
                                 {448, 487, Left("Phoenix West", 40)},
                                 {488, 489, "AZ"},
                                 {500, 507, "00000003"}}));
    // A name or city cut by the layout, or a name split over its two lines, is a warning; the
    // others are errors with record, positions and value.
    ASSERT_EQ(result.issues.size(), 5u);
    EXPECT_EQ(result.issues[0].sequence, 2);
    EXPECT_EQ(result.issues[0].first, 53);
    EXPECT_TRUE(result.issues[0].warning);
    EXPECT_EQ(result.issues[0].value, std::string(85, 'N'));
    EXPECT_EQ(result.issues[1].first, 174);
    EXPECT_TRUE(result.issues[1].warning);
    EXPECT_EQ(result.issues[1].value, std::string(45, 'C'));
    EXPECT_EQ(result.issues[2].first, 216);
    EXPECT_EQ(result.issues[2].value, "8020212349");
    EXPECT_EQ(result.issues[3].recordType, 'B');
    EXPECT_EQ(result.issues[3].first, 12);
    EXPECT_EQ(result.issues[3].value, "1234567890");
    EXPECT_EQ(result.issues[4].first, 288);
    EXPECT_TRUE(result.issues[4].warning);
    EXPECT_EQ(result.issues[4].value, std::string(45, 'P'));

    FireReview review(FormId::F1099NEC, result.path, result.issues);
    review.Run();
    EXPECT_NE(review.GetReportText().find(
                  "  Record 3 (B), positions 12-20, payee " + std::string(40, 'P') +
                  " (TIN 123456789): payee TIN is longer than the 9 characters the electronic "
                  "file takes there; the file holds \"123456789\", cut after 9 characters: "
                  "\"1234567890\". ** Error **\n"),
              std::string::npos)
        << review.GetReportText();
    // The ZIP and TIN cuts, and the nine digits left of the payee TIN are no possible TIN; the
    // payer's name and city cut and the payee's name split over its lines.
    EXPECT_EQ(review.GetErrorCount(), 3);
    EXPECT_EQ(review.GetWarningCount(), 3);
}

TEST(FireWriter, TransmitterFieldsKeepTheirPositions) {
    FireOptions options = StandardOptions(QStringLiteral("transmitter.txt"));
    options.transmitter.ein = "1234-5678";
    options.transmitter.tcc = "5A1B";
    options.transmitter.companyName = std::string(45, 'K');
    // A typed second line is kept in its own field; a longer first line is cut with a warning.
    options.transmitter.companyContinuation = "DIVISION 2";
    FireWriteResult result;
    const std::vector<std::string> r = WriteNec({Nec("841234567", "a", "3", "1")}, options,
                                                QStringLiteral("transmitter"), &result);
    EXPECT_TRUE(FieldsAre(r[0], {{1, 1, "T"},
                                 {7, 15, "12345678 "},
                                 {16, 20, "5A1B "},
                                 {21, 27, Blanks(7)},
                                 {110, 149, std::string(40, 'K')},
                                 {150, 189, Left("DIVISION 2", 40)},
                                 {500, 507, "00000001"}}));
    ASSERT_EQ(result.issues.size(), 1u);
    EXPECT_EQ(result.issues[0].recordType, 'T');
    EXPECT_EQ(result.issues[0].first, 110);
    EXPECT_TRUE(result.issues[0].warning);

    FireReview review(FormId::F1099NEC, result.path, result.issues);
    review.Run();
    EXPECT_EQ(review.GetReportText().find("Transmitter Record Information...\n"
                                          "  Payment year is 2025.\n"
                                          "  Transmitter TIN is 12-345678 .\n"
                                          "  Transmitter TCC is 5A1B .\n"
                                          "    Record 1 (T), positions 16-20: the TCC must be 5 "
                                          "characters: \"5A1B \". ** Error **\n"),
              0u)
        << review.GetReportText();
    EXPECT_NE(review.GetReportText().find("\n  Record 1 (T), positions 7-15: the transmitter TIN "
                                          "is not nine digits: \"12345678 \". ** Error **\n"),
              std::string::npos)
        << review.GetReportText();
    EXPECT_EQ(review.GetErrorCount(), 2);
}

TEST(FireWriter, FormFieldKindsFillTheirPositions) {
    // A form of the test's own over the 1099-NEC store, one field of each kind.
    FireFormDescriptor form = FireNecForm();
    form.formFields = {
        {544, 551, FireFieldKind::Date, f::kBox6Line1, -1, "", "first date"},
        {552, 559, FireFieldKind::Date, f::kBox6Line2, -1, "", "second date"},
        {560, 567, FireFieldKind::Date, f::kBox7Line1, -1, "", "third date"},
        {568, 568, FireFieldKind::TwoMarks, f::kSecondTinNotice, f::kSpareCheck, "", "marks"},
        {569, 573, FireFieldKind::TextCut, f::kBox7Line2, -1, "", "text"},
        {574, 574, FireFieldKind::Literal, -1, -1, "1", "literal"},
        {575, 575, FireFieldKind::YesNo, f::kBox5Line2, -1, "", "yes or no"},
    };
    RecordRow row = Nec("123456789", "a", "3", "1");
    row[f::kBox6Line1] = "3/7/2025";
    row[f::kBox6Line2] = "20250307";
    row[f::kBox7Line1] = "31/31/2025";
    row[f::kSecondTinNotice] = "1";
    row[f::kBox7Line2] = "ab\r\ncdefg";
    row[f::kBox5Line2] = "y";
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {row});
    const FireWriteResult result =
        WriteFireFile(form, StandardOptions(QStringLiteral("kinds.txt")));
    ASSERT_TRUE(result.ok);
    const std::vector<std::string> r = ReadRecords(result.path);
    EXPECT_EQ(Field(r[2], 544, 575), "2025030720250307        1ab   11"); // cut at a word
    ASSERT_EQ(result.issues.size(), 2u);
    EXPECT_EQ(result.issues[0].first, 560);
    EXPECT_EQ(result.issues[0].problem, "third date is not a date");
    EXPECT_EQ(result.issues[1].first, 569);
    EXPECT_EQ(result.issues[1].problem,
              "text is longer than the 5 characters the electronic file takes there; the file "
              "holds \"ab\", cut at a word");
    EXPECT_TRUE(result.issues[1].warning);
}

TEST(FireWriter, LineBreakInPayerCityStaysInsideTheRecord) {
    RecordRow row = Nec("123456789", "x", "3", "1");
    row[f::kPayerCity] = "Salt Lake\r\nCity";
    const std::vector<std::string> r =
        WriteNec({row}, StandardOptions(QStringLiteral("city.txt")), QStringLiteral("city-break"));
    ASSERT_EQ(Types(r), "TABCF");
    EXPECT_EQ(Field(r[1], 174, 213), Left("Salt Lake City", 40));
}

TEST(FireWriter, NegativeAmountCarriesItsSignAndCountsInTheTotals) {
    RecordRow refund = Nec("841234567", "a", "3", "-10");
    refund[f::kBox5Line1] = "-1.5";
    FireWriteResult result;
    const std::vector<std::string> r = WriteNec({refund, Nec("841234567", "b", "3", "25.50")},
                                                StandardOptions(QStringLiteral("negative.txt")),
                                                QStringLiteral("negative"), &result);
    EXPECT_EQ(Field(r[2], 55, 66), "-00000001000");
    EXPECT_EQ(Field(r[2], 723, 734), "-00000000150");
    EXPECT_EQ(Field(r[4], 16, 33), Right("1550", 18));
    EXPECT_TRUE(result.issues.empty());
    // 1099-NEC takes no negative amount: the review says so.
    FireReview review(FormId::F1099NEC, result.path, result.issues);
    review.Run();
    EXPECT_NE(review.GetReportText().find(
                  "  Record 3 (B), positions 55-66, payee a (TIN 412345678), box 1 Nonemployee "
                  "compensation: payment amount 1 is negative, which this box does not allow: "
                  "\"-00000001000\". ** Error **\n"
                  "  Record 3 (B), positions 723-734, payee a (TIN 412345678), box 5 State tax "
                  "withheld, first line: the state income tax withheld is negative, which this "
                  "box does not allow: \"-00000000150\". ** Error **\n"),
              std::string::npos)
        << review.GetReportText();
    EXPECT_EQ(review.GetErrorCount(), 2);
}

TEST(FireWriter, StatesWithoutAGuess) {
    FireWriteResult result;
    const std::vector<std::string> r =
        WriteNec({Nec("841234567", "empty", "", "1"), Nec("841234567", "military", "71", "1"),
                  Nec("841234567", "junk", "abc", "1")},
                 StandardOptions(QStringLiteral("states.txt")), QStringLiteral("states"), &result);
    EXPECT_TRUE(FieldsAre(r[2], {{287, 287, " "}, {488, 489, "  "}}));
    EXPECT_TRUE(FieldsAre(r[3], {{287, 287, " "}, {488, 489, "AE"}}));
    EXPECT_TRUE(FieldsAre(r[4], {{287, 287, " "}, {488, 489, "  "}}));
    FireReview review(FormId::F1099NEC, result.path, result.issues);
    review.Run();
    EXPECT_NE(review.GetReportText().find("  Record 3 (B), positions 488-489, payee empty (TIN "
                                          "412345678): the payee state is required but blank: "
                                          "\"\". ** Error **\n"),
              std::string::npos)
        << review.GetReportText();
    EXPECT_NE(review.GetReportText().find("  Record 5 (B), positions 488-489, payee junk (TIN "
                                          "412345678): the payee state is required but blank: "
                                          "\"\". ** Error **\n"),
              std::string::npos);
    EXPECT_EQ(review.GetReportText().find("Record 4 (B)"), std::string::npos);
    EXPECT_EQ(review.GetErrorCount(), 2);
}

TEST(FireWriter, DefaultPathCreatesItsFolder) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Nec("123456789", "a", "3", "1")});
    CFireNecWriter wizard;
    wizard.Options() = StandardOptions(QString());
    wizard.SetOutputPath(QString());
    const QString expected = testing_support::FireRoot() + QStringLiteral("/1099-NEC/fire.txt");
    EXPECT_EQ(wizard.GetOutputPath(), expected);
    QDir(testing_support::FireRoot() + QStringLiteral("/1099-NEC")).removeRecursively();
    ASSERT_TRUE(wizard.WriteFireFile());
    EXPECT_EQ(wizard.GetResult().path, expected);
    EXPECT_EQ(wizard.GetPaymentYear(), "2025");
    EXPECT_EQ(testing_support::ReadAll(expected).size(), 5 * 752);
}

TEST(FireWriter, ProposedPathNamesPayerFormCountAndDate) {
    ScopedDateClock clock(QDateTime(QDate(2026, 2, 3), QTime(10, 0)));
    FireDocument doc;
    RecordRow row = Nec("123456789", "a", "3", "1");
    row[f::kPayerName] = "Acme/Widgets Inc";
    doc.SetRecords(FormId::F1099NEC, {row, row});
    CFireNecWriter wizard;
    EXPECT_EQ(wizard.ProposeOutputPath(),
              testing_support::FireRoot() +
                  QStringLiteral("/1099-NEC/Acme Wid 1099-NEC (2 records) 02-03-26.txt"));
}

// A payer name that starts with dots gives a file the folder shows: no name the program makes
// starts with ".", which file managers hide.
TEST(FireWriter, APayerNameOfLeadingDotsGivesAFileTheFolderShows) {
    ScopedDateClock clock(QDateTime(QDate(2026, 2, 3), QTime(10, 0)));
    const struct {
        const char* payer;
        const char* file;
    } cases[] = {
        {"..NET SERVICES", "_NET SE 1099-NEC (1 records) 02-03-26.txt"},
        {"../X", "_ X 1099-NEC (1 records) 02-03-26.txt"},
        {".HIDDEN", "_HIDDEN 1099-NEC (1 records) 02-03-26.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payer);
        FireDocument doc;
        RecordRow row = Nec("123456789", "a", "3", "1");
        row[f::kPayerName] = c.payer;
        doc.SetRecords(FormId::F1099NEC, {row});
        CFireNecWriter wizard;
        wizard.Options() = StandardOptions(QString());
        const QString folder = testing_support::FireRoot() + QStringLiteral("/1099-NEC");
        const QString proposed = wizard.ProposeOutputPath();
        EXPECT_EQ(proposed, folder + QLatin1Char('/') + QLatin1String(c.file));
        wizard.SetOutputPath(proposed);
        ASSERT_TRUE(wizard.WriteFireFile());
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).contains(QLatin1String(c.file)));
    }
}

TEST(FireWriter, WriteFailureIsReportedAndKeepsTheOldFile) {
    platform::ScopedRecordingUi ui;
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Nec("123456789", "a", "3", "1")});
    // A file stands where the folder should be.
    const QString blocker =
        testing_support::NewTempFolder(QStringLiteral("blocked")) + QStringLiteral("/not-a-folder");
    testing_support::WriteAll(blocker, "old");
    CFireNecWriter wizard;
    wizard.Options() = StandardOptions(QString());
    wizard.SetOutputPath(blocker + QStringLiteral("/fire.txt"));
    EXPECT_FALSE(wizard.WriteFireFile());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("FIRE File"));
    EXPECT_TRUE(ui->messages[0].text.startsWith(
        QStringLiteral("The electronic file was not written.\n\nThe folder ")));
    EXPECT_EQ(testing_support::ReadAll(blocker), QByteArray("old"));

    // A path that names a folder cannot be opened as a file.
    const QString folder = testing_support::NewTempFolder(QStringLiteral("a-folder"));
    wizard.SetOutputPath(folder);
    EXPECT_FALSE(wizard.WriteFireFile());
    EXPECT_FALSE(wizard.GetResult().ok);
    EXPECT_EQ(ui->messages.size(), 2);
}

#ifndef _WIN32
// As under "ulimit -f 1": the system takes 1,024 bytes of a file and refuses the rest. A FIRE
// file small enough to go out in one piece, written over an earlier one, keeps the earlier file
// byte for byte and the message names the cause.
TEST(FireWriter, FileSizeLimitKeepsTheEarlierFileAndNamesTheCause) {
    platform::ScopedRecordingUi ui;
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Nec("123456789", "a", "3", "1")});
    const QString folder = testing_support::NewTempFolder(QStringLiteral("fire-limit"));
    const QString path = folder + QStringLiteral("/fire.txt");
    CFireNecWriter wizard;
    wizard.Options() = StandardOptions(QString());
    wizard.SetOutputPath(path);
    ASSERT_TRUE(wizard.WriteFireFile());
    const QByteArray earlier = testing_support::ReadAll(path);
    ASSERT_EQ(earlier.size(), 5 * 752);
    const qsizetype told = ui->messages.size();

    doc.SetRecords(FormId::F1099NEC,
                   {Nec("123456789", "a", "3", "1"), Nec("123456789", "b", "3", "2")});
    bool written = true;
    {
        const testing_support::ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        written = wizard.WriteFireFile();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(testing_support::ReadAll(path), earlier);
    ASSERT_EQ(ui->messages.size(), told + 1);
    EXPECT_EQ(ui->messages.back().text.toStdString(),
              QStringLiteral("The electronic file was not written.\n\nThe file %1 could not be "
                             "written: the file is too large for the disk or the system's file "
                             "size limit.")
                  .arg(wizard.GetResult().path)
                  .toStdString());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fire.txt")});
}
#endif

// A folder for the file that cannot be made is named with the system's cause: a loop of links
// on the way, or a plain file where a folder should be.
TEST(FireWriter, AFolderThatCannotBeCreatedNamesItsCause) {
    platform::ScopedRecordingUi ui;
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Nec("123456789", "a", "3", "1")});
    const QString root = testing_support::NewTempFolder(QStringLiteral("fire-folder"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/loop2"), root + QStringLiteral("/loop1")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/loop1"), root + QStringLiteral("/loop2")));
    testing_support::WriteAll(root + QStringLiteral("/plain"), "in the way");
    const struct {
        const char* folder;
        const char* cause;
    } cases[] = {
        {"/loop1/Payer", "too many levels of symbolic links"},
        {"/plain/Payer", "not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = root + QLatin1String(c.folder);
        CFireNecWriter wizard;
        wizard.Options() = StandardOptions(QString());
        wizard.SetOutputPath(folder + QStringLiteral("/fire.txt"));
        const qsizetype told = ui->messages.size();
        EXPECT_FALSE(wizard.WriteFireFile());
        ASSERT_EQ(ui->messages.size(), told + 1);
        EXPECT_EQ(ui->messages.back().text.toStdString(),
                  QStringLiteral("The electronic file was not written.\n\nThe folder %1 could "
                                 "not be created: %2.")
                      .arg(folder, QLatin1String(c.cause))
                      .toStdString());
    }
}

TEST(FireWriter, RewritingReplacesTheWholeFile) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC,
                   {Nec("123456789", "a", "3", "1"), Nec("123456789", "b", "3", "1")});
    FireOptions options = StandardOptions(QStringLiteral("rewrite.txt"));
    ASSERT_TRUE(WriteFireFileNec(options).ok);
    doc.SetRecords(FormId::F1099NEC, {Nec("123456789", "a", "3", "1")});
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(testing_support::ReadAll(result.path).size(), 5 * 752);
}

#ifndef _WIN32
// A FIRE file written over another user's, one of a shared group, one with an ACL or a second
// name, ends as writing it in place would leave it; one the writer may not write is refused.
TEST(FireWriter, AFileWrittenOverAnotherEndsAsWritingInPlaceWould) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    const RecordTable rows = {Nec("123456789", "a", "3", "1")};
    const TableRecords records(rows, g_formFieldCount[FormId::F1099NEC]);
    const FireOptions options = StandardOptions(QStringLiteral("owner-plain.txt"));
    const FireWriteResult plain = WriteFireFile(FireNecForm(), options, records);
    ASSERT_TRUE(plain.ok) << plain.error.toStdString();
    EXPECT_EQ(testing_support::KeepsOwnerThroughEveryCase(
                  QStringLiteral("fire-owner"), testing_support::ReadAll(plain.path),
                  [&](const QString& name, QString* error) {
                      FireOptions at = options;
                      at.outputPath = name;
                      const FireWriteResult result = WriteFireFile(FireNecForm(), at, records);
                      *error = result.error;
                      return result.ok;
                  },
                  {}, QStringLiteral(".txt"))
                  .toStdString(),
              "");
}

// With /proc hidden, the review reads the new file through a private copy: the file and its
// review are those of a run that has /proc, and nothing is left beside the file.
TEST(FireWriter, AFileIsWrittenAndReviewedWithoutProc) {
    const RecordTable rows = {Nec("123456789", "a", "3", "1"), Nec("12345678", "b", "3", "1")};
    const TableRecords records(rows, g_formFieldCount[FormId::F1099NEC]);
    const FireWriteResult withProc =
        WriteFireFile(FireNecForm(), StandardOptions(QStringLiteral("with-proc.txt")), records);
    ASSERT_TRUE(withProc.ok) << withProc.error.toStdString();
    const QByteArray expected = testing_support::ReadAll(withProc.path);
    QString unavailable;
    const QString failures = testing_support::RunInChild(
        testing_support::Surroundings::WithoutProc,
        testing_support::NewTempFolder(QStringLiteral("fire-noproc")),
        [&](const QString& folder) -> QString {
            FireOptions options = StandardOptions(QStringLiteral("without-proc.txt"));
            options.outputPath = folder + QStringLiteral("/IRS.txt");
            testing_support::WriteAll(options.outputPath, "older");
            const FireWriteResult result = WriteFireFile(FireNecForm(), options, records);
            if (!result.ok)
                return result.error;
            QString failures;
            if (testing_support::ReadAll(options.outputPath) != expected)
                failures += QStringLiteral("not the file a run with /proc writes\n");
            if (result.review.errors != withProc.review.errors ||
                result.review.errors == 0)
                failures += QStringLiteral("%1 review errors, not %2\n")
                                .arg(result.review.errors)
                                .arg(withProc.review.errors);
            const QStringList left =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (left != QStringList{QStringLiteral("IRS.txt")})
                failures += QStringLiteral("left ") + left.join(QLatin1Char('|'));
            return failures;
        },
        &unavailable);
    if (!unavailable.isEmpty())
        GTEST_SKIP() << unavailable.toStdString();
    EXPECT_EQ(failures.toStdString(), "");
}
#endif

} // namespace

// The records come from whoever passes them: the open document's store and a table of rows
// give the same file.
TEST(FireWriter, StoreAndTableRecordsWriteTheSameFile) {
    const RecordTable rows = {Nec("111111111", "Ann", "3", "100.00"),
                              Nec("111111111", "Bob", "3", "250.50"),
                              Nec("222222222", "Cy", "6", "7.25")};
    const FireOptions tableOptions = StandardOptions(QStringLiteral("from-table.txt"));
    const TableRecords table(rows, g_formFieldCount[FormId::F1099NEC]);
    const FireWriteResult fromTable = WriteFireFile(FireNecForm(), tableOptions, table);
    ASSERT_TRUE(fromTable.ok);

    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, rows);
    const FireWriteResult fromStore =
        WriteFireFileNec(StandardOptions(QStringLiteral("from-store.txt")));
    ASSERT_TRUE(fromStore.ok);
    EXPECT_EQ(testing_support::ReadAll(fromTable.path), testing_support::ReadAll(fromStore.path));
    EXPECT_EQ(fromTable.payees, 3);
}
