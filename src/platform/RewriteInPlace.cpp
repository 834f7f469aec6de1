#include "platform/RewriteInPlace.h"

#ifndef _WIN32

#include "platform/SaveNames.h"
#include "platform/WrittenPlace.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::safe_write {

namespace {

constexpr size_t kPiece = 64 * 1024;

void Call(const SaveStepHook& step, SaveStep what) {
    if (step)
        step(what);
}

// Reads all of `from` and writes it to `to`: at the offsets read where `positioned`, else at
// `to`'s own position (a device or FIFO has no others). How much it read in `length`.
bool Pump(int from, int to, const SaveStepHook& step, bool positioned, off_t* length) {
    std::vector<char> buffer(kPiece);
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            Call(step, SaveStep::Write);
            const size_t left = static_cast<size_t>(got - done);
            const ssize_t put = positioned ? ::pwrite(to, buffer.data() + done, left, at + done)
                                           : ::write(to, buffer.data() + done, left);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                if (put == 0)
                    errno = EIO;
                return false;
            }
            done += put;
        }
        at += got;
    }
    *length = at;
    return true;
}

} // namespace

bool CopyBytes(int from, int to, const SaveStepHook& step) {
    off_t length = 0;
    if (!Pump(from, to, step, true, &length))
        return false;
    Call(step, SaveStep::Truncate);
    return ::ftruncate(to, length) == 0;
}

bool StreamBytes(int from, int to, const SaveStepHook& step) {
    off_t length = 0;
    return Pump(from, to, step, false, &length);
}

bool RenameWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to) {
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system that cannot rename without replacing: a second name, which is never
    // given over a file, and the first one gone; or, where there are no second names, a rename
    // where the name was just seen free.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) == 0) {
        (void)::unlinkat(folder, from.constData(), 0);
        return true;
    }
    if (errno == EEXIST)
        return false;
    struct stat there {};
    if (::fstatat(folder, to.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0;
}

SaveJournal::SaveJournal(int folder, const QByteArray& folderPath, const QByteArray& stem,
                         const SaveStepHook& step)
    : m_folder(folder), m_folderPath(folderPath), m_stem(stem), m_name(JournalName(stem)),
      m_step(step) {}

SaveJournal::~SaveJournal() {
    Close();
}

void SaveJournal::Step(SaveStep step) const {
    Call(m_step, step);
}

void SaveJournal::Close() {
    if (m_handle >= 0)
        (void)::close(m_handle);
    m_handle = -1;
}

QString SaveJournal::Path() const {
    return JoinedPathText(m_folderPath, m_name);
}

bool SaveJournal::Keep(const OlderFile& older) {
    QByteArray made;
    Step(SaveStep::Create);
    m_handle = CreateOwnFile(m_folder, m_stem, OwnFile::JournalTemporary, 0600, O_RDWR, &made);
    if (m_handle < 0)
        return false;
    const auto giveUp = [this, &made] {
        const int code = errno;
        Step(SaveStep::Unlink);
        // Only the file that was made goes: a name someone else has filled since stays theirs.
        if (SameFileAt(m_folder, made, m_made))
            (void)::unlinkat(m_folder, made.constData(), 0);
        Close();
        errno = code;
        return false;
    };
    if (::fstat(m_handle, &m_made) != 0)
        return giveUp();
    // Locked while this save runs, so that no open takes it for the journal of a save cut short
    // (where the file system has locks).
    (void)::flock(m_handle, LOCK_EX | LOCK_NB);
    if (!CopyBytes(older.handle, m_handle, m_step))
        return giveUp();
    Step(SaveStep::Give);
    GiveJournalAccess(m_handle, older);
    Step(SaveStep::Sync);
    if (!SyncHandle(m_handle))
        return giveUp();
    Step(SaveStep::Rename);
    if (!SameFileAt(m_folder, made, m_made) || !RenameWithoutReplacing(m_folder, made, m_name))
        return giveUp();
    Step(SaveStep::Sync);
    SyncFolder(m_folder);
    m_kept = true;
    return true;
}

bool SaveJournal::PutBack(const OlderFile& older) {
    if (!m_kept)
        return true;
    const int code = errno;
    if (!CopyBytes(m_handle, older.handle, m_step))
        return false;
    Step(SaveStep::Sync);
    if (!SyncHandle(older.handle))
        return false;
    Remove();
    errno = code;
    return true;
}

void SaveJournal::Remove() {
    if (!m_kept)
        return;
    Step(SaveStep::Unlink);
    if (SameFileAt(m_folder, m_name, m_made))
        (void)::unlinkat(m_folder, m_name.constData(), 0);
    Close();
    m_kept = false;
    Step(SaveStep::Sync);
    SyncFolder(m_folder);
}

bool ReserveRoom(int source, const OlderFile& older, const SaveStepHook& step) {
    struct stat from {};
    if (::fstat(source, &from) != 0)
        return false;
    if (from.st_size <= older.info.st_size)
        return true;
    Call(step, SaveStep::Reserve);
    // The file's length stays as it is until the new bytes are written; a file system that
    // cannot reserve room is written without.
    return ::fallocate(older.handle, FALLOC_FL_KEEP_SIZE, 0, from.st_size) == 0 ||
           errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
}

bool Rewrite(int source, const OlderFile& older, const SaveStepHook& step) {
    if (!CopyBytes(source, older.handle, step))
        return false;
    Call(step, SaveStep::Sync);
    return SyncHandle(older.handle);
}

} // namespace platform::safe_write

#endif
