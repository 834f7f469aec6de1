/*
 * Runs the PDF progress window through its outcomes: a record written to disk, a failing job, a
 * Form 1096 run, and a run where the caller replaces the modal loop. A PdfJob goes in straight to
 * the dialog or through RunProgressPdf, and the result code, counter text, recorded messages and
 * file on disk are checked. The recording UI is set up before the window runs, because the
 * messages are read back from it.
 */
#include "pdf/ProgressPDF.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The file name is fixed, so two jobs in one folder would share dialog.pdf; each test that calls
// this makes a folder of its own.
PdfJob Job(const QString& folder, int pages) {
    PdfJob job;
    job.outputPath = platform::JoinPath(folder, QStringLiteral("dialog.pdf"));
    job.form = FormId::F1099NEC;
    job.copy = PrintCopy::B;
    job.taxYear = "2025";
    job.entries = "1";
    job.pageCount = pages;
    return job;
}

TEST(ProgressPdf, RunsWhenShownAndReports) {
    pdf_test::DocumentFixture doc;
    doc.Store(FormId::F1099NEC, {pdf_test::NecRecord(1)});
    platform::ScopedRecordingUi ui;
    const QString folder = testing_support::NewTempFolder(QStringLiteral("dialog"));
    ProgressPDF dialog(nullptr, Job(folder, 60), QStringLiteral("1099-NEC"));
    // Before exec the counter does not follow the job: it reads 1000 while the job asks for 60
    // pages.
    EXPECT_EQ(dialog.PageCounterText(), QStringLiteral("Page 1 of 1000"));
    // exec has to return by itself, as the test gives the window no input.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.PageCounterText(), QStringLiteral("Saving Document"));
    EXPECT_TRUE(QFileInfo::exists(platform::JoinPath(folder, QStringLiteral("dialog.pdf"))));
    // ASSERT stops the test on an empty list, which the index 0 below could not survive.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.startsWith(
        QStringLiteral("The PDF document \"dialog.pdf\" was written in the folder")))
        << ui->messages[0].text.toStdString();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Generating PDF Document"));
    EXPECT_TRUE(dialog.isHidden()) << "the outcome does not show over the finished window";
}

TEST(ProgressPdf, ShowsPageProgressText) {
    platform::ScopedRecordingUi ui;
    // A default job is enough, as the window is not executed and only its text is read.
    ProgressPDF dialog(nullptr, PdfJob(), QStringLiteral("1099-NEC"));
    dialog.ShowPageProgress(8050, 20000);
    EXPECT_EQ(dialog.PageCounterText(), QStringLiteral("Printing page 8050 of 20000"));
}

TEST(ProgressPdf, Form1096RunEndsSilently) {
    pdf_test::DocumentFixture doc;
    doc.Store(FormId::F1099NEC,
              {pdf_test::NecPayerRecord({"Acme", "1 Main", "Salem", "", "97301", "", "123456789"},
                                        "10.00", "0.00")});
    platform::ScopedRecordingUi ui;
    const QString folder = testing_support::NewTempFolder(QStringLiteral("dialog1096"));
    PdfJob job = Job(folder, 1);
    // The stored records stay those of the 1099-NEC; the copy alone makes this a 1096 run.
    job.copy = PrintCopy::Form1096;
    const int result = RunProgressPdf(job, QStringLiteral("1096"));
    EXPECT_EQ(result, QDialog::Accepted);
    // Unlike the 1099-NEC run above, success leaves no message.
    EXPECT_TRUE(ui->messages.isEmpty());
    const auto pdf = pdf_test::ReadPdf(job.outputPath);
    EXPECT_NE(pdf_test::FindWord(pdf, 0, "12-3456789"), nullptr);
}

// The caller's runner gets the window in place of its modal loop, and its answer is the result.
TEST(ProgressPdf, CallersRunnerAnswersInPlaceOfTheWindow) {
    platform::ScopedRecordingUi ui;
    const QString folder = testing_support::NewTempFolder(QStringLiteral("runner"));
    const PdfJob job = Job(folder, 1);
    const ProgressPDF* shown = nullptr;
    // The runner does not call exec, so neither a file nor a message may appear.
    const int result = RunProgressPdf(job, QStringLiteral("1099-NEC"), [&](QDialog& dialog) {
        // The pointer is only compared with null afterwards, since nothing here keeps the dialog
        // alive past RunProgressPdf.
        shown = dynamic_cast<ProgressPDF*>(&dialog);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(QFileInfo::exists(job.outputPath));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST(ProgressPdf, FailureEndsRejected) {
    platform::ScopedRecordingUi ui;
    ProgressPDF dialog(nullptr, PdfJob(), QStringLiteral("1096"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("Error"));
}

} // namespace
