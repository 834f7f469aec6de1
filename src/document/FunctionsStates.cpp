#include "document/FunctionsStates.h"

#include "document/CountryNames.h"
#include "document/FunctionsCommon.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct StateEntry {
    const char* abbreviation;
    const char* name;
    const char* code;
};

constexpr std::array<StateEntry, kStateEntryCount> kStates = {{
    {"AL", "ALABAMA", "01"},
    {"AK", "ALASKA", "00"},
    {"AS", "AMERICAN SAMOA", "00"},
    {"AZ", "ARIZONA", "04"},
    {"AR", "ARKANSAS", "05"},
    {"CA", "CALIFORNIA", "06"},
    {"CO", "COLORADO", "07"},
    {"CT", "CONNECTICUT", "08"},
    {"DE", "DELAWARE", "10"},
    {"DC", "DISTRICT OF COLUMBIA", "11"},
    {"FM", "FED. STATES OF MICRONESIA", "00"},
    {"FL", "FLORIDA", "00"},
    {"GA", "GEORGIA", "13"},
    {"GU", "GUAM", "00"},
    {"HI", "HAWAII", "15"},
    {"ID", "IDAHO", "16"},
    {"IL", "ILLINOIS", "00"},
    {"IN", "INDIANA", "18"},
    {"IA", "IOWA", "00"},
    {"KS", "KANSAS", "20"},
    {"KY", "KENTUCKY", "00"},
    {"LA", "LOUISIANA", "22"},
    {"ME", "MAINE", "23"},
    {"MH", "MARSHALL ISLANDS", "00"},
    {"MD", "MARYLAND", "24"},
    {"MA", "MASSACHUSETTS", "25"},
    {"MI", "MICHIGAN", "26"},
    {"MN", "MINNESOTA", "27"},
    {"MS", "MISSISSIPPI", "28"},
    {"MO", "MISSOURI", "29"},
    {"MT", "MONTANA", "30"},
    {"NE", "NEBRASKA", "31"},
    {"NV", "NEVADA", "00"},
    {"NH", "NEW HAMPSHIRE", "00"},
    {"NJ", "NEW JERSEY", "34"},
    {"NM", "NEW MEXICO", "35"},
    {"NY", "NEW YORK", "00"},
    {"NC", "NORTH CAROLINA", "37"},
    {"ND", "NORTH DAKOTA", "38"},
    {"MP", "NO. MARIANA ISLANDS", "00"},
    {"OH", "OHIO", "39"},
    {"OK", "OKLAHOMA", "40"},
    {"OR", "OREGON", "00"},
    {"PA", "PENNSYLVANIA", "42"},
    {"PR", "PUERTO RICO", "00"},
    {"RI", "RHODE ISLAND", "44"},
    {"SC", "SOUTH CAROLINA", "45"},
    {"SD", "SOUTH DAKOTA", "00"},
    {"TN", "TENNESSEE", "00"},
    {"TX", "TEXAS", "00"},
    {"UT", "UTAH", "00"},
    {"VT", "VERMONT", "00"},
    {"VA", "VIRGINIA", "00"},
    {"VI", "(U.S.) VIRGIN ISLANDS", "00"},
    {"WA", "WASHINGTON", "00"},
    {"WV", "WEST VIRGINIA", "00"},
    {"WI", "WISCONSIN", "55"},
    {"WY", "WYOMING", "00"},
    {"--", "-- Canadian Providences ----", "00"},
    {"AB", "ALBERTA", "00"},
    {"BC", "BRITISH COLUMBIA", "00"},
    {"MB", "MANITOBA", "00"},
    {"NB", "NEW BRUNSWICK", "00"},
    {"NL", "NEWFOUNDLAND", "00"},
    {"LR", "LABRADOR", "00"},
    {"NS", "NOVA SCOTIA", "00"},
    {"ON", "ONTARIO", "00"},
    {"PE", "PRINCE EDWARD ISLAND", "00"},
    {"QC", "QUEBEC", "00"},
    {"SK", "SASKATCHEWAN", "00"},
    {"--", "-- Military ----------------", "00"},
    {"AE", "AE", "00"},
    {"AA", "AA", "00"},
    {"AP", "AP", "00"},
    {"--", "-- Foreign Entity ----------", "00"},
    {"FOREIGN", "FOREIGN", "00"},
}};

constexpr int kFirstCanadianEntry = 60;
constexpr int kLastCanadianEntry = 70;
constexpr int kForeignEntry = 76;
constexpr int kLastUsEntry = 58;

bool IsSeparator(int entry) {
    return entry == 59 || entry == 71 || entry == 75;
}

const StateEntry* EntryAt(int entry) {
    if (entry < 1 || entry > kStateEntryCount)
        return nullptr;
    return &kStates[static_cast<size_t>(entry - 1)];
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

constexpr bool Participates(const StateEntry& entry) {
    return std::string_view(entry.code) != "00";
}

std::string StatePart(int abbreviate, int entry) {
    std::string part =
        GetStateTableEntry(entry, abbreviate ? kStateFieldAbbreviation : kStateFieldName);
    return part == "FOREIGN" ? std::string() : part;
}

} // namespace

std::string JoinCityLine(const std::string& city, const std::string& state,
                         const std::string& zip) {
    std::string line = city + ", " + state + "  " + zip;
    // A foreign line often ends with its city: no comma or blanks are left dangling after it.
    while (!line.empty() && (line.back() == ' ' || line.back() == ','))
        line.pop_back();
    return line;
}

std::string GetStateTableEntry(int entry, int field) {
    const StateEntry* e = EntryAt(entry);
    switch (field) {
    case kStateFieldAbbreviation:
        return e ? e->abbreviation : "  ";
    case kStateFieldName:
        return e ? e->name : "";
    default:
        return e ? e->code : "00";
    }
}

int StateEntryFromIndexText(std::string_view text) {
    // atoi's rule, but a text without digits is no state rather than index 0.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return 0;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kStateEntryCount)
            return 0;
    }
    const long long entry = (negative ? -value : value) + 1;
    return entry >= 1 && entry <= kStateEntryCount ? static_cast<int>(entry) : 0;
}

int GetStateIndex(std::string_view text) {
    const std::string wanted = TrimText(text);
    for (int entry = 1; entry <= kStateEntryCount; ++entry)
        if (!IsSeparator(entry) && wanted == EntryAt(entry)->abbreviation)
            return entry - 1;
    return -2;
}

namespace {

// Both directions of the filing list, built once: the writers look a state up twice per record.
struct CfsfTables {
    std::array<int, kCfsfStateCount> entryAt{};
    std::array<int, kStateEntryCount + 1> positionOf{};
};

constexpr CfsfTables BuildCfsfTables() {
    CfsfTables t;
    int found = 0;
    for (int entry = 1; entry <= kStateEntryCount; ++entry) {
        t.positionOf[static_cast<size_t>(entry)] = -1;
        if (!Participates(kStates[static_cast<size_t>(entry - 1)]) || found >= kCfsfStateCount)
            continue;
        t.entryAt[static_cast<size_t>(found)] = entry;
        t.positionOf[static_cast<size_t>(entry)] = found++;
    }
    t.positionOf[0] = -1;
    return t;
}

constexpr CfsfTables kCfsf = BuildCfsfTables();
static_assert(kCfsf.entryAt[kCfsfStateCount - 1] != 0, "the filing list has 33 states");

} // namespace

int GetCfsfStateEntry(int position) {
    if (position < 0 || position >= kCfsfStateCount)
        return 0;
    return kCfsf.entryAt[static_cast<size_t>(position)];
}

int GetCfsfPositionOfEntry(int entry) {
    if (entry < 1 || entry > kStateEntryCount)
        return -1;
    return kCfsf.positionOf[static_cast<size_t>(entry)];
}

int GetCfsfStateIndex(std::string_view text) {
    const std::string wanted = Upper(text);
    int position = 0;
    for (const StateEntry& e : kStates) {
        if (!Participates(e))
            continue;
        if (wanted == e.abbreviation || wanted == e.name)
            return position;
        ++position;
    }
    return -1;
}

std::string GetFireStateCodeByName(std::string_view name) {
    const std::string wanted = Upper(name);
    for (const StateEntry& e : kStates)
        if (Participates(e) && wanted == e.name)
            return e.code;
    return "00";
}

std::string FormatCityLineFromStore(int formIndex, int base, int cityOffset, int stateOffset,
                                    int zipOffset) {
    const std::string city = GetFormStoreText(formIndex, base + cityOffset);
    const int entry = StateEntryFromIndexText(GetFormStoreText(formIndex, base + stateOffset));
    const std::string zip = GetFormStoreText(formIndex, base + zipOffset);
    // An untouched state combo holds the first entry, so that counts as no address too.
    if (city.empty() && zip.empty() && entry <= 1)
        return std::string();
    return JoinCityLine(city, GetStateTableEntry(entry, kStateFieldName), zip);
}

std::string FormatCityLineFromStoreEx(int abbreviate, int formIndex, int base, int cityOffset,
                                      int stateOffset, int zipOffset) {
    const int entry = StateEntryFromIndexText(GetFormStoreText(formIndex, base + stateOffset));
    return FormatCityLine(abbreviate, GetFormStoreText(formIndex, base + cityOffset), entry,
                          GetFormStoreText(formIndex, base + zipOffset));
}

std::string FormatCityLineFromStoreEx(int abbreviate, FormId form, int base, int cityOffset,
                                      int stateOffset, int zipOffset) {
    return FormatCityLineFromStoreEx(abbreviate, ToFormIndex(form), base, cityOffset, stateOffset,
                                     zipOffset);
}

std::string FormatCityLine(int abbreviate, const std::string& city, int entry,
                           const std::string& zip) {
    return JoinCityLine(city, StatePart(abbreviate, entry), zip);
}

std::string CanadianProvinceFlag(std::string_view stateName) {
    if (stateName == "FOREIGN")
        return "1";
    for (int entry = kFirstCanadianEntry; entry <= kLastCanadianEntry; ++entry)
        if (stateName == EntryAt(entry)->name)
            return "1";
    return " ";
}

std::string CanadianProvinceFlagByIndex(int entry) {
    return IsCanadianStateEntry(entry) ? "1" : " ";
}

bool IsCanadianStateEntry(int entry) {
    return entry >= kFirstCanadianEntry && entry <= kLastCanadianEntry;
}

bool IsForeignStateEntry(int entry) {
    return IsCanadianStateEntry(entry) || entry == kForeignEntry;
}

std::string CountryOfStateEntry(int entry) {
    return IsCanadianStateEntry(entry) ? GetCountryName("CA") : std::string();
}

bool IsValidStateCode(std::string_view text) {
    const std::string code = Upper(TrimText(text));
    if (code.size() != 2)
        return false;
    for (int entry = 1; entry <= kLastUsEntry; ++entry) {
        const std::string_view abbreviation = EntryAt(entry)->abbreviation;
        if (abbreviation != "FM" && abbreviation != "MH" && code == abbreviation)
            return true;
    }
    return false;
}
