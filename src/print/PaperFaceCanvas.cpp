#include "print/PaperFaceCanvas.h"

#include "print/Page.h"
#include "print/SharedFormParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A size as the PDF copy sets it: the face's sizes and the steps the values fit by are half
// points, and the page sets fractional sizes, so a value is as large on paper as on the PDF.
double Points(float size) {
    return std::round(size * 2.0) / 2.0;
}

// Pens are a little heavier on paper than the PDF's points.
int Pen(float width) {
    return width <= 1 ? 1 : static_cast<int>(std::lround(width * 1.5f));
}

// The PDF page stands a face's text on a baseline 0.925 em below the text's top (the ascent and
// descent of its standard sans-serif font); the paper page stands it the printing font's ascent
// below. The face's texts rise by the difference, so both outputs set a caption on the same
// baseline and its descenders stay as clear of the rule below as the PDF's do. (Values keep the
// paper's own places, which the data offsets move.)
constexpr double kPdfBaselineEm = 0.925;

// The height of the face's capitals, and how far a check mark's letter keeps from the sides of
// its square: half a side's pen and a little more.
constexpr double kCapHeightEm = 0.73;
constexpr double kMarkClearance = 0.0075;

} // namespace

double PaperFaceCanvas::Raise(double points, int flags) const {
    // In whole rows of the page's grid, so a text lands on the grid as the rules do.
    const double raise = m_page->TextAscentInches(points, flags) - kPdfBaselineEm * points / 72.0;
    const double row = m_page->ToInches(1, kVertRes);
    return row > 0 ? row * std::round(raise / row) : raise;
}

PaperFaceCanvas::PaperFaceCanvas(CPage* page, double top, double left)
    : m_page(page), m_top(top), m_left(left) {
    m_page->SetFont(kFormFace);
}

void PaperFaceCanvas::Text(float top, float x, FaceFont font, float size, FaceAlign align,
                           const std::string& text) {
    const int flags = font == FaceFont::Bold ? text_flags::kBold : 0;
    const double row = m_top + top - Raise(Points(size), flags);
    const double at = m_left + x;
    if (align == FaceAlign::Left) {
        m_page->PrintPlainInches(row, at, flags, Points(size), text);
        return;
    }
    // Centred and right-aligned texts are laid out in a band ending at x, or around it.
    const double height = size / 72.0 * 2;
    // The band stays within the 8 inches the forms are laid out for (the page centres them on
    // a wider paper): a band reaching past them is cut and its text no longer centred on x.
    const double half = std::min(at, std::min(m_page->PageWidthInches(), 8.0) - at);
    const double left = align == FaceAlign::Right ? 0.0 : at - half;
    const double right = align == FaceAlign::Right ? at : 2 * at - left;
    CPrintRegion* band = m_page->CreateRegionInches(row, left, row + height, right, 0);
    const int alignment = align == FaceAlign::Right ? text_flags::kRight : text_flags::kCenter;
    if (band)
        m_page->PrintPlainInRegionInches(band, 0, 0, flags | alignment, Points(size), text);
}

namespace {

// The lines of a value that hold a text: CR and LF end a line, and an empty line takes no room,
// as on the PDF copy.
std::vector<std::string> ValueLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

double LinePitchInches(float size) {
    return kValueLinePitchEm * Points(size) / 72.0;
}

} // namespace

// The lines of a value stand as far apart as on the PDF copy, not the printing font's own line
// spacing, so a block takes the same room in its box on both copies.
void PaperFaceCanvas::Value(float top, float left, float size, const std::string& text) {
    double row = m_top + top;
    for (const std::string& line : ValueLines(text)) {
        m_page->PrintPlainInches(row, m_left + left, 0, Points(size), line);
        row += LinePitchInches(size);
    }
}

// A check mark moves with the values (the data offsets), but no further than keeps its letter
// inside its square, clear of the square's sides: the paper's font stands it lower than the
// PDF's does, onto the bottom side of a square the mark fits.
void PaperFaceCanvas::Mark(float top, float left, float size, const FaceRect& square) {
    const double points = Points(size);
    double row = m_top + top;
    double at = m_left + left;
    const double grid = m_page->ToInches(1, kVertRes);
    if (square.bottom > square.top && grid > 0) {
        // The page sets texts and rules alike on whole rows of its grid, cut down to the row.
        auto onGrid = [grid](double at) { return grid * std::floor(at / grid + 1e-6); };
        const double ascent = m_page->TextAscentInches(points, 0);
        const double cap = kCapHeightEm * points / 72.0;
        const double squareTop = onGrid(m_top + square.top);
        const double squareBottom = onGrid(m_top + square.bottom);
        const double baseline = onGrid(row) + ascent;
        if (baseline > squareBottom - kMarkClearance ||
            baseline - cap < squareTop + kMarkClearance) {
            // The row that stands the letter nearest the middle of its square.
            const double middle = (squareTop + squareBottom) / 2;
            row = grid * std::round((middle + cap / 2 - ascent) / grid);
        }
        // Half a row on, so that cutting it down to the grid keeps it on this row.
        row = onGrid(row) + grid / 2;
        // Across, likewise: a mark reaching a side of its square stands in its middle.
        const double width = m_page->MeasureTextWidthInches(points, "X");
        const double squareLeft = m_left + square.left;
        const double squareRight = m_left + square.right;
        if (at + width > squareRight - kMarkClearance || at < squareLeft + kMarkClearance)
            at = (squareLeft + squareRight - width) / 2;
    }
    m_page->PrintPlainInches(row, at, 0, points, "X");
}

float PaperFaceCanvas::ValueWidth(float size, const std::string& text) const {
    return static_cast<float>(m_page->MeasureTextWidthInches(Points(size), text));
}

float PaperFaceCanvas::TextWidth(FaceFont font, float size, const std::string& text) const {
    const int flags = font == FaceFont::Bold ? text_flags::kBold : 0;
    return static_cast<float>(m_page->MeasureTextWidthInches(Points(size), text, flags));
}

float PaperFaceCanvas::SetSize(float size) const {
    return static_cast<float>(Points(size));
}

float PaperFaceCanvas::ValueHeight(float size, const std::string& text) const {
    const std::vector<std::string> lines = ValueLines(text);
    if (lines.empty())
        return static_cast<float>(m_page->MeasureTextHeightInches(Points(size), text));
    return static_cast<float>(m_page->MeasureTextHeightInches(Points(size), lines.back()) +
                              LinePitchInches(size) * static_cast<double>(lines.size() - 1));
}

void PaperFaceCanvas::LetterText(double top, double left, float size, bool italic,
                                 const std::string& text) {
    const std::string face = m_page->SetFont("Times New Roman");
    if (italic)
        m_page->PrintInches(m_top + top, m_left + left, text_flags::kItalic, Points(size), text);
    else
        m_page->PrintPlainInches(m_top + top, m_left + left, 0, Points(size), text);
    m_page->SetFont(face.c_str());
}

void PaperFaceCanvas::Box(float top, float left, float bottom, float right, float width) {
    m_page->DrawBoxInches(m_top + top, m_left + left, m_top + bottom, m_left + right, Pen(width),
                          0, 0);
}

void PaperFaceCanvas::Shaded(float top, float left, float bottom, float right) {
    m_page->DrawBoxInches(m_top + top, m_left + left, m_top + bottom, m_left + right, 1, 2, 0);
}

void PaperFaceCanvas::Line(float top1, float left1, float top2, float left2, float width) {
    m_page->DrawLineInches(m_top + top1, m_left + left1, m_top + top2, m_left + left2, Pen(width),
                           0);
}

void PaperFaceCanvas::CheckBox(float top, float left, float side) {
    m_page->DrawBoxInches(m_top + top, m_left + left, m_top + top + side, m_left + left + side, 1,
                          0, 0);
}
