#pragma once

#include "formdefs/FormRecords.h"

#include <string>
#include <vector>

// Records held in a table of rows (a view's working copy, a test's fixture).
class TableRecords final : public FormRecords {
public:
    using Table = std::vector<std::vector<std::string>>;
    TableRecords(const Table& table, int fieldCount) : m_table(table), m_fields(fieldCount) {}
    // A temporary table would be gone before the records are read.
    TableRecords(Table&&, int) = delete;

    int RowCount() const override;
    int FieldCount() const override;
    const std::string& Cell(int row, int field) const override;
    std::string_view CellView(int row, int field) const override { return Cell(row, field); }

private:
    const Table& m_table;
    int m_fields;
};
