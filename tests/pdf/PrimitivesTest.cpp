// The LibHaru page as a reader sees it: positions in inches from the top-left corner.
#include "pdf/FunctionsPrintHaru.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace {

using pdf_test::FindWord;

TEST(HaruPage, TextAlignmentAndLines) {
    const QString path = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("prim")),
                                            QStringLiteral("primitives.pdf"));
    {
        HaruDocument document;
        ASSERT_TRUE(document.IsValid());
        ASSERT_TRUE(document.CompressAll());
        PdfCanvas& page = document.AddLetterPage();
        PdfDrawText(page, 1.0f, 4.0f, PdfFont::Helvetica, 10, "Left", kAlignLeft);
        PdfDrawText(page, 2.0f, 4.0f, PdfFont::Helvetica, 10, "Centre", kAlignCenter);
        PdfDrawText(page, 3.0f, 4.0f, PdfFont::Helvetica, 10, "Right", kAlignRight);
        PdfDrawText(page, 4.0f, 4.0f, PdfFont::Helvetica, 10, "Five", 5);
        PdfDrawMultilineText(page, 5.0f, 1.0f, PdfFont::TimesRoman, 10,
                             "First\r\nSecond\n\nThird\n");
        PdfDrawShadedBox(page, 6.0f, 1.0f, 6.5f, 3.0f);
        PdfDrawText(page, 6.1f, 1.1f, PdfFont::HelveticaBold, 10, "Shaded", kAlignLeft);
        PdfDrawBox(page, 7.0f, 1.0f, 8.0f, 3.0f);
        PdfDrawLineWidth(page, 8.5f, 1.0f, 8.5f, 3.0f, 2);
        std::string error;
        ASSERT_TRUE(document.SaveToFile(path, &error)) << error;
    }
    EXPECT_EQ(pdf_test::QpdfCheck(path), 0);
    const auto pdf = pdf_test::ReadPdf(path);
    ASSERT_EQ(pdf.pageCount, 1);
    const auto* left = FindWord(pdf, 0, "Left");
    const auto* centre = FindWord(pdf, 0, "Centre");
    const auto* right = FindWord(pdf, 0, "Right");
    const auto* five = FindWord(pdf, 0, "Five");
    ASSERT_TRUE(left && centre && right && five);
    EXPECT_NEAR(left->left, 4.0, 0.01);
    EXPECT_NEAR(left->top, 1.0, 0.05);
    EXPECT_NEAR((centre->left + centre->right) / 2, 4.0, 0.01);
    EXPECT_NEAR(right->right, 4.0, 0.01);
    EXPECT_NEAR(five->left, 4.0, 0.01);
    // Lines split at line feeds, empty lines skipped, 1.2 x size apart.
    const auto* first = FindWord(pdf, 0, "First");
    const auto* second = FindWord(pdf, 0, "Second");
    const auto* third = FindWord(pdf, 0, "Third");
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(second->top - first->top, 12.0 / 72, 0.005);
    EXPECT_NEAR(third->top - second->top, 12.0 / 72, 0.005);
    EXPECT_NEAR(first->left, 1.0, 0.01);
    EXPECT_NE(FindWord(pdf, 0, "Shaded"), nullptr);
}

TEST(HaruPage, ErrorTextOfTheLibrary) {
    EXPECT_EQ(FormatHaruError(0x1017, 21), "ERROR: error_no=1017, detail_no=21\n");
}

} // namespace
