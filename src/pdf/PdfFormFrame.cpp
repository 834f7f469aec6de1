#include "pdf/PdfFormFrame.h"

#include "document/EditBoxText.h"
#include "document/FormTables.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/MailingPage.h"
#include "pdf/PdfFaceCanvas.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "print/SharedFormParts.h"
#include "platform/Numbers.h"

#include <cctype>
#include <vector>

namespace {

using namespace layout;

constexpr double kFillFontSize = 8;

int FieldsOf(const PdfFormLayout& layout) {
    return g_formFieldCount[layout.form];
}

// Every form with a face and a PDF copy layout, in form-index order.
const std::vector<PdfFormLayout>& Layouts() {
    static const std::vector<PdfFormLayout> layouts = [] {
        std::vector<PdfFormLayout> list;
        for (const FormDefinition* definition : AllFormDefinitions()) {
            const PdfCopyLayout* pdf = definition->pdf;
            if (!pdf || !definition->face)
                continue;
            const RecordRoles& r = GetFormLayout(definition->info.id)->roles;
            list.push_back({definition->info.shortCode,
                            definition->info.id,
                            pdf->faceTop,
                            pdf->instructionsTop,
                            pdf->copyAwareFill ? PdfFormLayout::Fill::CopyAware
                                               : PdfFormLayout::Fill::Standard,
                            pdf->fillLeftAdjust,
                            pdf->mailingDefaultLeft,
                            {r.payerName, r.payerStreet, r.payerCity, r.payerState, r.payerZip},
                            {r.recipientName, r.recipientStreet, r.recipientCity, r.recipientState,
                             r.recipientZip},
                            definition->face});
        }
        return list;
    }();
    return layouts;
}

} // namespace

std::span<const PdfFormLayout> PdfFormLayouts() {
    return Layouts();
}

const PdfFormLayout* FindPdfFormLayout(const std::string& jobFormName) {
    for (const PdfFormLayout& layout : Layouts())
        if (jobFormName == layout.jobFormName)
            return &layout;
    return nullptr;
}

const PdfFormLayout* FindPdfFormLayout(std::optional<FormId> form) {
    if (form)
        for (const PdfFormLayout& layout : Layouts())
            if (layout.form == *form)
                return &layout;
    return nullptr;
}

void PdfDrawCopyPage(const PdfFormLayout& layout, PdfCanvas& page, const FormRecords& records,
                     const std::string& taxYear, const std::string& mask, int slot,
                     double leftOffset, double topOffset) {
    PdfDrawRecordCopyPage(layout, page, records, taxYear, FindNthSelectedRecord(mask, slot),
                          leftOffset, topOffset);
}

void PdfDrawRecordCopyPage(const PdfFormLayout& layout, PdfCanvas& page,
                           const FormRecords& records, const std::string& taxYear, int row,
                           double leftOffset, double topOffset) {
    const FormFace& face = layout.face();
    // The face and the instructions are the same on every copy of the run.
    const std::string part = std::string(layout.jobFormName) + " B " + taxYear;
    if (page.BeginRepeatedPart("face " + part)) {
        PdfDrawFormFace(face, page, layout.faceTop, "B", taxYear);
        page.EndRepeatedPart();
    }
    if (row != -1) {
        const PdfFillOffsets fill = PdfFillOffsetsOf(layout, leftOffset, topOffset);
        PdfFillLayoutRecord(layout, page, records, fill.top, fill.left, kFillFontSize, row);
    }
    if (page.BeginRepeatedPart("instructions " + part)) {
        PdfDrawFormInstructions(face, page, layout.instructionsTop, taxYear);
        page.EndRepeatedPart();
    }
}

PdfFillOffsets PdfFillOffsetsOf(const PdfFormLayout& layout, double leftOffset, double topOffset) {
    return {layout.fill == PdfFormLayout::Fill::CopyAware ? topOffset + kCopyAwareFillDrop
                                                          : topOffset,
            leftOffset + layout.fillLeftAdjust};
}

void PdfFillLayoutRecord(const PdfFormLayout& layout, PdfCanvas& page, const FormRecords& records,
                         double topOffset, double leftOffset, double fontSize, int row,
                         const std::string& copy) {
    PdfFillFormRecord(layout.face(), page, records, topOffset, leftOffset, fontSize, row, copy,
                      layout.faceTop);
}

void PdfDrawFormFace(const FormFace& face, PdfCanvas& page, float faceTop, const std::string& copy,
                     const std::string& taxYear) {
    PdfFaceCanvas canvas(page, faceTop, face.pdf.faceLeft);
    DrawFace(canvas, face, copy, taxYear);
}

void PdfFillFormRecord(const FormFace& face, PdfCanvas& page, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row,
                       const std::string& copy, double faceTop) {
    PdfFaceCanvas canvas(page, static_cast<float>(topOffset), static_cast<float>(leftOffset));
    FillOptions options;
    options.size = static_cast<float>(fontSize);
    options.fitToBoxes = true;
    options.faceLeftFromFill = face.pdf.faceLeft - static_cast<float>(leftOffset);
    options.faceTopFromFill = static_cast<float>(faceTop - topOffset);
    options.cut = page.CutValuesTold();
    // Dates, codes, percentages and the corrected mark as the file reads them: a date typed
    // whole into the first of its boxes prints a part in each.
    DrawFill(canvas, face, layout::CopyRecords(face, records, row), row, copy, options);
}

void PdfDrawFormInstructions(const FormFace& face, PdfCanvas& page, float top,
                             const std::string& taxYear) {
    PdfFaceCanvas canvas(page, top, face.pdf.faceLeft + face.pdf.instructionsLeft);
    DrawInstructions(canvas, InstructionsFor(face, taxYear), taxYear, PreviousTaxYear(taxYear));
}

void PdfDrawMailingPage(const PdfFormLayout& layout, PdfCanvas& page, const std::string& mask,
                        int slot) {
    PdfDrawRecordMailingPage(layout, page, FindNthSelectedRecord(mask, slot));
}

void PdfDrawRecordMailingPage(const PdfFormLayout& layout, PdfCanvas& page, int row) {
    std::optional<MailingAddresses> addresses;
    if (row != -1) {
        const int cell = RecordFirstCell(row, FieldsOf(layout));
        const int* p = layout.payerFields;
        const int* r = layout.recipientFields;
        addresses = MailingAddresses{
            BuildAddressBlockPdf(layout.form, cell, p[0], p[1], p[2], p[3], p[4]),
            BuildAddressBlockPdf(layout.form, cell, r[0], r[1], r[2], r[3], r[4])};
    }
    PdfFaceCanvas canvas(page, 0, 0);
    DrawMailingPage(canvas, ReadDuplexMailingPlaces(layout.mailingDefaultLeft), addresses);
}

MailingOffsets ReadMailingOffsets(double defaultLeft) {
    return ReadDuplexMailingPlaces(defaultLeft);
}
