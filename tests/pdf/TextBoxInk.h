#pragma once

#include "PageInk.h"

#include "document/RecordTable.h"
#include "formdefs/FormId.h"
#include "formdefs/face/FaceTypes.h"

#include <map>
#include <string>
#include <vector>

// The long texts filers type into a copy's free-text boxes, the long names they type and the
// percentages they type, and how a reader finds them on a page read back: every word there in
// order up to where its box cuts it, each glyph at 6 points or more and inside the box its text
// starts in.
namespace pdf_test {

// Texts of about a hundred characters typed on one line, of words no face and no other value of
// the fixtures has; a form's text boxes take them in turn.
const std::vector<std::string>& LongTexts();

// A payer's and a recipient's name typed on one line, of words no face, text or other name has.
struct LongNames {
    std::string payer;
    std::string recipient;
    // Whether a name box may cut them: every box holds 55 characters at 6 points, not all hold
    // 85 (a name row of one line on paper).
    bool mayBeCut = false;
};
// Names of 55 characters, and of 85.
const std::vector<LongNames>& LongNameCases();

// The fill items of a face that show a free text as typed (`Value` and `Lines`): a field that
// takes any text (no amount, percentage, TIN, ZIP, date or count), but the names, streets and
// cities of the payer's and recipient's blocks; one item a field.
std::vector<const FillItem*> TextBoxes(FormId formId, const FormFace& face);

// The fields of a form that hold a percentage and that its face shows.
std::vector<int> PercentageFields(FormId formId, const FormFace& face);

// face_test::LongestRecord with each text box holding a text of LongTexts() (in the order of
// TextBoxes), the payer's and the recipient's names `names` and each percentage field
// `percentage`.
RecordRow TextBoxRecord(FormId formId, const FormFace& face, const std::string& percentage,
                        const LongNames& names);

// How a page shows `text`: the times it shows whole, the times it shows cut (its first words in
// order, the last shown ending in "..." and whole but where it is the only one), and a fault
// for each showing whose words are missing or out of order, for each glyph of it below 6
// points, and for each glyph outside the cell of the page's rules that the showing's first
// glyph stands in.
struct ShownText {
    int whole = 0;
    int cut = 0;
    std::vector<std::string> faults;
};
ShownText FindShownText(const PageInk& ink, const std::string& text);

// How often a text shows on a copy, and whether its box may cut it.
struct TextShown {
    int times = 0;
    bool mayBeCut = false;
};

// What a copy of a TextBoxRecord shows on an output: the text of each text box (a box made for
// one line may cut it, a box made for several lines shows it whole), the names (as `names`
// says) and the percentage in each percentage field.
std::map<std::string, TextShown> TextsOnCopy(FormId formId, const FormFace& face, FaceMedia media,
                                             const std::string& copy, const std::string& percentage,
                                             const LongNames& names);

// The faults of how often a text shows: whole (or, where its box may cut it, whole or cut) as
// often as `expected` says, and never cut where it may not be; `what` names the copy.
void AddCountFaults(const std::string& text, const TextShown& expected, const ShownText& shown,
                    const std::string& what, std::vector<std::string>& faults);

// Form 1096's pages of a run of 1099-NEC records with long texts: one payer for each of
// LongNameCases(), the payer's name, a street and a city of LongTexts(), and a text of LongTexts()
// in each of the 1096 contact files (name, telephone, email, fax, title and date), which this
// writes in the program folder. Page `n` is the payer of record `n`.
RecordTable Form1096LongTextRecords();
// The texts of those contact files: name, telephone, email, fax, title and date.
std::vector<std::string> Form1096ContactTexts();
// What page `page` of those shows: the payer's name, street and city line whole, each contact
// text whole or cut.
std::map<std::string, TextShown> Form1096LongTexts(size_t page);

// Adds to `faults`, each named by `what`: the page's ink faults (InkFaults), and for each text
// its faults (FindShownText) and its count faults (AddCountFaults).
void AddTextFaults(const PageInk& ink, const std::map<std::string, TextShown>& texts,
                   const std::string& what, std::vector<std::string>& faults);

} // namespace pdf_test
