#pragma once

#include "controls/GdiObjectCache.h"

#include <QBasicTimer>
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QString>

#include <optional>

// A static text with its own text and background colours and font, an optional sunken edge
// or border, blinking of its text or its background, and a link mode in which a click opens
// the label's text with the desktop.
class CLabel : public QLabel {
    Q_OBJECT

public:
    enum class BlinkKind { None, Text, Background };
    static constexpr int kBlinkIntervalMs = 500;

    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);
    ~CLabel() override;

    CLabel& SetBackColor(const QColor& colour);
    CLabel& SetForeColor(const QColor& colour);
    CLabel& SetCaption(const QString& text);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontFace(const QString& face);
    CLabel& SetFontUnderline(bool underline);
    CLabel& SetFontItalic(bool italic);
    // The argument is a character height in pixels, kept as a negative LOGFONT height.
    CLabel& SetFontHeight(int height);
    CLabel& SetSunken(bool sunken);
    CLabel& SetBorder(bool border);
    CLabel& BlinkText(bool on);
    CLabel& BlinkBackground(bool on);
    // Link mode also decides whether the label reacts to clicks at all.
    CLabel& SetLinkMode(bool link);
    CLabel& SetHoverCursor(const QCursor& cursor);

    const LogFont& FontDescription() const { return m_fontDescription; }
    QColor ForeColor() const { return m_textColour; }
    QColor BackColor() const { return m_backColour; }
    BlinkKind Blinking() const { return m_blinkKind; }
    bool IsBlinkTimerActive() const { return m_timer.isActive(); }
    bool LinkMode() const { return m_linkMode; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RebuildFont();
    void ApplyColours();
    void ApplyFrame();
    void StopBlinking();

    QColor m_textColour;
    QColor m_backColour;
    QColor m_blinkColour;
    LogFont m_fontDescription;
    QString m_savedText;
    bool m_blinkPhase = false;
    bool m_linkMode = true;
    bool m_notify = false;
    bool m_sunken = false;
    bool m_border = false;
    BlinkKind m_blinkKind = BlinkKind::None;
    std::optional<QCursor> m_hoverCursor;
    QBasicTimer m_timer;
};
