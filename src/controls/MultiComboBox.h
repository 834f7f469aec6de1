#pragma once

#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QString>
#include <QStringList>

// A list of word-wrapped entries of several lines, each with its running number in a left
// column, on alternating row colours with a thin black line under every entry. The entries are
// kept by the control; the list shows them after FillFromEntries.
class CMultiListBox final : public QListWidget {
    Q_OBJECT
public:
    struct Colours {
        QColor evenRow = QColor(230, 230, 250);
        QColor oddRow = QColor(255, 255, 255);
        QColor selection = QColor(32, 128, 255);
        QColor text = QColor(0, 0, 0);
        QColor selectedText = QColor(255, 255, 255);
        QColor number = QColor(255, 128, 0);
    };

    explicit CMultiListBox(QWidget* parent = nullptr);
    CMultiListBox(const Colours& colours, QWidget* parent = nullptr);

    void AddEntry(const QString& text);
    void FillFromEntries();
    // Nothing outside the entries.
    void RemoveEntry(int index);
    // Entries passed from the start index before the first equal one; -1 when none.
    int FindEntry(int start, const QString& text) const;
    void ClearEntries();
    void ResetEntries();
    void SetListFont(const QFont& font, bool redraw = true);
    void SetFontFace(const QString& face, int height);

    // Empty for a row whose entry is gone.
    QString EntryAt(int index) const;
    int ItemHeight() const { return m_itemHeight; }
    int Margin() const { return m_margin; }
    int NumberWidth() const { return m_numberWidth; }
    const Colours& RowColours() const { return m_colours; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int MeasureTextHeight(const QString& text, const QRect& area) const;

    int m_textWidth = 0;
    int m_itemHeight = 0;
    int m_margin = 3;
    int m_numberWidth = 40;
    Colours m_colours;
    QStringList m_entries;
};
