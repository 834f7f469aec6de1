#include "controls/DibFormat.h"

#include <QColor>

namespace {

constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

bool Fail(QString* error, const char* reason) {
    if (error)
        *error = QString::fromLatin1(reason);
    return false;
}

const unsigned char* At(const QByteArray& bytes, std::int64_t offset) {
    return reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
}

} // namespace

std::uint32_t GetLe32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t GetLe16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void PutLe16(QByteArray& out, int at, std::uint32_t value) {
    out[at] = char(value & 0xFF);
    out[at + 1] = char((value >> 8) & 0xFF);
}

void PutLe32(QByteArray& out, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((value >> (8 * i)) & 0xFF);
}

std::int64_t DibRowBytes(std::int64_t width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

bool ParseDib(const QByteArray& bytes, DibLayout* out, QString* error,
              const DibReadOptions& options) {
    DibLayout d;
    const std::int64_t size = bytes.size();
    std::int64_t fileBitsOffset = -1;
    if (size >= 14 && bytes[0] == 'B' && bytes[1] == 'M') {
        d.hasFileHeader = true;
        d.headerOffset = 14;
        fileBitsOffset = GetLe32(At(bytes, 10));
    } else if (options.requireFileHeader) {
        return Fail(error, "not a BMP file");
    }
    if (size < d.headerOffset + 4)
        return Fail(error, "short header");
    d.headerSize = static_cast<int>(std::min<std::uint32_t>(GetLe32(At(bytes, d.headerOffset)), 0x7FFFFFFF));
    const unsigned char* h = At(bytes, d.headerOffset);
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
    if (d.headerSize == 12 && options.allowCoreHeader) {
        if (size < d.headerOffset + 12)
            return Fail(error, "short header");
        d.width = GetLe16(h + 4);
        d.height = GetLe16(h + 6);
        d.planes = GetLe16(h + 8);
        d.bitCount = GetLe16(h + 10);
        d.colourEntrySize = 3;
    } else if (d.headerSize == 40) {
        if (size < d.headerOffset + 40)
            return Fail(error, "short header");
        d.width = static_cast<std::int32_t>(GetLe32(h + 4));
        d.height = static_cast<std::int32_t>(GetLe32(h + 8));
        d.planes = GetLe16(h + 12);
        d.bitCount = GetLe16(h + 14);
        compression = GetLe32(h + 16);
        sizeImage = GetLe32(h + 20);
        clrUsed = GetLe32(h + 32);
    } else {
        return Fail(error, "unsupported header size");
    }
    if (compression != 0)
        return Fail(error, "compressed bitmaps are not supported");
    const int bits = d.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Fail(error, "unsupported bit count");
    if (d.width <= 0 || d.height == 0 || d.height == INT32_MIN)
        return Fail(error, "bad dimensions");
    if (d.height < 0) {
        d.topDown = true;
        d.height = -d.height;
    }
    if (std::int64_t(d.width) * d.height > kMaxPixels)
        return Fail(error, "bitmap too large");

    const std::int64_t maxColours = bits <= 8 ? (std::int64_t{1} << bits) : 256;
    if (clrUsed > maxColours)
        return Fail(error, "colour table larger than the bit count allows");
    d.colours = clrUsed != 0 ? int(clrUsed) : (bits <= 8 ? int(maxColours) : 0);
    d.colourTableOffset = d.headerOffset + d.headerSize;
    const std::int64_t tableEnd = d.colourTableOffset + std::int64_t(d.colours) * d.colourEntrySize;
    if (tableEnd > size)
        return Fail(error, "short colour table");
    for (int i = 0; i < d.colours; ++i) {
        const unsigned char* e = At(bytes, d.colourTableOffset + std::int64_t(i) * d.colourEntrySize);
        d.palette.push_back(qRgb(e[2], e[1], e[0]));
    }

    d.rowBytes = DibRowBytes(d.width, bits);
    d.imageBytes = d.rowBytes * d.height;
    if (sizeImage != 0 && sizeImage < d.imageBytes)
        return Fail(error, "image size smaller than the rows");
    d.bitsOffset = fileBitsOffset >= 0 ? fileBitsOffset : tableEnd;
    if (d.bitsOffset < tableEnd || d.bitsOffset + d.imageBytes > size ||
        d.bitsOffset + std::int64_t(sizeImage) > size)
        return Fail(error, "pixel rows outside the file");
    *out = std::move(d);
    return true;
}

QImage DecodeDib(const QByteArray& bytes, const DibLayout& d) {
    const int bits = d.bitCount;
    QImage image(d.width, d.height, bits <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (bits <= 8) {
        QList<QRgb> table(d.palette.begin(), d.palette.end());
        table.resize(256, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    for (int row = 0; row < d.height; ++row) {
        const int fileRow = d.topDown ? row : d.height - 1 - row;
        const unsigned char* src = At(bytes, d.bitsOffset + std::int64_t(fileRow) * d.rowBytes);
        uchar* line = image.scanLine(row);
        for (int x = 0; x < d.width; ++x) {
            switch (bits) {
            case 1: line[x] = (src[x / 8] >> (7 - x % 8)) & 1; break;
            case 4: line[x] = (src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F; break;
            case 8: line[x] = src[x]; break;
            case 16: {
                const unsigned v = GetLe16(src + 2 * x);
                reinterpret_cast<QRgb*>(line)[x] =
                    qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                break;
            }
            case 24:
                reinterpret_cast<QRgb*>(line)[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            default:
                reinterpret_cast<QRgb*>(line)[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            }
        }
    }
    return image;
}

QByteArray MakeBmpFileHeader(std::int64_t fileSize, std::int64_t bitsOffset) {
    QByteArray header(14, '\0');
    header[0] = 'B';
    header[1] = 'M';
    PutLe32(header, 2, static_cast<std::uint32_t>(fileSize));
    PutLe32(header, 10, static_cast<std::uint32_t>(bitsOffset));
    return header;
}

QByteArray BmpFileFromDib(const QByteArray& dib) {
    DibLayout layout;
    if (!ParseDib(dib, &layout, nullptr))
        return QByteArray();
    if (layout.hasFileHeader)
        return dib;
    const std::int64_t bitsOffset = 14 + layout.bitsOffset;
    return MakeBmpFileHeader(14 + dib.size(), bitsOffset) + dib;
}
