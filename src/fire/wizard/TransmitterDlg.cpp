#include "fire/wizard/TransmitterDlg.h"

#include "controls/HotEdit.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/FireWizardCore.h"
#include "fire/wizard/FireWizardTable.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ids = fire_wizard_ids;

namespace {

QPlainTextEdit* MakeProblemsEdit(QWidget* parent) {
    auto* edit = new CHotMultiEdit(parent);
    SetControlId(edit, ids::kProblems);
    edit->setReadOnly(true);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return edit;
}

// The edit shows CR LF line ends as plain line breaks.
QString ForDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

CTransmitterDlg::CTransmitterDlg(QWidget* parent) : CBaseDialogEfile(parent) {
    setWindowTitle(QStringLiteral("Transmitter Record Information"));
    m_save = new QPushButton(QStringLiteral("Save"), this);
    SetControlId(m_save, 1169);
    StyleIconButton(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_controls.Build(this, m_save));
    auto* note = new QLabel(QStringLiteral("FIRE TCC holders who submitted their TCC application "
                                           "prior to September 26, 2021, must complete and submit "
                                           "a new application."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* bottom = new QHBoxLayout;
    m_status = new QPushButton(this);
    SetControlId(m_status, ids::kStatusButton);
    StyleButton(m_status);
    m_problems = MakeProblemsEdit(this);
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    SetControlId(m_ok, 1);
    StyleButton(m_ok);
    bottom->addWidget(m_status);
    bottom->addWidget(m_problems, 1);
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);

    LoadData();
    ShowProblems();
    ShowStatus();
    for (QLineEdit* edit : m_controls.WatchedEdits())
        connect(edit, &QLineEdit::textChanged, this, [this] {
            ShowProblems();
            ShowStatus();
        });
    for (QComboBox* combo : m_controls.WatchedCombos())
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            ShowProblems();
            ShowStatus();
        });
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_controls.KeepShownPaymentYear();
        OnSaveTransmitter();
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CTransmitterDlg::LoadData() {
    const TransmitterData saved = LoadTransmitterData();
    TransmitterData shown = saved;
    shown.paymentYear = ProposedPaymentYear(saved);
    m_controls.Load(shown, saved.paymentYear);
}

void CTransmitterDlg::ShowProblems() {
    m_problems->setPlainText(ForDisplay(ListTransmitterProblems(m_controls.Values())));
}

void CTransmitterDlg::ShowStatus() {
    const bool complete = TransmitterStatusOf(m_controls.Values()) == kStatusComplete;
    ShowTransmitterStatus(m_status, complete ? kStatusComplete : kStatusIncomplete, QString());
}

bool CTransmitterDlg::OnSaveTransmitter() {
    if (!TextsHeldOrRefuse(m_controls.StoredTexts(), windowTitle()))
        return false;
    QString error;
    if (SaveTransmitterData(m_controls.ValuesToSave(), &error))
        return true;
    platform::ShowError(
        QStringLiteral("The transmitter information could not be saved: %1").arg(error),
        windowTitle());
    return false;
}

void CTransmitterDlg::done(int result) {
    // A text the file cannot hold keeps the dialog open with its box in front, for the filer to
    // mend; a file that could not be written is said, and the dialog closes.
    if (!TextsHeldOrRefuse(m_controls.StoredTexts(), windowTitle()))
        return;
    OnSaveTransmitter();
    CBaseDialogEfile::done(result);
}

CTransmitterIncompleteDlg::CTransmitterIncompleteDlg(QWidget* parent, const TransmitterData& data)
    : CBaseDialogEfile(parent), m_data(data) {
    setWindowTitle(QStringLiteral("Transmitter Record Information Incomplete"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("The below transmitter data is missing or incomplete:"), this));
    m_problems = MakeProblemsEdit(this);
    layout->addWidget(m_problems);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    SetControlId(ok, 1);
    StyleButton(ok);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ListProblems();
}

void CTransmitterIncompleteDlg::ListProblems() {
    m_problems->setPlainText(ForDisplay(ListTransmitterProblems(m_data)));
}

void RunTransmitterDialog(QWidget* parent) {
    CTransmitterDlg dialog(parent);
    RunFireDialog(dialog);
}
