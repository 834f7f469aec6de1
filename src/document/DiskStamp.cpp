#include "document/DiskStamp.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>
#include <vector>

#include <xxhash.h>

struct ContentDigest::State {
    State() : xxh(XXH3_createState()) { XXH3_128bits_reset(xxh); }
    ~State() { XXH3_freeState(xxh); }
    XXH3_state_t* xxh;
};

ContentDigest::ContentDigest() : m_state(std::make_unique<State>()) {}

ContentDigest::~ContentDigest() = default;

void ContentDigest::Add(const char* data, size_t size) {
    XXH3_128bits_update(m_state->xxh, data, size);
}

ContentDigest::Value ContentDigest::Result() const {
    const XXH128_hash_t hash = XXH3_128bits_digest(m_state->xxh);
    return {hash.low64, hash.high64};
}

bool DigestToEnd(QIODevice& device, ContentDigest& digest) {
    std::vector<char> buffer(size_t{1} << 20);
    qint64 got = 0;
    while ((got = device.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0)
        digest.Add(buffer.data(), static_cast<size_t>(got));
    return got == 0;
}

bool IsStampedFile(const DiskStamp& stamp, const QString& path) {
    const QFileInfo target(path);
    if (target.absoluteFilePath() == stamp.path)
        return true;
    const QString canonical = target.canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(stamp.path).canonicalFilePath();
}

bool ChangedSince(const DiskStamp& stamp) {
    const std::optional<platform::FileFacts> now = platform::FactsOfPath(stamp.path);
    if (!now)
        return false;
    const platform::FileFacts& then = stamp.facts;
    if (now->device != then.device || now->number != then.number || now->size != then.size ||
        now->modifiedNs != then.modifiedNs || now->regular != then.regular)
        return true;
    // Any change since a settled stamp would have moved the change time.
    if (stamp.settled && now->changedNs == then.changedNs)
        return false;
    // The same file, size and time: a rewrite in place within one step of the file system's
    // clock (milliseconds here, two seconds on FAT) keeps all three, so the bytes decide.
    QFile file(stamp.path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ContentDigest digest;
    return DigestToEnd(file, digest) && digest.Result() != stamp.digest;
}

namespace {

std::optional<DiskStamp> Stamp(const QString& path, const std::optional<platform::FileFacts>& facts,
                               const ContentDigest& digest, bool settled) {
    // Only a plain file is read back to compare: a pipe or a device would block or differ.
    if (!facts || !facts->regular)
        return std::nullopt;
    return DiskStamp{QFileInfo(path).absoluteFilePath(), *facts, digest.Result(), settled};
}

// The folder the file lies in, its links followed: the file system whose clock stamps it.
QString FolderOf(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalPath();
    return canonical.isEmpty() ? info.absolutePath() : canonical;
}

} // namespace

StampStart StartStamp(const QString& path, const QFileDevice& file) {
    StampStart start;
    start.now = platform::FileSystemNow(FolderOf(path));
    start.facts = platform::FactsOfOpenFile(file);
    return start;
}

std::optional<DiskStamp> StampReadFile(const QString& path, QFileDevice& file,
                                       ContentDigest& digest, const StampStart& start) {
    if (!DigestToEnd(file, digest))
        return std::nullopt;
    std::optional<platform::FileFacts> facts = platform::FactsOfOpenFile(file);
    if (!facts) // a system that does not say it of an open file: its name, read a moment ago
        facts = platform::FactsOfPath(path);
    const bool settled = facts && start.now && start.facts && *start.facts == *facts &&
                         platform::LaterChangesShow(*start.now, *facts);
    return Stamp(path, facts, digest, settled);
}

std::optional<DiskStamp> StampSavedFile(const QString& path,
                                        const std::optional<platform::FileFacts>& written,
                                        const ContentDigest& digest) {
    // Reading back a file this large at the next save costs more than the wait.
    constexpr qint64 kWaitFromBytes = qint64{32} << 20;
    constexpr int kMostWaits = 10;
    const QString folder = FolderOf(path);
    for (int waits = 0;; ++waits) {
        const std::optional<platform::FileSystemTime> now = platform::FileSystemNow(folder);
        const std::optional<platform::FileFacts> facts = platform::FactsOfPath(path);
        // The writer's file as its rename left it, the rename after the clock had passed the
        // time of its bytes: a write since would have moved that time. Another run that wrote
        // the name since leaves other facts: its file then counts as changed at the next save,
        // as it is.
        const bool asWritten =
            facts && written && *facts == *written && written->changedNs > written->modifiedNs;
        const bool settled = asWritten && now && platform::LaterChangesShow(*now, *facts);
        if (settled || !asWritten || !now || facts->size < kWaitFromBytes || waits == kMostWaits)
            return Stamp(path, facts, digest, settled);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
