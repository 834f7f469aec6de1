#include "forms/RecordView.h"

#include "controls/ColoredListCtrl.h"
#include "controls/HotEdit.h"
#include "controls/PathLabel.h"
#include "dialogkit/AppIcon.h"
#include "dialogkit/BaseDialog.h"
#include "dialogkit/EditBoxControls.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "forms/RecordSummary.h"
#include "forms/ResultsEdit.h"
#include "formview/FunctionsListCtrl.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "print/PrintTableTexts.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

int g_recordLimitForTesting = 0;

// The "Working On:" and "Completed:" lists: one path a line, the list keeping its size whatever
// paths it holds.
QLabel* MakeSunkenStatic(QWidget* parent, int id) {
    auto* label = new CPathLabel(QSize(240, 120), parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setMinimumSize(240, 120);
    SetControlId(label, id);
    return label;
}

} // namespace

CRecordView::CRecordView(const RecordViewTraits& traits, QWidget* parent)
    : CFormOptions(traits.viewNumber, parent), m_traits(traits),
      m_records(::GetFieldCount(traits), GetFormCellCapacity(traits.formId)) {
    CreateControls();
    SetupRecordList();
    UpdateRecordSummary();
}

CRecordView::~CRecordView() = default;

int CRecordView::GetFieldCount() const {
    return ::GetFieldCount(m_traits);
}

QPushButton* CRecordView::MakeButton(int id, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    SetControlId(button, id);
    return button;
}

void CRecordView::CreateControls() {
    auto* grid = new QGridLayout(this);

    m_titleStatic = new QLabel(this);
    SetControlId(m_titleStatic, m_traits.titleStaticId);
    StyleTitleStatic(m_titleStatic, QString::fromLatin1(m_traits.formName));
    QFont titleFont(QStringLiteral("Times New Roman"), 20);
    titleFont.setBold(true);
    m_titleStatic->setFont(titleFont);
    auto* subtitle = new QLabel(QString::fromLatin1(m_traits.title), this);
    auto* titles = new QVBoxLayout;
    titles->addWidget(m_titleStatic);
    titles->addWidget(subtitle);
    // The title runs over every column: a long form title does not widen the window.
    grid->addLayout(titles, 0, 0, 1, -1);

    // Check and Potential Errors stay hidden where the report runs through load and import and
    // shows in the results box; a view without that box shows them.
    auto* check = MakeButton(kCheckId, QStringLiteral("Check"));
    m_potentialErrorsButton = MakeButton(kPotentialErrorsId, QStringLiteral("0  Potential Errors"));
    check->setVisible(m_traits.showsPotentialErrors);
    m_potentialErrorsButton->setVisible(m_traits.showsPotentialErrors);
    m_potentialErrorsButton->setEnabled(false);
    connect(check, &QPushButton::clicked, this, &CRecordView::OnCheckRecords);
    connect(m_potentialErrorsButton, &QPushButton::clicked, this, &CRecordView::OnPotentialErrors);

    auto* left = new QVBoxLayout;
    const struct {
        int id;
        const char* caption;
        const char* tip;
        void (CRecordView::*handler)();
        bool offered;
    } kLeftButtons[] = {
        {kAddRecordId, "Add Record", "Add", &CRecordView::OnAddRecord, m_traits.hasAddRecord},
        {kEditRecordId, "View/Edit Record", "Edit", &CRecordView::OnEditRecord, true},
        {kDeleteRecordId, "Delete Record", "Delete", &CRecordView::OnDeleteRecord, true},
        {kCopyBPdfId, "Copy B PDF", "Generate PDF", &CRecordView::OnCopyBPdf, m_traits.hasCopyB},
    };
    for (const auto& b : kLeftButtons) {
        if (!b.offered)
            continue;
        QPushButton* button = MakeButton(b.id, QString::fromLatin1(b.caption));
        StyleListButton(button, QString::fromLatin1(b.tip));
        connect(button, &QPushButton::clicked, this, b.handler);
        left->addWidget(button);
    }

    left->addStretch();
    grid->addLayout(left, 1, 0);

    m_listModel = new CRecordListModel(m_records, m_recordLock, this);
    m_recordList = new CColoredListCtrl(this);
    m_recordList->setModel(m_listModel);
    m_recordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_recordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recordList->verticalHeader()->hide();
    // Small enough that the view, with its button columns and one-step panel, fits a window on
    // a 1024 x 768 screen; the list takes every pixel the window has beyond that.
    m_recordList->setMinimumSize(400, 300);
    SetControlId(m_recordList, m_traits.recordListId);
    m_recordList->installEventFilter(this);
    connect(m_recordList, &QTableView::doubleClicked, this, &CRecordView::OnDblClkRecordList);
    grid->addWidget(m_recordList, 1, 1);

    auto* right = new QVBoxLayout;
    if (m_traits.hasImport) {
        QPushButton* import = MakeButton(kImportId, QStringLiteral("Import"));
        StyleListButton(import, QStringLiteral("Import"));
        connect(import, &QPushButton::clicked, this, &CRecordView::OnImport);
        if (m_traits.dateHelp) {
            QPushButton* dateHelp = MakeButton(kDateHelpId, QStringLiteral("?"));
            dateHelp->setToolTip(QStringLiteral("Help with date format"));
            connect(dateHelp, &QPushButton::clicked, this, &CRecordView::OnDateHelp);
            auto* row = new QHBoxLayout;
            row->addWidget(import, 1);
            row->addWidget(dateHelp);
            right->addLayout(row);
        } else {
            right->addWidget(import);
        }
    }
    if (m_traits.hasExport) {
        QPushButton* exportButton = MakeButton(kExportId, QStringLiteral("Export"));
        StyleListButton(exportButton, QStringLiteral("Export"));
        connect(exportButton, &QPushButton::clicked, this, &CRecordView::OnExport);
        exportButton->setEnabled(!m_traits.exportColumns.empty());
        right->addWidget(exportButton);
    }
    if (m_traits.hasElectronicFiling) {
        QPushButton* fire =
            MakeButton(kElectronicFilingId, QStringLiteral("Proceed to Electronic Filing"));
        StyleListButton(fire, QStringLiteral("FIRE"));
        connect(fire, &QPushButton::clicked, this, &CRecordView::OnElectronicFiling);
        right->addWidget(fire);
    }
    if (m_traits.hasHelp) {
        QPushButton* help = MakeButton(kHelpId, QString());
        // An icon of our own: a desktop whose icon theme has none for help showed a broken image.
        StyleThemedButton(help, QStringLiteral("Help"), HelpIcon());
        connect(help, &QPushButton::clicked, this, &CRecordView::OnHelpLink);
        right->addWidget(help);
    }
    right->addWidget(check);
    right->addWidget(m_potentialErrorsButton);
    right->addStretch();
    grid->addLayout(right, 1, 2);

    if (m_traits.dropPolicy != DropPolicy::None) {
        auto* oneStep = new QVBoxLayout;
        oneStep->addWidget(new QLabel(QStringLiteral("Working On:"), this));
        m_workingOnStatic = MakeSunkenStatic(this, kWorkingOnId);
        oneStep->addWidget(m_workingOnStatic);
        oneStep->addWidget(new QLabel(QStringLiteral("Completed:"), this));
        m_completedStatic = MakeSunkenStatic(this, kCompletedId);
        oneStep->addWidget(m_completedStatic);
        oneStep->addStretch();
        grid->addLayout(oneStep, 1, 3);
    }
    setAcceptDrops(m_traits.dropPolicy != DropPolicy::None);

    auto* counts = new QHBoxLayout;
    m_payerCountEdit = MakeCountEdit(this, m_traits.payerCountEditId);
    m_recordCountEdit = MakeCountEdit(this, m_traits.recordCountEditId);
    QPushButton* payers = MakeButton(
        kPayerCountId, QString::fromLatin1(m_traits.payerCountCaption ? m_traits.payerCountCaption
                                                                      : m_traits.payerCountText));
    StyleListButton(payers, QString::fromLatin1(m_traits.payerCountText));
    connect(payers, &QPushButton::clicked, this, &CRecordView::OnNumberOfPayers);
    counts->addWidget(m_payerCountEdit);
    counts->addWidget(payers);
    counts->addWidget(m_recordCountEdit);
    const QString recipientText = QString::fromLatin1(m_traits.recipientCountText);
    if (m_traits.hasRecipientCountButton) {
        QPushButton* recipients = MakeButton(kRecipientCountId, recipientText);
        StyleListButton(recipients, recipients->text());
        connect(recipients, &QPushButton::clicked, this, &CRecordView::OnNumberOfRecipients);
        counts->addWidget(recipients);
    } else {
        counts->addWidget(new QLabel(recipientText, this));
    }
    counts->addStretch();
    grid->addLayout(counts, 2, 1);

    grid->setColumnStretch(1, 1);
    if (!m_traits.hasImportResults)
        return;
    auto* caption = new QLabel(this);
    SetControlId(caption, kImportResultsCaptionId);
    StyleTitleStatic(caption, QStringLiteral("Import Results"));
    QFont captionFont(QStringLiteral("Times New Roman"), 12);
    captionFont.setBold(true);
    caption->setFont(captionFont);
    grid->addWidget(caption, 3, 0, 1, 2);
    m_importResultsEdit = new CResultsEdit(this);
    m_importResultsEdit->setReadOnly(true);
    SetControlId(m_importResultsEdit, m_traits.importResultsEditId);
    grid->addWidget(m_importResultsEdit, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);
}

void CRecordView::SetupRecordList() {
    m_recordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listModel->RemoveAllColumns();
    SetListColumns(m_recordList, QString::fromLatin1(GetListColumnSpec(m_traits)));
    // A void record is listed as void, its mark after the recipient's name.
    if (const layout::FormLayout* form = layout::GetFormLayout(m_traits.formId))
        m_listModel->SetVoidMark(form->roles.voidMark, form->recipientTitleField);
    // The last named column takes what room the list has: a list narrower than its columns
    // scrolls to the text they hold, never to blank space past an empty column.
    for (int column = m_recordList->model()->columnCount() - 1; column >= 0; --column)
        if (!m_recordList->isColumnHidden(column)) {
            m_recordList->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
            break;
        }
}

QWidget* CRecordView::GetControl(int id) const {
    return forms::FindControl(this, id);
}

void CRecordView::OnInitialUpdate() {
    CFormOptions::OnInitialUpdate();
    // The controls are made once with the view; the per-run flag only records that.
    int& needsSetup = g_formViewNeedsSetup[ToFormIndex(m_traits.formId)];
    // A new or opened document starts a fresh list; the documents a drop's run starts
    // between its workbooks do not.
    if (needsSetup == 1 || !m_runningDrop) {
        for (QLabel* label : {m_workingOnStatic, m_completedStatic})
            if (label)
                label->clear();
        needsSetup = 0;
    }
}

void CRecordView::OnUpdate(int hint) {
    if (hint == kHintStoreTables)
        StoreInDocument();
    else
        LoadFromDocument();
}

QString CRecordView::CheckCanStore() const {
    std::lock_guard<RecordLock> guard(m_recordLock);
    if (static_cast<int>(m_records.size()) > GetFormRecordCapacity(m_traits.formId))
        return RecordLimitMessage(m_traits.formId);
    return QString();
}

void CRecordView::LoadFromDocument() {
    // The records stay in the document's store; the view reads and writes them there.
    if (CViewData* store = GetViewData(m_traits.formId)) {
        {
            std::lock_guard<RecordLock> guard(m_recordLock);
            m_records.Bind(store);
        }
        RefreshList(static_cast<int>(m_records.size()));
    }
    // A new or opened document shows the checks of the records it holds, as an import does.
    // The checks and then the summary each spread over every core, one after the other, so the
    // open never runs more threads than the cores. Its records name no sheet rows.
    m_checks.ForgetSheetRows();
    m_checks.CheckAll(m_traits, m_records);
    ShowChecks();
}

void CRecordView::StoreInDocument() {
    CViewData* store = GetViewData(m_traits.formId);
    if (!store)
        return;
    // A view made before the document still holds its records in a store of its own.
    std::lock_guard<RecordLock> guard(m_recordLock);
    if (!m_records.IsIn(store)) {
        int index = 0;
        StoreRecords(*store, index, m_records.ToTable(), GetFieldCount());
        m_records.Bind(store);
    }
    InvalidatePrintTables();
}

void CRecordView::RefreshList(int count) {
    m_listModel->SetItemCount(count);
    m_listModel->Invalidate();
}

void CRecordView::MarkModified() {
    if (CPanelwrightDoc* doc = GetCurrentDocument())
        doc->SetModifiedFlag();
}

int CRecordView::GetRecordLimit() const {
    const int limit = GetFormRecordCapacity(m_traits.formId);
    return g_recordLimitForTesting > 0 ? std::min(limit, g_recordLimitForTesting) : limit;
}

void CRecordView::SetRecordLimitForTesting(int limit) {
    g_recordLimitForTesting = limit;
}

void CRecordView::ShowRecordLimitMessage(int refused) const {
    const QString limit = QLocale(QLocale::English).toString(GetRecordLimit());
    const QString form = QString::fromLatin1(m_traits.formName);
    const QString text =
        refused == 1
            ? QStringLiteral("A document holds at most %1 records of Form %2. The record was not "
                             "added.")
                  .arg(limit, form)
            : QStringLiteral("A document holds at most %1 records of Form %2. The last %3 rows "
                             "were not added.")
                  .arg(limit, form, QLocale(QLocale::English).toString(refused));
    platform::Ui().ShowMessage(text, QString(), platform::MessageButtons::Ok,
                               platform::MessageIcon::Error);
}

bool CRecordView::AppendDefaultRecord() {
    if (static_cast<int>(m_records.size()) >= GetRecordLimit()) {
        ShowRecordLimitMessage(1);
        return false;
    }
    RecordRow row = MakeDefaultRecord(m_traits);
    if (!KeepDespiteEmptyRecipientName(row))
        return false;
    const int count = m_listModel->GetItemCount();
    {
        std::lock_guard<RecordLock> guard(m_recordLock);
        m_records.Append(row);
    }
    RefreshList(count + 1);
    MarkModified();
    return true;
}

bool CRecordView::KeepDespiteEmptyRecipientName(const RecordRow& row) const {
    if (!m_traits.askOnEmptyRecipientName || !CellAt(row, GetRoles(m_traits).recipientName).empty())
        return true;
    const QString question =
        m_traits.emptyRecipientQuestion
            ? QString::fromLatin1(m_traits.emptyRecipientQuestion)
            : QStringLiteral("The recipient name is empty. Do you still want to add this item to "
                             "the list?");
    return platform::Ui().ShowMessage(
               question, QStringLiteral("Add Item"), platform::MessageButtons::YesNo,
               platform::MessageIcon::Question) == platform::MessageReply::Yes;
}

int CRecordView::AppendRecords(RecordTable rows) {
    const int room = std::max(0, GetRecordLimit() - static_cast<int>(m_records.size()));
    const int refused = std::max(0, static_cast<int>(rows.size()) - room);
    rows.resize(rows.size() - static_cast<size_t>(refused));
    if (!rows.empty()) {
        {
            std::lock_guard<RecordLock> guard(m_recordLock);
            for (const RecordRow& row : rows)
                m_records.Append(row);
        }
        m_checks.CheckAppended(m_traits, m_records);
        RefreshList(static_cast<int>(m_records.size()));
        MarkModified();
    }
    if (refused > 0)
        ShowRecordLimitMessage(refused);
    return static_cast<int>(rows.size());
}

CRecordView::ImportSink::ImportSink(CRecordView& view)
    : m_view(view), m_start(view.m_records.RowCount()), m_limit(view.GetRecordLimit()) {}

bool CRecordView::ImportSink::Take(RecordRow&& row, int sheetRow) {
    std::lock_guard<RecordLock> guard(m_view.m_recordLock);
    if (m_view.m_records.RowCount() >= m_limit || !m_view.m_records.Append(row))
        return false;
    // The lines of its checks name the sheet row it came from.
    m_view.m_checks.SetSheetRow(m_view.m_records.RowCount() - 1, sheetRow);
    return true;
}

int CRecordView::ImportSink::Room() const {
    std::lock_guard<RecordLock> guard(m_view.m_recordLock);
    return std::max(0, m_limit - m_view.m_records.RowCount());
}

void CRecordView::ImportSink::Digest() {
    std::lock_guard<RecordLock> guard(m_view.m_recordLock);
    m_view.m_checks.CheckAppended(m_view.m_traits, m_view.m_records);
}

void CRecordView::ImportSink::Rewind() {
    std::lock_guard<RecordLock> guard(m_view.m_recordLock);
    m_view.m_records.Truncate(m_start);
}

void CRecordView::FinishImport(const WorkbookImportResult& result, ImportSink& sink) {
    if (!result.Imported()) {
        sink.Rewind();
        return;
    }
    if (result.recordCount > 0) {
        m_checks.CheckAppended(m_traits, m_records);
        RefreshList(static_cast<int>(m_records.size()));
        MarkModified();
    }
    if (result.refusedCount > 0)
        ShowRecordLimitMessage(result.refusedCount);
}

void CRecordView::EditSelectedRecord() {
    const int mark = GetSelectionMark(m_recordList);
    if (mark >= 0 && mark < m_listModel->GetItemCount() && EditRecord(mark)) {
        MarkModified();
        m_checks.CheckRow(m_traits, m_records, mark);
    }
    ShowChecks();
}

bool CRecordView::EditRecord(int row) {
    // The popup edits a copy of the one record; an accepted edit is written back.
    RecordTable one{m_records.Row(row)};
    auto popup = CreateRecordPopup(m_traits.formId, this, 0, &one);
    if (!popup)
        return false;
    const bool accepted = forms::RunModal(*popup) == QDialog::Accepted;
    if (accepted) {
        std::lock_guard<RecordLock> guard(m_recordLock);
        m_records.SetRow(row, one.front());
    }
    m_listModel->Invalidate();
    return accepted;
}

bool CRecordView::EditLastRecord() {
    const int count = m_listModel->GetItemCount();
    if (count <= 0)
        return false;
    const bool accepted = EditRecord(count - 1);
    if (accepted)
        MarkModified();
    return accepted;
}

void CRecordView::ClearRecords() {
    {
        std::lock_guard<RecordLock> guard(m_recordLock);
        m_records.Clear();
    }
    RefreshList(0);
    m_checks.Clear();
    m_checks.ForgetSheetRows();
    ShowChecks();
}

void CRecordView::OnAddRecord() {
    const bool wasModified = GetCurrentDocument() && GetCurrentDocument()->IsModified();
    if (!AppendDefaultRecord())
        return;
    SetSelectionMark(m_recordList, m_listModel->GetItemCount() - 1);
    // The name is asked about once the popup has filled the record, where it can be empty.
    if (!EditLastRecord() || !KeepDespiteEmptyRecipientName(m_records.Row(m_records.RowCount() - 1))) {
        // A cancelled Add leaves no record behind.
        {
            std::lock_guard<RecordLock> guard(m_recordLock);
            m_records.Erase(m_records.RowCount() - 1);
        }
        RefreshList(static_cast<int>(m_records.size()));
        if (!wasModified)
            GetCurrentDocument()->SetModifiedFlag(false);
    }
    m_checks.CheckAppended(m_traits, m_records);
    ShowChecks();
}

void CRecordView::OnEditRecord() {
    EditSelectedRecord();
}

void CRecordView::OnDblClkRecordList() {
    EditSelectedRecord();
}

std::vector<int> CRecordView::GetSelectedRows() const {
    std::vector<int> rows;
    const int count = m_listModel->GetItemCount();
    if (const QItemSelectionModel* selection = m_recordList->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            if (index.row() >= 0 && index.row() < count)
                rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// A field holds data when it is neither empty nor what a new record starts with.
bool CRecordView::RecordHoldsData(const RecordRow& row) const {
    const RecordRow fresh = MakeDefaultRecord(m_traits);
    for (size_t field = 0; field < row.size(); ++field)
        if (!row[field].empty() && (field >= fresh.size() || row[field] != fresh[field]))
            return true;
    return false;
}

// Records with data go only when the user says so; a record as Add left it goes at once.
bool CRecordView::ConfirmDelete(const std::vector<int>& rows) const {
    if (std::none_of(rows.begin(), rows.end(),
                     [this](int row) { return RecordHoldsData(m_records.Row(row)); }))
        return true;
    QString question;
    if (rows.size() > 1) {
        question = QStringLiteral("Delete the %1 selected records?").arg(rows.size());
    } else {
        const RecordRow row = m_records.Row(rows.front());
        const RecordRow fresh = MakeDefaultRecord(m_traits);
        const layout::RecordRoles& roles = GetRoles(m_traits);
        // A placeholder name names nobody.
        auto given = [&](int field) {
            const std::string& text = CellAt(row, field);
            return text.empty() || text == CellAt(fresh, field) ? QString()
                                                                : platform::FromWin1252(text);
        };
        const QString name = given(roles.recipientName);
        const QString tin = given(roles.recipientTin);
        if (!name.isEmpty() && !tin.isEmpty())
            question = QStringLiteral("Delete the record of %1 (TIN %2)?").arg(name, tin);
        else if (!name.isEmpty())
            question = QStringLiteral("Delete the record of %1?").arg(name);
        else if (!tin.isEmpty())
            question = QStringLiteral("Delete the record with recipient TIN %1?").arg(tin);
        else
            question = QStringLiteral("Delete record %1? It has no recipient name or TIN.")
                           .arg(rows.front() + 1);
    }
    return platform::Ui().ShowMessage(question, QStringLiteral("Delete Record"),
                                      platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Question) ==
           platform::MessageReply::Yes;
}

void CRecordView::OnDeleteRecord() {
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty() || !ConfirmDelete(rows)) {
        ShowChecks();
        return;
    }
    const int count = m_listModel->GetItemCount();
    {
        // The kept records move up over the deleted ones in one pass; the tail goes last.
        std::lock_guard<RecordLock> guard(m_recordLock);
        int write = rows.front();
        size_t next = 0;
        for (int read = rows.front(); read < count; ++read) {
            if (next < rows.size() && rows[next] == read) {
                ++next;
                continue;
            }
            m_records.SetRow(write++, m_records.Row(read));
        }
        for (size_t i = 0; i < rows.size(); ++i)
            m_records.Erase(m_records.RowCount() - 1);
    }
    m_recordList->clearSelection();
    // The list keeps its items and reads every cell again.
    m_listModel->SetItemCount(count - static_cast<int>(rows.size()));
    m_listModel->Invalidate();
    MarkModified();
    m_checks.EraseRows(m_traits, m_records, rows);
    ShowChecks();
}

void CRecordView::OnKeyDownRecordList(int key) {
    if (key == Qt::Key_Delete)
        OnDeleteRecord();
}

bool CRecordView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_recordList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnKeyDownRecordList(Qt::Key_Delete);
        return true;
    }
    return CFormOptions::eventFilter(watched, event);
}

void CRecordView::RefreshSummaries() {
    m_checks.CheckAll(m_traits, m_records);
    ShowChecks();
}

void CRecordView::ShowChecks() {
    // A form's page behind the one on screen fills its panel when it is shown.
    TakeReport(std::string());
    if (m_importResultsEdit && parentWidget() && isHidden())
        m_panelPending = true;
    else if (m_importResultsEdit)
        ShowImportErrors(ReportText());
    UpdateRecordSummary();
}

void CRecordView::showEvent(QShowEvent* event) {
    // The findings kept are those of the last change, which left the panel pending.
    if (m_panelPending)
        ShowImportErrors(ReportText());
    CFormOptions::showEvent(event);
}

void CRecordView::UpdateRecordSummary() {
    ShowRecordSummary(BuildRecordSummary(m_traits, m_records, &m_checks.SheetRows()));
}

void CRecordView::ShowRecordSummary(RecordSummary summary) {
    m_payerCount = summary.payerCount;
    m_recordCount = summary.recordCount;
    m_payerSummary = std::move(summary.payerSummary);
    m_recipientSummary = std::move(summary.recipientSummary);
    m_payerRunRows = std::move(summary.payerRunRows);
    m_payerRunNames = std::move(summary.payerRunNames);
    m_payerRunTins = std::move(summary.payerRunTins);
    m_payerCountEdit->setText(QString::number(m_payerCount));
    m_recordCountEdit->setText(QString::number(m_recordCount));
}

QString CRecordView::WritePotentialErrorsReport(const QString& folder,
                                                const std::string& importLines) {
    return platform::FromWin1252(WriteReport(folder, importLines));
}

std::string CRecordView::WriteReport(const QString& folder, const std::string& importLines) {
    // The findings kept since the last change are those of the records held.
    m_checks.CheckAppended(m_traits, m_records);
    if (&importLines != &m_reportImportLines)
        m_reportImportLines = importLines;
    PotentialErrorsReport report =
        WritePotentialErrorsFile(m_traits, m_checks.Errors(), folder, importLines,
                                 ImportLinesBesideChecks(importLines, m_checks));
    SetPotentialErrorCount(report.count);
    return std::move(report.text);
}

void CRecordView::TakeReport(const std::string& importLines) {
    m_checks.CheckAppended(m_traits, m_records);
    m_reportImportLines = importLines;
    SetPotentialErrorCount(m_checks.Count() + ImportLinesBesideChecks(importLines, m_checks));
    QFile::remove(PotentialErrorsPath(m_traits));
}

QString CRecordView::ReportText(QString front) const {
    AppendPotentialErrorsText(front, m_reportImportLines, m_checks.Text());
    AppendPotentialErrorsText(front, std::string(), m_checks.AcrossText());
    return front;
}

void CRecordView::SetPotentialErrorCount(int count) {
    m_potentialErrorCount = count;
    m_potentialErrorsButton->setText(PotentialErrorsCaption(m_potentialErrorCount));
    m_potentialErrorsButton->setEnabled(m_potentialErrorCount > 0);
}

void CRecordView::OnCheckRecords() {
    m_checks.CheckAll(m_traits, m_records);
    WritePotentialErrorsReport(QString());
}

void CRecordView::OnPotentialErrors() {
    // A form without checks writes no report, so there is none to open.
    if (m_traits.checks == CheckSet::None)
        return;
    WriteReport(QString(), m_reportImportLines);
    platform::OpenOrTell(PotentialErrorsPath(m_traits));
}

void CRecordView::ShowImportErrors(const QString& text) {
    if (!m_importResultsEdit)
        return;
    m_panelPending = false;
    m_importResultsEdit->SetText(text.isEmpty() ? QStringLiteral("No potential import errors.")
                                                : text);
}

QString CRecordView::GetImportResultsText() const {
    return m_importResultsEdit ? m_importResultsEdit->Text() : QString();
}
