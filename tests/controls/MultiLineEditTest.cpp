#include "controls/MultiLineEdit.h"
#include "support/Drags.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Where a box shows its character at `position`, in its viewport.
QPoint At(const QPlainTextEdit& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    return box.cursorRect(cursor).center();
}

// Shows a box holding `text`, active and with the focus; false where it could not be.
bool ShowFocused(CMultiLineEdit& box, const QString& text) {
    box.setPlainText(text);
    box.show();
    box.activateWindow();
    if (!QTest::qWaitForWindowActive(&box))
        return false;
    box.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return true;
}

void Select(QPlainTextEdit& box, int from, int to) {
    QTextCursor cursor(box.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

// What the viewport of a box is given: a mouse event with the left button, as a hand makes it.
void Send(QPlainTextEdit& box, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QWidget* viewport = box.viewport();
    QMouseEvent event(type, at, viewport->mapTo(viewport->window(), at), viewport->mapToGlobal(at),
                      button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// A word of a box of forty lines, scrolled down, drawn out through the box's top edge, and the
// drag ended while the pointer is still above the box: by Escape with the button still held, or
// by letting the button go. After it no drag starts, not while the button is still held and
// drawn over the box nor once it is let go; the selection and the caret stay as they were; and
// the box does not scroll by itself.
TEST(MultiLineEdits, ADragOutOfABoxEndsThereAndLeavesTheBoxAsItWas) {
    QStringList lines;
    for (int line = 1; line <= 40; ++line)
        lines << QStringLiteral("line %1").arg(line, 2, 10, QLatin1Char('0'));
    const QString text = lines.join(u'\n');
    const int word = 10 * 8; // "line" of "line 11", at the top once scrolled
    const struct {
        const char* how;
        bool byEscape; // otherwise by letting the button go
    } endings[] = {{"Escape, the button held", true}, {"the button let go", false}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        CMultiLineEdit box;
        box.resize(240, 80);
        ASSERT_TRUE(ShowFocused(box, text));
        box.verticalScrollBar()->setValue(10);
        Select(box, word, word + 4);
        QWidget* viewport = box.viewport();
        const QPoint press = At(box, word + 1);
        const QPoint above(press.x(), -20);
        const QPoint inside = At(box, word + 3 * 8 + 2); // on the box's fourth line
        testing_support::DragCount drags(box);
        // Each drag is ended once it has started, so that a drag started again ends too.
        int ended = 0;
        QTimer ender;
        QObject::connect(&ender, &QTimer::timeout, [&] {
            if (drags.Started() <= ended)
                return;
            ++ended;
            if (ending.byEscape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, above);
        });
        ender.start(50);
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        // The scrolling timer reads where the pointer is.
        QCursor::setPos(viewport->mapToGlobal(above));
        QTest::mouseMove(viewport, above);
        ASSERT_EQ(drags.Started(), 1);
        if (ending.byEscape) {
            // The button still held, drawn down over the box, back above it, and let go there.
            QTest::mouseMove(viewport, inside);
            QTest::mouseMove(viewport, above);
            QTest::qWait(400);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, inside);
        }
        // The scrolling timer ticks ten times a second while it runs.
        QTest::qWait(500);
        ender.stop();
        EXPECT_EQ(drags.Started(), 1);
        EXPECT_EQ(box.toPlainText().toStdString(), text.toStdString());
        EXPECT_EQ(box.textCursor().selectionStart(), word);
        EXPECT_EQ(box.textCursor().position(), word + 4);
        EXPECT_EQ(box.verticalScrollBar()->value(), 10);
    }
}

// A double click on a word, then the button held and drawn on over the next word: the selection
// grows a word at a time, as it does in any box.
TEST(MultiLineEdits, ADoubleClickThenADrawSelectsWordByWord) {
    CMultiLineEdit box;
    box.resize(400, 80);
    ASSERT_TRUE(ShowFocused(box, QStringLiteral("ALPHA BETA GAMMA DELTA")));
    const QPoint beta = At(box, 7);
    Send(box, QEvent::MouseButtonPress, beta, Qt::LeftButton, Qt::LeftButton);
    Send(box, QEvent::MouseButtonRelease, beta, Qt::LeftButton, Qt::NoButton);
    Send(box, QEvent::MouseButtonDblClick, beta, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(box.textCursor().selectedText().toStdString(), "BETA");
    // Past the middle of "GAMMA".
    Send(box, QEvent::MouseMove, At(box, 14), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(box.textCursor().selectedText().toStdString(), "BETA GAMMA");
    Send(box, QEvent::MouseButtonRelease, At(box, 14), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(box.textCursor().selectedText().toStdString(), "BETA GAMMA");
}
