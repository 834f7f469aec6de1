// The review of a written file: its report text, counts and the checks of counts and totals.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"

#include <gtest/gtest.h>

using namespace fire_test;
namespace f = layout::f1099nec;

namespace {

RecordRow Nec(const std::string& payerTin, const std::string& payee, const std::string& payeeTin,
              const std::string& corrected = "0") {
    return Row(FormId::F1099NEC, {{f::kCorrected, corrected},
                              {f::kPayerName, "Northwind Traders"},
                              {f::kPayerStreet, "1 Main St"},
                              {f::kPayerCity, "Denver"},
                              {f::kPayerState, "6"},
                              {f::kPayerZip, "80202"},
                              {f::kPayerTin, payerTin},
                              {f::kRecipientTin, payeeTin},
                              {f::kRecipientName, payee},
                              {f::kRecipientStreet, "2 Elm St"},
                              {f::kRecipientCity, "Phoenix"},
                              {f::kRecipientState, "3"},
                              {f::kRecipientZip, "85001"},
                              {f::kBox1, "12.50"}});
}

class FireReviewTest : public ::testing::Test {
protected:
    // Writes the records and returns the file's path.
    QString Write(const RecordTable& rows, const QString& name) {
        m_doc.SetRecords(FormId::F1099NEC, rows);
        FireOptions options = StandardOptions(name + QStringLiteral(".txt"));
        const FireWriteResult result = WriteFireFileNec(options);
        EXPECT_TRUE(result.ok);
        return result.path;
    }
    std::string Review(const QString& path) {
        FireReview review(FormId::F1099NEC, path);
        review.Run();
        m_errors = review.GetErrorCount();
        m_warnings = review.GetWarningCount();
        testing_support::WriteAll(path + QStringLiteral(".review"),
                                  QByteArray::fromStdString(review.GetReportText()));
        return review.GetReportText();
    }
    // Replaces the characters at 1-based positions of one record of a file.
    static void Patch(const QString& path, int record, int position, const std::string& text) {
        QByteArray bytes = testing_support::ReadAll(path);
        bytes.replace((record - 1) * 752 + position - 1, static_cast<qsizetype>(text.size()),
                      QByteArray::fromStdString(text));
        testing_support::WriteAll(path, bytes);
    }

    FireDocument m_doc;
    int m_errors = 0;
    int m_warnings = 0;
};

const std::string kTransmitterLines = "Transmitter Record Information...\n"
                                      "  Payment year is 2025.\n"
                                      "  Transmitter TIN is 46-2817350.\n"
                                      "  Transmitter TCC is 5A1BC.\n";

TEST_F(FireReviewTest, CorrectFileHasTheTransmitterLinesAndTheSummary) {
    const QString path =
        Write({Nec("841234567", "Ann", "111223333"), Nec("841234567", "Bo", "222334444")},
              QStringLiteral("review-ok"));
    KeepArtifact(QStringLiteral("1099-NEC-review-ok.txt"), path);
    EXPECT_EQ(Review(path), kTransmitterLines + "  Total number of payees is 2.\n\n"
                                                "There are 0 errors and 0 warnings.\n");
    EXPECT_EQ(m_errors, 0);
    EXPECT_EQ(FormatErrorCountCaption(0), "0  Errors");
    EXPECT_EQ(FormatErrorCountCaption(1), "1  Error");
    EXPECT_EQ(FormatWarningCountCaption(2), "2  Warnings");
}

TEST_F(FireReviewTest, BlankPayeeTinIsAWarning) {
    const QString path = Write({Nec("841234567", "Ann", "")}, QStringLiteral("review-blank-tin"));
    EXPECT_EQ(Review(path), kTransmitterLines + "  Total number of payees is 1.\n\n"
                                                "\nChecking the fields the IRS requires...\n"
                                                "  Record 3 (B), positions 12-20, payee Ann (no "
                                                "TIN): the payee TIN is blank: \"\". ** Warning **\n"
                                                "There are 0 errors and 1 warning.\n");
}

// A TIN typed with its dashes but given another type is named where the file shows it; a TIN
// whose type agrees with its dashes, or that has none, is not.
TEST_F(FireReviewTest, ATinTypeItsDashesDisagreeWithIsAWarning) {
    const auto typed = [](const std::string& payee, const std::string& tin, const char* type) {
        RecordRow row = Nec("841234567", payee, tin);
        row[f::kRecipientTinType] = type;
        return row;
    };
    m_doc.SetRecords(FormId::F1099NEC, {typed("Ann", "634-56-7890", "0"),
                                        typed("Bo", "36-4123987", "1"),
                                        typed("Cy", "634-56-7891", "1"),
                                        typed("Di", "36-4123988", "0"),
                                        typed("Ed", "634567892", "0")});
    const FireWriteResult result =
        WriteFireFileNec(StandardOptions(QStringLiteral("review-tin-types.txt")));
    ASSERT_TRUE(result.ok);
    const std::vector<std::string> records = ReadRecords(result.path);
    ASSERT_GE(records.size(), 7u);
    EXPECT_EQ(Field(records[2], 11, 11), "1"); // filed as typed: the review names it
    EXPECT_EQ(Field(records[3], 11, 11), "2");
    EXPECT_EQ(ReviewFindings(result.review.report),
              (std::vector<std::string>{
                  "  Record 3 (B), position 11, payee Ann (TIN 634567890): type of TIN \"1\" "
                  "(EIN) disagrees with the TIN's dashes, which make it an SSN: \"634-56-7890\". "
                  "** Warning **",
                  "  Record 4 (B), position 11, payee Bo (TIN 364123987): type of TIN \"2\" "
                  "(SSN, ITIN or ATIN) disagrees with the TIN's dashes, which make it an EIN: "
                  "\"36-4123987\". ** Warning **"}))
        << result.review.report;
    EXPECT_EQ(result.review.warnings, 2);
}

TEST_F(FireReviewTest, ShortTinsAreErrors) {
    const QString path =
        Write({Nec("84123456", "Ann", "11122333")}, QStringLiteral("review-short-tin"));
    const std::string report = Review(path);
    EXPECT_NE(report.find("  Record 2 (A), positions 12-20: the payer TIN is not nine digits: "
                          "\"84123456 \". ** Error **\n"
                          "  Record 3 (B), positions 12-20, payee Ann (TIN 11122333): the payee TIN "
                          "is not nine digits: "
                          "\"11122333 \". ** Error **\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(m_errors, 2);
}

TEST_F(FireReviewTest, MixedOriginalsAndCorrectionsAndTwoPayers) {
    const QString path =
        Write({Nec("841234567", "Ann", "111223333"), Nec("841234567", "Bo", "222334444", "G"),
               Nec("942345678", "Cy", "333445555")},
              QStringLiteral("review-mixed"));
    const std::string report = Review(path);
    EXPECT_NE(report.find("  Records 3 and 4 (B), position 6: the file holds 2 originals and 1 "
                          "correction; originals and corrections go in separate files. ** Error "
                          "**\n"
                          "There are 2 payers and 3 recipients in total.\n"
                          "There is 1 error and 0 warnings.\n"
                          "An error means you can not transmit the file electronically. A warning "
                          "means you are missing data but the file can still be transmitted "
                          "electronically.\n"),
              std::string::npos)
        << report;
}

// The first of the two records is the correction: the line names the records in their order.
TEST_F(FireReviewTest, OriginalsAfterACorrectionAreNamedInTheirOrder) {
    const std::string report = Review(
        Write({Nec("841234567", "Ann", "111223333", "G"), Nec("841234567", "Bo", "222334444")},
              QStringLiteral("review-correction-first")));
    EXPECT_EQ(ReviewFindings(report),
              std::vector<std::string>{
                  "  Records 3 and 4 (B), position 6: the file holds 1 original and 1 correction; "
                  "originals and corrections go in separate files. ** Error **"})
        << report;
}

// A record under the payer TIN of the record before it that names another payer is filed under
// the A record's payer: the line quotes that payer, its name of two lines as the view's checks
// show one, and says the rest as a value the writer had to change.
TEST_F(FireReviewTest, ASecondPayerUnderOneTinIsToldThePayerItsARecordHolds) {
    RecordRow trading = Nec("841234567", "Ann", "111223333");
    trading[f::kPayerName] = "NORTHWIND TRADING LLC\r\nPAYROLL DEPT";
    RecordRow holdings = Nec("841234567", "Bo", "222334444");
    holdings[f::kPayerName] = "NORTHWIND HOLDINGS INC ACCOUNTS PAYABLE";
    holdings[f::kPayerStreet] = "9 Side St";
    m_doc.SetRecords(FormId::F1099NEC, {trading, holdings});
    const FireWriteResult result =
        WriteFireFileNec(StandardOptions(QStringLiteral("review-second-payer.txt")));
    ASSERT_TRUE(result.ok);
    const std::string& report = result.review.report;
    EXPECT_NE(report.find("\nValues the writer had to change when the file was written...\n"
                          "  Record 2 (A), positions 53-224: record 4 (B), payee Bo (TIN "
                          "222334444), has the same payer TIN but another payer name or address, "
                          "and the file reports it under this A record's payer: \"NORTHWIND "
                          "TRADING LLC / PAYROLL DEPT, 1 Main St, Denver\". ** Warning **\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(result.review.warnings, 1);
}

TEST_F(FireReviewTest, ShiftedRowAndUnknownTypeOfReturn) {
    const QString path =
        Write({Nec("841234567", "Ann", "111223333")}, QStringLiteral("review-shifted"));
    Patch(path, 2, 26, "8X");
    Patch(path, 3, 1, " ");
    const std::string report = Review(path);
    EXPECT_NE(report.find("Checking A record...\n"
                          "  Payer: Northwind Traders (84-1234567).\n"
                          "  Type of return is unknown.\n"
                          "  Record 2 (A), positions 26-27: type of return is not in the correct "
                          "position or missing: \"8X\". ** Error **\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  Payee: Ann  Record 3, position 1: \" \" is no record type; the "
                          "record is shifted to the left which most likely means that the payee "
                          "TIN is incomplete.  ** Error **\n\n"),
              std::string::npos)
        << report;
}

TEST_F(FireReviewTest, CountsTotalsAndSequenceNumbersAreChecked) {
    const QString path =
        Write({Nec("841234567", "Ann", "111223333"), Nec("841234567", "Bo", "222334444")},
              QStringLiteral("review-totals"));
    Patch(path, 5, 16, std::string(17, '0') + "1"); // C total of code 1
    Patch(path, 5, 2, "00000003");                  // C payee count
    Patch(path, 6, 500, "00000009");                // F sequence number
    Patch(path, 6, 2, "00000002");                  // F A-record count
    const std::string report = Review(path);
    EXPECT_NE(report.find("\nChecking record order, counts, control totals and sequence "
                          "numbers...\n"
                          "  Record 5: the C record counts \"00000003\" payees but the payer has 2 "
                          "B records. ** Error **\n"
                          "  Record 5: control total 1 is 000000000000000001 but the payer's B "
                          "records add up to 000000000000002500. ** Error **\n"
                          "  Record 6: the sequence number is \"00000009\"; it must be 00000006. "
                          "** Error **\n"
                          "  Record 6: the F record counts \"00000002\" A records but the file has "
                          "1. ** Error **\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(m_errors, 4);
}

TEST_F(FireReviewTest, KRecordsAndTheTPayeeCountAreChecked) {
    m_doc.SetRecords(FormId::F1099NEC,
                     {Nec("841234567", "Ann", "111223333"), Nec("841234567", "Bo", "222334444")});
    FireOptions options = StandardOptions(QStringLiteral("review-k.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"Arizona"};
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(Review(result.path).find("** Error **"), std::string::npos);
    Patch(result.path, 6, 2, "00000001");   // K payee count
    Patch(result.path, 1, 296, "00000005"); // T payee count
    const std::string report = Review(result.path);
    EXPECT_NE(report.find("  Record 6: the K record of the code 04 counts \"00000001\" payees but "
                          "the payer has 2 B records with that code. ** Error **\n"
                          "  The T record counts 5 payees but the file has 2 B records. ** Error "
                          "**\n"),
              std::string::npos)
        << report;
}

TEST_F(FireReviewTest, CombinedFilingCodingOfPayersIsChecked) {
    m_doc.SetRecords(FormId::F1099NEC, {Nec("841234567", "Ann", "111223333")});
    FireOptions options = StandardOptions(QStringLiteral("review-cfsf.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"Arizona"};
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(Review(result.path).find("** Error **"), std::string::npos);
    Patch(result.path, 2, 6, " "); // A record not coded, its B and K records are
    std::string report = Review(result.path);
    EXPECT_NE(report.find("  Record 3: the B record carries the combined federal/state code 04 "
                          "but its payer is not coded for combined filing (A record position 6). "
                          "** Error **\n"
                          "  Record 5: a K record under a payer that is not coded for combined "
                          "filing (A record position 6). ** Error **\n"),
              std::string::npos)
        << report;

    const QString path =
        Write({Nec("841234567", "Ann", "111223333")}, QStringLiteral("review-cfsf-plain"));
    Patch(path, 2, 6, "1"); // coded, but no K record follows
    report = Review(path);
    EXPECT_NE(report.find("  Payer 1 is coded for combined federal/state filing (A record "
                          "position 6) but has no K record. ** Error **\n"),
              std::string::npos)
        << report;
}

TEST_F(FireReviewTest, PayerStateMayBeBlankOnlyForAForeignPayer) {
    RecordRow foreign = Nec("841234567", "Ann", "111223333");
    foreign[f::kPayerState] = "75"; // FOREIGN
    RecordRow missing = Nec("942345678", "Bo", "222334444");
    missing[f::kPayerState] = "";
    const std::string report = Review(Write({foreign, missing}, QStringLiteral("review-state")));
    EXPECT_EQ(report.find("Record 2 (A)"), std::string::npos) << report;
    EXPECT_NE(report.find("  Record 5 (A), positions 214-215: the payer state is required but "
                          "blank: \"\". ** Error **\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(m_errors, 1);
}

// The company state of the T record as the payer state of the A record: a US transmitter's is
// required, a foreign transmitter may leave it blank.
TEST_F(FireReviewTest, CompanyStateMayBeBlankOnlyForAForeignTransmitter) {
    m_doc.SetRecords(FormId::F1099NEC, {Nec("841234567", "Ann", "111223333")});
    for (const int foreign : {0, 1}) {
        SCOPED_TRACE(foreign);
        FireOptions options =
            StandardOptions(QStringLiteral("review-company-state-%1.txt").arg(foreign));
        options.transmitter.stateSelection = -1;
        options.foreignEntity = foreign;
        const FireWriteResult result = WriteFireFileNec(options);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(ReadRecords(result.path)[0].substr(269, 2), "  ");
        const std::string report = Review(result.path);
        const std::string line = "  Record 1 (T), positions 270-271: the company state is "
                                 "required but blank: \"\". ** Error **\n";
        if (foreign) {
            EXPECT_EQ(report.find("Record 1 (T)"), std::string::npos) << report;
            EXPECT_EQ(m_errors, 0) << report;
        } else {
            EXPECT_NE(report.find(line), std::string::npos) << report;
            EXPECT_EQ(m_errors, 1) << report;
        }
    }
}

TEST_F(FireReviewTest, ReadsEveryLineToTheEnd) {
    const QString path =
        Write({Nec("841234567", "Ann", "111223333")}, QStringLiteral("review-lines"));
    QByteArray bytes = testing_support::ReadAll(path);
    bytes.insert(752, "\r\n"); // an empty line after the T record
    bytes.chop(2);             // the F record without its line end
    testing_support::WriteAll(path, bytes);
    const std::string report = Review(path);
    EXPECT_NE(report.find("  Record 2 is empty. ** Error **\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  Record 6 does not end with CR LF. ** Error **\n"), std::string::npos)
        << report;
    // The records after the empty line were still read: the A record opened a payer.
    EXPECT_NE(report.find("sequence number is \"00000002\"; it must be 00000003"),
              std::string::npos)
        << report;
}

TEST_F(FireReviewTest, MissingFileReadsAsAnEmptyTransmitterRecord) {
    FireReview review(FormId::F1099NEC, testing_support::FireRoot() + QStringLiteral("/none.txt"));
    review.Run();
    EXPECT_EQ(review.GetReportText(),
              "Transmitter Record Information...\n"
              "  Record 1 (T): length of T record is 0 characters. Data must be missing from "
              "the transmitter record. ** Error **\n\n"
              "There is 1 error and 0 warnings.\n"
              "An error means you can not transmit the file electronically. A warning means you "
              "are missing data but the file can still be transmitted electronically.\n");
    EXPECT_EQ(review.GetErrorCountText(), "1");
    EXPECT_EQ(review.GetWarningCountText(), "0");
}

TEST_F(FireReviewTest, TestFileAndPayeeCountShown) {
    m_doc.SetRecords(FormId::F1099NEC, {Nec("841234567", "Ann", "111223333")});
    FireOptions options = StandardOptions(QStringLiteral("review-test.txt"));
    options.testFile = 1;
    const FireWriteResult result = WriteFireFileNec(options);
    Patch(result.path, 1, 296, "00000012");
    const std::string report = Review(result.path);
    EXPECT_EQ(report.find(kTransmitterLines +
                          "  This is a test file.\n  Total number of payees is 12.\n\n"),
              0u)
        << report;
}

// FIRE takes returns up to tax year 2025; from 2026 the IRS takes them only through IRIS. The
// file is still written and may be sent: a warning, not an error.
TEST_F(FireReviewTest, PaymentYear2026OrLaterWarnsThatOnlyIrisTakesIt) {
    const std::string warning =
        "    Record 1 (T), positions 2-5: the IRS plans to retire FIRE on 31 December 2026; "
        "returns for tax year 2026 and later, filed from 2027, are taken only through IRIS, an "
        "XML intake this program does not write, so FIRE may not accept this file: \"2026\". "
        "** Warning **\n";
    for (const char* year : {"2025", "2026", "2027"}) {
        SCOPED_TRACE(year);
        const QString path = Write({Nec("841234567", "Ann", "111223333")},
                                   QStringLiteral("review-year-") + QLatin1String(year));
        for (int record = 1; record <= 3; ++record) // T, A and B carry the payment year
            Patch(path, record, 2, year);
        const std::string report = Review(path);
        std::string expected = warning;
        expected.replace(expected.find("\"2026\""), 6, std::string("\"") + year + "\"");
        if (std::string(year) == "2025") {
            EXPECT_EQ(report.find("IRIS"), std::string::npos) << report;
            EXPECT_EQ(m_warnings, 0);
        } else {
            EXPECT_EQ(report.find("  Payment year is " + std::string(year) + ".\n" + expected),
                      kTransmitterLines.find("  Payment year"))
                << report;
            EXPECT_EQ(m_warnings, 1);
        }
        EXPECT_EQ(m_errors, 0) << report;
    }
}

// Publication 1220 says not to enter "P" for the tax year its revision covers. A file is judged
// against the newest tax year FIRE takes (2025), also once the program offers 2026; in the
// filing season the year being filed is current-year data.
TEST_F(FireReviewTest, ThePriorYearIndicatorIsJudgedByTheNewestYearFireTakes) {
    const auto notSet = [](const std::string& year, const std::string& current) {
        return "  Record 1 (T), position 6: the payment year " + year + " is before " + current +
               " but the prior year data indicator is not set: \" \". ** Warning **";
    };
    const auto set = [](const std::string& year) {
        return "  Record 1 (T), position 6: the prior year data indicator is set but the payment "
               "year is " +
               year + ": \"P\". ** Warning **";
    };
    const struct {
        QDate today;
        int year;
        bool prior;
        std::vector<std::string> findings;
    } cases[] = {
        {QDate(2026, 12, 15), 2025, false, {}},
        {QDate(2026, 12, 15), 2025, true, {set("2025")}},
        {QDate(2026, 12, 15), 2024, false, {notSet("2024", "2025")}},
        {QDate(2026, 12, 15), 2024, true, {}},
        {QDate(2026, 3, 2), 2025, false, {}},
        {QDate(2026, 3, 2), 2024, false, {notSet("2024", "2025")}},
        // Filed in the season after its year: 2024 is current-year data in February 2025.
        {QDate(2025, 2, 10), 2024, false, {}},
        {QDate(2025, 2, 10), 2023, false, {notSet("2023", "2024")}},
        {QDate(2025, 2, 10), 2024, true, {set("2024")}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.year) +
                     (c.prior ? " P" : ""));
        ScopedDateClock clock(QDateTime(c.today, QTime(10, 0)));
        m_doc.SetRecords(FormId::F1099NEC, {Nec("841234567", "Ann", "111223333")});
        FireOptions options = StandardOptions(QStringLiteral("prior-%1.txt").arg(++n));
        options.paymentYear = NewestTaxYear() - c.year;
        options.priorYear = c.prior ? 1 : 0;
        const FireWriteResult result = WriteFireFileNec(options);
        ASSERT_TRUE(result.ok);
        ASSERT_EQ(ReadRecords(result.path)[0].substr(1, 5),
                  std::to_string(c.year) + (c.prior ? "P" : " "));
        const std::string report = Review(result.path);
        EXPECT_EQ(ReviewFindings(report), c.findings) << report;
        EXPECT_EQ(m_errors, 0) << report;
    }
}

} // namespace
