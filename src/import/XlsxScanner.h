#pragma once

#include <functional>
#include <string>
#include <string_view>

// A forward scan over a worksheet part's <sheetData>, cell by cell, without building a
// document tree: large sheets are read in one pass over the bytes.
namespace xl::detail {

struct ScannedCell {
    int row = -1;
    int col = -1;
    std::string_view type; // the t attribute
    int style = 0;
    bool hasStyle = false;
    bool hasValue = false;
    std::string_view value; // raw text of <v>
    std::string inlineText; // decoded text of <is>
};

void ScanWorksheet(const char* begin, const char* end,
                   const std::function<void(const ScannedCell&)>& onCell);

// Text with its character and entity references resolved (UTF-8).
std::string DecodeXmlText(std::string_view raw);

} // namespace xl::detail
