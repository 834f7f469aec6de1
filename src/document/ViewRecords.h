#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormRecords.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

class CViewData;

// A record view's records, read and written in place in its form's store, so the open
// document holds its records once. Rows are handed out as copies. Without a document the
// records live in a store of their own of the same capacity.
class ViewRecords final : public FormRecords {
public:
    ViewRecords(int fieldCount, int capacity);
    ~ViewRecords() override;
    ViewRecords(const ViewRecords&) = delete;
    ViewRecords& operator=(const ViewRecords&) = delete;

    // Reads and writes the document's store from now on (null: a store of its own, empty).
    // A store written with another column count, or with more rows than it holds, is
    // rewritten in this form's layout once.
    void Bind(CViewData* store);
    bool IsIn(const CViewData* store) const { return m_store == store; }

    int RowCount() const override { return m_rows; }
    int FieldCount() const override { return m_fields; }
    const std::string& Cell(int row, int field) const override;
    std::string_view CellView(int row, int field) const override;
    RecordRow Row(int row) const;
    void SetRow(int row, const RecordRow& values);
    // False when the store has no room for another row.
    bool Append(const RecordRow& values);
    void Erase(int row);
    // Keeps the first `rows` rows and drops the rest.
    void Truncate(int rows);
    void Clear();
    // The rows as a table, for callers that want a copy.
    RecordTable ToTable() const;

    // Table-like reading, so a view's neighbours can keep treating the records as rows.
    size_t size() const { return static_cast<size_t>(m_rows); }
    bool empty() const { return m_rows == 0; }
    RecordRow operator[](size_t row) const { return Row(static_cast<int>(row)); }
    operator RecordTable() const { return ToTable(); }
    friend bool operator==(const ViewRecords& records, const RecordTable& table);

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = RecordRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = RecordRow;
        Iterator(const ViewRecords* records, int row) : m_records(records), m_row(row) {}
        RecordRow operator*() const { return m_records->Row(m_row); }
        Iterator& operator++() {
            ++m_row;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_row == other.m_row; }

    private:
        const ViewRecords* m_records;
        int m_row;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_rows); }

private:
    int Item(int row, int field) const { return 2 + row * m_fields + field; }
    void WriteCounts();
    void WriteRow(int row, const RecordRow& values);

    int m_fields;
    int m_capacity;
    std::unique_ptr<CViewData> m_own;
    CViewData* m_store;
    int m_rows = 0;
};
