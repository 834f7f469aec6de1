#pragma once

#include <QObject>
#include <QPointer>

class QPlainTextEdit;
class QWidget;

namespace testing_support {

// Counts the drags a box of lines starts: each is made a child of the box's viewport.
class DragCount : public QObject {
public:
    explicit DragCount(QPlainTextEdit& box);
    ~DragCount() override;
    int Started() const { return m_started; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_viewport;
    int m_started = 0;
};

// The drags a box of lines on a shown window starts when its first word, selected, is pressed on
// and drawn out through its top edge, the button held for a while there and then let go. One:
// no other starts while the first is over and the button still held.
int DragsOutThroughTheTop(QPlainTextEdit& box);

} // namespace testing_support
