#include "BmpSamples.h"

#include "controls/CeXDib.h"
#include "controls/Dib256.h"
#include "controls/DibFormat.h"
#include "controls/PrintDib.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

using bmp_samples::Expected;
using bmp_samples::Make;
using bmp_samples::Shape;
using testing_support::NewTempFolder;
using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

// Compares every pixel of an upright image with the sample pattern.
::testing::AssertionResult ShowsPattern(const QImage& image, int bits, int width, int height) {
    if (image.isNull())
        return ::testing::AssertionFailure() << "no image";
    if (image.width() != width || image.height() != height)
        return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (image.pixel(x, y) != Expected(bits, x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y;
    return ::testing::AssertionSuccess();
}

QImage Decode(const QByteArray& bytes) {
    DibLayout layout;
    QString error;
    if (!ParseDib(bytes, &layout, &error))
        return QImage();
    return DecodeDib(bytes, layout);
}

TEST(Dib, EveryDepthWidthAndHeaderFormReadsUpright) {
    for (const int bits : {1, 4, 8, 24})
        for (int width = 1; width <= 33; ++width)
            for (const bool fileHeader : {true, false})
                for (const bool core : {false, true})
                    for (const bool topDown : {false, true}) {
                        if (core && topDown)
                            continue; // a core header has no signed height
                        const QByteArray bytes = Make({bits, width, 3, fileHeader, core, topDown});
                        EXPECT_TRUE(ShowsPattern(Decode(bytes), bits, width, 3))
                            << bits << " bits, width " << width << (fileHeader ? " file" : " bare")
                            << (core ? " core" : " info") << (topDown ? " top-down" : "");
                    }
}

TEST(Dib, DIBitmapSavesTwiceAlikeAndQtReadsTheResult) {
    const QString folder = NewTempFolder(QStringLiteral("dib-save"));
    for (const int bits : {1, 4, 8, 24})
        for (int width = 1; width <= 33; ++width)
            for (const bool topDown : {false, true}) {
                const QString source = folder + QStringLiteral("/in.bmp");
                WriteAll(source, Make({bits, width, 3, true, false, topDown}));
                CDIBitmap bitmap;
                ASSERT_TRUE(bitmap.LoadFromFile(source)) << bits << " " << width;
                EXPECT_EQ(bitmap.GetWidth(), width);
                EXPECT_EQ(bitmap.GetBitCount(), bits);
                const QString first = folder + QStringLiteral("/1.bmp");
                const QString second = folder + QStringLiteral("/2.bmp");
                ASSERT_TRUE(bitmap.Save(first));
                ASSERT_TRUE(bitmap.Save(second));
                EXPECT_EQ(ReadAll(first), ReadAll(second)) << bits << " bits, width " << width;
                QImageReader reader(first);
                EXPECT_TRUE(ShowsPattern(reader.read().convertToFormat(QImage::Format_RGB32),
                                         bits, width, 3))
                    << bits << " bits, width " << width << ": " << reader.errorString().toStdString();
            }
}

// Rows from an image are padded; unpadding and padding again must not skew them.
TEST(Dib, BitmapFromAnImageKeepsItsRowsThroughPaddingAndSaving) {
    const QString folder = NewTempFolder(QStringLiteral("dib-image"));
    for (int width = 1; width <= 33; ++width) {
        const QImage image = Decode(Make({24, width, 4, true}));
        CDIBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateFromBitmap(image));
        EXPECT_EQ(bitmap.GetBitCount(), 24);
        EXPECT_EQ(bitmap.GetPalette(), nullptr);
        ASSERT_TRUE(bitmap.UnPadBits());
        EXPECT_FALSE(bitmap.IsPadded());
        const QString path = folder + QStringLiteral("/out.bmp");
        ASSERT_TRUE(bitmap.Save(path));
        const QByteArray once = ReadAll(path);
        ASSERT_TRUE(bitmap.Save(path));
        EXPECT_EQ(ReadAll(path), once);
        EXPECT_TRUE(ShowsPattern(QImage(path).convertToFormat(QImage::Format_RGB32), 24, width, 4))
            << width;
    }
    QImage indexed = Decode(Make({8, 5, 2, true}));
    CDIBitmap eight;
    ASSERT_TRUE(eight.CreateFromBitmap(indexed));
    EXPECT_EQ(eight.GetBitCount(), 8);
    ASSERT_NE(eight.GetPalette(), nullptr);
    EXPECT_EQ(eight.GetPalette()->Entries().size(), 256);
}

// Each header lies in its own way; the readers refuse all of them and read nothing outside
// the file (the suite's sanitizer build checks the last part).
TEST(Dib, CraftedHeadersAreRefused) {
    const QByteArray good = Make({8, 4, 2, true});
    auto with = [&](int at, quint32 value, int bytes = 4) {
        QByteArray b = good;
        for (int i = 0; i < bytes; ++i)
            b[at + i] = char((value >> (8 * i)) & 0xFF);
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"colours past 2^bits", with(46, 300)},
        {"width past 2^31 bytes a row", with(18, 0x7FFFFFFF)},
        {"huge height", with(22, 0x40000000)},
        {"lowest height", with(22, 0x80000000)},
        {"zero width", with(18, 0)},
        {"negative width", with(18, 0xFFFFFFFE)},
        {"image size past the file", with(34, 0xFFFFFF00)},
        {"bits offset past the file", with(10, 0xFFFFFF00)},
        {"bits offset inside the colour table", with(10, 60)},
        {"truncated pixels", good.left(good.size() - 1)},
        {"truncated colour table", good.left(14 + 40 + 100)},
        {"version 4 header", with(14, 108)},
        {"unknown bit count", with(28, 7, 2)},
        {"run-length compressed", with(30, 1)},
        {"empty", QByteArray()},
        {"header only", good.left(20)},
    };
    const QString folder = NewTempFolder(QStringLiteral("dib-crafted"));
    QImage canvas(20, 20, QImage::Format_RGB32);
    QPainter painter(&canvas);
    for (const auto& c : cases) {
        DibLayout layout;
        EXPECT_FALSE(ParseDib(c.bytes, &layout, nullptr)) << c.what;
        const QString path = folder + QStringLiteral("/crafted.bmp");
        WriteAll(path, c.bytes);
        EXPECT_FALSE(PrintDibFileInRect(&painter, QRectF(0, 0, 10, 10), path)) << c.what;
        CDIBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadFromFile(path)) << c.what;
    }
    DibLayout layout;
    EXPECT_FALSE(ParseDib(with(34, 3), &layout, nullptr)) << "image size smaller than the rows";
    EXPECT_FALSE(ParseDib(Make({8, 4, 2, false, true}).left(12 + 3 * 256 + 7), &layout, nullptr));
}

TEST(Dib, DIBitmapDrawsWholeStretchedOrAPartOfItself) {
    const QString folder = NewTempFolder(QStringLiteral("dib-draw"));
    WriteAll(folder + QStringLiteral("/p.bmp"), Make({24, 6, 4, true}));
    CDIBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(folder + QStringLiteral("/p.bmp")));
    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    EXPECT_EQ(bitmap.Draw(painter, 1, 1), 4);
    EXPECT_EQ(bitmap.DrawToDevice(painter, QRect(20, 20, 10, 10), QRect(2, 1, 3, 2)), 4);
    EXPECT_EQ(bitmap.DrawStretched(painter, 0, 30, 12, 8), 4);
    painter.end();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(canvas.pixel(1 + x, 1 + y), Expected(24, x, y));
    EXPECT_EQ(canvas.pixel(20, 20), Expected(24, 2, 1));
    EXPECT_EQ(canvas.pixel(22, 21), Expected(24, 4, 2));
    EXPECT_EQ(canvas.pixel(23, 20), qRgb(255, 255, 255)); // only the source's 3 x 2 pixels
    EXPECT_EQ(canvas.pixel(11, 37), Expected(24, 5, 3));
}

TEST(Dib, DIBitmapRefusesCoreHeadersAndBareBitmaps) {
    const QString folder = NewTempFolder(QStringLiteral("dib-core"));
    CDIBitmap bitmap;
    WriteAll(folder + QStringLiteral("/core.bmp"), Make({8, 4, 2, true, true}));
    EXPECT_FALSE(bitmap.LoadFromFile(folder + QStringLiteral("/core.bmp")));
    WriteAll(folder + QStringLiteral("/bare.bmp"), Make({8, 4, 2, false}));
    EXPECT_FALSE(bitmap.LoadFromFile(folder + QStringLiteral("/bare.bmp")));
    EXPECT_FALSE(bitmap.LoadFromFile(folder + QStringLiteral("/missing.bmp")));
    EXPECT_FALSE(bitmap.IsLoaded());
}

TEST(Dib, FailedWritesAreReported) {
    CDIBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromBitmap(Decode(Make({24, 3, 3, true}))));
    EXPECT_FALSE(bitmap.Save(NewTempFolder(QStringLiteral("dib-nowrite")) +
                             QStringLiteral("/no/such/folder/x.bmp")));
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(bitmap.WriteToFile(readOnly));
    CCeXDib dib;
    ASSERT_NE(dib.Allocate(4, 4, 8), nullptr);
    EXPECT_FALSE(dib.SaveAsBmp(QStringLiteral("/proc/no-such-dir/x.bmp")));
    EXPECT_FALSE(dib.SaveAsBmp(QString()));
}

TEST(Dib, PrintDibFileInRectStretchesTheBitmapIntoTheRectangle) {
    const QString folder = NewTempFolder(QStringLiteral("dib-print"));
    // Two rows: red on top, blue below, stored top-down and bottom-up.
    for (const bool topDown : {false, true}) {
        QByteArray bytes = Make({24, 1, 2, true, false, topDown});
        const int bits = 14 + 40;
        const int top = topDown ? bits : bits + 4;
        const int bottom = topDown ? bits + 4 : bits;
        bytes[top] = 0, bytes[top + 1] = 0, bytes[top + 2] = char(255);
        bytes[bottom] = char(255), bytes[bottom + 1] = 0, bytes[bottom + 2] = 0;
        const QString path = folder + QStringLiteral("/two.bmp");
        WriteAll(path, bytes);
        QImage canvas(100, 100, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        ASSERT_TRUE(PrintDibFileInRect(&painter, QRectF(10, 20, 40, 60), path));
        painter.end();
        EXPECT_EQ(canvas.pixel(30, 30), qRgb(255, 0, 0)) << topDown;
        EXPECT_EQ(canvas.pixel(30, 70), qRgb(0, 0, 255)) << topDown;
        EXPECT_EQ(canvas.pixel(5, 50), qRgb(255, 255, 255));
        EXPECT_EQ(canvas.pixel(55, 50), qRgb(255, 255, 255));
        EXPECT_EQ(canvas.pixel(30, 85), qRgb(255, 255, 255));
    }
    QImage canvas(10, 10, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_FALSE(PrintDibFileInRect(&painter, QRectF(0, 0, 5, 5), folder + QStringLiteral("/none.bmp")));
    EXPECT_FALSE(PrintDibFileInRect(nullptr, QRectF(0, 0, 5, 5), folder + QStringLiteral("/two.bmp")));
    // Any path length opens.
    const QString deep = folder + QLatin1Char('/') + QString(150, QLatin1Char('d')) + QStringLiteral(".bmp");
    WriteAll(deep, Make({8, 2, 2, true}));
    EXPECT_TRUE(PrintDibFileNaturalSize(&painter, QPointF(0, 0), deep));
}

TEST(Dib, BareBitmapGetsAFileHeaderCountingItsColourTable) {
    const QByteArray dib = Make({8, 5, 3, false});
    const QByteArray file = BmpFileFromDib(dib);
    ASSERT_EQ(file.size(), dib.size() + 14);
    const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
    EXPECT_EQ(GetLe32(p + 10), 14u + 40u + 4u * 256u);
    EXPECT_EQ(GetLe32(p + 2), quint32(file.size()));
    EXPECT_TRUE(ShowsPattern(QImage::fromData(file).convertToFormat(QImage::Format_RGB32), 8, 5, 3));
    EXPECT_EQ(BmpFileFromDib(Make({8, 5, 3, true})), Make({8, 5, 3, true}));
    EXPECT_TRUE(BmpFileFromDib(dib.left(30)).isEmpty());
}

TEST(Dib, CeXDibSetsPixelsInsideItsRowsOnly) {
    for (const int bits : {1, 4, 8}) {
        CCeXDib dib;
        ASSERT_NE(dib.Allocate(9, 3, bits), nullptr);
        dib.MakeGrayRamp();
        dib.SetColorEntry(1, 255, 0, 0);
        dib.PutPixelIndex(0, 0, 1);
        dib.PutPixelIndex(8, 2, 1);
        dib.PutPixelIndex(9, 0, 1);  // outside: nothing
        dib.PutPixelIndex(-1, 0, 1); // outside: nothing
        QImage canvas(9, 3, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        QPainter painter(&canvas);
        dib.Blit(painter, 0, 0);
        painter.end();
        EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0)) << bits;
        EXPECT_EQ(canvas.pixel(8, 2), qRgb(255, 0, 0)) << bits;
        EXPECT_EQ(canvas.pixel(1, 0), qRgb(0, 0, 0)) << bits;
        EXPECT_EQ(canvas.pixel(7, 2), qRgb(0, 0, 0)) << bits;
        EXPECT_EQ(canvas.pixel(8, 0), qRgb(0, 0, 0)) << bits;
        // Only the pixel's own bits change.
        const auto& block = dib.Block();
        const size_t pixels = 40 + 4 * size_t(dib.ColourCount());
        EXPECT_EQ(block.size(), pixels + size_t(dib.RowBytes()) * 3);
    }
    CCeXDib trueColour;
    ASSERT_NE(trueColour.Allocate(2, 2, 24), nullptr);
    const auto before = trueColour.Block();
    trueColour.PutPixelIndex(0, 0, 5);
    EXPECT_EQ(trueColour.Block(), before);
    CCeXDib huge;
    EXPECT_EQ(huge.Allocate(70000, 70000, 24), nullptr);
    EXPECT_EQ(huge.Allocate(0, 5, 8), nullptr);
    EXPECT_EQ(huge.Allocate(5, 5, 7), nullptr);
}

TEST(Dib, CeXDibTintTakesPercentsFromZeroToHundredAndSavesABmp) {
    CCeXDib dib;
    ASSERT_NE(dib.Allocate(3, 2, 8), nullptr);
    dib.MakeGrayRamp();
    dib.TintPalette(0x000000FF, -50); // red as 0x00BBGGRR; below 0 counts as 0
    EXPECT_EQ(dib.Block()[40 + 4 * 255 + 2], 255);
    EXPECT_EQ(dib.Block()[40 + 4 * 0 + 2], 0);
    dib.TintPalette(0x000000FF, 150); // above 100 counts as 100
    EXPECT_EQ(dib.Block()[40 + 2], 255);
    EXPECT_EQ(dib.Block()[40 + 1], 0);
    dib.ClearPixels(7);
    const QString path = NewTempFolder(QStringLiteral("cexdib")) + QStringLiteral("/x.bmp");
    ASSERT_TRUE(dib.SaveAsBmp(path));
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixel(2, 1), qRgb(255, 0, 0));
    CCeXDib copy;
    copy.CopyFrom(dib);
    EXPECT_EQ(copy.Block(), dib.Block());
}

} // namespace
