#include "dialogkit/FieldStartRule.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// Set on a field once its text changes are followed.
const char* const kFollowedProperty = "pwFieldStartFollowed";

// A field the user types into, in a dialog or a view of the main window; not the text part of
// a spin box or date (which keep their own cursor) nor a list's cell editor (which the list
// selects all of, for typing over).
bool IsTypedField(const QLineEdit* edit) {
    if (!edit)
        return false;
    for (const QWidget* parent = edit->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(parent) ||
            qobject_cast<const QAbstractItemView*>(parent))
            return false;
    return true;
}

// Whether the field has its window's focus, or gets it back when the window is active again:
// the field the user is typing in.
bool HoldsFocus(const QLineEdit* edit) {
    const QWidget* target = edit;
    while (target->focusProxy())
        target = target->focusProxy();
    return target->window()->focusWidget() == target;
}

void ShowFromStart(QLineEdit* edit) {
    // Also drops a selection, which would keep the end in view.
    edit->setCursorPosition(0);
}

// A value the program puts in a field the user is not in shows from its start.
void FollowTextChanges(QLineEdit* edit) {
    if (edit->property(kFollowedProperty).toBool())
        return;
    edit->setProperty(kFollowedProperty, true);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (IsTypedField(edit) && !HoldsFocus(edit))
            ShowFromStart(edit);
    });
}

class FieldStartRule final : public QObject {
public:
    explicit FieldStartRule(QObject* parent) : QObject(parent) {
        setObjectName(QLatin1String(kFieldStartRuleName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // Values loaded before the window or view showed, and those set while it shows.
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && IsTypedField(edit)) {
                FollowTextChanges(edit);
                if (!HoldsFocus(edit))
                    ShowFromStart(edit);
            }
            break;
        case QEvent::FocusOut: {
            // Not while another window, a popup or a menu only borrows the focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::MenuBarFocusReason)
                break;
            auto* edit = qobject_cast<QLineEdit*>(watched);
            // An editable list has the focus for its text field.
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                edit = combo->lineEdit();
            if (edit && IsTypedField(edit))
                ShowFromStart(edit);
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

void InstallFieldStartRule(QCoreApplication* application) {
    if (!application || application->findChild<QObject*>(QLatin1String(kFieldStartRuleName),
                                                         Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new FieldStartRule(application));
}
