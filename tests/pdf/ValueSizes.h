#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormId.h"
#include "formdefs/face/FaceTypes.h"

#include <QString>

#include <string>
#include <vector>

class FormRecords;

// How large a page prints each value, as a reader sees it: the size poppler reads for each word.
namespace value_sizes {

// A word of a page with the size of its font in points.
struct SizedText {
    std::string text;
    double size;
    double left;
    double top;
};

// A record of the form with the longest texts its fields take in the electronic file: names of
// two lines (the name and its second line, forty characters each), streets and cities of one
// line of forty, twelve-digit amounts (face_test::LongestRecord otherwise).
RecordRow LongestAcceptedRecord(FormId form, const FormFace& face);

// The words of a page of a PDF with their sizes.
std::vector<SizedText> ReadSizedTexts(const QString& pdf, int page);
// The first word equal to `text`, or null.
const SizedText* Find(const std::vector<SizedText>& texts, const std::string& text);

// A value that cannot be shown at 6 points with the longest text its fields take: its box and
// the lines below its caption are too short. `size` is the least it reaches on either output.
struct SmallValue {
    FormId form;
    int field; // the fill item's first field
    double size;
    const char* why;
};
const std::vector<SmallValue>& SmallValues();

// Every word of the copy's values (record `row`) that the page shows below 6 points belongs to
// a value of SmallValues() and reaches its size there.
void ExpectReadableValues(const std::vector<SizedText>& texts, FormId form,
                          const FormFace& face, FaceMedia media, const std::string& copy, const FormRecords& records,
                          int row, const std::string& what);

} // namespace value_sizes
