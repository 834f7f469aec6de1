#include "document/ViewRecords.h"

#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

const std::string kEmpty;

} // namespace

ViewRecords::ViewRecords(int fieldCount, int capacity)
    : m_fields(std::max(fieldCount, 1)), m_capacity(std::max(capacity, 0)),
      m_own(std::make_unique<CViewData>(m_capacity)), m_store(m_own.get()) {
    WriteCounts();
}

ViewRecords::~ViewRecords() = default;

void ViewRecords::Bind(CViewData* store) {
    if (!store) {
        m_own = std::make_unique<CViewData>(m_capacity);
        m_store = m_own.get();
        m_rows = 0;
        WriteCounts();
        return;
    }
    m_store = store;
    m_own.reset();
    const int rows = GetStoreRowCount(*store);
    const int columns = GetStoreColumnCount(*store);
    const long long held = (static_cast<long long>(store->GetCount()) - 2) / m_fields;
    if (rows <= 0) {
        m_rows = 0;
    } else if (columns == m_fields && rows <= held) {
        m_rows = rows;
    } else {
        // Another layout: take what it holds through the table reader, then write it back.
        int index = 0;
        RecordTable table;
        LoadRecordTable(*store, index, table, m_fields);
        if (static_cast<long long>(table.size()) > held)
            table.resize(static_cast<size_t>(std::max(held, 0LL)));
        index = 0;
        StoreRecordTable(*store, index, table, m_fields);
        m_rows = static_cast<int>(table.size());
    }
    WriteCounts();
}

void ViewRecords::WriteCounts() {
    const std::string rows = platform::FormatInt(m_rows);
    const std::string columns = platform::FormatInt(m_fields);
    if (m_store->Text(0) != rows)
        m_store->SetText(0, rows);
    if (m_store->Text(1) != columns)
        m_store->SetText(1, columns);
}

const std::string& ViewRecords::Cell(int row, int field) const {
    if (row < 0 || row >= m_rows || field < 0 || field >= m_fields)
        return kEmpty;
    const auto item = m_store->GetAt(Item(row, field));
    return item ? item->GetText() : kEmpty;
}

std::string_view ViewRecords::CellView(int row, int field) const {
    if (row < 0 || row >= m_rows || field < 0 || field >= m_fields)
        return {};
    return m_store->Text(Item(row, field));
}

RecordRow ViewRecords::Row(int row) const {
    RecordRow values;
    if (row < 0 || row >= m_rows)
        return values;
    values.reserve(static_cast<size_t>(m_fields));
    for (int field = 0; field < m_fields; ++field)
        values.emplace_back(m_store->Text(Item(row, field)));
    return values;
}

void ViewRecords::WriteRow(int row, const RecordRow& values) {
    for (int field = 0; field < m_fields; ++field) {
        const std::string_view text = field < static_cast<int>(values.size())
                                          ? std::string_view(values[static_cast<size_t>(field)])
                                          : std::string_view();
        // Writing an unchanged cell would still rewrite the rest of its page.
        if (m_store->Text(Item(row, field)) != text)
            m_store->SetText(Item(row, field), text);
    }
}

void ViewRecords::SetRow(int row, const RecordRow& values) {
    if (row >= 0 && row < m_rows)
        WriteRow(row, values);
}

bool ViewRecords::Append(const RecordRow& values) {
    if (Item(m_rows, m_fields - 1) >= m_store->GetCount())
        return false;
    WriteRow(m_rows, values);
    ++m_rows;
    WriteCounts();
    return true;
}

void ViewRecords::Erase(int row) {
    if (row < 0 || row >= m_rows)
        return;
    // Moving the later cells down in order rewrites each page once.
    std::string text;
    for (int item = Item(row, 0), last = Item(m_rows - 1, m_fields - 1); item + m_fields <= last;
         ++item) {
        text.assign(m_store->Text(item + m_fields));
        if (m_store->Text(item) != text)
            m_store->SetText(item, text);
    }
    --m_rows;
    m_store->ClearFrom(Item(m_rows, 0));
    WriteCounts();
}

void ViewRecords::Truncate(int rows) {
    if (rows < 0 || rows >= m_rows)
        return;
    m_rows = rows;
    m_store->ClearFrom(Item(m_rows, 0));
    WriteCounts();
}

void ViewRecords::Clear() {
    m_rows = 0;
    m_store->ClearFrom(2);
    WriteCounts();
}

RecordTable ViewRecords::ToTable() const {
    RecordTable table;
    table.reserve(static_cast<size_t>(m_rows));
    for (int row = 0; row < m_rows; ++row)
        table.push_back(Row(row));
    return table;
}

bool operator==(const ViewRecords& records, const RecordTable& table) {
    if (static_cast<size_t>(records.RowCount()) != table.size())
        return false;
    for (int row = 0; row < records.RowCount(); ++row)
        if (records.Row(row) != table[static_cast<size_t>(row)])
            return false;
    return true;
}
