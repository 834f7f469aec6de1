#pragma once

#include "pdf/PdfCanvas.h"

#include <string>

// Form 1099-NEC (Nonemployee Compensation, Rev. April 2025): Copy B with the recipient
// instructions, and the duplex mailing page.
bool Pdf1099NecDrawCopy(PdfCanvas& page, const std::string& taxYear, const std::string& mask,
                        int slot, double leftOffset, double topOffset);
bool Pdf1099NecDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);

void Pdf1099NecDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear);
void Pdf1099NecFillRecord(PdfCanvas& page, int formIndex, double topOffset, double leftOffset,
                          double fontSize, int cell);
void Pdf1099NecDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);
