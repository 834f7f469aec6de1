#include "controls/PictureControl.h"

#include "formdefs/FormPicture.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int kNecPicture = 1042; // 1099-NEC: 980 by 435 pixels
constexpr int kIntPicture = 904;  // 1099-INT: 979 by 653 pixels

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ++dark;
    return dark;
}

TEST(Picture, FormPictureIdsDrawTheFormsFaceAtThePixelRatio) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(kNecPicture, QStringLiteral("PNG"), 2.0));
    EXPECT_EQ(picture.GetSize(), QSize(980, 435));
    EXPECT_EQ(picture.Image().size(), QSize(1960, 870));
    // A face, not a blank page: rules and captions, on white.
    const int dark = DarkPixels(picture.Image());
    EXPECT_GT(dark, 1960 * 870 / 200);
    EXPECT_LT(dark, 1960 * 870 / 4);
    // The payer's TIN box's top rule runs where the picture's mapping puts it.
    const FormPicture& nec = *FindFormPictureById(kNecPicture);
    const PicturePoint rule = FaceInchesToPicture(nec, 1.22, 1.0);
    int darkAround = 0;
    for (int dy = -3; dy <= 3; ++dy)
        darkAround += qGray(picture.Image().pixel(static_cast<int>(rule.x * 2),
                                                  static_cast<int>(rule.y * 2) + dy)) < 128;
    EXPECT_GT(darkAround, 0);
}

TEST(Picture, AFailedLoadLeavesItEmpty) {
    CPicture picture;
    EXPECT_FALSE(picture.LoadFromResource(4242, QStringLiteral("PNG")));
    EXPECT_EQ(picture.GetSize(), QSize(0, 0));
    EXPECT_FALSE(picture.LoadFromResource(kNecPicture, QStringLiteral("BMP")));
    EXPECT_FALSE(picture.IsLoaded());
    // Bytes the decoder rejects never count as a picture (0 by 0 would collapse a dialog).
    ASSERT_TRUE(picture.LoadFromResource(kNecPicture, QStringLiteral("PNG")));
    EXPECT_FALSE(picture.LoadFromMemory(QByteArray("\x89PNG\r\n\x1a\n not really", 19)));
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetSize(), QSize(0, 0));
}

TEST(Picture, SavesOnlyWithAKnownTypeAndReadsBack) {
    CPicture picture;
    ASSERT_TRUE(picture.LoadFromResource(kNecPicture, QStringLiteral("PNG")));
    const QString dir = testing_support::NewTempFolder(QStringLiteral("picture"));
    EXPECT_FALSE(picture.Save(QDir(dir).filePath(QStringLiteral("x.bin")),
                              QStringLiteral("image/x-none")));
    const QString png = QDir(dir).filePath(QStringLiteral("nec.png"));
    ASSERT_TRUE(picture.Save(png, QStringLiteral("image/png")));
    EXPECT_EQ(QImageReader(png).size(), QSize(980, 435));
    CPicture again;
    ASSERT_TRUE(again.LoadFromFile(png));
    EXPECT_EQ(again.GetSize(), QSize(980, 435));
}

TEST(PictureControl, LoadsReplacesAndSqueezesIntoASmallerControl) {
    CPictureControl control;
    EXPECT_EQ(control.GetPictureSize(), QSize(0, 0));
    control.resize(400, 200);
    ASSERT_TRUE(control.Load(kNecPicture, QStringLiteral("PNG")));
    EXPECT_EQ(control.GetPictureSize(), QSize(980, 435));
    ASSERT_TRUE(control.Load(kIntPicture, QStringLiteral("PNG")));
    EXPECT_EQ(control.GetPictureSize(), QSize(979, 653));
    EXPECT_EQ(control.ResourceType(), QStringLiteral("PNG"));

    // The whole picture shrinks into the control: its right part shows too.
    QImage shown(400, 200, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        EXPECT_TRUE(control.DrawPicture(painter));
    }
    EXPECT_GT(DarkPixels(shown.copy(300, 0, 100, 200)), 50);

    // No client area: nothing drawn, FALSE; a later load still works.
    control.resize(0, 0);
    QImage none(10, 10, QImage::Format_RGB32);
    {
        QPainter painter(&none);
        EXPECT_FALSE(control.DrawPicture(painter));
    }
    EXPECT_TRUE(control.Load(kNecPicture, QStringLiteral("PNG")));
    // A failed load empties the control.
    EXPECT_FALSE(control.Load(4242, QStringLiteral("PNG")));
    EXPECT_EQ(control.GetPictureSize(), QSize(0, 0));
}

} // namespace
