#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A strip across the top of a dialog in its own background colour, with an optional icon, a
// bold title and a description below it. Attaching it makes the dialog taller by its height.
class CDialogHeader final : public QWidget {
    Q_OBJECT
public:
    explicit CDialogHeader(QWidget* parent = nullptr);

    void AttachToDialog(QWidget* dialog);
    void ShiftDialogControls(QWidget* dialog);
    void SetHeaderIcon(const QPixmap& icon);
    void SetTitle(const QString& title);
    void SetDescription(const QString& description);
    void SetHeaderData(const QPixmap& icon, const QString& title, const QString& description);
    void SetHeaderBackground(const QColor& colour);
    void SetHeaderHeight(int height);
    void SetFontSizes(int titleSize, int descriptionSize);
    void SetIconOffset(int offset);
    void SetTitleOffset(int offset);
    void SetDescriptionOffset(int offset);
    void SetTextAlignment(int alignment);
    void SetReserveIconSpace(bool reserve);

    int HeaderHeight() const { return m_headerHeight; }
    int TitleSize() const { return m_titleSize; }
    int DescriptionSize() const { return m_descriptionSize; }
    int TextAlignment() const { return m_alignment; }
    int MinimumHeight() const;
    // How often the two fonts were made: once, and again after each change of their sizes.
    int FontBuilds() const { return m_fontBuilds; }
    // The title as drawn: cut with an ellipsis when wider than its room.
    QString ShownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeFonts();
    QRect TitleRect() const;
    void Changed();

    int m_titleSize = 15;
    int m_descriptionSize = 13;
    int m_headerHeight = 60;
    int m_iconWidth = 32;
    int m_iconHeight = 32;
    int m_bottomEdge = 2;
    int m_border = 1;
    int m_iconOffset = 5;
    int m_titleOffset = 10;
    int m_descriptionOffset = 10;
    int m_alignment = 0;
    bool m_fontsMade = false;
    bool m_reserveIconSpace = true;
    int m_fontBuilds = 0;
    QPixmap m_icon;
    QFont m_titleFont;
    QFont m_descriptionFont;
    QString m_title;
    QString m_description;
    QColor m_background;
};
