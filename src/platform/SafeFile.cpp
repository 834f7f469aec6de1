#include "platform/SafeFile.h"

#include "platform/FileCarrying.h"
#include "platform/InterruptedSaveInternal.h"
#include "platform/ReplaceDecision.h"
#include "platform/RewriteInPlace.h"
#include "platform/SafeFileStaging.h"
#include "platform/SaveNames.h"
#include "platform/WrittenPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

using namespace safe_write;

namespace {

#ifdef _WIN32
std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}
#else
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

#endif

#ifdef _WIN32
// A symbolic link is written through: its target gets the new file, the link stays.
bool ResolveWrittenPath(const QString& path, QString* resolved) {
    QString at = path;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            break;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        at = target;
    }
    *resolved = at;
    return true;
}

// The same, or the cause in words when the name cannot be written through.
bool WrittenPathOrCause(const QString& path, QString* resolved, FileFailure* failure,
                        QString* systemText) {
    ClearSystemError();
    if (ResolveWrittenPath(path, resolved))
        return true;
    *failure = LastFileFailure();
    *systemText = qt_error_string(-1);
    return false;
}
#endif

#ifdef _WIN32
void RemoveFile(const QString& path) {
    DeleteFileW(Native(path).c_str());
}
#endif

#ifndef _WIN32
// Puts back what a save of the file `name` in `folder` cut short left beside it; the refusal
// where its older contents could not be put back: written over now, the file would lose the
// only way back to them.
QString PutBackCutSave(int folder, const QByteArray& folderPath, const QByteArray& name) {
    const InterruptedSave cut = RecoverAt(folder, folderPath, name);
    if (cut.outcome != InterruptedSave::Outcome::NotPutBack)
        return QString();
    return QStringLiteral("its last save did not finish, and its older contents, kept in \"%1\", "
                          "could not be put back (%2)")
        .arg(cut.olderContents, cut.cause);
}

// Why a write is refused, as the user is told it.
QString RefusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::NotWritable:
        // What writing the file in place would be told, not the folder's "no permission".
        return qt_error_string(EACCES);
    case Refusal::NotReadable:
        return QStringLiteral("it may be written but not read, and a file is never rewritten "
                              "without its older contents kept beside it");
    case Refusal::NotAFile:
        return QStringLiteral("it is not a regular file, a character device or a FIFO");
    case Refusal::NoReader:
        return QStringLiteral("no program is reading from the FIFO");
    case Refusal::None:
        break;
    }
    return QString();
}

#endif

} // namespace

SafeFile::SafeFile(const QString& path) : m_path(path) {}

SafeFile::~SafeFile() {
    if (isOpen())
        Discard();
    CloseFolder();
}

void SafeFile::CloseFolder() {
#ifndef _WIN32
    if (m_folder != -1)
        (void)::close(static_cast<int>(m_folder));
#endif
    m_folder = -1;
}

bool SafeFile::open(OpenMode mode) {
    const OpenMode allowed = WriteOnly | Truncate | Unbuffered;
    if (isOpen() || (mode.toInt() & ~allowed.toInt()) != 0 || !(mode & WriteOnly)) {
        ClearSystemError();
        SetSystemError(FileFailure::Other);
        Fail();
        return false;
    }
    m_failed = false;
    m_failure = FileFailure::Other;
    m_systemText.clear();
    m_written.reset();
    m_size = 0;
    m_buffer.clear();
    m_buffered = !(mode & Unbuffered);
    if (m_buffered)
        m_buffer.reserve(kBufferSize);
    m_direct = false;
    CloseFolder();
#ifdef _WIN32
    if (!WrittenPathOrCause(m_path, &m_target, &m_failure, &m_systemText)) {
        m_failed = true;
        return false;
    }
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_temporary = FreshNameBeside(m_target);
        ClearSystemError();
        if (CreateTemporary(m_temporary))
            return QIODevice::open(WriteOnly | (mode & Unbuffered));
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    Fail();
    m_temporary.clear();
    return false;
#else
    if (IsHandlePath(m_path) || IsStagedPath(m_path)) {
        // Another SafeFile's new file, named by its handle or its private copy: written
        // straight into, and put in place by that SafeFile.
        ClearSystemError();
        // The handle's name is a link by nature; a private copy never is one.
        const int handle = ::open(Native(m_path).constData(),
                                  O_WRONLY | O_TRUNC | O_CLOEXEC |
                                      (IsHandlePath(m_path) ? 0 : O_NOFOLLOW));
        if (handle < 0) {
            Fail();
            return false;
        }
        m_handle = handle;
        m_direct = true;
        return QIODevice::open(WriteOnly | (mode & Unbuffered));
    }
    {
        WrittenPlace place;
        ClearSystemError();
        if (!FindWrittenPlace(Native(m_path), &place)) {
            PlaceFailure(place, &m_failure, &m_systemText);
            m_failed = true;
            return false;
        }
        m_target = place.Path();
        m_folderPath = place.folderPath;
        m_name = place.name;
        m_folder = place.Release();
    }
    if (!Prepare()) {
        Discard();
        return false;
    }
    return QIODevice::open(WriteOnly | (mode & Unbuffered));
#endif
}

#ifndef _WIN32
bool SafeFile::Prepare() {
    const int folder = static_cast<int>(m_folder);
    ClearSystemError();
    if (const QString refusal = PutBackCutSave(folder, m_folderPath, m_name); !refusal.isEmpty()) {
        FailWith(refusal);
        return false;
    }
    OlderFile older;
    ClearSystemError();
    if (!OpenOlder(folder, m_name, &older)) {
        Fail();
        return false;
    }
    // What can be told before the new file exists; the rest is told at Commit.
    const Decision early = ChooseReplacement(older, [] { return Carried{false, true}; });
    if (early.how == Replacement::Refused) {
        FailWith(RefusalText(early.refusal));
        return false;
    }
    if (early.how == Replacement::WriteInto) {
        m_device = older.handle;
        older.handle = -1;
        ClearSystemError();
        if (!Stage()) {
            Fail();
            return false;
        }
        return true;
    }
    const QByteArray stem = NameStem(folder, m_name);
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_temporary = JoinedPathText(m_folderPath, FreshOwnName(stem, OwnFile::Temporary));
        ClearSystemError();
        BeforeStep(SaveStep::Create);
        if (CreateTemporary(m_temporary)) {
            struct stat made {};
            if (::fstat(static_cast<int>(m_handle), &made) != 0) {
                Fail();
                return false;
            }
            m_made = {made.st_dev, made.st_ino};
            // Locked while it is written, so that no other open or save takes it for one a cut
            // save left (where the file system has locks).
            (void)::flock(static_cast<int>(m_handle), LOCK_EX | LOCK_NB);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    m_temporary.clear();
    if (errno == EACCES && older.exists && older.writable) {
        // Neither a rename nor a rewrite with its older contents kept beside it can be done.
        FailWith(QStringLiteral("its folder may not be written, and a file is never rewritten "
                                "without its older contents kept beside it"));
        return false;
    }
    Fail();
    return false;
}

void SafeFile::RemoveTemporary() {
    if (m_temporary.isEmpty() || m_folder == -1)
        return;
    // Only the file that was made goes: a name someone else has filled since stays theirs.
    const QByteArray temporary = QFile::encodeName(QFileInfo(m_temporary).fileName());
    struct stat made {};
    made.st_dev = static_cast<dev_t>(m_made.first);
    made.st_ino = static_cast<ino_t>(m_made.second);
    BeforeStep(SaveStep::Unlink);
    if (SameFileAt(static_cast<int>(m_folder), temporary, made))
        (void)::unlinkat(static_cast<int>(m_folder), temporary.constData(), 0);
    m_temporary.clear();
}
#endif

bool SafeFile::Commit() {
    return Finish(nullptr);
}

bool SafeFile::CommitAs(const QString& target) {
    return Finish(&target);
}

bool SafeFile::Finish(const QString* elsewhere) {
    if (!isOpen())
        return false;
    if (!FlushBuffer()) {
        Discard();
        return false;
    }
#ifdef _WIN32
    ClearSystemError();
    if (!SyncToDisk()) {
        Fail();
        Discard();
        return false;
    }
    QString target = m_target;
    if (elsewhere && !WrittenPathOrCause(*elsewhere, &target, &m_failure, &m_systemText)) {
        m_failed = true;
        Discard();
        return false;
    }
    ClearSystemError();
    const bool closed = CloseTemporary();
    m_handle = -1;
    if (!closed ||
        !MoveFileExW(Native(m_temporary).c_str(), Native(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH | MOVEFILE_COPY_ALLOWED)) {
        Fail();
        Discard();
        return false;
    }
    m_temporary.clear();
    QIODevice::close();
    return true;
#else
    const SaveStepHook step = [this](SaveStep what) { BeforeStep(what); };
    if (m_direct) {
        ClearSystemError();
        const bool closed = CloseTemporary();
        m_handle = -1;
        if (!closed)
            Fail();
        Discard();
        return closed;
    }
    if (m_device != -1 && !elsewhere) {
        // Written into, never replaced: the private copy's bytes go into the device or FIFO.
        ClearSystemError();
        bool written = WriteIntoDevice(static_cast<int>(m_handle), static_cast<int>(m_device), step);
        if (!written)
            Fail();
        ClearSystemError();
        const int device = static_cast<int>(m_device);
        m_device = -1;
        if (::close(device) != 0 && written) {
            written = false;
            Fail();
        }
        Discard();
        return written;
    }
    if (!m_staged.isEmpty() && m_beside != -1) {
        // What a library wrote into the private copy becomes the temporary's contents, through
        // its handle.
        ClearSystemError();
        if (!CopyBytes(static_cast<int>(m_handle), static_cast<int>(m_beside), step)) {
            Fail();
            Discard();
            return false;
        }
        (void)::close(static_cast<int>(m_handle));
        m_handle = m_beside;
        m_beside = -1;
        RemoveStaging();
    }
    ClearSystemError();
    BeforeStep(SaveStep::Sync);
    if (!SyncToDisk()) {
        Fail();
        Discard();
        return false;
    }
    if (!elsewhere)
        return PutAt(static_cast<int>(m_folder), m_folderPath, m_name);
    WrittenPlace other;
    ClearSystemError();
    if (!FindWrittenPlace(Native(*elsewhere), &other)) {
        PlaceFailure(other, &m_failure, &m_systemText);
        m_failed = true;
        Discard();
        return false;
    }
    struct stat folder {};
    if (::fstat(other.folder, &folder) != 0) {
        Fail();
        Discard();
        return false;
    }
    if (folder.st_dev == static_cast<dev_t>(m_made.first) && m_device == -1) {
        if (const QString refusal = PutBackCutSave(other.folder, other.folderPath, other.name);
            !refusal.isEmpty()) {
            FailWith(refusal);
            Discard();
            return false;
        }
        return PutAt(other.folder, other.folderPath, other.name);
    }
    // Another disk: the bytes go over in a write of their own, with every check of it.
    SafeFile across(*elsewhere);
    bool copied = across.open(WriteOnly | Unbuffered);
    std::vector<char> buffer(kBufferSize);
    for (off_t at = 0; copied;) {
        const ssize_t got = ::pread(static_cast<int>(m_handle), buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            Fail();
            Discard();
            return false;
        }
        if (got == 0)
            break;
        copied = across.write(buffer.data(), got) == got;
        at += got;
    }
    copied = copied && across.Commit();
    if (!copied) {
        m_failed = true;
        m_failure = across.m_failure;
        m_systemText = across.m_systemText;
        across.Cancel();
    }
    Discard();
    return copied;
#endif
}

#ifndef _WIN32
bool SafeFile::PutAt(int folder, const QByteArray& folderPath, const QByteArray& name) {
    const SaveStepHook step = [this](SaveStep what) { BeforeStep(what); };
    OlderFile older;
    ClearSystemError();
    if (!OpenOlder(folder, name, &older)) {
        Fail();
        Discard();
        return false;
    }
    const int handle = static_cast<int>(m_handle);
    // Private until now: only the whole file, on disk, takes what the older one has.
    const Decision decision = ChooseReplacement(older, [this, handle, &older] {
        BeforeStep(SaveStep::Give);
        return CarryOnto(handle, older);
    });
    switch (decision.how) {
    case Replacement::Refused:
        FailWith(RefusalText(decision.refusal));
        Discard();
        return false;
    case Replacement::WriteInto: {
        // A device or FIFO that a name beside the one opened leads to.
        ClearSystemError();
        const bool written = WriteIntoDevice(handle, older.handle, step);
        if (!written)
            Fail();
        Discard();
        return written;
    }
    case Replacement::NewFile:
        BeforeStep(SaveStep::Give);
        GiveNewFilesIdentity(handle, folder);
        break;
    case Replacement::ByRename:
    case Replacement::InPlace:
        break;
    }
    // The close is checked as every write is; a second handle keeps the file itself at hand.
    ClearSystemError();
    const int kept = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) {
        Fail();
        Discard();
        return false;
    }
    ClearSystemError();
    const bool closed = CloseTemporary();
    m_handle = -1;
    if (!closed) {
        Fail();
        (void)::close(kept);
        Discard();
        return false;
    }
    const QByteArray temporary = QFile::encodeName(QFileInfo(m_temporary).fileName());
    struct stat made {};
    made.st_dev = static_cast<dev_t>(m_made.first);
    made.st_ino = static_cast<ino_t>(m_made.second);
    bool put = false;
    if (decision.how != Replacement::InPlace) {
        // Only the file that was made takes the place, never what its name holds by now.
        BeforeStep(SaveStep::Rename);
        if (!SameFileAt(static_cast<int>(m_folder), temporary, made)) {
            FailReplaced();
        } else if (::renameat(static_cast<int>(m_folder), temporary.constData(), folder,
                              name.constData()) != 0) {
            Fail();
        } else {
            m_temporary.clear();
            put = SameFileAt(folder, name, made);
            if (put) {
                // Read at once: the change a later one is told from is the rename itself.
                m_written = FactsOfHandle(kept);
                BeforeStep(SaveStep::Sync);
                SyncFolder(folder);
            } else {
                FailReplaced();
            }
        }
    } else {
        // The older contents are kept whole beside the file before its first byte changes, and
        // go only once the new ones are on disk and the temporary is gone.
        SaveJournal journal(folder, folderPath, NameStem(folder, name), step);
        ClearSystemError();
        if (!journal.Keep(older)) {
            if (errno == EEXIST)
                FailWith(QStringLiteral("its older contents could not be kept beside it: \"%1\" "
                                        "is there already")
                             .arg(journal.Path()));
            Fail();
        } else if (!ReserveRoom(kept, older, step)) {
            // A full disk refused the room before the file changed: it keeps its bytes and its
            // time, and the journal goes.
            Fail();
            journal.Remove();
        } else if (!Rewrite(kept, older, step)) {
            Fail();
            if (!journal.PutBack(older)) {
                m_systemText = Reason() + QStringLiteral("; the older contents are kept in ") +
                               journal.Path();
                m_failure = FileFailure::Other;
            }
        } else {
            put = true;
            RemoveTemporary();
            journal.Remove();
        }
    }
    (void)::close(kept);
    Discard(); // the temporary of a file not put in place; nothing once renamed
    return put;
}

void SafeFile::FailReplaced() {
    FailWith(QStringLiteral("the temporary was replaced while it was written"));
}
#endif

void SafeFile::Cancel() {
    if (isOpen())
        Discard();
}

QString SafeFile::Reason() const {
    return DescribeFileFailure(m_failure, m_systemText);
}

void SafeFile::Fail() {
    if (m_failed)
        return;
    m_failed = true;
    m_failure = LastFileFailure();
    m_systemText = qt_error_string(-1);
}

void SafeFile::FailWith(const QString& text) {
    if (m_failed)
        return;
    m_failed = true;
    m_failure = FileFailure::Other;
    m_systemText = text;
}

void SafeFile::Discard() {
    if (m_handle != -1) {
        CloseTemporary();
        m_handle = -1;
    }
#ifdef _WIN32
    if (!m_temporary.isEmpty())
        RemoveFile(m_temporary);
    m_temporary.clear();
#else
    if (m_beside != -1)
        (void)::close(static_cast<int>(m_beside));
    m_beside = -1;
    if (m_device != -1)
        (void)::close(static_cast<int>(m_device));
    m_device = -1;
    RemoveStaging();
    RemoveTemporary();
#endif
    m_buffer.clear();
    CloseFolder();
    QIODevice::close();
}

#ifdef _WIN32

bool SafeFile::CreateTemporary(const QString& temporary) {
    const HANDLE handle = CreateFileW(Native(temporary).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    m_handle = reinterpret_cast<qintptr>(handle);
    return true;
}

qint64 SafeFile::WriteSome(const char* data, qint64 size) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qint64>(size, 1 << 30));
    if (!WriteFile(reinterpret_cast<HANDLE>(m_handle), data, chunk, &written, nullptr))
        return -1;
    return static_cast<qint64>(written);
}

bool SafeFile::SyncToDisk() {
    return FlushFileBuffers(reinterpret_cast<HANDLE>(m_handle)) != 0;
}

bool SafeFile::CloseTemporary() {
    return CloseHandle(reinterpret_cast<HANDLE>(m_handle)) != 0;
}

#else

bool SafeFile::CreateTemporary(const QString& temporary) {
    // Private from its first byte to its last, whatever the older file's mode: it takes that
    // only in Commit, once it is whole. Open for reading too, to be read back by its handle.
    const int handle = ::openat(static_cast<int>(m_folder),
                                QFile::encodeName(QFileInfo(temporary).fileName()).constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    m_handle = handle;
    return true;
}

qint64 SafeFile::WriteSome(const char* data, qint64 size) {
    for (;;) {
        const ssize_t written =
            ::write(static_cast<int>(m_handle), data, static_cast<size_t>(size));
        if (written >= 0 || errno != EINTR)
            return static_cast<qint64>(written);
    }
}

bool SafeFile::SyncToDisk() {
    return SyncHandle(static_cast<int>(m_handle));
}

bool SafeFile::CloseTemporary() {
    return ::close(static_cast<int>(m_handle)) == 0;
}

#endif

bool WriteWholeAndSync(QFileDevice& file, QByteArrayView bytes, QString* error) {
    const auto fail = [&] {
        if (error)
            *error = DescribeFileFailure(LastFileFailure(), qt_error_string(-1));
        return false;
    };
    ClearSystemError();
    if (!file.isOpen() || file.handle() == -1) {
        SetSystemError(FileFailure::Other);
        return fail();
    }
#ifdef _WIN32
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE)
        return fail();
    qint64 done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qint64>(bytes.size() - done, 1 << 30));
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr))
            return fail();
        if (written == 0) {
            SetSystemError(FileFailure::Other);
            return fail();
        }
        done += written;
    }
    if (!FlushFileBuffers(handle))
        return fail();
#else
    const int handle = file.handle();
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(handle, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                SetSystemError(FileFailure::Other);
            return fail();
        }
        done += written;
    }
    if (!SyncHandle(handle))
        return fail();
#endif
    return true;
}

} // namespace platform
