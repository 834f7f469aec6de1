#include "print/Printer.h"

#include "platform/Win1252.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

PrintContext::PrintContext(QPainter* painter, int dpiX, int dpiY, bool printing)
    : m_painter(painter), m_dpiX(dpiX > 0 ? dpiX : 72), m_dpiY(dpiY > 0 ? dpiY : 72),
      m_printing(printing) {}

QColor PrintContext::SetTextColor(const QColor& color) {
    const QColor previous = m_textColor;
    m_textColor = color;
    return previous;
}

void PrintContext::SetWindowExt(int width, int height) {
    m_map.windowWidth = width != 0 ? width : 1;
    m_map.windowHeight = height != 0 ? height : 1;
}

void PrintContext::SetViewportOrg(int x, int y) {
    m_map.originX = x;
    m_map.originY = y;
}

void PrintContext::SetViewportExt(int width, int height) {
    m_map.viewportWidth = width != 0 ? width : 1;
    m_map.viewportHeight = height != 0 ? height : 1;
}

QPointF PrintContext::LpToDp(double x, double y) const {
    if (m_map.mode != kMapModeAnisotropic)
        return {x, y};
    return {m_map.originX + x * m_map.viewportWidth / m_map.windowWidth,
            m_map.originY + y * m_map.viewportHeight / m_map.windowHeight};
}

QPointF PrintContext::DpToLp(double x, double y) const {
    if (m_map.mode != kMapModeAnisotropic)
        return {x, y};
    return {(x - m_map.originX) * m_map.windowWidth / m_map.viewportWidth,
            (y - m_map.originY) * m_map.windowHeight / m_map.viewportHeight};
}

double PrintContext::ScaleX() const {
    if (m_map.mode != kMapModeAnisotropic)
        return 1.0;
    return static_cast<double>(m_map.viewportWidth) / m_map.windowWidth;
}

void PrintContext::MoveDown(double units) {
    if (m_painter)
        m_painter->translate(LpToDp(0, units) - LpToDp(0, 0));
}

int PrintContext::SaveDc() {
    m_saved.push_back({m_map, m_textColor});
    if (m_painter)
        m_painter->save();
    return static_cast<int>(m_saved.size());
}

void PrintContext::RestoreDc(int saved) {
    if (saved < 1 || saved > static_cast<int>(m_saved.size()))
        return;
    while (static_cast<int>(m_saved.size()) >= saved) {
        m_map = m_saved.back().map;
        m_textColor = m_saved.back().textColor;
        m_saved.pop_back();
        if (m_painter)
            m_painter->restore();
    }
}

namespace {

// The faces the forms name, with metric-compatible faces where the system lacks them.
void InstallFaceSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("HelveticaNeue-Roman"),
                                   {QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Times"), QStringLiteral("Nimbus Roman"),
                                    QStringLiteral("Liberation Serif")});
        return true;
    }();
    (void)installed;
}

} // namespace

namespace {

// A font of the page with what is asked of it again and again: its key for the wrapping cache
// and its metrics on the last device it was measured for.
struct PrintFont {
    std::string face;
    int pixels = 0;
    int style = 0;
    QFont font;
    QString key;
    // Metrics depend on the device's resolution alone: each part of a print is a device of its
    // own, at one resolution.
    int deviceDpiX = 0;
    int deviceDpiY = 0;
    std::optional<QFontMetricsF> deviceMetrics;
    double height = 0;
    double aveCharWidth = 0;
    double maxWidth = 0;
    // The painter's font once this font was set on it; false until then.
    bool painterFontSet = false;
    QFont painterFont;
    // Every Windows-1252 character the face has, each alone, and the common ligatures; made
    // when first needed.
    QString repertoire;
    // Texts measured in this font on a device of the resolution and kind below (MeasureText).
    struct Measured {
        QRectF rect;
        int fitCount = 0;
    };
    std::unordered_map<std::string, Measured> measured;
    int measuredDpiX = 0;
    int measuredDpiY = 0;
    int measuredDevice = 0;
};

// A sheet draws hundreds of texts in a handful of fonts: each is made once per run.
PrintFont& PrintFontOf(const PrintState& state) {
    constexpr int kStyle =
        text_flags::kBold | text_flags::kItalic | text_flags::kUnderline | text_flags::kStrikeOut;
    const int dpiY = state.dc ? state.dc->DpiY() : 72;
    const int pixels = std::max(1, static_cast<int>(std::lround(state.pointSize * dpiY / 72.0)));
    const int style = state.flags & kStyle;
    static thread_local std::vector<std::unique_ptr<PrintFont>> fonts;
    for (const auto& known : fonts)
        if (known->pixels == pixels && known->style == style && known->face == state.fontFace)
            return *known;
    InstallFaceSubstitutes();
    auto made = std::make_unique<PrintFont>();
    made->face = state.fontFace;
    made->pixels = pixels;
    made->style = style;
    QFont& font = made->font;
    font = QFont(QString::fromLatin1(state.fontFace.c_str()));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setWeight((state.flags & text_flags::kBold) ? QFont::Bold : QFont::Normal);
    font.setItalic(state.flags & text_flags::kItalic);
    font.setUnderline(state.flags & text_flags::kUnderline);
    font.setStrikeOut(state.flags & text_flags::kStrikeOut);
    made->key = font.key();
    if (fonts.size() >= 64)
        fonts.clear();
    fonts.push_back(std::move(made));
    return *fonts.back();
}

// The font's metrics on a device, made once per resolution. A font made for a device looks its
// engine up again under the font database's lock, which every thread of a print shares.
const QFontMetricsF& MetricsOn(PrintFont& print, QPaintDevice* device) {
    if (!device) {
        static thread_local std::optional<QFontMetricsF> deviceless;
        deviceless.emplace(print.font);
        return *deviceless;
    }
    if (!print.deviceMetrics || print.deviceDpiX != device->logicalDpiX() ||
        print.deviceDpiY != device->logicalDpiY()) {
        const QFontMetricsF& fm = print.deviceMetrics.emplace(print.font, device);
        print.deviceDpiX = device->logicalDpiX();
        print.deviceDpiY = device->logicalDpiY();
        print.height = fm.height();
        print.aveCharWidth = fm.averageCharWidth();
        print.maxWidth = fm.maxWidth();
    }
    return *print.deviceMetrics;
}

// Sets the font on the painter where it has another, and leaves it there: set anew for every
// text, the painter's copy of it looks its engine up again, under the same lock.
void UsePrintFont(QPainter* painter, PrintFont& print) {
    if (print.painterFontSet && painter->font() == print.painterFont)
        return;
    painter->setFont(print.font);
    print.painterFont = painter->font();
    print.painterFontSet = true;
}

// The characters of the repertoire stand apart, so no two of them form a ligature; the
// ligatures a text can form follow.
const QString& RepertoireOf(PrintFont& print) {
    if (!print.repertoire.isEmpty())
        return print.repertoire;
    const QRawFont raw = QRawFont::fromFont(print.font);
    std::string bytes;
    for (int byte = 0x21; byte <= 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    const QString characters = platform::FromWin1252(bytes);
    QString text = QStringLiteral(" ");
    for (const QChar c : characters)
        if (c.isPrint() && !c.isSpace() && raw.supportsCharacter(c))
            text += c + QLatin1Char(' ');
    text += QStringLiteral("ff fi fl ffi ffl");
    print.repertoire = text;
    return print.repertoire;
}

// See PrimedFonts: the font's repertoire drawn above the page before its first text in a part.
void PrimeFont(QPainter* painter, PrintFont& print, PrimedFonts& primed) {
    if (primed.fonts.contains(print.key))
        return;
    primed.fonts.insert(print.key);
    const QRectF page = painter->window();
    painter->save();
    painter->resetTransform();
    painter->setPen(QPen(Qt::black));
    painter->drawText(QPointF(0, -2.0 * std::max(page.height(), 1000.0)), RepertoireOf(print));
    painter->restore();
}

} // namespace

QFont MakePrintFont(const PrintState& state) {
    return PrintFontOf(state).font;
}

int QtTextFlags(int flags) {
    int qt = 0;
    if (flags & text_flags::kCenter)
        qt |= Qt::AlignHCenter;
    else if (flags & text_flags::kRight)
        qt |= Qt::AlignRight;
    else
        qt |= Qt::AlignLeft;
    if ((flags & text_flags::kVCenter) && (flags & text_flags::kSingleLine))
        qt |= Qt::AlignVCenter;
    else
        qt |= Qt::AlignTop;
    if (flags & text_flags::kExpandTabs)
        qt |= Qt::TextExpandTabs;
    if (flags & text_flags::kNoClip)
        qt |= Qt::TextDontClip;
    if (!(flags & text_flags::kSingleLine))
        qt |= Qt::TextWordWrap;
    return qt;
}

bool FillColor(int fill, QColor* color) {
    if (fill & 1)
        *color = QColor(128, 128, 128);
    else if (fill & 2)
        *color = QColor(192, 192, 192);
    else if (fill & 4)
        *color = QColor(64, 64, 64);
    else if (fill & 8)
        *color = Qt::black;
    else
        return false;
    return true;
}

Qt::PenStyle LinePenStyle(int lineStyle) {
    if (lineStyle & 2)
        return Qt::DashLine;
    if (lineStyle & 1)
        return Qt::DotLine;
    if (lineStyle & 0x10)
        return Qt::DashDotLine;
    if (lineStyle & 0x20)
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

Qt::PenStyle RectPenStyle(int lineStyle) {
    if (lineStyle & 2)
        return Qt::DashLine;
    if (lineStyle & 1)
        return Qt::DotLine;
    return Qt::SolidLine;
}

QString DrawableText(const std::string& text, bool singleLine) {
    QString out = platform::FromWin1252(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (singleLine)
        out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

namespace {

struct DeviceRect {
    QRectF rect;
    bool measureFirst = false;
};

// The state's rectangle in device dots, with the centring offset and, when drawing, the
// width limit of the grid.
QRectF DeviceTextRect(const PrintState& state, bool limitWidth) {
    int right = state.right + state.xOffset;
    if (limitWidth)
        right = std::min(right, state.pageWidth - state.xOffset);
    const QPointF topLeft = state.dc->LpToDp(state.left + state.xOffset, state.top);
    const QPointF bottomRight = state.dc->LpToDp(right, state.bottom);
    return QRectF(topLeft, bottomRight);
}

void StoreMeasured(PrintState& state, const QRectF& measured, PrintFont& print) {
    const QPointF topLeft = state.dc->DpToLp(measured.left(), measured.top());
    const QPointF bottomRight = state.dc->DpToLp(measured.right(), measured.bottom());
    // Kept in page units without the centring offset, so a column taken from the last text
    // can be printed at again without moving right by the offset each time.
    state.lastRect.left = static_cast<int>(std::lround(topLeft.x())) - state.xOffset;
    state.lastRect.top = static_cast<int>(std::lround(topLeft.y()));
    state.lastRect.right = static_cast<int>(std::lround(bottomRight.x())) - state.xOffset;
    state.lastRect.bottom = static_cast<int>(std::lround(bottomRight.y()));
    state.lastHeight = state.lastRect.bottom - state.lastRect.top;
    state.lastRight = state.lastRect.right;
    if (state.metrics && state.dc->Painter()) {
        MetricsOn(print, state.dc->Painter()->device());
        const double scaleX = state.dc->ScaleX();
        const QPointF h = state.dc->DpToLp(0, print.height);
        const QPointF zero = state.dc->DpToLp(0, 0);
        state.metrics->height = static_cast<int>(std::lround(h.y() - zero.y()));
        state.metrics->aveCharWidth = static_cast<int>(std::lround(print.aveCharWidth / scaleX));
        state.metrics->maxCharWidth = static_cast<int>(std::lround(print.maxWidth / scaleX));
    }
}

// Word wrapping as DrawText does it: lines break at blanks only, and a word wider than the line
// stays whole (Qt would also break after a hyphen, splitting "1099-MISC" in its narrow box).
// Returns the text with its line breaks and the flags without Qt's own wrapping.
QString BreakAtBlanks(const QString& text, const QFontMetricsF& fm, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        bool first = true;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = first ? word : line + QLatin1Char(' ') + word;
            if (!first && !line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines.append(line);
                line = word;
            } else {
                line = candidate;
            }
            first = false;
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Wrapping measures every word, and a face repeats its texts on every sheet: a run wraps each
// text once for its font, device resolution and width.
void WrapAtBlanks(QString& text, int& qtFlags, PrintFont& print, QPaintDevice* device,
                  double width) {
    if (!(qtFlags & Qt::TextWordWrap))
        return;
    qtFlags &= ~Qt::TextWordWrap;
    static thread_local QHash<QString, QString> wrapped;
    // The width and resolution go into the key as their bits: exact, and no number formatting.
    const quint64 widthBits = std::bit_cast<quint64>(width);
    const quint32 dpi = static_cast<quint32>(device ? device->logicalDpiX() : 0);
    const char16_t numbers[] = {char16_t(widthBits),
                                char16_t(widthBits >> 16),
                                char16_t(widthBits >> 32),
                                char16_t(widthBits >> 48),
                                char16_t(dpi),
                                char16_t(dpi >> 16)};
    QString key;
    key.reserve(print.key.size() + 8 + text.size());
    key += print.key;
    key += QChar(1);
    key += QStringView(numbers, 6);
    key += QChar(1);
    key += text;
    const auto found = wrapped.constFind(key);
    if (found != wrapped.constEnd()) {
        text = *found;
        return;
    }
    text = BreakAtBlanks(text, MetricsOn(print, device), width);
    // Texts of the records differ on every sheet; a bounded cache keeps memory flat.
    if (wrapped.size() >= 4096)
        wrapped.clear();
    wrapped.insert(std::move(key), text);
}

// What fits on one line of the given width, in characters.
int FitCount(const QString& text, const QFontMetricsF& fm, double width) {
    double used = 0;
    int count = 0;
    for (const QChar c : text) {
        used += fm.horizontalAdvance(c);
        if (used > width)
            break;
        ++count;
    }
    return count;
}

// The state's text laid out in `rect` (device dots) with the font set on the painter. Fitting a
// value to its box measures it again and again, and a face's captions are measured on every
// copy: each text is laid out once for its font, device, flags and rectangle.
const PrintFont::Measured& MeasuredText(PrintFont& print, QPainter* painter,
                                        const PrintState& state, const QRectF& rect, int qtFlags) {
    QPaintDevice* device = painter->device();
    const QFontMetricsF& fm = MetricsOn(print, device);
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    // Texts of the records differ on every sheet; a bounded cache keeps memory flat.
    if (print.measuredDpiX != dpiX || print.measuredDpiY != dpiY ||
        print.measuredDevice != device->devType() || print.measured.size() >= 4096) {
        print.measured.clear();
        print.measuredDpiX = dpiX;
        print.measuredDpiY = dpiY;
        print.measuredDevice = device->devType();
    }
    // The flags and the rectangle go into the key as their bits: exact, and no number formatting.
    const double place[4] = {rect.x(), rect.y(), rect.width(), rect.height()};
    std::string key(sizeof qtFlags + sizeof place, '\0');
    std::memcpy(key.data(), &qtFlags, sizeof qtFlags);
    std::memcpy(key.data() + sizeof qtFlags, place, sizeof place);
    key += state.text;
    const auto found = print.measured.find(key);
    if (found != print.measured.end())
        return found->second;
    const QString text = DrawableText(state.text, state.flags & text_flags::kSingleLine);
    QString laidOut = text;
    int wrapFlags = qtFlags;
    WrapAtBlanks(laidOut, wrapFlags, print, device, rect.width());
    PrintFont::Measured made;
    made.rect = text.isEmpty() ? QRectF(rect.topLeft(), QSizeF(0, fm.height()))
                               : painter->boundingRect(rect, wrapFlags, laidOut);
    made.fitCount = FitCount(text, fm, rect.width());
    return print.measured.emplace(std::move(key), made).first->second;
}

} // namespace

CPrinter::~CPrinter() = default;

double CPrinter::AscentInches(const PrintState& state) const {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    const QFontMetricsF& fm = MetricsOn(PrintFontOf(state), painter ? painter->device() : nullptr);
    return fm.ascent() / (state.dc ? state.dc->DpiY() : 72);
}

int CPrinter::MeasureText(PrintState& state, double spacing) {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    if (!painter)
        return static_cast<int>(state.pointSize * spacing);
    QRectF rect = DeviceTextRect(state, false);
    PrintFont& print = PrintFontOf(state);
    if (state.right == 0 && state.bottom == 0)
        rect.setSize(QSizeF(1e6, 1e6));
    // Measuring with an open bottom (a title band, a markup line).
    if (rect.height() <= 0)
        rect.setHeight(1e6);
    const int qtFlags = QtTextFlags(state.flags);
    UsePrintFont(painter, print);
    const PrintFont::Measured& measured = MeasuredText(print, painter, state, rect, qtFlags);
    state.fitCount = measured.fitCount;
    StoreMeasured(state, measured.rect, print);
    return static_cast<int>(state.pointSize * spacing);
}

int CPrinter::DrawText(PrintState& state, double spacing) {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    if (state.text.empty() || !painter) {
        m_escapement = 0;
        return static_cast<int>(2 * state.pointSize);
    }
    const bool singleLine = state.flags & text_flags::kSingleLine;
    QString text = DrawableText(state.text, singleLine);
    QRectF rect = DeviceTextRect(state, true);
    PrintFont& print = PrintFontOf(state);
    int qtFlags = QtTextFlags(state.flags);
    const bool computeRect = state.right == 0 && state.bottom == 0;
    WrapAtBlanks(text, qtFlags, print, painter->device(), computeRect ? 1e6 : rect.width());

    UsePrintFont(painter, print);
    if (PrimedFonts* primed = state.dc->Primed())
        PrimeFont(painter, print, *primed);
    painter->save();
    if (computeRect)
        rect = painter->boundingRect(QRectF(rect.topLeft(), QSizeF(1e6, 1e6)), qtFlags, text);
    QColor textColor = state.dc->TextColor();
    if (state.flags & text_flags::kBox) {
        QColor fillColor;
        const bool filled = FillColor(state.fill, &fillColor);
        if (state.fill & (4 | 8))
            textColor = Qt::white;
        painter->setPen(QPen(state.dc->TextColor(), 0));
        painter->setBrush(filled ? QBrush(fillColor) : QBrush(Qt::NoBrush));
        painter->drawRect(rect);
    }
    painter->setPen(textColor);
    QRectF measured;
    if (m_escapement != 0) {
        // Rotated text runs from the rectangle's bottom-left corner upward.
        painter->translate(rect.bottomLeft());
        painter->rotate(-m_escapement / 10.0);
        const QRectF turned(0, 0, rect.height(), rect.width());
        painter->drawText(turned, qtFlags, text, &measured);
        measured = painter->transform().mapRect(measured);
    } else {
        painter->drawText(rect, qtFlags, text, &measured);
    }
    painter->restore();
    StoreMeasured(state, measured, print);
    m_escapement = 0;
    return static_cast<int>(state.pointSize * spacing);
}

void CPrinter::DrawLine(PrintState& state, int penWidth) {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    if (!painter)
        return;
    const Qt::PenStyle style = LinePenStyle(state.lineStyle);
    // A styled pen is one device dot wide whatever the width says.
    const double width = style == Qt::SolidLine ? penWidth * state.dc->ScaleX() : 0.0;
    painter->save();
    painter->setPen(QPen(state.dc->TextColor(), width, style, Qt::SquareCap));
    painter->drawLine(state.dc->LpToDp(state.left + state.xOffset, state.top),
                      state.dc->LpToDp(state.right + state.xOffset, state.bottom));
    painter->restore();
}

void CPrinter::DrawRect(PrintState& state, int penWidth) {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    if (!painter)
        return;
    QColor fillColor;
    const bool filled = FillColor(state.fill, &fillColor);
    painter->save();
    painter->setPen(QPen(state.dc->TextColor(), penWidth * state.dc->ScaleX(),
                         RectPenStyle(state.lineStyle), Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(filled ? QBrush(fillColor) : QBrush(Qt::NoBrush));
    const QPointF a = state.dc->LpToDp(state.left + state.xOffset, state.top);
    const QPointF b = state.dc->LpToDp(state.right + state.xOffset, state.bottom);
    const QPointF points[4] = {a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())};
    painter->drawPolygon(points, 4);
    painter->restore();
}

void CPrinter::FillRect(PrintState& state) {
    QPainter* painter = state.dc ? state.dc->Painter() : nullptr;
    QColor fillColor;
    if (!painter || !FillColor(state.fill, &fillColor))
        return;
    const QPointF a = state.dc->LpToDp(state.left + state.xOffset, state.top);
    const QPointF b = state.dc->LpToDp(state.right + state.xOffset, state.bottom);
    painter->fillRect(QRectF(a, b), fillColor);
}
