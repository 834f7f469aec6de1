#include "formdefs/face/FillTexts.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"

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

std::string DashedPayerTin(const std::string& tin) {
    std::string digits;
    for (char c : tin)
        if (c != '-' && c != ' ')
            digits += c;
    if (digits.size() == 9)
        digits.insert(2, "-");
    return digits;
}


std::string CopyAmountText(const std::string& stored) {
    double value = 0;
    if (!platform::ParseAmount(stored, &value)) {
        std::string typed = TextLines(stored);
        for (size_t at = typed.find("\r\n"); at != std::string::npos; at = typed.find("\r\n"))
            typed.replace(at, 2, " ");
        return typed.find_first_not_of(' ') == std::string::npos ? std::string() : typed;
    }
    const std::string text = platform::FormatFixed2(value);
    return text == "0.00" || text == "-0.00" ? std::string() : text;
}
