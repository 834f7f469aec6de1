#include "controls/MultiLineEdit.h"

#include <QDrag>
#include <QMouseEvent>

#include <algorithm>

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void CMultiLineEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QPlainTextEdit::mousePressEvent(event);
}

void CMultiLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click's second press comes as this event alone; a drag may follow it.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void CMultiLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QPlainTextEdit::mouseMoveEvent(event);
        return;
    }
    // A move with the button held that no press here began: the scrolling timer's, after a drag
    // took the release, or the button still held after a drag was cancelled.
    if (!m_pressed) {
        EndGesture(*event);
        return;
    }
    // The text's drag runs to its drop inside the move that starts it, and takes the release.
    // The scrolling timer goes on meanwhile, once the pointer has left the box before the drag
    // began; its moves would start a drag inside the drag.
    if (m_moving)
        return;
    const QList<QDrag*> before = Drags();
    m_moving = true;
    QPlainTextEdit::mouseMoveEvent(event);
    m_moving = false;
    const QList<QDrag*> after = Drags();
    if (std::any_of(after.begin(), after.end(),
                    [&before](QDrag* drag) { return !before.contains(drag); }))
        EndGesture(*event);
}

void CMultiLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The button let go after a drag that ended while it was held: its gesture is over.
        if (!m_pressed)
            return;
        m_pressed = false;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void CMultiLineEdit::EndGesture(const QMouseEvent& at) {
    m_pressed = false;
    // A release of no button stops the scrolling timer and moves neither caret nor selection.
    QMouseEvent release(QEvent::MouseButtonRelease, at.position(), at.scenePosition(),
                        at.globalPosition(), Qt::NoButton, Qt::NoButton, at.modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
}

QList<QDrag*> CMultiLineEdit::Drags() const {
    // The text's drag is made a child of the viewport it starts from.
    return viewport()->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
}
