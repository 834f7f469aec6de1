#pragma once

#include "pdf/PdfCanvas.h"

#include <string>

class FormRecords;

// Form 1099-NEC (Nonemployee Compensation, Rev. April 2025): Copy B with the recipient
// instructions, and the duplex mailing page. The face is the form's one face (Face1099Nec).
bool Pdf1099NecDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                        const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099NecDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);

void Pdf1099NecDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear);
void Pdf1099NecFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                          double leftOffset, double fontSize, int row);
void Pdf1099NecDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);
