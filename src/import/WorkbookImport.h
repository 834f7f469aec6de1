#pragma once

#include "document/RecordTable.h"
#include "import/XlColumns.h"

#include <QString>

#include <atomic>
#include <optional>
#include <functional>
#include <string>
#include <vector>

// Reading the rows of a form's import sheet into records, without touching any view: the
// record views append the rows of a successful import to their table under their lock.

enum class ImportStatus {
    Imported,
    Cancelled,
    NoLayout, // the form has no import
    BadExtension,
    NotFound,
    PasswordProtected,
    Unreadable,
    TooLarge, // a sheet past the size any real workbook has, or a zip bomb
    NoSheet,
    NoSheetInWorkbook, // the workbook holds no sheet at all
    EmptySheet,
};

struct WorkbookImportResult {
    ImportStatus status = ImportStatus::Imported;
    std::optional<FormId> formId;
    RecordTable rows;         // one per non-empty sheet row, in sheet order (no sink given)
    int recordCount = 0;      // the rows imported: those in `rows`, or those a sink took
    int refusedCount = 0;     // non-empty rows past the sink's room: counted, never read
    // "Row %i is empty." or, for a run, "Rows %s–%s are empty." and CR LF per skipped run, the
    // rows numbered as the spreadsheet shows them (the header row is row 1)
    std::string importErrors;
    std::string importNotes;  // "Row %i: …" and CR LF per cell the import had to change
    // The sheet row of each record imported, in record order, as the spreadsheet numbers it
    // (the header row is row 1): the check lines of a record name it.
    std::vector<int> sheetRows;
    int emptyRowCount = 0;
    int rowsRead = 0;     // data rows read, the skipped ones included
    double box1Total = 0; // 1099-NEC: box 1 over every row read while the form had room
    std::string sheetName;

    bool Imported() const { return status == ImportStatus::Imported; }
    // Every line the import wrote: the cells it had to change, then the skipped rows.
    std::string ImportLines() const { return importNotes + importErrors; }
    // 1099-NEC: rows were read and box 1 adds up to exactly 0.
    bool ShowBox1Notice() const;
};

// Called with the rows done and the rows in all, from the thread that imports.
using ImportProgressFn = std::function<void(int done, int total)>;

// Where an import puts its records as they are read, so that neither the sheet nor a second
// copy of the records is held. Called from the threads of the import, one call at a time.
class ImportRowSink {
public:
    virtual ~ImportRowSink() = default;
    // False when there is no room for the row: it is not taken, and the rows after it are
    // only counted (see WorkbookImportResult::refusedCount). `sheetRow` is the row it was read
    // from, as the spreadsheet numbers it.
    virtual bool Take(RecordRow&& row, int sheetRow) = 0;
    // How many more rows it takes, when it knows: the import then hands it the rows on a
    // thread of their own while it reads the next. -1 when it does not know.
    virtual int Room() const { return -1; }
    // With a room, called now and then on the thread that takes the rows, between them: the
    // sink may work through the rows taken so far there while the next ones are read.
    virtual void Digest() {}
    // Gives back every row taken: the sheet is read again from its start, or the import ends
    // with nothing imported.
    virtual void Rewind() = 0;
};

// Reads rows 1 to lastRow - 1 of the sheet through the form's layout, into `rows` of the
// result or, given a sink, into the sink. A set cancel flag ends the import with nothing read;
// a result that is not Imported leaves nothing in the sink.
WorkbookImportResult ImportWorkbookRows(FormId formId, const QString& path, int sheetIndex,
                                        const XlImportOptions& options = XlImportOptions(),
                                        const std::atomic<bool>* cancel = nullptr,
                                        const ImportProgressFn& progress = ImportProgressFn(),
                                        ImportRowSink* sink = nullptr);

// The per-share decimals last chosen in the form's import dialog (kept in the profile), for
// imports that run without the dialog and for the checks of what they kept; 2 and 2 when none
// was chosen or the form has none.
XlImportOptions SavedImportOptions(FormId formId);
void SaveImportOptions(FormId formId, const XlImportOptions& options);

// The message that tells the user why nothing was imported; empty after an import or a
// cancel.
QString ImportFailureMessage(const WorkbookImportResult& result, const QString& path,
                             int sheetIndex);
// Caption of the import messages.
QString ImportMessageCaption();

// The import results of a record table: payers as runs of one payer TIN (hyphens and blanks
// aside, as the electronic file groups them), and the recipient TIN, state and foreign-address
// sections.
struct ImportResultsSummary {
    int payerCount = 0;
    int recordCount = 0;
    std::string payerList;     // "Record = %i, Payer Name = %s, Payer EIN = %s\n" per payer
    std::string importResults; // TIN section, CR LF CR LF, state section, CR LF CR LF, foreign
    std::vector<int> payerFirstRows;
};
ImportResultsSummary ComputeImportResults(FormId formId, const RecordTable& table);

// The lines and summaries of the import results. Most forms name a payer and a recipient;
// 1099-A names the lender and the borrower, 1099-C the creditor and the debtor.
struct ImportResultsWording {
    const char* payerLine;     // record, payer name, payer TIN
    const char* tinEmpty;      // record, recipient name
    const char* tinInvalid;    // record, recipient name, TIN
    const char* stateLine;     // record, recipient name, state code
    const char* foreignLine;   // record, recipient name, state code
    const char* tinSummary[3]; // none, one, more
    const char* stateSummary[3];
    const char* foreignSummary[3];
};
const ImportResultsWording& GetImportResultsWording(FormId formId);
