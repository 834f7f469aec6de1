#pragma once

#include "PageInk.h"

#include "document/RecordTable.h"
#include "formdefs/FormId.h"
#include "formdefs/face/FaceTypes.h"

#include <map>
#include <string>
#include <vector>

// The long texts filers type into a copy's text boxes and the percentages they type, and how a
// reader finds them on a page read back: every word there in order, each glyph at 6 points or
// more and inside the box its text starts in.
namespace pdf_test {

// One-line descriptions of about 90 characters, of words no face and no other value of the
// fixtures has; a form's text boxes take them in turn.
const std::vector<std::string>& LongDescriptions();

// The fill items of a face that hold a free text in a box made for several lines: its `Lines`
// items but the names and streets of its payer and recipient blocks.
std::vector<const FillItem*> TextBoxes(FormId formId, const FormFace& face);

// The fields of a form that hold a percentage and that its face shows.
std::vector<int> PercentageFields(FormId formId, const FormFace& face);

// face_test::LongestRecord with each text box holding a description of LongDescriptions() (in the
// order of TextBoxes) and each percentage field `percentage`.
RecordRow TextBoxRecord(FormId formId, const FormFace& face, const std::string& percentage);

// How a page shows `text`: the times it shows whole, and a fault for each showing whose words
// are missing or out of order, for each glyph of it below 6 points, and for each glyph outside
// the cell of the page's rules that the showing's first glyph stands in.
struct ShownText {
    int whole = 0;
    std::vector<std::string> faults;
};
ShownText FindShownText(const PageInk& ink, const std::string& text);

// What a copy of a TextBoxRecord shows on an output, each text with the times it shows: the
// description of each text box and the percentage in each percentage field.
std::map<std::string, int> TextsOnCopy(FormId formId, const FormFace& face, FaceMedia media,
                                       const std::string& copy, const std::string& percentage);

// Adds to `faults`, each named by `what`: the page's ink faults (InkFaults), and for each text
// its faults (FindShownText) and a fault where it shows whole another number of times.
void AddTextFaults(const PageInk& ink, const std::map<std::string, int>& texts,
                   const std::string& what, std::vector<std::string>& faults);

} // namespace pdf_test
