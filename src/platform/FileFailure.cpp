#include "platform/FileFailure.h"

#include <cerrno>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

void ClearSystemError() {
#ifdef _WIN32
    SetLastError(0);
#endif
    errno = 0;
}

FileFailure LastFileFailure() {
#ifdef _WIN32
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFailure::DiskFull;
    case ERROR_FILE_TOO_LARGE: return FileFailure::FileTooLarge;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FileFailure::NoPermission;
    case ERROR_WRITE_PROTECT: return FileFailure::ReadOnlyDisk;
    case ERROR_DISK_QUOTA_EXCEEDED: return FileFailure::QuotaFull;
    case ERROR_PATH_NOT_FOUND: return FileFailure::NoFolder;
    default: break;
    }
#endif
    switch (errno) {
    case ENOSPC: return FileFailure::DiskFull;
    case EFBIG: return FileFailure::FileTooLarge;
    case EACCES:
    case EPERM: return FileFailure::NoPermission;
#ifdef EROFS
    case EROFS: return FileFailure::ReadOnlyDisk;
#endif
#ifdef EDQUOT
    case EDQUOT: return FileFailure::QuotaFull;
#endif
    case ENOENT:
    case ENOTDIR: return FileFailure::NoFolder;
    default: return FileFailure::Other;
    }
}

void SetSystemError(FileFailure failure) {
    ClearSystemError();
    switch (failure) {
    case FileFailure::DiskFull: errno = ENOSPC; break;
    case FileFailure::FileTooLarge: errno = EFBIG; break;
    case FileFailure::NoPermission: errno = EACCES; break;
#ifdef EROFS
    case FileFailure::ReadOnlyDisk: errno = EROFS; break;
#endif
#ifdef EDQUOT
    case FileFailure::QuotaFull: errno = EDQUOT; break;
#endif
    case FileFailure::NoFolder: errno = ENOENT; break;
    default: errno = EIO; break;
    }
}

QString DescribeFileFailure(FileFailure failure, const QString& systemText) {
    switch (failure) {
    case FileFailure::DiskFull: return QStringLiteral("the disk is full");
    case FileFailure::FileTooLarge:
        return QStringLiteral("the file is too large for the disk or the system's file size limit");
    case FileFailure::NoPermission:
        return QStringLiteral("there is no permission to write the file or its folder");
    case FileFailure::ReadOnlyDisk: return QStringLiteral("the disk is read-only");
    case FileFailure::QuotaFull: return QStringLiteral("your disk quota is used up");
    case FileFailure::NoFolder: return QStringLiteral("its folder does not exist");
    case FileFailure::Other: break;
    }
    // Qt's text for a device that set no error of its own says nothing.
    if (systemText.isEmpty() || systemText == QStringLiteral("Unknown error"))
        return QStringLiteral("the system refused to write the file");
    // It follows a colon mid-sentence: "Too many levels" reads "too many levels".
    if (systemText.size() > 1 && systemText[0].isUpper() && systemText[1].isLower())
        return systemText[0].toLower() + systemText.mid(1);
    return systemText;
}

QString LastFileFailureText() {
#ifdef _WIN32
    if (GetLastError() == 0 && errno == 0)
        return {};
#else
    if (errno == 0)
        return {};
#endif
    return DescribeFileFailure(LastFileFailure(), qt_error_string(-1));
}

void KeepRunningPastFileSizeLimits() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool KeepsRunningPastFileSizeLimits() {
#ifdef SIGXFSZ
    const auto current = std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGXFSZ, current);
    return current == SIG_IGN;
#else
    return true;
#endif
}

} // namespace platform
