#include "pdf/SharedFormParts.h"

#include "app/FunctionsCommon.h"
#include "app/FunctionsDate.h"
#include "app/FunctionsStates.h"
#include "platform/Numbers.h"

#include <cctype>

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string CityLineFromStore(int formIndex, int base, int cityField, int stateField,
                              int zipField) {
    const std::string city = GetFormStoreText(formIndex, base + cityField);
    const std::string state =
        StateAbbreviationOfIndexText(GetFormStoreText(formIndex, base + stateField));
    const std::string zip = GetFormStoreText(formIndex, base + zipField);
    // A record without an address prints no stray comma.
    if (city.empty() && state.empty() && zip.empty())
        return std::string();
    return JoinCityStateZip(city, state, zip);
}

int NewestTaxYear() { return CurrentLocalDateTime().date().year() - 1; }

// The year of a four-digit text, or 0.
int YearOf(const std::string& text) {
    if (text.size() != 4)
        return 0;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    return platform::CAtoi(text);
}

} // namespace

int SelectionFlagValue(const std::string& flag) {
    if (flag == "1")
        return 1;
    if (flag == "0")
        return 0;
    return -1;
}

int FindNthSelectedRecord(const std::string& mask, int n) {
    if (n < 0)
        return -1;
    int seen = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '0')
            continue;
        if (seen == n)
            return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

int SelectedRecordCell(const std::string& mask, int slot, int page, int columns) {
    const int position = FindNthSelectedRecord(mask, slot + page);
    return position < 0 ? -1 : position * columns + 2;
}

int SelectedRecordCellTwoUp(const std::string& mask, int slot, int page, int columns) {
    return SelectedRecordCell(mask, slot, 2 * page, columns);
}

int SelectedRecordCellThreeUp(const std::string& mask, int slot, int page, int columns) {
    return SelectedRecordCell(mask, slot, 3 * page, columns);
}

std::string StateAbbreviationOfIndexText(const std::string& stateIndexText) {
    const int entry = StateEntryFromIndexText(stateIndexText);
    if (entry < 1 || entry > kStateEntryCount)
        return std::string();
    std::string abbreviation = GetStateTableEntry(entry, kStateFieldAbbreviation);
    return abbreviation == "FOREIGN" ? std::string() : abbreviation;
}

std::string JoinCityStateZip(const std::string& city, const std::string& state,
                             const std::string& zip) {
    return city + ", " + state + "  " + zip;
}

std::string BuildAddressBlockPdf(int formIndex, int base, int nameField, int streetField,
                                 int cityField, int stateField, int zipField) {
    std::string block = GetFormStoreText(formIndex, base + nameField);
    ReplaceAll(block, "|", "\r\n");
    block += "\r\n" + GetFormStoreText(formIndex, base + streetField);
    ReplaceAll(block, "|", "\r\n");
    return block + "\r\n" + CityLineFromStore(formIndex, base, cityField, stateField, zipField);
}

std::string BuildAddressBlockPrint(int formIndex, int base, int nameField, int streetField,
                                   int cityField, int stateField, int zipField) {
    std::string name = GetFormStoreText(formIndex, base + nameField);
    std::string street = GetFormStoreText(formIndex, base + streetField);
    ReplaceAll(name, "|", "\r");
    ReplaceAll(street, "|", "\r");
    return name + "\r\n" + street + "\r\n" +
           CityLineFromStore(formIndex, base, cityField, stateField, zipField);
}

std::string BuildAddressBlockFromTexts(const std::string& name, const std::string& street,
                                       const std::string& city, const std::string& state,
                                       const std::string& zip) {
    std::string n = name;
    std::string s = street;
    ReplaceAll(n, "|", "\r");
    ReplaceAll(s, "|", "\r");
    return n + "\r\n" + s + "\r\n" + JoinCityStateZip(city, state, zip);
}

std::string TaxYearFromIndex(int index) {
    if (index < 0 || index > 6)
        index = 0;
    return platform::FormatInt(NewestTaxYear() - index);
}

std::string PrintYearFromIndex(int index) {
    if (index < 0 || index > 6)
        index = 0;
    return platform::FormatInt(NewestTaxYear() + 1 - index);
}

std::string PreviousTaxYear(const std::string& year) {
    const int value = YearOf(year);
    return platform::FormatInt((value ? value : NewestTaxYear()) - 1);
}

std::string NextTaxYear(const std::string& year) {
    const int value = YearOf(year);
    return platform::FormatInt((value ? value : NewestTaxYear()) + 1);
}
