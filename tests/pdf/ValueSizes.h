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

// The faults of a copy's value sizes: each word of `values` (the copy's value words, record
// `row`) set below 6 points, with the fields whose values hold it.
std::vector<std::string> SizeFaults(const std::vector<SizedText>& values, FormId form,
                                    const FormFace& face, FaceMedia media, const std::string& copy,
                                    const FormRecords& records, int row);

// No word of the copy's values (record `row`) that the page shows is below 6 points.
void ExpectReadableValues(const std::vector<SizedText>& texts, FormId form,
                          const FormFace& face, FaceMedia media, const std::string& copy, const FormRecords& records,
                          int row, const std::string& what);

} // namespace value_sizes
