#include "platform/FileIdentity.h"

#include <QFile>
#include <QFileDevice>
#include <QString>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifdef __linux__
// A file system in user space may take its times from another machine's clock.
constexpr long kUserSpaceFileSystem = 0x65735546;
#endif

#ifdef _WIN32

std::optional<FileFacts> FactsOfWindowsHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    FileFacts facts;
    facts.device = info.dwVolumeSerialNumber;
    facts.number = (quint64{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    facts.size = static_cast<qint64>((quint64{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    // 100 ns steps since 1601.
    const quint64 written =
        (quint64{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
    facts.modifiedNs = (static_cast<qint64>(written) - 116444736000000000LL) * 100;
    facts.regular =
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
        GetFileType(handle) == FILE_TYPE_DISK;
    return facts;
}

#else

qint64 ChangedNs(const struct stat& st) {
#if defined(__APPLE__)
    return static_cast<qint64>(st.st_ctimespec.tv_sec) * 1000000000LL + st.st_ctimespec.tv_nsec;
#else
    return static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
#endif
}

FileFacts FactsOfStat(const struct stat& st) {
    FileFacts facts;
    facts.device = static_cast<quint64>(st.st_dev);
    facts.number = static_cast<quint64>(st.st_ino);
    facts.size = static_cast<qint64>(st.st_size);
    facts.regular = S_ISREG(st.st_mode);
#if defined(__APPLE__)
    facts.modifiedNs =
        static_cast<qint64>(st.st_mtimespec.tv_sec) * 1000000000LL + st.st_mtimespec.tv_nsec;
#else
    facts.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
#endif
    facts.changedNs = ChangedNs(st);
    return facts;
}

#endif

} // namespace

std::optional<FileFacts> FactsOfPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
#ifdef _WIN32
    // Opened for no access at all: a file another program has open is still looked at.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileFacts> facts = FactsOfWindowsHandle(handle);
    CloseHandle(handle);
    return facts;
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FactsOfStat(st);
#endif
}

std::optional<FileFacts> FactsOfOpenFile(const QFileDevice& file) {
    const int handle = file.handle();
    if (handle < 0)
        return std::nullopt;
#ifdef _WIN32
    return FactsOfWindowsHandle(reinterpret_cast<HANDLE>(_get_osfhandle(handle)));
#else
    return FactsOfHandle(handle);
#endif
}

std::optional<FileFacts> FactsOfHandle(qintptr handle) {
#ifdef _WIN32
    return FactsOfWindowsHandle(reinterpret_cast<HANDLE>(handle));
#else
    struct stat st {};
    if (handle < 0 || ::fstat(static_cast<int>(handle), &st) != 0)
        return std::nullopt;
    return FactsOfStat(st);
#endif
}

std::optional<FileSystemTime> FileSystemNow(const QString& folder) {
#ifndef __linux__
    (void)folder;
    return std::nullopt;
#else
    const int probe =
        ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (probe < 0)
        return std::nullopt;
    struct statfs system {};
    struct stat st {};
    // Its time is read, then set: where the system gives finer times to a file whose time was
    // read (Linux from 6.13), the second is later than every time it gave before.
    const bool read = ::fstatfs(probe, &system) == 0 &&
                      static_cast<long>(system.f_type) != kUserSpaceFileSystem &&
                      ::fstat(probe, &st) == 0 && ::futimens(probe, nullptr) == 0 &&
                      ::fstat(probe, &st) == 0;
    ::close(probe);
    if (!read)
        return std::nullopt;
    return FileSystemTime{static_cast<quint64>(st.st_dev), ChangedNs(st)};
#endif
}

bool LaterChangesShow(const FileSystemTime& now, const FileFacts& facts) {
    return now.device == facts.device && facts.changedNs != 0 && now.ns > facts.changedNs &&
           now.ns > facts.modifiedNs;
}

} // namespace platform
