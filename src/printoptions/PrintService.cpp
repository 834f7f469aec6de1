#include "printoptions/PrintService.h"

#include "dialogkit/DialogRunner.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "printoptions/PrintRefusal.h"
#include "printoptions/PrintSetupDlg.h"
#include "printoptions/ProgressPrint.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString kCaption = QStringLiteral("Print");

QString Pages(int count) {
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

// A run of more pages than this shows its progress and can be cancelled.
constexpr int kLongRunPages = 10;

// The run's pages on the printer; a long run in the progress window.
PrintOutcome RunPages(QPrinter& printer, const PrintChoices& choices, QWidget* parent) {
    if (PagesToPrint(printer, choices) <= kLongRunPages)
        return PrintFormPages(printer, choices);
    ProgressPrint window(parent, [&printer, &choices](const PrintProgress& progress) {
        return PrintFormPages(printer, choices, progress);
    });
    RunModal(window);
    return window.Outcome();
}

QString CancelledMessage(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Printing was cancelled: the file \"%1\" was not written.")
            .arg(printer.outputFileName());
    if (printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("Printing was cancelled: nothing was sent to %1.")
            .arg(printer.printerName());
    return QStringLiteral("Printing was cancelled: no further pages were sent to %1; the pages "
                          "drawn before Cancel may still print.")
        .arg(printer.printerName());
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

PrintSystem SystemPrintSystem() {
    return {[] { return QPrinterInfo::availablePrinterNames(); }, &platform::QueryPrinterStatus};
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
    return true;
}

bool CPrintService::Print(const PrintChoices& choices, QWidget* parent, bool showDialog,
                          const std::function<void()>& makePdfInstead) {
    if (!ConfirmPaperPrintable(choices))
        return false;
    const QStringList printers = m_system.printerNames();
    if (printers.isEmpty()) {
        // Printing to a file is only ever the user's own choice in the print dialog.
        const QString nothing =
            QStringLiteral("No printer is installed on this computer, so nothing was printed.");
        if (makePdfInstead) {
            if (platform::Ui().ShowMessage(
                    nothing + QStringLiteral("\n\nMake the Copy B PDF of these records instead?"),
                    kCaption, platform::MessageButtons::YesNo,
                    platform::MessageIcon::Question) == platform::MessageReply::Yes)
                makePdfInstead();
        } else {
            platform::Ui().ShowMessage(nothing +
                                           QStringLiteral(" Install a printer, then print again."),
                                       kCaption, platform::MessageButtons::Ok,
                                       platform::MessageIcon::Warning);
        }
        return false;
    }
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName(QString());
    if (!printers.contains(m_printer->printerName()))
        m_printer->setPrinterName(printers.first());
    PreparePrinter(*m_printer, choices);
    StartOnAllPages(*m_printer);
    if (showDialog) {
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setMinMax(1, std::max(1, choices.pageCount));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    const int pages = PagesToPrint(*m_printer, choices);
    const PrintOutcome outcome = RunPages(*m_printer, choices, parent);
    if (outcome == PrintOutcome::Cancelled) {
        platform::Ui().ShowMessage(CancelledMessage(*m_printer), kCaption,
                                   platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
        return false;
    }
    if (outcome != PrintOutcome::Printed) {
        const bool toFile = m_printer->outputFormat() == QPrinter::PdfFormat;
        platform::ShowError(
            toFile ? QStringLiteral("The file \"%1\" could not be written.")
                         .arg(m_printer->outputFileName())
                   : QStringLiteral("The printer \"%1\" could not be started.")
                         .arg(m_printer->printerName()));
        return false;
    }
    TellWherePagesWent(pages);
    return true;
}

void CPrintService::TellWherePagesWent(int pages) {
    const bool toFile = m_printer->outputFormat() == QPrinter::PdfFormat;
    const QString name = m_printer->printerName();
    const platform::PrinterStatus status =
        toFile ? platform::PrinterStatus{} : m_system.printerStatus(name);
    const QString text = HandedOverMessage(pages, name, toFile ? m_printer->outputFileName()
                                                               : QString(), status);
    platform::Ui().ShowMessage(text, kCaption, platform::MessageButtons::Ok,
                               status.stopped ? platform::MessageIcon::Warning
                                              : platform::MessageIcon::Information);
}

std::unique_ptr<QPrintPreviewDialog> CPrintService::CreatePreview(const PrintChoices& choices,
                                                                  QWidget* parent) {
    if (!ConfirmPaperPrintable(choices))
        return nullptr;
    PreparePrinter(*m_printer, choices);
    StartOnAllPages(*m_printer);
    auto preview = std::make_unique<QPrintPreviewDialog>(m_printer.get(), parent);
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested,
                     [choices](QPrinter* printer) {
                         PrintFormPages(*printer, choices, PrintProgress(),
                                        PageDrawing::OneAfterAnother);
                     });
    return preview;
}

void CPrintService::Preview(const PrintChoices& choices, QWidget* parent) {
    if (auto preview = CreatePreview(choices, parent))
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
    PreparePrinter(pdf, choices);
    const PrintOutcome outcome = RunPages(pdf, choices, nullptr);
    if (outcome == PrintOutcome::Cancelled) {
        if (error)
            *error = CancelledMessage(pdf);
        return false;
    }
    if (outcome != PrintOutcome::Printed || !QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("The PDF file \"%1\" could not be written.").arg(path);
        return false;
    }
    return true;
}

ScopedPrintSystem::ScopedPrintSystem(PrintSystem system)
    : m_previous(CPrintService::Instance().SetSystem(std::move(system))) {}

ScopedPrintSystem::~ScopedPrintSystem() {
    CPrintService::Instance().SetSystem(std::move(m_previous));
}
