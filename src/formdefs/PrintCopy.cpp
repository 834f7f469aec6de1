#include "formdefs/PrintCopy.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<PrintCopy, const char*>, 6> kCodes{{
    {PrintCopy::Form1096, "1096"},
    {PrintCopy::B, "B"},
    {PrintCopy::C, "C"},
    {PrintCopy::D, "D"},
    {PrintCopy::Copy1, "1"},
    {PrintCopy::Copy2, "2"},
}};

} // namespace

const char* CopyCode(PrintCopy copy) {
    for (const auto& [value, code] : kCodes)
        if (value == copy)
            return code;
    return "";
}

PrintCopy CopyFromCode(std::string_view code) {
    for (const auto& [value, text] : kCodes)
        if (code == text)
            return value;
    return PrintCopy::None;
}
