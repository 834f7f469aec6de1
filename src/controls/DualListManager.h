#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QListWidget;
class QWidget;

// Drives an available list and a chosen list with buttons that move entries between them and
// reorder the chosen ones. Entries are known by id; both lists are refilled after every move.
class CDualListManager final : public QObject {
    Q_OBJECT
public:
    // List notifications as the dialog passes them on.
    static constexpr int kSelectionChanged = 1;
    static constexpr int kDoubleClicked = 2;
    static constexpr int kClicked = 0;

    explicit CDualListManager(QObject* parent = nullptr);

    void AddItemToAvailableList(const QString& text, long id);
    void AddItemToChosenList(const QString& text, long id);
    // Finds the lists and buttons among the dialog's children by control id, fills both lists,
    // selects the first entry of each and sets the buttons' states. The dialog's buttons and
    // lists are wired to ProcessCommand.
    void InitializeControls(QWidget* dialog, int availableId, int chosenId, int addId, int addAllId,
                            int removeId, int removeAllId, int moveUpId, int moveDownId);
    // True when the command was the manager's.
    bool ProcessCommand(int id, int code);

    const QList<long>& ChosenIds() const { return m_chosenIds; }
    const QList<long>& AvailableIds() const { return m_availableIds; }

private:
    enum Side { Available = 1, Chosen = 2 };
    void MoveSelectedItems(QListWidget* source, QList<long>& sourceIds, QList<long>& targetIds,
                           Side reselect);
    void MoveAllItems(QListWidget* source, QList<long>& sourceIds, QList<long>& targetIds,
                      QListWidget* target);
    void MoveChosenSelection(int step);
    void FillLists(const QList<long>& reselect = {}, Side side = Available);
    void SelectListItem(QListWidget* list, int index);
    void RefreshButtonStates();
    void EnableDialogControl(int id, bool enable);
    QWidget* Control(int id) const;

    QListWidget* m_available = nullptr;
    QListWidget* m_chosen = nullptr;
    QHash<long, QString> m_texts;
    QList<long> m_chosenIds;
    QList<long> m_availableIds;
    int m_availableListId = 0;
    int m_chosenListId = 0;
    int m_addId = 0;
    int m_addAllId = 0;
    int m_removeId = 0;
    int m_removeAllId = 0;
    int m_moveUpId = 0;
    int m_moveDownId = 0;
    QWidget* m_dialog = nullptr;
};
