#include "ImportFixtures.h"

#include "import/CompoundFile.h"
#include "import/FunctionsImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
            case FixtureCell::Number:
                ASSERT_TRUE(sheet->writeNum(cell.row, cell.col, cell.number));
                break;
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

} // namespace import_test
