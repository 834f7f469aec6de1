#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>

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
#else
// Linux's own bound on the links one name may pass through, counted over the whole name.
constexpr int kMostLinks = 40;

QByteArray JoinedPath(const QByteArray& folder, const QByteArray& name) {
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

// Where a write to a name lands: the folder holding the file that opening the name reads, open
// as a handle that the temporary is created in and renamed from, and that file's name in it.
struct WrittenPlace {
    int folder = -1;
    QByteArray folderPath; // the folder's path, no link left in it
    QByteArray name;       // never a link
    // Refused as another user's link in a shared folder, rather than by errno's own cause.
    bool refusedLink = false;

    WrittenPlace() = default;
    WrittenPlace(const WrittenPlace&) = delete;
    WrittenPlace& operator=(const WrittenPlace&) = delete;
    ~WrittenPlace() { Close(); }

    void Close() {
        if (folder >= 0)
            (void)::close(folder);
        folder = -1;
    }
    // Moves to `next`, a folder handle just opened; false, errno kept, when it failed.
    bool MoveTo(int next) {
        if (next < 0)
            return false;
        Close();
        folder = next;
        return true;
    }
    QString Path() const { return PathOf(name); }
    QString PathOf(const QByteArray& other) const {
        return QFile::decodeName(JoinedPath(folderPath, other));
    }
};

// Whether a link that is the last part of a name may be followed by this process: never
// another user's link in a sticky folder anyone may write to, unless the folder is that
// user's, which is how Linux protects shared folders (fs.protected_symlinks). Kept by hand
// because the system keeps it only where the machine turns it on, and a planted link must not
// turn a filer's save into a write over some other file on any machine.
bool MayFollowLink(const struct stat& folder, const struct stat& link) {
    if (link.st_uid == ::geteuid())
        return true;
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return true;
    return folder.st_uid == link.st_uid;
}

// A link's text; false, errno set, when it cannot be read.
bool ReadLinkAt(int folder, const QByteArray& name, QByteArray* text) {
    for (size_t room = 256;; room *= 2) {
        QByteArray buffer(static_cast<qsizetype>(room), '\0');
        const ssize_t length = ::readlinkat(folder, name.constData(), buffer.data(), room);
        if (length < 0)
            return false;
        if (static_cast<size_t>(length) < room) {
            buffer.truncate(length);
            *text = buffer;
            return true;
        }
        if (room >= 65536) {
            errno = ENAMETOOLONG;
            return false;
        }
    }
}

QByteArray ParentPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Finds where a write to `path` lands, resolving the name as the system's open would: every
// link followed where it lies (a relative one from the real folder that holds it), links
// counted over the whole name, a loop refused, and a trailing link that a shared folder's
// protection forbids refused. The walk goes a folder handle at a time, so what it finds is
// where the write then happens; the system's own open cannot do this for a file that does not
// exist yet. False, errno set (EACCES and `refusedLink` for a forbidden link), when the name
// cannot be written through.
bool FindWrittenPlace(const QByteArray& path, WrittenPlace* place) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    std::deque<QByteArray> rest;
    const auto putFirst = [&rest](const QByteArray& text) {
        const QList<QByteArray> parts = text.split('/');
        for (auto part = parts.crbegin(); part != parts.crend(); ++part)
            if (!part->isEmpty())
                rest.push_front(*part);
    };
    const auto startAtRoot = [place] {
        place->folderPath = "/";
        return place->MoveTo(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    };
    if (path.startsWith('/')) {
        if (!startAtRoot())
            return false;
    } else {
        char* here = ::getcwd(nullptr, 0);
        if (!here)
            return false;
        place->folderPath = here;
        std::free(here);
        if (!place->MoveTo(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)))
            return false;
    }
    putFirst(path);
    // A name ending in "/" names a folder, never a file to write.
    bool namesFolder = path.endsWith('/');
    int links = 0;
    while (!rest.empty()) {
        const QByteArray part = rest.front();
        rest.pop_front();
        const bool last = rest.empty();
        if (part == "." || part == "..") {
            if (last) {
                errno = EISDIR;
                return false;
            }
            if (part == "..") {
                if (!place->MoveTo(::openat(place->folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC)))
                    return false;
                place->folderPath = ParentPath(place->folderPath);
            }
            continue;
        }
        struct stat entry {};
        if (::fstatat(place->folder, part.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            // The file to create; a missing folder on the way is the write's cause.
            if (errno == ENOENT && last && !namesFolder) {
                place->name = part;
                return true;
            }
            return false;
        }
        if (S_ISLNK(entry.st_mode)) {
            if (++links > kMostLinks) {
                errno = ELOOP;
                return false;
            }
            if (last) {
                struct stat folder {};
                if (::fstat(place->folder, &folder) != 0)
                    return false;
                if (!MayFollowLink(folder, entry)) {
                    place->refusedLink = true;
                    errno = EACCES;
                    return false;
                }
            }
            QByteArray target;
            if (!ReadLinkAt(place->folder, part, &target))
                return false;
            if (target.isEmpty()) {
                errno = ENOENT;
                return false;
            }
            if (target.startsWith('/') && !startAtRoot())
                return false;
            if (last && target.endsWith('/'))
                namesFolder = true;
            putFirst(target);
            if (last && rest.empty()) { // a link to "/"
                errno = EISDIR;
                return false;
            }
            continue;
        }
        if (last) {
            if (namesFolder || S_ISDIR(entry.st_mode)) {
                errno = S_ISDIR(entry.st_mode) ? EISDIR : ENOTDIR;
                return false;
            }
            place->name = part;
            return true;
        }
        if (!S_ISDIR(entry.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        if (!place->MoveTo(::openat(place->folder, part.constData(),
                                    O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)))
            return false;
        place->folderPath = JoinedPath(place->folderPath, part);
    }
    errno = EISDIR; // "/" itself
    return false;
}

// The cause of a failed FindWrittenPlace, as the writers keep it.
void PlaceFailure(const WrittenPlace& place, FileFailure* failure, QString* systemText) {
    if (place.refusedLink) {
        // Not the plain "no permission to write": the name itself is what was refused.
        *failure = FileFailure::Other;
        *systemText = qt_error_string(EACCES);
        return;
    }
    *failure = LastFileFailure();
    *systemText = qt_error_string(-1);
}

#endif

// A fresh name beside `beside` (a file's name, or a path), that no file has yet.
QString FreshNameBeside(const QString& beside) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = beside + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return name;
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

// Gives a new file, written whole and open as `handle`, what writing over `older` in place
// would have left: its owner and group where this process may set them (root keeps both, a
// member of the group keeps the group), then its mode. Owner and group go first, as changing
// them clears a setuid bit. A setuid or setgid bit goes along only to a file of the same owner
// (and group), and a group that is not the older file's gets no more than every other user
// had. Without an older file, the mode every new file gets. Best effort: a file system that
// keeps no owners or modes leaves the file private, as it was written.
void GiveOlderFilesIdentity(int handle, const struct stat* older) {
    if (!older) {
        (void)::fchmod(handle, NewFileMode());
        return;
    }
    if (::fchown(handle, older->st_uid, older->st_gid) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), older->st_gid);
    mode_t mode = older->st_mode & 07777;
    struct stat now {};
    const bool known = ::fstat(handle, &now) == 0;
    if (!known || now.st_uid != older->st_uid)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (!known || now.st_gid != older->st_gid) {
        mode &= ~static_cast<mode_t>(S_ISGID);
        mode &= ~static_cast<mode_t>(S_IRWXG & ~((mode & S_IRWXO) << 3));
    }
    (void)::fchmod(handle, mode);
}

// The older file at the place, if any; false, errno set, when it cannot be looked at.
bool OlderFileAt(const WrittenPlace& place, struct stat* older, bool* exists) {
    *exists = ::fstatat(place.folder, place.name.constData(), older, AT_SYMLINK_NOFOLLOW) == 0;
    return *exists || errno == ENOENT;
}

// Flushes an open file to disk; a file system that has no flush has nothing more to do.
bool SyncHandle(int handle) {
    for (;;) {
        if (::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Puts a rename in the folder on disk too; some file systems cannot, and the file itself is
// already there, so this is a best effort.
void SyncFolder(int folder) {
    const int open = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (open < 0)
        return;
    (void)::fsync(open);
    (void)::close(open);
}

// Creates a fresh file in the place's folder, exclusively and readable by its owner alone; its
// name in `created`. -1, errno set, when it cannot be made.
int CreatePrivateIn(const WrittenPlace& place, QByteArray* created) {
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        *created = QFile::encodeName(FreshNameBeside(QFile::decodeName(place.name)));
        const int handle = ::openat(place.folder, created->constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

// Copies the open file `source` into a new private file in the place's folder, every write and
// the flush checked, gives it the older file's identity and renames it over the place's file.
// On failure nothing is left beside it and errno tells why.
bool CopyInto(int source, const WrittenPlace& place, const struct stat* older) {
    if (::lseek(source, 0, SEEK_SET) != 0)
        return false;
    QByteArray copy;
    const int out = CreatePrivateIn(place, &copy);
    if (out < 0)
        return false;
    int failure = 0;
    const auto failed = [&failure] {
        if (failure == 0)
            failure = errno != 0 ? errno : EIO;
        return false;
    };
    bool copied = true;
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
    if (copied)
        GiveOlderFilesIdentity(out, older);
    copied = (::close(out) == 0 || failed()) && copied;
    copied = copied && (::renameat(place.folder, copy.constData(), place.folder,
                                   place.name.constData()) == 0 ||
                        failed());
    if (copied)
        return true;
    (void)::unlinkat(place.folder, copy.constData(), 0);
    errno = failure;
    return false;
}
#endif

void RemoveFile(const QString& path) {
#ifdef _WIN32
    DeleteFileW(Native(path).c_str());
#else
    (void)::unlink(Native(path).constData());
#endif
}

} // namespace

QString CreateTemporaryBeside(const QString& target, QString* error) {
    FileFailure failure = FileFailure::Other;
    QString systemText;
#ifdef _WIN32
    QString beside;
    if (WrittenPathOrCause(target, &beside, &failure, &systemText)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = FreshNameBeside(beside);
            ClearSystemError();
            const HANDLE handle = CreateFileW(Native(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                CloseHandle(handle);
                return name;
            }
            if (GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        failure = LastFileFailure();
        systemText = qt_error_string(-1);
    }
#else
    WrittenPlace place;
    ClearSystemError();
    if (!FindWrittenPlace(Native(target), &place)) {
        PlaceFailure(place, &failure, &systemText);
    } else {
        // Private from its first byte: whatever a library writes into it is the user's
        // until it takes the older file's place with that file's owner and mode.
        QByteArray created;
        const int handle = CreatePrivateIn(place, &created);
        if (handle >= 0) {
            (void)::close(handle);
            return place.PathOf(created);
        }
        failure = LastFileFailure();
        systemText = qt_error_string(-1);
    }
#endif
    if (error)
        *error = DescribeFileFailure(failure, systemText);
    return {};
}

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
    m_size = 0;
    m_buffer.clear();
    m_buffered = !(mode & Unbuffered);
    if (m_buffered)
        m_buffer.reserve(kBufferSize);
    CloseFolder();
#ifdef _WIN32
    if (!WrittenPathOrCause(m_path, &m_target, &m_failure, &m_systemText)) {
        m_failed = true;
        return false;
    }
#else
    {
        WrittenPlace place;
        ClearSystemError();
        if (!FindWrittenPlace(Native(m_path), &place)) {
            PlaceFailure(place, &m_failure, &m_systemText);
            m_failed = true;
            return false;
        }
        m_target = place.Path();
        m_name = QFile::decodeName(place.name);
        m_folder = place.folder;
        place.folder = -1;
    }
#endif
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
    CloseFolder();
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
#ifndef _WIN32
    // Private until now: only the whole file, on disk, takes the older file's owner and mode.
    {
        struct stat older {};
        const bool exists = ::fstatat(static_cast<int>(m_folder), QFile::encodeName(m_name).constData(),
                                      &older, AT_SYMLINK_NOFOLLOW) == 0;
        GiveOlderFilesIdentity(static_cast<int>(m_handle), exists ? &older : nullptr);
    }
#endif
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
    SyncFolder(static_cast<int>(m_folder));
#endif
    m_temporary.clear();
    CloseFolder();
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
    if (!m_temporary.isEmpty()) {
#ifdef _WIN32
        RemoveFile(m_temporary);
#else
        (void)::unlinkat(static_cast<int>(m_folder),
                         QFile::encodeName(QFileInfo(m_temporary).fileName()).constData(), 0);
#endif
    }
    m_temporary.clear();
    m_buffer.clear();
    CloseFolder();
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
    // Private from its first byte to its last, whatever the older file's mode: it takes that
    // only in Commit, once it is whole.
    const int handle =
        ::openat(static_cast<int>(m_folder), QFile::encodeName(QFileInfo(temporary).fileName()).constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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

bool SafeFile::ReplaceTarget(const QString& temporary, const QString&) {
    // Both names in the folder found when the file was opened, whatever became of its path.
    const int folder = static_cast<int>(m_folder);
    return ::renameat(folder, QFile::encodeName(QFileInfo(temporary).fileName()).constData(),
                      folder, QFile::encodeName(m_name).constData()) == 0;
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
    QString destination;
    if (!ResolveWrittenPath(target, &destination))
        return fail();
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
    WrittenPlace place;
    if (!FindWrittenPlace(Native(target), &place)) {
        PlaceFailure(place, &failure, &systemText);
        RemoveFile(written);
        if (error)
            *error = DescribeFileFailure(failure, systemText);
        return false;
    }
    const int handle = ::open(Native(written).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return fail();
    const auto closeKeepingError = [handle] {
        const int code = errno;
        (void)::close(handle);
        errno = code;
    };
    // The written file stays private until it is whole on disk; only then does it take the
    // older file's owner and mode, just before its place.
    struct stat older {};
    bool exists = false;
    if (!SyncHandle(handle) || !OlderFileAt(place, &older, &exists)) {
        closeKeepingError();
        return fail();
    }
    struct stat from {};
    struct stat into {};
    const bool sameDisk = ::fstat(handle, &from) == 0 && ::fstat(place.folder, &into) == 0 &&
                          from.st_dev == into.st_dev;
    bool placed = false;
    if (sameDisk) {
        GiveOlderFilesIdentity(handle, exists ? &older : nullptr);
        placed = ::renameat(AT_FDCWD, Native(written).constData(), place.folder,
                            place.name.constData()) == 0;
        if (!placed && errno != EXDEV) {
            closeKeepingError();
            return fail();
        }
    }
    // A written file on another file system than its place is copied beside the place first,
    // so the place still changes in one step.
    if (!placed) {
        if (!CopyInto(handle, place, exists ? &older : nullptr)) {
            closeKeepingError();
            return fail();
        }
        RemoveFile(written);
    }
    // Only read, and already on disk: nothing is lost when this close fails.
    (void)::close(handle);
    SyncFolder(place.folder);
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
