// The values a copy could not show whole in their boxes, as the face engine tells them: each by
// its record's row and the field whose box it is; an address block by the field of the first word
// it lost.
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Measures a value's width by its characters and its height by the shared measure.
class CountingCanvas final : public FaceCanvas {
public:
    void Text(float, float, FaceFont, float, FaceAlign, const std::string&) override {}
    void Value(float, float, float, const std::string&) override {}
    void Box(float, float, float, float, float) override {}
    void Shaded(float, float, float, float) override {}
    void Line(float, float, float, float, float) override {}
    void CheckBox(float, float, float) override {}
    float ValueWidth(float size, const std::string& text) const override {
        return static_cast<float>(text.size()) * 0.5f * size / 72;
    }
    float ValueHeight(float size, const std::string& text) const override {
        return SharedValueHeight(size, text);
    }
    bool SetsValuesAsShared() const override { return true; }
    FaceMedia Media() const override { return FaceMedia::Pdf; }
};

using Cut = std::vector<std::pair<int, int>>;

// Row 1 of `cells` drawn as `item` in a box from 1.00 to `bottom` in, 2 in wide.
Cut CutOf(FillItem item, float bottom, const std::vector<std::string>& cells) {
    item.box = {1.00f, 0.0f, bottom, 2.0f};
    const FillItem items[] = {item};
    const TableRecords::Table table = {{}, cells};
    const TableRecords records(table, static_cast<int>(cells.size()));
    CutValues cut;
    FillOptions options;
    options.fitToBoxes = true;
    options.cut = &cut;
    CountingCanvas canvas;
    DrawFillItems(canvas, items, {}, records, 1, "B", options);
    return cut.Values();
}

TEST(CutValues, EachValueNotWholeIsToldByItsRowAndTheFieldOfItsBox) {
    const FillItem value{FillItem::Value, 1.10f, 0.05f, {2}};
    const std::vector<std::string> cells = {"", "", "A short text"};
    // Whole: nothing told.
    EXPECT_EQ(CutOf(value, 1.30f, cells), Cut{});
    // Too long for one line of the box at 6 points.
    std::vector<std::string> longer = cells;
    longer[2] = std::string(60, 'W') + " " + std::string(60, 'Z');
    EXPECT_EQ(CutOf(value, 1.30f, longer), (Cut{{1, 2}}));

    // An address block of five lines in a box of four: its city line is lost.
    const FillItem block{FillItem::AddressBlock, 1.10f, 0.05f, {0, 1, 2, 3, 4}};
    const std::vector<std::string> address = {"Ann Lee\r\nTrustee", "2 Elm St", "Wayne", "",
                                              "19087"};
    EXPECT_EQ(CutOf(block, 1.50f, address), Cut{});
    EXPECT_EQ(CutOf(block, 1.38f, address), (Cut{{1, 2}}));
    // In a lower box: the name whole, its street lost.
    EXPECT_EQ(CutOf(block, 1.28f, address), (Cut{{1, 1}}));
}

} // namespace
