#pragma once

// The cells of tests/fixtures/import/cell-checks.xlsx and .xls: one sheet per importable form,
// each row one case whose cell stands in every column of its kind the form's layout has (a
// foreign postal code in every ZIP column, beside its state; a plain number in every date
// column; a code of no list in every code column ...). make_cell_checks writes them from the
// registry of forms, LibreOffice Calc saves them (make_cell_checks.sh); CellChecksTest reads
// them back through the import.
#include "import/XlColumns.h"

#include <string>
#include <vector>

namespace cell_checks {

// The columns a case fills.
enum class ColumnKind {
    PostalCode, // a ZIP column, its address's state beside it
    State,
    Date,
    Code,      // a choice, a code of a list, a code of digits
    Count,     // a count, a number of shares or months
    ShownText, // a text column that takes a number cell as the sheet shows it
    Year,      // a year box's column
};

struct Cell {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    std::string text;
    double number = 0;
    // the number's format: empty for General, "built-in N" or a format code
    std::string format;
};

struct Case {
    int row; // as the spreadsheet numbers it
    ColumnKind kind;
    Cell cell;
    Cell state; // PostalCode: the cell of the address's state
    // What each column of the kind stores and the line the import results name it with,
    // after "Row N: column X (caption) "; empty for none. "{why}" stands for what the column's
    // field takes (Code and Count columns).
    std::string stored;
    std::string line;
    // Count columns that take a fraction (shares): what they store and say instead, where the
    // case gives it; else as above.
    std::string storedByShares;
    std::string lineByShares;
    // What the .xlsx Calc saved stores instead, where it differs: Calc writes a number's first
    // 15 digits there, and a 16th as 0.
    std::string storedInCalcXlsx;
    // Year columns: the year of four digits the cell holds (0 for none); a column whose box
    // takes it says nothing, the others give `line`.
    int year = 0;
};

std::vector<Case> Cases();

// The columns of a kind in a form's layout, in column order.
std::vector<const XlColumnSpec*> ColumnsOfKind(const XlFormLayout& layout, ColumnKind kind);

// The sheet of a form in the workbook.
std::string SheetName(FormId form);

} // namespace cell_checks
