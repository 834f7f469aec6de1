// Every paper module's printed copies as the ink falls on the sheet, rendered through a PDF
// printer at the data offsets a new user has, with the longest values of the fixtures, for tax
// years 2025 and 2026 and in every copy row the print options offer: each glyph's outline (from
// its font's metrics, placed where a reader places it) clear of every rule and of every glyph of
// another word, and no glyph or mark within a quarter inch of the sheet's edge, which most office
// printers leave unprinted.
#include "PrintTestSupport.h"

#include "../pdf/FormCopiesSupport.h"
#include "../pdf/PageInk.h"
#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/PaperModule.h"
#include "print/SharedFormParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using pdf_test::AddInkFaults;

void Report(const std::vector<std::string>& faults) {
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
}

// The check itself, on a printed page: a word a rule runs through, a word over another and a
// word near the sheet's side are found; a word above a rule and one inside a box are not.
TEST(CopyInkPaperCheck, FindsGlyphsOnRulesOverOtherGlyphsAndNearTheSheetsEdge) {
    const QString pdf = print_test::RenderPage(QStringLiteral("ink-faults"), [](CPage* page) {
        page->SetFont(kFormFace);
        page->PrintPlainInches(1.0, 1.0, 0, 10, "Struck");
        page->DrawLineInches(1.07, 0.9, 1.07, 2.5, 1, 0);
        page->PrintPlainInches(2.0, 1.0, 0, 10, "Above");
        page->DrawLineInches(2.4, 0.9, 2.4, 2.5, 1, 0);
        page->PrintPlainInches(3.0, 1.0, 0, 10, "Over");
        page->PrintPlainInches(3.03, 1.1, 0, 10, "Under");
        page->DrawBoxInches(3.9, 0.9, 4.5, 2.5, 1, 0, 0);
        page->PrintPlainInches(4.1, 1.2, 0, 10, "Boxed");
        page->PrintPlainInches(10.85, 1.0, 0, 10, "Edge");
    });
    const pdf_test::PageInk ink = pdf_test::ReadPageInk(pdf, 0);
    ASSERT_EQ(ink.error, "");
    std::set<std::string> words;
    for (const std::string& fault : pdf_test::InkFaults(ink))
        for (const char* w : {"Struck", "Above", "Over", "Under", "Boxed", "Edge"})
            if (fault.find(std::string("\"") + w + "\"") != std::string::npos)
                words.insert(w);
    EXPECT_EQ(words, (std::set<std::string>{"Struck", "Over", "Under", "Edge"}));
}

// A check mark placed low or to the right in its square stands inside it, where the same
// letter drawn as a value falls on the square's side.
TEST(CopyInkPaperCheck, AMarkKeepsInsideItsSquare) {
    auto faultsOf = [](bool asMarks) {
        const QString pdf = print_test::RenderPage(
            asMarks ? QStringLiteral("marks") : QStringLiteral("values"), [asMarks](CPage* page) {
                PaperFaceCanvas canvas(page, 0, 0);
                const FaceRect low{1.0f, 1.0f, 1.15f, 1.15f};
                const FaceRect right{1.0f, 2.0f, 1.15f, 2.15f};
                canvas.CheckBox(low.top, low.left, 0.15f);
                canvas.CheckBox(right.top, right.left, 0.15f);
                if (asMarks) {
                    canvas.Mark(1.06f, 1.04f, 8, low);
                    canvas.Mark(1.01f, 2.10f, 8, right);
                } else {
                    canvas.Value(1.06f, 1.04f, 8, "X");
                    canvas.Value(1.01f, 2.10f, 8, "X");
                }
            });
        return pdf_test::InkFaults(pdf_test::ReadPageInk(pdf, 0));
    };
    EXPECT_EQ(faultsOf(false).size(), 2u);
    EXPECT_EQ(faultsOf(true), std::vector<std::string>{});
}

class CopyInkPaper : public ::testing::TestWithParam<const FormDefinition*> {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }
    CPanelwrightDoc m_doc;
};

TEST_P(CopyInkPaper, EveryGlyphClearOfRulesAndOtherGlyphsAndInsideThePrintableArea) {
    const PaperModule& module = *FindPaperModule(GetParam()->info.id);
    const std::string form = module.definition->info.shortCode;
    const FormDefinition& definition = *module.definition;
    ASSERT_TRUE(definition.printOptions) << form << " has no print options";
    const std::vector<double> offsets = face_test::DefaultOffsets(module.form());
    ASSERT_GE(offsets.size(), 2u);
    const RecordRow record = face_test::LongestRecord(module.form(), definition.face(),
                                                      pdf_test::FixtureCodes(module.form()));
    print_test::StoreRecords(m_doc, module.form(), {record, record, record});
    std::vector<std::string> faults;
    for (const char* year : {"2025", "2026"})
        for (const CopyRowDef& row : definition.printOptions->rows) {
            if (!print_test::PrintsCopies(module, row))
                continue;
            const std::string what = form + " " + year + " " + row.text;
            PrintChoices c = print_test::RowChoices(FormIdFromName(form), row, offsets);
            c.taxYear = year;
            c.entries = row.duplex ? "111111" : "111";
            const QString pdf = print_test::RenderRun(
                c, QString::fromStdString(print_test::SafeName("ink-" + form + "-" + year + "-" +
                                                                row.text)));
            for (int side = 0; side < (row.duplex ? 2 : 1); ++side)
                AddInkFaults(pdf, side, what + (side ? " (back)" : ""), faults);
        }
    Report(faults);
}

// Form 1096 as it prints for a form's records, each tax year.
TEST_F(CopyInkPaper, Form1096PageClearOfRulesAndInsideThePrintableArea) {
    print_test::StoreRecords(m_doc, FormId::F1099NEC,
                             {print_test::NecRecord("Jane Roe", "123-45-6789", "1500.00")});
    std::vector<std::string> faults;
    for (const char* year : {"2025", "2026"}) {
        PrintChoices c;
        c.form = FormId::F1099NEC;
        c.copy = PrintCopy::Form1096;
        c.taxYear = year;
        c.entries = "1";
        c.pageCount = 1;
        const QString pdf =
            print_test::RenderRun(c, QStringLiteral("ink-1096-") + QString::fromLatin1(year));
        AddInkFaults(pdf, 0, std::string("1096 ") + year, faults);
    }
    Report(faults);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyInkPaper, ::testing::ValuesIn(print_test::FormsWithPaperCopies()),
                         face_test::FormParamName);

} // namespace
