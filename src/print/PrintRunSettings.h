#pragma once

#include <string>

// The settings of one print or PDF run: built once, from the print-options dialog's OK or from
// the form's rule for runs without a dialog, and then passed on unchanged to the paper pages,
// the PDF generator and the output names.
struct PrintRunSettings {
    std::string printForm; // the run's form name: "1096", "1098", "NEC", "W-2G" ...
    std::string copy;      // "1096", "B", "C", "D", "1" or "2"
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

    bool operator==(const PrintRunSettings&) const = default;
};
