// The program starts whatever its settings file holds.
#include "app/MainFrm.h"
#include "app/Panelwright.h"
#include "platform/Profile.h"
#include "platform/Ui.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::ReplaceSettingsFile;
using testing_support::WriteAll;

namespace {

const QString kProfileRegressions = QStringLiteral(PW_TEN_REGRESSIONS "/../profile");

// The profile in a folder of the test's own, so that no other test meets the damaged files.
class DamagedProfileStart : public testing::Test {
protected:
    testing_support::ScopedProfileFolder folder{QStringLiteral("start-profile")};
    const QString path = folder.Path();
};

} // namespace

// Each damaged settings file the fuzz replay keeps (lists nested 30,000 deep, which once stopped
// every start, among them) in place of the profile: the main window is made and shown, and the
// recent files kept before the damage still read.
TEST_F(DamagedProfileStart, TheMainWindowShows) {
    platform::ScopedRecordingUi ui;
    const QFileInfoList files = QDir(kProfileRegressions).entryInfoList(QDir::Files);
    ASSERT_GE(files.size(), 5);
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        // The recent files first: an open quote in the damage takes the rest of the file.
        ReplaceSettingsFile(path, "[Recent%20File%20List]\nFile1=/home/jo/Documents/a.ten\n" +
                                      ReadAll(file.filePath()));
        CPanelwrightApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("panelwright")}));
        ASSERT_NE(app.GetMainFrame(), nullptr);
        EXPECT_TRUE(app.GetMainFrame()->isVisible());
        EXPECT_EQ(app.GetRecentFiles(), QStringList{QStringLiteral("/home/jo/Documents/a.ten")});
        app.ExitInstance();
    }
    EXPECT_TRUE(ui->messages.isEmpty());
}
