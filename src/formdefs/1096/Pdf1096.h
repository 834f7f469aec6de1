#pragma once

#include "pdf/PdfCanvas.h"

#include <string>
#include <vector>

// One Form 1096 for the row-th payer group of the form that the job names, from the current
// document's records without those (by row) in `leftOut`.
bool Pdf1096DrawPage(PdfCanvas& page, const std::string& taxYear, const std::string& formName,
                     int row, const std::vector<int>& leftOut = {});

// The first line of the Form 1096 contact files beside the program (at most 499 characters).
std::string Pdf1096ReadContactName();
std::string Pdf1096ReadPhone();
std::string Pdf1096ReadEmail();
std::string Pdf1096ReadFax();
std::string Pdf1096ReadTitle();
std::string Pdf1096ReadDate();

// Data placement from "1096 offset.txt" (left, filer top, contact top, signature top).
struct Pdf1096Offsets {
    double left;
    double filerTop;
    double contactTop;
    double signatureTop;
};
Pdf1096Offsets ReadPdf1096Offsets();

// The filer's TIN as box 1 (employer number, two digits, a dash, seven digits) or box 2
// (social security number, as stored) shows it; an empty TIN stays empty.
std::string FormatPdf1096Tin(const std::string& tin, bool* socialSecurityBox);

void Pdf1096DrawFace(PdfCanvas& page, float top, const std::string& taxYear);
void Pdf1096DrawCornerMark(PdfCanvas& page, float top, float left);
void Pdf1096DrawThickBar(PdfCanvas& page, float top, float left);
