#include "fire/FireFormat.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr int kForeignEntry = 76;

std::string RemoveChars(std::string_view text, std::string_view drop) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (drop.find(c) == std::string_view::npos)
            out += c;
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

struct OtherTypeOfReturn {
    const char* code;
    const char* formName;
};

// Types of return the review names though the program files none of them; the program's own
// forms give theirs in their definitions.
constexpr OtherTypeOfReturn kOtherTypesOfReturn[] = {
    {"L ", "5498"}, {"V ", "5498-ESA"}, {"K ", "5498-SA"}, {"D ", "1099-OID"},
};

} // namespace

std::string MakeBlanks(int count) {
    return count > 0 ? std::string(count, ' ') : std::string();
}
std::string MakeZeros(int count) {
    return count > 0 ? std::string(count, '0') : std::string();
}

std::string PadRightWithBlanks(std::string text, int width) {
    return text + MakeBlanks(width - static_cast<int>(text.size()));
}

std::string PadRightWithZeros(std::string text, int width) {
    return text + MakeZeros(width - static_cast<int>(text.size()));
}

std::string PadLeftWithBlanks(std::string text, int width) {
    return MakeBlanks(width - static_cast<int>(text.size())) + text;
}

std::string PadLeftWithZeros(std::string text, int width) {
    return MakeZeros(width - static_cast<int>(text.size())) + text;
}

std::string TruncateToWidth(std::string text, int width) {
    if (width >= 0 && static_cast<int>(text.size()) > width)
        text.resize(width);
    return text;
}

std::string FormatIntPadLeftZeros(long long value, int width) {
    return PadLeftWithZeros(platform::FormatInt(value), width);
}

std::string CleanLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::string ReplaceBarsWithBlanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '|', ' ');
    return out;
}

std::string RemoveLineBreaks(std::string_view text) {
    return ReplaceBarsWithBlanks(CleanLineBreaks(text));
}

std::string RemoveHyphens(std::string_view text) {
    return RemoveChars(text, "-");
}
std::string RemoveBlanks(std::string_view text) {
    return RemoveChars(text, " ");
}
std::string StripPhoneNumber(std::string_view text) {
    return RemoveChars(text, "- ()xX");
}

bool IsNineDigits(std::string_view text) {
    return text.size() == 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string GetPaymentYearText(int selection) {
    // The same years, in the same order, as the print and PDF year lists.
    return std::to_string(selection >= 0 && selection < kPaymentYearChoices
                              ? NewestTaxYear() - selection
                              : DefaultTaxYear());
}

std::string SelectByComboIndex(int selection, const std::string& first, const std::string& second) {
    if (selection == 0)
        return first;
    if (selection == 1)
        return second;
    return std::string();
}

std::string GetStateAbbrevFromEntry(int entry) {
    if (entry < 1 || entry > kStateEntryCount || entry == kForeignEntry)
        return MakeBlanks(2);
    std::string abbreviation = GetStateTableEntry(entry, kStateFieldAbbreviation);
    if (abbreviation.size() != 2 || abbreviation == "--")
        return MakeBlanks(2);
    return abbreviation;
}

std::string GetStateAbbrevFromCombo(int selection) {
    return GetStateAbbrevFromEntry(selection + 1);
}

std::string GetStateAbbrevFromIndexText(std::string_view text) {
    return GetStateAbbrevFromEntry(StateEntryFromIndexText(text));
}

std::string GetForeignIndicatorFromIndexText(std::string_view text) {
    return IsForeignStateEntry(StateEntryFromIndexText(text)) ? "1" : " ";
}

int GetCfsfPositionFromIndexText(std::string_view text) {
    return GetCfsfPositionOfEntry(StateEntryFromIndexText(text));
}

std::string GetTinTypeCode(std::string_view text) {
    const int choice = platform::CAtoi(text);
    if (choice == 0)
        return "1";
    if (choice >= 1 && choice <= 3)
        return "2";
    return " ";
}

std::string GetCorrectedReturnIndicator(std::string_view text) {
    const std::string upper = Upper(TrimText(text));
    const int value = platform::CAtoi(text);
    if (value == 2 || upper == "C")
        return "C";
    if (value == 1 || upper == "YES" || upper == "Y" || upper == "G")
        return "G";
    return " ";
}

std::string AdjustCorrectionIndicator(const std::string& indicator, int fileTypeSelection) {
    return indicator == "G" && fileTypeSelection == 2 ? "C" : indicator;
}

std::string GetYesNoIndicator(std::string_view text) {
    const std::string upper = Upper(TrimText(text));
    if (upper == "YES" || upper == "Y" || platform::CAtoi(text) == 1)
        return "1";
    return " ";
}

std::string GetMarkIndicator(std::string_view text) {
    return platform::CAtoi(text) != 0 ? "1" : " ";
}

std::string GetFireTypeOfReturn(std::string_view key) {
    for (const FormDefinition* def : AllFormDefinitions())
        if (key == def->info.shortCode)
            return def->info.fireTypeOfReturn;
    return std::string();
}

std::string FireTypeOfReturnToFormName(std::string_view typeOfReturn) {
    if (!typeOfReturn.empty())
        for (const FormDefinition* def : AllFormDefinitions())
            if (typeOfReturn == def->info.fireTypeOfReturn)
                return def->info.longName;
    for (const OtherTypeOfReturn& other : kOtherTypesOfReturn)
        if (typeOfReturn == other.code)
            return other.formName;
    return "unknown";
}

namespace {

// "%.2f" of a value as signed cents; saturates far beyond any field's width.
long long CentsOfDollars(double dollars) {
    const std::string fixed = platform::FormatFixed2(dollars);
    bool negative = false;
    long long cents = 0;
    for (char c : fixed) {
        if (c == '-')
            negative = true;
        else if (c >= '0' && c <= '9')
            cents = cents > 99'999'999'999'999'999LL / 10 ? 999'999'999'999'999'999LL
                                                          : cents * 10 + (c - '0');
    }
    return negative ? -cents : cents;
}

} // namespace

namespace {

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The cents of an amount with at most two decimals and at most 13 whole digits, read straight
// from its digits: exactly what reading it as a number and rounding "%.2f" gives, without the
// round trip. False for any other text, which goes the long way.
bool ReadPlainCents(std::string_view text, long long* cents) {
    size_t i = 0;
    const size_t end = text.size();
    while (i < end && (IsBlankChar(text[i]) || text[i] == '$' || text[i] == ','))
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long whole = 0;
    int wholeDigits = 0;
    int digits = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (whole != 0 || c != '0')
                ++wholeDigits;
            whole = whole * 10 + (c - '0');
            ++digits;
            if (wholeDigits > 13)
                return false;
        } else if (c != '$' && c != ',') {
            break;
        }
    }
    long long fraction = 0;
    if (i < end && text[i] == '.') {
        int decimals = 0;
        for (++i; i < end; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                if (++decimals > 2)
                    return false;
                fraction = fraction * 10 + (c - '0');
                ++digits;
            } else if (c != '$' && c != ',') {
                break;
            }
        }
        if (decimals == 1)
            fraction *= 10;
    }
    while (i < end && (IsBlankChar(text[i]) || text[i] == '$' || text[i] == ','))
        ++i;
    if (i != end || digits == 0)
        return false;
    const long long value = whole * 100 + fraction;
    *cents = negative ? -value : value;
    return true;
}

} // namespace

long long ParseAmountCents(std::string_view text) {
    long long cents = 0;
    if (ReadPlainCents(text, &cents))
        return cents;
    double dollars = 0;
    return platform::ParseAmount(text, &dollars) ? CentsOfDollars(dollars) : 0;
}

bool IsAmountOrEmpty(std::string_view text) {
    long long cents = 0;
    if (ReadPlainCents(text, &cents))
        return true;
    if (std::all_of(text.begin(), text.end(), IsBlankChar))
        return true;
    double dollars = 0;
    return platform::ParseAmount(text, &dollars);
}

bool HasFractionOfCents(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos)
        return false;
    int decimals = 0;
    for (size_t i = point + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            if (c != '$' && c != ',') // read past as the amount's reader does
                break;
            continue;
        }
        if (++decimals > 2 && c != '0')
            return true;
    }
    return false;
}

std::string FormatCentsAsDollars(long long cents) {
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                                                   : static_cast<unsigned long long>(cents);
    const unsigned long long fraction = magnitude % 100;
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
           (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string FormatCents(long long cents, int width) {
    if (cents < 0)
        return "-" + PadLeftWithZeros(platform::FormatInt(-cents), width - 1);
    return PadLeftWithZeros(platform::FormatInt(cents), width);
}

std::string FormatFireAmount(double dollars, int width) {
    return FormatCents(CentsOfDollars(dollars), width);
}

std::string FormatFireDate(const std::string& text) {
    const std::string trimmed = TrimText(text);
    auto digitsAt = [&](size_t first, size_t count) {
        return std::all_of(trimmed.begin() + static_cast<std::ptrdiff_t>(first),
                           trimmed.begin() + static_cast<std::ptrdiff_t>(first + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    QDate date;
    if (trimmed.size() == 8 && digitsAt(0, 8))
        date = QDate(std::stoi(trimmed.substr(0, 4)), std::stoi(trimmed.substr(4, 2)),
                     std::stoi(trimmed.substr(6, 2)));
    else if (trimmed.size() == 10 && trimmed[4] == '-' && trimmed[7] == '-' && digitsAt(0, 4) &&
             digitsAt(5, 2) && digitsAt(8, 2))
        date = QDate(std::stoi(trimmed.substr(0, 4)), std::stoi(trimmed.substr(5, 2)),
                     std::stoi(trimmed.substr(8, 2)));
    else // month/day/year, whatever the user's locale
        date = ParseMdyDate(trimmed);
    if (!date.isValid() || date.year() < 1000)
        return std::string();
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

QString MakeFireFileName(const std::string& payerName, const QString& formName, int recordCount) {
    const QString date = QString::fromLatin1(FormatTodayDash());
    const QString count = QString::number(recordCount);
    const std::string payer = TrimText(payerName).substr(0, 8);
    QString file;
    if (payer.empty())
        file = formName % QStringLiteral(" (") % count % QStringLiteral(" records) ") % date %
               QStringLiteral(".txt");
    else
        file = platform::FromWin1252(payer) % QLatin1Char(' ') % formName % QStringLiteral(" (") %
               count % QStringLiteral(" records) ") % date % QStringLiteral(".txt");
    return platform::JoinPath(platform::SafeFileName(formName), platform::SafeFileName(file));
}

QString DefaultFireFilePath(const QString& formName) {
    return platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), platform::SafeFileName(formName)),
        QStringLiteral("fire.txt"));
}

int CheckTransmitterEinLength(const std::string& ein) {
    if (CountDigits(ein) == 9)
        return 0;
    platform::Ui().ShowMessage(
        QStringLiteral("The Transmitter EIN needs to be 9 digits in length."),
        QStringLiteral("Transmitter EIN"), platform::MessageButtons::Ok,
        platform::MessageIcon::None);
    return 1;
}

int CheckTccLength(const std::string& tcc) {
    if (tcc.size() == 5)
        return 0;
    platform::Ui().ShowMessage(QStringLiteral("The TCC needs to be 5 characters in length."),
                               QStringLiteral("TCC Number"), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
    return 1;
}
