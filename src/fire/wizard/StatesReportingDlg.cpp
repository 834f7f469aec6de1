#include "fire/wizard/StatesReportingDlg.h"

#include "app/BaseDialog.h"
#include "fire/FireStates.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QListWidget* MakeList(QWidget* parent, int id, bool sorted) {
    auto* list = new QListWidget(parent);
    SetControlId(list, id);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(sorted);
    return list;
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text) {
    auto* button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

} // namespace

const QStringList& CStatesReporting::ParticipatingStates() {
    static const QStringList kNames = {
        QStringLiteral("Alabama"),       QStringLiteral("Arizona"),
        QStringLiteral("Arkansas"),      QStringLiteral("California"),
        QStringLiteral("Colorado"),      QStringLiteral("Connecticut"),
        QStringLiteral("Delaware"),      QStringLiteral("District of Columbia"),
        QStringLiteral("Georgia"),       QStringLiteral("Hawaii"),
        QStringLiteral("Idaho"),         QStringLiteral("Indiana"),
        QStringLiteral("Kansas"),        QStringLiteral("Louisiana"),
        QStringLiteral("Maine"),         QStringLiteral("Maryland"),
        QStringLiteral("Massachusetts"), QStringLiteral("Michigan"),
        QStringLiteral("Minnesota"),     QStringLiteral("Mississippi"),
        QStringLiteral("Missouri"),      QStringLiteral("Montana"),
        QStringLiteral("Nebraska"),      QStringLiteral("New Jersey"),
        QStringLiteral("New Mexico"),    QStringLiteral("North Carolina"),
        QStringLiteral("North Dakota"),  QStringLiteral("Ohio"),
        QStringLiteral("Oklahoma"),      QStringLiteral("Pennsylvania"),
        QStringLiteral("Rhode Island"),  QStringLiteral("South Carolina"),
        QStringLiteral("Wisconsin")};
    return kNames;
}

CStatesReporting::CStatesReporting(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("States Reporting"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral(
            "Through the Combined Federal/State Filing (CF/SF) Program, IRS/ECC-MTB will "
            "forward original and corrected information returns filed electronically to "
            "participating states for approved filers."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(QStringLiteral("Participating states are listed below. Select the "
                                                "State or States you are reporting."),
                                 this));
    auto* grid = new QGridLayout;
    m_available = MakeList(this, 1008, true);
    m_chosen = MakeList(this, 1013, false);
    m_add = MakeButton(this, 1009, QStringLiteral("Add >>"));
    m_addAll = MakeButton(this, 1010, QStringLiteral("Add All"));
    m_remove = MakeButton(this, 1011, QStringLiteral("<< Remove"));
    m_removeAll = MakeButton(this, 1012, QStringLiteral("Remove All"));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_add, m_addAll, m_remove, m_removeAll})
        buttons->addWidget(button);
    buttons->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Participating States:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Reporting State(s):"), this), 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    layout->addLayout(grid);
    auto* ok = MakeButton(this, 1, QStringLiteral("OK"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);

    connect(ok, &QPushButton::clicked, this, &CStatesReporting::accept);
    connect(m_add, &QPushButton::clicked, this, &CStatesReporting::OnAdd);
    connect(m_addAll, &QPushButton::clicked, this, &CStatesReporting::OnAddAll);
    connect(m_remove, &QPushButton::clicked, this, &CStatesReporting::OnRemove);
    connect(m_removeAll, &QPushButton::clicked, this, &CStatesReporting::OnRemoveAll);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &CStatesReporting::OnAdd);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &CStatesReporting::OnRemove);
    connect(m_available, &QListWidget::itemSelectionChanged, this,
            &CStatesReporting::UpdateButtons);
    connect(m_chosen, &QListWidget::itemSelectionChanged, this, &CStatesReporting::UpdateButtons);
    FillStateLists();
}

void CStatesReporting::FillStateLists() {
    QStringList saved;
    for (const std::string& name : ReadStatesReportingList())
        saved << platform::FromWin1252(name);
    for (const QString& name : ParticipatingStates())
        (saved.contains(name) ? m_chosen : m_available)->addItem(name);
    if (m_available->count())
        m_available->item(0)->setSelected(true);
    if (m_chosen->count())
        m_chosen->item(0)->setSelected(true);
    UpdateButtons();
}

void CStatesReporting::Move(QListWidget* from, QListWidget* to, bool all) {
    QList<QListWidgetItem*> items;
    for (int i = 0; i < from->count(); ++i)
        if (all || from->item(i)->isSelected())
            items << from->item(i);
    if (items.isEmpty())
        return;
    const int firstRow = from->row(items.first());
    to->clearSelection();
    for (QListWidgetItem* item : items) {
        const QString text = item->text();
        delete from->takeItem(from->row(item));
        auto* moved = new QListWidgetItem(text);
        to->addItem(moved);
        moved->setSelected(true);
    }
    if (from->count())
        from->item(std::min(firstRow, from->count() - 1))->setSelected(true);
    UpdateButtons();
}

void CStatesReporting::OnAdd() {
    Move(m_available, m_chosen, false);
}
void CStatesReporting::OnAddAll() {
    Move(m_available, m_chosen, true);
}
void CStatesReporting::OnRemove() {
    Move(m_chosen, m_available, false);
}
void CStatesReporting::OnRemoveAll() {
    Move(m_chosen, m_available, true);
}

void CStatesReporting::UpdateButtons() {
    m_add->setEnabled(!m_available->selectedItems().isEmpty());
    m_addAll->setEnabled(m_available->count() > 0);
    m_remove->setEnabled(!m_chosen->selectedItems().isEmpty());
    m_removeAll->setEnabled(m_chosen->count() > 0);
}

void CStatesReporting::accept() {
    m_result.clear();
    std::vector<std::string> names;
    for (int i = 0; i < m_chosen->count(); ++i) {
        m_result << m_chosen->item(i)->text();
        names.push_back(platform::ToWin1252(m_chosen->item(i)->text()));
    }
    if (!WriteStatesReportingList(names)) {
        platform::ShowError(
            QStringLiteral("The file \"states reporting.txt\" could not be written."),
            windowTitle());
        return;
    }
    QDialog::accept();
}
