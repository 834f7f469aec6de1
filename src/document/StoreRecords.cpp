#include "document/StoreRecords.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"

#include <cstdint>

namespace {

const std::string kEmpty;

} // namespace

StoreRecords::StoreRecords(const CViewData* store, int fieldCount)
    : m_store(store), m_fields(fieldCount) {}

StoreRecords StoreRecords::OfForm(FormId form) {
    return StoreRecords(GetFormViewData(form), GetFormFieldCount(form));
}

int StoreRecords::RowCount() const {
    return m_store ? GetStoreRowCount(*m_store) : 0;
}

int StoreRecords::ItemIndex(int row, int field, int fieldCount) {
    if (row < 0 || field < 0 || field >= fieldCount)
        return -1;
    // A row count read from a damaged file can point past any store.
    const long long item = 2LL + static_cast<long long>(row) * fieldCount + field;
    return item > INT32_MAX ? -1 : static_cast<int>(item);
}

const std::string& StoreRecords::Cell(int row, int field) const {
    if (!m_store)
        return kEmpty;
    const auto item = m_store->GetAt(ItemIndex(row, field, m_fields));
    return item ? item->GetText() : kEmpty;
}

std::string_view StoreRecords::CellView(int row, int field) const {
    return m_store ? m_store->Text(ItemIndex(row, field, m_fields)) : std::string_view();
}
