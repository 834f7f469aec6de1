// The join of a print's parts, built with AddressSanitizer in a program of its own: the pages
// of the parts in order, one copy of a font the parts embed alike, a font subset that differs
// kept apart, the highest version of the parts, and nothing at the output when the join fails.
#include "PdfText.h"

#include "support/FileLimits.h"
#include "support/TestSupport.h"
#include "print/JoinPdfFiles.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <poppler-document.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A part of `pages` pages, each saying which part and page it is in a regular and a bold font.
// Every part first draws the same line, so the parts' font subsets are alike unless `extra`
// adds a character only this part has.
QString WritePart(const QString& folder, int part, int pages, const QString& extra = QString(),
                  QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4) {
    const QString path = QDir(folder).filePath(QStringLiteral("part %1.pdf").arg(part));
    QPdfWriter writer(path);
    writer.setPdfVersion(version);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Joined run"));
    QPainter painter(&writer);
    QFont regular(QStringLiteral("Nimbus Sans"));
    regular.setPixelSize(40);
    QFont bold = regular;
    bold.setBold(true);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setFont(regular);
        painter.drawText(100, 100, QStringLiteral("Partiges 0123456789 of the run"));
        painter.drawText(100, 200, QStringLiteral("Part %1 page %2%3").arg(part).arg(page).arg(extra));
        painter.setFont(bold);
        painter.drawText(100, 300, QStringLiteral("Partiges 0123456789"));
        painter.drawText(100, 400, QStringLiteral("Bold %1").arg(part * 100 + page));
    }
    painter.end();
    return path;
}

std::unique_ptr<poppler::document> Open(const QString& path) {
    return std::unique_ptr<poppler::document>(poppler::document::load_from_file(path.toStdString()));
}

QByteArray Header(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

class PdfJoinParts : public ::testing::Test {
protected:
    void SetUp() override { m_folder = testing_support::NewTempFolder(QStringLiteral("join")); }
    QString Path(const QString& name) const { return QDir(m_folder).filePath(name); }
    QString m_folder;
};

TEST_F(PdfJoinParts, PagesInOrderWithOneCopyOfEachFontThePartsShare) {
    const QString output = Path(QStringLiteral("joined.pdf"));
    PdfJoin join(output);
    QString error;
    for (int part = 1; part <= 3; ++part)
        ASSERT_TRUE(join.Add(WritePart(m_folder, part, 4), &error)) << error.toStdString();
    // This part's regular font holds two characters the others lack; its bold font is alike.
    ASSERT_TRUE(join.Add(WritePart(m_folder, 4, 2, QStringLiteral(" Zoë")), &error));
    EXPECT_FALSE(QFile::exists(output)) << "written before the join was finished";
    ASSERT_TRUE(join.Finish(&error)) << error.toStdString();
    testing_support::SaveArtifact(QStringLiteral("print"), QStringLiteral("joined-parts.pdf"),
                                  output);

    EXPECT_EQ(Header(output), "%PDF-1.4");
    ASSERT_EQ(print_test::PdfPageCount(output), 14);
    int index = 0;
    for (const auto& [part, pages] : std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 2}})
        for (int page = 1; page <= pages; ++page, ++index) {
            std::string expected = "Partiges 0123456789 of the run Part " + std::to_string(part) +
                                   " page " + std::to_string(page);
            if (part == 4)
                expected += " Zoë";
            expected += " Partiges 0123456789 Bold " + std::to_string(part * 100 + page) + " ";
            EXPECT_EQ(print_test::PdfPageText(output, index), expected) << "page " << index + 1;
        }
    const auto doc = Open(output);
    ASSERT_TRUE(doc);
    std::vector<std::string> bold;
    const std::vector<poppler::font_info> fonts = doc->fonts();
    for (const poppler::font_info& font : fonts)
        if (font.name().find("Bold") != std::string::npos)
            bold.push_back(font.name());
    // Regular: one shared by parts 1 to 3 and part 4's own; bold: one for all four.
    EXPECT_EQ(fonts.size(), 3u);
    EXPECT_EQ(bold.size(), 1u);
}

TEST_F(PdfJoinParts, JoinedFileTakesTheHighestVersionOfItsParts) {
    const QString output = Path(QStringLiteral("versions.pdf"));
    PdfJoin join(output);
    ASSERT_TRUE(join.Add(WritePart(m_folder, 1, 1), nullptr));
    ASSERT_TRUE(join.Add(
        WritePart(m_folder, 2, 1, QString(), QPagedPaintDevice::PdfVersion_1_6), nullptr));
    ASSERT_TRUE(join.Finish(nullptr));
    EXPECT_EQ(Header(output), "%PDF-1.6");
    EXPECT_EQ(print_test::PdfPageCount(output), 2);
}

// A part that is not a PDF file, a join with no part and one dropped before it is finished
// each leave no file; a file already at the output stays as it was until a join is finished.
TEST_F(PdfJoinParts, FailedOrUnfinishedJoinLeavesNoFile) {
    const QString output = Path(QStringLiteral("failed.pdf"));
    const QString notPdf = Path(QStringLiteral("not a pdf.pdf"));
    {
        QFile file(notPdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a PDF file at all\n");
    }
    {
        PdfJoin join(output);
        ASSERT_TRUE(join.Add(WritePart(m_folder, 1, 2), nullptr));
        QString error;
        EXPECT_FALSE(join.Add(notPdf, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(join.Finish(&error));
    }
    EXPECT_FALSE(QFile::exists(output));
    {
        PdfJoin join(output);
        QString error;
        EXPECT_FALSE(join.Finish(&error));
        EXPECT_EQ(error, QStringLiteral("no pages to join"));
    }
    EXPECT_FALSE(QFile::exists(output));
    {
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier print");
    }
    {
        PdfJoin join(output);
        ASSERT_TRUE(join.Add(WritePart(m_folder, 1, 2), nullptr));
    }
    EXPECT_EQ(testing_support::ReadAll(output), QByteArray("an earlier print"));
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files).size(), 3) << "a temporary file was left";
}

// A print's file read back: a whole file, drawn or joined, gives its pages; a file cut short
// (even by its end marker alone) or with its objects moved from where its table puts them gives none.
TEST_F(PdfJoinParts, ReadBackCountsTheWholeFilesPagesOnly) {
    const QString drawn = WritePart(m_folder, 1, 3);
    const QString joined = Path(QStringLiteral("joined.pdf"));
    PdfJoin join(joined);
    ASSERT_TRUE(join.Add(WritePart(m_folder, 2, 2), nullptr));
    ASSERT_TRUE(join.Add(WritePart(m_folder, 3, 4), nullptr));
    ASSERT_TRUE(join.Finish(nullptr));
    EXPECT_EQ(WholePdfPageCount(drawn), 3);
    EXPECT_EQ(WholePdfPageCount(joined), 6);

    const QByteArray whole = testing_support::ReadAll(drawn);
    const qsizetype middle = whole.indexOf(" 0 obj", whole.size() / 2);
    ASSERT_GT(middle, 0);
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut in half", whole.left(whole.size() / 2)},
        {"cut in its trailer", whole.left(whole.size() - 40)},
        {"cut before its end marker", whole.left(whole.lastIndexOf("%%EOF"))},
        {"cut in its end marker", whole.left(whole.lastIndexOf("%%EOF") + 3)},
        {"bytes lost in the middle", whole.left(middle - 8) + whole.mid(middle)},
        {"empty", QByteArray()},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QStringLiteral("damaged.pdf"));
        testing_support::WriteAll(path, c.bytes);
        EXPECT_EQ(WholePdfPageCount(path), -1);
    }
    EXPECT_EQ(WholePdfPageCount(Path(QStringLiteral("missing.pdf"))), -1);
}

#ifndef _WIN32
// As under "ulimit -f 1": the system takes 1,024 bytes of a file and refuses the rest. A join
// over an earlier print keeps it byte for byte and names the cause.
TEST_F(PdfJoinParts, FileSizeLimitKeepsTheEarlierPrintAndNamesTheCause) {
    const QString output = Path(QStringLiteral("joined.pdf"));
    testing_support::WriteAll(output, "an earlier print");
    const QString first = WritePart(m_folder, 1, 1);
    const QString second = WritePart(m_folder, 2, 1);
    QString error;
    bool finished = true;
    {
        const testing_support::ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        PdfJoin join(output);
        finished = join.Add(first, &error) && join.Add(second, &error) && join.Finish(&error);
    }
    EXPECT_FALSE(finished);
    EXPECT_EQ(error.toStdString(),
              "the file is too large for the disk or the system's file size limit");
    EXPECT_EQ(testing_support::ReadAll(output), QByteArray("an earlier print"));
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "a temporary file was left";
}
#endif

} // namespace
