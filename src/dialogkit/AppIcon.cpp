/*
 * Draws the program's icons at run time from shapes and text. Each function passes a list of sizes
 * and a drawing callback to one helper, which renders every size separately instead of scaling one
 * picture, so the callbacks derive their measurements from the size they are given.
 */
#include "dialogkit/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <initializer_list>

namespace {

// An icon of the given sizes, each drawn on a clear square of its own.
QIcon DrawnIcon(std::initializer_list<int> sizes,
                const std::function<void(QPainter&, int size)>& draw) {
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        // The painter has to finish with the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// White bold text centred on the square.
void DrawCentredText(QPainter& painter, int size, int pixelSize, const QString& text) {
    // Text is drawn with the pen, which both callers have switched off for their shapes.
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
}

const QColor kBlue(1, 91, 154);

} // namespace

QIcon AppIcon() {
    return DrawnIcon({16, 32, 48, 64}, [](QPainter& painter, int size) {
        painter.setBrush(kBlue);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        // The text height is 6 pixels at size 16 and 24 at size 64.
        DrawCentredText(painter, size, size * 3 / 8, QStringLiteral("1099"));
    });
}

QIcon PrintIcon() {
    return DrawnIcon({16, 24, 32}, [](QPainter& painter, int size) {
        // One unit is a sixteenth of the side: 1.5 pixels at size 24, where the 8-unit paper is 12
        // wide.
        const qreal u = size / 16.0;
        painter.setPen(QPen(QColor(60, 60, 60), u));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4 * u, 1 * u, 8 * u, 5 * u)); // paper in
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRoundedRect(QRectF(1 * u, 6 * u, 14 * u, 6 * u), u, u); // body
        painter.setBrush(Qt::white);
        // Drawn last, as its top two units (10 to 12) overlap the body.
        painter.drawRect(QRectF(4 * u, 10 * u, 8 * u, 5 * u)); // paper out
    });
}

QIcon HelpIcon() {
    return DrawnIcon({16, 24, 32, 48}, [](QPainter& painter, int size) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBlue);
        // The half-pixel inset keeps the smoothed edge inside the pixmap.
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        DrawCentredText(painter, size, size * 3 / 4, QStringLiteral("?"));
    });
}
