#include "import/WorkbookImport.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "document/TinRule.h"
#include "import/FunctionsImport.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

bool WorkbookImportResult::ShowBox1Notice() const {
    const XlFormLayout* layout = formId ? GetXlFormLayout(*formId) : nullptr;
    return status == ImportStatus::Imported && layout && layout->box1Column >= 0 && rowsRead > 0 &&
           box1Total == 0.0;
}

namespace {

// "1048575" as "1,048,575".
std::string WithThousands(int number) {
    std::string digits = platform::FormatInt(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), 1, ',');
    return digits;
}

// "Row 5 is empty." for one row, "Rows 12–1,048,576 are empty." for a run (an en dash, as
// the Windows-1252 text of the import holds it), the rows numbered as the spreadsheet shows
// them: `from` and `to` count from 0 at the header row.
std::string EmptyRowsLine(int from, int to) {
    if (from == to)
        return "Row " + platform::FormatInt(from + 1LL) + " is empty.\r\n";
    return "Rows " + WithThousands(from + 1) + "\x96" + WithThousands(to + 1) + " are empty.\r\n";
}

// What row 1, read as the header row, holds where it holds a record rather than captions: its
// cells pass as one, a TIN, a name and an amount each in a column of its kind (where the form
// has such columns): a TIN of nine digits, a name's text, an amount as a number or as text. A
// row of captions, box numbers typed as numbers among them, is none. The line shows its cells;
// empty for a row of captions.
std::string HeaderRowLine(const XlFormLayout& layout, xl::Book* book, xl::Sheet* sheet) {
    // per kind: whether the form has a column of it, and whether row 1 fills one as a record
    bool hasTin = false, hasName = false, hasAmount = false;
    bool tin = false, name = false, amount = false;
    std::vector<std::string> cells;
    for (const XlColumnSpec& def : layout.columns) {
        const bool amountColumn = def.reader == XlReader::Amount ||
                                  def.reader == XlReader::Decimal4 ||
                                  def.reader == XlReader::DateOrAmount;
        hasTin = hasTin || def.reader == XlReader::Tin;
        hasName = hasName || def.reader == XlReader::NameLines;
        hasAmount = hasAmount || amountColumn;
        const xl::CellType type = sheet->cellType(0, def.column);
        if (type == xl::CELLTYPE_EMPTY || type == xl::CELLTYPE_BLANK)
            continue;
        const std::string shown = XlCellInFinding(book, sheet, 0, def.column);
        if (shown.empty() || shown == "\"\"")
            continue;
        cells.push_back("column " + XlColumnName(def.column) + " " + shown);
        const bool number = type == xl::CELLTYPE_NUMBER && !sheet->isDate(0, def.column);
        const std::string text = type == xl::CELLTYPE_STRING
                                     ? TrimText(XlReadCellOwnText(sheet, 0, def.column))
                                     : std::string();
        if (def.reader == XlReader::Tin) {
            const double value = number ? sheet->readNum(0, def.column) : 0;
            // A number drops a TIN's leading zeros, at most two of them (an SSN's area is 001
            // at least); a smaller number is a column number or a count, no TIN.
            tin = tin || (number ? value >= 1000000 && value <= 999999999 &&
                                       value == std::trunc(value)
                                 : CountDigits(text) == 9 &&
                                       text.find_first_not_of("0123456789- ") == std::string::npos);
        } else if (def.reader == XlReader::NameLines) {
            name = name || !text.empty();
        } else if (amountColumn) {
            amount = amount || number || ReadFilerAmount(text) == AmountReading::Amount;
        }
    }
    const bool record =
        (tin || name || amount) && (tin || !hasTin) && (name || !hasName) && (amount || !hasAmount);
    if (!record)
        return std::string();
    constexpr std::size_t kShown = 6;
    std::string line = "Row 1 was read as the header row and not imported, but it holds a record: ";
    for (std::size_t i = 0; i < cells.size() && i < kShown; ++i)
        line += (i ? ", " : "") + OnOneLine(cells[i]);
    if (cells.size() > kShown)
        line += " and " + platform::FormatInt(static_cast<long long>(cells.size() - kShown)) +
                " more cells";
    return line + ". Put a header row above it to import it.\r\n";
}

// Hands the rows to a sink that knows its room on a thread of its own, a batch at a time,
// so that the store takes one batch while the next rows are read. The batches come back to
// be filled again.
class RowAppender {
public:
    explicit RowAppender(ImportRowSink& sink) : m_sink(sink), m_thread([this]() { Run(); }) {}
    ~RowAppender() { Stop(true); }
    RowAppender(const RowAppender&) = delete;
    RowAppender& operator=(const RowAppender&) = delete;

    void Take(RecordRow&& row, int sheetRow) {
        m_filling.rows.push_back(std::move(row));
        m_filling.sheetRows.push_back(sheetRow);
        if (m_filling.rows.size() >= kBatchRows)
            Hand();
    }
    // Waits until the sink has been offered every row; returns how many it refused.
    int Finish() {
        Hand();
        Stop(false);
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        return m_refused;
    }
    // Drops the rows not offered yet and waits for the sink to be left alone.
    void Abandon() { Stop(true); }

private:
    static constexpr std::size_t kBatchRows = 256;
    static constexpr std::size_t kBatchesAhead = 8;
    static constexpr std::size_t kDigestRows = 8192;

    // Rows and the sheet rows they were read from.
    struct Batch {
        std::vector<RecordRow> rows;
        std::vector<int> sheetRows;
        void clear() {
            rows.clear();
            sheetRows.clear();
        }
    };

    void Hand() {
        if (m_filling.rows.empty())
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this]() { return m_queue.size() < kBatchesAhead || m_stopped; });
        m_queue.push_back(std::move(m_filling));
        m_filling = Batch();
        if (!m_spare.empty()) {
            m_filling = std::move(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        m_changed.notify_all();
    }

    void Run() {
        for (;;) {
            Batch batch;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this]() { return m_stop || !m_queue.empty(); });
                if (m_queue.empty() || m_drop) {
                    if (!m_drop && !m_failure && m_undigested > 0) {
                        lock.unlock();
                        DigestRest();
                        lock.lock();
                    }
                    m_stopped = true;
                    m_changed.notify_all();
                    return;
                }
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_changed.notify_all();
            try {
                for (std::size_t i = 0; i < batch.rows.size(); ++i) {
                    if (!m_failure && !m_sink.Take(std::move(batch.rows[i]), batch.sheetRows[i]))
                        ++m_refused;
                }
                m_undigested += batch.rows.size();
                if (!m_failure && m_undigested >= kDigestRows) {
                    m_undigested = 0;
                    m_sink.Digest();
                }
            } catch (...) {
                // said where the import waits for its rows; the rest are not offered
                m_failure = std::current_exception();
            }
            batch.clear();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_spare.push_back(std::move(batch));
        }
    }

    void DigestRest() {
        m_undigested = 0;
        try {
            m_sink.Digest();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }

    void Stop(bool drop) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_drop = m_drop || drop;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    ImportRowSink& m_sink;
    Batch m_filling;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    std::vector<Batch> m_spare;
    bool m_stop = false;
    bool m_drop = false;
    bool m_stopped = false;
    int m_refused = 0;
    std::size_t m_undigested = 0;
    std::exception_ptr m_failure;
    std::thread m_thread; // last: it starts once the rest is made
};

WorkbookImportResult ReadWorkbookRows(FormId formId, const QString& path, int sheetIndex,
                                      const XlImportOptions& options,
                                      const std::atomic<bool>* cancel,
                                      const ImportProgressFn& progress, ImportRowSink* sink) {
    WorkbookImportResult result;
    result.formId = formId;
    const XlFormLayout* layout = GetXlFormLayout(formId);
    if (!layout) {
        result.status = ImportStatus::NoLayout;
        return result;
    }
    xl::BookPtr book(CreateWorkbookFor(path));
    if (!book) {
        result.status = ImportStatus::BadExtension;
        return result;
    }
    // Only the columns the form imports are kept in memory.
    book->setReadColumns(XlLayoutColumnCount(*layout));
    if (!book->load(path)) {
        switch (book->loadError()) {
        case xl::LoadError::NotFound:
            result.status = ImportStatus::NotFound;
            break;
        case xl::LoadError::Password:
            result.status = ImportStatus::PasswordProtected;
            break;
        case xl::LoadError::TooLarge:
            result.status = ImportStatus::TooLarge;
            break;
        default:
            result.status = ImportStatus::Unreadable;
            break;
        }
        return result;
    }
    if (book->sheetCount() == 0) {
        result.status = ImportStatus::NoSheetInWorkbook;
        return result;
    }
    xl::Sheet* sheet = GetWorkbookSheet(book.get(), sheetIndex);
    if (!sheet) {
        result.status = ImportStatus::NoSheet;
        return result;
    }
    result.sheetName = sheet->name();
    // A run of empty rows is told once, when the run ends.
    int emptyFrom = -1;
    int emptyTo = -1;
    auto endEmptyRun = [&]() {
        if (emptyFrom >= 0)
            result.importErrors += EmptyRowsLine(emptyFrom, emptyTo);
        emptyFrom = emptyTo = -1;
    };
    auto emptyRow = [&](int row) {
        if (emptyFrom < 0 || row != emptyTo + 1) {
            endEmptyRun();
            emptyFrom = row;
        }
        emptyTo = row;
        ++result.emptyRowCount;
    };
    // Once the sink has no room, the rows left are only told empty or not, never built; where
    // the sheet can, it tells that itself without keeping their cells.
    bool full = false;
    bool counting = false;
    const std::vector<bool> testedColumns = XlEmptyTestColumns(*layout);
    std::string rowNotes;
    // A sink that knows its room takes the rows on a thread of its own, up to that room.
    const int room = sink ? sink->Room() : -1;
    std::optional<RowAppender> appender;
    if (room >= 0)
        appender.emplace(*sink);
    int handed = 0;
    auto countRow = [&](int row, bool holds) {
        ++result.rowsRead;
        if (holds) {
            endEmptyRun();
            ++result.refusedCount;
        } else {
            emptyRow(row);
        }
    };
    auto readRow = [&](int row) {
        ++result.rowsRead;
        // box 1 is totalled over the rows the form takes and the empty rows among them
        if (layout->box1Column >= 0 && !full)
            result.box1Total +=
                AmountValue(XlReadCellAmount(book.get(), sheet, row, layout->box1Column));
        if (XlIsSheetRowEmpty(*layout, sheet, row)) {
            emptyRow(row);
            return;
        }
        endEmptyRun();
        if (full) {
            ++result.refusedCount;
        } else if (!sink) {
            result.rows.push_back(
                XlBuildRecordRow(*layout, book.get(), sheet, row, options, &result.importNotes));
            ++result.recordCount;
            result.sheetRows.push_back(row + 1);
        } else if (appender) {
            // past the room a row is not built, as a refused row says nothing in the notes
            if (handed < room) {
                appender->Take(
                    XlBuildRecordRow(*layout, book.get(), sheet, row, options, &result.importNotes),
                    row + 1);
                ++handed;
                ++result.recordCount;
                result.sheetRows.push_back(row + 1);
            } else {
                full = true;
                ++result.refusedCount;
                counting = sheet->countRowsFromNext(testedColumns);
            }
        } else {
            // a row that is not taken says nothing in the notes
            rowNotes.clear();
            if (sink->Take(XlBuildRecordRow(*layout, book.get(), sheet, row, options, &rowNotes),
                           row + 1)) {
                result.importNotes += rowNotes;
                ++result.recordCount;
                result.sheetRows.push_back(row + 1);
            } else {
                full = true;
                ++result.refusedCount;
                counting = sheet->countRowsFromNext(testedColumns);
            }
        }
    };
    // Rows the sink was offered past its room are counted as refused.
    auto finishRows = [&]() {
        if (!appender)
            return;
        const int refused = appender->Finish();
        appender.reset();
        result.recordCount -= refused;
        result.refusedCount += refused;
        result.sheetRows.resize(static_cast<std::size_t>(result.recordCount));
    };
    auto cancelled = [&]() {
        if (appender)
            appender->Abandon();
        if (sink)
            sink->Rewind();
        result = WorkbookImportResult();
        result.formId = formId;
        result.status = ImportStatus::Cancelled;
        return result;
    };
    auto failed = [&]() {
        // the sheet itself could not be read: never report that as an empty sheet
        if (appender)
            appender->Abandon();
        if (sink)
            sink->Rewind();
        result = WorkbookImportResult();
        result.formId = formId;
        result.sheetName = sheet->name();
        result.status = book->loadError() == xl::LoadError::TooLarge ? ImportStatus::TooLarge
                                                                      : ImportStatus::Unreadable;
        return result;
    };

    // Where the reader can, the rows are read as the sheet streams in, and the sheet is never
    // held whole; rows without cells between them are empty rows like any other.
    int next = 1;
    bool stopped = false;
    const int scanned = sheet->scanRows(
        [&](int row) {
            if (row == 0)
                result.importNotes += HeaderRowLine(*layout, book.get(), sheet);
            for (; next <= row; ++next) {
                if (cancel && (next & 0xFF) == 0 && cancel->load()) {
                    stopped = true;
                    return false;
                }
                if (counting)
                    countRow(next, next == row && sheet->countedRowHolds());
                else
                    readRow(next);
            }
            return true;
        },
        [&](std::uint64_t done, std::uint64_t total) {
            if (progress && total > 0)
                progress(static_cast<int>(done >> 10), std::max(1, static_cast<int>(total >> 10)));
        });
    if (scanned >= 0) {
        if (stopped || (cancel && cancel->load()))
            return cancelled();
        if (scanned == 0 || book->loadError() != xl::LoadError::None)
            return failed();
        finishRows();
        endEmptyRun();
        if (next <= 1) {
            result = WorkbookImportResult();
            result.formId = formId;
            result.sheetName = sheet->name();
            result.status = ImportStatus::EmptySheet;
            return result;
        }
        return result;
    }
    // Rows out of order, or a reader that holds its sheets whole: read the sheet whole.
    if (appender) {
        appender->Abandon();
        appender.reset();
        appender.emplace(*sink);
    }
    handed = 0;
    if (sink)
        sink->Rewind();
    full = counting = false;
    result.rows.clear();
    result.sheetRows.clear();
    result.importErrors.clear();
    result.importNotes.clear();
    emptyFrom = emptyTo = -1;
    result.rowsRead = result.emptyRowCount = result.recordCount = result.refusedCount = 0;
    result.box1Total = 0;
    const int last = sheet->lastRow();
    if (book->loadError() != xl::LoadError::None)
        return failed();
    if (cancel && cancel->load())
        return cancelled();
    if (last <= 1) {
        result.status = ImportStatus::EmptySheet;
        return result;
    }
    if (!sink)
        result.rows.reserve(static_cast<std::size_t>(last - 1));
    result.importNotes += HeaderRowLine(*layout, book.get(), sheet);
    for (int row = 1; row < last; ++row) {
        if (cancel && (row & 0xFF) == 0 && cancel->load())
            return cancelled();
        readRow(row);
        if (progress && ((row & 0x3FF) == 0 || row + 1 == last))
            progress(row, last - 1);
    }
    if (cancel && cancel->load())
        return cancelled();
    finishRows();
    endEmptyRun();
    return result;
}

} // namespace

WorkbookImportResult ImportWorkbookRows(FormId formId, const QString& path, int sheetIndex,
                                        const XlImportOptions& options,
                                        const std::atomic<bool>* cancel,
                                        const ImportProgressFn& progress, ImportRowSink* sink) {
    try {
        // A year box is judged by the default tax year, read once for every row of a form that
        // has one.
        XlImportOptions rowOptions = options;
        const XlFormLayout* layout = GetXlFormLayout(formId);
        if (rowOptions.taxYear <= 0 && layout &&
            std::any_of(layout->columns.begin(), layout->columns.end(),
                        [](const XlColumnSpec& def) {
                            return def.judged && def.judged->kind == FireFieldKind::Year;
                        }))
            rowOptions.taxYear = DefaultTaxYear();
        return ReadWorkbookRows(formId, path, sheetIndex, rowOptions, cancel, progress, sink);
    } catch (const std::exception&) {
        // a workbook too large for memory, or one that no reader could make sense of
        if (sink)
            sink->Rewind();
        WorkbookImportResult result;
        result.formId = formId;
        result.status = ImportStatus::Unreadable;
        return result;
    }
}

QString ImportMessageCaption() {
    return QStringLiteral("Import");
}

QString ImportFailureMessage(const WorkbookImportResult& result, const QString& path,
                             int sheetIndex) {
    const QString sheet = platform::FromWin1252(result.sheetName);
    switch (result.status) {
    case ImportStatus::Imported:
    case ImportStatus::Cancelled:
        return QString();
    case ImportStatus::NoLayout:
        return QStringLiteral("This form has no spreadsheet import.");
    case ImportStatus::BadExtension:
        return QStringLiteral("\"%1\" is not an .xls or .xlsx workbook. Nothing was imported.")
            .arg(path);
    case ImportStatus::NotFound:
        return QStringLiteral("The workbook \"%1\" was not found. Nothing was imported.").arg(path);
    case ImportStatus::PasswordProtected:
        return QStringLiteral("The workbook \"%1\" is protected by a password. Save it without a "
                              "password and import it again. Nothing was imported.")
            .arg(path);
    case ImportStatus::Unreadable:
        return QStringLiteral("The workbook \"%1\" could not be read. It may be damaged or not a "
                              "workbook. Nothing was imported.")
            .arg(path);
    case ImportStatus::TooLarge:
        return QStringLiteral("The workbook \"%1\" could not be read: it is too large or damaged. "
                              "Nothing was imported.")
            .arg(path);
    case ImportStatus::NoSheet:
        if (sheetIndex < 0)
            return QStringLiteral("No sheet was chosen. Nothing was imported.");
        return QStringLiteral("The workbook \"%1\" has no sheet number %2. Nothing was imported.")
            .arg(path)
            .arg(sheetIndex + 1);
    case ImportStatus::NoSheetInWorkbook:
        return QStringLiteral("The workbook \"%1\" holds no sheet. Nothing was imported.")
            .arg(path);
    case ImportStatus::EmptySheet:
        return QStringLiteral(
                   "The sheet \"%1\" holds no records below its header row. Nothing was imported.")
            .arg(sheet);
    }
    return QString();
}

namespace {

const std::string& Field(const RecordRow& row, int index) {
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(row.size()) ? row[index] : empty;
}

std::string Format(const char* pattern, int number, std::initializer_list<std::string> texts = {}) {
    std::string out;
    auto next = texts.begin();
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'i') {
            out += platform::FormatInt(number);
            ++p;
        } else if (p[0] == '%' && p[1] == 's') {
            if (next != texts.end())
                out += *next++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string Summary(int count, const char* none, const char* one, const char* many) {
    if (count == 0)
        return none;
    return Format(count == 1 ? one : many, count);
}

} // namespace

namespace {

// clang-format off
constexpr ImportResultsWording kPayerRecipientWording{
    "Record = %i, Payer Name = %s, Payer EIN = %s",
    "Record = %i, Recipient Name = %s (Recipient TIN is empty)",
    "Record = %i, Recipient Name = %s, Recipient TIN = %s (Recipient TIN is invalid)",
    "Record = %i, Recipient Name = %s, State Code = %s (Invalid State Code)",
    "Record = %i, Recipient Name = %s, Foreign Address = %s",
    {"   No recipient TIN's are invalid.", "   There is %i recipient TIN that is invalid.",
     "   There are %i recipient TINs that are invalid."},
    {"   All recipient state codes are valid.", "   There is %i recipient state code that is invalid.",
     "   There are %i recipient state codes that are invalid."},
    {"   No recipient state codes are foreign.", "   There is %i recipient state code which is foreign.",
     "   There are %i recipient state codes which are foreign."},
};

constexpr ImportResultsWording kLenderBorrowerWording{
    "Record = %i, Lender Name = %s, Lender EIN = %s",
    "Record = %i, Borrower Name = %s (Borrower TIN is empty)",
    "Record = %i, Borrower Name = %s, Borrower TIN = %s (Borrower TIN is invalid)",
    "Record = %i, Borrower Name = %s, State Code = %s (Invalid State Code)",
    "Record = %i, Borrower Name = %s, Foreign Address = %s",
    {"   No borrower TIN's are invalid.", "   There is %i borrower TIN that is invalid.",
     "   There are %i borrower TINs that are invalid."},
    {"   All borrower state codes are valid.", "   There is %i borrower state code that is invalid.",
     "   There are %i borrower state codes that are invalid."},
    {"   No borrower state codes are foreign.", "   There is %i borrower state code which is foreign.",
     "   There are %i borrower state codes which are foreign."},
};

// 1099-C names the debtor in its lines but only in the first summary.
constexpr ImportResultsWording kCreditorDebtorWording{
    "Record = %i, Creditor Name = %s, Creditor EIN = %s",
    "Record = %i, Debtor Name = %s (Debtor TIN is empty)",
    "Record = %i, Debtor Name = %s, DebtorTIN = %s (Debtor TIN is invalid)",
    "Record = %i, Debtor Name = %s, State Code = %s (Invalid State Code)",
    "Record = %i, Debtor Name = %s, Foreign Address = %s",
    {"   No debtor TIN's are invalid.", "   There is %i recipient TIN that is invalid.",
     "   There are %i recipient TINs that are invalid."},
    {"   All recipient state codes are valid.", "   There is %i recipient state code that is invalid.",
     "   There are %i recipient state codes that are invalid."},
    {"   No recipient state codes are foreign.", "   There is %i recipient state code which is foreign.",
     "   There are %i recipient state codes which are foreign."},
};
// clang-format on

struct FormWording {
    FormId formId;
    const ImportResultsWording* wording;
};
constexpr FormWording kFormWordings[] = {
    {FormId::F1099A, &kLenderBorrowerWording},
    {FormId::F1099C, &kCreditorDebtorWording},
};

std::string Summary(int count, const char* const (&texts)[3]) {
    return Summary(count, texts[0], texts[1], texts[2]);
}

} // namespace

const ImportResultsWording& GetImportResultsWording(FormId formId) {
    for (const FormWording& entry : kFormWordings) {
        if (entry.formId == formId)
            return *entry.wording;
    }
    return kPayerRecipientWording;
}

ImportResultsSummary ComputeImportResults(FormId formId, const RecordTable& table) {
    const ImportResultsWording& words = GetImportResultsWording(formId);
    ImportResultsSummary summary;
    const layout::FormLayout* form = layout::GetFormLayout(formId);
    summary.recordCount = static_cast<int>(table.size());
    if (!form)
        return summary;
    const layout::RecordRoles* fields = &form->roles;
    std::string tins, states, foreign;
    int tinCount = 0, stateCount = 0, foreignCount = 0;
    std::string previousTin;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const RecordRow& row = table[i];
        const int record = static_cast<int>(i) + 1;
        const std::string& payerTin = Field(row, fields->payerTin);
        if (!IsSamePayerTin(payerTin, previousTin)) {
            summary.payerList +=
                Format(words.payerLine, record, {Field(row, fields->payerName), payerTin}) + "\n";
            summary.payerFirstRows.push_back(static_cast<int>(i));
            ++summary.payerCount;
        }
        previousTin = payerTin;
        const std::string& name = Field(row, fields->recipientName);
        std::string tin = TrimText(Field(row, fields->recipientTin));
        const int digits = CountDigits(tin);
        if (digits != 9) {
            tins += (digits > 0 ? Format(words.tinInvalid, record, {name, tin})
                                : Format(words.tinEmpty, record, {name})) +
                    "\n";
            ++tinCount;
        }
        const int entry = StateEntryFromIndexText(Field(row, fields->recipientState));
        const std::string code = GetStateTableEntry(entry, kStateFieldAbbreviation);
        // A Canadian province is a foreign address, as the electronic file and the copies have it.
        if (IsForeignStateEntry(entry)) {
            foreign += Format(words.foreignLine, record, {name, code}) + "\n";
            ++foreignCount;
        } else if (!IsValidStateCode(code)) {
            states += Format(words.stateLine, record, {name, code}) + "\n";
            ++stateCount;
        }
    }
    tins += Summary(tinCount, words.tinSummary);
    states += Summary(stateCount, words.stateSummary);
    foreign += Summary(foreignCount, words.foreignSummary);
    summary.importResults = tins + "\r\n\r\n" + states + "\r\n\r\n" + foreign;
    return summary;
}

namespace {

QString ImportProfileGroup(FormId formId) {
    return platform::profile_keys::kImportSection + QLatin1Char('/') +
           QString::number(ToFormIndex(formId));
}

int Decimals(int value) {
    return value == 4 ? 4 : 2;
}

} // namespace

XlImportOptions SavedImportOptions(FormId formId) {
    XlImportOptions options;
    const ImportDialogInfo* info = GetFormDefinition(formId).import;
    if (!info || !info->perShareDecimals)
        return options;
    auto profile = platform::OpenProfile();
    profile->beginGroup(ImportProfileGroup(formId));
    options.box3Decimals =
        Decimals(profile->value(platform::profile_keys::kBox3Decimals, 2).toInt());
    options.box4Decimals =
        Decimals(profile->value(platform::profile_keys::kBox4Decimals, 2).toInt());
    return options;
}

void SaveImportOptions(FormId formId, const XlImportOptions& options) {
    const ImportDialogInfo* info = GetFormDefinition(formId).import;
    if (!info || !info->perShareDecimals)
        return;
    auto profile = platform::OpenProfile();
    profile->beginGroup(ImportProfileGroup(formId));
    profile->setValue(platform::profile_keys::kBox3Decimals, Decimals(options.box3Decimals));
    profile->setValue(platform::profile_keys::kBox4Decimals, Decimals(options.box4Decimals));
}
