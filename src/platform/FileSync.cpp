#include "platform/FileSync.h"

#include <QFileDevice>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace platform {

void StartWritingToDisk(QFileDevice& file, qint64 offset, qint64 length) {
#if defined(__linux__)
    const int handle = file.handle();
    if (handle >= 0 && offset >= 0 && length > 0)
        (void)::sync_file_range(handle, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
    (void)offset;
    (void)length;
#endif
}

} // namespace platform
