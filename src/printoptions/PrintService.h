#pragma once

#include "print/FormPrintRun.h"

#include <QString>

#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;
class CEnumPrinters;
struct PrinterChoice;

// The one owner of the printer and its dialog state: every paper print, preview and
// PDF-printer run of the program goes through it.
class CPrintService final {
public:
    static CPrintService& Instance();
    CPrintService(const CPrintService&) = delete;
    CPrintService& operator=(const CPrintService&) = delete;

    QPrinter& Printer();
    // Points the printer at the application's printer choice.
    void UsePrinterChoice(const PrinterChoice& choice);
    // Print Setup: the page-setup dialog over this printer, starting from the application's
    // choice. Accepted, the printer keeps what the user chose for the runs that follow and
    // `choice` takes its printer and orientation; false when cancelled.
    bool PrintSetup(CEnumPrinters& printers, PrinterChoice& choice, QWidget* parent);

    // Paper: the print dialog first unless `showDialog` is false. False when the user cancelled
    // or the printer could not start (the user is told).
    bool Print(const PrintChoices& choices, QWidget* parent, bool showDialog = true);
    // A run whose form or copy has no paper layout is refused with the reason, before any page.
    // A preview of the run's pages; the caller shows it (exec() or show()); null when refused.
    std::unique_ptr<QPrintPreviewDialog> CreatePreview(const PrintChoices& choices,
                                                       QWidget* parent);
    void Preview(const PrintChoices& choices, QWidget* parent);
    // The PDF-printer route: the run's pages into a PDF file, without touching the printer
    // choice; false with the reason when the file could not be written.
    bool PrintToPdf(const PrintChoices& choices, const QString& path, QString* error);

private:
    CPrintService();
    ~CPrintService();
    std::unique_ptr<QPrinter> m_printer;
};
