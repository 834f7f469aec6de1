#include "TextBoxInk.h"

#include "FormCopiesSupport.h"
#include "support/WordBoxes.h"
#include "entry/RecordLayout.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "support/FaceRules.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace pdf_test {

namespace {

constexpr double kSmallest = 6.0;
constexpr double kReadBack = 0.05; // points a size read back may differ by

std::string Where(const GlyphInk& g) {
    std::ostringstream s;
    s.precision(3);
    s << std::fixed << "'" << g.glyph << "' of \"" << g.word << "\" (" << g.size << " pt, top "
      << g.top << ", left " << g.left << ", bottom " << g.bottom << ", right " << g.right << ")";
    return s.str();
}

// The glyphs of one showing of a text, word by word.
struct Showing {
    std::vector<std::vector<const GlyphInk*>> words;
};

// Each glyph of a showing inside the cell of the page's rules its first glyph stands in, and at
// 6 points or more.
void CheckShowing(const PageInk& ink, const Showing& showing, const std::string& text,
                  std::vector<std::string>& faults) {
    std::vector<testing_support::FaceRule> rules;
    for (const PageRule& r : ink.paint.rules)
        rules.push_back({r.horizontal, r.at, r.from, r.to});
    const GlyphInk& first = *showing.words.front().front();
    const testing_support::FaceCell cell = testing_support::CellAround(
        rules, (first.left + first.right) / 2, (first.top + first.bottom) / 2, {0, 0, 11, 8.5});
    const GlyphInk* small = nullptr;
    const GlyphInk* outside = nullptr;
    for (const auto& word : showing.words)
        for (const GlyphInk* g : word) {
            if (!small && g->size < kSmallest - kReadBack)
                small = g;
            if (!outside && (g->left < cell.left || g->right > cell.right ||
                             g->top < cell.top || g->bottom > cell.bottom))
                outside = g;
        }
    if (small)
        faults.push_back("\"" + text + "\": " + Where(*small) + " below 6 points");
    if (outside) {
        std::ostringstream s;
        s.precision(3);
        s << std::fixed << "\"" << text << "\": " << Where(*outside)
          << " outside its box (top " << cell.top << ", left " << cell.left << ", bottom "
          << cell.bottom << ", right " << cell.right << ")";
        faults.push_back(s.str());
    }
}

} // namespace

const std::vector<std::string>& LongDescriptions() {
    static const std::vector<std::string> texts = {
        "Tract 7Q Quillbrook Meadows, 4417 Sycamore Ridge Lane, Fairhaven Township, parcel "
        "08-114-227",
        "Kestrelwood Annex 12B, 961 Marlowe Crescent, Brandywine Hollow, grain silo, pecan "
        "orchard",
        "Unit 5C Harborview Lofts, 2210 Tamarack Esplanade, Westbrook Junction, slip 44, storage "
        "cage",
    };
    return texts;
}

std::vector<const FillItem*> TextBoxes(FormId formId, const FormFace& face) {
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    const std::set<int> blocks = {r.payerName,     r.payerStreet,     r.payerCity,
                                  r.recipientName, r.recipientStreet, r.recipientCity};
    std::vector<const FillItem*> boxes;
    std::set<int> seen;
    for (const FillItem& item : face.fill)
        if (item.style == FillItem::Lines && !blocks.count(item.fields[0]) &&
            seen.insert(item.fields[0]).second)
            boxes.push_back(&item);
    return boxes;
}

std::vector<int> PercentageFields(FormId formId, const FormFace& face) {
    std::vector<int> fields;
    for (const FillItem& item : face.fill)
        if (layout::HoldsPercentage(formId, item.fields[0]) &&
            std::find(fields.begin(), fields.end(), item.fields[0]) == fields.end())
            fields.push_back(item.fields[0]);
    return fields;
}

RecordRow TextBoxRecord(FormId formId, const FormFace& face, const std::string& percentage) {
    RecordRow row = face_test::LongestRecord(formId, face, FixtureCodes(formId));
    const std::vector<const FillItem*> boxes = TextBoxes(formId, face);
    for (size_t i = 0; i < boxes.size(); ++i)
        row.at(static_cast<size_t>(boxes[i]->fields[0])) =
            LongDescriptions().at(i % LongDescriptions().size());
    for (const int field : PercentageFields(formId, face))
        row.at(static_cast<size_t>(field)) = percentage;
    return row;
}

ShownText FindShownText(const PageInk& ink, const std::string& text) {
    const std::vector<std::string> words = testing_support::SplitWords(text);
    ShownText shown;
    if (words.empty())
        return shown;
    // The page's words of the text, in the order a reader reads them.
    std::vector<std::vector<const GlyphInk*>> found;
    for (const GlyphInk& g : ink.glyphs) {
        if (std::find(words.begin(), words.end(), g.word) == words.end())
            continue;
        if (found.empty() || found.back().front()->wordIndex != g.wordIndex)
            found.emplace_back();
        found.back().push_back(&g);
    }
    // Cut into showings: the words in order, from the first.
    Showing showing;
    std::string read;
    auto fault = [&](const std::string& why) {
        shown.faults.push_back("\"" + text + "\" " + why + "; read back: \"" + read + "\"");
    };
    for (const auto& word : found) {
        const std::string& w = word.front()->word;
        if (w != words[showing.words.size()]) {
            fault("has \"" + w + "\" where \"" + words[showing.words.size()] +
                  "\" belongs");
            showing.words.clear();
            read.clear();
            if (w != words.front())
                continue;
        }
        read += (read.empty() ? "" : " ") + w;
        showing.words.push_back(word);
        if (showing.words.size() == words.size()) {
            ++shown.whole;
            CheckShowing(ink, showing, text, shown.faults);
            showing.words.clear();
            read.clear();
        }
    }
    if (!showing.words.empty())
        fault("ends early");
    return shown;
}

std::map<std::string, int> TextsOnCopy(FormId formId, const FormFace& face, FaceMedia media,
                                       const std::string& copy, const std::string& percentage) {
    auto showings = [&](int field) {
        return static_cast<int>(
            std::count_if(face.fill.begin(), face.fill.end(), [&](const FillItem& f) {
                return f.fields[0] == field &&
                       (f.media == FaceMedia::Both || f.media == media) &&
                       ShowsOnCopy(f.copies, copy);
            }));
    };
    std::map<std::string, int> texts;
    const std::vector<const FillItem*> boxes = TextBoxes(formId, face);
    for (size_t i = 0; i < boxes.size(); ++i)
        texts[LongDescriptions().at(i % LongDescriptions().size())] +=
            showings(boxes[i]->fields[0]);
    for (const int field : PercentageFields(formId, face))
        texts[percentage] += showings(field);
    return texts;
}

void AddTextFaults(const PageInk& ink, const std::map<std::string, int>& texts,
                   const std::string& what, std::vector<std::string>& faults) {
    for (const std::string& fault : InkFaults(ink))
        faults.push_back(what + ": " + fault);
    for (const auto& [text, times] : texts) {
        const ShownText shown = FindShownText(ink, text);
        for (const std::string& fault : shown.faults)
            faults.push_back(what + ": " + fault);
        if (shown.whole != times)
            faults.push_back(what + ": \"" + text + "\" shows whole " +
                             std::to_string(shown.whole) + " times, not " +
                             std::to_string(times));
    }
}

} // namespace pdf_test
