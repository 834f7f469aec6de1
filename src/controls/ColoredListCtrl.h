#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>

// A list's cells with a tip that shows only where a cell cuts its text (a long name, one of two
// lines): the model's Qt::ToolTipRole, the cell whole.
class CCutTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Whether the cell shows less than its text: wider or, wrapped, taller than the room the
    // style draws it in.
    bool Cuts(const QAbstractItemView* view, const QStyleOptionViewItem& option,
              const QModelIndex& index) const;
};

// The record list of the form views: rows alternate between two pale colours with black text,
// and an empty list invites the user to drop a workbook on it or use the Import button.
class CColoredListCtrl : public QTableView {
    Q_OBJECT
public:
    static const QColor kEvenRow; // red 240, green 247, blue 249
    static const QColor kOddRow;  // red 229, green 232, blue 239
    static const QString& EmptyHint();

    explicit CColoredListCtrl(QWidget* parent = nullptr);

    static QColor RowColour(int row) { return row % 2 ? kOddRow : kEvenRow; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
