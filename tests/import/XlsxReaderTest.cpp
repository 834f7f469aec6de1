// Parts of a workbook that other writers make and ours does not: inline and rich-text
// strings, entities, prefixed element names, booleans, cells without references, the 1904
// date system and custom date formats.
#include "ImportFixtures.h"

#include "import/FunctionsImport.h"
#include "import/XlBook.h"

#include <gtest/gtest.h>

#include <QFile>

#include <zip.h>

using namespace import_test;

namespace {

void AddPart(zip_t* archive, const char* name, const std::string& text) {
    char* copy = static_cast<char*>(malloc(text.size()));
    memcpy(copy, text.data(), text.size());
    zip_source_t* source = zip_source_buffer(archive, copy, text.size(), 1);
    ASSERT_TRUE(source);
    ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), 0);
}

QString WriteHandMadeXlsx(const QString& name, bool date1904) {
    const QString path = FixturePath(name);
    QFile::remove(path);
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(archive);
    AddPart(
        archive, "_rels/.rels",
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    AddPart(
        archive, "xl/workbook.xml",
        std::string(
            R"(<?xml version="1.0"?><x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
            (date1904 ? R"(<x:workbookPr date1904="1"/>)" : "") +
            R"(<x:sheets><x:sheet name="Data &amp; more" sheetId="1" r:id="rId7"/></x:sheets></x:workbook>)");
    AddPart(
        archive, "xl/_rels/workbook.xml.rels",
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/data.xml"/>)"
        R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>)"
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)");
    AddPart(
        archive, "xl/strings.xml",
        R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">)"
        R"(<si><t>Smith &amp; Sons</t></si><si><r><t>Rich </t></r><r><rPr><b/></rPr><t>Text</t></r><rPh><t>ignored</t></rPh></si></sst>)");
    AddPart(
        archive, "xl/styles.xml",
        R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="mm/dd/yyyy"/><numFmt numFmtId="165" formatCode="&quot;$&quot;#,##0.00"/></numFmts>)"
        R"(<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>)");
    AddPart(
        archive, "xl/worksheets/data.xml",
        R"(<?xml version="1.0"?><x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>)"
        R"(<x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c r="B1" t="s"><x:v>1</x:v></x:c></x:row>)"
        R"(<x:row><x:c t="inlineStr"><x:is><x:t>12 Oak &lt;Lane&gt;_x000D_</x:t></x:is></x:c><x:c><x:v>1500.5</x:v></x:c>)"
        R"(<x:c s="1"><x:v>45296</x:v></x:c><x:c s="2"><x:v>7</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c>)"
        R"(<x:c t="str"><x:f>A1</x:f><x:v>Caf&#233;</x:v></x:c><x:c t="e"><x:v>#N/A</x:v></x:c><x:c s="1"/></x:row>)"
        R"(<x:row r="5"><x:c r="C5"><x:v>-2.5E3</x:v></x:c><x:c r="D5" t="d"><x:v>2024-01-05T12:00:00</x:v></x:c></x:row>)"
        R"(</x:sheetData></x:worksheet>)");
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

} // namespace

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
