#include "formview/RecordChecks.h"
#include "document/FunctionsStates.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecordChecks, ClassifyTin) {
    const struct {
        const char* tin;
        int expected;
    } cases[] = {
        {"123456780", kTinGood},          {"12-3456780", kTinGood},
        {" 123456780 ", kTinGood},        {"111111111", kTinImpossible},
        {"111-11-1111", kTinImpossible},  {"98-7654321", kTinImpossible},
        {"12345678", kTinWrongLength},    {"", kTinWrongLength},
        {"12345678A", kTinLetterOrSpace}, {"1234 5678", kTinLetterOrSpace},
        {"ABC", kTinLetterOrSpace},       {"1234567801", kTinWrongLength},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyTin(c.tin), c.expected) << '"' << c.tin << '"';
}

struct TinCase {
    const char* payerTin;
    const char* payeeTin;
    int count;
    const char* lines;
};

TEST(RecordChecks, TinProblemLinesWordForWord) {
    const TinCase cases[] = {
        {"12-3456780", "123-45-6780", 0, ""},
        {"111-11-1111", "123456780", 1,
         "Record = 1, Payer name = A1, Payer EIN = 111-11-1111  EIN is not possible. Error.\r\n"},
        // Blanks are a TIN left empty, as the file holds it: the review refuses a file without
        // the payer's TIN and warns of a payee's.
        {"   ", "   ", 2,
         "Record = 1, Payer name = A1  Incorrect number of digits for taxpayer identification "
         "number. Length is 0. Error.\r\n"
         "Record = 1, Payee name = B2  Incorrect number of digits for taxpayer identification "
         "number. Length is 0. Warning.\r\n"},
        {"", "12345", 2,
         "Record = 1, Payer name = A1  Incorrect number of digits for taxpayer identification "
         "number. Length is 0. Error.\r\n"
         "Record = 1, Payee name = B2  Incorrect number of digits for taxpayer identification "
         "number. Length is 5. Error.\r\n"},
        {"12345678X", " 987-65-4321 ", 2,
         "Record = 1, Payer name = A1  Taxpayer identification number contains an alpha "
         "character or space. Error.\r\n"
         "Record = 1, Payee name = B2, Payee TIN = 987-65-4321  TIN is not possible. Error.\r\n"},
    };
    for (const TinCase& c : cases) {
        std::string report;
        EXPECT_EQ(WriteTinProblems(report, 0, "A1", c.payerTin, "B2", c.payeeTin), c.count)
            << c.payerTin;
        EXPECT_EQ(report, c.lines) << c.payerTin;
    }
}

TEST(RecordChecks, AmountProblemLinesWordForWord) {
    const std::string nonNumeric =
        "  Record contains non-numeric characters in the payment amount fields.\r\n";
    const std::string decimals = "  Money amount has more then 2 decimal places. Error.\r\n";
    const std::string tooLarge =
        "  Money amount is too large for the 12 positions of the electronic file. Error.\r\n";
    const std::string head = "Record = 4, Payee name = Ann, Box 1 = ";
    const struct {
        const char* amount;
        int count;
        std::string lines;
    } cases[] = {
        {"12.345", 1, head + "12.345" + decimals},
        // What the popup accepts and the electronic file carries is no problem here either.
        {"12,500.00", 0, ""},
        {"$1,234", 0, ""},
        {"(12.00)", 0, ""},
        // A comma stands only between groups of three digits: a decimal comma is no amount.
        {"12,34", 1, head + "12,34" + nonNumeric},
        {"12,50", 1, head + "12,50" + nonNumeric},
        {"1.234,50", 1, head + "1.234,50" + nonNumeric},
        {"12,345,678", 0, ""},
        {"1.2.34", 1, head + "1.2.34" + nonNumeric},
        {"$5.001", 1, head + "$5.001" + decimals},
        {"12abc", 1, head + "12abc" + nonNumeric},
        {"1O0.00", 1, head + "1O0.00" + nonNumeric},
        {" 7.5 ", 0, ""},
        {"", 0, ""},
        {"1000", 0, ""},
        // A negative amount is a number.
        {"-25.10", 0, ""},
        {"-1.005", 1, head + "-1.005" + decimals},
        {"-", 1, head + "-" + nonNumeric},
        {"5-", 1, head + "5-" + nonNumeric},
        {"0,500", 1, head + "0,500" + nonNumeric},
        // The electronic file has 12 positions for an amount, cents included.
        {"9999999999.99", 0, ""},
        {"10000000000", 1, head + "10000000000" + tooLarge},
        {"-1000000000.00", 1, head + "-1000000000.00" + tooLarge},
    };
    for (const auto& c : cases) {
        std::string report;
        EXPECT_EQ(WriteAmountProblems(report, 3, "Ann", "Box 1", c.amount), c.count) << c.amount;
        EXPECT_EQ(report, c.lines) << c.amount;
    }
    // The amounts every output reads alike: the report names the same ones the file refuses.
    for (const testing_support::TypedAmount& a : testing_support::kTypedAmounts) {
        std::string report;
        EXPECT_EQ(WriteAmountProblems(report, 3, "Ann", "Box 1", a.typed),
                  a.amount && a.fits ? 0 : 1)
            << a.typed;
        EXPECT_EQ(IsNumericText(a.typed), a.amount) << a.typed;
    }
}

TEST(RecordChecks, AddressProblemLinesWordForWord) {
    const std::string head = "Record = 2, Payee name = Bo  Record is missing ";
    const std::string foreign = std::to_string(GetStateIndex("FOREIGN"));
    const std::string ontario = std::to_string(GetStateIndex("ON"));
    const struct {
        const char* street;
        const char* city;
        const char* state;
        const char* zip;
        std::vector<std::string> missing;
    } cases[] = {
        {"1 Main St", "Springfield", "12", "62701", {}},
        {"",
         "",
         "-1",
         "",
         {"street address.", "city name.", "state.", "zip code.",
          "the street address, city and zip code."}},
        {"  ", "Springfield", "-2", " ", {"street address.", "state.", "zip code."}},
        // 0 is Alabama; an empty state holds no state at all.
        {"1 Main St", "Springfield", "0", "62701", {}},
        {"1 Main St", "Springfield", "", "62701", {"state."}},
        {"1 Main St", "Springfield", " ", "62701", {"state."}},
        {"1 Main St", "Springfield", "AL", "62701", {"state."}},
        {"1 Main St", "Springfield", "76", "62701", {"state."}},
        // FOREIGN keeps its postal code in the city line; Ontario's is due.
        {"Bahnhofstrasse 1", "8001 Zurich Switzerland", foreign.c_str(), "", {}},
        {"", "", foreign.c_str(), "", {"street address.", "city name."}},
        {"1 King St", "Toronto", ontario.c_str(), "", {"zip code."}},
        // Missing as the file holds them: a bar or a line break is a blank there, a soft hyphen
        // nothing, a US ZIP code's hyphens nothing; a Canadian postal code keeps its hyphen in
        // the city line.
        {"\xAD", "||", "12", "-", {"street address.", "city name.", "zip code.",
                                   "the street address, city and zip code."}},
        {"1 Main St|", "\r\n", "12", "627-01", {"city name."}},
        {"1 King St", "Toronto", ontario.c_str(), "\xAD", {"zip code."}},
        {"1 King St", "Toronto", ontario.c_str(), "-", {}},
    };
    for (const auto& c : cases) {
        std::string expected;
        for (const std::string& what : c.missing)
            expected += head + what + "\r\n";
        std::string report;
        EXPECT_EQ(WriteAddressProblems(report, 1, "Payee", "Bo", c.street, c.city, c.state, c.zip),
                  static_cast<int>(c.missing.size()))
            << c.state;
        EXPECT_EQ(report, expected) << c.state;
    }
}

TEST(RecordChecks, MonthlyTotalAgainstBox1) {
    std::array<std::string, 12> months{};
    months.fill("8.33");
    months[11] = "8.36"; // 11 x 8.33 + 8.36 = 99.99
    std::string report;
    EXPECT_EQ(WriteMonthlyTotalProblem(report, 0, "Cy", "100.00", months), 1);
    EXPECT_EQ(report,
              "Record = 1, Payee name = Cy, Box 1 = 100.00, Sum of monthly transactions = 99.99, "
              "diff = 0.01\r\n"
              "The total in Box 1 does not match the sum of the monthly transactions. Error.\r\n");

    months[11] = "8.37";
    report.clear();
    EXPECT_EQ(WriteMonthlyTotalProblem(report, 0, "Cy", "100.00", months), 0);
    EXPECT_EQ(report, "");

    report.clear();
    EXPECT_EQ(WriteMonthlyTotalProblem(report, 0, "Cy", "", std::array<std::string, 12>{}), 0);
    EXPECT_EQ(report, "");
}

// The line shows the amounts compared: a box 1 the file cannot take as the 0.00 it files.
TEST(RecordChecks, MonthlyTotalShowsTheAmountsCompared) {
    const struct {
        const char* box1;
        const char* shown;
    } cases[] = {
        {"10000000000.00", "0.00 (10000000000.00 is too large for the electronic file)"},
        {"N/A", "0.00 (\"N/A\" is not an amount)"},
        {"", "0.00"},
        {"1,000", "1000.00"},
    };
    for (const auto& c : cases) {
        std::array<std::string, 12> months{};
        months[0] = "5000000000.00";
        months[1] = "5000000000.00";
        std::string report;
        EXPECT_EQ(WriteMonthlyTotalProblem(report, 0, "Cy", c.box1, months), 1) << c.box1;
        EXPECT_EQ(report, std::string("Record = 1, Payee name = Cy, Box 1 = ") + c.shown +
                              ", Sum of monthly transactions = 10000000000.00, diff = " +
                              (std::string(c.box1) == "1,000" ? "-9999999000.00"
                                                              : "-10000000000.00") +
                              "\r\nThe total in Box 1 does not match the sum of the monthly "
                              "transactions. Error.\r\n")
            << c.box1;
    }
}

TEST(RecordChecks, MonthlyTotalOfTwoMonthsShowsSumAndDifference) {
    std::array<std::string, 12> months{};
    months[0] = "60.00";
    months[1] = "30.00";
    std::string report;
    EXPECT_EQ(WriteMonthlyTotalProblem(report, 2, "Hal", "100.00", months), 1);
    EXPECT_EQ(report,
              "Record = 3, Payee name = Hal, Box 1 = 100.00, Sum of monthly transactions = 90.00, "
              "diff = 10.00\r\n"
              "The total in Box 1 does not match the sum of the monthly transactions. Error.\r\n");
    months[1] = "40.00";
    report.clear();
    EXPECT_EQ(WriteMonthlyTotalProblem(report, 2, "Hal", "100.00", months), 0);
    EXPECT_EQ(report, "");
}

TEST(RecordChecks, MonthlySumOfBoxes5aTo5lIsSigned) {
    const struct {
        const char* december;
        const char* line;
    } cases[] = {
        {"83.36", "Sum of 5a through 5l = 999.99, diff = 0.01"},
        {"83.38", "Sum of 5a through 5l = 1000.01, diff = -0.01"},
    };
    for (const auto& c : cases) {
        std::array<std::string, 12> months{};
        months.fill("83.33"); // 11 x 83.33 = 916.63
        months[11] = c.december;
        std::string report;
        EXPECT_EQ(WriteMonthlySumProblem(report, 0, "Kay", "1000.00", months), 1);
        EXPECT_EQ(report, std::string("Record = 1, Payee name = Kay, Box 1a = 1000.00, ") +
                              c.line +
                              "\r\nThe total in Box 1a does not match the sum of the monthly "
                              "transactions. Error.\r\n");
    }
    std::string report;
    EXPECT_EQ(WriteMonthlySumProblem(report, 0, "Kay", "", std::array<std::string, 12>{}), 0);
    EXPECT_EQ(report, "");
}

} // namespace
