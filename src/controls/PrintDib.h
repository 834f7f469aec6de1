#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Prints a BMP file (with or without its file header; info or core header; rows bottom-up or
// top-down) stretched into a rectangle in device pixels. False when the file cannot be read or
// is malformed, or there is nothing to draw on; nothing is drawn then.
bool PrintDibFileInRect(QPainter* painter, const QRectF& target, const QString& path);
// The same at the bitmap's own pixel size, its top-left at the given point.
bool PrintDibFileNaturalSize(QPainter* painter, const QPointF& topLeft, const QString& path);
