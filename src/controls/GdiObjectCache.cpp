#include "controls/GdiObjectCache.h"

#include "platform/Win1252.h"

#include <QColor>
#include <QFontInfo>

#include <algorithm>
#include <cstring>
#include <string>

CGdiObjectCache* g_gdiObjectCache = nullptr;

bool SameLogFont(const LogFont& a, const LogFont& b) {
    return std::memcmp(&a, &b, sizeof(LogFont)) == 0;
}

void SetLogFontFace(LogFont& font, const QString& face) {
    const std::string bytes = platform::ToWin1252(face);
    const std::size_t length = std::min(bytes.size(), sizeof(font.faceName) - 1);
    std::memset(font.faceName, 0, sizeof(font.faceName));
    std::memcpy(font.faceName, bytes.data(), length);
}

QString LogFontFace(const LogFont& font) {
    return platform::FromWin1252(std::string_view(font.faceName, strnlen(font.faceName, 32)));
}

LogFont LogFontFromFont(const QFont& font) {
    LogFont description;
    int pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = QFontInfo(font).pixelSize();
    description.height = -pixels;
    description.weight = font.bold() ? 700 : 400;
    description.italic = font.italic() ? 1 : 0;
    description.underline = font.underline() ? 1 : 0;
    description.strikeOut = font.strikeOut() ? 1 : 0;
    SetLogFontFace(description, font.family());
    return description;
}

QFont FontFromLogFont(const LogFont& description) {
    QFont font;
    const QString face = LogFontFace(description);
    if (!face.isEmpty())
        font.setFamilies({face});
    // A cell height includes the internal leading; the pixel size is the closest Qt has.
    if (description.height != 0)
        font.setPixelSize(std::abs(description.height));
    if (description.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(description.weight, 1, 1000)));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    return font;
}

namespace {

QPen MakePen(int style, int width, QRgb colour) {
    Qt::PenStyle qtStyle = Qt::SolidLine;
    switch (style) {
    case kPenDash:
        qtStyle = Qt::DashLine;
        break;
    case kPenDot:
        qtStyle = Qt::DotLine;
        break;
    case kPenDashDot:
        qtStyle = Qt::DashDotLine;
        break;
    case kPenDashDotDot:
        qtStyle = Qt::DashDotDotLine;
        break;
    case kPenNull:
        qtStyle = Qt::NoPen;
        break;
    default:
        break;
    }
    // Width 0 is a one-pixel pen in both worlds.
    QPen pen(QBrush(QColor::fromRgb(colour)), std::max(width, 0), qtStyle);
    pen.setCosmetic(width <= 0);
    return pen;
}

} // namespace

const QFont* CGdiObjectCache::FindOrCreateFont(const LogFont* description) {
    if (description == nullptr)
        return nullptr;
    for (const FontEntry& entry : m_fonts) {
        if (SameLogFont(entry.description, *description))
            return &entry.font;
    }
    m_fonts.push_back({*description, FontFromLogFont(*description)});
    return &m_fonts.back().font;
}

const QPen* CGdiObjectCache::FindOrCreatePen(int style, int width, QRgb colour) {
    for (const PenEntry& entry : m_pens) {
        if (entry.style == style && entry.width == width && entry.colour == colour)
            return &entry.pen;
    }
    m_pens.push_back({style, width, colour, MakePen(style, width, colour)});
    return &m_pens.back().pen;
}
