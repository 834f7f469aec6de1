#include "support/XServerRun.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The time a run's command must end by, as milliseconds since the epoch.
constexpr const char* kDeadlineVariable = "PW_X_RUN_DEADLINE";
// What a run's command is given beyond its waits: its start, its report and its end.
constexpr std::chrono::milliseconds kRunMargin = std::chrono::seconds(20);
// How long a run told to end may take before it is killed.
constexpr int kStopWait = 20000;

} // namespace

XServerRun::XServerRun(const QStringList& command, std::chrono::milliseconds limit)
    : m_limit(limit) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kDeadlineVariable),
               QString::number(QDateTime::currentMSecsSinceEpoch() +
                               std::max<qint64>(0, (limit - kRunMargin).count())));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The run ends with this process, killed or not: the script then ends its server.
    const pid_t parent = getpid();
    m_process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            raise(SIGTERM);
    });
    m_process.start(QStringLiteral(PW_WITH_X_SERVER), command);
}

XServerRun::~XServerRun() {
    if (m_process.state() != QProcess::NotRunning)
        Finish(QDeadlineTimer(0));
}

bool XServerRun::Finish() {
    return Finish(m_limit);
}

bool XServerRun::Finish(QDeadlineTimer until) {
    if (m_process.state() == QProcess::NotRunning)
        return m_process.error() != QProcess::FailedToStart;
    const auto left = [&] { return static_cast<int>(std::max<qint64>(0, until.remainingTime())); };
    if (m_process.waitForFinished(std::max(1, left())))
        return true;
    // Told to end, the script ends its command and its server; a KILL leaves that to their
    // death signal.
    m_process.terminate();
    if (!m_process.waitForFinished(kStopWait)) {
        m_process.kill();
        m_process.waitForFinished(kStopWait);
    }
    return false;
}

QString XServerRun::Said() {
    m_said += m_process.readAll();
    return QString::fromLocal8Bit(m_said);
}

void RunThisTestInAnXServer(std::chrono::milliseconds limit) {
    XServerRun run({QStringLiteral("env"), QStringLiteral("QT_QPA_PLATFORM=xcb"),
                    QCoreApplication::applicationFilePath(), ThisTestAlone()},
                   limit);
    const bool ended = run.Finish();
    const QString said = run.Said();
    if (!ended)
        ADD_FAILURE() << "the run in an X server did not end within its time limit: "
                      << said.toStdString();
    else if (run.Process().exitStatus() != QProcess::NormalExit || run.Process().exitCode() != 0 ||
             !said.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        ADD_FAILURE() << "the run in an X server failed: " << said.toStdString();
}

bool OnX11() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

int XWaitLeft() {
    constexpr qint64 kMost = 60000;
    bool read = false;
    const qint64 deadline = qEnvironmentVariable(kDeadlineVariable).toLongLong(&read);
    if (!read)
        return static_cast<int>(kMost);
    return static_cast<int>(
        std::clamp<qint64>(deadline - QDateTime::currentMSecsSinceEpoch(), 0, kMost));
}

} // namespace testing_support
