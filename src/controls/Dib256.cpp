#include "controls/Dib256.h"

#include "controls/DibFormat.h"
#include "platform/SafeFile.h"

#include <QDebug>
#include <QFile>
#include <QPainter>

#include <cstring>

namespace {

constexpr qint64 kMaxFileBytes = qint64{1} << 30;

void Trace(const char* text) {
    qDebug().noquote() << QString::fromLatin1(text).trimmed();
}

int Le32(const std::vector<unsigned char>& info, int at) {
    return static_cast<int>(GetLe32(info.data() + at));
}

void SetLe32(std::vector<unsigned char>& info, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        info[at + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

} // namespace

CDIBitmap::~CDIBitmap() = default;

void CDIBitmap::ReleaseBitmap() {
    m_info.clear();
    m_bits.clear();
    m_palette.reset();
    m_padded = false;
}

const unsigned char* CDIBitmap::GetColorTable() const {
    return m_info.size() > 40 ? m_info.data() + 40 : nullptr;
}

int CDIBitmap::GetWidth() const { return m_info.empty() ? 0 : Le32(m_info, 4); }
int CDIBitmap::SignedHeight() const { return m_info.empty() ? 0 : Le32(m_info, 8); }
int CDIBitmap::GetHeight() const { return std::abs(SignedHeight()); }
int CDIBitmap::GetBitCount() const { return m_info.empty() ? 0 : GetLe16(m_info.data() + 14); }

int CDIBitmap::GetPaletteEntryCount() const {
    if (m_info.empty())
        return 0;
    const int used = Le32(m_info, 32);
    return used != 0 ? used : (GetBitCount() <= 8 ? 1 << GetBitCount() : 0);
}

int CDIBitmap::GetColorCount() const {
    switch (GetBitCount()) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::int64_t CDIBitmap::PackedRowBytes() const {
    return (std::int64_t(GetWidth()) * GetBitCount() + 7) / 8;
}

std::int64_t CDIBitmap::PaddedRowBytes() const {
    return DibRowBytes(GetWidth(), GetBitCount());
}

bool CDIBitmap::BuildPalette() {
    m_palette.reset();
    if (GetBitCount() <= 8)
        m_palette = std::make_unique<CBmpPalette>(*this);
    return m_palette != nullptr;
}

bool CDIBitmap::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ReadFromFile(file);
}

bool CDIBitmap::ReadFromFile(QIODevice& file) {
    ReleaseBitmap();
    // Never ask for more than the device holds: read(n) reserves n bytes up front.
    const qint64 available =
        file.isSequential() ? file.bytesAvailable() : file.size() - file.pos();
    if (available > kMaxFileBytes)
        return false;
    const QByteArray bytes = file.read(std::max<qint64>(available, 0));
    DibLayout layout;
    QString error;
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
        Trace("Error:Unexpected file type, not a DIB\n");
        return false;
    }
    if (bytes.size() >= 18 && GetLe32(reinterpret_cast<const unsigned char*>(bytes.constData()) + 14) != 40) {
        Trace("Error:OS2 PM BMP Format not supported\n");
        return false;
    }
    if (!ParseDib(bytes, &layout, &error, {true, false})) {
        qDebug().noquote() << QStringLiteral("Error:") + error;
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    m_info.assign(data + 14, data + 14 + 40);
    for (const QRgb colour : layout.palette) {
        m_info.push_back(static_cast<unsigned char>(qBlue(colour)));
        m_info.push_back(static_cast<unsigned char>(qGreen(colour)));
        m_info.push_back(static_cast<unsigned char>(qRed(colour)));
        m_info.push_back(0);
    }
    m_bits.assign(data + layout.bitsOffset, data + layout.bitsOffset + layout.imageBytes);
    BuildPalette();
    m_padded = true;
    return true;
}

bool CDIBitmap::CreateFromBitmap(const QImage& source) {
    ReleaseBitmap();
    if (source.isNull())
        return false;
    QImage image = source;
    int bits = 24;
    if (image.format() == QImage::Format_Mono) {
        bits = 1;
    } else if (image.format() == QImage::Format_MonoLSB) {
        image = image.convertToFormat(QImage::Format_Mono);
        bits = 1;
    } else if (image.format() == QImage::Format_Indexed8) {
        bits = 8;
    } else {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    const int width = image.width();
    const int height = image.height();
    const std::int64_t row = DibRowBytes(width, bits);
    if (row * height > INT32_MAX) {
        Trace("CDIBitmap::CreateFromBitmap(): could not allocate data storage\n");
        return false;
    }
    const int colours = bits <= 8 ? 1 << bits : 0;
    m_info.assign(40 + 4 * std::size_t(colours), 0);
    SetLe32(m_info, 0, 40);
    SetLe32(m_info, 4, static_cast<std::uint32_t>(width));
    SetLe32(m_info, 8, static_cast<std::uint32_t>(height));
    m_info[12] = 1;
    m_info[14] = static_cast<unsigned char>(bits);
    SetLe32(m_info, 20, static_cast<std::uint32_t>(row * height));
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < colours && i < table.size(); ++i) {
        m_info[40 + 4 * i] = static_cast<unsigned char>(qBlue(table[i]));
        m_info[41 + 4 * i] = static_cast<unsigned char>(qGreen(table[i]));
        m_info[42 + 4 * i] = static_cast<unsigned char>(qRed(table[i]));
    }
    m_bits.assign(std::size_t(row * height), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        unsigned char* target = m_bits.data() + std::int64_t(height - 1 - y) * row;
        if (bits == 24) {
            for (int x = 0; x < width; ++x) {
                target[3 * x] = line[3 * x + 2];
                target[3 * x + 1] = line[3 * x + 1];
                target[3 * x + 2] = line[3 * x];
            }
        } else {
            std::memcpy(target, line, std::size_t((std::int64_t(width) * bits + 7) / 8));
        }
    }
    BuildPalette();
    m_padded = true;
    return true;
}

bool CDIBitmap::LoadBitmapResource(const QString& name) {
    const QImage image(name);
    return !image.isNull() && CreateFromBitmap(image);
}

bool CDIBitmap::PadBits() {
    if (m_padded || m_bits.empty())
        return true;
    const std::int64_t packed = PackedRowBytes();
    const std::int64_t padded = PaddedRowBytes();
    const int height = GetHeight();
    if (packed != padded) {
        m_bits.resize(std::size_t(padded * height), 0);
        for (int row = height - 1; row >= 1; --row) {
            std::memmove(m_bits.data() + row * padded, m_bits.data() + row * packed,
                         std::size_t(packed));
            std::memset(m_bits.data() + row * padded + packed, 0, std::size_t(padded - packed));
        }
        std::memset(m_bits.data() + packed, 0, std::size_t(padded - packed));
    }
    m_padded = true;
    return true;
}

bool CDIBitmap::UnPadBits() {
    if (!m_padded || m_bits.empty())
        return true;
    const std::int64_t packed = PackedRowBytes();
    const std::int64_t padded = PaddedRowBytes();
    const int height = GetHeight();
    if (packed != padded) {
        for (int row = 1; row < height; ++row)
            std::memmove(m_bits.data() + row * packed, m_bits.data() + row * padded,
                         std::size_t(packed));
        m_bits.resize(std::size_t(packed * height));
    }
    m_padded = false;
    return true;
}

bool CDIBitmap::Save(const QString& path) {
    if (path.isEmpty())
        return false;
    platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << QStringLiteral("CDIBitmap::Save(): Failed to open file %1 for writing.").arg(path);
        return false;
    }
    if (!WriteToFile(file)) {
        file.Cancel();
        return false;
    }
    return file.Commit();
}

bool CDIBitmap::WriteToFile(QIODevice& file) {
    if (!IsLoaded() || !PadBits())
        return false;
    const std::int64_t table = 4 * std::int64_t(GetPaletteEntryCount());
    const std::int64_t image = PaddedRowBytes() * GetHeight();
    if (std::int64_t(m_bits.size()) < image || std::int64_t(m_info.size()) < 40 + table)
        return false;
    SetLe32(m_info, 20, 0);
    const QByteArray header = MakeBmpFileHeader(14 + 40 + table + image, 14 + 40 + table);
    return file.write(header) == header.size() &&
           file.write(reinterpret_cast<const char*>(m_info.data()), 40 + table) == 40 + table &&
           file.write(reinterpret_cast<const char*>(m_bits.data()), image) == image;
}

QImage CDIBitmap::ToImage() {
    if (!IsLoaded() || !PadBits())
        return QImage();
    const std::int64_t table = 4 * std::int64_t(GetPaletteEntryCount());
    QByteArray bytes(reinterpret_cast<const char*>(m_info.data()), int(40 + table));
    bytes.append(reinterpret_cast<const char*>(m_bits.data()), int(m_bits.size()));
    DibLayout layout;
    if (!ParseDib(bytes, &layout, nullptr))
        return QImage();
    return DecodeDib(bytes, layout);
}

int CDIBitmap::DrawStretched(QPainter& painter, int x, int y, int width, int height) {
    const QImage image = ToImage();
    if (image.isNull())
        return 0;
    painter.drawImage(QRect(x, y, width, height), image);
    return image.height();
}

int CDIBitmap::Draw(QPainter& painter, int x, int y) {
    return DrawStretched(painter, x, y, GetWidth(), GetHeight());
}

int CDIBitmap::DrawToDevice(QPainter& painter, const QRect& destination, const QRect& source) {
    const QImage image = ToImage();
    if (image.isNull())
        return 0;
    const QSize size = source.size().boundedTo(destination.size());
    painter.drawImage(QRect(destination.topLeft(), size), image, QRect(source.topLeft(), size));
    return image.height();
}
