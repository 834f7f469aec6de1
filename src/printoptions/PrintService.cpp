#include "printoptions/PrintService.h"

#include "dialogkit/DialogRunner.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "platform/FileFailure.h"
#include "platform/SafeFile.h"
#include "platform/Win1252.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "formdefs/face/DrawFace.h"
#include "print/JoinPdfFiles.h"
#include "print/NotWholeValues.h"
#include "print/PrintJob.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintRefusal.h"
#include "printoptions/PrintSetupDlg.h"
#include "printoptions/ProgressPrint.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("Print");

QString Pages(int count) {
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

// A run of more pages than this shows its progress and can be cancelled.
constexpr int kLongRunPages = 10;

// The run's pages on the printer; a long run in the progress window. `drawn` counts the pages
// drawn before the run ended; `notWhole` is told the values not whole in their boxes.
PrintOutcome RunPages(QPrinter& printer, const PrintChoices& choices, QWidget* parent,
                      int* drawn = nullptr, CutValues* notWhole = nullptr) {
    if (PagesToPrint(printer, choices) <= kLongRunPages) {
        const PrintOutcome outcome = PrintFormPages(printer, choices, PrintProgress(),
                                                    PageDrawing::InPartsWherePossible, notWhole);
        if (drawn)
            *drawn = outcome == PrintOutcome::Printed ? PagesToPrint(printer, choices) : 0;
        return outcome;
    }
    int done = 0;
    ProgressPrint window(parent, [&printer, &choices, &done,
                                  notWhole](const PrintProgress& progress) {
        return PrintFormPages(
            printer, choices,
            [&progress, &done](int pages, int total) {
                done = pages;
                return progress(pages, total);
            },
            PageDrawing::InPartsWherePossible, notWhole);
    });
    RunModal(window);
    if (drawn)
        *drawn = done;
    return window.Outcome();
}

// Why the system takes no more than `room` bytes more at the end of the file at `path` (made
// when missing): the cause of a file the printer's PDF engine left short, or did not make,
// without saying why. A file the system refused a byte more may have lost its last bytes,
// whatever a reader makes of it. Empty when they fit; the file is left as it was.
QString WhyFileStopsGrowing(const QString& path, qint64 room) {
    QFile file(path);
    platform::ClearSystemError();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return platform::LastFileFailureText();
    const qint64 size = file.size();
    const QByteArray more(room, '\0');
    platform::ClearSystemError();
    const qint64 written = file.write(more);
    QString why = written == room ? QString() : platform::LastFileFailureText();
    if (written != room && why.isEmpty())
        why = platform::DescribeFileFailure(platform::FileFailure::Other, QString());
    if (written > 0 && !file.resize(size) && why.isEmpty())
        why = platform::DescribeFileFailure(platform::FileFailure::Other, file.errorString());
    return why;
}

// The run's pages as a PDF file in place of the file `printer` is set to write: drawn into a
// temporary beside it and read back, a whole PDF of every page drawn, before it takes the older
// file's place as every file of the program does. Otherwise the older file stays as it was and
// `cause` says why (not for a cancelled run). The pages are drawn on a printer of their own with
// `printer`'s paper, range and document settings: Qt's PDF engine writes nothing more, and says
// nothing, once a write of it has failed.
PrintOutcome PrintToFile(const QPrinter& printer, const PrintChoices& choices, QWidget* parent,
                         int* drawn, QString* cause, CutValues* notWhole = nullptr) {
    const QString target = printer.outputFileName();
    platform::SafeFile safe(target);
    if (!safe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (cause)
            *cause = safe.Reason();
        return PrintOutcome::Failed;
    }
    // Qt's PDF engine writes only by name: a name that leads to the temporary itself.
    const QString written = safe.HandlePath();
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(written);
    file.setResolution(printer.resolution());
    file.setPageLayout(printer.pageLayout());
    file.setFullPage(printer.fullPage());
    file.setPrintRange(printer.printRange());
    file.setFromTo(printer.fromPage(), printer.toPage());
    file.setPageOrder(printer.pageOrder());
    file.setColorMode(printer.colorMode());
    file.setPdfVersion(printer.pdfVersion());
    file.setDocName(printer.docName());
    file.setCreator(printer.creator());
    const PrintOutcome outcome = RunPages(file, choices, parent, drawn, notWhole);
    if (outcome == PrintOutcome::Cancelled) {
        safe.Cancel();
        return outcome;
    }
    const int pages = PagesToPrint(file, choices);
    QString why = WhyFileStopsGrowing(written, 1);
    if (outcome == PrintOutcome::Printed && why.isEmpty() && WholePdfPageCount(written) == pages) {
        if (safe.Commit())
            return PrintOutcome::Printed;
        if (cause)
            *cause = safe.Reason();
        return PrintOutcome::Failed;
    }
    // A file cut well short may still take a byte: a larger piece finds why it stopped.
    if (why.isEmpty())
        why = WhyFileStopsGrowing(written, 64 * 1024);
    safe.Cancel();
    if (why.isEmpty())
        why = outcome == PrintOutcome::Printed
                  ? QStringLiteral("the file read back was not a whole PDF of the %1 drawn")
                        .arg(Pages(pages))
                  : platform::DescribeFileFailure(platform::FileFailure::Other, QString());
    if (cause)
        *cause = why;
    return PrintOutcome::Failed;
}

// "The file ... could not be written: <cause>."
QString NotWrittenMessage(const QString& what, const QString& cause) {
    QString text = cause;
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QStringLiteral("%1 could not be written: %2.").arg(what, text);
}

// The recipient of a record of the run's form, as the user keyed it (its first line).
QString RecipientOf(const PrintChoices& choices, int row) {
    const layout::FormLayout* form =
        choices.form ? layout::GetFormLayout(*choices.form) : nullptr;
    if (!form || form->roles.recipientName == layout::kNoField)
        return QStringLiteral("record %1").arg(row + 1);
    const QString name =
        platform::FromWin1252(
            StoreRecords::OfForm(*choices.form).Cell(row, form->roles.recipientName))
            .section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0)
            .trimmed();
    return name.isEmpty() ? QStringLiteral("record %1").arg(row + 1) : name;
}

// What became of a cancelled run: `withdrawn` when the print system holds no job of it. Where a
// job of the pages drawn before Cancel may still print, the user is told which pages and whose
// records they hold, so as to print the rest again.
QString CancelledMessage(const QPrinter& printer, const PrintChoices& choices, bool withdrawn,
                         int drawn, int pages) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Printing was cancelled: the file \"%1\" was not written.")
            .arg(printer.outputFileName());
    if (withdrawn || drawn <= 0 || printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("Printing was cancelled: nothing was sent to %1.")
            .arg(printer.printerName());
    const int first = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0
                          ? printer.fromPage()
                          : 1;
    const int last = first + drawn - 1;
    QString text = QStringLiteral("Printing was cancelled, but pages %1 to %2 of %3 were sent to "
                                  "%4 and may still print")
                       .arg(first)
                       .arg(last)
                       .arg(first + pages - 1)
                       .arg(printer.printerName());
    const std::vector<int> rows = RecordsOnPages(choices, first, last);
    if (!rows.empty())
        text += QStringLiteral(": the records of %1 to %2")
                    .arg(RecipientOf(choices, rows.front()), RecipientOf(choices, rows.back()));
    return text + QStringLiteral(". Print the rest again from page %1.").arg(last + 1);
}

QString PaperName(const PrintChoices& choices) {
    return choices.legalPaper ? QStringLiteral("Legal (8.5 by 14 inches)")
                              : QStringLiteral("Letter (8.5 by 11 inches)");
}

// The jobs of `after` that are not in `before`, named `name`.
std::vector<platform::PrintJob> NewJobs(const std::vector<platform::PrintJob>& before,
                                        const std::vector<platform::PrintJob>& after,
                                        const QString& name) {
    int last = 0;
    for (const platform::PrintJob& job : before)
        last = std::max(last, job.id);
    std::vector<platform::PrintJob> jobs;
    for (const platform::PrintJob& job : after)
        if (job.id > last && job.name == name)
            jobs.push_back(job);
    return jobs;
}

// A range chosen for one print never carries over to the next.
void StartOnAllPages(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
}

} // namespace

QString HandedOverMessage(int pages, const QString& printer, const QString& file,
                          const platform::PrinterStatus& status) {
    if (!file.isEmpty())
        return QStringLiteral("%1 written to the file \"%2\".").arg(Pages(pages), file);
    QString text = QStringLiteral("%1 sent to %2.").arg(Pages(pages), printer);
    if (status.stopped) {
        const QString why =
            status.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(status.reason);
        text += QStringLiteral("\n\nThe printer %1 is stopped%2: the pages wait in its queue "
                               "until it is started again.")
                    .arg(printer, why);
    }
    return text;
}

QString NotTakenMessage(const QString& printer, const platform::PrinterStatus& status,
                        bool sent) {
    const QString why =
        status.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(status.reason);
    if (sent)
        return QStringLiteral("Nothing was printed: the print system did not take the job for "
                              "%1%2.")
            .arg(printer, why);
    return QStringLiteral("Nothing was printed: the printer %1 does not accept jobs%2.")
        .arg(printer, why);
}

QString UnconfirmedMessage(int pages, const QString& printer) {
    return QStringLiteral("%1 drawn for %2, but the program could not confirm that the print "
                          "system took the job; check the printer's queue.")
        .arg(Pages(pages), printer);
}

PrintSystem SystemPrintSystem() {
    PrintSystem system{[] { return QPrinterInfo::availablePrinterNames(); },
                       &platform::QueryPrinterStatus, [](const QString& name) {
                           return QPrinterInfo::printerInfo(name).supportedPageSizes();
                       }};
    if (platform::PrintSystemListsJobs()) {
        system.printJobs = &platform::QueryPrintJobs;
        system.cancelJob = &platform::CancelPrintJob;
    }
    return system;
}

CPrintService& CPrintService::Instance() {
    static CPrintService service;
    return service;
}

CPrintService::CPrintService()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_system(SystemPrintSystem()) {}

CPrintService::~CPrintService() = default;

QPrinter& CPrintService::Printer() {
    return *m_printer;
}

PrintSystem CPrintService::SetSystem(PrintSystem system) {
    std::swap(system, m_system);
    return system;
}

void CPrintService::UsePrinterChoice(const PrinterChoice& choice) {
    ApplyPrinterChoice(choice, *m_printer);
}

bool CPrintService::PrintSetup(CEnumPrinters& printers, PrinterChoice& choice, QWidget* parent) {
    UsePrinterChoice(choice);
    const QString current = choice.valid ? choice.printerName : m_printer->printerName();
    const int orientation =
        choice.valid ? choice.orientation
                     : (m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
    CPrintSetupDlg dialog(m_printer.get(), m_system.printerNames(), current, orientation, parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const QString chosen = dialog.ChosenPrinter();
    if (!chosen.isEmpty() && (!choice.valid || chosen != choice.printerName) &&
        !printers.SetNewPrinter(choice, chosen, QStringLiteral("winspool"), chosen)) {
        platform::ShowError(QStringLiteral("The printer \"%1\" is not available.").arg(chosen),
                            QStringLiteral("Print Setup"));
        return false;
    }
    printers.SetOrientation(choice, dialog.ChosenOrientation());
    if (!chosen.isEmpty())
        m_printer->setPrinterName(chosen);
    m_printer->setPageOrientation(dialog.ChosenOrientation() == 2 ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    // The choice holds for the next start of the program too. A refused save is told by the
    // profile itself, once in the run, with its cause.
    if (choice.valid)
        printers.SavePrinterSettings(choice);
    return true;
}

bool CPrintService::Print(const PrintChoices& choices, QWidget* parent, bool showDialog,
                          const PdfInstead& instead) {
    if (!ConfirmPaperPrintable(choices))
        return false;
    const QStringList printers = m_system.printerNames();
    if (printers.isEmpty()) {
        // Printing to a file is only ever the user's own choice in the print dialog.
        const QString nothing =
            QStringLiteral("No printer is installed on this computer, so nothing was printed.");
        if (instead.make) {
            if (platform::Ui().ShowMessage(
                    nothing + QStringLiteral("\n\nMake the %1 of these records instead?")
                                  .arg(instead.name),
                    kCaption, platform::MessageButtons::YesNo,
                    platform::MessageIcon::Question) == platform::MessageReply::Yes)
                instead.make();
        } else {
            const QString what = PrintRunContents(choices);
            platform::Ui().ShowMessage(
                nothing + (what.isEmpty()
                               ? QStringLiteral(" Install a printer, then print again.")
                               : QStringLiteral(" %1 needs a printer: install one, then print "
                                                "again.")
                                     .arg(what)),
                kCaption, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        }
        return false;
    }
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName(QString());
    if (!printers.contains(m_printer->printerName()))
        m_printer->setPrinterName(printers.first());
    // The printer asked about: the dialog's choice, else the one this print starts on.
    const QString startPrinter = printers.contains(m_printer->printerName())
                                     ? m_printer->printerName()
                                     : printers.first();
    PreparePrinter(*m_printer, choices);
    StartOnAllPages(*m_printer);
    m_printer->setDocName(PrintJobName(choices, choices.pageCount));
    m_printer->setCreator(QCoreApplication::applicationName());
    if (showDialog) {
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setMinMax(1, std::max(1, choices.pageCount));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The forms are laid out for their paper, whatever the dialog's printer defaults to.
        PreparePrinter(*m_printer, choices);
    }
    // A file only where the user chose one; otherwise the printer is asked about the run.
    const bool toFile = m_printer->outputFormat() == QPrinter::PdfFormat &&
                        !m_printer->outputFileName().isEmpty();
    const QString printer =
        m_printer->printerName().isEmpty() ? startPrinter : m_printer->printerName();
    if (!toFile && !ConfirmPrinterTakesRun(printer, choices))
        return false;
    // A job of some pages of the run is named after what those pages hold.
    const auto [first, last] = PagesPrinted(*m_printer, choices);
    const QString jobName = PageRangeJobName(choices, first, last);
    m_printer->setDocName(jobName);
    // Where the print system lists its jobs, the job is looked for there before the pages are
    // said to be sent.
    const bool jobsListed = !toFile && static_cast<bool>(m_system.printJobs);
    const auto jobsBefore = jobsListed ? Jobs(printer) : std::nullopt;
    const int pages = PagesToPrint(*m_printer, choices);
    int drawn = 0;
    QString notWritten;
    CutValues notWhole;
    const PrintOutcome outcome =
        toFile ? PrintToFile(*m_printer, choices, parent, &drawn, &notWritten, &notWhole)
               : RunPages(*m_printer, choices, parent, &drawn, &notWhole);
    // The jobs this print made, where the print system lists them.
    std::optional<std::vector<platform::PrintJob>> made;
    if (jobsBefore)
        if (const auto after = Jobs(printer))
            made = NewJobs(*jobsBefore, *after, jobName);
    if (outcome == PrintOutcome::Cancelled) {
        bool withdrawn = made.has_value();
        if (made)
            for (const platform::PrintJob& job : *made)
                if (!job.finished &&
                    !(m_system.cancelJob && m_system.cancelJob(printer, job.id)))
                    withdrawn = false;
        platform::Ui().ShowMessage(CancelledMessage(*m_printer, choices, withdrawn, drawn, pages),
                                   kCaption, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
        return false;
    }
    if (outcome != PrintOutcome::Printed) {
        if (toFile)
            platform::ShowError(NotWrittenMessage(
                QStringLiteral("The file \"%1\"").arg(m_printer->outputFileName()), notWritten));
        else if (outcome == PrintOutcome::NotTaken)
            platform::Ui().ShowMessage(
                NotTakenMessage(printer, m_system.printerStatus(printer), true), kCaption,
                platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        else
            platform::ShowError(QStringLiteral("The printer \"%1\" could not be started.")
                                    .arg(m_printer->printerName()));
        return false;
    }
    // The print system makes the copies of a job; a file holds the pages once.
    const int handedOver = toFile ? pages : pages * std::max(1, m_printer->copyCount());
    if (jobsListed && !made) {
        platform::Ui().ShowMessage(UnconfirmedMessage(handedOver, printer), kCaption,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    if (made && made->empty()) {
        platform::Ui().ShowMessage(NotTakenMessage(printer, m_system.printerStatus(printer), true),
                                   kCaption, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Warning);
        return false;
    }
    TellWherePagesWent(handedOver, static_cast<int>(choices.leftOut.size()),
                       choices.form ? NotWholeValuesText(*choices.form,
                                                         StoreRecords::OfForm(*choices.form),
                                                         notWhole)
                                    : QString());
    return true;
}

std::optional<std::vector<platform::PrintJob>> CPrintService::Jobs(const QString& printer) const {
    if (!m_system.printJobs)
        return std::nullopt;
    return m_system.printJobs(printer);
}

bool CPrintService::ConfirmPrinterTakesRun(const QString& printer, const PrintChoices& choices) {
    const platform::PrinterStatus status = m_system.printerStatus(printer);
    if (status.known && !status.accepting) {
        platform::Ui().ShowMessage(NotTakenMessage(printer, status, false), kCaption,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    const QList<QPageSize> sizes = m_system.paperSizes ? m_system.paperSizes(printer)
                                                       : QList<QPageSize>();
    const QPageSize wanted(choices.legalPaper ? QPageSize::Legal : QPageSize::Letter);
    if (!sizes.isEmpty() && std::none_of(sizes.begin(), sizes.end(), [&](const QPageSize& size) {
            return size.isEquivalentTo(wanted);
        })) {
        platform::Ui().ShowMessage(
            QStringLiteral("Nothing was printed: the printer %1 cannot take %2 paper, the size "
                           "these forms are laid out for. Choose another printer in Print "
                           "Setup.")
                .arg(printer, PaperName(choices)),
            kCaption, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    return true;
}

void CPrintService::TellWherePagesWent(int pages, int voidLeftOut, const QString& notWhole) {
    const bool toFile = m_printer->outputFormat() == QPrinter::PdfFormat;
    const QString name = m_printer->printerName();
    const platform::PrinterStatus status =
        toFile ? platform::PrinterStatus{} : m_system.printerStatus(name);
    QString text =
        HandedOverMessage(pages, name, toFile ? m_printer->outputFileName() : QString(), status);
    if (voidLeftOut > 0)
        text +=
            QStringLiteral("\n\n") + QString::fromStdString(layout::VoidLeftOutText(voidLeftOut));
    if (!notWhole.isEmpty())
        text += QStringLiteral("\n\n") + notWhole;
    platform::Ui().ShowMessage(text, kCaption, platform::MessageButtons::Ok,
                               status.stopped ? platform::MessageIcon::Warning
                                              : platform::MessageIcon::Information);
}

std::unique_ptr<CPrintPreview> CPrintService::CreatePreview(const PrintChoices& choices,
                                                            QWidget* parent,
                                                            const PdfInstead& instead) {
    if (!ConfirmPaperPrintable(choices))
        return nullptr;
    PreparePrinter(*m_printer, choices);
    StartOnAllPages(*m_printer);
    m_printer->setDocName(PrintJobName(choices, choices.pageCount));
    // The preview's own print button prints as Print does: never a file the user did not
    // choose, always a word on where the pages went.
    return std::make_unique<CPrintPreview>(
        choices, PrintAreaOf(*m_printer),
        [this, choices, instead](QWidget* preview) {
            return Print(choices, preview, true, instead);
        },
        parent);
}

void CPrintService::Preview(const PrintChoices& choices, QWidget* parent,
                            const PdfInstead& instead) {
    if (auto preview = CreatePreview(choices, parent, instead))
        preview->exec();
}

bool CPrintService::PrintToPdf(const PrintChoices& choices, const QString& path, QString* error) {
    if (const QString refusal = PaperPrintRefusal(choices); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(PrintJobName(choices, choices.pageCount));
    pdf.setCreator(QCoreApplication::applicationName());
    PreparePrinter(pdf, choices);
    QString notWritten;
    const PrintOutcome outcome = PrintToFile(pdf, choices, nullptr, nullptr, &notWritten);
    if (outcome == PrintOutcome::Cancelled) {
        if (error)
            *error = CancelledMessage(pdf, choices, true, 0, 0);
        return false;
    }
    if (outcome != PrintOutcome::Printed) {
        if (error)
            *error = NotWrittenMessage(QStringLiteral("The PDF file \"%1\"").arg(path),
                                       notWritten);
        return false;
    }
    return true;
}

ScopedPrintSystem::ScopedPrintSystem(PrintSystem system)
    : m_previous(CPrintService::Instance().SetSystem(std::move(system))) {}

ScopedPrintSystem::~ScopedPrintSystem() {
    CPrintService::Instance().SetSystem(std::move(m_previous));
}
