#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormRecords.h"

#include <QAbstractTableModel>
#include <QString>

#include <mutex>
#include <vector>

// The lock that guards a record view's table against the list reading it.
using RecordLock = std::mutex;

// The record list of a view: it keeps only an item count and its columns, and asks the view's
// table for each cell it shows, under the view's lock. Never change the item count or
// invalidate while holding the lock: the list may read cells at once.
class CRecordListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CRecordListModel)
public:
    // The longest text a cell shows; longer cells are cut. Its tip (Qt::ToolTipRole) is the
    // cell whole, lines one above the other.
    static constexpr int kMaxCellText = 259;

    CRecordListModel(const RecordTable& table, RecordLock& lock, QObject* parent = nullptr);
    // The same over records read in place (a store).
    CRecordListModel(const FormRecords& records, RecordLock& lock, QObject* parent = nullptr);

    // Columns are inserted in order: header, width in pixels (0 hides it), alignment.
    void AppendColumn(const QString& header, int width, Qt::Alignment alignment);
    void RemoveAllColumns();
    int GetColumnWidth(int column) const;
    // A record whose cell `voidField` reads as void shows " (void)" after its text in
    // `nameColumn`; kNoField (-1) in either shows every record as it is.
    void SetVoidMark(int voidField, int nameColumn);

    int GetItemCount() const { return m_itemCount; }
    // Sets the number of items the list shows; cells are not read again until Invalidate.
    void SetItemCount(int count);
    // Asks the list to read every cell again.
    void Invalidate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Column {
        QString header;
        int width;
        Qt::Alignment alignment;
    };

    const RecordTable* m_table = nullptr;
    const FormRecords* m_records = nullptr;
    RecordLock& m_lock;
    std::vector<Column> m_columns;
    int m_itemCount = 0;
    int m_voidField = -1;
    int m_voidNameColumn = -1;
};
