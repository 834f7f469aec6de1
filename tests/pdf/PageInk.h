#pragma once

#include "PageRules.h"

#include <QString>

#include <string>
#include <vector>

namespace pdf_test {

// One glyph of a page as it inks the paper: its outline's bounds, from the metrics of the font
// the page names, placed where a reader places the glyph, in inches from the page's top-left.
struct GlyphInk {
    std::string glyph; // UTF-8
    std::string word;  // the word it belongs to
    int wordIndex = 0;
    double size = 0; // points
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The ink of a page: its glyphs, its rules and every other mark it paints.
struct PageInk {
    std::vector<GlyphInk> glyphs;
    PagePaint paint;
    std::string error; // a font whose metrics could not be found, a page that could not be read
};

PageInk ReadPageInk(const QString& path, int page);

// The faults a reader sees on a page: a glyph over a glyph of another word, a glyph on a rule,
// a glyph or a mark nearer the sheet's edge than `margin` inches. Each is described in one line.
std::vector<std::string> InkFaults(const PageInk& ink, double margin = 0.25,
                                   double pageWidth = 8.5, double pageHeight = 11.0);

// The glyphs of `page` that `blank` (the same page without its values) does not have at the
// same place: the values' glyphs.
std::vector<GlyphInk> GlyphsNotOn(const std::vector<GlyphInk>& page,
                                  const std::vector<GlyphInk>& blank);

// Each value word of `page` (a glyph the same page without its values, `blank`, lacks) set
// smaller than `minimum` points, once a word: "value "word" at 5.5 pt at (top, left)".
std::vector<std::string> ValuesBelow(const PageInk& page, const PageInk& blank,
                                     double minimum = 6.0);

// Adds the faults of `page` of the PDF at `pdf` to `faults`, each named by `what` (the copy it
// was found on); a page with no glyph read back is a fault too.
void AddInkFaults(const QString& pdf, int page, const std::string& what,
                  std::vector<std::string>& faults);

// The faults for a test's message: their count and at most a screenful of them.
std::string ListFaults(const std::vector<std::string>& faults);

} // namespace pdf_test
