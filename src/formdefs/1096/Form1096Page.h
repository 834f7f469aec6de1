#pragma once

#include "formdefs/1096/Face1096.h"
#include "formdefs/face/FaceCanvas.h"

#include <string>
#include <string_view>
#include <vector>

class FormRecords;

// The Form 1096 page of both outputs: face, instructions and the values of one page.

// Positions in a row of a form's payer-group print table (the Form 1096 summary of a run of
// records with the same payer TIN).
namespace print_table {
constexpr int kPayerName = 0;
constexpr int kStreet = 1;
constexpr int kCity = 2;
constexpr int kState = 3; // the state-list index as text
constexpr int kZip = 4;
constexpr int kPhone = 5;
constexpr int kPayerTin = 6;
constexpr int kRecordCount = 7;
constexpr int kFederalWithheld = 8;
constexpr int kTotalReported = 9;
constexpr int kColumnCount = 10;
} // namespace print_table

// The four data offsets of "1096 offset.txt" (left, filer top, summary top, signature top).
struct Form1096Offsets {
    double left = 0.70;
    double filerTop = 1.45;
    double summaryTop = 2.75;
    double signatureTop = 5.95;
};
// A missing file, or one whose first three values are all 0, gives the defaults with the
// output's own left (each output's mark steps are laid out from it); a missing line reads 0.
Form1096Offsets ReadForm1096Offsets(double defaultLeft);

// The filer's TIN as box 1 (employer number, two digits, a dash, seven digits) or box 2
// (social security number, as stored) shows it; an empty TIN stays empty and anything but a
// whole employer number prints as stored.
std::string Form1096TinText(const std::string& tin, bool* socialSecurityBox);

// The values of one filer's page (form1096 fields): a print-table row (empty past the last
// group), the contact files and the "X" in the box of `formName`.
std::vector<std::string> Form1096FilerValues(std::string_view formName,
                                             const std::vector<std::string>& printTableRow);

// The blank face with its instructions, the face top at `top` of the page canvas.
void DrawForm1096Face(FaceCanvas& page, float top, const std::string& taxYear);
// The whole page on a canvas at the page's top-left: the face 0.35 in down and the values of
// the records' first row at the offsets.
void DrawForm1096Page(FaceCanvas& page, const Form1096Fill& fill, const FormRecords& values,
                      const Form1096Offsets& at, const std::string& taxYear);
