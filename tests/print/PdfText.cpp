#include <gtest/gtest.h>

#include "PdfText.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace print_test {

namespace {

std::unique_ptr<poppler::document> Load(const QString& path) {
    return std::unique_ptr<poppler::document>(
        poppler::document::load_from_file(path.toStdString()));
}

} // namespace

int PdfPageCount(const QString& path) {
    auto doc = Load(path);
    return doc ? doc->pages() : -1;
}

std::vector<PdfWord> ReadPdfWords(const QString& path, int pageIndex) {
    std::vector<PdfWord> words;
    auto doc = Load(path);
    if (!doc || pageIndex >= doc->pages())
        return words;
    std::unique_ptr<poppler::page> page(doc->create_page(pageIndex));
    if (!page)
        return words;
    for (const poppler::text_box& box : page->text_list()) {
        const poppler::byte_array utf8 = box.text().to_utf8();
        const poppler::rectf r = box.bbox();
        words.push_back({std::string(utf8.begin(), utf8.end()), r.x() / 72.0, r.y() / 72.0,
                         r.right() / 72.0, r.bottom() / 72.0});
    }
    return words;
}

std::string PdfPageText(const QString& path, int page) {
    std::string text;
    for (const PdfWord& word : ReadPdfWords(path, page))
        text += word.text + " ";
    return text;
}

::testing::AssertionResult HasTextAt(const std::vector<PdfWord>& words, const std::string& text,
                                     double x, double y, double tolerance) {
    std::ostringstream near;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string joined = words[i].text;
        size_t k = i + 1;
        while (joined.size() < text.size() && k < words.size())
            joined += " " + words[k++].text;
        if (joined != text && words[i].text != text)
            continue;
        if (std::fabs(words[i].x - x) <= tolerance && std::fabs(words[i].y - y) <= tolerance)
            return ::testing::AssertionSuccess();
        near << " (" << words[i].x << ", " << words[i].y << ")";
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" not at (" << x << ", " << y << "); found at:" << near.str();
}

::testing::AssertionResult SitsInBox(const std::vector<PdfWord>& words, const std::string& text,
                                     double top, double left, double bottom, double right) {
    // The descent takes about a fifth of a word's box; a smaller share would put the estimated
    // baseline lower, so the check never passes a value that sits on the rule.
    constexpr double kDescentShare = 0.2;
    // Positions land on the page's grid of 1000 rows over 11 in, rules and texts alike.
    constexpr double kGrid = 0.011;
    std::ostringstream found;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string joined = words[i].text;
        size_t last = i;
        while (joined.size() < text.size() && last + 1 < words.size())
            joined += " " + words[++last].text;
        if (joined != text)
            continue;
        // Every word of the run: a wrapped run leaves the box at its last line.
        double runLeft = words[i].x, runTop = words[i].y, runRight = 0, baseline = 0;
        for (size_t k = i; k <= last; ++k) {
            const PdfWord& w = words[k];
            runLeft = std::min(runLeft, w.x);
            runTop = std::min(runTop, w.y);
            runRight = std::max(runRight, w.right);
            baseline = std::max(baseline, w.bottom - kDescentShare * (w.bottom - w.y));
        }
        if (runLeft >= left - kGrid && runRight <= right + kGrid && runTop >= top - kGrid &&
            baseline <= bottom + kGrid)
            return ::testing::AssertionSuccess();
        found << " [left " << runLeft << ", top " << runTop << ", right " << runRight
              << ", baseline " << baseline << "]";
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" not inside (top " << top << ", left " << left << ", bottom "
           << bottom << ", right " << right << "); found:" << found.str();
}

bool SavePagePng(const QString& pdf, int pageIndex, const QString& png) {
    auto doc = Load(pdf);
    if (!doc || pageIndex >= doc->pages())
        return false;
    std::unique_ptr<poppler::page> page(doc->create_page(pageIndex));
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    const poppler::image image = renderer.render_page(page.get(), 100, 100);
    return image.is_valid() && image.save(png.toStdString(), "png");
}

} // namespace print_test
