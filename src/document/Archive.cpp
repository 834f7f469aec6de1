#include "document/Archive.h"

#include "platform/Win1252.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kBufferSize = 1 << 20;

uint32_t DecodeDword(const unsigned char* b) {
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
} // namespace

ArchiveWriter::ArchiveWriter(QIODevice& device) : m_device(device), m_buffer(kBufferSize) {}

ArchiveWriter::~ArchiveWriter() = default;

void ArchiveWriter::PutSlow(const char* data, size_t size) {
    while (size > 0) {
        if (m_used == m_buffer.size())
            Flush();
        const size_t n = std::min(size, m_buffer.size() - m_used);
        std::memcpy(m_buffer.data() + m_used, data, n);
        m_used += n;
        data += n;
        size -= n;
    }
}

void ArchiveWriter::Flush() {
    if (m_used == 0)
        return;
    if (m_device.write(m_buffer.data(), static_cast<qint64>(m_used)) != static_cast<qint64>(m_used))
        throw ArchiveError(m_device.errorString().toStdString());
    m_used = 0;
}

void ArchiveWriter::WriteByte(uint8_t value) { Put(reinterpret_cast<const char*>(&value), 1); }

void ArchiveWriter::WriteWord(uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    Put(bytes, 2);
}

void ArchiveWriter::WriteDword(uint32_t value) {
    char bytes[4];
    EncodeInt(static_cast<int32_t>(value), bytes);
    Put(bytes, 4);
}

void ArchiveWriter::WriteInt(int32_t value) { WriteDword(static_cast<uint32_t>(value)); }

void ArchiveWriter::EncodeInt(int32_t value, char* out) {
    const auto v = static_cast<uint32_t>(value);
    out[0] = static_cast<char>(v & 0xff);
    out[1] = static_cast<char>((v >> 8) & 0xff);
    out[2] = static_cast<char>((v >> 16) & 0xff);
    out[3] = static_cast<char>((v >> 24) & 0xff);
}

size_t ArchiveWriter::EncodeStringLength(size_t length, char* out) {
    if (length < 255) {
        out[0] = static_cast<char>(length);
        return 1;
    }
    out[0] = static_cast<char>(0xff);
    if (length < 0xfffe) {
        out[1] = static_cast<char>(length & 0xff);
        out[2] = static_cast<char>(length >> 8);
        return 3;
    }
    out[1] = out[2] = static_cast<char>(0xff);
    EncodeInt(static_cast<int32_t>(static_cast<uint32_t>(length)), out + 3);
    return 7;
}

void ArchiveWriter::WriteString(std::string_view text) {
    char prefix[kMaxStringPrefix];
    Put(prefix, EncodeStringLength(text.size(), prefix));
    Put(text.data(), text.size());
}

ArchiveReader::ArchiveReader(QIODevice& device) : m_device(device), m_buffer(kBufferSize) {}

void ArchiveReader::Fill() {
    const qint64 got = m_device.read(m_buffer.data(), static_cast<qint64>(m_buffer.size()));
    if (got <= 0)
        throw ArchiveError("The file ends before the document does.");
    m_pos = 0;
    m_end = static_cast<size_t>(got);
}

void ArchiveReader::GetSlow(char* data, size_t size) {
    while (size > 0) {
        if (m_pos == m_end)
            Fill();
        const size_t n = std::min(size, m_end - m_pos);
        std::memcpy(data, m_buffer.data() + m_pos, n);
        m_pos += n;
        data += n;
        size -= n;
    }
}

uint8_t ArchiveReader::ReadByte() {
    char c;
    Get(&c, 1);
    return static_cast<uint8_t>(c);
}

uint16_t ArchiveReader::ReadWord() {
    unsigned char b[2];
    Get(reinterpret_cast<char*>(b), 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ArchiveReader::ReadDword() {
    unsigned char b[4];
    Get(reinterpret_cast<char*>(b), 4);
    return DecodeDword(b);
}

int32_t ArchiveReader::ReadInt() { return static_cast<int32_t>(ReadDword()); }

uint64_t ArchiveReader::BytesLeft() const {
    const qint64 device = m_device.bytesAvailable();
    return static_cast<uint64_t>(m_end - m_pos) + static_cast<uint64_t>(std::max<qint64>(device, 0));
}

void ArchiveReader::CheckFits(uint64_t count, uint64_t bytesEach) const {
    // Asking the device costs a system call: only when the buffer alone cannot tell.
    if (bytesEach != 0 && count <= (m_end - m_pos) / bytesEach)
        return;
    const uint64_t left = BytesLeft();
    if (bytesEach != 0 && count > left / bytesEach)
        throw ArchiveError("The file ends before the document does.");
}

void ArchiveReader::ReadInts(int32_t* values, size_t count) {
    for (; count >= 2; count -= 2, values += 2) {
        unsigned char b[8];
        Get(reinterpret_cast<char*>(b), 8);
        values[0] = static_cast<int32_t>(DecodeDword(b));
        values[1] = static_cast<int32_t>(DecodeDword(b + 4));
    }
    if (count == 1)
        *values = ReadInt();
}

std::string ArchiveReader::ReadString() {
    std::string text;
    ReadString(text);
    return text;
}

void ArchiveReader::ReadString(std::string& text) {
    // Length prefix: a byte; 0xff then a word; 0xffff then a dword. A word of 0xfffe marks
    // the wide form, whose length prefix follows again.
    bool wide = false;
    uint64_t length = ReadByte();
    if (length == 0xff) {
        length = ReadWord();
        if (length == 0xfffe) {
            wide = true;
            length = ReadByte();
            if (length == 0xff)
                length = ReadWord();
        }
        if (length == 0xffff) {
            length = ReadDword();
            if (length == 0xffffffffu) {
                const uint64_t low = ReadDword();
                const uint64_t high = ReadDword();
                length = low | (high << 32);
            }
        }
    }
    if (length > (uint64_t{1} << 31))
        throw ArchiveError("A text in the file has an impossible length.");
    CheckFits(length, wide ? 2 : 1);
    if (!wide) {
        text.resize(static_cast<size_t>(length));
        Get(text.data(), text.size());
        return;
    }
    text.clear();
    text.reserve(static_cast<size_t>(length));
    for (uint64_t i = 0; i < length; ++i)
        text += platform::ToWin1252Char(static_cast<char16_t>(ReadWord()));
}
