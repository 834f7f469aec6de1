#pragma once

#include "controls/MultiLineEdit.h"

#include <QColor>
#include <QLineEdit>

class QPainter;

// The frame of a hot-tracking edit: two flat rings in the idle colour; while hot, a sunken
// outer ring around a dark red inner line.
struct HotFrame {
    static const QColor kHotLine; // red 125, green 0, blue 0

    QColor idle;          // invalid: the palette's button face
    bool hovered = false;
    bool focused = false;

    bool IsHot(const QWidget& widget) const;
    QColor IdleColour(const QWidget& widget) const;
    void Paint(QWidget& widget) const;
    // Updates the flags from an event of the widget; true when the frame must be repainted.
    bool Track(const QEvent& event);
};

// The single-line edit of every typed field: flat while idle, a hot frame while the mouse is
// over it, while it has the focus and while it is disabled.
class CHotEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CHotEdit(QWidget* parent = nullptr);
    bool IsHot() const { return m_frame.IsHot(*this); }
    QColor IdleRingColour() const { return m_frame.IdleColour(*this); }

protected:
    CHotEdit(const QColor& idle, QWidget* parent);
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HotFrame m_frame;
};

// The colour variants differ only in their idle rings.
class CHotEditGrey : public CHotEdit {
    Q_OBJECT
public:
    explicit CHotEditGrey(QWidget* parent = nullptr);
};
class CHotEditOrangeLight : public CHotEdit {
    Q_OBJECT
public:
    explicit CHotEditOrangeLight(QWidget* parent = nullptr);
};
class CHotEditBlue : public CHotEdit {
    Q_OBJECT
public:
    explicit CHotEditBlue(QWidget* parent = nullptr);
};
class CHotEditGreen : public CHotEdit {
    Q_OBJECT
public:
    explicit CHotEditGreen(QWidget* parent = nullptr);
};
class CHotEditOrangeDark : public CHotEdit {
    Q_OBJECT
public:
    explicit CHotEditOrangeDark(QWidget* parent = nullptr);
};

// The multi-line edit with the same frame (results and report texts).
class CHotMultiEdit : public CMultiLineEdit {
    Q_OBJECT
public:
    explicit CHotMultiEdit(QWidget* parent = nullptr);
    bool IsHot() const { return m_frame.IsHot(*this); }

protected:
    bool event(QEvent* event) override;

private:
    HotFrame m_frame;
};

// Rewrites the edit's text in display form (see FormatAmountText).
void FormatAmountEditText(QLineEdit* edit);
