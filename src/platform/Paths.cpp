#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>

namespace platform {

QString ExecutablePath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalFilePath() : QString();
}

QString ProgramFolder() {
    const QString home = qEnvironmentVariable("PANELWRIGHT_HOME");
    if (!home.isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(home));
    const QString exe = ExecutablePath();
    if (exe.isEmpty())
        return QString();
    return QDir::toNativeSeparators(QFileInfo(exe).absolutePath());
}

QString HelpFolder() {
    const QString exe = ExecutablePath();
    if (exe.isEmpty())
        return QString();
    const QString beside =
        JoinPath(QDir::toNativeSeparators(QFileInfo(exe).absolutePath()), QStringLiteral("help"));
#ifdef PW_BUILD_DIR
    // Only a program of the build tree may fall back on the build's pages: an installed one
    // without its own must not show those of a build that happens to be on the machine.
    const QString buildTree = QFileInfo(QStringLiteral(PW_BUILD_DIR)).canonicalFilePath();
    const QString built = JoinPath(QStringLiteral(PW_BUILD_DIR), QStringLiteral("help"));
    const QString self = QFileInfo(exe).canonicalFilePath();
    const bool ofBuildTree = !buildTree.isEmpty() && self.startsWith(buildTree + QLatin1Char('/'));
    if (ofBuildTree && !QFileInfo(beside).isDir() && QFileInfo(built).isDir())
        return QDir::toNativeSeparators(QDir::cleanPath(built));
#endif
    return beside;
}

QString FireRootPath() {
    const QString root = qEnvironmentVariable("PANELWRIGHT_FIRE_ROOT");
    if (!root.isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(root));
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\FIRE");
#else
    return JoinPath(QDir::homePath(), QStringLiteral("FIRE"));
#endif
}

QString PathSeparator() { return QString(QDir::separator()); }

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    QString result = folder;
    const QChar sep = QDir::separator();
    if (!result.endsWith(sep) && !result.endsWith(QLatin1Char('/')))
        result += sep;
    QString tail = name;
    while (tail.startsWith(sep) || tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return result + tail;
}

QString SafeFileName(const QString& name) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            result += QLatin1Char(' ');
        else
            result += c;
    }
    result = result.trimmed();
    // A name that starts with a dot is hidden by file managers, and one of dots only is no
    // file's: the dots it starts with become one "_", as does an empty name.
    qsizetype dots = 0;
    while (dots < result.size() && result[dots] == QLatin1Char('.'))
        ++dots;
    if (dots > 0 || result.isEmpty())
        result.replace(0, dots, QStringLiteral("_"));
    return result;
}

QString ShortSafeFileName(const QString& name, int maxChars) {
    QString safe = SafeFileName(name);
    // UTF-8 may take up to three bytes a character of the Windows-1252 range
    if (safe.size() <= maxChars && safe.toUtf8().size() <= maxChars * 3)
        return safe;
    std::uint32_t hash = 2166136261u; // FNV-1a, stable across runs and platforms
    for (const char c : safe.toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const QString tag = QStringLiteral("~%1").arg(hash, 8, 16, QLatin1Char('0'));
    QString cut = safe.left(std::max(1, maxChars - static_cast<int>(tag.size())));
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut.trimmed() + tag;
}

} // namespace platform
