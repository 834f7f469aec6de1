#include "platform/Win1252.h"

#include "platform/Heap.h"

namespace platform {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their own code point so
// that every byte survives a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One code unit a byte, written in place: a report of every record is megabytes long.
void Decode(std::string_view bytes, char16_t* out) {
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
    }
}

} // namespace

char ToWin1252Char(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string ToWin1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            result += '?';
            continue;
        }
        result += ToWin1252Char(c.unicode());
    }
    return result;
}

QString FromWin1252(std::string_view bytes) {
    QString result;
    AppendFromWin1252(result, bytes);
    return result;
}

void AppendFromWin1252(QString& text, std::string_view bytes) {
    const qsizetype at = text.size();
    text.resize(at + static_cast<qsizetype>(bytes.size()));
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + at;
    // The text of a large report is new memory, mapped in at once rather than as it is written.
    if (bytes.size() >= (1u << 20))
        PrefaultForWriting(out, bytes.size() * sizeof(char16_t));
    Decode(bytes, out);
}

} // namespace platform
