// Every value of every form's Copy B PDF, with the longest texts its fields take, read back
// through poppler at the size a reader sees it: none below 6 points; the state lines of 1099-INT
// box 17 and 1099-MISC box 18 at the size of every other value.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PdfTestSupport.h"
#include "ValueSizes.h"
#include "document/FormTables.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

PdfJob CopyBJob(const PdfFormLayout& layout, const QString& path) {
    const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
    PdfJob job;
    job.outputPath = path;
    job.form = layout.form;
    job.copy = PrintCopy::B;
    job.taxYear = "2025";
    job.entries = "1";
    job.pageCount = 1;
    job.leftOffset = offsets.at(0);
    job.topOffset1 = offsets.at(1);
    return job;
}

// The copy of a record, read back as sized texts.
std::vector<value_sizes::SizedText> CopyOf(const PdfFormLayout& layout, const RecordRow& row,
                                           const QString& name) {
    pdf_test::DocumentFixture doc;
    doc.Store(layout.form, {row});
    const QString folder = testing_support::NewTempFolder(QStringLiteral("value-sizes"));
    const PdfJob job = CopyBJob(layout, platform::JoinPath(folder, name + QStringLiteral(".pdf")));
    PdfGenerator generator(job);
    EXPECT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
    pdf_test::SaveArtifacts(job.outputPath, name);
    return value_sizes::ReadSizedTexts(job.outputPath, 0);
}

class ValueSizes : public ::testing::TestWithParam<size_t> {};

TEST_P(ValueSizes, EveryValueOfTheLongestRecordIsReadableOnThePdfCopy) {
    const PdfFormLayout& layout = PdfFormLayouts()[GetParam()];
    const FormFace& face = layout.face();
    const RecordRow row = face_test::LongestRecord(layout.form, face, pdf_test::FixtureCodes(layout.form));
    const std::vector<value_sizes::SizedText> texts =
        CopyOf(layout, row, QStringLiteral("value-sizes-") + QString::fromLatin1(layout.jobFormName));
    const RecordTable table = {row};
    const TableRecords records(table, g_formFieldCount[layout.form]);
    value_sizes::ExpectReadableValues(texts, layout.form, face, FaceMedia::Pdf, "B", records, 0,
                                      layout.jobFormName);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, ValueSizes,
                         ::testing::Range<size_t>(0, PdfFormLayouts().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = PdfFormLayouts()[info.param].jobFormName;
                             std::erase(name, '-');
                             return "F" + name;
                         });

// Each state amount is a value of its own, at the size of the copy's other values.
TEST(ValueSizesOfStates, StateAmountsPrintAtTheValuesSize) {
    struct Case {
        FormId form;
        int line1;
        int line2;
    };
    const Case cases[] = {
        {FormId::F1099INT, layout::f1099int::kBox17Line1, layout::f1099int::kBox17Line2},
        {FormId::F1099MISC, layout::f1099misc::kBox18Line1, layout::f1099misc::kBox18Line2},
    };
    for (const Case& c : cases) {
        const PdfFormLayout& layout = *FindPdfFormLayout(c.form);
        RecordRow row = face_test::LongestRecord(c.form, layout.face());
        row[static_cast<size_t>(c.line1)] = "123456.78";
        row[static_cast<size_t>(c.line2)] = "876543.21";
        const std::vector<value_sizes::SizedText> texts =
            CopyOf(layout, row,
                   QStringLiteral("state-lines-") + QString::fromLatin1(layout.jobFormName));
        for (const char* amount : {"123456.78", "876543.21"}) {
            const value_sizes::SizedText* t = value_sizes::Find(texts, amount);
            ASSERT_TRUE(t) << layout.jobFormName << " " << amount;
            EXPECT_NEAR(t->size, 8.0, 0.05) << layout.jobFormName << " " << amount;
        }
    }
}

} // namespace
