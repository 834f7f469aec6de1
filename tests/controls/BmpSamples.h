#pragma once

#include <QByteArray>
#include <QRgb>

// Small BMP files made byte by byte, with a known pixel pattern.
namespace bmp_samples {

struct Shape {
    int bits = 8;
    int width = 1;
    int height = 3;
    bool fileHeader = true;
    bool coreHeader = false;
    bool topDown = false;
};

// The colour a sample shows at (x, y), y counted from the top.
QRgb Expected(int bits, int x, int y);
QByteArray Make(const Shape& shape);

} // namespace bmp_samples
