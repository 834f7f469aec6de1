#include "support/LinkCases.h"

#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace testing_support {

namespace {

bool Link(const QString& root, const QString& link, const QString& target) {
    return QFile::link(target, root + QLatin1Char('/') + link);
}

QString Loop(const QString& root, const QString& suffix, int links) {
    for (int i = 0; i < links; ++i) {
        Link(root, QStringLiteral("l") + QString::number(i) + suffix,
             QStringLiteral("l") + QString::number((i + 1) % links) + suffix);
    }
    return root + QStringLiteral("/l0") + suffix;
}

} // namespace

const std::vector<LinkCase>& LinkCases() {
    static const std::vector<LinkCase> kCases = {
        // The link's "../target" is taken from the folder it really lies in, y/real, not from
        // x/dirlink as its name reads.
        {"a relative link in a folder reached through a link",
         [](const QString& root, const QString& suffix) -> QString {
             QDir(root).mkpath(QStringLiteral("x"));
             QDir(root).mkpath(QStringLiteral("y/real"));
             WriteAll(root + QStringLiteral("/y/target") + suffix, "older");
             Link(root, QStringLiteral("x/dirlink"), QStringLiteral("../y/real"));
             Link(root, QStringLiteral("y/real/f") + suffix, QStringLiteral("../target") + suffix);
             return root + QStringLiteral("/x/dirlink/f") + suffix;
         },
         "y/target"},
        {"a loop of two links", [](const QString& root, const QString& suffix) -> QString {
             return Loop(root, suffix, 2);
         }, ""},
        {"a loop of three links", [](const QString& root, const QString& suffix) -> QString {
             return Loop(root, suffix, 3);
         }, ""},
    };
    return kCases;
}

QStringList TreeOf(const QString& root) {
    QStringList tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString entry = QDir(root).relativeFilePath(path);
        if (info.isSymLink()) {
            char target[4096];
            const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target,
                                              sizeof target);
            entry += QStringLiteral(" -> ") +
                     QString::fromLocal8Bit(target, length < 0 ? 0 : length);
        } else if (info.isFile())
            entry += QStringLiteral(" = ") +
                     QString::fromLatin1(
                         QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Md5)
                             .toHex()
                             .left(12));
        tree << entry;
    }
    tree.sort();
    return tree;
}

namespace {

QString CheckWriteThrough(const LinkCase& link, const QString& root, const QString& suffix,
                          const QStringList& before, bool wrote, const QString& error,
                          const QByteArray& bytes,
                          const std::function<QByteArray(const QString&)>& wroteFile) {
    const QString name = QString::fromLatin1(link.name);
    const QString opens = QLatin1String(link.opens) + suffix;
    const QStringList after = TreeOf(root);
    if (QString::fromLatin1(link.opens).isEmpty()) {
        if (wrote)
            return name + QStringLiteral(": the write said it succeeded");
        if (!error.contains(QLatin1String(kLinkLoop)))
            return name + QStringLiteral(": refused with \"") + error + QStringLiteral("\"");
        if (after != before)
            return name + QStringLiteral(": the tree changed: ") + after.join(QStringLiteral(", "));
        return {};
    }
    if (!wrote)
        return name + QStringLiteral(": the write failed: ") + error;
    const QString opened = root + QLatin1Char('/') + opens;
    const QByteArray got = wroteFile ? wroteFile(opened) : ReadAll(opened);
    if (got != bytes)
        return name + QStringLiteral(": the file the name opens holds ") +
               QString::fromLatin1(got.left(40)) + QStringLiteral("; the tree: ") +
               after.join(QStringLiteral(", "));
    // Nothing but that file changed: every link stays, no file appears elsewhere.
    QStringList expected;
    for (const QString& entry : before)
        if (!entry.startsWith(opens + QStringLiteral(" = ")))
            expected << entry;
    QStringList others;
    for (const QString& entry : after)
        if (!entry.startsWith(opens + QStringLiteral(" = ")))
            others << entry;
    if (others != expected)
        return name + QStringLiteral(": the tree changed: ") + after.join(QStringLiteral(", "));
    return {};
}

} // namespace

QString WriteThroughEveryLink(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile, const QString& suffix) {
    QString failures;
    for (const LinkCase& link : LinkCases()) {
        const QString root = NewTempFolder(area);
        const QString name = link.lay(root, suffix);
        const QStringList before = TreeOf(root);
        QString error;
        const bool wrote = write(name, &error);
        const QString failure =
            CheckWriteThrough(link, root, suffix, before, wrote, error, bytes, wroteFile);
        if (!failure.isEmpty())
            failures += failure + QLatin1Char('\n');
    }
    return failures;
}

} // namespace testing_support
