#include "support/OwnerCases.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

#include <fcntl.h>

#include <grp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

const Filer& TheFiler() {
    static const Filer filer = [] {
        if (::geteuid() == 0)
            return Filer{kFiler, kFiler, {kOffice}, kOffice};
        Filer self{::geteuid(), ::getegid(), {}, 0};
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
        if (count > 0 && ::getgroups(count, groups.data()) == count)
            for (const gid_t group : groups)
                if (group != self.group) {
                    self.secondGroup = group;
                    break;
                }
        return self;
    }();
    return filer;
}

QString Filer::Ids() const {
    return QStringLiteral("%1:%2").arg(user).arg(group);
}

ScopedFiler::ScopedFiler()
    : m_as(TheFiler().user, TheFiler().group, TheFiler().groups),
      m_active(m_as.Active() || ::geteuid() == TheFiler().user) {}

bool GiveToTheFiler(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), TheFiler().user, TheFiler().group) == 0;
}

int RunAsASandboxedFiler(const std::function<int()>& test) {
    const pid_t child = ::fork();
    if (child == 0) {
        const Filer& filer = TheFiler();
        // Root becomes the filer wholly first: a user namespace maps only its maker's own ids.
        // Changing them makes the process undumpable, which would hide its maps from it.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 ||
                                 ::setresgid(filer.group, filer.group, filer.group) != 0 ||
                                 ::setresuid(filer.user, filer.user, filer.user) != 0 ||
                                 ::prctl(PR_SET_DUMPABLE, 1) != 0))
            ::_exit(kNoSandbox);
        if (::unshare(CLONE_NEWUSER) != 0)
            ::_exit(kNoSandbox);
        const auto put = [](const char* file, const QByteArray& text) {
            QFile map(QString::fromLatin1(file));
            return map.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                   map.write(text) == text.size();
        };
        (void)put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + QByteArray::number(filer.user) + " 1") ||
            !put("/proc/self/gid_map", "0 " + QByteArray::number(filer.group) + " 1"))
            ::_exit(kNoSandbox);
        ::_exit(test());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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

bool SetAcl(const QString& path, const QStringList& arguments) {
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"), QStringList(arguments) << path);
    return setfacl.waitForFinished(60000) && setfacl.exitStatus() == QProcess::NormalExit &&
           setfacl.exitCode() == 0;
}

QByteArray AclOf(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    QByteArray value(4096, '\0');
    const ssize_t size =
        ::lgetxattr(local.constData(), "system.posix_acl_access", value.data(), value.size());
    return size < 0 ? QByteArray() : value.left(size);
}

const std::vector<OwnerCase>& OwnerCases() {
    // clang-format off
    static const std::vector<OwnerCase> kCases = {
        {"root over a filer's 640 file of another group",
         kFiler, kOffice, 0640, 0, 0, {}, "41001:41100 640"},
        {"a member of the group over its own 640 file",
         kFiler, kOffice, 0640, kFiler, kFiler, {kOffice}, "41001:41100 640"},
        // The group cannot be given to a new file: the file itself is rewritten and keeps it.
        {"an owner outside the file's group over its 640 file",
         kFiler, kOffice, 0640, kFiler, kFiler, {}, "41001:41100 640"},
        {"an owner outside the file's group over its 664 file",
         kFiler, kOffice, 0664, kFiler, kFiler, {}, "41001:41100 664"},
        {"a member of the group over another member's 664 file",
         kFiler, kOffice, 0664, kColleague, kColleague, {kOffice}, "41001:41100 664"},
        // Rewritten in place, a program keeps what the system leaves it: root keeps its bits,
        // anyone else loses a setgid bit of a group they are not in.
        {"root over a filer's setuid program",
         kFiler, kFiler, 04755, 0, 0, {}, "41001:41001 4755"},
        {"an owner outside the group over its setgid program",
         kFiler, kOffice, 02775, kFiler, kFiler, {}, "41001:41100 775"},
        {"root over its own 6755 program",
         0, 0, 06755, 0, 0, {}, "0:0 6755"},
        // Writing these in place is refused, so the write is.
        {"a member of the group over another user's 600 file",
         kFiler, kOffice, 0600, kColleague, kColleague, {kOffice}, kRefused},
        {"an owner over its own 444 file",
         kFiler, kFiler, 0444, kFiler, kFiler, {}, kRefused},
        {"root over a file whose ACL keeps a user out",
         kFiler, kFiler, 0644, 0, 0, {}, "41001:41001 644", "u:41003:---"},
        {"its owner over a file whose ACL keeps a user out",
         kFiler, kFiler, 0644, kFiler, kFiler, {}, "41001:41001 644", "u:41003:---"},
        {"its owner over a private file whose ACL lets a colleague read",
         kFiler, kFiler, 0600, kFiler, kFiler, {}, "41001:41001 640", "u:41002:r--"},
        {"root over a file with two names",
         kFiler, kFiler, 0644, 0, 0, {}, "41001:41001 644", nullptr, true},
        {"its owner over a file with two names",
         kFiler, kOffice, 0640, kFiler, kFiler, {kOffice}, "41001:41100 640", nullptr, true},
        {"a filer's new file in a folder whose default ACL gives others nothing",
         0, 0, 0, kFiler, kFiler, {}, nullptr, nullptr, false, "u::rwx,g::rwx,o::---,u:41002:rw-"},
    };
    // clang-format on
    return kCases;
}

namespace {

// The user an ACL entry "u:<user>:---" keeps out; 0 for none.
uid_t KeptOut(const char* acl) {
    if (!acl)
        return 0;
    for (const QString& entry : QString::fromLatin1(acl).split(QLatin1Char(','))) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 3 && parts[0] == QLatin1String("u") && !parts[1].isEmpty() &&
            parts[2] == QLatin1String("---"))
            return parts[1].toUInt();
    }
    return 0;
}

bool CanRead(uid_t user, const QString& path) {
    const ScopedUser as(user, user);
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0)
        ::close(handle);
    return handle >= 0;
}

// Owner, mode and ACL of what opening a new name in `folder` with mode 0666 makes, as `c`'s
// writer; the file is removed again.
QString NewFileThere(const OwnerCase& c, const QString& folder, QByteArray* acl) {
    const QString path = folder + QStringLiteral("/made by open");
    {
        const ScopedUser as(c.writer, c.writerGroup, c.writerGroups);
        const int handle = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0)
            return QStringLiteral("none");
        ::close(handle);
    }
    const QString made = OwnerOf(path);
    *acl = AclOf(path);
    QFile::remove(path);
    return made;
}

} // namespace

QString KeepsOwnerThroughEveryCase(
    const QString& area, const QByteArray& bytes,
    const std::function<bool(const QString& name, QString* error)>& write,
    const std::function<QByteArray(const QString&)>& wroteFile, const QString& suffix) {
    if (!CanActAsOtherUsers())
        return QStringLiteral("this process cannot act as another user\n");
    QString failures;
    for (const OwnerCase& c : OwnerCases()) {
        const QString name = QString::fromLatin1(c.name);
        const auto fail = [&failures, &name](const QString& what) {
            failures += name + QStringLiteral(": ") + what + QLatin1Char('\n');
        };
        const QString folder = NewTempFolder(area);
        OpenToEveryUser(folder, 0777);
        const QString path = folder + QStringLiteral("/file") + suffix;
        const QString second = folder + QStringLiteral("/second") + suffix;
        QStringList names{QStringLiteral("file") + suffix};
        QString expected = QString::fromLatin1(c.expected ? c.expected : "");
        QByteArray acl;
        if (c.folderDefaultAcl) {
            if (!SetAcl(folder, {QStringLiteral("-d"), QStringLiteral("-m"),
                                 QString::fromLatin1(c.folderDefaultAcl)})) {
                fail(QStringLiteral("setfacl could not give the folder its default ACL"));
                continue;
            }
            expected = NewFileThere(c, folder, &acl);
        } else {
            WriteAll(path, "older");
            const QByteArray local = QFile::encodeName(path);
            if (::chown(local.constData(), c.owner, c.group) != 0 ||
                ::chmod(local.constData(), c.mode) != 0 ||
                (c.acl && !SetAcl(path, {QStringLiteral("-m"), QString::fromLatin1(c.acl)})) ||
                (c.twoNames &&
                 ::link(local.constData(), QFile::encodeName(second).constData()) != 0)) {
                fail(QStringLiteral("the older file could not be laid out"));
                continue;
            }
            acl = AclOf(path);
            if (c.twoNames)
                names << QStringLiteral("second") + suffix;
        }
        const QString before = OwnerOf(path);
        struct stat older {};
        (void)::stat(QFile::encodeName(path).constData(), &older);
        bool wrote = false;
        QString error;
        {
            const ScopedUser as(c.writer, c.writerGroup, c.writerGroups);
            if (c.writer != 0 && !as.Active()) {
                fail(QStringLiteral("could not act as the writer"));
                continue;
            }
            wrote = write(path, &error);
        }
        const QString owner = OwnerOf(path);
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        if (left != names)
            fail(QStringLiteral("left ") + left.join(QStringLiteral(", ")));
        if (expected == QLatin1String(kRefused)) {
            if (wrote)
                fail(QStringLiteral("the write was not refused"));
            else if (!error.contains(QLatin1String("permission denied")))
                fail(QStringLiteral("refused with \"%1\"").arg(error));
            if (ReadAll(path) != "older" || owner != before)
                fail(QStringLiteral("the file changed: ") + owner);
            continue;
        }
        if (!wrote) {
            fail(QStringLiteral("the write failed: ") + error);
            continue;
        }
        for (const QString& each : names) {
            const QString file = folder + QLatin1Char('/') + each;
            const QByteArray got = wroteFile ? wroteFile(file) : ReadAll(file);
            if (got != bytes)
                fail(each + QStringLiteral(" holds ") + QString::fromLatin1(got.left(40)));
        }
        struct stat now {};
        (void)::stat(QFile::encodeName(path).constData(), &now);
        if (c.twoNames && now.st_ino != older.st_ino)
            fail(QStringLiteral("the file was replaced, not written where it is"));
        if (owner != expected)
            fail(owner + QStringLiteral(", not ") + expected);
        if (AclOf(path) != acl)
            fail(QStringLiteral("its ACL changed"));
        if (const uid_t out = KeptOut(c.acl); out != 0 && CanRead(out, path))
            fail(QStringLiteral("the user its ACL keeps out can read it"));
    }
    return failures;
}

} // namespace testing_support
