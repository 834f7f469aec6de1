#include "document/FilerValues.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr char kNoBreakSpace = '\xA0';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kTrimWhiteSpace), text.size()));
}

// The whole part: digits, with commas only between groups of three ("1,234", never "1,23"
// or "1234,567"), the first group not led by a zero ("0,500" is half a dollar written the
// European way, never 500). Consumes what it reads; false when a comma stands anywhere else.
bool ReadWholeDigits(std::string_view& text, std::string* digits) {
    size_t group = 0;
    bool grouped = false;
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c)) {
            *digits += c;
            ++group;
        } else if (c == ',') {
            if (group == 0 || (grouped ? group != 3 : group > 3 || digits->front() == '0'))
                return false;
            grouped = true;
            group = 0;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    return !grouped || group == 3;
}

} // namespace

long long FilerAmount::Rounded(int decimals) const {
    constexpr long long kLimit = LLONG_MAX / 100;
    long long value = 0;
    for (const char c : whole) {
        if (value > kLimit)
            return negative ? -LLONG_MAX : LLONG_MAX;
        value = value * 10 + (c - '0');
    }
    for (int i = 0; i < decimals; ++i) {
        if (value > kLimit)
            return negative ? -LLONG_MAX : LLONG_MAX;
        value = value * 10 + (static_cast<size_t>(i) < fraction.size() ? fraction[i] - '0' : 0);
    }
    if (static_cast<size_t>(decimals) < fraction.size() && fraction[decimals] >= '5')
        ++value;
    return negative ? -value : value;
}

double FilerAmount::Value() const {
    constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double value = 0;
    if (whole.size() + fraction.size() < std::size(kTens)) {
        // Most amounts: their digits and the power of ten are exact doubles, and the one
        // division rounds as reading the decimal text does.
        long long units = 0;
        for (const char c : whole)
            units = units * 10 + (c - '0');
        for (const char c : fraction)
            units = units * 10 + (c - '0');
        value = static_cast<double>(units) / kTens[fraction.size()];
    } else {
        value = platform::CAtof((whole.empty() ? std::string("0") : whole) + '.' + fraction + '0');
    }
    return negative && value != 0 ? -value : value;
}

bool FilerAmount::IsZero() const {
    return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
}

bool AmountFitsField(const FilerAmount& amount, int width, int decimals) {
    // Counted on the digits, not the rounded units, so no amount is too long to judge.
    const size_t room = static_cast<size_t>(std::max(width - (amount.negative ? 1 : 0), 0));
    if (amount.whole.size() + static_cast<size_t>(decimals) < room)
        return true;
    const long long units = amount.Rounded(decimals);
    if (units == LLONG_MAX || units == -LLONG_MAX)
        return false;
    const unsigned long long magnitude =
        units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    return std::to_string(magnitude).size() <= room;
}

AmountReading ReadFilerAmount(std::string_view text, FilerAmount* amount) {
    std::string_view rest = TrimView(text);
    if (rest.empty())
        return AmountReading::Blank;
    FilerAmount read;
    bool bracketed = false;
    if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
        bracketed = true;
        read.negative = true;
        rest = TrimView(rest.substr(1, rest.size() - 2));
    }
    auto sign = [&] {
        if (!bracketed && !rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
            read.negative = rest.front() == '-';
            rest.remove_prefix(1);
            return true;
        }
        return false;
    };
    // "-$12", "$-12" and "$ 12" are all typed.
    const bool signed_ = sign();
    if (!rest.empty() && rest.front() == '$') {
        rest.remove_prefix(1);
        SkipBlanks(rest);
        if (!signed_)
            sign();
    }
    if (!ReadWholeDigits(rest, &read.whole))
        return AmountReading::NotAnAmount;
    const bool hadWhole = !read.whole.empty();
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        size_t digits = 0;
        while (digits < rest.size() && IsDigit(rest[digits]))
            ++digits;
        read.fraction.assign(rest.data(), digits);
        rest.remove_prefix(digits);
    }
    if (!rest.empty() || (!hadWhole && read.fraction.empty()))
        return AmountReading::NotAnAmount;
    read.whole.erase(0, std::min(read.whole.find_first_not_of('0'), read.whole.size()));
    if (amount)
        *amount = std::move(read);
    return AmountReading::Amount;
}

std::string FilerAmountText(std::string_view text, int decimals) {
    FilerAmount amount;
    if (ReadFilerAmount(text, &amount) != AmountReading::Amount)
        return std::string();
    // Rounded on the digits themselves: an amount of any length keeps the digits typed.
    const size_t places = static_cast<size_t>(std::max(decimals, 0));
    std::string fraction = amount.fraction;
    if (fraction.size() < places + 1)
        fraction.resize(places + 1, '0');
    std::string digits = amount.whole + fraction.substr(0, places);
    if (fraction[places] >= '5') {
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0)
            digits.insert(0, 1, '1');
        else
            ++digits[at - 1];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, 1, '.');
    return (amount.negative && !zero ? "-" : "") + digits;
}

std::string UnitsText(long long units, int decimals) {
    const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    char digits[24];
    const size_t count =
        static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const size_t places = decimals > 0 ? static_cast<size_t>(decimals) : 0;
    const size_t whole = count > places ? count - places : 0;
    const size_t sign = units < 0 ? 1 : 0;
    // Laid out in place at its length, over zeros: every amount read passes here.
    std::string text(sign + std::max<size_t>(whole, 1) + (places > 0 ? places + 1 : 0), '0');
    if (sign)
        text[0] = '-';
    std::memcpy(text.data() + sign, digits, whole);
    if (places > 0) {
        char* const fraction = text.data() + text.size() - places;
        fraction[-1] = '.';
        std::memcpy(fraction + places - (count - whole), digits + whole, count - whole);
    }
    return text;
}

QDate ReadFilerDate(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    const auto digitsAt = [&](size_t first, size_t count) {
        return std::all_of(trimmed.begin() + static_cast<std::ptrdiff_t>(first),
                           trimmed.begin() + static_cast<std::ptrdiff_t>(first + count), IsDigit);
    };
    const auto number = [&](size_t first, size_t count) {
        int value = 0;
        for (size_t i = first; i < first + count; ++i)
            value = value * 10 + (trimmed[i] - '0');
        return value;
    };
    QDate date;
    if (trimmed.size() == 8 && digitsAt(0, 8))
        date = QDate(number(0, 4), number(4, 2), number(6, 2));
    else if (trimmed.size() == 10 && trimmed[4] == '-' && trimmed[7] == '-' && digitsAt(0, 4) &&
             digitsAt(5, 2) && digitsAt(8, 2))
        date = QDate(number(0, 4), number(5, 2), number(8, 2));
    else
        date = ParseMdyDate(trimmed);
    if (!date.isValid() || date.year() < 1000)
        return QDate();
    return date;
}

QDate ReadFilerDate(std::string_view month, std::string_view day, std::string_view year) {
    const auto digits = [](std::string_view part, size_t least, size_t most) {
        part = TrimView(part);
        return part.size() >= least && part.size() <= most &&
                       std::all_of(part.begin(), part.end(), IsDigit)
                   ? std::string(part)
                   : std::string();
    };
    const std::string m = digits(month, 1, 2), d = digits(day, 1, 2), y = digits(year, 4, 4);
    if (m.empty() || d.empty() || y.empty())
        return QDate();
    return ReadFilerDate(m + '/' + d + '/' + y);
}

std::string FilerDateYyyymmdd(std::string_view text) {
    const QDate date = ReadFilerDate(text);
    return date.isValid() ? DateYyyymmdd(date) : std::string();
}

std::string DateYyyymmdd(const QDate& date) {
    const int year = date.year(), month = date.month(), day = date.day();
    if (year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        // The digits of a date of the file, without a format read for each.
        std::string text(8, '0');
        int value = year * 10000 + month * 100 + day;
        for (size_t i = 8; i-- > 0; value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
        return text;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year(), date.month(), date.day());
    return buffer;
}

std::string FilerDateForCopy(std::string_view text) {
    const QDate date = ReadFilerDate(text);
    if (!date.isValid())
        return std::string(text);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.month(), date.day(), date.year());
    return buffer;
}

std::string ZipDigits(std::string_view text) {
    std::string digits;
    for (const char c : TrimView(text))
        if (c != '-' && c != ' ' && c != kNoBreakSpace)
            digits += c;
    return digits;
}

bool IsUsZip(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), IsDigit);
    };
    if (trimmed.size() == 5 || trimmed.size() == 9)
        return allDigits(trimmed);
    // ZIP+4 written with its hyphen or a blank.
    return trimmed.size() == 10 &&
           (trimmed[5] == '-' || trimmed[5] == ' ' || trimmed[5] == kNoBreakSpace) &&
           allDigits(trimmed.substr(0, 5)) && allDigits(trimmed.substr(6));
}

std::string ZipWithLostZeros(std::string digits) {
    if (!std::all_of(digits.begin(), digits.end(), IsDigit))
        return digits;
    if (digits.size() == 3 || digits.size() == 4)
        digits.insert(0, 5 - digits.size(), '0');
    else if (digits.size() == 7 || digits.size() == 8)
        digits.insert(0, 9 - digits.size(), '0');
    return digits;
}

FilerPhone ReadFilerPhone(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    FilerPhone phone;
    for (size_t i = 0; i < text.size();) {
        if (IsDigit(text[i]))
            phone.digits += text[i];
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        std::string word;
        for (; end < text.size() && isLetter(text[end]); ++end)
            word += static_cast<char>(text[end] | 0x20);
        // "x", "ext" or "ext." between the number and its extension marks the extension; any
        // other word is letters the file cannot take.
        size_t next = end;
        if (word == "ext" && next < text.size() && text[next] == '.')
            ++next;
        while (next < text.size() && text[next] == ' ')
            ++next;
        const bool extension = (word == "x" || word == "ext") && !phone.digits.empty() &&
                               next < text.size() && IsDigit(text[next]);
        phone.hadLetters = phone.hadLetters || !extension;
        i = end;
    }
    return phone;
}

std::optional<long long> ReadWholePercentage(std::string_view text) {
    std::string_view digits = TrimView(text);
    if (!digits.empty() && digits.back() == '%')
        digits = TrimView(digits.substr(0, digits.size() - 1));
    FilerAmount share;
    if (digits.find('$') != std::string_view::npos ||
        ReadFilerAmount(digits, &share) != AmountReading::Amount || share.negative ||
        share.whole.size() > 3)
        return std::nullopt;
    return share.Rounded(0);
}

std::optional<std::string> ZeroFilledDigitCode(std::string_view text, int width) {
    const std::string_view code = TrimView(text);
    if (code.empty() || static_cast<int>(code.size()) > width ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::string(static_cast<size_t>(width) - code.size(), '0') + std::string(code);
}

MarkReading ReadCheckMark(std::string_view text) {
    // A box as the program stores it ("0", "1" or nothing) is read without a copy.
    const std::string_view trimmed = TrimView(text);
    if (trimmed.empty())
        return MarkReading::Unchecked;
    if (trimmed.size() == 1 && trimmed[0] >= '0' && trimmed[0] <= '9')
        return trimmed[0] == '0' ? MarkReading::Unchecked : MarkReading::Checked;
    std::string upper(trimmed);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper.empty() || upper == "N" || upper == "NO" || upper == "FALSE")
        return MarkReading::Unchecked;
    if (upper == "X" || upper == "Y" || upper == "YES" || upper == "TRUE")
        return MarkReading::Checked;
    FilerAmount number;
    if (upper.find('$') == std::string::npos &&
        ReadFilerAmount(upper, &number) == AmountReading::Amount)
        return number.IsZero() ? MarkReading::Unchecked : MarkReading::Checked;
    return MarkReading::NotAMark;
}

char ReadCorrectionCode(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    if (trimmed.size() == 1) {
        const char c = static_cast<char>(trimmed[0] & ~0x20);
        if (trimmed[0] == '2' || c == 'C')
            return 'C';
        if (c == 'G')
            return 'G';
    }
    // A longer text that reads as the number 2 ("2.0", "02", "+2") is the 2 a number cell
    // holds; a stored mark, one character, is not parsed for it.
    FilerAmount number;
    if (trimmed.size() > 1 && trimmed.find('$') == std::string_view::npos &&
        ReadFilerAmount(trimmed, &number) == AmountReading::Amount && !number.negative &&
        number.whole == "2" && number.fraction.find_first_not_of('0') == std::string::npos)
        return 'C';
    return ReadCheckMark(text) == MarkReading::Checked ? 'G' : ' ';
}
