#include "formdefs/1099nec/Pdf1099Nec.h"

#include "formdefs/face/Faces.h"
#include "pdf/PdfFormFrame.h"

bool Pdf1099NecDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                        const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(*FindPdfFormLayout("NEC"), page, records, taxYear, mask, slot, leftOffset,
                    topOffset);
    return true;
}

bool Pdf1099NecDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(*FindPdfFormLayout("NEC"), page, mask, slot);
    return true;
}

void Pdf1099NecDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear) {
    PdfDrawFormFace(Face1099Nec(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099NecFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                          double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(*FindPdfFormLayout("NEC"), page, records, topOffset, leftOffset, fontSize,
                        row);
}

void Pdf1099NecDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099Nec(), page, top, taxYear);
}
