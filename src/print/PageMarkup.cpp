// Markup text: "~" escapes that change size, face, bold, italic and underline and break lines.
#include "print/Page.h"

#include <algorithm>
#include <cctype>

namespace {

// Length of the escape at `pos` (which holds "~"), the "~" included.
size_t EscapeLength(const std::string& text, size_t pos) {
    if (pos + 1 >= text.size())
        return text.size() - pos;
    const char letter = text[pos + 1];
    if (letter == 'p' || letter == 'P')
        return std::min<size_t>(4, text.size() - pos);
    if ((letter == 'F' || letter == 'f') && pos + 2 < text.size() && text[pos + 2] == '[') {
        const size_t close = text.find(']', pos + 3);
        return close == std::string::npos ? text.size() - pos : close - pos + 1;
    }
    return 2;
}

std::string VisibleText(const std::string& text) {
    std::string visible;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '~') {
            i += EscapeLength(text, i);
            continue;
        }
        visible += text[i++];
    }
    return visible;
}

} // namespace

std::string CPage::WrapMarkupText(double row, double column, int flags, int size,
                                  const std::string& text, CPrintRegion* region) {
    SaveState();
    int rowUnits = 0;
    int columnUnits = 0;
    PointToUnits(row, column, rowUnits, columnUnits);
    if (region) {
        m_state.top = rowUnits + region->firstRow;
        m_state.left = columnUnits + region->firstColumn;
        m_state.right = region->right;
        m_state.bottom = region->bottom;
    } else {
        m_state.top = rowUnits;
        m_state.left = columnUnits;
    }
    if (size > 0)
        m_state.pointSize = size;
    if (flags != text_flags::kKeep)
        m_state.flags = flags;
    const std::string visible = VisibleText(text);
    m_state.text = visible;
    m_printer.MeasureText(m_state, 1.0);
    const int fitCount = m_state.fitCount;
    RestoreState();
    // A text that fits on its line is left alone.
    if (fitCount <= 0 || fitCount >= static_cast<int>(visible.size()))
        return text;

    std::string out;
    int count = 0;
    size_t lineStart = 0; // where the current output line begins
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '~') {
            const size_t length = EscapeLength(text, i);
            const char letter = i + 1 < text.size() ? text[i + 1] : '\0';
            out.append(text, i, length);
            i += length;
            if (letter == 'n' || letter == 'N') {
                count = 0;
                lineStart = out.size();
            }
            continue;
        }
        out += text[i++];
        ++count;
        if (count + 1 < fitCount)
            continue;
        size_t cut = std::string::npos;
        for (size_t k = out.size(); k > lineStart; --k) {
            if (out[k - 1] == ' ' || out[k - 1] == '~') {
                cut = k - 1;
                break;
            }
        }
        if (cut == std::string::npos) {
            out += "~n";
            lineStart = out.size();
            count = 0;
            continue;
        }
        if (out[cut] == ' ')
            out.replace(cut, 1, "~n");
        else
            out.insert(cut, "~n");
        lineStart = cut + 2;
        count = static_cast<int>(VisibleText(out.substr(lineStart)).size());
    }
    return out;
}

double CPage::MarkupText(CPrintRegion* region, double row, double column, int flags, int size,
                         const std::string& text) {
    if (flags == text_flags::kKeep)
        flags = m_state.flags;
    if (size <= 0)
        size = m_state.pointSize;
    flags &= ~(text_flags::kCenter | text_flags::kVCenter);
    const std::string wrapped = WrapMarkupText(row, column, flags, size, text, region);

    const int startSize = size;
    double currentRow = row;
    double currentColumn = column;
    double lineBottom = row;
    int currentSize = size;
    int currentFlags = flags;
    std::string faceBefore;
    bool faceChanged = false;

    auto printSegment = [&](const std::string& segment) {
        if (region) {
            const double next = PrintPlainInRegionInches(region, currentRow, currentColumn,
                                                         currentFlags, currentSize, segment);
            currentColumn = GetNextColumnInRegion(region, 1, 0);
            return next;
        }
        return PrintAndAdvanceInches(currentRow, &currentColumn, currentFlags, currentSize,
                                     segment);
    };

    std::string segment;
    for (size_t i = 0; i < wrapped.size();) {
        if (wrapped[i] != '~') {
            segment += wrapped[i++];
            continue;
        }
        const char letter = i + 1 < wrapped.size() ? wrapped[i + 1] : '\0';
        if (!segment.empty()) {
            lineBottom = std::max(lineBottom, printSegment(segment));
            segment.clear();
        } else if (letter == 'n' || letter == 'N') {
            lineBottom = printSegment(" ");
        }
        const size_t length = EscapeLength(wrapped, i);
        switch (letter) {
        case 'p':
        case 'P': {
            const std::string digits = wrapped.substr(i + 2, 2);
            int newSize = 0;
            if (digits.size() == 2 && std::isdigit(static_cast<unsigned char>(digits[0])) &&
                std::isdigit(static_cast<unsigned char>(digits[1])))
                newSize = (digits[0] - '0') * 10 + (digits[1] - '0');
            if (newSize == 0)
                newSize = startSize;
            currentRow = std::max(0.0, currentRow + (currentSize - newSize) / 72.0);
            currentSize = newSize;
            break;
        }
        case 'F':
        case 'f': {
            if (length > 3) {
                const std::string name = wrapped.substr(i + 3, length - 4);
                if (!faceChanged) {
                    faceBefore = m_state.fontFace;
                    faceChanged = true;
                }
                SetFont(name == "*" ? faceBefore.c_str() : name.c_str());
            }
            break;
        }
        case 'B':
        case 'b':
            currentFlags ^= text_flags::kBold;
            break;
        case 'I':
        case 'i':
            currentFlags ^= text_flags::kItalic;
            break;
        case 'U':
        case 'u':
            currentFlags ^= text_flags::kUnderline;
            break;
        case 'n':
        case 'N':
            currentColumn = column;
            currentRow = lineBottom;
            break;
        default:
            break;
        }
        i += length;
    }
    double result = lineBottom;
    if (!segment.empty())
        result = printSegment(segment);
    if (faceChanged)
        SetFont(faceBefore.c_str());
    return result;
}

double CPage::PrintMarkup(double row, double column, int flags, int size, const std::string& text) {
    return MarkupText(nullptr, row, column, flags, size, text);
}

double CPage::PrintMarkupInRegion(CPrintRegion* region, double row, double column, int flags,
                                  int size, const std::string& text) {
    if (!region)
        return 0;
    return MarkupText(region, row, column, flags, size, text);
}
