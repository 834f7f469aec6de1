#include "controls/ListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

const QColor gxListCtrl::kStripe = QColor(202, 202, 255);

gxListCtrl::gxListCtrl(const QString& newRowText, QWidget* parent)
    : CListCtrlWithCustomDraw(parent), m_newRowText(newRowText) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool gxListCtrl::DrawOwnPrePaint(QPainter& painter) {
    painter.fillRect(viewport()->rect(), Qt::white);
    return false;
}

QColor gxListCtrl::SubItemBackColor(int item, int, int, const QVariant&) {
    return item % 2 ? QColor() : kStripe;
}

bool gxListCtrl::Editable(int subItem) const {
    return subItem >= 0 && subItem < columnCount() && !isColumnHidden(subItem) &&
           columnWidth(subItem) > 4;
}

void gxListCtrl::AppendBlankRow(int item) {
    const int row = std::clamp(item + 1, 0, rowCount());
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(m_newRowText));
}

gxEditCell* gxListCtrl::EditCell(int item, int subItem) {
    if (m_editor)
        m_editor->Finish();
    if (item < 0)
        return nullptr;
    if (item >= rowCount()) {
        AppendBlankRow(item);
        if (item >= rowCount())
            return nullptr;
    }
    if (!Editable(subItem))
        return nullptr;
    // Scroll first, so the editor opens over its cell.
    const QModelIndex index = model()->index(item, subItem);
    scrollTo(index);
    const QRect cell = visualRect(index).intersected(viewport()->rect());
    const QTableWidgetItem* source = this->item(item, subItem);
    auto* editor = new gxEditCell(this, item, subItem, source ? source->text() : QString());
    const QTableWidgetItem* header = horizontalHeaderItem(subItem);
    const int alignment = header ? header->textAlignment() : int(Qt::AlignLeft);
    editor->setAlignment(Qt::Alignment(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    editor->setGeometry(cell);
    editor->show();
    editor->setFocus();
    editor->selectAll();
    m_editor = editor;
    return editor;
}

int gxListCtrl::HitTestCell(const QPoint& point, int* column) const {
    const QModelIndex index = indexAt(point);
    if (column)
        *column = index.isValid() ? index.column() : 0;
    return index.isValid() ? index.row() : -1;
}

void gxListCtrl::MoveToSize(int width, int height) {
    setGeometry(0, 0, width, height);
    update();
}

void gxListCtrl::OnEndLabelEdit(int item, int subItem, const QString* text) {
    if (text && item >= 0 && item < rowCount() && subItem >= 0 && subItem < columnCount()) {
        if (QTableWidgetItem* cell = this->item(item, subItem))
            cell->setText(*text);
        else
            setItem(item, subItem, new QTableWidgetItem(*text));
    }
    emit LabelEdited(item, subItem, text ? *text : QString(), text == nullptr);
}

void gxListCtrl::EditorGone(gxEditCell* editor) {
    if (m_editor == editor)
        m_editor = nullptr;
}

void gxListCtrl::mousePressEvent(QMouseEvent* event) {
    if (m_editor)
        m_editor->Finish();
    CListCtrlWithCustomDraw::mousePressEvent(event);
    int column = 0;
    const int row = HitTestCell(event->position().toPoint(), &column);
    if (row >= 0 && m_editLabels)
        EditCell(row, column);
}

gxEditCell::gxEditCell(gxListCtrl* grid, int item, int subItem, const QString& text)
    : QLineEdit(grid->viewport()), m_grid(grid), m_item(item), m_subItem(subItem), m_initial(text) {
    setFont(grid->font());
    setText(text);
}

void gxEditCell::CommitEdit() {
    const QString typed = text();
    m_grid->OnEndLabelEdit(m_item, m_subItem, m_cancelled ? nullptr : &typed);
}

void gxEditCell::Finish() {
    if (m_finished)
        return;
    m_finished = true;
    CommitEdit();
    m_grid->EditorGone(this);
    hide();
    deleteLater();
}

bool gxEditCell::event(QEvent* event) {
    // Tab moves between cells, not between the dialog's controls.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void gxEditCell::keyPressEvent(QKeyEvent* event) {
    const int last = m_grid->columnCount() - 1;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int perPage = std::max(1, m_grid->viewport()->height() / std::max(1, m_grid->rowHeight(0)));
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (shift || event->key() == Qt::Key_Backtab) {
            if (m_subItem > 0)
                m_grid->EditCell(m_item, m_subItem - 1);
            else if (m_item > 0)
                m_grid->EditCell(m_item - 1, last);
        } else {
            if (m_subItem < last)
                m_grid->EditCell(m_item, m_subItem + 1);
            else
                m_grid->EditCell(m_item + 1, 0);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_grid->EditCell(m_item + 1, 0);
        return;
    case Qt::Key_Escape:
        m_cancelled = true;
        Finish();
        m_grid->setFocus();
        return;
    case Qt::Key_Up:
        if (m_item > 0)
            m_grid->EditCell(m_item - 1, m_subItem);
        return;
    case Qt::Key_Down:
        m_grid->EditCell(m_item + 1, m_subItem);
        return;
    case Qt::Key_End:
        if (ctrl) {
            m_grid->EditCell(m_grid->rowCount() - 1, m_subItem);
            return;
        }
        break;
    case Qt::Key_Home:
        if (ctrl) {
            m_grid->EditCell(0, m_subItem);
            return;
        }
        break;
    case Qt::Key_PageUp:
        m_grid->EditCell(std::max(0, m_item - perPage), m_subItem);
        return;
    case Qt::Key_PageDown:
        m_grid->EditCell(std::min(m_grid->rowCount() - 1, m_item + perPage), m_subItem);
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
    GrowToText();
}

void gxEditCell::GrowToText() {
    const int wanted = fontMetrics().horizontalAdvance(text()) + 5 + 2 * textMargins().left() + 6;
    if (width() >= wanted)
        return;
    const int right = std::min(x() + wanted, m_grid->viewport()->width());
    resize(right - x(), height());
}

void gxEditCell::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Finish();
}

bool ParseHexText(const QString& text, int* value) {
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    bool ok = false;
    const uint number = digits.toUInt(&ok, 16);
    // toUInt takes a sign and blanks; only hexadecimal digits are a hexadecimal text.
    for (const QChar c : digits)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    if (!ok)
        return false;
    if (value)
        *value = static_cast<int>(number);
    return true;
}
