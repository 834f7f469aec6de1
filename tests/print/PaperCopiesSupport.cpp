#include "PaperCopiesSupport.h"

#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "platform/Numbers.h"
#include "print/FormPrintRun.h"
#include "print/PaperModule.h"
#include "formdefs/face/FaceBoxes.h"
#include "support/FaceRules.h"

#include <QPrinter>

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace paper_test {

std::map<std::string, pdf_test::TextShown>
TextsOnPage(const FormDefinition& definition, const PrintChoices& c, int page, int records,
            const std::vector<std::string>& percentages,
            const std::vector<pdf_test::LongNames>& names) {
    std::map<std::string, pdf_test::TextShown> texts;
    for (const SlotOnPage& slot : SlotsOf(definition, c, page, records)) {
        if (slot.record < 0)
            continue;
        const size_t record = static_cast<size_t>(slot.record);
        for (const auto& [text, shown] :
             pdf_test::TextsOnCopy(definition.info.id, definition.face(), FaceMedia::Paper,
                                   slot.copy, percentages.at(record), names.at(record))) {
            texts[text].times += shown.times;
            texts[text].mayBeCut = texts[text].mayBeCut || shown.mayBeCut;
        }
    }
    return texts;
}

void PaperCopies::SetUp() {
    m_doc.OnNewDocument();
    SetCurrentDocument(&m_doc);
}

void PaperCopies::TearDown() {
    SetCurrentDocument(nullptr);
}

void PaperCopies::StoreFixture(const FormDefinition& definition, int count) {
    print_test::StoreRecords(m_doc, definition.info.id,
                             FixtureRecords(definition, count));
}

QString PaperCopies::PrintRecords(const FormDefinition& definition, const PrintChoices& run,
                                  const std::vector<std::vector<std::string>>& records,
                                  const std::string& prefix) {
    print_test::StoreRecords(m_doc, definition.info.id, records);
    return print_test::RenderRun(
        run, QString::fromStdString(print_test::SafeName(prefix + definition.info.shortCode)));
}

namespace {

bool IsMark(FillItem::Style style) {
    return style == FillItem::Check;
}

// Where a value stands in its face's coordinates at the default offsets, as below the one-copy
// face, and the cell of the face's rules that holds it.
struct ValuePlace {
    double faceX, faceY, top, left;
    testing_support::FaceCell cell;
};

ValuePlace PlaceOf(const FormDefinition& definition, const FillItem& item,
                   const std::string& copy) {
    const FormFace& face = definition.face();
    const PaperCopyLayout& layout = *definition.paper;
    const FacePlacement& at = face.paper;
    ValuePlace place{};
    place.top = item.top + at.fillTop;
    place.left = item.left + at.fillLeft;
    for (const FillOverride& o : at.overrides)
        if (o.field == item.fields[0]) {
            place.top = o.top;
            place.left = o.left;
        }
    const double oneCopyFaceTop =
        layout.withInstructions ? layout.instructionsFaceTop : layout.duplexFaceTop;
    const auto& offsets = definition.printOptions->offsets;
    place.faceY = platform::CAtof(offsets.at(1).defaultText) + place.top - oneCopyFaceTop;
    place.faceX = platform::CAtof(offsets.at(0).defaultText) + place.left - at.faceLeft;
    const double probeX =
        item.align == FaceAlign::Right ? place.faceX - 0.03 : place.faceX + 0.03;
    place.cell = testing_support::CellAround(
        testing_support::FaceRules(face, copy, FaceMedia::Paper), probeX, place.faceY + 0.05,
        {-1, -1, 20, 20});
    return place;
}

} // namespace

std::vector<std::vector<std::string>> FixtureRecords(const FormDefinition& definition, int count) {
    const FormFace& face = definition.face();
    const int fields = definition.info.fieldsPerRecord;
    std::vector<std::vector<std::string>> records(count, std::vector<std::string>(fields));
    static const char* const kMarks[] = {"1", "2", "-1", "0"};
    static const char* const kRecipientTins[] = {"123-45-6789", "987654321", "98-7654321"};
    for (int r = 0; r < count; ++r) {
        std::vector<std::string>& row = records[r];
        auto set = [&](int field, const std::string& value) {
            if (field >= 0 && field < fields && row[field].empty())
                row[field] = value;
        };
        int mark = r;
        for (const FillItem& item : face.fill) {
            const int* f = item.fields;
            switch (item.style) {
            case FillItem::PayerTin:
                set(f[0], r % 2 == 0 ? "12-3456789" : "123456789");
                break;
            case FillItem::RecipientTin:
                set(f[0], kRecipientTins[r % 3]);
                break;
            case FillItem::AddressBlock:
            case FillItem::AddressWithPhone:
                set(f[0], "Jane|Roe Trust");
                set(f[1], "42 Elm Rd");
                set(f[2], "Peoria");
                set(f[3], "16");
                set(f[4], "61602");
                set(f[5], "217-555-0100");
                break;
            case FillItem::CityStateZip:
                set(f[0], "Peoria");
                set(f[1], "16");
                set(f[2], "61602");
                break;
            case FillItem::CityLineAsShown:
                set(f[0], "Peoria");
                set(f[1], "IL");
                set(f[2], "61602");
                break;
            case FillItem::AddressLinesAsShown:
                set(f[0], "Jane|Roe Trust");
                set(f[1], "42 Elm Rd");
                set(f[2], "Peoria");
                set(f[3], "IL");
                set(f[4], "61602");
                break;
            case FillItem::Date:
                set(f[0], r % 2 == 0 ? "20260315" : "3/15/2026");
                break;
            case FillItem::Check:
                set(f[0], kMarks[mark++ % 4]);
                break;
            case FillItem::Choice:
                set(f[0], std::to_string(std::min<size_t>(item.choices.size() - 1, 1 + r)));
                break;
            default:
                break;
            }
        }
        // Every other value: an amount no other field of the record shows; two digits in a
        // narrow box (a state, a month).
        for (const FillItem& item : face.fill)
            if (!IsMark(item.style) && item.fields[0] < fields && row[item.fields[0]].empty()) {
                const ValuePlace place = PlaceOf(definition, item, "B");
                const bool narrow = item.align == FaceAlign::Left
                                        ? place.cell.right - place.faceX < 0.55
                                        : place.faceX - place.cell.left < 0.55;
                char amount[32];
                if (narrow)
                    std::snprintf(amount, sizeof amount, "%d", 10 + item.fields[0] % 90);
                else
                    std::snprintf(amount, sizeof amount, "%d.%d5", 100 + item.fields[0], r);
                set(item.fields[0], amount);
            }
    }
    return records;
}

PrintChoices DefaultChoices(const FormDefinition& definition, const CopyRowDef& row,
                            int records) {
    const PrintOptionsFormDef& options = *definition.printOptions;
    const PaperCopyLayout& layout = *definition.paper;
    PrintChoices c;
    c.form = definition.info.id;
    c.copy = CopyFromCode(row.code);
    c.withInstructions = row.withInstructions;
    c.duplex = row.duplex;
    c.onePerPage = row.onePerPage;
    c.maskTin = row.maskTins;
    c.taxYear = "2026";
    double* const offsets[] = {&c.leftOffset, &c.topOffset1, &c.topOffset2, &c.topOffset3};
    for (size_t i = 0; i < options.offsets.size() && i < 4; ++i)
        *offsets[i] = platform::CAtof(options.offsets[i].defaultText);
    c.entries = std::string(records * (c.duplex == 1 ? 2 : 1), '1');
    const int perPage = c.withInstructions >= 1 || c.duplex == 1 || c.onePerPage == 1
                            ? 1
                            : layout.slotCount;
    c.pageCount = (records + perPage - 1) / perPage * (c.duplex == 1 ? 2 : 1);
    return c;
}

namespace {

std::string Slug(const std::string& text) {
    std::string slug;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug;
}

} // namespace

QString CaseName(const FormDefinition& definition, const std::string& rowText) {
    return QString::fromLatin1(definition.info.longName) + QLatin1Char('-') +
           QString::fromStdString(Slug(rowText));
}

std::string TestName(const FormDefinition& definition, const std::string& rowText) {
    std::string name = CaseName(definition, rowText).toStdString();
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

std::vector<SlotOnPage> SlotsOf(const FormDefinition& definition, const PrintChoices& c,
                                int page, int records) {
    const PaperCopyLayout& layout = *definition.paper;
    const bool rowMasked = c.maskTin != 0;
    // A face moves inside its slot, and its values with it, to keep its ink printable.
    const auto inside = [&](double faceTop, const std::string& copy) {
        return FaceTopInsidePrintable(definition.face(), copy, faceTop) - faceTop;
    };
    if (c.withInstructions >= 1) {
        const double shift = inside(layout.instructionsFaceTop, CopyCode(c.copy));
        return {{page, layout.instructionsFaceTop + shift, c.topOffset1 + shift, CopyCode(c.copy),
                 rowMasked}};
    }
    if (c.duplex == 1) {
        if (page % 2 == 0)
            return {};
        const double shift = inside(layout.duplexFaceTop, "B");
        return {{page / 2, layout.duplexFaceTop + shift, c.topOffset1 + shift, "B",
                 rowMasked || layout.duplexForcesMask}};
    }
    const std::array<double, 3> faceTops =
        layout.slotTopsFromFaceFile ? ReadSlotFaceTops(definition) : layout.slotFaceTops;
    const double tops[3] = {c.topOffset1, c.topOffset2, c.topOffset3};
    const int perPage = c.onePerPage == 1 ? 1 : layout.slotCount;
    std::vector<SlotOnPage> faces;
    for (int s = 0; s < perPage; ++s) {
        const int record = page * perPage + s;
        const size_t k = static_cast<size_t>(s);
        const double shift =
            faceTops[k] == layout.slotFaceTops[k] ? inside(faceTops[k], CopyCode(c.copy)) : 0;
        faces.push_back({record < records ? record : -1, faceTops[k] + shift,
                         tops[s] + layout.slotFillShift[k] + shift, CopyCode(c.copy), rowMasked});
    }
    return faces;
}

FaceCell ValueCell(const FormDefinition& definition, const FillItem& item,
                   const std::string& copy) {
    return PlaceOf(definition, item, copy).cell;
}

std::string ShownText(const FillItem& item, const std::vector<std::vector<std::string>>& records,
                      int record, bool masked, bool dashPayerTin) {
    const int fields = records.empty() ? 0 : static_cast<int>(records[0].size());
    const TableRecords table(records, fields);
    FillOptions options;
    options.maskTins = masked;
    options.dashPayerTin = dashPayerTin;
    const std::string text = FillText(item, table, record, options);
    // Poppler reads words: runs of blanks come back as one.
    std::string shown;
    for (char ch : text.substr(0, text.find("\r\n")))
        if (ch != ' ' || (!shown.empty() && shown.back() != ' '))
            shown += ch;
    while (!shown.empty() && shown.back() == ' ')
        shown.pop_back();
    return shown;
}

namespace {

// The first left-aligned caption of the copy, where a face drawn at `faceTop` shows it.
void ExpectFaceAt(const FormFace& face, const std::string& copy, double faceTop,
                  const std::vector<print_test::PdfWord>& words, const QString& name) {
    // Every text of the copy is drawn (none skipped for want of room on the page): each of its
    // words is on the page.
    std::set<std::string> onPage;
    for (const print_test::PdfWord& w : words)
        onPage.insert(w.text);
    for (const FaceItem& item : face.items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
            !ShowsOnCopy(item.copies, copy))
            continue;
        std::istringstream text(FaceYearText(item.text, "2026"));
        for (std::string word; text >> word;)
            EXPECT_TRUE(onPage.count(word)) << name.toStdString() << ": \"" << item.text << "\"";
    }
    for (const FaceItem& item : face.items) {
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf ||
            item.align != FaceAlign::Left || !ShowsOnCopy(item.copies, copy) ||
            std::string(item.text).find_first_of("{$") != std::string::npos ||
            std::string(item.text).size() < 8)
            continue;
        EXPECT_TRUE(print_test::HasTextAt(words, item.text,
                                          face.paper.faceLeft + item.left + kCentring,
                                          faceTop + item.top))
            << name.toStdString();
        return;
    }
}

} // namespace

void ExpectCopyOnPage(const FormDefinition& definition, const PrintChoices& c,
                      const SlotOnPage& slot, const std::vector<print_test::PdfWord>& words,
                      const QString& name) {
    const FormFace& face = definition.face();
    const PaperCopyLayout& layout = *definition.paper;
    ExpectFaceAt(face, slot.copy, slot.faceTop, words, name);
    if (slot.record < 0)
        return;
    const auto records = FixtureRecords(definition, slot.record + 1);
    for (const FillItem& item : face.fill) {
        if (item.media == FaceMedia::Pdf || !ShowsOnCopy(item.copies, slot.copy))
            continue;
        const std::string text =
            ShownText(item, records, slot.record, slot.masked, layout.dashPayerTin);
        if (text.empty())
            continue;
        const ValuePlace place = PlaceOf(definition, item, slot.copy);
        const testing_support::FaceCell& cell = place.cell;
        const double dx = face.paper.faceLeft + kCentring;
        EXPECT_TRUE(print_test::SitsInBox(words, text, slot.faceTop + cell.top, dx + cell.left,
                                          slot.faceTop + cell.bottom, dx + cell.right))
            << name.toStdString() << " record " << slot.record << " field " << item.fields[0];
        // Where the values' offsets put it, within 0.05 in.
        if (item.align == FaceAlign::Left) {
            EXPECT_TRUE(print_test::HasTextAt(words, text, c.leftOffset + place.left + kCentring,
                                              slot.dataTop + place.top))
                << name.toStdString() << " field " << item.fields[0];
        }
    }
}

void PrintThroughPdfPrinter(const PrintChoices& run, const QString& pdf, CutValues* cut) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PreparePrinter(printer, run);
    ASSERT_EQ(
        PrintFormPages(printer, run, PrintProgress(), PageDrawing::InPartsWherePossible, cut),
        PrintOutcome::Printed);
}

std::optional<PrintChoices> CopyBRun(const FormDefinition& definition, int records) {
    const PaperModule* module = FindPaperModule(definition.info.id);
    if (!module || !definition.printOptions)
        return std::nullopt;
    const CopyRowDef* chosen = nullptr;
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (std::string(row.code) == "B" && print_test::PrintsCopies(*module, row) &&
            (!chosen || (row.withInstructions >= 1 && chosen->withInstructions < 1)))
            chosen = &row;
    if (!chosen)
        return std::nullopt;
    return DefaultChoices(definition, *chosen, records);
}

std::optional<PrintChoices> ZeroRun(const FormDefinition& definition) {
    return CopyBRun(definition, static_cast<int>(std::size(kTypedZeros)));
}

namespace {

// Each face of the run's `records` records on the pages of `pdf`, with the page's words moved
// by (dx, dy): `check(words, slot, page)`. Expects a face for each record.
void ForEachFace(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                 double dx, double dy, int records, const std::string& what,
                 const std::function<void(const std::vector<testing_support::WordBox>&,
                                          const SlotOnPage&, int)>& check) {
    int faces = 0;
    for (int page = 0; page < c.pageCount; ++page) {
        std::vector<testing_support::WordBox> words;
        for (const print_test::PdfWord& w : print_test::ReadPdfWords(pdf, page))
            words.push_back({w.text, w.x - dx, w.y - dy, w.right - dx, w.bottom - dy});
        for (const SlotOnPage& slot : SlotsOf(definition, c, page, records)) {
            if (slot.record < 0)
                continue;
            check(words, slot, page);
            ++faces;
        }
    }
    EXPECT_EQ(faces, records) << what;
}

} // namespace

void ExpectZerosOnPages(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                        double dx, double dy, const std::string& what) {
    const FormFace& face = definition.face();
    ForEachFace(
        definition, c, pdf, dx, dy, static_cast<int>(std::size(kTypedZeros)), what,
        [&](const std::vector<testing_support::WordBox>& words, const SlotOnPage& slot, int page) {
            const std::string typed = kTypedZeros[slot.record];
            face_test::ExpectZerosAsTheLayoutSays(
                words, definition.info.id, face, FaceMedia::Paper, slot.copy, c.taxYear,
                slot.faceTop, face.paper.faceLeft + kCentring, slot.dataTop,
                c.leftOffset + kCentring, !typed.empty(),
                what + " page " + std::to_string(page + 1) + " typed \"" + typed + "\"");
        });
}

std::optional<PrintChoices> DateRun(const FormDefinition& definition) {
    return CopyBRun(definition, static_cast<int>(std::size(testing_support::kTypedDates)));
}

void ExpectTextsOnPages(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                        double dx, double dy, const std::vector<std::map<int, std::string>>& shown,
                        const std::string& what) {
    const FormFace& face = definition.face();
    ForEachFace(
        definition, c, pdf, dx, dy, static_cast<int>(shown.size()), what,
        [&](const std::vector<testing_support::WordBox>& words, const SlotOnPage& slot, int page) {
            const std::string where = what + " page " + std::to_string(page + 1) + " record " +
                                      std::to_string(slot.record + 1);
            EXPECT_GT(
                face_test::ExpectTextsInTheirBoxes(words, face, FaceMedia::Paper, slot.copy,
                                                   shown[static_cast<size_t>(slot.record)],
                                                   slot.faceTop, face.paper.faceLeft + kCentring,
                                                   slot.dataTop, c.leftOffset + kCentring, where),
                0)
                << where;
        });
}

void ExpectDatesOnPages(const FormDefinition& definition, const PrintChoices& c, const QString& pdf,
                        double dx, double dy, const std::string& what) {
    ExpectTextsOnPages(definition, c, pdf, dx, dy,
                       std::vector<std::map<int, std::string>>(
                           std::size(testing_support::kTypedDates),
                           face_test::DatesShown(definition.info.id, definition.face())),
                       what);
}

} // namespace paper_test
