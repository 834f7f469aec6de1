#include "BmpSamples.h"

namespace bmp_samples {

namespace {

int Colours(int bits) { return bits <= 8 ? 1 << bits : 0; }

QRgb PaletteEntry(int i) { return qRgb((i * 7) % 256, 255 - i, (i * 13) % 256); }

int Index(int bits, int x, int y) { return (x * 3 + y) % Colours(bits); }

void Le(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

QRgb Expected(int bits, int x, int y) {
    if (bits <= 8)
        return PaletteEntry(Index(bits, x, y));
    return qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256);
}

QByteArray Make(const Shape& s) {
    const int colours = Colours(s.bits);
    const int entry = s.coreHeader ? 3 : 4;
    const int headerSize = s.coreHeader ? 12 : 40;
    const int row = ((s.width * s.bits + 31) / 32) * 4;
    QByteArray header;
    Le(header, quint32(headerSize), 4);
    if (s.coreHeader) {
        Le(header, quint32(s.width), 2);
        Le(header, quint32(s.height), 2);
        Le(header, 1, 2);
        Le(header, quint32(s.bits), 2);
    } else {
        Le(header, quint32(s.width), 4);
        Le(header, quint32(s.topDown ? -s.height : s.height), 4);
        Le(header, 1, 2);
        Le(header, quint32(s.bits), 2);
        Le(header, 0, 4);
        Le(header, quint32(row * s.height), 4);
        Le(header, 2835, 4);
        Le(header, 2835, 4);
        Le(header, 0, 4);
        Le(header, 0, 4);
    }
    for (int i = 0; i < colours; ++i) {
        const QRgb c = PaletteEntry(i);
        header.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (entry == 4)
            header.append('\0');
    }
    QByteArray pixels(row * s.height, '\0');
    for (int y = 0; y < s.height; ++y) {
        const int fileRow = s.topDown ? y : s.height - 1 - y;
        char* line = pixels.data() + fileRow * row;
        for (int x = 0; x < s.width; ++x) {
            if (s.bits == 24) {
                const QRgb c = Expected(24, x, y);
                line[3 * x] = char(qBlue(c));
                line[3 * x + 1] = char(qGreen(c));
                line[3 * x + 2] = char(qRed(c));
            } else if (s.bits == 8) {
                line[x] = char(Index(8, x, y));
            } else if (s.bits == 4) {
                line[x / 2] = char(line[x / 2] | Index(4, x, y) << (x % 2 ? 0 : 4));
            } else {
                line[x / 8] = char(line[x / 8] | Index(1, x, y) << (7 - x % 8));
            }
        }
    }
    QByteArray file;
    if (s.fileHeader) {
        file.append("BM");
        Le(file, quint32(14 + header.size() + pixels.size()), 4);
        Le(file, 0, 4);
        Le(file, quint32(14 + header.size()), 4);
    }
    return file.append(header).append(pixels);
}

} // namespace bmp_samples
