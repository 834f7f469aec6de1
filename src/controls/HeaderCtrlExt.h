#pragma once

#include <QHeaderView>

// A column header whose sections are drawn as push buttons with centred captions.
class CHeaderCtrlEx final : public QHeaderView {
    Q_OBJECT
public:
    explicit CHeaderCtrlEx(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
};
