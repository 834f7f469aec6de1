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
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
// What the user's umask leaves of 0666: the mode of a new file where the folder cannot be asked.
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

void CloseKeepingError(int handle) {
    if (handle < 0)
        return;
    const int code = errno;
    (void)::close(handle);
    errno = code;
}

// Creates a fresh file beside `name` in `folder`, exclusively, with `mode` and open as `flags`
// says; its name in `created`. -1, errno set, when it cannot be made.
int CreateFreshIn(int folder, const QByteArray& name, mode_t mode, int flags, QByteArray* created) {
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        *created = QFile::encodeName(FreshNameBeside(QFile::decodeName(name)));
        const int handle =
            ::openat(folder, created->constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

// True when `name` in `folder` is, itself and not through a link, the file `file` describes.
bool SameFileAt(int folder, const QByteArray& name, const struct stat& file) {
    struct stat at {};
    return ::fstatat(folder, name.constData(), &at, AT_SYMLINK_NOFOLLOW) == 0 &&
           at.st_dev == file.st_dev && at.st_ino == file.st_ino;
}

// The extended attributes of an open file (its ACL among them); false, errno set, when they
// cannot be read. A file system without them has none.
bool AttributeNames(int handle, std::vector<QByteArray>* names) {
    names->clear();
    for (;;) {
        const ssize_t size = ::flistxattr(handle, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        QByteArray list(static_cast<qsizetype>(size), '\0');
        const ssize_t got = size == 0 ? 0 : ::flistxattr(handle, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // grew between the two calls
        if (got < 0)
            return false;
        for (const QByteArray& name : list.left(got).split('\0'))
            if (!name.isEmpty())
                names->push_back(name);
        return true;
    }
}

bool AttributeValue(int handle, const QByteArray& name, QByteArray* value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(handle, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value->resize(static_cast<qsizetype>(size));
        const ssize_t got =
            size == 0 ? 0 : ::fgetxattr(handle, name.constData(), value->data(), value->size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return false;
        value->truncate(got);
        return true;
    }
}

// Gives the open file `to` exactly the extended attributes of `from` (ACLs included): false
// where it cannot, some perhaps already given.
bool CopyAttributes(int from, int to) {
    std::vector<QByteArray> wanted;
    std::vector<QByteArray> present;
    if (!AttributeNames(from, &wanted) || !AttributeNames(to, &present))
        return false;
    for (const QByteArray& name : present)
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(to, name.constData()) != 0)
            return false;
    for (const QByteArray& name : wanted) {
        QByteArray value;
        if (!AttributeValue(from, name, &value) ||
            ::fsetxattr(to, name.constData(), value.constData(), static_cast<size_t>(value.size()),
                        0) != 0)
            return false;
    }
    return true;
}

// The file a write replaces, open as writing in place would open it, so that what is looked at
// and written is that file whatever becomes of its name.
struct OlderFile {
    bool exists = false;
    int handle = -1; // a regular file, open for writing (and reading where it may be)
    bool readable = false;
    struct stat info {};

    OlderFile() = default;
    OlderFile(const OlderFile&) = delete;
    OlderFile& operator=(const OlderFile&) = delete;
    ~OlderFile() {
        if (handle >= 0)
            (void)::close(handle);
    }
};

// Opens the file `name` in `folder` for writing, as writing in place would: false, errno set,
// where that is refused (EACCES for a file the writer may not write). No file there is a new one.
bool OpenOlder(int folder, const QByteArray& name, OlderFile* older) {
    if (::fstatat(folder, name.constData(), &older->info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    older->exists = true;
    if (S_ISLNK(older->info.st_mode)) { // made a link since its name was resolved
        errno = ELOOP;
        return false;
    }
    if (!S_ISREG(older->info.st_mode))
        return ::faccessat(folder, name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    older->handle = ::openat(folder, name.constData(), O_RDWR | flags);
    older->readable = older->handle >= 0;
    if (older->handle < 0 && errno == EACCES)
        older->handle = ::openat(folder, name.constData(), O_WRONLY | flags);
    if (older->handle < 0)
        return false;
    if (::fstat(older->handle, &older->info) != 0)
        return false;
    if (!S_ISREG(older->info.st_mode)) {
        (void)::close(older->handle);
        older->handle = -1;
    }
    return true;
}

// Gives a new file, written whole and open as `handle`, everything the older file has (owner,
// group, extended attributes and ACL, then mode), so that it may take the older file's place by
// a rename. False where it cannot carry all of it (a file of two names, a setuid or setgid
// program whose bits a write in place would leave to the system, an owner or group the writer
// may not give): the older file is then written in place. A file that is not a regular one
// is replaced as before, with what of its owner and mode the writer may give.
bool TakeOlderFilesIdentity(int handle, const OlderFile& older) {
    const struct stat& o = older.info;
    if (older.handle < 0) {
        (void)::fchown(handle, o.st_uid, o.st_gid);
        (void)::fchmod(handle, o.st_mode & 0777);
        return true;
    }
    if (o.st_nlink != 1 || (o.st_mode & (S_ISUID | S_ISGID)) != 0)
        return false;
    struct stat now {};
    if (::fstat(handle, &now) != 0)
        return false;
    // Owner and group go first: changing them may clear what the mode and ACL give.
    if ((now.st_uid != o.st_uid || now.st_gid != o.st_gid) &&
        ::fchown(handle, o.st_uid, o.st_gid) != 0)
        return false;
    if (!CopyAttributes(older.handle, handle) || ::fchmod(handle, o.st_mode & 07777) != 0)
        return false;
    return ::fstat(handle, &now) == 0 && now.st_uid == o.st_uid && now.st_gid == o.st_gid &&
           (now.st_mode & 07777) == (o.st_mode & 07777);
}

// Gives a new file, open as `handle` and private until now, what opening a new name in
// `folder` with mode 0666 gives: the umask's mode, or the folder's default ACL and the mode it
// makes. Asked of the system itself, with an empty file made and removed again.
void TakeNewFilesIdentity(int handle, int folder, const QByteArray& name) {
    QByteArray probeName;
    const int probe = CreateFreshIn(folder, name, 0666, O_RDONLY, &probeName);
    struct stat made {};
    if (probe < 0 || ::fstat(probe, &made) != 0) {
        CloseKeepingError(probe);
        if (probe >= 0)
            (void)::unlinkat(folder, probeName.constData(), 0);
        (void)::fchmod(handle, NewFileMode());
        return;
    }
    (void)::unlinkat(folder, probeName.constData(), 0);
    (void)CopyAttributes(probe, handle);
    (void)::close(probe);
    (void)::fchmod(handle, made.st_mode & 07777);
}

// Writes the whole of `from` over `to` from its start and cuts `to` to that length; false,
// errno set, when the system refused any of it.
bool CopyBytes(int from, int to) {
    std::vector<char> buffer(kBufferSize);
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
            const ssize_t put =
                ::pwrite(to, buffer.data() + done, static_cast<size_t>(got - done), at + done);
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
    return ::ftruncate(to, at) == 0;
}

// Writes the new file, open as `source`, into the older file itself, as an editor that keeps a
// file's names and owner does: the older contents first go whole to a private copy beside it,
// and are put back when the new ones cannot be written whole; then the copy goes. False, errno
// set, when the new contents are not in place; `keptCopy` names the copy where even putting
// the older contents back failed. A file the writer may not read is written without a copy.
bool WriteInPlace(int source, const OlderFile& older, int folder, const QByteArray& name,
                  QByteArray* keptCopy) {
    int copy = -1;
    QByteArray copyName;
    if (older.readable) {
        copy = CreateFreshIn(folder, name, 0600, O_RDWR, &copyName);
        if (copy < 0)
            return false;
        if (!CopyBytes(older.handle, copy) || !SyncHandle(copy)) {
            CloseKeepingError(copy);
            const int code = errno;
            (void)::unlinkat(folder, copyName.constData(), 0);
            errno = code;
            return false;
        }
    }
    if (CopyBytes(source, older.handle) && SyncHandle(older.handle)) {
        if (copy >= 0) {
            (void)::close(copy);
            (void)::unlinkat(folder, copyName.constData(), 0);
        }
        return true;
    }
    const int code = errno;
    const bool restored = copy >= 0 && CopyBytes(copy, older.handle) && SyncHandle(older.handle);
    if (copy >= 0)
        (void)::close(copy);
    if (restored)
        (void)::unlinkat(folder, copyName.constData(), 0);
    else if (copy >= 0)
        *keptCopy = copyName;
    errno = code;
    return false;
}
#endif

#ifdef _WIN32
void RemoveFile(const QString& path) {
    DeleteFileW(Native(path).c_str());
}
#endif

#ifndef _WIN32
// "/proc/self/fd/<n>": a name that HandlePath gives for a file this process holds open.
bool IsHandlePath(const QString& path) {
    static const QString kPrefix = QStringLiteral("/proc/self/fd/");
    if (!path.startsWith(kPrefix) || path.size() == kPrefix.size())
        return false;
    for (qsizetype i = kPrefix.size(); i < path.size(); ++i)
        if (!path[i].isDigit())
            return false;
    return true;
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
#else
    if (IsHandlePath(m_path)) {
        // Another SafeFile's temporary, named by its handle: written straight into, and put in
        // place by that SafeFile.
        ClearSystemError();
        const int handle = ::open(Native(m_path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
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
        m_name = QFile::decodeName(place.name);
        m_folder = place.folder;
        place.folder = -1;
    }
#endif
    // A name another process took between the choice and the creation is chosen again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_temporary = FreshNameBeside(m_target);
        ClearSystemError();
        if (CreateTemporary(m_temporary)) {
#ifndef _WIN32
            struct stat made {};
            if (::fstat(static_cast<int>(m_handle), &made) != 0) {
                Fail();
                Discard();
                return false;
            }
            m_made = {made.st_dev, made.st_ino};
#endif
            return QIODevice::open(WriteOnly | (mode & Unbuffered));
        }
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

QString SafeFile::HandlePath() const {
    if (m_direct)
        return m_path;
#ifdef __linux__
    // The process's own handle: whatever is renamed or linked in the folder meanwhile, opening
    // this reaches the file that was made.
    if (m_handle != -1 && QFileInfo::exists(QStringLiteral("/proc/self/fd")))
        return QStringLiteral("/proc/self/fd/%1").arg(m_handle);
#endif
    return m_temporary;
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

bool SafeFile::Flush() {
    return isOpen() && FlushBuffer();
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
    ClearSystemError();
    if (!SyncToDisk()) {
        Fail();
        Discard();
        return false;
    }
#ifdef _WIN32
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
    if (m_direct) {
        ClearSystemError();
        const bool closed = CloseTemporary();
        m_handle = -1;
        if (!closed)
            Fail();
        Discard();
        return closed;
    }
    if (!elsewhere)
        return PutAt(static_cast<int>(m_folder), QFile::encodeName(m_name));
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
    if (folder.st_dev == static_cast<dev_t>(m_made.first))
        return PutAt(other.folder, other.name);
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
bool SafeFile::PutAt(int folder, const QByteArray& name) {
    OlderFile older;
    ClearSystemError();
    if (!OpenOlder(folder, name, &older)) {
        if (errno == EACCES) {
            // What writing the file in place would be told, not the folder's "no permission".
            m_failed = true;
            m_failure = FileFailure::Other;
            m_systemText = qt_error_string(EACCES);
        } else {
            Fail();
        }
        Discard();
        return false;
    }
    const int handle = static_cast<int>(m_handle);
    // Private until now: only the whole file, on disk, takes what the older one has.
    bool byRename = true;
    if (older.exists)
        byRename = TakeOlderFilesIdentity(handle, older);
    else
        TakeNewFilesIdentity(handle, folder, name);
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
    if (byRename) {
        // Only the file that was made takes the place, never what its name holds by now.
        if (!SameFileAt(static_cast<int>(m_folder), temporary, made)) {
            FailReplaced();
        } else if (::renameat(static_cast<int>(m_folder), temporary.constData(), folder,
                              name.constData()) != 0) {
            Fail();
        } else {
            m_temporary.clear();
            put = SameFileAt(folder, name, made);
            if (put)
                SyncFolder(folder);
            else
                FailReplaced();
        }
    } else {
        QByteArray keptCopy;
        put = WriteInPlace(kept, older, folder, name, &keptCopy);
        if (!put) {
            Fail();
            if (!keptCopy.isEmpty()) {
                m_systemText = Reason() + QStringLiteral("; the older contents are kept in ") +
                               QFile::decodeName(keptCopy);
                m_failure = FileFailure::Other;
            }
        }
    }
    (void)::close(kept);
    if (!put) {
        Discard();
        return false;
    }
    Discard(); // the temporary of a file written in place; nothing once renamed
    return true;
}

void SafeFile::FailReplaced() {
    if (m_failed)
        return;
    m_failed = true;
    m_failure = FileFailure::Other;
    m_systemText = QStringLiteral("the temporary was replaced while it was written");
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

void SafeFile::Discard() {
    if (m_handle != -1) {
        CloseTemporary();
        m_handle = -1;
    }
    if (!m_temporary.isEmpty()) {
#ifdef _WIN32
        RemoveFile(m_temporary);
#else
        // Only the file that was made goes: a name someone else has filled since stays theirs.
        const QByteArray temporary = QFile::encodeName(QFileInfo(m_temporary).fileName());
        struct stat made {};
        made.st_dev = static_cast<dev_t>(m_made.first);
        made.st_ino = static_cast<ino_t>(m_made.second);
        if (SameFileAt(static_cast<int>(m_folder), temporary, made))
            (void)::unlinkat(static_cast<int>(m_folder), temporary.constData(), 0);
#endif
    }
    m_temporary.clear();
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
