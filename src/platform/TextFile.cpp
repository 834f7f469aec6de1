#include "platform/TextFile.h"

#include "platform/FileFailure.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace platform {

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error) {
    SafeFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.Commit())
        return true;
    file.Cancel();
    if (error)
        *error = file.Reason();
    return false;
}

bool ReadFileBytes(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

QByteArray TextModeBytes(const std::string& text) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(text.size() + text.size() / 16 + 2));
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::vector<std::string> TextModeLines(const QByteArray& bytes) {
    std::vector<std::string> lines;
    std::string current;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            continue; // the pair reads as one "\n"
        if (c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

QByteArray JoinLinesCrLf(const std::vector<std::string>& lines) {
    QByteArray out;
    for (const std::string& line : lines) {
        out.append(line.data(), static_cast<qsizetype>(line.size()));
        out.append("\r\n", 2);
    }
    return out;
}

QByteArray JoinLinesLf(const std::vector<std::string>& lines) {
    QByteArray out;
    for (const std::string& line : lines) {
        out.append(line.data(), static_cast<qsizetype>(line.size()));
        out.append('\n');
    }
    return out;
}

bool MakeFolderPath(const QString& path, QString* cause) {
    ClearSystemError();
#ifdef _WIN32
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.exists() ? info.isDir() : QDir().mkpath(path) && QFileInfo(path).isDir())
            return true;
    }
    if (cause)
        *cause = DescribeFileFailure(LastFileFailure(), qt_error_string(-1));
    return false;
#else
    // Each level in turn, so the level the system refused names its own cause; the name as
    // the system reads it, not cleaned as text (a ".." after a link is its target's parent).
    QByteArray full = QFile::encodeName(path);
    if (!full.startsWith('/'))
        full = QFile::encodeName(QDir::currentPath()) + '/' + full;
    while (full.size() > 1 && full.endsWith('/'))
        full.chop(1);
    bool made = !path.isEmpty();
    for (qsizetype end = 1; made && end <= full.size(); ++end) {
        if (end < full.size() && full.at(end) != '/')
            continue;
        const QByteArray level = full.left(end);
        struct stat existing {};
        if (::stat(level.constData(), &existing) == 0) {
            if (!S_ISDIR(existing.st_mode)) {
                errno = ENOTDIR;
                made = false;
            }
            continue;
        }
        made = errno == ENOENT && (::mkdir(level.constData(), 0777) == 0 || errno == EEXIST);
    }
    if (made) {
        // Another process may have put a file where the last level was to be.
        struct stat folder {};
        if (::stat(full.constData(), &folder) == 0) {
            if (S_ISDIR(folder.st_mode))
                return true;
            errno = ENOTDIR;
        }
    }
    if (path.isEmpty())
        errno = ENOENT;
    if (cause) {
        // "Not a directory" says more here than "its folder does not exist".
        const FileFailure failure = errno == ENOTDIR ? FileFailure::Other : LastFileFailure();
        *cause = DescribeFileFailure(failure, qt_error_string(-1));
    }
    return false;
#endif
}

} // namespace platform
