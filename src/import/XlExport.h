#pragma once

#include "document/RecordTable.h"
#include "import/XlBook.h"

#include <QString>

#include <string>
#include <vector>

// The spreadsheet exports of the record views: a binary book beside the program with a
// header row and one row per record, opened with the shell afterwards.

// A bold font and a header format with a medium bottom border on a light turquoise fill;
// both belong to the book.
xl::Format* XlCreateHeaderFormat(xl::Book* book);
// The empty text for exactly "0", else the text.
std::string XlBlankZero(const std::string& text);
// The two-letter code of a stored state index ("0" gives "AL", "75" "FOREIGN"); the empty
// text for no state ("-1", "-2", an empty text, an index outside the table).
std::string StateIndexToCode(const std::string& stateText);

struct SpreadsheetExport {
    QString fileName;                    // "1099-NEC export.xls", beside the program
    std::vector<std::string> headers;    // row 0, in the header format
    RecordTable rows;                    // record i goes to row i + 1, one text cell per column
    bool blankMarksAndStateCodes = true; // columns 0 and 1 through XlBlankZero, 5 and 13 as codes
    bool keepMarks = false;              // columns 0 and 1 as they are
    int nameColumnWidth = 25;            // columns 2 to 4 (20 in the 1098 export)
    int accountColumn = 15;              // the account column of width 20 (16 in 1099-MISC)
};

// Writes the book; false and the reason when it could not be saved.
bool WriteSpreadsheetExport(const SpreadsheetExport& data, QString* error = nullptr);
// Writes the book and opens it with the shell, or tells the user that it was not written.
bool RunSpreadsheetExport(const SpreadsheetExport& data);
// Says where an export was written and offers to open its folder.
void TellExportWritten(const QString& path);
