// A short run printed through a real CUPS queue (cups-pdf) that cups_print_test.sh sets up:
// the pages reach the queue, the user is told where they went, and a stopped queue is named
// with its reason.
#include "printoptions/PrintService.h"

#include "NecPrintRun.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "printoptions/PrintTableDlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString Env(const char* name) {
    return qEnvironmentVariable(name);
}

int PdfPageCount(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromLatin1(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The PDF that cups-pdf wrote for a job whose title holds `title`; empty after the timeout.
QString WaitForOutput(const QString& folder, const QString& title) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        const QStringList found = QDir(folder).entryList(
            {QStringLiteral("*%1*.pdf").arg(title)}, QDir::Files, QDir::Time);
        // The file is there once the PDF reader can count its pages.
        if (!found.isEmpty() && PdfPageCount(QDir(folder).filePath(found.first())) > 0)
            return QDir(folder).filePath(found.first());
        QThread::msleep(200);
    }
    return QString();
}

bool RunCups(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

bool QueueIsEmpty(const QString& queue) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    lpstat.waitForFinished(30000);
    return lpstat.readAllStandardOutput().trimmed().isEmpty();
}

class CupsPrint : public ::testing::Test {
protected:
    void SetUp() override {
        m_queue = Env("PW_CUPS_QUEUE");
        m_output = Env("PW_CUPS_OUTPUT");
        if (m_queue.isEmpty())
            GTEST_SKIP() << "run through cups_print_test.sh, which starts the queue";
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        m_choices = print_test::StoreNecDuplexRun(m_doc);
        ASSERT_EQ(m_choices.pageCount, 6);
    }
    void TearDown() override {
        SetCurrentDocument(nullptr);
        for (const QString& file : m_made)
            QFile::remove(file);
    }

    QString m_queue;
    QString m_output;
    CPanelwrightDoc m_doc;
    PrintChoices m_choices;
    QStringList m_made;
};

TEST_F(CupsPrint, TheQueueGetsEveryPageAndTheUserIsToldWhereTheyWent) {
    // The queue is a printer of the system, chosen as Print Setup chooses it.
    EXPECT_TRUE(SystemPrintSystem().printerNames().contains(m_queue));
    CEnumPrinters printers;
    PrinterChoice choice;
    ASSERT_TRUE(printers.SetNewPrinter(choice, m_queue, QStringLiteral("winspool"), m_queue));
    CPrintService& service = CPrintService::Instance();
    service.UsePrinterChoice(choice);
    const QString title = QStringLiteral("pwtest%1").arg(QCoreApplication::applicationPid());
    service.Printer().setDocName(title);

    platform::ScopedRecordingUi ui;
    ASSERT_TRUE(service.Print(m_choices, nullptr, false));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("6 pages sent to %1.").arg(m_queue));
    const QString pdf = WaitForOutput(m_output, title);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF into " << m_output.toStdString();
    m_made << pdf;
    EXPECT_EQ(PdfPageCount(pdf), 6);

    // A stopped queue holds the job: the user is told, with the printer's reason.
    // Stopped once the first job has left the queue, so its state message is the reason.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 60000 && !QueueIsEmpty(m_queue))
        QThread::msleep(200);
    ASSERT_TRUE(RunCups(QStringLiteral("cupsdisable"),
                        {QStringLiteral("-r"), QStringLiteral("paper jam"), m_queue}));
    ui->messages.clear();
    const platform::PrinterStatus status = platform::QueryPrinterStatus(m_queue);
    EXPECT_TRUE(status.known);
    EXPECT_TRUE(status.stopped);
    EXPECT_EQ(status.reason.toStdString(), "paper jam");
    ASSERT_TRUE(service.Print(m_choices, nullptr, false));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              QStringLiteral("6 pages sent to %1.\n\nThe printer %1 is stopped (paper jam): the "
                             "pages wait in its queue until it is started again.")
                  .arg(m_queue)
                  .toStdString());
    EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Warning);
    RunCups(QStringLiteral("cancel"), {QStringLiteral("-a"), m_queue});
    RunCups(QStringLiteral("cupsenable"), {m_queue});
}

} // namespace
