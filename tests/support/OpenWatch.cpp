#include "support/OpenWatch.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace testing_support {

std::string OpenWatch::NotPrivate(const std::vector<Open>& opens) {
    std::string found;
    for (const Open& open : opens)
        if (open.mode != 0600u)
            found += open.path.toStdString() + " was " + QString::number(open.mode, 8).toStdString() +
                     "\n";
    return found;
}

struct OpenWatch::State {
    int events = -1;
    int stop[2] = {-1, -1};
    std::thread thread;
    std::mutex mutex;
    std::vector<Open> opens;
};

#ifdef __linux__

namespace {

QString PathOf(int fd) {
    char path[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(path, length));
}

} // namespace

OpenWatch::OpenWatch(const QString& folder) : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.events = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
    if (state.events < 0) {
        const int code = errno;
        // Permission events are the superuser's alone.
        m_unavailable = QStringLiteral("%1fanotify: %2")
                            .arg(code == EPERM ? QStringLiteral("needs root: ") : QString(),
                                 QString::fromLocal8Bit(std::strerror(code)));
        return;
    }
    if (::fanotify_mark(state.events, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD,
                        AT_FDCWD, QFile::encodeName(folder).constData()) != 0 ||
        ::pipe2(state.stop, O_CLOEXEC) != 0) {
        m_unavailable = QStringLiteral("fanotify: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    state.thread = std::thread([&state] {
        alignas(fanotify_event_metadata) char buffer[8192];
        for (;;) {
            pollfd waits[2] = {{state.events, POLLIN, 0}, {state.stop[0], POLLIN, 0}};
            if (::poll(waits, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (waits[0].revents & POLLIN) {
                const ssize_t got = ::read(state.events, buffer, sizeof buffer);
                auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
                for (ssize_t left = got; FAN_EVENT_OK(event, left);
                     event = FAN_EVENT_NEXT(event, left)) {
                    if (event->fd < 0)
                        continue;
                    struct stat file {};
                    if (::fstat(event->fd, &file) == 0) {
                        const std::lock_guard<std::mutex> lock(state.mutex);
                        state.opens.push_back({PathOf(event->fd), file.st_mode & 07777u});
                    }
                    // Every opener is let through: the watch only looks.
                    const fanotify_response allow{event->fd, FAN_ALLOW};
                    (void)!::write(state.events, &allow, sizeof allow);
                    ::close(event->fd);
                }
            }
            // Stop only once no opener is left waiting for an answer.
            if ((waits[1].revents & POLLIN) && !(waits[0].revents & POLLIN))
                return;
        }
    });
}

OpenWatch::~OpenWatch() {
    Stop();
}

std::vector<OpenWatch::Open> OpenWatch::Stop() {
    State& state = *m_state;
    if (state.thread.joinable()) {
        (void)!::write(state.stop[1], "x", 1);
        state.thread.join();
    }
    for (int* fd : {&state.events, &state.stop[0], &state.stop[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.opens;
}

#else

OpenWatch::OpenWatch(const QString&)
    : m_state(std::make_unique<State>()),
      m_unavailable(QStringLiteral("opens can be watched on Linux only")) {}
OpenWatch::~OpenWatch() = default;
std::vector<OpenWatch::Open> OpenWatch::Stop() {
    return {};
}

#endif

} // namespace testing_support
