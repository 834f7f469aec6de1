#pragma once

#include <QLabel>
#include <QSize>

class QLineEdit;

// A label that shows paths, one a line, as long as a folder tree makes them. It asks for the
// room it is given whatever it holds, so that a long path never widens its window past a small
// screen's edge; a line longer than the label is shortened in its middle, its start and its
// file name kept, and the mouse over the label shows every line whole.
class CPathLabel final : public QLabel {
public:
    explicit CPathLabel(QSize room, QWidget* parent = nullptr);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return m_room; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize m_room;
};

// A box the filer types a path in shows the path it holds whole under the mouse: a path longer
// than the box shows only its start there.
void ShowPathWholeUnderTheMouse(QLineEdit* edit);
