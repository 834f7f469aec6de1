#pragma once

#include <functional>
#include <string>
#include <string_view>

// A forward scan over a worksheet part's <sheetData>, cell by cell, and its merged ranges,
// without building a document tree: large sheets are read in one pass over the bytes.
namespace xl::detail {

struct CellRange;

struct ScannedCell {
    int row = -1;
    int col = -1;
    std::string_view type; // the t attribute
    int style = 0;
    bool hasStyle = false;
    bool hasValue = false;
    std::string_view value; // raw text of <v>
    bool hasFormula = false;
    std::string_view formula; // raw text of <f>; empty for a shared formula's other cells
    std::string inlineText; // decoded text of <is>
};

// The same scan over a part that arrives in pieces: Feed takes the bytes read so far and
// returns how many it has used; a tag or cell cut at the end is left for the next call, unless
// `final` says no more bytes follow.
class SheetScanner {
public:
    // Given `onMerge`, the scan goes on past </sheetData> to the merged ranges that follow it.
    explicit SheetScanner(std::function<void(const ScannedCell&)> onCell,
                          std::function<void(const CellRange&)> onMerge = {});
    std::size_t Feed(const char* begin, const char* end, bool final);
    // True after </sheetData> (or the merged ranges, when asked for): nothing further is read.
    bool Done() const { return m_done; }
    // True after </sheetData>: every cell was handed over.
    bool CellsDone() const { return m_cellsDone; }
    // From the cell handler: the cells left in the current row are passed over unread.
    void SkipRestOfRow() { m_skipRow = true; }

private:
    std::function<void(const ScannedCell&)> m_onCell;
    std::function<void(const CellRange&)> m_onMerge;
    bool m_inData = false;
    bool m_done = false;
    bool m_cellsDone = false;
    bool m_skipRow = false;
    int m_row = -1;
    int m_col = -1;
};

// The items (<si>) of a shared-strings part as its bytes arrive: each item's text, its own
// <t> or the <t> of every run (phonetic runs left out), with line ends and references
// resolved (UTF-8), in part order. Feed as SheetScanner::Feed.
class SharedStringScanner {
public:
    explicit SharedStringScanner(std::function<void(std::string& text)> onItem);
    std::size_t Feed(const char* begin, const char* end, bool final);

private:
    std::function<void(std::string& text)> m_onItem;
};

void ScanWorksheet(const char* begin, const char* end,
                   const std::function<void(const ScannedCell&)>& onCell);

// Text with its character and entity references resolved (UTF-8).
std::string DecodeXmlText(std::string_view raw);
// The same, appended to `out`.
void AppendXmlText(std::string& out, std::string_view raw);

} // namespace xl::detail
