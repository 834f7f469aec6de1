#include "ImportFixtures.h"

#include "import/CompoundFile.h"
#include "import/FunctionsImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>
#include <cstring>

#include <zip.h>

namespace import_test {

FixtureCell Text(int row, const char* column, std::string text) {
    return {row, XlColumnIndex(column), FixtureCell::Text, std::move(text), 0};
}

FixtureCell Number(int row, const char* column, double value) {
    return {row, XlColumnIndex(column), FixtureCell::Number, std::string(), value};
}

FixtureCell Date(int row, const char* column, double serial) {
    return {row, XlColumnIndex(column), FixtureCell::Date, std::string(), serial};
}

void WriteFixture(const QString& path, const std::vector<FixtureSheet>& sheets) {
    xl::BookPtr book(CreateWorkbookFor(path));
    ASSERT_TRUE(book) << path.toStdString();
    xl::Format* dateFormat = book->addFormat();
    dateFormat->setNumFormat(xl::NUMFORMAT_DATE);
    for (const FixtureSheet& fixture : sheets) {
        xl::Sheet* sheet = book->addSheet(fixture.name.c_str());
        ASSERT_TRUE(sheet);
        for (const FixtureCell& cell : fixture.cells) {
            switch (cell.kind) {
            case FixtureCell::Text:
                ASSERT_TRUE(sheet->writeStr(cell.row, cell.col, cell.text.c_str()));
                break;
            case FixtureCell::Number: {
                xl::Format* format = nullptr;
                if (cell.numFormat != 0) {
                    format = book->addFormat();
                    format->setNumFormat(cell.numFormat);
                }
                ASSERT_TRUE(sheet->writeNum(cell.row, cell.col, cell.number, format));
                break;
            }
            case FixtureCell::Date:
                ASSERT_TRUE(sheet->writeNum(cell.row, cell.col, cell.number, dateFormat));
                break;
            }
        }
    }
    ASSERT_TRUE(book->save(path)) << book->errorMessage();
}

namespace {

void AddRecord(QByteArray& stream, int type, const QByteArray& data) {
    stream.append(static_cast<char>(type & 0xFF));
    stream.append(static_cast<char>(type >> 8));
    stream.append(static_cast<char>(data.size() & 0xFF));
    stream.append(static_cast<char>(data.size() >> 8));
    stream.append(data);
}

} // namespace

void WritePasswordProtectedXls(const QString& path) {
    QByteArray stream;
    AddRecord(stream, 0x0809, QByteArray::fromHex("00060500bb0dcc070000000006000000"));
    AddRecord(stream, 0x002F, QByteArray::fromHex("000001000100") + QByteArray(48, 'x'));
    AddRecord(stream, 0x000A, QByteArray());
    testing_support::WriteAll(path, xl::detail::WriteCompoundFile("Workbook", stream));
}

QString FixturePath(const QString& name) {
    static const QString folder = testing_support::NewTempFolder(QStringLiteral("import"));
    return folder + QStringLiteral("/") + name;
}

namespace {

void AddPart(zip_t* archive, const char* name, const std::string& text) {
    char* copy = static_cast<char*>(malloc(text.size()));
    memcpy(copy, text.data(), text.size());
    zip_source_t* source = zip_source_buffer(archive, copy, text.size(), 1);
    ASSERT_TRUE(source);
    ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), 0);
}

} // namespace

QString WriteHandMadeXlsx(const QString& name, bool date1904) {
    const QString path = FixturePath(name);
    QFile::remove(path);
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(archive);
    AddPart(
        archive, "[Content_Types].xml",
        R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/strings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>)");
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


QString WriteRawRowsXlsx(const QString& name, const std::string& rows, const std::string& after) {
    const QString path = FixturePath(name);
    QFile::remove(path);
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(archive);
    AddPart(
        archive, "xl/workbook.xml",
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="Rows" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    AddPart(
        archive, "xl/_rels/workbook.xml.rels",
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)");
    AddPart(archive, "xl/worksheets/sheet1.xml",
            R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                rows + "</sheetData>" + after + "</worksheet>");
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

QString WriteSheetlessXlsx(const QString& name) {
    const QString path = FixturePath(name);
    QFile::remove(path);
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_TRUE(archive);
    AddPart(
        archive, "xl/workbook.xml",
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)");
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

} // namespace import_test
