// Record texts as every Copy B PDF shows them, read back with poppler: a "|" starts a new line in
// names and cities on the copy and on its mailing page (in a city box of one line the city's two
// lines run on as one), an amount shows one way however it was
// typed (a zero as "0.00" where the form prints one), an empty amount shows nothing, and a
// mistyped recipient TIN is still masked.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "FormCopiesSupport.h"
#include "PdfTestSupport.h"
#include "entry/RecordLayout.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/face/FaceTypes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using pdf_test::FormCopyCase;
using pdf_test::PdfPages;

// Amounts as people type them and as every copy shows them (null: nothing at all).
struct TypedAmount {
    const char* typed;
    const char* shown;
};
constexpr TypedAmount kAmounts[] = {
    {"1200", "1200.00"},   {"750.5", "750.50"}, {"3,000.00", "3000.00"},
    {"$ 1600", "1600.00"}, {"", nullptr},       {"0", "0.00"},
    {"0.00", "0.00"},      {"$1,234,567.8", "1234567.80"}};

constexpr const char* kRawForms[] = {"1200", "750.5", "3,000.00", "1600", "0", "$1,234,567.8"};

class CopyValues : public ::testing::TestWithParam<FormCopyCase> {
protected:
    void SetUp() override {
        const FormCopyCase& c = GetParam();
        m_layout = &pdf_test::LayoutOf(c);
        RecordRow row = pdf_test::LongestRecord(c, pdf_test::Recipient::DomesticLongest);
        const layout::RecordRoles& r = layout::GetFormLayout(m_layout->form)->roles;
        row[r.payerName] = "Company|Payroll Office";
        row[r.recipientName] = "Jane|Roe Trust";
        row[r.recipientCity] = "Peoria|Heights";
        row[r.recipientTin] = "1357-2468";
        size_t next = 0;
        for (const FillItem& item : m_layout->face().fill) {
            if (item.style != FillItem::Amount || m_amounts.count(item.fields[0]))
                continue;
            TypedAmount amount = kAmounts[next++ % std::size(kAmounts)];
            row[item.fields[0]] = amount.typed;
            // A box its form leaves blank for zero shows nothing for it (CopyZerosTest).
            if (face_test::BlankForZero(m_layout->form, FaceMedia::Pdf).count(item.fields[0]) &&
                amount.shown && std::string(amount.shown) == "0.00")
                amount.shown = nullptr;
            m_amounts[item.fields[0]] = amount;
        }
        m_doc.Store(m_layout->form, {row});
        m_folder = testing_support::NewTempFolder(QStringLiteral("copy-values"));
    }

    PdfPages Make(int duplex) const {
        const FormCopyCase& c = GetParam();
        PdfJob job;
        job.outputPath = platform::JoinPath(
            m_folder, duplex ? QStringLiteral("duplex.pdf") : QStringLiteral("simplex.pdf"));
        job.form = FormIdFromName(c.jobForm);
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.duplex = duplex;
        job.entries = duplex ? "11" : "1";
        job.pageCount = duplex ? 2 : 1;
        job.leftOffset = c.leftOffset;
        job.topOffset1 = c.topOffset;
        PdfGenerator generator(job);
        EXPECT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath,
                                QString::fromLatin1(c.artifact) +
                                    (duplex ? QStringLiteral("-values-duplex")
                                            : QStringLiteral("-values-simplex")));
        return pdf_test::ReadPdf(job.outputPath);
    }

    // `second` starts the line below `first`, at its left.
    static void ExpectBelow(const PdfPages& pdf, int page, const char* first, const char* second) {
        const pdf_test::Word* a = pdf_test::FindWord(pdf, page, first);
        const pdf_test::Word* b = pdf_test::FindWord(pdf, page, second);
        ASSERT_TRUE(a && b) << first << " / " << second << " on page " << page;
        EXPECT_GT(b->top, a->top + 0.05) << second << " on a line of its own";
        EXPECT_NEAR(b->left, a->left, 0.02) << second;
    }

    // `second` starts the line below `first`, at its left, or follows it on its line.
    static void ExpectBelowOrAfter(const PdfPages& pdf, int page, const char* first,
                                   const char* second) {
        const pdf_test::Word* a = pdf_test::FindWord(pdf, page, first);
        const pdf_test::Word* b = pdf_test::FindWord(pdf, page, second);
        ASSERT_TRUE(a && b) << first << " / " << second << " on page " << page;
        if (std::abs(b->top - a->top) < 0.02) {
            EXPECT_GT(b->left, a->left) << second << " after " << first;
            return;
        }
        EXPECT_GT(b->top, a->top + 0.05) << second << " on a line of its own";
        EXPECT_NEAR(b->left, a->left, 0.02) << second;
    }

    static void ExpectNoBar(const PdfPages& pdf, int page) {
        for (const pdf_test::Word& word : pdf.words[page])
            EXPECT_EQ(word.text.find('|'), std::string::npos) << word.text << " on page " << page;
    }

    void ExpectCopy(const PdfPages& pdf, int page) const {
        ExpectNoBar(pdf, page);
        ExpectBelow(pdf, page, "Jane", "Roe");
        ExpectBelow(pdf, page, "Company", "Payroll");
        ExpectBelowOrAfter(pdf, page, "Peoria", "Heights,");
        const float faceTop = m_layout->faceTop;
        for (const FillItem& item : m_layout->face().fill) {
            if (item.style != FillItem::Amount || !ShowsOnCopy(item.copies, "B") ||
                item.media == FaceMedia::Paper)
                continue;
            const TypedAmount& amount = m_amounts.at(item.fields[0]);
            if (!amount.shown)
                continue;
            const FaceRect& b = item.box;
            if (b.right > 0)
                EXPECT_TRUE(pdf_test::SitsInBox(pdf, page, amount.shown, faceTop + b.top + 0.01,
                                                b.left + 0.01, faceTop + b.bottom - 0.01,
                                                b.right - 0.01))
                    << "field " << item.fields[0] << " typed \"" << amount.typed << "\"";
            else
                EXPECT_NE(pdf_test::FindWord(pdf, page, amount.shown), nullptr)
                    << "field " << item.fields[0];
        }
        for (const char* raw : kRawForms)
            EXPECT_EQ(pdf_test::FindWord(pdf, page, raw), nullptr) << "\"" << raw << "\" as typed";
        const std::string text = " " + pdf_test::PageText(pdf, page) + " ";
        if (MasksRecipientTin()) {
            EXPECT_EQ(text.find("2468"), std::string::npos) << "a mistyped TIN is masked whole";
            EXPECT_NE(text.find(" XXXXXXXX "), std::string::npos);
        } else {
            // A face that prints the recipient's TIN in full.
            EXPECT_NE(text.find(" 1357-2468 "), std::string::npos);
        }
    }

    bool MasksRecipientTin() const {
        for (const FillItem& item : m_layout->face().fill)
            if (item.style == FillItem::RecipientTin)
                return true;
        return false;
    }

    pdf_test::DocumentFixture m_doc;
    const PdfFormLayout* m_layout = nullptr;
    std::map<int, TypedAmount> m_amounts;
    QString m_folder;
};

TEST_P(CopyValues, SimplexAndDuplexShowLinesAndAmountsAsTheCopyExpects) {
    const PdfPages simplex = Make(0);
    ASSERT_EQ(simplex.pageCount, 1);
    ExpectCopy(simplex, 0);

    const PdfPages duplex = Make(1);
    ASSERT_EQ(duplex.pageCount, 2);
    ExpectNoBar(duplex, 0);
    ExpectBelow(duplex, 0, "Jane", "Roe");
    ExpectBelow(duplex, 0, "Company", "Payroll");
    ExpectBelow(duplex, 0, "Peoria", "Heights,");
    ExpectCopy(duplex, 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, CopyValues, ::testing::ValuesIn(pdf_test::FormCopyCases()),
                         [](const ::testing::TestParamInfo<FormCopyCase>& info) {
                             std::string name = info.param.artifact;
                             std::erase(name, '-');
                             return "F" + name;
                         });

} // namespace
