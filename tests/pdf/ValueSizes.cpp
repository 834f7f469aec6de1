#include "ValueSizes.h"

#include "FormCopiesSupport.h"
#include "support/WordBoxes.h"
#include "entry/RecordLayout.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/RecordFieldsHead.h"
#include "formdefs/face/FaceBoxes.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

double ListedSize(const SmallValue& s, FaceMedia media) {
    return media == FaceMedia::Pdf ? s.pdf : s.paper;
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

const SmallValue* Listed(FormId form, int field) {
    for (const SmallValue& s : SmallValues())
        if (s.form == form && s.field == field)
            return &s;
    return nullptr;
}

std::string Describe(const SizedText& t) {
    std::ostringstream s;
    s.precision(3);
    s << "\"" << t.text << "\" at " << t.size << " pt (" << t.left << ", " << t.top << ")";
    return s.str();
}

} // namespace

std::vector<std::string> SizeFaults(const std::vector<SizedText>& values, FormId form,
                                    const FormFace& face, FaceMedia media, const std::string& copy,
                                    const FormRecords& records, int row) {
    const std::multimap<std::string, const FillItem*> owners =
        ValueWords(face, media, copy, records, row);
    std::vector<std::string> faults;
    std::map<const SmallValue*, double> reached; // the least size each listed value is read at
    for (const SizedText& t : values) {
        const auto [first, last] = owners.equal_range(t.text);
        for (auto it = first; it != last; ++it)
            if (const SmallValue* s = Listed(form, it->second->fields[0])) {
                auto [at, fresh] = reached.insert({s, t.size});
                if (!fresh)
                    at->second = std::min(at->second, t.size);
            }
        if (t.size >= kSmallest - kTolerance)
            continue;
        double least = kSmallest;
        std::ostringstream fields;
        for (auto it = first; it != last; ++it) {
            fields << " " << it->second->fields[0];
            if (const SmallValue* s = Listed(form, it->second->fields[0]))
                least = std::min(least, ListedSize(*s, media));
        }
        if (t.size < least - kTolerance)
            faults.push_back("value " + Describe(t) + ", field" +
                             (first == last ? std::string(" of none") : fields.str()));
    }
    for (const SmallValue& s : SmallValues()) {
        const double listed = ListedSize(s, media);
        const auto at = reached.find(&s);
        if (s.form != form || listed >= kSmallest || at == reached.end())
            continue;
        if (std::abs(at->second - listed) > kTolerance) {
            std::ostringstream m;
            m << "field " << s.field << " is listed at " << listed << " pt but reaches "
              << at->second << " pt" << (at->second >= kSmallest - kTolerance ? ": take it off the list" : "");
            faults.push_back(m.str());
        }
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

const std::vector<SmallValue>& SmallValues() {
    // A name of two lines below a 6-point caption in a row of 0.33 or 0.37 in: from the
    // caption's descenders (and a hundredth) to 0.03 in above the row's foot stand 0.186 in.
    // Two 6-point lines from capitals to the last descent take 0.177 in on the PDF (0.718 +
    // 1.2 + 0.207 of 6 points), more on paper, which sets whole points and the printer's line
    // spacing: there they step to 5 points.
    static const std::vector<SmallValue> values = {
        // The donor's name row: 2.16 to 2.49 in, its caption at 2.17.
        {FormId::F1098C, layout::record_head::kRecipientName, 6.0, 5.0,
         "DONOR'S name row too short for two lines at 6 pt on paper"},
        // The shareholder's name: 1.69 in to the street's caption at 2.06, its caption at 1.74.
        {FormId::F1099CAP, layout::record_head::kRecipientName, 6.0, 5.0,
         "SHAREHOLDER'S name row too short for two lines at 6 pt on paper"},
    };
    return values;
}

} // namespace value_sizes
