#include "print/PaperModule.h"

#include "app/FormTables.h"
#include "formdefs/face/DrawFace.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/Print1099Nec.h"
#include "print/SharedFormParts.h"

#include <algorithm>

namespace {

bool NecDrawCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& r) {
    return Print1099NecDrawCopy(page, records, r.taxYear, r.copyName, r.withInstructions, r.duplex,
                                r.onePerPage, r.maskTins, r.fillOn, r.selectionMask, r.pageIndex,
                                r.leftOffset, r.topOffset1, r.topOffset2, r.topOffset3);
}

const PaperModule kModules[] = {
    {"NEC", kForm1099NEC, &NecDrawCopy, &Print1099NecDrawMailingPage},
};

} // namespace

std::span<const PaperModule> PaperModules() {
    return kModules;
}

const PaperModule* FindPaperModule(const std::string& printForm) {
    for (const PaperModule& module : kModules)
        if (printForm == module.printForm)
            return &module;
    return nullptr;
}

DuplexMailingPositions ReadDuplexMailingPositions() {
    DuplexMailingPositions positions;
    double* const values[] = {&positions.payerLeft, &positions.payerTop, &positions.recipientLeft,
                              &positions.recipientTop};
    ReadNonZeroPositions("mailing addresses duplex.txt", values);
    return positions;
}

bool DrawDuplexMailingPage(CPage* page, int formIndex, int columns, const AddressFields& payer,
                           const AddressFields& recipient, const std::string& selection,
                           int pageIndex) {
    const int cell = SelectedRecordCell(selection, 0, pageIndex, columns);
    const DuplexMailingPositions p = ReadDuplexMailingPositions();
    if (cell != -1)
        page->PrintPlainInches(p.payerTop, p.payerLeft, 0, 10,
                               BuildAddressBlockPrint(formIndex, cell, payer.name, payer.street,
                                                      payer.city, payer.state, payer.zip));
    page->PrintInches(p.recipientTop - 0.2, p.recipientLeft, 2, 10, "Return Service Requested");
    if (cell != -1)
        page->PrintPlainInches(p.recipientTop, p.recipientLeft, 0, 10,
                               BuildAddressBlockPrint(formIndex, cell, recipient.name,
                                                      recipient.street, recipient.city,
                                                      recipient.state, recipient.zip));
    return true;
}

bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& r,
                     const PrintedCopyTraits& t) {
    const FormFace& face = t.face();
    const double instructionsTop =
        t.instructionsFromTop2 ? r.topOffset2 + t.instructionsTop : t.instructionsTop;
    if (r.withInstructions >= 1 || r.duplex == 1) {
        const bool duplex = r.withInstructions < 1;
        const int row = FindNthSelectedRecord(r.selectionMask, r.pageIndex);
        PrintFormFace(face, page, duplex ? t.duplexFaceTop : t.instructionsFaceTop, "B",
                      r.taxYear);
        if (row != -1) {
            const int mask = duplex && t.duplexForcesMask ? 1 : r.maskTins;
            PrintFormRecord(face, page, records, "B", mask, r.topOffset1, r.leftOffset, 8, row);
        }
        PrintFormInstructions(face, page, instructionsTop);
        return true;
    }
    const double tops[3] = {r.topOffset1, r.topOffset2, r.topOffset3};
    for (int slot = 0; slot < t.slotCount && slot < 3; ++slot) {
        if (slot == 1 && r.onePerPage == 1)
            break;
        PrintFormFace(face, page, t.slotFaceTops[slot], r.copyName, r.taxYear);
        const int perPage = r.onePerPage == 1 ? 1 : (t.slotCount == 3 ? 3 : 2);
        const int n = perPage == 1 ? r.pageIndex : slot + perPage * r.pageIndex;
        const int row = FindNthSelectedRecord(r.selectionMask, n);
        if (row != -1)
            PrintFormRecord(face, page, records, r.copyName, r.maskTins, tops[slot],
                            r.leftOffset, 8, row);
    }
    return true;
}

void PrintFormFace(const FormFace& face, CPage* page, double faceTop, const std::string& copy,
                   const std::string& taxYear) {
    PaperFaceCanvas canvas(page, faceTop, face.paper.faceLeft);
    DrawFace(canvas, face, copy, taxYear);
}

void PrintFormRecord(const FormFace& face, CPage* page, const FormRecords& records,
                     const std::string& copy, int maskTins, double dataTop, double dataLeft,
                     int pointSize, int row) {
    PaperFaceCanvas canvas(page, dataTop, dataLeft);
    FillOptions options;
    options.size = static_cast<float>(pointSize);
    options.maskTins = maskTins != 0;
    options.dashPayerTin = false;
    DrawFill(canvas, face, records, row, copy, options);
}

void PrintFormInstructions(const FormFace& face, CPage* page, double top) {
    PaperFaceCanvas canvas(page, top, face.paper.faceLeft);
    DrawInstructions(canvas, face.instructions);
}
