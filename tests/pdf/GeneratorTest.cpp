#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using pdf_test::DocumentFixture;
using pdf_test::NecRecord;
using pdf_test::ReadPdf;
using testing_support::NewTempFolder;

QString In(const QString& folder, const char* name) {
    return platform::JoinPath(folder, QString::fromLatin1(name));
}

TEST(PdfFilePlan, SplitsAtThePageLimit) {
    const QString folder = QStringLiteral("/out/run");
    const QString path = platform::JoinPath(folder, QStringLiteral("copies.pdf"));
    auto one = PlanPdfFiles(path, 8000);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].path, path);
    EXPECT_EQ(one[0].lastPage, 8000);

    auto two = PlanPdfFiles(path, 8001);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].path, platform::JoinPath(folder, QStringLiteral("copies_0.pdf")));
    EXPECT_EQ(two[0].lastPage, 8000);
    EXPECT_EQ(two[1].path, platform::JoinPath(folder, QStringLiteral("copies_1.pdf")));
    EXPECT_EQ(two[1].firstPage, 8001);
    EXPECT_EQ(two[1].lastPage, 8001);

    auto three = PlanPdfFiles(path, 20000);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].firstPage, 16001);
    EXPECT_EQ(three[2].lastPage, 20000);

    EXPECT_TRUE(PlanPdfFiles(path, 0).empty());
}

TEST(PdfFilePlan, NamesWithoutFolderOrWithUpperCaseExtension) {
    auto bare = PlanPdfFiles(QStringLiteral("copies.PDF"), 5, 2);
    ASSERT_EQ(bare.size(), 3u);
    EXPECT_EQ(bare[0].path, QStringLiteral("copies_0.pdf"));
    EXPECT_EQ(bare[2].path, QStringLiteral("copies_2.pdf"));
    auto book = PlanPdfFiles(QStringLiteral("/o/[book.xlsx] 1099-NEC.pdf"), 3, 2);
    EXPECT_EQ(book[1].path,
              platform::JoinPath(QStringLiteral("/o"), QStringLiteral("[book] 1099-NEC_1.pdf")));
    EXPECT_EQ(PdfGenerator::GetFolderPart(QStringLiteral("copies.pdf")), QString());
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.Store(FormId::F1099NEC,
                    {NecRecord(1), NecRecord(2), NecRecord(3), NecRecord(4), NecRecord(5)});
        m_folder = NewTempFolder(QStringLiteral("generator"));
    }
    PdfJob NecJob(const char* name, int pages) {
        PdfJob job;
        job.outputPath = In(m_folder, name);
        job.form = FormId::F1099NEC;
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.entries = "11111";
        job.pageCount = pages;
        return job;
    }
    DocumentFixture m_doc;
    platform::ScopedRecordingUi m_ui;
    QString m_folder;
};

TEST_F(GeneratorTest, SplitRunWritesNumberedFiles) {
    PdfGenerator generator(NecJob("copies.pdf", 5));
    generator.SetPagesPerFile(2);
    ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
    ASSERT_EQ(generator.WrittenFiles().size(), 3u);
    EXPECT_FALSE(QFileInfo::exists(In(m_folder, "copies.pdf")));
    const int pages[] = {2, 2, 1};
    for (int k = 0; k < 3; ++k) {
        const QString path = In(m_folder, QStringLiteral("copies_%1.pdf").arg(k).toLatin1());
        const auto pdf = ReadPdf(path);
        ASSERT_TRUE(pdf.opened) << k;
        EXPECT_EQ(pdf.pageCount, pages[k]);
        EXPECT_EQ(pdf_test::QpdfCheck(path), 0);
    }
    // The second file starts with the third record.
    EXPECT_NE(pdf_test::FindWord(ReadPdf(In(m_folder, "copies_1.pdf")), 0, "XXX-XX-6783"), nullptr);
}

TEST_F(GeneratorTest, FailedFileStopsTheRun) {
    QDir(m_folder).mkdir(QStringLiteral("copies_1.pdf")); // a folder cannot be written over
    PdfGenerator generator(NecJob("copies.pdf", 5));
    generator.SetPagesPerFile(2);
    EXPECT_FALSE(RunPdfJobAndReport(generator, QStringLiteral("1099-NEC")));
    EXPECT_TRUE(QFileInfo::exists(In(m_folder, "copies_0.pdf")));
    EXPECT_FALSE(QFileInfo::exists(In(m_folder, "copies_2.pdf")));
    ASSERT_EQ(m_ui->messages.size(), 1);
    EXPECT_TRUE(m_ui->messages[0].text.startsWith(
        QStringLiteral("There was an error writing the PDF document for NEC: the file \"")));
    EXPECT_EQ(m_ui->messages[0].caption, QStringLiteral("Error"));
}

TEST_F(GeneratorTest, NothingToWriteIsReported) {
    PdfGenerator empty(NecJob("none.pdf", 0));
    EXPECT_FALSE(RunPdfJobAndReport(empty, QStringLiteral("1099-NEC")));
    PdfJob h = NecJob("h.pdf", 2);
    h.form = FormId::F1099H;
    PdfGenerator noLayout(h);
    EXPECT_FALSE(RunPdfJobAndReport(noLayout, QStringLiteral("1099-H")));
    ASSERT_EQ(m_ui->messages.size(), 2);
    EXPECT_EQ(m_ui->messages[0].text,
              QStringLiteral("No PDF document was made for NEC: there are no pages to write."));
    EXPECT_EQ(m_ui->messages[1].text,
              QStringLiteral("No PDF document was made: form H has no PDF layout."));
    EXPECT_FALSE(QFileInfo::exists(In(m_folder, "none.pdf")));
    EXPECT_FALSE(QFileInfo::exists(In(m_folder, "h.pdf")));
}

TEST_F(GeneratorTest, SuccessMessageExceptFor1096) {
    PdfGenerator copies(NecJob("ok.pdf", 1));
    EXPECT_TRUE(RunPdfJobAndReport(copies, QStringLiteral("1099-NEC")));
    PdfJob summary = NecJob("1096.pdf", 1);
    summary.copy = PrintCopy::Form1096;
    PdfGenerator form1096(summary);
    EXPECT_TRUE(RunPdfJobAndReport(form1096, QStringLiteral("1096")));
    ASSERT_EQ(m_ui->messages.size(), 1);
    EXPECT_EQ(m_ui->messages[0].text,
              QStringLiteral("The PDF document \"ok.pdf\" was written in the folder \"%1\".")
                  .arg(QDir::toNativeSeparators(QFileInfo(In(m_folder, "ok.pdf")).absolutePath())));
    EXPECT_EQ(m_ui->messages[0].caption, QStringLiteral("PDF Document"));
    EXPECT_TRUE(m_ui->opened.isEmpty());
}

TEST_F(GeneratorTest, OfferToOpenOpensOnlyOnYes) {
    PdfGenerator declined(NecJob("no.pdf", 1));
    m_ui->QueueReply(platform::MessageReply::No);
    EXPECT_TRUE(
        RunPdfJobAndReport(declined, QStringLiteral("1099-NEC"), PdfDoneReport::OfferToOpen));
    EXPECT_TRUE(m_ui->opened.isEmpty());
    PdfGenerator accepted(NecJob("yes.pdf", 1));
    m_ui->QueueReply(platform::MessageReply::Yes);
    EXPECT_TRUE(
        RunPdfJobAndReport(accepted, QStringLiteral("1099-NEC"), PdfDoneReport::OfferToOpen));
    ASSERT_EQ(m_ui->messages.size(), 2);
    EXPECT_TRUE(m_ui->messages[1].text.startsWith(QStringLiteral("The PDF document \"yes.pdf\"")));
    EXPECT_TRUE(m_ui->messages[1].text.endsWith(QStringLiteral("Open it now?")));
    EXPECT_EQ(m_ui->messages[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(m_ui->opened, QStringList{In(m_folder, "yes.pdf")});
}

TEST_F(GeneratorTest, ProgressEveryFiftyPagesAndCancel) {
    std::vector<int> seen;
    PdfJob job = NecJob("long.pdf", 120);
    PdfGenerator generator(job);
    generator.SetProgressHandler([&](int page, int total) {
        EXPECT_EQ(total, 120);
        seen.push_back(page);
        return true;
    });
    ASSERT_TRUE(generator.GeneratePdfFiles());
    EXPECT_EQ(seen, (std::vector<int>{50, 100}));

    PdfGenerator cancelled(NecJob("cancelled.pdf", 120));
    cancelled.SetProgressHandler([](int, int) { return false; });
    EXPECT_FALSE(RunPdfJobAndReport(cancelled, QStringLiteral("1099-NEC")));
    EXPECT_TRUE(cancelled.WasCancelled());
    EXPECT_FALSE(QFileInfo::exists(In(m_folder, "cancelled.pdf")));
    ASSERT_EQ(m_ui->messages.size(), 1);
    EXPECT_EQ(m_ui->messages[0].caption, QStringLiteral("Message"));
}

TEST_F(GeneratorTest, EncryptedOnlyWithBothPasswords) {
    PdfJob job = NecJob("locked.pdf", 1);
    job.ownerPassword = "owner-secret";
    job.userPassword = "open-me";
    PdfGenerator locked(job);
    ASSERT_TRUE(locked.GeneratePdfFiles());
    EXPECT_TRUE(ReadPdf(job.outputPath).locked);
    const auto opened = ReadPdf(job.outputPath, "open-me");
    ASSERT_FALSE(opened.locked);
    EXPECT_NE(pdf_test::FindWord(opened, 0, "XXX-XX-6781"), nullptr);
    EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath, "open-me"), 0);
    pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("1099-NEC-encrypted"), "open-me");

    PdfJob half = NecJob("half.pdf", 1);
    half.ownerPassword = "owner-secret";
    PdfGenerator open(half);
    ASSERT_TRUE(open.GeneratePdfFiles());
    EXPECT_FALSE(ReadPdf(half.outputPath).locked);
}

} // namespace
