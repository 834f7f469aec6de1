// The number formats a cell of a workbook may carry, applied as LibreOffice Calc applies them:
// one table (tests/fixtures/import/number-formats.tsv: format code, number, text shown) that
// check_number_formats.py there holds against Calc itself.
#include "import/XlNumberFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    std::string code;
    double number = 0;
    std::string shown;
};

std::vector<Row> Table() {
    std::ifstream in(PW_IMPORT_FIXTURES "/number-formats.tsv", std::ios::binary);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Row row;
        std::string number;
        std::getline(fields, row.code, '\t');
        std::getline(fields, number, '\t');
        std::getline(fields, row.shown);
        std::from_chars(number.data(), number.data() + number.size(), row.number);
        if (row.code.rfind("built-in ", 0) == 0) {
            const char* code = xl::BuiltInFormatCode(std::stoi(row.code.substr(9)));
            EXPECT_NE(code, nullptr) << row.code;
            row.code = code ? code : "";
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(NumberFormat, ShowsEachNumberAsCalcDoes) {
    const std::vector<Row> rows = Table();
    ASSERT_GT(rows.size(), 90u);
    for (const Row& row : rows) {
        std::string shown = "unchanged";
        EXPECT_TRUE(xl::FormatNumberByCode(row.number, row.code, false, &shown))
            << row.code << " of " << row.number;
        EXPECT_EQ(shown, row.shown) << row.code << " of " << row.number;
    }
}

// A book counting from 1904 shows its serials four years and a day later.
TEST(NumberFormat, DatesOfA1904Book) {
    std::string shown;
    ASSERT_TRUE(xl::FormatNumberByCode(44200, "yyyy-mm-dd", true, &shown));
    EXPECT_EQ(shown, "2025-01-05");
}

// Fractions, elapsed times, the system's own date and other scripts are not shown here: the
// caller is told so, and the text is left as it was.
TEST(NumberFormat, SaysWhatItCannotShow) {
    for (const char* code : {"# ?/?",
                             "# ?"
                             "?/??",
                             "[h]:mm", "[$-F800]dddd, mmmm dd, yyyy", "[DBNum1]0", "\"unended"}) {
        std::string shown = "unchanged";
        EXPECT_FALSE(xl::FormatNumberByCode(1.5, code, false, &shown)) << code;
        EXPECT_EQ(shown, "unchanged") << code;
    }
    // a date before the first serial, places past a nanosecond, a code longer than a sheet keeps
    const std::pair<double, std::string> others[] = {
        {-1, "yyyy-mm-dd"}, {0.5, "hh:mm:ss.0000000000000000000000"}, {1, std::string(300, '0')}};
    for (const auto& [number, code] : others) {
        std::string shown = "unchanged";
        EXPECT_FALSE(xl::FormatNumberByCode(number, code, false, &shown)) << code;
        EXPECT_EQ(shown, "unchanged") << code;
    }
}
