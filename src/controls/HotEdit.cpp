#include "controls/HotEdit.h"

#include "controls/AmountText.h"
#include "platform/Win1252.h"

#include <QEvent>
#include <QPainter>

const QColor HotFrame::kHotLine = QColor(125, 0, 0);

namespace {
constexpr int kRings = 2;
}

bool HotFrame::IsHot(const QWidget& widget) const {
    return hovered || focused || !widget.isEnabled();
}

QColor HotFrame::IdleColour(const QWidget& widget) const {
    return idle.isValid() ? idle : widget.palette().color(QPalette::Button);
}

void HotFrame::Paint(QWidget& widget) const {
    QPainter painter(&widget);
    // One ring: the outline of the pixels from (left, top) to (right, bottom), both inclusive.
    const auto ring = [&painter](int inset, const QRect& area, const QColor& topLeft,
                                 const QColor& bottomRight) {
        const int l = area.left() + inset, t = area.top() + inset;
        const int r = area.right() - inset, b = area.bottom() - inset;
        painter.setPen(topLeft);
        painter.drawLine(l, t, r, t);
        painter.drawLine(l, t, l, b);
        painter.setPen(bottomRight);
        painter.drawLine(l, b, r, b);
        painter.drawLine(r, t, r, b);
    };
    const QRect area = widget.rect();
    if (!IsHot(widget)) {
        const QColor idleColour = IdleColour(widget);
        ring(0, area, idleColour, idleColour);
        ring(1, area, idleColour, idleColour);
        return;
    }
    const QPalette& palette = widget.palette();
    ring(1, area, kHotLine, kHotLine);
    ring(0, area, palette.color(QPalette::Dark), palette.color(QPalette::Light));
}

bool HotFrame::Track(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Enter: hovered = true; return true;
    case QEvent::Leave: hovered = false; return true;
    case QEvent::FocusIn: focused = true; return true;
    case QEvent::FocusOut: focused = false; return true;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange: return true;
    default: return false;
    }
}

CHotEdit::CHotEdit(QWidget* parent) : CHotEdit(QColor(), parent) {}

CHotEdit::CHotEdit(const QColor& idle, QWidget* parent) : QLineEdit(parent) {
    m_frame.idle = idle;
    setFrame(false);
    setContentsMargins(kRings, kRings, kRings, kRings);
    setAttribute(Qt::WA_Hover);
}

bool CHotEdit::event(QEvent* event) {
    if (m_frame.Track(*event))
        update();
    return QLineEdit::event(event);
}

void CHotEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    m_frame.Paint(*this);
}

CHotEditGrey::CHotEditGrey(QWidget* parent) : CHotEdit(QColor(220, 220, 220), parent) {}
CHotEditOrangeLight::CHotEditOrangeLight(QWidget* parent) : CHotEdit(QColor(252, 224, 160), parent) {}
CHotEditBlue::CHotEditBlue(QWidget* parent) : CHotEdit(QColor(153, 200, 255), parent) {}
CHotEditGreen::CHotEditGreen(QWidget* parent) : CHotEdit(QColor(194, 253, 160), parent) {}
CHotEditOrangeDark::CHotEditOrangeDark(QWidget* parent) : CHotEdit(QColor(255, 182, 108), parent) {}

CHotMultiEdit::CHotMultiEdit(QWidget* parent) : CMultiLineEdit(parent) {
    setFrameStyle(QFrame::NoFrame);
    setViewportMargins(kRings, kRings, kRings, kRings);
    setAttribute(Qt::WA_Hover);
}

bool CHotMultiEdit::event(QEvent* event) {
    if (m_frame.Track(*event))
        update();
    if (event->type() == QEvent::Paint) {
        m_frame.Paint(*this);
        return true;
    }
    return CMultiLineEdit::event(event);
}

void FormatAmountEditText(QLineEdit* edit) {
    if (!edit)
        return;
    std::string text = platform::ToWin1252(edit->text());
    FormatAmountText(text);
    edit->setText(platform::FromWin1252(text));
}
