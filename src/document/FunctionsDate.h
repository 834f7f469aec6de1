#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Date texts of the program: timestamps for notes and reports, today's date, and the
// conversion between month/day/year texts and the YYYYMMDD digits of the electronic file.
//
// Dates typed or imported as text are always read month/day/year, never in the user's
// locale: M/D/YYYY or M/D/YY, with "/" (or "-", as the settings files write them) between
// the parts, blanks allowed around each part and an optional time of day after the date,
// which is ignored. A two-digit year 00-49 means 2000-2049 and 50-99 means 1950-1999.

// The clock that "now" and "today" read; the local system clock unless a test installs one.
using DateClock = std::function<QDateTime()>;
// Installs a clock; an empty function restores the system clock.
void SetDateClock(DateClock clock);
QDateTime CurrentLocalDateTime();

// Installs a fixed "now" for the lifetime of the object, then puts the previous clock back.
class ScopedDateClock {
public:
    explicit ScopedDateClock(const QDateTime& now);
    ~ScopedDateClock();
    ScopedDateClock(const ScopedDateClock&) = delete;
    ScopedDateClock& operator=(const ScopedDateClock&) = delete;

private:
    DateClock m_previous;
};

// The tax year every year list starts from: the clock's year from July on, the year before
// until then (the filing season of the year before).
int NewestTaxYear();
// The transmitter data beside the program. Its first line keeps the payment year the filer
// chose as its place among the kPaymentYearChoices newest tax years (0 the newest), which is
// all that earlier versions read; line kTransmitterYearLine keeps the year itself, so that the
// choice stays the same year when the list moves on 1 July. A file written before that line
// was kept is read by its place in today's list.
inline const QString kTransmitterFileName = QStringLiteral("fire basics.txt");
inline constexpr int kPaymentYearChoices = 6;
inline constexpr int kTransmitterYearLine = 18;
// The payment year that the first line and the year line (empty when the file has none) keep:
// the year line's year, else the place's year; the newest tax year when that year is not
// among today's choices.
int SavedPaymentYearOf(std::string_view placeLine, std::string_view yearLine);
// The payment year kept with the transmitter data; the newest tax year while none is kept.
int SavedTaxYear();
// The tax year every output and dialog starts with: the year the user last picked in this run
// (a FIRE file's payment year, a print or PDF run's year, a payment year chosen with the
// transmitter data), else the saved payment year.
int DefaultTaxYear();
// Remembers a year the user picked for the other outputs of this run; 0 forgets it.
void SetRunTaxYear(int year);
// The year picked in this run, or 0.
int RunTaxYear();
// The place of the default tax year in a list of year texts; `fallback` when it is not listed.
int DefaultTaxYearIndex(const std::vector<std::string>& years, int fallback);

// The hundred years a two-digit year stands for: the years whose dates a filer's form can mean.
inline constexpr int kFirstTwoDigitYear = 1950;
inline constexpr int kLastTwoDigitYear = 2049;

// Parses a month/day/year text as described above; an invalid date when it is none.
QDate ParseMdyDate(std::string_view text);
// Year, month and day of a date; -1 each for an invalid date.
int DateYear(const QDate& date);
int DateMonth(const QDate& date);
int DateDay(const QDate& date);

// MM-DD-YY HHMMam/pm of now (or of the given moment).
std::string FormatTimestamp();
std::string FormatTimestamp(const QDateTime& at);
// Today (or the given day) as MM/DD/YY and MM-DD-YY.
std::string FormatTodaySlash();
std::string FormatTodaySlash(const QDate& day);
std::string FormatTodayDash();
std::string FormatTodayDash(const QDate& day);

// A text holding "/" becomes YYYYMMDD as the electronic file holds it (FilerDateYyyymmdd); any
// other text, and a text holding "/" that is no date, comes back unchanged (so an unreadable
// date never passes as eight digits).
std::string FormatMdyAsYyyymmdd(const std::string& text);
// A date in any form the entry takes ("1/5/2023", "2023-01-05", "20230105") as a copy shows it,
// MM/DD/YYYY (FilerDateForCopy); a text that is no date comes back unchanged, never cut up.
std::string FormatYyyymmddAsMdy(const std::string& text);
std::string FormatMonthTwoDigits(int month);
std::string FormatDayTwoDigits(int day);
// "January" to "December"; empty for any other number.
std::string GetMonthName(int month);
// "March 7, 2025" of a date in any form the entry takes; a text that is no date comes back
// unchanged.
std::string FormatLongDate(const std::string& text);
// 28 to 31; 0 for an invalid date.
int GetDaysInMonth(const QDate& date);
// Whole days from b to a (a minus b), the fraction dropped toward zero; 0 when either is
// invalid. Times of day count as clock time, without daylight-saving shifts.
int DaysBetween(const QDate& a, const QDate& b);
int DaysBetween(const QDateTime& a, const QDateTime& b);

// The year a text of four digits names ("2024" is 2024); 0 for any other text, "0000" too.
int FourDigitYear(std::string_view text);

// The year before and after a four-digit year text; for any other text, the year before and
// after the newest tax year.
std::string PreviousTaxYear(const std::string& year);
std::string NextTaxYear(const std::string& year);
