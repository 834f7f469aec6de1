#include "import/XlBook.h"

#include "import/XlBookData.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <QList>
#include <QString>

#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace xl::detail {

CellData& SheetData::Put(int row, int col) {
    row -= firstRow;
    if (row >= static_cast<int>(rows.size()))
        rows.resize(row + 1);
    auto& cells = rows[row];
    if (col >= static_cast<int>(cells.size())) {
        // A new row is as wide as the one before it, as a sheet's rows usually are: growing
        // it cell by cell would copy each row several times.
        if (cells.empty() && row > 0)
            cells.reserve(std::max<std::size_t>(rows[row - 1].size(), col + 1));
        cells.resize(col + 1);
    }
    return cells[col];
}

int SheetData::LastRow() const {
    for (int row = static_cast<int>(rows.size()); row > 0; --row) {
        for (const CellData& cell : rows[row - 1]) {
            if (cell.type != CELLTYPE_EMPTY)
                return firstRow + row;
        }
    }
    return 0;
}

namespace {

// Functions whose result is always text.
constexpr std::string_view kTextFunctions[] = {
    "ADDRESS",     "BAHTTEXT",   "BASE",      "CHAR",       "CLEAN",    "CONCAT",
    "CONCATENATE", "DOLLAR",     "FIXED",     "LEFT",       "LEFTB",    "LOWER",
    "MID",         "MIDB",       "PROPER",    "REPLACE",    "REPLACEB", "REPT",
    "RIGHT",       "RIGHTB",     "ROMAN",     "SUBSTITUTE", "T",        "TEXT",
    "TEXTJOIN",    "TEXTBEFORE", "TEXTAFTER", "TRIM",       "UNICHAR",  "UPPER",
};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == y;
           });
}

// From an opening quote (" or ') to the closing one; a doubled quote stands for itself.
std::size_t PastQuoted(std::string_view text, std::size_t at) {
    const char quote = text[at];
    for (++at; at < text.size(); ++at) {
        if (text[at] != quote)
            continue;
        if (at + 1 < text.size() && text[at + 1] == quote)
            ++at;
        else
            return at + 1;
    }
    return at;
}

bool IsTextFunction(std::string_view name) {
    // functions newer than the binary format carry a prefix in the XML one
    for (const std::string_view prefix : {"_XLFN.", "_XLWS."})
        if (name.size() > prefix.size() && SameLetters(name.substr(0, prefix.size()), prefix))
            name.remove_prefix(prefix.size());
    return std::any_of(std::begin(kTextFunctions), std::end(kTextFunctions),
                       [name](std::string_view text) { return SameLetters(name, text); });
}

} // namespace

bool FormulaMakesText(std::string_view formula) {
    while (!formula.empty() && (formula.front() == '=' || formula.front() == ' '))
        formula.remove_prefix(1);
    while (!formula.empty() && (formula.back() == ' ' || formula.back() == '\n'))
        formula.remove_suffix(1);
    if (formula.empty())
        return false;
    int depth = 0;
    bool joins = false;
    // where the first bracket at the top closes; the whole formula is one call when it is last
    std::size_t firstClose = std::string_view::npos;
    for (std::size_t at = 0; at < formula.size();) {
        const char c = formula[at];
        if (c == '"' || c == '\'') {
            at = PastQuoted(formula, at);
            continue;
        }
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0 && firstClose == std::string_view::npos)
                firstClose = at;
        } else if (depth == 0 && (c == '=' || c == '<' || c == '>'))
            return false; // a comparison makes TRUE or FALSE
        else if (depth == 0 && c == '&')
            joins = true;
        ++at;
    }
    if (joins)
        return true;
    if (formula.front() == '"')
        return PastQuoted(formula, 0) == formula.size();
    const std::size_t open = formula.find('(');
    return open != std::string_view::npos && firstClose == formula.size() - 1 &&
           IsTextFunction(formula.substr(0, open));
}

void SheetData::FillMerged(const std::vector<CellRange>& ranges) {
    if (ranges.empty())
        return;
    const int lastRow = LastRow();
    // Ranges that overlap, or cover a whole sheet, cost at most as many cells as the sheet
    // holds already.
    std::size_t held = 0;
    for (const auto& cells : rows)
        held += cells.size();
    std::size_t budget = std::max<std::size_t>(held, std::size_t{1} << 16);
    for (const CellRange& range : ranges) {
        const CellData* first = Cell(range.firstRow, range.firstCol);
        if (!first || first->type == CELLTYPE_EMPTY || first->type == CELLTYPE_BLANK)
            continue;
        const CellData value = *first;
        for (int row = std::max(range.firstRow, firstRow); row <= range.lastRow && row < lastRow;
             ++row) {
            if (row != range.firstRow) {
                if (budget-- == 0)
                    return;
                Put(row, range.firstCol) = value;
            }
            // the sheet shows the range's other columns empty, whatever they hide
            if (row < firstRow || row - firstRow >= static_cast<int>(rows.size()))
                continue;
            auto& cells = rows[static_cast<std::size_t>(row - firstRow)];
            const int end = std::min(range.lastCol + 1, static_cast<int>(cells.size()));
            for (int col = range.firstCol + 1; col < end; ++col) {
                if (budget-- == 0)
                    return;
                cells[static_cast<std::size_t>(col)] = CellData();
            }
        }
    }
}

int SheetData::LastCol() const {
    int last = 0;
    for (const auto& cells : rows) {
        for (int col = static_cast<int>(cells.size()); col > last; --col) {
            if (cells[col - 1].type != CELLTYPE_EMPTY) {
                last = col;
                break;
            }
        }
    }
    return last;
}

std::uint32_t FormatCodes::Add(const std::string& code) {
    if (code.empty() || code == "General")
        return 0;
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found != codes.end())
        return static_cast<std::uint32_t>(found - codes.begin());
    codes.push_back(code);
    return static_cast<std::uint32_t>(codes.size() - 1);
}

bool IsDateFormatId(int id) {
    // 27 to 36 and 50 to 58: the dates and times of East Asian settings
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool IsDateFormatCode(const std::string& code) {
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (bracket) {
            if (c == ']')
                bracket = false;
            // elapsed-time sections such as [h] still show times
            else if (c == 'h' || c == 'H' || c == 'm' || c == 'M' || c == 's' || c == 'S') {
                if (i > 0 && code[i - 1] == '[')
                    return true;
            }
            continue;
        }
        switch (c) {
        case '"':
            quoted = true;
            break;
        case '[':
            bracket = true;
            break;
        case '\\':
        case '_':
        case '*':
            ++i;
            break;
        case 'd':
        case 'D':
        case 'm':
        case 'M':
        case 'y':
        case 'Y':
        case 'h':
        case 'H':
        case 's':
        case 'S':
            return true;
        default:
            break;
        }
    }
    return false;
}

NumberLook NumberLookOfFormatId(int id) {
    if (IsDateFormatId(id))
        return NumberLook::Date;
    return id == 9 || id == 10 ? NumberLook::Percent : NumberLook::Plain;
}

NumberLook NumberLookOfFormatCode(const std::string& code) {
    if (IsDateFormatCode(code))
        return NumberLook::Date;
    return ScanFormatCode(code, [&](std::size_t i) { return code[i] == '%'; })
               ? NumberLook::Percent
               : NumberLook::Plain;
}

namespace {

// Days from 1 January 1970 to a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 30 December 1899, day 0 of the 1900 system from 1 March 1900 on.
const long long kEpoch1900 = DaysFromCivil(1899, 12, 30);
const long long kEpoch1904 = DaysFromCivil(1904, 1, 1);
constexpr double kLastSerial = 2958466.0; // 1 January 10000

} // namespace

double SerialFromDate(int year, int month, int day) {
    const long long days = DaysFromCivil(year, month, day) - kEpoch1900;
    // before 1 March 1900 the system counts the phantom 29 February one day short
    return static_cast<double>(days < 61 ? days - 1 : days);
}

bool UnpackSerial(double value, bool date1904, int& year, int& month, int& day, double& fraction) {
    if (!std::isfinite(value) || value < 0 || value >= kLastSerial)
        return false;
    const double whole = std::floor(value);
    fraction = value - whole;
    const long long serial = static_cast<long long>(whole);
    if (date1904) {
        CivilFromDays(kEpoch1904 + serial, year, month, day);
        return true;
    }
    if (serial == 60) {
        year = 1900;
        month = 2;
        day = 29;
        return true;
    }
    if (serial == 0) {
        year = 1900;
        month = 1;
        day = 0;
        return true;
    }
    CivilFromDays(kEpoch1900 + (serial < 60 ? serial + 1 : serial), year, month, day);
    return true;
}

namespace {

// Letters and marks that no decomposition takes to a character of the code page.
struct Nearest {
    char32_t code;
    const char* text;
};
constexpr Nearest kNearest[] = {
    {0x0110, "D"},  {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"}, {0x0131, "i"}, {0x0138, "k"},
    {0x013F, "L"},  {0x0140, "l"}, {0x0141, "L"}, {0x0142, "l"}, {0x014A, "N"}, {0x014B, "n"},
    {0x0166, "T"},  {0x0167, "t"}, {0x0180, "b"}, {0x0189, "D"}, {0x0197, "I"}, {0x01B5, "Z"},
    {0x01B6, "z"},  {0x0237, "j"}, {0x0268, "i"}, {0x02BB, "'"}, {0x02BC, "'"}, {0x1E9E, "SS"},
    {0x2010, "-"},  {0x2011, "-"}, {0x2012, "-"}, {0x2015, "-"}, {0x2032, "'"}, {0x2033, "\""},
    {0x2212, "-"},
};

const char* NearestOf(char32_t code) {
    for (const Nearest& entry : kNearest)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

// The code page's byte of a character, or 0 when it has none.
char ByteOf(char32_t code) {
    if (code >= 0x10000)
        return 0;
    const char byte = platform::ToWin1252Char(static_cast<char16_t>(code));
    return byte != '?' || code == U'?' ? byte : 0;
}

bool IsMark(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// A character the code page lacks: its nearest letter, or the letters of its compatibility
// decomposition without their marks ("e" for "ễ", "fi" for the ligature); "?" for what has
// neither, nothing for a mark left on its own.
void AppendNearest(std::string& out, char32_t code) {
    if (const char* nearest = NearestOf(code)) {
        out += nearest;
        return;
    }
    const QString parts = QString::fromUcs4(&code, 1).normalized(QString::NormalizationForm_KD);
    for (const char32_t part : parts.toUcs4()) {
        if (IsMark(part))
            continue;
        if (const char byte = ByteOf(part))
            out += byte;
        else if (const char* nearest = NearestOf(part))
            out += nearest;
        else
            out += '?';
    }
}

std::string FoldToWin1252(const QString& text, bool* folded) {
    // A letter typed as a base letter and its marks comes together first, so that "e" and an
    // acute stay the code page's "\xE9".
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::string out;
    out.reserve(static_cast<std::size_t>(composed.size()));
    bool changed = false;
    for (const char32_t code : composed.toUcs4()) {
        if (const char byte = ByteOf(code)) {
            out += byte;
            continue;
        }
        changed = true;
        AppendNearest(out, code);
    }
    if (folded)
        *folded = changed;
    return out;
}

} // namespace

std::string Utf8ToWin1252(const char* text, std::size_t length, bool* folded) {
    if (folded)
        *folded = false;
    for (std::size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return FoldToWin1252(QString::fromUtf8(text, static_cast<qsizetype>(length)), folded);
    }
    return std::string(text, length);
}

std::string Utf16ToWin1252(const std::u16string& text, bool* folded) {
    if (folded)
        *folded = false;
    std::string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        const char byte = ByteOf(unit);
        if (!byte)
            return FoldToWin1252(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())),
                                 folded);
        out += byte;
    }
    return out;
}

std::string Win1252ToUtf8(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return platform::FromWin1252(text).toStdString();
    }
    return text;
}

namespace {

class FontImpl final : public Font {
public:
    explicit FontImpl(int index) : m_index(index) {}
    void setBold(bool bold) override { m_bold = bold; }
    bool bold() const override { return m_bold; }
    int index() const { return m_index; }

private:
    int m_index;
    bool m_bold = false;
};

class FormatImpl final : public Format {
public:
    explicit FormatImpl(int index) : m_index(index) {}
    void setFont(Font* font) override { m_font = static_cast<FontImpl*>(font); }
    void setBorderBottom(int style) override { m_data.borderBottom = style; }
    void setFillPattern(int pattern) override { m_data.fillPattern = pattern; }
    void setPatternForegroundColor(int color) override { m_data.patternColor = color; }
    void setNumFormat(int numFormat) override { m_data.numFormat = numFormat; }
    int index() const { return m_index; }
    FormatData Data() const {
        FormatData data = m_data;
        data.font = m_font ? m_font->index() : -1;
        return data;
    }

private:
    int m_index;
    FontImpl* m_font = nullptr;
    FormatData m_data;
};

class BookImpl;

class SheetImpl final : public Sheet {
public:
    SheetImpl(BookImpl& book, int index, std::string name, bool loaded)
        : m_book(book), m_index(index), m_loaded(loaded) {
        m_data.name = std::move(name);
    }
    const char* name() const override { return m_data.name.c_str(); }
    int lastRow() override { return Data().LastRow(); }
    int lastCol() override { return Data().LastCol(); }
    CellType cellType(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell ? static_cast<CellType>(cell->type) : CELLTYPE_EMPTY;
    }
    double readNum(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_NUMBER ? cell->number : 0.0;
    }
    bool readBool(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_BOOLEAN && cell->number != 0;
    }
    bool isFolded(int row, int col) override {
        const SheetData& data = Data();
        if (!data.anyFolded)
            return false;
        const CellData* cell = data.Cell(row, col);
        return cell && (cell->type == CELLTYPE_STRING || cell->type == CELLTYPE_NUMBER) &&
               cell->folded;
    }
    const char* readStr(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        if (!cell || cell->type != CELLTYPE_STRING)
            return nullptr;
        return m_data.Text(cell->text);
    }
    const char* readError(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_ERROR ? ErrorTextOfCode(static_cast<int>(cell->number))
                                                    : nullptr;
    }
    bool holdsNoResult(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_ERROR && cell->number == kErrorCodeNoResult;
    }
    bool isDate(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_NUMBER && cell->date;
    }
    bool isPercent(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        return cell && cell->type == CELLTYPE_NUMBER && cell->percent;
    }
    NumberShownAs numberShownAs(int row, int col) override {
        const CellData* cell = Data().Cell(row, col);
        if (!cell || cell->type != CELLTYPE_NUMBER)
            return NumberShownAs::Plain;
        return cell->date      ? NumberShownAs::Date
               : cell->percent ? NumberShownAs::Percent
                               : NumberShownAs::Plain;
    }
    const char* numFormat(int row, int col) override {
        const SheetData& data = Data();
        const CellData* cell = data.Cell(row, col);
        if (!cell || cell->type != CELLTYPE_NUMBER || cell->numFormat == 0 || !data.formatCodes ||
            cell->numFormat >= data.formatCodes->size())
            return nullptr;
        return (*data.formatCodes)[cell->numFormat].c_str();
    }
    int scanRows(const std::function<bool(int row)>& onRow,
                 const std::function<void(std::uint64_t, std::uint64_t)>& onBytes) override;
    bool countRowsFromNext(const std::vector<bool>& columns) override;
    bool countedRowHolds() const override { return m_scanning && m_scanning->rowHolds; }
    bool writeStr(int row, int col, const char* value, Format* format) override;
    bool writeNum(int row, int col, double value, Format* format) override;
    bool setCol(int colFirst, int colLast, double width, Format*, bool) override {
        if (colFirst < 0 || colLast < colFirst)
            return false;
        Data().widths.push_back({colFirst, colLast, width});
        return true;
    }

    SheetData& Data();

private:
    bool InRange(int row, int col) const;

    BookImpl& m_book;
    int m_index;
    bool m_loaded;
    SheetData m_data;
    SheetLoad* m_scanning = nullptr; // while scanRows runs
};

class BookImpl final : public Book {
public:
    explicit BookImpl(bool binary) : m_binary(binary) {}

    bool load(const QString& path) override {
        m_sheets.clear();
        m_source.reset();
        m_error = LoadError::None;
        m_message.clear();
        m_source =
            m_binary ? OpenXls(path, m_error, m_message) : OpenXlsx(path, m_error, m_message);
        if (!m_source)
            return false;
        const std::vector<std::string> names = m_source->SheetNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            m_sheets.push_back(
                std::make_unique<SheetImpl>(*this, static_cast<int>(i), names[i], false));
        return true;
    }
    int sheetCount() override { return static_cast<int>(m_sheets.size()); }
    Sheet* getSheet(int index) override {
        if (index < 0 || index >= sheetCount())
            return nullptr;
        return m_sheets[index].get();
    }
    Sheet* addSheet(const char* name, Sheet*) override {
        m_sheets.push_back(
            std::make_unique<SheetImpl>(*this, sheetCount(), name ? name : "", true));
        return m_sheets.back().get();
    }
    Font* addFont(Font*) override {
        m_fonts.push_back(std::make_unique<FontImpl>(static_cast<int>(m_fonts.size())));
        return m_fonts.back().get();
    }
    Format* addFormat(Format*) override {
        m_formats.push_back(std::make_unique<FormatImpl>(static_cast<int>(m_formats.size())));
        return m_formats.back().get();
    }
    bool dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute,
                    int* second, int* msec) override {
        int y = 0, m = 0, d = 0;
        double fraction = 0;
        if (!UnpackSerial(value, m_source && m_source->Date1904(), y, m, d, fraction))
            return false;
        long long ms = std::llround(fraction * 86400000.0);
        if (year)
            *year = y;
        if (month)
            *month = m;
        if (day)
            *day = d;
        if (hour)
            *hour = static_cast<int>(ms / 3600000);
        if (minute)
            *minute = static_cast<int>(ms / 60000 % 60);
        if (second)
            *second = static_cast<int>(ms / 1000 % 60);
        if (msec)
            *msec = static_cast<int>(ms % 1000);
        return true;
    }
    bool save(const QString& path) override {
        BookFormats formats;
        for (const auto& font : m_fonts)
            formats.fonts.push_back({font->bold()});
        for (const auto& format : m_formats)
            formats.formats.push_back(format->Data());
        std::vector<const SheetData*> sheets;
        for (const auto& sheet : m_sheets)
            sheets.push_back(&sheet->Data());
        m_message.clear();
        return m_binary ? SaveXls(path, sheets, formats, m_message)
                        : SaveXlsx(path, sheets, formats, m_message);
    }
    bool isDate1904() const override { return m_source && m_source->Date1904(); }
    void release() override { delete this; }
    LoadError loadError() const override { return m_error; }
    const char* errorMessage() const override { return m_message.c_str(); }

    bool Binary() const { return m_binary; }
    int FormatCount() const { return static_cast<int>(m_formats.size()); }
    void setReadColumns(int count) override { m_readColumns = count; }
    void LoadSheet(int index, SheetData& data) {
        if (!m_source)
            return;
        SheetLoad load;
        load.maxColumns = m_readColumns;
        if (!m_source->LoadSheet(index, data, load)) {
            data.rows.clear();
            data.rows.shrink_to_fit();
            data.strings.clear();
            data.strings.shrink_to_fit();
            m_error = load.error == LoadError::None ? LoadError::Unreadable : load.error;
            m_message = load.message;
        }
    }

    int ScanSheet(int index, SheetData& data, SheetLoad& load) {
        if (!m_source)
            return 0;
        load.maxColumns = m_readColumns;
        if (m_source->LoadSheet(index, data, load))
            return 1;
        if (load.outOfOrder)
            return -1;
        if (!load.stopped) {
            m_error = load.error == LoadError::None ? LoadError::Unreadable : load.error;
            m_message = load.message;
        }
        return 0;
    }

private:
    bool m_binary;
    std::unique_ptr<SheetSource> m_source;
    std::vector<std::unique_ptr<SheetImpl>> m_sheets;
    std::vector<std::unique_ptr<FontImpl>> m_fonts;
    std::vector<std::unique_ptr<FormatImpl>> m_formats;
    LoadError m_error = LoadError::None;
    std::string m_message;
    int m_readColumns = 16384;
};

int SheetImpl::scanRows(const std::function<bool(int row)>& onRow,
                        const std::function<void(std::uint64_t, std::uint64_t)>& onBytes) {
    if (m_loaded)
        return -1;
    // While the rows stream in, the sheet's data holds only the row being handed over.
    m_loaded = true;
    SheetLoad load;
    load.onRow = onRow;
    load.onBytes = onBytes;
    m_scanning = &load;
    const int result = m_book.ScanSheet(m_index, m_data, load);
    m_scanning = nullptr;
    m_data.rows.clear();
    m_data.rows.shrink_to_fit();
    m_data.firstRow = 0;
    m_data.strings.clear();
    m_data.strings.shrink_to_fit();
    m_loaded = false;
    return result;
}

bool SheetImpl::countRowsFromNext(const std::vector<bool>& columns) {
    // the binary reader keeps each row's cells; its sheets are small
    if (!m_scanning || m_book.Binary())
        return false;
    m_scanning->countColumns = &columns;
    return true;
}

SheetData& SheetImpl::Data() {
    if (!m_loaded) {
        m_loaded = true;
        m_book.LoadSheet(m_index, m_data);
    }
    return m_data;
}

bool SheetImpl::InRange(int row, int col) const {
    if (row < 0 || col < 0)
        return false;
    // the binary format holds 65536 rows of 256 columns
    if (m_book.Binary())
        return row < 65536 && col < 256;
    return row < 1048576 && col < 16384;
}

bool SheetImpl::writeStr(int row, int col, const char* value, Format* format) {
    if (!InRange(row, col))
        return false;
    SheetData& data = Data();
    CellData& cell = data.Put(row, col);
    cell.type = CELLTYPE_STRING;
    cell.date = false;
    cell.percent = false;
    cell.folded = false;
    cell.format =
        format ? static_cast<std::uint16_t>(static_cast<FormatImpl*>(format)->index() + 1) : 0;
    cell.text = static_cast<std::uint32_t>(data.strings.size());
    data.strings.emplace_back(value ? value : "");
    return true;
}

bool SheetImpl::writeNum(int row, int col, double value, Format* format) {
    if (!InRange(row, col))
        return false;
    CellData& cell = Data().Put(row, col);
    cell.type = CELLTYPE_NUMBER;
    cell.folded = false;
    const auto* impl = static_cast<FormatImpl*>(format);
    cell.format = impl ? static_cast<std::uint16_t>(impl->index() + 1) : 0;
    const NumberLook look = impl ? NumberLookOfFormatId(impl->Data().numFormat) : NumberLook::Plain;
    cell.date = look == NumberLook::Date;
    cell.percent = look == NumberLook::Percent;
    cell.numFormat = 0;
    cell.number = value;
    return true;
}

} // namespace

} // namespace xl::detail

namespace xl {

namespace {

struct ErrorValue {
    int code;
    const char* text;
};

// The binary format's codes; the later values of the XML format get codes past them.
constexpr ErrorValue kErrorValues[] = {
    {0x00, "#NULL!"},  {0x07, "#DIV/0!"},       {0x0F, "#VALUE!"}, {0x17, "#REF!"},
    {0x1D, "#NAME?"},  {0x24, "#NUM!"},         {0x2A, "#N/A"},    {0x2B, "#GETTING_DATA"},
    {0x40, "#SPILL!"}, {0x41, "#CALC!"},        {0x42, "#FIELD!"}, {0x43, "#BLOCKED!"},
    {0x44, "#UNKNOWN!"}, {0x45, "#CONNECT!"},   {0x46, "#BUSY!"},
};

} // namespace

int ErrorCodeOfText(const char* text) {
    if (text)
        for (const ErrorValue& value : kErrorValues)
            if (std::strcmp(text, value.text) == 0)
                return value.code;
    return kErrorCodeOther;
}

const char* ErrorTextOfCode(int code) {
    for (const ErrorValue& value : kErrorValues)
        if (value.code == code)
            return value.text;
    return "#ERROR!";
}

Book* xlCreateBookA() {
    return new detail::BookImpl(true);
}
Book* xlCreateXMLBookA() {
    return new detail::BookImpl(false);
}

} // namespace xl
