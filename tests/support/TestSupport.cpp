#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void SaveArtifact(const QString& area, const QString& name, const QString& sourcePath) {
    const QString root = qEnvironmentVariable("PANELWRIGHT_TEST_ARTIFACTS");
    if (root.isEmpty())
        return;
    const QString target = root + QStringLiteral("/") + area + QStringLiteral("/") + name;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(sourcePath, target);
}

} // namespace testing_support
