// Parts of a workbook that other writers make and ours does not: inline and rich-text
// strings, entities, prefixed element names, booleans, cells without references, the 1904
// date system and custom date formats.
#include "ImportFixtures.h"

#include "import/FunctionsImport.h"
#include "import/XlBook.h"
#include "import/XlsxScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace import_test;


TEST(XlsxReader, ReadsWhatOtherWritersWrite) {
    const QString path = WriteHandMadeXlsx(QStringLiteral("handmade.xlsx"), false);
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheetCount(), 1);
    xl::Sheet* sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->name(), "Data & more");
    EXPECT_EQ(sheet->lastRow(), 5);
    EXPECT_STREQ(sheet->readStr(0, 0), "Smith & Sons");
    EXPECT_STREQ(sheet->readStr(0, 1), "Rich Text");
    EXPECT_STREQ(sheet->readStr(1, 0), "12 Oak <Lane>\r");
    EXPECT_EQ(sheet->readNum(1, 1), 1500.5);
    EXPECT_TRUE(sheet->isDate(1, 2));
    EXPECT_FALSE(sheet->isDate(1, 3)); // a currency format is no date
    EXPECT_EQ(sheet->cellType(1, 4), xl::CELLTYPE_BOOLEAN);
    EXPECT_STREQ(sheet->readStr(1, 5), "Caf\xE9");
    EXPECT_EQ(sheet->cellType(1, 6), xl::CELLTYPE_ERROR);
    EXPECT_EQ(sheet->cellType(1, 7), xl::CELLTYPE_BLANK);
    EXPECT_EQ(sheet->readNum(4, 2), -2500);
    EXPECT_TRUE(sheet->isDate(4, 3));
    EXPECT_EQ(sheet->readNum(4, 3), 45296.5);
    EXPECT_EQ(XlReadCellDate(book.get(), sheet, 1, 2), "20240105");
    // Boolean, error and blank cells give the empty text in every reader
    for (int col = 4; col <= 7; ++col) {
        if (col == 5)
            continue;
        EXPECT_EQ(XlReadCellText(book.get(), sheet, 1, col), "") << col;
        EXPECT_EQ(XlReadCellAmount(book.get(), sheet, 1, col), "") << col;
        EXPECT_EQ(XlReadCellCheckBox(book.get(), sheet, 1, col), "") << col;
    }
}

TEST(XlsxReader, Date1904Books) {
    const QString path = WriteHandMadeXlsx(QStringLiteral("handmade1904.xlsx"), true);
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    xl::Sheet* sheet = book->getSheet(0);
    // 45296 days after 1 January 1904
    EXPECT_EQ(XlReadCellDate(book.get(), sheet, 1, 2), "20280106");
    EXPECT_EQ(XlReadCellDateOrAmount(book.get(), sheet, 1, 2), "1/6/2028");
    EXPECT_EQ(XlReadCellDate(book.get(), sheet, 4, 3), "20240105"); // an ISO date stays itself
}

// The shared strings read the same whatever pieces their part arrives in, with prefixed names,
// rich-text runs, phonetic runs left out and line ends read as an XML reader reads them.
TEST(XlsxReader, SharedStringsReadTheSameInAnyPieces) {
    const std::string part =
        R"(<?xml version="1.0"?><x:sst xmlns:x="urn:x" count="5">)"
        R"(<x:si><x:t>Smith &amp; Sons</x:t></x:si>)"
        R"(<si><r><t>Rich </t></r><r><rPr><b/></rPr><t>Text</t></r><rPh sb="0"><t>ignored</t></rPh></si>)"
        "<si><t>two\r\nlines\rthree &#13;</t></si><si/><si><t xml:space=\"preserve\">  </t></si></x:sst>";
    const std::vector<std::string> expected = {"Smith & Sons", "Rich Text", "two\nlines\nthree \r",
                                               "", "  "};
    for (std::size_t piece = 1; piece <= part.size(); ++piece) {
        std::vector<std::string> items;
        xl::detail::SharedStringScanner scanner([&items](std::string& text) { items.push_back(text); });
        std::string pending;
        for (std::size_t at = 0;;) {
            const std::string chunk = part.substr(at, piece);
            at += chunk.size();
            pending += chunk;
            pending.erase(0, scanner.Feed(pending.data(), pending.data() + pending.size(),
                                          chunk.empty()));
            if (chunk.empty())
                break;
        }
        EXPECT_EQ(items, expected) << "in pieces of " << piece;
    }
}
