#pragma once

#include "controls/HotEdit.h"

#include <QString>

// The Import Results panel of a record view: read-only text of any length. A report of many
// thousand lines is shown from its start, and its other lines are laid in when the user first
// goes into the panel (scrolls, clicks, types or opens its menu), so that a view opens a large
// report at once. Text() gives the whole text; toPlainText() only what has been laid in.
class CResultsEdit final : public CHotMultiEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CResultsEdit)

public:
    explicit CResultsEdit(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The whole text, as toPlainText() gives it once every line is laid in.
    QString Text();
    // Whether every line is laid in.
    bool IsComplete() const { return m_whole.isEmpty(); }
    // Lays in the lines not shown yet.
    void Complete();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // While lines are not laid in: the whole text, shared rather than copied, and where those
    // lines start in it.
    QString m_whole;
    qsizetype m_restFrom = 0;
    bool m_setting = false;
};
