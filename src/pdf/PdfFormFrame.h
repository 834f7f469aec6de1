#pragma once

#include "formdefs/FormId.h"
#include "formdefs/face/MailingPage.h"
#include "pdf/PdfCanvas.h"

#include <optional>
#include <span>
#include <string>

// The frame every form's recipient-copy PDF follows: a copy page (face, the selected record's
// values, instructions) and, in duplex output, a mailing page before it. What differs per form
// is one row of the layout table.

class FormRecords;
struct FormFace;

struct PdfFormLayout {
    const char* jobFormName; // the job's short form name that selects the row
    FormId form;
    float faceTop;
    float instructionsTop;
    // Copy-aware fills (3921, 3922) get the top data offset plus 0.02 in.
    enum class Fill { Standard, CopyAware } fill;
    float fillLeftAdjust;     // added to the left data offset
    float mailingDefaultLeft; // default left of both mailing-page blocks
    int payerFields[5];       // name, street, city, state, ZIP
    int recipientFields[5];
    const FormFace& (*face)(); // the face, fill and instructions of the form
};

// The row of a job's form name (exact, case-sensitive), or null when the form has no layout.
const PdfFormLayout* FindPdfFormLayout(const std::string& jobFormName);
// The row of a form; null without a form or when the form has no layout.
const PdfFormLayout* FindPdfFormLayout(std::optional<FormId> form);
// Every row of the layout table.
std::span<const PdfFormLayout> PdfFormLayouts();

// One Copy B page of the slot-th selected record; a slot without a record gives the blank
// face and the instructions.
void PdfDrawCopyPage(const PdfFormLayout& layout, PdfCanvas& page, const FormRecords& records,
                     const std::string& taxYear, const std::string& mask, int slot,
                     double leftOffset, double topOffset);
// The same page of record `row`; -1 gives the blank face and the instructions.
void PdfDrawRecordCopyPage(const PdfFormLayout& layout, PdfCanvas& page,
                           const FormRecords& records, const std::string& taxYear, int row,
                           double leftOffset, double topOffset);

// Where a copy page hands its fill the job's data offsets: the top (0.02 in lower for a
// copy-aware fill) and the left with the layout's adjustment.
struct PdfFillOffsets {
    double top;
    double left;
};
PdfFillOffsets PdfFillOffsetsOf(const PdfFormLayout& layout, double leftOffset, double topOffset);
// The values of record `row` from the fill's offsets, fitted to the boxes of the face the copy
// page draws at the layout's face top: what the copy page and every named FillRecord draw.
void PdfFillLayoutRecord(const PdfFormLayout& layout, PdfCanvas& page, const FormRecords& records,
                         double topOffset, double leftOffset, double fontSize, int row,
                         const std::string& copy = "B");

// A form's face on a PDF page (its top `faceTop` below the page's top), the values of record
// `row` from the data offsets, and the instructions from their top.
void PdfDrawFormFace(const FormFace& face, PdfCanvas& page, float faceTop, const std::string& copy,
                     const std::string& taxYear);
void PdfFillFormRecord(const FormFace& face, PdfCanvas& page, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row,
                       const std::string& copy, double faceTop);
// `taxYear` is shown where the instructions print the year (and the year before it).
void PdfDrawFormInstructions(const FormFace& face, PdfCanvas& page, float top,
                             const std::string& taxYear = std::string());
// The duplex mailing page of the slot-th selected record; blank when there is no such record.
void PdfDrawMailingPage(const PdfFormLayout& layout, PdfCanvas& page, const std::string& mask,
                        int slot);
// The same page of record `row`; blank for -1.
void PdfDrawRecordMailingPage(const PdfFormLayout& layout, PdfCanvas& page, int row);

// Placement of the mailing page's blocks: the one reader of "mailing addresses duplex.txt" with
// the PDF's default left.
using MailingOffsets = MailingPlaces;
MailingOffsets ReadMailingOffsets(double defaultLeft);
