#include "import/XlNumberFormat.h"

#include "document/FilerValues.h"
#include "import/FunctionsImport.h"
#include "import/XlBookData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace xl {

namespace {

constexpr std::size_t kMaxCodeLength = 255;
constexpr double kLargestExactWhole = 9007199254740991.0; // 2^53 - 1

enum class Kind {
    Literal,  // text shown as it stands
    Digit,    // 0, # or ?
    Point,    // the decimal point
    Comma,    // thousands separator, or scaling by 1000 after the last digit
    Percent,  // the number times 100
    Exponent, // E+ or E-: text holds "E+" as written
    General,  // the number as a General cell shows it (also "@" when a number meets it)
    Year,     // count: letters in the run
    Month,    // m: a month, unless it stands by hours or seconds
    Minute,
    Day,
    Hour,
    Second,
    SubSecond, // count: digits of the fraction of a second
    AmPm,      // text: "AM/PM" or "A/P" as written
};

struct Token {
    Token(Kind k, char c = 0, int n = 0, std::string t = std::string())
        : kind(k), ch(c), count(n), text(std::move(t)) {}
    Kind kind;
    char ch;
    int count;
    std::string text;
};

struct Condition {
    std::string op;
    double limit = 0;

    bool Meets(double value) const {
        if (op == "<")
            return value < limit;
        if (op == "<=")
            return value <= limit;
        if (op == ">")
            return value > limit;
        if (op == ">=")
            return value >= limit;
        if (op == "=")
            return value == limit;
        return value != limit; // "<>"
    }
};

struct Section {
    std::vector<Token> tokens;
    std::optional<Condition> condition;
    bool date = false;
};

bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

bool StartsWithI(std::string_view text, std::size_t at, std::string_view word) {
    return text.size() - at >= word.size() && IEquals(text.substr(at, word.size()), word);
}

// Splits a code at the semicolons that separate its sections.
std::vector<std::string_view> SplitSections(std::string_view code) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    detail::ScanFormatCode(code, [&](std::size_t i) {
        if (code[i] == ';') {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
        return false;
    });
    sections.push_back(code.substr(start));
    return sections;
}

bool IsColorName(std::string_view name) {
    for (const char* color :
         {"Black", "Blue", "Cyan", "Green", "Magenta", "Red", "White", "Yellow"})
        if (IEquals(name, color))
            return true;
    return StartsWithI(name, 0, "Color");
}

// The bracketed part of a section: a colour, a condition or a currency symbol with its
// locale. False for one that changes how the number is shown otherwise (elapsed time, other
// scripts and calendars, a system date).
bool ReadBracket(std::string_view inside, Section& section, std::string& literal) {
    if (inside.empty())
        return false;
    if (inside[0] == '$') {
        const std::string_view rest = inside.substr(1);
        const std::size_t dash = rest.find('-');
        const std::string_view locale =
            dash == rest.npos ? std::string_view() : rest.substr(dash + 1);
        // the system's long date or time (F800, F400) is the user's setting, not the sheet's
        if (IEquals(locale, "F800") || IEquals(locale, "F400"))
            return false;
        literal = std::string(rest.substr(0, dash));
        return true;
    }
    if (inside[0] == '<' || inside[0] == '>' || inside[0] == '=') {
        std::size_t length = 1;
        while (length < inside.size() &&
               (inside[length] == '<' || inside[length] == '>' || inside[length] == '='))
            ++length;
        Condition condition;
        condition.op = std::string(inside.substr(0, length));
        if (condition.op != "<" && condition.op != "<=" && condition.op != ">" &&
            condition.op != ">=" && condition.op != "=" && condition.op != "<>")
            return false;
        const std::string number(inside.substr(length));
        char* end = nullptr;
        condition.limit = std::strtod(number.c_str(), &end);
        if (number.empty() || end != number.c_str() + number.size())
            return false;
        section.condition = condition;
        return true;
    }
    return IsColorName(inside);
}

bool IsDateLetter(char c) {
    switch (c | 0x20) {
    case 'y':
    case 'm':
    case 'd':
    case 'h':
    case 's':
        return true;
    default:
        return false;
    }
}

// Whether the section shows a date or a time: a date letter outside quotes and brackets.
bool ShowsDate(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            const std::size_t close = text.find(']', i);
            if (close == text.npos)
                return false;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (StartsWithI(text, i, "General")) {
            i += 6;
        } else if (IsDateLetter(c)) {
            return true;
        }
    }
    return false;
}

void AddLiteral(Section& section, std::string_view text) {
    if (text.empty())
        return;
    if (!section.tokens.empty() && section.tokens.back().kind == Kind::Literal)
        section.tokens.back().text += text;
    else
        section.tokens.push_back({Kind::Literal, 0, 0, std::string(text)});
}

// A run of one date letter, and how long it is.
int RunOf(std::string_view text, std::size_t at) {
    int count = 1;
    while (at + count < text.size() && (text[at + count] | 0x20) == (text[at] | 0x20))
        ++count;
    return count;
}

bool ParseSection(std::string_view text, Section& section) {
    section.date = ShowsDate(text);
    bool point = false;
    bool exponent = false;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == text.npos)
                return false;
            AddLiteral(section, text.substr(i + 1, close - i - 1));
            i = close;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < text.size())
                AddLiteral(section, text.substr(++i, 1));
            continue;
        }
        if (c == '_') {
            // the room of the character after it: a blank
            ++i;
            AddLiteral(section, " ");
            continue;
        }
        if (c == '*') {
            // a fill to the cell's width: nothing at the width of a text
            ++i;
            continue;
        }
        if (c == '[') {
            const std::size_t close = text.find(']', i);
            if (close == text.npos)
                return false;
            std::string literal;
            if (!ReadBracket(text.substr(i + 1, close - i - 1), section, literal))
                return false;
            AddLiteral(section, literal);
            i = close;
            continue;
        }
        if (StartsWithI(text, i, "General")) {
            section.tokens.push_back({Kind::General});
            i += 6;
            continue;
        }
        if (c == '@') {
            section.tokens.push_back({Kind::General});
            continue;
        }
        if (section.date) {
            if (StartsWithI(text, i, "AM/PM") || StartsWithI(text, i, "A/P")) {
                const std::size_t length = StartsWithI(text, i, "AM/PM") ? 5 : 3;
                section.tokens.push_back({Kind::AmPm, 0, 0, std::string(text.substr(i, length))});
                i += length - 1;
                continue;
            }
            if (c == '.' && i + 1 < text.size() && text[i + 1] == '0') {
                int count = 0;
                while (i + 1 < text.size() && text[i + 1] == '0') {
                    ++count;
                    ++i;
                }
                section.tokens.push_back({Kind::SubSecond, 0, count});
                continue;
            }
            if (IsDateLetter(c)) {
                const int count = RunOf(text, i);
                Kind kind = Kind::Year;
                switch (c | 0x20) {
                case 'y':
                    kind = Kind::Year;
                    break;
                case 'm':
                    kind = Kind::Month;
                    break;
                case 'd':
                    kind = Kind::Day;
                    break;
                case 'h':
                    kind = Kind::Hour;
                    break;
                default:
                    kind = Kind::Second;
                    break;
                }
                section.tokens.push_back({kind, c, count});
                i += static_cast<std::size_t>(count) - 1;
                continue;
            }
            // digits, and letters of other calendars and eras, mean what this cannot show
            if (c == '0' || c == '#' || c == '?' || (c | 0x20) == 'e' || (c | 0x20) == 'g' ||
                (c | 0x20) == 'b')
                return false;
            AddLiteral(section, text.substr(i, 1));
            continue;
        }
        switch (c) {
        case '0':
        case '#':
        case '?':
            section.tokens.push_back({Kind::Digit, c});
            ++digits;
            continue;
        case '.':
            if (!point && !exponent) {
                point = true;
                section.tokens.push_back({Kind::Point});
                continue;
            }
            break;
        case ',':
            if (!exponent) {
                section.tokens.push_back({Kind::Comma});
                continue;
            }
            break;
        case '%':
            section.tokens.push_back({Kind::Percent});
            continue;
        case 'E':
        case 'e':
            if (!exponent && digits > 0 && i + 1 < text.size() &&
                (text[i + 1] == '+' || text[i + 1] == '-')) {
                exponent = true;
                section.tokens.push_back({Kind::Exponent, 0, 0, std::string(text.substr(i, 2))});
                ++i;
                continue;
            }
            break;
        case '/':
            // a fraction
            if (digits > 0)
                return false;
            break;
        default:
            break;
        }
        AddLiteral(section, text.substr(i, 1));
    }
    return true;
}

// A plain decimal text ("0.0125", "123") with its point moved `shift` places right.
std::string ShiftPoint(const std::string& text, int shift) {
    std::string whole = text.substr(0, text.find('.'));
    std::string fraction =
        text.find('.') == std::string::npos ? std::string() : text.substr(text.find('.') + 1);
    for (; shift > 0; --shift) {
        whole += fraction.empty() ? '0' : fraction[0];
        if (!fraction.empty())
            fraction.erase(0, 1);
    }
    for (; shift < 0; ++shift) {
        fraction.insert(0, 1, whole.empty() ? '0' : whole.back());
        if (!whole.empty())
            whole.pop_back();
    }
    if (whole.empty())
        whole = "0";
    return fraction.empty() ? whole : whole + '.' + fraction;
}

// A number's 15 significant digits (no trailing zeros) and the power of ten of the first.
void SignificantDigits(double value, std::string& digits, int& exponent) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    digits.clear();
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string_view power = text.substr(e + 1);
    if (!power.empty() && power.front() == '+')
        power.remove_prefix(1);
    exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
}

// Digits rounded to `decimals` places: the whole digits without leading zeros ("" for none)
// and exactly `decimals` digits of fraction.
void RoundTo(const std::string& plain, int decimals, std::string& whole, std::string& fraction) {
    const std::string rounded = FilerAmountText(plain, decimals);
    const std::size_t point = rounded.find('.');
    whole = rounded.substr(0, point);
    fraction = point == std::string::npos ? std::string() : rounded.substr(point + 1);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
}

// The digit places of the whole part filled with `digits` from the right: a place without a
// digit shows "0" for 0, a blank for ?, nothing for #; the first place takes every digit left
// over. Literals among the places keep their place. With `group`, thousands are separated.
bool FillWhole(const std::vector<const Token*>& places, const std::string& digits, bool group,
               std::string& out) {
    int count = 0;
    for (const Token* token : places)
        count += token->kind == Kind::Digit;
    if (group) {
        // literals inside the places of a grouped number: not shown here
        bool seenDigit = false;
        int digitsLeft = count;
        for (const Token* token : places) {
            if (token->kind == Kind::Digit) {
                seenDigit = true;
                --digitsLeft;
            } else if (seenDigit && digitsLeft > 0) {
                return false;
            }
        }
        std::string padded = digits;
        int firstZero = -1;
        int index = 0;
        for (const Token* token : places) {
            if (token->kind != Kind::Digit)
                continue;
            if (firstZero < 0 && token->ch != '#')
                firstZero = index;
            ++index;
        }
        const int minimum = firstZero < 0 ? 0 : count - firstZero;
        while (static_cast<int>(padded.size()) < minimum)
            padded.insert(0, 1, '0');
        std::string grouped;
        for (std::size_t i = 0; i < padded.size(); ++i) {
            if (i > 0 && (padded.size() - i) % 3 == 0)
                grouped += ',';
            grouped += padded[i];
        }
        bool placed = false;
        for (const Token* token : places) {
            if (token->kind == Kind::Literal)
                out += token->text;
            else if (!placed) {
                out += grouped;
                placed = true;
            }
        }
        return true;
    }
    int fromRight = count; // places still to the right of the current one, itself included
    for (const Token* token : places) {
        if (token->kind == Kind::Literal) {
            out += token->text;
            continue;
        }
        --fromRight;
        const int have = static_cast<int>(digits.size());
        if (fromRight == count - 1 && have > count)
            out += digits.substr(0, static_cast<std::size_t>(have - count));
        if (fromRight < have)
            out += digits[static_cast<std::size_t>(have - 1 - fromRight)];
        else if (token->ch == '0')
            out += '0';
        else if (token->ch == '?')
            out += ' ';
    }
    return true;
}

// The fraction places filled: trailing zeros drop at # and turn blank at ?.
std::string FillFraction(const std::vector<const Token*>& places, const std::string& fraction) {
    std::size_t keep = fraction.size();
    while (keep > 0 && fraction[keep - 1] == '0' && places[keep - 1]->ch != '0')
        --keep;
    std::string out = fraction.substr(0, keep);
    for (std::size_t i = keep; i < places.size(); ++i)
        if (places[i]->ch == '?')
            out += ' ';
    return out;
}

int DigitCount(const std::vector<const Token*>& places) {
    return static_cast<int>(std::count_if(places.begin(), places.end(),
                                          [](const Token* t) { return t->kind == Kind::Digit; }));
}

bool Holds(const std::vector<const Token*>& places, const Token& token) {
    return std::find(places.begin(), places.end(), &token) != places.end();
}

struct NumberShown {
    std::string text;
    bool zero = true;    // every digit shown is 0
    bool digits = false; // the section shows the number's digits, not only its texts
};

bool ShowNumber(double value, const Section& section, NumberShown& shown) {
    // What the places are: whole, fraction, exponent; commas group or scale.
    std::vector<const Token*> wholePlaces;
    std::vector<const Token*> fractionPlaces;
    std::vector<const Token*> exponentPlaces;
    const Token* exponent = nullptr;
    int percents = 0;
    int scaling = 0;
    bool group = false;
    bool general = false;
    bool point = false;
    const auto& tokens = section.tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case Kind::Digit:
            (exponent ? exponentPlaces : point ? fractionPlaces : wholePlaces).push_back(&token);
            break;
        case Kind::Point:
            point = true;
            break;
        case Kind::Exponent:
            exponent = &token;
            break;
        case Kind::Percent:
            ++percents;
            break;
        case Kind::General:
            general = true;
            break;
        case Kind::Comma: {
            bool digitFollows = false;
            for (std::size_t j = i + 1; j < tokens.size(); ++j) {
                if (tokens[j].kind == Kind::Exponent || (!point && tokens[j].kind == Kind::Point))
                    break;
                if (tokens[j].kind == Kind::Digit) {
                    digitFollows = true;
                    break;
                }
            }
            const bool digitBefore = !wholePlaces.empty() || !fractionPlaces.empty();
            if (!digitBefore || exponent)
                break;
            if (!digitFollows)
                ++scaling; // each comma after the last digit place: thousands
            else if (!point)
                group = true;
            break;
        }
        case Kind::Literal:
            if (!point && !exponent && !wholePlaces.empty())
                wholePlaces.push_back(&token);
            break;
        default:
            return false;
        }
    }
    // literals after the last whole place are not among the places
    while (!wholePlaces.empty() && wholePlaces.back()->kind == Kind::Literal)
        wholePlaces.pop_back();
    if (general && (!wholePlaces.empty() || !fractionPlaces.empty()))
        return false;
    shown.digits = general || exponent ||
                   std::any_of(tokens.begin(), tokens.end(),
                               [](const Token& t) { return t.kind == Kind::Digit; });

    const double magnitude = std::fabs(value);
    const int decimals = static_cast<int>(fractionPlaces.size());
    std::string whole;
    std::string fraction;
    std::string exponentLead;
    std::string exponentDigits;
    if (general) {
        whole = FormatGeneralNumber(magnitude);
        shown.zero = magnitude == 0;
    } else if (exponent) {
        std::string digits = "0";
        int power = 0;
        if (magnitude != 0)
            SignificantDigits(magnitude, digits, power);
        // more than one whole place: the power a multiple of their count ("##0.0E+0")
        const int wholeCount = std::max(1, DigitCount(wholePlaces));
        auto powerShown = [wholeCount](int p) {
            if (wholeCount == 1)
                return p;
            return p >= 0 ? p / wholeCount * wholeCount
                          : -((-p + wholeCount - 1) / wholeCount) * wholeCount;
        };
        int shownPower = powerShown(power);
        RoundTo(ShiftPoint("0." + digits, power + 1 - shownPower), decimals, whole, fraction);
        if (magnitude != 0 && static_cast<int>(whole.size()) > wholeCount) {
            // rounded up past the places (9.996 as 10.00): once more from the rounded digits
            digits = whole + fraction;
            power = shownPower + static_cast<int>(whole.size()) - 1;
            shownPower = powerShown(power);
            RoundTo(ShiftPoint("0." + digits, power + 1 - shownPower), decimals, whole, fraction);
        }
        exponentLead = exponent->text.substr(0, 1);
        if (shownPower < 0)
            exponentLead += '-';
        else if (exponent->text[1] == '+')
            exponentLead += '+';
        exponentDigits = std::to_string(std::abs(shownPower));
        const std::size_t minimum =
            static_cast<std::size_t>(std::count_if(exponentPlaces.begin(), exponentPlaces.end(),
                                                   [](const Token* t) { return t->ch == '0'; }));
        if (exponentDigits.size() < minimum)
            exponentDigits.insert(0, minimum - exponentDigits.size(), '0');
        shown.zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    } else {
        // A whole number the double holds exactly shows every digit; one rounded to a whole
        // number is the double rounded (1.005 as 100%), as Calc rounds it; any other number
        // rounds from its 15 digits (1.005 as 1.01).
        const int shift = 2 * percents - 3 * scaling;
        double shifted = magnitude;
        for (int i = 0; i < percents; ++i)
            shifted *= 100;
        for (int i = 0; i < scaling; ++i)
            shifted /= 1000;
        std::string plain;
        if (shift == 0 && magnitude == std::trunc(magnitude) && magnitude <= kLargestExactWhole)
            plain = FormatWholeNumber(magnitude);
        else if (decimals == 0 && std::round(shifted) <= kLargestExactWhole)
            plain = FormatWholeNumber(std::round(shifted));
        else
            plain = ShiftPoint(FormatNumberAsShown(magnitude), shift);
        RoundTo(plain, decimals, whole, fraction);
        shown.zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }

    const std::string fractionText = FillFraction(fractionPlaces, fraction);
    std::string out;
    bool wholeDone = false;
    bool fractionDone = false;
    bool exponentDone = false;
    for (const Token& token : tokens) {
        if (Holds(wholePlaces, token)) {
            if (!wholeDone && !FillWhole(wholePlaces, whole, group, out))
                return false;
            wholeDone = true;
            continue;
        }
        switch (token.kind) {
        case Kind::Literal:
            out += token.text;
            break;
        case Kind::General:
            out += whole;
            break;
        case Kind::Point:
            // no whole places: the whole digits stand before the point all the same
            if (wholePlaces.empty())
                out += whole;
            if (!fractionText.empty())
                out += '.';
            break;
        case Kind::Digit:
            if (Holds(fractionPlaces, token) && !fractionDone) {
                out += fractionText;
                fractionDone = true;
            } else if (Holds(exponentPlaces, token) && !exponentDone) {
                out += exponentDigits;
                exponentDone = true;
            }
            break;
        case Kind::Exponent:
            out += exponentLead;
            break;
        case Kind::Percent:
            out += '%';
            break;
        default:
            break;
        }
    }
    shown.text = std::move(out);
    return true;
}

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

// A number to its 15 significant digits, as a spreadsheet takes it.
double ApproxValue(double value) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double approx = value;
    std::from_chars(buffer, written.ptr, approx);
    return approx;
}

// Half away from zero at `places` decimals, of the number as a spreadsheet takes it.
double RoundToPlaces(double value, int places) {
    const double tens = std::pow(10.0, places);
    return std::round(ApproxValue(value * tens)) / tens;
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? '0' + text : text;
}

bool ShowDate(double value, bool date1904, Section& section, std::string& out) {
    auto& tokens = section.tokens;
    // m by an hour or a second is a minute
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Month || tokens[i].count > 2)
            continue;
        const Token* before = nullptr;
        for (std::size_t j = i; j-- > 0;)
            if (tokens[j].kind != Kind::Literal) {
                before = &tokens[j];
                break;
            }
        const Token* after = nullptr;
        for (std::size_t j = i + 1; j < tokens.size(); ++j)
            if (tokens[j].kind != Kind::Literal) {
                after = &tokens[j];
                break;
            }
        if ((before && before->kind == Kind::Hour) || (after && after->kind == Kind::Second))
            tokens[i].kind = Kind::Minute;
    }
    int subDigits = 0;
    bool twelveHours = false;
    for (const Token& token : tokens) {
        if (token.kind == Kind::SubSecond)
            subDigits = std::max(subDigits, token.count);
        if (token.kind == Kind::AmPm)
            twelveHours = true;
        if (token.kind != Kind::Literal && token.kind != Kind::Year && token.kind != Kind::Month &&
            token.kind != Kind::Minute && token.kind != Kind::Day && token.kind != Kind::Hour &&
            token.kind != Kind::Second && token.kind != Kind::SubSecond && token.kind != Kind::AmPm)
            return false;
    }
    // past a nanosecond the places are no time a serial holds
    if (!std::isfinite(value) || value < 0 || subDigits > 9)
        return false;
    long long scale = 1;
    for (int i = 0; i < subDigits; ++i)
        scale *= 10;
    // The clock as Calc reads it: the seconds to the digits the serial holds, then cut, never
    // rounded into the next second, minute or day; the fraction of a second rounded to the
    // places shown unless that makes a whole second.
    const double serial = std::floor(ApproxValue(value));
    const double time = value - serial;
    int hour = 0, minute = 0, second = 0;
    long long subTicks = 0;
    if (time > 0 && time < 1) {
        const double raw = time * 86400.0;
        int decimals = 9;
        if (value >= 1)
            decimals = std::clamp(10 - static_cast<int>(std::ceil(std::log10(value))), 2, 9);
        double seconds = RoundToPlaces(raw, decimals);
        if (seconds >= 86400)
            seconds = raw;
        hour = static_cast<int>(seconds / 3600);
        seconds -= hour * 3600.0;
        minute = static_cast<int>(seconds / 60);
        seconds -= minute * 60.0;
        second = static_cast<int>(seconds);
        seconds -= second;
        const double scaled = seconds * static_cast<double>(scale);
        subTicks = std::llround(RoundToPlaces(scaled, 0));
        if (subTicks >= scale)
            subTicks = static_cast<long long>(std::trunc(scaled));
    }
    int year = 0, month = 0, day = 0;
    double fraction = 0;
    if (!detail::UnpackSerial(serial, date1904, year, month, day, fraction))
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    const bool showsDay = std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
        return token.kind == Kind::Year || token.kind == Kind::Month || token.kind == Kind::Day;
    });
    // a time alone needs no day; the 1900 system's day 0 and 29 February are none
    if (showsDay && !ymd.ok())
        return false;
    const unsigned weekday =
        ymd.ok() ? std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding() : 0;
    for (const Token& token : tokens) {
        switch (token.kind) {
        case Kind::Literal:
            out += token.text;
            break;
        case Kind::Year:
            out += token.count <= 2 ? TwoDigits(year % 100) : std::to_string(year);
            break;
        case Kind::Month:
            if (token.count == 1)
                out += std::to_string(month);
            else if (token.count == 2)
                out += TwoDigits(month);
            else if (token.count == 3)
                out += std::string(kMonths[month - 1]).substr(0, 3);
            else if (token.count == 5)
                out += kMonths[month - 1][0];
            else
                out += kMonths[month - 1];
            break;
        case Kind::Minute:
            out += token.count == 1 ? std::to_string(minute) : TwoDigits(minute);
            break;
        case Kind::Day:
            if (token.count == 1)
                out += std::to_string(day);
            else if (token.count == 2)
                out += TwoDigits(day);
            else if (token.count == 3)
                out += std::string(kDays[weekday]).substr(0, 3);
            else
                out += kDays[weekday];
            break;
        case Kind::Hour: {
            const int shownHour = twelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            out += token.count == 1 ? std::to_string(shownHour) : TwoDigits(shownHour);
            break;
        }
        case Kind::Second:
            out += token.count == 1 ? std::to_string(second) : TwoDigits(second);
            break;
        case Kind::SubSecond: {
            std::string digits = std::to_string(subTicks);
            digits.insert(0, static_cast<std::size_t>(subDigits) - digits.size(), '0');
            out += '.' + digits.substr(0, static_cast<std::size_t>(token.count));
            break;
        }
        case Kind::AmPm: {
            const bool pm = hour >= 12;
            if (token.text.size() == 5)
                out += pm ? "PM" : "AM";
            else
                out += pm ? token.text.substr(2, 1) : token.text.substr(0, 1);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// A first section whose condition, with the second's, takes the numbers below zero and no
// others, as a section of negative numbers does: "[<0]" or "[<=0]" followed by a section with
// no condition or one on the numbers above zero.
bool FirstSectionTakesNegatives(const std::vector<Section>& sections) {
    const std::optional<Condition>& first = sections[0].condition;
    const std::optional<Condition> second =
        sections.size() > 1 ? sections[1].condition : std::nullopt;
    if (!first || first->limit != 0 || (second && second->limit != 0))
        return false;
    const std::string rest = second ? second->op : std::string();
    if (first->op == "<")
        return rest.empty() || rest == ">" || rest == "=" || rest == ">=";
    if (first->op == "<=")
        return rest.empty() || rest == ">";
    return false;
}

} // namespace

bool FormatNumberByCode(double value, std::string_view code, bool date1904, std::string* shown) {
    // a spreadsheet keeps codes of at most 255 characters; a longer one is no code of a sheet
    if (!std::isfinite(value) || code.size() > kMaxCodeLength)
        return false;
    if (code.empty())
        code = "General";
    std::vector<Section> sections;
    for (const std::string_view text : SplitSections(code)) {
        Section section;
        if (!ParseSection(text, section))
            return false;
        sections.push_back(std::move(section));
    }
    // a last section for texts takes no number
    if (sections.size() == 4)
        sections.pop_back();
    if (sections.size() > 3)
        return false;
    const bool conditional =
        sections[0].condition || (sections.size() > 1 && sections[1].condition);
    std::size_t chosen = 0;
    // Only the first section shows a minus sign, and not where its condition gives it the
    // negative numbers as a second section has them ("[<0]"): Calc's rule.
    bool sign = value < 0 && !FirstSectionTakesNegatives(sections);
    if (conditional) {
        if (sections[0].condition && sections[0].condition->Meets(value))
            chosen = 0;
        else if (sections.size() > 1 &&
                 (!sections[1].condition || sections[1].condition->Meets(value)))
            chosen = 1;
        else if (sections.size() > 2)
            chosen = 2;
        else if (!sections[0].condition)
            chosen = 0;
        else
            return false;
    } else if (value < 0 && sections.size() >= 2) {
        chosen = 1;
        sign = false;
    } else if (value == 0 && sections.size() >= 3) {
        chosen = 2;
    }
    Section& section = sections[chosen];
    sign = sign && chosen == 0;
    std::string out;
    if (section.date) {
        if (!ShowDate(value, date1904, section, out))
            return false;
    } else {
        NumberShown number;
        if (!ShowNumber(value, section, number))
            return false;
        // a number shown as zero shows no sign, nor does a section of texts alone
        out = (sign && !number.zero && number.digits ? "-" : "") + number.text;
    }
    *shown = std::move(out);
    return true;
}

const char* BuiltInFormatCode(int id) {
    switch (id) {
    case 0:
        return "General";
    case 1:
        return "0";
    case 2:
        return "0.00";
    case 3:
        return "#,##0";
    case 4:
        return "#,##0.00";
    case 5:
        return "$#,##0_);($#,##0)";
    case 6:
        return "$#,##0_);[Red]($#,##0)";
    case 7:
        return "$#,##0.00_);($#,##0.00)";
    case 8:
        return "$#,##0.00_);[Red]($#,##0.00)";
    case 9:
        return "0%";
    case 10:
        return "0.00%";
    case 11:
        return "0.00E+00";
    case 12:
        return "# ?/?";
    case 13:
        return "# ?\?/??";
    case 14:
        return "m/d/yyyy";
    case 15:
        return "d-mmm-yy";
    case 16:
        return "d-mmm";
    case 17:
        return "mmm-yy";
    case 18:
        return "h:mm AM/PM";
    case 19:
        return "h:mm:ss AM/PM";
    case 20:
        return "h:mm";
    case 21:
        return "h:mm:ss";
    case 22:
        return "m/d/yyyy h:mm";
    // the dates and times of East Asian settings, as Calc shows them in a US English one
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 36:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
        return "m/d/yyyy";
    case 32:
    case 33:
    case 34:
    case 35:
        return "h:mm:ss";
    case 37:
        return "#,##0 ;(#,##0)";
    case 38:
        return "#,##0 ;[Red](#,##0)";
    case 39:
        return "#,##0.00_);(#,##0.00)";
    case 40:
        return "#,##0.00_);[Red](#,##0.00)";
    case 41:
        return "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)";
    case 42:
        return "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)";
    case 43:
        return "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"?\?_);_(@_)";
    case 44:
        return "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"?\?_);_(@_)";
    case 45:
        return "mm:ss";
    case 46:
        return "[h]:mm:ss";
    case 47:
        return "mm:ss.0";
    case 48:
        return "##0.0E+0";
    case 49:
        return "@";
    default:
        return nullptr;
    }
}

} // namespace xl
