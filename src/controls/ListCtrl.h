#pragma once

#include "controls/ListCtrlWithCustomDraw.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

class gxListCtrl;

// The in-place editor of one cell: lives while the cell is edited and reports its text to the
// grid when it closes (no text after Escape).
class gxEditCell final : public QLineEdit {
    Q_OBJECT
public:
    gxEditCell(gxListCtrl* grid, int item, int subItem, const QString& text);

    int Item() const { return m_item; }
    int SubItem() const { return m_subItem; }
    void CommitEdit();
    // Commits once and goes away.
    void Finish();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void GrowToText();

    gxListCtrl* m_grid;
    int m_item;
    int m_subItem;
    QString m_initial;
    bool m_cancelled = false;
    bool m_finished = false;
};

// A grid of striped rows on white whose cells are edited in place: a click opens the editor,
// Tab, Return and the arrow keys move it from cell to cell, and moving past the last row adds
// one whose first cell holds the new-row text.
class gxListCtrl final : public CListCtrlWithCustomDraw {
    Q_OBJECT
public:
    static const QColor kStripe; // red 202, green 202, blue 255

    explicit gxListCtrl(const QString& newRowText, QWidget* parent = nullptr);

    // Cells open an editor on a click only while this is set.
    void SetEditLabels(bool on) { m_editLabels = on; }
    gxEditCell* EditCell(int item, int subItem);
    gxEditCell* CurrentEditor() const { return m_editor; }
    // The row under the point, -1 when none; the column goes to *column.
    int HitTestCell(const QPoint& point, int* column) const;
    void AppendBlankRow(int item);
    void MoveToSize(int width, int height);
    // The editor's result: a text sets the cell; none leaves it.
    void OnEndLabelEdit(int item, int subItem, const QString* text);

    bool WantsOwnPrePaint() override { return true; }
    bool DrawOwnPrePaint(QPainter& painter) override;
    bool WantsItemNotifications() override { return true; }
    bool WantsSubItemNotifications(int, int, const QVariant&) override { return true; }
    QColor SubItemBackColor(int item, int subItem, int state, const QVariant& data) override;

signals:
    // The end of an edit, as the grid's owner hears of it.
    void LabelEdited(int item, int subItem, const QString& text, bool cancelled);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class gxEditCell;
    void EditorGone(gxEditCell* editor);
    bool Editable(int subItem) const;

    QString m_newRowText;
    bool m_editLabels = true;
    QPointer<gxEditCell> m_editor;
};

// A whole hexadecimal text (1 to 8 digits, an optional "0x") as the bits of an int.
bool ParseHexText(const QString& text, int* value);
