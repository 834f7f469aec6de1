#include "controls/ColoredListCtrl.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QStyledItemDelegate>

const QColor CColoredListCtrl::kEvenRow = QColor(240, 247, 249);
const QColor CColoredListCtrl::kOddRow = QColor(229, 232, 239);

namespace {

// Stripes by row parity and black text; the cell texts still come from the model.
class StripeDelegate final : public CCutTipDelegate {
public:
    using CCutTipDelegate::CCutTipDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        CCutTipDelegate::initStyleOption(option, index);
        option->backgroundBrush = CColoredListCtrl::RowColour(index.row());
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

} // namespace

bool CCutTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = index.data(Qt::ToolTipRole).toString();
    if (tip.isEmpty() || !Cuts(view, option, index)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

bool CCutTipDelegate::Cuts(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = view->style();
    // The style keeps its focus frame's margin and a pixel clear either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view)
                           .adjusted(margin, 0, -margin, 0);
    // The text as drawn, a line break between its lines; the model's may hold more.
    QString text = item.text;
    text.remove(QLatin1Char('\r')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (text != index.data(Qt::ToolTipRole).toString())
        return true;
    const bool wraps = item.features & QStyleOptionViewItem::WrapText;
    const QRect needed = item.fontMetrics.boundingRect(
        room, (wraps ? Qt::TextWordWrap : Qt::TextSingleLine) | int(item.displayAlignment),
        text);
    return needed.width() > room.width() || needed.height() > room.height();
}

const QString& CColoredListCtrl::EmptyHint() {
    static const QString kHint = QStringLiteral(
        "\r\nDrag and drop an excel file into this table to import.\r\n  Or click the Import "
        "button to the right.");
    return kHint;
}

CColoredListCtrl::CColoredListCtrl(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new StripeDelegate(this));
    setShowGrid(false);
}

void CColoredListCtrl::paintEvent(QPaintEvent* event) {
    const bool empty = !model() || model()->rowCount(rootIndex()) == 0;
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), empty ? palette().color(QPalette::Base) : kOddRow);
        if (empty) {
            QString hint = EmptyHint();
            hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            painter.setPen(palette().color(QPalette::Text));
            painter.setFont(font());
            painter.drawText(viewport()->rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                             hint);
            return;
        }
    }
    QTableView::paintEvent(event);
}
