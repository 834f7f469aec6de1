#include "platform/TextFile.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool MakeFolderPath(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

} // namespace platform
