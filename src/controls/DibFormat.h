#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

// What a BMP file or a bare device-independent bitmap declares, read with every size checked
// against the bytes at hand: 64-bit arithmetic, at most 2^bits colours for indexed pixels, the
// pixel rows inside the file.
struct DibLayout {
    bool hasFileHeader = false;
    int headerSize = 0;    // 40 (info header) or 12 (core header) as in the file
    int headerOffset = 0;  // where the info or core header starts
    std::int32_t width = 0;
    std::int32_t height = 0; // positive; see topDown
    bool topDown = false;
    int planes = 1;
    int bitCount = 0;
    int colours = 0;       // colour-table entries in the file
    int colourEntrySize = 4;
    std::int64_t colourTableOffset = 0;
    std::int64_t bitsOffset = 0;
    std::int64_t rowBytes = 0;
    std::int64_t imageBytes = 0;
    std::vector<QRgb> palette;
};

struct DibReadOptions {
    bool requireFileHeader = false;
    bool allowCoreHeader = true;
};

// Padded row size of a BMP: ((width x bits + 31) / 32) x 4.
std::int64_t DibRowBytes(std::int64_t width, int bitCount);

// False, with the reason in *error, for anything malformed, truncated or unsupported
// (compressed pixels, 4.0 and 5.0 headers).
bool ParseDib(const QByteArray& bytes, DibLayout* layout, QString* error,
              const DibReadOptions& options = {});
// The pixels upright, whatever the row order of the file.
QImage DecodeDib(const QByteArray& bytes, const DibLayout& layout);

// Little-endian helpers shared by the bitmap writers.
void PutLe16(QByteArray& out, int at, std::uint32_t value);
void PutLe32(QByteArray& out, int at, std::uint32_t value);
std::uint32_t GetLe32(const unsigned char* p);
std::uint16_t GetLe16(const unsigned char* p);

// The 14-byte file header of a BMP whose bits start past the header and colour table.
QByteArray MakeBmpFileHeader(std::int64_t fileSize, std::int64_t bitsOffset);

// A bare DIB (info or core header, colour table, pixels) with a file header in front whose
// bits offset counts the colour table; empty when the DIB is malformed. A BMP file is
// returned as it is once it reads as one.
QByteArray BmpFileFromDib(const QByteArray& dib);
