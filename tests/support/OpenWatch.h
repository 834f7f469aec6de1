#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// While it lives, every open of a file in one folder waits until the watch has noted the file's
// mode at that moment, before the opener may read or write a byte (fanotify's permission events;
// they need root). So a test sees the mode a library's temporary has when the library opens it,
// not the mode it has by the time the test looks.
class OpenWatch {
public:
    struct Open {
        QString path;
        unsigned mode; // the permission bits, as "ls -l" shows them
    };

    explicit OpenWatch(const QString& folder);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Why the folder cannot be watched here; empty while it is.
    const QString& Unavailable() const { return m_unavailable; }
    // Stops watching and gives every open seen, in order.
    std::vector<Open> Stop();
    // The opens of a file that was not private (mode 600) at that moment, a line each; empty
    // when there were none.
    static std::string NotPrivate(const std::vector<Open>& opens);

private:
    struct State;
    std::unique_ptr<State> m_state;
    QString m_unavailable;
};

} // namespace testing_support
