#include "formview/FormOptions.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "document/ViewData.h"
#include "formdefs/face/PageSequence.h"
#include "formview/CommandIds.h"
#include "formview/FunctionsListCtrl.h"
#include "platform/Numbers.h"
#include "platform/Win1252.h"
#include "print/PrintTableTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

int g_formViewNeedsSetup[29] = {};

CFormOptions::CFormOptions(int viewNumber, QWidget* parent)
    : QWidget(parent), m_viewNumber(viewNumber) {
    const ViewInfo* info = FindView(viewNumber);
    m_form = info ? info->form : std::nullopt;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, QColor(228, 232, 228));
    setPalette(pal);
}

CFormOptions::~CFormOptions() {
    if (CPanelwrightDoc* doc = GetCurrentDocument())
        doc->RemoveView(this);
}

void CFormOptions::OnInitialUpdate() {
    OnUpdate(0);
}

void CFormOptions::OnUpdate(int) {}

bool CFormOptions::OnCommand(int id) {
    switch (id) {
    case cmd::kEditUndo:
        OnEditUndo();
        return true;
    case cmd::kEditCopy:
        OnEditCopy();
        return true;
    case cmd::kEditCut:
        OnEditCut();
        return true;
    case cmd::kEditPaste:
        OnEditPaste();
        return true;
    case cmd::kEditClear:
        OnEditClear();
        return true;
    default:
        return false;
    }
}

namespace {

// The text field with the keyboard focus; the edit field of an editable combo box counts.
QWidget* FocusedTextField() {
    QWidget* w = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        w = combo->lineEdit();
    return CFormOptions::IsEditControl(w) ? w : nullptr;
}

bool HasSelection(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->hasSelectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->textCursor().hasSelection();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->textCursor().hasSelection();
    return false;
}

bool IsReadOnly(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->isReadOnly();
    return true;
}

} // namespace

bool CFormOptions::IsCommandEnabled(int id, bool* handled) const {
    *handled = true;
    QWidget* field = FocusedTextField();
    switch (id) {
    case cmd::kEditCopy:
    case cmd::kEditCut:
        return field && HasSelection(field);
    case cmd::kEditPaste: {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return field && !IsReadOnly(field) && data && data->hasText();
    }
    case cmd::kEditUndo:
    case cmd::kEditClear:
        return true;
    default:
        *handled = false;
        return false;
    }
}

void CFormOptions::OnEditUndo() {
    QWidget* w = FocusedTextField();
    if (auto* line = qobject_cast<QLineEdit*>(w); line && line->isUndoAvailable())
        line->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w);
             plain && plain->document()->isUndoAvailable())
        plain->undo();
    else if (auto* text = qobject_cast<QTextEdit*>(w); text && text->document()->isUndoAvailable())
        text->undo();
}

void CFormOptions::OnEditCopy() {
    QWidget* w = FocusedTextField();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->copy();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->copy();
}

// Cut, Paste and Delete change nothing in a read-only field; Delete removes only the
// selection.
void CFormOptions::OnEditCut() {
    QWidget* w = FocusedTextField();
    if (!w || IsReadOnly(w))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->cut();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->cut();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->cut();
}

void CFormOptions::OnEditPaste() {
    QWidget* w = FocusedTextField();
    if (!w || IsReadOnly(w))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->paste();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->paste();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->paste();
}

void CFormOptions::OnEditClear() {
    QWidget* w = FocusedTextField();
    if (!w || IsReadOnly(w))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (line->hasSelectedText())
            line->del();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = plain->textCursor();
        cursor.removeSelectedText();
        plain->setTextCursor(cursor);
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        QTextCursor cursor = text->textCursor();
        cursor.removeSelectedText();
        text->setTextCursor(cursor);
    }
}

bool CFormOptions::IsEditControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

void CFormOptions::LoadRecords(const CViewData& store, int& index, RecordTable& table,
                               int maxColumns) {
    LoadRecordTable(store, index, table, maxColumns);
}

void CFormOptions::StoreRecords(CViewData& store, int& index, const RecordTable& table,
                                int columns) {
    StoreRecordTable(store, index, table, columns);
    InvalidatePrintTables();
}

namespace {

std::string ItemText(const CViewData& store, int index) {
    const auto item = store.GetAt(index);
    return item ? item->GetText() : std::string();
}

} // namespace

void CFormOptions::LoadListControl(const CViewData& store, int& index, QTableWidget* list) {
    const int rows = platform::CAtoi(ItemText(store, index++));
    const int columns = platform::CAtoi(ItemText(store, index++));
    if (list)
        ClearList(list);
    if (rows <= 0 || columns <= 0)
        return;
    // Counts from a file never reach past the store.
    const long long cells = std::min<long long>(static_cast<long long>(rows) * columns,
                                                std::max(0, store.GetCount() - index));
    for (long long cell = 0; cell < cells; ++cell, ++index) {
        const int row = static_cast<int>(cell / columns);
        const int column = static_cast<int>(cell % columns);
        if (!list)
            continue;
        if (column == 0)
            InsertListItem(list, row);
        if (column < list->columnCount())
            SetListItemText(list, row, column, platform::FromWin1252(ItemText(store, index)));
    }
    index += static_cast<int>(
        std::min<long long>(static_cast<long long>(rows) * columns - cells, INT32_MAX - index));
}

void CFormOptions::StoreListControl(CViewData& store, int& index, const QTableWidget* list,
                                    int columns) {
    auto put = [&store, &index](const std::string& text) {
        if (auto item = store.GetAt(index))
            item->SetText(text);
        ++index;
    };
    const int rows = list ? list->rowCount() : 0;
    put(platform::FormatInt(rows));
    put(platform::FormatInt(columns));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            put(platform::ToWin1252(GetListItemText(list, row, column)));
    InvalidatePrintTables();
}

void CFormOptions::LoadEditText(const CViewData& store, int& index, QWidget* edit) {
    const auto item = store.GetAt(index++);
    if (edit)
        formview::SetControlCellText(edit, item ? item->GetText() : std::string());
}

void CFormOptions::LoadCheckBox(const CViewData& store, int& index, QCheckBox* box) {
    const auto item = store.GetAt(index++);
    if (!box)
        return;
    const int check = item ? item->GetCheck() : 0;
    box->setCheckState(check == 0                        ? Qt::Unchecked
                       : check == 2 && box->isTristate() ? Qt::PartiallyChecked
                                                         : Qt::Checked);
}

void CFormOptions::LoadComboBox(const CViewData& store, int& index, QComboBox* combo) {
    const auto item = store.GetAt(index++);
    if (!combo)
        return;
    const int selection = item ? item->GetSelection() : 0;
    combo->setCurrentIndex(selection >= 0 && selection < combo->count() ? selection : -1);
    // The text may differ from the selected entry (a selection shown with no text).
    if (combo->isEditable())
        combo->setEditText(platform::FromWin1252(item ? item->GetText() : std::string()));
}

void CFormOptions::StoreEditText(CViewData& store, int& index, const QWidget* edit) {
    auto item = store.GetAt(index++);
    if (item && edit)
        item->SetText(formview::ControlCellText(edit));
}

void CFormOptions::StoreCheckBox(CViewData& store, int& index, const QCheckBox* box) {
    auto item = store.GetAt(index++);
    if (!item || !box)
        return;
    const int check = box->checkState() == Qt::Checked            ? 1
                      : box->checkState() == Qt::PartiallyChecked ? 2
                                                                  : 0;
    item->SetCheck(check);
    item->SetText(check != 0 ? "1" : "0");
}

void CFormOptions::StoreComboBox(CViewData& store, int& index, const QComboBox* combo) {
    auto item = store.GetAt(index++);
    if (!item || !combo)
        return;
    item->SetSelection(combo->currentIndex());
    item->SetText(platform::ToWin1252(combo->currentText()));
}

void CFormOptions::AppendText(RecordRow& row, const std::string& text) {
    row.push_back(text);
}

void CFormOptions::AppendInt(RecordRow& row, int value) {
    row.push_back(platform::FormatInt(value));
}

void CFormOptions::AppendIntValue(RecordRow& row, int value) {
    AppendInt(row, value);
}

void CFormOptions::AppendStateIndex(RecordRow& row, const std::string& abbreviation) {
    AppendInt(row, GetStateIndex(abbreviation));
}

void CFormOptions::AppendYesFlag(RecordRow& row, const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    row.push_back(upper == "YES" ? std::string("1") : upper);
}

void CFormOptions::AppendControlText(RecordRow& row, const QWidget* control) {
    row.push_back(control ? formview::ControlCellText(control) : std::string());
}

void CFormOptions::AppendCheckState(RecordRow& row, const QCheckBox* box) {
    AppendInt(row, !box                                        ? 0
                   : box->checkState() == Qt::Checked          ? 1
                   : box->checkState() == Qt::PartiallyChecked ? 2
                                                               : 0);
}

void CFormOptions::AppendComboSelection(RecordRow& row, const QComboBox* combo) {
    AppendInt(row, combo ? combo->currentIndex() : -1);
}

std::string CFormOptions::EverySecondCharacter(const std::string& text) {
    return ::EverySecondCharacter(text);
}

CViewData* CFormOptions::GetViewData(int formIndex) {
    return GetFormViewData(formIndex);
}

CViewData* CFormOptions::GetViewData(FormId form) {
    return GetFormViewData(form);
}

void CFormOptions::StyleListButton(QPushButton* button, const QString& tip) {
    if (!button)
        return;
    button->setToolTip(tip);
    if (tip == QStringLiteral("Up"))
        button->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    else if (tip == QStringLiteral("Down"))
        button->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
}

void CFormOptions::StyleSaveButton(QPushButton* button) {
    if (!button)
        return;
    button->setToolTip(QStringLiteral("Save"));
    button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
}

void CFormOptions::StyleThemedButton(QPushButton* button, const QString& tip, const QIcon& icon) {
    if (!button)
        return;
    button->setToolTip(tip);
    button->setIcon(icon);
}

void CFormOptions::StyleRecordButtons(const std::array<QPushButton*, 11>& buttons) {
    static const char* const kTips[11] = {
        "Add",          "Edit",  "Delete",           "Copy", "Import", "Export", "1096",
        "Payer Totals", "Check", "Potential Errors", "FIRE"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        StyleListButton(buttons[i], QString::fromLatin1(kTips[i]));
        if (i == 9 && buttons[i])
            buttons[i]->setEnabled(false);
    }
}

void CFormOptions::StyleCaptionStatic(QLabel* caption, const QString& text) {
    if (!caption)
        return;
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    caption->setFont(font);
    caption->setText(text);
    caption->setIndent(13);
    caption->setAutoFillBackground(true);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Window, QColor(239, 239, 239));
    caption->setPalette(pal);
}

void CFormOptions::SetStatusButton(QPushButton* button, const QString& status,
                                   const QString& caption) {
    if (!button)
        return;
    if (status == QStringLiteral("complete")) {
        button->setToolTip(QStringLiteral("Complete"));
        button->setText(caption);
        button->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    } else if (status == QStringLiteral("incomplete")) {
        button->setToolTip(QStringLiteral("Incomplete"));
        button->setText(caption);
        button->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
}

CFormPlaceholderView::CFormPlaceholderView(int viewNumber, QWidget* parent)
    : CFormOptions(viewNumber, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setText(QStringLiteral("Form ") +
                   QString::fromLatin1(GetForm() ? GetFormName(*GetForm()) : ""));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    title->setFont(font);
    layout->addWidget(title);
    auto* note = new QLabel(QStringLiteral("This version of the program does not show or edit the "
                                           "records of this form yet. Records of this form in an "
                                           "opened document are kept and saved unchanged."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

void CFormPlaceholderView::OnUpdate(int hint) {
    // The Form 1096 store holds single values, which stay in the store untouched.
    const std::optional<FormId> form = GetForm();
    if (!form || *form == FormId::F1096)
        return;
    CViewData* store = GetViewData(*form);
    if (!store)
        return;
    int index = 0;
    if (hint == kHintStoreTables)
        StoreRecords(*store, index, m_records, g_formFieldCount[*form]);
    else
        LoadRecords(*store, index, m_records, g_formFieldCount[*form]);
}

QString CFormPlaceholderView::CheckCanStore() const {
    const std::optional<FormId> form = GetForm();
    if (form && static_cast<int>(m_records.size()) > GetFormRecordCapacity(*form))
        return RecordLimitMessage(*form);
    return QString();
}
