#include "controls/DialogHeader.h"

#include <QPainter>

#include <algorithm>

CDialogHeader::CDialogHeader(QWidget* parent)
    : QWidget(parent), m_background(palette().color(QPalette::Base)) {
    setFocusPolicy(Qt::TabFocus);
}

int CDialogHeader::MinimumHeight() const {
    return std::max(m_iconHeight + 2 * m_iconOffset + m_border,
                    m_titleSize + 2 * m_iconOffset + m_descriptionSize + m_border + 2);
}

void CDialogHeader::Changed() {
    update();
}

void CDialogHeader::AttachToDialog(QWidget* dialog) {
    if (!dialog)
        return;
    SetHeaderHeight(m_headerHeight);
    dialog->resize(dialog->width(), dialog->height() + m_headerHeight);
    setParent(dialog);
    setGeometry(-1, -1, dialog->width(), m_headerHeight);
    show();
}

void CDialogHeader::ShiftDialogControls(QWidget* dialog) {
    if (!dialog)
        return;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != this && !child->isWindow())
            child->move(child->x(), child->y() + m_headerHeight);
}

void CDialogHeader::SetHeaderIcon(const QPixmap& icon) {
    m_icon = icon;
    Changed();
}
void CDialogHeader::SetTitle(const QString& title) {
    m_title = title;
    Changed();
}
void CDialogHeader::SetDescription(const QString& description) {
    m_description = description;
    Changed();
}
void CDialogHeader::SetHeaderData(const QPixmap& icon, const QString& title,
                                  const QString& description) {
    m_icon = icon;
    m_title = title;
    m_description = description;
    Changed();
}
void CDialogHeader::SetHeaderBackground(const QColor& colour) {
    m_background = colour;
    Changed();
}
void CDialogHeader::SetHeaderHeight(int height) {
    m_headerHeight = std::max(height, MinimumHeight());
    Changed();
}
void CDialogHeader::SetFontSizes(int titleSize, int descriptionSize) {
    m_titleSize = std::max(titleSize, 10);
    m_descriptionSize = std::max(descriptionSize, 10);
    m_fontsMade = false;
    Changed();
}
void CDialogHeader::SetIconOffset(int offset) {
    m_iconOffset = std::max(offset, 2);
    Changed();
}
void CDialogHeader::SetTitleOffset(int offset) {
    m_titleOffset = std::max(offset, 2);
    Changed();
}
void CDialogHeader::SetDescriptionOffset(int offset) {
    m_descriptionOffset = offset;
    Changed();
}
void CDialogHeader::SetTextAlignment(int alignment) {
    m_alignment = alignment >= 0 && alignment <= 2 ? alignment : 0;
    Changed();
}
void CDialogHeader::SetReserveIconSpace(bool reserve) {
    m_reserveIconSpace = reserve;
    Changed();
}

void CDialogHeader::MakeFonts() {
    m_descriptionFont = QFont(QStringLiteral("Tahoma"));
    m_descriptionFont.setPixelSize(m_descriptionSize);
    m_descriptionFont.setWeight(QFont::Normal);
    m_titleFont = QFont(QStringLiteral("Tahoma"));
    m_titleFont.setPixelSize(m_titleSize);
    m_titleFont.setWeight(QFont::Bold);
    m_fontsMade = true;
    ++m_fontBuilds;
}

QRect CDialogHeader::TitleRect() const {
    const QRect r = rect();
    int left = r.left() + m_titleOffset;
    if (!m_icon.isNull() || m_reserveIconSpace)
        left += m_iconWidth + m_iconOffset;
    const int top = r.top() + m_iconOffset;
    int right = r.right() - m_iconOffset - m_border;
    if (m_alignment == 1)
        right += r.left() - left;
    return QRect(QPoint(left, top), QPoint(right, top + m_titleSize));
}

QString CDialogHeader::ShownTitle() const {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(m_titleSize);
    font.setWeight(QFont::Bold);
    return QFontMetrics(font).elidedText(m_title, Qt::ElideRight, TitleRect().width());
}

void CDialogHeader::paintEvent(QPaintEvent*) {
    if (!m_fontsMade)
        MakeFonts();
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), r.height() - m_bottomEdge), m_background);
    if (!m_icon.isNull())
        painter.drawPixmap(m_iconOffset, m_iconOffset, m_icon);

    const Qt::Alignment align = m_alignment == 1   ? Qt::AlignHCenter
                                : m_alignment == 2 ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    const QRect title = TitleRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(m_titleFont);
    painter.drawText(title, int(align | Qt::AlignTop),
                     QFontMetrics(m_titleFont).elidedText(m_title, Qt::ElideRight, title.width()));
    QRect description = title;
    if (m_alignment == 0)
        description.setLeft(description.left() + m_descriptionOffset);
    else if (m_alignment == 2)
        description.setRight(description.right() - m_descriptionOffset);
    description.setTop(title.bottom());
    description.setBottom(r.bottom());
    painter.setFont(m_descriptionFont);
    painter.drawText(description, int(align | Qt::AlignTop | Qt::TextWordWrap), m_description);
}
