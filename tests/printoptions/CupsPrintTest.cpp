// Printing through a real CUPS scheduler with cups-pdf queues that cups_print_test.sh sets up
// ("OfficePDF", the default, whose paper is A4, and "BackOfficePDF"), writing into a folder of
// the scheduler's own: the pages reach the queue on Letter, named after what the job holds, in
// as many copies as asked; the user is told where they went, why a stopped queue holds them,
// why a refusing queue printed nothing, and that a job the scheduler stopped answering about
// could not be confirmed; Cancel withdraws the job; the preview's print button prints the same
// way; Print Setup's choice outlives a start. On a queue whose Letter paper has margins
// ("MarginPDF") every print and the preview put a form at one place on the sheet.
#include "printoptions/PrintService.h"

#include "NecPrintRun.h"
#include "../print/PdfText.h"

#include "dialogkit/DialogRunner.h"
#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "printoptions/PrintSetupDlg.h"
#include "printoptions/ProgressPrint.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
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
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>
#include <poppler-global.h>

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

// Accepts the print dialog as it comes with `printer` chosen in it, or "Print to File (PDF)"
// writing `file` where a file is given.
class PrintDialogChooser {
public:
    PrintDialogChooser(const QString& printer, const QString& file) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, printer, file] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++shown;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            // The file is the last entry of the printers.
            const int entry = !printers        ? -1
                              : file.isEmpty() ? printers->findText(printer)
                                               : printers->count() - 1;
            if (entry < 0 || !name) {
                ADD_FAILURE() << "the print dialog offers no " << printer.toStdString();
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(entry);
            if (!file.isEmpty())
                name->setText(file);
            dialog->accept();
        });
        m_timer.start();
    }
    int shown = 0;

private:
    QTimer m_timer;
};

// Where the words of a page stand: each text with its boxes, top to bottom, in inches.
using WordPlaces = QMap<QString, std::vector<print_test::PdfWord>>;

WordPlaces PlacesOf(const std::vector<print_test::PdfWord>& words, const QStringList& texts) {
    WordPlaces places;
    for (const QString& text : texts)
        places[text];
    for (const print_test::PdfWord& word : words) {
        const QString text = QString::fromStdString(word.text);
        if (places.contains(text))
            places[text].push_back(word);
    }
    for (auto& boxes : places)
        std::sort(boxes.begin(), boxes.end(),
                  [](const auto& a, const auto& b) { return a.y < b.y; });
    return places;
}

// Each word's box against the same word's in `expected`, as many of each, 0.02 in apart at most.
::testing::AssertionResult SamePlaces(const WordPlaces& expected, const WordPlaces& actual) {
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const auto& want = it.value();
        const auto& got = actual.value(it.key());
        if (want.size() != got.size())
            return ::testing::AssertionFailure() << '"' << it.key().toStdString() << "\" "
                                                 << got.size() << " times, not " << want.size();
        for (size_t i = 0; i < want.size(); ++i)
            if (std::abs(want[i].x - got[i].x) > 0.02 || std::abs(want[i].y - got[i].y) > 0.02)
                return ::testing::AssertionFailure()
                       << '"' << it.key().toStdString() << "\" " << i + 1 << " at (" << got[i].x
                       << ", " << got[i].y << ") in, not at (" << want[i].x << ", " << want[i].y
                       << ")";
    }
    return ::testing::AssertionSuccess();
}

// The words of a page that reach past the sheet's edge, as "word (left, top, right, bottom)".
std::vector<std::string> WordsPastTheEdge(const std::vector<print_test::PdfWord>& words) {
    std::vector<std::string> past;
    for (const print_test::PdfWord& word : words)
        if (word.x < 0 || word.y < 0 || word.right > 8.5 || word.bottom > 11.0)
            past.push_back(word.text + " (" + std::to_string(word.x) + ", " +
                           std::to_string(word.y) + ", " + std::to_string(word.right) + ", " +
                           std::to_string(word.bottom) + ")");
    return past;
}

// The inked part of a sheet: the rectangle of its dark pixels.
QRect InkOf(const QImage& sheet) {
    const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 128)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// Two inked rectangles of sheets at 100 dots an inch, 0.02 in apart at most at every side.
::testing::AssertionResult SameInk(const QRect& expected, const QRect& actual) {
    const int apart = std::max({std::abs(expected.left() - actual.left()),
                                std::abs(expected.top() - actual.top()),
                                std::abs(expected.right() - actual.right()),
                                std::abs(expected.bottom() - actual.bottom())});
    if (apart <= 2)
        return ::testing::AssertionSuccess();
    const auto text = [](const QRect& r) {
        return QStringLiteral("(%1, %2) to (%3, %4)")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom())
            .toStdString();
    };
    return ::testing::AssertionFailure() << "inked from " << text(actual) << ", not "
                                         << text(expected) << " (dots at 100 an inch)";
}

// Page `page` (from 0) of a PDF as an image at 100 dots an inch; null when it cannot be made.
QImage RenderedPage(const QString& pdf, int page) {
    // The queue's drawings of glyphs have boxes a reader warns about, page after page.
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("page.png"));
    if (!folder.isValid() || !print_test::SavePagePng(pdf, page, png))
        return QImage();
    return QImage(png);
}

class CupsPrint : public ::testing::Test {
protected:
    void SetUp() override {
        m_queue = Env("PW_CUPS_QUEUE");
        m_output = Env("PW_CUPS_OUTPUT");
        if (m_queue.isEmpty())
            GTEST_SKIP() << "run through cups_print_test.sh, which starts the queues";
        // A test that stopped the scheduler and failed before starting it again.
        if (!SchedulerRuns()) {
            ASSERT_TRUE(StartScheduler());
        }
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

// 1099-S Copy C, three forms a sheet, on a queue whose Letter paper has margins: printed to a
// file twice in a run, on the queue, and in Print Preview, each form stands at one place,
// measured from the sheet's edge, and the third form's values and footer are whole on the sheet.
TEST_F(CupsPrint, EveryPrintAndThePreviewPutAFormAtOnePlaceOnTheSheet) {
    const QString queue = Env("PW_CUPS_MARGIN_QUEUE");
    ASSERT_FALSE(queue.isEmpty());
    ASSERT_TRUE(WaitForIdleQueue(queue));
    PrinterChoice choice;
    ASSERT_TRUE(m_printers.SetNewPrinter(choice, queue, QStringLiteral("winspool"), queue));
    Service().UsePrinterChoice(choice);
    const PrintChoices run = print_test::StoreSThreeToASheetRun(m_doc);
    ASSERT_EQ(run.pageCount, 1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // To a file, on the queue, and to a file again: what was printed before moves nothing.
    QStringList files;
    QString queued;
    for (const QString& name :
         {QStringLiteral("first"), QStringLiteral("queue"), QStringLiteral("second")}) {
        const bool toQueue = name == QStringLiteral("queue");
        const QString file = toQueue ? QString() : folder.filePath(name + QStringLiteral(".pdf"));
        platform::ScopedRecordingUi ui;
        PrintDialogChooser chooser(queue, file);
        ASSERT_TRUE(Service().Print(run, nullptr, true));
        EXPECT_EQ(chooser.shown, 1);
        ASSERT_EQ(ui->messages.size(), 1);
        if (toQueue) {
            EXPECT_EQ(ui->messages[0].text, QStringLiteral("1 page sent to %1.").arg(queue));
            queued = WaitForOutput();
            ASSERT_FALSE(queued.isEmpty())
                << "the queue wrote no PDF into " << m_output.toStdString();
        } else {
            files << file;
        }
        testing_support::SaveArtifact(QStringLiteral("print"),
                                      QStringLiteral("1099-S-margins-%1.pdf").arg(name),
                                      toQueue ? queued : file);
    }

    // The face's "CORRECTED" and footer on each form, each record's account number and box 6
    // once.
    const QStringList landmarks = {QStringLiteral("CORRECTED"), QStringLiteral("ACCT-0001"),
                                   QStringLiteral("ACCT-0002"), QStringLiteral("ACCT-0003"),
                                   QStringLiteral("4441.11"),   QStringLiteral("4442.22"),
                                   QStringLiteral("4443.33"),   QStringLiteral("Treasury")};
    const WordPlaces expected = PlacesOf(print_test::ReadPdfWords(files[0], 0), landmarks);
    for (const QString& text : landmarks) {
        const bool onEveryForm =
            text == QStringLiteral("CORRECTED") || text == QStringLiteral("Treasury");
        EXPECT_EQ(expected.value(text).size(), onEveryForm ? 3u : 1u) << text.toStdString();
    }
    // The first form's face starts where its copy puts it on the sheet.
    const double faceTop = GetFormDefinition(FormId::F1099S).paper->slotFaceTops[0];
    const auto& corrected = expected.value(QStringLiteral("CORRECTED"));
    ASSERT_FALSE(corrected.empty());
    EXPECT_GE(corrected[0].y, faceTop);
    EXPECT_LE(corrected[0].y, faceTop + 0.1);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(PdfPageSizes(file), QStringList{QStringLiteral("612 x 792")});
        const auto words = print_test::ReadPdfWords(file, 0);
        EXPECT_TRUE(SamePlaces(expected, PlacesOf(words, landmarks)));
        EXPECT_EQ(WordsPastTheEdge(words), std::vector<std::string>());
    }

    // The queue's PDF (its text turned into drawings of the glyphs) and the preview's sheet are
    // inked where the file is.
    const QImage page = RenderedPage(files[0], 0);
    ASSERT_FALSE(page.isNull());
    const QRect inked = InkOf(page);
    auto preview = Service().CreatePreview(run, nullptr);
    ASSERT_TRUE(preview);
    const QImage sheet = preview->Pages().Sheet(1, 100);
    if (const QString shown = folder.filePath(QStringLiteral("preview.png")); sheet.save(shown))
        testing_support::SaveArtifact(QStringLiteral("print"),
                                      QStringLiteral("1099-S-margins-preview.png"), shown);
    const QImage queuePage = RenderedPage(queued, 0);
    EXPECT_EQ(PdfPageSizes(queued), QStringList{QStringLiteral("612 x 792")});
    for (const auto& [what, image] :
         {std::pair{"the queue's page", queuePage}, std::pair{"the preview's sheet", sheet}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(image.size(), page.size());
        EXPECT_TRUE(SameInk(inked, InkOf(image)));
    }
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
