#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace testing_support {

// The temporary program folder of this test process (PANELWRIGHT_HOME).
QString ProgramFolder();
// The temporary FIRE root of this test process (PANELWRIGHT_FIRE_ROOT).
QString FireRoot();
// A fresh empty folder under the test process's temporary area.
QString NewTempFolder(const QString& name);
// Whole file contents; empty when missing.
QByteArray ReadAll(const QString& path);
// Writes bytes to a file, creating folders; fails the test on error.
void WriteAll(const QString& path, const QByteArray& bytes);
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

} // namespace testing_support
