#include "print/PaperModule.h"

#include "app/FormTables.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/SharedFormParts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Every form with a face and a printed-copy layout, in form-index order.
const std::vector<PaperModule>& Modules() {
    static const std::vector<PaperModule> modules = [] {
        std::vector<PaperModule> list;
        for (const FormDefinition* definition : AllFormDefinitions())
            if (definition->paper && definition->face)
                list.push_back({definition});
        return list;
    }();
    return modules;
}

} // namespace

int PaperModule::formIndex() const {
    return ToFormIndex(definition->info.id);
}

bool PaperModule::hasCopy(const PaperCopyRequest& r) const {
    const PaperCopyLayout& layout = *definition->paper;
    if (r.withInstructions >= 1)
        return layout.withInstructions;
    if (r.duplex == 1)
        return layout.duplex;
    if (!layout.copies)
        return true;
    return r.copyName.size() == 1 && std::strchr(layout.copies, r.copyName[0]) != nullptr;
}

bool PaperModule::drawCopy(CPage* page, const FormRecords& records,
                           const PaperCopyRequest& request) const {
    if (!hasCopy(request))
        return false;
    return DrawPrintedCopy(page, records, request, *definition);
}

bool PaperModule::drawMailingPage(CPage* page, const std::string& selection,
                                  int pageIndex) const {
    if (!definition->paper->duplex)
        return false;
    const layout::RecordRoles& roles = layout::GetFormLayout(formIndex())->roles;
    return DrawDuplexMailingPage(
        page, formIndex(), definition->info.fieldsPerRecord,
        {roles.payerName, roles.payerStreet, roles.payerCity, roles.payerState, roles.payerZip},
        {roles.recipientName, roles.recipientStreet, roles.recipientCity, roles.recipientState,
         roles.recipientZip},
        selection, pageIndex);
}

std::span<const PaperModule> PaperModules() {
    return Modules();
}

const PaperModule* FindPaperModule(int formIndex) {
    for (const PaperModule& module : Modules())
        if (module.formIndex() == formIndex)
            return &module;
    return nullptr;
}

const PaperModule* FindPaperModule(const std::string& printForm) {
    const FormDefinition* definition = FindFormDefinition(printForm);
    return definition ? FindPaperModule(ToFormIndex(definition->info.id)) : nullptr;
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
                     const FormDefinition& definition) {
    const FormFace& face = definition.face();
    const PaperCopyLayout& t = *definition.paper;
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
