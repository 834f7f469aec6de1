#include "support/FileLimits.h"

#include <QFile>

#include <csignal>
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
