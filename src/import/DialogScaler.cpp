#include "import/DialogScaler.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <climits>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    // halves round away from zero
    if (2 * (remainder < 0 ? -remainder : remainder) >=
        (denominator < 0 ? -denominator : denominator))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return static_cast<int>(quotient);
}

void CDialogScaler::ScaleToPicture(QWidget* dialog, QLabel* picture) {
    const QPixmap pixmap = picture ? picture->pixmap() : QPixmap();
    ScaleTo(dialog, picture, pixmap.isNull() ? QSize(0, 0) : pixmap.size());
}

void CDialogScaler::ScaleTo(QWidget* dialog, QWidget* reference, QSize target) {
    if (!dialog || !reference)
        return;
    const int width = reference->contentsRect().width();
    const int height = reference->contentsRect().height();
    const int cx = target.width();
    const int cy = target.height();
    m_font = dialog->font();
    if (m_font.pixelSize() > 0)
        m_font.setPixelSize(qMax(1, MulDiv(m_font.pixelSize(), cy, height)));
    else if (m_font.pointSizeF() > 0)
        m_font.setPointSizeF(qMax(1.0, m_font.pointSizeF() * cy / qMax(1, height)));
    dialog->setFont(m_font);
    for (QObject* object : dialog->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        const QRect r = child->geometry();
        const int left = MulDiv(r.left(), cx, width);
        const int top = MulDiv(r.top(), cy, height);
        const int h = MulDiv(r.height(), cy, height);
        const int w = MulDiv(r.width(), cx, width);
        child->setFont(m_font);
        child->setGeometry(left, top, w, h);
    }
    dialog->update();
}
