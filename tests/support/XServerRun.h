#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace testing_support {

// A command run in an X server of its own (tests/support/with-x-server: Xvfb, 1366 x 768, the US
// international keyboard). The server and the command end with the run however it ends: done,
// stopped at its time limit, killed, or with this process gone. The command is told the time
// its waits must fit in (XWaitLeft).
class XServerRun {
public:
    XServerRun(const QStringList& command, std::chrono::milliseconds limit);
    ~XServerRun();
    XServerRun(const XServerRun&) = delete;
    XServerRun& operator=(const XServerRun&) = delete;

    // Waits for the run to end, until `until` (its time limit unless given). A run still going
    // then is stopped: told to end, and killed where it does not. True when it ended by itself.
    bool Finish();
    bool Finish(QDeadlineTimer until);
    // All the run printed so far, its errors among it.
    QString Said();
    QProcess& Process() { return m_process; }

private:
    QProcess m_process;
    QDeadlineTimer m_limit;
    QByteArray m_said;
};

// This test again, alone, in an X server of its own under Qt's X11 platform, within `limit`;
// fails the test where the run did not pass.
void RunThisTestInAnXServer(std::chrono::milliseconds limit);

// Whether this process runs under Qt's X11 platform.
bool OnX11();

// How long one wait of a command run in an X server may take: a minute at most, and no longer
// than its run has left before its time limit.
int XWaitLeft();

} // namespace testing_support
