#pragma once

#include <QString>

// Whether an electronic file passed the review of the run that wrote it, the writer's own
// findings included. The file alone no longer shows them (a value the writer refused is filed as
// zeros that read as any other), so the outcome is kept beside the program, one record a file,
// with the file's size, time and digest as written. A file without a record, or changed since it
// was written, is not known to have passed.

// Keeps the outcome of the review of the file just written at `path`. False when the record
// could not be written; the file is then not known to have passed.
bool RecordFireFileReview(const QString& path, bool passed);

// True only when the file's record says its writing run passed the review and the file is still
// the one that run wrote.
bool FireFilePassedItsReview(const QString& path);
// True only when the file's record says its writing run found errors and the file is still the
// one that run wrote.
bool FireFileFailedItsReview(const QString& path);
// True when a record says this program wrote a file at `path`, whether or not the file has been
// changed since.
bool FireFileWrittenByThisProgram(const QString& path);
