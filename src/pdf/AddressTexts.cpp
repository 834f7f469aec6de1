#include "pdf/AddressTexts.h"

#include "document/CountryNames.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "formdefs/face/FillTexts.h"
#include "print/SharedFormParts.h"

namespace {

std::string Text(FormId form, int element) {
    return GetFormStoreText(form, element);
}

std::string Trimmed(FormId form, int element) {
    return TrimText(Text(form, element));
}

std::string TwoLines(const std::string& first, const std::string& second) {
    return TextLines(second.empty() ? first : first + "\r\n" + second);
}

std::string CountryLine(FormId form, int country) {
    const std::string code = Text(form, country);
    if (code.empty() || code == "US")
        return std::string();
    return "\r\n" + GetCountryName(code);
}

} // namespace

std::string FormatNameLines(FormId form, int name, int nameContinuation) {
    return TwoLines(Trimmed(form, name), Trimmed(form, nameContinuation));
}

std::string FormatNameLinesOrAlternate(FormId form, int name, int nameContinuation,
                                       int alternateName) {
    const std::string primary = Trimmed(form, name);
    const std::string alternate = Trimmed(form, alternateName);
    if (primary.empty() || !alternate.empty())
        return alternate;
    return TwoLines(primary, Trimmed(form, nameContinuation));
}

std::string FormatStreetLines(FormId form, int street, int secondStreet) {
    return TwoLines(Trimmed(form, street), Trimmed(form, secondStreet));
}

std::string FormatCityStateZipCountry(FormId form, int city, int state, int country, int zip) {
    std::string line = JoinCityLine(Trimmed(form, city), Trimmed(form, state), Trimmed(form, zip));
    const std::string code = Trimmed(form, country);
    if (!code.empty())
        line += " " + code;
    return TextLines(line);
}

std::string FormatFullAddressBlock(FormId form, int name, int nameContinuation, int street,
                                   int secondStreet, int city, int state, int country, int zip,
                                   int lastLine) {
    return FormatNameLines(form, name, nameContinuation) + "\r\n" +
           FormatStreetLines(form, street, secondStreet) + "\r\n" +
           FormatCityStateZipCountry(form, city, state, country, zip) + "\r\n" +
           Text(form, lastLine);
}

std::string FormatFullAddressBlockAlternate(FormId form, int name, int nameContinuation,
                                            int alternateName, int street, int secondStreet,
                                            int city, int state, int country, int zip) {
    return FormatNameLinesOrAlternate(form, name, nameContinuation, alternateName) + "\r\n" +
           FormatStreetLines(form, street, secondStreet) + "\r\n" +
           FormatCityStateZipCountry(form, city, state, country, zip);
}

std::string FormatAddressBlockWithCountry(FormId form, int name, int nameContinuation, int street,
                                          int secondStreet, int city, int state, int country,
                                          int zip) {
    return FormatNameLines(form, name, nameContinuation) + "\r\n" +
           FormatStreetLines(form, street, secondStreet) + "\r\n" +
           FormatCityStateZipCountry(form, city, state, country, zip) + CountryLine(form, country);
}

std::string FormatAddressBlockWithCountryAlternate(FormId form, int name, int nameContinuation,
                                                   int alternateName, int street, int secondStreet,
                                                   int city, int state, int country, int zip) {
    return FormatNameLinesOrAlternate(form, name, nameContinuation, alternateName) + "\r\n" +
           FormatStreetLines(form, street, secondStreet) + "\r\n" +
           FormatCityStateZipCountry(form, city, state, country, zip) + CountryLine(form, country);
}

std::string FormatAddressBlockWithPhone(FormId form, int name, int street, int city, int state,
                                        int zip, int phone) {
    return TextLines(Text(form, name) + "\r\n" + Text(form, street) + "\r\n" +
                     FormatCityStateZip(form, city, state, zip) + "\r\n" + Text(form, phone));
}

std::string FormatAddressBlock(FormId form, int name, int street, int city, int state, int zip) {
    return TextLines(Text(form, name) + "\r\n" + Text(form, street) + "\r\n" +
                     FormatCityStateZip(form, city, state, zip));
}

std::string FormatCityStateZip(FormId form, int city, int state, int zip) {
    return CityLinesOf(Text(form, city), Text(form, state), Text(form, zip));
}

std::string PdfStateAbbreviation(const std::string& stateIndexText) {
    return StateAbbreviationOf(stateIndexText);
}

std::string FormatPayerTin(FormId form, int tin) {
    return DashedPayerTin(Text(form, tin));
}

std::string FormatRecipientTin(FormId form, int tin) {
    return MaskTin(Text(form, tin));
}
