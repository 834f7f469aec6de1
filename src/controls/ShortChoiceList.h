#pragma once

#include <QComboBox>
#include <QString>

class QStyleOptionComboBox;

// A pick-only list whose items may carry a short form (a state's abbreviation) under
// kShortFormRole: once asked to, it shows its chosen item's short form where it shows its
// choice, every item whole in its drop-down. Its current text stays the item's whole text.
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

private:
    bool m_short = false;
};

// What a list shows of its choice: its current text, or that item's short form where it shows
// it.
QString ShownChoice(const QComboBox& list);
