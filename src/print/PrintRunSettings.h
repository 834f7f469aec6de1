#pragma once

#include "formdefs/FormId.h"
#include "formdefs/PrintCopy.h"

#include <optional>
#include <string>
#include <vector>

// The settings of one print or PDF run: built once, from the print-options dialog's OK or from
// the form's rule for runs without a dialog, and then passed on unchanged to the paper pages,
// the PDF generator and the output names.
struct PrintRunSettings {
    std::optional<FormId> form; // the run's form; none until a form is named
    PrintCopy copy = PrintCopy::None;
    bool withInstructions = false;
    bool duplex = false; // a mailing page before every copy page
    bool onePerPage = false;
    bool maskTin = true;
    bool fillFlag = true;
    bool legalPaper = false;
    std::string taxYear;  // such as "2025"
    int pageCount = 0;    // pages of the run, counted from 1
    std::string entries;  // one character per record, "0" left out; two per record in duplex runs
    double leftOffset = 0; // the record values' offsets, inches
    double topOffset1 = 0;
    double topOffset2 = 0;
    double topOffset3 = 0;
    double q5LeftOffset = 0; // 1099-C's box 5 check, kept for its copy
    // Records (by row) that are no return, those marked void: they get no copy, the run's Form
    // 1096 pages neither count nor add them up, and the run says how many it left out.
    std::vector<int> leftOut;

    // The run's form name where output names it ("1096", "NEC", "W-2G", ...); empty without a
    // form.
    std::string FormName() const;

    bool operator==(const PrintRunSettings&) const = default;
};
