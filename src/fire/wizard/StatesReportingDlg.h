#pragma once

#include <QDialog>
#include <QStringList>

class CDualListManager;
class QListWidget;
class QPushButton;

// "States Reporting": the participating states of combined filing on the left, the states
// being reported on the right in the order chosen; OK writes "states reporting.txt" in that
// order. The dual-list manager does the moving; "Move Up" and "Move Down" stay hidden.
class CStatesReporting final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 582;
    explicit CStatesReporting(QWidget* parent = nullptr);

    // The 33 participating states as the dialog names them ("Rhode Island"), in table order.
    static const QStringList& ParticipatingStates();

    QListWidget* AvailableList() const { return m_available; }
    QListWidget* ChosenList() const { return m_chosen; }
    // The chosen names after OK.
    const QStringList& Chosen() const { return m_result; }
    CDualListManager* Manager() const { return m_manager; }

    // The buttons' commands, as a click on them.
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void accept() override;

private:
    void FillStateLists();

    QListWidget* m_available = nullptr;
    QListWidget* m_chosen = nullptr;
    CDualListManager* m_manager = nullptr;
    QStringList m_result;
};
