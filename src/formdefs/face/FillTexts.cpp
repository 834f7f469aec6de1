#include "formdefs/face/FillTexts.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"

#include <algorithm>

std::string StateAbbreviationOf(const std::string& stateIndexText) {
    const int entry = StateEntryFromIndexText(stateIndexText);
    if (entry < 1 || entry > kStateEntryCount)
        return std::string();
    std::string abbreviation = GetStateTableEntry(entry, kStateFieldAbbreviation);
    return abbreviation == "FOREIGN" ? std::string() : abbreviation;
}

std::string CityStateZipLine(const std::string& city, const std::string& stateIndexText,
                             const std::string& zip) {
    const std::string state = StateAbbreviationOf(stateIndexText);
    // A record without an address prints nothing; an empty state is never printed as a state.
    if (city.empty() && zip.empty() && state.empty())
        return std::string();
    return city + ", " + state + "  " + zip;
}

std::string CountryLineOf(const std::string& stateIndexText) {
    const std::string country = CountryOfStateEntry(StateEntryFromIndexText(stateIndexText));
    return country.empty() ? std::string() : "\r\n" + country;
}

std::string CityLinesOf(const std::string& city, const std::string& stateIndexText,
                        const std::string& zip, bool countryOnCityLine) {
    const std::string line = CityStateZipLine(city, stateIndexText, zip);
    const std::string country = CountryOfStateEntry(StateEntryFromIndexText(stateIndexText));
    return country.empty() ? line : line + (countryOnCityLine ? "  " : "\r\n") + country;
}

std::string DashedPayerTin(const std::string& tin) {
    std::string digits;
    for (char c : tin)
        if (c != '-' && c != ' ')
            digits += c;
    if (digits.size() == 9)
        digits.insert(2, "-");
    return digits;
}


namespace {

// The digits after the point of a stored amount.
int StoredDecimals(const std::string& stored) {
    const size_t point = stored.find('.');
    if (point == std::string::npos)
        return 0;
    int count = 0;
    for (size_t i = point + 1; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i)
        ++count;
    return count;
}

} // namespace

std::string CopyAmountText(const std::string& stored, int maxDecimals, bool blankWhenZero) {
    double value = 0;
    if (!platform::ParseAmount(stored, &value)) {
        std::string typed = TextLines(stored);
        for (size_t at = typed.find("\r\n"); at != std::string::npos; at = typed.find("\r\n"))
            typed.replace(at, 2, " ");
        return typed.find_first_not_of(' ') == std::string::npos ? std::string() : typed;
    }
    const int decimals = std::clamp(StoredDecimals(stored), 2, std::max(2, maxDecimals));
    std::string text = platform::FormatFixed(value, decimals);
    if (text.find_first_not_of("-0.") != std::string::npos)
        return text;
    // A zero is one text however it was typed ("0", "-0.00", "0.001").
    if (blankWhenZero)
        return std::string();
    std::erase(text, '-');
    return text;
}
