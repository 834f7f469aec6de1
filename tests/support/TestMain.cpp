// Every test process runs Qt offscreen with its own temporary program folder, FIRE root,
// profile and desktop data folder, so no test touches the user's files.
#ifdef PW_TEST_NO_WIDGETS
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void SetIfUnset(const char* name, const QString& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, QFile::encodeName(value));
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temp;
    if (!temp.isValid())
        return 2;
    const QString root = temp.path();
    for (const char* sub : {"home", "fire", "config", "data", "tmp", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Each process gets fresh folders even when the runner set the variables, so tests that
    // run side by side never share files.
    qputenv("PANELWRIGHT_HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("PANELWRIGHT_FIRE_ROOT", QFile::encodeName(root + QStringLiteral("/fire")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("PANELWRIGHT_TEST_TMP", QFile::encodeName(root + QStringLiteral("/tmp")));
    SetIfUnset("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    qputenv("LC_ALL", "C");

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
