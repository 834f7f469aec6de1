#pragma once

#include <QByteArray>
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

} // namespace testing_support
