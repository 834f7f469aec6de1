#include "document/FunctionsDate.h"

#include "document/EditBoxText.h"
#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>

namespace {

DateClock& ClockSlot() {
    static DateClock clock;
    return clock;
}

// Years a two-digit year can stand for: 00-49 are 2000-2049, 50-99 are 1950-1999.
int ExpandTwoDigitYear(int yy) {
    constexpr int kCentury = kFirstTwoDigitYear / 100 * 100;
    return yy < kFirstTwoDigitYear % 100 ? kCentury + 100 + yy : kCentury + yy;
}

std::string MmDdYy(const QDate& day, char separator) {
    const std::string year = std::to_string(day.year());
    const std::string yy = year.size() >= 2 ? year.substr(year.size() - 2) : year;
    return FormatTwoDigits(day.month()) + separator + FormatTwoDigits(day.day()) + separator + yy;
}

} // namespace

void SetDateClock(DateClock clock) {
    ClockSlot() = std::move(clock);
}

QDateTime CurrentLocalDateTime() {
    const DateClock& clock = ClockSlot();
    return clock ? clock() : QDateTime::currentDateTime();
}

namespace {
int& RunTaxYearSlot() {
    static int year = 0;
    return year;
}
} // namespace

int NewestTaxYear() {
    // Returns are filed in the first months after their year ends: until July the year
    // being filed is the one before.
    const auto yearOf = [](const QDate& today) {
        return today.month() < 7 ? today.year() - 1 : today.year();
    };
    if (ClockSlot())
        return yearOf(CurrentLocalDateTime().date());
    // The local date costs a look at the time zone; the checks of a large table ask for the
    // year of every record, so it is read again once a second.
    thread_local qint64 readUntil = 0;
    thread_local int year = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now >= readUntil || now < readUntil - 1000) {
        year = yearOf(QDateTime::currentDateTime().date());
        readUntil = now + 1000;
    }
    return year;
}

int SavedPaymentYearOf(std::string_view placeLine, std::string_view yearLine) {
    const int newest = NewestTaxYear();
    const bool hasYear =
        !yearLine.empty() &&
        std::all_of(yearLine.begin(), yearLine.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int year = hasYear ? platform::CAtoi(yearLine) : newest - platform::CAtoi(placeLine);
    return year <= newest && year > newest - kPaymentYearChoices ? year : newest;
}

int SavedTaxYear() {
    SettingsLineReader basics = SettingsLineReader::OpenProgramFile(kTransmitterFileName);
    const std::string place = basics.ReadLine();
    for (int line = 2; line < kTransmitterYearLine; ++line)
        SkipLine(basics);
    return SavedPaymentYearOf(place, basics.ReadLine());
}

int DefaultTaxYear() {
    return RunTaxYearSlot() > 0 ? RunTaxYearSlot() : SavedTaxYear();
}

void SetRunTaxYear(int year) {
    RunTaxYearSlot() = year > 0 ? year : 0;
}

int RunTaxYear() {
    return RunTaxYearSlot();
}

int DefaultTaxYearIndex(const std::vector<std::string>& years, int fallback) {
    const std::string year = std::to_string(DefaultTaxYear());
    for (size_t i = 0; i < years.size(); ++i)
        if (years[i] == year)
            return static_cast<int>(i);
    return fallback;
}

ScopedDateClock::ScopedDateClock(const QDateTime& now) : m_previous(ClockSlot()) {
    SetDateClock([now] { return now; });
}

ScopedDateClock::~ScopedDateClock() {
    SetDateClock(std::move(m_previous));
}

namespace {

// A date typed as most are, "1/5/2024" or "01-05-24", read as the pattern below reads it; false
// for any other text, which the pattern reads.
bool ReadPlainMdy(std::string_view text, int& month, int& day, int& year, size_t& yearDigits) {
    const auto digits = [&text](size_t& at, size_t least, size_t most, int& value) {
        const size_t first = at;
        value = 0;
        while (at < text.size() && at - first < most && text[at] >= '0' && text[at] <= '9')
            value = value * 10 + (text[at++] - '0');
        return at - first >= least;
    };
    size_t at = 0;
    if (!digits(at, 1, 2, month) || at >= text.size() || (text[at] != '/' && text[at] != '-'))
        return false;
    const char separator = text[at++];
    if (!digits(at, 1, 2, day) || at >= text.size() || text[at++] != separator)
        return false;
    const size_t yearFirst = at;
    if (!digits(at, 2, 4, year) || at != text.size())
        return false;
    yearDigits = at - yearFirst;
    return yearDigits != 3;
}

} // namespace

QDate ParseMdyDate(std::string_view text) {
    int plainMonth = 0, plainDay = 0, plainYear = 0;
    size_t yearDigits = 0;
    if (ReadPlainMdy(text, plainMonth, plainDay, plainYear, yearDigits)) {
        if (yearDigits == 2)
            plainYear = ExpandTwoDigitYear(plainYear);
        else if (plainYear < 100)
            return QDate();
        return QDate(plainYear, plainMonth, plainDay);
    }
    // Month, day and year with the same separator twice; a time of day may follow.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\s*([/-])\s*(\d{1,2})\s*\2\s*(\d{4}|\d{2}))"
                       R"((?:\s+\d{1,2}:\d{2}(?::\d{2})?\s*(?:[AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return QDate();
    const int month = match.capturedView(1).toInt();
    const int day = match.capturedView(3).toInt();
    const QStringView yearText = match.capturedView(4);
    int year = yearText.toInt();
    if (yearText.size() == 2)
        year = ExpandTwoDigitYear(year);
    else if (year < 100)
        return QDate();
    return QDate(year, month, day);
}

int DateYear(const QDate& date) {
    return date.isValid() ? date.year() : -1;
}
int DateMonth(const QDate& date) {
    return date.isValid() ? date.month() : -1;
}
int DateDay(const QDate& date) {
    return date.isValid() ? date.day() : -1;
}

std::string FormatTimestamp() {
    return FormatTimestamp(CurrentLocalDateTime());
}

std::string FormatTimestamp(const QDateTime& at) {
    const int hour = at.time().hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return MmDdYy(at.date(), '-') + ' ' + FormatTwoDigits(hour12) +
           FormatTwoDigits(at.time().minute()) + (hour < 12 ? "am" : "pm");
}

std::string FormatTodaySlash() {
    return FormatTodaySlash(CurrentLocalDateTime().date());
}
std::string FormatTodaySlash(const QDate& day) {
    return MmDdYy(day, '/');
}
std::string FormatTodayDash() {
    return FormatTodayDash(CurrentLocalDateTime().date());
}
std::string FormatTodayDash(const QDate& day) {
    return MmDdYy(day, '-');
}

std::string FormatMdyAsYyyymmdd(const std::string& text) {
    if (text.find('/') == std::string::npos)
        return text;
    const std::string digits = FilerDateYyyymmdd(text);
    return digits.empty() ? text : digits;
}

std::string FormatYyyymmddAsMdy(const std::string& text) {
    return FilerDateForCopy(text);
}

std::string FormatMonthTwoDigits(int month) {
    return month >= 1 && month <= 12 ? FormatTwoDigits(month) : std::string("00");
}

std::string FormatDayTwoDigits(int day) {
    if (day <= 0)
        return "00";
    if (day <= 9)
        return FormatTwoDigits(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2i", day);
    return buffer;
}

std::string GetMonthName(int month) {
    static const std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? names[static_cast<size_t>(month - 1)] : "";
}

std::string FormatLongDate(const std::string& text) {
    const QDate date = ReadFilerDate(text);
    if (!date.isValid())
        return text;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %i, %4i", GetMonthName(date.month()).c_str(),
                  date.day(), date.year());
    return buffer;
}

int GetDaysInMonth(const QDate& date) {
    return date.isValid() ? date.daysInMonth() : 0;
}

int DaysBetween(const QDate& a, const QDate& b) {
    if (!a.isValid() || !b.isValid())
        return 0;
    return static_cast<int>(b.daysTo(a));
}

int DaysBetween(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid() || !b.isValid())
        return 0;
    constexpr long long msPerDay = 24LL * 60 * 60 * 1000;
    const long long ms = b.date().daysTo(a.date()) * msPerDay + a.time().msecsSinceStartOfDay() -
                         b.time().msecsSinceStartOfDay();
    return static_cast<int>(ms / msPerDay);
}

int FourDigitYear(std::string_view text) {
    if (text.size() != 4)
        return 0;
    int year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        year = year * 10 + (c - '0');
    }
    return year;
}

std::string PreviousTaxYear(const std::string& year) {
    const int y = FourDigitYear(year);
    return std::to_string(y > 0 ? y - 1 : NewestTaxYear() - 1);
}

std::string NextTaxYear(const std::string& year) {
    const int y = FourDigitYear(year);
    return std::to_string(y > 0 ? y + 1 : NewestTaxYear() + 1);
}
