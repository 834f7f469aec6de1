#pragma once

#include "controls/Dibpal.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;

// A device-independent bitmap read from a BMP file, a bitmap resource or an image, drawn on a
// painter and written back as a BMP file.
class CDIBitmap {
public:
    CDIBitmap() = default;
    virtual ~CDIBitmap();
    CDIBitmap(const CDIBitmap&) = delete;
    CDIBitmap& operator=(const CDIBitmap&) = delete;

    virtual int DrawToDevice(QPainter& painter, const QRect& destination, const QRect& source);
    virtual int DrawStretched(QPainter& painter, int x, int y, int width, int height);
    virtual int Draw(QPainter& painter, int x, int y);
    virtual bool LoadFromFile(const QString& path);
    virtual bool ReadFromFile(QIODevice& file);
    virtual bool Save(const QString& path);
    virtual bool WriteToFile(QIODevice& file);

    // The image stands in for the device bitmap: indexed images keep their depth (1 or 8
    // bits), all others become 24 bits.
    bool CreateFromBitmap(const QImage& image);
    // A bitmap from the program's resources or a file path.
    bool LoadBitmapResource(const QString& name);
    void ReleaseBitmap();

    bool IsLoaded() const { return !m_info.empty(); }
    const unsigned char* GetHeaderBits() const { return m_info.empty() ? nullptr : m_info.data(); }
    const unsigned char* GetPixelBits() const { return m_bits.empty() ? nullptr : m_bits.data(); }
    const unsigned char* GetColorTable() const;
    int GetWidth() const;
    // Rows, whatever their order.
    int GetHeight() const;
    int GetBitCount() const;
    int GetPaletteEntryCount() const;
    int GetColorCount() const;
    const CBmpPalette* GetPalette() const { return m_palette.get(); }
    bool IsPadded() const { return m_padded; }

    bool PadBits();
    bool UnPadBits();
    // The pixels upright, as drawn.
    QImage ToImage();

private:
    int SignedHeight() const;
    std::int64_t PackedRowBytes() const;
    std::int64_t PaddedRowBytes() const;
    bool BuildPalette();

    std::vector<unsigned char> m_info; // info header and colour table
    std::vector<unsigned char> m_bits;
    std::unique_ptr<CBmpPalette> m_palette;
    bool m_padded = false;
};
