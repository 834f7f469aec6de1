/*
 * Paints a table through the virtual hooks of its grid. paintEvent puts the list-wide hooks before
 * and after the table's own painting; in between, Qt has the delegate paint cell by cell, and the
 * delegate asks the row hooks first and the cell hooks second. No answer is kept between cells, so
 * the row hooks are asked again for each column and should be cheap.
 */
#include "controls/ListCtrlWithCustomDraw.h"

#include "controls/HeaderCtrlExt.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Turns each cell's painting into the hooks of its grid.
class HookDelegate final : public QStyledItemDelegate {
public:
    explicit HookDelegate(CListCtrlWithCustomDraw* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        CListCtrlWithCustomDraw& g = *m_grid;
        const int item = index.row();
        const int sub = index.column();
        const int state = int(option.state);
        const QVariant data = g.ItemData(item);
        QStyleOptionViewItem styled = option;
        initStyleOption(&styled, index);
        // Without item notifications the cell gets Qt's stock painting, and none of the hooks
        // below is asked.
        if (!g.WantsItemNotifications()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QColor text = g.ItemTextColor(item, state, data);
        QColor back = g.ItemBackColor(item, state, data);
        std::optional<QFont> font = g.ItemFont(item, state, data);
        // The rectangle passed is this cell's, not the row's, so a hook that draws a row is called
        // once for each of its painted columns. Returning here skips the cell hooks and the
        // post-paint hooks too.
        if (g.WantsOwnItemPaint(item, state, data) &&
            g.DrawOwnItem(*painter, option.rect, item, state, data))
            return;
        bool postPaint = g.WantsItemPostPaintNotification(item, state, data);
        if (g.WantsSubItemNotifications(item, state, data)) {
            // Only a valid cell colour replaces the row's: in a red row, a cell that answers
            // QColor() stays red.
            if (const QColor c = g.SubItemTextColor(item, sub, state, data); c.isValid())
                text = c;
            if (const QColor c = g.SubItemBackColor(item, sub, state, data); c.isValid())
                back = c;
            if (auto f = g.SubItemFont(item, sub, state, data))
                font = f;
            if (g.WantsOwnSubItemPaint(item, sub, state, data) &&
                g.DrawOwnSubItem(*painter, option.rect, item, sub, state, data))
                return;
            postPaint = postPaint || g.WantsSubItemPostPaintNotification(item, sub, state, data);
        }
        if (text.isValid())
            styled.palette.setColor(QPalette::Text, text);
        if (back.isValid())
            styled.backgroundBrush = back;
        if (font)
            styled.font = *font;
        // Goes to the style directly, since the base paint would run initStyleOption again on its
        // own copy and take the background from the model instead of the hooks.
        const QWidget* widget = styled.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &styled, painter, widget);
        if (postPaint) {
            if (g.WantsOwnItemPostPaint())
                g.DrawOwnItemPostPaint(*painter, option.rect, item, state, data);
            if (g.WantsOwnSubItemPostPaint())
                g.DrawOwnSubItemPostPaint(*painter, option.rect, item, sub, state, data);
        }
    }

private:
    CListCtrlWithCustomDraw* m_grid;
};

} // namespace

CListCtrlWithCustomDraw::CListCtrlWithCustomDraw(QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new CHeaderCtrlEx(Qt::Horizontal, this));
    // A view does not own its delegate, so the delegate is made a child of the grid to be deleted
    // with it.
    setItemDelegate(new HookDelegate(this));
    verticalHeader()->hide();
    setShowGrid(false);
}

QVariant CListCtrlWithCustomDraw::ItemData(int row) const {
    const QTableWidgetItem* first = item(row, 0);
    // A row without an item in column 0 gives an invalid QVariant, which the hooks must accept.
    return first ? first->data(Qt::UserRole) : QVariant();
}

void CListCtrlWithCustomDraw::paintEvent(QPaintEvent* event) {
    if (WantsOwnPrePaint()) {
        // This painter must be gone before the table paints, as a widget takes only one active
        // painter at a time; the block ends it.
        QPainter painter(viewport());
        if (DrawOwnPrePaint(painter))
            return;
    }
    QTableWidget::paintEvent(event);
    if (WantsPostPaintNotification() && WantsOwnPostPaint()) {
        QPainter painter(viewport());
        DrawOwnPostPaint(painter);
    }
}
