// Every test runs Qt offscreen with its own temporary program folder, FIRE root, profile and
// desktop data folder, so no test touches the user's files and no test sees what another test
// of the same process left there: a test program passes run whole, in any order, as it does
// one test at a time.
#ifdef PW_TEST_NO_WIDGETS
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void SetIfUnset(const char* name, const QString& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, QFile::encodeName(value));
}

// Points the program folder, FIRE root, profile and desktop data folder at fresh folders under
// `root`. The profile's folder is also given to QSettings, which reads it once per process.
void UseFreshFolders(const QString& root) {
    for (const char* sub : {"home", "fire", "config", "data"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("PANELWRIGHT_HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("PANELWRIGHT_FIRE_ROOT", QFile::encodeName(root + QStringLiteral("/fire")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, root + QStringLiteral("/config"));
}

// Gives each test its folders of its own and removes them after it.
class FreshFoldersPerTest final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshFoldersPerTest(QString root) : m_root(std::move(root)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        m_case = m_root + QStringLiteral("/case") + QString::number(++m_count);
        UseFreshFolders(m_case);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { QDir(m_case).removeRecursively(); }

private:
    QString m_root;
    QString m_case;
    int m_count = 0;
};

} // namespace

#ifdef PW_LEAK_SUPPRESSIONS
// Built with LeakSanitizer, a test program reports no leak of the system's libraries named in the
// file, and every leak of its own.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" PW_LEAK_SUPPRESSIONS;
}
#endif

#ifdef PW_TEST_SETUP
// A test program that adds to the program's registries (its own forms) names the function that
// does so; it runs before anything reads them.
bool PW_TEST_SETUP();
#endif

int main(int argc, char** argv) {
#ifdef PW_TEST_SETUP
    if (!PW_TEST_SETUP()) {
        std::fputs("The test program's setup was refused.\n", stderr);
        return 2;
    }
#endif
    QTemporaryDir temp;
    if (!temp.isValid())
        return 2;
    const QString root = temp.path();
    for (const char* sub : {"tmp", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Each process gets fresh folders even when the runner set the variables, so tests that
    // run side by side never share files. What is made before the first test (the application
    // object, static tables) sees these.
    UseFreshFolders(root + QStringLiteral("/process"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("PANELWRIGHT_TEST_TMP", QFile::encodeName(root + QStringLiteral("/tmp")));
    SetIfUnset("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    qputenv("LC_ALL", "C");

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFoldersPerTest(root));
    return RUN_ALL_TESTS();
}
