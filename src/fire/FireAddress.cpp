#include "fire/FireAddress.h"
#include "document/FunctionsCommon.h"

#include "document/FilerValues.h"
#include "document/FunctionsStates.h"
#include "fire/FireFormat.h"
#include "fire/FireRecord.h"

#include <algorithm>

namespace {

void Append(std::string& line, const std::string& part) {
    const std::string text = TrimText(part, kTrimBlank);
    if (text.empty())
        return;
    if (!line.empty())
        line += ' ';
    line += text;
}

// Whether a text holds a character the file keeps as typed: one of printable ASCII other than
// a blank and `dropped`. Most addresses are told so at their first character, without a copy.
bool KeepsTypedCharacter(std::string_view text, std::string_view dropped) {
    return std::any_of(text.begin(), text.end(), [dropped](char c) {
        return c > ' ' && c < 0x7F && dropped.find(c) == std::string_view::npos;
    });
}

bool IsFiledBlank(const std::string& filed) {
    const FireAsciiText ascii = FireFieldText(filed);
    return ascii.text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

bool FireAddressLineBlank(std::string_view typed) {
    return !KeepsTypedCharacter(typed, "|") && IsFiledBlank(RemoveLineBreaks(typed));
}

bool FireZipBlank(std::string_view typed) {
    return !KeepsTypedCharacter(typed, "-") && IsFiledBlank(FireZipField(typed));
}

FireAddressFields MakeFireAddress(std::string_view city, std::string_view stateIndexText,
                                  std::string_view zip) {
    FireAddressFields fields;
    if (MakeFireStateZip(stateIndexText, zip, fields.state, fields.zip)) {
        fields.foreignIndicator = " ";
        fields.city = RemoveLineBreaks(city);
        return fields;
    }
    const int entry = StateEntryFromIndexText(stateIndexText);
    fields.foreignIndicator = "1";
    Append(fields.city, RemoveLineBreaks(city));
    if (IsCanadianStateEntry(entry))
        Append(fields.city, GetStateAbbrevFromEntry(entry));
    Append(fields.city, RemoveLineBreaks(zip));
    Append(fields.city, CountryOfStateEntry(entry));
    fields.state = MakeBlanks(2);
    return fields;
}

bool MakeFireStateZip(std::string_view stateIndexText, std::string_view zip, std::string& state,
                      std::string& zipField) {
    const int entry = StateEntryFromIndexText(stateIndexText);
    if (IsForeignStateEntry(entry))
        return false;
    state = GetStateAbbrevFromEntry(entry);
    zipField = FireZipField(zip);
    return true;
}

std::string FireZipField(std::string_view typed) {
    // Five or nine digits as most ZIP codes are typed are filed as they stand.
    if ((typed.size() == 5 || typed.size() == 9) &&
        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(typed);
    return IsUsZip(typed) ? ZipDigits(typed) : RemoveHyphens(typed);
}

std::pair<std::string, std::string> SplitNameLines(const std::string& name, int width) {
    const size_t w = static_cast<size_t>(width);
    if (name.size() <= w)
        return {name, std::string()};
    // The first line is name[0, end); the second starts at `from`, blanks skipped.
    auto split = [&name](size_t end, size_t from) {
        std::string first = name.substr(0, end);
        first.erase(first.find_last_not_of(' ') + 1);
        const size_t start = name.find_first_not_of(' ', from);
        return std::pair<std::string, std::string>(
            std::move(first), start == std::string::npos ? std::string() : name.substr(start));
    };
    // The earlier the break, the longer the second line: when the last candidate of a kind
    // within the first line leaves too much for the second, no earlier one of that kind fits.
    const size_t blank = name.rfind(' ', w);
    const bool byBlank = blank != std::string::npos && blank > 0;
    if (byBlank) {
        auto lines = split(blank, blank + 1);
        if (lines.second.size() <= w)
            return lines;
    }
    const size_t hyphen = name.rfind('-', w - 1);
    const bool byHyphen = hyphen != std::string::npos && hyphen > 0;
    if (byHyphen) {
        auto lines = split(hyphen + 1, hyphen + 1);
        if (lines.second.size() <= w)
            return lines;
    }
    if (name.size() - w <= w)
        return split(w, w);
    // Too long for both lines: the first still takes as many whole words as it holds, a word
    // ending at a blank or after its hyphen, so the second loses no more than it must.
    if (byHyphen && (!byBlank || hyphen + 1 > blank))
        return split(hyphen + 1, hyphen + 1);
    return byBlank ? split(blank, blank + 1) : split(w, w);
}
