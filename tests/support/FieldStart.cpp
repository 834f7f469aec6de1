#include "support/FieldStart.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace testing_support {

namespace {

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

testing::AssertionResult DrawnFromItsStart(QLineEdit* field, QLineEdit& reference) {
    const QString text = field->text();
    const QFontMetrics metrics(field->font());
    if (metrics.horizontalAdvance(text) <= field->width())
        return testing::AssertionFailure() << "\"" << text.toStdString() << "\" fits its field of "
                                           << field->width() << " px: nothing scrolls";
    qsizetype fit = 2;
    while (metrics.horizontalAdvance(text.left(fit + 1)) < field->width() / 2)
        ++fit;
    reference.setFrame(field->hasFrame());
    reference.setFont(field->font());
    reference.setPalette(field->palette());
    reference.setAlignment(field->alignment());
    reference.setGeometry(field->geometry());
    reference.setText(text.left(fit));
    reference.show();
    reference.setCursorPosition(0);

    const QImage shown = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != expected.size())
        return testing::AssertionFailure() << "pictures of different sizes";
    // From the left edge to where the last of those characters starts.
    const int textLeft = reference.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    const int right = textLeft + metrics.horizontalAdvance(text.left(fit - 1));
    int ink = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < right && x < expected.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure()
                       << "\"" << text.toStdString() << "\" does not show \""
                       << text.left(fit - 1).toStdString() << "\" at its left edge (pixel " << x
                       << "," << y << " differs)";
            ink += IsInk(expected.pixel(x, y)) ? 1 : 0;
        }
    if (ink == 0)
        return testing::AssertionFailure() << "no text drawn to compare";
    return testing::AssertionSuccess();
}

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The pointer rests on the window's corner: a field under it draws its hot frame, which a
    // window system's pointer may leave wherever the window opened.
    QTest::mouseMove(&window, QPoint(0, 0));
}

void TypeAndLeave(QWidget* before, QLineEdit* field, const QString& text) {
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, text);
    // While the field has the focus, the typing goes on at its end.
    EXPECT_EQ(field->text(), text);
    EXPECT_EQ(field->cursorPosition(), text.size());
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
}

void TypeByKeys(QWidget* box, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}

} // namespace testing_support
