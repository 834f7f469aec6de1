#pragma once

#include "formdefs/FormId.h"
#include "formdefs/FormRecords.h"

class CViewData;

// The records of a form's store. The store alone knows where an item lives: item 0 holds the
// row count, item 1 the column count, and field f of row r is item 2 + r * F + f.
class StoreRecords final : public FormRecords {
public:
    // A null store has no records.
    StoreRecords(const CViewData* store, int fieldCount);
    // The store of the form in the open document.
    static StoreRecords OfForm(FormId form);

    int RowCount() const override;
    int FieldCount() const override { return m_fields; }
    const std::string& Cell(int row, int field) const override;
    std::string_view CellView(int row, int field) const override;

    // The store item of a row's field; -1 outside the record.
    static int ItemIndex(int row, int field, int fieldCount);

private:
    const CViewData* m_store;
    int m_fields;
};
