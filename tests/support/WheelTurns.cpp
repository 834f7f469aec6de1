#include "support/WheelTurns.h"

#include <QCoreApplication>
#include <QPointF>
#include <QWidget>
#include <QWindow>

// Qt's own entry for wheel input from the window system (its test library offers none for the
// wheel): what it delivers is spontaneous, as a real turn is.
class QWindowSystemInterface {
public:
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta,
                                 Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace testing_support {

void TurnWheelOver(QWidget* widget, int delta) {
    QWidget* window = widget->window();
    const QPoint local = widget->mapTo(window, widget->rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local,
                                             window->mapToGlobal(QPointF(local)), QPoint(),
                                             QPoint(0, delta), Qt::NoModifier, Qt::NoScrollPhase,
                                             Qt::MouseEventNotSynthesized);
    QCoreApplication::processEvents();
}

} // namespace testing_support
