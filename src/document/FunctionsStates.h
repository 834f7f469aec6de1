#pragma once

#include "formdefs/FormId.h"

#include <string>
#include <string_view>

// The 76 entries of states, territories, Canadian provinces, military codes and FOREIGN.
// Entry numbers run 1..76; the state index that records and combo boxes hold is the entry
// number minus one. Every entry number outside 1..76 is the blank entry.
constexpr int kStateEntryCount = 76;
constexpr int kStateFieldAbbreviation = 0;
constexpr int kStateFieldName = 1;
constexpr int kStateFieldCode = 2;

// Abbreviation, name or two-digit combined-filing code of an entry; the blank entry gives
// two blanks, the empty text and "00".
std::string GetStateTableEntry(int entry, int field);
// The entry number of a stored state index text: its decimal value plus one. An empty or
// non-numeric text, and any value outside the table, give 0 (the blank entry, no state).
int StateEntryFromIndexText(std::string_view text);
// State index of an abbreviation (blanks around it ignored, case-sensitive) or of
// "FOREIGN"; -2 when it matches nothing.
int GetStateIndex(std::string_view text);

// The combined federal/state filing list: the 33 participating states in table order.
constexpr int kCfsfStateCount = 33;
// Entry number of the state at a list position (0..32); 0 outside the list.
int GetCfsfStateEntry(int position);
// List position of an entry number; -1 for an entry outside the list.
int GetCfsfPositionOfEntry(int entry);
// List position of an abbreviation or full name (any case); -1 when none.
int GetCfsfStateIndex(std::string_view text);
// Two-digit code of a participating state's full name (any case); "00" otherwise.
std::string GetFireStateCodeByName(std::string_view name);

// "city, state  ZIP" as every address shows it: the city, a comma and a blank, the state, two
// blanks and the ZIP, with nothing after its last part ("Tokyo 153-0063 Japan" for a foreign
// line without a state or a ZIP).
std::string JoinCityLine(const std::string& city, const std::string& state, const std::string& zip);

// "City, STATE  ZIP" with the state's name, from the record store of a form. A record with
// no address (city and ZIP empty, no state or the first entry) gives the empty text.
std::string FormatCityLineFromStore(int formIndex, int base, int cityOffset, int stateOffset,
                                    int zipOffset);
// The same with the abbreviation (flag non-zero) or the name; FOREIGN shows as nothing.
std::string FormatCityLineFromStoreEx(int abbreviate, int formIndex, int base, int cityOffset,
                                      int stateOffset, int zipOffset);
std::string FormatCityLineFromStoreEx(int abbreviate, FormId form, int base, int cityOffset,
                                      int stateOffset, int zipOffset);
// The same from values in hand; `entry` is the entry number.
std::string FormatCityLine(int abbreviate, const std::string& city, int entry,
                           const std::string& zip);

// Entries of the Canadian provinces; with FOREIGN, the entries of a foreign address (the
// military codes AA, AE and AP are domestic).
bool IsCanadianStateEntry(int entry);
bool IsForeignStateEntry(int entry);
// The country an entry places an address in when that is not the United States: "Canada" for a
// Canadian province; empty for every other entry (FOREIGN leaves the country to the address's
// own text).
std::string CountryOfStateEntry(int entry);

// The foreign-address indicator: "1" for a Canadian province or FOREIGN, " " otherwise.
std::string CanadianProvinceFlag(std::string_view stateName);
std::string CanadianProvinceFlagByIndex(int entry);
// True for the 56 two-letter codes a record's state may hold (blanks and case ignored).
bool IsValidStateCode(std::string_view text);
