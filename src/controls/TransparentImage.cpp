/*
 * Paints a label's pixmap unscaled from the top-left corner, leaving out the pixels that match the
 * key colour exactly.
 */
#include "controls/TransparentImage.h"

#include <QBitmap>
#include <QPainter>

const QColor CTransparentImage::kTransparent = QColor(255, 0, 255);

CTransparentImage::CTransparentImage(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
}

void CTransparentImage::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The mask goes on a copy, so the label's own pixmap stays as it was set.
    QPixmap shown = picture;
    shown.setMask(QBitmap::fromImage(
        picture.toImage().createMaskFromColor(kTransparent.rgb(), Qt::MaskInColor)));
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawPixmap(0, 0, shown);
}
