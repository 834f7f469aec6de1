// Every Copy B PDF layout at the data offsets a new user has (its print options' defaults),
// read back through poppler: each value inside the box the face draws around it. The table of
// layouts is the program's own, so a form's layout is checked as soon as it exists.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

class DefaultOffsets : public ::testing::TestWithParam<size_t> {};

TEST_P(DefaultOffsets, PdfLayoutPutsEachValueInsideItsBox) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("default-offsets"));
    {
        const PdfFormLayout& layout = PdfFormLayouts()[GetParam()];
        const std::string name = layout.jobFormName;
        SCOPED_TRACE(name);
        const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
        ASSERT_GE(offsets.size(), 2u) << name << " has a PDF layout but no print options";
        const FormFace& face = layout.face();
        const RecordTable table = {face_test::TypicalRecord(layout.form, face, 1),
                                   face_test::TypicalRecord(layout.form, face, 2)};
        pdf_test::DocumentFixture doc;
        doc.Store(layout.form, table);
        for (const int duplex : {0, 1}) {
            PdfJob job;
            const QString file = QString::fromStdString(name) +
                                 (duplex ? QStringLiteral("-duplex") : QStringLiteral("-simplex"));
            job.outputPath = platform::JoinPath(folder, file + QStringLiteral(".pdf"));
            job.form = FormIdFromName(name);
            job.copy = PrintCopy::B;
            job.taxYear = "2025";
            job.entries = duplex ? "1111" : "11";
            job.duplex = duplex;
            job.pageCount = duplex ? 4 : 2;
            job.leftOffset = offsets[0];
            job.topOffset1 = offsets[1];
            PdfGenerator generator(job);
            ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
            pdf_test::SaveArtifacts(job.outputPath, QStringLiteral("defaults-") + file);
            const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
            ASSERT_EQ(pdf.pageCount, job.pageCount);
            const TableRecords records(table, g_formFieldCount[layout.form]);
            const double fillTop =
                offsets[1] + (layout.fill == PdfFormLayout::Fill::CopyAware ? 0.02 : 0.0);
            const double fillLeft = offsets[0] + layout.fillLeftAdjust;
            for (int row = 0; row < 2; ++row)
                face_test::ExpectValuesInTheirBoxes(
                    pdf_test::WordBoxesOf(pdf, duplex ? 2 * row + 1 : row), face, FaceMedia::Pdf, "B", records,
                    row, layout.faceTop, face.pdf.faceLeft, fillTop, fillLeft,
                    name + (duplex ? " duplex" : " simplex") + " record " + std::to_string(row));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, DefaultOffsets,
                         ::testing::Range<size_t>(0, PdfFormLayouts().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = PdfFormLayouts()[info.param].jobFormName;
                             std::erase(name, '-');
                             return "F" + name;
                         });

} // namespace
