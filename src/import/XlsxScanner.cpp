#include "import/XlsxScanner.h"

#include "import/XlBookData.h"

#include <cstdlib>
#include <cstring>

namespace xl::detail {

namespace {

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool IsNameChar(char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '>' && c != '/' && c != '=';
}

// One tag: its local name, whether it closes or is empty, and its attributes' raw text.
struct Tag {
    std::string_view name;
    bool closing = false;
    bool empty = false;
    std::string_view attributes;
};

// Reads the tag starting at p (at '<'); returns the position after '>' or end. `complete`
// tells whether the tag ended before `end`.
const char* ReadTag(const char* p, const char* end, Tag& tag, bool& complete) {
    tag = Tag();
    complete = true;
    ++p;
    if (p < end && (*p == '!' || *p == '?')) {
        // comments, CDATA and processing instructions carry nothing we read
        const char* close = p;
        if (end - p >= 3 && std::strncmp(p, "!--", 3) == 0) {
            while (close + 2 < end && !(close[0] == '-' && close[1] == '-' && close[2] == '>'))
                ++close;
            complete = close + 2 < end;
            return complete ? close + 3 : end;
        }
        while (close < end && *close != '>')
            ++close;
        complete = close < end;
        return complete ? close + 1 : end;
    }
    if (p < end && *p == '/') {
        tag.closing = true;
        ++p;
    }
    const char* nameStart = p;
    while (p < end && IsNameChar(*p))
        ++p;
    std::string_view name(nameStart, static_cast<std::size_t>(p - nameStart));
    const std::size_t colon = name.rfind(':');
    tag.name = colon == std::string_view::npos ? name : name.substr(colon + 1);
    const char* attrStart = p;
    char quote = 0;
    while (p < end) {
        if (quote) {
            if (*p == quote)
                quote = 0;
        } else if (*p == '"' || *p == '\'') {
            quote = *p;
        } else if (*p == '>') {
            break;
        }
        ++p;
    }
    const char* attrEnd = p;
    if (attrEnd > attrStart && attrEnd[-1] == '/') {
        tag.empty = true;
        --attrEnd;
    }
    tag.attributes = std::string_view(attrStart, static_cast<std::size_t>(attrEnd - attrStart));
    complete = p < end;
    return p < end ? p + 1 : end;
}

// Hands each attribute's local name and raw value to `visit` in order, until it returns false
// or an attribute has no quoted value.
template <class Visit>
void VisitAttributes(std::string_view attributes, Visit&& visit) {
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (attributes[i] == ' ' || attributes[i] == '\t' ||
                                         attributes[i] == '\r' || attributes[i] == '\n'))
            ++i;
        const std::size_t nameStart = i;
        while (i < attributes.size() && attributes[i] != '=' && attributes[i] != ' ')
            ++i;
        std::string_view name = attributes.substr(nameStart, i - nameStart);
        const std::size_t colon = name.rfind(':');
        if (colon != std::string_view::npos)
            name = name.substr(colon + 1);
        while (i < attributes.size() && attributes[i] != '"' && attributes[i] != '\'')
            ++i;
        if (i >= attributes.size())
            return;
        const char quote = attributes[i++];
        const std::size_t valueStart = i;
        while (i < attributes.size() && attributes[i] != quote)
            ++i;
        if (!visit(name, attributes.substr(valueStart, i - valueStart)))
            return;
        ++i;
    }
}

// The raw value of an attribute by local name; empty view and false when missing.
bool Attribute(std::string_view attributes, std::string_view wanted, std::string_view& value) {
    bool found = false;
    VisitAttributes(attributes, [&](std::string_view name, std::string_view raw) {
        if (name != wanted)
            return true;
        value = raw;
        found = true;
        return false;
    });
    return found;
}

// Row and column numbers saturate here, far past the last cell a sheet can hold, so a
// reference of any length never wraps to another cell.
constexpr int kBeyondSheet = 1 << 26;

int Saturated(long long value) {
    return value > kBeyondSheet ? kBeyondSheet : static_cast<int>(value);
}

bool ParseReference(std::string_view ref, int& row, int& col) {
    std::size_t i = 0;
    long long c = 0;
    while (i < ref.size() &&
           ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        c = Saturated(c * 26 + ((ref[i] | 0x20) - 'a' + 1));
        ++i;
    }
    if (c == 0 || i >= ref.size())
        return false;
    long long r = 0;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9'; ++i)
        r = Saturated(r * 10 + (ref[i] - '0'));
    col = static_cast<int>(c) - 1;
    row = static_cast<int>(r) - 1;
    return true;
}

int ToInt(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = Saturated(value * 10 + (c - '0'));
    }
    return static_cast<int>(value);
}

int Next(int index) {
    return index < kBeyondSheet ? index + 1 : kBeyondSheet;
}

} // namespace

std::string DecodeXmlText(std::string_view raw) {
    std::string out;
    AppendXmlText(out, raw);
    return out;
}

void AppendXmlText(std::string& out, std::string_view raw) {
    if (raw.find('&') == std::string_view::npos) {
        out.append(raw);
        return;
    }
    out.reserve(out.size() + raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out.push_back(raw[i]);
            continue;
        }
        const std::size_t semi = raw.find(';', i);
        if (semi == std::string_view::npos) {
            out.push_back('&');
            continue;
        }
        const std::string_view entity = raw.substr(i + 1, semi - i - 1);
        if (entity == "amp")
            out.push_back('&');
        else if (entity == "lt")
            out.push_back('<');
        else if (entity == "gt")
            out.push_back('>');
        else if (entity == "quot")
            out.push_back('"');
        else if (entity == "apos")
            out.push_back('\'');
        else if (!entity.empty() && entity[0] == '#') {
            const std::string digits(
                entity.substr(entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X') ? 2 : 1));
            AppendUtf8(out, std::strtoul(digits.c_str(), nullptr,
                                         entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                                             ? 16
                                             : 10));
        } else {
            out.append(raw.substr(i, semi - i + 1));
        }
        i = semi;
    }
}

namespace {

// The '<' of the next closing row tag ("</row>", or with a prefix "</x:row>"); null when none
// lies before end. Cell texts may hold '>' but never '<', so a "row>" with "</" before its
// name is a tag.
const char* FindRowEnd(const char* p, const char* end) {
    const std::string_view text(p, static_cast<std::size_t>(end - p));
    for (std::size_t at = text.find("row>"); at != std::string_view::npos;
         at = text.find("row>", at + 1)) {
        std::size_t name = at;
        if (name > 0 && text[name - 1] == ':') {
            --name;
            while (name > 0 && IsNameChar(text[name - 1]) && text[name - 1] != '<')
                --name;
        }
        if (name >= 2 && text[name - 1] == '/' && text[name - 2] == '<')
            return p + name - 2;
    }
    return nullptr;
}

} // namespace

namespace {

// Parts of a worksheet that come after its merged ranges: the scan for them ends there.
bool FollowsMergedRanges(std::string_view name) {
    for (const std::string_view later :
         {"phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
          "pageMargins", "pageSetup", "headerFooter", "drawing", "legacyDrawing", "tableParts",
          "extLst"})
        if (name == later)
            return true;
    return false;
}

// "A2:C3"; false for a single cell or a reference that is none.
bool ParseRange(std::string_view ref, CellRange& range) {
    const std::size_t colon = ref.find(':');
    if (colon == std::string_view::npos ||
        !ParseReference(ref.substr(0, colon), range.firstRow, range.firstCol) ||
        !ParseReference(ref.substr(colon + 1), range.lastRow, range.lastCol))
        return false;
    if (range.lastRow < range.firstRow)
        std::swap(range.firstRow, range.lastRow);
    if (range.lastCol < range.firstCol)
        std::swap(range.firstCol, range.lastCol);
    return range.firstRow >= 0 && range.firstCol >= 0;
}

} // namespace

SheetScanner::SheetScanner(std::function<void(const ScannedCell&)> onCell,
                           std::function<void(const CellRange&)> onMerge)
    : m_onCell(std::move(onCell)), m_onMerge(std::move(onMerge)) {}

std::size_t SheetScanner::Feed(const char* begin, const char* end, bool final) {
    const char* p = begin;
    Tag tag;
    bool complete = true;
    while (p < end && !m_done) {
        if (m_skipRow) {
            const char* close = FindRowEnd(p, end);
            if (!close) {
                // a closing tag may be cut at the end: its start is looked at again
                constexpr std::ptrdiff_t kTail = 64;
                return final || end - p <= kTail ? static_cast<std::size_t>(final ? end - begin : p - begin)
                                                 : static_cast<std::size_t>(end - kTail - begin);
            }
            m_skipRow = false;
            p = close;
        }
        const char* open =
            static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (!open)
            return static_cast<std::size_t>(end - begin);
        p = ReadTag(open, end, tag, complete);
        if (!complete && !final)
            return static_cast<std::size_t>(open - begin);
        if (tag.name == "sheetData") {
            m_inData = !tag.closing && !tag.empty;
            if (tag.closing || tag.empty) {
                m_cellsDone = true;
                m_done = !m_onMerge;
            }
            continue;
        }
        if (m_cellsDone) {
            if ((tag.name == "mergeCells" && tag.closing) || tag.name == "worksheet" ||
                FollowsMergedRanges(tag.name)) {
                m_done = true;
            } else if (tag.name == "mergeCell" && !tag.closing) {
                std::string_view ref;
                CellRange range;
                if (Attribute(tag.attributes, "ref", ref) && ParseRange(ref, range))
                    m_onMerge(range);
            }
            continue;
        }
        if (!m_inData || tag.closing)
            continue;
        if (tag.name == "row") {
            std::string_view r;
            m_row = Attribute(tag.attributes, "r", r) ? ToInt(r) - 1 : Next(m_row);
            m_col = -1;
            continue;
        }
        if (tag.name != "c")
            continue;
        const int colBefore = m_col;
        ScannedCell cell;
        cell.row = m_row;
        // the reference, type and style, each the first of its name, in one pass
        std::string_view ref, type, style;
        bool hasRef = false, hasType = false;
        VisitAttributes(tag.attributes, [&](std::string_view name, std::string_view raw) {
            if (name.size() == 1) {
                if (name[0] == 'r' && !hasRef) {
                    ref = raw;
                    hasRef = true;
                } else if (name[0] == 't' && !hasType) {
                    type = raw;
                    hasType = true;
                } else if (name[0] == 's' && !cell.hasStyle) {
                    style = raw;
                    cell.hasStyle = true;
                }
            }
            return !(hasRef && hasType && cell.hasStyle);
        });
        if (!hasRef || !ParseReference(ref, cell.row, m_col))
            m_col = Next(m_col);
        cell.col = m_col;
        if (hasType)
            cell.type = type;
        if (cell.hasStyle)
            cell.style = ToInt(style);
        if (!tag.empty) {
            // the cell's content up to its closing tag
            bool inInline = false;
            bool closed = false;
            while (p < end) {
                const char* inner = static_cast<const char*>(
                    std::memchr(p, '<', static_cast<std::size_t>(end - p)));
                if (!inner) {
                    p = end;
                    break;
                }
                p = ReadTag(inner, end, tag, complete);
                if (!complete)
                    break;
                if (tag.closing && tag.name == "c") {
                    closed = true;
                    break;
                }
                if (tag.closing && tag.name == "is")
                    inInline = false;
                if (!tag.closing && tag.name == "f")
                    cell.hasFormula = true;
                if (tag.closing || tag.empty)
                    continue;
                if (tag.name == "is") {
                    inInline = true;
                } else if (tag.name == "v" || tag.name == "f" || (inInline && tag.name == "t")) {
                    const char* close = static_cast<const char*>(
                        std::memchr(p, '<', static_cast<std::size_t>(end - p)));
                    if (!close)
                        close = end;
                    const std::string_view text(p, static_cast<std::size_t>(close - p));
                    if (tag.name == "v") {
                        cell.hasValue = true;
                        cell.value = text;
                    } else if (tag.name == "f") {
                        cell.formula = text;
                    } else {
                        AppendXmlText(cell.inlineText, text);
                    }
                    p = close;
                } else if (inInline && tag.name == "rPh") {
                    // phonetic runs are no part of the text
                    const std::string_view rest(p, static_cast<std::size_t>(end - p));
                    const std::size_t close = rest.find("rPh>");
                    p = close == std::string_view::npos ? end : p + close + 4;
                }
            }
            if (!closed && !final) {
                // the cell goes on in the next piece: read it again from its start then
                m_col = colBefore;
                return static_cast<std::size_t>(open - begin);
            }
        }
        m_onCell(cell);
    }
    return static_cast<std::size_t>(p - begin);
}

namespace {

// Character data as an XML reader hands it over: CR LF and a lone CR read as LF.
void AppendCharacterData(std::string& out, std::string_view raw) {
    if (raw.find('\r') == std::string_view::npos) {
        out += DecodeXmlText(raw);
        return;
    }
    std::string lines;
    lines.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            lines.push_back(raw[i]);
            continue;
        }
        lines.push_back('\n');
        if (i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
    }
    out += DecodeXmlText(lines);
}

} // namespace

SharedStringScanner::SharedStringScanner(std::function<void(std::string& text)> onItem)
    : m_onItem(std::move(onItem)) {}

std::size_t SharedStringScanner::Feed(const char* begin, const char* end, bool final) {
    const char* p = begin;
    Tag tag;
    bool complete = true;
    std::string text;
    while (p < end) {
        const char* open =
            static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (!open)
            return static_cast<std::size_t>(end - begin);
        p = ReadTag(open, end, tag, complete);
        if (!complete && !final)
            return static_cast<std::size_t>(open - begin);
        if (tag.name != "si" || tag.closing)
            continue;
        text.clear();
        if (!tag.empty) {
            // an item cut at the end of the bytes is read again from its start
            bool closed = false;
            int phonetic = 0;
            bool inRun = false;
            bool runText = false;
            while (p < end) {
                const char* inner = static_cast<const char*>(
                    std::memchr(p, '<', static_cast<std::size_t>(end - p)));
                if (!inner) {
                    p = end;
                    break;
                }
                p = ReadTag(inner, end, tag, complete);
                if (!complete)
                    break;
                if (tag.name == "si" && tag.closing) {
                    closed = true;
                    break;
                }
                if (tag.name == "rPh") {
                    if (!tag.empty)
                        phonetic += tag.closing ? -1 : 1;
                    continue;
                }
                if (phonetic > 0)
                    continue;
                if (tag.name == "r") {
                    if (!tag.empty) {
                        inRun = !tag.closing;
                        runText = false;
                    }
                    continue;
                }
                if (tag.name != "t" || tag.closing || tag.empty || (inRun && runText))
                    continue;
                runText = inRun;
                const char* close = static_cast<const char*>(
                    std::memchr(p, '<', static_cast<std::size_t>(end - p)));
                if (!close) {
                    p = end;
                    break;
                }
                AppendCharacterData(text, std::string_view(p, static_cast<std::size_t>(close - p)));
                p = close;
            }
            if (!closed && !final)
                return static_cast<std::size_t>(open - begin);
        }
        m_onItem(text);
    }
    return static_cast<std::size_t>(p - begin);
}

void ScanWorksheet(const char* begin, const char* end,
                   const std::function<void(const ScannedCell&)>& onCell) {
    SheetScanner scanner(onCell);
    scanner.Feed(begin, end, true);
}

} // namespace xl::detail
