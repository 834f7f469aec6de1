/*
 * Shows numbered, word-wrapped texts in a list whose rows are painted from m_entries, not from the
 * list items. AddEntry stores a text and measures it, FillFromEntries makes the rows, and the
 * delegate then looks up each row's text by its index. Row n must therefore stand for entry n. All
 * rows share one height, m_itemHeight, taken from the measuring in AddEntry, so the font has to be
 * set before the entries are added.
 */
#include "controls/MultiComboBox.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

class EntryDelegate final : public QStyledItemDelegate {
public:
    explicit EntryDelegate(CMultiListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), m_list->ItemHeight());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto& c = m_list->RowColours();
        const int row = index.row();
        const int margin = m_list->Margin();
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(r, selected ? c.selection : (row % 2 ? c.oddRow : c.evenRow));
        painter->setFont(m_list->font());
        painter->setPen(selected ? c.selectedText : c.text);
        // With the default margin of 3 and number column of 40, the text starts 43 pixels from the
        // row's left edge, the same left offset AddEntry measures with.
        const QRect text(QPoint(r.left() + m_list->NumberWidth() + margin, r.top() + margin),
                         QPoint(r.right() - margin, r.bottom() - margin));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_list->EntryAt(row));
        painter->setPen(c.number);
        const QRect number(QPoint(r.left() + margin, r.top() + margin),
                           QPoint(r.left() + m_list->NumberWidth(), r.bottom() - margin));
        painter->drawText(number, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          QString::asprintf(" %2d", row + 1));
        // The line lies on the row's own last pixel line, so it is drawn after the background that
        // would cover it.
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        painter->restore();
    }

private:
    CMultiListBox* m_list;
};

} // namespace

CMultiListBox::CMultiListBox(QWidget* parent) : CMultiListBox(Colours(), parent) {}

CMultiListBox::CMultiListBox(const Colours& colours, QWidget* parent)
    : QListWidget(parent), m_colours(colours) {
    setItemDelegate(new EntryDelegate(this));
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int CMultiListBox::MeasureTextHeight(const QString& text, const QRect& area) const {
    return fontMetrics().boundingRect(area, Qt::TextWordWrap, text).height();
}

void CMultiListBox::AddEntry(const QString& text) {
    // The width is taken once, at the first entry, and kept for all later ones.
    if (m_textWidth == 0)
        m_textWidth = viewport()->width() + 5;
    // The right edge is kept at least one pixel past the left: a viewport 30 wide gives 35 - 3 =
    // 32, which is raised to 44 against a left edge of 43.
    const QRect area(QPoint(m_numberWidth + m_margin, m_margin),
                     QPoint(std::max(m_numberWidth + m_margin + 1, m_textWidth - m_margin), 10000));
    const int height = MeasureTextHeight(text, area);
    if (m_itemHeight < height)
        m_itemHeight = height + m_margin;
    m_entries << text;
}

void CMultiListBox::FillFromEntries() {
    // Appends without clearing, so rows match entries only if the list was empty before, as after
    // ResetEntries.
    for (const QString& entry : m_entries)
        addItem(entry);
    doItemsLayout();
}

void CMultiListBox::RemoveEntry(int index) {
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.removeAt(index);
    // The row may not exist yet if the list has not been filled. takeItem hands the item over to
    // the caller, hence the delete.
    if (index < count())
        delete takeItem(index);
}

int CMultiListBox::FindEntry(int start, const QString& text) const {
    if (start < 0)
        return -1;
    for (int i = start; i < m_entries.size(); ++i)
        if (m_entries[i] == text)
            return i - start;
    return -1;
}

void CMultiListBox::ClearEntries() {
    // The rows stay and are repainted with their numbers but no text; ResetEntries removes the
    // rows as well.
    m_entries.clear();
    viewport()->update();
}

void CMultiListBox::ResetEntries() {
    m_entries.clear();
    clear();
}

QString CMultiListBox::EntryAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index] : QString();
}

void CMultiListBox::SetListFont(const QFont& font, bool redraw) {
    setFont(font);
    if (redraw)
        viewport()->update();
}

void CMultiListBox::SetFontFace(const QString& face, int height) {
    QFont font(face.left(31));
    // Qt refuses a pixel size of 0 or less, so such a height becomes 1.
    font.setPixelSize(std::max(1, height));
    SetListFont(font, true);
}

void CMultiListBox::wheelEvent(QWheelEvent* event) {
    // Moves one row per event, however large the turn; this relies on ScrollPerItem, which makes
    // the bar count in rows.
    QScrollBar* bar = verticalScrollBar();
    if (event->angleDelta().y() <= 0)
        bar->setValue(std::min(bar->value() + 1, bar->maximum()));
    else
        bar->setValue(std::max(bar->value() - 1, 0));
    event->accept();
}
