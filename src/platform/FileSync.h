#pragma once

#include <QtGlobal>

class QFileDevice;
class QIODevice;

namespace platform {

// Asks the system to start putting the given bytes of an open file on disk now, without
// waiting for it: a large file written this way as it goes leaves its final flush to disk
// little to do. Only a hint; without effect where the system has no such request.
void StartWritingToDisk(QFileDevice& file, qint64 offset, qint64 length);
// The same for a device that is a file (a QFileDevice or a SafeFile); nothing for any other.
void StartWritingToDisk(QIODevice& device, qint64 offset, qint64 length);

} // namespace platform
