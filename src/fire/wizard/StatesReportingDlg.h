#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "States Reporting": the participating states of combined filing on the left, the states
// being reported on the right; OK writes "states reporting.txt" in the order of the right list.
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

    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void accept() override;

private:
    void FillStateLists();
    void Move(QListWidget* from, QListWidget* to, bool all);
    void UpdateButtons();

    QListWidget* m_available = nullptr;
    QListWidget* m_chosen = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_addAll = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_removeAll = nullptr;
    QStringList m_result;
};
