#include "formdefs/face/DrawFace.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "formdefs/FormRecords.h"
#include "formdefs/face/FillTexts.h"
#include "platform/Numbers.h"
#include "platform/Win1252.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

FaceCanvas::~FaceCanvas() = default;

float FaceCanvas::ValueWidth(float, const std::string&) const {
    return 0;
}

float FaceCanvas::TextWidth(FaceFont, float, const std::string&) const {
    return 0;
}

float SharedValueHeight(float size, const std::string& text) {
    constexpr float kFirstBaseline = 0.925f;
    constexpr float kDescent = 0.207f;
    int lines = 0;
    bool inLine = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            inLine = false;
        } else if (!inLine) {
            inLine = true;
            ++lines;
        }
    }
    if (lines == 0)
        return 0;
    return (static_cast<float>(lines - 1) * kValueLinePitchEm + kFirstBaseline + kDescent) * size /
           72.0f;
}

float FaceCanvas::ValueHeight(float, const std::string&) const {
    return 0;
}

void ShiftedCanvas::Text(float top, float x, FaceFont font, float size, FaceAlign align,
                         const std::string& text) {
    m_inner.Text(m_top + top, m_left + x, font, size, align, text);
}
void ShiftedCanvas::Value(float top, float left, float size, const std::string& text) {
    m_inner.Value(m_top + top, m_left + left, size, text);
}
void ShiftedCanvas::Box(float top, float left, float bottom, float right, float width) {
    m_inner.Box(m_top + top, m_left + left, m_top + bottom, m_left + right, width);
}
void ShiftedCanvas::Shaded(float top, float left, float bottom, float right) {
    m_inner.Shaded(m_top + top, m_left + left, m_top + bottom, m_left + right);
}
void ShiftedCanvas::Line(float top1, float left1, float top2, float left2, float width) {
    m_inner.Line(m_top + top1, m_left + left1, m_top + top2, m_left + left2, width);
}
void ShiftedCanvas::CheckBox(float top, float left, float side) {
    m_inner.CheckBox(m_top + top, m_left + left, side);
}
FaceMedia ShiftedCanvas::Media() const {
    return m_inner.Media();
}
void FaceCanvas::LetterText(double top, double left, float size, bool, const std::string& text) {
    Value(static_cast<float>(top), static_cast<float>(left), size, text);
}
void FaceCanvas::Mark(float top, float left, float size, const FaceRect&) {
    Value(top, left, size, "X");
}
void ShiftedCanvas::Mark(float top, float left, float size, const FaceRect& square) {
    const FaceRect shifted =
        square.bottom > square.top
            ? FaceRect{m_top + square.top, m_left + square.left, m_top + square.bottom,
                       m_left + square.right}
            : square;
    m_inner.Mark(m_top + top, m_left + left, size, shifted);
}
void ShiftedCanvas::LetterText(double top, double left, float size, bool italic,
                               const std::string& text) {
    m_inner.LetterText(m_top + top, m_left + left, size, italic, text);
}
float ShiftedCanvas::ValueWidth(float size, const std::string& text) const {
    return m_inner.ValueWidth(size, text);
}
float ShiftedCanvas::TextWidth(FaceFont font, float size, const std::string& text) const {
    return m_inner.TextWidth(font, size, text);
}
float ShiftedCanvas::ValueHeight(float size, const std::string& text) const {
    return m_inner.ValueHeight(size, text);
}

namespace {

// A value its box cannot hold steps down in size by half a point at a time, to 6 points at
// least.
constexpr float kSmallestFitSize = 6;
constexpr float kFitStep = 0.5f;
// Inches a text's capitals stand below its top, per point of its size (Helvetica's ascent less
// its cap height: 0.925 - 0.718 of the size).
constexpr float kAscentOverCap = 0.207f / 72;
// Inches a caption's line takes per point of its size, from its top to its descenders' foot
// (Helvetica's ascent and its deepest descender, the "g": 0.925 + 0.218 of the size).
constexpr float kCaptionHeight = 1.143f / 72;
// Inches a value rising toward a caption stays below the caption's descenders, so no glyph of
// the one touches a glyph of the other.
constexpr float kBelowCaption = 0.01f;
constexpr float kRuleMargin = 0.03f; // inches kept clear of a box's right rule

bool OnMedia(FaceMedia item, FaceMedia canvas) {
    return item == FaceMedia::Both || item == canvas;
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// A face repeats its texts on every copy: each table text is converted once per thread. The
// text itself is kept with its result, so a table built anew at the same address is no risk.
const std::string& Win1252Text(const char* utf8) {
    struct Converted {
        std::string utf8;
        std::string text;
        bool done = false;
    };
    static thread_local std::unordered_map<const char*, Converted> known;
    static const std::string kNone;
    if (!utf8)
        return kNone;
    if (known.size() >= 8192)
        known.clear();
    Converted& entry = known[utf8];
    if (!entry.done || entry.utf8 != utf8) {
        entry.utf8 = utf8;
        entry.text = platform::ToWin1252(QString::fromUtf8(utf8));
        entry.done = true;
    }
    return entry.text;
}

// Face texts are UTF-8 in the tables; pages take Windows-1252.
std::string PageText(const char* utf8, const std::string& taxYear,
                     const std::string& previousYear = std::string()) {
    std::string text = Win1252Text(utf8);
    if (text.find('{') == std::string::npos)
        return text;
    if (!previousYear.empty())
        ReplaceAll(text, "{prevyear}", previousYear);
    return FaceYearText(text, taxYear);
}

// A single-line value never carries a line break: each run of CR and LF becomes one blank.
std::string OneLine(const std::string& text) {
    if (text.find_first_of("\r\n") == std::string::npos)
        return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n'))
            ++i;
        out += ' ';
    }
    return out;
}

// One step down from `size`, to `least` at most.
float StepDown(float size, float least) {
    return std::max(least, size - kFitStep);
}

float WidestLine(const FaceCanvas& canvas, float size, const std::string& text) {
    float widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        widest = std::max(widest, canvas.ValueWidth(size, text.substr(start, end - start)));
        start = end + 2;
    }
    return widest;
}

// The words of a text, and what a reader sees between them: runs of blanks are one.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = text.find_first_not_of(' ');
    while (at != std::string::npos) {
        const size_t end = text.find(' ', at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(' ', end);
    }
    return words;
}

// The longest start of `text` no wider than `width` at `size`, one character at least.
size_t FittingStart(const FaceCanvas& canvas, float size, const std::string& text, float width) {
    size_t fits = 1;
    while (fits < text.size() && canvas.ValueWidth(size, text.substr(0, fits + 1)) <= width)
        ++fits;
    return fits;
}

// A text's lines broken at blanks into lines no wider than `width` at `size`. A word wider than
// a line stands on a line of its own, or with `breakWords` is broken inside itself. The text's
// own line breaks stay.
std::vector<std::string> WrapLines(const FaceCanvas& canvas, float size, const std::string& text,
                                   float width, bool breakWords) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        start = end + 2;
        if (canvas.ValueWidth(size, paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : Words(paragraph)) {
            const std::string joined = line.empty() ? word : line + ' ' + word;
            if (canvas.ValueWidth(size, joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.empty())
                lines.push_back(line);
            line = word;
            while (breakWords && line.size() > 1 && canvas.ValueWidth(size, line) > width) {
                const size_t fits = FittingStart(canvas, size, line, width);
                lines.push_back(line.substr(0, fits));
                line.erase(0, fits);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// The last line of a text cut short: words (or, in one long word, letters) give way to "..."
// until it fits `width`.
std::string CutShort(const FaceCanvas& canvas, float size, std::string line, float width) {
    static const std::string kMore = "...";
    while (!line.empty() && canvas.ValueWidth(size, line + kMore) > width) {
        const size_t blank = line.find_last_of(' ');
        line.erase(blank == std::string::npos || blank == 0 ? line.size() - 1 : blank);
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + kMore;
}

// True for an amount that reads as zero, as the file reads it. An empty text counts as zero.
bool ReadsAsZero(const std::string& text) {
    FilerAmount amount;
    const AmountReading reading = ReadFilerAmount(text, &amount);
    return reading == AmountReading::Blank ||
           (reading == AmountReading::Amount && amount.IsZero());
}

// The entry a stored choice index names; empty unless the text is a whole number in range.
std::string ChoiceName(const std::string& text, std::span<const char* const> choices) {
    if (text.empty() || text.size() > 4)
        return std::string();
    int index = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::string();
        index = index * 10 + (c - '0');
    }
    return index < static_cast<int>(choices.size()) ? std::string(choices[index]) : std::string();
}

// How high a value at `top` (the fill's coordinates) may rise in `box`: to just below the
// box's top rule, and below the lowest caption above it that reaches over the box (one that
// starts in a neighbour and runs on over it too). Where not `measured`, a caption counts as wide
// as its widest letters could make it: a bound that measures no text.
float CeilingIn(const FaceCanvas& canvas, const FaceRect& box, float top, float faceTopFromFill,
                const std::vector<const FaceItem*>& captions, bool measured = true) {
    float ceiling = box.top + faceTopFromFill + kRuleMargin;
    for (const FaceItem* c : captions) {
        if (c->top < box.top || c->top + faceTopFromFill >= top)
            continue;
        // Bold captions run about a tenth wider than the values' regular face; no character of
        // the face is wider than an em and a twentieth.
        const float bold = c->font == FaceFont::Bold ? 1.1f : 1.0f;
        const float width =
            measured ? canvas.ValueWidth(c->size, Win1252Text(c->text)) * bold
                     : static_cast<float>(std::strlen(c->text)) * c->size * 1.05f * bold / 72;
        const float left = c->align == FaceAlign::Left    ? c->left
                           : c->align == FaceAlign::Right ? c->left - width
                                                          : c->left - width / 2;
        if (left < box.right && left + width > box.left)
            ceiling = std::max(ceiling,
                               c->top + c->size * kCaptionHeight + faceTopFromFill + kBelowCaption);
    }
    return ceiling;
}

// Whether a value is fitted to its box with the other values of the box (BoxBlock): every
// left-aligned text in a box; a mark and an amount keep their line.
bool FitsInBlock(const FillItem& item) {
    return item.box.bottom > item.box.top && item.box.right > item.box.left &&
           item.align == FaceAlign::Left && item.style != FillItem::Check &&
           item.style != FillItem::Amount;
}

// Whether the lines of a value may run on as one where its box cannot hold them: all but an
// address block's, whose lines are its name, street and city.
bool RunsOn(const FillItem& item) {
    return item.style != FillItem::AddressBlock && item.style != FillItem::AddressWithPhone &&
           item.style != FillItem::AddressLinesAsShown;
}

bool SameRect(const FaceRect& a, const FaceRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// A fill value as it will be drawn: its place, its size and its text, lines joined by CR LF.
struct PlacedValue {
    const FillItem* item;
    float top;
    float left;
    float size;
    std::string text;
    // Where the form's shared fill table puts its top and its left on this canvas: `top` and
    // `left` unless this output moves the value to a place of its own.
    float sharedTop;
    float sharedLeft;
    // False where the value is not whole in its box: cut short, or wider than it at the least
    // size.
    bool whole = true;
};

// The left-aligned values that share one box on the face (a name, its street and its city line;
// a description) form one block: each starts below the lines before it, its lines broken at
// words to the box's width. A block its box does not hold steps down in size, to 6 points at
// least; only where 6 points are not enough does it rise toward the captions above it in the
// box, at the largest size that fits then; a word wider than its line is broken inside itself
// only at 6 points. A block its box cannot hold even so shows the lines the box holds, its last
// ending at a whole word with "...", rather than run over the rules and the boxes around it.
// The size is picked by the measure and at the place all copies of the form share; each copy
// then sets the block's lines at that size its own way, risen as far as they must.
class BoxBlock {
public:
    // `captions` are the face's texts on this copy, in the face's coordinates. `picked`: the size
    // another output's face sets the block at, which a copy of a face of its own takes rather
    // than pick one.
    BoxBlock(const FaceCanvas& canvas, std::vector<PlacedValue*> values, const FaceRect& box,
             const FillOptions& options, const std::vector<const FaceItem*>& captions,
             std::optional<float> picked = std::nullopt);

    void Fit() {
        if (*std::min_element(m_widths.begin(), m_widths.end()) <= 0 ||
            ((!m_picked || *m_picked >= m_largest) && FitsAsPlaced()))
            return;
        std::optional<Layout> fit = Wrapped();
        // Lines the filer broke that the box cannot hold run on, a blank between them: a
        // name's, a city's; never the lines of an address block.
        if (!fit && RunOnBreaks())
            fit = Wrapped();
        if (!fit)
            fit = WordsBroken();
        Place(fit ? *fit : Cut());
    }

private:
    // Which height of its lines a layout measures a block by: the one all copies share, which
    // picks its size, or this canvas's own, which places it.
    enum class Measure { Shared, Own };

    // The block at one size (no value larger than it has), risen by `lift`: each value's top,
    // size and lines, below the lines of the values before it.
    struct Layout {
        Measure measure = Measure::Own;
        float cap = 0;
        float lift = 0;
        std::vector<float> tops;
        std::vector<float> sizes;
        std::vector<std::vector<std::string>> lines;
        float bottom = 0;
        bool tooWide = false; // a word wider than its line
        std::vector<bool> cut; // by value: cut short (Cut)
    };

    bool FitsAsPlaced() const;
    std::optional<Layout> Wrapped() const;
    std::optional<Layout> Largest(Measure measure) const;
    Layout OwnRisen(Layout layout) const;
    bool RunOnBreaks();
    std::optional<Layout> WordsBroken() const;
    Layout Cut() const;
    Layout LaidOut(float cap, float lift, bool breakWords, Measure measure = Measure::Own) const;
    Layout Risen(float cap, float most, bool breakWords, Measure measure = Measure::Own,
                 float from = 0) const;
    void Stack(Layout& layout, const std::vector<size_t>& counts) const;
    void Place(const Layout& layout);
    // A ten-thousandth of an inch of slack: a block risen to end at its room ends there give
    // or take the floats' rounding.
    bool Holds(const Layout& layout) const { return layout.bottom <= m_room + 1e-4f; }
    float Height(Measure measure, float size, const std::string& text) const {
        return measure == Measure::Shared ? SharedValueHeight(size, text)
                                          : m_canvas.ValueHeight(size, text);
    }
    float Highest(Measure measure = Measure::Own) const;
    float Above() const;
    // Value `i`'s room across by `measure`: from its left, or from where the shared fill table
    // puts it.
    float Width(size_t i, Measure measure) const {
        return measure == Measure::Shared
                   ? m_widths[i] + m_values[i]->left - m_values[i]->sharedLeft
                   : m_widths[i];
    }
    // Whether this output puts a value of the block at a place of its own.
    bool MovedOwnWay() const {
        return std::any_of(m_values.begin(), m_values.end(), [](const PlacedValue* v) {
            return v->top != v->sharedTop || v->left != v->sharedLeft;
        });
    }
    // Where value `i` stands before it rises: by the shared measure, at the place the form's
    // shared fill table gives it.
    float PlacedTop(size_t i, Measure measure) const {
        return measure == Measure::Shared ? m_values[i]->sharedTop : m_values[i]->top;
    }

    // Where value `i` starts at `size` risen by `lift`, the values above it aside: smaller type
    // starts its letters where the full size would (a line's letters stand below its top by the
    // font's ascent less its cap height).
    float OwnTop(size_t i, float size, float lift, Measure measure = Measure::Own) const {
        return PlacedTop(i, measure) - lift + (m_values[i]->size - size) * kAscentOverCap;
    }

    const FaceCanvas& m_canvas;
    std::vector<PlacedValue*> m_values;
    std::vector<std::string> m_texts; // as the block shows them: broken lines run on or not
    std::vector<float> m_widths;      // each value's room across, from its left
    float m_room = 0;                 // the lowest the block may reach
    float m_largest = 0;
    float m_least = 0;
    const FaceRect& m_box;
    const FillOptions& m_options;
    const std::vector<const FaceItem*>& m_captions;
    std::optional<float> m_picked;
    mutable std::optional<float> m_highest[2]; // how far the block may rise; see Highest()
};

BoxBlock::BoxBlock(const FaceCanvas& canvas, std::vector<PlacedValue*> values, const FaceRect& box,
                   const FillOptions& options, const std::vector<const FaceItem*>& captions,
                   std::optional<float> picked)
    : m_canvas(canvas), m_values(std::move(values)), m_box(box), m_options(options),
      m_captions(captions) {
    m_room = box.bottom + options.faceTopFromFill - kRuleMargin;
    for (const PlacedValue* v : m_values) {
        m_texts.push_back(v->text);
        m_widths.push_back(box.right + options.faceLeftFromFill - v->left - kRuleMargin);
        m_largest = std::max(m_largest, v->size);
    }
    m_least = std::min(m_largest, kSmallestFitSize);
    if (picked)
        m_picked = std::clamp(*picked, m_least, m_largest);
}

// Until a line's capitals, not the top of its font, meet the descenders of the caption above
// that line in its box. A caption between two values of the block (a street's, a city's) holds
// the values below it. Measured only for a block that must rise: most never do. By the shared
// measure, from the places the shared fill table gives the values.
float BoxBlock::Highest(Measure measure) const {
    std::optional<float>& memo = m_highest[measure == Measure::Shared ? 1 : 0];
    if (!memo) {
        float highest = 1e9f;
        for (size_t i = 0; i < m_values.size(); ++i) {
            const float top = PlacedTop(i, measure);
            highest = std::min(highest, top + m_values[i]->size * kAscentOverCap -
                                            CeilingIn(m_canvas, m_box, top,
                                                      m_options.faceTopFromFill, m_captions));
        }
        memo = highest;
    }
    return std::max(0.0f, *memo);
}

// How far above where its captions let it rise the block stands (an output's offsets may put it
// there). Measured only where a caption above it might reach over a line's capitals: most blocks
// stand below every caption of their box.
float BoxBlock::Above() const {
    if (!m_highest[0]) {
        bool below = true;
        for (size_t i = 0; i < m_values.size() && below; ++i) {
            const float top = m_values[i]->top;
            below = top + m_values[i]->size * kAscentOverCap >=
                    CeilingIn(m_canvas, m_box, top, m_options.faceTopFromFill, m_captions, false);
        }
        if (below)
            return 0;
    }
    Highest();
    return std::max(0.0f, -*m_highest[0]);
}

// Values of one line that their box is wide enough for, each below the one before it, stay where
// the offsets put them.
bool BoxBlock::FitsAsPlaced() const {
    float below = -1e9f;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const PlacedValue& v = *m_values[i];
        if (v.text.find("\r\n") != std::string::npos ||
            m_canvas.ValueWidth(v.size, v.text) > m_widths[i] || v.top < below)
            return false;
        below = v.top + m_canvas.ValueHeight(v.size, v.text);
    }
    return true;
}

// Wrapped at words onto the lines its box holds, at the size the copies' shared measure picks
// (Largest) or another output's face sets (`picked`), placed as this canvas sets its lines:
// risen as far as they must, and smaller only where they overrun even so. Each copy starts a
// value at its own place in its box (the offsets) and sets lines of its own height, so a size
// each picked alone would differ from copy to copy. None where no size fits.
std::optional<BoxBlock::Layout> BoxBlock::Wrapped() const {
    std::optional<Layout> shared =
        m_picked ? LaidOut(*m_picked, 0, false, Measure::Shared) : Largest(Measure::Shared);
    if (!shared)
        return Largest(Measure::Own);
    if (!m_picked && m_canvas.SetsValuesAsShared() && m_options.sizingRise == 0 && !MovedOwnWay())
        return shared;
    const float picked = shared->cap;
    // No larger than the shared measure picked, where this canvas rounds its sizes. A printer's
    // line box reaches deeper than its letters: lines whose box ends no lower than the rule keep
    // their letters clear of it, so the name keeps the size the other copies set it at.
    if (m_canvas.SetSize(picked) <= picked) {
        Layout fit = OwnRisen(std::move(*shared));
        if (!fit.tooWide && (Holds(fit) || fit.bottom <= m_room + kRuleMargin))
            return fit;
    }
    for (float cap = StepDown(picked, m_least); cap < picked; cap = StepDown(cap, m_least)) {
        if (m_canvas.SetSize(cap) > cap && cap > m_least)
            continue;
        Layout fit = Risen(cap, Highest(), false);
        if (!fit.tooWide && Holds(fit))
            return fit;
        if (cap <= m_least)
            break;
    }
    // Where no size this canvas sets holds them by its own measure, the lines the copies share
    // stay, at the least size risen as far as they may, while their own line box ends no lower
    // than the box's rule: a printer's line box reaches deeper than its letters, which keep
    // clear of the rule. Run on or cut, a name would read otherwise than on the other copies.
    Layout least = Risen(m_least, Highest(), false);
    if (!least.tooWide && least.bottom <= m_room + kRuleMargin)
        return least;
    return Largest(Measure::Own);
}

// The lines of `layout` measured as this canvas sets them: where the offsets put them, or risen
// as far as they must, no further than Highest(); too wide where a line overruns the room this
// canvas gives it.
BoxBlock::Layout BoxBlock::OwnRisen(Layout layout) const {
    std::vector<size_t> counts;
    for (const std::vector<std::string>& lines : layout.lines)
        counts.push_back(lines.size());
    // Lines wrapped to the room the shared place gives are measured again only where this
    // canvas gives a value less, or where one overran that room.
    if (layout.measure == Measure::Shared &&
        (layout.tooWide || std::any_of(m_values.begin(), m_values.end(), [](const PlacedValue* v) {
             return v->left > v->sharedLeft;
         }))) {
        layout.tooWide = false;
        for (size_t i = 0; i < layout.lines.size(); ++i)
            for (const std::string& line : layout.lines[i])
                layout.tooWide =
                    layout.tooWide || m_canvas.ValueWidth(layout.sizes[i], line) > m_widths[i];
    }
    layout.measure = Measure::Own;
    layout.lift = 0;
    Stack(layout, counts);
    if (!Holds(layout) && Highest() > 0) {
        layout.lift = std::clamp(layout.bottom - m_room, 0.0f, Highest());
        Stack(layout, counts);
    } else if (Holds(layout) && Above() > 0) {
        // Down to its captions' descenders, as far as the box holds it.
        layout.lift = -std::min(Above(), m_room - layout.bottom);
        Stack(layout, counts);
    }
    return layout;
}

// At the largest size that fits by `measure`, stepping down to the least: first where it stands
// (by the shared measure: where the copies share it), then risen as far as it must. None where
// no size fits.
std::optional<BoxBlock::Layout> BoxBlock::Largest(Measure measure) const {
    const float from = measure == Measure::Shared ? m_options.sizingRise : 0.0f;
    for (const bool rising : {false, true}) {
        const float most = rising ? Highest(measure) - from : 0.0f;
        if (rising && most <= 0)
            break;
        for (float cap = m_largest;; cap = StepDown(cap, m_least)) {
            Layout fit = Risen(cap, most, false, measure, from);
            if (!fit.tooWide && Holds(fit))
                return fit;
            if (cap <= m_least)
                break;
        }
    }
    return std::nullopt;
}

// False where no value that may run on has a line break.
bool BoxBlock::RunOnBreaks() {
    bool broken = false;
    for (size_t i = 0; i < m_values.size(); ++i)
        if (RunsOn(*m_values[i]->item) && m_texts[i].find("\r\n") != std::string::npos) {
            ReplaceAll(m_texts[i], "\r\n", " ");
            broken = true;
        }
    return broken;
}

// At the least size, risen as far as it must, with a word wider than its line broken inside
// itself. None where the box cannot hold it even so.
std::optional<BoxBlock::Layout> BoxBlock::WordsBroken() const {
    Layout broken = Risen(m_least, Highest(), true);
    if (!Holds(broken))
        return std::nullopt;
    return broken;
}

// The lines the box holds at the least size, risen as far as it may: each value its first line
// where the box holds them all, then the lines of each in turn. A word too wide for its line
// ends its value there; the last line shown of a value cut short ends at a word with "...".
BoxBlock::Layout BoxBlock::Cut() const {
    Layout fit = LaidOut(m_least, Highest(), false);
    const size_t n = m_values.size();
    std::vector<size_t> most(n);
    for (size_t i = 0; i < n; ++i) {
        const std::vector<std::string>& lines = fit.lines[i];
        most[i] = lines.size();
        for (size_t k = 0; k < lines.size(); ++k)
            if (m_canvas.ValueWidth(fit.sizes[i], lines[k]) > m_widths[i]) {
                most[i] = k + 1;
                break;
            }
    }
    auto holdsWith = [&](const std::vector<size_t>& counts) {
        Layout trial = fit;
        Stack(trial, counts);
        return Holds(trial);
    };
    std::vector<size_t> counts(n, 0);
    for (size_t i = 0; i < n; ++i) {
        counts[i] = 1;
        if (i > 0 && !holdsWith(counts)) {
            counts[i] = 0;
            break;
        }
    }
    for (size_t i = 0; i < n; ++i)
        while (counts[i] > 0 && counts[i] < most[i]) {
            ++counts[i];
            if (!holdsWith(counts)) {
                --counts[i];
                break;
            }
        }
    Stack(fit, counts);
    fit.cut.assign(n, false);
    size_t shown = 0; // the last value with a line shown
    for (size_t i = 0; i < n; ++i) {
        std::vector<std::string>& lines = fit.lines[i];
        if (counts[i] == 0) {
            // No line left for it: the value shown before it ends in "..." instead, whole where
            // the "..." finds room beside its last word.
            std::vector<std::string>& before = fit.lines[shown];
            if (!before.empty() && !before.back().ends_with("...")) {
                const std::string last = before.back();
                before.back() = CutShort(m_canvas, fit.sizes[shown], last, m_widths[shown]);
                fit.cut[shown] = fit.cut[shown] || before.back() != last + "...";
            }
            fit.cut[i] = !lines.empty();
            lines.clear();
            continue;
        }
        const bool cut = counts[i] < lines.size() ||
                         m_canvas.ValueWidth(fit.sizes[i], lines[counts[i] - 1]) > m_widths[i];
        lines.resize(counts[i]);
        if (cut)
            lines.back() = CutShort(m_canvas, fit.sizes[i], lines.back(), m_widths[i]);
        fit.cut[i] = cut;
        shown = i;
    }
    return fit;
}

BoxBlock::Layout BoxBlock::LaidOut(float cap, float lift, bool breakWords, Measure measure) const {
    Layout out;
    out.measure = measure;
    out.cap = cap;
    out.lift = lift;
    std::vector<size_t> counts;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const float size = std::min(m_values[i]->size, cap);
        const float width = Width(i, measure);
        std::vector<std::string> lines = WrapLines(m_canvas, size, m_texts[i], width, breakWords);
        for (const std::string& line : lines)
            out.tooWide = out.tooWide || m_canvas.ValueWidth(size, line) > width;
        out.tops.push_back(0);
        out.sizes.push_back(size);
        counts.push_back(lines.size());
        out.lines.push_back(std::move(lines));
    }
    Stack(out, counts);
    return out;
}

// Risen by `from`, and from there no more than it must, and no more than `most`.
BoxBlock::Layout BoxBlock::Risen(float cap, float most, bool breakWords, Measure measure,
                                 float from) const {
    const float lift =
        most > 0 ? std::clamp(LaidOut(cap, from, breakWords, measure).bottom - m_room, 0.0f, most)
                 : 0;
    return LaidOut(cap, from + lift, breakWords, measure);
}

// Each value at its own top, or below the first `counts` lines of the values before it.
void BoxBlock::Stack(Layout& layout, const std::vector<size_t>& counts) const {
    float below = -1e9f;
    layout.bottom = 0;
    for (size_t i = 0; i < m_values.size(); ++i) {
        layout.tops[i] = OwnTop(i, layout.sizes[i], layout.lift, layout.measure);
        if (counts[i] == 0)
            continue;
        const float size = layout.sizes[i];
        const std::string text = JoinLines(layout.lines[i], counts[i]);
        layout.tops[i] = std::max(layout.tops[i], below);
        layout.bottom =
            std::max(layout.bottom, layout.tops[i] + Height(layout.measure, size, text));
        below = layout.tops[i] + Height(layout.measure, size, text + "\r\nX") -
                Height(layout.measure, size, "X");
    }
}

void BoxBlock::Place(const Layout& layout) {
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->top = layout.tops[i];
        m_values[i]->size = layout.sizes[i];
        m_values[i]->text = JoinLines(layout.lines[i], layout.lines[i].size());
        m_values[i]->whole = layout.cut.empty() || !layout.cut[i];
    }
}

// The sizes another output's fill sets its blocks at, by the first field of each value.
using BlockSizes = std::unordered_map<int, float>;

// The size `sizedAs` gives a block of values: the largest of its values' where each value is of
// this output's own face and the other output sets its fields; none otherwise.
std::optional<float> SizedAs(const std::vector<PlacedValue*>& values, const BlockSizes* sizedAs) {
    if (!sizedAs)
        return std::nullopt;
    float size = 0;
    for (const PlacedValue* v : values) {
        const auto found = sizedAs->find(v->item->fields[0]);
        if (v->item->media == FaceMedia::Both || found == sizedAs->end())
            return std::nullopt;
        size = std::max(size, found->second);
    }
    return size;
}

// Fits each block of values that share a box to it (BoxBlock); nothing where the canvas cannot
// measure its texts.
void FitBlocks(const FaceCanvas& canvas, std::vector<PlacedValue>& placed,
               const FillOptions& options, const std::vector<const FaceItem*>& captions,
               const BlockSizes* sizedAs) {
    if (canvas.ValueWidth(kSmallestFitSize, "X") <= 0 ||
        canvas.ValueHeight(kSmallestFitSize, "X") <= 0)
        return;
    std::vector<bool> done(placed.size(), false);
    for (size_t first = 0; first < placed.size(); ++first) {
        if (done[first] || !FitsInBlock(*placed[first].item))
            continue;
        const FaceRect& box = placed[first].item->box;
        std::vector<PlacedValue*> values;
        for (size_t k = first; k < placed.size(); ++k)
            if (!done[k] && FitsInBlock(*placed[k].item) && SameRect(placed[k].item->box, box)) {
                done[k] = true;
                values.push_back(&placed[k]);
            }
        const std::optional<float> picked = SizedAs(values, sizedAs);
        BoxBlock(canvas, std::move(values), box, options, captions, picked).Fit();
    }
}

// The face's square a check mark drawn at (top, left) in the face's coordinates falls in: the
// one holding the middle of its letter, give or take a few hundredths. Empty: none.
FaceRect SquareUnder(std::span<const FaceItem> items, FaceMedia media, const std::string& copy,
                     float top, float left, float size) {
    constexpr float kSlack = 0.03f;
    const float middleTop = top + size * 0.6f / 72;
    const float middleLeft = left + size * 0.33f / 72;
    for (const FaceItem& item : items) {
        if (item.kind != FaceItem::CheckBox || !OnMedia(item.media, media) ||
            !ShowsOnCopy(item.copies, copy))
            continue;
        const FaceRect square{item.top, item.left, item.top + item.bottom,
                              item.left + item.bottom};
        if (middleTop > square.top - kSlack && middleTop < square.bottom + kSlack &&
            middleLeft > square.left - kSlack && middleLeft < square.right + kSlack)
            return square;
    }
    return {};
}

// The box a left-aligned text starts in: the smallest that holds its top-left corner. Empty for
// a text in no box (a title, a legend beside the form).
FaceRect BoxOfText(std::span<const FaceRect> boxes, const FaceItem& text) {
    FaceRect found{};
    float area = 0;
    for (const FaceRect& box : boxes) {
        if (text.top < box.top || text.top >= box.bottom || text.left < box.left ||
            text.left >= box.right)
            continue;
        const float boxArea = (box.bottom - box.top) * (box.right - box.left);
        if (found.right <= found.left || boxArea < area) {
            found = box;
            area = boxArea;
        }
    }
    return found;
}

// The boxes of the face a canvas draws on a copy.
std::vector<FaceRect> BoxesOf(std::span<const FaceItem> items, FaceMedia media,
                              const std::string& copy) {
    std::vector<FaceRect> boxes;
    for (const FaceItem& item : items)
        if (item.kind == FaceItem::Box && OnMedia(item.media, media) &&
            ShowsOnCopy(item.copies, copy))
            boxes.push_back({item.top, item.left, item.bottom, item.right});
    return boxes;
}

// The size a caption is drawn at: its own, or where it would reach its box's right rule, a step
// smaller at a time until it keeps clear of the rule as a value does, to 6 points at least.
// `boxes`: the face's on this copy (BoxesOf).
float CaptionSize(const FaceCanvas& canvas, std::span<const FaceRect> boxes,
                  const FaceItem& caption, const std::string& text) {
    float size = caption.size;
    if (caption.align != FaceAlign::Left)
        return size;
    const FaceRect box = BoxOfText(boxes, caption);
    if (box.right <= box.left)
        return size;
    const float room = box.right - kRuleMargin - caption.left;
    // Measured only where it might not fit: no character of the face is wider than an em and a
    // twentieth (an output's rounding aside). Most captions are short in their box.
    const float widest = std::max(size, canvas.SetSize(size)) * 1.05f / 72;
    if (static_cast<float>(text.size()) * widest <= room)
        return size;
    while (size > kSmallestFitSize && canvas.TextWidth(caption.font, size, text) > room)
        size = StepDown(size, kSmallestFitSize);
    return size;
}

} // namespace

std::string FaceYearText(const std::string& text, const std::string& taxYear) {
    if (text.find('{') == std::string::npos)
        return text;
    std::string out = text;
    ReplaceAll(out, "{year}", taxYear);
    ReplaceAll(out, "{yy}", taxYear.size() > 2 ? taxYear.substr(taxYear.size() - 2) : taxYear);
    ReplaceAll(out, "{prevyear}", PreviousTaxYear(taxYear));
    ReplaceAll(out, "{nextyear}", NextTaxYear(taxYear));
    return out;
}

bool ShowsOnCopy(const char* copies, const std::string& copy) {
    if (!copies)
        return true;
    return copy.size() == 1 && std::strchr(copies, copy[0]) != nullptr;
}

const FacePlacement& PlacementFor(const FormFace& face, FaceMedia media) {
    return media == FaceMedia::Pdf ? face.pdf : face.paper;
}

void DrawFace(FaceCanvas& canvas, const FormFace& face, const std::string& copy,
              const std::string& taxYear, bool withBlocks) {
    const std::vector<FaceRect> boxes = BoxesOf(face.items, canvas.Media(), copy);
    for (const FaceItem& item : face.items) {
        if (!OnMedia(item.media, canvas.Media()) || !ShowsOnCopy(item.copies, copy) ||
            (item.block && !withBlocks))
            continue;
        switch (item.kind) {
        case FaceItem::Box:
            canvas.Box(item.top, item.left, item.bottom, item.right, item.width);
            break;
        case FaceItem::Shaded:
            canvas.Shaded(item.top, item.left, item.bottom, item.right);
            break;
        case FaceItem::Line:
            canvas.Line(item.top, item.left, item.bottom, item.right, item.width);
            break;
        case FaceItem::CheckBox:
            canvas.CheckBox(item.top, item.left, item.bottom);
            break;
        case FaceItem::Text: {
            const std::string& text = PageText(item.text, taxYear);
            canvas.Text(item.top, item.left, item.font,
                        CaptionSize(canvas, boxes, item, text), item.align, text);
            break;
        }
        }
    }
}

std::string FillText(const FillItem& item, const FormRecords& records, int row,
                     const FillOptions& options) {
    const int* f = item.fields;
    auto cell = [&](int k) -> const std::string& { return records.Cell(row, f[k]); };
    switch (item.style) {
    case FillItem::Value:
    case FillItem::Lines:
        return TextLines(cell(0));
    case FillItem::Amount:
        return CopyAmountText(cell(0), item.maxDecimals, item.blankWhenZero);
    case FillItem::Check:
        return ReadCheckMark(cell(0)) == MarkReading::Checked ? "X" : std::string();
    case FillItem::Date:
        return OneLine(FormatYyyymmddAsMdy(cell(0)));
    case FillItem::PayerTin:
        // Never masked, whatever the copy's masking: the IRS lets a filer truncate the
        // recipient's TIN only, never its own.
        return OneLine(options.dashPayerTin ? DashedPayerTin(cell(0)) : cell(0));
    case FillItem::RecipientTin:
        return OneLine(options.maskTins ? MaskTin(cell(0)) : cell(0));
    case FillItem::CityLineAsShown:
    case FillItem::AddressLinesAsShown: {
        const int c = item.style == FillItem::CityLineAsShown ? 0 : 2;
        std::string line;
        if (!cell(c).empty() || !cell(c + 1).empty() || !cell(c + 2).empty())
            line = JoinCityLine(cell(c), cell(c + 1), cell(c + 2));
        if (item.style == FillItem::CityLineAsShown)
            return TextLines(line);
        return TextLines(cell(0) + "\r\n" + cell(1) + "\r\n" + line);
    }
    case FillItem::AddressBlock:
    case FillItem::AddressWithPhone: {
        std::string block = cell(0) + "\r\n" + cell(1) + "\r\n" +
                            CityLinesOf(cell(2), cell(3), cell(4), item.countryOnCityLine);
        if (item.style == FillItem::AddressWithPhone)
            block += "\r\n" + cell(5);
        return TextLines(block);
    }
    case FillItem::CityStateZip:
        return TextLines(CityLinesOf(cell(0), cell(1), cell(2), item.countryOnCityLine));
    case FillItem::NonZero:
        return ReadsAsZero(cell(0)) ? std::string() : OneLine(cell(0));
    case FillItem::Choice:
        return ChoiceName(cell(0), item.choices);
    }
    return std::string();
}

namespace {

// The field whose box a value not whole stands for: of an address block's, the one holding the
// first word the copy lost (its name, street, city line or telephone).
int FieldNotWhole(const PlacedValue& value, const FormRecords& records, int row,
                  const FillOptions& options) {
    const FillItem& item = *value.item;
    if (item.style != FillItem::AddressBlock && item.style != FillItem::AddressWithPhone)
        return item.fields[0];
    auto words = [](std::string text) {
        for (char& c : text)
            if (c == '\r' || c == '\n')
                c = ' ';
        return Words(text);
    };
    const std::vector<std::string> full = words(FillText(item, records, row, options));
    std::vector<std::string> shown = words(value.text);
    if (!shown.empty() && shown.back().ends_with("..."))
        shown.back().resize(shown.back().size() - 3);
    size_t kept = 0;
    while (kept < shown.size() && kept < full.size() && shown[kept] == full[kept])
        ++kept;
    const size_t name = words(records.Cell(row, item.fields[0])).size();
    const size_t street = words(records.Cell(row, item.fields[1])).size();
    const size_t phone = item.style == FillItem::AddressWithPhone
                             ? words(records.Cell(row, item.fields[5])).size()
                             : 0;
    if (kept < name)
        return item.fields[0];
    if (kept < name + street)
        return item.fields[1];
    if (phone > 0 && kept + phone >= full.size())
        return item.fields[5];
    return item.fields[2];
}

} // namespace

void CutValues::Add(int row, int field) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_values.insert({row, field});
}

void CutValues::Clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_values.clear();
}

std::vector<std::pair<int, int>> CutValues::Values() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return {m_values.begin(), m_values.end()};
}

namespace {

// The values of the canvas's output among `items` (`blocksOnly`: those fitted in blocks alone),
// placed as `at` says and, where the options say, fitted to their boxes; a block of the output's
// own face at the size `sizedAs` gives it (FitBlocks).
std::vector<PlacedValue> PlaceFill(const FaceCanvas& canvas, std::span<const FillItem> items,
                                   const FacePlacement& at, const FormRecords& records, int row,
                                   const std::string& copy, const FillOptions& options,
                                   std::span<const FaceItem> faceItems, bool blocksOnly,
                                   const BlockSizes* sizedAs) {
    std::vector<const FaceItem*> captions;
    if (options.fitToBoxes)
        for (const FaceItem& f : faceItems)
            if (f.kind == FaceItem::Text && OnMedia(f.media, canvas.Media()) &&
                ShowsOnCopy(f.copies, copy))
                captions.push_back(&f);
    std::vector<PlacedValue> placed;
    for (const FillItem& item : items) {
        if (!OnMedia(item.media, canvas.Media()) || !ShowsOnCopy(item.copies, copy) ||
            (blocksOnly && !FitsInBlock(item)))
            continue;
        float top = item.top + at.fillTop;
        float left = item.left + at.fillLeft;
        for (const FillOverride& o : at.overrides)
            if (o.field == item.fields[0]) {
                top = o.top;
                left = o.left;
            }
        std::string text = FillText(item, records, row, options);
        // A mark or an amount shows nothing unless set; every other value is drawn even when
        // empty.
        if ((item.style == FillItem::Check || item.style == FillItem::NonZero ||
             item.style == FillItem::Amount || item.style == FillItem::Choice) &&
            text.empty())
            continue;
        float size = item.size > 0 ? item.size : options.size;
        const bool boxed = options.fitToBoxes && item.box.right > 0;
        bool whole = true;
        // A value of a block is fitted with the other values of its box (FitBlocks); any other
        // value wider than its box steps down in size rather than cross the box's rule, and one
        // that ends at its place keeps clear of the box's left rule.
        const bool inBlock = FitsInBlock(item) && canvas.ValueHeight(kSmallestFitSize, "X") > 0;
        if (boxed && !inBlock && item.align != FaceAlign::Center) {
            const float room = item.align == FaceAlign::Left
                                   ? item.box.right + options.faceLeftFromFill - left - kRuleMargin
                                   : left - item.box.left - options.faceLeftFromFill - kRuleMargin;
            float widest = WidestLine(canvas, size, text);
            while (size > kSmallestFitSize && widest > room) {
                size = StepDown(size, kSmallestFitSize);
                widest = WidestLine(canvas, size, text);
            }
            whole = widest <= room;
        }
        placed.push_back({&item, top, left, size, std::move(text), item.top + at.fillTop,
                          item.left + at.fillLeft, whole});
    }
    if (options.fitToBoxes)
        FitBlocks(canvas, placed, options, captions, sizedAs);
    return placed;
}

// Another output's fill measured on a canvas as that output measures it: the widths the canvas
// gives, the heights all copies share, every size as asked. It draws nothing.
class SizingCanvas final : public FaceCanvas {
public:
    SizingCanvas(const FaceCanvas& measure, FaceMedia media) : m_measure(measure), m_media(media) {}

    void Text(float, float, FaceFont, float, FaceAlign, const std::string&) override {}
    void Value(float, float, float, const std::string&) override {}
    void Box(float, float, float, float, float) override {}
    void Shaded(float, float, float, float) override {}
    void Line(float, float, float, float, float) override {}
    void CheckBox(float, float, float) override {}
    float ValueWidth(float size, const std::string& text) const override {
        return m_measure.ValueWidth(size, text);
    }
    float TextWidth(FaceFont font, float size, const std::string& text) const override {
        return m_measure.TextWidth(font, size, text);
    }
    float ValueHeight(float size, const std::string& text) const override {
        return SharedValueHeight(size, text);
    }
    bool SetsValuesAsShared() const override { return true; }
    FaceMedia Media() const override { return m_media; }

private:
    const FaceCanvas& m_measure;
    FaceMedia m_media;
};

// The sizes the fill of `options.sizedAs` sets the record's blocks at, where the canvas's output
// has blocks of its own face; none where it has not.
std::optional<BlockSizes> OtherBlockSizes(const FaceCanvas& canvas, const FormFace& face,
                                          const FormRecords& records, int row,
                                          const std::string& copy, const FillOptions& options) {
    if (!options.sizedAs || !options.fitToBoxes ||
        std::none_of(face.fill.begin(), face.fill.end(), [&](const FillItem& item) {
            return item.media == canvas.Media() && FitsInBlock(item);
        }))
        return std::nullopt;
    const FillOptions::OtherFill& other = *options.sizedAs;
    FillOptions at = options;
    at.faceTopFromFill = other.faceTopFromFill;
    at.faceLeftFromFill = other.faceLeftFromFill;
    at.sizingRise = 0;
    at.sizedAs.reset();
    at.cut = nullptr;
    const SizingCanvas sizing(canvas, other.media);
    BlockSizes sizes;
    for (const PlacedValue& p : PlaceFill(sizing, face.fill, PlacementFor(face, other.media),
                                          records, row, copy, at, face.items, true, nullptr))
        if (p.item->media == other.media)
            sizes[p.item->fields[0]] = p.size;
    return sizes;
}

void DrawPlaced(FaceCanvas& canvas, const std::vector<PlacedValue>& placed,
                const FormRecords& records, int row, const std::string& copy,
                const FillOptions& options, std::span<const FaceItem> faceItems) {
    if (options.cut)
        for (const PlacedValue& p : placed)
            if (!p.whole)
                options.cut->Add(row, FieldNotWhole(p, records, row, options));
    for (const PlacedValue& p : placed) {
        if (p.item->style == FillItem::Check && p.item->align == FaceAlign::Left) {
            FaceRect box = p.item->box;
            if (options.fitToBoxes && box.bottom <= box.top)
                box = SquareUnder(faceItems, canvas.Media(), copy,
                                  p.top - options.faceTopFromFill,
                                  p.left - options.faceLeftFromFill, p.size);
            const FaceRect square =
                options.fitToBoxes && box.bottom > box.top
                    ? FaceRect{box.top + options.faceTopFromFill,
                               box.left + options.faceLeftFromFill,
                               box.bottom + options.faceTopFromFill,
                               box.right + options.faceLeftFromFill}
                    : FaceRect{};
            canvas.Mark(p.top, p.left, p.size, square);
        }
        else if (p.item->align == FaceAlign::Left)
            canvas.Value(p.top, p.left, p.size, p.text);
        else
            canvas.Text(p.top, p.left, FaceFont::Regular, p.size, p.item->align, p.text);
    }
}

} // namespace

void DrawFill(FaceCanvas& canvas, const FormFace& face, const FormRecords& records, int row,
              const std::string& copy, const FillOptions& options) {
    const std::optional<BlockSizes> sizedAs =
        OtherBlockSizes(canvas, face, records, row, copy, options);
    DrawPlaced(canvas,
               PlaceFill(canvas, face.fill, PlacementFor(face, canvas.Media()), records, row, copy,
                         options, face.items, false, sizedAs ? &*sizedAs : nullptr),
               records, row, copy, options, face.items);
}

void DrawFillItems(FaceCanvas& canvas, std::span<const FillItem> items, const FacePlacement& at,
                   const FormRecords& records, int row, const std::string& copy,
                   const FillOptions& options, std::span<const FaceItem> faceItems) {
    DrawPlaced(canvas,
               PlaceFill(canvas, items, at, records, row, copy, options, faceItems, false, nullptr),
               records, row, copy, options, faceItems);
}

void DrawInstructions(FaceCanvas& canvas, const FaceInstructions& in, const std::string& taxYear,
                      const std::string& previousYear) {
    if (in.heading)
        canvas.Text(in.headingTop, in.headingLeft, FaceFont::Bold, in.headingSize,
                    FaceAlign::Left, PageText(in.heading, taxYear, previousYear));
    for (const InstructionLine& line : in.lines)
        canvas.Text(line.top, line.left, line.bold ? FaceFont::Bold : FaceFont::Regular,
                    line.size > 0 ? line.size : in.lineSize, FaceAlign::Left,
                    PageText(line.text, taxYear, previousYear));
    for (float top : in.bulletTops)
        canvas.Text(top, in.bulletLeft, FaceFont::Bold, in.lineSize, FaceAlign::Left, "\x95");
}

const FaceInstructions& InstructionsFor(const FormFace& face, const std::string& taxYear) {
    const int year = platform::CAtoi(taxYear);
    const FaceInstructions* chosen = &face.instructions;
    for (const LaterInstructions& later : face.laterInstructions)
        if (year >= later.fromTaxYear)
            chosen = &later.instructions;
    return *chosen;
}

void DrawFaceInstructions(FaceCanvas& canvas, const FormFace& face) {
    const FacePlacement& at = PlacementFor(face, canvas.Media());
    FaceInstructions block = face.instructions;
    if (at.instructionsSize > 0)
        block.lineSize = at.instructionsSize;
    ShiftedCanvas shifted(canvas, at.instructionsTop, at.instructionsLeft);
    DrawInstructions(shifted, block);
}
