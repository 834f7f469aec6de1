// Writing .xls books: BIFF8 records in a compound file of our own.
#include "import/CompoundFile.h"
#include "import/XlBookData.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"

#include <QString>

#include <cstring>
#include <unordered_map>

namespace xl::detail {

namespace {

constexpr int kMaxRecordData = 8224;

class Records {
public:
    void Add(std::uint16_t type, const QByteArray& data) {
        U16(m_out, type);
        U16(m_out, static_cast<std::uint16_t>(data.size()));
        m_out.append(data);
    }
    int Size() const { return static_cast<int>(m_out.size()); }
    QByteArray& Bytes() { return m_out; }

    static void U8(QByteArray& out, std::uint8_t v) { out.append(static_cast<char>(v)); }
    static void U16(QByteArray& out, std::uint16_t v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    }
    static void U32(QByteArray& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void F64(QByteArray& out, double v) {
        char bytes[8];
        std::memcpy(bytes, &v, 8);
        out.append(bytes, 8);
    }

private:
    QByteArray m_out;
};

// A text as BIFF8 keeps it: Latin-1 bytes when every character fits, else UTF-16LE.
struct BiffString {
    QString text;
    bool wide = false;
};

BiffString ToBiff(const std::string& win1252) {
    BiffString s{platform::FromWin1252(win1252), false};
    for (const QChar c : s.text) {
        if (c.unicode() > 0xFF) {
            s.wide = true;
            break;
        }
    }
    return s;
}

void AppendChars(QByteArray& out, const QString& text, int from, int count, bool wide) {
    for (int i = from; i < from + count; ++i) {
        const char16_t u = text[i].unicode();
        if (wide)
            Records::U16(out, u);
        else
            Records::U8(out, static_cast<std::uint8_t>(u));
    }
}

QByteArray ShortString(const std::string& win1252) {
    const BiffString s = ToBiff(win1252);
    const int count = std::min<int>(static_cast<int>(s.text.size()), 255);
    QByteArray out;
    Records::U8(out, static_cast<std::uint8_t>(count));
    Records::U8(out, s.wide ? 1 : 0);
    AppendChars(out, s.text, 0, count, s.wide);
    return out;
}

QByteArray Bof(std::uint16_t kind) {
    QByteArray d;
    Records::U16(d, 0x0600);
    Records::U16(d, kind);
    Records::U16(d, 0x0DBB);
    Records::U16(d, 0x07CC);
    Records::U32(d, 0);
    Records::U32(d, 0x06);
    return d;
}

QByteArray FontRecord(bool bold) {
    QByteArray d;
    Records::U16(d, 200);    // 10 points
    Records::U16(d, 0);      // attributes
    Records::U16(d, 0x7FFF); // automatic colour
    Records::U16(d, bold ? 700 : 400);
    Records::U16(d, 0); // escapement
    Records::U8(d, 0);  // underline
    Records::U8(d, 2);  // family: swiss
    Records::U8(d, 0);  // character set
    Records::U8(d, 0);
    d.append(ShortString("Arial"));
    return d;
}

QByteArray XfRecord(int font, int numFormat, bool style, const FormatData* format) {
    QByteArray d;
    Records::U16(d, static_cast<std::uint16_t>(font));
    Records::U16(d, static_cast<std::uint16_t>(numFormat));
    Records::U16(d, style ? 0xFFF5 : 0x0001);
    Records::U8(d, 0x20); // bottom-aligned
    Records::U8(d, 0);
    Records::U8(d, 0);
    Records::U8(d, style ? 0 : 0xFC); // every attribute group is this cell's own
    std::uint32_t border1 = 0, border2 = 0;
    std::uint16_t colours = 64 | (65 << 7);
    if (format) {
        if (format->borderBottom) {
            border1 |= static_cast<std::uint32_t>(format->borderBottom & 0x0F) << 12;
            border2 |= 8u << 7; // black bottom line
        }
        if (format->fillPattern) {
            border2 |= static_cast<std::uint32_t>(format->fillPattern & 0x3F) << 26;
            colours = static_cast<std::uint16_t>((format->patternColor & 0x7F) | (65 << 7));
        }
    }
    Records::U32(d, border1);
    Records::U32(d, border2);
    Records::U16(d, colours);
    return d;
}

// Shared strings, split over CONTINUE records without cutting a string header.
void WriteSst(Records& records, const std::vector<BiffString>& strings, std::uint32_t total) {
    QByteArray current;
    Records::U32(current, total);
    Records::U32(current, static_cast<std::uint32_t>(strings.size()));
    bool first = true;
    auto flush = [&]() {
        records.Add(first ? 0x00FC : 0x003C, current);
        first = false;
        current.clear();
    };
    for (const BiffString& s : strings) {
        const int length = static_cast<int>(s.text.size());
        const int charSize = s.wide ? 2 : 1;
        if (current.size() + 3 + std::min(length, 1) * charSize > kMaxRecordData)
            flush();
        Records::U16(current, static_cast<std::uint16_t>(length));
        Records::U8(current, s.wide ? 1 : 0);
        int done = 0;
        while (done < length) {
            const int room = (kMaxRecordData - static_cast<int>(current.size())) / charSize;
            if (room <= 0) {
                flush();
                Records::U8(current, s.wide ? 1 : 0);
                continue;
            }
            const int count = std::min(room, length - done);
            AppendChars(current, s.text, done, count, s.wide);
            done += count;
        }
    }
    flush();
}

} // namespace

bool SaveXls(const QString& path, const std::vector<const SheetData*>& sheets,
             const BookFormats& formats, std::string& message) {
    // Shared strings: one entry per distinct text.
    std::vector<BiffString> strings;
    std::unordered_map<std::string, std::uint32_t> stringIndex;
    std::uint32_t totalStrings = 0;
    std::vector<std::vector<std::uint32_t>> sheetStringIds(sheets.size());
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        auto& ids = sheetStringIds[s];
        ids.resize(sheets[s]->strings.size());
        for (std::size_t i = 0; i < sheets[s]->strings.size(); ++i) {
            const std::string& text = sheets[s]->strings[i];
            if (text.empty())
                continue;
            auto [it, added] =
                stringIndex.try_emplace(text, static_cast<std::uint32_t>(strings.size()));
            if (added)
                strings.push_back(ToBiff(text.size() > 32767 ? text.substr(0, 32767) : text));
            ids[i] = it->second;
        }
        for (const auto& row : sheets[s]->rows) {
            for (const CellData& cell : row)
                totalStrings +=
                    cell.type == CELLTYPE_STRING && !sheets[s]->strings[cell.text].empty();
        }
    }

    Records book;
    book.Add(0x0809, Bof(0x0005));
    {
        QByteArray d;
        Records::U16(d, 1200);
        book.Add(0x0042, d); // CODEPAGE
    }
    {
        QByteArray d;
        for (std::uint16_t v : {0, 0, 25000, 15000, 0x38, 0, 0, 1, 600})
            Records::U16(d, v);
        book.Add(0x003D, d); // WINDOW1
    }
    {
        QByteArray d;
        Records::U16(d, 0);
        book.Add(0x0022, d); // DATEMODE: 1900
    }
    // Fonts 0 to 3 are the defaults; font index 4 does not exist, so ours start at 5.
    for (int i = 0; i < 4; ++i)
        book.Add(0x0031, FontRecord(false));
    for (const FontData& font : formats.fonts)
        book.Add(0x0031, FontRecord(font.bold));
    for (int i = 0; i < 15; ++i)
        book.Add(0x00E0, XfRecord(0, 0, true, nullptr));
    book.Add(0x00E0, XfRecord(0, 0, false, nullptr)); // 15: default cell format
    for (const FormatData& format : formats.formats)
        book.Add(0x00E0, XfRecord(format.font >= 0 ? format.font + 5 : 0, format.numFormat, false,
                                  &format));
    {
        QByteArray d;
        Records::U16(d, 0x8000);
        Records::U8(d, 0);
        Records::U8(d, 0xFF);
        book.Add(0x0293, d); // STYLE: Normal
    }
    std::vector<int> boundSheetAt;
    for (const SheetData* sheet : sheets) {
        QByteArray d;
        Records::U32(d, 0); // patched below
        Records::U8(d, 0);
        Records::U8(d, 0);
        d.append(ShortString(sheet->name.substr(0, 31)));
        boundSheetAt.push_back(book.Size() + 4);
        book.Add(0x0085, d);
    }
    WriteSst(book, strings, totalStrings);
    book.Add(0x000A, QByteArray());

    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const SheetData& sheet = *sheets[s];
        const std::uint32_t offset = static_cast<std::uint32_t>(book.Size());
        QByteArray& bytes = book.Bytes();
        for (int i = 0; i < 4; ++i)
            bytes[boundSheetAt[s] + i] = static_cast<char>((offset >> (8 * i)) & 0xFF);
        if (sheet.rows.size() > 65536) {
            message = "a sheet of an .xls workbook holds at most 65536 rows";
            return false;
        }
        book.Add(0x0809, Bof(0x0010));
        {
            QByteArray d;
            const int lastRow = sheet.LastRow();
            Records::U32(d, 0);
            Records::U32(d, static_cast<std::uint32_t>(lastRow));
            Records::U16(d, 0);
            Records::U16(d, static_cast<std::uint16_t>(lastRow ? sheet.LastCol() : 0));
            Records::U16(d, 0);
            book.Add(0x0200, d); // DIMENSIONS
        }
        for (const ColumnWidth& width : sheet.widths) {
            QByteArray d;
            Records::U16(d, static_cast<std::uint16_t>(std::min(width.first, 255)));
            Records::U16(d, static_cast<std::uint16_t>(std::min(width.last, 255)));
            Records::U16(d, static_cast<std::uint16_t>(std::min(width.width * 256.0, 65535.0)));
            Records::U16(d, 15);
            Records::U16(d, 0);
            Records::U16(d, 0);
            book.Add(0x007D, d); // COLINFO
        }
        {
            QByteArray d;
            Records::U16(d, s == 0 ? 0x06B6 : 0x00B6);
            Records::U16(d, 0);
            Records::U16(d, 0);
            Records::U32(d, 64);
            Records::U16(d, 0);
            Records::U16(d, 0);
            Records::U32(d, 0);
            book.Add(0x023E, d); // WINDOW2
        }
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto& cells = sheet.rows[r];
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const CellData& cell = cells[c];
                if (cell.type != CELLTYPE_STRING && cell.type != CELLTYPE_NUMBER)
                    continue;
                QByteArray d;
                Records::U16(d, static_cast<std::uint16_t>(r));
                Records::U16(d, static_cast<std::uint16_t>(c));
                Records::U16(d, static_cast<std::uint16_t>(cell.format ? 15 + cell.format : 15));
                if (cell.type == CELLTYPE_STRING && sheet.strings[cell.text].empty()) {
                    // FreeXL rejects a book whose shared strings hold an empty text
                    book.Add(0x0201, d); // BLANK
                } else if (cell.type == CELLTYPE_STRING) {
                    Records::U32(d, sheetStringIds[s][cell.text]);
                    book.Add(0x00FD, d); // LABELSST
                } else {
                    Records::F64(d, cell.number);
                    book.Add(0x0203, d); // NUMBER
                }
            }
        }
        book.Add(0x000A, QByteArray());
    }

    QString error;
    if (!platform::WriteFileAtomic(path, WriteCompoundFile("Workbook", book.Bytes()), &error)) {
        message = error.isEmpty() ? std::string("the file could not be written")
                                  : platform::ToWin1252(error);
        return false;
    }
    return true;
}

} // namespace xl::detail
