#include "controls/Label.h"

#include "platform/Ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

// One blink timer tick; the label does not look at the timer id.
void Tick(CLabel& label) {
    QTimerEvent tick(1);
    QCoreApplication::sendEvent(&label, &tick);
}

void Click(CLabel& label) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
}

QColor Background(const CLabel& label) {
    return label.palette().color(QPalette::Window);
}

TEST(Label, SettersChainAndFontHeightIsACharacterHeight) {
    CLabel label;
    label.SetFontHeight(12).SetFontBold(true).SetFontItalic(true).SetFontFace(
        QStringLiteral("Arial"));
    EXPECT_EQ(label.FontDescription().height, -12);
    EXPECT_EQ(label.FontDescription().weight, 700);
    EXPECT_EQ(LogFontFace(label.FontDescription()), QStringLiteral("Arial"));
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().italic());
    label.SetFontBold(false).SetFontUnderline(true);
    EXPECT_EQ(label.FontDescription().weight, 400);
    EXPECT_FALSE(label.font().bold());
    EXPECT_TRUE(label.font().underline());
}

TEST(Label, ColoursShowInThePalette) {
    CLabel label(QStringLiteral("Tallyrex"));
    label.SetForeColor(QColor(10, 20, 30)).SetBackColor(QColor(200, 100, 50));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(10, 20, 30));
    EXPECT_EQ(Background(label), QColor(200, 100, 50));
    EXPECT_TRUE(label.autoFillBackground());
}

TEST(Label, BackgroundBlinkStartsInTheBlinkColourAndAlternates) {
    CLabel label;
    const QColor buttonFace = QApplication::palette(&label).color(QPalette::Button);
    label.SetBackColor(QColor(255, 0, 0)).BlinkBackground(true);
    EXPECT_TRUE(label.IsBlinkTimerActive());
    EXPECT_EQ(Background(label), buttonFace);
    Tick(label);
    EXPECT_EQ(Background(label), QColor(255, 0, 0));
    Tick(label);
    EXPECT_EQ(Background(label), buttonFace);
    // Stopping in the blink phase shows the background colour again.
    label.BlinkBackground(false);
    EXPECT_FALSE(label.IsBlinkTimerActive());
    EXPECT_EQ(Background(label), QColor(255, 0, 0));
}

TEST(Label, TextHidesOnTheFirstTickAndComesBackWhenStopped) {
    CLabel label(QStringLiteral("Blinking"));
    label.BlinkText(true);
    EXPECT_EQ(label.text(), QStringLiteral("Blinking"));
    Tick(label);
    EXPECT_EQ(label.text(), QString());
    Tick(label);
    EXPECT_EQ(label.text(), QStringLiteral("Blinking"));
    Tick(label);
    ASSERT_EQ(label.text(), QString());
    label.BlinkText(false);
    EXPECT_EQ(label.text(), QStringLiteral("Blinking"));
    EXPECT_FALSE(label.IsBlinkTimerActive());
    // A later stop does not bring back an old text over a new caption.
    label.SetCaption(QStringLiteral("New"));
    label.BlinkText(false);
    EXPECT_EQ(label.text(), QStringLiteral("New"));
}

TEST(Label, TextBlinkReplacesARunningBackgroundBlink) {
    CLabel label(QStringLiteral("Caption"));
    label.SetBackColor(QColor(0, 0, 255)).BlinkBackground(true);
    label.BlinkText(true);
    EXPECT_EQ(label.Blinking(), CLabel::BlinkKind::Text);
    EXPECT_TRUE(label.IsBlinkTimerActive());
    EXPECT_EQ(label.text(), QStringLiteral("Caption"));
    EXPECT_EQ(Background(label), QColor(0, 0, 255));
    Tick(label);
    EXPECT_EQ(label.text(), QString());
    EXPECT_EQ(Background(label), QColor(0, 0, 255));
}

TEST(Label, ClickOpensTheTextOnlyInLinkMode) {
    platform::ScopedRecordingUi ui;
    CLabel label(QStringLiteral("https://example.com/support"));
    Click(label);
    EXPECT_TRUE(ui->opened.isEmpty());
    label.SetLinkMode(true);
    Click(label);
    EXPECT_EQ(ui->opened, QStringList{QStringLiteral("https://example.com/support")});
    label.SetLinkMode(false);
    Click(label);
    EXPECT_EQ(ui->opened.size(), 1);
}

TEST(Label, FramesAndHoverCursor) {
    CLabel label;
    label.SetSunken(true);
    EXPECT_EQ(label.frameShadow(), QFrame::Sunken);
    label.SetSunken(false).SetBorder(true);
    EXPECT_EQ(label.frameShape(), QFrame::Box);
    label.SetBorder(false);
    EXPECT_EQ(label.frameShape(), QFrame::NoFrame);
    label.SetHoverCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
