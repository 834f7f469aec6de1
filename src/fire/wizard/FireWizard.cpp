#include "fire/wizard/FireWizard.h"

#include "controls/ColoredListCtrl.h"
#include "controls/HotEdit.h"
#include "controls/PathLabel.h"
#include "dialogkit/EditBoxControls.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "fire/FireStates.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/TransmitterDlg.h"
#include "fire/wizard/UploadHandOver.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace ids = fire_wizard_ids;

// The record list asks for the texts it shows; it holds nothing itself.
class CFireRecordListModel final : public QAbstractTableModel {
public:
    CFireRecordListModel(const FireWizardForm& form, const std::vector<FireRecordListRow>& rows,
                         QObject* parent)
        : QAbstractTableModel(parent), m_form(form), m_rows(rows) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
            return {};
        const FireRecordListRow& row = m_rows[static_cast<size_t>(index.row())];
        if (role == Qt::CheckStateRole && index.column() == 0)
            return row.check.empty() || row.check == "0" ? Qt::Unchecked : Qt::Checked;
        // The tip is the name whole, its lines one above the other, where its column cuts it.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        QString name;
        if (index.column() == 1)
            name = platform::FromWin1252(row.payer);
        else if (index.column() == 2)
            name = platform::FromWin1252(row.recipient);
        else
            return {};
        if (role == Qt::ToolTipRole)
            name.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return name;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return QStringLiteral("Efile");
        case 1:
            return QString::fromLatin1(m_form.payerColumn);
        case 2:
            return QString::fromLatin1(m_form.recipientColumn);
        default:
            return {};
        }
    }

private:
    const FireWizardForm& m_form;
    const std::vector<FireRecordListRow>& m_rows;
};

namespace {

QPushButton* MakeButton(QWidget* parent, int id, const QString& text) {
    auto* button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

// The 1099-K state programs: question, answer choice, payee count.
struct StateProgram {
    int comboId;
    const char* question;
    int countId;
    const char* countLabel;
};
constexpr StateProgram kStatePrograms[] = {
    {ids::kIllinoisProgram, "Are you efiling through the Illinois FIRE transmission program?",
     ids::kIllinoisPayees, "Number of Illinois Payees"},
    {ids::kFloridaProgram, "Are you efiling through the Florida Department of Revenue?",
     ids::kFloridaPayees, "Number of Florida Payees"},
    {ids::kAlabamaProgram, "Are you efiling through the Alabama Department of Revenue?",
     ids::kAlabamaPayees, "Number of Alabama Payees"},
};

} // namespace

CFireWizard::CFireWizard(const FireWizardForm& form, QWidget* parent, const QString& countText)
    : CBaseDialogEfile(parent), m_core(form, countText) {
    setWindowTitle(QString::fromLatin1(form.caption));
}

CFireWizard::~CFireWizard() = default;

void CFireWizard::showEvent(QShowEvent* event) {
    const bool first = !m_built;
    EnsureControls();
    CBaseDialogEfile::showEvent(event);
    // Sized once the window has taken the size of its first showing.
    if (first)
        FitToContents();
}

void CFireWizard::EnsureControls() {
    if (m_built)
        return;
    m_built = true;
    BuildControls();
    LoadControls();
    // The loaded values are saved once, as the file is rewritten whenever the wizard opens.
    SaveTransmitterQuietly();
    UpdateCreateButton();
}

namespace {

// The width of each column of questions beside the record list.
constexpr int kQuestionColumnWidth = 270;

// A question wrapped to its column's width, as tall as its lines: a height that followed the
// width would have the layout squeeze the rows above it below their own height.
QLabel* Question(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
    label->setFixedWidth(kQuestionColumnWidth);
    label->setMinimumHeight(label->heightForWidth(kQuestionColumnWidth));
    return label;
}

// A count beside its caption.
QHBoxLayout* CountRow(QLineEdit* count, const QString& caption, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(count);
    row->addWidget(new QLabel(caption, parent), 1);
    return row;
}

} // namespace

void CFireWizard::BuildControls() {
    const FireWizardForm& form = m_core.Form();
    auto* layout = new QVBoxLayout(this);

    // Everything above the output path scrolls where the screen is too small for it; the path
    // and the buttons that act on it stay in sight below.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("fireWizardScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_content = content;
    m_scroll = scroll;

    m_save = MakeButton(content, form.saveButtonId, QStringLiteral("Save"));
    StyleIconButton(m_save);
    contentLayout->addWidget(m_transmitter.Build(content, m_save));

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_recordList = new QTableView(content);
    SetControlId(m_recordList, ids::kRecordList);
    m_model = new CFireRecordListModel(form, m_core.Rows(), m_recordList);
    m_recordList->setModel(m_model);
    m_recordList->setItemDelegate(new CCutTipDelegate(m_recordList));
    m_recordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_recordList->verticalHeader()->hide();
    m_recordList->setColumnHidden(0, true);
    m_recordList->horizontalHeader()->setStretchLastSection(true);
    m_recordList->setMinimumHeight(80);
    left->addWidget(m_recordList, 1);
    m_payerCount = MakeCountEdit(content, ids::kPayerCount);
    m_recipientCount = MakeCountEdit(content, ids::kRecipientCount);
    left->addLayout(CountRow(m_payerCount, QString::fromLatin1(form.payerCountLabel), content));
    left->addLayout(
        CountRow(m_recipientCount, QString::fromLatin1(form.recipientCountLabel), content));
    middle->addLayout(left, 1);

    // The filing questions, then the state programs, in one column; the combined filing and the
    // reporting states in a second.
    auto* questions = new QVBoxLayout;
    m_lastFiling = new QComboBox(content);
    SetControlId(m_lastFiling, ids::kLastFiling);
    m_lastFiling->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    questions->addWidget(Question(QStringLiteral("Is this the last year this payer name and TIN "
                                                 "will file information returns "
                                                 "electronically or on paper?"),
                                  content));
    questions->addWidget(m_lastFiling);
    if (form.wisconsin) {
        m_wisconsin = new QComboBox(content);
        SetControlId(m_wisconsin, ids::kWisconsin);
        m_wisconsin->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        questions->addWidget(Question(
            QStringLiteral("Are you efiling through the Wisconsin FIRE transmission program?"),
            content));
        m_wisconsinPayees = MakeCountEdit(content, ids::kWisconsinPayees);
        auto* row = new QHBoxLayout;
        row->addWidget(m_wisconsin, 1);
        row->addLayout(
            CountRow(m_wisconsinPayees, QStringLiteral("Number of Wisconsin Payees"), content), 2);
        questions->addLayout(row);
    }
    if (form.stateProgramQuestions)
        BuildStateProgramControls(questions);
    questions->addStretch();

    auto* states = new QVBoxLayout;
    if (form.combinedFiling) {
        m_combinedFiling = new QComboBox(content);
        SetControlId(m_combinedFiling, ids::kCombinedFiling);
        m_combinedFiling->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        states->addWidget(Question(QStringLiteral("Are you participating in the Combined "
                                                  "Federal/State Filing Program?"),
                                   content));
        auto* row = new QHBoxLayout;
        row->addWidget(m_combinedFiling, 1);
        if (form.statesReporting) {
            m_saveCfsf = MakeButton(content, ids::kSaveCfsf, QString());
            StyleIconButton(m_saveCfsf);
            row->addWidget(m_saveCfsf);
        }
        states->addLayout(row);
    }
    if (form.statesReporting) {
        m_statesButton =
            MakeButton(content, ids::kStatesReporting, QStringLiteral("States Reporting"));
        StyleButton(m_statesButton);
        states->addWidget(m_statesButton);
        m_reportingStates = new QListWidget(content);
        SetControlId(m_reportingStates, ids::kReportingStates);
        m_reportingStates->setMinimumHeight(60);
        states->addWidget(m_reportingStates, 1);
    }
    m_filingLink = new QLabel(content);
    SetControlId(m_filingLink, ids::kFilingLink);
    SetFireHelpLink(m_filingLink, QStringLiteral("Can you efile on our behalf?"),
                    QStringLiteral("/support/fire/efile-on-our-behalf.htm"));
    states->addWidget(m_filingLink);
    if (!form.statesReporting)
        states->addStretch();
    for (QVBoxLayout* column : {questions, states}) {
        auto* holder = new QWidget(content);
        holder->setFixedWidth(kQuestionColumnWidth);
        column->setContentsMargins(0, 0, 0, 0);
        holder->setLayout(column);
        middle->addWidget(holder);
    }
    contentLayout->addLayout(middle, 1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    m_pathCaption = new QLabel(
        QStringLiteral("The necessary files for case upload are created and stored here:"), this);
    layout->addWidget(m_pathCaption);
    auto* bottom = new QHBoxLayout;
    m_outputPath = new CHotEditOrangeLight(this);
    SetControlId(m_outputPath, form.outputPathEditId);
    ShowPathWholeUnderTheMouse(m_outputPath);
    bottom->addWidget(m_outputPath, 1);
    m_create = MakeButton(this, form.createButtonId, QStringLiteral("Create && Review"));
    m_proceed = MakeButton(this, ids::kProceedToTransmit, QStringLiteral("Proceed to Transmit"));
    m_viewFiles = MakeButton(this, form.viewFilesButtonId, QStringLiteral("View Files"));
    for (QPushButton* button : {m_create, m_proceed, m_viewFiles}) {
        StyleButton(button);
        bottom->addWidget(button);
    }
    layout->addLayout(bottom);

    connect(m_save, &QPushButton::clicked, this, [this] {
        m_transmitter.KeepShownPaymentYear();
        OnSaveTransmitter();
    });
    connect(m_create, &QPushButton::clicked, this, &CFireWizard::OnCreateAndReview);
    connect(m_proceed, &QPushButton::clicked, this, &CFireWizard::OnProceedToTransmit);
    connect(m_viewFiles, &QPushButton::clicked, this, &CFireWizard::OnViewFiles);
    if (m_saveCfsf)
        connect(m_saveCfsf, &QPushButton::clicked, this, &CFireWizard::OnSaveCfsf);
    if (m_statesButton && form.statesButtonWorks)
        connect(m_statesButton, &QPushButton::clicked, this, &CFireWizard::OnStatesReporting);
    for (QLineEdit* edit : m_transmitter.WatchedEdits())
        connect(edit, &QLineEdit::textChanged, this, &CFireWizard::OnTransmitterEdited);
    // The status reads the state and the foreign answer too: the button follows them at once.
    for (QComboBox* combo : m_transmitter.WatchedCombos())
        connect(combo, &QComboBox::currentIndexChanged, this, &CFireWizard::OnTransmitterEdited);
}

void CFireWizard::FitToContents() {
    if (!m_content || !m_scroll)
        return;
    // The whole of the contents where the screen has room for them, so nothing scrolls there.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    // A desktop's border and title bar.
    const QSize room(area.width() - 16, area.height() - 39);
    layout()->activate();
    const QSize whole = m_content->minimumSizeHint().expandedTo(m_content->sizeHint());
    const QMargins margins = layout()->contentsMargins();
    // The output path, the buttons and the margins about them.
    // The output path's caption, the path and its buttons, and the margins about them; asked of
    // the widgets themselves, which show only once the window has shown.
    int row = m_outputPath->sizeHint().height();
    for (const QPushButton* button : {m_create, m_proceed, m_viewFiles})
        row = std::max(row, button->sizeHint().height());
    const int below = margins.top() + margins.bottom() + 2 * layout()->spacing() +
                      m_pathCaption->sizeHint().height() + row;
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    const int width = whole.width() + margins.left() + margins.right();
    const int height = whole.height() + below;
    const bool fits = height <= room.height();
    resize(std::min(width + (fits ? 0 : bar), room.width()), std::min(height, room.height()));
}

void CFireWizard::BuildStateProgramControls(QVBoxLayout* column) {
    QWidget* content = m_content ? m_content : this;
    for (const StateProgram& program : kStatePrograms) {
        column->addWidget(Question(QString::fromLatin1(program.question), content));
        auto* combo = new QComboBox(content);
        SetControlId(combo, program.comboId);
        combo->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        auto* count = MakeCountEdit(content, program.countId);
        auto* row = new QHBoxLayout;
        row->addWidget(combo, 1);
        row->addLayout(CountRow(count, QString::fromLatin1(program.countLabel), content), 2);
        column->addLayout(row);
        m_statePrograms.push_back(combo);
        m_statePayees.push_back(count);
    }
}

void CFireWizard::CountIlFlAlPayees() {
    if (m_statePayees.size() != std::size(kStatePrograms))
        return;
    const IlFlAlPayees counts = m_core.CountIlFlAlPayees();
    const int values[] = {counts.illinois, counts.florida, counts.alabama};
    for (size_t i = 0; i < m_statePayees.size(); ++i)
        m_statePayees[i]->setText(QString::number(values[i]));
}

QComboBox* CFireWizard::StateProgramCombo(int id) {
    EnsureControls();
    for (size_t i = 0; i < m_statePrograms.size(); ++i)
        if (kStatePrograms[i].comboId == id)
            return m_statePrograms[i];
    return nullptr;
}

QLineEdit* CFireWizard::StatePayeesEdit(int id) {
    EnsureControls();
    for (size_t i = 0; i < m_statePayees.size(); ++i)
        if (kStatePrograms[i].countId == id)
            return m_statePayees[i];
    return nullptr;
}

void CFireWizard::LoadControls() {
    m_loading = true;
    const FireWizardChoices& c = m_core.Choices();
    m_transmitter.Load(c.transmitter, m_core.SavedPaymentYear());
    m_transmitter.fileType->setCurrentIndex(c.fileType);
    m_lastFiling->setCurrentIndex(c.lastFiling);
    if (m_combinedFiling)
        m_combinedFiling->setCurrentIndex(c.combinedFiling);
    // The state-program answers are not kept: "No" each time the wizard opens.
    for (QComboBox* program : m_statePrograms)
        program->setCurrentIndex(0);
    if (m_wisconsin) {
        m_wisconsin->setCurrentIndex(c.wisconsin);
        m_wisconsinPayees->setText(QString::number(m_core.CountWisconsinPayees()));
    }
    if (m_reportingStates) {
        m_reportingStates->clear();
        for (const std::string& state : m_core.ReportingStates())
            m_reportingStates->addItem(platform::FromWin1252(state));
    }
    m_outputPath->setText(c.outputPath);
    m_proceed->setEnabled(false);
    m_payerCount->setText(m_core.CountText());
    m_recipientCount->setText(m_core.RecipientCountText());
    CountIlFlAlPayees();
    m_loading = false;
}

void CFireWizard::StoreControls() {
    if (!m_built)
        return;
    FireWizardChoices& c = m_core.Choices();
    c.transmitter = m_transmitter.Values();
    c.priorYear = m_transmitter.priorYear->currentIndex();
    c.fileType = m_transmitter.fileType->currentIndex();
    c.lastFiling = m_lastFiling->currentIndex();
    if (m_combinedFiling)
        c.combinedFiling = m_combinedFiling->currentIndex();
    if (m_wisconsin)
        c.wisconsin = m_wisconsin->currentIndex();
    c.outputPath = m_outputPath->text();
}

QLineEdit* CFireWizard::OutputPathEdit() {
    EnsureControls();
    return m_outputPath;
}

QComboBox* CFireWizard::LastFilingCombo() {
    EnsureControls();
    return m_lastFiling;
}

QComboBox* CFireWizard::CombinedFilingCombo() {
    EnsureControls();
    return m_combinedFiling;
}

QComboBox* CFireWizard::WisconsinCombo() {
    EnsureControls();
    return m_wisconsin;
}

QLineEdit* CFireWizard::WisconsinPayeesEdit() {
    EnsureControls();
    return m_wisconsinPayees;
}

QListWidget* CFireWizard::ReportingStatesList() {
    EnsureControls();
    return m_reportingStates;
}

QTableView* CFireWizard::RecordList() {
    EnsureControls();
    return m_recordList;
}

QLineEdit* CFireWizard::PayerCountEdit() {
    EnsureControls();
    return m_payerCount;
}

QLineEdit* CFireWizard::RecipientCountEdit() {
    EnsureControls();
    return m_recipientCount;
}

QPushButton* CFireWizard::CreateButton() {
    EnsureControls();
    return m_create;
}

QPushButton* CFireWizard::ProceedButton() {
    EnsureControls();
    return m_proceed;
}

QPushButton* CFireWizard::SaveButton() {
    EnsureControls();
    return m_save;
}
const TransmitterControls& CFireWizard::Transmitter() {
    EnsureControls();
    return m_transmitter;
}

FireOptions CFireWizard::OptionsFromControls() {
    EnsureControls();
    StoreControls();
    return m_core.BuildOptions();
}

void CFireWizard::SetOutputPath(const QString& path) {
    m_core.SetOutputPath(path);
    if (m_built)
        m_outputPath->setText(m_core.GetOutputPath());
}

void CFireWizard::SelectCombinedFiling() {
    m_core.SelectCombinedFiling();
    if (m_combinedFiling)
        m_combinedFiling->setCurrentIndex(m_core.Choices().combinedFiling);
}

FireWizardWriteResult CFireWizard::WriteFireFile() {
    StoreControls();
    return m_core.WriteFireFile();
}

bool CFireWizard::SaveTransmitterQuietly() {
    if (!m_built)
        return true;
    StoreControls();
    // A character the file cannot hold is said where the filer saves or writes the file; until
    // it is mended the file keeps what it held.
    if (FindTextNotHeld(m_transmitter.StoredTexts()).box)
        return false;
    return SaveTransmitterData(m_transmitter.ValuesToSave());
}

bool CFireWizard::TransmitterTextsHeld() {
    return !m_built || TextsHeldOrRefuse(m_transmitter.StoredTexts(), windowTitle());
}

bool CFireWizard::OnSaveTransmitter() {
    if (!m_built)
        return true;
    if (!TransmitterTextsHeld())
        return false;
    StoreControls();
    QString error;
    if (SaveTransmitterData(m_transmitter.ValuesToSave(), &error))
        return true;
    platform::ShowError(
        QStringLiteral("The transmitter information could not be saved: %1").arg(error),
        windowTitle());
    return false;
}

void CFireWizard::OnTransmitterEdited() {
    if (m_loading)
        return;
    SaveTransmitterQuietly();
    UpdateCreateButton();
}

void CFireWizard::UpdateCreateButton() {
    if (!m_built)
        return;
    const QString status = GetTransmitterDataStatus();
    ShowTransmitterStatus(m_create, status,
                          status == kStatusComplete
                              ? QStringLiteral("Create && Review")
                              : QStringLiteral("Incomplete Transmitter Information"));
}

void CFireWizard::OnCreateAndReview() {
    EnsureControls();
    if (!TransmitterTextsHeld())
        return;
    const QFileInfo typed(m_outputPath->text());
    if (typed.suffix() != QStringLiteral("txt")) {
        platform::Ui().ShowMessage(QStringLiteral("The file you transmit to the IRS is an ASCII "
                                                  "text file. File extension must be txt."),
                                   QStringLiteral("ASCII File Format"),
                                   platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    StoreControls();
    if (const QString nothing = m_core.NothingToFileMessage(); !nothing.isEmpty()) {
        platform::Ui().ShowMessage(nothing, QStringLiteral("FIRE File"),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return;
    }
    const TransmitterData& transmitter = m_core.Choices().transmitter;
    if (TransmitterStatusOf(transmitter) != kStatusComplete) {
        CTransmitterIncompleteDlg incomplete(nullptr, transmitter);
        RunFireDialog(incomplete);
        return;
    }
    const FireWizardWriteResult written = m_core.WriteFireFile();
    if (!written.written) {
        // The file on disk is not the one asked for now, even where an earlier one was kept.
        m_reviewedPath.clear();
        m_proceed->setEnabled(false);
        platform::Ui().ShowMessage(written.message, QStringLiteral("FIRE File"),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return;
    }
    m_outputPath->setText(written.path);
    // The year picked here is the one the copies of this run print.
    SetRunTaxYear(m_core.GetPaymentYear().toInt());
    if (written.voidRecords > 0)
        platform::Ui().ShowMessage(
            QString::fromStdString(layout::VoidLeftOutText(written.voidRecords)),
            QStringLiteral("FIRE File"), platform::MessageButtons::Ok, platform::MessageIcon::None);
    const int errors = RunFireReview(nullptr, GetFormId(), written.path, m_core.LastIssues(),
                                     m_core.LastReview());
    // A file the review finds errors in is not one to hand to the upload program.
    m_reviewedPath = errors == 0 ? written.path : QString();
    m_proceed->setEnabled(errors == 0);
    if (!written.notice.isEmpty())
        platform::Ui().ShowMessage(written.notice, QStringLiteral("FIRE File"),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void CFireWizard::OnProceedToTransmit() {
    EnsureControls();
    if (m_reviewedPath.isEmpty() || !m_proceed->isEnabled() || !TransmitterTextsHeld())
        return;
    StoreControls();
    const TransmitterData& t = m_core.Choices().transmitter;
    HandOverToUploadProgram({t.tcc, t.ein, t.contactEmail, m_reviewedPath});
}

void CFireWizard::OnViewFiles() {
    const QString root = platform::FireRootPath();
    platform::MakeFolderPath(root);
    platform::OpenOrTell(root, windowTitle());
}

void CFireWizard::CtlColor(QWidget* control, ControlKind kind) {
    CtlColorFireFields(control, kind);
}

bool CFireWizard::EraseBackground(QPainter& painter) {
    return PaintBackground(painter);
}

void CFireWizard::OnSaveCfsf() {
    if (!m_combinedFiling)
        return;
    if (!WriteCfsfChoice(m_combinedFiling->currentIndex()))
        platform::ShowError(QStringLiteral("The file \"fire cfsf.txt\" could not be written."),
                            windowTitle());
}

void CFireWizard::OnStatesReporting() {
    if (!RunStatesReporting(this))
        return;
    m_core.FillReportingStates();
    if (m_reportingStates) {
        m_reportingStates->clear();
        for (const std::string& state : m_core.ReportingStates())
            m_reportingStates->addItem(platform::FromWin1252(state));
    }
}

void CFireWizard::done(int result) {
    // Every way of closing keeps the transmitter data: Enter, Escape and the close box alike. A
    // text the file cannot hold keeps the wizard open with its box in front, for the filer to
    // mend; a file that could not be written is said, and the wizard closes.
    if (!TransmitterTextsHeld())
        return;
    OnSaveTransmitter();
    CBaseDialogEfile::done(result);
}
