#include "support/FileLimits.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif
#ifdef __linux__
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testing_support {

ScopedFileSizeLimit::ScopedFileSizeLimit(std::uint64_t bytes) {
#if !defined(_WIN32) && defined(SIGXFSZ)
    struct rlimit old {};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        std::signal(SIGXFSZ, m_oldSignal);
        return;
    }
    m_active = true;
#else
    (void)bytes;
#endif
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
#if !defined(_WIN32) && defined(SIGXFSZ)
    if (!m_active)
        return;
    struct rlimit old {};
    old.rlim_cur = static_cast<rlim_t>(m_oldCurrent);
    old.rlim_max = static_cast<rlim_t>(m_oldMaximum);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldSignal);
#endif
}

int RunOnASmallDisk(const QString& disk, const std::function<int(const QString& disk)>& test) {
#ifdef __linux__
    const pid_t child = fork();
    if (child == 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        // The superuser mounts in a namespace of its own; anyone else in a user namespace.
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                _exit(kNoSmallDisk);
            const auto put = [](const char* file, const std::string& text) {
                const int fd = open(file, O_WRONLY);
                const bool ok = fd >= 0 && write(fd, text.data(), text.size()) ==
                                               static_cast<ssize_t>(text.size());
                if (fd >= 0)
                    close(fd);
                return ok;
            };
            put("/proc/self/setgroups", "deny");
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                _exit(kNoSmallDisk);
        }
        // Mounts made here stay here.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(kNoSmallDisk);
        _exit(test(disk));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
#else
    (void)disk;
    (void)test;
    return kNoSmallDisk;
#endif
}

#ifdef __linux__
namespace {

// Runs a command of the system's with its output dropped; true when it ended well.
bool RunQuietly(const QByteArray& command) {
    const QByteArray quiet = command + " >/dev/null 2>&1";
    return std::system(quiet.constData()) == 0;
}

// Sets the child up as `surroundings` has it; false, with why, where it cannot.
bool SetUp(Surroundings surroundings, const QByteArray& folder, std::string* why) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = "needs root: no mount namespace of its own can be had here";
        return false;
    }
    if (surroundings == Surroundings::WithoutProc) {
        if (mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") != 0 || access("/proc/self/fd", F_OK) == 0) {
            *why = "/proc could not be hidden";
            return false;
        }
        return true;
    }
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        *why = "there is no /dev/fuse here";
        return false;
    }
    if (!RunQuietly("command -v fusefat") || !RunQuietly("command -v mkfs.fat")) {
        *why = "fusefat or mkfs.fat is not installed (scripts/setup installs them)";
        return false;
    }
    const QByteArray image = folder + ".img";
    if (!RunQuietly(QByteArray("truncate -s 8M '") + image + "' && mkfs.fat '" + image + "'") ||
        !RunQuietly(QByteArray("fusefat -o rw+ '") + image + "' '" + folder + "'")) {
        *why = "a FAT image could not be mounted through fusefat";
        return false;
    }
    return true;
}

} // namespace
#endif

QString RunInChild(Surroundings surroundings, const QString& folder,
                   const std::function<QString(const QString& folder)>& test, QString* unavailable) {
#ifdef __linux__
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        *unavailable = QStringLiteral("no pipe to a child");
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const QByteArray local = QFile::encodeName(folder);
        std::string why;
        std::string text;
        int result = 0;
        if (SetUp(surroundings, local, &why)) {
            text = test(folder).toStdString();
            if (surroundings == Surroundings::OnFat)
                RunQuietly(QByteArray("fusermount -u '") + local + "'");
        } else {
            text = why;
            result = kNoSmallDisk;
        }
        for (size_t done = 0; done < text.size();) {
            const ssize_t put = write(channel[1], text.data() + done, text.size() - done);
            if (put <= 0)
                break;
            done += static_cast<size_t>(put);
        }
        _exit(result);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return QStringLiteral("the child did not end normally\n");
    if (WEXITSTATUS(status) == kNoSmallDisk) {
        *unavailable = QString::fromStdString(text);
        return {};
    }
    return QString::fromStdString(text);
#else
    (void)surroundings;
    (void)folder;
    (void)test;
    *unavailable = QStringLiteral("only Linux can set it up");
    return {};
#endif
}

bool FillDisk(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'f');
    qint64 written = 0;
    while (filler.write(block) == block.size())
        written += block.size();
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1)
        ++written;
    return written > 0;
}

} // namespace testing_support
