// Every paper module's printed copies at the data offsets a new user has (its print options'
// defaults), rendered through a PDF printer and read back with poppler: each value inside the
// box its face draws around it, in every copy row the print options offer. The modules are the
// program's own table, so a form's module is checked as soon as it exists.
#include "PdfText.h"
#include "../pdf/FormCopiesSupport.h"
#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/face/DrawFace.h"
#include "pdf/PdfFormFrame.h"
#include "print/PaperModule.h"
#include "print/PaperFaceCanvas.h"
#include "print/Page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// The PDF page has no margins: a form laid out for 8 inches is centred by this much.
constexpr double kCentring = 29 * 8.5 / 1000;

std::vector<testing_support::WordBox> Boxes(const std::vector<print_test::PdfWord>& words) {
    std::vector<testing_support::WordBox> boxes;
    for (const print_test::PdfWord& w : words)
        boxes.push_back({w.text, w.x, w.y, w.right, w.bottom});
    return boxes;
}

// The tops of the runs of words that spell `text`.
std::vector<double> RunTops(const std::vector<print_test::PdfWord>& words,
                            const std::string& text) {
    std::vector<double> tops;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string joined = words[i].text;
        for (size_t k = i + 1; joined.size() < text.size() && k < words.size(); ++k)
            joined += " " + words[k].text;
        if (joined == text)
            tops.push_back(words[i].y);
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

// A caption of the copy that reads back once per face, and how far below the face's top the
// reader finds it.
struct Anchor {
    std::string text;
    double below = 0;
};

std::optional<Anchor> FindAnchor(const FormFace& face, const std::string& copy,
                                 const std::string& name) {
    const double top = 1.0;
    const QString pdf =
        print_test::RenderPage(QString::fromStdString("defaults-anchor-" + name), [&](CPage* page) {
            PaperFaceCanvas canvas(page, top, face.paper.faceLeft);
            DrawFace(canvas, face, copy, "2025");
        });
    const auto words = print_test::ReadPdfWords(pdf, 0);
    for (const FaceItem& item : face.items) {
        const std::string text = item.text;
        if (item.kind != FaceItem::Text || item.media == FaceMedia::Pdf || text.size() < 8 ||
            text.find('{') != std::string::npos || !ShowsOnCopy(item.copies, copy))
            continue;
        const std::vector<double> tops = RunTops(words, text);
        if (tops.size() == 1)
            return Anchor{text, tops[0] - top};
    }
    return std::nullopt;
}

int FacesOnAPage(const CopyRowDef& row) {
    if (row.onePerPage == 1 || row.pages == PageRule::OnePerPage || row.pages == PageRule::Duplex)
        return 1;
    return row.pages == PageRule::TwoPerPage ? 2 : 3;
}

// The data top of a face on the page, as the dispatcher sets it: the one-copy layouts fill from
// the first top offset, the slots of the two- and three-up rows from theirs plus the layout's
// shift.
// The values move with their face where it moves inside its slot to keep its ink printable.
double FillTop(const FormFace& face, const PaperCopyLayout& layout, const CopyRowDef& row,
               const double (&tops)[3], int slot) {
    const auto shift = [&](double faceTop, const std::string& copy) {
        return FaceTopInsidePrintable(face, copy, faceTop) - faceTop;
    };
    if (row.withInstructions >= 1)
        return tops[0] + shift(layout.instructionsFaceTop, row.code);
    if (row.duplex == 1)
        return tops[0] + shift(layout.duplexFaceTop, "B");
    const size_t s = static_cast<size_t>(slot);
    return tops[slot] + layout.slotFillShift[s] + shift(layout.slotFaceTops[s], row.code);
}

class DefaultOffsetsPaper : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }
    CPanelwrightDoc m_doc;
};

TEST_F(DefaultOffsetsPaper, EveryModulePutsEachValueInsideItsBoxInEveryCopyRow) {
    ASSERT_FALSE(PaperModules().empty());
    for (const PaperModule& module : PaperModules()) {
        const std::string form = module.definition->info.shortCode;
        SCOPED_TRACE(form);
        const FormDefinition* definition = &GetFormDefinition(module.form());
        ASSERT_TRUE(definition && definition->printOptions) << form << " has no print options";
        const FormFace& face = definition->face();
        const std::vector<double> offsets = face_test::DefaultOffsets(module.form());
        ASSERT_GE(offsets.size(), 2u);
        int checked = 0;
        // A typical record, and one whose names, streets and cities take two full lines.
        const std::vector<RecordRow> cases = {
            face_test::TypicalRecord(module.form(), face, 1),
            face_test::LongestRecord(module.form(), face,
                                     pdf_test::FixtureCodes(module.form()))};
        for (const RecordRow& record : cases) {
            print_test::StoreRecords(m_doc, module.form(), {record, record, record});
            const RecordTable table = {record};
            const TableRecords records(table, g_formFieldCount[module.form()]);
            const std::string which = checked == 0 ? "" : " longest";
            for (const CopyRowDef& row : definition->printOptions->rows) {
                if (!print_test::PrintsCopies(module, row))
                    continue;
                const std::string copy = row.code;
                const std::string name = "defaults-" + form + which + "-" + row.text;
                SCOPED_TRACE(row.text);
                PrintChoices c = print_test::RowChoices(FormIdFromName(form), row, offsets);
                c.entries = row.duplex ? "111111" : "111";
                const double tops[3] = {c.topOffset1, c.topOffset2, c.topOffset3};
                const std::string safe = print_test::SafeName(name);
                const QString pdf = print_test::RenderRun(c, QString::fromStdString(safe));
                const auto words = print_test::ReadPdfWords(pdf, row.duplex ? 1 : 0);
                const std::optional<Anchor> anchor = FindAnchor(face, copy, safe);
                ASSERT_TRUE(anchor) << "no caption of copy " << copy << " reads back once";
                const std::vector<double> found = RunTops(words, anchor->text);
                const int faces = FacesOnAPage(row);
                ASSERT_EQ(static_cast<int>(found.size()), faces) << "\"" << anchor->text << "\"";
                for (int slot = 0; slot < faces; ++slot)
                    face_test::ExpectValuesInTheirBoxes(
                        Boxes(words), face, FaceMedia::Paper, copy, records, 0,
                        found[static_cast<size_t>(slot)] - anchor->below,
                        face.paper.faceLeft + kCentring,
                        FillTop(face, *definition->paper, row, tops, slot),
                        offsets[0] + kCentring,
                        form + which + " " + row.text + " face " + std::to_string(slot + 1));
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << form << ": no copy row printed";
    }
}

} // namespace
