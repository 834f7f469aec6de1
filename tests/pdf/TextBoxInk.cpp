/*
 * Checks that long texts filled into a form come back from the page complete, large enough and
 * inside their boxes. TextBoxRecord and Form1096LongTextRecords build the records, TextsOnCopy and
 * Form1096LongTexts say how often each text must show, and AddTextFaults compares that with a
 * page's glyphs. FindShownText does the reading: it picks out the words of a text, puts them in
 * reading order and cuts them into showings. Both sides must pair texts with boxes alike, so they
 * share TextBoxes and LongTexts. Findings collect as strings, so one page can report several.
 */
#include "TextBoxInk.h"

#include "FormCopiesSupport.h"
#include "PdfTestSupport.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"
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
// With this allowance a glyph counts as too small only below 5.95 points.
constexpr double kReadBack = 0.05; // points a size read back may differ by

// Describes a glyph for a fault message. Size is in points and the edges are in inches, on a page
// 11 by 8.5.
std::string Where(const GlyphInk& g) {
    std::ostringstream s;
    s.precision(3);
    s << std::fixed << "'" << g.glyph << "' of \"" << g.word << "\" (" << g.size << " pt, top "
      << g.top << ", left " << g.left << ", bottom " << g.bottom << ", right " << g.right << ")";
    return s.str();
}

// The glyphs of one showing of a text, word by word.
struct Showing {
    // One entry for each word, holding its glyphs. The pointers lead into PageInk::glyphs, so the
    // PageInk must outlive the showing.
    std::vector<std::vector<const GlyphInk*>> words;
};

// Each glyph of a showing inside the cell of the page's rules its first glyph stands in, and at
// 6 points or more.
void CheckShowing(const PageInk& ink, const Showing& showing, const std::string& text,
                  std::vector<std::string>& faults) {
    std::vector<testing_support::FaceRule> rules;
    for (const PageRule& r : ink.paint.rules)
        rules.push_back({r.horizontal, r.at, r.from, r.to});
    // Needs at least one word with one glyph; FindShownText calls in only after adding a word, and
    // it creates a word together with its first glyph.
    const GlyphInk& first = *showing.words.front().front();
    // The middle of the first glyph picks the cell, so a glyph whose edge crosses a rule is still
    // measured against the box it mostly stands in. The whole page is passed as the outer limit.
    const testing_support::FaceCell cell = testing_support::CellAround(
        rules, (first.left + first.right) / 2, (first.top + first.bottom) / 2, {0, 0, 11, 8.5});
    // Only the first glyph of each kind is kept, so a showing adds at most two faults however many
    // glyphs are wrong.
    const GlyphInk* small = nullptr;
    const GlyphInk* outside = nullptr;
    for (const auto& word : showing.words)
        for (const GlyphInk* g : word) {
            if (!small && g->size < kSmallest - kReadBack)
                small = g;
            // Unlike the size, the edges get no tolerance; ink that ends exactly on the cell's
            // edge still passes.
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

// The order matters: form boxes take these 16 texts by index, starting over after the last, and
// Form 1096 uses entries 0, 2 and 3 to 8. FindShownText recognises a text by its words, so texts
// shown on the same page should not share any.
const std::vector<std::string>& LongTexts() {
    static const std::vector<std::string> texts = {
        "Tract 7Q Quillbrook Meadows, 4417 Sycamore Ridge Lane, Fairhaven Township, parcel "
        "08-114-227, Ostrava",
        "Kestrelwood Annex 12B, 961 Marlowe Crescent, Brandywine Hollow, grain silo, pecan "
        "orchard, Vantorra",
        "Unit 5C Harborview Lofts, 2210 Tamarack Esplanade, Westbrook Junction, slip 44, storage "
        "cage, Yelverton",
        "People ex rel. Dunmore Abernathy v. Castellane Hydroponics Cooperative, Pelham-Strout "
        "Logistics Ltd.",
        "Eleventh Judicial Circuit Tribunal, Okeechobee-Marigold Parish, Chancery Division, "
        "Courtroom 7F, Suite 12Q",
        "Settlement docket ZR-2025-0097331-Q, consolidated 24-CV-88120, 23-AP-0419, remanded "
        "twice, Lockhart",
        "Belvoir Quarry Trust, Ingleside Pumphouse Partners, Rutherglen Timberworks, Saltmarsh "
        "Aviary Guild",
        "Ledger 7731-0042-9915-KX, custodial sleeve Z88, branch Penzance Wharf, desk Lindqvist, "
        "vault Orrin",
        "Vineyard plot Merlot-Ridge 31B, Bottlebrush Vale, Caddo Hills, acreage 12.75, easement "
        "Hollowmere",
        "Sealed Thornbury-Vasquez Arbitration, Ashgrove Mediation Panel, Ruling Y-553, Kilbride "
        "Chambers",
        "Dealer lot Carraway Motors 5517 Juniper Causeway, Bellhaven Flats, bay 19, inspection "
        "tag QW-3381",
        "Grantor Eudora Pennington-Hale, grantee Osric Valdemar Foundation, deed book 1187 folio "
        "204, Marchbank",
        "Fishery quota Pollock-Zone 6K, vessel Ardent Kittiwake, homeport Dutch Harbor, permit "
        "AK-0091-77",
        "Riverbend Cannery Co-op, 78A Tidewater Row, Port Quillan, warehouse 3C, cold room Delta, "
        "Ferncastle",
        "Holdings Ambrose Fitzwilliam Larkspur, sub-ledger Heliotrope, steward Sandoval-Nyberg, "
        "ticket 4X-0066",
        "Lease Orchard-Key 88, Wickersham Crossing, Meadowlark Basin, pasture 14, barn Rosalind, "
        "gate 6B",
    };
    return texts;
}

// The index ties names to pages: record n of Form1096LongTextRecords uses case n, and
// Form1096LongTexts looks up the same case. The true in the second case lets its names be cut on a
// form copy; Form 1096 still expects the payer whole.
const std::vector<LongNames>& LongNameCases() {
    static const std::vector<LongNames> names = {
        {"Brightwater Orchard Estates LLC, Quintessa Marchetti LP",
         "Evangelina R. Castellanos-Whitfield, Dorian Okafor-Lund"},
        {"Northgate Consolidated Agricultural Cooperative Distributors Incorporated, Sioux Bend",
         "Margarethe Wilhelmina Oyelaran-Vanderhoeven, Trustee, Fenwick Castellano Legacy Trust",
         true},
    };
    return names;
}

// Returns the items whose field takes free text, each field once, at its first fitting item. The
// position in this list decides which of LongTexts a field gets, so a change of order changes the
// pairing for the record and the expectation together. The pointers lead into face.fill and last
// only as long as the face.
std::vector<const FillItem*> TextBoxes(FormId formId, const FormFace& face) {
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    // Name and address fields are kept out of the free-text boxes; TextBoxRecord fills the two
    // names from LongNames.
    const std::set<int> blocks = {r.payerName,     r.payerStreet,     r.payerCity,
                                  r.recipientName, r.recipientStreet, r.recipientCity};
    auto freeText = [&](int field) {
        const layout::FieldControl* control = layout::GetFieldControl(formId, field);
        // An Edit control may still hold an amount, percentage, tax number, ZIP, date or digit
        // count, where a long text does not belong. The null test comes first because a field may
        // have no control.
        return control && control->kind == layout::ControlKind::Edit &&
               !(control->style & (layout::kAmount | layout::kPercent)) &&
               !layout::HoldsAmount(formId, field) && !layout::HoldsPercentage(formId, field) &&
               !layout::HoldsTin(formId, field) && !layout::HoldsZip(formId, field) &&
               !layout::HoldsDate(formId, field) && layout::CountDigits(formId, field) == 0 &&
               !blocks.count(field);
    };
    std::vector<const FillItem*> boxes;
    std::set<int> seen;
    // The insert stands last in the condition, so a field is marked as seen only when it is taken.
    // An item of another style does not block a later Lines or Value item of the same field.
    for (const FillItem& item : face.fill)
        if ((item.style == FillItem::Lines || item.style == FillItem::Value) &&
            freeText(item.fields[0]) && seen.insert(item.fields[0]).second)
            boxes.push_back(&item);
    return boxes;
}

// Lists each field once, in fill order. TextsOnCopy adds up the showings field by field, so a
// field listed twice would be counted twice.
std::vector<int> PercentageFields(FormId formId, const FormFace& face) {
    std::vector<int> fields;
    for (const FillItem& item : face.fill)
        if (layout::HoldsPercentage(formId, item.fields[0]) &&
            std::find(fields.begin(), fields.end(), item.fields[0]) == fields.end())
            fields.push_back(item.fields[0]);
    return fields;
}

// Starts from the longest record and overwrites the free-text boxes, the percentages and the two
// names. TextsOnCopy must be given the same percentage and names, or its texts will not match the
// page.
RecordRow TextBoxRecord(FormId formId, const FormFace& face, const std::string& percentage,
                        const LongNames& names) {
    RecordRow row = face_test::LongestRecord(formId, face, FixtureCodes(formId));
    const std::vector<const FillItem*> boxes = TextBoxes(formId, face);
    // Past 16 boxes the texts repeat: box 16 gets the text of box 0, and TextsOnCopy adds both
    // boxes up under that one text.
    for (size_t i = 0; i < boxes.size(); ++i)
        row.at(static_cast<size_t>(boxes[i]->fields[0])) = LongTexts().at(i % LongTexts().size());
    for (const int field : PercentageFields(formId, face))
        row.at(static_cast<size_t>(field)) = percentage;
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    row.at(static_cast<size_t>(r.payerName)) = names.payer;
    row.at(static_cast<size_t>(r.recipientName)) = names.recipient;
    return row;
}

namespace {

// The texts of LongTexts() Form 1096's page shows: the street, the city, then the contact files.
constexpr size_t kStreet1096 = 0;
constexpr size_t kCity1096 = 2;
// File i gets text 3 + i, so the six files use entries 3 to 8.
constexpr const char* kContactFiles1096[] = {"1096 contact.txt", "1096 phone.txt", "1096 email.txt",
                                             "1096 fax.txt",     "1096 title.txt", "1096 date.txt"};
constexpr size_t kFirstContact1096 = 3;

} // namespace

// The range runs on plain iterators, so the first index plus the number of files, 3 + 6 = 9, must
// stay within the size of LongTexts.
std::vector<std::string> Form1096ContactTexts() {
    return {LongTexts().begin() + kFirstContact1096,
            LongTexts().begin() + kFirstContact1096 + std::size(kContactFiles1096)};
}

// Also writes the contact files to the program's file paths, so it has to run before the page that
// reads them is made.
RecordTable Form1096LongTextRecords() {
    const std::vector<std::string> contacts = Form1096ContactTexts();
    for (size_t i = 0; i < contacts.size(); ++i)
        testing_support::WriteAll(GetProgramFilePath(QString::fromLatin1(kContactFiles1096[i])),
                                  QByteArray::fromStdString(contacts[i] + "\r\n"));
    const std::string il = platform::FormatInt(GetStateIndex("IL"));
    RecordTable records;
    // Each payer gets a number of one repeated digit, 111111111 and then 222222222, so the payers
    // differ by number as well as by name. The digit is '1' + n, which works for up to nine cases.
    for (size_t n = 0; n < LongNameCases().size(); ++n)
        records.push_back(NecPayerRecord({LongNameCases()[n].payer, LongTexts().at(kStreet1096),
                                          LongTexts().at(kCity1096), il, "62701", "217-555-0100",
                                          std::string(9, static_cast<char>('1' + n))},
                                         "1500.00", "100.00"));
    return records;
}

// The page number doubles as the index of the name case; at() throws for a page past the last
// case.
std::map<std::string, TextShown> Form1096LongTexts(size_t page) {
    std::map<std::string, TextShown> texts;
    texts[LongNameCases().at(page).payer] = {1, false};
    texts[LongTexts().at(kStreet1096)] = {1, false};
    // The state was stored as an index but shows as letters, and the whole city line is looked for
    // as one text.
    texts[LongTexts().at(kCity1096) + ", IL 62701"] = {1, false};
    // Only the contact lines may end in "..."; the payer, street and city must show whole.
    for (const std::string& contact : Form1096ContactTexts())
        texts[contact] = {1, true};
    return texts;
}

namespace {

// A word of the page as its glyphs' ink spans it.
struct WordSpan {
    // The edges and the em are in inches; the em is the font size over 72, so 9 points give 0.125.
    double left, top, right, bottom, em;
};

WordSpan SpanOf(const std::vector<const GlyphInk*>& word) {
    // The edges start inside out, so the first glyph sets all four. The word must not be empty.
    WordSpan span{1e9, 1e9, -1e9, -1e9, word.front()->size / 72};
    for (const GlyphInk* g : word) {
        span.left = std::min(span.left, g->left);
        span.top = std::min(span.top, g->top);
        span.right = std::max(span.right, g->right);
        span.bottom = std::max(span.bottom, g->bottom);
    }
    return span;
}

// The words as a reader reads them. Poppler guesses blocks: a line that runs up to its box's
// rule may join the next box's block and be read after the line below it. A reader reads the
// words standing together in one place (one after the other on a line, or on the line below)
// line by line, top to bottom; places in the order poppler first reaches them.
std::vector<std::vector<const GlyphInk*>>
InReadingOrder(const std::vector<std::vector<const GlyphInk*>>& words) {
    // The span covers all words taken so far; words holds their indexes into the input.
    struct Place {
        WordSpan span;
        std::vector<size_t> words;
    };
    std::vector<Place> places;
    for (size_t i = 0; i < words.size(); ++i) {
        const WordSpan w = SpanOf(words[i]);
        // A word is near when it lies within one em sideways and 0.8 em up or down, measured by
        // its own size. At 9 points that is 0.125 inch and 0.1 inch.
        auto near = [&](const WordSpan& p) {
            return w.left <= p.right + w.em && w.right >= p.left - w.em &&
                   w.top <= p.bottom + 0.8 * w.em && w.bottom >= p.top - 0.8 * w.em;
        };
        // The first place near enough takes the word, even if a later one is closer, and places
        // are not merged afterwards.
        auto at = std::find_if(places.begin(), places.end(),
                               [&](const Place& p) { return near(p.span); });
        if (at == places.end()) {
            places.push_back({w, {i}});
            continue;
        }
        // Growing the span lets the next word join through its latest neighbour and not only
        // through the place's first word.
        at->span = {std::min(at->span.left, w.left), std::min(at->span.top, w.top),
                    std::max(at->span.right, w.right), std::max(at->span.bottom, w.bottom), w.em};
        at->words.push_back(i);
    }
    std::vector<std::vector<const GlyphInk*>> ordered;
    for (Place& place : places) {
        std::vector<size_t>& in = place.words;
        // Tops alone decide at first, and lefts only within a line found below. Ink tops differ
        // between words of one line, as a small "a" starts lower than a "T", so one sort by top
        // and left would mix them up.
        std::stable_sort(in.begin(), in.end(), [&](size_t a, size_t b) {
            return SpanOf(words[a]).top < SpanOf(words[b]).top;
        });
        // Words whose tops lie within half an em of a line's first top are of that line.
        for (size_t line = 0; line < in.size();) {
            const WordSpan first = SpanOf(words[in[line]]);
            // Measuring from the line's first word keeps small steps from adding up until two
            // lines merge. At 9 points the limit is 0.0625 inch. end is at least line + 1, so the
            // loop moves on.
            size_t end = line + 1;
            while (end < in.size() && SpanOf(words[in[end]]).top < first.top + 0.5 * first.em)
                ++end;
            std::stable_sort(
                in.begin() + static_cast<std::ptrdiff_t>(line),
                in.begin() + static_cast<std::ptrdiff_t>(end),
                [&](size_t a, size_t b) { return SpanOf(words[a]).left < SpanOf(words[b]).left; });
            line = end;
        }
        for (const size_t i : in)
            ordered.push_back(words[i]);
    }
    return ordered;
}

} // namespace

// Walks the page's words against the text's words and counts a showing as whole at the last word,
// or as cut at a word ending in "...". Any other break is a fault. A text without words gives zero
// counts and no faults.
ShownText FindShownText(const PageInk& ink, const std::string& text) {
    const std::vector<std::string> words = testing_support::SplitWords(text);
    ShownText shown;
    if (words.empty())
        return shown;
    static const std::string kMore = "...";
    // A word a box cut the text at: the text's word `at` with "..." after it, or with the text's
    // first word a start of it (a word too wide for its line on its own).
    auto cutAt = [&](const std::string& word, size_t at) {
        // A bare "..." is refused, since its empty stem would be a start of any first word.
        if (!word.ends_with(kMore) || word.size() == kMore.size())
            return false;
        const std::string stem = word.substr(0, word.size() - kMore.size());
        // For the text "Tract 7Q", "7Q..." is a cut at word 1 and "Tra..." one at word 0. "7..."
        // is none, as only the first word may be cut inside.
        return stem == words[at] || (at == 0 && words[0].starts_with(stem));
    };
    auto ofText = [&](const std::string& word) {
        for (size_t at = 0; at < words.size(); ++at)
            if (word == words[at] || cutAt(word, at))
                return true;
        return false;
    };
    // The page's words of the text, in the order a reader reads them.
    std::vector<std::vector<const GlyphInk*>> found;
    for (const GlyphInk& g : ink.glyphs) {
        if (!ofText(g.word))
            continue;
        // A new word index opens a new word, which relies on the glyphs of a word standing
        // together in ink.glyphs.
        if (found.empty() || found.back().front()->wordIndex != g.wordIndex)
            found.emplace_back();
        found.back().push_back(&g);
    }
    found = InReadingOrder(found);
    // Cut into showings: the words in order, from the first, up to the last or a cut.
    Showing showing;
    std::string read;
    auto fault = [&](const std::string& why) {
        shown.faults.push_back("\"" + text + "\" " + why + "; read back: \"" + read + "\"");
    };
    for (const auto& word : found) {
        const std::string& w = word.front()->word;
        // This stays below words.size(), because a showing is emptied as soon as it is complete or
        // cut.
        const size_t at = showing.words.size();
        if (w != words[at] && !cutAt(w, at)) {
            fault("has \"" + w + "\" where \"" + words[at] + "\" belongs");
            showing.words.clear();
            read.clear();
            // The word that broke one showing may begin the next. For the text A B C and the page
            // A B A B C, the second A adds a fault, then opens a showing that counts as whole.
            if (w != words.front() && !cutAt(w, 0))
                continue;
        }
        read += (read.empty() ? "" : " ") + w;
        showing.words.push_back(word);
        // The index is taken afresh because at is out of date after a restart. The word has passed
        // one of the two tests, so if it is not equal it is a cut.
        const bool cut = w != words[showing.words.size() - 1];
        if (cut || showing.words.size() == words.size()) {
            ++(cut ? shown.cut : shown.whole);
            CheckShowing(ink, showing, text, shown.faults);
            showing.words.clear();
            read.clear();
        }
    }
    // Words left over mean the page stopped before the text's last word with no "..." to mark a
    // cut.
    if (!showing.words.empty())
        fault("ends early");
    return shown;
}

// Gives the expected count of each text on one copy in one medium. Counts add up, as several
// fields may hold the same text and one field may fill several places. A text that comes to 0
// stays in the map, so showing it anyway is a fault.
std::map<std::string, TextShown> TextsOnCopy(FormId formId, const FormFace& face, FaceMedia media,
                                             const std::string& copy, const std::string& percentage,
                                             const LongNames& names) {
    // Counts items of any style, while TextBoxes lists only the first fitting item of a field.
    auto showings = [&](int field) {
        return static_cast<int>(
            std::count_if(face.fill.begin(), face.fill.end(), [&](const FillItem& f) {
                return f.fields[0] == field &&
                       (f.media == FaceMedia::Both || f.media == media) &&
                       ShowsOnCopy(f.copies, copy);
            }));
    };
    std::map<std::string, TextShown> texts;
    const std::vector<const FillItem*> boxes = TextBoxes(formId, face);
    for (size_t i = 0; i < boxes.size(); ++i) {
        TextShown& shown = texts[LongTexts().at(i % LongTexts().size())];
        shown.times += showings(boxes[i]->fields[0]);
        // If any box holding this text is not of the Lines style, a cut is accepted for all its
        // showings.
        shown.mayBeCut = shown.mayBeCut || boxes[i]->style != FillItem::Lines;
    }
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    // TextBoxes leaves out the two names, so they are counted here, with the cut flag of their
    // case.
    for (const auto& [name, field] :
         {std::pair{names.payer, r.payerName}, std::pair{names.recipient, r.recipientName}}) {
        texts[name].times += showings(field);
        texts[name].mayBeCut = names.mayBeCut;
    }
    // The key is the percentage as shown, not as stored, because the page is searched for what it
    // prints.
    for (const int field : PercentageFields(formId, face))
        texts[layout::ShownValue(formId, field, percentage)].times += showings(field);
    return texts;
}

// Where no cut is allowed, a cut showing is left out of the count and also reported by itself. A
// text expected twice that shows once whole and once cut gives two faults: 1 time instead of 2,
// and cut 1 time.
void AddCountFaults(const std::string& text, const TextShown& expected, const ShownText& shown,
                    const std::string& what, std::vector<std::string>& faults) {
    const int times = shown.whole + (expected.mayBeCut ? shown.cut : 0);
    if (times != expected.times)
        faults.push_back(what + ": \"" + text + "\" shows " +
                         (expected.mayBeCut ? "whole or cut " : "whole ") + std::to_string(times) +
                         " times, not " + std::to_string(expected.times));
    if (!expected.mayBeCut && shown.cut > 0)
        faults.push_back(what + ": \"" + text + "\" is cut " + std::to_string(shown.cut) +
                         " times");
}

// Adds the page's general ink faults first, then the reading and count faults of each expected
// text. Every message starts with what, which tells pages apart in a shared list.
void AddTextFaults(const PageInk& ink, const std::map<std::string, TextShown>& texts,
                   const std::string& what, std::vector<std::string>& faults) {
    for (const std::string& fault : InkFaults(ink))
        faults.push_back(what + ": " + fault);
    for (const auto& [text, expected] : texts) {
        const ShownText shown = FindShownText(ink, text);
        for (const std::string& fault : shown.faults)
            faults.push_back(what + ": " + fault);
        AddCountFaults(text, expected, shown, what, faults);
    }
}

} // namespace pdf_test
