#include "dialogkit/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Set on a control while it holds a focus the user gave it.
const char* const kTakenProperty = "pwWheelTaken";

bool IsGuarded(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

// The guarded control an event to `object` belongs to: the control, or the text field inside an
// editable list or a spin box.
QWidget* GuardedControl(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (IsGuarded(widget))
        return widget;
    QWidget* parent = widget->parentWidget();
    return parent && !widget->isWindow() && IsGuarded(parent) ? parent : nullptr;
}

bool HasFocus(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// Qt gives a control whose policy includes the wheel the focus on a turn, before any filter
// sees the turn: such a control takes the focus from clicks and Tab only.
void NoWheelFocus(QWidget* control) {
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
}

// Hands the turn, which came to `from` (the control or its text field), to what holds the
// control, each parent in turn until one takes it, as Qt hands on a turn that a widget leaves.
void PassOn(QWidget* from, const QWidget* control, QWheelEvent* wheel) {
    QPointF at = wheel->position();
    for (QWidget* child = from; !child->isWindow() &&
                                !child->testAttribute(Qt::WA_NoMousePropagation);) {
        QWidget* parent = child->parentWidget();
        if (!parent)
            break;
        at = child->mapToParent(at);
        child = parent;
        if (parent == control)
            continue;
        QWheelEvent turn(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                         wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                         Qt::MouseEventNotSynthesized, wheel->pointingDevice());
        turn.setTimestamp(wheel->timestamp());
        turn.ignore();
        QCoreApplication::sendEvent(parent, &turn);
        if (turn.isAccepted())
            break;
    }
    // Taken or not, the turn is done with: Qt must not hand it on a second time.
    wheel->accept();
}

class WheelGuard final : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) {
        setObjectName(QLatin1String(kWheelGuardName));
        for (QWidget* widget : QApplication::allWidgets())
            if (IsGuarded(widget))
                NoWheelFocus(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            if (IsGuarded(watched))
                NoWheelFocus(static_cast<QWidget*>(watched));
            break;
        case QEvent::FocusIn:
            if (QWidget* control = GuardedControl(watched); control && HasFocus(control)) {
                switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::MouseFocusReason:
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason: control->setProperty(kTakenProperty, true); break;
                case Qt::OtherFocusReason: control->setProperty(kTakenProperty, false); break;
                default: break; // the window or a popup gives back the focus it took
                }
            }
            break;
        case QEvent::FocusOut:
            if (QWidget* control = GuardedControl(watched)) {
                switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::ActiveWindowFocusReason:
                case Qt::PopupFocusReason:
                case Qt::MenuBarFocusReason: break; // it comes back
                default: control->setProperty(kTakenProperty, false); break;
                }
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // Working in a control the program focused is taking it.
            if (QWidget* control = GuardedControl(watched); control && HasFocus(control))
                control->setProperty(kTakenProperty, true);
            break;
        case QEvent::Wheel:
            if (QWidget* control = GuardedControl(watched)) {
                NoWheelFocus(control);
                if (control->property(kTakenProperty).toBool() && HasFocus(control))
                    break;
                PassOn(static_cast<QWidget*>(watched), control, static_cast<QWheelEvent*>(event));
                return true;
            }
            break;
        default: break;
        }
        return false;
    }
};

} // namespace

void InstallWheelGuard(QCoreApplication* application) {
    if (!application ||
        application->findChild<QObject*>(QLatin1String(kWheelGuardName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new WheelGuard(application));
}
