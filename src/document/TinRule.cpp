#include "document/TinRule.h"

#include "document/FunctionsCommon.h"

#include <algorithm>
#include <string>

namespace {

std::string WithoutHyphens(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
        if (c != '-')
            result.push_back(c);
    return result;
}

bool IsImpossibleTin(std::string_view digits) {
    static constexpr std::string_view kImpossible[] = {
        "000000000", "111111111", "222222222", "333333333", "444444444", "555555555",
        "666666666", "777777777", "888888888", "999999999", "123456789", "987654321"};
    for (const std::string_view value : kImpossible)
        if (digits == value)
            return true;
    return false;
}

// One of kTrimWhiteSpace.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}
static_assert(kTrimWhiteSpace == " \t\r\n\v\f\xA0");

} // namespace

int CountTinDigits(std::string_view text) {
    return static_cast<int>(text.size() - static_cast<size_t>(std::count(text.begin(), text.end(), '-')));
}

bool HasLetterOrSpace(std::string_view text) {
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsBlank(c))
            return true;
    return false;
}

std::string NormalizeTin(std::string_view text) {
    std::string tin;
    for (const char c : text)
        if (c != '-' && !IsBlank(c))
            tin.push_back(c);
    return tin.empty() ? std::string(9, ' ') : tin;
}

bool IsSamePayerTin(std::string_view a, std::string_view b) {
    // The records of one payer mostly hold the same text: no copy is made for those.
    return a == b || NormalizeTin(a) == NormalizeTin(b);
}

int ClassifyTin(std::string_view tin) {
    const std::string_view trimmed = TrimView(tin);
    // One pass: most TINs are nine digits, with or without hyphens.
    size_t kept = 0;
    bool letterOrSpace = false;
    bool other = false;
    for (const char c : trimmed) {
        if (c == '-')
            continue;
        ++kept;
        if (c >= '0' && c <= '9')
            continue;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsBlank(c))
            letterOrSpace = true;
        else
            other = true;
    }
    if (letterOrSpace)
        return kTinLetterOrSpace;
    if (other)
        return kTinNotDigits;
    if (kept != 9)
        return kTinWrongLength;
    if (trimmed.size() == 9)
        return IsImpossibleTin(trimmed) ? kTinImpossible : kTinGood;
    return IsImpossibleTin(WithoutHyphens(trimmed)) ? kTinImpossible : kTinGood;
}

bool TinHoldsOtherThanDigits(std::string_view tin) {
    const int found = ClassifyTin(tin);
    return found == kTinLetterOrSpace || found == kTinNotDigits;
}

std::string TinTypeCodeByDashes(std::string_view tin) {
    switch (CountDashes(tin)) {
    case 0:
        return "4";
    case 1:
        return "0";
    case 2:
        return "1";
    default:
        return "3";
    }
}
