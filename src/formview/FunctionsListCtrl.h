#pragma once

#include "document/RecordTable.h"
#include "formview/RecordListModel.h"

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QTableView;
class QTableWidget;
class QWidget;

// Helpers of the list controls and of moving record cells between a table and controls.
// A record list is a QTableView over a CRecordListModel; a plain list is a QTableWidget.
// Cells hold single-byte text; a multi-line edit's line breaks are kept as CR LF in a cell.

namespace formview {
// The text a control shows: line, plain-text and rich-text edits, labels, buttons and
// combo boxes (the edit field of an editable one, else the selected entry).
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
// The same as cell text: Windows-1252, line breaks as CR LF.
std::string ControlCellText(const QWidget* control);
void SetControlCellText(QWidget* control, const std::string& text);
} // namespace formview

// The selected row (the current row when it is selected), -1 when none.
int GetSelectionMark(const QAbstractItemView* list);
void SetSelectionMark(QAbstractItemView* list, int row);

// Columns from "name,width;name,width;...": columns 0 to 2 left-aligned, the others centred,
// width 0 hides a column. False as soon as a column cannot be added (a list whose model is
// neither a plain list nor a record list).
bool SetListColumns(QTableView* list, const QString& columns);

// Check-box lists: full-row selection, a check box on every item, columns in twelfths of the
// list's width; every item removed.
void SetUpCheckList(QTableWidget* list);
void SetUpEfileList(QTableWidget* list, const QString& payerHeader, const QString& recipientHeader);
void SetUpPayerRecipientList(QTableWidget* list);
void SetUpFiveColumnList(QTableWidget* list);
// Name columns headed by texts 0 and 1, then one column per amount code "1"-"9", "A"-"E",
// visible when `texts` holds the code.
void SetUpAmountCodeTotalsList(QTableWidget* list, const QStringList& texts);
void AppendTextRow(QTableWidget* list, const QString& text);
void AppendNamedValuesRow(QTableWidget* list, const QString& name, const QStringList& values);
void AppendTotalRow(QTableWidget* list, const QStringList& totals);

bool IsListItemChecked(const QTableWidget* list, int item);
void SetListItemChecked(QTableWidget* list, int item, bool checked);
QString GetListItemText(const QTableWidget* list, int item, int column);
// Sets a cell, creating it with its column's alignment (and a check box in column 0 of a
// check-box list) when it is new.
void SetListItemText(QTableWidget* list, int item, int column, const QString& text);
// Inserts an item (empty texts) at `item`, or at the end when that lies beyond; its index.
int InsertListItem(QTableWidget* list, int item, const QString& text = QString());

// Erases the selected record from the table under the view's lock, then shrinks the list.
void DeleteSelectedRecord(QTableView* list, RecordTable& table, RecordLock& lock);
void DeleteSelectedListItem(QTableWidget* list);
void ClearList(QTableWidget* list);

// Cell (row, column) of the table to a control and back; `column` advances by one. A cell
// outside the table is left alone.
void LoadCheckFromRow(const RecordTable& table, int row, int& column, QCheckBox* box);
void LoadEditFromRow(const RecordTable& table, int row, int& column, QWidget* control);
void LoadComboFromRow(const RecordTable& table, int row, int& column, QComboBox* combo);
void StoreCheckToRow(RecordTable& table, int row, int& column, const QCheckBox* box);
void StoreEditToRow(RecordTable& table, int row, int& column, const QWidget* control);
void StoreComboToRow(RecordTable& table, int row, int& column, const QComboBox* combo);

// The same with a cell of a plain list.
void LoadCheckFromListCell(const QTableWidget* list, int item, int& column, QCheckBox* box);
void LoadEditFromListCell(const QTableWidget* list, int item, int& column, QWidget* control);
void LoadComboFromListCell(const QTableWidget* list, int item, int& column, QComboBox* combo);
void StoreCheckToListCell(QTableWidget* list, int item, int& column, const QCheckBox* box);
void StoreEditToListCell(QTableWidget* list, int item, int& column, const QWidget* control);
void StoreComboToListCell(QTableWidget* list, int item, int& column, const QComboBox* combo);

// Appends an item holding the row's first `columns` fields; its index.
int AppendListRow(QTableWidget* list, int columns, const RecordRow& row);
inline int InsertRowIntoListControl(QTableWidget* list, int columns, const RecordRow& row) {
    return AppendListRow(list, columns, row);
}
// A copy of item `source` inserted at `target`; false when the two are equal or negative.
bool CopyListItem(QTableWidget* list, int source, int target, int columns);
// CopyListItem, then the source item removed.
bool MoveListItem(QTableWidget* list, int source, int target, int columns);

// The item count, then one line per cell (CR LF line ends), line breaks in a cell written as
// "|". False when the file could not be written.
bool SaveListToFile(const QTableWidget* list, const QString& path, int columns);
// Reads such a file: items are added up to the saved count and "|" becomes a line break
// again. False when the file could not be read.
bool LoadListFromFile(QTableWidget* list, const QString& path, int columns);
