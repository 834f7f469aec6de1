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

// The words of a page of a PDF with their sizes.
std::vector<SizedText> ReadSizedTexts(const QString& pdf, int page);
// The first word equal to `text`, or null.
const SizedText* Find(const std::vector<SizedText>& texts, const std::string& text);

// A value that cannot be shown at 6 points with the longest text its fields take
// (face_test::LongestRecord): its box and the lines below its caption are too short for its
// lines at 6 points. `pdf` and `paper` are the least size it reaches on each output (6 where
// it keeps 6 points there).
struct SmallValue {
    FormId form;
    int field; // the fill item's first field
    double pdf;
    double paper;
    const char* why;
};
// The one list of such values, for every check of a copy's sizes.
const std::vector<SmallValue>& SmallValues();

// The faults of a copy's value sizes: each word of `values` (the copy's value words, record
// `row`) set below 6 points that is no listed small value's or is smaller than its listed size,
// and each listed value the copy shows that no longer steps below 6 points or reaches another
// size than listed.
std::vector<std::string> SizeFaults(const std::vector<SizedText>& values, FormId form,
                                    const FormFace& face, FaceMedia media, const std::string& copy,
                                    const FormRecords& records, int row);

// Every word of the copy's values (record `row`) that the page shows below 6 points belongs to
// a value of SmallValues() and reaches its size there; each listed value shown reaches its size.
void ExpectReadableValues(const std::vector<SizedText>& texts, FormId form,
                          const FormFace& face, FaceMedia media, const std::string& copy, const FormRecords& records,
                          int row, const std::string& what);

} // namespace value_sizes
