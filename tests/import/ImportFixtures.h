#pragma once

#include "import/XlBook.h"

#include <QString>

#include <string>
#include <vector>

namespace import_test {

// One cell of a fixture sheet: a text, a plain number or a date-formatted number.
struct FixtureCell {
    enum Kind { Text, Number, Date };
    int row;
    int col;
    Kind kind;
    std::string text;
    double number = 0;
    int numFormat = 0; // a number's built-in format ("0" is 1), 0 for General
};

struct FixtureSheet {
    std::string name;
    std::vector<FixtureCell> cells;
};

FixtureCell Text(int row, const char* column, std::string text);
FixtureCell Number(int row, const char* column, double value);
FixtureCell Date(int row, const char* column, double serial);

// Writes the sheets with the writer of the path's extension; fails the test on error.
void WriteFixture(const QString& path, const std::vector<FixtureSheet>& sheets);

// A binary workbook whose globals announce a password (a FILEPASS record).
void WritePasswordProtectedXls(const QString& path);

// A workbook as other writers make it, by hand: inline and rich-text strings, entities,
// prefixed names, a Boolean, an error, cells without references, custom date formats.
// Row 2 (index 1) holds A text, B number, C date, D currency, E Boolean, F formula text,
// G error, H a blank styled cell; row 5 a number and an ISO date.
QString WriteHandMadeXlsx(const QString& name, bool date1904);
// An .xlsx package of one sheet whose <sheetData> content is `rows`, as given, and `after` what
// follows it (merged ranges).
QString WriteRawRowsXlsx(const QString& name, const std::string& rows,
                         const std::string& after = std::string());

// An .xlsx package whose workbook lists no sheet at all.
QString WriteSheetlessXlsx(const QString& name);

// A temporary path of the test process with that file name.
QString FixturePath(const QString& name);

} // namespace import_test
