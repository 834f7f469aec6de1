#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace platform {

// What the print system says of one printer's queue.
struct PrinterStatus {
    bool known = false;    // the print system answered for this printer
    bool stopped = false;  // paused or stopped: jobs wait in the queue
    bool accepting = true; // takes new jobs; a refusing queue drops what is sent to it
    QString reason = {};   // the printer's own words, empty when it gave none
};

// Asks the print system (CUPS where it is present) for the state of a printer's queue.
PrinterStatus QueryPrinterStatus(const QString& printerName);

// One job the print system holds or has held for a printer.
struct PrintJob {
    int id = 0;
    QString name;
    bool finished = false; // printed, cancelled or aborted
};

// Whether this system's print system lists a printer's jobs (CUPS does; the stand-in for the
// Windows spooler does not, and tells a job's fate by how the document ended).
bool PrintSystemListsJobs();

// The current user's jobs of a printer, finished ones included, oldest first; none where the
// print system gives no list.
std::optional<std::vector<PrintJob>> QueryPrintJobs(const QString& printerName);

// Withdraws a job from a printer's queue; false when the print system refused (the job has
// already been printed, or there is no such job).
bool CancelPrintJob(const QString& printerName, int jobId);

} // namespace platform
