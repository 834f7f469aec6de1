// Every dialog of the program opened on a small screen (this test program runs on offscreen
// screens of 1024 x 768 and 1366 x 768): its frame, title bar included, and every button lie
// inside the screen's available area, and one larger than the area shows its contents in a
// scroll area instead of hiding its buttons.
//
// The offscreen platform gives a frame of 2 pixels a side; a frame is measured with at least a
// desktop's border and title bar (8 pixels a side, 31 on top).
#include "DialogCases.h"
#include "app/InstallViews.h"
#include "app/MainFrm.h"
#include "dialogkit/DialogPlacement.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "entry/RecordPopup.h"
#include "forms/RecordView.h"
#include "fire/wizard/FireWizards.h"
#include "forms/ModalRunner.h"
#include "forms/TinMatchingDlg.h"
#include "import/ImportDlg.h"
#include "import/XlBook.h"
#include "dialogkit/BaseDialog.h"
#include "formview/FormOptions.h"
#include "platform/QtUi.h"
#include "platform/Ui.h"
#include "entry/RecordLayout.h"
#include "support/TestSupport.h"
#include "support/WheelTurns.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QToolTip>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace dialog_cases;

TEST(DialogsOnASmallScreen, EveryDialogOpensInsideTheScreen) {
    InstallDialogFilters();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen->geometry().size();
    ASSERT_TRUE(screenSize == QSize(1024, 768) || screenSize == QSize(1366, 768))
        << "runs on a 1024 x 768 or 1366 x 768 screen";
    const QString sizeName =
        QStringLiteral("%1x%2").arg(screenSize.width()).arg(screenSize.height());
    const QRect area = screen->availableGeometry();
    const QString grabs = testing_support::NewTempFolder(QStringLiteral("ui"));
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    frame.setGeometry(area.adjusted(10, 40, -10, -10));
    frame.show();
    QApplication::processEvents();
    const std::vector<Case> cases = AllDialogs();
    EXPECT_GT(cases.size(), 40u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(&frame);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        QApplication::processEvents();
        const QRect outer = OuterFrame(dialog.get());
        EXPECT_TRUE(area.contains(outer))
            << c.name << ": frame " << Describe(outer) << " outside the screen's "
            << Describe(area);
        // Every button shows on the screen without scrolling.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(dialog.get()) || !qobject_cast<QPushButton*>(button))
                continue;
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(at)) << c.name << ": button \""
                                           << button->text().toStdString() << "\" at "
                                           << Describe(at);
            EXPECT_TRUE(dialog->rect().contains(
                QRect(button->mapTo(dialog.get(), QPoint(0, 0)), button->size())))
                << c.name << ": button \"" << button->text().toStdString()
                << "\" outside the window";
            for (QWidget* up = button->parentWidget(); up && up != dialog.get();
                 up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                    const QRect seen(scroll->viewport()->mapToGlobal(QPoint(0, 0)),
                                     scroll->viewport()->size());
                    EXPECT_TRUE(seen.contains(at))
                        << c.name << ": button \"" << button->text().toStdString()
                        << "\" scrolled out of sight";
                }
        }
        // Every toolbar button shows, none in an overflow menu.
        for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
            auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_FALSE(more && more->isVisible()) << c.name << ": the toolbar overflows";
        }
        if (c.kind == Kind::Popup) {
            auto* popup = static_cast<CRecordPopup*>(dialog.get());
            for (QWidget* up = popup->OkButton()->parentWidget(); up; up = up->parentWidget())
                EXPECT_EQ(qobject_cast<QScrollArea*>(up), nullptr)
                    << c.name << ": \"Ok\" scrolls with the face";
            if (screenSize.width() == 1366) {
                const QString name = QString::fromStdString(c.name).section(QLatin1Char(' '), 0, 0) +
                                     QStringLiteral("-popup-") + sizeName +
                                     QStringLiteral(".png");
                const QString path = QDir(grabs).filePath(name);
                EXPECT_TRUE(dialog->grab().save(path));
                testing_support::SaveArtifact(QStringLiteral("ui"), name, path);
            }
        }
        // Centred on the frame where it fits.
        if (outer.width() < area.width() - 40 && outer.height() < area.height() - 40) {
            const QRect owner = OuterFrame(&frame);
            EXPECT_NEAR(outer.center().x(), owner.center().x(), 2) << c.name;
            EXPECT_NEAR(outer.center().y(), owner.center().y(), 2) << c.name;
        }
        dialog->hide();
    }
}

// The value a list, spin box or date field shows; null for other widgets.
std::optional<QString> ValueOf(const QWidget* widget) {
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    return std::nullopt;
}

// True when the program hid the widget or a parent of it inside `dialog`; false for one that
// shows, or is about to as its dialog settles.
bool HiddenByTheProgram(const QWidget* widget, const QWidget* dialog) {
    for (const QWidget* up = widget; up && up != dialog; up = up->parentWidget())
        if (up->isHidden() && up->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    return false;
}

// A turn of the wheel over any list, spin box or date field of the popups, wizards and dialogs,
// brought into sight as the user would scroll to it, leaves its value and the focus as they
// were while the user has not given it the focus.
TEST(DialogsOnASmallScreen, TheWheelChangesNoValueTheUserDidNotFocus) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 40, -10, -10));
    frame.show();
    QApplication::processEvents();
    for (const Case& c : AllDialogs()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(&frame);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        int turned = 0;
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            const std::optional<QString> before = ValueOf(control);
            if (!before || HiddenByTheProgram(control, dialog.get()))
                continue;
            // Controls moved into a scroll area as the dialog is placed show a moment later.
            EXPECT_TRUE(QTest::qWaitFor([control] { return control->isVisible(); }));
            for (QWidget* up = control->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up))
                    scroll->ensureWidgetVisible(control, 0, 0);
            QApplication::processEvents();
            const QWidget* hit = dialog->childAt(control->mapTo(dialog.get(), control->rect().center()));
            if (hit != control && !control->isAncestorOf(hit)) {
                ADD_FAILURE() << c.name << ": " << control->objectName().toStdString()
                              << " lies under another widget";
                continue;
            }
            const QWidget* focus = QApplication::focusWidget();
            for (const int delta : {-120, 120, 120}) {
                testing_support::TurnWheelOver(control, delta);
                EXPECT_EQ(ValueOf(control), before)
                    << c.name << ": a " << control->metaObject()->className() << " showing \""
                    << before->toStdString() << "\" changed on a turn of " << delta;
            }
            EXPECT_EQ(QApplication::focusWidget(), focus) << c.name << ": the turn moved the focus";
            ++turned;
        }
        if (c.kind == Kind::Popup || c.kind == Kind::Wizard)
            EXPECT_GT(turned, 0) << c.name << ": no list to turn the wheel over";
        dialog->hide();
    }
}

// The main window fits the screen, frame and title bar included, whichever view it shows: its
// smallest size with every view at its own smallest size.
TEST(DialogsOnASmallScreen, TheMainWindowFitsWithEveryView) {
    platform::ScopedRecordingUi ui;
    InstallFormViews();
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CMainFrame frame(doc);
    ASSERT_TRUE(frame.Create());
    doc.InitialUpdateAllViews();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins border(8, 31, 8, 8);
    frame.setGeometry(area.marginsRemoved(border));
    frame.show();
    QApplication::processEvents();
    for (const ViewInfo& info : GetViewTable()) {
        CFormOptions* view = frame.GetView(info.viewNumber);
        if (!view)
            continue;
        SCOPED_TRACE(info.shortName);
        frame.SwitchToView(info.viewNumber);
        QApplication::processEvents();
        const QSize least = view->minimumSizeHint().expandedTo(view->minimumSize());
        EXPECT_LE(least.width(), frame.centralWidget()->width())
            << info.shortName << ": the view needs " << least.width() << " pixels";
        EXPECT_LE(least.height(), frame.centralWidget()->height())
            << info.shortName << ": the view needs " << least.height() << " pixels";
    }
    const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    EXPECT_LE(least.width() + border.left() + border.right(), area.width())
        << "the main window needs " << least.width() << " pixels";
    EXPECT_LE(least.height() + border.top() + border.bottom(), area.height())
        << "the main window needs " << least.height() << " pixels";
    EXPECT_TRUE(area.contains(OuterFrame(&frame)))
        << "frame " << Describe(OuterFrame(&frame)) << " outside the screen's " << Describe(area);
}

// The "Working On:" and "Completed:" lists of every view that takes dropped workbooks, holding
// paths as long as a folder tree makes them, lie whole inside the main window on the screen: the
// window still fits, no list is cut at its right edge, and the mouse over a list shows every
// path whole.
TEST(DialogsOnASmallScreen, TheWorkingOnAndCompletedListsStayInsideTheWindow) {
    platform::ScopedRecordingUi ui;
    InstallFormViews();
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CMainFrame frame(doc);
    ASSERT_TRUE(frame.Create());
    doc.InitialUpdateAllViews();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins border(8, 31, 8, 8);
    frame.setGeometry(area.marginsRemoved(border));
    frame.show();
    QApplication::processEvents();
    const QString folder = QStringLiteral(
        "/home/filer/Documents/Clients 2025/Harbor Payroll Services Management Group/Workbooks/");
    const QStringList paths = {folder + QStringLiteral("1099-NEC contractors second batch.xlsx"),
                               folder + QStringLiteral("1099-NEC contractors third batch.xlsx")};
    int lists = 0;
    for (const ViewInfo& info : GetViewTable()) {
        auto* view = dynamic_cast<CRecordView*>(frame.GetView(info.viewNumber));
        if (!view)
            continue;
        SCOPED_TRACE(info.shortName);
        frame.SwitchToView(info.viewNumber);
        QApplication::processEvents();
        const QSize wanted = view->sizeHint();
        view->ShowWorkingOnList(paths);
        view->AddCompletedFile(paths.front());
        QApplication::processEvents();
        // A long path asks the window for no more room.
        EXPECT_EQ(view->sizeHint(), wanted) << info.shortName;
        const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
        EXPECT_LE(least.width() + border.left() + border.right(), area.width())
            << info.shortName << ": the main window needs " << least.width() << " pixels";
        for (const int id : {int(CRecordView::kWorkingOnId), int(CRecordView::kCompletedId)}) {
            QLabel* list = nullptr;
            for (QLabel* label : view->findChildren<QLabel*>())
                if (ControlId(label) == id)
                    list = label;
            if (!list || !list->isVisible())
                continue;
            ++lists;
            QRect seen(list->mapTo(&frame, QPoint(0, 0)), list->size());
            const QRect whole = seen;
            for (const QWidget* up = list->parentWidget(); up && up != &frame; up = up->parentWidget())
                seen &= QRect(up->mapTo(&frame, QPoint(0, 0)), up->size());
            seen &= frame.rect();
            EXPECT_EQ(seen, whole) << info.shortName << ": list " << id << " at "
                                   << Describe(whole) << " is cut to " << Describe(seen);
            EXPECT_TRUE(frame.rect().contains(whole));
            // No line runs on to the list's right edge: the ink of its text, as drawn, ends
            // before it.
            const QImage drawn = list->grab().toImage();
            const QRect inside = list->contentsRect();
            for (int x = inside.right() - 1; x <= inside.right(); ++x)
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    if (qGray(drawn.pixel(x, y)) < 128) {
                        ADD_FAILURE() << info.shortName << ": list " << id
                                      << " draws a line on to its edge at " << x << "," << y;
                        y = inside.bottom();
                        x = inside.right();
                    }
            // What its lines hold, under the mouse.
            QHelpEvent hover(QEvent::ToolTip, list->rect().center(),
                             list->mapToGlobal(list->rect().center()));
            QApplication::sendEvent(list, &hover);
            EXPECT_TRUE(QToolTip::isVisible()) << info.shortName;
            EXPECT_EQ(QToolTip::text(), list->text());
            QToolTip::hideText();
        }
    }
    EXPECT_GT(lists, 0);
}

// The notice the FIRE wizard shows of records left out as void, through the real message box:
// wide enough for its title as the desktop writes it in the title bar, the program's name after
// it, beside the bar's buttons, and inside the screen.
TEST(DialogsOnASmallScreen, TheVoidNoticeShowsItsTitleWhole) {
    const QString program = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallyrex"));
    platform::QtUi real;
    platform::UserInterface* recording = platform::SetUi(&real);
    QMainWindow frame;
    frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 40, -10, -10));
    frame.show();
    QApplication::processEvents();
    int width = 0;
    int needed = 0;
    QRect outer;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        width = box->width();
        outer = OuterFrame(box);
        QFont bold = box->font();
        bold.setBold(true);
        // The title, a dash and the program's name, and at least an icon and three buttons.
        needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle() +
                                                      QStringLiteral(" \u2014 Tallyrex")) +
                 4 * 24;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    platform::Ui().ShowMessage(QString::fromStdString(layout::VoidLeftOutText(1)),
                               QStringLiteral("FIRE File"), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
    platform::SetUi(recording);
    QGuiApplication::setApplicationDisplayName(program);
    ASSERT_GT(needed, 0) << "the notice did not show";
    EXPECT_GE(width, needed) << "the title bar shows \"FIRE File \u2014 Tallyrex\" in " << width
                             << " pixels";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(outer))
        << Describe(outer);
}

// How far right what a scroll area shows reaches: the rightmost control of a scrolled widget,
// or the end of a table's last column.
int ContentRight(const QAbstractScrollArea* area) {
    if (const auto* table = qobject_cast<const QTableView*>(area)) {
        // Where the titles and the cells' texts end in their columns.
        const QHeaderView* header = table->horizontalHeader();
        const QAbstractItemModel* model = table->model();
        int right = 0;
        const auto reach = [&](int column, const QVariant& text, const QVariant& align,
                               const QFontMetrics& metrics) {
            const int width = metrics.horizontalAdvance(text.toString()) + 8;
            const int at = header->sectionPosition(column);
            const int size = header->sectionSize(column);
            const bool centred = (Qt::Alignment(align.toInt()) & Qt::AlignHCenter) != 0;
            right = std::max(right, centred ? at + (size + width) / 2 : at + width);
        };
        for (int column = 0; column < model->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            reach(column, model->headerData(column, Qt::Horizontal),
                  model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole),
                  header->fontMetrics());
            for (int row = 0; row < model->rowCount(); ++row)
                reach(column, model->index(row, column).data(),
                      model->index(row, column).data(Qt::TextAlignmentRole),
                      table->fontMetrics());
        }
        return right;
    }
    const auto* scroll = qobject_cast<const QScrollArea*>(area);
    if (!scroll || !scroll->widget())
        return 0;
    int right = 0;
    for (const QWidget* child : scroll->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            right = std::max(right, child->geometry().right() + 1);
    return right;
}

// No view of the main window shows a horizontal scroll bar that reveals only blank space.
TEST(DialogsOnASmallScreen, NoViewScrollsToBlankSpace) {
    platform::ScopedRecordingUi ui;
    InstallFormViews();
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    CMainFrame frame(doc);
    ASSERT_TRUE(frame.Create());
    doc.InitialUpdateAllViews();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frame.setGeometry(area.marginsRemoved(QMargins(8, 31, 8, 8)));
    frame.show();
    QApplication::processEvents();
    for (const ViewInfo& info : GetViewTable()) {
        CFormOptions* view = frame.GetView(info.viewNumber);
        if (!view)
            continue;
        SCOPED_TRACE(info.shortName);
        frame.SwitchToView(info.viewNumber);
        QApplication::processEvents();
        for (const QAbstractScrollArea* scroll : view->findChildren<QAbstractScrollArea*>()) {
            if (!scroll->isVisible() || !scroll->horizontalScrollBar()->isVisible())
                continue;
            // Scrolled to its end, it still shows some of what it holds at the right.
            const auto* table = qobject_cast<const QTableView*>(scroll);
            const auto* scrolled = qobject_cast<const QScrollArea*>(scroll);
            const int extent = table                            ? table->horizontalHeader()->length()
                               : scrolled && scrolled->widget() ? scrolled->widget()->width()
                                                                : 0;
            const int blank = extent - std::max(ContentRight(scroll), scroll->viewport()->width());
            EXPECT_LE(blank, 2) << info.shortName << ": a " << scroll->metaObject()->className()
                                << " scrolls to " << blank << " pixels of blank space";
        }
    }
}

// A folder chain as deep as a filer's makes one: the path of a file in it is `length`
// characters long, `file` at its end. The folders are made.
QString PathOfLength(const QString& file, int length) {
    const QStringList names = {QStringLiteral("Clients 2025"),
                               QStringLiteral("Harbor Payroll Services Management Group"),
                               QStringLiteral("Information Returns"),
                               QStringLiteral("Workbooks received from the payroll office")};
    QString folder = testing_support::NewTempFolder(QStringLiteral("long path"));
    for (int i = 0;; ++i) {
        const int gap = length - static_cast<int>(folder.size() + 1 + file.size());
        if (gap <= 1)
            break;
        QString name = names[i % names.size()];
        // A folder takes its "/" and a character at least: the last one fills what is left
        // whole, ending on no blank, wherever the temporary folder starts.
        if (gap - 1 - name.size() < 2) {
            name = name.left(gap - 1);
            if (name.endsWith(QLatin1Char(' ')))
                name.back() = QLatin1Char('s');
        }
        folder += QLatin1Char('/') + name;
        QDir().mkpath(folder);
    }
    return folder + QLatin1Char('/') + file;
}

// A dialog showing a path of 200 characters, as it opens on the screen: inside the screen's
// free area and its scroll bars hidden (scrolling none of its contents); every label or box
// that shows the path shows it whole under the mouse. A label reading "LibHaru" alone is no
// caption of any button.
void ExpectFitsAndShowsThePath(QDialog& dialog, const QString& path, const std::string& name,
                               bool showsThePath = true) {
    SCOPED_TRACE(name);
    if (!dialog.isVisible())
        dialog.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = OuterFrame(&dialog);
    EXPECT_TRUE(area.contains(outer))
        << name << ": frame " << Describe(outer) << " outside the screen's " << Describe(area);
    for (const QScrollBar* bar : dialog.findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            EXPECT_FALSE(bar->isVisible()) << name << ": a scroll bar shows";
    const QString shown = QDir::toNativeSeparators(path);
    int showing = 0;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            text = edit->text();
        if (!w->isVisibleTo(&dialog))
            continue;
        EXPECT_NE(text, QStringLiteral("LibHaru")) << name << ": a label reads \"LibHaru\"";
        if (!text.contains(path) && !text.contains(shown))
            continue;
        ++showing;
        const QPoint at = w->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &hover);
        EXPECT_TRUE(QToolTip::isVisible() && (QToolTip::text().contains(path) ||
                                              QToolTip::text().contains(shown)))
            << name << ": a " << w->metaObject()->className() << " shows the path, its tip \""
            << QToolTip::text().toStdString() << "\"";
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }
    if (showsThePath)
        EXPECT_GT(showing, 0) << name << ": no label or box shows the path";
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QString file = QString::fromStdString(name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                         QStringLiteral("-long-path-%1x%2.png").arg(screen.width()).arg(screen.height());
    const QString grab = QDir(testing_support::NewTempFolder(QStringLiteral("ui"))).filePath(file);
    if (dialog.grab().save(grab))
        testing_support::SaveArtifact(QStringLiteral("ui"), file, grab);
}

// Every dialog that shows a path, the path 200 characters long: a workbook dropped from a
// folder chain that long opens "Simplex or Duplex?" and then "File Status" inside the screen;
// the FIRE wizard's file, the import's workbook and the TIN matching file show such a path as
// well. Each fits the screen and shows its path whole under the mouse.
TEST(DialogsOnASmallScreen, EveryDialogShowingALongPathFitsTheScreen) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    const QString book = PathOfLength(QStringLiteral("1099-NEC contractors.xlsx"), 200);
    ASSERT_EQ(book.size(), 200) << book.toStdString();
    {
        xl::BookPtr workbook(xl::xlCreateXMLBookA());
        xl::Sheet* sheet = workbook->addSheet("Sheet1");
        sheet->writeStr(0, 0, "Header");
        const std::pair<int, const char*> cells[] = {
            {2, "ACME"}, {8, "12-3456780"}, {10, "DANA WHITFIELD"}, {16, "10.00"}};
        for (int row = 1; row <= 2; ++row)
            for (const auto& [column, text] : cells)
                sheet->writeStr(row, column, text);
        ASSERT_TRUE(workbook->save(book));
    }

    InstallFormViews();
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    std::vector<std::string> seen;
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(
            QMargins(8, 31, 8, 8)));
        frame.show();
        frame.SwitchToView(29);
        QApplication::processEvents();
        auto* nec = dynamic_cast<CRecordView*>(frame.GetView(29));
        ASSERT_NE(nec, nullptr);
        {
            // The one-step run's dialogs as they come: looked at, then closed.
            ScopedDialogRunner dialogs([&](QDialog& dialog) {
                seen.push_back(dialog.windowTitle().toStdString());
                // "File Status" names the records, not the workbook.
                ExpectFitsAndShowsThePath(dialog, book, seen.back(),
                                          seen.back() == "Simplex or Duplex?");
                dialog.hide();
                return int(QDialog::Rejected);
            });
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(book)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(nec, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(nec, &drop);
        }
        EXPECT_NE(std::find(seen.begin(), seen.end(), "Simplex or Duplex?"), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), "File Status"), seen.end());

        // The dialogs that name a file of their own.
        const QString fire = PathOfLength(QStringLiteral("1099-NEC (2 records) 12-16-26.txt"), 200);
        std::unique_ptr<CFireWizard> wizard =
            CreateFireWizard(FormId::F1099NEC, &frame, QStringLiteral("1"));
        ASSERT_NE(wizard, nullptr);
        wizard->show();
        wizard->SetOutputPath(fire);
        ExpectFitsAndShowsThePath(*wizard, fire, "FIRE wizard");
        wizard->hide();

        CImportDialog import(FormId::F1099NEC, &frame);
        import.Panel()->PathEdit()->setText(book);
        ExpectFitsAndShowsThePath(import, book, "import");
        import.hide();

        const QString tin = PathOfLength(QStringLiteral("1099-NEC TIN Match Ready.txt"), 200);
        CTinMatchingDlg matching(&frame, QStringLiteral("1099-NEC"), "ACME", TinMatchLists());
        auto* edit = qobject_cast<QLineEdit*>(forms::FindControl(&matching,
                                                                 CTinMatchingDlg::kPathEditId));
        ASSERT_NE(edit, nullptr);
        edit->setText(tin);
        ExpectFitsAndShowsThePath(matching, tin, "TIN matching");
        matching.hide();
    }
    SetCurrentDocument(nullptr);
    CMainFrame::SetFormViewFactory(nullptr);
}

// A dialog taller and wider than the screen keeps every button reachable in a scroll area.
TEST(DialogsOnASmallScreen, AnOversizedDialogScrollsItsContents) {
    QDialog dialog;
    dialog.setMinimumSize(912, 900);
    auto* button = new QPushButton(QStringLiteral("Create && Review"), &dialog);
    button->move(700, 860);
    FitDialogToScreen(&dialog);
    dialog.show();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(button));
    scroll->ensureWidgetVisible(button);
    const QPoint inView = button->mapTo(&dialog, QPoint(0, 0));
    EXPECT_TRUE(dialog.rect().contains(QRect(inView, button->size())));
}

} // namespace
