#pragma once

#include <QColor>
#include <QFont>
#include <QTableWidget>

#include <optional>

class QPainter;

// A report grid that asks virtual hooks for colours, fonts and own drawing per list, row
// (item) and cell (sub-item). An invalid colour means "no colour of its own"; a hook that draws
// returns true to skip the default drawing. Its header draws push-button sections.
class CListCtrlWithCustomDraw : public QTableWidget {
    Q_OBJECT
public:
    explicit CListCtrlWithCustomDraw(QWidget* parent = nullptr);

    virtual bool WantsOwnPrePaint() { return false; }
    virtual bool DrawOwnPrePaint(QPainter&) { return false; }
    virtual bool WantsItemNotifications() { return false; }
    virtual bool WantsPostPaintNotification() { return false; }
    virtual bool WantsOwnPostPaint() { return false; }
    virtual bool DrawOwnPostPaint(QPainter&) { return false; }
    virtual std::optional<QFont> ItemFont(int, int, const QVariant&) { return std::nullopt; }
    virtual QColor ItemTextColor(int, int, const QVariant&) { return QColor(); }
    virtual QColor ItemBackColor(int, int, const QVariant&) { return QColor(); }
    virtual bool WantsOwnItemPaint(int, int, const QVariant&) { return false; }
    virtual bool DrawOwnItem(QPainter&, const QRect&, int, int, const QVariant&) { return false; }
    virtual bool WantsSubItemNotifications(int, int, const QVariant&) { return false; }
    virtual bool WantsItemPostPaintNotification(int, int, const QVariant&) { return false; }
    virtual bool WantsOwnItemPostPaint() { return false; }
    virtual bool DrawOwnItemPostPaint(QPainter&, const QRect&, int, int, const QVariant&) { return false; }
    virtual std::optional<QFont> SubItemFont(int, int, int, const QVariant&) { return std::nullopt; }
    virtual QColor SubItemTextColor(int, int, int, const QVariant&) { return QColor(); }
    virtual QColor SubItemBackColor(int, int, int, const QVariant&) { return QColor(); }
    virtual bool WantsOwnSubItemPaint(int, int, int, const QVariant&) { return false; }
    virtual bool DrawOwnSubItem(QPainter&, const QRect&, int, int, int, const QVariant&) { return false; }
    virtual bool WantsSubItemPostPaintNotification(int, int, int, const QVariant&) { return false; }
    virtual bool WantsOwnSubItemPostPaint() { return false; }
    virtual bool DrawOwnSubItemPostPaint(QPainter&, const QRect&, int, int, int, const QVariant&) {
        return false;
    }

    // The row's item data: the first cell's user data.
    QVariant ItemData(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
