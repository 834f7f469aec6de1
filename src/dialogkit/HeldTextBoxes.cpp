#include "dialogkit/HeldTextBoxes.h"

#include "dialogkit/HeldText.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

namespace {

QString BoxText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* list = qobject_cast<const QComboBox*>(box); list && list->isEditable())
        return list->currentText();
    return QString();
}

} // namespace

NotHeldBox FindTextNotHeld(const std::vector<StoredTextBox>& boxes) {
    for (const StoredTextBox& stored : boxes) {
        const QString text = BoxText(stored.box);
        const QStringList notHeld = CharactersNotHeld(text);
        if (!notHeld.isEmpty())
            return {stored.box,
                    BoxRefusalText(NotHeldShown(text), stored.caption, NotHeldText(notHeld))};
    }
    return {};
}

bool TextsHeldOrRefuse(const std::vector<StoredTextBox>& boxes, const QString& caption) {
    const NotHeldBox found = FindTextNotHeld(boxes);
    if (!found.box)
        return true;
    platform::Ui().ShowMessage(found.refusal, caption, platform::MessageButtons::Ok,
                               platform::MessageIcon::Error);
    FocusInSight(found.box);
    return false;
}

void FocusInSight(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    for (QWidget* parent = box->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(parent))
            scroll->ensureWidgetVisible(box);
}

QString BoxRefusalText(const QString& typed, const QString& caption, const QString& why) {
    return QStringLiteral("\"%1\" in box \"%2\" %3").arg(typed, caption, why);
}
