#include "TestSupport.h"

#include "platform/FileIdentity.h"
#include "platform/Profile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace testing_support {

QString ProgramFolder() { return qEnvironmentVariable("PANELWRIGHT_HOME"); }
QString FireRoot() { return qEnvironmentVariable("PANELWRIGHT_FIRE_ROOT"); }

QString NewTempFolder(const QString& name) {
    const QString base = qEnvironmentVariable("PANELWRIGHT_TEST_TMP");
    QString path = base + QStringLiteral("/") + name;
    int n = 1;
    while (QFileInfo::exists(path))
        path = base + QStringLiteral("/") + name + QString::number(++n);
    QDir().mkpath(path);
    return path;
}

QString ThisTestAlone() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("--gtest_filter=%1.%2")
        .arg(QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime)) << path.toStdString();
}

void ReplaceSettingsFile(const QString& path, const QByteArray& bytes) {
    WriteAll(path, bytes);
    static const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-1);
    static int replaced = 0;
    SetModified(path, first.addSecs(++replaced));
}

bool WaitUntilTheClockPasses(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QDeadlineTimer deadline(60 * 1000);
    while (!deadline.hasExpired()) {
        const std::optional<platform::FileSystemTime> now = platform::FileSystemNow(folder);
        const std::optional<platform::FileFacts> facts = platform::FactsOfPath(path);
        if (!now || !facts || platform::LaterChangesShow(*now, *facts))
            return true;
        QThread::msleep(1);
    }
    return false;
}

void SaveArtifact(const QString& area, const QString& name, const QString& sourcePath) {
    const QString root = qEnvironmentVariable("PANELWRIGHT_TEST_ARTIFACTS");
    if (root.isEmpty())
        return;
    const QString target = root + QStringLiteral("/") + area + QStringLiteral("/") + name;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(sourcePath, target);
}

QFileDevice::Permissions FileMode(const QString& path) {
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

ScopedProfileFolder::ScopedProfileFolder(const QString& name)
    : m_restore(QFileInfo(QFileInfo(platform::OpenProfile()->fileName()).absolutePath())
                    .absolutePath()) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, NewTempFolder(name));
    m_path = platform::OpenProfile()->fileName();
    EXPECT_TRUE(QDir().mkpath(QFileInfo(m_path).absolutePath()));
}

ScopedProfileFolder::~ScopedProfileFolder() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_restore);
}

QString BuiltProgramFolder() {
    return QStringLiteral(PW_PROGRAM_DIR);
}

ScopedBuiltProgramFolder::ScopedBuiltProgramFolder()
    : m_restore(qgetenv("PANELWRIGHT_HOME")) {
    qputenv("PANELWRIGHT_HOME", QFile::encodeName(BuiltProgramFolder()));
}

ScopedBuiltProgramFolder::~ScopedBuiltProgramFolder() {
    qputenv("PANELWRIGHT_HOME", m_restore);
}

} // namespace testing_support
