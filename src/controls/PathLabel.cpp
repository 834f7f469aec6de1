/*
 * Paints paths shortened to the label's width and gives the whole text in a tooltip, and keeps a
 * line edit's tooltip equal to its text.
 */
#include "controls/PathLabel.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

CPathLabel::CPathLabel(QSize room, QWidget* parent) : QLabel(parent), m_room(room) {}

void CPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(2, 1, -2, -1);
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(palette().color(QPalette::WindowText));
    int y = room.top();
    for (const QString& line : text().split(QLatin1Char('\n'))) {
        // Stops at the first line that would start below the label; one that starts inside is
        // still drawn.
        if (y > room.bottom())
            break;
        painter.drawText(QRect(room.left(), y, room.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line, Qt::ElideMiddle, room.width()));
        y += metrics.lineSpacing();
    }
}

bool CPathLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (text().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        // Handled here, so QLabel does not put its own tooltip in place of this one.
        return true;
    }
    return QLabel::event(event);
}

void ShowPathWholeUnderTheMouse(QLineEdit* edit) {
    if (!edit)
        return;
    // textChanged reports only later changes, so the text already there is set first.
    edit->setToolTip(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString& path) { edit->setToolTip(path); });
}
