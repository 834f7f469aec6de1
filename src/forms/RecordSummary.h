#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormRecords.h"
#include "formview/RecordChecks.h"

#include <QString>

#include <string>
#include <vector>

struct RecordViewTraits;

// The two kinds of check results of a record view: the quick record summary (payer runs,
// recipient TINs, state codes, foreign addresses) and the full potential-errors report.

struct RecordSummary {
    int payerCount = 0;
    int recordCount = 0; // the records not marked void
    // One "Record = %i, Payer Name = %s, Payer EIN = %s" line (LF) per payer run.
    std::string payerSummary;
    // The TIN, state-code and foreign-address sections, CR LF CR LF between them.
    std::string recipientSummary;
    // Where each payer run starts (0-based record index), with its payer name and TIN.
    std::vector<int> payerRunRows;
    std::vector<std::string> payerRunNames;
    std::vector<std::string> payerRunTins;
};

// Payers are counted as runs of one payer TIN in table order, hyphens and blanks aside, as the
// electronic file groups them; leading records with an empty payer TIN start no run. Records
// marked void are left out of every count and line; a line names a record by its number among
// all of them.
// A record read from a workbook is named by its sheet row too, where `sheetRows` gives it (see
// RecordCheckResults::SheetRows).
RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const FormRecords& records,
                                 const std::vector<int>* sheetRows = nullptr);
RecordSummary BuildRecordSummary(const RecordViewTraits& traits, const RecordTable& table);

// Every check of every record: the report lines, each ended by CR LF, and their count.
struct PotentialErrors {
    std::string text;
    int count = 0;
};
PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const FormRecords& records);
PotentialErrors CheckPotentialErrors(const RecordViewTraits& traits, const RecordTable& table);
// The checks across the records the electronic file carries, after those of each record:
// originals and corrections in one file (an error), and a record under the payer TIN of the
// records before it that names another payer, whose A record the file gives it (a warning).
// `marks`, where given, holds per record what these checks read of it (AcrossMark), found as the
// records were checked, so that the records are not read again.
PotentialErrors CheckAcrossRecords(const RecordViewTraits& traits, const FormRecords& records,
                                   const std::vector<int>* sheetRows = nullptr,
                                   const std::vector<unsigned char>* marks = nullptr);
// What the checks across the records read of a record: whether the file carries it, whether it is
// a correction, and whether it has the payer TIN and the payer of the record the file carries
// before it (known only where that record was at hand).
enum AcrossMark : unsigned char {
    kAcrossFiled = 1,
    kAcrossCorrection = 2,
    kAcrossAfterKnown = 4,
    kAcrossSameTin = 8,
    kAcrossSamePayer = 16,
};

// A large table's records are checked and summed up in chunks of this many, side by side.
int CheckChunkRows();
// Another chunk size (0: the program's own), so that a small table is split.
void SetCheckChunkRowsForTesting(int rows);
// The records the writer would file put together and reviewed for every record checked, as well
// as for those whose cells could make an error the other checks do not say (the program's own).
void SetReviewEveryRecordForTesting(bool every);

// The findings of each record, kept between changes so that a change of a few records checks
// those records again and not the whole table. A change of the saved decimals choice of the
// import checks every record again. The lines of a record read from a workbook name its sheet
// row as well as its number; the rows move with their records and are not kept in the document.
class RecordCheckResults {
public:
    // The record at `row` was read from this sheet row (as the spreadsheet numbers it): its
    // lines name it. Told as the record is added, before it is checked.
    void SetSheetRow(int row, int sheetRow);
    // The records are no longer those that were read (another document): lines name none.
    void ForgetSheetRows() { std::vector<int>().swap(m_sheetRows); }
    // The sheet row of each record, 0 for one keyed in; shorter than the records where the
    // last ones have none.
    const std::vector<int>& SheetRows() const { return m_sheetRows; }
    void CheckAll(const RecordViewTraits& traits, const FormRecords& records);
    // After records were added at the end, or removed from it.
    void CheckAppended(const RecordViewTraits& traits, const FormRecords& records);
    // After one record was changed in place.
    void CheckRow(const RecordViewTraits& traits, const FormRecords& records, int row);
    // After the records at `rows` (ascending) were removed and the later ones moved up.
    void EraseRows(const RecordViewTraits& traits, const FormRecords& records,
                   const std::vector<int>& rows);
    void Clear();
    int Count() const { return m_count + m_across.count; }
    // The lines of the record at `row`, those across the records aside.
    int CountOf(int row) const {
        return static_cast<size_t>(row) < m_counts.size() ? m_counts[static_cast<size_t>(row)] : 0;
    }
    // The lines of every record in order, as CheckPotentialErrors gives them.
    PotentialErrors Errors() const;
    // The lines of the records, not copied, and then those across them.
    const std::string& Text() const { return m_text; }
    const std::string& AcrossText() const { return m_across.text; }

private:
    void CheckRowLines(const RecordViewTraits& traits, const FormRecords& records, int row);
    void EraseRowLines(const RecordViewTraits& traits, const FormRecords& records,
                       const std::vector<int>& rows);
    void CheckFrom(const RecordViewTraits& traits, const FormRecords& records, int first);
    // The record at `row`, or the first after it that the file carries, is compared with the one
    // before it again when the checks across the records run.
    void ForgetAcrossBefore(size_t row);
    CheckedRecord Named(int row) const {
        return {row, static_cast<size_t>(row) < m_sheetRows.size()
                         ? m_sheetRows[static_cast<size_t>(row)]
                         : 0};
    }
    size_t Begin(size_t row) const { return row ? m_ends[row - 1] : 0; }
    size_t Rows() const { return m_ends.size(); }
    // The lines of every record back to back, each record's ending at its entry in m_ends:
    // most records have none, so they cost an offset and a count and no text of their own.
    std::string m_text;
    std::vector<size_t> m_ends;
    std::vector<int> m_counts;
    int m_count = 0;
    int m_box3Decimals = -1;
    int m_box4Decimals = -1;
    std::vector<int> m_sheetRows;
    // Per record, what the checks across the records read of it (AcrossMark).
    std::vector<unsigned char> m_acrossMarks;
    PotentialErrors m_across;
};

// "<form> potential errors.txt" beside the program.
QString PotentialErrorsPath(const RecordViewTraits& traits);
// "%i  Potential Errors".
QString PotentialErrorsCaption(int count);

// Replaces the report file beside the program with the findings of checks already run: one
// CR LF per line; no file when nothing was found. With a folder, the report is also copied there
// as "<caption> (Import Errors).txt". `text` is the report as the file reads back in text mode
// (each line ending in CR LF), empty when nothing was found.
struct PotentialErrorsReport {
    int count = 0;
    std::string text;
};
// `importLines` are the lines of the import that just ran (CR LF ended, Windows-1252); they
// open the report and count `importCount` problems (ImportLinesBesideChecks).
PotentialErrorsReport WritePotentialErrorsFile(const RecordViewTraits& traits,
                                               PotentialErrors errors, const QString& folder,
                                               const std::string& importLines, int importCount);

// The problems that the import's lines count beside the checks' lines: one a line, but a line
// naming a value it stored as typed (XlStoredAsTypedRow) names a fault that the checks name
// again for the record read from that row, so the record's lines stand for as many of those.
int ImportLinesBesideChecks(const std::string& importLines, const RecordCheckResults& checks);
// The report of `findings` with `importLines` in front, as its file reads back, without writing
// it: what the results panel shows, added after what `text` holds. Nothing when both are empty.
void AppendPotentialErrorsText(QString& text, const std::string& importLines,
                               const std::string& findings);

// The two code boxes of Form 1097-BTC, by the rule of every code box (WriteFormCodeProblem):
// the view's checks say those boxes' lines through them, as the form's CodeCheckDef names them.
int CheckBox2aCode(std::string& report, const CheckedRecord& record, const std::string& payeeName,
                   const std::string& code);
int CheckBox3BondType(std::string& report, const CheckedRecord& record,
                      const std::string& payeeName, const std::string& code);
