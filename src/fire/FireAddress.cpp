#include "fire/FireAddress.h"
#include "document/FunctionsCommon.h"

#include "document/FunctionsStates.h"
#include "fire/FireFormat.h"

namespace {

void Append(std::string& line, const std::string& part) {
    const std::string text = TrimText(part, kTrimBlank);
    if (text.empty())
        return;
    if (!line.empty())
        line += ' ';
    line += text;
}

} // namespace

FireAddressFields MakeFireAddress(std::string_view city, std::string_view stateIndexText,
                                  std::string_view zip) {
    FireAddressFields fields;
    const int entry = StateEntryFromIndexText(stateIndexText);
    if (!IsForeignStateEntry(entry)) {
        fields.foreignIndicator = " ";
        fields.city = RemoveLineBreaks(city);
        fields.state = GetStateAbbrevFromEntry(entry);
        fields.zip = RemoveHyphens(zip);
        return fields;
    }
    fields.foreignIndicator = "1";
    Append(fields.city, RemoveLineBreaks(city));
    if (IsCanadianStateEntry(entry))
        Append(fields.city, GetStateAbbrevFromEntry(entry));
    Append(fields.city, RemoveLineBreaks(zip));
    Append(fields.city, CountryOfStateEntry(entry));
    fields.state = MakeBlanks(2);
    return fields;
}

std::pair<std::string, std::string> SplitNameLines(const std::string& name, int width) {
    const size_t w = static_cast<size_t>(width);
    if (name.size() <= w)
        return {name, std::string()};
    size_t cut = name.rfind(' ', w);
    if (cut == std::string::npos || cut == 0)
        cut = w;
    std::string rest = name.substr(cut);
    const size_t start = rest.find_first_not_of(' ');
    rest = start == std::string::npos ? std::string() : rest.substr(start);
    return {name.substr(0, cut), rest};
}
