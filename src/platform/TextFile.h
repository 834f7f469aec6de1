#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace platform {

// Writes the bytes over the file at the path through a SafeFile: a failed write, flush to disk
// or close leaves the previous file as it was. On failure returns false and, when asked, the
// cause in words that follow "could not be written: " (SafeFile::Reason).
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole file; false when it cannot be opened.
bool ReadFileBytes(const QString& path, QByteArray* bytes);

// What a text-mode write on Windows puts on disk: every "\n" becomes CR LF (so a line that
// already ends in "\r\n" ends in CR CR LF).
QByteArray TextModeBytes(const std::string& text);

// Lines as a text-mode reader sees them: CR LF pairs read as one line end and every other
// byte is kept, so a line stored with CR CR LF keeps one CR. A final line without a line end
// counts; the empty file has no lines.
std::vector<std::string> TextModeLines(const QByteArray& bytes);

// Lines joined with CR LF after each (the settings and note files) or LF after each
// ("settings.ini").
QByteArray JoinLinesCrLf(const std::vector<std::string>& lines);
QByteArray JoinLinesLf(const std::vector<std::string>& lines);

// Creates the folder and every missing parent; true when it exists afterwards. Otherwise, when
// asked, the system's cause in words that follow "could not be created: " ("too many levels of
// symbolic links", "the disk is read-only").
bool MakeFolderPath(const QString& path, QString* cause = nullptr);

} // namespace platform
