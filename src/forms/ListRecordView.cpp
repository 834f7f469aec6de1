#include "forms/ListRecordView.h"

#include "dialogkit/BaseDialog.h"
#include "dialogkit/EditBoxControls.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "fire/wizard/FolderNotes.h"
#include "forms/FormPrint.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "forms/RecordSummary.h"
#include "forms/RecordView.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "formview/FunctionsListCtrl.h"
#include "import/ImportDlg.h"
#include "import/TextExport.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CListRecordView::CListRecordView(const RecordViewTraits& traits, QWidget* parent)
    : CFormOptions(traits.viewNumber, parent), m_traits(traits) {
    CreateControls();
    UpdateImportResults();
}

CListRecordView::~CListRecordView() = default;

void CListRecordView::CreateControls() {
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(this);
    SetControlId(title, m_traits.titleStaticId);
    StyleTitleStatic(title, QString::fromLatin1(m_traits.formName));
    QFont titleFont(QStringLiteral("Times New Roman"), 20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* titles = new QVBoxLayout;
    titles->addWidget(title);
    titles->addWidget(new QLabel(QString::fromLatin1(m_traits.title), this));
    grid->addLayout(titles, 0, 0, 1, 2);

    // Only commands with a body are offered.
    struct Button {
        int id;
        const char* caption;
        const char* tip;
        void (CListRecordView::*handler)();
        bool offered;
    };
    const Button left[] = {
        {CRecordView::kEditRecordId, "View Record", "Edit", &CListRecordView::OnEditRecord, true},
        {CRecordView::kDeleteRecordId, "Delete Record", "Delete", &CListRecordView::OnDeleteRecord,
         true},
    };
    const Button right[] = {
        {CRecordView::kImportId, "Import", "Import", &CListRecordView::OnImport,
         m_traits.hasImport},
        {CRecordView::kExportId, "Export", "Export", &CListRecordView::OnExport,
         m_traits.textExportFile != nullptr},
    };
    auto addButtons = [this](QVBoxLayout* box, std::span<const Button> buttons) {
        for (const Button& b : buttons) {
            if (!b.offered)
                continue;
            auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
            SetControlId(button, b.id);
            StyleListButton(button, QString::fromLatin1(b.tip));
            connect(button, &QPushButton::clicked, this, b.handler);
            box->addWidget(button);
        }
        box->addStretch();
    };
    auto* leftBox = new QVBoxLayout;
    addButtons(leftBox, left);
    grid->addLayout(leftBox, 1, 0);

    m_recordList = new QTableWidget(this);
    m_recordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_recordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recordList->verticalHeader()->hide();
    m_recordList->setMinimumSize(480, 300);
    SetControlId(m_recordList, m_traits.recordListId);
    SetListColumns(m_recordList, QString::fromLatin1(layout::ListColumnSpec(m_traits.formId)));
    // The last named column takes what room the list has, so it never scrolls to blank space.
    for (int column = m_recordList->model()->columnCount() - 1; column >= 0; --column)
        if (!m_recordList->isColumnHidden(column)) {
            m_recordList->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
            break;
        }
    m_recordList->installEventFilter(this);
    connect(m_recordList, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { OnEditRecord(); });
    grid->addWidget(m_recordList, 1, 1);

    auto* rightBox = new QVBoxLayout;
    addButtons(rightBox, right);
    grid->addLayout(rightBox, 1, 2);

    auto* counts = new QHBoxLayout;
    m_payerCountEdit = MakeCountEdit(this, m_traits.payerCountEditId);
    m_recordCountEdit = MakeCountEdit(this, m_traits.recordCountEditId);
    counts->addWidget(m_payerCountEdit);
    const QString payerText = QString::fromLatin1(m_traits.payerCountText);
    if (m_traits.hasPayerCountButton) {
        auto* payers = new QPushButton(payerText, this);
        SetControlId(payers, CRecordView::kPayerCountId);
        StyleListButton(payers, payers->text());
        connect(payers, &QPushButton::clicked, this, &CListRecordView::OnNumberOfPayers);
        counts->addWidget(payers);
    } else {
        counts->addWidget(new QLabel(payerText, this));
    }
    counts->addWidget(m_recordCountEdit);
    counts->addWidget(new QLabel(QString::fromLatin1(m_traits.recipientCountText), this));
    counts->addStretch();
    grid->addLayout(counts, 2, 1);
    grid->setColumnStretch(1, 1);
}

QWidget* CListRecordView::GetControl(int id) const {
    return forms::FindControl(this, id);
}

void CListRecordView::OnUpdate(int hint) {
    if (hint == kHintStoreTables)
        StoreInDocument();
    else
        LoadFromDocument();
}

QString CListRecordView::CheckCanStore() const {
    if (m_recordList->rowCount() > GetFormRecordCapacity(m_traits.formId))
        return RecordLimitMessage(m_traits.formId);
    return QString();
}

void CListRecordView::LoadFromDocument() {
    if (const CViewData* store = GetViewData(m_traits.formId)) {
        int index = 0;
        LoadListControl(*store, index, m_recordList);
    }
    UpdateImportResults();
}

void CListRecordView::StoreInDocument() {
    if (CViewData* store = GetViewData(m_traits.formId)) {
        int index = 0;
        StoreListControl(*store, index, m_recordList, g_formFieldCount[m_traits.formId]);
    }
}

RecordTable CListRecordView::GetRecords() const {
    const int columns = g_formFieldCount[m_traits.formId];
    RecordTable rows(static_cast<size_t>(m_recordList->rowCount()));
    for (int item = 0; item < m_recordList->rowCount(); ++item)
        for (int column = 0; column < columns; ++column)
            rows[static_cast<size_t>(item)].push_back(
                platform::ToWin1252(GetListItemText(m_recordList, item, column)));
    return rows;
}

// The payer runs and the record count; the payer note and TIN matching read the same items.
void CListRecordView::UpdateImportResults() {
    const RecordSummary summary = BuildRecordSummary(m_traits, GetRecords());
    m_payerCount = summary.payerCount;
    m_payerSummary = summary.payerSummary;
    m_payerCountEdit->setText(QString::number(summary.payerCount));
    m_recordCountEdit->setText(QString::number(summary.recordCount));
}

void CListRecordView::AppendRows(const RecordTable& rows) {
    const int columns = g_formFieldCount[m_traits.formId];
    for (const RecordRow& row : rows)
        InsertRowIntoListControl(m_recordList, columns, row);
    if (!rows.empty())
        if (CPanelwrightDoc* doc = GetCurrentDocument())
            doc->SetModifiedFlag();
}

void CListRecordView::OnImport() {
    WorkbookImportResult result;
    if (RunImportCommand(this, m_traits.formId, result, forms::RunModal) && result.Imported())
        AppendRows(result.rows);
    UpdateImportResults();
}

void CListRecordView::OnEditRecord() {
    UpdateImportResults();
}

void CListRecordView::OnDeleteRecord() {
    const int before = m_recordList->rowCount();
    DeleteSelectedListItem(m_recordList);
    if (m_recordList->rowCount() != before)
        if (CPanelwrightDoc* doc = GetCurrentDocument())
            doc->SetModifiedFlag();
    UpdateImportResults();
}

void CListRecordView::OnExport() {
    if (!m_traits.textExportFile)
        return;
    QuotedTextExport exportLayout;
    exportLayout.fileName = QString::fromLatin1(m_traits.textExportFile);
    exportLayout.fields.assign(m_traits.textExportFields.begin(), m_traits.textExportFields.end());
    exportLayout.stateFields.assign(m_traits.textExportStateFields.begin(),
                                    m_traits.textExportStateFields.end());
    RunQuotedTextExport(exportLayout, GetRecords());
}

void CListRecordView::OnNumberOfPayers() {
    WritePayerCountNote(QString(), m_payerCount, m_payerSummary);
}

void CListRecordView::OnTinMatching() {
    forms::RunTinMatching(this, m_traits, GetRecords());
}

void CListRecordView::Print(bool preview) {
    if (const QString refusal = forms::PrintRefusal(m_traits); !refusal.isEmpty()) {
        platform::Ui().ShowMessage(refusal, QString(), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Error);
        return;
    }
    StoreInDocument();
    forms::PrintFormPages(this, m_traits.formCode, preview);
}

void CListRecordView::OnFilePrint() {
    Print(false);
}

void CListRecordView::OnFilePrintPreview() {
    Print(true);
}

bool CListRecordView::OnCommand(int id) {
    if (id == cmd::kTinMatching && m_traits.hasTinMatching)
        OnTinMatching();
    else if (forms::IsPrintCommand(id))
        Print(forms::IsPreviewCommand(id));
    else
        return CFormOptions::OnCommand(id);
    return true;
}

bool CListRecordView::IsCommandEnabled(int id, bool* handled) const {
    if ((id != cmd::kTinMatching || !m_traits.hasTinMatching) && !forms::IsPrintCommand(id))
        return CFormOptions::IsCommandEnabled(id, handled);
    *handled = true;
    return true;
}

bool CListRecordView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_recordList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDeleteRecord();
        return true;
    }
    return CFormOptions::eventFilter(watched, event);
}
