// Reading .xls books: the cells of BIFF8 worksheets from the "Workbook" stream of a compound
// document. The file comes from outside, so every length is checked against the bytes that
// are there; a sheet costs memory for the cells it holds, never for the size it claims.
#include "import/CompoundFile.h"
#include "import/XlBookData.h"
#include "import/XlNumberFormat.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace xl::detail {

namespace {

enum Record : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kXf = 0x00E0,
    kMergedCells = 0x00E5,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

constexpr int kMaxRows = 65536;
constexpr int kMaxCols = 256;

std::uint16_t U16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      (static_cast<unsigned char>(p[1]) << 8));
}

std::uint32_t U32(const char* p) {
    return static_cast<std::uint32_t>(U16(p)) | (static_cast<std::uint32_t>(U16(p + 2)) << 16);
}

double F64(const char* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(p[i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double FromRk(std::uint32_t rk) {
    double value;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100 : value;
}

struct RecordView {
    std::uint16_t type = 0;
    const char* data = nullptr;
    std::uint16_t size = 0;
};

// The records of the stream from a position; each record's length is checked against the
// stream.
class RecordCursor {
public:
    RecordCursor(const QByteArray& stream, qsizetype at) : m_stream(stream), m_at(at) {}

    bool Next(RecordView& record) {
        if (m_at < 0 || m_at + 4 > m_stream.size())
            return false;
        const char* p = m_stream.constData() + m_at;
        record.type = U16(p);
        record.size = U16(p + 2);
        if (m_at + 4 + record.size > m_stream.size())
            return false;
        record.data = p + 4;
        m_at += 4 + record.size;
        return true;
    }
    qsizetype At() const { return m_at; }
    // The next record without moving past it.
    bool Peek(RecordView& record) {
        const qsizetype at = m_at;
        const bool ok = Next(record);
        m_at = at;
        return ok;
    }

private:
    const QByteArray& m_stream;
    qsizetype m_at;
};

// Text that may run on into CONTINUE records: at each record boundary inside the characters,
// a new option byte says whether they go on as one or two bytes each.
class ContinuedText {
public:
    ContinuedText(RecordCursor& cursor, const RecordView& first) : m_cursor(cursor) {
        m_data = first.data;
        m_left = first.size;
    }

    bool Bytes(std::size_t count, std::string* into = nullptr) {
        while (count > 0) {
            if (m_left == 0 && !NextPiece())
                return false;
            const std::size_t n = std::min<std::size_t>(count, m_left);
            if (into)
                into->append(m_data, n);
            m_data += n;
            m_left -= n;
            count -= n;
        }
        return true;
    }
    bool U8(std::uint8_t& v) {
        std::string b;
        if (!Bytes(1, &b))
            return false;
        v = static_cast<std::uint8_t>(b[0]);
        return true;
    }
    bool U16(std::uint16_t& v) {
        std::string b;
        if (!Bytes(2, &b))
            return false;
        v = detail::U16(b.data());
        return true;
    }
    bool U32(std::uint32_t& v) {
        std::string b;
        if (!Bytes(4, &b))
            return false;
        v = detail::U32(b.data());
        return true;
    }

    // An XLUnicodeString body after its character count: options, runs and extras skipped.
    // `folded` tells whether a letter the code page lacks was read as its nearest.
    bool String(std::size_t length, std::string& text, bool* folded = nullptr) {
        std::uint8_t options = 0;
        if (!U8(options))
            return false;
        std::uint16_t runs = 0;
        std::uint32_t extra = 0;
        if ((options & 0x08) && !U16(runs))
            return false;
        if ((options & 0x04) && !U32(extra))
            return false;
        bool wide = options & 0x01;
        text.clear();
        text.reserve(std::min<std::size_t>(length, m_left + 8224));
        // Characters the code page holds go straight into the text; from the first it lacks on,
        // the characters are kept to be read as their nearest at the end.
        std::u16string units;
        std::size_t count = 0;
        auto add = [&](char16_t unit) {
            ++count;
            if (units.empty()) {
                const char byte = platform::ToWin1252Char(unit);
                if (byte != '?' || unit == u'?') {
                    text.push_back(byte);
                    return;
                }
                units = platform::FromWin1252(text).toStdU16String();
            }
            units.push_back(unit);
        };
        while (count < length) {
            if (m_left == 0) {
                if (!NextPiece() || !U8(options))
                    return false;
                wide = options & 0x01;
                continue;
            }
            if (wide) {
                if (m_left < 2)
                    return false;
                add(static_cast<char16_t>(detail::U16(m_data)));
                m_data += 2;
                m_left -= 2;
            } else {
                add(static_cast<unsigned char>(*m_data));
                ++m_data;
                --m_left;
            }
        }
        if (folded)
            *folded = false;
        if (!units.empty())
            text = Utf16ToWin1252(units, folded);
        return Bytes(static_cast<std::size_t>(runs) * 4) && Bytes(extra);
    }

private:
    bool NextPiece() {
        RecordView record;
        if (!m_cursor.Peek(record) || record.type != kContinue)
            return false;
        m_cursor.Next(record);
        m_data = record.data;
        m_left = record.size;
        return true;
    }

    RecordCursor& m_cursor;
    const char* m_data = nullptr;
    std::size_t m_left = 0;
};

struct SheetEntry {
    std::string name;
    std::uint32_t offset = 0;
    bool worksheet = true;
};

class XlsSource final : public SheetSource {
public:
    explicit XlsSource(QByteArray stream) : m_stream(std::move(stream)) {}

    // Reads the workbook globals; false for a stream that holds no BIFF8 workbook.
    bool Open(LoadError& error, std::string& message) {
        RecordCursor cursor(m_stream, 0);
        RecordView record;
        if (!cursor.Next(record) || record.type != kBof || record.size < 4 ||
            U16(record.data) != 0x0600) {
            error = LoadError::Unreadable;
            message = "the file is damaged or is no .xls workbook of Excel 97 or later";
            return false;
        }
        std::map<int, std::string> customCodes;
        std::map<int, bool> customFolded;
        std::vector<int> xfFormats;
        while (cursor.Next(record) && record.type != kEof) {
            const char* d = record.data;
            switch (record.type) {
            case kFilePass:
                error = LoadError::Password;
                message = "the workbook is protected by a password";
                return false;
            case kDateMode:
                m_date1904 = record.size >= 2 && U16(d) == 1;
                break;
            case kBoundSheet:
                if (record.size >= 8) {
                    SheetEntry sheet;
                    sheet.offset = U32(d);
                    sheet.worksheet = static_cast<unsigned char>(d[5]) == 0;
                    ShortName(d + 6, record.size - 6, sheet.name);
                    m_sheets.push_back(std::move(sheet));
                }
                break;
            case kFormat:
                if (record.size >= 5) {
                    ContinuedText text(cursor, record);
                    std::uint16_t id = 0, length = 0;
                    std::string code;
                    bool folded = false;
                    if (text.U16(id) && text.U16(length) && text.String(length, code, &folded)) {
                        customCodes[id] = code;
                        customFolded[id] = folded;
                    }
                }
                break;
            case kXf:
                if (record.size >= 4)
                    xfFormats.push_back(U16(d + 2));
                break;
            case kSst:
                ReadSst(cursor, record);
                break;
            default:
                break;
            }
        }
        std::map<int, std::pair<NumberLook, std::uint32_t>> formats;
        for (const int format : xfFormats) {
            auto known = formats.find(format);
            if (known == formats.end()) {
                const auto custom = customCodes.find(format);
                const char* builtIn = BuiltInFormatCode(format);
                const std::pair<NumberLook, std::uint32_t> look =
                    custom != customCodes.end()
                        ? std::pair{NumberLookOfFormatCode(custom->second),
                                    m_formatCodes.Add(custom->second)}
                        : std::pair{NumberLookOfFormatId(format),
                                    builtIn ? m_formatCodes.Add(builtIn) : 0u};
                known = formats.emplace(format, look).first;
            }
            m_xfLooks.push_back(known->second.first);
            m_xfFormats.push_back(known->second.second);
            m_xfFolded.push_back(customFolded.count(format) && customFolded[format]);
        }
        return true;
    }

    std::vector<std::string> SheetNames() override {
        std::vector<std::string> names;
        for (const SheetEntry& sheet : m_sheets)
            names.push_back(sheet.name);
        return names;
    }
    bool Date1904() const override { return m_date1904; }

    bool LoadSheet(int index, SheetData& sheet, SheetLoad& load) override {
        if (index < 0 || index >= static_cast<int>(m_sheets.size()))
            return load.Fail(LoadError::Unreadable, "the workbook has no such sheet");
        if (!m_sheets[index].worksheet)
            return true; // a chart or macro sheet holds no cells to import
        sheet.formatCodes = &m_formatCodes.codes;
        // a number's format may hold letters read as their nearest (PutNumber)
        sheet.anyFolded = sheet.anyFolded ||
                          std::find(m_xfFolded.begin(), m_xfFolded.end(), true) != m_xfFolded.end();
        RecordCursor cursor(m_stream, static_cast<qsizetype>(m_sheets[index].offset));
        RecordView record;
        if (!cursor.Next(record) || record.type != kBof)
            return load.Fail(LoadError::Unreadable, "the sheet could not be read");
        const int maxCols = std::min(load.maxColumns, kMaxCols);
        // Read row by row, a row is handed over when a cell of a later row comes and then
        // dropped with its texts.
        const bool byRow = static_cast<bool>(load.onRow);
        int current = -1;
        bool halt = false;
        std::vector<CellRange> merges;
        auto handOver = [&]() {
            if (current < 0 || current >= static_cast<int>(sheet.rows.size()))
                return;
            std::vector<CellData>& cells = sheet.rows[static_cast<std::size_t>(current)];
            if (!cells.empty() && !load.onRow(current)) {
                load.stopped = true;
                halt = true;
            }
            std::vector<CellData>().swap(cells);
            sheet.strings.clear();
        };
        auto put = [&](int row, int col) -> CellData* {
            if (row >= kMaxRows || col >= maxCols || halt)
                return nullptr;
            if (byRow && row != current) {
                if (row < current) {
                    load.outOfOrder = true;
                    halt = true;
                    return nullptr;
                }
                handOver();
                if (halt)
                    return nullptr;
                current = row;
            }
            return &sheet.Put(row, col);
        };
        std::uint64_t records = 0;
        while (!halt && cursor.Next(record) && record.type != kEof) {
            if (byRow && load.onBytes && (++records & 0xFFF) == 0)
                load.onBytes(static_cast<std::uint64_t>(cursor.At()),
                             static_cast<std::uint64_t>(m_stream.size()));
            const char* d = record.data;
            if (record.type == kMergedCells) {
                ReadMergedCells(record, maxCols, merges);
                // The ranges come after the rows they fill: a sheet read row by row is read
                // again whole.
                if (byRow && std::any_of(merges.begin(), merges.end(), [](const CellRange& r) {
                        return r.FillsDataRows();
                    })) {
                    load.outOfOrder = true;
                    halt = true;
                }
                continue;
            }
            if (record.size < 6)
                continue;
            const int row = U16(d);
            const int col = U16(d + 2);
            const int xf = U16(d + 4);
            switch (record.type) {
            case kNumber:
                if (record.size >= 14)
                    PutNumber(put(row, col), F64(d + 6), xf);
                break;
            case kRk:
                if (record.size >= 10)
                    PutNumber(put(row, col), FromRk(U32(d + 6)), xf);
                break;
            case kMulRk:
                // row, first column, then (format, value) pairs and the last column
                for (int i = 0; 4 + i * 6 + 6 + 2 <= record.size; ++i)
                    PutNumber(put(row, col + i), FromRk(U32(d + 4 + i * 6 + 2)),
                              U16(d + 4 + i * 6));
                break;
            case kLabelSst:
                if (record.size >= 10) {
                    const std::uint32_t id = U32(d + 6);
                    PutText(sheet, put(row, col), id < m_sst.size() ? m_sst[id] : std::string(),
                            id < m_sstFolded.size() && m_sstFolded[id]);
                }
                break;
            case kLabel:
                if (record.size >= 9) {
                    ContinuedText text(cursor, record);
                    std::string value;
                    bool folded = false;
                    if (text.Bytes(6) && ReadLongString(text, value, &folded))
                        PutText(sheet, put(row, col), value, folded);
                }
                break;
            case kBoolErr:
                if (record.size >= 8) {
                    if (CellData* cell = put(row, col)) {
                        const bool error = d[7] != 0;
                        cell->type = error ? CELLTYPE_ERROR : CELLTYPE_BOOLEAN;
                        cell->number = error ? static_cast<unsigned char>(d[6])
                                             : (d[6] != 0 ? 1 : 0);
                    }
                }
                break;
            case kFormula:
                if (record.size >= 20)
                    ReadFormula(cursor, sheet, put(row, col), record, xf);
                break;
            default:
                break;
            }
        }
        if (byRow && !halt)
            handOver();
        if (!byRow)
            sheet.FillMerged(merges);
        return !halt;
    }

private:
    static void ShortName(const char* p, int size, std::string& name) {
        if (size < 2)
            return;
        const int length = static_cast<unsigned char>(p[0]);
        const bool wide = p[1] & 0x01;
        for (int i = 0; i < length; ++i) {
            const int at = 2 + i * (wide ? 2 : 1);
            if (at + (wide ? 2 : 1) > size)
                break;
            name.push_back(platform::ToWin1252Char(
                wide ? static_cast<char16_t>(U16(p + at)) : static_cast<unsigned char>(p[at])));
        }
    }

    static bool ReadLongString(ContinuedText& text, std::string& value, bool* folded = nullptr) {
        std::uint16_t length = 0;
        return text.U16(length) && text.String(length, value, folded);
    }

    // A MERGEDCELLS record: a count, then the first and last row and column of each range.
    static void ReadMergedCells(const RecordView& record, int maxCols,
                                std::vector<CellRange>& merges) {
        if (record.size < 2)
            return;
        const int count = U16(record.data);
        for (int i = 0; i < count && 2 + (i + 1) * 8 <= record.size; ++i) {
            const char* p = record.data + 2 + i * 8;
            CellRange range{U16(p), U16(p + 2), U16(p + 4), U16(p + 6)};
            if (range.lastRow < range.firstRow || range.lastCol < range.firstCol ||
                range.firstCol >= maxCols)
                continue;
            merges.push_back(range);
        }
    }

    // The shared strings: counts from the file size nothing; each string is read as far as
    // its bytes exist.
    void ReadSst(RecordCursor& cursor, const RecordView& record) {
        ContinuedText text(cursor, record);
        std::uint32_t total = 0, unique = 0;
        if (!text.U32(total) || !text.U32(unique))
            return;
        for (std::uint32_t i = 0; i < unique; ++i) {
            std::string value;
            bool folded = false;
            if (!ReadLongString(text, value, &folded))
                return;
            m_sst.push_back(std::move(value));
            m_sstFolded.push_back(folded);
        }
    }

    // The token that ends a formula's tokens, trailing spaces and parentheses passed over; 0
    // for tokens this does not walk (a shared formula, ones cut short).
    static std::uint8_t LastToken(const char* p, std::size_t size, std::uint16_t* function) {
        std::uint8_t last = 0;
        for (std::size_t at = 0; at < size;) {
            const std::uint8_t token = static_cast<std::uint8_t>(p[at++]);
            std::size_t length = 0;
            if (token == 0x17) { // a text: its length, options, characters
                if (at + 2 > size)
                    return 0;
                length = 2 + static_cast<unsigned char>(p[at]) * (p[at + 1] & 0x01 ? 2 : 1);
            } else if (token == 0x19) { // an attribute: CHOOSE carries its jump table
                if (at + 3 > size)
                    return 0;
                length = 3 + (p[at] & 0x04 ? 2 * (U16(p + at + 1) + 1) : 0);
                if (!(p[at] & 0x10)) { // all but SUM leave the last token as it was
                    at += length;
                    continue;
                }
            } else if (token >= 0x03 && token <= 0x16) {
                length = 0;
                if (token == 0x15) // parentheses
                    continue;
            } else {
                static constexpr std::uint8_t kSizes[] = {
                    // 0x1C to 0x1F: error, Boolean, integer, number
                    1, 1, 2, 8,
                    // 0x20 to 0x3D by the token's base: array, function, function with a count,
                    // name, reference, area, memory areas, errors, relative, 0x2E to 0x38 unused,
                    // external name, references to other sheets
                    7, 2, 3, 4, 4, 8, 6, 6, 6, 2, 4, 8, 4, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6,
                    10, 6, 10};
                const std::uint8_t base = token >= 0x20 ? ((token - 0x20) & 0x1F) + 0x20 : token;
                if (base < 0x1C || base > 0x3D || kSizes[base - 0x1C] == 0)
                    return 0;
                length = kSizes[base - 0x1C];
                if (at + length > size)
                    return 0;
                if (base == 0x21)
                    *function = U16(p + at);
                else if (base == 0x22)
                    *function = U16(p + at + 1) & 0x7FFF;
            }
            at += length;
            last = token >= 0x20 ? ((token - 0x20) & 0x1F) + 0x20 : token;
        }
        return last;
    }

    // Whether the formula's last operation makes text (FormulaMakesText).
    static bool TokensMakeText(const RecordView& record) {
        if (record.size < 22)
            return false;
        const std::size_t size = std::min<std::size_t>(U16(record.data + 20), record.size - 22u);
        std::uint16_t function = 0;
        switch (LastToken(record.data + 22, size, &function)) {
        case 0x08: // &
        case 0x17: // a text
            return true;
        case 0x21:
        case 0x22: {
            // the binary format's numbers of the text functions
            static const std::map<std::uint16_t, const char*> kNames = {
                {13, "DOLLAR"},    {14, "FIXED"},        {30, "REPT"},    {31, "MID"},
                {48, "TEXT"},      {111, "CHAR"},        {112, "LOWER"},  {113, "UPPER"},
                {114, "PROPER"},   {115, "LEFT"},        {116, "RIGHT"},  {118, "TRIM"},
                {119, "REPLACE"},  {120, "SUBSTITUTE"},  {130, "T"},      {162, "CLEAN"},
                {207, "REPLACEB"}, {208, "LEFTB"},       {209, "RIGHTB"}, {210, "MIDB"},
                {219, "ADDRESS"},  {336, "CONCATENATE"}, {354, "ROMAN"},  {368, "BAHTTEXT"}};
            return kNames.count(function) != 0;
        }
        default:
            return false;
        }
    }

    static void PutNoResult(CellData* cell) {
        cell->type = CELLTYPE_ERROR;
        cell->number = kErrorCodeNoResult;
    }

    void ReadFormula(RecordCursor& cursor, SheetData& sheet, CellData* cell,
                     const RecordView& record, int xf) {
        if (!cell)
            return;
        const char* result = record.data + 6;
        if (U16(result + 6) != 0xFFFF) {
            // a number kept for a formula that makes text is no result of it
            if (TokensMakeText(record))
                PutNoResult(cell);
            else
                PutNumber(cell, F64(result), xf);
            return;
        }
        switch (static_cast<unsigned char>(result[0])) {
        case 0: { // the text follows in a STRING record
            RecordView next;
            std::string value;
            bool folded = false;
            if (cursor.Peek(next) && next.type == kString) {
                cursor.Next(next);
                ContinuedText text(cursor, next);
                if (ReadLongString(text, value, &folded)) {
                    PutText(sheet, cell, value, folded);
                    break;
                }
            }
            PutNoResult(cell);
            break;
        }
        case 1:
            cell->type = CELLTYPE_BOOLEAN;
            cell->number = result[2] != 0 ? 1 : 0;
            break;
        case 2:
            cell->type = CELLTYPE_ERROR;
            cell->number = static_cast<unsigned char>(result[2]);
            break;
        case 3:
            PutText(sheet, cell, std::string());
            break;
        default:
            break;
        }
    }

    void PutNumber(CellData* cell, double value, int xf) {
        if (!cell)
            return;
        cell->type = CELLTYPE_NUMBER;
        cell->number = value;
        const NumberLook look = xf >= 0 && xf < static_cast<int>(m_xfLooks.size())
                                    ? m_xfLooks[xf]
                                    : NumberLook::Plain;
        cell->date = look == NumberLook::Date;
        cell->percent = look == NumberLook::Percent;
        cell->numFormat =
            xf >= 0 && xf < static_cast<int>(m_xfFormats.size()) ? m_xfFormats[xf] : 0;
        cell->folded = xf >= 0 && xf < static_cast<int>(m_xfFolded.size()) && m_xfFolded[xf];
    }

    static void PutText(SheetData& sheet, CellData* cell, const std::string& value,
                        bool folded = false) {
        if (!cell)
            return;
        cell->type = CELLTYPE_STRING;
        cell->folded = folded;
        sheet.anyFolded = sheet.anyFolded || folded;
        cell->text = static_cast<std::uint32_t>(sheet.strings.size());
        sheet.strings.push_back(value);
    }

    QByteArray m_stream;
    std::vector<SheetEntry> m_sheets;
    std::vector<std::string> m_sst;
    std::vector<bool> m_sstFolded;
    std::vector<NumberLook> m_xfLooks; // per XF record
    FormatCodes m_formatCodes;
    std::vector<std::uint32_t> m_xfFormats; // per XF record: index into m_formatCodes
    std::vector<bool> m_xfFolded; // per XF record: its format's letters read as their nearest
    bool m_date1904 = false;
};

} // namespace

std::unique_ptr<SheetSource> OpenXls(const QString& path, LoadError& error, std::string& message) {
    if (!QFileInfo(path).isFile()) {
        error = LoadError::NotFound;
        message = "the file does not exist";
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = LoadError::Unreadable;
        message = "the file could not be opened";
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    QByteArray stream;
    const CompoundRead read = ReadCompoundStream(bytes, {"Workbook", "Book"}, stream);
    if (read != CompoundRead::Ok) {
        error = LoadError::Unreadable;
        message = "the file is damaged or is no .xls workbook";
        return nullptr;
    }
    auto source = std::make_unique<XlsSource>(std::move(stream));
    if (!source->Open(error, message))
        return nullptr;
    return source;
}

} // namespace xl::detail
