#include "controls/HeaderCtrlExt.h"

#include <QPainter>
#include <QStyleOptionButton>

CHeaderCtrlEx::CHeaderCtrlEx(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

void CHeaderCtrlEx::paintSection(QPainter* painter, const QRect& rect, int section) const {
    if (!rect.isValid())
        return;
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = rect;
    button.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, painter, this);
    const QString text = model() ? model()->headerData(section, orientation()).toString() : QString();
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignCenter, text.left(256));
    painter->restore();
}
