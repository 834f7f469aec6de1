// The LibHaru page as a reader sees it: positions in inches from the top-left corner.
#include "pdf/FunctionsPrintHaru.h"

#include "../support/FileLimits.h"
#include "../support/OwnerCases.h"
#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "platform/Paths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>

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

#ifndef _WIN32
// A PDF saved over another user's, one of a shared group, one with an ACL or a second name, ends
// as writing it in place would leave it; one the writer may not write is refused.
TEST(HaruDocument, ASaveOverAnotherEndsAsWritingInPlaceWould) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    EXPECT_EQ(testing_support::KeepsOwnerThroughEveryCase(
                  QStringLiteral("haru-owner"), "Copy B",
                  [](const QString& name, QString* error) {
                      HaruDocument document;
                      PdfDrawText(document.AddLetterPage(), 1.0f, 1.0f, PdfFont::Helvetica, 10,
                                  "Copy B", kAlignLeft);
                      std::string detail;
                      const bool saved = document.SaveToFile(name, &detail);
                      *error = QString::fromStdString(detail);
                      return saved;
                  },
                  [](const QString& path) {
                      const auto pdf = pdf_test::ReadPdf(path);
                      return pdf.pageCount == 1
                                 ? QByteArray::fromStdString(pdf_test::PageText(pdf, 0)).trimmed()
                                 : QByteArray();
                  },
                  QStringLiteral(".pdf"))
                  .toStdString(),
              "");
}
#endif

// A part repeated on every page is drawn once and shown by the later pages: each page shows it
// where the first drew it, its own texts keep their fonts and places around it, and a page
// that drew text before its first part draws the part in place.
TEST(HaruPage, RepeatedPartsShowOnEveryPage) {
    const QString path = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("prim")),
                                            QStringLiteral("repeated.pdf"));
    std::vector<bool> drawn;
    {
        HaruDocument document;
        ASSERT_TRUE(document.CompressAll());
        for (int n = 1; n <= 3; ++n) {
            PdfCanvas& page = document.AddLetterPage();
            if (n == 3)
                PdfDrawText(page, 0.5f, 1.0f, PdfFont::TimesItalic, 9, "Early", kAlignLeft);
            drawn.push_back(page.BeginRepeatedPart("face"));
            if (drawn.back()) {
                PdfDrawText(page, 1.0f, 1.0f, PdfFont::HelveticaBold, 12, "Caption", kAlignLeft);
                PdfDrawText(page, 1.5f, 7.0f, PdfFont::TimesRoman, 10, "Corner", kAlignRight);
                PdfDrawShadedBox(page, 2.0f, 1.0f, 2.5f, 3.0f);
                page.EndRepeatedPart();
            }
            PdfDrawText(page, 2.1f, 1.1f, PdfFont::Helvetica, 8, "Value" + std::to_string(n),
                        kAlignLeft);
            if (page.BeginRepeatedPart("notes")) {
                PdfDrawMultilineText(page, 4.0f, 1.0f, PdfFont::TimesRoman, 10, "Note one\nNote two");
                page.EndRepeatedPart();
            }
        }
        std::string error;
        ASSERT_TRUE(document.SaveToFile(path, &error)) << error;
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(pdf_test::QpdfCheck(path), 0);
    const auto pdf = pdf_test::ReadPdf(path);
    ASSERT_EQ(pdf.pageCount, 3);
    for (int page = 0; page < 3; ++page) {
        const auto* caption = FindWord(pdf, page, "Caption");
        const auto* corner = FindWord(pdf, page, "Corner");
        const auto* value = FindWord(pdf, page, "Value" + std::to_string(page + 1));
        const auto* second = FindWord(pdf, page, "two");
        ASSERT_TRUE(caption && corner && value && second) << "page " << page;
        EXPECT_NEAR(caption->left, 1.0, 0.01);
        EXPECT_NEAR(caption->top, 1.0, 0.05);
        EXPECT_NEAR(corner->right, 7.0, 0.01);
        EXPECT_NEAR(value->left, 1.1, 0.01);
        EXPECT_NEAR(value->top, 2.1, 0.05);
        // An 8-point value is shorter than the part's 12-point caption.
        EXPECT_LT(value->bottom - value->top, caption->bottom - caption->top);
        EXPECT_NEAR(second->top, 4.0 + 12.0 / 72, 0.05);
    }
    EXPECT_NE(FindWord(pdf, 2, "Early"), nullptr);
}

#ifndef _WIN32
// Under a file size limit the system takes the first bytes of a file and refuses the rest (half
// of this small PDF here, as "ulimit -f 1" does with a larger one). A PDF saved over an earlier
// one keeps it byte for byte and the reason names the cause.
TEST(HaruPage, SaveUnderAFileSizeLimitKeepsTheEarlierFile) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("pdf-limit"));
    const QString path = platform::JoinPath(folder, QStringLiteral("copies.pdf"));
    const auto save = [&path](const char* text) {
        HaruDocument document;
        PdfDrawText(document.AddLetterPage(), 1.0f, 1.0f, PdfFont::Helvetica, 10, text, kAlignLeft);
        std::string error;
        const bool saved = document.SaveToFile(path, &error);
        return std::make_pair(saved, error);
    };
    ASSERT_TRUE(save("Earlier").first);
    const QByteArray earlier = testing_support::ReadAll(path);
    std::pair<bool, std::string> result;
    {
        const testing_support::ScopedFileSizeLimit limit(static_cast<uint64_t>(earlier.size() / 2));
        ASSERT_TRUE(limit.Active());
        result = save("Later");
    }
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, "the file is too large for the disk or the system's file size limit");
    EXPECT_EQ(testing_support::ReadAll(path), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("copies.pdf")});
}
#endif

TEST(HaruPage, ErrorTextOfTheLibrary) {
    EXPECT_EQ(FormatHaruError(0x1017, 21), "ERROR: error_no=1017, detail_no=21\n");
}

} // namespace
