#pragma once

#include "formdefs/1096/Form1096Page.h"

#include <string>
#include <vector>

class CPage;

// Form 1096 on one paper page.

// The Form 1096 view's page: every value from the view's store (form index 0).
bool Print1096DrawPage(CPage* page, const std::string& taxYear, double leftOffset, double filerTop,
                       double summaryTop, double signatureTop);
// One filer of another form: `row` is that filer's print-table row (ten texts; empty when the
// table has no row for the page). The form code is the run's form name ("NEC", "1098-F").
bool Print1096DrawPageForFormCode(CPage* page, const std::string& taxYear,
                                  const std::string& formCode, const std::vector<std::string>& row);
void Print1096DrawFace(CPage* page, double faceTop, const std::string& taxYear);
void Print1096DrawCheckFrame(CPage* page, double row, double column);
void Print1096DrawCheckLine(CPage* page, double row, double column);

// First lines of the contact files beside the program; empty when a file is missing.
std::string Read1096ContactFile();
std::string Read1096PhoneFile();
std::string Read1096EmailFile();
std::string Read1096FaxFile();
std::string Read1096TitleFile();
std::string Read1096DateFile();

// The form name of a run's form code: "NEC" gives "1099-NEC", "1098-F" stays.
std::string Form1096FormName(const std::string& formCode);
// The offsets of "1096 offset.txt" as the form-code page reads them; missing or all-zero
// first three lines give the print options' defaults 0.70, 1.45, 2.75, 5.95. The mark and
// value columns are laid out from a left of 0.70: from 0.30 the "X" falls in the box left of
// its own and the contact name and TIN left of their boxes.
Form1096Offsets Read1096Offsets();
// Line 1 or line 2 of the form-code page and the TIN text printed there.
struct Form1096Tin {
    int line; // 1 employer identification number, 2 social security number
    std::string text;
};
Form1096Tin Format1096Tin(const std::string& tin);
