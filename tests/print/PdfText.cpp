#include <gtest/gtest.h>

#include "PdfText.h"
#include "support/WordBoxes.h"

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
    // The reader's box of a printed word reaches up to its font's whole ascent, well above the
    // letters: they stand from the baseline (a fifth of the box above its bottom) up to 0.87 of
    // the way to the box's top (the capitals' 0.718 em of the font's 0.826). The box is cut to
    // them, its descent cut alike so that the baseline stays a fifth of the box above its bottom.
    constexpr double kDescentShare = 0.2;
    constexpr double kLetterShare = 0.718 / 0.826;
    std::vector<testing_support::WordBox> boxes;
    for (const PdfWord& w : words) {
        const double baseline = w.bottom - kDescentShare * (w.bottom - w.y);
        const double letters = kLetterShare * (baseline - w.y);
        boxes.push_back({w.text, w.x, baseline - letters, w.right, baseline + letters / 4});
    }
    return testing_support::TextRunSitsInBox(boxes, text, top, left, bottom, right);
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
