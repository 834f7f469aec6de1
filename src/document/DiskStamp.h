#pragma once

#include "platform/FileIdentity.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class QFileDevice;
class QIODevice;

// A digest of a file's bytes, taken as they stream past. Fast beside reading them: a document of
// 120,000 records in three forms is some 300 MB.
class ContentDigest {
public:
    using Value = std::array<uint64_t, 2>;
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest&) = delete;
    ContentDigest& operator=(const ContentDigest&) = delete;

    void Add(const char* data, size_t size);
    Value Result() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Adds the rest of the device's bytes to `digest`, in order; false when a read fails.
bool DigestToEnd(QIODevice& device, ContentDigest& digest);

// What a document's file was when this run last read or wrote it, so that a save can tell
// whether another program or window has written it since.
struct DiskStamp {
    QString path; // absolute
    platform::FileFacts facts;
    ContentDigest::Value digest{};
    // The file system's clock had passed the file's times before its facts were taken: every
    // change since shows in them (platform::LaterChangesShow), and a file whose facts are all
    // as stamped is as stamped, unread.
    bool settled = false;
};

// The first half of a stamp of a file about to be read whole: the file system's clock, then the
// facts of the open file.
struct StampStart {
    std::optional<platform::FileSystemTime> now;
    std::optional<platform::FileFacts> facts;
};
StampStart StartStamp(const QString& path, const QFileDevice& file);

// The stamp of a file read whole since `start`, the rest of its bytes added to `digest`; empty
// where a read fails or it is no plain file. Settled where nothing changed it while it was read.
std::optional<DiskStamp> StampReadFile(const QString& path, QFileDevice& file,
                                       ContentDigest& digest, const StampStart& start);

// The stamp of the file a save has just put at `path`, its bytes in `digest` and its facts as the
// writer left it in `written` (SafeFile::WrittenFacts); empty where it is no plain file. A large
// file's stamp waits the few milliseconds the file system's clock may take to pass the save's
// last change, so that the next save need not read it back.
std::optional<DiskStamp> StampSavedFile(const QString& path,
                                        const std::optional<platform::FileFacts>& written,
                                        const ContentDigest& digest);

// Whether `path` names the stamped file: its name, or a name whose links lead to it.
bool IsStampedFile(const DiskStamp& stamp, const QString& path);

// Whether the file at the stamp's name is no longer as stamped: another file stands there, or
// its size, its time or its contents are other. A file since removed, or one the system will
// not show, is not: a save writes it again or says why it cannot.
bool ChangedSince(const DiskStamp& stamp);
