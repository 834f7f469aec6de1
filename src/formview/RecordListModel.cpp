#include "formview/RecordListModel.h"

#include "entry/RecordLayout.h"
#include "platform/Win1252.h"

#include <algorithm>

CRecordListModel::CRecordListModel(const RecordTable& table, RecordLock& lock, QObject* parent)
    : QAbstractTableModel(parent), m_table(&table), m_lock(lock) {}

CRecordListModel::CRecordListModel(const FormRecords& records, RecordLock& lock, QObject* parent)
    : QAbstractTableModel(parent), m_records(&records), m_lock(lock) {}

void CRecordListModel::AppendColumn(const QString& header, int width, Qt::Alignment alignment) {
    const int column = static_cast<int>(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.push_back(Column{header, width, alignment});
    endInsertColumns();
}

void CRecordListModel::RemoveAllColumns() {
    if (m_columns.empty())
        return;
    beginRemoveColumns(QModelIndex(), 0, static_cast<int>(m_columns.size()) - 1);
    m_columns.clear();
    endRemoveColumns();
}

int CRecordListModel::GetColumnWidth(int column) const {
    return column >= 0 && column < static_cast<int>(m_columns.size())
               ? m_columns[static_cast<size_t>(column)].width
               : 0;
}

void CRecordListModel::SetVoidMark(int voidField, int nameColumn) {
    m_voidField = voidField;
    m_voidNameColumn = voidField >= 0 ? nameColumn : -1;
}

void CRecordListModel::SetItemCount(int count) {
    count = std::max(0, count);
    if (count > m_itemCount) {
        beginInsertRows(QModelIndex(), m_itemCount, count - 1);
        m_itemCount = count;
        endInsertRows();
    } else if (count < m_itemCount) {
        beginRemoveRows(QModelIndex(), count, m_itemCount - 1);
        m_itemCount = count;
        endRemoveRows();
    }
}

void CRecordListModel::Invalidate() {
    if (m_itemCount > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_itemCount - 1, columnCount() - 1));
}

int CRecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_itemCount;
}

int CRecordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CRecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_itemCount || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(m_columns[static_cast<size_t>(index.column())].alignment |
                                Qt::AlignVCenter);
    // The tip shows the cell whole, its lines one above the other: the list shows what its
    // column has room for.
    const bool whole = role == Qt::ToolTipRole;
    if (role != Qt::DisplayRole && !whole)
        return QVariant();
    const size_t longest = whole ? std::string::npos : static_cast<size_t>(kMaxCellText);
    std::string text;
    bool isVoid = false;
    const bool marksVoid = index.column() == m_voidNameColumn;
    {
        std::lock_guard<RecordLock> guard(m_lock);
        // The count and the table may be out of step for a moment: such a row shows nothing.
        const auto row = static_cast<size_t>(index.row());
        if (m_records) {
            if (index.row() >= m_records->RowCount())
                return QVariant();
            text = m_records->Cell(index.row(), index.column()).substr(0, longest);
            isVoid = marksVoid && m_voidField < m_records->FieldCount() &&
                     layout::ReadsAsVoid(m_records->CellView(index.row(), m_voidField));
        } else {
            if (row >= m_table->size())
                return QVariant();
            const RecordRow& record = (*m_table)[row];
            const auto column = static_cast<size_t>(index.column());
            if (column < record.size())
                text = record[column].substr(0, longest);
            isVoid = marksVoid && static_cast<size_t>(m_voidField) < record.size() &&
                     layout::ReadsAsVoid(record[static_cast<size_t>(m_voidField)]);
        }
    }
    QString shown = platform::FromWin1252(isVoid ? layout::VoidMarkedName(text) : text);
    if (whole)
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QVariant CRecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    const Column& column = m_columns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.header;
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(column.alignment | Qt::AlignVCenter);
    return QVariant();
}
