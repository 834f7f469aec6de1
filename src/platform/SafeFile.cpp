#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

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

// A symbolic link is written through: its target gets the new file, the link stays. A chain of
// links is followed to its end, so the temporary lies on the target's own file system.
QString WrittenPath(const QString& path) {
    QString at = path;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            return at;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return at;
        at = target;
    }
    return at;
}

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
    const QString copy = TemporaryBeside(destination);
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

QString TemporaryBeside(const QString& target) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QString beside = WrittenPath(target);
    for (;;) {
        QString name = beside + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        if (!QFileInfo::exists(name))
            return name;
    }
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
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_temporary = TemporaryBeside(m_path);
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
    if (!ReplaceTarget(m_temporary, WrittenPath(m_path))) {
        Fail();
        Discard();
        return false;
    }
#ifndef _WIN32
    SyncFolderOf(WrittenPath(m_path));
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
    const int handle =
        ::open(Native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    // The new file keeps the older one's permissions.
    struct stat older {};
    if (::stat(Native(WrittenPath(m_path)).constData(), &older) == 0)
        (void)::fchmod(handle, older.st_mode & 07777);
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
    if (!MoveFileExW(Native(written).c_str(), Native(WrittenPath(target)).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH | MOVEFILE_COPY_ALLOWED))
        return fail();
#else
    const QString destination = WrittenPath(target);
    const int handle = ::open(Native(written).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return fail();
    const auto closeKeepingError = [handle] {
        const int code = errno;
        (void)::close(handle);
        errno = code;
    };
    // The new file keeps the older one's permissions: a file the user made private stays so.
    struct stat older {};
    if (::stat(Native(destination).constData(), &older) == 0 &&
        ::fchmod(handle, older.st_mode & 07777) != 0) {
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
