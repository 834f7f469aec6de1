#pragma once

#include <QColor>
#include <QString>
#include <QTableView>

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
