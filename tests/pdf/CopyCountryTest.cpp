// A Canadian recipient (a province chosen in the state list) on the Copy B PDF and its mailing
// page: the address ends with "Canada" on a line of its own, as the electronic file ends it,
// since a letter from the US without its country may not arrive. A foreign address keeps the
// country the filer typed, and no glyph of either address crosses its box.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PageInk.h"
#include "PdfTestSupport.h"
#include "ValueSizes.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/FaceBoxes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CopyCountry, CanadaEndsACanadianAddressOnTheCopyAndTheMailingPage) {
    for (const FormId form : {FormId::F1099K, FormId::F1099INT}) {
        const PdfFormLayout& layout = *FindPdfFormLayout(form);
        const std::string name = layout.jobFormName;
        SCOPED_TRACE(name);
        const FormFace& face = layout.face();
        // A Canadian recipient, a foreign one, and a Canadian one with the longest city the
        // electronic file takes, whose lines must still keep inside the box.
        RecordRow canadian = face_test::TypicalRecord(form, face, 1);
        face_test::SetCanadianRecipient(canadian, form);
        RecordRow foreign = face_test::TypicalRecord(form, face, 2);
        face_test::SetForeignRecipient(foreign, form);
        RecordRow longest = face_test::LongestRecord(form, face, pdf_test::FixtureCodes(form));
        face_test::MakeCanadian(longest, form, false);
        pdf_test::DocumentFixture doc;
        doc.Store(form, {canadian, foreign, longest});

        const PdfJob job = pdf_test::CopyBJob(form, QStringLiteral("copy-country"), 3, 1);
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath,
                                QStringLiteral("country-") + QString::fromStdString(name));
        const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
        ASSERT_EQ(pdf.pageCount, 6);

        // Each record's mailing page, then its copy. The copy puts the country where its
        // city box has room for it: on a line of its own, or after the postal code.
        const FillItem* city = face_test::RecipientCityItem(form, face, FaceMedia::Pdf);
        ASSERT_TRUE(city && city->box.right > 0);
        face_test::ExpectCanadaEndsTheAddress(pdf_test::WordBoxesOf(pdf, 0), true, true, name + " mailing page");
        face_test::ExpectCanadaEndsTheAddress(pdf_test::WordBoxesOf(pdf, 1), !city->countryOnCityLine, false,
                                              name + " copy");
        face_test::ExpectTheTypedCountry(pdf_test::WordBoxesOf(pdf, 2), name + " foreign mailing page");
        face_test::ExpectTheTypedCountry(pdf_test::WordBoxesOf(pdf, 3), name + " foreign copy");
        const FaceRect& box = city->box;
        for (const int page : {1, 5})
            EXPECT_TRUE(pdf_test::SitsInBox(
                pdf, page, "Canada", layout.faceTop + box.top, face.pdf.faceLeft + box.left,
                layout.faceTop + box.bottom, face.pdf.faceLeft + box.right))
                << name << " page " << page + 1;
        std::vector<std::string> faults;
        for (int page = 0; page < pdf.pageCount; ++page)
            pdf_test::AddInkFaults(job.outputPath, page, name + " page " + std::to_string(page + 1),
                                   faults);
        EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
    }
}

// A foreign city line that holds its postal code and country, with no state and no ZIP, ends
// with the country on the copy and the mailing page: no separator after it.
TEST(CopyCountry, AForeignCityLineEndsWithItsLastPart) {
    const std::pair<FormId, const char*> cases[] = {{FormId::F1099R, "8001 Zurich, Switzerland"},
                                                    {FormId::W2G, "Tokyo 153-0063 Japan"}};
    for (const auto& [form, cityLine] : cases) {
        const PdfFormLayout& layout = *FindPdfFormLayout(form);
        const std::string name = layout.jobFormName;
        SCOPED_TRACE(name);
        RecordRow foreign = face_test::TypicalRecord(form, layout.face(), 1);
        face_test::SetForeignRecipient(foreign, form);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        foreign[static_cast<size_t>(roles.recipientCity)] = cityLine;
        foreign[static_cast<size_t>(roles.recipientZip)] = "";
        pdf_test::DocumentFixture doc;
        doc.Store(form, {foreign});
        const PdfJob job = pdf_test::CopyBJob(form, QStringLiteral("copy-foreign"), 1, 1);
        PdfGenerator generator(job);
        ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath,
                                QStringLiteral("foreign-line-") + QString::fromStdString(name));
        const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
        ASSERT_EQ(pdf.pageCount, 2);
        const std::vector<std::string> words = testing_support::SplitWords(cityLine);
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(page == 0 ? "mailing page" : "copy");
            const std::vector<testing_support::WordBox> boxes = pdf_test::WordBoxesOf(pdf, page);
            auto has = [&boxes](const std::string& word) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&word](const auto& w) { return w.text == word; });
            };
            EXPECT_TRUE(has(words.back()));
            EXPECT_FALSE(has(words.back() + ","));
        }
    }
}

class CopyCountryEveryForm : public ::testing::TestWithParam<const FormDefinition*> {};

// Every form's copy and mailing page with a payer and a recipient in Canada, their cities the
// longest the electronic file takes: both addresses end with "Canada", the recipient's inside
// its box, every glyph clear of the rules and of other glyphs, and every value at 6 points or
// more but the boxes listed as too small (ValueSizes.h).
TEST_P(CopyCountryEveryForm, CanadianAddressesKeepInsideTheirBoxes) {
    const PdfFormLayout& layout = *FindPdfFormLayout(GetParam()->info.id);
    const std::string name = layout.jobFormName;
    const FormFace& face = layout.face();
    RecordRow record =
        face_test::LongestRecord(layout.form, face, pdf_test::FixtureCodes(layout.form));
    face_test::MakeCanadian(record, layout.form, true);
    const RecordTable table = {record};
    pdf_test::DocumentFixture doc;
    doc.Store(layout.form, table);
    const PdfJob job = pdf_test::CopyBJob(layout.form, QStringLiteral("copy-canada"), 1, 1);
    PdfGenerator generator(job);
    ASSERT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
    pdf_test::SaveArtifacts(job.outputPath,
                            QStringLiteral("canada-") + QString::fromStdString(name));
    const pdf_test::PdfPages pdf = pdf_test::ReadPdf(job.outputPath);
    ASSERT_EQ(pdf.pageCount, 2);

    for (int page = 0; page < 2; ++page) {
        const std::vector<testing_support::WordBox> words = pdf_test::WordBoxesOf(pdf, page);
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                [](const auto& w) { return w.text == "Canada"; }),
                  2)
            << name << " page " << page + 1 << ": the payer's address and the recipient's";
    }
    const FillItem* city = face_test::RecipientCityItem(layout.form, face, FaceMedia::Pdf);
    ASSERT_NE(city, nullptr);
    const std::optional<FaceRect> box =
        face_test::BoxOfFill(face, FaceMedia::Pdf, "B", *city, job.topOffset1 - layout.faceTop,
                             job.leftOffset + layout.fillLeftAdjust - face.pdf.faceLeft);
    ASSERT_TRUE(box);
    EXPECT_TRUE(pdf_test::SitsInBox(pdf, 1, "Canada", layout.faceTop + box->top,
                                    face.pdf.faceLeft + box->left, layout.faceTop + box->bottom,
                                    face.pdf.faceLeft + box->right));
    std::vector<std::string> faults;
    for (int page = 0; page < 2; ++page)
        pdf_test::AddInkFaults(job.outputPath, page, name + " page " + std::to_string(page + 1),
                               faults);
    EXPECT_TRUE(faults.empty()) << pdf_test::ListFaults(faults);
    value_sizes::ExpectReadableValues(value_sizes::ReadSizedTexts(job.outputPath, 1), layout.form,
                                      face, FaceMedia::Pdf, "B",
                                      TableRecords(table, g_formFieldCount[layout.form]), 0, name);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyCountryEveryForm, ::testing::ValuesIn(pdf_test::FormsWithPdfCopies()),
                         face_test::FormParamName);

} // namespace
