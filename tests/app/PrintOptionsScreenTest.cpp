// Print Options of every form opened on a small screen (this test program runs on offscreen
// screens of 1024 x 768 and 1366 x 768), as the program opens it over its main window: the
// dialog inside the screen and every "Select Copy" entry whole, with nothing to scroll.
#include "dialogkit/DialogPlacement.h"
#include "document/PanelwrightDoc.h"
#include "formdefs/FormDefinition.h"
#include "platform/Ui.h"
#include "printoptions/PrintTableDlg.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// What the user sees of a dialog, kept with the test's artifacts when they are asked for.
void SaveGrab(QWidget* dialog, const QString& form, const QSize& screen) {
    if (qEnvironmentVariableIsEmpty("PANELWRIGHT_TEST_ARTIFACTS"))
        return;
    const QString name = QStringLiteral("%1-print-options-%2x%3.png")
                             .arg(form)
                             .arg(screen.width())
                             .arg(screen.height());
    const QString path =
        QDir(testing_support::NewTempFolder(QStringLiteral("grabs"))).filePath(name);
    if (dialog->grab().save(path))
        testing_support::SaveArtifact(QStringLiteral("ui"), name, path);
}

TEST(PrintOptionsOnASmallScreen, EverySelectCopyEntryShowsWholeWithoutScrolling) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen->geometry().size();
    ASSERT_TRUE(screenSize == QSize(1024, 768) || screenSize == QSize(1366, 768))
        << "runs on a 1024 x 768 or 1366 x 768 screen";
    InstallDialogPlacement(QApplication::instance());
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    const QRect area = screen->availableGeometry();
    QMainWindow frame;
    frame.setGeometry(area.adjusted(10, 40, -10, -10));
    frame.show();
    QApplication::processEvents();

    int forms = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->printOptions)
            continue;
        ++forms;
        const std::string name = def->info.longName;
        SCOPED_TRACE(name);
        std::unique_ptr<CPrintTableDlg> dialog =
            CreatePrintTableDialog(def->printOptions->printForm, &frame, QStringLiteral("B"));
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QApplication::processEvents();

        // A desktop's border and title bar about the dialog, inside the screen.
        const QRect outer = dialog->geometry().adjusted(-8, -31, 8, 8);
        EXPECT_TRUE(area.contains(outer))
            << name << ": frame " << Describe(outer) << " outside the screen's " << Describe(area);
        QListWidget* list = dialog->CopyList();
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->count(), static_cast<int>(def->printOptions->rows.size()));
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << name << ": a scroll bar shows";
        EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << name << ": a scroll bar shows";
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << name << ": the list scrolls";
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << name << ": the list scrolls";

        // Each entry in sight, its text within its row: the item view draws it a focus frame's
        // margin and a pixel in from either end.
        const QRect shown = list->viewport()->rect();
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QRect row = list->visualItemRect(item);
            const int needs = metrics.horizontalAdvance(item->text()) + 2 * margin;
            EXPECT_TRUE(shown.contains(row))
                << name << ": \"" << item->text().toStdString() << "\" at " << Describe(row)
                << " in " << Describe(shown);
            EXPECT_LE(needs, std::min(row.width(), shown.width()))
                << name << ": \"" << item->text().toStdString() << "\" needs " << needs
                << " pixels in " << std::min(row.width(), shown.width());
        }
        SaveGrab(dialog.get(), QString::fromLatin1(def->info.longName), screenSize);
        dialog->reject();
    }
    EXPECT_GT(forms, 10);
    SetCurrentDocument(nullptr);
}

} // namespace
