#pragma once

#include <QtGlobal>

#include <optional>

class QFileDevice;
class QString;

namespace platform {

// Which file the system means (a device and a file number: two names of one file give the
// same), with its size and the time its contents last changed, as the system keeps them.
struct FileFacts {
    quint64 device = 0;
    quint64 number = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since 1970, to the system's own precision
    // When anything about the file last changed, its bytes or its times among it: set by the
    // system from its clock, never by a program. 0 where the system keeps no such time.
    qint64 changedNs = 0;
    bool regular = false;  // a plain file, not a device, a pipe or a folder
    friend bool operator==(const FileFacts&, const FileFacts&) = default;
};

// The time a file system gives a change made to a file on it now.
struct FileSystemTime {
    quint64 device = 0;
    qint64 ns = 0; // since 1970
};

// Of the file a name leads to, links followed as opening the name follows them; empty where
// there is none or the system will not say.
std::optional<FileFacts> FactsOfPath(const QString& path);
// Of an open file, whatever its name leads to now.
std::optional<FileFacts> FactsOfOpenFile(const QFileDevice& file);
// The same, of a file open by the system's handle (a file descriptor, or a HANDLE on Windows).
std::optional<FileFacts> FactsOfHandle(qintptr handle);

// The clock of the file system a folder lies on, read from a nameless file made there and gone
// at once. Empty where no such file can be made (a folder the user may not write, FAT, network
// shares, Windows) or the file system may keep another machine's time (one in user space).
std::optional<FileSystemTime> FileSystemNow(const QString& folder);

// Whether every change made to a file after `now` was read gives it facts other than `facts`:
// the clock of its file system had passed both its times, so a change, even one that puts the
// time of its bytes back, moves its change time. Read `now` before `facts`.
bool LaterChangesShow(const FileSystemTime& now, const FileFacts& facts);

} // namespace platform
