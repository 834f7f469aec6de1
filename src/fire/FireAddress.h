#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Address and name fields of the A and B records as Publication 1220 lays them out.

// The city, state and ZIP fields of an address. A foreign address (a Canadian province or
// FOREIGN) has its foreign indicator set, the city, province, postal code and country in the
// city field in that order, and blank state and ZIP fields.
struct FireAddressFields {
    std::string foreignIndicator; // "1" or " "
    std::string city;
    std::string state; // two letters or two blanks
    std::string zip;
};
FireAddressFields MakeFireAddress(std::string_view city, std::string_view stateIndexText,
                                  std::string_view zip);
// The state and ZIP fields of a US address as MakeFireAddress fills them; false, and neither, for
// a foreign address.
bool MakeFireStateZip(std::string_view stateIndexText, std::string_view zip, std::string& state,
                      std::string& zipField);

// A ZIP field as filed: a US ZIP code (IsUsZip) as its digits, a ZIP+4 typed with its hyphen
// or a blank as nine; any other text without its hyphens, a foreign postal code keeping its
// blank, for the review to judge.
std::string FireZipField(std::string_view typed);

// Whether the file holds a street or city blank, as the writer files it (FireFieldText): a bar
// or a line break is a blank there, a soft hyphen nothing and a character with no ASCII form a
// blank.
bool FireAddressLineBlank(std::string_view typed);
// Whether the file holds a US address's ZIP field blank, as the writer files it (FireZipField,
// then FireFieldText): hyphens alone are nothing there.
bool FireZipBlank(std::string_view typed);

// A name (trimmed) over two lines of the given width. A name that fits in both is split
// whole: after the last blank that lets both lines fit, else after the last hyphen that does,
// else at the width. A longer name fills the first line with as many whole words as it holds
// (a word ends at a blank or after its hyphen; a first word longer than the width breaks at
// the width), and its second line comes back longer than the width, uncut, for the caller to
// cut.
std::pair<std::string, std::string> SplitNameLines(const std::string& name, int width);
