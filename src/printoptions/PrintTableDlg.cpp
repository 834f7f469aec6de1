#include "printoptions/PrintTableDlg.h"

#include "dialogkit/EditBoxControls.h"
#include "document/FunctionsCommon.h"
#include "formdefs/FormDefinition.h"
#include "entry/RecordLayout.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "printoptions/Form1096Dialogs.h"
#include "printoptions/MailingAddresses.h"
#include "printoptions/PrintOptionsWidgets.h"
#include "printoptions/UnattendedOptions.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

QLabel* HelpLink(const QString& text, const QString& path, int id, QWidget* parent) {
    // The link holds the page's path; the page is the program's own file of that path.
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(path, text), parent);
    SetControlId(label, id);
    QObject::connect(label, &QLabel::linkActivated,
                     [](const QString& link) { OpenSupportPage(link); });
    return label;
}

// A list as large as its items: every one shows whole, with nothing to scroll to.
void FitListToItems(QListWidget* list) {
    const int frame = 2 * list->frameWidth();
    int height = 0;
    for (int row = 0; row < list->count(); ++row)
        height += list->sizeHintForRow(row);
    list->setMinimumSize(list->sizeHintForColumn(0) + frame, height + frame);
}

} // namespace

// The entries list: one row per stored record, the print check and the record's text, answered
// from the dialog's rows (a form may hold 120,000 records).
class EntriesModel final : public QAbstractTableModel {
public:
    EntriesModel(RecordTable& rows, const std::vector<int>& voidRows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(rows), m_voidRows(voidRows) {}
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
            return {};
        const RecordRow& row = m_rows[static_cast<size_t>(index.row())];
        if (index.column() == 0 && role == Qt::CheckStateRole)
            return IsRowChecked(row) ? Qt::Checked : Qt::Unchecked;
        if (index.column() >= 1 && role == Qt::DisplayRole &&
            index.column() < static_cast<int>(row.size())) {
            const std::string& text = row[static_cast<size_t>(index.column())];
            return platform::FromWin1252(IsVoid(index.row()) ? layout::VoidMarkedName(text) : text);
        }
        return {};
    }
    // A void record gets no copy, so its check cannot be set.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        return index.isValid() && IsVoid(index.row()) ? flags & ~Qt::ItemIsEnabled : flags;
    }
    bool IsVoid(int row) const {
        return std::binary_search(m_voidRows.begin(), m_voidRows.end(), row);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("Print") : QStringLiteral("Name");
    }
    void Refresh() {
        beginResetModel();
        endResetModel();
    }

private:
    RecordTable& m_rows;
    const std::vector<int>& m_voidRows;
};

CPrintTableDlg::CPrintTableDlg(const PrintOptionsFormDef& form, QWidget* parent,
                               const QString& formCode)
    : CBaseDialogPrintTable(parent), m_form(form), m_formCode(formCode.toStdString()) {
    setWindowTitle(QString::fromLatin1(form.caption));
    const QString formName = QString::fromLatin1(form.formName);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    SetControlId(title, 5450);
    const QString titleText = QString::fromLatin1(form.title ? form.title : form.formName);
    if (form.titleStyle == TitleStyle::Caption)
        StyleCaptionStatic(title, titleText);
    else
        StyleTitleStatic(title, titleText);
    layout->addWidget(title);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    left->addWidget(new QLabel(QString::fromLatin1(form.optionsHeading), this));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Payment year"), this));
    m_year = new QComboBox(this);
    m_year->setEditable(true);
    SetControlId(m_year, 5329);
    for (const std::string& year : YearListEntries(form))
        m_year->addItem(QString::fromStdString(year));
    yearRow->addWidget(m_year);
    left->addLayout(yearRow);
    left->addWidget(new QLabel(QStringLiteral("Select Copy"), this));
    m_copyList = new QListWidget(this);
    SetControlId(m_copyList, 5449);
    left->addWidget(m_copyList);
    auto* mailing = Button(QStringLiteral("Adjust Mailing Addresses"), 5451, this);
    auto* adjust1096 = Button(QStringLiteral("Adjust Form 1096 Print Options"), 5452, this);
    left->addWidget(mailing);
    left->addWidget(adjust1096);
    m_fullSsn = new QCheckBox(QStringLiteral("Display full SSN/No Masking"), this);
    SetControlId(m_fullSsn, 3476);
    m_fullSsn->setVisible(form.maskBox);
    left->addWidget(m_fullSsn);

    left->addWidget(new QLabel(QStringLiteral("2.  Offset"), this));
    auto* offsets = new QGridLayout;
    for (size_t i = 0; i < form.offsets.size(); ++i) {
        auto* edit = new QLineEdit(this);
        SetControlId(edit, form.offsets[i].editId);
        auto* label = new QLabel(QString::fromLatin1(form.offsets[i].label), this);
        offsets->addWidget(label, static_cast<int>(i), 0);
        offsets->addWidget(edit, static_cast<int>(i), 1);
        label->setVisible(!form.offsets[i].hidden);
        edit->setVisible(!form.offsets[i].hidden);
        m_offsets.push_back(edit);
        m_storedOffsets.push_back({edit, OffsetCaption(form.offsets[i].label)});
    }
    left->addLayout(offsets);
    auto* save = Button(QString(), 1166, this);
    auto* reset = Button(QStringLiteral("Reset"), 1167, this);
    auto* offsetButtons = new QHBoxLayout;
    offsetButtons->addWidget(save);
    offsetButtons->addWidget(reset);
    left->addLayout(offsetButtons);
    m_letter = new QCheckBox(QStringLiteral("Letter"), this);
    m_legal = new QCheckBox(QStringLiteral("Legal"), this);
    SetControlId(m_letter, 1004);
    SetControlId(m_legal, 3475);
    m_letter->setVisible(false);
    m_legal->setVisible(false);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    right->addWidget(new QLabel(QString::fromLatin1(form.entriesHeading), this));
    m_model = new EntriesModel(m_records, m_voidRows, this);
    m_entries = new QTableView(this);
    SetControlId(m_entries, 2952);
    m_entries->setModel(m_model);
    m_entries->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->horizontalHeader()->setStretchLastSection(true);
    m_entries->verticalHeader()->setVisible(false);
    right->addWidget(m_entries);
    auto* selectButtons = new QHBoxLayout;
    auto* selectAll = Button(QStringLiteral("Select All"), 2953, this);
    auto* unselectAll = Button(QStringLiteral("Unselect All"), 2945, this);
    selectButtons->addWidget(selectAll);
    selectButtons->addWidget(unselectAll);
    right->addLayout(selectButtons);
    auto* counters = new QHBoxLayout;
    m_formPages = MakeCountEdit(this, 5099);
    m_pages1096 = MakeCountEdit(this, 2947);
    m_totalPages = MakeCountEdit(this, 2943);
    counters->addWidget(new QLabel(formName + QStringLiteral(" Forms"), this));
    counters->addWidget(m_formPages);
    counters->addWidget(new QLabel(QStringLiteral("+"), this));
    counters->addWidget(new QLabel(QStringLiteral("1096 Forms"), this));
    counters->addWidget(m_pages1096);
    counters->addWidget(new QLabel(QStringLiteral("="), this));
    counters->addWidget(new QLabel(QStringLiteral("Total pages"), this));
    counters->addWidget(m_totalPages);
    right->addLayout(counters);
    if (form.alignLink)
        right->addWidget(HelpLink(QStringLiteral("How can I align the print to be perfect?"),
                                  QStringLiteral("/support/fire/how-to-align-print.htm"), 5365,
                                  this));
    right->addWidget(HelpLink(QStringLiteral("Can you print and mail on our behalf?"),
                              QStringLiteral("/support/fire/efile-on-our-behalf.htm"),
                              form.behalfLinkId, this));

    auto* ok = Button(QStringLiteral("OK"), 1, this);
    auto* cancel = Button(QStringLiteral("Cancel"), 2, this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    if (form.advancedDisabled) {
        auto* advanced = Button(QStringLiteral("Advanced"), 3, this);
        advanced->setEnabled(false);
        buttons->addWidget(advanced);
    }
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    for (QPushButton* button : {selectAll, unselectAll, ok, cancel, reset, mailing, adjust1096})
        StyleButton(button);
    StyleIconButton(save);

    connect(selectAll, &QPushButton::clicked, this, &CPrintTableDlg::OnSelectAll);
    connect(unselectAll, &QPushButton::clicked, this, &CPrintTableDlg::OnUnselectAll);
    connect(save, &QPushButton::clicked, this, &CPrintTableDlg::OnSaveOffsets);
    connect(reset, &QPushButton::clicked, this, &CPrintTableDlg::OnResetOffsets);
    connect(mailing, &QPushButton::clicked, this, &CPrintTableDlg::OnAdjustMailingAddresses);
    connect(adjust1096, &QPushButton::clicked, this, &CPrintTableDlg::OnAdjustForm1096);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_copyList, &QListWidget::currentRowChanged, this, [this](int) { UpdatePageCounts(); });
    connect(m_entries, &QTableView::clicked, this,
            [this](const QModelIndex& index) { OnClickEntries(index.row(), index.column()); });
    connect(m_letter, &QCheckBox::clicked, this, [this] {
        m_letter->setChecked(true);
        m_legal->setChecked(false);
    });
    connect(m_legal, &QCheckBox::clicked, this, [this] {
        m_legal->setChecked(true);
        m_letter->setChecked(false);
    });

    // Initialisation.
    m_year->setCurrentIndex(DefaultYearIndex(form));
    const std::vector<std::string> texts = LoadOffsetTexts(form);
    for (size_t i = 0; i < m_offsets.size() && i < texts.size(); ++i)
        m_offsets[i]->setText(platform::FromWin1252(texts[i]));
    m_records = FillPrintListFromRecords(form.form, form.recordColumn);
    m_voidRows = RowsLeftOut(form.form);
    for (size_t row = 0; row < form.rows.size(); ++row) {
        m_copyList->addItem(QString::fromLatin1(form.rows[row].text));
        m_offeredRows.push_back(static_cast<int>(row));
    }
    FitListToItems(m_copyList);
    const int preselect = SelectCopyListIndex(form, m_formCode);
    {
        const QSignalBlocker block(m_copyList);
        m_copyList->setCurrentRow(preselect);
    }
    OnSelectAll();
    m_letter->setChecked(true);
}

CPrintTableDlg::~CPrintTableDlg() = default;

bool CPrintTableDlg::OfferCopyBPdfRows(const std::string& sides) {
    const int preselect = SelectCopyListIndex(m_form, sides);
    std::vector<int> offered;
    for (int row = 0; row < static_cast<int>(m_form.rows.size()); ++row)
        if (RowMakesCopyBPdf(m_form, row, sides))
            offered.push_back(row);
    {
        const QSignalBlocker block(m_copyList);
        m_copyList->clear();
        for (const int row : offered)
            m_copyList->addItem(QString::fromLatin1(m_form.rows[static_cast<size_t>(row)].text));
        const auto at = std::find(offered.begin(), offered.end(), preselect);
        m_copyList->setCurrentRow(offered.empty()       ? -1
                                  : at != offered.end() ? static_cast<int>(at - offered.begin())
                                                        : 0);
    }
    m_offeredRows = std::move(offered);
    FitListToItems(m_copyList);
    UpdatePageCounts();
    return !m_offeredRows.empty();
}

int CPrintTableDlg::ChosenCopyRow() const {
    const int entry = m_copyList->currentRow();
    return entry >= 0 && entry < static_cast<int>(m_offeredRows.size())
               ? m_offeredRows[static_cast<size_t>(entry)]
               : -1;
}

std::vector<std::string> CPrintTableDlg::OffsetTexts() const {
    std::vector<std::string> texts;
    for (const QLineEdit* edit : m_offsets)
        texts.push_back(platform::ToWin1252(edit->text()));
    return texts;
}

QString CPrintTableDlg::FormPagesText() const {
    return m_formPages->text();
}

QString CPrintTableDlg::Form1096PagesText() const {
    return m_pages1096->text();
}

QString CPrintTableDlg::TotalPagesText() const {
    return m_totalPages->text();
}

void CPrintTableDlg::UpdatePageCounts() {
    const int row = ChosenCopyRow();
    const PageCounts counts =
        CountPages(m_form, row, m_records, Form1096TableRows(m_form, row, m_voidRows));
    m_formPages->setText(QString::number(counts.formPages));
    m_pages1096->setText(QString::number(counts.pages1096));
    m_totalPages->setText(QString::number(counts.Total()));
}

void CPrintTableDlg::OnSelectAll() {
    CheckAllListItems(m_records);
    LeaveOutListItems(m_records, m_voidRows);
    UpdatePageCounts();
    m_model->Refresh();
}

void CPrintTableDlg::CheckOnly(const std::vector<int>& rows) {
    CheckListItemsOnly(m_records, rows);
    LeaveOutListItems(m_records, m_voidRows);
    UpdatePageCounts();
    m_model->Refresh();
}

void CPrintTableDlg::OnUnselectAll() {
    UncheckAllListItems(m_records);
    UpdatePageCounts();
    m_model->Refresh();
}

void CPrintTableDlg::OnClickEntries(int row, int column) {
    if (row < 0 || row >= static_cast<int>(m_records.size()) || column != 0 || m_model->IsVoid(row))
        return;
    RecordRow& record = m_records[static_cast<size_t>(row)];
    record[0] = IsRowChecked(record) ? "0" : "1";
    UpdatePageCounts();
    const QModelIndex index = m_model->index(row, 0);
    emit m_model->dataChanged(index, index);
}

void CPrintTableDlg::OnSaveOffsets() {
    if (!TextsHeldOrRefuse(m_storedOffsets, windowTitle()))
        return;
    SaveOffsetsOrSay(m_form, OffsetTexts());
}

void CPrintTableDlg::OnResetOffsets() {
    const std::vector<std::string> texts = DefaultOffsetTexts(m_form);
    for (size_t i = 0; i < m_offsets.size() && i < texts.size(); ++i)
        m_offsets[i]->setText(QString::fromStdString(texts[i]));
}

void CPrintTableDlg::OnAdjustMailingAddresses() {
    CMailingAddresses dialog(nullptr);
    dialog.exec();
}

void CPrintTableDlg::OnAdjustForm1096() {
    CPrintTable1096Dlg dialog(nullptr);
    dialog.exec();
}

bool CPrintTableDlg::UpdateData(bool save) {
    if (!save)
        return true;
    if (m_form.okWritesOffsets && !TextsHeldOrRefuse(m_storedOffsets, windowTitle()))
        return false;
    PrintOptionsInput input;
    input.row = ChosenCopyRow();
    input.fullSsn = m_fullSsn->isChecked();
    input.yearIndex = m_year->currentIndex();
    input.offsetTexts = OffsetTexts();
    input.records = m_records;
    input.printTableRows = Form1096TableRows(m_form, input.row, m_voidRows);
    PrintOptionsResults results;
    if (!ComputeResults(m_form, input, &results)) {
        platform::ShowError(EveryRowLeftOut(m_records, m_voidRows) ? EveryRecordVoidMessage()
                                                                   : NothingCheckedMessage(),
                            QStringLiteral("Print Options"));
        return false;
    }
    results.leftOut = m_voidRows;
    m_results = results;
    m_hasResults = true;
    if (m_form.okWritesOffsets)
        OnSaveOffsets();
    return true;
}

bool CPrintTableDlg::ResultsOfAccept() {
    return m_hasResults || UpdateData(true);
}

bool CPrintTableDlg::RunUnattended() {
    if (!UpdateData(true))
        return false;
    QDialog::done(QDialog::Accepted);
    return true;
}

#define PW_DEFINE_PRINT_TABLE_DIALOG(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ...) \
    PW_IF_NAMED(Print)(CPrintTable##Print##Dlg::CPrintTable##Print##Dlg(QWidget* parent,           \
                                                                        const QString& formCode)   \
                       : CPrintTableDlg(*GetFormDefinition(FormId::Id).printOptions, parent,       \
                                        formCode) {})
PW_FORM_LIST(PW_DEFINE_PRINT_TABLE_DIALOG)
#undef PW_DEFINE_PRINT_TABLE_DIALOG

std::unique_ptr<CPrintTableDlg> CreatePrintTableDialog(const std::string& printForm,
                                                       QWidget* parent, const QString& formCode) {
    const PrintOptionsFormDef* form = FindPrintOptionsForm(printForm);
    if (!form)
        return nullptr;
    return std::make_unique<CPrintTableDlg>(*form, parent, formCode);
}
