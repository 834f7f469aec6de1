#include "pdf/PdfFaceCanvas.h"

namespace {

int Alignment(FaceAlign align) {
    switch (align) {
    case FaceAlign::Center:
        return kAlignCenter;
    case FaceAlign::Right:
        return kAlignRight;
    case FaceAlign::Left:
        break;
    }
    return kAlignLeft;
}

// Advance widths of the standard Helvetica (thousandths of the size) for the printable ASCII
// characters; every other byte of WinAnsiEncoding is taken as wide as "W" so a value never
// comes out narrower than it draws.
constexpr short kHelveticaWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '-'/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // '0'-'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // '@'-'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 'P'-'_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // '`'-'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // 'p'-'~'
};
// The same of the standard Helvetica-Bold, the face's bold texts.
constexpr short kHelveticaBoldWidths[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, // ' '-'/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, // '0'-'?'
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, // '@'-'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, // 'P'-'_'
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, // '`'-'o'
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,      // 'p'-'~'
};
constexpr short kWidestGlyph = 1015;

float WidthOf(const short (&widths)[95], float size, const std::string& text) {
    long thousandths = 0;
    for (unsigned char c : text)
        thousandths += c >= 32 && c < 127 ? widths[c - 32] : kWidestGlyph;
    return static_cast<float>(thousandths) * size / 1000.0f / 72.0f;
}

} // namespace

float PdfFaceCanvas::ValueWidth(float size, const std::string& text) const {
    return WidthOf(kHelveticaWidths, size, text);
}

float PdfFaceCanvas::TextWidth(FaceFont font, float size, const std::string& text) const {
    return WidthOf(font == FaceFont::Bold ? kHelveticaBoldWidths : kHelveticaWidths, size, text);
}

float PdfFaceCanvas::ValueHeight(float size, const std::string& text) const {
    // Helvetica's ascent and descent (718 + 207 and 207 thousandths), and the page's leading.
    return SharedValueHeight(size, text);
}

void PdfFaceCanvas::Text(float top, float x, FaceFont font, float size, FaceAlign align,
                         const std::string& text) {
    PdfDrawText(m_page, m_top + top, m_left + x,
                font == FaceFont::Bold ? PdfFont::HelveticaBold : PdfFont::Helvetica, size, text,
                Alignment(align));
}

void PdfFaceCanvas::Value(float top, float left, float size, const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos)
        PdfDrawMultilineText(m_page, m_top + top, m_left + left, PdfFont::Helvetica, size, text);
    else
        PdfDrawText(m_page, m_top + top, m_left + left, PdfFont::Helvetica, size, text,
                    kAlignLeft);
}

void PdfFaceCanvas::LetterText(double top, double left, float size, bool italic,
                               const std::string& text) {
    const float y = static_cast<float>(m_top + top);
    const float x = static_cast<float>(m_left + left);
    if (italic)
        PdfDrawText(m_page, y, x, PdfFont::TimesItalic, size, text, kAlignLeft);
    else
        PdfDrawMultilineText(m_page, y, x, PdfFont::TimesRoman, size, text);
}

void PdfFaceCanvas::Box(float top, float left, float bottom, float right, float width) {
    PdfDrawBoxWidth(m_page, m_top + top, m_left + left, m_top + bottom, m_left + right, width);
}

void PdfFaceCanvas::Shaded(float top, float left, float bottom, float right) {
    PdfDrawShadedBox(m_page, m_top + top, m_left + left, m_top + bottom, m_left + right);
}

void PdfFaceCanvas::Line(float top1, float left1, float top2, float left2, float width) {
    PdfDrawLineWidth(m_page, m_top + top1, m_left + left1, m_top + top2, m_left + left2, width);
}

void PdfFaceCanvas::CheckBox(float top, float left, float side) {
    PdfDrawSquare(m_page, m_top + top, m_left + left, side);
}
