#include "controls/DialogScaler.h"

#include "controls/PictureControl.h"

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

void CDialogScaler::ScaleToPicture(QWidget* dialog, CPictureControl* picture) {
    ScaleTo(dialog, picture, picture ? picture->GetPictureSize() : QSize(0, 0));
}

void CDialogScaler::ScaleTo(QWidget* dialog, QWidget* reference, QSize target) {
    if (!dialog || !reference)
        return;
    const int width = reference->contentsRect().width();
    const int height = reference->contentsRect().height();
    const int cx = target.width();
    const int cy = target.height();
    // Nothing to scale to, or nothing to scale from: every control would collapse.
    if (cx <= 0 || cy <= 0 || width <= 0 || height <= 0)
        return;
    QRect before;
    for (QObject* object : dialog->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
            before |= child->geometry();
    const int marginRight = qMax(0, dialog->width() - before.right() - 1);
    const int marginBottom = qMax(0, dialog->height() - before.bottom() - 1);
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
    QRect after;
    for (QObject* object : dialog->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
            after |= child->geometry();
    const QSize fitted(after.right() + 1 + MulDiv(marginRight, cx, width),
                       after.bottom() + 1 + MulDiv(marginBottom, cy, height));
    if (fitted.width() > dialog->width() || fitted.height() > dialog->height())
        dialog->resize(dialog->size().expandedTo(fitted));
    dialog->update();
}
