#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_test {

// A word of a PDF page with its box in inches from the page's top-left: x and y the top-left
// corner, right and bottom the opposite one.
struct PdfWord {
    std::string text;
    double x;
    double y;
    double right = 0;
    double bottom = 0;
};

int PdfPageCount(const QString& path);
std::vector<PdfWord> ReadPdfWords(const QString& path, int page);
// The words of the page joined by blanks, in reading order.
std::string PdfPageText(const QString& path, int page);
// True when a word (or run of words starting there) equal to `text` starts within `tolerance`
// inches of (x, y); the reason otherwise.
::testing::AssertionResult HasTextAt(const std::vector<PdfWord>& words, const std::string& text,
                                     double x, double y, double tolerance = 0.05);
// True when the text (one word or a run of words) lies inside the rectangle: its box within the
// left and right edges, its top at or below the top edge and its baseline at or above the bottom
// edge (the descent may hang over a rule, as it does on the paper forms).
::testing::AssertionResult SitsInBox(const std::vector<PdfWord>& words, const std::string& text,
                                     double top, double left, double bottom, double right);
// Renders a page to PNG at 100 dots per inch.
bool SavePagePng(const QString& pdf, int page, const QString& png);

} // namespace print_test
