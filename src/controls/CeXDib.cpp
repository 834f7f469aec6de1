#include "controls/CeXDib.h"

#include "controls/DibFormat.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QPainter>
#include <QRgb>

#include <algorithm>
#include <cstring>

CCeXDib::~CCeXDib() = default;

void CCeXDib::Release() {
    m_block.clear();
    m_width = m_height = m_bits = m_rowBytes = m_colours = 0;
}

unsigned char* CCeXDib::Allocate(int width, int height, int bitsPerPixel) {
    Release();
    const bool depthOk = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                         bitsPerPixel == 24 || bitsPerPixel == 32;
    if (width <= 0 || height <= 0 || !depthOk)
        return nullptr;
    const std::int64_t row = DibRowBytes(width, bitsPerPixel);
    const int colours = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    const std::int64_t total = 40 + 4 * std::int64_t(colours) + row * height;
    if (row * height > INT32_MAX || total > INT32_MAX)
        return nullptr;
    m_block.assign(std::size_t(total), 0);
    m_width = width;
    m_height = height;
    m_bits = bitsPerPixel;
    m_rowBytes = int(row);
    m_colours = colours;
    QByteArray header(40, '\0');
    PutLe32(header, 0, 40);
    PutLe32(header, 4, std::uint32_t(width));
    PutLe32(header, 8, std::uint32_t(height));
    PutLe16(header, 12, 1);
    PutLe16(header, 14, std::uint32_t(bitsPerPixel));
    PutLe32(header, 20, std::uint32_t(row * height));
    std::memcpy(m_block.data(), header.constData(), 40);
    return m_block.data();
}

void CCeXDib::CopyFrom(const CCeXDib& other) {
    if (&other == this)
        return;
    if (!Allocate(other.m_width, other.m_height, other.m_bits))
        return;
    m_block = other.m_block;
}

void CCeXDib::ClearPixels(unsigned char value) {
    if (m_block.empty())
        return;
    std::memset(Pixels(), value, std::size_t(m_rowBytes) * m_height);
}

void CCeXDib::MakeGrayRamp() {
    if (m_colours == 0)
        return;
    for (int i = 0; i < m_colours; ++i)
        SetColorEntry(i, i, i, i);
    SetColorEntry(0, 0, 0, 0);
    SetColorEntry(m_colours - 1, 255, 255, 255);
}

void CCeXDib::SetColorEntry(int index, int red, int green, int blue) {
    if (index < 0 || index >= m_colours)
        return;
    unsigned char* entry = m_block.data() + 40 + 4 * index;
    entry[0] = static_cast<unsigned char>(blue);
    entry[1] = static_cast<unsigned char>(green);
    entry[2] = static_cast<unsigned char>(red);
    entry[3] = 0;
}

void CCeXDib::PutPixelIndex(int x, int y, int index) {
    if (m_colours == 0 || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    unsigned char* row = Pixels() + std::size_t(m_height - y - 1) * m_rowBytes;
    const unsigned value = unsigned(index) & ((1u << m_bits) - 1);
    if (m_bits == 8) {
        row[x] = static_cast<unsigned char>(value);
    } else if (m_bits == 4) {
        const int shift = x % 2 ? 0 : 4;
        row[x / 2] = static_cast<unsigned char>((row[x / 2] & ~(0x0F << shift)) | value << shift);
    } else {
        const int shift = 7 - x % 8;
        row[x / 8] = static_cast<unsigned char>((row[x / 8] & ~(1 << shift)) | value << shift);
    }
}

void CCeXDib::TintPalette(unsigned int rgb, int percent) {
    const int p = std::clamp(percent, 0, 100);
    const int channel[3] = {int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
    for (int i = 0; i < m_colours; ++i) {
        unsigned char* entry = m_block.data() + 40 + 4 * i;
        for (int c = 0; c < 3; ++c)
            entry[c] = static_cast<unsigned char>((entry[c] * (100 - p) + channel[c] * p) / 100);
    }
}

void CCeXDib::Blit(QPainter& painter, int x, int y) {
    if (m_block.empty())
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(m_block.data()), int(m_block.size()));
    DibLayout layout;
    if (ParseDib(bytes, &layout, nullptr))
        painter.drawImage(QPoint(x, y), DecodeDib(bytes, layout));
}

bool CCeXDib::SaveAsBmp(const QString& path) const {
    if (path.isEmpty() || m_block.empty())
        return false;
    platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header =
        MakeBmpFileHeader(std::int64_t(m_block.size()) + 14, 40 + 4 * std::int64_t(m_colours) + 14);
    const auto size = qint64(m_block.size());
    return file.write(header) == header.size() &&
           file.write(reinterpret_cast<const char*>(m_block.data()), size) == size && file.Commit();
}
