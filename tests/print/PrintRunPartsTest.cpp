// A long print into a PDF file is drawn in parts at once and joined: the pages must be the pages
// drawn one after another, and a run stopped by its progress handler leaves no file.
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../support/TestSupport.h"
#include "document/PanelwrightDoc.h"
#include "print/FormPrintRun.h"

#include <poppler-document.h>

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class PrintRunParts : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
        StoreRecords(kRecords);
        m_folder = testing_support::NewTempFolder(QStringLiteral("print-parts"));
    }
    void StoreRecords(int count) {
        std::vector<std::vector<std::string>> records;
        for (int r = 0; r < count; ++r)
            records.push_back(print_test::NecRecord("Recipient " + std::to_string(r),
                                                    std::to_string(100000000 + r),
                                                    std::to_string(1000 + r) + ".00"));
        print_test::StoreRecords(m_doc, FormId::F1099NEC, records);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }

    // The run as the print options open: one a page with the instructions.
    static PrintChoices Run() {
        PrintChoices c;
        c.form = FormId::F1099NEC;
        c.copy = PrintCopy::B;
        c.withInstructions = 1;
        c.onePerPage = 1;
        c.entries = std::string(kRecords, '1');
        c.pageCount = kRecords;
        c.taxYear = "2025";
        c.leftOffset = 0.30;
        c.topOffset1 = 0.23;
        return c;
    }

    // Copy B three to a sheet, `sheets` sheets of the first records.
    static PrintChoices Sheets(int sheets) {
        PrintChoices c;
        c.form = FormId::F1099NEC;
        c.copy = PrintCopy::B;
        c.entries = std::string(static_cast<size_t>(sheets) * 3, '1');
        c.pageCount = sheets;
        c.taxYear = "2025";
        c.leftOffset = 0.30;
        c.topOffset1 = 0.23;
        c.topOffset2 = 3.64;
        c.topOffset3 = 7.06;
        return c;
    }

    QString Print(const QString& name, PageDrawing drawing, const PrintProgress& progress,
                  PrintOutcome* outcome, const PrintChoices& choices = Run()) {
        const QString path = QDir(m_folder).filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PreparePrinter(printer, choices);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        printer.setFullPage(true);
        *outcome = PrintFormPages(printer, choices, progress, drawing);
        return path;
    }

    static constexpr int kRecords = 40;
    CPanelwrightDoc m_doc;
    QString m_folder;
};

TEST_F(PrintRunParts, PagesInPartsAreThePagesDrawnOneAfterAnother) {
    PrintOutcome outcome{};
    int lastTold = 0;
    const QString parts = Print(QStringLiteral("parts.pdf"), PageDrawing::InPartsWherePossible,
                                [&](int done, int total) {
                                    EXPECT_EQ(total, kRecords);
                                    EXPECT_GE(done, lastTold);
                                    lastTold = done;
                                    return true;
                                },
                                &outcome);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(lastTold, kRecords);
    const QString single =
        Print(QStringLiteral("single.pdf"), PageDrawing::OneAfterAnother, {}, &outcome);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    testing_support::SaveArtifact(QStringLiteral("print"), QStringLiteral("1099-NEC-in-parts.pdf"),
                                  parts);
    ASSERT_EQ(print_test::PdfPageCount(parts), kRecords);
    ASSERT_EQ(print_test::PdfPageCount(single), kRecords);
    for (int page = 0; page < kRecords; ++page) {
        const auto a = print_test::ReadPdfWords(parts, page);
        const auto b = print_test::ReadPdfWords(single, page);
        ASSERT_EQ(a.size(), b.size()) << "page " << page + 1;
        for (size_t w = 0; w < a.size(); ++w) {
            EXPECT_EQ(a[w].text, b[w].text) << "page " << page + 1;
            EXPECT_NEAR(a[w].x, b[w].x, 1e-6) << a[w].text;
            EXPECT_NEAR(a[w].y, b[w].y, 1e-6) << a[w].text;
            EXPECT_NEAR(a[w].right, b[w].right, 1e-6) << a[w].text;
        }
    }
    EXPECT_NE(print_test::PdfPageText(parts, kRecords - 1).find("Recipient 39"), std::string::npos);
}

// A long run is drawn in more parts than there are threads, each thread taking the next part
// when it is done with one: the parts are still joined in the order of their pages.
TEST_F(PrintRunParts, MorePartsThanThreadsKeepTheirPagesInOrder) {
    const int sheets = 24 * std::clamp(QThread::idealThreadCount(), 2, 8);
    StoreRecords(sheets * 3);
    PrintOutcome outcome{};
    const QString parts = Print(QStringLiteral("many parts.pdf"), PageDrawing::InPartsWherePossible,
                                {}, &outcome, Sheets(sheets));
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    const QString single = Print(QStringLiteral("many single.pdf"), PageDrawing::OneAfterAnother,
                                 {}, &outcome, Sheets(sheets));
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    ASSERT_EQ(print_test::PdfPageCount(parts), sheets);
    ASSERT_EQ(print_test::PdfPageCount(single), sheets);
    for (int page = 0; page < sheets; ++page) {
        const std::string text = print_test::PdfPageText(parts, page);
        EXPECT_EQ(text, print_test::PdfPageText(single, page)) << "page " << page + 1;
        EXPECT_NE(text.find("Recipient " + std::to_string(page * 3 + 2)), std::string::npos)
            << "page " << page + 1;
    }
}

// Each part embeds the fonts of its own pages; the joined file, like a file drawn in one pass,
// holds each font once and says the version its pages are written for, whatever characters
// only the later parts' records use.
TEST_F(PrintRunParts, JoinedFileHasTheVersionAndFontsOfOnePass) {
    std::vector<std::vector<std::string>> records;
    for (int r = 0; r < kRecords; ++r)
        records.push_back(print_test::NecRecord(
            r < kRecords / 2 ? "Recipient " + std::to_string(r)
                             : "Zo\xEB Quist-J\xE4ger & Co. #" + std::to_string(r) + " \x80",
            std::to_string(100000000 + r), std::to_string(1000 + r) + ".00"));
    print_test::StoreRecords(m_doc, FormId::F1099NEC, records);
    PrintOutcome outcome{};
    const QString parts =
        Print(QStringLiteral("fonts parts.pdf"), PageDrawing::InPartsWherePossible, {}, &outcome);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    const QString single =
        Print(QStringLiteral("fonts single.pdf"), PageDrawing::OneAfterAnother, {}, &outcome);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    testing_support::SaveArtifact(QStringLiteral("print"),
                                  QStringLiteral("1099-NEC-fonts-in-parts.pdf"), parts);
    testing_support::SaveArtifact(QStringLiteral("print"),
                                  QStringLiteral("1099-NEC-fonts-in-one-pass.pdf"), single);

    const auto header = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
    };
    EXPECT_EQ(header(parts), header(single));
    EXPECT_EQ(header(parts), "%PDF-1.4");
    const auto fonts = [](const QString& path) {
        std::vector<std::string> names;
        const std::unique_ptr<poppler::document> doc(
            poppler::document::load_from_file(path.toStdString()));
        if (doc)
            for (const poppler::font_info& font : doc->fonts())
                names.push_back(font.name());
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_FALSE(fonts(single).empty());
    EXPECT_EQ(fonts(parts), fonts(single));
    for (const int page : {0, kRecords / 2, kRecords - 1})
        EXPECT_EQ(print_test::PdfPageText(parts, page), print_test::PdfPageText(single, page))
            << "page " << page + 1;
    EXPECT_NE(print_test::PdfPageText(parts, kRecords - 1).find("Zo\xC3\xAB Quist-J\xC3\xA4ger"),
              std::string::npos);
}

// The handler's false stops the run in either way of drawing; the printer's file is not
// written, not even in part.
TEST_F(PrintRunParts, ProgressHandlerStopsTheRunAndNoFileIsLeft) {
    for (const PageDrawing drawing : {PageDrawing::InPartsWherePossible, PageDrawing::OneAfterAnother}) {
        int calls = 0;
        PrintOutcome outcome{};
        const QString path = Print(QStringLiteral("stopped.pdf"), drawing,
                                   [&](int done, int) {
                                       ++calls;
                                       return done < 3;
                                   },
                                   &outcome);
        EXPECT_EQ(outcome, PrintOutcome::Cancelled);
        EXPECT_GE(calls, 1);
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
}

} // namespace
