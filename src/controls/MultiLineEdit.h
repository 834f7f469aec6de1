#pragma once

#include <QPlainTextEdit>

class QDrag;

// The plain multi-line edit every box of lines of the program is made from. A drag of its text
// ends at the release: the drag's own loop takes that release, and the edit's scrolling of a
// selection past its edge would otherwise take the button as still held and start a drag again
// and again. A drag starts only from a press.
class CMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Ends the gesture as its release would, the caret and selection left as they are.
    void EndGesture(const QMouseEvent& at);
    QList<QDrag*> Drags() const;

    bool m_pressed = false; // the left button went down here and has not come up since
    bool m_moving = false;  // in a move with the left button held, a drag's loop perhaps
};
