#include "print/PaperModule.h"

#include "app/FormTables.h"
#include "print/Page.h"
#include "print/Print1099Nec.h"
#include "print/SharedFormParts.h"

#include <algorithm>

namespace {

bool NecDrawCopy(CPage* page, const PaperCopyRequest& r) {
    return Print1099NecDrawCopy(page, r.taxYear, r.copyName, r.withInstructions, r.duplex,
                                r.onePerPage, r.maskTins, r.fillOn, r.selectionMask, r.pageIndex,
                                r.leftOffset, r.topOffset1, r.topOffset2, r.topOffset3);
}

const PaperModule kModules[] = {
    {"NEC", kForm1099NEC, &NecDrawCopy, &Print1099NecDrawMailingPage},
};

} // namespace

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

bool DrawPrintedCopy(CPage* page, const PaperCopyRequest& r, const PrintedCopyTraits& t) {
    const double instructionsTop =
        t.instructionsFromTop2 ? r.topOffset2 + t.instructionsTop : t.instructionsTop;
    if (r.withInstructions >= 1 || r.duplex == 1) {
        const bool duplex = r.withInstructions < 1;
        const int cell = SelectedRecordCell(r.selectionMask, 0, r.pageIndex, t.columns);
        t.drawFace(page, duplex ? t.duplexFaceTop : t.instructionsFaceTop, "B", r.taxYear);
        if (cell != -1) {
            const int mask = duplex && t.duplexForcesMask ? 1 : r.maskTins;
            t.fillRecord(page, "B", mask, t.formIndex, r.topOffset1, r.leftOffset, 8, cell);
        }
        t.drawInstructions(page, instructionsTop, r.taxYear);
        return true;
    }
    const double tops[3] = {r.topOffset1, r.topOffset2, r.topOffset3};
    for (int slot = 0; slot < t.slotCount && slot < 3; ++slot) {
        if (slot == 1 && r.onePerPage == 1)
            break;
        t.drawFace(page, t.slotFaceTops[slot], r.copyName, r.taxYear);
        int cell = -1;
        if (r.onePerPage == 1)
            cell = SelectedRecordCell(r.selectionMask, 0, r.pageIndex, t.columns);
        else if (t.slotCount == 3)
            cell = SelectedRecordCellThreeUp(r.selectionMask, slot, r.pageIndex, t.columns);
        else
            cell = SelectedRecordCellTwoUp(r.selectionMask, slot, r.pageIndex, t.columns);
        if (cell != -1)
            t.fillRecord(page, r.copyName, r.maskTins, t.formIndex, tops[slot], r.leftOffset, 8,
                         cell);
    }
    return true;
}

void PrintInstructionLines(CPage* page, CPrintRegion* region,
                           std::span<const InstructionLine> lines, int size) {
    if (!region)
        return;
    for (const InstructionLine& line : lines)
        page->PrintInRegionInches(region, line.row, line.column, line.bold ? 1 : 0, size,
                                  line.text);
}
