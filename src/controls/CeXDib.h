#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// A bitmap built in memory (size and colour depth given), drawn on a painter and saved as a
// BMP file. The block holds the info header, the colour table and the rows, bottom row first.
class CCeXDib {
public:
    CCeXDib() = default;
    virtual ~CCeXDib();
    CCeXDib(const CCeXDib&) = delete;
    CCeXDib& operator=(const CCeXDib&) = delete;

    // The block, or null when the size is not positive, the depth is not 1, 4, 8, 24 or 32
    // bits, or the image would not fit in 32 bits.
    unsigned char* Allocate(int width, int height, int bitsPerPixel);
    void CopyFrom(const CCeXDib& other);
    void Blit(QPainter& painter, int x, int y);
    void ClearPixels(unsigned char value);
    void MakeGrayRamp();
    void SetColorEntry(int index, int red, int green, int blue);
    // Sets the colour index of one pixel (y counted from the top); nothing outside the bitmap
    // or on a bitmap without a colour table.
    void PutPixelIndex(int x, int y, int index);
    // Mixes every colour-table entry with the colour (0x00BBGGRR); the percent is taken in 0
    // to 100.
    void TintPalette(unsigned int rgb, int percent);
    bool SaveAsBmp(const QString& path) const;
    void Release();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitCount() const { return m_bits; }
    int RowBytes() const { return m_rowBytes; }
    int ColourCount() const { return m_colours; }
    const std::vector<unsigned char>& Block() const { return m_block; }

private:
    unsigned char* Pixels() { return m_block.data() + 40 + 4 * std::size_t(m_colours); }

    std::vector<unsigned char> m_block;
    int m_width = 0;
    int m_height = 0;
    int m_bits = 0;
    int m_rowBytes = 0;
    int m_colours = 0;
};
