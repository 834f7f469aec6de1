#pragma once

#include "import/XlBook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The in-memory form of a book that the readers fill and the writers serialise.
namespace xl::detail {

struct CellData {
    std::uint8_t type = CELLTYPE_EMPTY;
    bool date : 1 = false;
    bool percent : 1 = false; // a number its format shows as a percentage (Sheet::isPercent)
    // a text, or a number's format, with letters read as their nearest (Sheet::isFolded)
    bool folded : 1 = false;
    std::uint16_t format = 0; // 0 = none, else index + 1 into BookData::formats
    union {
        std::uint32_t text = 0; // text cells: index into SheetData::strings
        // number cells read from a file: index into SheetData::formatCodes, 0 for General
        std::uint32_t numFormat;
    };
    double number = 0;
};
// A sheet read whole holds one of these per cell.
static_assert(sizeof(CellData) == 16);

struct ColumnWidth {
    int first = 0;
    int last = 0;
    double width = 0;
};

// Texts back to back, each ended by a NUL: a book's shared strings, kept once however many
// sheets read them.
struct TextPool {
    std::string chars;
    std::vector<std::size_t> starts;
    std::vector<bool> folded; // per text: letters read as their nearest (Sheet::isFolded)

    void Add(std::string_view text, bool foldedText = false) {
        starts.push_back(chars.size());
        chars.append(text);
        chars.push_back('\0');
        folded.push_back(foldedText);
    }
    const char* At(std::size_t index) const { return chars.data() + starts[index]; }
    bool Folded(std::size_t index) const { return index < folded.size() && folded[index]; }
    std::size_t Size() const { return starts.size(); }
};

// A merged range of cells, rows and columns from 0, last ones included.
struct CellRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;

    // Covers more than its first cell, and a row below the header row: a value that a record
    // row shows.
    bool FillsDataRows() const {
        return lastRow >= 1 && (lastRow > firstRow || lastCol > firstCol);
    }
};

struct SheetData {
    std::string name;
    // rows[i] is sheet row firstRow + i: a sheet read row by row keeps only the row being
    // handed over, without a slot for every row before it.
    std::vector<std::vector<CellData>> rows;
    int firstRow = 0;
    // A text cell's index below the shared count names a shared string, else strings[index -
    // shared count].
    const TextPool* shared = nullptr;
    std::vector<std::string> strings;
    std::vector<ColumnWidth> widths;
    // The number format codes of the book read ((*formatCodes)[0] General), kept by its reader.
    const std::vector<std::string>* formatCodes = nullptr;
    // Some text of the sheet had letters read as their nearest (CellData::folded); until one
    // has, no cell needs looking at to tell.
    bool anyFolded = false;

    std::size_t SharedCount() const { return shared ? shared->Size() : 0; }
    const char* Text(std::uint32_t index) const {
        const std::size_t sharedCount = SharedCount();
        return index < sharedCount ? shared->At(index) : strings[index - sharedCount].c_str();
    }

    // Inline: every read of a cell passes here.
    const CellData* Cell(int row, int col) const {
        row -= firstRow;
        if (row < 0 || col < 0 || row >= static_cast<int>(rows.size()))
            return nullptr;
        const auto& cells = rows[static_cast<std::size_t>(row)];
        return col < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(col)]
                                                    : nullptr;
    }
    CellData& Put(int row, int col);
    int LastRow() const;
    int LastCol() const;
    // The cells of its first column a merged range covers show the value of its first cell, and
    // those of its other columns nothing, as the spreadsheet shows them; within the rows the
    // sheet holds.
    void FillMerged(const std::vector<CellRange>& ranges);
};

struct FontData {
    bool bold = false;
};

struct FormatData {
    int font = -1; // index into BookData::fonts, -1 for the default font
    int borderBottom = 0;
    int fillPattern = 0;
    int patternColor = 64;
    int numFormat = 0;
};

struct BookFormats {
    std::vector<FontData> fonts;
    std::vector<FormatData> formats;
};

// The book's number format codes as a reader keeps them: [0] is General, and a code used by
// many styles is held once.
struct FormatCodes {
    std::vector<std::string> codes{std::string()};

    std::uint32_t Add(const std::string& code);
};

// Whether a built-in number format or a format code shows dates or times.
bool IsDateFormatId(int id);
bool IsDateFormatCode(const std::string& code);

// Calls `plain(i)` for each character of a format code that is a part of the format itself: not
// inside quotes or brackets, not the character after a backslash, "_" or "*". Stops, and
// returns true, where `plain` returns true.
template <class Plain>
bool ScanFormatCode(std::string_view code, Plain plain) {
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted)
            quoted = c != '"';
        else if (bracket)
            bracket = c != ']';
        else if (c == '"')
            quoted = true;
        else if (c == '[')
            bracket = true;
        else if (c == '\\' || c == '_' || c == '*')
            ++i;
        else if (plain(i))
            return true;
    }
    return false;
}

// What a number format shows a number as, where the readers tell the kinds apart.
enum class NumberLook : std::uint8_t { Plain, Date, Percent };
NumberLook NumberLookOfFormatId(int id);
NumberLook NumberLookOfFormatCode(const std::string& code);

// Whether a formula's last operation makes text: "&" outside any bracket, or a text function
// (TEXT, LEFT, CONCATENATE...) or a quoted text as the whole formula. Such a formula cannot
// result in a number; a number kept as its result is none.
bool FormulaMakesText(std::string_view formula);

// Serial of a civil date in the 1900 date system (with its phantom 29 February 1900).
double SerialFromDate(int year, int month, int day);
// Civil date of a serial; false for a negative serial or one past the year 9999.
bool UnpackSerial(double value, bool date1904, int& year, int& month, int& day, double& fraction);

// Windows-1252 <-> UTF-8. A letter the code page does not hold becomes its nearest letter
// without marks ("Lukasz Zolc" for "Łukasz Żółć", "Nguyen" for "Nguyễn"), anything else "?";
// `folded` tells whether any did.
std::string Utf8ToWin1252(const char* text, std::size_t length, bool* folded = nullptr);
std::string Utf16ToWin1252(const std::u16string& text, bool* folded = nullptr);
std::string Win1252ToUtf8(const std::string& text);

// What a sheet load keeps, and why it failed.
struct SheetLoad {
    int maxColumns = 16384; // cells at or past this column are not kept
    LoadError error = LoadError::None;
    std::string message;
    // Set, the sheet is read row by row (see Sheet::scanRows): each row is dropped once
    // handed over. `stopped` tells that onRow stopped the read, `outOfOrder` that the rows
    // came out of order, so the sheet must be read whole.
    std::function<bool(int row)> onRow;
    std::function<void(std::uint64_t done, std::uint64_t total)> onBytes;
    bool stopped = false;
    bool outOfOrder = false;
    // Set by onRow: the rows after are counted, not kept (see Sheet::countRowsFromNext).
    const std::vector<bool>* countColumns = nullptr;
    bool rowHolds = false; // counting: the row handed over holds a counted cell

    bool Fail(LoadError why, const char* text) {
        error = why;
        message = text;
        return false;
    }
};

// Readers: list the sheet names, then fill one sheet on demand.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual std::vector<std::string> SheetNames() = 0;
    virtual bool LoadSheet(int index, SheetData& sheet, SheetLoad& load) = 0;
    virtual bool Date1904() const { return false; }
};

std::unique_ptr<SheetSource> OpenXls(const QString& path, LoadError& error, std::string& message);
std::unique_ptr<SheetSource> OpenXlsx(const QString& path, LoadError& error, std::string& message);

// Writers: true when the whole file was written.
bool SaveXls(const QString& path, const std::vector<const SheetData*>& sheets,
             const BookFormats& formats, std::string& message);
bool SaveXlsx(const QString& path, const std::vector<const SheetData*>& sheets,
              const BookFormats& formats, std::string& message);

} // namespace xl::detail
