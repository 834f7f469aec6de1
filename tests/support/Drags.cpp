#include "support/Drags.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace testing_support {

DragCount::DragCount(QPlainTextEdit& box) : m_viewport(box.viewport()) {
    m_viewport->installEventFilter(this);
}

DragCount::~DragCount() {
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

bool DragCount::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && event->type() == QEvent::ChildAdded &&
        !static_cast<QChildEvent*>(event)->child()->isWidgetType())
        ++m_started;
    return false;
}

int DragsOutThroughTheTop(QPlainTextEdit& box) {
    // Focus comes first: a box may put its caret at its start when it takes it.
    box.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box.window()))
        return 0;
    box.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTextCursor word(box.document());
    word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    box.setTextCursor(word);
    QWidget* viewport = box.viewport();
    QTextCursor inside(box.document());
    inside.setPosition(1);
    const QPoint press = box.cursorRect(inside).center();
    const QPoint out(press.x(), -15);
    DragCount drags(box);
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    // The scrolling timer reads where the pointer is.
    QCursor::setPos(viewport->mapToGlobal(out));
    QTest::mouseMove(viewport, out);
    // A drag would start again with each tick of the timer, a tenth of a second apart.
    QTest::qWait(400);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, out);
    return drags.Started();
}

} // namespace testing_support
