#pragma once

#include "formdefs/FormId.h"

#include <string>

// Texts printed on the forms from one record's stored fields. Every element index is absolute
// (the record's first element plus the field number); a missing store or element reads as the
// empty text. Lines are separated by CR LF.

// Blocks with a name continuation, a second street line and a country (texts trimmed).
std::string FormatNameLines(FormId form, int name, int nameContinuation);
std::string FormatNameLinesOrAlternate(FormId form, int name, int nameContinuation,
                                       int alternateName);
std::string FormatStreetLines(FormId form, int street, int secondStreet);
std::string FormatCityStateZipCountry(FormId form, int city, int state, int country, int zip);
std::string FormatFullAddressBlock(FormId form, int name, int nameContinuation, int street,
                                   int secondStreet, int city, int state, int country, int zip,
                                   int lastLine);
std::string FormatFullAddressBlockAlternate(FormId form, int name, int nameContinuation,
                                            int alternateName, int street, int secondStreet,
                                            int city, int state, int country, int zip);
std::string FormatAddressBlockWithCountry(FormId form, int name, int nameContinuation, int street,
                                          int secondStreet, int city, int state, int country,
                                          int zip);
std::string FormatAddressBlockWithCountryAlternate(FormId form, int name, int nameContinuation,
                                                   int alternateName, int street, int secondStreet,
                                                   int city, int state, int country, int zip);

// Blocks of the printed forms: the state is a stored state index; "|" breaks a line.
std::string FormatAddressBlockWithPhone(FormId form, int name, int street, int city, int state,
                                        int zip, int phone);
std::string FormatAddressBlock(FormId form, int name, int street, int city, int state, int zip);
// "city, ST  ZIP"; empty for a record with no city, no state and no ZIP. A Canadian province
// adds "Canada" on a line of its own (CityLinesOf), in the blocks above as well.
std::string FormatCityStateZip(FormId form, int city, int state, int zip);

// The two-letter abbreviation of a stored state index text: empty for no state (an empty,
// unknown or negative index) and for FOREIGN.
std::string PdfStateAbbreviation(const std::string& stateIndexText);

// The payer's TIN as two digits, a dash and seven digits when it holds nine characters
// after dashes and blanks are removed; otherwise without its dashes and blanks.
std::string FormatPayerTin(FormId form, int tin);
// The recipient's TIN masked: only the last four digits readable.
std::string FormatRecipientTin(FormId form, int tin);
