// The Copy B PDFs of the forms whose faces are data, as a reader sees them: every value inside
// its box at the default offsets, the mailing pages' blocks, the instructions, a clean file.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PdfTestSupport.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/face/FaceTypes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "printoptions/PrintOptionsModel.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using pdf_test::FormCopyCase;
using pdf_test::PdfPages;
using pdf_test::Recipient;

constexpr double kNear = 0.05; // inches

// The words a reader finds for one line of a value: its blanks collapse.
std::string Words(const std::string& line) {
    std::istringstream in(line);
    std::string word, out;
    while (in >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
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

class FormCopies : public ::testing::TestWithParam<FormCopyCase> {
protected:
    void SetUp() override {
        const FormCopyCase& c = GetParam();
        m_layout = &pdf_test::LayoutOf(c);
        m_rows = {pdf_test::LongestRecord(c, Recipient::DomesticLongest),
                  pdf_test::LongestRecord(c, Recipient::Foreign)};
        m_doc.Store(m_layout->form, m_rows);
        m_folder = testing_support::NewTempFolder(QStringLiteral("form-copies"));
    }

    PdfJob Job(const char* name, int layoutMode) const {
        const FormCopyCase& c = GetParam();
        PdfJob job;
        job.outputPath = platform::JoinPath(m_folder, QString::fromLatin1(name));
        job.form = FormIdFromName(c.jobForm);
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.duplex = layoutMode;
        job.entries = layoutMode == 1 ? "1111" : "11";
        job.pageCount = layoutMode == 1 ? 4 : 2;
        job.leftOffset = c.leftOffset;
        job.topOffset1 = c.topOffset;
        return job;
    }

    PdfPages Make(const PdfJob& job, const char* artifactCase) const {
        PdfGenerator generator(job);
        EXPECT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath, QString::fromLatin1(GetParam().artifact) +
                                                    QLatin1Char('-') +
                                                    QString::fromLatin1(artifactCase));
        EXPECT_EQ(pdf_test::QpdfCheck(job.outputPath), 0);
        return pdf_test::ReadPdf(job.outputPath);
    }

    // Every value of record `row` inside its face box, the instructions at their places.
    void ExpectCopy(const PdfPages& pdf, int page, int row) const {
        const FormFace& face = m_layout->face();
        const float faceTop = m_layout->faceTop;
        const StoreRecords records = StoreRecords::OfForm(m_layout->form);
        FillOptions options;
        for (const FillItem& item : face.fill) {
            // The PDF copy is Copy B; the printed copy's own items are not on it.
            if (!ShowsOnCopy(item.copies, "B") || item.media == FaceMedia::Paper)
                continue;
            const std::vector<std::string> lines = Lines(FillText(item, records, row, options));
            const FaceRect& b = item.box;
            for (const std::string& line : lines)
                EXPECT_TRUE(pdf_test::SitsInBox(pdf, page, line, faceTop + b.top + 0.01,
                                                face.pdf.faceLeft + b.left + 0.01,
                                                faceTop + b.bottom - 0.01,
                                                face.pdf.faceLeft + b.right - 0.01))
                    << "page " << page << ", field " << item.fields[0];
        }
        const FaceInstructions& in = face.instructions;
        const float top = m_layout->instructionsTop;
        const pdf_test::Word* heading = pdf_test::FindWord(pdf, page, "Instructions");
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(heading->top, top + in.headingTop, kNear);
        const float shift = face.pdf.instructionsLeft;
        EXPECT_NEAR(heading->left, shift + in.headingLeft, kNear);
        for (const InstructionLine& line : in.lines) {
            if (line.bold)
                continue;
            const std::string text = Words(PdfText(FaceYearText(line.text, "2025").c_str()));
            EXPECT_TRUE(pdf_test::SitsInBox(pdf, page, text, top + line.top - kNear,
                                            shift + line.left - kNear, top + line.top + 0.2,
                                            8.5))
                << "first instruction line";
            break;
        }
        pdf_test::ExpectRunInHeadings(pdf, page, in, top);
    }

    // The recipient's TIN truncated; a face that prints it in full shows it as stored.
    bool MasksRecipientTin() const {
        for (const FillItem& item : m_layout->face().fill)
            if (item.style == FillItem::RecipientTin)
                return true;
        return false;
    }
    void ExpectMasked(const PdfPages& pdf, int page) const {
        const std::string text = pdf_test::PageText(pdf, page);
        const bool full = text.find("123-45-6789") != std::string::npos ||
                          text.find("987654321") != std::string::npos;
        EXPECT_EQ(full, !MasksRecipientTin()) << "page " << page;
        EXPECT_EQ(text.find("12-3456789") != std::string::npos, true) << "filer's TIN in full";
    }

    pdf_test::DocumentFixture m_doc;
    const PdfFormLayout* m_layout = nullptr;
    RecordTable m_rows;
    QString m_folder;
};

TEST_P(FormCopies, SimplexCopyBShowsEveryValueInItsBox) {
    const PdfPages pdf = Make(Job("simplex.pdf", 0), "simplex");
    ASSERT_EQ(pdf.pageCount, 2);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page == 0 ? "domestic, longest values, corrected" : "foreign recipient");
        ExpectCopy(pdf, page, page);
        ExpectMasked(pdf, page);
    }
    if (MasksRecipientTin()) {
        EXPECT_NE(pdf_test::FindWord(pdf, 0, "XXX-XX-6789"), nullptr);
        EXPECT_NE(pdf_test::FindWord(pdf, 1, "XXXXX4321"), nullptr);
    }
    EXPECT_NE(pdf_test::FindWord(pdf, 1, "M5V"), nullptr);
}

TEST_P(FormCopies, DuplexPutsEachMailingPageBeforeItsCopy) {
    const PdfPages pdf = Make(Job("duplex.pdf", 1), "duplex");
    ASSERT_EQ(pdf.pageCount, 4);
    for (int row = 0; row < 2; ++row) {
        const int mailing = 2 * row;
        const std::string payer = "Longest";
        const std::string recipient = row == 0 ? "Maximilian" : "Foreign";
        const pdf_test::Word* p = pdf_test::FindWord(pdf, mailing, payer);
        const pdf_test::Word* ret = pdf_test::FindWord(pdf, mailing, "Return");
        const pdf_test::Word* r = pdf_test::FindWord(pdf, mailing, recipient);
        ASSERT_TRUE(p && ret && r) << "mailing page " << mailing;
        EXPECT_NEAR(p->top, 0.3, kNear);
        EXPECT_NEAR(p->left, 1.0, kNear);
        EXPECT_NEAR(ret->top, 1.9, kNear);
        EXPECT_NEAR(r->top, 2.1, kNear);
        EXPECT_NEAR(r->left, 1.0, kNear);
        EXPECT_NE(pdf_test::PageText(pdf, mailing).find("Return Service Requested"),
                  std::string::npos);
        EXPECT_EQ(pdf_test::FindWord(pdf, mailing, "Instructions"), nullptr);
        ExpectCopy(pdf, mailing + 1, row);
        ExpectMasked(pdf, mailing + 1);
    }
}

TEST_P(FormCopies, OffsetsAreThePrintOptionsDefaults) {
    const FormDefinition* form = FindFormDefinition(GetParam().jobForm);
    ASSERT_NE(form, nullptr);
    // Forms whose print options come later keep the table's defaults.
    if (!form->printOptions)
        return;
    const std::vector<std::string> defaults = DefaultOffsetTexts(*form->printOptions);
    EXPECT_EQ(platform::CAtof(defaults.at(0)), GetParam().leftOffset);
    EXPECT_EQ(platform::CAtof(defaults.at(1)), GetParam().topOffset);
}

// The donor's copy of Form 1098-C masks the donor's TIN as every recipient copy does: the
// acknowledgement may show only its last four digits.
TEST(DonorCopy, The1098CDonorsTinShowsOnlyItsLastFourDigits) {
    const PdfFormLayout& layout = *FindPdfFormLayout(FormId::F1098C);
    const FormFace& face = layout.face();
    const int tin = layout::GetFormLayout(FormId::F1098C)->roles.recipientTin;
    RecordRow donor = face_test::TypicalRecord(FormId::F1098C, face, 1);
    donor[static_cast<size_t>(tin)] = "523-66-2345";
    pdf_test::CopyBPages copy;
    ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(FormId::F1098C, {donor},
                                                 QStringLiteral("copy-donor-tin"),
                                                 QStringLiteral("donor-tin-1098-C"), &copy));
    EXPECT_EQ(pdf_test::PageText(copy.pdf, 0).find("523-66-2345"), std::string::npos);
    EXPECT_EQ(face_test::ExpectTextsInTheirBoxes(pdf_test::WordBoxesOf(copy.pdf, 0), face,
                                                 FaceMedia::Pdf, "B", {{tin, "XXX-XX-2345"}},
                                                 layout.faceTop, face.pdf.faceLeft, copy.fillTop,
                                                 copy.fillLeft, "1098-C donor's TIN"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormCopies, ::testing::ValuesIn(pdf_test::FormCopyCases()),
                         [](const ::testing::TestParamInfo<FormCopyCase>& info) {
                             std::string name = info.param.artifact;
                             std::erase(name, '-');
                             return "F" + name;
                         });

} // namespace
