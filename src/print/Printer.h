#pragma once

#include <QColor>
#include <QPointF>
#include <QSet>
#include <QString>

#include <string>
#include <vector>

class QFont;
class QPainter;

// Axis codes of the unit conversions (the device-capability codes of the width and height).
constexpr int kHorzRes = 8;
constexpr int kVertRes = 10;
// Map modes of a page: device dots, or a logical grid stretched over the printable area.
constexpr int kMapModeText = 1;
constexpr int kMapModeAnisotropic = 8;

// The fonts one PDF file of a run drawn in parts has drawn with. Before its first text in a font,
// the file draws every Windows-1252 character the font has, in one order, above the page where
// no reader shows or extracts it: a PDF file embeds the subset of a font its texts use, numbered
// in the order of first use, so every part of the run then embeds the same subset and the joined
// file keeps one copy of each font, as a run drawn in one file does.
struct PrimedFonts {
    QSet<QString> fonts;
};

// The drawing surface a page prints on: a painter on a printer, a preview or a PDF printer,
// with the little state a page expects of its device (mapping, text colour, saved states).
// The painter draws in device dots from the printable area's top-left.
class PrintContext final {
public:
    PrintContext(QPainter* painter, int dpiX, int dpiY, bool printing = true);
    PrintContext(const PrintContext&) = delete;
    PrintContext& operator=(const PrintContext&) = delete;

    QPainter* Painter() const { return m_painter; }
    int DpiX() const { return m_dpiX; }
    int DpiY() const { return m_dpiY; }
    bool IsPrinting() const { return m_printing; }
    // 1 portrait, 2 landscape.
    int Orientation() const { return m_orientation; }
    void SetOrientation(int orientation) { m_orientation = orientation; }

    QColor TextColor() const { return m_textColor; }
    QColor SetTextColor(const QColor& color);

    int MapMode() const { return m_map.mode; }
    void SetMapMode(int mode) { m_map.mode = mode; }
    void SetWindowExt(int width, int height);
    void SetViewportOrg(int x, int y);
    void SetViewportExt(int width, int height);
    QPointF LpToDp(double x, double y) const;
    QPointF DpToLp(double x, double y) const;
    // Device dots per logical unit across.
    double ScaleX() const;
    // Moves everything the painter draws from now on down by `units` of the logical grid (up
    // where negative).
    void MoveDown(double units);

    int SaveDc();
    void RestoreDc(int saved);

    // Null unless the page is drawn into a part of a run (see PrimedFonts).
    PrimedFonts* Primed() const { return m_primed; }
    void SetPrimed(PrimedFonts* primed) { m_primed = primed; }

private:
    struct Mapping {
        int mode = kMapModeText;
        int windowWidth = 1;
        int windowHeight = 1;
        int originX = 0;
        int originY = 0;
        int viewportWidth = 1;
        int viewportHeight = 1;
    };
    struct Saved {
        Mapping map;
        QColor textColor;
    };
    QPainter* m_painter;
    int m_dpiX;
    int m_dpiY;
    bool m_printing;
    int m_orientation = 1;
    QColor m_textColor = Qt::black;
    Mapping m_map;
    std::vector<Saved> m_saved;
    PrimedFonts* m_primed = nullptr;
};

// Metrics of the last text drawn, in logical units.
struct TextMetrics {
    int height = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Text flags and fill bits of the paper side.
namespace text_flags {
constexpr int kBold = 0x001;
constexpr int kItalic = 0x002;
constexpr int kUnderline = 0x004;
constexpr int kStrikeOut = 0x008;
constexpr int kBox = 0x010;
constexpr int kRight = 0x040;
constexpr int kCenter = 0x080;
constexpr int kExpandTabs = 0x100;
constexpr int kSingleLine = 0x200;
constexpr int kNoClip = 0x400;
constexpr int kVCenter = 0x800;
constexpr int kKeep = 0xFFFF;
} // namespace text_flags

// The complete drawing state of a page.
struct PrintState {
    PrintContext* dc = nullptr;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double pointSize = 10; // to the half point: a copy sets its values as the PDF does
    std::string text; // Windows-1252; for bitmaps the file path
    int flags = 0x420;
    int fill = 0;
    int lineStyle = 0;
    std::string fontFace;
    int pageWidth = 0;
    int pageHeight = 0;
    int lastRight = 0;
    int lastHeight = 10;
    PrintRect lastRect;
    int xOffset = 0;
    int fitCount = 0;
    TextMetrics* metrics = nullptr;
};

// The one place where the page framework draws: texts with a font made for each call, lines,
// rectangles and fills. Every horizontal coordinate gets the state's centring offset here.
class CPrinter {
public:
    virtual ~CPrinter();
    virtual int MeasureText(PrintState& state, double spacing);
    // How far below a text's top its first baseline stands (the font's ascent), in inches.
    double AscentInches(const PrintState& state) const;
    virtual int DrawText(PrintState& state, double spacing);
    virtual void DrawLine(PrintState& state, int penWidth);
    virtual void DrawRect(PrintState& state, int penWidth);
    virtual void FillRect(PrintState& state);

    int GetEscapement() const { return m_escapement; }
    void SetEscapement(int tenths) { m_escapement = tenths; }

private:
    int m_escapement = 0;
};

// Building blocks of the back end, shared with the page.
QFont MakePrintFont(const PrintState& state);
int QtTextFlags(int flags);
// The stock brush colour of the fill bits (first match: 1, 2, 4, 8); false for no fill.
bool FillColor(int fill, QColor* color);
// Pen styles: lines know dash, dot, dash-dot and dash-dot-dot, rectangles dash and dot.
Qt::PenStyle LinePenStyle(int lineStyle);
Qt::PenStyle RectPenStyle(int lineStyle);
// A record or program text as drawn: CR LF and lone CR start new lines; a single-line text
// shows its line breaks as blanks.
QString DrawableText(const std::string& text, bool singleLine);
