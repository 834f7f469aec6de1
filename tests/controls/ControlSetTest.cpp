#include "controls/DialogExpander.h"
#include "controls/DialogHeader.h"
#include "controls/MultiComboBox.h"
#include "controls/PropertyOptions.h"
#include "controls/TransparentImage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPainter>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

template <class W> W* Place(QWidget* parent, int id, const QRect& rect, const QString& text = {}) {
    auto* w = new W(parent);
    w->setProperty("controlId", id);
    w->setGeometry(rect);
    if constexpr (std::is_base_of_v<QPushButton, W> || std::is_base_of_v<QLabel, W>)
        w->setText(text);
    return w;
}

TEST(DialogExpander, StartsShrunkAtTheMarkerAndTogglesItsCaption) {
    QDialog dialog;
    dialog.resize(300, 400);
    auto* button = Place<QPushButton>(&dialog, 10, QRect(10, 10, 100, 25), QStringLiteral("More >>"));
    auto* marker = Place<QLabel>(&dialog, 11, QRect(0, 140, 300, 2));
    auto* caption = Place<QLabel>(&dialog, 12, QRect(0, 300, 80, 20), QStringLiteral("<< Less"));
    dialog.move(50, 60);
    CDialogExpander expander;
    expander.Initialize(&dialog, false, 10, 11, 12);
    EXPECT_FALSE(expander.IsExpanded());
    EXPECT_EQ(dialog.height(), 142);
    EXPECT_EQ(button->text(), QStringLiteral("More >>"));
    EXPECT_TRUE(marker->isHidden());
    EXPECT_TRUE(caption->isHidden());

    dialog.move(120, 130); // the user moved it
    expander.Toggle();
    EXPECT_TRUE(expander.IsExpanded());
    EXPECT_EQ(dialog.size(), QSize(300, 400));
    EXPECT_EQ(dialog.pos(), QPoint(120, 130));
    EXPECT_EQ(button->text(), QStringLiteral("<< Less"));
    EXPECT_TRUE(marker->isHidden());
    EXPECT_TRUE(caption->isHidden());
    expander.Toggle();
    EXPECT_EQ(dialog.height(), 142);
    EXPECT_EQ(button->text(), QStringLiteral("More >>"));

    CDialogExpander expanded;
    QDialog other;
    other.resize(200, 300);
    auto* otherButton = Place<QPushButton>(&other, 10, QRect(0, 0, 50, 20), QStringLiteral("Less"));
    Place<QLabel>(&other, 11, QRect(0, 50, 10, 10));
    Place<QLabel>(&other, 12, QRect(0, 80, 10, 10), QStringLiteral("Shown"));
    expanded.Initialize(&other, true, 10, 11, 12);
    EXPECT_EQ(other.height(), 300);
    EXPECT_EQ(otherButton->text(), QStringLiteral("Shown"));
    CDialogExpander unbound;
    unbound.Toggle(); // nothing to do before Initialize
    EXPECT_FALSE(unbound.IsInitialised());
}

TEST(DialogHeader, SizesHaveTheirMinimumsAndFontsAreMadeOnce) {
    CDialogHeader header;
    header.SetFontSizes(8, 8);
    EXPECT_EQ(header.TitleSize(), 10);
    EXPECT_EQ(header.DescriptionSize(), 10);
    header.SetFontSizes(15, 13);
    header.SetHeaderHeight(20);
    EXPECT_EQ(header.HeaderHeight(), std::max(32 + 11, 15 + 10 + 13 + 1 + 2));
    header.SetTextAlignment(7);
    EXPECT_EQ(header.TextAlignment(), 0);
    header.SetTextAlignment(2);
    EXPECT_EQ(header.TextAlignment(), 2);

    header.resize(300, header.HeaderHeight());
    header.SetTitle(QStringLiteral("Title"));
    Grab(header);
    Grab(header);
    Grab(header);
    EXPECT_EQ(header.FontBuilds(), 1);
    header.SetFontSizes(20, 12);
    Grab(header);
    Grab(header);
    EXPECT_EQ(header.FontBuilds(), 2);
}

TEST(DialogHeader, AttachingMakesTheDialogTallerAndPaintsTheStrip) {
    QDialog dialog;
    dialog.resize(320, 200);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(10, 20, 100, 20);
    auto* header = new CDialogHeader;
    header->SetHeaderBackground(QColor(10, 90, 160));
    header->SetHeaderData(QPixmap(), QStringLiteral("A title far too long to fit into this narrow strip"),
                          QStringLiteral("Below the title"));
    header->AttachToDialog(&dialog);
    header->ShiftDialogControls(&dialog);
    EXPECT_EQ(dialog.height(), 200 + header->HeaderHeight());
    EXPECT_EQ(header->geometry(), QRect(-1, -1, 320, header->HeaderHeight()));
    EXPECT_EQ(edit->pos(), QPoint(10, 20 + header->HeaderHeight()));
    const QImage strip = Grab(*header);
    EXPECT_EQ(QColor(strip.pixel(strip.width() / 2, strip.height() - 6)), QColor(10, 90, 160));
    EXPECT_TRUE(header->ShownTitle().endsWith(QChar(0x2026))) << header->ShownTitle().toStdString();
    header->SetTitle(QStringLiteral("Short"));
    EXPECT_EQ(header->ShownTitle(), QStringLiteral("Short"));
}

TEST(PropertyOptions, EveryPageHasColouredEditsAndTheActiveTabIsHighlighted) {
    QTabWidget tabs;
    auto* byId = new CPropertyOptions(101);
    auto* byName = new CPropertyOptions(QStringLiteral("IDD_OPTIONS"));
    auto* dynamic = new CPropertyOptions;
    for (CPropertyOptions* page : {byId, byName, dynamic}) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setGeometry(10, 10, 120, 24);
    }
    tabs.addTab(byId, QStringLiteral("One"));
    tabs.addTab(byName, QStringLiteral("Two"));
    tabs.addTab(dynamic, QStringLiteral("Three"));
    tabs.resize(300, 200);
    tabs.show();
    for (CPropertyOptions* page : {byId, byName, dynamic}) {
        tabs.setCurrentWidget(page);
        auto* edit = page->findChild<QLineEdit*>(QStringLiteral("edit"));
        const QImage image = Grab(*edit);
        EXPECT_EQ(QColor(image.pixel(image.width() - 8, image.height() / 2)),
                  CPropertyOptions::kEditBackground);
        const QImage pageImage = Grab(*page);
        EXPECT_EQ(QColor(pageImage.pixel(pageImage.width() - 5, pageImage.height() - 5)), QColor(Qt::white));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tabs.tabBar()->tabData(i).toBool(), tabs.widget(i) == page) << i;
    }
}

TEST(TransparentImage, MagentaShowsTheParentAndTheRestIsCut) {
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    parent.setPalette(palette);
    parent.resize(100, 100);
    auto* image = new CTransparentImage(&parent);
    image->setGeometry(10, 10, 40, 20);
    QPixmap picture(60, 20); // wider than the control
    picture.fill(QColor(255, 0, 255));
    {
        QPainter painter(&picture);
        painter.fillRect(0, 0, 10, 20, QColor(0, 0, 255));
        painter.fillRect(45, 0, 15, 20, QColor(0, 0, 255)); // past the control's right edge
    }
    image->setPixmap(picture);
    QImage shot = Grab(parent);
    EXPECT_EQ(QColor(shot.pixel(15, 20)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shot.pixel(30, 20)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(57, 20)), QColor(0, 200, 0)); // cut at the control

    image->setPixmap(QPixmap());
    image->setText(QStringLiteral("plain"));
    shot = Grab(parent);
    int ink = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 50; ++x)
            ink += QColor(shot.pixel(x, y)).lightness() < 80;
    EXPECT_GT(ink, 5); // painted as an ordinary label
}

TEST(MultiListBox, EntriesAreNumberedStripedAndLinedAndShareTheTallestHeight) {
    CMultiListBox list;
    list.resize(260, 300);
    list.show();
    list.AddEntry(QStringLiteral("Short"));
    list.AddEntry(QStringLiteral("A much longer entry that wraps over several lines of this narrow list box"));
    for (int i = 2; i < 12; ++i)
        list.AddEntry(QStringLiteral("Entry %1").arg(i));
    list.FillFromEntries();
    list.show();
    const int height = list.ItemHeight();
    EXPECT_GT(height, 2 * list.fontMetrics().height());
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    EXPECT_EQ(first.height(), second.height());
    QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(image.width() - 3, first.bottom() - 4)), QColor(230, 230, 250));
    EXPECT_EQ(QColor(image.pixel(image.width() - 3, second.bottom() - 4)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(first.center().x(), first.bottom())), QColor(Qt::black));
    int numberPixels = 0;
    for (int y = first.top(); y < first.bottom(); ++y)
        for (int x = first.left(); x < first.left() + 40; ++x) {
            const QColor c(image.pixel(x, y));
            numberPixels += c.red() > 200 && c.green() > 60 && c.green() < 200 && c.blue() < 80;
        }
    EXPECT_GT(numberPixels, 3);

    list.item(1)->setSelected(true);
    image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(image.width() - 3, second.bottom() - 4)), QColor(32, 128, 255));

    EXPECT_EQ(list.FindEntry(2, QStringLiteral("Entry 5")), 3);
    EXPECT_EQ(list.FindEntry(0, QStringLiteral("Entry 5")), 5);
    EXPECT_EQ(list.FindEntry(6, QStringLiteral("Entry 5")), -1);
    EXPECT_EQ(list.FindEntry(-3, QStringLiteral("Entry 5")), -1);

    list.RemoveEntry(40); // outside: nothing changes
    list.RemoveEntry(-1);
    EXPECT_EQ(list.count(), 12);
    list.RemoveEntry(0);
    EXPECT_EQ(list.count(), 11);
    EXPECT_EQ(list.EntryAt(0).left(6), QStringLiteral("A much"));

    list.ClearEntries(); // the rows stay and draw blank
    EXPECT_EQ(list.count(), 11);
    EXPECT_TRUE(list.EntryAt(3).isEmpty());
    image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect blank = list.visualItemRect(list.item(3)).intersected(image.rect());
    int dark = 0;
    for (int y = blank.top(); y < blank.bottom(); ++y)
        for (int x = blank.left() + 45; x < blank.right(); ++x)
            dark += QColor(image.pixel(x, y)).lightness() < 80;
    EXPECT_EQ(dark, 0); // no text left in a row whose entry is gone
    list.ResetEntries();
    EXPECT_EQ(list.count(), 0);
}

TEST(MultiListBox, TheWheelScrollsOneEntryAtATime) {
    CMultiListBox list;
    list.resize(200, 100);
    for (int i = 0; i < 20; ++i)
        list.AddEntry(QStringLiteral("Entry %1").arg(i));
    list.FillFromEntries();
    list.show();
    auto wheel = [&list](int delta) {
        QWheelEvent event(QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list.viewport(), &event);
    };
    const int start = list.verticalScrollBar()->value();
    wheel(-360);
    EXPECT_EQ(list.verticalScrollBar()->value(), start + 1);
    wheel(120);
    wheel(120);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
}

} // namespace
