#include "printoptions/PrintService.h"

#include "NecPrintRun.h"

#include "../formdefs/face/FaceBoxes.h"
#include "../print/PaperCopiesSupport.h"
#include "../print/PrintTestSupport.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/FormDefinition.h"

#include "../print/PdfText.h"
#include "../support/FileLimits.h"
#include "../support/LinkCases.h"
#include "../support/OpenWatch.h"
#include "../support/OwnerCases.h"
#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "dialogkit/DialogRunner.h"
#include "platform/Ui.h"
#include "platform/Profile.h"
#include "print/EnumPrinters.h"
#include "print/PrintJob.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintSetupDlg.h"
#include "printoptions/PrintTableDlg.h"
#include "printoptions/ProgressPrint.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>
#include <thread>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

using platform::MessageReply;

PrintSystem Printers(const QStringList& names, platform::PrinterStatus status = {},
                     QList<QPageSize> paper = {}) {
    return {.printerNames = [names] { return names; },
            .printerStatus = [status](const QString&) { return status; },
            .paperSizes = [paper](const QString&) { return paper; },
            .printJobs = {},
            .cancelJob = {}};
}

int PdfPageCount(const QString& path) {
    const QByteArray bytes = testing_support::ReadAll(path);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

// The document title as a PDF reader shows it.
QString PdfTitle(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    static const QRegularExpression title(QStringLiteral("(?:^|\n)Title:\\s+([^\n]*)"));
    return title.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
}

// What the print dialog of one print showed, and the answer given to it: print to `file`
// (the user's own choice of a file) with the page range `from`..`to` (0: all pages).
struct DialogAnswer {
    QString file;
    int from = 0;
    int to = 0;
    bool shown = false;
    QPrinter::PrintRange rangeShown = QPrinter::AllPages;
    int fromShown = -1;
};

class PrintServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        m_choices = print_test::StoreNecDuplexRun(m_doc);
        ASSERT_EQ(m_choices.pageCount, 6);
        m_folder = testing_support::NewTempFolder(QStringLiteral("printservice"));
    }
    void TearDown() override {
        SetCurrentDocument(nullptr);
        CPrintService::Instance().Printer().setOutputFileName(QString());
    }

    bool PrintAnswering(DialogAnswer& answer, const PdfInstead& instead = {},
                        const PrintChoices* choices = nullptr) {
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&answer] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QPrinter* printer = dialog->printer();
            answer.shown = true;
            answer.rangeShown = printer->printRange();
            answer.fromShown = printer->fromPage();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(answer.file);
            if (answer.from > 0) {
                printer->setPrintRange(QPrinter::PageRange);
                printer->setFromTo(answer.from, answer.to);
            }
            dialog->done(QDialog::Accepted);
        });
        watcher.start();
        return CPrintService::Instance().Print(choices ? *choices : m_choices, nullptr, true,
                                               instead);
    }

    // Print to File at `path`, over the older file `before`, under a file-size limit of `bytes`:
    // refused, the older file byte for byte with nothing left beside it, and the cause named.
    void ExpectRefusedUnderALimit(const QString& path, const QByteArray& before, qint64 bytes) {
        platform::ScopedRecordingUi ui;
        bool printed = true;
        {
            const testing_support::ScopedFileSizeLimit limit(static_cast<std::uint64_t>(bytes));
            ASSERT_TRUE(limit.Active());
            DialogAnswer answer{path};
            printed = PrintAnswering(answer);
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(testing_support::ReadAll(path), before);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(),
                  QStringLiteral("The file \"%1\" could not be written: the file is too large "
                                 "for the disk or the system's file size limit.")
                      .arg(path)
                      .toStdString());
    }

    CPanelwrightDoc m_doc;
    PrintChoices m_choices;
    QString m_folder;
};

// A range chosen for one print is not what the next print, or the preview, starts on.
TEST_F(PrintServiceTest, EveryPrintStartsOnAllPagesOfTheRun) {
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    DialogAnswer first{m_folder + QStringLiteral("/first.pdf"), 5, 6};
    ASSERT_TRUE(PrintAnswering(first));
    EXPECT_EQ(PdfPageCount(first.file), 2);

    DialogAnswer second{m_folder + QStringLiteral("/second.pdf")};
    ASSERT_TRUE(PrintAnswering(second));
    EXPECT_EQ(second.rangeShown, QPrinter::AllPages);
    EXPECT_EQ(second.fromShown, 0);
    EXPECT_EQ(PdfPageCount(second.file), 6);

    QPrinter& printer = CPrintService::Instance().Printer();
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(5, 7);
    auto preview = CPrintService::Instance().CreatePreview(m_choices, nullptr);
    ASSERT_TRUE(preview);
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_EQ(printer.fromPage(), 0);

    // A print to a file is the user's choice in the dialog, and the message names the file.
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("2 pages written to the file \"%1\".").arg(first.file));
    EXPECT_EQ(ui->messages[1].text,
              QStringLiteral("6 pages written to the file \"%1\".").arg(second.file));
}

// The message of a print names the record and the box of a value the copy could not show whole
// (1099-G's box 10b of 35 digits); a street of two lines shows whole in its box.
TEST_F(PrintServiceTest, ThePrintsMessageNamesTheValuesNotWholeInTheirBoxes) {
    namespace g = layout::f1099g;
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    const FormDefinition& definition = GetFormDefinition(FormId::F1099G);
    RecordRow row = face_test::TypicalRecord(FormId::F1099G, definition.face(), 0);
    row.resize(static_cast<size_t>(definition.info.fieldsPerRecord));
    row[g::kRecipientName] = "ANN LEE";
    row[g::kRecipientStreet] =
        "1234 AVENUE DES CHAMPS-ELYSEES BATIMENT C APPARTEMENT 5678|ESCALIER B ETAGE 12";
    row[g::kBox10bLine1] = "12345678901234567890123456789012345";
    print_test::StoreRecords(m_doc, FormId::F1099G, {row});
    const std::optional<PrintChoices> choices = paper_test::CopyBRun(definition, 1);
    ASSERT_TRUE(choices);
    DialogAnswer answer{m_folder + QStringLiteral("/not-whole.pdf")};
    ASSERT_TRUE(PrintAnswering(answer, {}, &*choices));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              QStringLiteral("1 page written to the file \"%1\".\n\nThese values did not fit "
                             "their boxes on the copies: shorten them in their records and make "
                             "the copies again.\nRecord 1 (ANN LEE): box \"Box 10b, state "
                             "identification no., first line\"")
                  .arg(answer.file)
                  .toStdString());
    const std::string page = print_test::PdfPageText(answer.file, 0);
    EXPECT_NE(page.find("ESCALIER B ETAGE 12"), std::string::npos) << page;
}

// The pages the user is told of are the pages the file holds, whatever the copies asked.
TEST_F(PrintServiceTest, AFileHoldsThePagesItIsSaidToHold) {
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    CPrintService::Instance().Printer().setCopyCount(2);
    DialogAnswer answer{m_folder + QStringLiteral("/copies.pdf")};
    const bool printed = PrintAnswering(answer);
    CPrintService::Instance().Printer().setCopyCount(1);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("%1 pages written to the file \"%2\".")
                  .arg(PdfPageCount(answer.file))
                  .arg(answer.file));
}

// Print to File over an older PDF, the pages drawn one after another (6) or in parts at once
// (24): the file takes the older one's place only read back whole with every page. Under a
// file-size limit the older file stays byte for byte, no temporary is left beside it and the
// user is told why, never that pages were written; the next print, the limit gone, writes the
// whole file and says so.
TEST_F(PrintServiceTest, PrintToFileUnderAFileSizeLimitKeepsTheOlderFile) {
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    for (const int records : {3, 12}) {
        m_choices = print_test::StoreNecDuplexRun(m_doc, records);
        const int pages = 2 * records;
        SCOPED_TRACE(pages);
        const QString folder = testing_support::NewTempFolder(QStringLiteral("printlimit"));
        const QString path = folder + QStringLiteral("/copies.pdf");
        {
            platform::ScopedRecordingUi ui;
            DialogAnswer older{path};
            ASSERT_TRUE(PrintAnswering(older));
        }
        const QByteArray before = testing_support::ReadAll(path);
        ASSERT_GT(before.size(), 1024);

        ExpectRefusedUnderALimit(path, before, 1024);

        platform::ScopedRecordingUi ui;
        QFile::remove(path);
        DialogAnswer again{path};
        EXPECT_TRUE(PrintAnswering(again));
        EXPECT_EQ(print_test::PdfPageCount(path), pages);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(),
                  QStringLiteral("%1 pages written to the file \"%2\".")
                      .arg(pages)
                      .arg(path)
                      .toStdString());
    }
}

// The same on a real full disk, through the PDF-printer route (a print dialog cannot run in the
// child that has the disk): the older PDF stays and the reason says the disk is full.
TEST_F(PrintServiceTest, PrintToFileOnAFullDiskKeepsTheOlderFile) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 1);
    const int result = testing_support::RunOnASmallDisk(
        testing_support::NewTempFolder(QStringLiteral("disk")), [this](const QString& disk) {
            const QString path = disk + QStringLiteral("/copies.pdf");
            QString error;
            if (!CPrintService::Instance().PrintToPdf(m_choices, path, &error))
                return 10;
            const QByteArray before = testing_support::ReadAll(path);
            if (!testing_support::FillDisk(disk))
                return 11;
            if (CPrintService::Instance().PrintToPdf(m_choices, path, &error))
                return 12;
            if (error !=
                QStringLiteral("The PDF file \"%1\" could not be written: the disk is full.")
                    .arg(path))
                return 13;
            if (testing_support::ReadAll(path) != before)
                return 14;
            if (QDir(disk).entryList(QDir::Files | QDir::Hidden).size() != 2) // and the filler
                return 15;
            return 0;
        });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}

#ifndef _WIN32
// A limit that cuts the file in its last bytes (after "startxref" and its number, or in the end
// marker) leaves a file a reader may still take; the system refused a write all the same, so
// the print is refused, the older file stays byte for byte and the cause is named.
TEST_F(PrintServiceTest, PrintToFileCutInItsLastBytesKeepsTheOlderFile) {
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    const QString folder = testing_support::NewTempFolder(QStringLiteral("printend"));
    const QString path = folder + QStringLiteral("/copies.pdf");
    {
        platform::ScopedRecordingUi ui;
        DialogAnswer older{path};
        ASSERT_TRUE(PrintAnswering(older));
    }
    const QByteArray before = testing_support::ReadAll(path);
    ASSERT_TRUE(before.endsWith("%%EOF\n"));
    for (int cut = 1; cut <= 8; ++cut) {
        SCOPED_TRACE(cut);
        ExpectRefusedUnderALimit(path, before, before.size() - cut);
    }
}

// A PDF the user made private (mode 600) stays private when Print to File replaces it: it holds
// recipients' TINs.
TEST_F(PrintServiceTest, PrintToFileKeepsAPrivateFilePrivate) {
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("printmode")) + QStringLiteral("/tins.pdf");
    testing_support::WriteAll(path, "older");
    ASSERT_TRUE(QFile::setPermissions(path, testing_support::kOwnerOnly));
    DialogAnswer answer{path};
    ASSERT_TRUE(PrintAnswering(answer));
    EXPECT_EQ(print_test::PdfPageCount(path), 6);
    EXPECT_EQ(testing_support::FileMode(path), testing_support::kOwnerOnly);
}

// Print to a name that is a link to a file on another file system, through the PDF-printer
// route (no print dialog runs in the child that has the disk): first while the link's target
// does not exist yet, then over it once made private. The target takes each PDF, whole and
// with its mode, the link stays a link, and no temporary is left on either side.
TEST_F(PrintServiceTest, PrintToFileThroughALinkToAnotherDiskReplacesItsTarget) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 1);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("printlink"));
    const int result = testing_support::RunOnASmallDisk(
        testing_support::NewTempFolder(QStringLiteral("disk")), [&](const QString& disk) {
            const QString target = disk + QStringLiteral("/copies.pdf");
            const QString link = folder + QStringLiteral("/copies.pdf");
            if (!QFile::link(target, link))
                return 10;
            QString error;
            if (!CPrintService::Instance().PrintToPdf(m_choices, link, &error))
                return 11;
            if (print_test::PdfPageCount(target) != 2 || !QFileInfo(link).isSymLink())
                return 12;
            if (!QFile::setPermissions(target, testing_support::kOwnerOnly))
                return 13;
            m_choices = print_test::StoreNecDuplexRun(m_doc, 2);
            if (!CPrintService::Instance().PrintToPdf(m_choices, link, &error))
                return 14;
            if (print_test::PdfPageCount(target) != 4 || !QFileInfo(link).isSymLink())
                return 15;
            if (testing_support::FileMode(target) != testing_support::kOwnerOnly)
                return 16;
            if (QDir(disk).entryList(QDir::Files | QDir::Hidden) !=
                    QStringList{QStringLiteral("copies.pdf")} ||
                QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System) !=
                    QStringList{QStringLiteral("copies.pdf")})
                return 17;
            return 0;
        });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}
#endif

#ifndef _WIN32
// Print to File to a name reached through links writes the PDF where opening the name reads; a
// loop of links is refused with its cause and changes nothing.
TEST_F(PrintServiceTest, PrintToFileWritesWhereTheNameOpensThroughLinks) {
    const auto pages = [](const QString& path) {
        return QByteArray::number(print_test::PdfPageCount(path));
    };
    EXPECT_EQ(testing_support::WriteThroughEveryLink(
                  QStringLiteral("printlinks"), "6",
                  [this](const QString& name, QString* error) {
                      return CPrintService::Instance().PrintToPdf(m_choices, name, error);
                  },
                  pages, QStringLiteral(".pdf"))
                  .toStdString(),
              "");
}

#ifdef __linux__
// Print to File onto a character device (as /dev/null is) writes into it, and onto a FIFO gives
// its reader the whole PDF: neither is replaced by a file. A FIFO no program reads from is
// refused at once. With /proc hidden, Qt's PDF engine writes into a private copy, and the file
// is the whole PDF.
TEST_F(PrintServiceTest, PrintToFileWritesIntoADeviceOrAFifoAndWithoutProc) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to make a device";
    const QString folder = testing_support::NewTempFolder(QStringLiteral("printdevice"));
    const QString device = folder + QStringLiteral("/null");
    const QByteArray local = QFile::encodeName(device);
    ASSERT_EQ(::mknod(local.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    QString error;
    EXPECT_TRUE(CPrintService::Instance().PrintToPdf(m_choices, device, &error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(local.constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3));

    const QString fifo = folder + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    error.clear();
    EXPECT_FALSE(CPrintService::Instance().PrintToPdf(m_choices, fifo, &error));
    EXPECT_TRUE(error.contains(QLatin1String("no program is reading from the FIFO"))) << error.toStdString();
    // The reader is there before the print opens the FIFO, and reads until the writer is done.
    const int in = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(in, 0);
    QByteArray read;
    std::thread reader([in, &read] {
        std::vector<char> buffer(65536);
        for (;;) {
            pollfd ready{in, POLLIN, 0};
            if (::poll(&ready, 1, 120000) <= 0)
                break;
            const ssize_t got = ::read(in, buffer.data(), buffer.size());
            if (got > 0)
                read.append(buffer.data(), got);
            else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                break;
        }
        ::close(in);
    });
    EXPECT_TRUE(CPrintService::Instance().PrintToPdf(m_choices, fifo, &error)) << error.toStdString();
    reader.join();
    testing_support::WriteAll(folder + QStringLiteral("/read.pdf"), read);
    EXPECT_EQ(print_test::PdfPageCount(folder + QStringLiteral("/read.pdf")), 6);
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    QString unavailable;
    const QString failures = testing_support::RunInChild(
        testing_support::Surroundings::WithoutProc,
        testing_support::NewTempFolder(QStringLiteral("printnoproc")),
        [this](const QString& at) -> QString {
            const QString path = at + QStringLiteral("/copies.pdf");
            testing_support::WriteAll(path, "older");
            QString why;
            if (!CPrintService::Instance().PrintToPdf(m_choices, path, &why))
                return why;
            if (print_test::PdfPageCount(path) != 6)
                return QStringLiteral("not the whole PDF");
            const QStringList left = QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            return left == QStringList{QStringLiteral("copies.pdf")} ? QString() : left.join(QLatin1Char('|'));
        },
        &unavailable);
    if (unavailable.isEmpty())
        EXPECT_EQ(failures.toStdString(), "");
    else
        std::cout << "[  SKIPPED ] without /proc: " << unavailable.toStdString() << std::endl;
}
#endif

// Print to File over another user's PDF, or over one of a shared group, keeps its owner and
// group where the one printing may keep them.
TEST_F(PrintServiceTest, PrintToFileKeepsTheOwnerAndGroupOfThePdf) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    const auto pages = [](const QString& path) {
        return QByteArray::number(print_test::PdfPageCount(path));
    };
    EXPECT_EQ(testing_support::KeepsOwnerThroughEveryCase(
                  QStringLiteral("printowner"), "6",
                  [this](const QString& name, QString* error) {
                      return CPrintService::Instance().PrintToPdf(m_choices, name, error);
                  },
                  pages, QStringLiteral(".pdf"))
                  .toStdString(),
              "");
}

// Qt's PDF engine writes the PDF that replaces one the user made private into a file that is
// private before its first byte.
TEST_F(PrintServiceTest, PrintToFileOverAPrivatePdfIsPrivateFromItsFirstByte) {
    const QString path = m_folder + QStringLiteral("/tins.pdf");
    testing_support::WriteAll(path, "older");
    ASSERT_TRUE(QFile::setPermissions(path, testing_support::kOwnerOnly));
    testing_support::OpenWatch watch(m_folder);
    if (!watch.Unavailable().isEmpty())
        GTEST_SKIP() << watch.Unavailable().toStdString();
    QString error;
    ASSERT_TRUE(CPrintService::Instance().PrintToPdf(m_choices, path, &error))
        << error.toStdString();
    const auto opens = watch.Stop();
    EXPECT_FALSE(opens.empty());
    EXPECT_EQ(testing_support::OpenWatch::NotPrivate(opens), "");
    EXPECT_EQ(print_test::PdfPageCount(path), 6);
    EXPECT_EQ(testing_support::FileMode(path), testing_support::kOwnerOnly);
}
#endif

// Without a printer no dialog opens and no file is written: the user is told, and offered the
// PDF the caller names, which a Yes makes; without an offer, told that the run's copy needs a
// printer.
TEST_F(PrintServiceTest, WithoutAPrinterNothingIsPrintedAndThePdfOfferedIsNamed) {
    ScopedPrintSystem system(Printers({}));
    const QString nothing =
        QStringLiteral("No printer is installed on this computer, so nothing was printed.");
    PrintChoices form1096 = m_choices;
    form1096.copy = PrintCopy::Form1096;
    form1096.duplex = false;
    struct Case {
        const PrintChoices& choices;
        const char* offered; // null: no offer
        MessageReply reply;
        int pdfRuns;
        QString text;
    };
    const Case cases[] = {
        {m_choices, "Copy B PDF", MessageReply::Yes, 1,
         nothing + QStringLiteral("\n\nMake the Copy B PDF of these records instead?")},
        {m_choices, "Copy B PDF", MessageReply::No, 0,
         nothing + QStringLiteral("\n\nMake the Copy B PDF of these records instead?")},
        {form1096, "Form 1096 PDF", MessageReply::Yes, 1,
         nothing + QStringLiteral("\n\nMake the Form 1096 PDF of these records instead?")},
        {m_choices, nullptr, MessageReply::Ok, 0,
         nothing + QStringLiteral(" 1099-NEC Copy B needs a printer: install one, then print "
                                  "again.")},
        {form1096, nullptr, MessageReply::Ok, 0,
         nothing + QStringLiteral(" 1099-NEC Form 1096 needs a printer: install one, then "
                                  "print again.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        platform::ScopedRecordingUi ui;
        ui->QueueReply(c.reply);
        int pdfRuns = 0;
        DialogAnswer answer{m_folder + QStringLiteral("/none.pdf")};
        PdfInstead instead;
        if (c.offered)
            instead = {QString::fromLatin1(c.offered), [&pdfRuns] { ++pdfRuns; }};
        EXPECT_FALSE(PrintAnswering(answer, instead, &c.choices));
        EXPECT_FALSE(answer.shown);
        EXPECT_FALSE(QFile::exists(answer.file));
        EXPECT_EQ(pdfRuns, c.pdfRuns);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(), c.text.toStdString());
        EXPECT_EQ(ui->messages[0].icon,
                  c.offered ? platform::MessageIcon::Question : platform::MessageIcon::Warning);
    }
}

// A long print runs in the progress window: its counter follows the pages, and Cancel stops
// the run, writes no file and says so.
TEST_F(PrintServiceTest, LongPrintShowsItsProgressAndCancelStopsIt) {
    m_choices = print_test::StoreNecDuplexRun(m_doc, 12);
    ASSERT_EQ(m_choices.pageCount, 24);
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    bool cancel = false;
    QStringList shown;
    ScopedDialogRunner runner([&](QDialog& dialog) {
        auto* progress = dynamic_cast<ProgressPrint*>(&dialog);
        EXPECT_NE(progress, nullptr);
        if (!progress)
            return static_cast<int>(QDialog::Rejected);
        if (cancel) // clicked before the first page is done
            QTimer::singleShot(0, progress->CancelButton(), &QPushButton::click);
        const int result = dialog.exec();
        shown << progress->windowTitle() + QLatin1Char('|') + progress->PageCounterText();
        return result;
    });

    const QString whole = m_folder + QStringLiteral("/whole.pdf");
    QString error;
    ASSERT_TRUE(CPrintService::Instance().PrintToPdf(m_choices, whole, &error))
        << error.toStdString();
    EXPECT_EQ(PdfPageCount(whole), 24);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Printing|Printing page 24 of 24")});

    cancel = true;
    DialogAnswer answer{m_folder + QStringLiteral("/cancelled.pdf")};
    EXPECT_FALSE(PrintAnswering(answer));
    EXPECT_TRUE(answer.shown);
    EXPECT_FALSE(QFile::exists(answer.file));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Printing was cancelled: the file \"%1\" was not written.")
                  .arg(answer.file));
    ASSERT_EQ(shown.size(), 2);
}

TEST(PrintServiceMessages, TheUserIsToldWhereThePagesWentAndWhyTheyWait) {
    platform::PrinterStatus idle{.known = true};
    platform::PrinterStatus jammed{.known = true, .stopped = true,
                                   .reason = QStringLiteral("paper jam")};
    platform::PrinterStatus paused{.known = true, .stopped = true};
    struct Case {
        int pages;
        QString file;
        platform::PrinterStatus status;
        QString text;
    };
    const Case cases[] = {
        {35, QString(), idle, QStringLiteral("35 pages sent to OfficePDF.")},
        {1, QString(), idle, QStringLiteral("1 page sent to OfficePDF.")},
        {35, QString(), jammed,
         QStringLiteral("35 pages sent to OfficePDF.\n\nThe printer OfficePDF is stopped (paper "
                        "jam): the pages wait in its queue until it is started again.")},
        {2, QString(), paused,
         QStringLiteral("2 pages sent to OfficePDF.\n\nThe printer OfficePDF is stopped: the "
                        "pages wait in its queue until it is started again.")},
        {35, QStringLiteral("/home/ann/print.pdf"), jammed,
         QStringLiteral("35 pages written to the file \"/home/ann/print.pdf\".")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandedOverMessage(c.pages, QStringLiteral("OfficePDF"), c.file, c.status),
                  c.text);
}

// A printer that refuses jobs, or cannot take the forms' paper, prints nothing, and the user is
// told why before a page is drawn.
TEST_F(PrintServiceTest, APrinterThatCannotTakeTheRunIsNamedWithItsReason) {
    const QString office = QStringLiteral("OfficePDF");
    struct Case {
        platform::PrinterStatus status;
        QList<QPageSize> paper;
        bool legal;
        QString text;
    };
    const Case cases[] = {
        {{.known = true, .accepting = false, .reason = QStringLiteral("toner empty")},
         {},
         false,
         QStringLiteral("Nothing was printed: the printer OfficePDF does not accept jobs "
                        "(toner empty).")},
        {{.known = true, .stopped = true, .accepting = false},
         {},
         false,
         QStringLiteral("Nothing was printed: the printer OfficePDF does not accept jobs.")},
        {{.known = true},
         {QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)},
         false,
         QStringLiteral("Nothing was printed: the printer OfficePDF cannot take Letter (8.5 by "
                        "11 inches) paper, the size these forms are laid out for. Choose "
                        "another printer in Print Setup.")},
        {{.known = true},
         {QPageSize(QPageSize::Letter)},
         true,
         QStringLiteral("Nothing was printed: the printer OfficePDF cannot take Legal (8.5 by "
                        "14 inches) paper, the size these forms are laid out for. Choose "
                        "another printer in Print Setup.")},
    };
    for (const Case& c : cases) {
        ScopedPrintSystem system(Printers({office}, c.status, c.paper));
        platform::ScopedRecordingUi ui;
        int dialogs = 0;
        ScopedDialogRunner runner([&dialogs](QDialog&) {
            ++dialogs;
            return static_cast<int>(QDialog::Rejected);
        });
        PrintChoices choices = m_choices;
        choices.legalPaper = c.legal;
        EXPECT_FALSE(CPrintService::Instance().Print(choices, nullptr, false));
        EXPECT_EQ(dialogs, 0);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text.toStdString(), c.text.toStdString());
        EXPECT_EQ(ui->messages[0].icon, platform::MessageIcon::Warning);
    }
    // Letter among the sizes (by another name too) is taken.
    EXPECT_EQ(NotTakenMessage(office, {.known = true, .reason = QStringLiteral("offline")}, true),
              QStringLiteral("Nothing was printed: the print system did not take the job for "
                             "OfficePDF (offline)."));
}

// The preview's own print button prints as Print does: without a printer it says so, offers
// the Copy B PDF and writes no file of its own.
TEST_F(PrintServiceTest, ThePreviewsPrintButtonGoesThroughPrint) {
    ScopedPrintSystem system(Printers({}));
    platform::ScopedRecordingUi ui;
    ui->QueueReply(MessageReply::No);
    int pdfOffers = 0;
    auto preview = CPrintService::Instance().CreatePreview(
        m_choices, nullptr, {QStringLiteral("Copy B PDF"), [&pdfOffers] { ++pdfOffers; }});
    ASSERT_TRUE(preview);
    EXPECT_TRUE(CPrintService::Instance().Printer().pageLayout().pageSize().isEquivalentTo(
        QPageSize(QPageSize::Letter)));
    QAction* print = preview->PrintAction();
    ASSERT_EQ(print->text(), QStringLiteral("Print"));
    const QString silent = QDir::home().filePath(QStringLiteral("print.pdf"));
    const bool existed = QFile::exists(silent);
    print->trigger();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("No printer is installed on this computer, so nothing was printed."
                             "\n\nMake the Copy B PDF of these records instead?"));
    EXPECT_EQ(pdfOffers, 0);
    EXPECT_EQ(QFile::exists(silent), existed);
    EXPECT_EQ(preview->result(), QDialog::Rejected);
}

// A job is named after its form, copy and count, at the print system and in the PDF it makes.
TEST_F(PrintServiceTest, JobsAreNamedAfterTheirFormCopyAndCount) {
    PrintChoices one = m_choices;
    one.entries = "110000";
    PrintChoices simplex = m_choices;
    simplex.duplex = false;
    simplex.entries = "1101";
    PrintChoices form1096 = m_choices;
    form1096.copy = PrintCopy::Form1096;
    form1096.duplex = false;
    PrintChoices summary;
    summary.form = FormId::F1096;
    EXPECT_EQ(PrintJobName(m_choices, 6), QStringLiteral("1099-NEC Copy B, 3 records"));
    EXPECT_EQ(PrintJobName(one, 2), QStringLiteral("1099-NEC Copy B, 1 record"));
    EXPECT_EQ(PrintJobName(simplex, 3), QStringLiteral("1099-NEC Copy B, 3 records"));
    EXPECT_EQ(PrintJobName(form1096, 1), QStringLiteral("1099-NEC Form 1096, 1 page"));
    EXPECT_EQ(PrintJobName(summary, 2), QStringLiteral("Form 1096, 2 pages"));

    const QString path = m_folder + QStringLiteral("/named.pdf");
    QString error;
    ASSERT_TRUE(CPrintService::Instance().PrintToPdf(m_choices, path, &error))
        << error.toStdString();
    EXPECT_EQ(PdfTitle(path), QStringLiteral("1099-NEC Copy B, 3 records"));
}

// A job of some pages of the run is named after the records those pages hold (a duplex run
// gives each record a mailing page and a Copy B page), and where they stand in the run.
TEST_F(PrintServiceTest, APageRangeJobIsNamedAfterWhatItHolds) {
    PrintChoices form1096 = m_choices;
    form1096.copy = PrintCopy::Form1096;
    form1096.duplex = false;
    form1096.pageCount = 3;
    struct Case {
        const PrintChoices& choices;
        int first;
        int last;
        const char* name;
    };
    const Case cases[] = {
        {m_choices, 3, 5, "1099-NEC Copy B, 2 records on pages 3 to 5"},
        {m_choices, 4, 4, "1099-NEC Copy B, 1 record on page 4"},
        {m_choices, 2, 3, "1099-NEC Copy B, 2 records on pages 2 to 3"},
        {m_choices, 1, 6, "1099-NEC Copy B, 3 records"},
        {m_choices, 0, 9, "1099-NEC Copy B, 3 records"},
        {form1096, 2, 3, "1099-NEC Form 1096, pages 2 to 3"},
        {form1096, 1, 1, "1099-NEC Form 1096, page 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageRangeJobName(c.choices, c.first, c.last).toStdString(), c.name)
            << c.first << "-" << c.last;

    // The range chosen in the print dialog names the PDF it makes; the next print is the run.
    platform::ScopedRecordingUi ui;
    ScopedPrintSystem system(Printers({QStringLiteral("Office Laser")}));
    DialogAnswer range{m_folder + QStringLiteral("/range.pdf"), 3, 5};
    ASSERT_TRUE(PrintAnswering(range));
    EXPECT_EQ(PdfPageCount(range.file), 3);
    EXPECT_EQ(PdfTitle(range.file), QStringLiteral("1099-NEC Copy B, 2 records on pages 3 to 5"));
    DialogAnswer whole{m_folder + QStringLiteral("/whole.pdf")};
    ASSERT_TRUE(PrintAnswering(whole));
    EXPECT_EQ(PdfTitle(whole.file), QStringLiteral("1099-NEC Copy B, 3 records"));
}

// Print Setup names the printers, starts on the application's choice, and what is accepted
// becomes the printer and orientation of the runs that follow; a cancel keeps the choice.
TEST(PrintServiceSetup, ChoosesThePrinterAndItsOrientation) {
    ScopedPrintSystem system(Printers({QStringLiteral("Front Desk"), QStringLiteral("Office")}));
    CEnumPrinters printers;
    PrinterChoice choice;
    choice.printerName = QStringLiteral("Office");
    choice.valid = true;
    CPrintService& service = CPrintService::Instance();
    QStringList listed;
    QString selected;
    int answer = QDialog::Rejected;
    ScopedDialogRunner runner([&](QDialog& dialog) {
        auto* setup = qobject_cast<CPrintSetupDlg*>(&dialog);
        if (!setup)
            return static_cast<int>(QDialog::Rejected);
        listed.clear();
        for (int i = 0; i < setup->PrinterList()->count(); ++i)
            listed << setup->PrinterList()->itemText(i);
        selected = setup->PrinterList()->currentText();
        setup->LandscapeButton()->setChecked(true);
        return answer;
    });
    EXPECT_FALSE(service.PrintSetup(printers, choice, nullptr));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Front Desk"), QStringLiteral("Office")}));
    EXPECT_EQ(selected, QStringLiteral("Office"));
    EXPECT_EQ(choice.orientation, 1);
    answer = QDialog::Accepted;
    EXPECT_TRUE(service.PrintSetup(printers, choice, nullptr));
    EXPECT_EQ(choice.orientation, 2);
    EXPECT_EQ(choice.printerName, QStringLiteral("Office"));
    EXPECT_EQ(service.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    service.Printer().setPageOrientation(QPageLayout::Portrait);
    // What was accepted is what the next start of the program reads.
    auto profile = platform::OpenProfile();
    profile->beginGroup(platform::profile_keys::kPrinterSection);
    EXPECT_EQ(profile->value(platform::profile_keys::kPrinterName).toString(),
              QStringLiteral("Office"));
    EXPECT_EQ(profile->value(platform::profile_keys::kLandscape).toInt(), 2);
    profile->endGroup();
    profile->remove(platform::profile_keys::kPrinterSection);
}

// The real dialog: with no printer it says so and offers nothing to choose; its Paper button
// opens the page setup of the service's printer.
TEST(PrintServiceSetup, TheDialogSaysWhenThereIsNoPrinter) {
    CPrintSetupDlg none(&CPrintService::Instance().Printer(), {}, QString(), 1);
    EXPECT_FALSE(none.NoPrinterLabel()->isHidden());
    EXPECT_EQ(none.NoPrinterLabel()->text(),
              QStringLiteral("No printer is installed on this computer."));
    EXPECT_FALSE(none.PrinterList()->isEnabled());

    CPrintSetupDlg some(&CPrintService::Instance().Printer(), {QStringLiteral("Office")},
                        QStringLiteral("Office"), 1);
    EXPECT_TRUE(some.NoPrinterLabel()->isHidden());
    QPrinter* pageSetupPrinter = nullptr;
    ScopedDialogRunner runner([&](QDialog& dialog) {
        if (auto* page = qobject_cast<QPageSetupDialog*>(&dialog))
            pageSetupPrinter = page->printer();
        return static_cast<int>(QDialog::Rejected);
    });
    some.PaperButton()->click();
    EXPECT_EQ(pageSetupPrinter, &CPrintService::Instance().Printer());
}

} // namespace
