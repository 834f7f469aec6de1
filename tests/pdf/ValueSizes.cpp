#include "ValueSizes.h"

#include "FormCopiesSupport.h"
#include "entry/RecordLayout.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/RecordFieldsHead.h"
#include "formdefs/face/FaceBoxes.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace value_sizes {

namespace {

constexpr double kSmallest = 6;
constexpr double kTolerance = 0.05; // points a size read back may differ by

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace

RecordRow LongestAcceptedRecord(FormId form, const FormFace& face) {
    RecordRow row = face_test::LongestRecord(form, face, pdf_test::FixtureCodes(form));
    const layout::RecordRoles& r = layout::GetFormLayout(form)->roles;
    // The file has a second line for a name only.
    for (const int field : {r.payerStreet, r.payerCity, r.recipientStreet, r.recipientCity})
        if (field != layout::kNoField) {
            std::string& cell = row[static_cast<size_t>(field)];
            cell = cell.substr(0, cell.find('|'));
        }
    return row;
}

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

void ExpectReadableValues(const std::vector<SizedText>& texts, FormId form, const FormFace& face,
                          FaceMedia media, const std::string& copy, const FormRecords& records,
                          int row, const std::string& what) {
    // Words the face prints itself are no value's, whatever their size.
    std::set<std::string> faceWords;
    for (const FaceItem& item : face.items)
        if (item.kind == FaceItem::Text)
            for (const std::string& w : Words(FaceYearText(item.text, "2025")))
                faceWords.insert(w);
    for (const InstructionLine& line : face.instructions.lines)
        for (const std::string& w : Words(line.text))
            faceWords.insert(w);
    FillOptions options;
    struct Owner {
        int field;
        const SmallValue* small;
    };
    std::multimap<std::string, Owner> owners;
    for (const FillItem& item : face.fill) {
        if (!(item.media == FaceMedia::Both || item.media == media) ||
            !ShowsOnCopy(item.copies, copy))
            continue;
        const SmallValue* small = nullptr;
        for (const SmallValue& s : SmallValues())
            if (s.form == form && s.field == item.fields[0])
                small = &s;
        for (const std::string& w : Words(FillText(item, records, row, options)))
            if (!faceWords.count(w))
                owners.insert({w, {item.fields[0], small}});
    }
    for (const SizedText& t : texts) {
        if (t.size >= kSmallest - kTolerance)
            continue;
        const auto [first, last] = owners.equal_range(t.text);
        if (first == last)
            continue; // not a value's word
        double least = kSmallest;
        std::ostringstream fields;
        for (auto it = first; it != last; ++it) {
            fields << " " << it->second.field;
            if (it->second.small)
                least = std::min(least, it->second.small->size);
        }
        EXPECT_GE(t.size, least - kTolerance)
            << what << ": \"" << t.text << "\" at " << t.size << " pt (" << t.left << ", "
            << t.top << "), field" << fields.str();
    }
}

const std::vector<SmallValue>& SmallValues() {
    // A name of two lines: the box holds one line below its caption at 6 points.
    static const std::vector<SmallValue> values = {
        // The donor's name row: 0.33 in, its caption taking 0.13 of it.
        {FormId::F1098C, layout::record_head::kRecipientName, 4.0,
         "DONOR'S name row too short for two lines at 6 pt"},
        // The shareholder's name row: 0.37 in, its caption taking 0.15 of it.
        {FormId::F1099CAP, layout::record_head::kRecipientName, 5.0,
         "SHAREHOLDER'S name row too short for two lines at 6 pt"},
    };
    return values;
}

} // namespace value_sizes
