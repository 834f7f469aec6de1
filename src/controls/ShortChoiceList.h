#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

class QStyleOptionComboBox;

// A pick-only list whose items may carry a short form (a state's abbreviation) under
// kShortFormRole: once asked to, it shows its chosen item's short form where it shows its
// choice, every item whole in its drop-down. The keys typed into it search what it shows, and
// a search starts again once the filer leaves it. Its current text stays the item's whole text.
class CShortChoiceList final : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kShortFormRole = Qt::UserRole + 41;

    using QComboBox::QComboBox;

    void ShowShortForm(bool shown);
    // What the list shows of its choice.
    QString ShownText() const;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString ShownText(int row) const;
    int FindShown(const QString& start, int from) const;
    void SearchShown(const QString& typed);

    bool m_short = false;
    // What was typed since the last pause, as the drop-down's own search gathers it.
    QString m_typed;
    QElapsedTimer m_lastKey;
};

// What a list shows of its choice: its current text, or that item's short form where it shows
// it.
QString ShownChoice(const QComboBox& list);
