#include "import/CompoundFile.h"

#include <cstdint>
#include <vector>

namespace xl::detail {

namespace {

constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;
constexpr int kMiniSector = 64;
constexpr int kMiniCutoff = 4096;

void Put16(QByteArray& out, int at, std::uint16_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
}

void Put32(QByteArray& out, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

int SectorsFor(long long bytes) {
    return static_cast<int>((bytes + kSector - 1) / kSector);
}

void WriteDirEntry(QByteArray& dir, int at, const std::string& name, std::uint8_t type,
                   std::uint32_t child, std::uint32_t start, std::uint32_t size) {
    for (std::size_t i = 0; i < name.size() && i < 31; ++i)
        Put16(dir, at + static_cast<int>(i) * 2, static_cast<unsigned char>(name[i]));
    Put16(dir, at + 64, static_cast<std::uint16_t>(name.empty() ? 0 : (name.size() + 1) * 2));
    dir[at + 66] = static_cast<char>(type);
    dir[at + 67] = 1; // black
    Put32(dir, at + 68, kNoStream);
    Put32(dir, at + 72, kNoStream);
    Put32(dir, at + 76, child);
    Put32(dir, at + 116, start);
    Put32(dir, at + 120, size);
}

} // namespace

QByteArray WriteCompoundFile(const std::string& streamName, const QByteArray& stream) {
    const bool mini = stream.size() < kMiniCutoff;
    // Sector order: stream (or mini stream), mini FAT, directory, FAT, DIFAT.
    const int miniSectors =
        mini ? (static_cast<int>(stream.size()) + kMiniSector - 1) / kMiniSector : 0;
    const int dataSectors = mini ? SectorsFor(static_cast<long long>(miniSectors) * kMiniSector)
                                 : SectorsFor(stream.size());
    const int miniFatSectors =
        mini && miniSectors > 0 ? (miniSectors * 4 + kSector - 1) / kSector : 0;
    const int dirSectors = 1;
    int fatSectors = 1;
    int difatSectors = 0;
    for (;;) {
        const int total = dataSectors + miniFatSectors + dirSectors + fatSectors + difatSectors;
        const int needFat = (total + 127) / 128;
        const int needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const int firstMiniFat = dataSectors;
    const int dirSector = firstMiniFat + miniFatSectors;
    const int firstFat = dirSector + dirSectors;
    const int firstDifat = firstFat + fatSectors;
    const int totalSectors = firstDifat + difatSectors;

    std::vector<std::uint32_t> fat(static_cast<std::size_t>(fatSectors) * 128, kFreeSect);
    auto chain = [&fat](int first, int count) {
        for (int i = 0; i < count; ++i)
            fat[first + i] =
                i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : kEndOfChain;
    };
    chain(0, dataSectors);
    chain(firstMiniFat, miniFatSectors);
    chain(dirSector, dirSectors);
    for (int i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifSect;

    QByteArray out(kSector * (1 + totalSectors), '\0');
    // header
    const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    out.replace(0, 8, signature);
    Put16(out, 24, 0x003E);
    Put16(out, 26, 0x0003);
    Put16(out, 28, 0xFFFE);
    Put16(out, 30, 9);
    Put16(out, 32, 6);
    Put32(out, 44, static_cast<std::uint32_t>(fatSectors));
    Put32(out, 48, static_cast<std::uint32_t>(dirSector));
    Put32(out, 56, kMiniCutoff);
    Put32(out, 60, miniFatSectors ? static_cast<std::uint32_t>(firstMiniFat) : kEndOfChain);
    Put32(out, 64, static_cast<std::uint32_t>(miniFatSectors));
    Put32(out, 68, difatSectors ? static_cast<std::uint32_t>(firstDifat) : kEndOfChain);
    Put32(out, 72, static_cast<std::uint32_t>(difatSectors));
    for (int i = 0; i < 109; ++i)
        Put32(out, 76 + i * 4,
              i < fatSectors ? static_cast<std::uint32_t>(firstFat + i) : kFreeSect);

    auto sectorAt = [](int sector) { return kSector * (1 + sector); };
    // stream data (the mini stream is the stream itself, packed in 64-byte mini sectors)
    out.replace(sectorAt(0), static_cast<int>(stream.size()), stream);
    if (miniFatSectors) {
        for (int i = 0; i < miniFatSectors * 128; ++i) {
            std::uint32_t v = kFreeSect;
            if (i < miniSectors)
                v = i + 1 < miniSectors ? static_cast<std::uint32_t>(i + 1) : kEndOfChain;
            Put32(out, sectorAt(firstMiniFat) + i * 4, v);
        }
    }
    // directory: root, the stream, two unused entries
    QByteArray dir(kSector, '\0');
    for (int e = 0; e < 4; ++e) {
        Put32(dir, e * 128 + 68, kNoStream);
        Put32(dir, e * 128 + 72, kNoStream);
        Put32(dir, e * 128 + 76, kNoStream);
    }
    const std::uint32_t rootStart = mini && dataSectors ? 0u : kEndOfChain;
    const std::uint32_t rootSize = mini ? static_cast<std::uint32_t>(miniSectors * kMiniSector) : 0;
    WriteDirEntry(dir, 0, "Root Entry", 5, 1, rootStart, rootSize);
    WriteDirEntry(dir, 128, streamName, 2, kNoStream, stream.isEmpty() ? kEndOfChain : 0u,
                  static_cast<std::uint32_t>(stream.size()));
    out.replace(sectorAt(dirSector), kSector, dir);
    // FAT
    for (std::size_t i = 0; i < fat.size(); ++i)
        Put32(out, sectorAt(firstFat) + static_cast<int>(i) * 4, fat[i]);
    // DIFAT sectors: 127 FAT sector numbers and the next DIFAT sector each
    for (int d = 0; d < difatSectors; ++d) {
        const int base = sectorAt(firstDifat + d);
        for (int i = 0; i < 127; ++i) {
            const int fatIndex = 109 + d * 127 + i;
            Put32(out, base + i * 4,
                  fatIndex < fatSectors ? static_cast<std::uint32_t>(firstFat + fatIndex)
                                        : kFreeSect);
        }
        Put32(out, base + 127 * 4,
              d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : kEndOfChain);
    }
    return out;
}

} // namespace xl::detail
