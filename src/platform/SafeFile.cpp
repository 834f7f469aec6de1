#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

#ifdef _WIN32
std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}
#else
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Puts a rename in the folder on disk too; some file systems cannot, and the file itself is
// already there, so this is a best effort.
void SyncFolderOf(const QString& path) {
    const int folder =
        ::open(Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    (void)::fsync(folder);
    (void)::close(folder);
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
#else
// Linux's own bound on the links one name may pass through.
constexpr int kMostLinks = 40;

// A symbolic link is written through: the file replaced is the one that opening `path` reads,
// so its links are followed as the system follows them, a relative one from the real folder
// the link lies in (a folder reached through a link of its own resolves to where it is, not
// to where its name points in text). False, errno telling why, for a loop of links.
bool ResolveWrittenPath(const QString& path, QString* resolved) {
    QByteArray at = Native(path);
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(at.constData(), &link) != 0) {
            // A folder in the name that loops is refused; a file (or folder) that is not there
            // yet is the one to create, and its own failure names its cause.
            if (errno == ELOOP)
                return false;
            break;
        }
        if (!S_ISLNK(link.st_mode))
            break;
        if (followed == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.constData(), target, sizeof target);
        if (length < 0)
            return false;
        if (length == sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        QByteArray next(target, length);
        if (!next.startsWith('/')) {
            const qsizetype slash = at.lastIndexOf('/');
            const QByteArray folder = slash < 0 ? QByteArray(".") : at.left(slash == 0 ? 1 : slash);
            char* real = ::realpath(folder.constData(), nullptr);
            if (!real)
                return false;
            QByteArray base(real);
            std::free(real);
            if (!base.endsWith('/'))
                base += '/';
            next.prepend(base);
        }
        at = next;
    }
    *resolved = QFile::decodeName(at);
    return true;
}
#endif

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

// A fresh name beside `beside`, in its folder, that no file has yet.
QString FreshNameBeside(const QString& beside) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (;;) {
        QString name = beside + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        if (!QFileInfo::exists(name))
            return name;
    }
}

#ifndef _WIN32
// The mode every new file of the program gets: what the user's umask leaves of 0666.
mode_t NewFileMode() {
    // Read where the system shows it; setting the umask to learn it would race other threads.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool read = false;
            const uint mask = line.mid(6).trimmed().toUInt(&read, 8);
            if (read)
                return 0666 & ~static_cast<mode_t>(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The older file's mode for the new file open as `handle`. A setuid or setgid bit goes along
// only to a file of the same owner and group: a user's program replaced by another user (root
// above all) must not become a program that runs as that other user.
mode_t CarriedMode(const struct stat& older, int handle) {
    mode_t mode = older.st_mode & 07777;
    struct stat now {};
    const bool known = ::fstat(handle, &now) == 0;
    if (!known || now.st_uid != older.st_uid)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (!known || now.st_gid != older.st_gid)
        mode &= ~static_cast<mode_t>(S_ISGID);
    return mode;
}
#endif

#ifndef _WIN32
// Flushes an open file to disk; a file system that has no flush has nothing more to do.
bool SyncHandle(int handle) {
    for (;;) {
        if (::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP)
            return true;
        if (errno != EINTR)
            return false;
    }
}
#endif

void RemoveFile(const QString& path) {
#ifdef _WIN32
    DeleteFileW(Native(path).c_str());
#else
    (void)::unlink(Native(path).constData());
#endif
}

#ifndef _WIN32
// Copies the open file `source` into a new file beside `destination`, with `source`'s mode,
// every write and the flush checked, and renames it over `destination`. On failure nothing is
// left beside it and errno tells why.
bool CopyBeside(int source, const QString& destination) {
    struct stat from {};
    if (::fstat(source, &from) != 0 || ::lseek(source, 0, SEEK_SET) != 0)
        return false;
    const QString copy = FreshNameBeside(destination);
    const int out =
        ::open(Native(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        return false;
    int failure = 0;
    const auto failed = [&failure] {
        if (failure == 0)
            failure = errno != 0 ? errno : EIO;
        return false;
    };
    bool copied = ::fchmod(out, from.st_mode & 07777) == 0 || failed();
    std::vector<char> buffer(kBufferSize);
    while (copied) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            break;
        if (got < 0) {
            copied = failed();
            break;
        }
        for (ssize_t done = 0; copied && done < got;) {
            errno = 0;
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                copied = failed();
            else
                done += put;
        }
    }
    copied = copied && (SyncHandle(out) || failed());
    copied = (::close(out) == 0 || failed()) && copied;
    copied = copied && (::rename(Native(copy).constData(), Native(destination).constData()) == 0 ||
                        failed());
    if (copied)
        return true;
    RemoveFile(copy);
    errno = failure;
    return false;
}
#endif

} // namespace

QString CreateTemporaryBeside(const QString& target, QString* error) {
    QString beside;
    FileFailure failure = FileFailure::Other;
    QString systemText;
    if (WrittenPathOrCause(target, &beside, &failure, &systemText)) {
        // A name another process took between the choice and the creation is chosen again.
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = FreshNameBeside(beside);
            ClearSystemError();
#ifdef _WIN32
            const HANDLE handle = CreateFileW(Native(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                CloseHandle(handle);
                return name;
            }
            if (GetLastError() != ERROR_FILE_EXISTS)
                break;
#else
            // Private from its first byte: whatever a library writes into it is the user's
            // until it takes the older file's place with that file's mode.
            const int handle =
                ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (handle >= 0) {
                (void)::close(handle);
                return name;
            }
            if (errno != EEXIST)
                break;
#endif
        }
        failure = LastFileFailure();
        systemText = qt_error_string(-1);
    }
    if (error)
        *error = DescribeFileFailure(failure, systemText);
    return {};
}

SafeFile::SafeFile(const QString& path) : m_path(path) {}

SafeFile::~SafeFile() {
    if (isOpen())
        Discard();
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
    m_size = 0;
    m_buffer.clear();
    m_buffered = !(mode & Unbuffered);
    if (m_buffered)
        m_buffer.reserve(kBufferSize);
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
#ifdef _WIN32
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
#else
        if (errno != EEXIST)
            break;
#endif
    }
    Fail();
    m_temporary.clear();
    return false;
}

bool SafeFile::WriteAll(const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        ClearSystemError();
        const qint64 written = WriteSome(data + done, size - done);
        if (written <= 0) {
            if (written == 0)
                SetSystemError(FileFailure::Other);
            Fail();
            return false;
        }
        done += written;
    }
    return true;
}

bool SafeFile::FlushBuffer() {
    if (m_buffer.empty())
        return !m_failed;
    const bool written =
        !m_failed && WriteAll(m_buffer.data(), static_cast<qint64>(m_buffer.size()));
    m_buffer.clear();
    return written;
}

qint64 SafeFile::writeData(const char* data, qint64 size) {
    if (m_failed || m_handle == -1)
        return -1;
    const auto count = static_cast<size_t>(size);
    if (m_buffered && count < kBufferSize) {
        if (m_buffer.size() + count > kBufferSize && !FlushBuffer())
            return -1;
        m_buffer.insert(m_buffer.end(), data, data + count);
    } else if (!FlushBuffer() || !WriteAll(data, size)) {
        return -1;
    }
    m_size = std::max(m_size, pos() + size);
    return size;
}

bool SafeFile::seek(qint64 pos) {
    if (m_failed || m_handle == -1 || pos < 0 || !FlushBuffer())
        return false;
    ClearSystemError();
#ifdef _WIN32
    LARGE_INTEGER to;
    to.QuadPart = pos;
    const bool moved =
        SetFilePointerEx(reinterpret_cast<HANDLE>(m_handle), to, nullptr, FILE_BEGIN) != 0;
#else
    const bool moved = ::lseek(static_cast<int>(m_handle), static_cast<off_t>(pos), SEEK_SET) ==
                       static_cast<off_t>(pos);
#endif
    if (!moved) {
        Fail();
        return false;
    }
    return QIODevice::seek(pos);
}

bool SafeFile::Commit() {
    if (!isOpen())
        return false;
    if (!FlushBuffer()) {
        Discard();
        return false;
    }
    ClearSystemError();
    if (!SyncToDisk()) {
        Fail();
        Discard();
        return false;
    }
    ClearSystemError();
    const bool closed = CloseTemporary();
    m_handle = -1;
    if (!closed) {
        Fail();
        Discard();
        return false;
    }
    ClearSystemError();
    if (!ReplaceTarget(m_temporary, m_target)) {
        Fail();
        Discard();
        return false;
    }
#ifndef _WIN32
    SyncFolderOf(m_target);
#endif
    m_temporary.clear();
    QIODevice::close();
    return true;
}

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

void SafeFile::Discard() {
    if (m_handle != -1) {
        CloseTemporary();
        m_handle = -1;
    }
    if (!m_temporary.isEmpty())
        RemoveFile(m_temporary);
    m_temporary.clear();
    m_buffer.clear();
    QIODevice::close();
}

#ifdef _WIN32

bool SafeFile::CreateTemporary(const QString& temporary) {
    const HANDLE handle = CreateFileW(Native(temporary).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool SafeFile::ReplaceTarget(const QString& temporary, const QString& target) {
    return MoveFileExW(Native(temporary).c_str(), Native(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

#else

bool SafeFile::CreateTemporary(const QString& temporary) {
    // The new file keeps the older one's permissions, private until it has them.
    struct stat older {};
    const bool replacing = ::stat(Native(m_target).constData(), &older) == 0;
    const int handle = ::open(Native(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (handle < 0)
        return false;
    if (replacing)
        (void)::fchmod(handle, CarriedMode(older, handle));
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
    for (;;) {
        if (::fsync(static_cast<int>(m_handle)) == 0)
            return true;
        // A file system that has no flush to disk has nothing more to do.
        if (errno == EINVAL || errno == ENOTSUP)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool SafeFile::CloseTemporary() {
    return ::close(static_cast<int>(m_handle)) == 0;
}

bool SafeFile::ReplaceTarget(const QString& temporary, const QString& target) {
    return ::rename(Native(temporary).constData(), Native(target).constData()) == 0;
}

#endif

bool PutWrittenFileInPlace(const QString& written, const QString& target, QString* error) {
    FileFailure failure = FileFailure::Other;
    QString systemText;
    const auto fail = [&] {
        failure = LastFileFailure();
        systemText = qt_error_string(-1);
        RemoveFile(written);
        if (error)
            *error = DescribeFileFailure(failure, systemText);
        return false;
    };
    ClearSystemError();
    QString destination;
    if (!ResolveWrittenPath(target, &destination))
        return fail();
#ifdef _WIN32
    const HANDLE handle = CreateFileW(Native(written).c_str(), GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return fail();
    const bool synced = FlushFileBuffers(handle) != 0;
    if (!synced) {
        const DWORD code = GetLastError();
        CloseHandle(handle);
        SetLastError(code);
        return fail();
    }
    if (!CloseHandle(handle))
        return fail();
    if (!MoveFileExW(Native(written).c_str(), Native(destination).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH | MOVEFILE_COPY_ALLOWED))
        return fail();
#else
    const int handle = ::open(Native(written).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return fail();
    const auto closeKeepingError = [handle] {
        const int code = errno;
        (void)::close(handle);
        errno = code;
    };
    // The new file keeps the older one's permissions: a file the user made private stays so.
    // The written file was made private; a new one gets the mode every new file gets.
    struct stat older {};
    const mode_t mode = ::stat(Native(destination).constData(), &older) == 0
                            ? CarriedMode(older, handle)
                            : NewFileMode();
    if (::fchmod(handle, mode) != 0) {
        closeKeepingError();
        return fail();
    }
    if (!SyncHandle(handle)) {
        closeKeepingError();
        return fail();
    }
    if (::rename(Native(written).constData(), Native(destination).constData()) != 0) {
        // A written file on another file system than its place is copied beside the place
        // first, so the place still changes in one step.
        if (errno != EXDEV || !CopyBeside(handle, destination)) {
            closeKeepingError();
            return fail();
        }
        RemoveFile(written);
    }
    // Only read, and already on disk: nothing is lost when this close fails.
    (void)::close(handle);
    SyncFolderOf(destination);
#endif
    return true;
}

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
    for (;;) {
        if (::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP)
            break;
        if (errno != EINTR)
            return fail();
    }
#endif
    return true;
}

} // namespace platform
