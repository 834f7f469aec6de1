#include "platform/FileSync.h"

#include "platform/SafeFile.h"

#include <QFileDevice>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace platform {

namespace {

void StartWritingHandle(qintptr handle, qint64 offset, qint64 length) {
#if defined(__linux__)
    if (handle >= 0 && offset >= 0 && length > 0)
        (void)::sync_file_range(static_cast<int>(handle), offset, length, SYNC_FILE_RANGE_WRITE);
#else
    (void)handle;
    (void)offset;
    (void)length;
#endif
}

} // namespace

void StartWritingToDisk(QFileDevice& file, qint64 offset, qint64 length) {
    StartWritingHandle(file.handle(), offset, length);
}

void StartWritingToDisk(QIODevice& device, qint64 offset, qint64 length) {
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        StartWritingHandle(file->handle(), offset, length);
    else if (auto* safe = dynamic_cast<SafeFile*>(&device))
        StartWritingHandle(safe->Handle(), offset, length);
}

} // namespace platform
