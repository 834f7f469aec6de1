#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#define PW_LEAKS_REPORTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_LEAKS_REPORTED 1
#endif
#endif

namespace {

// Set, the test is the program that leaks.
constexpr const char* kLeak = "PW_TEST_LEAK";

// Memory taken and lost by the program itself.
void Lose() {
    static std::array<char, 4096>* volatile lost;
    lost = new std::array<char, 4096>;
    lost = nullptr;
}

} // namespace

// Built with LeakSanitizer, a test program passes over the leaks of the system's libraries that
// its suppressions name, and still reports a leak of its own.
TEST(LeakReports, ALeakOfTheProgramsOwnIsReported) {
#ifndef PW_LEAKS_REPORTED
    GTEST_SKIP() << "built without LeakSanitizer";
#else
    if (qEnvironmentVariableIsSet(kLeak)) {
        Lose();
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLeak), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {testing_support::ThisTestAlone()});
    ASSERT_TRUE(run.waitForFinished(120000));
    const std::string said = QString::fromLocal8Bit(run.readAll()).toStdString();
    EXPECT_NE(run.exitCode(), 0) << said;
    EXPECT_NE(said.find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos) << said;
    EXPECT_NE(said.find("Direct leak of 4096 byte(s) in 1 object(s)"), std::string::npos) << said;
#endif
}
