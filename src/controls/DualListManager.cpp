#include "controls/DualListManager.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

bool IsSingleSelection(const QListWidget* list) {
    const auto mode = list->selectionMode();
    return mode != QAbstractItemView::MultiSelection &&
           mode != QAbstractItemView::ExtendedSelection;
}

long ItemId(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).value<long>();
}

QList<int> SelectedRows(const QListWidget* list) {
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

} // namespace

CDualListManager::CDualListManager(QObject* parent) : QObject(parent) {}

void CDualListManager::AddItemToAvailableList(const QString& text, long id) {
    m_availableIds << id;
    m_texts.insert(id, text);
}

void CDualListManager::AddItemToChosenList(const QString& text, long id) {
    m_chosenIds << id;
    m_texts.insert(id, text);
}

QWidget* CDualListManager::Control(int id) const {
    if (!m_dialog || id == 0)
        return nullptr;
    for (QWidget* child : m_dialog->findChildren<QWidget*>())
        if (child->property("controlId").toInt() == id)
            return child;
    return nullptr;
}

void CDualListManager::InitializeControls(QWidget* dialog, int availableId, int chosenId,
                                          int addId, int addAllId, int removeId, int removeAllId,
                                          int moveUpId, int moveDownId) {
    m_dialog = dialog;
    m_availableListId = availableId;
    m_chosenListId = chosenId;
    m_addId = addId;
    m_addAllId = addAllId;
    m_removeId = removeId;
    m_removeAllId = removeAllId;
    m_moveUpId = moveUpId;
    m_moveDownId = moveDownId;
    m_available = qobject_cast<QListWidget*>(Control(availableId));
    m_chosen = qobject_cast<QListWidget*>(Control(chosenId));
    if (!m_available || !m_chosen)
        return;
    for (QListWidget* list : {m_available, m_chosen}) {
        const int id = list == m_available ? availableId : chosenId;
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id] { ProcessCommand(id, kDoubleClicked); });
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, id] { ProcessCommand(id, kSelectionChanged); });
    }
    for (const int id : {addId, addAllId, removeId, removeAllId, moveUpId, moveDownId})
        if (auto* button = qobject_cast<QAbstractButton*>(Control(id)))
            connect(button, &QAbstractButton::clicked, this,
                    [this, id] { ProcessCommand(id, kClicked); });
    FillLists();
    SelectListItem(m_available, 0);
    SelectListItem(m_chosen, 0);
    RefreshButtonStates();
}

bool CDualListManager::ProcessCommand(int id, int code) {
    if (!m_available || !m_chosen || id == 0)
        return false;
    if (id == m_addId) {
        MoveSelectedItems(m_available, m_availableIds, m_chosenIds, Chosen);
    } else if (id == m_addAllId) {
        MoveAllItems(m_available, m_availableIds, m_chosenIds, m_chosen);
    } else if (id == m_removeId) {
        MoveSelectedItems(m_chosen, m_chosenIds, m_availableIds, Available);
    } else if (id == m_removeAllId) {
        MoveAllItems(m_chosen, m_chosenIds, m_availableIds, m_available);
    } else if (id == m_moveDownId) {
        MoveChosenSelection(+1);
    } else if (id == m_moveUpId) {
        MoveChosenSelection(-1);
    } else if (id == m_availableListId && code == kDoubleClicked) {
        MoveSelectedItems(m_available, m_availableIds, m_chosenIds, Chosen);
    } else if (id == m_chosenListId && code == kDoubleClicked) {
        MoveSelectedItems(m_chosen, m_chosenIds, m_availableIds, Available);
    } else if ((id == m_availableListId || id == m_chosenListId) && code == kSelectionChanged) {
        // Only the button states follow.
    } else {
        return false;
    }
    RefreshButtonStates();
    return true;
}

void CDualListManager::MoveSelectedItems(QListWidget* source, QList<long>& sourceIds,
                                         QList<long>& targetIds, Side reselect) {
    const QList<int> rows = SelectedRows(source);
    QList<long> moved;
    for (const int row : rows) {
        const long id = ItemId(source->item(row));
        moved << id;
        targetIds << id;
        sourceIds.removeOne(id);
    }
    FillLists(moved, reselect);
    if (!rows.isEmpty() && source->count() > 0)
        SelectListItem(source, std::min(rows.first(), source->count() - 1));
}

void CDualListManager::MoveAllItems(QListWidget* source, QList<long>& sourceIds,
                                    QList<long>& targetIds, QListWidget* target) {
    for (int i = 0; i < source->count(); ++i)
        targetIds << ItemId(source->item(i));
    sourceIds.clear();
    FillLists();
    SelectListItem(target, 0);
}

void CDualListManager::MoveChosenSelection(int step) {
    const int count = m_chosen->count();
    QList<long> moved;
    bool released = false;
    for (int n = 0; n < count; ++n) {
        const int row = step < 0 ? n : count - 1 - n;
        QListWidgetItem* item = m_chosen->item(row);
        if (!item->isSelected()) {
            released = true;
            continue;
        }
        const long id = ItemId(item);
        moved << id;
        if (!released)
            continue; // a block already at the edge stays
        const auto at = m_chosenIds.indexOf(id);
        if (at < 0)
            continue;
        m_chosenIds.removeAt(at);
        m_chosenIds.insert(std::clamp<qsizetype>(at + step, 0, m_chosenIds.size()), id);
    }
    FillLists(moved, Chosen);
}

void CDualListManager::FillLists(const QList<long>& reselect, Side side) {
    {
        const QSignalBlocker blockAvailable(m_available);
        const QSignalBlocker blockChosen(m_chosen);
        for (auto [list, ids] : {std::pair{m_available, &m_availableIds}, std::pair{m_chosen, &m_chosenIds}}) {
            list->clear();
            for (const long id : *ids) {
                auto* item = new QListWidgetItem(m_texts.value(id));
                item->setData(Qt::UserRole, QVariant::fromValue(id));
                list->addItem(item);
            }
        }
    }
    QListWidget* list = side == Available ? m_available : m_chosen;
    for (const long id : reselect) {
        const QString text = m_texts.value(id);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text) {
                SelectListItem(list, i);
                break;
            }
    }
}

void CDualListManager::SelectListItem(QListWidget* list, int index) {
    if (index < 0 || index >= list->count())
        return;
    if (IsSingleSelection(list))
        list->setCurrentRow(index);
    else
        list->item(index)->setSelected(true);
}

void CDualListManager::RefreshButtonStates() {
    const QList<int> chosenRows = SelectedRows(m_chosen);
    const bool availableSelection = !SelectedRows(m_available).isEmpty();
    EnableDialogControl(m_addId, availableSelection);
    EnableDialogControl(m_addAllId, m_available->count() > 0);
    EnableDialogControl(m_removeId, !chosenRows.isEmpty());
    EnableDialogControl(m_removeAllId, m_chosen->count() > 0);
    if (chosenRows.isEmpty()) {
        EnableDialogControl(m_moveUpId, false);
        EnableDialogControl(m_moveDownId, false);
        return;
    }
    const int first = chosenRows.first();
    const int last = chosenRows.last();
    const bool contiguous = last - first + 1 == chosenRows.size();
    EnableDialogControl(m_moveUpId, first != 0 || !contiguous);
    EnableDialogControl(m_moveDownId, last != m_chosen->count() - 1 || !contiguous);
}

void CDualListManager::EnableDialogControl(int id, bool enable) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (!enable && control->hasFocus()) {
        QWidget* next = control->nextInFocusChain();
        while (next && next != control &&
               !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()))
            next = next->nextInFocusChain();
        if (next && next != control)
            next->setFocus(Qt::TabFocusReason);
    }
    control->setEnabled(enable);
}
