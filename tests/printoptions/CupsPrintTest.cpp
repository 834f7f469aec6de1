// Printing through a real CUPS scheduler with cups-pdf queues that cups_print_test.sh sets up
// ("OfficePDF", the default, whose paper is A4, and "BackOfficePDF"), writing into a folder of
// the scheduler's own: the pages reach the queue on Letter, named after what the job holds, in
// as many copies as asked; the user is told where they went, why a stopped queue holds them,
// why a refusing queue printed nothing, and that a job the scheduler stopped answering about
// could not be confirmed; Cancel withdraws the job; the preview's print button prints the same
// way; Print Setup's choice outlives a start.
#include "printoptions/PrintService.h"

#include "NecPrintRun.h"

#include "dialogkit/DialogRunner.h"
#include "document/PanelwrightDoc.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "printoptions/PrintSetupDlg.h"
#include "printoptions/ProgressPrint.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPrintDialog>
#include "printoptions/PrintPreview.h"
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString Env(const char* name) {
    return qEnvironmentVariable(name);
}

QString PdfInfo(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    return QString::fromLatin1(info.readAllStandardOutput());
}

int PdfPageCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(PdfInfo(path));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Every page's size in points, as "612 x 792", one entry per page.
QStringList PdfPageSizes(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                           QStringLiteral("-l"), QStringLiteral("9999"), path});
    info.waitForFinished(30000);
    static const QRegularExpression size(
        QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+ x [\\d.]+)"));
    QStringList sizes;
    for (auto it = size.globalMatch(QString::fromLatin1(info.readAllStandardOutput()));
         it.hasNext();)
        sizes << it.next().captured(1);
    return sizes;
}

bool RunCups(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The scripts that stop the test's own scheduler and start it again.
bool StopScheduler() {
    return RunCups(Env("PW_CUPS_STOP_SCHEDULER"), {});
}

bool StartScheduler() {
    return RunCups(Env("PW_CUPS_START_SCHEDULER"), {});
}

bool SchedulerRuns() {
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                      HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
    if (!connection)
        return false;
    httpClose(connection);
    return true;
}

// A job as the scheduler keeps it.
struct SchedulerJob {
    int id = 0;
    QString name;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// Every job of the queue, finished ones too, oldest first, asked of the scheduler itself.
std::vector<SchedulerJob> QueueJobs(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<SchedulerJob> list;
    for (int i = 0; i < count; ++i)
        list.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title), jobs[i].state});
    cupsFreeJobs(count, jobs);
    std::sort(list.begin(), list.end(),
              [](const SchedulerJob& a, const SchedulerJob& b) { return a.id < b.id; });
    return list;
}

// Whether the scheduler ever started processing the job (handed it to the printer's filters).
bool JobWasProcessed(int id) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", id);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "time-at-processing");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    bool processed = true;
    if (response) {
        ipp_attribute_t* time = ippFindAttribute(response, "time-at-processing", IPP_TAG_ZERO);
        processed = time && ippGetValueTag(time) == IPP_TAG_INTEGER;
        ippDelete(response);
    }
    return processed;
}

int LastJobId(const QString& queue) {
    const auto jobs = QueueJobs(queue);
    return jobs.empty() ? 0 : jobs.back().id;
}

std::vector<SchedulerJob> JobsAfter(const QString& queue, int id) {
    std::vector<SchedulerJob> jobs;
    for (const SchedulerJob& job : QueueJobs(queue))
        if (job.id > id)
            jobs.push_back(job);
    return jobs;
}

bool WaitForIdleQueue(const QString& queue) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        const auto jobs = QueueJobs(queue);
        if (std::all_of(jobs.begin(), jobs.end(),
                        [](const SchedulerJob& job) { return job.state >= IPP_JSTATE_CANCELED; }))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Accepts the print dialog as it comes, keeping the printer it shows.
class PrintDialogAnswerer {
public:
    PrintDialogAnswerer() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->accept(); // as its Print button: the dialog sets the printer up
            }
        });
        m_timer.start();
    }
    int shown = 0;

private:
    QTimer m_timer;
};

class CupsPrint : public ::testing::Test {
protected:
    void SetUp() override {
        m_queue = Env("PW_CUPS_QUEUE");
        m_output = Env("PW_CUPS_OUTPUT");
        if (m_queue.isEmpty())
            GTEST_SKIP() << "run through cups_print_test.sh, which starts the queues";
        // A test that stopped the scheduler and failed before starting it again.
        if (!SchedulerRuns())
            ASSERT_TRUE(StartScheduler());
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        m_choices = print_test::StoreNecDuplexRun(m_doc);
        ASSERT_EQ(m_choices.pageCount, 6);
        ASSERT_TRUE(WaitForIdleQueue(m_queue));
        PrinterChoice choice;
        ASSERT_TRUE(m_printers.SetNewPrinter(choice, m_queue, QStringLiteral("winspool"), m_queue));
        Service().UsePrinterChoice(choice);
        m_before = Outputs();
    }
    void TearDown() override {
        if (m_queue.isEmpty())
            return;
        Service().Printer().setCopyCount(1);
        SetCurrentDocument(nullptr);
        if (!SchedulerRuns())
            StartScheduler();
        RunCups(QStringLiteral("cancel"), {QStringLiteral("-a"), m_queue});
        RunCups(QStringLiteral("cupsenable"), {m_queue});
        RunCups(QStringLiteral("cupsaccept"), {m_queue});
        for (const QString& file : NewOutputs())
            QFile::remove(file);
    }

    static CPrintService& Service() { return CPrintService::Instance(); }

    // The PDF files of the output folder and when each was written: the folder is the test
    // scheduler's own, so every file in it was written by a job of these tests.
    QMap<QString, QDateTime> Outputs() const {
        QMap<QString, QDateTime> files;
        for (const QFileInfo& file :
             QDir(m_output).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files.insert(file.filePath(), file.lastModified());
        return files;
    }

    // The files written since the test began.
    QStringList NewOutputs() const {
        QStringList files;
        const QMap<QString, QDateTime> now = Outputs();
        for (auto it = now.begin(); it != now.end(); ++it)
            if (m_before.value(it.key()) != it.value())
                files << it.key();
        return files;
    }

    // The PDF that cups-pdf writes for the next job; empty after the timeout.
    QString WaitForOutput() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            for (const QString& file : NewOutputs())
                // The file is there once the PDF reader can count its pages.
                if (!m_found.contains(file) && PdfPageCount(file) > 0) {
                    m_found.insert(file);
                    return file;
                }
            QThread::msleep(200);
        }
        return QString();
    }

    QString m_queue;
    QString m_output;
    CPanelwrightDoc m_doc;
    PrintChoices m_choices;
    CEnumPrinters m_printers;
    QMap<QString, QDateTime> m_before;
    QSet<QString> m_found;
};

// The pages reach the queue on Letter although its paper is A4, as one job named after the
// run; the user is told where they went.
TEST_F(CupsPrint, TheQueueGetsEveryPageOnLetterInAJobNamedAfterTheRun) {
    EXPECT_TRUE(SystemPrintSystem().printerNames().contains(m_queue));
    const int before = LastJobId(m_queue);
    platform::ScopedRecordingUi ui;
    PrintDialogAnswerer answerer;
    ASSERT_TRUE(Service().Print(m_choices, nullptr, true));
    EXPECT_EQ(answerer.shown, 1);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("6 pages sent to %1.").arg(m_queue));
    EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Information);
    const auto jobs = JobsAfter(m_queue, before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, QStringLiteral("1099-NEC Copy B, 3 records"));

    const QString pdf = WaitForOutput();
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into " << m_output.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 6);
    EXPECT_EQ(PdfPageSizes(pdf).join(QStringLiteral(", ")).toStdString(),
              QStringList(6, QStringLiteral("612 x 792")).join(QStringLiteral(", ")).toStdString());
}

// Two copies: the queue prints each page twice and the user is told the pages of both.
TEST_F(CupsPrint, CopiesAreCountedInThePagesSent) {
    Service().Printer().setCopyCount(2);
    platform::ScopedRecordingUi ui;
    ASSERT_TRUE(Service().Print(m_choices, nullptr, false));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("12 pages sent to %1.").arg(m_queue));
    const QString pdf = WaitForOutput();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPageCount(pdf), 12);
}

// A stopped queue holds the job: the user is told, with the printer's reason.
TEST_F(CupsPrint, AStoppedQueueIsNamedWithItsReason) {
    ASSERT_TRUE(RunCups(QStringLiteral("cupsdisable"),
                        {QStringLiteral("-r"), QStringLiteral("paper jam"), m_queue}));
    const platform::PrinterStatus status = platform::QueryPrinterStatus(m_queue);
    EXPECT_TRUE(status.known);
    EXPECT_TRUE(status.stopped);
    EXPECT_TRUE(status.accepting);
    EXPECT_EQ(status.reason.toStdString(), "paper jam");
    platform::ScopedRecordingUi ui;
    ASSERT_TRUE(Service().Print(m_choices, nullptr, false));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              QStringLiteral("6 pages sent to %1.\n\nThe printer %1 is stopped (paper jam): the "
                             "pages wait in its queue until it is started again.")
                  .arg(m_queue)
                  .toStdString());
    EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Warning);
}

// A queue that refuses jobs prints nothing, and the user is told so with its reason: asked
// before printing, and found out after where the queue began refusing in between.
TEST_F(CupsPrint, ARefusingQueueIsNeverReportedAsPrinted) {
    ASSERT_TRUE(RunCups(QStringLiteral("cupsreject"),
                        {QStringLiteral("-r"), QStringLiteral("toner empty"), m_queue}));
    const int before = LastJobId(m_queue);
    {
        platform::ScopedRecordingUi ui;
        EXPECT_FALSE(Service().Print(m_choices, nullptr, false));
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(),
                  QStringLiteral("Nothing was printed: the printer %1 does not accept jobs "
                                 "(toner empty).")
                      .arg(m_queue)
                      .toStdString());
        EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Warning);
    }
    {
        // The queue still looked open when asked.
        PrintSystem system = SystemPrintSystem();
        int asked = 0;
        system.printerStatus = [&asked](const QString& name) {
            platform::PrinterStatus status = platform::QueryPrinterStatus(name);
            if (asked++ == 0)
                status.accepting = true;
            return status;
        };
        ScopedPrintSystem scoped(system);
        platform::ScopedRecordingUi ui;
        EXPECT_FALSE(Service().Print(m_choices, nullptr, false));
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(),
                  QStringLiteral("Nothing was printed: the print system did not take the job "
                                 "for %1 (toner empty).")
                      .arg(m_queue)
                      .toStdString());
        EXPECT_FALSE(ui->messages[0].text.contains(QStringLiteral("sent to")));
    }
    EXPECT_TRUE(JobsAfter(m_queue, before).empty());
}

// Answers the progress window of a long print by doing `act` once, when it shows `page`.
DialogRunner AtPage(const QString& page, std::function<void(ProgressPrint&)> act) {
    return [page, act](QDialog& dialog) {
        auto* progress = dynamic_cast<ProgressPrint*>(&dialog);
        if (!progress)
            return static_cast<int>(QDialog::Rejected);
        bool done = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!done && progress->PageCounterText() == page) {
                done = true;
                act(*progress);
            }
        });
        watch.start();
        return dialog.exec();
    };
}

// Answers the progress window of a long print with Cancel once it shows `page`.
DialogRunner CancelAtPage(const QString& page, QString& cancelledAt) {
    return AtPage(page, [&cancelledAt](ProgressPrint& progress) {
        cancelledAt = progress.PageCounterText();
        progress.CancelButton()->click();
    });
}

// Cancel during a long print withdraws the job: nothing reaches the printer, and the user is
// told so.
TEST_F(CupsPrint, CancelWithdrawsTheJob) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 12);
    ASSERT_EQ(m_choices.pageCount, 24);
    const int before = LastJobId(m_queue);
    QString cancelledAt;
    ScopedDialogRunner runner(CancelAtPage(QStringLiteral("Printing page 5 of 24"), cancelledAt));
    platform::ScopedRecordingUi ui;
    EXPECT_FALSE(Service().Print(m_choices, nullptr, false));
    EXPECT_EQ(cancelledAt, QStringLiteral("Printing page 5 of 24"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Printing was cancelled: nothing was sent to %1.").arg(m_queue));
    // The job of the pages drawn before Cancel was held, and cancelled before it printed.
    for (const SchedulerJob& job : JobsAfter(m_queue, before)) {
        EXPECT_EQ(job.state, IPP_JSTATE_CANCELED) << job.name.toStdString();
        EXPECT_FALSE(JobWasProcessed(job.id)) << job.name.toStdString();
    }
    // Nothing reaches the printer.
    QThread::msleep(2000);
    EXPECT_EQ(NewOutputs(), QStringList());
}

// Where the print system will not withdraw the job, the user is told which pages and whose
// records were sent, and where to start again.
TEST_F(CupsPrint, ACancelledJobLeftInTheQueueIsNamedByItsPagesAndRecords) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 12);
    PrintSystem system = SystemPrintSystem();
    system.cancelJob = [](const QString&, int) { return false; };
    ScopedPrintSystem scoped(system);
    QString cancelledAt;
    ScopedDialogRunner runner(CancelAtPage(QStringLiteral("Printing page 5 of 24"), cancelledAt));
    platform::ScopedRecordingUi ui;
    EXPECT_FALSE(Service().Print(m_choices, nullptr, false));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              QStringLiteral("Printing was cancelled, but pages 1 to 5 of 24 were sent to %1 "
                             "and may still print: the records of Recipient 1 to Recipient 3. "
                             "Print the rest again from page 6.")
                  .arg(m_queue)
                  .toStdString());
}

// The scheduler stops while the pages are drawn, so the print system takes no job: the user is
// told that it could not be confirmed, never that the pages were sent.
TEST_F(CupsPrint, AJobTheSchedulerStoppedDuringIsNeverSaidToBeSent) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 12);
    ASSERT_EQ(m_choices.pageCount, 24);
    const int before = LastJobId(m_queue);
    bool stopped = false;
    ScopedDialogRunner runner(AtPage(QStringLiteral("Printing page 5 of 24"),
                                     [&stopped](ProgressPrint&) { stopped = StopScheduler(); }));
    platform::ScopedRecordingUi ui;
    EXPECT_FALSE(Service().Print(m_choices, nullptr, false));
    EXPECT_TRUE(stopped);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              QStringLiteral("24 pages drawn for %1, but the program could not confirm that the "
                             "print system took the job; check the printer's queue.")
                  .arg(m_queue)
                  .toStdString());
    EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Warning);
    // Started again, the scheduler holds no job of the run, and nothing reached the printer.
    ASSERT_TRUE(StartScheduler());
    EXPECT_TRUE(JobsAfter(m_queue, before).empty());
    QThread::msleep(1000);
    EXPECT_EQ(NewOutputs(), QStringList());
}

// Pages 3 to 5 chosen in the print dialog are a job named after the records they hold.
TEST_F(CupsPrint, APageRangeJobIsNamedAfterTheRecordsItHolds) {
    const int before = LastJobId(m_queue);
    int shown = 0;
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&shown] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++shown;
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        if (!range || !from || !to) {
            ADD_FAILURE() << "the print dialog has no page range";
            dialog->reject();
            return;
        }
        range->setChecked(true);
        from->setValue(3);
        to->setValue(5);
        dialog->accept();
    });
    answerer.start();
    platform::ScopedRecordingUi ui;
    ASSERT_TRUE(Service().Print(m_choices, nullptr, true));
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("3 pages sent to %1.").arg(m_queue));
    const auto jobs = JobsAfter(m_queue, before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name.toStdString(), "1099-NEC Copy B, 2 records on pages 3 to 5");
    const QString pdf = WaitForOutput();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPageCount(pdf), 3);
    // cups-pdf keeps the parentheses of the title's PostScript string.
    EXPECT_TRUE(PdfInfo(pdf).contains(QRegularExpression(
        QStringLiteral("Title:\\s+\\(?1099-NEC Copy B, 2 records on pages 3 to 5\\)?\n"))))
        << PdfInfo(pdf).toStdString();
}

// The real preview's own print button: the print dialog, then the pages on the queue and the
// same word on where they went; the preview closes once printed.
TEST_F(CupsPrint, ThePreviewsPrintButtonPrintsThroughTheService) {
    platform::ScopedRecordingUi ui;
    auto preview = Service().CreatePreview(m_choices, nullptr);
    ASSERT_TRUE(preview);
    QAction* print = preview->PrintAction();
    QTimer::singleShot(0, print, &QAction::trigger);
    PrintDialogAnswerer answerer;
    preview->exec();
    EXPECT_EQ(answerer.shown, 1);
    EXPECT_EQ(preview->result(), QDialog::Accepted);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("6 pages sent to %1.").arg(m_queue));
    const QString pdf = WaitForOutput();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPageCount(pdf), 6);
    EXPECT_EQ(PdfPageSizes(pdf).join(QStringLiteral(", ")).toStdString(),
              QStringList(6, QStringLiteral("612 x 792")).join(QStringLiteral(", ")).toStdString());
}

// The printer and orientation chosen in Print Setup are those of the next start, though
// another printer is the system's default.
TEST_F(CupsPrint, PrintSetupsChoiceIsKeptAcrossStarts) {
    const QString other = Env("PW_CUPS_OTHER_QUEUE");
    ASSERT_FALSE(other.isEmpty());
    ASSERT_EQ(DefaultPrinterChoice().printerName, m_queue);
    PrinterChoice choice = StartupPrinterChoice(m_printers);
    ASSERT_EQ(choice.printerName, m_queue);
    ScopedDialogRunner runner([&other](QDialog& dialog) {
        auto* setup = qobject_cast<CPrintSetupDlg*>(&dialog);
        if (!setup)
            return static_cast<int>(QDialog::Rejected);
        setup->PrinterList()->setCurrentIndex(setup->PrinterList()->findText(other));
        setup->LandscapeButton()->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    });
    ASSERT_TRUE(Service().PrintSetup(m_printers, choice, nullptr));

    // The next start.
    CEnumPrinters printers;
    const PrinterChoice restored = StartupPrinterChoice(printers);
    EXPECT_TRUE(restored.valid);
    EXPECT_EQ(restored.printerName, other);
    EXPECT_EQ(restored.orientation, 2);
    platform::OpenProfile()->remove(platform::profile_keys::kPrinterSection);
    Service().Printer().setPageOrientation(QPageLayout::Portrait);
}

} // namespace
