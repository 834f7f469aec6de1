#include "controls/ColoredListCtrl.h"
#include "controls/HotEdit.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Send(QWidget& widget, QEvent::Type type) {
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(&widget, &enter);
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        QFocusEvent focus(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&widget, &focus);
    } else {
        QEvent event(type);
        QCoreApplication::sendEvent(&widget, &event);
    }
}

struct Variant {
    const char* name;
    std::function<QWidget*()> make;
    QColor idle; // invalid: the button face
};

// Left edge at mid height: the outer ring, then the inner ring.
void ExpectIdle(QWidget& edit, const QColor& idle, const char* name) {
    const QImage image = Grab(edit);
    const int y = image.height() / 2;
    EXPECT_EQ(QColor(image.pixel(0, y)), idle) << name;
    EXPECT_EQ(QColor(image.pixel(1, y)), idle) << name;
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, y)), idle) << name;
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, y)), idle) << name;
}

void ExpectHot(QWidget& edit, const char* name, const char* why) {
    const QImage image = Grab(edit);
    const int y = image.height() / 2;
    EXPECT_EQ(QColor(image.pixel(1, y)), QColor(125, 0, 0)) << name << " " << why;
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, y)), QColor(125, 0, 0)) << name << " " << why;
    EXPECT_EQ(image.pixel(0, y), edit.palette().color(QPalette::Dark).rgb()) << name << " " << why;
    EXPECT_EQ(image.pixel(image.width() - 1, y), edit.palette().color(QPalette::Light).rgb())
        << name << " " << why;
}

TEST(HotEdit, EachVariantShowsItsIdleRingsAndTheSameHotFrame) {
    const Variant variants[] = {
        {"plain", [] { return new CHotEdit; }, QColor()},
        {"grey", [] { return new CHotEditGrey; }, QColor(220, 220, 220)},
        {"orange light", [] { return new CHotEditOrangeLight; }, QColor(252, 224, 160)},
        {"blue", [] { return new CHotEditBlue; }, QColor(153, 200, 255)},
        {"green", [] { return new CHotEditGreen; }, QColor(194, 253, 160)},
        {"orange dark", [] { return new CHotEditOrangeDark; }, QColor(255, 182, 108)},
        {"multi-line", [] { return new CHotMultiEdit; }, QColor()},
    };
    for (const Variant& v : variants) {
        std::unique_ptr<QWidget> edit(v.make());
        edit->resize(120, 40);
        const QColor idle = v.idle.isValid() ? v.idle : edit->palette().color(QPalette::Button);
        ExpectIdle(*edit, idle, v.name);

        Send(*edit, QEvent::Enter);
        ExpectHot(*edit, v.name, "hovered");
        Send(*edit, QEvent::Leave);
        ExpectIdle(*edit, idle, v.name);

        Send(*edit, QEvent::FocusIn);
        ExpectHot(*edit, v.name, "focused");
        Send(*edit, QEvent::Enter);
        Send(*edit, QEvent::Leave);
        ExpectHot(*edit, v.name, "focused after the mouse left");
        Send(*edit, QEvent::FocusOut);
        ExpectIdle(*edit, idle, v.name);

        edit->setEnabled(false);
        ExpectHot(*edit, v.name, "disabled");
        edit->setEnabled(true);
        ExpectIdle(*edit, idle, v.name);
    }
}

TEST(HotEdit, PlainRingsFollowThePalettesButtonFace) {
    CHotEdit edit;
    edit.resize(80, 24);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Button, QColor(10, 120, 30));
    edit.setPalette(palette);
    ExpectIdle(edit, QColor(10, 120, 30), "plain");
    CHotEditGrey grey;
    grey.resize(80, 24);
    grey.setPalette(palette);
    ExpectIdle(grey, QColor(220, 220, 220), "grey");
}

// Returns the bounding box of pixels that differ from the background colour.
QRect InkBox(const QImage& image, const QRect& area, const QColor& background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ColoredListCtrl, RowsAreStripedAndAnEmptyListShowsTheHint) {
    QStandardItemModel model(0, 2);
    CColoredListCtrl list;
    list.setModel(&model);
    list.resize(420, 240);
    list.show();
    const QColor window = list.palette().color(QPalette::Base);

    const int line = list.fontMetrics().height();
    // The leading line break leaves the first line empty; the text is centred below it.
    const auto expectHint = [&](const char* when) {
        const QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(InkBox(image, QRect(0, 0, image.width(), line - 1), window).isNull()) << when;
        const QRect ink = InkBox(image, image.rect(), window);
        ASSERT_FALSE(ink.isNull()) << when;
        EXPECT_GE(ink.top(), line - 1) << when;
        EXPECT_LT(ink.bottom(), 4 * line) << when;
        EXPECT_NEAR(ink.left() + ink.right(), image.width() - 1, 8) << when;
    };
    expectHint("empty");
    QImage image;

    for (int row = 0; row < 3; ++row)
        model.appendRow({new QStandardItem(QStringLiteral("MMMM")), new QStandardItem()});
    image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < 3; ++row) {
        const QRect cell = list.visualRect(model.index(row, 1));
        EXPECT_EQ(QColor(image.pixel(cell.center())), CColoredListCtrl::RowColour(row)) << row;
        const QRect text = list.visualRect(model.index(row, 0));
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                dark += QColor(image.pixel(x, y)).lightness() < 60;
        EXPECT_GT(dark, 10) << row;
    }
    EXPECT_EQ(CColoredListCtrl::RowColour(0), QColor(240, 247, 249));
    EXPECT_EQ(CColoredListCtrl::RowColour(1), QColor(229, 232, 239));
    // Below the last row: the odd-row colour, and no hint.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - 3)), CColoredListCtrl::kOddRow);

    model.removeRows(0, 3);
    expectHint("after the last row went");
}

TEST(ColoredListCtrl, TheHintWrapsInANarrowList) {
    QStandardItemModel model(0, 1);
    CColoredListCtrl list;
    list.setModel(&model);
    list.resize(140, 300);
    list.show();
    const QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = InkBox(image, image.rect(), list.palette().color(QPalette::Base));
    EXPECT_GT(ink.height(), 3 * list.fontMetrics().height());
    EXPECT_LE(ink.right(), image.width());
}

} // namespace
