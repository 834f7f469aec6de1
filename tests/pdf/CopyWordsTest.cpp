// Every Copy B PDF as a recipient reads it, at the data offsets a new user has and with the
// longest values of the fixtures (names, streets and cities of two full lines): no value's word
// over a word of the face (caption, legend, instruction) or over another value's, no instruction
// word over another, no word crossed by a rule the page draws, and every word a quarter inch
// inside the page's sides. The page of the same run without a record shows which words are the
// face's.
#include "pdf/FunctionsPrintHaru.h"
#include "pdf/PdfFormFrame.h"
#include "document/FormTables.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PageRules.h"
#include "PdfTestSupport.h"
#include "formdefs/face/FaceBoxes.h"
#include "platform/Paths.h"
#include "support/WordBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using testing_support::WordBox;

// Neighbouring lines' boxes meet at their ascent and descent; more than this is a word on a word.
constexpr double kSlack = 0.015;


// The rule check itself, on a LibHaru page: a rule through a word's letters (across or down,
// drawn in place or in a part the page shares) is found; one under a word, or a box around it,
// is not.
TEST(CopyWordsCheck, FindsAWordCrossedByARuleOnALibHaruPage) {
    const QString path = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("rules")),
                                            QStringLiteral("rules.pdf"));
    {
        HaruDocument document;
        ASSERT_TRUE(document.CompressAll());
        PdfCanvas& page = document.AddLetterPage();
        if (page.BeginRepeatedPart("rules")) {
            PdfDrawLine(page, 1.08f, 0.9f, 1.08f, 2.5f); // through "Struck"
            page.EndRepeatedPart();
        }
        PdfDrawText(page, 1.0f, 1.0f, PdfFont::Helvetica, 10, "Struck", kAlignLeft);
        PdfDrawText(page, 2.0f, 1.0f, PdfFont::Helvetica, 10, "Split", kAlignLeft);
        PdfDrawLine(page, 1.9f, 1.12f, 2.3f, 1.12f); // down through "Split"
        PdfDrawText(page, 3.0f, 1.0f, PdfFont::Helvetica, 10, "Underlined", kAlignLeft);
        PdfDrawLine(page, 3.15f, 0.9f, 3.15f, 2.5f);
        PdfDrawBox(page, 3.9f, 0.9f, 4.3f, 2.5f);
        PdfDrawText(page, 4.0f, 1.0f, PdfFont::Helvetica, 10, "Boxed", kAlignLeft);
        std::string error;
        ASSERT_TRUE(document.SaveToFile(path, &error)) << error;
    }
    const pdf_test::PdfPages pdf = pdf_test::ReadPdf(path);
    ASSERT_EQ(pdf.pageCount, 1);
    std::vector<std::string> crossed;
    for (const pdf_test::RuleCrossing& c :
         pdf_test::WordsCrossed(pdf_test::WordBoxesOf(pdf, 0), pdf_test::ReadPageRules(path, 0)))
        crossed.push_back(c.word.text);
    EXPECT_EQ(crossed, (std::vector<std::string>{"Struck", "Split"}));
}

class CopyWords : public ::testing::TestWithParam<const FormDefinition*> {};

TEST_P(CopyWords, NoValueOverTheFaceAndNoWordOverAnotherOrCrossedByARule) {
    const PdfFormLayout& layout = *FindPdfFormLayout(GetParam()->info.id);
    const std::string name = layout.jobFormName;
    const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
    ASSERT_GE(offsets.size(), 2u) << name << " has a PDF layout but no print options";
    const RecordTable table = {face_test::LongestRecord(layout.form, layout.face(),
                                                        pdf_test::FixtureCodes(layout.form))};
    pdf_test::DocumentFixture doc;
    doc.Store(layout.form, table);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("copy-words"));
    for (const int duplex : {0, 1}) {
        const std::string what = name + (duplex ? " duplex" : " simplex");
        SCOPED_TRACE(what);
        // The record's copy, then a copy with no record: the face and instructions alone.
        PdfJob job;
        const QString file =
            QString::fromStdString(name) + (duplex ? QStringLiteral("-duplex") : QStringLiteral("-simplex"));
        job.outputPath = platform::JoinPath(folder, file + QStringLiteral(".pdf"));
        job.form = FormIdFromName(name);
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.entries = duplex ? "1100" : "10";
        job.duplex = duplex;
        job.pageCount = duplex ? 4 : 2;
        job.leftOffset = offsets[0];
        job.topOffset1 = offsets[1];
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("longest-") + file);
        const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
        ASSERT_EQ(pdf.pageCount, job.pageCount);
        const std::vector<WordBox> page = pdf_test::WordBoxesOf(pdf, duplex ? 1 : 0);
        const std::vector<WordBox> blank = pdf_test::WordBoxesOf(pdf, duplex ? 3 : 1);
        // Every word a quarter inch inside the page's sides, and a hundredth more for the
        // reader's boxes.
        for (const std::vector<WordBox>* words : {&page, &blank})
            for (const WordBox& w : *words)
                if (w.left < 0.26 || w.right > 8.5 - 0.26)
                    ADD_FAILURE() << what << ": \"" << w.text << "\" from " << w.left << " to "
                                  << w.right << " in";
        const std::vector<WordBox> values = testing_support::WordsNotOn(page, blank);
        ASSERT_FALSE(values.empty()) << "no value read back";
        for (const auto& clash : testing_support::Clashes(values, &blank, kSlack))
            ADD_FAILURE() << what << ": value " << testing_support::Describe(clash);
        for (const auto& clash : testing_support::Clashes(values, nullptr, kSlack))
            ADD_FAILURE() << what << ": value " << testing_support::Describe(clash);
        std::vector<WordBox> instructions;
        for (const WordBox& w : blank)
            if (w.top >= layout.instructionsTop - 0.01)
                instructions.push_back(w);
        ASSERT_FALSE(instructions.empty()) << "no instructions read back";
        for (const auto& clash : testing_support::Clashes(instructions, nullptr, kSlack))
            ADD_FAILURE() << what << ": instruction " << testing_support::Describe(clash);
        // Every value, at its longest and in smaller type where it must, inside its own box.
        const double fillTop =
            offsets[1] + (layout.fill == PdfFormLayout::Fill::CopyAware ? 0.02 : 0.0);
        face_test::ExpectValuesInTheirBoxes(page, layout.face(), FaceMedia::Pdf, "B",
                                            TableRecords(table, g_formFieldCount[layout.form]), 0,
                                            layout.faceTop, layout.face().pdf.faceLeft, fillTop,
                                            offsets[0] + layout.fillLeftAdjust, what);
        const std::vector<pdf_test::PageRule> rules =
            pdf_test::ReadPageRules(job.outputPath, duplex ? 1 : 0);
        ASSERT_FALSE(rules.empty()) << "no rule read back";
        for (const auto& crossing : pdf_test::WordsCrossed(page, rules))
            ADD_FAILURE() << what << ": " << pdf_test::Describe(crossing);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyWords, ::testing::ValuesIn(pdf_test::FormsWithPdfCopies()),
                         face_test::FormParamName);

} // namespace
