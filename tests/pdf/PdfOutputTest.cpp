// The PDFs as a reader sees them: poppler finds each value at its box, qpdf accepts the file.
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

using pdf_test::DocumentFixture;
using pdf_test::FindWord;
using pdf_test::NecRecord;
using pdf_test::PdfPages;
using pdf_test::ReadPdf;

constexpr double kTolerance = 0.05; // inches

void ExpectWordAt(const PdfPages& pdf, int page, const std::string& text, double top, double left) {
    const pdf_test::Word* word = FindWord(pdf, page, text);
    ASSERT_NE(word, nullptr) << "page " << page << ": " << text;
    EXPECT_NEAR(word->top, top, kTolerance) << text << " top";
    EXPECT_NEAR(word->left, left, kTolerance) << text << " left";
}

class PdfOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.Store(FormId::F1099NEC, {NecRecord(1), NecRecord(2), NecRecord(3)});
        m_folder = testing_support::NewTempFolder(QStringLiteral("pdf-output"));
    }
    PdfJob NecJob(const char* name, int layoutMode, int pages) {
        PdfJob job;
        job.outputPath = platform::JoinPath(m_folder, QString::fromLatin1(name));
        job.form = FormId::F1099NEC;
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.entries = layoutMode == 1 ? "111111" : "111";
        job.duplex = layoutMode;
        job.pageCount = pages;
        // The offsets a new user has.
        job.leftOffset = 0.30;
        job.topOffset1 = 0.23;
        return job;
    }
    static void ExpectCopyOfRecord(const PdfPages& pdf, int page, int n) {
        const std::string k = std::to_string(n);
        const double top = 0.23, left = 0.30;
        ExpectWordAt(pdf, page, k + "234.56", top + 1.37, left + 3.90);     // box 1
        ExpectWordAt(pdf, page, "XXX-XX-678" + k, top + 1.37, left + 2.00); // TIN
        ExpectWordAt(pdf, page, "12-3456789", top + 1.37, left + 0.25);     // payer TIN
        ExpectWordAt(pdf, page, "Recipient" + k, top + 1.75, left + 0.20);  // name, in its row
        ExpectWordAt(pdf, page, "ACCT-" + k, top + 2.87, left + 0.20);      // account
        ExpectWordAt(pdf, page, k + "0.00", top + 2.37, left + 3.90);       // box 4
        ExpectWordAt(pdf, page, "IL-77" + k, top + 2.73, left + 5.00);      // box 6
        ExpectWordAt(pdf, page, "Acme", top + 0.52, left + 0.20);           // payer block
        ExpectWordAt(pdf, page, "0.00", top + 2.05, left + 3.90);           // box 3 at zero
        ExpectWordAt(pdf, page, "5.0" + k, top + 2.73, left + 3.80);        // box 5
        ExpectWordAt(pdf, page, k + "111.11", top + 2.73, left + 6.40);     // box 7
        ExpectWordAt(pdf, page, "2025", 0.22 + 1.06, 5.63);                 // tax year
        const pdf_test::Word* title = FindWord(pdf, page, "Compensation");  // right-aligned title
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->top, 0.22 + 0.72, kTolerance);
        EXPECT_NEAR(title->right, 7.75, kTolerance);
        ExpectWordAt(pdf, page, "Instructions", 4.30, 0.35);
        const std::string text = pdf_test::PageText(pdf, page);
        EXPECT_NE(text.find("You received this form instead of Form W-2 because the payer did"),
                  std::string::npos);
        EXPECT_NE(text.find("Recipient\xE2\x80\x99s taxpayer identification number"),
                  std::string::npos);
    }
    DocumentFixture m_doc;
    QString m_folder;
};

TEST_F(PdfOutputTest, NecCopyBSimplex) {
    PdfJob job = NecJob("nec-simplex.pdf", 0, 3);
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1099-NEC-simplex"));
    EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath), 0);
    const PdfPages pdf = ReadPdf(job.outputPath);
    ASSERT_EQ(pdf.pageCount, 3);
    for (int page = 0; page < 3; ++page)
        ExpectCopyOfRecord(pdf, page, page + 1);
    // Box 2 is checked only for the first record.
    ExpectWordAt(pdf, 0, "X", 0.23 + 1.64, 0.30 + 6.01);
    EXPECT_EQ(FindWord(pdf, 1, "X"), nullptr);
}

TEST_F(PdfOutputTest, NecCopyBDuplexPutsMailingPagesFirst) {
    PdfJob job = NecJob("nec-duplex.pdf", 1, 6);
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles());
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1099-NEC-duplex"));
    EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath), 0);
    const PdfPages pdf = ReadPdf(job.outputPath);
    ASSERT_EQ(pdf.pageCount, 6);
    for (int n = 1; n <= 3; ++n) {
        const int mailing = 2 * (n - 1);
        ExpectWordAt(pdf, mailing, "Acme", 0.3, 1.0);
        ExpectWordAt(pdf, mailing, "Return", 1.9, 1.0);
        ExpectWordAt(pdf, mailing, "Recipient" + std::to_string(n), 2.1, 1.0);
        EXPECT_EQ(FindWord(pdf, mailing, "Compensation"), nullptr);
        ExpectCopyOfRecord(pdf, mailing + 1, n);
    }
}

TEST_F(PdfOutputTest, Form1096OfTwoPayers) {
    const std::string il = platform::FormatInt(GetStateIndex("IL"));
    // Seventeen forms of one payer (100.00 withheld, 3469.12 reported), then one of another.
    RecordTable records;
    const std::vector<std::string> acme = {"Acme Tools LLC", "12 Main St",   "Springfield", il,
                                           "62701",          "217-555-0100", "123456789"};
    records.push_back(pdf_test::NecPayerRecord(acme, "269.12", "100.00"));
    for (int n = 0; n < 16; ++n)
        records.push_back(pdf_test::NecPayerRecord(acme, "200.00", "0.00"));
    records.push_back(pdf_test::NecPayerRecord(
        {"Birch Co", "9 Elm Rd", "Peoria", il, "61602", "309-555-0199", "987-65-4321"}, "3234.56",
        ""));
    m_doc.Store(FormId::F1099NEC, records);
    PdfJob job;
    job.outputPath = platform::JoinPath(m_folder, QStringLiteral("1096.pdf"));
    job.form = FormId::F1099NEC;
    job.copy = PrintCopy::Form1096;
    job.taxYear = "2025";
    job.pageCount = 2;
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles());
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1096-two-payers"));
    EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath), 0);
    const PdfPages pdf = ReadPdf(job.outputPath);
    ASSERT_EQ(pdf.pageCount, 2);
    // Default offsets: left 0.65, filer top 1.45, contact top 2.75.
    ExpectWordAt(pdf, 0, "Acme", 1.55, 0.85);
    ExpectWordAt(pdf, 0, "12-3456789", 3.41, 0.70);
    ExpectWordAt(pdf, 0, "17", 3.41, 3.75);
    ExpectWordAt(pdf, 0, "100.00", 3.41, 4.70);
    ExpectWordAt(pdf, 0, "3469.12", 3.41, 6.14);
    // Inside the 1099-NEC square (1.87 to 2.03 in), clear of its edges.
    ExpectWordAt(pdf, 0, "X", 2.75 + 2.07, 0.65 + 1.26);
    const pdf_test::Word* mark = FindWord(pdf, 0, "X");
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->left, 1.87 + 0.02);
    EXPECT_LT(mark->right, 2.03 - 0.02);
    // The longest form names inside their boxes of box 6 (the second row, 4.06 to 4.72 in below
    // the face's top at 0.35).
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, "1099-MISC", 4.41, 1.28 + 0.01, 5.07, 1.73 - 0.01));
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, "1099-PATR", 4.41, 2.62 + 0.01, 5.07, 3.07 - 0.01));
    ExpectWordAt(pdf, 1, "Birch", 1.55, 0.85);
    ExpectWordAt(pdf, 1, "987-65-4321", 3.41, 2.10);
    ExpectWordAt(pdf, 1, "3234.56", 3.41, 6.14);
    ExpectWordAt(pdf, 0, "Annual", 0.35 + 0.32, 3.85 - 1.6);
    const std::string text = pdf_test::PageText(pdf, 0);
    EXPECT_NE(text.find("Future developments. For the latest information about developments"),
              std::string::npos);
    EXPECT_NE(text.find("(2025)"), std::string::npos);
}

TEST_F(PdfOutputTest, Form1096TitleAndDateOnTheSignatureLine) {
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("1096 title.txt")),
                              "Treasurer\r\n");
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("1096 date.txt")),
                              "01/15/2026\r\n");
    PdfJob job;
    job.outputPath = platform::JoinPath(m_folder, QStringLiteral("1096-signed.pdf"));
    job.form = FormId::F1099NEC;
    job.copy = PrintCopy::Form1096;
    job.taxYear = "2025";
    job.pageCount = 1;
    m_doc.Store(FormId::F1099NEC, {pdf_test::NecPayerRecord(
                                  {"Acme", "1 Main", "Springfield", "", "62701", "", "123456789"},
                                  "10.00", "0.00")});
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles());
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1096-signed"));
    const PdfPages pdf = ReadPdf(job.outputPath);
    // Between the jurat's last line and the signature rule; the title between its caption and the
    // date's, the date right of its caption.
    const double top = 0.35 + 6.12, rule = 0.35 + 6.52;
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, "Treasurer", top, 4.20, rule, 6.20));
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, "01/15/2026", top, 6.20, rule, 7.90));
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 0, "Title", top, 4.20, rule, 6.20));
}

} // namespace
