#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include <memory>
#include <vector>

// The spreadsheet library of the program: books, sheets, fonts and formats with exactly the
// operations the import, the sheet lists and the exports call. A binary book reads and
// writes .xls, an XML book .xlsx. Texts going in and out are single-byte Windows-1252, as
// the records hold them. Rows and columns count from 0.
namespace xl {

enum CellType {
    CELLTYPE_EMPTY = 0,
    CELLTYPE_NUMBER = 1,
    CELLTYPE_STRING = 2,
    CELLTYPE_BOOLEAN = 3,
    CELLTYPE_BLANK = 4,
    CELLTYPE_ERROR = 5,
};

enum BorderStyle { BORDERSTYLE_NONE = 0, BORDERSTYLE_THIN = 1, BORDERSTYLE_MEDIUM = 2 };
enum FillPattern { FILLPATTERN_NONE = 0, FILLPATTERN_SOLID = 1 };
// Colours are indexes of the default palette; 41 is light turquoise.
enum Color { COLOR_LIGHTTURQUOISE = 41 };
// Built-in number formats a format may use.
enum NumFormat { NUMFORMAT_GENERAL = 0, NUMFORMAT_PERCENT = 9, NUMFORMAT_DATE = 14 };

// What a number cell's format shows it as, where the readers tell the kinds apart.
enum class NumberShownAs { Plain, Date, Percent };

// Why a load failed.
enum class LoadError { None, NotFound, Password, Unreadable, TooLarge };

class Font {
public:
    virtual ~Font() = default;
    virtual void setBold(bool bold) = 0;
    virtual bool bold() const = 0;
};

class Format {
public:
    virtual ~Format() = default;
    virtual void setFont(Font* font) = 0;
    virtual void setBorderBottom(int style) = 0;
    virtual void setFillPattern(int pattern) = 0;
    virtual void setPatternForegroundColor(int color) = 0;
    virtual void setNumFormat(int numFormat) = 0;
};

class Sheet {
public:
    virtual ~Sheet() = default;
    virtual const char* name() const = 0;
    // The index after the last row that holds a cell.
    virtual int lastRow() = 0;
    virtual int lastCol() = 0;
    virtual CellType cellType(int row, int col) = 0;
    // 0 for a cell that holds no number.
    virtual double readNum(int row, int col) = 0;
    // The value of a Boolean cell; false for every other cell.
    virtual bool readBool(int row, int col) = 0;
    // The text of a text cell; null for every other cell. Valid until the sheet is written
    // to or the book is released.
    virtual const char* readStr(int row, int col) = 0;
    virtual bool isDate(int row, int col) = 0;
    // A number cell whose format shows it as a percentage (0.5 as "50%").
    virtual bool isPercent(int row, int col) {
        (void)row;
        (void)col;
        return false;
    }
    // isDate and isPercent in one look; Plain for every cell that is neither.
    virtual NumberShownAs numberShownAs(int row, int col) {
        return isDate(row, col)      ? NumberShownAs::Date
               : isPercent(row, col) ? NumberShownAs::Percent
                                     : NumberShownAs::Plain;
    }
    // The number format code of a number cell read from a workbook ("000000", "yyyy-mm-dd");
    // null for a cell shown as General and for every other cell.
    virtual const char* numFormat(int row, int col) {
        (void)row;
        (void)col;
        return nullptr;
    }
    // A text cell that held letters the single-byte text cannot: they were read as their
    // nearest letters without marks ("Lukasz" for "Łukasz"), or as "?". A number cell whose
    // format's text held such letters (a currency sign) likewise.
    virtual bool isFolded(int row, int col) {
        (void)row;
        (void)col;
        return false;
    }
    // The error value an error cell shows ("#DIV/0!"); null for every other cell.
    virtual const char* readError(int row, int col) = 0;
    // A formula cell whose result the workbook does not hold (a script wrote the formula
    // alone, or a text result was kept as a number): an error cell no reader takes a value of.
    virtual bool holdsNoResult(int row, int col) {
        (void)row;
        (void)col;
        return false;
    }
    // Reads a sheet not read yet row by row, never holding it whole: each row that holds a
    // cell is handed to `onRow` in order and may be read through this sheet until the next
    // one comes; `onBytes` hears how far the read is. 1 when every row was handed over, 0
    // when the read failed (see the book's error) or `onRow` stopped it, -1 when this sheet
    // cannot be read so and is to be read whole.
    virtual int scanRows(const std::function<bool(int row)>& onRow,
                         const std::function<void(std::uint64_t done, std::uint64_t total)>& onBytes) {
        (void)onRow;
        (void)onBytes;
        return -1;
    }
    // Called from `onRow` of scanRows: from the next row on, the rows are handed over as
    // before but their cells are not kept; countedRowHolds tells whether the row handed over
    // holds a cell in one of the given columns that is a number, an error or a text with more
    // than blanks and non-breaking spaces. The columns must stay until the scan ends. False
    // when this sheet cannot do so; its rows then come with their cells.
    virtual bool countRowsFromNext(const std::vector<bool>& columns) {
        (void)columns;
        return false;
    }
    virtual bool countedRowHolds() const { return false; }
    // False when the cell lies outside what the book's format can hold.
    virtual bool writeStr(int row, int col, const char* value, Format* format = nullptr) = 0;
    virtual bool writeNum(int row, int col, double value, Format* format = nullptr) = 0;
    // Width in characters.
    virtual bool setCol(int colFirst, int colLast, double width, Format* format = nullptr,
                        bool hidden = false) = 0;
};

class Book {
public:
    // Every book is freed through release(), once.
    virtual bool load(const QString& path) = 0;
    virtual int sheetCount() = 0;
    virtual Sheet* getSheet(int index) = 0;
    virtual Sheet* addSheet(const char* name, Sheet* initSheet = nullptr) = 0;
    virtual Font* addFont(Font* initFont = nullptr) = 0;
    virtual Format* addFormat(Format* initFormat = nullptr) = 0;
    // Year, month and day of a date serial of this book; false when the serial is no date.
    virtual bool dateUnpack(double value, int* year, int* month, int* day, int* hour = nullptr,
                            int* minute = nullptr, int* second = nullptr, int* msec = nullptr) = 0;
    // Whether the book counts its dates from 1904.
    virtual bool isDate1904() const { return false; }
    virtual bool save(const QString& path) = 0;
    virtual void release() = 0;
    // Cells at or past this column are not read from the file (a reader keeps only the
    // columns it imports); set before the first sheet is read.
    virtual void setReadColumns(int count) = 0;
    // Why the last load, or the reading of a sheet, failed.
    virtual LoadError loadError() const = 0;
    // A short English description of the last failure, for messages.
    virtual const char* errorMessage() const = 0;

protected:
    virtual ~Book() = default;
};

// The code a binary workbook gives an error value ("#DIV/0!" is 7), and back; an error text
// without a code of its own reads as "#N/A" would not: it gets the code kErrorCodeOther.
constexpr int kErrorCodeOther = 255;
// The code of a formula cell whose result the workbook does not hold (Sheet::holdsNoResult).
constexpr int kErrorCodeNoResult = 254;
int ErrorCodeOfText(const char* text);
const char* ErrorTextOfCode(int code);

// A new book for .xls, or for .xlsx.
Book* xlCreateBookA();
Book* xlCreateXMLBookA();

// Releases its book once when it goes out of scope.
struct BookReleaser {
    void operator()(Book* book) const {
        if (book)
            book->release();
    }
};
using BookPtr = std::unique_ptr<Book, BookReleaser>;

} // namespace xl
