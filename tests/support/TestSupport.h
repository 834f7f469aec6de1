#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>

namespace testing_support {

// The temporary program folder of this test process (PANELWRIGHT_HOME).
QString ProgramFolder();
// The temporary FIRE root of this test process (PANELWRIGHT_FIRE_ROOT).
QString FireRoot();
// A fresh empty folder under the test process's temporary area.
QString NewTempFolder(const QString& name);
// The argument that has a test program run the test now running, alone: for a test that runs its
// program again.
QString ThisTestAlone();
// Whole file contents; empty when missing.
QByteArray ReadAll(const QString& path);
// Writes bytes to a file, creating folders; fails the test on error.
void WriteAll(const QString& path, const QByteArray& bytes);
// Sets a file's modification time, as a copy that keeps times does; fails the test on error.
void SetModified(const QString& path, const QDateTime& time);
// Writes bytes over a settings file as another program would, the file given a modification time
// it has not had before in this process: a rewrite of the same size within one tick of the file
// system's clock would otherwise pass for the file already read, to Qt and to the profile alike.
void ReplaceSettingsFile(const QString& path, const QByteArray& bytes);
// Waits until the clock of the file's file system has passed its times, so that a stamp taken
// now is one every later change shows in (platform::LaterChangesShow); at once where that clock
// cannot be read. False when the clock did not pass them within a minute.
bool WaitUntilTheClockPasses(const QString& path);
// Copies an output file to $PANELWRIGHT_TEST_ARTIFACTS/<area>/<name> when that is set.
void SaveArtifact(const QString& area, const QString& name, const QString& sourcePath);

// Read and write for the file's owner alone (mode 600): a file a user made private.
inline constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// What a file's owner, group and others may do with it, as "ls -l" shows its mode.
QFileDevice::Permissions FileMode(const QString& path);

// While it lives, the program's profile (its settings file) lies in a fresh folder named after
// `name`, its folder made, so a damaged settings file never reaches another test. Qt reads
// XDG_CONFIG_HOME once in a process, so the folder is given to QSettings itself.
class ScopedProfileFolder {
public:
    explicit ScopedProfileFolder(const QString& name);
    ~ScopedProfileFolder();
    ScopedProfileFolder(const ScopedProfileFolder&) = delete;
    ScopedProfileFolder& operator=(const ScopedProfileFolder&) = delete;
    // The settings file's path.
    const QString& Path() const { return m_path; }

private:
    QString m_restore;
    QString m_path;
};

// The folder of the built program, where the build writes the help pages and sample workbooks.
QString BuiltProgramFolder();
// While it lives, the program folder is the built program's (BuiltProgramFolder) in place of the
// test's temporary one: for tests that open what comes with the program and write nothing.
class ScopedBuiltProgramFolder {
public:
    ScopedBuiltProgramFolder();
    ~ScopedBuiltProgramFolder();
    ScopedBuiltProgramFolder(const ScopedBuiltProgramFolder&) = delete;
    ScopedBuiltProgramFolder& operator=(const ScopedBuiltProgramFolder&) = delete;

private:
    QByteArray m_restore;
};

// January 5, 2023 in each form a filer types a date that the entry takes.
inline constexpr const char* kTypedDates[] = {"1/5/2023", "01/05/23", "1/5/23", "2023-01-05",
                                              "20230105"};

// Amounts as filers type them, a decimal comma among them, and what every output makes of each:
// the copies' text (as typed when it is no amount or one too large for the file) and the twelve
// positions of the electronic file (zeros for either, which the writer reports).
struct TypedAmount {
    const char* typed;
    bool amount;
    const char* shown;
    const char* filed;
    bool fits = true; // an amount the file's 12 positions hold
};
inline constexpr TypedAmount kTypedAmounts[] = {
    {"12,50", false, "12,50", "000000000000"},
    {"1.234,50", false, "1.234,50", "000000000000"},
    {"1,234.50", true, "1234.50", "000000123450"},
    {"12,345,678", true, "12345678.00", "001234567800"},
    {"1,23", false, "1,23", "000000000000"},
    {"(12.00)", true, "-12.00", "-00000001200"},
    {"0,500", false, "0,500", "000000000000"}, // half a dollar written the European way
    {"0,537", false, "0,537", "000000000000"},
    {"9,999,999,999.99", true, "9999999999.99", "999999999999"},
    {"10000000000.00", true, "10000000000.00", "000000000000", false},
    {"123456789012345678901", true, "123456789012345678901", "000000000000", false},
};

// Dates no calendar has, typed whole into a date box, or month, day and year into the three
// boxes of a date kept in parts: no output takes one as a date.
struct ImpossibleDate {
    const char* whole;
    const char* month;
    const char* day;
    const char* year;
};
inline constexpr ImpossibleDate kImpossibleDates[] = {
    {"2/31/2025", "2", "31", "2025"},
    {"4/31/2025", "4", "31", "2025"},
    {"13/40/2023", "13", "40", "2023"},
    {"2/30/2024", "2", "30", "2024"},
};

} // namespace testing_support
