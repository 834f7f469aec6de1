// Values as filers type them on the Copy B PDF: an amount shows as the electronic file reads it
// ("1,234.50" as 1234.50, "(12.00)" as -12.00), and a text that is no amount ("12,50",
// "1.234,50", "1,23", "0,500") or an amount too large for the file's 12 positions as typed,
// never as another number. Share counts with a fraction show as typed on 3921 and 3922, and a
// date no calendar has as typed, in 1099-B's box 1c and in W-2G's three boxes of the date won.
#include "pdf/PdfFormFrame.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceBoxes.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyTypedValues, EachBoxShowsTheValueAsTheFileReadsIt) {
    for (const face_test::TypedValues& c : face_test::TypedValueCases()) {
        const PdfFormLayout& layout = *FindPdfFormLayout(c.form);
        const std::string name = layout.jobFormName;
        SCOPED_TRACE(name);
        const FormFace& face = layout.face();
        RecordTable table;
        std::map<int, std::string> alongside;
        for (const auto& [field, typedAndShown] : c.alongside)
            alongside[field] = typedAndShown.second;
        for (const auto& [typed, shown] : c.typedAndShown) {
            table.push_back(face_test::ZeroRecord(c.form, face, ""));
            table.back()[static_cast<size_t>(c.field)] = typed;
            for (const auto& [field, typedAndShown] : c.alongside)
                table.back()[static_cast<size_t>(field)] = typedAndShown.first;
        }
        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(
            pdf_test::PrintCopyB(c.form, table, QStringLiteral("copy-typed"),
                                 QStringLiteral("typed-") + QString::fromStdString(name), &copy));
        for (int page = 0; page < static_cast<int>(table.size()); ++page) {
            const auto& [typed, shown] = c.typedAndShown[static_cast<size_t>(page)];
            std::map<int, std::string> texts = alongside;
            texts[c.field] = shown;
            EXPECT_EQ(face_test::ExpectTextsInTheirBoxes(
                          pdf_test::WordBoxesOf(copy.pdf, page), face, FaceMedia::Pdf, "B", texts,
                          layout.faceTop, face.pdf.faceLeft, copy.fillTop, copy.fillLeft,
                          name + " typed \"" + typed + "\""),
                      static_cast<int>(texts.size()));
        }
    }
}

} // namespace
