#pragma once

#include <string>
#include <string_view>

// A read-only view of one form's records. Writers, fills and checks read records through it,
// so only the store knows where an item lives.
class FormRecords {
public:
    virtual ~FormRecords() = default;
    virtual int RowCount() const = 0;
    virtual int FieldCount() const = 0;
    // The empty text outside the table.
    virtual const std::string& Cell(int row, int field) const = 0;
    // The same text without a copy where the records allow it; good until they change.
    virtual std::string_view CellView(int row, int field) const { return Cell(row, field); }
};
