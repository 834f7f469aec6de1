#pragma once

#include <QString>

namespace platform {

// Why the system refused to create or write a file, as far as the user can act on it.
enum class FileFailure { Other, DiskFull, FileTooLarge, NoPermission, ReadOnlyDisk, QuotaFull, NoFolder };

// Forgets this thread's last system error, so that one read after a failed call is that call's.
void ClearSystemError();
// The cause of this thread's last failed system call (errno; the last error on Windows).
FileFailure LastFileFailure();
// Sets this thread's system error as a failed call for that cause would: for stand-ins of a
// file that fail on purpose.
void SetSystemError(FileFailure failure);

// The cause of this thread's last failed system call in words (DescribeFileFailure), or empty
// when none failed since ClearSystemError: for a library that reports a failed write without
// its cause.
QString LastFileFailureText();

// The cause in words that follow "could not be saved: " ("the disk is full"); for any other
// cause the system's own text, or a plain one when the system gave none.
QString DescribeFileFailure(FileFailure failure, const QString& systemText);

// A write past the system's file size limit fails with "file too large" instead of ending the
// program with the user's unsaved work (the default on POSIX systems). Called once at start-up.
void KeepRunningPastFileSizeLimits();
// Whether the program keeps running past such a limit.
bool KeepsRunningPastFileSizeLimits();

} // namespace platform
