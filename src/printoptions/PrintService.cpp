#include "printoptions/PrintService.h"

#include "dialogkit/DialogRunner.h"
#include "platform/Ui.h"
#include "print/EnumPrinters.h"
#include "printoptions/PrintRefusal.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

CPrintService& CPrintService::Instance() {
    static CPrintService service;
    return service;
}

CPrintService::CPrintService() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

CPrintService::~CPrintService() = default;

QPrinter& CPrintService::Printer() {
    return *m_printer;
}

void CPrintService::UsePrinterChoice(const PrinterChoice& choice) {
    ApplyPrinterChoice(choice, *m_printer);
}

bool CPrintService::PrintSetup(CEnumPrinters& printers, PrinterChoice& choice, QWidget* parent) {
    UsePrinterChoice(choice);
    QPageSetupDialog dialog(m_printer.get(), parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    if (!m_printer->printerName().isEmpty())
        printers.SetNewPrinter(choice, m_printer->printerName(), QStringLiteral("winspool"),
                               m_printer->printerName());
    printers.SetOrientation(
        choice, m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
    return true;
}

bool CPrintService::Print(const PrintChoices& choices, QWidget* parent, bool showDialog) {
    if (!ConfirmPaperPrintable(choices))
        return false;
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    PreparePrinter(*m_printer, choices);
    m_printer->setFromTo(0, 0);
    if (showDialog) {
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setMinMax(1, std::max(1, choices.pageCount));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    if (!PrintFormPages(*m_printer, choices)) {
        platform::ShowError(QStringLiteral("The printer \"%1\" could not be started.")
                                .arg(m_printer->printerName()));
        return false;
    }
    return true;
}

std::unique_ptr<QPrintPreviewDialog> CPrintService::CreatePreview(const PrintChoices& choices,
                                                                  QWidget* parent) {
    if (!ConfirmPaperPrintable(choices))
        return nullptr;
    PreparePrinter(*m_printer, choices);
    m_printer->setFromTo(0, 0);
    auto preview = std::make_unique<QPrintPreviewDialog>(m_printer.get(), parent);
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested,
                     [choices](QPrinter* printer) { PrintFormPages(*printer, choices); });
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
    if (!PrintFormPages(pdf, choices) || !QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("The PDF file \"%1\" could not be written.").arg(path);
        return false;
    }
    return true;
}
