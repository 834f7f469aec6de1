#include "formview/FormOptions.h"

#include "app/FormTables.h"
#include "app/FunctionsCommon.h"
#include "app/ViewData.h"
#include "formview/CommandIds.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

int g_formViewNeedsSetup[29] = {};

CFormOptions::CFormOptions(int viewNumber, QWidget* parent)
    : QWidget(parent), m_viewNumber(viewNumber) {
    const ViewInfo* info = FindView(viewNumber);
    m_formIndex = info ? info->formIndex : -1;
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

void CFormOptions::OnInitialUpdate() { OnUpdate(0); }

void CFormOptions::OnUpdate(int) {}

bool CFormOptions::OnCommand(int id) {
    switch (id) {
    case cmd::kEditUndo: OnEditUndo(); return true;
    case cmd::kEditCopy: OnEditCopy(); return true;
    case cmd::kEditCut: OnEditCut(); return true;
    case cmd::kEditPaste: OnEditPaste(); return true;
    case cmd::kEditClear: OnEditClear(); return true;
    default: return false;
    }
}

namespace {

QWidget* FocusedTextField() {
    QWidget* w = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w))
        return w;
    return nullptr;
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
    case cmd::kEditCut: return field && HasSelection(field);
    case cmd::kEditPaste: {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return field && !IsReadOnly(field) && data && data->hasText();
    }
    case cmd::kEditUndo:
    case cmd::kEditClear: return true;
    default: *handled = false; return false;
    }
}

void CFormOptions::OnEditUndo() {
    QWidget* w = FocusedTextField();
    if (auto* line = qobject_cast<QLineEdit*>(w); line && line->isUndoAvailable())
        line->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->undo();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->undo();
}

#define PW_FORWARD_EDIT(method)                                                                   \
    QWidget* w = FocusedTextField();                                                              \
    if (auto* line = qobject_cast<QLineEdit*>(w))                                                 \
        line->method();                                                                           \
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))                                      \
        plain->method();                                                                          \
    else if (auto* text = qobject_cast<QTextEdit*>(w))                                            \
        text->method();

void CFormOptions::OnEditCopy() { PW_FORWARD_EDIT(copy) }
void CFormOptions::OnEditCut() { PW_FORWARD_EDIT(cut) }
void CFormOptions::OnEditPaste() { PW_FORWARD_EDIT(paste) }
#undef PW_FORWARD_EDIT

void CFormOptions::OnEditClear() {
    QWidget* w = FocusedTextField();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->del();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->textCursor().removeSelectedText();
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        text->textCursor().removeSelectedText();
}

void CFormOptions::LoadRecords(const CViewData& store, int& index, RecordTable& table) {
    LoadRecordTable(store, index, table);
}

void CFormOptions::StoreRecords(CViewData& store, int& index, const RecordTable& table,
                                int columns) {
    StoreRecordTable(store, index, table, columns);
}

CViewData* CFormOptions::GetViewData(int formIndex) { return GetFormViewData(formIndex); }

void CFormOptions::StyleListButton(QPushButton* button, const QString& tip) {
    if (!button)
        return;
    button->setToolTip(tip);
    if (tip == QStringLiteral("Up"))
        button->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    else if (tip == QStringLiteral("Down"))
        button->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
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
    const ViewInfo* info = FindView(viewNumber);
    title->setText(QStringLiteral("Form ") +
                   QString::fromLatin1(GetFormName(info ? info->formIndex : -1)));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    title->setFont(font);
    layout->addWidget(title);
    layout->addStretch();
}

void CFormPlaceholderView::OnUpdate(int hint) {
    // The Form 1096 store holds single values, which stay in the store untouched.
    if (GetFormIndex() <= kForm1096)
        return;
    CViewData* store = GetViewData(GetFormIndex());
    if (!store)
        return;
    int index = 0;
    if (hint == kHintStoreTables)
        StoreRecords(*store, index, m_records, g_formFieldCount[GetFormIndex()]);
    else
        LoadRecords(*store, index, m_records);
}

QString CFormPlaceholderView::CheckCanStore() const {
    if (static_cast<int>(m_records.size()) > GetFormRecordCapacity(GetFormIndex()))
        return RecordLimitMessage(GetFormIndex());
    return QString();
}
