#include "print/Print1099Nec.h"

#include "app/FormTables.h"
#include "formdefs/face/Faces.h"
#include "print/PaperModule.h"

namespace {

const PaperModule& Module() {
    return *FindPaperModule(kForm1099NEC);
}

} // namespace

bool Print1099NecDrawCopy(CPage* page, const FormRecords& records, const std::string& taxYear,
                          const std::string& copyName, int withInstructions, int duplex,
                          int onePerPage, int maskTins, int fillOn,
                          const std::string& selectionMask, int pageIndex, double leftOffset,
                          double topOffset1, double topOffset2, double topOffset3) {
    PaperCopyRequest request;
    request.taxYear = taxYear;
    request.copyName = copyName;
    request.withInstructions = withInstructions;
    request.duplex = duplex;
    request.onePerPage = onePerPage;
    request.maskTins = maskTins;
    request.fillOn = fillOn;
    request.selectionMask = selectionMask;
    request.pageIndex = pageIndex;
    request.leftOffset = leftOffset;
    request.topOffset1 = topOffset1;
    request.topOffset2 = topOffset2;
    request.topOffset3 = topOffset3;
    return Module().drawCopy(page, records, request);
}

bool Print1099NecDrawMailingPage(CPage* page, const std::string& selectionMask, int pageIndex) {
    return Module().drawMailingPage(page, selectionMask, pageIndex);
}

void Print1099NecDrawFace(CPage* page, double faceTop, const std::string& copyCode,
                          const std::string& taxYear) {
    PrintFormFace(Face1099Nec(), page, faceTop, copyCode, taxYear);
}

void Print1099NecFillRecord(CPage* page, const FormRecords& records, const std::string& copyCode,
                            int maskTins, double dataTop, double dataLeft, int pointSize, int row) {
    PrintFormRecord(Face1099Nec(), page, records, copyCode, maskTins, dataTop, dataLeft, pointSize,
                    row);
}

void Print1099NecDrawInstructions(CPage* page, double top, const std::string& /*taxYear*/) {
    PrintFormInstructions(Face1099Nec(), page, top);
}
