#include "support/LinkCases.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace testing_support {

namespace {

bool Link(const QString& root, const char* link, const char* target) {
    return QFile::link(QString::fromLatin1(target), root + QLatin1Char('/') + QLatin1String(link));
}

QString Loop(const QString& root, int links) {
    for (int i = 0; i < links; ++i) {
        const QByteArray from = "l" + QByteArray::number(i);
        const QByteArray to = "l" + QByteArray::number((i + 1) % links);
        Link(root, from.constData(), to.constData());
    }
    return root + QStringLiteral("/l0");
}

} // namespace

const std::vector<LinkCase>& LinkCases() {
    static const std::vector<LinkCase> kCases = {
        // The link's "../target" is taken from the folder it really lies in, y/real, not from
        // x/dirlink as its name reads.
        {"a relative link in a folder reached through a link",
         [](const QString& root) -> QString {
             QDir(root).mkpath(QStringLiteral("x"));
             QDir(root).mkpath(QStringLiteral("y/real"));
             WriteAll(root + QStringLiteral("/y/target"), "older");
             Link(root, "x/dirlink", "../y/real");
             Link(root, "y/real/f", "../target");
             return root + QStringLiteral("/x/dirlink/f");
         },
         "y/target"},
        {"a loop of two links", [](const QString& root) -> QString { return Loop(root, 2); }, ""},
        {"a loop of three links", [](const QString& root) -> QString { return Loop(root, 3); }, ""},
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
            entry += QStringLiteral(" = ") + QString::fromLatin1(ReadAll(path).toHex());
        tree << entry;
    }
    tree.sort();
    return tree;
}

QString CheckWriteThrough(const LinkCase& link, const QString& root, const QStringList& before,
                          bool wrote, const QString& error, const QByteArray& bytes,
                          const std::function<QByteArray(const QString&)>& wroteFile) {
    const QString name = QString::fromLatin1(link.name);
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
    const QString opened = root + QLatin1Char('/') + QLatin1String(link.opens);
    const QByteArray got = wroteFile ? wroteFile(opened) : ReadAll(opened);
    if (got != bytes)
        return name + QStringLiteral(": the file the name opens holds ") +
               QString::fromLatin1(got.left(40)) + QStringLiteral("; the tree: ") +
               after.join(QStringLiteral(", "));
    // Nothing but that file changed: every link stays, no file appears elsewhere.
    QStringList expected;
    for (const QString& entry : before)
        if (!entry.startsWith(QLatin1String(link.opens) + QStringLiteral(" = ")))
            expected << entry;
    QStringList others;
    for (const QString& entry : after)
        if (!entry.startsWith(QLatin1String(link.opens) + QStringLiteral(" = ")))
            others << entry;
    if (others != expected)
        return name + QStringLiteral(": the tree changed: ") + after.join(QStringLiteral(", "));
    return {};
}

QString WriteThroughEveryLink(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile) {
    QString failures;
    for (const LinkCase& link : LinkCases()) {
        const QString root = NewTempFolder(area);
        const QString name = link.lay(root);
        const QStringList before = TreeOf(root);
        QString error;
        const bool wrote = write(name, &error);
        const QString failure =
            CheckWriteThrough(link, root, before, wrote, error, bytes, wroteFile);
        if (!failure.isEmpty())
            failures += failure + QLatin1Char('\n');
    }
    return failures;
}

} // namespace testing_support
