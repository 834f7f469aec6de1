#include "print/Page.h"

#include "print/PrintTable.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

// A page over an image the size of a printable area, at 100 dots per inch.
struct PageFixture {
    PageFixture(double widthInches, double heightInches)
        : image(static_cast<int>(widthInches * 100), static_cast<int>(heightInches * 100),
                QImage::Format_RGB32),
          painter(&image), dc(&painter, 100, 100, true),
          page(0, 0, image.width(), image.height(), &dc, kMapModeAnisotropic, "Times New Roman",
               1000, 1000) {
        image.fill(Qt::white);
        page.SetRightEdge(0);
        page.SetBottomEdgeInches(11.0);
    }
    QImage image;
    QPainter painter;
    PrintContext dc;
    CPage page;
};

TEST(Page, UnitsTruncateOnTheGridAndCentreWidePages) {
    PageFixture letter(8.5, 11.0);
    EXPECT_EQ(letter.page.ToUnits(1.0, kHorzRes), 117);
    EXPECT_EQ(letter.page.ToUnits(1.0, kVertRes), 90);
    EXPECT_EQ(letter.page.ToUnits(0.0, kHorzRes), 0);
    EXPECT_EQ(letter.page.ToUnits(-2.0, kVertRes), 0);
    EXPECT_DOUBLE_EQ(letter.page.ToInches(0, kHorzRes), 0.0);
    EXPECT_DOUBLE_EQ(letter.page.ToInches(-5, kVertRes), 0.0);
    EXPECT_NEAR(letter.page.ToInches(500, kVertRes), 5.5, 1e-9);
    // Half of ToUnits(0.5 in): a form laid out for 8 inches moves right by about a quarter inch.
    EXPECT_EQ(letter.page.State().xOffset, 29);

    PageFixture narrow(8.0, 10.5);
    EXPECT_EQ(narrow.page.State().xOffset, 0);
    // 11 inches is set even where the printable area is shorter.
    EXPECT_EQ(narrow.page.State().bottom, narrow.page.ToUnits(11.0, kVertRes));
    EXPECT_GT(narrow.page.State().bottom, 1000);
}

TEST(Page, RegionsTruncateAndRefuseWhatLeavesTheGrid) {
    PageFixture page(8.0, 11.0);
    CPrintRegion* region = page.page.CreateRegionInches(1.0, 0.25, 2.0, 3.65, 0);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->left, 31);
    EXPECT_EQ(region->right, 456);
    EXPECT_EQ(region->firstColumn, 32);
    EXPECT_EQ(page.page.CreateRegionInches(1.0, 0.25, 2.0, 8.1, 0), nullptr);

    // Reaching below the bottom edge cuts the region there.
    page.page.SetBottomEdgeInches(5.0);
    CPrintRegion* cut = page.page.CreateRegionInches(4.0, 1.0, 6.0, 2.0, 0);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->bottom, page.page.ToUnits(5.0, kVertRes));

    // A title two lines of its size high at 10 points.
    CPrintRegion* titled = page.page.CreateRegionInches(1.0, 1.0, 3.0, 3.0, 0);
    ASSERT_NE(titled, nullptr);
    titled->DrawTitle("Title", 10, 0, 0);
    EXPECT_EQ(titled->firstRow, titled->top + page.page.ToUnits(10 / 72.0 * 2.0, kVertRes) + 1);
}

TEST(Page, TextsBeyondTheEdgesAreNotDrawnAndReturnTheirRow) {
    PageFixture page(8.0, 11.0);
    page.page.SetRightEdge(500);
    EXPECT_EQ(page.page.Print(100, 600, 0, 10, "beyond"), 100);
    page.page.SetBottomEdge(200);
    EXPECT_EQ(page.page.Print(300, 10, 0, 10, "below"), 300);
    // An empty text keeps the previous text's bottom: nothing drawn yet gives 0.
    EXPECT_EQ(page.page.Print(50, 10, 0, 10, ""), 0);
}

TEST(Page, StyleStaysCurrentUnlessKept) {
    PageFixture page(8.0, 11.0);
    page.page.PrintInches(1.0, 1.0, 1, 14, "Bold");
    EXPECT_EQ(page.page.State().flags, 1);
    EXPECT_EQ(page.page.State().pointSize, 14);
    page.page.PrintInches(2.0, 1.0, 0xFFFF, 0, "Same");
    EXPECT_EQ(page.page.State().flags, 1);
    EXPECT_EQ(page.page.State().pointSize, 14);
    // A region text leaves the style as it was.
    CPrintRegion* region = page.page.CreateRegionInches(3.0, 1.0, 4.0, 5.0, 0);
    page.page.PrintInRegionInches(region, 0.1, 0.1, 2, 8, "Region");
    EXPECT_EQ(page.page.State().flags, 1);
    EXPECT_EQ(page.page.State().pointSize, 14);

    const PrintState before = page.page.State();
    page.page.RestoreState();
    EXPECT_EQ(page.page.State().top, before.top);
}

TEST(Page, WrappedTextReturnsTheBottomOfItsLastLine) {
    PageFixture page(8.0, 11.0);
    const double oneLine = page.page.PrintInches(1.0, 1.0, 0, 10, "One line");
    page.page.SetRightEdgeInches(2.0);
    const double twoLines =
        page.page.PrintInches(3.0, 1.0, 0, 10, "Several words that wrap onto more lines");
    EXPECT_GT(oneLine, 1.0);
    EXPECT_GT(twoLines - 3.0, 2 * (oneLine - 1.0) - 0.02);
}

TEST(Page, WrappedLinesBreakAtBlanksOnly) {
    PageFixture page(8.0, 11.0);
    const double line = page.page.PrintInches(1.0, 1.0, 0, 6, "1099-PATR") - 1.0;
    // A box narrower than the form name: the name stays whole, as on one line; a blank breaks.
    page.page.SetRightEdgeInches(1.3);
    EXPECT_NEAR(page.page.PrintInches(2.0, 1.0, 0, 6, "1099-PATR") - 2.0, line, 0.02);
    EXPECT_NEAR(page.page.PrintInches(3.0, 1.0, 0, 6, "Form 1099-PATR") - 3.0, 2 * line, 0.03);
}

TEST(Page, EachMeasureAnswersForItsOwnRectangleFlagsAndPlace) {
    // Texts are measured again and again (fitting a value to its box, a face's captions on every
    // copy); the same text in another rectangle, with other flags or elsewhere is its own.
    PageFixture page(8.0, 11.0);
    const std::string text = "Several words that wrap onto more lines";
    auto measure = [&](int left, int right, int flags) {
        PrintState state = page.page.State();
        state.text = text;
        state.pointSize = 10;
        state.flags = flags;
        state.left = left;
        state.top = 100;
        state.right = right;
        state.bottom = right ? 1000 : 0;
        page.page.Printer().MeasureText(state, 1.0);
        return std::pair(state.lastRect, state.fitCount);
    };
    const auto [wrapped, wrappedFit] = measure(100, 300, 0);
    const auto [open, openFit] = measure(100, 0, 0);
    const auto [single, singleFit] = measure(100, 300, text_flags::kSingleLine);
    const auto [again, againFit] = measure(100, 300, 0);
    const auto [moved, movedFit] = measure(200, 400, 0);
    const int line = open.bottom - open.top;
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * line - 2);
    EXPECT_LT(wrapped.right - wrapped.left, open.right - open.left);
    EXPECT_EQ(single.bottom - single.top, line);
    EXPECT_LT(wrappedFit, static_cast<int>(text.size()));
    EXPECT_EQ(openFit, static_cast<int>(text.size()));
    EXPECT_EQ(singleFit, wrappedFit);
    EXPECT_EQ(std::tie(again.left, again.top, again.right, again.bottom, againFit),
              std::tie(wrapped.left, wrapped.top, wrapped.right, wrapped.bottom, wrappedFit));
    EXPECT_EQ(moved.left - wrapped.left, 100);
    EXPECT_EQ(moved.right - wrapped.right, 100);
    EXPECT_EQ(moved.bottom - moved.top, wrapped.bottom - wrapped.top);
}

TEST(Page, MarkupChangesStyleAndBreaksLines) {
    PageFixture page(8.0, 11.0);
    const double plain = page.page.PrintInches(1.0, 1.0, 0, 10, "Plain");
    const double broken = page.page.PrintInches(2.0, 1.0, 0x80, 10, "First~nSecond");
    EXPECT_GT(broken - 2.0, 2 * (plain - 1.0) - 0.02);
    // Centring is ignored for markup, and a bold toggle keeps the line.
    const double toggled = page.page.PrintInches(4.0, 1.0, 0, 10, "Plain ~Bbold~B plain");
    EXPECT_NEAR(toggled - 4.0, plain - 1.0, 0.02);
    // A text ending in an escape returns the line bottom.
    EXPECT_GT(page.page.PrintInches(5.0, 1.0, 0, 10, "End~B"), 5.0);
    // "~p08" moves the row down by the difference of the sizes.
    const double sized = page.page.PrintInches(6.0, 1.0, 0, 10, "~p08Small");
    EXPECT_GT(sized, 6.0 + 2.0 / 72.0);
}

TEST(Page, CheckBoxesAndBoxesDrawInk) {
    PageFixture page(8.0, 11.0);
    page.page.DrawBoxInches(1.0, 1.0, 1.5, 1.5, 1, 8, 0);
    // Inside a black box.
    EXPECT_EQ(page.image.pixelColor(125, 125), QColor(Qt::black));
    page.page.CheckBoxInches("", 1, 3.0, 1.0, 20, 0, 1, 0, 0x600);
    // The cross passes through the square's centre.
    const int cx = static_cast<int>((1.0 + 10 / 72.0) * 100);
    const int cy = static_cast<int>((3.0 + 10 / 72.0) * 100);
    bool ink = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            ink = ink || page.image.pixelColor(cx + dx, cy + dy) != QColor(Qt::white);
    EXPECT_TRUE(ink);
}

TEST(PrintTable, WidthsTitlesAndCellsBeforeTheTable) {
    PageFixture page(8.0, 11.0);
    PrintTableDef def;
    def.columns = 3;
    def.left = 100;
    def.right = 400;
    def.top = 100;
    page.page.PrintTableCell(def, 0, 0, 10, 0, "nothing yet");
    EXPECT_EQ(def.table, nullptr);
    page.page.PrintTable(def);
    EXPECT_EQ(def.columnDefs[0].width, 100);
    EXPECT_EQ(def.columnDefs[2].width, 100);

    PrintTableDef uneven;
    uneven.columns = 3;
    uneven.equalWidths = 0;
    uneven.left = 100;
    uneven.right = 400;
    uneven.columnDefs[0].width = 100;
    uneven.columnDefs[1].width = 100;
    uneven.columnDefs[2].width = 90;
    page.page.PrintTable(uneven);
    EXPECT_EQ(uneven.columnDefs[2].width, 100);
}

} // namespace
