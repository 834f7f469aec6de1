#pragma once

#include <QString>

#include <string>

// The request for one PDF run: the recipient copies of a form, or Form 1096 pages. A plain
// value; the generator keeps its own copy for the whole run.
struct PdfJob {
    QString outputPath;        // the file to write; the base of the names of a split run
    std::string ownerPassword; // the file is encrypted only when both passwords are set
    std::string userPassword;
    int layoutMode = 0;       // 1: duplex, a mailing page before every copy page
    int pageCount = 0;        // pages to generate, counted from 1
    int maskTin = 0;          // travels with the request; not read by the generator
    std::string formName;     // short form name: "NEC", "MISC", "1098-T", "W-2G", ...
    std::string taxYear;      // such as "2025"
    std::string copy;         // "1096" for Form 1096 pages, "B" for recipient copies
    int withInstructions = 0; // travels with the request
    int onePerPage = 0;       // travels with the request
    int optionsChosen = 0;    // travels with the request
    std::string entries;      // selection mask: one character per record, "0" = left out
    double leftOffset = 0;    // moves the record values horizontally (inches)
    double topOffset1 = 0;    // moves the record values vertically (inches)
    double topOffset2 = 0;    // travels with the request
    double topOffset3 = 0;    // travels with the request
};
