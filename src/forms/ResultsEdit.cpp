#include "forms/ResultsEdit.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

// The start shown at once: more lines than any screen holds.
constexpr qsizetype kFirstLines = 400;
constexpr qsizetype kFirstChars = 64 * 1024;

} // namespace

CResultsEdit::CResultsEdit(QWidget* parent) : CHotMultiEdit(parent) {
    // Text put in by anyone else replaces the report, lines not laid in included.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            m_whole.clear();
    });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { Complete(); });
}

void CResultsEdit::SetText(const QString& text) {
    // The cut follows a line feed, so a CR LF pair is never split.
    qsizetype cut = -1;
    if (text.size() > kFirstChars / 4) {
        qsizetype at = -1;
        for (qsizetype line = 0; line < kFirstLines; ++line) {
            at = text.indexOf(QLatin1Char('\n'), at + 1);
            if (at < 0 || at >= kFirstChars)
                break;
            cut = at + 1;
        }
    }
    m_setting = true;
    if (cut <= 0 || cut >= text.size()) {
        m_whole.clear();
        setPlainText(text);
    } else {
        setPlainText(text.first(cut));
        m_whole = text;
        m_restFrom = cut;
    }
    m_setting = false;
}

void CResultsEdit::Complete() {
    if (m_whole.isEmpty())
        return;
    const QString rest = std::exchange(m_whole, QString()).sliced(m_restFrom);
    QTextDocument* text = document();
    const bool undo = text->isUndoRedoEnabled();
    text->setUndoRedoEnabled(false);
    m_setting = true;
    QTextCursor end(text);
    end.movePosition(QTextCursor::End);
    end.insertText(rest);
    m_setting = false;
    text->setUndoRedoEnabled(undo);
}

QString CResultsEdit::Text() {
    Complete();
    return toPlainText();
}

void CResultsEdit::keyPressEvent(QKeyEvent* event) {
    Complete();
    CHotMultiEdit::keyPressEvent(event);
}

void CResultsEdit::mousePressEvent(QMouseEvent* event) {
    Complete();
    CHotMultiEdit::mousePressEvent(event);
}

void CResultsEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    Complete();
    CHotMultiEdit::mouseDoubleClickEvent(event);
}

void CResultsEdit::wheelEvent(QWheelEvent* event) {
    Complete();
    CHotMultiEdit::wheelEvent(event);
}

void CResultsEdit::contextMenuEvent(QContextMenuEvent* event) {
    Complete();
    CHotMultiEdit::contextMenuEvent(event);
}
