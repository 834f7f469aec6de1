// Every caption, legend, notice and instruction line of every form's face, measured at its font
// and size, stays inside the region the face's rules give it and clear of the texts beside it.
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"
#include "formdefs/face/DrawFace.h"
#include "platform/Win1252.h"
#include "support/FaceRules.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::FaceRule;
using testing_support::FaceRules;

constexpr double kTolerance = 0.01; // inches a text may touch its rule by
// A letter page keeps about a quarter inch clear at each side. The printed page lays the forms
// out over 8 inches of printable width and wraps a left-aligned text at that edge (centred and
// right-aligned ones stand in a band of their own).
constexpr double kPageRight = 8.25;
constexpr double kPaperRight = 8.0;
constexpr double kPageLeft = 0.20;

double RightEdge(FaceMedia media, FaceAlign align = FaceAlign::Left) {
    return media == FaceMedia::Paper && align == FaceAlign::Left ? kPaperRight : kPageRight;
}

struct Rect {
    double top, left, bottom, right;
};

// A text as an output draws it: its ink from the line's top to the baseline, across its width.
struct PlacedText {
    std::string text;
    Rect ink;
    double anchorX;
    double anchorY;
    FaceAlign align = FaceAlign::Left;
};

// The fonts of both outputs are Helvetica; the printed page sets sizes to the half point. Texts
// are the pages' Windows-1252.
double TextWidth(const std::string& text, bool bold, double points) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(1000);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(platform::FromWin1252(text)) * points / 1000.0 / 72.0;
}

double OutputSize(float size, FaceMedia media) {
    return media == FaceMedia::Paper ? std::round(size * 2.0) / 2.0 : size;
}

PlacedText Place(const std::string& text, float top, float x, FaceAlign align, bool bold,
                 double points) {
    const double width = TextWidth(text, bold, points);
    const double left = align == FaceAlign::Left    ? x
                        : align == FaceAlign::Right ? x - width
                                                    : x - width / 2;
    const double baseline = top + points * 0.72 / 72.0;
    const double anchorX = align == FaceAlign::Left    ? x + 0.02
                           : align == FaceAlign::Right ? x - 0.02
                                                       : x;
    return {text, {top, left, baseline, left + width}, anchorX, top + points * 0.4 / 72.0, align};
}

// Records what one copy of a face draws on one output.
class MeasuringCanvas final : public FaceCanvas {
public:
    explicit MeasuringCanvas(FaceMedia media) : m_media(media) {}
    void Text(float top, float x, FaceFont font, float size, FaceAlign align,
              const std::string& text) override {
        texts.push_back(Place(text, top, x, align, font == FaceFont::Bold,
                              OutputSize(size, m_media)));
    }
    void Value(float top, float left, float size, const std::string& text) override {
        values.push_back(Place(text, top, left, FaceAlign::Left, false, size));
    }
    void Box(float, float, float, float, float) override {}
    void Shaded(float, float, float, float) override {}
    void Line(float, float, float, float, float) override {}
    void CheckBox(float, float, float) override {}
    FaceMedia Media() const override { return m_media; }

    std::vector<PlacedText> texts;
    std::vector<PlacedText> values; // record values, not measured against the face

private:
    FaceMedia m_media;
};

// The cell of the rules around a point; open sides end at the page's edges, and below the
// face's lowest rule the footer keeps a line's room.
Rect CellAround(const std::vector<FaceRule>& rules, double x, double y, double faceLeft,
                double pageRight) {
    double lowest = 0;
    for (const FaceRule& r : rules)
        lowest = std::max(lowest, r.horizontal ? r.at : r.to);
    const testing_support::FaceCell cell = testing_support::CellAround(
        rules, x, y, {-0.25, kPageLeft - faceLeft, lowest + 0.35, pageRight - faceLeft});
    return {cell.top, cell.left, cell.bottom, cell.right};
}

bool Inside(const Rect& ink, const Rect& cell) {
    return ink.left >= cell.left - kTolerance && ink.right <= cell.right + kTolerance &&
           ink.top >= cell.top - kTolerance && ink.bottom <= cell.bottom + kTolerance;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right - kTolerance && b.left < a.right - kTolerance &&
           a.top < b.bottom - kTolerance && b.top < a.bottom - kTolerance;
}

std::string Describe(const PlacedText& t) {
    char where[96];
    std::snprintf(where, sizeof where, " at (%.2f, %.2f)-(%.2f, %.2f)", t.ink.top, t.ink.left,
                  t.ink.bottom, t.ink.right);
    return "\"" + t.text + "\"" + where;
}

// Lines of one column that follow each other (same left or right edge, next row down) form a
// paragraph; the paragraph keeps to the cell of its first line.
bool SameParagraph(const PlacedText& previous, const PlacedText& next, double lineRoom) {
    const bool sameEdge = std::abs(previous.anchorX - next.anchorX) < 0.005;
    const double step = next.ink.top - previous.ink.top;
    return sameEdge && step > 0 && step <= lineRoom;
}

// The copies a face tells apart, and "B" (the copy every face has).
std::set<std::string> CopiesOf(const FormFace& face) {
    std::set<std::string> copies{"B"};
    for (const FaceItem& item : face.items)
        for (const char* c = item.copies; c && *c; ++c)
            copies.insert(std::string(1, *c));
    return copies;
}

void CheckFaceTexts(const FormDefinition& definition, FaceMedia media,
                    const std::string& copy) {
    MeasuringCanvas canvas(media);
    DrawFace(canvas, definition.face(), copy, "2026");
    const std::vector<FaceRule> rules = FaceRules(definition.face(), copy, media);
    const std::string where = std::string(definition.info.longName) + " Copy " + copy +
                              (media == FaceMedia::Pdf ? " (PDF)" : " (paper)");
    Rect paragraphCell{};
    const PlacedText* previous = nullptr;
    for (size_t i = 0; i < canvas.texts.size(); ++i) {
        const PlacedText& t = canvas.texts[i];
        if (t.text.empty() || t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const double lineRoom = (t.ink.bottom - t.ink.top) / 0.72 * 1.6;
        if (!previous || !SameParagraph(*previous, t, lineRoom))
            paragraphCell = CellAround(rules, t.anchorX, t.anchorY,
                                       PlacementFor(definition.face(), media).faceLeft,
                                       RightEdge(media, t.align));
        previous = &t;
        EXPECT_TRUE(Inside(t.ink, paragraphCell))
            << where << ": " << Describe(t) << " leaves its region (" << paragraphCell.top << ", "
            << paragraphCell.left << ")-(" << paragraphCell.bottom << ", " << paragraphCell.right
            << ")";
        for (size_t j = i + 1; j < canvas.texts.size(); ++j)
            EXPECT_FALSE(Overlap(t.ink, canvas.texts[j].ink))
                << where << ": " << Describe(t) << " runs into " << Describe(canvas.texts[j]);
    }
}

// A line of the instructions ends before the next text on its row, and before the next column
// (a left edge three lines or more share) or the page's edge.
void CheckInstructions(const FormDefinition& definition, FaceMedia media,
                       const FaceInstructions& in) {
    const FormFace& face = definition.face();
    const FacePlacement& at = PlacementFor(face, media);
    const float lineSize = at.instructionsSize > 0 ? at.instructionsSize : in.lineSize;
    // A line that goes on a row behind a run-in heading starts no column.
    auto runIn = [&](const InstructionLine& line) {
        return std::any_of(in.lines.begin(), in.lines.end(), [&](const InstructionLine& l) {
            return l.top == line.top && l.left < line.left;
        });
    };
    std::vector<float> columns;
    for (const InstructionLine& line : in.lines) {
        if (runIn(line))
            continue;
        const auto n = std::count_if(in.lines.begin(), in.lines.end(),
                                     [&](const InstructionLine& l) { return l.left == line.left && !runIn(l); });
        if (n >= 3)
            columns.push_back(line.left);
    }
    const std::string where = std::string(definition.info.longName) +
                              (media == FaceMedia::Pdf ? " instructions (PDF)"
                                                       : " instructions (paper)");
    for (const InstructionLine& line : in.lines) {
        const double points = OutputSize(line.size > 0 ? line.size : lineSize, media);
        const std::string text =
            FaceYearText(platform::ToWin1252(QString::fromUtf8(line.text)), "2026");
        const PlacedText placed = Place(text, line.top, line.left, FaceAlign::Left, line.bold,
                                        points);
        double right = RightEdge(media) - at.faceLeft - at.instructionsLeft;
        for (float column : columns)
            if (column > line.left + 0.3f)
                right = std::min<double>(right, column - 0.05);
        for (const InstructionLine& other : in.lines)
            if (other.top == line.top && other.left > line.left)
                right = std::min<double>(right, other.left);
        EXPECT_LE(placed.ink.right, right + kTolerance)
            << where << ": " << Describe(placed) << " runs past " << right;
    }
}

// Every form with a printed copy: its face is what the paper shows, and the PDF copy's too.
std::vector<const FormDefinition*> PrintedForms() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* definition : AllFormDefinitions())
        if (definition->face && definition->paper)
            forms.push_back(definition);
    return forms;
}

class FaceTextFit : public ::testing::TestWithParam<const FormDefinition*> {};

TEST_P(FaceTextFit, EveryTextKeepsToItsRegion) {
    const FormDefinition& definition = *GetParam();
    for (FaceMedia media : {FaceMedia::Pdf, FaceMedia::Paper}) {
        for (const std::string& copy : CopiesOf(definition.face()))
            CheckFaceTexts(definition, media, copy);
        // Every revision's instructions the face prints, each in its tax years.
        CheckInstructions(definition, media, definition.face().instructions);
        for (const LaterInstructions& later : definition.face().laterInstructions)
            CheckInstructions(definition, media, later.instructions);
    }
}

// No text of a copy is drawn twice at one place (a legend given for two copies, say).
TEST_P(FaceTextFit, EachTextOncePerCopy) {
    const FormDefinition& definition = *GetParam();
    for (FaceMedia media : {FaceMedia::Pdf, FaceMedia::Paper})
        for (const std::string& copy : CopiesOf(definition.face())) {
            MeasuringCanvas canvas(media);
            DrawFace(canvas, definition.face(), copy, "2026");
            std::set<std::tuple<long, long, std::string>> seen;
            for (const PlacedText& t : canvas.texts)
                EXPECT_TRUE(seen.insert({std::lround(t.ink.top * 100),
                                         std::lround(t.ink.left * 100), t.text})
                                .second)
                    << definition.info.longName << " Copy " << copy << ": " << Describe(t);
        }
}

// The printed and the PDF copy of one record show the same texts: their faces differ only in
// placement, never in wording or values.
TEST_P(FaceTextFit, PaperAndPdfShowTheSameTexts) {
    const FormDefinition& definition = *GetParam();
    TableRecords::Table table(1);
    for (int field = 0; field < definition.info.fieldsPerRecord; ++field)
        table[0].push_back(field < 2 ? "1" : "V" + std::to_string(field));
    const TableRecords records(table, definition.info.fieldsPerRecord);
    for (const std::string& copy : CopiesOf(definition.face())) {
        std::multiset<std::string> shown[2];
        for (FaceMedia media : {FaceMedia::Pdf, FaceMedia::Paper}) {
            MeasuringCanvas canvas(media);
            DrawFace(canvas, definition.face(), copy, "2026");
            DrawFill(canvas, definition.face(), records, 0, copy, FillOptions{});
            for (const auto* list : {&canvas.texts, &canvas.values})
                for (const PlacedText& t : *list)
                    shown[media == FaceMedia::Paper].insert(t.text);
        }
        EXPECT_EQ(shown[0], shown[1]) << definition.info.longName << " Copy " << copy;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FaceTextFit, ::testing::ValuesIn(PrintedForms()),
                         [](const auto& info) {
                             std::string name = info.param->info.shortCode;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
