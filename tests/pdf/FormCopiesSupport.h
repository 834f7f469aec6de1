#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormId.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct FormFace;
struct PdfFormLayout;

namespace pdf_test {

// One form of the Copy B PDF tables: its job name, the name its artifacts carry, the default
// data offsets of its print options, and the values of its code fields (those an amount would
// not suit).
struct FormCopyCase {
    const char* jobForm;
    const char* artifact;
    double leftOffset;
    double topOffset;
    std::vector<std::pair<int, std::string>> codes;
};

const std::vector<FormCopyCase>& FormCopyCases();
inline void PrintTo(const FormCopyCase& c, std::ostream* os) {
    *os << c.artifact;
}

enum class Recipient { DomesticLongest, Foreign };

// A record of the case's form with every field the layout has: the longest names, streets,
// cities and amounts the electronic file allows, every mark set (domestic) or clear (foreign),
// a recipient SSN written with dashes (domestic) or without (foreign).
RecordRow LongestRecord(const FormCopyCase& c, Recipient recipient);

const PdfFormLayout& LayoutOf(const FormCopyCase& c);

// The code fields of the form's case (what an amount would not suit); none for a form without
// a case.
std::vector<std::pair<int, std::string>> FixtureCodes(FormId formId);

} // namespace pdf_test
