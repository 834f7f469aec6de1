#pragma once

#include <array>
#include <string>

// What a form view's print options hold for one print or PDF run (copied from the
// print-options dialog's results).
struct PrintChoices {
    std::string printForm; // the run's form name: "1096", "1098", "NEC", "W-2G" ...
    std::string copy;      // "1096", "B", "C", "D", "1" or "2"
    std::string entries;   // one character per record; two per record in duplex runs
    std::string taxYear;
    int withInstructions = 0;
    int duplex = 0;
    int onePerPage = 0;
    int maskTin = 1;
    int fillFlag = 1;
    int legalPaper = 0;
    int pageCount = 0;
    double topOffset1 = 0;
    double topOffset2 = 0;
    double topOffset3 = 0;
    double leftOffset = 0;
    double q5LeftOffset = 0; // 1099-C's box 5 check, kept for its copy
    std::array<double, 6> extraOffsets{};
};
