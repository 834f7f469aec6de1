#pragma once

#include "formdefs/face/FaceCanvas.h"
#include "formdefs/face/FaceTypes.h"

#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

class FormRecords;

// The values a run of copies could not show whole in their boxes (cut short, or wider than the
// box even at the least size): each by its record's row and the field whose box it is, once
// however many copies showed it. The pages of a run drawn at once on several threads add to one.
class CutValues {
public:
    void Add(int row, int field);
    void Clear();
    // By row, then field.
    std::vector<std::pair<int, int>> Values() const;

private:
    mutable std::mutex m_mutex;
    std::set<std::pair<int, int>> m_values;
};

// The one drawing of every form's face, fill and instructions.

// The face items that `copy` shows on the canvas's output, without the payer and recipient
// blocks when `withBlocks` is false; year places show `taxYear` (see FaceYearText).
void DrawFace(FaceCanvas& canvas, const FormFace& face, const std::string& copy,
              const std::string& taxYear, bool withBlocks = true);

// A page text with its year places filled: "{year}" the tax year, "{yy}" its last two
// characters, "{prevyear}" and "{nextyear}" the years before and after it.
std::string FaceYearText(const std::string& text, const std::string& taxYear);

struct FillOptions {
    float size = 8;
    // The recipient's TIN shows only its last four digits; the filer's own is never masked.
    bool maskTins = true;
    bool dashPayerTin = true; // nine digits show as two, a dash and seven; false: as stored
    // Values are fitted to their face boxes when set (see DrawFillItems): the face's origin
    // minus the fill's, in inches across and down (the boxes are in the face's coordinates).
    bool fitToBoxes = false;
    float faceLeftFromFill = 0;
    float faceTopFromFill = 0;
    // How much higher in its box a value stands where its block's size is picked than where this
    // copy puts it: the place the form's other copies share, so a record's name is set at one
    // size on all of them.
    float sizingRise = 0;
    // Where set, a block of values this output places by fill items of its own (a face of its
    // own, as a printed copy may have) takes the size the fill of `media` sets the same fields at,
    // as far as its box holds them: that output's face standing against the values as its
    // `faceTopFromFill` and `faceLeftFromFill` say.
    struct OtherFill {
        FaceMedia media;
        float faceTopFromFill;
        float faceLeftFromFill;
    };
    std::optional<OtherFill> sizedAs = std::nullopt;
    // Where set, told each value that is not whole in its box (see CutValues).
    CutValues* cut = nullptr;
};

// The values of record `row` at the canvas's output's fill positions (its canvas placed at the
// data offsets).
void DrawFill(FaceCanvas& canvas, const FormFace& face, const FormRecords& records, int row,
              const std::string& copy, const FillOptions& options);

// The fill items of the canvas's output among `items`, placed as `at` says; a block fitted to
// its box's height may rise toward the captions of `faceItems` above it.
void DrawFillItems(FaceCanvas& canvas, std::span<const FillItem> items, const FacePlacement& at,
                   const FormRecords& records, int row, const std::string& copy,
                   const FillOptions& options, std::span<const FaceItem> faceItems = {});

// The instructions, their block's top-left at the canvas's origin; "{year}" in a line shows
// `taxYear`, "{prevyear}" `previousYear`.
void DrawInstructions(FaceCanvas& canvas, const FaceInstructions& instructions,
                      const std::string& taxYear = std::string(),
                      const std::string& previousYear = std::string());
// The instructions a copy of `taxYear` shows: those of the newest revision the face has for that
// year (the face's own for an empty or unreadable year).
const FaceInstructions& InstructionsFor(const FormFace& face, const std::string& taxYear);
// The face's instructions where the canvas's output places them, from the copy's top-left.
void DrawFaceInstructions(FaceCanvas& canvas, const FormFace& face);

// The text a fill item shows for record `row`; empty when it shows nothing. Only the
// several-line styles hold line breaks.
std::string FillText(const FillItem& item, const FormRecords& records, int row,
                     const FillOptions& options);
// The placement of the canvas's output.
const FacePlacement& PlacementFor(const FormFace& face, FaceMedia media);
// True when an item limited to `copies` (null: every copy) shows on `copy`.
bool ShowsOnCopy(const char* copies, const std::string& copy);
