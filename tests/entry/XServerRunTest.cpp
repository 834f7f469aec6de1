#include "support/TestSupport.h"
#include "support/XServerRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include <signal.h>
#include <unistd.h>

using testing_support::XServerRun;

namespace {

// The variable that carries a run's deadline to its command.
constexpr const char* kDeadline = "PW_X_RUN_DEADLINE";
// Set, the test that kills a test program holding a run is that program: it starts the run, says
// which processes it has, and waits to be killed.
constexpr const char* kHoldARun = "PW_TEST_HOLD_AN_X_RUN";

// Whether a process has ended: gone, or a zombie no one has reaped yet.
bool Ended(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return ::kill(static_cast<pid_t>(pid), 0) != 0;
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name < 0 || name + 2 >= fields.size() || fields[name + 2] == 'Z' ||
           fields[name + 2] == 'X';
}

// The processes whose parent is `parent`, by their names.
QMap<QString, qint64> ChildrenOf(qint64 parent) {
    QMap<QString, qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray fields = stat.readAll();
        const qsizetype open = fields.indexOf('('), close = fields.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = fields.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1].toLongLong() == parent)
            children.insert(QString::fromLocal8Bit(fields.mid(open + 1, close - open - 1)), pid);
    }
    return children;
}

// The processes of a run whose command says "started" first: its script, its server and its
// command (the shell that said so, or what it became); fails the test where they are not all
// found running.
struct RunProcesses {
    qint64 script = 0, server = 0, command = 0;
};
RunProcesses StartedProcesses(XServerRun& run) {
    if (!QTest::qWaitFor(
            [&] {
                return run.Said().contains(QStringLiteral("started")) ||
                       run.Process().state() == QProcess::NotRunning;
            },
            180000)) {
        ADD_FAILURE() << "the run's command did not start: " << run.Said().toStdString();
        return {};
    }
    RunProcesses processes{run.Process().processId()};
    QMap<QString, qint64> children = ChildrenOf(processes.script);
    processes.server = children.take(QStringLiteral("Xvfb"));
    if (!processes.server || children.size() != 1) {
        ADD_FAILURE() << "not one server and one command: " << run.Said().toStdString()
                      << QStringList(children.keys()).join(u' ').toStdString();
        return {};
    }
    processes.command = children.first();
    for (const qint64 pid : {processes.script, processes.server, processes.command})
        if (Ended(pid)) {
            ADD_FAILURE() << pid << " has ended already: " << run.Said().toStdString();
            return {};
        }
    return processes;
}

// The unix sockets a process holds that have a name in the file system: not an abstract one,
// whose name starts with "@".
QStringList NamedSocketsOf(qint64 pid) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    QSet<QByteArray> held;
    for (const QString& fd :
         QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(fds + u'/' + fd).constData(), target, sizeof target - 1);
        const QByteArray link(target, length > 0 ? length : 0);
        if (link.startsWith("socket:["))
            held.insert(link.mid(8, link.size() - 9));
    }
    QFile unixSockets(QStringLiteral("/proc/net/unix"));
    if (!unixSockets.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/net/unix cannot be read")};
    QStringList named;
    // Num RefCount Protocol Flags Type St Inode Path
    for (const QByteArray& line : unixSockets.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 7 && held.contains(fields[6]) && !fields[7].startsWith('@'))
            named << QString::fromLocal8Bit(fields[7]);
    }
    return named;
}

// While it lives, this process's temporary folder (TMPDIR) is a fresh one, which a run started
// meanwhile takes too.
class ScopedTempFolder {
public:
    ScopedTempFolder()
        : m_path(testing_support::NewTempFolder(QStringLiteral("tmp"))),
          m_before(qgetenv("TMPDIR")), m_was(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(m_path));
    }
    ~ScopedTempFolder() {
        if (m_was)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;
    const QString& Path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_before;
    bool m_was;
};

// A command that says it started, then sleeps; and one that, besides, does not heed a TERM.
const QString kSleeps = QStringLiteral("echo started; exec sleep 600");
const QString kDeafToTerm = QStringLiteral("trap '' TERM; echo started; exec sleep 600");

} // namespace

// A run in an X server of its own leaves neither its server nor its command behind, nor a file
// in the temporary folder, however it ends (its server makes none in /tmp either: it listens
// on no socket with a name):
// - told to end (its time limit reached), the script ends at once, its command killed where it
//   does not heed the TERM;
// - killed outright, as a QProcess destroyed kills it;
// - its script not ending 20 s after it was told to (stopped here), the script is killed.
TEST(XServerRuns, NeitherTheServerNorTheCommandOutlivesItsRun) {
    enum class Ending { ToldToEnd, Killed, Stuck };
    const struct {
        const char* what;
        QString command;
        Ending ending;
    } cases[] = {
        {"told to end", kSleeps, Ending::ToldToEnd},
        {"told to end, its command deaf to a TERM", kDeafToTerm, Ending::ToldToEnd},
        {"killed", kSleeps, Ending::Killed},
        {"killed, its command deaf to a TERM", kDeafToTerm, Ending::Killed},
        {"its script stopped when it is told to end", kSleeps, Ending::Stuck},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedTempFolder temp;
        XServerRun run({QStringLiteral("/bin/sh"), QStringLiteral("-c"), c.command},
                       std::chrono::minutes(4));
        const RunProcesses processes = StartedProcesses(run);
        ASSERT_TRUE(processes.command);
        EXPECT_EQ(NamedSocketsOf(processes.server).join(u' ').toStdString(), "");
        switch (c.ending) {
        case Ending::ToldToEnd:
            EXPECT_FALSE(run.Finish(QDeadlineTimer(500)));
            // The script ended by itself, as told: it was not killed.
            EXPECT_EQ(run.Process().exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.Process().exitCode(), 130) << run.Said().toStdString();
            break;
        case Ending::Killed:
            run.Process().kill();
            ASSERT_TRUE(run.Process().waitForFinished(60000));
            break;
        case Ending::Stuck:
            ASSERT_EQ(::kill(static_cast<pid_t>(processes.script), SIGSTOP), 0);
            EXPECT_FALSE(run.Finish(QDeadlineTimer(500)));
            EXPECT_EQ(run.Process().state(), QProcess::NotRunning);
            EXPECT_EQ(run.Process().exitStatus(), QProcess::CrashExit);
            break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(processes.server); }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(processes.command); }, 60000));
        EXPECT_EQ(QDir(temp.Path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      .join(u' ')
                      .toStdString(),
                  "");
    }
}

// A server that does not start, or gives no display's number, is said, with what it said; the
// run ends there, its command never started.
TEST(XServerRuns, AServerThatDoesNotStartIsSaid) {
    const struct {
        const char* what;
        const char* server; // what the Xvfb found first on the PATH does
        const char* said;
    } servers[] = {
        {"a server that fails", "echo 'no screen for you' >&2; exit 1",
         "with-x-server: Xvfb did not start:\nno screen for you\n"},
        {"a server that gives no number", "echo 'display one' >&3; exec sleep 600",
         "with-x-server: Xvfb gave no display number: display one\n"},
    };
    for (const auto& server : servers) {
        SCOPED_TRACE(server.what);
        const QString bin = testing_support::NewTempFolder(QStringLiteral("bin"));
        testing_support::WriteAll(bin + QStringLiteral("/Xvfb"),
                                  QByteArray("#!/bin/sh\n") + server.server + '\n');
        ASSERT_TRUE(QFile::setPermissions(bin + QStringLiteral("/Xvfb"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        XServerRun run({QStringLiteral("/bin/sh"), QStringLiteral("-c"), kSleeps},
                       std::chrono::minutes(2));
        qputenv("PATH", path);
        EXPECT_TRUE(run.Finish());
        EXPECT_EQ(run.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.Process().exitCode(), 1);
        EXPECT_EQ(run.Said().toStdString(), server.said);
    }
}

// A test program killed outright while a run in an X server is going takes the run's script, its
// server and its command with it.
TEST(XServerRuns, ARunEndsWithTheTestProgramThatStartedIt) {
    if (qEnvironmentVariableIsSet(kHoldARun)) {
        XServerRun run({QStringLiteral("/bin/sh"), QStringLiteral("-c"), kDeafToTerm},
                       std::chrono::minutes(4));
        const RunProcesses processes = StartedProcesses(run);
        ASSERT_TRUE(processes.command);
        std::printf("holding %lld %lld %lld\n", processes.script, processes.server,
                    processes.command);
        std::fflush(stdout);
        QTest::qWait(180000);
        ADD_FAILURE() << "the program holding the run was not killed";
        return;
    }
    // The program killed leaves its own temporary folder: in one that goes with this test.
    const QString temp = testing_support::NewTempFolder(QStringLiteral("tmp"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldARun), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), temp);
    QProcess holder;
    holder.setProcessEnvironment(environment);
    holder.setProcessChannelMode(QProcess::MergedChannels);
    holder.start(QCoreApplication::applicationFilePath(), {testing_support::ThisTestAlone()});
    static const QRegularExpression kHolding(QStringLiteral("holding (\\d+) (\\d+) (\\d+)"));
    QString said;
    QRegularExpressionMatch holding;
    const bool held = QTest::qWaitFor(
        [&] {
            said += QString::fromLocal8Bit(holder.readAll());
            holding = kHolding.match(said);
            return holding.hasMatch() || holder.state() == QProcess::NotRunning;
        },
        200000);
    if (!held || !holding.hasMatch()) {
        holder.kill();
        holder.waitForFinished(60000);
        FAIL() << "the program did not start its run: " << said.toStdString();
    }
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(60000));
    for (const int process : {1, 2, 3}) {
        SCOPED_TRACE(process == 1 ? "the script" : process == 2 ? "the server" : "the command");
        const qint64 pid = holding.captured(process).toLongLong();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(pid); }, 60000));
    }
}

// A run tells its command when its waits must be over, 20 s before its time limit, so that the
// command ends and says why before it is stopped; each wait of the command takes a minute at
// most and no longer than what is left before then.
TEST(XServerRuns, EachWaitOfTheCommandFitsInWhatItsRunHasLeft) {
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    XServerRun run({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"deadline $%1\"").arg(QString::fromLatin1(kDeadline))},
                   std::chrono::seconds(90));
    ASSERT_TRUE(run.Finish()) << run.Said().toStdString();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("deadline (\\d+)")).match(run.Said());
    ASSERT_TRUE(said.hasMatch()) << run.Said().toStdString();
    const qint64 deadline = said.captured(1).toLongLong();
    EXPECT_GE(deadline, before + 70000);
    EXPECT_LE(deadline, after + 70000);

    const auto leftWith = [](std::optional<qint64> deadlineIn) {
        if (deadlineIn)
            qputenv(kDeadline,
                    QByteArray::number(QDateTime::currentMSecsSinceEpoch() + *deadlineIn));
        else
            qunsetenv(kDeadline);
        const int left = testing_support::XWaitLeft();
        qunsetenv(kDeadline);
        return left;
    };
    EXPECT_EQ(leftWith(std::nullopt), 60000);
    EXPECT_EQ(leftWith(600000), 60000);
    const int fiveSeconds = leftWith(5000);
    EXPECT_LE(fiveSeconds, 5000);
    EXPECT_GT(fiveSeconds, 4000);
    EXPECT_EQ(leftWith(-1000), 0);
}
