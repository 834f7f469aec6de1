#include "ValueSizes.h"

#include "support/WordBoxes.h"
#include "formdefs/face/DrawFace.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace value_sizes {

namespace {

using testing_support::SplitWords;

constexpr double kSmallest = 6;
constexpr double kTolerance = 0.05; // points a size read back may differ by

} // namespace

std::vector<SizedText> ReadSizedTexts(const QString& pdf, int page) {
    std::vector<SizedText> texts;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(pdf.toStdString()));
    if (!doc || page >= doc->pages())
        return texts;
    std::unique_ptr<poppler::page> p(doc->create_page(page));
    for (const poppler::text_box& box : p->text_list(poppler::page::text_list_include_font)) {
        const poppler::byte_array utf8 = box.text().to_utf8();
        const poppler::rectf r = box.bbox();
        texts.push_back({std::string(utf8.begin(), utf8.end()), box.get_font_size(),
                         r.x() / 72.0, r.y() / 72.0});
    }
    return texts;
}

const SizedText* Find(const std::vector<SizedText>& texts, const std::string& text) {
    for (const SizedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

namespace {

// The words of the face itself on a copy: no value's, whatever their size.
std::set<std::string> FaceWords(const FormFace& face) {
    std::set<std::string> words;
    for (const FaceItem& item : face.items)
        if (item.kind == FaceItem::Text)
            for (const std::string& w : SplitWords(FaceYearText(item.text, "2025")))
                words.insert(w);
    for (const InstructionLine& line : face.instructions.lines)
        for (const std::string& w : SplitWords(line.text))
            words.insert(w);
    return words;
}

// The fill items' words of the copy, each with its item.
std::multimap<std::string, const FillItem*> ValueWords(const FormFace& face, FaceMedia media,
                                                       const std::string& copy,
                                                       const FormRecords& records, int row) {
    FillOptions options;
    std::multimap<std::string, const FillItem*> owners;
    for (const FillItem& item : face.fill)
        if ((item.media == FaceMedia::Both || item.media == media) &&
            ShowsOnCopy(item.copies, copy))
            for (const std::string& w : SplitWords(FillText(item, records, row, options)))
                owners.insert({w, &item});
    return owners;
}

std::string Describe(const SizedText& t) {
    std::ostringstream s;
    s.precision(3);
    s << "\"" << t.text << "\" at " << t.size << " pt (" << t.left << ", " << t.top << ")";
    return s.str();
}

} // namespace

std::vector<std::string> SizeFaults(const std::vector<SizedText>& values, FormId,
                                    const FormFace& face, FaceMedia media, const std::string& copy,
                                    const FormRecords& records, int row) {
    const std::multimap<std::string, const FillItem*> owners =
        ValueWords(face, media, copy, records, row);
    std::vector<std::string> faults;
    for (const SizedText& t : values) {
        if (t.size >= kSmallest - kTolerance)
            continue;
        const auto [first, last] = owners.equal_range(t.text);
        std::ostringstream fields;
        for (auto it = first; it != last; ++it)
            fields << " " << it->second->fields[0];
        faults.push_back("value " + Describe(t) + ", field" +
                         (first == last ? std::string(" of none") : fields.str()));
    }
    return faults;
}

void ExpectReadableValues(const std::vector<SizedText>& texts, FormId form, const FormFace& face,
                          FaceMedia media, const std::string& copy, const FormRecords& records,
                          int row, const std::string& what) {
    const std::set<std::string> faceWords = FaceWords(face);
    const std::multimap<std::string, const FillItem*> owners =
        ValueWords(face, media, copy, records, row);
    std::vector<SizedText> values;
    for (const SizedText& t : texts)
        if (!faceWords.count(t.text) && owners.count(t.text))
            values.push_back(t);
    for (const std::string& fault : SizeFaults(values, form, face, media, copy, records, row))
        ADD_FAILURE() << what << ": " << fault;
}

} // namespace value_sizes
