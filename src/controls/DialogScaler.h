#pragma once

#include <QFont>
#include <QSize>

class CPictureControl;
class QWidget;

// Multiply and divide in 64 bits, rounded half away from zero; -1 for a zero divisor or a
// quotient outside 32 bits.
int MulDiv(int number, int numerator, int denominator);

// Scales a dialog once so that its picture control is exactly as large as its image: the
// font and every direct child move and resize by the ratio of the image size to the
// reference control's client size. A picture that did not load (0 by 0) or a reference
// without a client area leaves the dialog as it is; a dialog whose scaled children reach past
// it grows to hold them with the margins it had.
class CDialogScaler final {
public:
    CDialogScaler() = default;
    CDialogScaler(const CDialogScaler&) = delete;
    CDialogScaler& operator=(const CDialogScaler&) = delete;

    void ScaleToPicture(QWidget* dialog, CPictureControl* picture);
    void ScaleTo(QWidget* dialog, QWidget* reference, QSize target);

private:
    QFont m_font;
};
