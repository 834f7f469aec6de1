#include "formdefs/1099nec/Print1099Nec.h"

#include "document/FormTables.h"
#include "formdefs/face/Faces.h"
#include "print/PaperModule.h"
#include "print/PrintFormModules.h"

namespace {

const PaperModule& Module() {
    return *FindPaperModule(FormId::F1099NEC);
}

} // namespace

bool Print1099NecDrawCopy(CPage* page, const FormRecords& records, const std::string& taxYear,
                          const std::string& copyName, int withInstructions, int duplex,
                          int onePerPage, int maskTins, int fillOn,
                          const std::string& selectionMask, int pageIndex, double leftOffset,
                          double topOffset1, double topOffset2, double topOffset3) {
    return DrawNamedFormCopy("NEC", page, records, taxYear, copyName, withInstructions, duplex,
                             onePerPage, maskTins, fillOn, selectionMask, pageIndex, leftOffset,
                             topOffset1, topOffset2, topOffset3);
}

bool Print1099NecDrawMailingPage(CPage* page, const std::string& selectionMask, int pageIndex) {
    return Module().drawMailingPage(page, selectionMask, pageIndex);
}

void Print1099NecDrawFace(CPage* page, double faceTop, const std::string& copyCode,
                          const std::string& taxYear) {
    PrintFormFace(Face1099Nec(), page, faceTop, copyCode, taxYear);
}

void Print1099NecFillRecord(CPage* page, const FormRecords& records, const std::string& copyName,
                            int withInstructions, int maskTins, double dataTop, double dataLeft,
                            int pointSize, int row, int duplex, int slot) {
    PrintPlacedRecord(*Module().definition, page, records, copyName, withInstructions, duplex,
                      slot, maskTins, dataTop, dataLeft, pointSize, row);
}

void Print1099NecDrawInstructions(CPage* page, double top, const std::string& taxYear) {
    PrintFormInstructions(Face1099Nec(), page, top, taxYear);
}
