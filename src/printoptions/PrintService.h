#pragma once

#include "platform/PrinterStatus.h"
#include "print/FormPrintRun.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class CPrintPreview;
class QWidget;
class CEnumPrinters;
struct PrinterChoice;

// What the print system offers: its printers and the state of a printer's queue. The members
// after the first two may be left empty where a system cannot tell.
struct PrintSystem {
    std::function<QStringList()> printerNames;
    std::function<platform::PrinterStatus(const QString&)> printerStatus;
    // The paper sizes a printer takes; empty when it does not say.
    std::function<QList<QPageSize>(const QString&)> paperSizes = {};
    // The user's jobs of a printer, so a print can tell whether its job was taken.
    std::function<std::optional<std::vector<platform::PrintJob>>(const QString&)> printJobs = {};
    std::function<bool(const QString&, int)> cancelJob = {};
};

// The system's printers and paper (QPrinterInfo), queue states and jobs (CUPS).
PrintSystem SystemPrintSystem();

// What the user is told once pages are handed over: the file they went to (`file` not empty),
// or the printer and, when its queue is stopped, why they wait.
QString HandedOverMessage(int pages, const QString& printer, const QString& file,
                          const platform::PrinterStatus& status);

// Why nothing was printed on a printer that does not take jobs; `sent` when the pages were
// drawn and handed over but the print system did not take them.
QString NotTakenMessage(const QString& printer, const platform::PrinterStatus& status,
                        bool sent);

// Where the print system lists its jobs but the job of `pages` drawn for `printer` could not be
// found there (the print system stopped answering): the pages may or may not print.
QString UnconfirmedMessage(int pages, const QString& printer);

// What a print offers to make where the computer has no printer: the PDF of what was chosen,
// named as the question names it ("Copy B PDF"), and what makes it. Empty where the program
// makes no PDF of that copy.
struct PdfInstead {
    QString name;
    std::function<void()> make;
};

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
    // Print Setup: the printer, its orientation and its paper, starting from the application's
    // choice. Accepted, the printer keeps what the user chose for the runs that follow and
    // `choice` takes its printer and orientation; false when cancelled.
    bool PrintSetup(CEnumPrinters& printers, PrinterChoice& choice, QWidget* parent);

    // Paper: the print dialog first unless `showDialog` is false. Every print starts on all
    // pages of the run, on the run's paper whatever the printer's default, and is named after
    // what it holds (the run, or the records of the pages chosen). Without a printer nothing is
    // printed: the user is told, and offered `instead` where the caller gives one; otherwise
    // told that the run's copy needs a printer. A printer that refuses jobs or cannot take
    // the paper prints nothing and the user is told why. Once the print system has taken the
    // job the user is told where the pages went, and when the printer's queue is stopped, why;
    // a job it did not take is said not to be sent, and where the print system lists its jobs
    // but this one cannot be found there, the user is told it could not be confirmed. A
    // cancelled job is withdrawn from the queue. A file chosen in the dialog takes the place of
    // the older one only once read back whole with every page; otherwise the older file stays
    // and the user is told why. False unless the pages are known to be sent.
    bool Print(const PrintChoices& choices, QWidget* parent, bool showDialog = true,
               const PdfInstead& instead = {});
    // A run whose form or copy has no paper layout is refused with the reason, before any page.
    // A preview of the run's pages on the run's paper, each drawn as it comes into view; the
    // caller shows it (exec() or show()); null when refused. Its print button prints as Print
    // does, and closes it once printed.
    std::unique_ptr<CPrintPreview> CreatePreview(const PrintChoices& choices, QWidget* parent,
                                                 const PdfInstead& instead = {});
    void Preview(const PrintChoices& choices, QWidget* parent, const PdfInstead& instead = {});
    // The PDF-printer route: the run's pages into a PDF file, without touching the printer
    // choice; false with the reason when the file could not be written, any older file kept.
    bool PrintToPdf(const PrintChoices& choices, const QString& path, QString* error);

    const PrintSystem& System() const { return m_system; }
    // Puts another print system in place and returns the one it replaces.
    PrintSystem SetSystem(PrintSystem system);

private:
    CPrintService();
    ~CPrintService();
    // Where the pages went, and how many records the run left out as void.
    // `notWhole`: what the run's values not whole in their boxes are (NotWholeValuesText).
    void TellWherePagesWent(int pages, int voidLeftOut, const QString& notWhole);
    bool ConfirmPrinterTakesRun(const QString& printer, const PrintChoices& choices);
    std::optional<std::vector<platform::PrintJob>> Jobs(const QString& printer) const;
    std::unique_ptr<QPrinter> m_printer;
    PrintSystem m_system;
};

// Puts a print system in place for the lifetime of the object.
class ScopedPrintSystem final {
public:
    explicit ScopedPrintSystem(PrintSystem system);
    ~ScopedPrintSystem();
    ScopedPrintSystem(const ScopedPrintSystem&) = delete;
    ScopedPrintSystem& operator=(const ScopedPrintSystem&) = delete;

private:
    PrintSystem m_previous;
};
