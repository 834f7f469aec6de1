// Every paper module's printed copies as a recipient reads them, rendered through a PDF printer
// at the data offsets a new user has and with the longest values of the fixtures (names, streets
// and cities of two full lines): no value's word over a word of the face (caption, legend,
// instruction) or over another value's, no instruction word over another, no word crossed by a
// rule the page draws, every word a quarter inch inside the page's sides and the "$" of state
// rows clear of their dashed dividers, in every copy row the print options offer. The same run
// without a selected record shows which words are the face's.
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../pdf/FormCopiesSupport.h"
#include "../pdf/PageRules.h"
#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceBoxes.h"
#include "print/Page.h"
#include "print/PaperModule.h"
#include "print/SharedFormParts.h"
#include "support/WordBoxes.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

using testing_support::WordBox;


// Neighbouring lines' boxes meet at their ascent and descent; more than this is a word on a word.
constexpr double kSlack = 0.015;

// The ascent and descent (thousandths) of the faces' font as its font descriptor in a PDF gives
// them: the faces print in a sans-serif face (a duplex run's mailing page in a serif one).
struct FontHeights {
    double ascent = 0;
    double descent = 0;
};

FontHeights ReadFontHeights(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpression descriptor(QStringLiteral(
        "/FontName\\s*/(\\S+).*?/Ascent\\s+(-?[0-9.]+).*?/Descent\\s+(-?[0-9.]+)"),
        QRegularExpression::DotMatchesEverythingOption);
    FontHeights first;
    for (const QRegularExpressionMatch& m : descriptor.globalMatch(text)) {
        const FontHeights heights{m.captured(2).toDouble(), -m.captured(3).toDouble()};
        if (m.captured(1).contains(QStringLiteral("Sans")))
            return heights;
        if (first.ascent == 0)
            first = heights;
    }
    return first;
}

// A reader's word box spans the font's whole ascent and descent, which for the printer's
// embedded fonts reaches far beyond the letters: each box is cut to the letters' own height (the
// capitals 718 thousandths above the baseline, descenders 207 below), as the PDF copy's are.
std::vector<WordBox> Boxes(const std::vector<print_test::PdfWord>& words, const FontHeights& font) {
    std::vector<WordBox> boxes;
    const double span = font.ascent + font.descent;
    for (const print_test::PdfWord& w : words) {
        WordBox box{w.text, w.x, w.y, w.right, w.bottom};
        if (span > 0) {
            const double size = (w.bottom - w.y) / span * 1000;
            const double baseline = w.y + size * font.ascent / 1000;
            box.top = baseline - size * 0.718;
            box.bottom = baseline + size * 0.207;
        }
        boxes.push_back(box);
    }
    return boxes;
}

// The words of a page of a rendered run.
std::vector<WordBox> PageWords(const QString& pdf, int page) {
    const FontHeights font = ReadFontHeights(pdf);
    EXPECT_GT(font.ascent, 0) << "no font heights in " << pdf.toStdString();
    return Boxes(print_test::ReadPdfWords(pdf, page), font);
}

// Every mark a quarter inch inside the page's sides, and a hundredth more for the reader's boxes.
constexpr double kSide = 0.26;
constexpr double kPageWidth = 8.5;

void ExpectInsideTheSides(const std::vector<WordBox>& words, const std::string& what) {
    for (const WordBox& w : words)
        if (w.left < kSide || w.right > kPageWidth - kSide)
            ADD_FAILURE() << what << ": \"" << w.text << "\" from " << w.left << " to " << w.right
                          << " in";
}

// A "$" of a state row stays 0.02 in clear of the dashed divider between the row's two lines,
// by the glyphs' own heights: a "$" reaches 0.775 em above its baseline and 0.115 below, a
// hyphen lies 0.232 to 0.322 em above its own. `words` are cut to the letters' heights.
void ExpectDollarsClearOfDividers(const std::vector<WordBox>& words, const std::string& what) {
    const auto em = [](const WordBox& w) { return (w.bottom - w.top) / (0.718 + 0.207); };
    const auto baseline = [&em](const WordBox& w) { return w.bottom - 0.207 * em(w); };
    for (const WordBox& dollar : words) {
        if (dollar.text != "$")
            continue;
        const double top = baseline(dollar) - 0.775 * em(dollar);
        const double bottom = baseline(dollar) + 0.115 * em(dollar);
        for (const WordBox& dash : words) {
            if (dash.text != "-" || dollar.right < dash.left - 0.10 ||
                dollar.left > dash.right + 0.10)
                continue;
            const double dashTop = baseline(dash) - 0.322 * em(dash);
            const double dashBottom = baseline(dash) - 0.232 * em(dash);
            if (bottom < dashTop - 0.25 || top > dashBottom + 0.25)
                continue; // a row of another box
            const double gap = std::max(dashTop - bottom, top - dashBottom);
            if (gap < 0.02) {
                ADD_FAILURE() << what << ": the \"$\" at (" << dollar.left << ", " << dollar.top
                              << ") " << gap << " in from the divider at " << dashTop;
                break;
            }
        }
    }
}

// The rule check itself, on a printed page: a rule through a word's letters (across or down)
// is found; one under a word, or a box around it, is not.
TEST(CopyWordsPaperCheck, FindsAWordCrossedByARuleOnAPrintedPage) {
    const QString pdf = print_test::RenderPage(QStringLiteral("rule-crossings"), [](CPage* page) {
        page->SetFont(kFormFace);
        page->PrintPlainInches(1.0, 1.0, 0, 10, "Struck");
        page->DrawLineInches(1.08, 0.9, 1.08, 2.5, 1, 0);
        page->PrintPlainInches(2.0, 1.0, 0, 10, "Split");
        page->DrawLineInches(1.9, 1.12, 2.3, 1.12, 1, 0);
        page->PrintPlainInches(3.0, 1.0, 0, 10, "Underlined");
        page->DrawLineInches(3.18, 0.9, 3.18, 2.5, 1, 0);
        page->DrawBoxInches(3.9, 0.9, 4.3, 2.5, 1, 0, 0);
        page->PrintPlainInches(4.0, 1.0, 0, 10, "Boxed");
    });
    std::vector<std::string> crossed;
    for (const pdf_test::RuleCrossing& c :
         pdf_test::WordsCrossed(PageWords(pdf, 0), pdf_test::ReadPageRules(pdf, 0)))
        crossed.push_back(c.word.text);
    EXPECT_EQ(crossed, (std::vector<std::string>{"Struck", "Split"}));
}

class CopyWordsPaper : public ::testing::TestWithParam<const FormDefinition*> {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }
    CPanelwrightDoc m_doc;
};

TEST_P(CopyWordsPaper, NoWordOverAnotherOrCrossedByARuleInEveryCopyRow) {
    {
        const PaperModule& module = *FindPaperModule(GetParam()->info.id);
        const std::string form = module.definition->info.shortCode;
        SCOPED_TRACE(form);
        const FormDefinition& definition = *module.definition;
        ASSERT_TRUE(definition.printOptions) << form << " has no print options";
        const std::vector<double> offsets = face_test::DefaultOffsets(module.form());
        ASSERT_GE(offsets.size(), 2u);
        const RecordRow record = face_test::LongestRecord(module.form(), definition.face(),
                                                          pdf_test::FixtureCodes(module.form()));
        print_test::StoreRecords(m_doc, module.form(), {record, record, record});
        for (const CopyRowDef& row : definition.printOptions->rows) {
            if (!print_test::PrintsCopies(module, row))
                continue;
            const std::string what = form + " " + row.text;
            SCOPED_TRACE(row.text);
            PrintChoices c = print_test::RowChoices(FormIdFromName(form), row, offsets);
            const double tops[3] = {c.topOffset1, c.topOffset2, c.topOffset3};
            const std::string safe = print_test::SafeName("longest-" + form + "-" + row.text);
            const int side = row.duplex ? 1 : 0;
            c.entries = row.duplex ? "111111" : "111";
            const QString pagePdf = print_test::RenderRun(c, QString::fromStdString(safe));
            const std::vector<WordBox> page = PageWords(pagePdf, side);
            const std::vector<pdf_test::PageRule> rules = pdf_test::ReadPageRules(pagePdf, side);
            ASSERT_FALSE(rules.empty()) << what << ": no rule read back";
            for (const auto& crossing : pdf_test::WordsCrossed(page, rules))
                ADD_FAILURE() << what << ": " << pdf_test::Describe(crossing);
            c.entries = row.duplex ? "000000" : "000";
            const std::vector<WordBox> blank =
                PageWords(print_test::RenderRun(c, QString::fromStdString(safe + "-blank")), side);
            ExpectInsideTheSides(page, what);
            ExpectInsideTheSides(blank, what);
            ExpectDollarsClearOfDividers(blank, what);
            const std::vector<WordBox> values = testing_support::WordsNotOn(page, blank);
            ASSERT_FALSE(values.empty()) << what << ": no value read back";
            for (const auto& clash : testing_support::Clashes(values, &blank, kSlack))
                ADD_FAILURE() << what << ": value " << testing_support::Describe(clash);
            for (const auto& clash : testing_support::Clashes(values, nullptr, kSlack))
                ADD_FAILURE() << what << ": value " << testing_support::Describe(clash);
            if (row.withInstructions < 1 && row.duplex != 1)
                continue;
            const PaperCopyLayout& layout = *definition.paper;
            double instructionsTop = layout.instructionsFromTop2
                                         ? tops[1] + layout.instructionsTop
                                         : layout.instructionsTop;
            if (row.withInstructions < 1)
                instructionsTop += layout.duplexInstructionsShift;
            std::vector<WordBox> instructions;
            for (const WordBox& w : blank)
                if (w.top >= instructionsTop - 0.01)
                    instructions.push_back(w);
            ASSERT_FALSE(instructions.empty()) << what << ": no instructions read back";
            for (const auto& clash : testing_support::Clashes(instructions, nullptr, kSlack))
                ADD_FAILURE() << what << ": instruction " << testing_support::Describe(clash);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyWordsPaper, ::testing::ValuesIn(print_test::FormsWithPaperCopies()),
                         face_test::FormParamName);

} // namespace
