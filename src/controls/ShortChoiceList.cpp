#include "controls/ShortChoiceList.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>

#include <algorithm>

void CShortChoiceList::ShowShortForm(bool shown) {
    m_short = shown;
    m_typed.clear();
    update();
}

QString CShortChoiceList::ShownText() const {
    return currentIndex() < 0 ? currentText() : ShownText(currentIndex());
}

QString CShortChoiceList::ShownText(int row) const {
    if (m_short) {
        const QString form = itemData(row, kShortFormRole).toString();
        if (!form.isEmpty())
            return form;
    }
    return itemText(row);
}

void CShortChoiceList::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->currentText = ShownText();
}

int CShortChoiceList::FindShown(const QString& start, int from) const {
    const int rows = count();
    for (int step = 0; step < rows; ++step) {
        const int row = (from + step) % rows;
        if (ShownText(row).startsWith(start, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

// The drop-down's own search reads the whole names; where the list shows short forms the
// filer types those, so "MA" is Massachusetts and not Maine. Keys typed without a pause add
// up; a key that adds up to nothing shown starts a new search, as does a first key, which
// passes the current choice so that one letter typed again goes through the items it starts.
// The open drop-down, which shows the names, keeps its own search.
void CShortChoiceList::SearchShown(const QString& typed) {
    if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_lastKey.start();
    const int current = std::max(currentIndex(), 0);
    int found = -1;
    if (!m_typed.isEmpty()) {
        found = FindShown(m_typed + typed, current);
        if (found >= 0)
            m_typed += typed;
    }
    if (found < 0) {
        m_typed = typed;
        found = FindShown(typed, currentIndex() + 1);
    }
    if (found < 0) {
        m_typed.clear();
        return;
    }
    if (found != currentIndex()) {
        setCurrentIndex(found);
        emit activated(found);
        emit textActivated(itemText(found));
    }
}

void CShortChoiceList::keyPressEvent(QKeyEvent* event) {
    // The keys the list itself takes (arrows, Space for the drop-down, Enter and Escape for the
    // dialog) carry no printable text, or a blank.
    const QString text = event->text();
    const bool typed =
        !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isEditable() || !typed) {
        QComboBox::keyPressEvent(event);
        return;
    }
    SearchShown(text);
    event->accept();
}

void CShortChoiceList::inputMethodEvent(QInputMethodEvent* event) {
    if (isEditable() || event->commitString().isEmpty()) {
        QComboBox::inputMethodEvent(event);
        return;
    }
    SearchShown(event->commitString());
    event->accept();
}

void CShortChoiceList::focusOutEvent(QFocusEvent* event) {
    // Coming back to the list starts a new search.
    if (event->reason() != Qt::PopupFocusReason)
        m_typed.clear();
    QComboBox::focusOutEvent(event);
}

QString ShownChoice(const QComboBox& list) {
    if (const auto* shorter = qobject_cast<const CShortChoiceList*>(&list))
        return shorter->ShownText();
    return list.currentText();
}
