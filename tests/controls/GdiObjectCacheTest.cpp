#include "controls/GdiObjectCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LogFont Arial(int height) {
    LogFont font;
    font.height = height;
    font.weight = 700;
    SetLogFontFace(font, QStringLiteral("Arial"));
    return font;
}

TEST(GdiObjectCache, SamePenTwiceGivesOnePen) {
    CGdiObjectCache cache;
    const QPen* first = cache.FindOrCreatePen(kPenSolid, 2, qRgb(255, 0, 0));
    const QPen* second = cache.FindOrCreatePen(kPenSolid, 2, qRgb(255, 0, 0));
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.PenCount(), 1);
    EXPECT_EQ(first->color(), QColor(255, 0, 0));
    EXPECT_EQ(first->widthF(), 2.0);
}

TEST(GdiObjectCache, PensDifferingInAnyKeyAreSeparate) {
    CGdiObjectCache cache;
    const QPen* base = cache.FindOrCreatePen(kPenSolid, 1, qRgb(0, 0, 0));
    EXPECT_NE(cache.FindOrCreatePen(kPenDash, 1, qRgb(0, 0, 0)), base);
    EXPECT_NE(cache.FindOrCreatePen(kPenSolid, 3, qRgb(0, 0, 0)), base);
    EXPECT_NE(cache.FindOrCreatePen(kPenSolid, 1, qRgb(0, 0, 1)), base);
    EXPECT_EQ(cache.PenCount(), 4);
    EXPECT_EQ(cache.FindOrCreatePen(kPenDash, 1, qRgb(0, 0, 0))->style(), Qt::DashLine);
    EXPECT_EQ(cache.FindOrCreatePen(kPenNull, 1, qRgb(0, 0, 0))->style(), Qt::NoPen);
}

TEST(GdiObjectCache, EqualDescriptionsShareOneFont) {
    CGdiObjectCache cache;
    const LogFont a = Arial(-12);
    const LogFont b = Arial(-12);
    const QFont* font = cache.FindOrCreateFont(&a);
    EXPECT_EQ(cache.FindOrCreateFont(&b), font);
    EXPECT_EQ(cache.FontCount(), 1);
    EXPECT_EQ(font->families().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(font->pixelSize(), 12);
    EXPECT_TRUE(font->bold());
    const LogFont taller = Arial(-14);
    EXPECT_NE(cache.FindOrCreateFont(&taller), font);
}

TEST(GdiObjectCache, SpareBytesAfterTheFaceNameMakeADifferentKey) {
    CGdiObjectCache cache;
    const LogFont clean = Arial(-12);
    LogFont dirty = clean;
    dirty.faceName[20] = 'x'; // after the terminating zero: same face, different bytes
    EXPECT_EQ(LogFontFace(dirty), QStringLiteral("Arial"));
    EXPECT_NE(cache.FindOrCreateFont(&clean), cache.FindOrCreateFont(&dirty));
    EXPECT_EQ(cache.FontCount(), 2);
}

TEST(GdiObjectCache, HandlesStayValidWhileTheCacheGrows) {
    CGdiObjectCache cache;
    const QPen* first = cache.FindOrCreatePen(kPenSolid, 1, qRgb(1, 2, 3));
    for (int width = 2; width < 500; ++width)
        cache.FindOrCreatePen(kPenSolid, width, qRgb(1, 2, 3));
    EXPECT_EQ(cache.FindOrCreatePen(kPenSolid, 1, qRgb(1, 2, 3)), first);
    EXPECT_EQ(first->color(), QColor(1, 2, 3));
}

TEST(GdiObjectCache, FaceNameKeepsAtMost31Characters) {
    LogFont font;
    SetLogFontFace(font, QString(40, QLatin1Char('A')));
    EXPECT_EQ(LogFontFace(font).size(), 31);
    EXPECT_EQ(font.faceName[31], '\0');
}

} // namespace
