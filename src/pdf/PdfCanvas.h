#pragma once

#include <string>

class CutValues;

// The standard fonts the layouts use, always in WinAnsiEncoding.
enum class PdfFont { Helvetica, HelveticaBold, TimesRoman, TimesItalic };

// Alignment codes of PdfDrawText: left at the given left, centred on it, or ending at it.
constexpr int kAlignLeft = 0;
constexpr int kAlignCenter = 1;
constexpr int kAlignRight = 2;

// One page as the layouts see it: every position is (top, left) in inches from the page's
// top-left corner and every text single-byte Windows-1252. The real page writes through
// LibHaru (FunctionsPrintHaru.h); tests record the calls instead.
class PdfCanvas {
public:
    virtual ~PdfCanvas();
    // One line of text whose font box starts at `top` (the baseline lies one full line height
    // lower).
    virtual void DrawText(float top, float left, PdfFont font, double size, const std::string& text,
                          int alignment) = 0;
    // Lines split at line feeds (carriage returns dropped, empty lines skipped), leading
    // 1.2 x size, the first line placed as DrawText places its line.
    virtual void DrawMultilineText(float top, float left, PdfFont font, double size,
                                   const std::string& text) = 0;
    // One line turned a quarter turn, running upward.
    virtual void DrawTextRotated(float top, float left, PdfFont font, double size,
                                 const std::string& text) = 0;
    virtual void DrawBox(float top, float left, float bottom, float right, float lineWidth) = 0;
    // Filled grey 0.75 and outlined; the grey does not stay on the page.
    virtual void DrawShadedBox(float top, float left, float bottom, float right) = 0;
    virtual void DrawLine(float top1, float left1, float top2, float left2, float lineWidth) = 0;
    // A part that looks the same on many pages of a file (a form's face, its instructions),
    // named by `key`. True: draw it now and then call EndRepeatedPart. False: the page already
    // shows the part as an earlier page drew it; draw nothing. The page state (font, line
    // width) after the part is unknown: the next drawing sets what it needs.
    virtual bool BeginRepeatedPart(const std::string& key);
    virtual void EndRepeatedPart();
    // Where set, told the values of the records drawn on the page that are not whole in their
    // boxes.
    void SetCutValues(CutValues* cut) { m_cutValues = cut; }
    CutValues* CutValuesTold() const { return m_cutValues; }

private:
    CutValues* m_cutValues = nullptr;
};

// The drawing primitives every layout calls.
void PdfDrawText(PdfCanvas& page, float top, float left, PdfFont font, double size,
                 const std::string& text, int alignment);
void PdfDrawMultilineText(PdfCanvas& page, float top, float left, PdfFont font, double size,
                          const std::string& text);
void PdfDrawTextRotated(PdfCanvas& page, float top, float left, PdfFont font, double size,
                        const std::string& text);
void PdfDrawSquare(PdfCanvas& page, float top, float left, float side);
void PdfDrawBox(PdfCanvas& page, float top, float left, float bottom, float right);
void PdfDrawBoxWidth(PdfCanvas& page, float top, float left, float bottom, float right,
                     float lineWidth);
void PdfDrawShadedBox(PdfCanvas& page, float top, float left, float bottom, float right);
void PdfDrawLine(PdfCanvas& page, float top1, float left1, float top2, float left2);
void PdfDrawLineWidth(PdfCanvas& page, float top1, float left1, float top2, float left2,
                      float lineWidth);

// A fixed text of the program (UTF-8 in the source) as the Windows-1252 bytes a page shows.
std::string PdfText(const char* utf8);
