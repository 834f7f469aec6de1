// The printed copies of the forms whose paper layout is data of their definition, through a PDF
// printer and read back with poppler: every value of every face inside its box in every copy row
// the print options offer, the faces fixed while the offsets move the values.
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../support/TestSupport.h"
#include "app/FormTables.h"
#include "app/FunctionsStates.h"
#include "app/PanelwrightDoc.h"
#include "app/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "platform/Numbers.h"
#include "print/PaperModule.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace {

using print_test::PdfWord;

// The PDF page has no margins: a form laid out for 8 inches is centred by this much.
constexpr double kCentring = 29 * 8.5 / 1000;
constexpr int kRecords = 4;

struct PaperCase {
    const char* form; // the run's form name
    const char* artifact;
};

const PaperCase kCases[] = {
    {"1097-BTC", "1097-BTC"}, {"1098", "1098"},     {"1098-C", "1098-C"}, {"1098-E", "1098-E"},
    {"1098-F", "1098-F"},     {"1098-T", "1098-T"}, {"B", "1099-B"},      {"C", "1099-C"},
    {"SA", "1099-SA"},        {"3921", "3921"},     {"3922", "3922"},
};

std::string Words(const std::string& line) {
    std::istringstream in(line);
    std::string word, out;
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string words = Words(text.substr(start, end - start));
        if (!words.empty())
            lines.push_back(words);
        start = end + 2;
    }
    return lines;
}

// A small record that fills every field: marks "1", "2", "-1" and "0" by record, names with
// "|", eight-digit and other dates, TINs as an SSN, nine digits and an EIN.
std::vector<std::string> FixtureRecord(const FormDefinition& def, int r) {
    const layout::FormLayout& form = *layout::GetFormLayout(ToFormIndex(def.info.id));
    std::vector<std::string> row(static_cast<size_t>(form.FieldCount()));
    const char* const marks[kRecords] = {"1", "2", "-1", "0"};
    for (const layout::FieldControl& field : form.fields) {
        std::string& cell = row[static_cast<size_t>(field.field)];
        switch (field.kind) {
        case layout::ControlKind::CheckBox:
            cell = marks[r];
            break;
        case layout::ControlKind::StateCombo:
            cell = platform::FormatInt(GetStateIndex("IL"));
            break;
        case layout::ControlKind::TinTypeCombo:
        case layout::ControlKind::ListCombo:
            cell = "1";
            break;
        case layout::ControlKind::Edit:
            cell = platform::FormatInt(1000 + 10 * field.field + r) + ".25";
            break;
        case layout::ControlKind::None:
            break;
        }
    }
    const layout::RecordRoles& roles = form.roles;
    auto set = [&](int f, const std::string& value) {
        if (f != layout::kNoField)
            row[static_cast<size_t>(f)] = value;
    };
    // Several-line boxes and dates first: the parties' fields below take their own values.
    for (const FillItem& item : def.face().fill) {
        if (item.style == FillItem::Date)
            set(item.fields[0], r % 2 ? "2025-01-15" : "20250115");
        if (item.style == FillItem::Lines || item.style == FillItem::BarLines)
            set(item.fields[0], "Parcel 7\r\nLot 4" + std::to_string(r));
    }
    const char* const recipientTins[kRecords] = {"123-45-6789", "987654321", "98-7654321",
                                                 "111-22-3333"};
    set(roles.payerName, "Acme|Lending Co");
    set(roles.payerStreet, "100 Main St");
    set(roles.payerCity, "Springfield");
    set(roles.payerZip, "62701");
    set(roles.payerPhone, "217-555-0100");
    set(roles.payerTin, r % 2 ? "123456789" : "12-3456789");
    set(roles.recipientTin, recipientTins[r]);
    set(roles.recipientName, "Jane|Roe " + std::to_string(r));
    set(roles.recipientStreet, "42 Elm Road");
    set(roles.recipientCity, "Peoria");
    set(roles.recipientZip, "61602");
    set(roles.accountNumber, "ACCT-" + std::to_string(r));
    return row;
}

// One copy row of a form's print options as a run.
struct CopyRun {
    CopyRowDef row;
    PrintChoices choices;
    int perPage;   // faces a page; 0 in duplex runs
    int pageCount;
};

std::string CaseName(const CopyRowDef& row) {
    std::string name = "copy-";
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(row.code[0])));
    if (row.duplex)
        return name + "-duplex";
    if (row.withInstructions)
        return name + "-instructions";
    if (row.pages == PageRule::TwoPerPage)
        return name + "-2-per-page";
    if (row.pages == PageRule::ThreePerPage)
        return name + "-3-per-page";
    return name + "-1-per-page";
}

class PaperCopies : public ::testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        m_def = FindFormDefinition(std::string_view(GetParam().form));
        ASSERT_TRUE(m_def && m_def->paper && m_def->face && m_def->printOptions);
        std::vector<std::vector<std::string>> records;
        for (int r = 0; r < kRecords; ++r)
            records.push_back(FixtureRecord(*m_def, r));
        print_test::StoreRecords(m_doc, ToFormIndex(m_def->info.id), records);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }

    std::vector<CopyRun> Runs() const {
        const PrintOptionsFormDef& options = *m_def->printOptions;
        std::vector<CopyRun> runs;
        for (const CopyRowDef& row : options.rows) {
            if (row.pages == PageRule::Form1096 || row.pages == PageRule::None)
                continue;
            CopyRun run{row, {}, 0, 0};
            PrintChoices& c = run.choices;
            c.printForm = GetParam().form;
            c.copy = row.code;
            c.withInstructions = row.withInstructions;
            c.duplex = row.duplex;
            c.onePerPage = row.onePerPage;
            c.maskTin = row.maskTins;
            c.taxYear = "2025";
            double* const offsets[] = {&c.leftOffset, &c.topOffset1, &c.topOffset2,
                                       &c.topOffset3};
            for (size_t k = 0; k < options.offsets.size() && k < 4; ++k)
                *offsets[k] = platform::CAtof(options.offsets[k].defaultText);
            if (row.duplex) {
                c.entries = std::string(2 * kRecords, '1');
                run.pageCount = 2 * kRecords;
            } else {
                c.entries = std::string(kRecords, '1');
                run.perPage = row.onePerPage || row.withInstructions ? 1 : m_def->paper->slotCount;
                run.pageCount = (kRecords + run.perPage - 1) / run.perPage;
            }
            c.pageCount = run.pageCount;
            runs.push_back(run);
        }
        return runs;
    }

    // The face tops of a page with the record of each (-1: a blank face).
    std::vector<std::pair<double, int>> Faces(const CopyRun& run, int page) const {
        const PaperCopyLayout& t = *m_def->paper;
        if (run.row.duplex)
            return {{t.duplexFaceTop, page / 2}};
        if (run.row.withInstructions)
            return {{t.instructionsFaceTop, page}};
        std::vector<std::pair<double, int>> faces;
        for (int slot = 0; slot < run.perPage; ++slot) {
            const int record = run.perPage * page + slot;
            faces.push_back({t.slotFaceTops[static_cast<size_t>(slot)],
                             record < kRecords ? record : -1});
        }
        return faces;
    }

    // The first caption of the face on the copy: where a reader finds the face.
    const FaceItem& Anchor(const std::string& copy) const {
        for (const FaceItem& item : m_def->face().items)
            if (item.kind == FaceItem::Text && item.media != FaceMedia::Pdf &&
                ShowsOnCopy(item.copies, copy) && std::string(item.text).find('{') == std::string::npos &&
                std::string(item.text).size() > 6)
                return item;
        return m_def->face().items.front();
    }

    // The face at `faceTop` and the values of `record` inside its boxes.
    void ExpectFace(const std::vector<PdfWord>& words, const CopyRun& run, double faceTop,
                    int record) const {
        const FormFace& face = m_def->face();
        const std::string copy = run.row.duplex ? "B" : run.row.code;
        const double left = kCentring + face.paper.faceLeft;
        const FaceItem& anchor = Anchor(copy);
        EXPECT_TRUE(print_test::HasTextAt(words, Words(anchor.text), left + anchor.left,
                                          faceTop + anchor.top, 0.08))
            << "face at " << faceTop;
        if (record < 0)
            return;
        const StoreRecords records = StoreRecords::OfForm(ToFormIndex(m_def->info.id));
        FillOptions options;
        options.maskTins = run.choices.maskTin != 0 || (run.row.duplex && m_def->paper->duplexForcesMask);
        for (const FillItem& item : face.fill) {
            if (item.media == FaceMedia::Pdf || !ShowsOnCopy(item.copies, copy))
                continue;
            const std::vector<std::string> lines =
                Lines(FillText(item, records, record, options));
            const FaceRect& b = item.box;
            if (b.right <= 0) {
                // A value without a box: at its place from the data offsets.
                const FacePlacement& at = face.paper;
                const double x = kCentring + run.choices.leftOffset + at.fillLeft + item.left;
                const double y = run.choices.topOffset1 + at.fillTop + item.top +
                                 (faceTop - Faces(run, 0).front().first);
                if (!lines.empty() && item.align == FaceAlign::Left)
                    EXPECT_TRUE(print_test::HasTextAt(words, lines.front(), x, y, 0.05))
                        << "field " << item.fields[0] << " of record " << record;
                continue;
            }
            for (const std::string& line : lines)
                EXPECT_TRUE(print_test::SitsInBox(words, line, faceTop + b.top - 0.05,
                                                  left + b.left - 0.05, faceTop + b.bottom + 0.05,
                                                  left + b.right + 0.05))
                    << "field " << item.fields[0] << " of record " << record << " on a face at "
                    << faceTop;
        }
    }

    CPanelwrightDoc m_doc;
    const FormDefinition* m_def = nullptr;
};

TEST_P(PaperCopies, EveryCopyRowShowsEveryValueInItsBox) {
    for (const CopyRun& run : Runs()) {
        const std::string name = std::string(GetParam().artifact) + "-" + CaseName(run.row);
        SCOPED_TRACE(name);
        const QString pdf = print_test::RenderRun(run.choices, QString::fromStdString(name));
        ASSERT_EQ(print_test::PdfPageCount(pdf), run.pageCount);
        for (int page = 0; page < run.pageCount; ++page) {
            const std::vector<PdfWord> words = print_test::ReadPdfWords(pdf, page);
            if (run.row.duplex && page % 2 == 0) {
                // The mailing page of the record whose copy follows.
                const std::string text = print_test::PdfPageText(pdf, page);
                EXPECT_NE(text.find("Roe " + std::to_string(page / 2)), std::string::npos);
                EXPECT_NE(text.find("Return Service Requested"), std::string::npos);
                continue;
            }
            for (const auto& [faceTop, record] : Faces(run, page))
                ExpectFace(words, run, faceTop, record);
            const bool instructions = run.row.withInstructions || run.row.duplex;
            EXPECT_EQ(print_test::PdfPageText(pdf, page).find(m_def->face().instructions.heading) !=
                          std::string::npos,
                      instructions)
                << "page " << page;
        }
    }
}

TEST_P(PaperCopies, OffsetsMoveTheValuesAndNotTheFaces) {
    const CopyRun run = Runs().front();
    CopyRun moved = run;
    moved.choices.leftOffset += 0.2;
    moved.choices.topOffset1 += 0.1;
    const std::string name = std::string(GetParam().artifact) + "-moved-offsets";
    const auto before = print_test::ReadPdfWords(
        print_test::RenderRun(run.choices, QString::fromStdString(name + "-default")), 0);
    const auto after =
        print_test::ReadPdfWords(print_test::RenderRun(moved.choices, QString::fromStdString(name)), 0);
    auto find = [](const std::vector<PdfWord>& words, const std::string& text) {
        for (const PdfWord& w : words)
            if (w.text == text)
                return w;
        return PdfWord{"", -1, -1};
    };
    const PdfWord value = find(before, "12-3456789"); // the filer's TIN, on every form
    ASSERT_GE(value.x, 0);
    EXPECT_TRUE(print_test::HasTextAt(after, value.text, value.x + 0.2, value.y + 0.1, 0.02));
    const FaceItem& anchor = Anchor(run.row.code);
    const PdfWord caption = find(before, Words(anchor.text).substr(0, Words(anchor.text).find(' ')));
    ASSERT_GE(caption.x, 0);
    EXPECT_TRUE(print_test::HasTextAt(after, caption.text, caption.x, caption.y, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Forms, PaperCopies, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PaperCase>& info) {
                             std::string name;
                             for (const char* c = info.param.artifact; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return "F" + name;
                         });

} // namespace
