#include "document/RecordTable.h"

#include "document/ViewData.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string TextAt(const CViewData& store, int index) {
    const auto item = store.GetAt(index);
    return item ? item->GetText() : std::string();
}

} // namespace

void LoadRecordTable(const CViewData& store, int& index, RecordTable& table, int maxColumns) {
    const int rows = platform::CAtoi(TextAt(store, index++));
    const int columns = platform::CAtoi(TextAt(store, index++));
    table.clear();
    if (rows <= 0 || columns <= 0)
        return;
    // Never trust counts from a file beyond what the store and the form can hold.
    const int kept = std::min(columns, std::max(maxColumns, 0));
    const long long count = store.GetCount();
    long long at = index;
    const long long available = std::max(0LL, count - at);
    table.reserve(static_cast<size_t>(std::min<long long>(rows, available / columns + 1)));
    for (int r = 0; r < rows && at < count; ++r) {
        RecordRow row;
        row.reserve(static_cast<size_t>(kept));
        for (int c = 0; c < kept; ++c)
            row.push_back(TextAt(store, static_cast<int>(std::min<long long>(at + c, INT32_MAX))));
        table.push_back(std::move(row));
        at += columns;
    }
    if (table.size() < static_cast<size_t>(rows))
        at += static_cast<long long>(rows - static_cast<int>(table.size())) * columns;
    index = static_cast<int>(std::min<long long>(at, INT32_MAX));
}

void StoreRecordTable(CViewData& store, int& index, const RecordTable& table, int columns) {
    auto put = [&store, &index](const std::string& text) {
        if (auto item = store.GetAt(index))
            item->SetText(text);
        ++index;
    };
    put(platform::FormatInt(static_cast<long long>(table.size())));
    put(platform::FormatInt(columns));
    static const std::string empty;
    for (const RecordRow& row : table)
        for (int c = 0; c < columns; ++c)
            put(c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : empty);
}
