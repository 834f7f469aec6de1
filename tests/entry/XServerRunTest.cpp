#include "support/XServerRun.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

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

} // namespace

// A run in an X server of its own leaves neither its server nor its command behind, stopped at
// its time limit (told to end, and killed where it does not) or killed outright, as a QProcess
// destroyed kills it.
TEST(XServerRuns, NeitherTheServerNorTheCommandOutlivesItsRun) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "stopped at its time limit");
        testing_support::XServerRun run({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                         QStringLiteral("echo started; exec sleep 600")},
                                        std::chrono::minutes(4));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return run.Said().contains(QStringLiteral("started")) ||
                       run.Process().state() == QProcess::NotRunning;
            },
            180000));
        // The server, and the command: the shell that said so, or the sleep it became.
        QMap<QString, qint64> children = ChildrenOf(run.Process().processId());
        const qint64 server = children.take(QStringLiteral("Xvfb"));
        ASSERT_TRUE(server && children.size() == 1)
            << run.Said().toStdString() << QStringList(children.keys()).join(u' ').toStdString();
        const qint64 command = children.first();
        ASSERT_FALSE(Ended(server));
        ASSERT_FALSE(Ended(command));
        if (killed) {
            run.Process().kill();
            ASSERT_TRUE(run.Process().waitForFinished(60000));
        } else {
            EXPECT_FALSE(run.Finish(QDeadlineTimer(500)));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(server); }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(command); }, 60000));
    }
}
