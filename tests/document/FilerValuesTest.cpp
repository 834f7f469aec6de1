/*
 * Fixes how text typed by a filer is read as amounts, dates, ZIP codes, phone numbers and check
 * marks. Most tests walk a table of typed texts and compare both the verdict and the value taken,
 * so a refused text is checked as closely as an accepted one. Amounts are judged and rounded from
 * their digits, with conversion to a double tested separately. The tests share no state and may
 * run in any order.
 */
#include "document/FilerValues.h"
#include "document/TinRule.h"

#include <gtest/gtest.h>

namespace {

// Commas are taken when they part the whole dollars into groups of three after a first group of
// one to three digits that does not start with 0. So "1,234" is 123400 cents, while "0,500",
// "1234,567" and "1,23" are refused. A loss may be shown by parentheses or by a minus on either
// side of the dollar sign, but not by a minus at the end.
TEST(FilerValues, AmountsTakenAndRefused) {
    // text, cents ("" when the text is no amount), the amount as a four-place text
    const struct {
        const char* text;
        const char* cents;
        const char* fourPlaces;
    } cases[] = {
        {"1234.50", "123450", "1234.5000"},
        {"1,234.50", "123450", "1234.5000"},
        {"$1,234.50", "123450", "1234.5000"},
        {"$ 1,234.50", "123450", "1234.5000"},
        {"12,345,678", "1234567800", "12345678.0000"},
        {"1,234", "123400", "1234.0000"},
        {"(12.00)", "-1200", "-12.0000"},
        {"($12.00)", "-1200", "-12.0000"},
        {"-12", "-1200", "-12.0000"},
        {"-$12", "-1200", "-12.0000"},
        {"$-12", "-1200", "-12.0000"},
        {"+7", "700", "7.0000"},
        {"  33.33 ", "3333", "33.3300"},
        {"0", "0", "0.0000"},
        {"-0.00", "0", "0.0000"},
        {".5", "50", "0.5000"},
        {"12.", "1200", "12.0000"},
        {"007", "700", "7.0000"},
        {"1.005", "101", "1.0050"}, // half a cent rounds up, from the digits as typed
        {"1.004", "100", "1.0040"},
        {"-1.005", "-101", "-1.0050"},
        {"52.375", "5238", "52.3750"},
        {"12,50", "", ""},    // a decimal comma is never guessed at
        {"1.234,50", "", ""}, // nor a dot before a comma
        {"1,23", "", ""},
        {"0,500", "", ""}, // half a dollar written the European way, never 500
        {"0,537", "", ""},
        {"$0,500", "", ""},
        {"-0,500", "", ""},
        {"00,500", "", ""},
        {"01,234", "", ""},
        {"0.500", "50", "0.5000"},
        {"1234,567", "", ""},
        {"1,2345", "", ""},
        {",123", "", ""},
        {"1,,234", "", ""},
        {"1 234.50", "", ""},
        {"12%", "", ""},
        {"1e3", "", ""},
        {"1.2.3", "", ""},
        {"12.00-", "", ""},
        {"$", "", ""},
        {"-", "", ""},
        {"n/a", "", ""},
        {"(12", "", ""},
        {"--12", "", ""},
    };
    for (const auto& c : cases) {
        FilerAmount amount;
        const AmountReading reading = ReadFilerAmount(c.text, &amount);
        if (*c.cents == '\0') {
            EXPECT_EQ(reading, AmountReading::NotAnAmount) << c.text;
            // The text form reports a refusal as an empty string, so a caller can tell it from a
            // real zero, which gives "0.00".
            EXPECT_EQ(FilerAmountText(c.text, 2), "") << c.text;
            // A refused row has no amount to compare, so the checks below do not apply to it.
            continue;
        }
        ASSERT_EQ(reading, AmountReading::Amount) << c.text;
        // Rounding through a double would fail here: the double nearest to 1.005 lies just below
        // it and would give 100 cents, not 101.
        EXPECT_EQ(std::to_string(amount.Cents()), c.cents) << c.text;
        EXPECT_EQ(FilerAmountText(c.text, 4), c.fourPlaces) << c.text;
    }
    // Blank is a verdict of its own, apart from a refused text, and the amount pointer may be left
    // out when the verdict is all that is wanted.
    for (const char* blank : {"", "   ", "\t\r\n"})
        EXPECT_EQ(ReadFilerAmount(blank), AmountReading::Blank) << '"' << blank << '"';
}

TEST(FilerValues, AmountsRoundHalfAwayFromZeroToAnyPlace) {
    const struct {
        const char* text;
        int decimals;
        long long expected;
    } cases[] = {{"4.5", 0, 5},   {"2.5", 0, 3},     {"0.4", 0, 0},
                 {"-2.5", 0, -3}, {"1,250.000", 0, 1250}, {"0.125", 2, 13}};
    for (const auto& c : cases) {
        FilerAmount amount;
        ASSERT_EQ(ReadFilerAmount(c.text, &amount), AmountReading::Amount) << c.text;
        // The result counts units of the last place kept: "0.125" to two places is 13 hundredths,
        // and "-2.5" to none is -3.
        EXPECT_EQ(amount.Rounded(c.decimals), c.expected) << c.text;
    }
    FilerAmount huge;
    ASSERT_EQ(ReadFilerAmount("99999999999999999999999", &huge), AmountReading::Amount);
    // In cents this number is beyond a 64-bit integer. The exact result is left open, but it must
    // not wrap round to a negative or become zero.
    EXPECT_GT(huge.Cents(), 0);
    // The amount's text keeps every digit typed, however long.
    const struct {
        const char* text;
        int decimals;
        const char* expected;
    } texts[] = {{"123456789012345678901", 2, "123456789012345678901.00"},
                 {"-99999999999999999999.995", 2, "-100000000000000000000.00"},
                 {"9.995", 2, "10.00"},
                 {"0.005", 2, "0.01"},
                 {"-0.004", 2, "0.00"},
                 {"-0.005", 2, "-0.01"},
                 {"2.5", 0, "3"},
                 {"0.4", 0, "0"},
                 {"1,250.000", 0, "1250"},
                 {"-.5", 4, "-0.5000"},
                 {"007", 2, "7.00"}};
    // A carry may run through the whole number and lengthen it: 99999999999999999999.995 becomes a
    // 1 followed by twenty zeros. The minus is dropped when nothing but zeros remains, so "-0.004"
    // gives "0.00" while "-0.005" gives "-0.01".
    for (const auto& t : texts)
        EXPECT_EQ(FilerAmountText(t.text, t.decimals), t.expected) << t.text;
    // The parts are the minus flag, the whole digits and the digits after the point, so "5" means
    // five tenths.
    const FilerAmount loss{true, "1234", "5"};
    EXPECT_DOUBLE_EQ(loss.Value(), -1234.5);
}

// An amount's value is the double nearest to its digits, however many it has.
TEST(FilerValues, AnAmountsValueIsTheNearestDoubleToItsDigits) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1,234.56", 1234.56},
                 {"33.33", 33.33},
                 {"0.1", 0.1},
                 {"(1,000.10)", -1000.10},
                 {"-$0.05", -0.05},
                 {"123456789012345", 123456789012345.0},
                 {"12345678901234.5", 12345678901234.5},
                 {"0.000000000000001", 0.000000000000001},
                 {"1234567890123456", 1234567890123456.0},
                 {"0.30000000000000004", 0.30000000000000004},
                 {"98765432109876543210.123", 98765432109876543210.123},
                 {"-0.00", 0.0}};
    for (const auto& c : cases) {
        FilerAmount amount;
        ASSERT_EQ(ReadFilerAmount(c.text, &amount), AmountReading::Amount) << c.text;
        // The comparison is exact on purpose. EXPECT_DOUBLE_EQ allows a few units in the last
        // place and would let a value next to the nearest double pass. Since -0.0 equals 0.0, the
        // last row does not check the sign of zero.
        EXPECT_EQ(amount.Value(), c.value) << c.text;
    }
}

// An amount field holds 12 positions of cents; a loss gives one of them to its "-".
TEST(FilerValues, AmountsThatFitTheFilesFieldAndThatDoNot) {
    // The width is judged after rounding to cents. 9999999999.994 gives 999999999999, twelve
    // digits, but .995 carries to 1000000000000, thirteen. A loss of 1000000000.00 already has
    // twelve digits, and its minus makes thirteen.
    const struct {
        const char* text;
        bool fits;
    } cases[] = {{"9,999,999,999.99", true},  {"9999999999.994", true},
                 {"9999999999.995", false},   {"10000000000", false},
                 {"-999999999.99", true},     {"-1000000000.00", false},
                 {"1e20", false},             {"100000000000000000000", false},
                 {"999999999999999999999999999999", false}, {"0", true}};
    for (const auto& c : cases) {
        FilerAmount amount;
        if (ReadFilerAmount(c.text, &amount) != AmountReading::Amount) {
            // "1e20" ends here, as the reader refuses exponents, so its row has to say that it
            // does not fit.
            EXPECT_FALSE(c.fits) << c.text << " is no amount at all";
            continue;
        }
        EXPECT_EQ(AmountFitsField(amount), c.fits) << c.text;
    }
}

// Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. Both separators must be the same,
// a time after the date is ignored, and a day the calendar lacks, such as 2/30, is refused.
TEST(FilerValues, DatesTakenAndRefused) {
    // text, the file's YYYYMMDD ("" when no date), what a copy shows
    const struct {
        const char* text;
        const char* file;
        const char* copy;
    } cases[] = {
        {"1/5/2023", "20230105", "01/05/2023"},
        {"01/05/23", "20230105", "01/05/2023"},
        {"1/5/23", "20230105", "01/05/2023"},
        {"1-5-2023", "20230105", "01/05/2023"},
        {"2023-01-05", "20230105", "01/05/2023"},
        {"20230105", "20230105", "01/05/2023"},
        {" 12/31/1999 ", "19991231", "12/31/1999"},
        {"1/5/2023 10:30 AM", "20230105", "01/05/2023"},
        {"2/29/2024", "20240229", "02/29/2024"},
        {"1/5/49", "20490105", "01/05/2049"},
        {"1/5/50", "19500105", "01/05/1950"},
        {"Jan 5 2023", "", "Jan 5 2023"},
        {"13/01/2023", "", "13/01/2023"},
        {"2/30/2023", "", "2/30/2023"},
        {"1/5-2023", "", "1/5-2023"},
        {"20231305", "", "20231305"},
        {"00230105", "", "00230105"},
        {"1/5/0023", "", "1/5/0023"},
        {"2023/01/05", "", "2023/01/05"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilerDateYyyymmdd(c.text), c.file) << c.text;
        // A text that is no date is shown on the copy just as typed, so the entry is not lost from
        // view.
        EXPECT_EQ(FilerDateForCopy(c.text), c.copy) << c.text;
    }
}

TEST(FilerValues, ZipCodes) {
    // The verdict and the digits are separate answers. "4321-51234" yields nine digits, yet its
    // dash is in the wrong place, so it is no US ZIP. With a letter O in it, "021O8" comes back
    // unchanged instead of shrinking to four digits.
    const struct {
        const char* text;
        bool us;
        const char* digits;
    } cases[] = {
        {"43215", true, "43215"},         {"43215-1234", true, "432151234"},
        {"432151234", true, "432151234"}, {"43215 1234", true, "432151234"},
        {" 02108 ", true, "02108"},       {"21081001", false, "21081001"},
        {"4321", false, "4321"},          {"432156", false, "432156"},
        {"021O8", false, "021O8"},        {"43215-123", false, "43215123"},
        {"4321-51234", false, "432151234"}, {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUsZip(c.text), c.us) << c.text;
        EXPECT_EQ(ZipDigits(c.text), c.digits) << c.text;
    }
    const struct {
        const char* stored;
        const char* zip;
    } numbers[] = {{"501", "00501"},       {"2108", "02108"},         {"43215", "43215"},
                   {"6011234", "006011234"}, {"21081001", "021081001"}, {"432151234", "432151234"},
                   {"12", "12"},           {"021O8", "021O8"}};
    // A ZIP kept as a number loses its leading zeros. Three or four digits are filled up to five,
    // and seven or eight to nine, so "501" becomes "00501". Two digits, or a text with a letter,
    // are left alone.
    for (const auto& n : numbers)
        EXPECT_EQ(ZipWithLostZeros(n.stored), n.zip) << n.stored;
}

TEST(FilerValues, PhonesAndCheckMarks) {
    // The mark of an extension is read, not counted as letters; any other word is.
    const struct {
        // An "x" or "ext" in either case counts as the mark when it follows the number and digits
        // come after it. With no digits after it, placed before the number, or spelled out as
        // "extension", it counts as letters. The digits are gathered in either case, so the flag
        // is what tells a caller that something else was typed.
        const char* typed;
        const char* digits;
        bool hadLetters;
    } phones[] = {
        {"(617) 555-0100 x12", "617555010012", false},
        {"+1 617.555.0100", "16175550100", false},
        {"503-555-0142 ext 210", "5035550142210", false},
        {"503-555-0142 ext. 210", "5035550142210", false},
        {"503-555-0142 EXT.210", "5035550142210", false},
        {"503-555-0142 Ext 210", "5035550142210", false},
        {"503-555-0142 X210", "5035550142210", false},
        {"503-555-0142x 210", "5035550142210", false},
        {"617-555-CALL", "617555", true},
        {"617-555-XXXX", "617555", true},
        {"503-555-0142 extension 210", "5035550142210", true},
        {"503-555-0142 ext", "5035550142", true},
        {"x210 503-555-0142", "2105035550142", true},
        {"503-555-0142 ext 210 Bob", "5035550142210", true},
    };
    for (const auto& p : phones) {
        const FilerPhone phone = ReadFilerPhone(p.typed);
        EXPECT_EQ(phone.digits, p.digits) << p.typed;
        EXPECT_EQ(phone.hadLetters, p.hadLetters) << p.typed;
    }

    // A number other than zero is a check, so "2" and "-1" pass here, while "0.0" below counts as
    // unchecked.
    for (const char* checked : {"X", "x ", "YES", "yes", "Y", "TRUE", " true ", "1", "2", "-1"})
        EXPECT_EQ(ReadCheckMark(checked), MarkReading::Checked) << checked;
    for (const char* unchecked : {"", " ", "N", "no", "FALSE", "False", "0", "0.0"})
        EXPECT_EQ(ReadCheckMark(unchecked), MarkReading::Unchecked) << unchecked;
    // These get a third verdict, so an unclear entry is not quietly taken as unchecked.
    for (const char* neither : {"maybe", "OK", "$1", "12,50", "-"})
        EXPECT_EQ(ReadCheckMark(neither), MarkReading::NotAMark) << neither;
}

// A date kept in three boxes is read as that one date, by the rule of a date typed whole.
TEST(FilerValues, DatesInThreeBoxes) {
    // The year box needs exactly four digits: "25" is refused here, though a date typed whole may
    // have a two-digit year. Each box must hold a plain number, so "1/5" in the month box does not
    // pass as a month.
    const struct {
        const char* month;
        const char* day;
        const char* year;
        const char* file; // "" when the three are no date
    } cases[] = {
        {"1", "5", "2023", "20230105"},
        {"01", "05", "2023", "20230105"},
        {" 3 ", "7", "2025", "20250307"},
        {"2", "29", "2024", "20240229"},
        {"3", "7", "25", ""},
        {"2", "31", "2025", ""},
        {"4", "31", "2025", ""},
        {"2", "29", "2025", ""},
        {"13", "1", "2025", ""},
        {"0", "5", "2025", ""},
        {"1", "5", "", ""},
        {"", "5", "2025", ""},
        {"1", "5", "202", ""},
        {"1", "5", "20255", ""},
        {"1/5", "5", "2025", ""},
        {"1", "5a", "2025", ""},
        {"-1", "5", "2025", ""},
    };
    for (const auto& c : cases) {
        const QDate date = ReadFilerDate(c.month, c.day, c.year);
        // An invalid date is turned into the table's empty string here, so DateYyyymmdd is called
        // for real dates alone.
        EXPECT_EQ(date.isValid() ? DateYyyymmdd(date) : std::string(), c.file)
            << c.month << "/" << c.day << "/" << c.year;
    }
}

// A no-break space (0xA0, as word processors and web pages put it) is a blank to every reader.
TEST(FilerValues, ANoBreakSpaceIsABlank) {
    // The byte stands in a string of its own because a hex escape takes in every hex digit that
    // follows: written straight before "1", it would become one longer escape.
    const std::string nb = "\xA0";
    FilerAmount amount;
    ASSERT_EQ(ReadFilerAmount(nb + "$" + nb + "1,234.50" + nb, &amount), AmountReading::Amount);
    EXPECT_EQ(amount.Cents(), 123450);
    EXPECT_EQ(ReadFilerAmount(nb), AmountReading::Blank);
    // Within the digits it splits the amount just as an ordinary space does, so it is not skipped
    // there.
    EXPECT_EQ(ReadFilerAmount("1" + nb + "234"), AmountReading::NotAnAmount);
    EXPECT_EQ(FilerDateYyyymmdd(nb + "1/5/2023" + nb), "20230105");
    EXPECT_TRUE(ReadFilerDate(nb + "1", "5" + nb, "2023").isValid());
    EXPECT_TRUE(IsUsZip(nb + "43215" + nb));
    EXPECT_TRUE(IsUsZip("43215" + nb + "1234"));
    EXPECT_EQ(ZipDigits(nb + "43215" + nb + "1234"), "432151234");
    const FilerPhone phone = ReadFilerPhone(nb + "617" + nb + "555" + nb + "0100");
    EXPECT_EQ(phone.digits, "6175550100");
    EXPECT_FALSE(phone.hadLetters);
    EXPECT_EQ(ReadCheckMark(nb + "X" + nb), MarkReading::Checked);
    EXPECT_EQ(ReadCheckMark(nb), MarkReading::Unchecked);
    EXPECT_EQ(ClassifyTin(nb + "412-34-5678" + nb), kTinGood);
    // Blanks around the number are dropped, but one between its digits counts as a space and
    // changes the verdict.
    EXPECT_EQ(ClassifyTin("412" + nb + "34" + nb + "5678"), kTinLetterOrSpace);
    EXPECT_EQ(NormalizeTin(nb + "412345678"), "412345678");
    // A blank entry still comes back nine characters wide, as spaces.
    EXPECT_EQ(NormalizeTin(nb), "         ");
}

} // namespace
