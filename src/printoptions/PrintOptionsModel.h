#pragma once

#include "document/RecordTable.h"
#include "formdefs/PrintOptionsDef.h"
#include "print/PrintRunSettings.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the print-options dialogs decide, as plain data and functions: each form's copy rows,
// offsets and year list in one table, the entries string and page counts, the results of OK,
// and the settings files of the dialogs.

// Forms per sheet.
int PageCountOnePerPage(int n);
int PageCountTwoPerPage(int n);
int PageCountThreePerPage(int n);
// The copy row a mode text preselects in the model's list: 2 for "B" or "simplex", 3 for
// "duplex", 0 for "1096", 2 for anything else.
int SelectCopyListIndex(const std::string& mode);
// The same in a form's list; -1 when the form lacks that row.
int SelectCopyListIndex(const PrintOptionsFormDef& form, const std::string& mode);
// The model's text of the row a mode text asks for ("Copy B (Duplex)").
const char* RequestedRowText(const std::string& mode);
// Whether a copy row names a copy to print.
bool RowNamesACopy(const PrintOptionsFormDef& form, int row);
// Whether a copy row makes the Copy B PDF of `sides`, which is named after its records: Copy B
// one form a page for "simplex", Copy B in duplex for "duplex"; false for any other text.
bool RowMakesCopyBPdf(const PrintOptionsFormDef& form, int row, const std::string& sides);

// The copy rows, offsets and years of each form are in its definition (formdefs/PrintOptionsDef.h).

// The options of a run's form name ("NEC") or form name ("1099-NEC"); null when none.
const PrintOptionsFormDef* FindPrintOptionsForm(const std::string& name);
// The year list follows the clock: next year or this year first, as the list asks.
std::vector<std::string> YearListEntries(YearList years, int count = 0);
std::vector<std::string> YearListEntries(const PrintOptionsFormDef& form);
// The text of the selected entry; the first entry without a selection.
std::string YearFromIndex(const PrintOptionsFormDef& form, int index);
// The entry the options open on: the year the filer last chose (DefaultTaxYear) where the list
// holds it, else the form's initial entry; and the text of that entry.
int DefaultYearIndex(const PrintOptionsFormDef& form);
std::string DefaultPrintYear(const PrintOptionsFormDef& form);

// The entries list: one row per stored record, {print check, record text}.
RecordTable FillPrintListFromRecords(FormId form, int column);
void AppendPrintListRow(RecordTable& rows, const std::string& text);
void CheckAllListItems(RecordTable& rows);
void UncheckAllListItems(RecordTable& rows);
// Whether a row's print check is set.
bool IsRowChecked(const RecordRow& row);
// The records (by row) a run of the form leaves out: those marked void, and the rows in `also`;
// ascending, each once.
std::vector<int> RowsLeftOut(FormId form, const std::vector<int>& also = {});
// The records (by row) whose copies a run holds: its entries that are set, one a record (the
// first of each two in a duplex run). None for a run of Form 1096 pages, which holds no copy.
std::optional<std::vector<int>> RowsOfRun(const PrintRunSettings& run);
// Sets the print check of the rows in `rows` alone.
void CheckListItemsOnly(RecordTable& rows, const std::vector<int>& checked);
// Clears the print check of the rows in `leftOut`.
void LeaveOutListItems(RecordTable& rows, const std::vector<int>& leftOut);
// Whether every row of a list with rows is left out.
bool EveryRowLeftOut(const RecordTable& rows, const std::vector<int>& leftOut);

struct PageCounts {
    std::string entries;
    int formPages = 0;
    int pages1096 = 0;
    int Total() const { return formPages + pages1096; }
};
// Entries string and page counts of a copy row (-1: no row, or a row naming no copy: nothing).
// Form 1096 pages count the rows of the form's print table (at least 1). A form without
// records gives one page of a blank form ("1", Duplex "11"); records that are all unchecked give
// no page at all.
PageCounts CountPages(const PrintOptionsFormDef& form, int row, const RecordTable& records,
                      int printTableRows);

// What the form view reads after OK: the run's settings, without the form's name.
using PrintOptionsResults = PrintRunSettings;

// The state of the dialog when OK is pressed.
struct PrintOptionsInput {
    int row = -1;
    bool fullSsn = false;
    int yearIndex = -1;
    std::vector<std::string> offsetTexts; // in file order
    RecordTable records;
    int printTableRows = 0;
};

// The text shown when OK is pressed with records but none of them checked.
QString NothingCheckedMessage();
// The text shown when every record is marked void: a void record gets no copy.
QString EveryRecordVoidMessage();
// A form or copy row that this version cannot print on paper ("1099-G", "Copy C").
QString NoPrintedCopyMessage(const std::string& formName, const std::string& rowText);
// A form whose print options need the user's choice in a run without a dialog.
QString UnattendedRefusedMessage(const std::string& formName);
// OK's results; false (nothing printed) when records exist but none is checked. Without a row
// naming a copy, OK prints Copy B one a page with instructions, from the checks.
bool ComputeResults(const PrintOptionsFormDef& form, const PrintOptionsInput& input,
                    PrintOptionsResults* results);

// Offsets files beside the program: one edit text a line ("%s" and "\n", CR LF on disk).
// Reading gives `count` texts, empty for lines the file lacks, of any length; `exists` tells a
// missing file.
std::vector<std::string> ReadOffsetLines(const QString& name, int count, bool* exists = nullptr);
bool WriteOffsetLines(const QString& name, const std::vector<std::string>& lines,
                      QString* error = nullptr);
std::vector<std::string> DefaultOffsetTexts(const PrintOptionsFormDef& form);
// The offsets file's texts: a missing, empty or non-numeric line gives that offset's default;
// where the form says so, an empty or missing last line gives every default.
std::vector<std::string> LoadOffsetTexts(const PrintOptionsFormDef& form);
// The same rule over lines already read.
std::vector<std::string> OffsetTextsOrDefaults(const std::vector<std::string>& lines,
                                               const std::vector<std::string>& defaults,
                                               bool resetAllOnEmptyLastLine);
// Whether a line is a number of inches as a whole ("0.30", "-1", " 2.5 ").
bool IsOffsetNumber(const std::string& text);

// Form 1096 offsets ("1096 offset.txt": left, top 1, top 2, top 3).
std::vector<std::string> Default1096OffsetTexts();
std::vector<std::string> Load1096OffsetTexts();

// The Form 1096 contact files: one value each, as typed, without a line end.
struct ContactInformation {
    std::string contact;
    std::string phone;
    std::string email;
    std::string fax;
};
ContactInformation ReadContactInformation();
bool SaveContactInformation(const ContactInformation& info, QString* error = nullptr);

// Mailing-address positions: a group whose last line is empty shows its defaults.
std::vector<std::string> DefaultGenericPositions();
std::vector<std::string> DefaultDuplexPositions();
std::vector<std::string> LoadGenericPositions();
std::vector<std::string> LoadDuplexPositions();
bool SaveGenericPositions(const std::vector<std::string>& texts, QString* error = nullptr);
bool SaveDuplexPositions(const std::vector<std::string>& texts, QString* error = nullptr);

// The module question of the welcome view: the entries and the form code of each.
struct PrintNoticeEntry {
    const char* text;
    const char* code;
};
const std::vector<PrintNoticeEntry>& PrintNoticeEntries();

// "save notice.txt": the "Don't show me this notice again." state.
bool SaveNoticeChoice(bool dontShowAgain, QString* error = nullptr);
