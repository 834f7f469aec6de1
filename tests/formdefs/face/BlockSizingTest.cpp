// A block's size is picked once for every copy of a form: by the lines' shared measure, where the
// form's shared fill table and the sizing copy's offsets put the block, whatever this canvas's
// own line height, its offsets or a place of its own for the value. Each canvas then places the
// lines picked at that size, risen as far as they must.
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A value as a canvas was asked to set it.
struct SetValue {
    float top;
    float size;
    std::string text;
};

// Measures a value's width by its characters; its height by the shared measure, deeper by
// `deeper` inches where it stands for a printer whose line box reaches below its letters.
class SizingCanvas final : public FaceCanvas {
public:
    SizingCanvas(FaceMedia media, float deeper) : m_media(media), m_deeper(deeper) {}
    void Text(float, float, FaceFont, float, FaceAlign, const std::string&) override {}
    void Value(float top, float, float size, const std::string& text) override {
        values.push_back({top, size, text});
    }
    void Box(float, float, float, float, float) override {}
    void Shaded(float, float, float, float) override {}
    void Line(float, float, float, float, float) override {}
    void CheckBox(float, float, float) override {}
    float ValueWidth(float size, const std::string& text) const override {
        return static_cast<float>(text.size()) * 0.5f * size / 72;
    }
    float ValueHeight(float size, const std::string& text) const override {
        const float height = SharedValueHeight(size, text);
        return height > 0 ? height + m_deeper : 0;
    }
    bool SetsValuesAsShared() const override { return m_deeper == 0 && m_media == FaceMedia::Pdf; }
    FaceMedia Media() const override { return m_media; }

    std::vector<SetValue> values;

private:
    FaceMedia m_media;
    float m_deeper;
};

constexpr const char* kName = "AAAA BBBB\r\nCCCC DDDD";

// One copy's block: the name's fill item at `tableTop` in the shared table, put at `ownTop` by
// this output (where they differ, a place of its own), its offsets moving the fill `drop` lower,
// in a box from 1.00 in to `boxBottom`.
SetValue Draw(SizingCanvas& canvas, float tableTop, float ownTop, float drop, float boxBottom,
              float sizingRise) {
    FillItem item{FillItem::Value, tableTop, 0.0f, {0}};
    item.box = {1.00f, 0.0f, boxBottom, 3.0f};
    const FillItem items[] = {item};
    const FillOverride own[] = {{0, ownTop + drop, 0.0f}};
    FacePlacement at;
    at.fillTop = drop;
    if (ownTop != tableTop)
        at.overrides = own;
    const TableRecords::Table table = {{kName}};
    const TableRecords records(table, 1);
    FillOptions options;
    options.fitToBoxes = true;
    options.sizingRise = sizingRise;
    DrawFillItems(canvas, items, at, records, 0, "B", options);
    EXPECT_EQ(canvas.values.size(), 1u);
    return canvas.values.empty() ? SetValue{} : canvas.values.front();
}

struct SizingCase {
    const char* what;
    FaceMedia media;
    float deeper;     // this canvas's line box below the shared measure's
    float tableTop;   // the shared fill table's place for the name
    float ownTop;     // this output's place for it
    float drop;       // how much lower this copy's offsets put the fill
    float sizingRise; // how much higher the sizing copy's offsets put it
    float boxBottom;
    float sharedSize; // the size the copy of the shared measure at the table's place sets
};

void PrintTo(const SizingCase& c, std::ostream* os) {
    *os << c.what;
}

class BlockSizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(BlockSizing, EveryCopySetsTheNameAtTheSizeThePdfCopyPicks) {
    const SizingCase& c = GetParam();
    SizingCanvas pdf(FaceMedia::Pdf, 0);
    const SetValue onPdf = Draw(pdf, c.tableTop, c.tableTop, 0, c.boxBottom, 0);
    EXPECT_FLOAT_EQ(onPdf.size, c.sharedSize);
    EXPECT_EQ(onPdf.text, kName);

    SizingCanvas own(c.media, c.deeper);
    const SetValue onOwn = Draw(own, c.tableTop, c.ownTop, c.drop, c.boxBottom, c.sizingRise);
    EXPECT_FLOAT_EQ(onOwn.size, onPdf.size) << c.what;
    // On the same two lines, and within the box by this canvas's own measure or, where none of
    // its sizes holds them, with its line box ending no lower than the box's rule.
    EXPECT_EQ(onOwn.text, kName) << c.what;
    EXPECT_LE(onOwn.top + own.ValueHeight(onOwn.size, onOwn.text), c.boxBottom + 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Copies, BlockSizing,
    ::testing::Values(
        // A printer whose line box reaches 0.03 in deeper: alone it would step down to 7 pt.
        SizingCase{"a deeper line box", FaceMedia::Paper, 0.03f, 1.10f, 1.10f, 0, 0, 1.39f, 8},
        // A slot whose offsets put the name 0.05 in lower: alone it would step down to 6 pt.
        SizingCase{"a lower slot", FaceMedia::Paper, 0, 1.10f, 1.10f, 0.05f, 0.05f, 1.39f, 8},
        // A paper place of the name's own, 0.05 in higher: alone it would keep 8 pt.
        SizingCase{"a place of its own", FaceMedia::Paper, 0, 1.15f, 1.10f, 0, 0, 1.39f, 6},
        // A line box too deep for any size's lines inside the room: the lines the copies share
        // at the least size, not run on into one.
        SizingCase{"no size of its own", FaceMedia::Paper, 0.03f, 1.10f, 1.10f, 0, 0, 1.25f, 6}),
    [](const ::testing::TestParamInfo<SizingCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace
