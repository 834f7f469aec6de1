#include "fire/wizard/StatesReportingDlg.h"

#include "dialogkit/BaseDialog.h"
#include "controls/DualListManager.h"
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

constexpr int kAdd = 1009;
constexpr int kAddAll = 1010;
constexpr int kRemove = 1011;
constexpr int kRemoveAll = 1012;
constexpr int kMoveUp = 1014;
constexpr int kMoveDown = 1015;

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
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (const auto& [id, text] : {std::pair{kAdd, "Add >>"}, std::pair{kAddAll, "Add All"},
                                   std::pair{kRemove, "<< Remove"}, std::pair{kRemoveAll, "Remove All"},
                                   std::pair{kMoveUp, "Move Up"}, std::pair{kMoveDown, "Move Down"}}) {
        QPushButton* button = MakeButton(this, id, QString::fromLatin1(text));
        if (id == kMoveUp || id == kMoveDown)
            button->hide();
        buttons->addWidget(button);
    }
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
    FillStateLists();
}

void CStatesReporting::FillStateLists() {
    m_manager = new CDualListManager(this);
    const QStringList& states = ParticipatingStates();
    QStringList saved;
    for (const std::string& name : ReadStatesReportingList())
        saved << platform::FromWin1252(name);
    // Chosen states in the file's order, so a second OK keeps it.
    for (const QString& name : saved) {
        const auto id = states.indexOf(name);
        if (id >= 0 && !m_manager->ChosenIds().contains(long(id)))
            m_manager->AddItemToChosenList(name, long(id));
    }
    for (qsizetype id = 0; id < states.size(); ++id)
        if (!m_manager->ChosenIds().contains(long(id)))
            m_manager->AddItemToAvailableList(states[id], long(id));
    m_manager->InitializeControls(this, 1008, 1013, kAdd, kAddAll, kRemove, kRemoveAll, kMoveUp,
                                  kMoveDown);
}

void CStatesReporting::OnAdd() {
    m_manager->ProcessCommand(kAdd, CDualListManager::kClicked);
}
void CStatesReporting::OnAddAll() {
    m_manager->ProcessCommand(kAddAll, CDualListManager::kClicked);
}
void CStatesReporting::OnRemove() {
    m_manager->ProcessCommand(kRemove, CDualListManager::kClicked);
}
void CStatesReporting::OnRemoveAll() {
    m_manager->ProcessCommand(kRemoveAll, CDualListManager::kClicked);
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
