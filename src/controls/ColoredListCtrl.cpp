#include "controls/ColoredListCtrl.h"

#include <QPainter>
#include <QStyledItemDelegate>

const QColor CColoredListCtrl::kEvenRow = QColor(240, 247, 249);
const QColor CColoredListCtrl::kOddRow = QColor(229, 232, 239);

namespace {

// Stripes by row parity and black text; the cell texts still come from the model.
class StripeDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = CColoredListCtrl::RowColour(index.row());
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

} // namespace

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
