#include "dialogkit/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(1, 91, 154));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        painter.setPen(Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(size * 3 / 8);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("1099"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon PrintIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal u = size / 16.0;
        painter.setPen(QPen(QColor(60, 60, 60), u));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4 * u, 1 * u, 8 * u, 5 * u)); // paper in
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRoundedRect(QRectF(1 * u, 6 * u, 14 * u, 6 * u), u, u); // body
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4 * u, 10 * u, 8 * u, 5 * u)); // paper out
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon HelpIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(1, 91, 154));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        painter.setPen(Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(size * 3 / 4);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
