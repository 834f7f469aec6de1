#include "controls/Label.h"

#include "platform/Ui.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTimerEvent>

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Dialogs that colour their statics leave this one alone: it keeps its own colours.
    setProperty("ownColours", true);
    const QPalette system = QApplication::palette(this);
    m_textColour = system.color(QPalette::WindowText);
    m_backColour = system.color(QPalette::Button);
    m_blinkColour = m_backColour;
    m_fontDescription = LogFontFromFont(QApplication::font(this));
    setAutoFillBackground(true);
    RebuildFont();
    ApplyColours();
}

CLabel::~CLabel() = default;

CLabel& CLabel::SetBackColor(const QColor& colour) {
    m_backColour = colour;
    ApplyColours();
    return *this;
}

CLabel& CLabel::SetForeColor(const QColor& colour) {
    m_textColour = colour;
    ApplyColours();
    return *this;
}

CLabel& CLabel::SetCaption(const QString& text) {
    setText(text);
    return *this;
}

CLabel& CLabel::SetFontBold(bool bold) {
    m_fontDescription.weight = bold ? 700 : 400;
    RebuildFont();
    return *this;
}

CLabel& CLabel::SetFontFace(const QString& face) {
    SetLogFontFace(m_fontDescription, face);
    RebuildFont();
    return *this;
}

CLabel& CLabel::SetFontUnderline(bool underline) {
    m_fontDescription.underline = underline ? 1 : 0;
    RebuildFont();
    return *this;
}

CLabel& CLabel::SetFontItalic(bool italic) {
    m_fontDescription.italic = italic ? 1 : 0;
    RebuildFont();
    return *this;
}

CLabel& CLabel::SetFontHeight(int height) {
    m_fontDescription.height = -height;
    RebuildFont();
    return *this;
}

CLabel& CLabel::SetSunken(bool sunken) {
    m_sunken = sunken;
    ApplyFrame();
    return *this;
}

CLabel& CLabel::SetBorder(bool border) {
    m_border = border;
    ApplyFrame();
    return *this;
}

CLabel& CLabel::BlinkText(bool on) {
    StopBlinking();
    if (on) {
        m_savedText = text();
        m_blinkPhase = false;
        m_blinkKind = BlinkKind::Text;
        m_timer.start(kBlinkIntervalMs, this);
    }
    return *this;
}

CLabel& CLabel::BlinkBackground(bool on) {
    StopBlinking();
    if (on) {
        m_blinkPhase = false;
        m_blinkKind = BlinkKind::Background;
        m_timer.start(kBlinkIntervalMs, this);
        ApplyColours();
    }
    return *this;
}

CLabel& CLabel::SetLinkMode(bool link) {
    m_linkMode = link;
    m_notify = link;
    return *this;
}

CLabel& CLabel::SetHoverCursor(const QCursor& cursor) {
    m_hoverCursor = cursor;
    setCursor(cursor);
    return *this;
}

// Stopping returns the label to its plain look at once: the hidden text comes back and the
// background leaves the blink colour, whatever phase the blinking was in.
void CLabel::StopBlinking() {
    m_timer.stop();
    if (m_blinkKind == BlinkKind::Text)
        setText(m_savedText);
    m_blinkKind = BlinkKind::None;
    m_blinkPhase = false;
    ApplyColours();
}

void CLabel::timerEvent(QTimerEvent* event) {
    m_blinkPhase = !m_blinkPhase;
    if (m_blinkKind == BlinkKind::Text) {
        setText(m_blinkPhase ? QString() : m_savedText);
    } else if (m_blinkKind == BlinkKind::Background) {
        ApplyColours();
        repaint();
    }
    QLabel::timerEvent(event);
}

void CLabel::mousePressEvent(QMouseEvent* event) {
    if (m_notify && event->button() == Qt::LeftButton) {
        const QString target = text();
        // Whether the desktop could open it is not examined.
        if (!target.isEmpty())
            platform::Ui().ShellOpen(target);
    }
    QLabel::mousePressEvent(event);
}

void CLabel::RebuildFont() {
    setFont(FontFromLogFont(m_fontDescription));
}

void CLabel::ApplyColours() {
    QPalette colours = palette();
    const bool showBlink = m_blinkKind == BlinkKind::Background && !m_blinkPhase;
    colours.setColor(QPalette::Window, showBlink ? m_blinkColour : m_backColour);
    colours.setColor(QPalette::WindowText, m_textColour);
    setPalette(colours);
}

void CLabel::ApplyFrame() {
    if (m_sunken && m_border) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else if (m_sunken) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else if (m_border) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}
