// Every Copy B PDF as a recipient reads it, at the data offsets a new user has and with the
// longest values of the fixtures: no value's word over a word of the face (caption, legend,
// instruction), no instruction word over another, and every word a quarter inch inside the
// page's sides. The page of the same run without a record shows which words are the face's.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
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


std::vector<WordBox> WordsOf(const pdf_test::PdfPages& pdf, int page) {
    std::vector<WordBox> words;
    for (const pdf_test::Word& w : pdf.words.at(static_cast<size_t>(page)))
        words.push_back({w.text, w.left, w.top, w.right, w.bottom});
    return words;
}

class CopyWords : public ::testing::TestWithParam<size_t> {};

TEST_P(CopyWords, NoValueOverTheFaceAndNoInstructionOverAnother) {
    const PdfFormLayout& layout = PdfFormLayouts()[GetParam()];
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
        const std::vector<WordBox> page = WordsOf(pdf, duplex ? 1 : 0);
        const std::vector<WordBox> blank = WordsOf(pdf, duplex ? 3 : 1);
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
        std::vector<WordBox> instructions;
        for (const WordBox& w : blank)
            if (w.top >= layout.instructionsTop - 0.01)
                instructions.push_back(w);
        ASSERT_FALSE(instructions.empty()) << "no instructions read back";
        for (const auto& clash : testing_support::Clashes(instructions, nullptr, kSlack))
            ADD_FAILURE() << what << ": instruction " << testing_support::Describe(clash);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, CopyWords,
                         ::testing::Range<size_t>(0, PdfFormLayouts().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = PdfFormLayouts()[info.param].jobFormName;
                             std::erase(name, '-');
                             return "F" + name;
                         });

} // namespace
