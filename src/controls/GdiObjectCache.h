#pragma once

#include <QFont>
#include <QPen>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <deque>
#include <type_traits>

// A font description with the 60-byte layout of the Windows LOGFONT, so descriptions compare
// byte for byte. A negative height is a character height in pixels, a positive one a cell height.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0; // 0 default, 400 normal, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {}; // Windows-1252, at most 31 characters and a terminating zero
};
static_assert(sizeof(LogFont) == 60, "LogFont must keep the LOGFONT layout");
static_assert(std::is_trivially_copyable_v<LogFont>);

// True when all 60 bytes are equal, the spare bytes after the face name included.
bool SameLogFont(const LogFont& a, const LogFont& b);
// Copies at most 31 characters of the name and zero-fills the rest of the field.
void SetLogFontFace(LogFont& font, const QString& face);
QString LogFontFace(const LogFont& font);
// The description of a Qt font (pixel height as a character height).
LogFont LogFontFromFont(const QFont& font);
// The Qt font a description asks for. Escapement, orientation, width and the precision
// fields have no counterpart and are ignored.
QFont FontFromLogFont(const LogFont& font);

// Windows pen styles as the drawing code passes them.
enum PenStyle : int {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenNull = 5,
    kPenInsideFrame = 6,
};

// Application-wide store of fonts and pens: asking twice for the same attributes gives the
// same object. The cache owns everything it hands out; entries live until the cache dies,
// so the pointers stay valid that long.
class CGdiObjectCache final {
public:
    CGdiObjectCache() = default;
    ~CGdiObjectCache() = default;
    CGdiObjectCache(const CGdiObjectCache&) = delete;
    CGdiObjectCache& operator=(const CGdiObjectCache&) = delete;

    const QFont* FindOrCreateFont(const LogFont* description);
    const QPen* FindOrCreatePen(int style, int width, QRgb colour);

    int FontCount() const { return static_cast<int>(m_fonts.size()); }
    int PenCount() const { return static_cast<int>(m_pens.size()); }

private:
    struct FontEntry {
        LogFont description;
        QFont font;
    };
    struct PenEntry {
        int style;
        int width;
        QRgb colour;
        QPen pen;
    };
    // deque: appending never moves the entries already handed out.
    std::deque<FontEntry> m_fonts;
    std::deque<PenEntry> m_pens;
};

// Created by the application at start-up and deleted at shutdown.
extern CGdiObjectCache* g_gdiObjectCache;
