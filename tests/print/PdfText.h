#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace print_test {

// A word of a PDF page with its top-left corner in inches from the page's top-left.
struct PdfWord {
    std::string text;
    double x;
    double y;
};

int PdfPageCount(const QString& path);
std::vector<PdfWord> ReadPdfWords(const QString& path, int page);
// The words of the page joined by blanks, in reading order.
std::string PdfPageText(const QString& path, int page);
// True when a word (or run of words starting there) equal to `text` starts within `tolerance`
// inches of (x, y); the reason otherwise.
::testing::AssertionResult HasTextAt(const std::vector<PdfWord>& words, const std::string& text,
                                     double x, double y, double tolerance = 0.05);
// Renders a page to PNG at 100 dots per inch.
bool SavePagePng(const QString& pdf, int page, const QString& png);

} // namespace print_test
