#include "formdefs/face/FillTexts.h"

#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"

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
    return JoinCityLine(city, state, zip);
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
        if (c != '-' && kTrimWhiteSpace.find(c) == std::string_view::npos)
            digits += c;
    if (digits.size() == 9)
        digits.insert(2, "-");
    return digits;
}

std::string CopyAmountText(const std::string& stored, int maxDecimals, bool blankWhenZero) {
    FilerAmount amount;
    // One the electronic file has no room for is shown as typed too, never as other digits.
    if (ReadFilerAmount(stored, &amount) != AmountReading::Amount || !AmountFitsField(amount)) {
        std::string typed = TextLines(stored);
        for (size_t at = typed.find("\r\n"); at != std::string::npos; at = typed.find("\r\n"))
            typed.replace(at, 2, " ");
        return typed.find_first_not_of(' ') == std::string::npos ? std::string() : typed;
    }
    const int decimals =
        std::clamp(static_cast<int>(amount.fraction.size()), 2, std::max(2, maxDecimals));
    std::string text = FilerAmountText(stored, decimals);
    if (text.find_first_not_of("-0.") != std::string::npos)
        return text;
    // A zero is one text however it was typed ("0", "-0.00", "0.001").
    if (blankWhenZero)
        return std::string();
    std::erase(text, '-');
    return text;
}
