/*
 * Loads a bitmap file whole, parses and decodes it, and paints the image through the caller's
 * painter. Both entry points share one reader, which turns every failure into a null image, so
 * they test for that before drawing.
 */
#include "controls/PrintDib.h"

#include "controls/DibFormat.h"

#include <QFile>
#include <QPainter>

namespace {

// Bitmaps past this size are refused rather than read into memory.
constexpr qint64 kMaxFileBytes = qint64{1} << 30;

QImage ReadDibFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return QImage();
    const QByteArray bytes = file.readAll();
    // A short read would hand the parser a truncated bitmap, so the byte count has to match the
    // file's size.
    if (bytes.size() != file.size())
        return QImage();
    DibLayout layout;
    if (!ParseDib(bytes, &layout, nullptr))
        return QImage();
    return DecodeDib(bytes, layout);
}

} // namespace

bool PrintDibFileInRect(QPainter* painter, const QRectF& target, const QString& path) {
    if (!painter)
        return false;
    const QImage image = ReadDibFile(path);
    if (image.isNull())
        return false;
    painter->drawImage(target, image);
    return true;
}

bool PrintDibFileNaturalSize(QPainter* painter, const QPointF& topLeft, const QString& path) {
    if (!painter)
        return false;
    const QImage image = ReadDibFile(path);
    if (image.isNull())
        return false;
    painter->drawImage(topLeft, image);
    return true;
}
