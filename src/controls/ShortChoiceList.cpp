#include "controls/ShortChoiceList.h"

#include <QStyleOptionComboBox>

void CShortChoiceList::ShowShortForm(bool shown) {
    m_short = shown;
    update();
}

QString CShortChoiceList::ShownText() const {
    if (m_short) {
        const QString form = currentData(kShortFormRole).toString();
        if (!form.isEmpty())
            return form;
    }
    return currentText();
}

void CShortChoiceList::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->currentText = ShownText();
}

QString ShownChoice(const QComboBox& list) {
    if (const auto* shorter = qobject_cast<const CShortChoiceList*>(&list))
        return shorter->ShownText();
    return list.currentText();
}
