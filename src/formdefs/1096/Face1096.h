#pragma once

#include "formdefs/face/FaceTypes.h"

#include <span>
#include <string_view>

// Form 1096 (Annual Summary and Transmittal of U.S. Information Returns): one page, drawn from
// one face by the PDF and the paper output.

// The fields of a Form 1096 page's values: the Form 1096 view's items (0 to 49) and the
// title and date of the contact files.
namespace form1096 {
constexpr int kFilerName = 0;
constexpr int kFilerStreet = 1;
constexpr int kFilerCity = 2;
constexpr int kFilerState = 3; // as printed: the view's state text, or an abbreviation
constexpr int kFilerZip = 4;
constexpr int kContactName = 5;
constexpr int kPhone = 6;
constexpr int kEmail = 7;
constexpr int kFax = 8;
constexpr int kEin = 9;
constexpr int kSsn = 10;
constexpr int kFormCount = 11;
constexpr int kWithheld = 12;
constexpr int kTotalReported = 13;
constexpr int kFirstRowBoxes = 15;  // 17 boxes
constexpr int kSecondRowBoxes = 32; // 17 boxes
constexpr int kThirdRowBox = 49;
constexpr int kTitle = 50;
constexpr int kDate = 51;
constexpr int kFieldCount = 52;
constexpr int kTypeBoxCount = 35;
} // namespace form1096

// The values of one page, each part from an offset of its own (the four data offsets).
struct Form1096Fill {
    std::span<const FillItem> filer;     // from (filer top, left offset)
    std::span<const FillItem> summary;   // from (summary top, left offset)
    std::span<const FillItem> signature; // from (signature top, left offset)
};

struct Form1096Face {
    // The blank form and its instructions; positions from the face top.
    FormFace face;
    // One filer of a form's print table (both outputs).
    Form1096Fill filerPage;
    // The Form 1096 view's own page (paper).
    Form1096Fill viewPage;
};
const Form1096Face& Face1096();
// The blank form alone: the picture behind the Form 1096 view.
const FormFace& Face1096Form();

// The small outlines of the official-use area, each at its own origin.
const FormFace& Form1096CornerMark(); // PDF
const FormFace& Form1096CheckFrame(); // paper
const FormFace& Form1096CheckLine();  // paper

// One box of box 6.
struct Form1096TypeBox {
    const char* formName; // "1099-NEC"
    const char* code;     // the IRS's form code printed in the box ("71")
};
std::span<const Form1096TypeBox> Form1096TypeBoxes();
// The box of a form ("1099-NEC", or a run's short code "NEC"); -1 when box 6 has none.
int Form1096TypeBoxOf(std::string_view formName);
