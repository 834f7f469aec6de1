// The cell readers: what each kind of column makes of each kind of cell.
#include "import/FunctionsImport.h"
#include "import/XlBook.h"
#include "import/XlColumns.h"

#include "ImportFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#include <string>

namespace {

struct Cell {
    enum Kind { Empty, Text, Number, Date, Percent };
    Kind kind;
    std::string text;
    double number = 0;
};

Cell T(std::string text) {
    return {Cell::Text, std::move(text), 0};
}
Cell N(double value) {
    return {Cell::Number, std::string(), value};
}
Cell D(double serial) {
    return {Cell::Date, std::string(), serial};
}
// A number in a cell formatted as a percentage: 0.5 shows as 50%.
Cell P(double value) {
    return {Cell::Percent, std::string(), value};
}
const Cell kEmpty{Cell::Empty, std::string(), 0};

struct Case {
    XlReader reader;
    Cell cell;
    std::string expected;
};

// Each case gets its own cell of an in-memory book, read through the layer; `finding` as
// XlReadCell gives it.
std::string ReadThrough(XlReader reader, const Cell& cell, std::string* finding = nullptr) {
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    xl::Format* date = book->addFormat();
    date->setNumFormat(xl::NUMFORMAT_DATE);
    xl::Format* percent = book->addFormat();
    percent->setNumFormat(xl::NUMFORMAT_PERCENT);
    switch (cell.kind) {
    case Cell::Empty:
        break;
    case Cell::Text:
        sheet->writeStr(1, 2, cell.text.c_str());
        break;
    case Cell::Number:
        sheet->writeNum(1, 2, cell.number);
        break;
    case Cell::Date:
        sheet->writeNum(1, 2, cell.number, date);
        break;
    case Cell::Percent:
        sheet->writeNum(1, 2, cell.number, percent);
        break;
    }
    return XlReadCell(reader, book.get(), sheet, 1, 2, finding);
}

} // namespace

TEST(CellReaders, EveryReaderOnEveryKindOfCell) {
    using R = XlReader;
    const Case cases[] = {
        // whole numbers of any size stay exact
        {R::Text, N(9876543210.0), "9876543210"},
        // a text column takes a number as the spreadsheet shows it
        {R::Text, N(12.9), "12.9"},
        {R::Text, N(-12.9), "-12.9"},
        {R::Text, N(12.75), "12.75"},
        {R::Text, N(0.1 + 0.2), "0.3"},
        {R::Text, D(45296), "01/05/2024"},
        {R::Text, P(0.5), "50%"},
        {R::Text, P(0.125), "12.5%"},
        {R::Text, T(" abc "), " abc "},
        {R::Text, kEmpty, ""},
        {R::Integer, N(2024.0), "2024"},
        {R::Integer, D(45296), ""},
        // numbers are rounded half away from zero from the 15 digits a spreadsheet shows
        {R::Whole, N(12.5), "13"},
        {R::Whole, N(13.5), "14"},
        {R::Whole, N(987654321012.0), "987654321012"},
        {R::Whole, T("A-1"), "A-1"},
        {R::Decimal4, N(12.34567), "12.3457"},
        {R::Decimal4, T("$1,234.5"), "1234.5000"},
        {R::Decimal4, T("1.234,50"), "1.234,50"},
        // amounts
        {R::Amount, T("$1,234.5"), "1234.50"},
        {R::Amount, T("(12.00)"), "-12.00"},
        {R::Amount, T("($1,000)"), "-1000.00"},
        {R::Amount, T("-$5"), "-5.00"},
        {R::Amount, T(" 7 "), "7.00"},
        {R::Amount, T("abc"), "abc"},
        {R::Amount, T("12abc"), "12abc"},
        {R::Amount, T(""), "0.00"},
        {R::Amount, N(7.5), "7.50"},
        {R::Amount, N(-0.005), "-0.01"},
        {R::Amount, N(1.005), "1.01"},
        {R::Amount, N(0.285), "0.29"},
        {R::Amount, N(1234567.895), "1234567.90"},
        {R::Amount, T("1.234,50"), "1.234,50"},
        {R::Amount, T("12,50"), "12,50"},
        {R::Amount, T("1,234.50"), "1234.50"},
        {R::Amount, kEmpty, ""},
        {R::Decimal4, D(45662), ""},
        {R::Amount, P(0.5), ""}, // a percent cell is no amount
        // the largest negative amount the file's 12 positions hold; past them kept as typed
        {R::Amount, N(-999999999.99), "-999999999.99"},
        {R::Amount, T("123456789012345678901"), "123456789012345678901"},
        // dates: a date column stores YYYYMMDD, a date-or-amount column month/day/year
        {R::DateOrAmount, D(45296), "1/5/2024"},
        {R::DateOrAmount, N(7.5), "7.50"},
        {R::DateOrAmount, T("01/02/2025"), "01/02/2025"},
        {R::Date, D(45296), "20240105"},
        {R::Date, N(45659), "20250102"},
        {R::Date, T("1/5/2024"), "20240105"},
        {R::Date, T("01/02/2025"), "20250102"},
        {R::Date, T("2024-01-05"), "20240105"},
        {R::Date, T("20250105"), "20250105"},
        {R::Date, N(20250105), "20250105"},
        {R::Date, N(12345678), ""},
        {R::Date, N(-3), ""},
        {R::Date, T("Jan 5 2023"), "Jan 5 2023"},
        {R::Date, kEmpty, ""},
        // percentages: a percent cell is the percentage it shows
        {R::Percent, P(1), "100"},
        {R::Percent, P(0.005), "1"},
        {R::Percent, N(50), "50"},
        {R::Percent, T("50%"), "50%"},
        {R::Percent, D(45296), ""},
        // check boxes
        {R::CheckBox, T("yes"), "1"},
        {R::CheckBox, T("x"), "1"},
        {R::CheckBox, T("X"), "1"},
        {R::CheckBox, T(" yes"), "1"},
        {R::CheckBox, T("x "), "1"},
        {R::CheckBox, T("Y"), "1"},
        {R::CheckBox, T("TRUE"), "1"},
        {R::CheckBox, T("No"), "0"},
        {R::CheckBox, T("false"), "0"},
        {R::CheckBox, T("maybe"), "0"},
        {R::CheckBox, T("  "), ""},
        {R::CheckBox, N(1), "1"},
        {R::CheckBox, N(2), "1"},
        {R::CheckBox, N(0), "0"},
        {R::CheckBox, kEmpty, ""},
        // line breaks
        {R::MultiLine, T(" First|Second "), " First\r\nSecond "},
        {R::MultiLine, N(5), ""},
        {R::NameLines, T("  Name|c/o Agent "), "Name\r\nc/o Agent"},
        {R::AddressLines, T("12 Main St|Suite 4"), "12 Main St\r\nSuite 4"},
        {R::NameLines, N(5), ""},
        {R::NameLines, T("Test\tPerson"), "Test Person"},
        {R::NameLines, T("John Q Smith\nDBA Smith Lawn Care\n"),
         "John Q Smith\r\nDBA Smith Lawn Care"},
        {R::NameLines, T("A\r\nB\rC"), "A\r\nB\r\nC"},
        {R::OwnText, T(" Springfield "), " Springfield "},
        {R::OwnText, N(5), ""},
        // a tab (two cells copied into one) is a blank between words of any text, and none
        // among the blanks at its ends, as a value's reader trims it
        {R::OwnText, T("DAL\tLAS"), "DAL LAS"},
        {R::OwnText, T("\t Springfield\t"), " Springfield"},
        {R::Text, T("AC\t1234\t"), "AC 1234"},
        {R::Code, T("\tB\t2"), "B 2"},
        {R::MultiLine, T("LOT\t7|ROW 2\t"), "LOT 7\r\nROW 2"},
        {R::DescriptionLines, T("\tLOT\t7|ROW 2\t"), "LOT 7\r\nROW 2"},
        {R::Amount, T("1,250.00\t"), "1250.00"},
        {R::Tin, T("\t412-34-5678\t"), "412-34-5678"},
        // states
        {R::State, T("  new york "), "NY"},
        {R::State, T("ny"), "NY"},
        {R::State, T("N.Y."), "N.Y."},
        {R::State, T("NEW  YORK"), "NEW  YORK"},
        {R::State, T("Wash."), "WASH."},
        {R::State, T("guam"), "GU"},
        {R::State, T("district of columbia"), "DC"},
        {R::State, N(5), ""},
        // ZIP codes and TINs keep their leading zeros
        {R::Zip, N(2134), "02134"},
        {R::Zip, N(501), "00501"},
        {R::Zip, N(123456789), "123456789"},
        {R::Zip, N(21081001), "021081001"},
        {R::Zip, N(2108100), "002108100"},
        {R::Zip, N(210810), "210810"},
        {R::Zip, T(" 2134 "), "02134"},
        {R::Zip, T("12345-6789"), "12345-6789"},
        {R::Zip, T("021081001"), "021081001"},
        {R::Tin, N(12345678), "012345678"},
        {R::Tin, N(1234567), "001234567"},
        {R::Tin, T("12 3456789"), "12-3456789"},
        {R::Tin, T(" 123-45-6789 "), "123-45-6789"},
        {R::Tin, T("1234567890"), "1234567890"},
        {R::Tin, D(45296), ""},
        // identifiers and codes
        {R::Code, N(42), "42"},
        {R::Code, N(9876543210.0), "9876543210"},
        {R::Code, N(2.5), "2.5"},
        {R::Code, N(0.1234567), "0.1234567"},
        {R::DescriptionLines, D(45296), "01/05/2024"},
        {R::Code, T("CV-2024-1"), "CV-2024-1"},
        {R::MerchantCode, kEmpty, "0000"},
        {R::MerchantCode, T(""), "0000"},
        {R::MerchantCode, N(742), "742"},
        {R::DescriptionLines, T("Lot 7|Parcel 12"), "Lot 7\r\nParcel 12"},
        {R::DescriptionLines, N(3), "3"},
        {R::Shares, N(100.5), "100.5"},
        {R::Shares, N(1250), "1250"},
        {R::Shares, T("52.375"), "52.375"},
        {R::Shares, N(0.1 + 0.2), "0.3"},
        {R::Shares, D(45296), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadThrough(c.reader, c.cell), c.expected)
            << "reader " << static_cast<int>(c.reader) << ", cell '" << c.cell.text << "' / "
            << c.cell.number;
    }
}

// What a reader says of a cell it could not take as the filer meant it, and that it says
// nothing of the cells it takes.
TEST(CellReaders, CellsNotTakenAsTheyStandAreSaid) {
    using R = XlReader;
    struct Finding {
        XlReader reader;
        Cell cell;
        std::string value;
        std::string finding;
    };
    const Finding cases[] = {
        {R::CheckBox, T("maybe"), "0",
         "holds \"maybe\", which is not a check mark; the box is left unchecked."},
        {R::CheckBox, N(0.5), "1", ""},
        {R::Amount, T("1.234,50"), "1.234,50",
         "holds \"1.234,50\", which is not an amount; stored as typed."},
        {R::Decimal4, T("12,5"), "12,5",
         "holds \"12,5\", which is not an amount; stored as typed."},
        {R::Amount, T("$1,234.50"), "1234.50", ""},
        {R::Date, N(12345678), "", "holds 12345678, which is not a date; left empty."},
        {R::Date, N(-1.5), "", "holds -1.5, which is not a date; left empty."},
        {R::Date, T("13/01/2023"), "13/01/2023",
         "holds \"13/01/2023\", which is not a date; stored as typed."},
        {R::Date, N(20250105), "20250105", ""},
        {R::Date, D(45296), "20240105", ""},
        {R::NameLines, N(42), "", "holds 42, which this column does not take; left empty."},
        {R::State, N(7), "", "holds 7, which this column does not take; left empty."},
        {R::Text, N(7), "7", ""},
        // a date cell is a date where a date or a text is read, and named anywhere else
        {R::Text, D(45662), "01/05/2025", ""},
        {R::DateOrAmount, D(45662), "1/5/2025", ""},
        {R::Amount, D(45662), "",
         "holds the date 01/05/2025, which this column does not take; left empty."},
        {R::Zip, D(45662), "",
         "holds the date 01/05/2025, which this column does not take; left empty."},
        {R::CheckBox, D(45662), "",
         "holds the date 01/05/2025, which this column does not take; left empty."},
        {R::NameLines, D(45662), "",
         "holds the date 01/05/2025, which this column does not take; left empty."},
        // a fraction where a whole number goes is rounded, where an identifier goes left out
        {R::Integer, N(12.5), "13", "holds 12.5, which is not a whole number; rounded to 13."},
        {R::Integer, N(-2.5), "-3", "holds -2.5, which is not a whole number; rounded to -3."},
        {R::Percent, P(0.125), "13",
         "holds 12.5%, which is not a whole percentage; rounded to 13."},
        {R::Percent, N(12.9), "13", "holds 12.9, which is not a whole percentage; rounded to 13."},
        {R::Percent, P(0.5), "50", ""},
        // a percent cell where no percentage goes is named as it shows, and left out
        {R::Amount, P(0.5), "", "holds 50%, which this column does not take; left empty."},
        {R::Decimal4, P(0.125), "", "holds 12.5%, which this column does not take; left empty."},
        {R::Integer, P(1), "", "holds 100%, which this column does not take; left empty."},
        {R::Shares, P(2), "", "holds 200%, which this column does not take; left empty."},
        {R::Date, P(0.5), "", "holds 50%, which this column does not take; left empty."},
        {R::CheckBox, P(1), "", "holds 100%, which this column does not take; left empty."},
        {R::Zip, P(1), "", "holds 100%, which this column does not take; left empty."},
        {R::Text, P(0.5), "50%", ""},
        {R::Zip, N(2134.5), "", "holds 2134.5, which is not a ZIP code; left empty."},
        {R::Tin, N(12345678.5), "", "holds 12345678.5, which is not a TIN; left empty."},
        // an amount past the file's 12 positions is kept as it stands
        {R::Amount, N(1e20), "100000000000000000000.00",
         "holds 100000000000000000000, which does not fit the electronic file's 12 positions; "
         "stored as typed."},
        {R::Amount, N(10000000000), "10000000000.00",
         "holds 10000000000, which does not fit the electronic file's 12 positions; stored as "
         "typed."},
        {R::Decimal4, T("-1,000,000,000,000"), "-1,000,000,000,000",
         "holds \"-1,000,000,000,000\", which does not fit the electronic file's 12 positions; "
         "stored as typed."},
        {R::DateOrAmount, N(1e15), "1000000000000000.00",
         "holds 1000000000000000, which does not fit the electronic file's 12 positions; stored "
         "as typed."},
        {R::Amount, N(9999999999.99), "9999999999.99", ""},
        // numbers with as many decimals as the column or fewer, and with more
        {R::Amount, N(1000.01), "1000.01", ""},
        {R::Amount, N(0.5), "0.50", ""},
        {R::Amount, N(-5), "-5.00", ""},
        {R::Amount, N(-0.0), "0.00", ""},
        {R::Amount, N(1.005), "1.01", "holds 1.005, a fraction of a cent; rounded to 1.01."},
        {R::Amount, N(-0.005), "-0.01", "holds -0.005, a fraction of a cent; rounded to -0.01."},
        {R::Amount, T("0.005"), "0.01", "holds \"0.005\", a fraction of a cent; rounded to 0.01."},
        {R::Amount, T("$1,234.5650"), "1234.57",
         "holds \"$1,234.5650\", a fraction of a cent; rounded to 1234.57."},
        {R::Amount, T("1.2300"), "1.23", ""},
        {R::DateOrAmount, N(7.125), "7.13", "holds 7.125, a fraction of a cent; rounded to 7.13."},
        {R::Decimal4, N(1.2345), "1.2345", ""},
        {R::Decimal4, N(1.23456), "1.2346", "holds 1.23456, more than 4 decimals; rounded to 1.2346."},
        {R::Amount, N(999999999.99), "999999999.99", ""},
        {R::Decimal4, N(12.5), "12.5000", ""},
        // a ZIP typed as text keeps what was typed: a zero put back is said, as a number's is not
        {R::Zip, T("21081001"), "021081001",
         "holds \"21081001\", a ZIP code without its leading zeros; read as \"021081001\"."},
        {R::Zip, T("2134"), "02134",
         "holds \"2134\", a ZIP code without its leading zeros; read as \"02134\"."},
        {R::Zip, N(21081001), "021081001", ""},
        {R::Zip, T(" 02110 "), "02110", ""},
    };
    for (const Finding& c : cases) {
        std::string finding = "stale";
        EXPECT_EQ(ReadThrough(c.reader, c.cell, &finding), c.value) << c.cell.text << c.cell.number;
        EXPECT_EQ(finding, c.finding) << c.cell.text << c.cell.number;
    }
}

// A Boolean checks or clears a check box and is named in any other column: TRUE is no amount,
// date, text, ZIP or TIN.
TEST(CellReaders, BooleansCheckBoxesAndAreNamedElsewhere) {
    const QString path = import_test::WriteHandMadeXlsx(QStringLiteral("booleans.xlsx"), false);
    xl::BookPtr book(OpenWorkbook(path));
    ASSERT_TRUE(book);
    xl::Sheet* sheet = book->getSheet(0);
    ASSERT_EQ(sheet->cellType(1, 4), xl::CELLTYPE_BOOLEAN);
    ASSERT_TRUE(sheet->readBool(1, 4));
    std::string finding;
    EXPECT_EQ(XlReadCell(XlReader::CheckBox, book.get(), sheet, 1, 4, &finding), "1");
    EXPECT_EQ(finding, "");
    for (const XlReader reader : {XlReader::Amount, XlReader::Date, XlReader::Text, XlReader::Zip,
                                  XlReader::Tin, XlReader::NameLines}) {
        EXPECT_EQ(XlReadCell(reader, book.get(), sheet, 1, 4, &finding), "");
        EXPECT_EQ(finding, "holds TRUE, which this column does not take; left empty.")
            << static_cast<int>(reader);
    }
}

// A number shows as a General cell shows it: as typed, for every decimal of 15 significant digits
// or fewer, whole or with a few or many decimals; else rounded to its first 15 digits.
TEST(CellReaders, NumbersShowAsTypedToFifteenDigits) {
    // Typed decimals of 1 to 15 digits with 0 to 12 decimals, signs and zeros mixed.
    unsigned long long seed = 88172645463325252ULL;
    for (int i = 0; i < 20000; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        const int digits = 1 + static_cast<int>(seed % 15);
        const int decimals = static_cast<int>((seed >> 8) % 13);
        std::string typed = std::to_string((seed >> 16) % 1000000000000000ULL);
        typed = typed.substr(0, static_cast<std::size_t>(digits));
        if (static_cast<int>(typed.size()) <= decimals)
            typed.insert(0, static_cast<std::size_t>(decimals) + 1 - typed.size(), '0');
        if (decimals > 0) {
            typed.insert(typed.size() - static_cast<std::size_t>(decimals), 1, '.');
            while (typed.back() == '0')
                typed.pop_back();
            if (typed.back() == '.')
                typed.pop_back();
        }
        if ((seed >> 60) & 1 && typed != "0")
            typed.insert(0, 1, '-');
        EXPECT_EQ(FormatNumberAsShown(std::strtod(typed.c_str(), nullptr)), typed);
    }
    const std::pair<double, const char*> others[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3 * 1e10, "6666666666.66667"},
        {0.1234567890123456, "0.123456789012346"},
        {123456789012345678.0, "123456789012346000"},
        {1e20, "100000000000000000000"},
        {1e-20, "0.00000000000000000001"},
        {1e15 + 0.5, "1000000000000000"},
        {-0.0, "0"},
    };
    for (const auto& [value, shown] : others)
        EXPECT_EQ(FormatNumberAsShown(value), shown) << value;
}

// The built-in number formats of East Asian settings (27 to 31, 36 and 50 to 58 dates, 32 to 35
// times), as a workbook saved there carries them: a date column takes their dates as it takes any
// date cell, and an amount column refuses their dates and times as it refuses any, through both
// kinds of workbook.
TEST(CellReaders, EastAsianBuiltInDatesAndTimesAreDatesAndTimes) {
    const std::vector<int> dates = {27, 28, 29, 30, 31, 36, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    const std::vector<int> times = {32, 33, 34, 35};
    for (const char* extension : {"xlsx", "xls"}) {
        SCOPED_TRACE(extension);
        const QString path = import_test::FixturePath(QStringLiteral("east-asian-formats.") +
                                                      QString::fromLatin1(extension));
        {
            xl::BookPtr book(std::string(extension) == "xlsx" ? xl::xlCreateXMLBookA()
                                                              : xl::xlCreateBookA());
            xl::Sheet* sheet = book->addSheet("Sheet1");
            int row = 0;
            for (const std::vector<int>* ids : {&dates, &times})
                for (const int id : *ids) {
                    xl::Format* format = book->addFormat();
                    format->setNumFormat(id);
                    sheet->writeNum(row++, 0, ids == &dates ? 45662 : 0.75, format);
                }
            ASSERT_TRUE(book->save(path)) << book->errorMessage();
        }
        xl::BookPtr book(OpenWorkbook(path));
        ASSERT_TRUE(book);
        xl::Sheet* sheet = book->getSheet(0);
        ASSERT_TRUE(sheet);
        int row = 0;
        for (const int id : dates) {
            std::string finding;
            EXPECT_EQ(XlReadCell(XlReader::Date, book.get(), sheet, row, 0, &finding), "20250105")
                << id;
            EXPECT_EQ(finding, "") << id;
            EXPECT_EQ(XlReadCell(XlReader::Amount, book.get(), sheet, row, 0, &finding), "") << id;
            EXPECT_EQ(finding, "holds the date 1/5/2025, which this column does not take; left "
                               "empty.")
                << id;
            ++row;
        }
        for (const int id : times) {
            std::string finding;
            EXPECT_EQ(XlReadCell(XlReader::Amount, book.get(), sheet, row, 0, &finding), "") << id;
            EXPECT_EQ(finding, "holds 18:00:00, which this column does not take; left empty.")
                << id;
            ++row;
        }
    }
}

TEST(CellReaders, TextHelpers) {
    EXPECT_EQ(PadZipCode("2134"), "02134");
    EXPECT_EQ(PadZipCode("501"), "00501");
    EXPECT_EQ(PadZipCode("90210 \t"), "90210");
    EXPECT_EQ(PadZipCode("21081001"), "021081001");
    EXPECT_EQ(PadZipCode("ABC"), "ABC");
    EXPECT_EQ(TinTypeCodeByDashes("123456789"), "4");
    EXPECT_EQ(TinTypeCodeByDashes("12-3456789"), "0");
    EXPECT_EQ(TinTypeCodeByDashes("123-45-6789"), "1");
    EXPECT_EQ(TinTypeCodeByDashes("1-2-3-4"), "3");
    EXPECT_EQ(TinTypeEntryByDashes("1-2-3-4"), 4);
    EXPECT_EQ(TinTypeEntryByDashes("12-3456789"), 0);
    EXPECT_EQ(TinTypeEntryByDashes("123-45-6789"), 1);
    EXPECT_EQ(CleanImportedText("  \xA0  "), "");
    EXPECT_EQ(CleanImportedText("\xA0 a"), "a"); // a no-break space is a blank at the ends too
    EXPECT_EQ(CleanImportedText("a\xA0"
                                "b"),
              "ab");
    EXPECT_EQ(StateCodeToIndexText("AL"), "0");
    EXPECT_EQ(StateCodeToIndexText("Calif."), "-2");
    EXPECT_EQ(ImportBarsToBlanks("a|b"), "a b");
    EXPECT_EQ(GetTextAfterPoint("file.txt"), "txt");
    EXPECT_EQ(AmountValue("$1,200.50"), 1200.5);
    EXPECT_EQ(AmountValue("abc"), 0.0);
    EXPECT_EQ(AmountValue("1.234,50"), 0.0);
    EXPECT_EQ(AmountFromText("1.234,50"), "1.234,50");
    EXPECT_EQ(AmountFromText(" "), "0.00");
    EXPECT_EQ(BarsToLineBreaks("a|b\nc\r\nd"), "a\r\nb\r\nc\r\nd");
}

TEST(CellReaders, PathHelpers) {
    EXPECT_EQ(GetFolderFromPath("C:\\FIRE\\1099-NEC\\fire.txt"), "C:\\FIRE\\1099-NEC");
    EXPECT_EQ(GetFolderFromPath("C:\\fire.txt"), "C:");
    EXPECT_EQ(GetFolderFromPath("/home/user/FIRE/1099-NEC/fire.txt"), "/home/user/FIRE/1099-NEC");
    EXPECT_EQ(GetFileNameFromPath("C:\\FIRE\\1099-NEC\\fire.txt"), "fire.txt");
    EXPECT_EQ(GetFileExtensionNoDot("C:\\FIRE\\fire.txt"), "txt");
    EXPECT_EQ(GetFileExtensionNoDot("C:\\FIRE\\fire. txt"), "");
    EXPECT_EQ(GetFileExtensionNoDot("C:\\FI.RE\\fire"), "");
}

TEST(CellReaders, ColumnNames) {
    EXPECT_EQ(XlColumnName(0), "A");
    EXPECT_EQ(XlColumnName(25), "Z");
    EXPECT_EQ(XlColumnName(26), "AA");
    EXPECT_EQ(XlColumnName(47), "AV");
    EXPECT_EQ(XlColumnIndex("AV"), 47);
    EXPECT_EQ(XlColumnIndex("a"), -1);
}

TEST(CellReaders, CommonLayoutColumnsAToT) {
    // One row across A to T, each cell read by its column's common reader.
    xl::BookPtr book(xl::xlCreateBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    xl::Format* date = book->addFormat();
    date->setNumFormat(xl::NUMFORMAT_DATE);
    const char* texts[] = {"x",          "yes",   " Ann|Lee ", "1 Main|Apt 2", "Boston",
                           " new york ", nullptr, nullptr,     "12 3456789",   "123 45 6789",
                           "Bob|Co",     "2 Elm", "Tempe",     "AZ",           "501",
                           nullptr,      "No",    "(12.00)",   nullptr,        "1/5/2024"};
    for (int c = 0; c < kXlCommonColumnCount; ++c) {
        if (texts[c])
            sheet->writeStr(1, c, texts[c]);
    }
    sheet->writeNum(1, 6, 2134);
    sheet->writeNum(1, 7, 6175550123.0);
    sheet->writeNum(1, 15, 987654321012.0);
    sheet->writeNum(1, 18, 45296, date);
    xl::Book* b = book.get();
    const std::string expected[] = {"1",          "1",           "Ann\r\nLee", "1 Main\r\nApt 2",
                                    "Boston",     "NY",          "02134",      "6175550123",
                                    "12-3456789", "123-45-6789", "Bob\r\nCo",  "2 Elm",
                                    "Tempe",      "AZ",          "00501",      "987654321012",
                                    "0",          "-12.00",      "1/5/2024",   "20240105"};
    for (int c = 0; c < kXlCommonColumnCount; ++c)
        EXPECT_EQ(XlReadCommonColumn(c, b, sheet, 1), expected[c]) << XlColumnName(c);
    EXPECT_EQ(XlReadCommonColumnC(b, sheet, 1), "Ann\r\nLee");
    EXPECT_EQ(XlReadCommonColumnT(b, sheet, 1), "20240105");
    // J only in modes 0 and 1; nothing beyond T
    EXPECT_EQ(XlReadCommonColumnJ(b, sheet, 1, 1), "123-45-6789");
    EXPECT_EQ(XlReadCommonColumnJ(b, sheet, 1, 2), "");
    EXPECT_EQ(XlReadCommonColumn(9, b, sheet, 1, -1), "");
    sheet->writeStr(1, 20, "beyond");
    EXPECT_EQ(XlReadCommonColumn(20, b, sheet, 1), "");
}
