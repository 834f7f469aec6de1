/*
 * Checks how month/day/year text is read, how dates are written out and how days are counted,
 * against fixed results. Text that can't be read as a date is handed back as it came by the
 * formatting functions, while ParseMdyDate answers with an invalid QDate. The functions that use
 * the current time are checked under a ScopedDateClock, which replaces the clock until its block
 * ends.
 */
#include "document/FunctionsDate.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

QDateTime At(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

TEST(FunctionsDate, TimestampUsesTwelveHourClock) {
    // Hour 0 is written as 12am and hour 12 as 12pm; later hours lose 12, so 14:05 becomes
    // "0205pm". Hour and minute have two digits each and no colon.
    const struct {
        int hour, minute;
        const char* expected;
    } cases[] = {{0, 30, "03-07-25 1230am"},  {12, 0, "03-07-25 1200pm"},
                 {23, 59, "03-07-25 1159pm"}, {9, 5, "03-07-25 0905am"},
                 {14, 5, "03-07-25 0205pm"},  {1, 0, "03-07-25 0100am"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatTimestamp(At(2025, 3, 7, c.hour, c.minute)), c.expected) << c.hour;
}

TEST(FunctionsDate, NowComesFromTheInstalledClock) {
    {
        // The inner block ends this clock's life before the next one is installed.
        const ScopedDateClock clock(At(2030, 1, 1, 0, 30));
        EXPECT_EQ(FormatTimestamp(), "01-01-30 1230am");
        EXPECT_EQ(FormatTodaySlash(), "01/01/30");
        EXPECT_EQ(FormatTodayDash(), "01-01-30");
    }
    {
        const ScopedDateClock clock(At(2005, 11, 9, 8, 0));
        EXPECT_EQ(FormatTodaySlash(), "11/09/05");
        EXPECT_EQ(FormatTodayDash(), "11-09-05");
    }
    // Without a clock of its own the system clock answers again.
    EXPECT_EQ(FormatTodaySlash(), FormatTodaySlash(QDate::currentDate()));
}

TEST(FunctionsDate, MdyBecomesYyyymmdd) {
    // Years of two digits split at 50: 49 becomes 2049 and 50 becomes 1950. Blanks around the text
    // and a time after the date are ignored.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1/2/2025", "20250102"},
        {"01/02/2025", "20250102"},
        {" 12/31/2024 ", "20241231"},
        {"1/2/25", "20250102"},
        {"1/2/49", "20490102"},
        {"1/2/50", "19500102"},
        {"3/7/2025 10:30 AM", "20250307"},
        {"2/29/2024", "20240229"},
        // Not month/day/year text: returned as it came.
        {"2025-01-02", "2025-01-02"},
        {"20250102", "20250102"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMdyAsYyyymmdd(c.text), c.expected) << c.text;
}

TEST(FunctionsDate, UnreadableDateStaysRecognisablyInvalid) {
    // Such texts must not turn into "  -10000", which later checks took for a date. A year of
    // three digits is no year, however the date is read.
    for (const char* text : {"13/2/2025", "2/30/2025", "2/29/2025", "31/12/2025", "abc/def", "1/2",
                             "1/2/2025/7", "1/2/025", "1/5/202", "01-05-202", "/"}) {
        EXPECT_EQ(FormatMdyAsYyyymmdd(text), text) << text;
        // The parser has to refuse what the formatter returned unchanged: "2/29/2025" has the
        // right shape, but 2025 is no leap year.
        EXPECT_FALSE(ParseMdyDate(text).isValid()) << text;
    }
}

TEST(FunctionsDate, ParsingIgnoresTheUserLocale) {
    // The default locale belongs to the whole process, so it is put back for later tests. The
    // checks between are EXPECT, which go on after a failure, so the restore is still reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatMdyAsYyyymmdd("1/2/2025"), "20250102");
    EXPECT_EQ(FormatLongDate("3/7/2025"), "March 7, 2025");
    QLocale::setDefault(saved);
}

TEST(FunctionsDate, SettingsFileDatesParseWithDashes) {
    // The settings files hold dates as "%2i-%2i-%4i".
    EXPECT_EQ(ParseMdyDate(" 3- 7-2025"), QDate(2025, 3, 7));
    EXPECT_EQ(ParseMdyDate("12-31-1999"), QDate(1999, 12, 31));
    // Both separators must be the same character.
    EXPECT_FALSE(ParseMdyDate("3-7/2025").isValid());
    // An invalid date gives -1 for every part, a value no real month or day can have.
    EXPECT_EQ(DateYear(QDate()), -1);
    EXPECT_EQ(DateMonth(QDate()), -1);
    EXPECT_EQ(DateDay(QDate()), -1);
}

// A copy shows a date from its reading, never cut up by length: every form the entry takes as
// MM/DD/YYYY, any other text as typed.
TEST(FunctionsDate, YyyymmddBecomesMdy) {
    // Four spellings of one day must agree, the two-digit year 25 being read as 2025.
    for (const char* date : {"20250102", "1/2/2025", "01/02/25", "2025-01-02"})
        EXPECT_EQ(FormatYyyymmddAsMdy(date), "01/02/2025") << date;
    // Seven or nine digits are no date, nor are eight digits whose month is 13.
    for (const char* other : {"2025010", "202501021", "ABCDEFGH", "20251302", "5//23/01/0", ""})
        EXPECT_EQ(FormatYyyymmddAsMdy(other), other);
}

TEST(FunctionsDate, TwoDigitPartsAndMonthNames) {
    EXPECT_EQ(FormatDayTwoDigits(31), "31");
    EXPECT_EQ(FormatDayTwoDigits(10), "10");
    EXPECT_EQ(FormatDayTwoDigits(9), "09");
    EXPECT_EQ(FormatDayTwoDigits(0), "00");
    // A negative day becomes "00", where FormatTwoDigits would put a zero before the sign.
    EXPECT_EQ(FormatDayTwoDigits(-4), "00");
    EXPECT_EQ(FormatMonthTwoDigits(1), "01");
    EXPECT_EQ(FormatMonthTwoDigits(12), "12");
    EXPECT_EQ(FormatMonthTwoDigits(13), "00");
    EXPECT_EQ(FormatMonthTwoDigits(0), "00");
    EXPECT_EQ(GetMonthName(1), "January");
    EXPECT_EQ(GetMonthName(12), "December");
    EXPECT_EQ(GetMonthName(0), "");
    EXPECT_EQ(GetMonthName(13), "");
}

TEST(FunctionsDate, LongDate) {
    EXPECT_EQ(FormatLongDate("3/7/2025"), "March 7, 2025");
    EXPECT_EQ(FormatLongDate("12/25/99"), "December 25, 1999");
    EXPECT_EQ(FormatLongDate("not a date"), "not a date");
}

TEST(FunctionsDate, DaysInMonth) {
    EXPECT_EQ(GetDaysInMonth(QDate(2024, 2, 10)), 29);
    EXPECT_EQ(GetDaysInMonth(QDate(2025, 2, 1)), 28);
    EXPECT_EQ(GetDaysInMonth(QDate(2025, 4, 30)), 30);
    EXPECT_EQ(GetDaysInMonth(QDate(2025, 12, 1)), 31);
    // 1900 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(GetDaysInMonth(QDate(1900, 2, 1)), 28);
    EXPECT_EQ(GetDaysInMonth(QDate()), 0);
}

TEST(FunctionsDate, DaysBetweenTruncatesTowardZero) {
    // The result is the first date minus the second, positive when the first is later.
    EXPECT_EQ(DaysBetween(QDate(2025, 3, 2), QDate(2025, 3, 1)), 1);
    EXPECT_EQ(DaysBetween(QDate(2025, 3, 1), QDate(2025, 3, 2)), -1);
    EXPECT_EQ(DaysBetween(QDate(1899, 12, 31), QDate(1899, 12, 29)), 2);
    EXPECT_EQ(DaysBetween(QDate(2025, 1, 1), QDate(2024, 1, 1)), 366);
    // Three quarters of a day either way is no whole day.
    EXPECT_EQ(DaysBetween(At(2025, 3, 2, 6, 0), At(2025, 3, 1, 12, 0)), 0);
    EXPECT_EQ(DaysBetween(At(2025, 3, 1, 12, 0), At(2025, 3, 2, 6, 0)), 0);
    EXPECT_EQ(DaysBetween(At(2025, 3, 3, 6, 0), At(2025, 3, 1, 12, 0)), 1);
    // The gap is 42 hours, or 1.75 days; rounding down would give -2, cutting toward zero gives
    // -1.
    EXPECT_EQ(DaysBetween(At(2025, 3, 1, 12, 0), At(2025, 3, 3, 6, 0)), -1);
    // An invalid date gives 0, the same answer as two equal dates, so callers must check validity
    // themselves.
    EXPECT_EQ(DaysBetween(QDate(), QDate(2025, 3, 1)), 0);
}

} // namespace
