#include "support/OwnerCases.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

ScopedUser::ScopedUser(uid_t user, gid_t group, std::vector<gid_t> groups) {
    if (::geteuid() != 0)
        return;
    m_group = ::getegid();
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(static_cast<size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        return;
    // Groups first, while still root; the saved user stays root so the destructor may return.
    if (::setgroups(groups.size(), groups.data()) != 0)
        return;
    if (::setresgid(static_cast<gid_t>(-1), group, static_cast<gid_t>(-1)) != 0 ||
        ::setresuid(static_cast<uid_t>(-1), user, static_cast<uid_t>(-1)) != 0) {
        (void)::setresgid(static_cast<gid_t>(-1), m_group, static_cast<gid_t>(-1));
        (void)::setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_active = true;
}

ScopedUser::~ScopedUser() {
    if (!m_active)
        return;
    if (::setresuid(static_cast<uid_t>(-1), 0, static_cast<uid_t>(-1)) != 0 ||
        ::setresgid(static_cast<gid_t>(-1), m_group, static_cast<gid_t>(-1)) != 0 ||
        ::setgroups(m_groups.size(), m_groups.data()) != 0)
        std::abort(); // a test process left as another user would fail every later test
}

bool CanActAsOtherUsers() {
    const ScopedUser probe(kThirdUser, kThirdUser);
    return probe.Active();
}

void OpenToEveryUser(const QString& folder, mode_t mode) {
    const QString top = QDir(QDir::tempPath()).canonicalPath();
    QString above = QFileInfo(QFileInfo(folder).canonicalFilePath()).absolutePath();
    while (above.startsWith(top + QLatin1Char('/'))) {
        struct stat st {};
        const QByteArray local = QFile::encodeName(above);
        if (::stat(local.constData(), &st) == 0 && st.st_uid == ::geteuid())
            (void)::chmod(local.constData(), (st.st_mode & 07777) | S_IXOTH);
        above = QFileInfo(above).absolutePath();
    }
    (void)::chmod(QFile::encodeName(folder).constData(), mode);
}

QString OwnerOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1:%2 %3")
        .arg(st.st_uid)
        .arg(st.st_gid)
        .arg(QString::number(st.st_mode & 07777, 8));
}

const std::vector<OwnerCase>& OwnerCases() {
    static const std::vector<OwnerCase> kCases = {
        {"root over a filer's 640 file of another group", kFiler, kOffice, 0640, 0, 0, {},
         "41001:41100 640"},
        {"a member of the group over its own 640 file", kFiler, kOffice, 0640, kFiler, kFiler,
         {kOffice}, "41001:41100 640"},
        // The group cannot be kept: it gets no more than every other user had.
        {"an owner outside the file's group over its 640 file", kFiler, kOffice, 0640, kFiler,
         kFiler, {}, "41001:41001 600"},
        {"an owner outside the file's group over its 664 file", kFiler, kOffice, 0664, kFiler,
         kFiler, {}, "41001:41001 644"},
        // A program keeps its setuid bit only with its owner, its setgid bit with its group.
        {"root over a filer's setuid program", kFiler, kFiler, 04755, 0, 0, {},
         "41001:41001 4755"},
        {"an owner outside the group over its setgid program", kFiler, kOffice, 02775, kFiler,
         kFiler, {}, "41001:41001 755"},
        {"root over its own 6755 program", 0, 0, 06755, 0, 0, {}, "0:0 6755"},
    };
    return kCases;
}

QString KeepsOwnerThroughEveryCase(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile, const QString& suffix) {
    if (!CanActAsOtherUsers())
        return QStringLiteral("this process cannot act as another user\n");
    QString failures;
    for (const OwnerCase& c : OwnerCases()) {
        const QString name = QString::fromLatin1(c.name);
        const QString folder = NewTempFolder(area);
        OpenToEveryUser(folder, 0777);
        const QString path = folder + QStringLiteral("/file") + suffix;
        WriteAll(path, "older");
        const QByteArray local = QFile::encodeName(path);
        if (::chown(local.constData(), c.owner, c.group) != 0 ||
            ::chmod(local.constData(), c.mode) != 0) {
            failures += name + QStringLiteral(": the older file could not be laid out\n");
            continue;
        }
        bool wrote = false;
        QString error;
        {
            const ScopedUser as(c.writer, c.writerGroup, c.writerGroups);
            if (c.writer != 0 && !as.Active()) {
                failures += name + QStringLiteral(": could not act as the writer\n");
                continue;
            }
            wrote = write(path, &error);
        }
        const QString owner = OwnerOf(path);
        const QByteArray got = wroteFile ? wroteFile(path) : ReadAll(path);
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        if (!wrote)
            failures += name + QStringLiteral(": the write failed: ") + error + QLatin1Char('\n');
        else if (got != bytes)
            failures += name + QStringLiteral(": the file holds ") +
                        QString::fromLatin1(got.left(40)) + QLatin1Char('\n');
        else if (owner != QLatin1String(c.expected))
            failures += name + QStringLiteral(": ") + owner + QStringLiteral(", not ") +
                        QLatin1String(c.expected) + QLatin1Char('\n');
        else if (left != QStringList{QStringLiteral("file") + suffix})
            failures += name + QStringLiteral(": left ") + left.join(QStringLiteral(", ")) +
                        QLatin1Char('\n');
    }
    return failures;
}

} // namespace testing_support
