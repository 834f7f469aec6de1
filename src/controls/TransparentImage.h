#pragma once

#include <QLabel>

// A picture static whose magenta pixels (red 255, green 0, blue 255) let the parent show
// through; the picture is cut at the control's edges. Without a picture it paints as a label.
class CTransparentImage final : public QLabel {
    Q_OBJECT
public:
    static const QColor kTransparent;
    explicit CTransparentImage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
