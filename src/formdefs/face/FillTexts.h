#pragma once

#include <string>

// Record texts as the copies show them, from the stored cells alone.

// The two-letter abbreviation of a stored state index text: empty for no state (an empty,
// unknown or negative index) and for FOREIGN.
std::string StateAbbreviationOf(const std::string& stateIndexText);
// "city, ST  ZIP"; empty for a record with no city, no state and no ZIP.
std::string CityStateZipLine(const std::string& city, const std::string& stateIndexText,
                             const std::string& zip);
// The line an address ends with after its city line: CR LF and "Canada" for a Canadian
// province, as the electronic file ends that address; empty for every other choice (a foreign
// address carries the country the filer typed).
std::string CountryLineOf(const std::string& stateIndexText);
// CityStateZipLine and the country line below it: the end of an address on every copy and
// mailing page. With `countryOnCityLine` (a box of one line) the country follows the ZIP after
// two blanks instead.
std::string CityLinesOf(const std::string& city, const std::string& stateIndexText,
                        const std::string& zip, bool countryOnCityLine = false);
// Two digits, a dash and seven digits when nine characters remain after dashes and blanks are
// removed; otherwise the text without its dashes and blanks.
std::string DashedPayerTin(const std::string& tin);
// An amount as every copy shows it, read as the electronic file reads it (ReadFilerAmount): two
// decimals, a point and no thousands separators ("1,200" -> "1200.00", "750.5" -> "750.50",
// "(12)" -> "-12.00", "0" -> "0.00", "1.005" -> "1.01"); empty for an empty amount, and with
// `blankWhenZero` for one that reads as zero. A text that does not read as an amount ("12,50")
// is shown as typed, on one line, so a mistyped box is seen rather than hidden; so is an amount
// too large for the electronic file's field (AmountFitsField), which files none.
// With `maxDecimals` above 2 an amount keeps the decimals it was stored with, up to that many
// ("12.3456" stays "12.3456", "12.3" shows "12.30").
std::string CopyAmountText(const std::string& stored, int maxDecimals = 2,
                           bool blankWhenZero = false);
