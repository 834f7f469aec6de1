// The spreadsheet layer: what one writer writes, the other reader path reads back.
#include "ImportFixtures.h"

#include "import/CompoundFile.h"
#include "import/FunctionsImport.h"
#include "import/XlBook.h"
#include "import/XlBookData.h"
#include "support/FileLimits.h"
#include "support/LinkCases.h"
#include "support/OwnerCases.h"
#include "support/OpenWatch.h"
#include "support/TestSupport.h"

#include <freexl.h>
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace import_test;

namespace {

std::vector<FixtureSheet> MixedSheets(int longStrings) {
    FixtureSheet first{"Payers", {}};
    first.cells = {Text(0, "A", "Name"),        Text(0, "B", "Amount"),
                   Text(0, "C", "Date"),        Text(1, "A", "Caf\xE9 \x80 Sales"),
                   Number(1, "B", 1234.5),      Date(1, "C", 45296),
                   Text(2, "A", "Second|Line"), Number(2, "B", 9876543210.0),
                   Number(2, "D", -7)};
    for (int i = 0; i < longStrings; ++i)
        first.cells.push_back(Text(3 + i, "A", "Recipient name number " + std::to_string(i)));
    FixtureSheet second{"Other sheet", {Text(0, "A", "only")}};
    return {first, second};
}

struct FreeXlCell {
    unsigned char type;
    std::string text;
    double number;
};

FreeXlCell ReadFreeXl(const void* handle, unsigned row, unsigned short col) {
    FreeXL_CellValue value;
    EXPECT_EQ(freexl_get_cell_value(handle, row, col, &value), FREEXL_OK);
    FreeXlCell cell{value.type, std::string(), 0};
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.number = value.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.number = value.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        cell.text = value.value.text_value;
        break;
    default:
        break;
    }
    return cell;
}

} // namespace

TEST(XlBook, BinaryBookIsReadCellForCellByFreeXl) {
    // Long enough that the shared strings continue over several records; and a tiny book,
    // whose stream lives in the compound file's mini stream.
    for (const int longStrings : {1200, 0}) {
        const QString path = FixturePath(QStringLiteral("mixed-%1.xls").arg(longStrings));
        WriteFixture(path, MixedSheets(longStrings));
        testing_support::SaveArtifact(QStringLiteral("xls"),
                                      QStringLiteral("layer-mixed-%1.xls").arg(longStrings), path);

        const void* handle = nullptr;
        ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &handle), FREEXL_OK);
        unsigned int count = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
        ASSERT_EQ(count, 2u);
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, 1, &name);
        EXPECT_STREQ(name, "Other sheet");
        ASSERT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
        unsigned int rows = 0;
        unsigned short cols = 0;
        freexl_worksheet_dimensions(handle, &rows, &cols);
        EXPECT_EQ(rows, 3u + longStrings);
        EXPECT_EQ(cols, 4);
        EXPECT_EQ(ReadFreeXl(handle, 0, 1).text, "Amount");
        EXPECT_EQ(ReadFreeXl(handle, 1, 0).text, "Caf\xC3\xA9 \xE2\x82\xAC Sales");
        EXPECT_EQ(ReadFreeXl(handle, 1, 1).number, 1234.5);
        const FreeXlCell date = ReadFreeXl(handle, 1, 2);
        EXPECT_EQ(date.type, FREEXL_CELL_DATE);
        EXPECT_EQ(date.text, "2024-01-05");
        EXPECT_EQ(ReadFreeXl(handle, 2, 1).number, 9876543210.0);
        EXPECT_EQ(ReadFreeXl(handle, 2, 3).number, -7);
        if (longStrings) {
            EXPECT_EQ(ReadFreeXl(handle, 2 + longStrings, 0).text,
                      "Recipient name number " + std::to_string(longStrings - 1));
        }
        freexl_close(handle);
    }
}

TEST(XlBook, XmlBookIsReadBackByTheXmlReader) {
    const QString path = FixturePath(QStringLiteral("mixed.xlsx"));
    WriteFixture(path, MixedSheets(3));
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("layer-mixed.xlsx"), path);

    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_STREQ(book->getSheet(1)->name(), "Other sheet");
    xl::Sheet* sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->name(), "Payers");
    EXPECT_EQ(sheet->lastRow(), 6);
    EXPECT_EQ(sheet->cellType(1, 0), xl::CELLTYPE_STRING);
    EXPECT_STREQ(sheet->readStr(1, 0), "Caf\xE9 \x80 Sales");
    EXPECT_EQ(sheet->readStr(1, 1), nullptr);
    EXPECT_EQ(sheet->cellType(1, 1), xl::CELLTYPE_NUMBER);
    EXPECT_FALSE(sheet->isDate(1, 1));
    EXPECT_EQ(sheet->readNum(1, 1), 1234.5);
    EXPECT_TRUE(sheet->isDate(1, 2));
    EXPECT_EQ(sheet->readNum(1, 2), 45296);
    EXPECT_EQ(sheet->readNum(2, 1), 9876543210.0);
    EXPECT_EQ(sheet->cellType(2, 2), xl::CELLTYPE_EMPTY);
    EXPECT_EQ(sheet->cellType(99, 99), xl::CELLTYPE_EMPTY);
}

TEST(XlBook, BinaryBookReadsBackThroughTheLayer) {
    const QString path = FixturePath(QStringLiteral("layer.xls"));
    WriteFixture(path, MixedSheets(2));
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    xl::Sheet* sheet = GetWorkbookSheet(book.get(), 0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->lastRow(), 5);
    EXPECT_STREQ(sheet->readStr(1, 0), "Caf\xE9 \x80 Sales");
    EXPECT_TRUE(sheet->isDate(1, 2));
    EXPECT_EQ(sheet->readNum(1, 2), 45296);
    EXPECT_EQ(GetWorkbookSheet(book.get(), 2), nullptr);
    EXPECT_EQ(GetWorkbookSheet(book.get(), -1), nullptr);
}

// Texts long enough that the shared strings run over two and three CONTINUE records, wide
// and single-byte, read back whole and in place.
TEST(XlBook, BinaryBookLongTextsReadBackCellForCell) {
    const QString path = FixturePath(QStringLiteral("long-texts.xls"));
    std::string wide(20000, 'w');
    wide[19999] = '\x80'; // the euro sign makes the text two bytes a character
    const FixtureSheet sheet{"Long",
                             {Text(0, "A", std::string(16437, 'a')), Text(0, "B", wide),
                              Text(1, "A", "after"), Number(1, "B", 2.5)}};
    WriteFixture(path, {sheet});
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    xl::Sheet* read = GetWorkbookSheet(book.get(), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->readStr(0, 0)), std::string(16437, 'a'));
    EXPECT_EQ(std::string(read->readStr(0, 1)), wide);
    EXPECT_STREQ(read->readStr(1, 0), "after");
    EXPECT_EQ(read->readNum(1, 1), 2.5);
}

TEST(XlBook, DateSerialsUnpackWithoutLocale) {
    struct Case {
        double serial;
        int year, month, day;
    };
    const Case cases[] = {{1, 1900, 1, 1},        {59, 1900, 2, 28},   {60, 1900, 2, 29},
                          {61, 1900, 3, 1},       {45296, 2024, 1, 5}, {45659.75, 2025, 1, 2},
                          {2958465, 9999, 12, 31}};
    xl::BookPtr book(xl::xlCreateXMLBookA());
    for (const Case& c : cases) {
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(book->dateUnpack(c.serial, &y, &m, &d)) << c.serial;
        EXPECT_EQ(y, c.year) << c.serial;
        EXPECT_EQ(m, c.month) << c.serial;
        EXPECT_EQ(d, c.day) << c.serial;
    }
    int y = 0, m = 0, d = 0;
    EXPECT_FALSE(book->dateUnpack(-1, &y, &m, &d));
    EXPECT_FALSE(book->dateUnpack(3e6, &y, &m, &d));
}

// What a number format shows its number as: a "%" the format prints itself makes a percentage;
// one in quotes, escaped or only making room does not.
TEST(XlBook, NumberFormatsThatShowPercentages) {
    using xl::detail::NumberLook;
    const std::pair<const char*, NumberLook> codes[] = {
        {"0%", NumberLook::Percent},
        {"0.0%", NumberLook::Percent},
        {"#,##0.00%;[Red]-#,##0.00%", NumberLook::Percent},
        {"[$-409]0%", NumberLook::Percent},
        {"0\"%\"", NumberLook::Plain},
        {"0\\%", NumberLook::Plain},
        {"0.00_%", NumberLook::Plain},
        {"General", NumberLook::Plain},
        {"mm/dd/yyyy", NumberLook::Date},
    };
    for (const auto& [code, look] : codes)
        EXPECT_EQ(xl::detail::NumberLookOfFormatCode(code), look) << code;
    EXPECT_EQ(xl::detail::NumberLookOfFormatId(9), NumberLook::Percent);
    EXPECT_EQ(xl::detail::NumberLookOfFormatId(10), NumberLook::Percent);
    EXPECT_EQ(xl::detail::NumberLookOfFormatId(14), NumberLook::Date);
    EXPECT_EQ(xl::detail::NumberLookOfFormatId(4), NumberLook::Plain);
}

TEST(XlBook, FailedLoadsSayWhy) {
    const QString garbageXls = FixturePath(QStringLiteral("garbage.xls"));
    const QString garbageXlsx = FixturePath(QStringLiteral("garbage.xlsx"));
    const QString locked = FixturePath(QStringLiteral("locked.xlsx"));
    const QString lockedXls = FixturePath(QStringLiteral("locked.xls"));
    WritePasswordProtectedXls(lockedXls);
    testing_support::WriteAll(garbageXls, QByteArray("this is no workbook at all"));
    testing_support::WriteAll(garbageXlsx, QByteArray("PK\x03\x04 broken"));
    // an encrypted package: a compound file holding the encrypted zip
    testing_support::WriteAll(
        locked, xl::detail::WriteCompoundFile("EncryptedPackage", QByteArray(5000, 'x')));
    struct Case {
        QString path;
        xl::LoadError error;
    };
    const Case cases[] = {{garbageXls, xl::LoadError::Unreadable},
                          {garbageXlsx, xl::LoadError::Unreadable},
                          {locked, xl::LoadError::Password},
                          {lockedXls, xl::LoadError::Password},
                          {FixturePath(QStringLiteral("missing.xlsx")), xl::LoadError::NotFound}};
    for (const Case& c : cases) {
        xl::BookPtr book(CreateWorkbookFor(c.path));
        ASSERT_TRUE(book);
        EXPECT_FALSE(book->load(c.path)) << c.path.toStdString();
        EXPECT_EQ(book->loadError(), c.error) << c.path.toStdString();
        EXPECT_EQ(OpenWorkbook(c.path), nullptr);
    }
    // only the four spellings of the two extensions open a book
    for (const char* name : {"book.Xls", "book.xLsx", "book.csv", "book"})
        EXPECT_EQ(GetWorkbookKind(QString::fromLatin1(name)), WorkbookKind::None) << name;
    EXPECT_EQ(GetWorkbookKind(QStringLiteral("a.XLS")), WorkbookKind::Binary);
    EXPECT_EQ(GetWorkbookKind(QStringLiteral("a.XLSX")), WorkbookKind::Xml);
}

TEST(XlBook, BinaryBookRefusesRowsBeyondItsFormat) {
    xl::BookPtr book(xl::xlCreateBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    EXPECT_TRUE(sheet->writeStr(65535, 255, "last"));
    EXPECT_FALSE(sheet->writeStr(65536, 0, "beyond"));
    EXPECT_FALSE(sheet->writeStr(0, 256, "beyond"));
}

#ifndef _WIN32
// An .xlsx book is written by a library to a temporary of its own: under a file size limit (as
// "ulimit -f 1") its failure keeps the earlier book byte for byte and names the cause.
TEST(XlBook, XmlBookSavedUnderAFileSizeLimitKeepsTheEarlierBook) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("xlsx-limit"));
    const QString path = folder + QStringLiteral("/book.xlsx");
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Payers");
    ASSERT_TRUE(sheet);
    sheet->writeStr(0, 0, "Payer");
    ASSERT_TRUE(book->save(path)) << book->errorMessage();
    const QByteArray earlier = testing_support::ReadAll(path);
    ASSERT_GT(earlier.size(), 1024);

    sheet->writeStr(1, 0, "Another payer");
    bool saved = true;
    {
        const testing_support::ScopedFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        saved = book->save(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_STREQ(book->errorMessage(),
                 "the file is too large for the disk or the system's file size limit");
    EXPECT_EQ(testing_support::ReadAll(path), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("book.xlsx")});

    ASSERT_TRUE(book->save(path)) << book->errorMessage();
    xl::BookPtr reread(OpenWorkbook(path));
    ASSERT_TRUE(reread);
    EXPECT_STREQ(reread->getSheet(0)->readStr(1, 0), "Another payer");
}
#endif

#ifndef _WIN32
namespace {

constexpr QFileDevice::Permissions kPrivate = testing_support::kOwnerOnly;

bool IsPrivate(const QString& path) {
    return testing_support::FileMode(path) == kPrivate;
}

// Both kinds of book, saved over a book the user made private and through a link to a book on
// another file system (the memory disk): each save keeps the mode, the link stays a link and its
// target reads back the new cells. 0 when all holds, else the number of the failed check.
int SaveEveryKindOfBook(const QString& disk) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("book-modes"));
    int check = 10;
    for (const bool xml : {false, true}) {
        const QString name = xml ? QStringLiteral("book.xlsx") : QStringLiteral("book.xls");
        xl::BookPtr book(xml ? xl::xlCreateXMLBookA() : xl::xlCreateBookA());
        xl::Sheet* sheet = book->addSheet("Payers");
        if (!sheet || !sheet->writeStr(0, 0, "Payer"))
            return check + 1;
        const QString plain = folder + QStringLiteral("/") + name;
        testing_support::WriteAll(plain, "older");
        if (!QFile::setPermissions(plain, kPrivate) || !book->save(plain) || !IsPrivate(plain))
            return check + 2;

        const QString target = disk + QStringLiteral("/") + name;
        const QString link = folder + QStringLiteral("/link-") + name;
        if (!QFile::link(target, link) || !book->save(link) || !QFileInfo(link).isSymLink())
            return check + 3;
        if (!QFile::setPermissions(target, kPrivate))
            return check + 4;
        sheet->writeStr(1, 0, "Another payer");
        if (!book->save(link) || !QFileInfo(link).isSymLink() || !IsPrivate(target))
            return check + 5;
        xl::BookPtr reread(OpenWorkbook(target));
        if (!reread || std::string(reread->getSheet(0)->readStr(1, 0)) != "Another payer")
            return check + 6;
        check += 10;
    }
    if (QDir(disk).entryList(QDir::Files | QDir::Hidden) !=
        QStringList({QStringLiteral("book.xls"), QStringLiteral("book.xlsx")}))
        return 40;
    return 0;
}

} // namespace

TEST(XlBook, SavesKeepABooksModeAndFollowItsLinkToAnotherDisk) {
    const int result = testing_support::RunOnASmallDisk(
        testing_support::NewTempFolder(QStringLiteral("disk")), SaveEveryKindOfBook);
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}

namespace {

// A book of one cell, "Payer", saved over files as each test lays them out, checked by the cell
// read back, in both formats.
void SaveOneCellBookOverEach(
    const std::function<QString(const std::function<bool(const QString&, QString*)>& save,
                                const std::function<QByteArray(const QString&)>& firstCell,
                                const QString& suffix)>& cases) {
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "xlsx" : "xls");
        xl::BookPtr book(xml ? xl::xlCreateXMLBookA() : xl::xlCreateBookA());
        xl::Sheet* sheet = book->addSheet("Payers");
        ASSERT_TRUE(sheet && sheet->writeStr(0, 0, "Payer"));
        const auto firstCell = [](const QString& path) {
            xl::BookPtr reread(OpenWorkbook(path));
            return reread && reread->getSheet(0) ? QByteArray(reread->getSheet(0)->readStr(0, 0))
                                                 : QByteArray();
        };
        const auto save = [&book](const QString& name, QString* error) {
            const bool saved = book->save(name);
            *error = QString::fromUtf8(book->errorMessage());
            return saved;
        };
        EXPECT_EQ(cases(save, firstCell, xml ? QStringLiteral(".xlsx") : QStringLiteral(".xls"))
                      .toStdString(),
                  "");
    }
}

} // namespace

// Both kinds of book saved to a name reached through links land in the file the name opens; a
// loop of links is refused with its cause and changes nothing.
TEST(XlBook, SavesWhereTheNameOpensThroughLinks) {
    SaveOneCellBookOverEach([](const auto& save, const auto& firstCell, const QString& suffix) {
        return testing_support::WriteThroughEveryLink(QStringLiteral("book-links"), "Payer", save,
                                                      firstCell, suffix);
    });
}

// A book saved over another user's, or over one of a shared group, keeps its owner and group
// where the one saving may keep them, in both formats.
TEST(XlBook, ASaveKeepsTheOwnerAndGroupOfTheBook) {
    if (!testing_support::CanActAsOtherUsers())
        GTEST_SKIP() << "needs root to act as the users of the cases";
    SaveOneCellBookOverEach([](const auto& save, const auto& firstCell, const QString& suffix) {
        return testing_support::KeepsOwnerThroughEveryCase(QStringLiteral("book-owner"), "Payer",
                                                           save, firstCell, suffix);
    });
}

// With /proc hidden, the .xlsx library writes into a private copy that the save then takes: the
// book is whole, and nothing is left beside it.
TEST(XlBook, AnXmlBookIsSavedWithoutProc) {
    QString unavailable;
    const QString failures = testing_support::RunInChild(
        testing_support::Surroundings::WithoutProc,
        testing_support::NewTempFolder(QStringLiteral("book-noproc")),
        [](const QString& folder) -> QString {
            const QString path = folder + QStringLiteral("/book.xlsx");
            testing_support::WriteAll(path, "older");
            xl::BookPtr book(xl::xlCreateXMLBookA());
            xl::Sheet* sheet = book->addSheet("Payers");
            if (!sheet || !sheet->writeStr(0, 0, "Payer") || !book->save(path))
                return QString::fromUtf8(book->errorMessage());
            xl::BookPtr reread(OpenWorkbook(path));
            if (!reread || !reread->getSheet(0) ||
                QByteArray(reread->getSheet(0)->readStr(0, 0)) != "Payer")
                return QStringLiteral("the book read back is not the one saved");
            const QStringList left =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            return left == QStringList{QStringLiteral("book.xlsx")} ? QString()
                                                                    : left.join(QLatin1Char('|'));
        },
        &unavailable);
    if (!unavailable.isEmpty())
        GTEST_SKIP() << unavailable.toStdString();
    EXPECT_EQ(failures.toStdString(), "");
}

// A book of TINs the user made private is private whenever a writer opens the file that takes
// its place, before the first byte.
TEST(XlBook, ASaveOverAPrivateBookIsPrivateFromItsFirstByte) {
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "xlsx" : "xls");
        const QString folder = testing_support::NewTempFolder(QStringLiteral("book-private"));
        const QString path = folder + (xml ? QStringLiteral("/tins.xlsx") : QStringLiteral("/tins.xls"));
        testing_support::WriteAll(path, "older");
        ASSERT_TRUE(QFile::setPermissions(path, kPrivate));
        xl::BookPtr book(xml ? xl::xlCreateXMLBookA() : xl::xlCreateBookA());
        xl::Sheet* sheet = book->addSheet("Payers");
        ASSERT_TRUE(sheet && sheet->writeStr(0, 0, "412-34-5678"));
        testing_support::OpenWatch watch(folder);
        if (!watch.Unavailable().isEmpty())
            GTEST_SKIP() << watch.Unavailable().toStdString();
        ASSERT_TRUE(book->save(path)) << book->errorMessage();
        const auto opens = watch.Stop();
        EXPECT_FALSE(opens.empty());
        EXPECT_EQ(testing_support::OpenWatch::NotPrivate(opens), "");
        EXPECT_TRUE(IsPrivate(path));
    }
}
#endif

// Letters a workbook holds that the single-byte text lacks become their nearest letters, and the
// reader tells which texts changed; every letter the code page holds stays as it is.
TEST(XlBook, LettersTheCodePageLacksBecomeTheirNearest) {
    struct Case {
        const char* utf8;
        std::string read;
        bool folded;
    };
    const Case cases[] = {
        {"\u0141ukasz \u017b\u00f3\u0142\u0107", "Lukasz Z\xF3lc", true},
        {"Nguy\u1ec5n V\u0103n An", "Nguyen Van An", true},
        {"\u0110\u1eb7ng \u0131\u015f\u0131k", "Dang isik", true},
        {"Stra\u00dfe \u00c6r\u00f8 \u0152uvre \u00e9\u00f1 \u20ac", "Stra\xDF" "e \xC6r\xF8 \x8Cuvre \xE9\xF1 \x80", false},
        {"Jose\u0301", "Jos\xE9", false}, // an accent typed after its letter
        {"\ufb01ne \u2212 \u201cq\u201d", "fine - \x93q\x94", true},
        {"\u4e2d \U0001F600", "? ?", true},
        {"plain", "plain", false},
    };
    for (const Case& c : cases) {
        bool folded = !c.folded;
        EXPECT_EQ(xl::detail::Utf8ToWin1252(c.utf8, std::strlen(c.utf8), &folded), c.read) << c.utf8;
        EXPECT_EQ(folded, c.folded) << c.utf8;
        const std::u16string units = QString::fromUtf8(c.utf8).toStdU16String();
        EXPECT_EQ(xl::detail::Utf16ToWin1252(units, &folded), c.read) << c.utf8;
        EXPECT_EQ(folded, c.folded) << c.utf8;
    }
}
