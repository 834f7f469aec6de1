#include "pdf/PdfFormFrame.h"

#include "app/EditBoxText.h"
#include "app/FormTables.h"
#include "pdf/Pdf1099Nec.h"
#include "entry/RecordLayout.h"
#include "print/SharedFormParts.h"
#include "platform/Numbers.h"

#include <cctype>

namespace {

namespace nec = layout::f1099nec;

constexpr double kFillFontSize = 8;
constexpr double kMailingFontSize = 10;

// clang-format off
constexpr PdfFormLayout kLayouts[] = {
    {"NEC", kForm1099NEC, 0.20f, 4.25f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {nec::kPayerName, nec::kPayerStreet, nec::kPayerCity, nec::kPayerState, nec::kPayerZip},
     {nec::kRecipientName, nec::kRecipientStreet, nec::kRecipientCity, nec::kRecipientState,
      nec::kRecipientZip},
     Pdf1099NecDrawFace, Pdf1099NecFillRecord, Pdf1099NecDrawInstructions},
};
// clang-format on

int FieldsOf(const PdfFormLayout& layout) {
    return g_formFieldCount[layout.formIndex];
}

} // namespace

const PdfFormLayout* FindPdfFormLayout(const std::string& jobFormName) {
    for (const PdfFormLayout& layout : kLayouts)
        if (jobFormName == layout.jobFormName)
            return &layout;
    return nullptr;
}

void PdfDrawCopyPage(const PdfFormLayout& layout, PdfCanvas& page, const std::string& taxYear,
                     const std::string& mask, int slot, double leftOffset, double topOffset) {
    const int cell = SelectedRecordCell(mask, 0, slot, FieldsOf(layout));
    layout.drawFace(page, layout.faceTop, "B", taxYear);
    if (cell != -1) {
        const double top =
            layout.fill == PdfFormLayout::Fill::CopyAware ? topOffset + 0.02 : topOffset;
        layout.fillRecord(page, layout.formIndex, top, leftOffset + layout.fillLeftAdjust,
                          kFillFontSize, cell);
    }
    layout.drawInstructions(page, layout.instructionsTop, taxYear);
}

void PdfDrawMailingPage(const PdfFormLayout& layout, PdfCanvas& page, const std::string& mask,
                        int slot) {
    const int cell = SelectedRecordCell(mask, 0, slot, FieldsOf(layout));
    // Without a record there is nothing to address; never print another record's address.
    if (cell == -1)
        return;
    const MailingOffsets at = ReadMailingOffsets(layout.mailingDefaultLeft);
    const int* p = layout.payerFields;
    const int* r = layout.recipientFields;
    PdfDrawMultilineText(
        page, static_cast<float>(at.payerTop), static_cast<float>(at.payerLeft),
        PdfFont::TimesRoman, kMailingFontSize,
        BuildAddressBlockPdf(layout.formIndex, cell, p[0], p[1], p[2], p[3], p[4]));
    PdfDrawText(page, static_cast<float>(at.recipientTop - 0.2),
                static_cast<float>(at.recipientLeft), PdfFont::TimesItalic, kMailingFontSize,
                "Return Service Requested", kAlignLeft);
    PdfDrawMultilineText(
        page, static_cast<float>(at.recipientTop), static_cast<float>(at.recipientLeft),
        PdfFont::TimesRoman, kMailingFontSize,
        BuildAddressBlockPdf(layout.formIndex, cell, r[0], r[1], r[2], r[3], r[4]));
}

double ReadOffsetValue(const std::string& line, double fallback) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        ++i;
    if (i < line.size() && line[i] == '.')
        ++i;
    if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i])))
        return fallback;
    return platform::CAtof(line);
}

MailingOffsets ReadMailingOffsets(double defaultLeft) {
    SettingsLineReader reader =
        SettingsLineReader::OpenProgramFile(QStringLiteral("mailing addresses duplex.txt"));
    MailingOffsets offsets;
    offsets.payerLeft = ReadOffsetValue(reader.ReadLine(), defaultLeft);
    offsets.payerTop = ReadOffsetValue(reader.ReadLine(), 0.3);
    offsets.recipientLeft = ReadOffsetValue(reader.ReadLine(), defaultLeft);
    offsets.recipientTop = ReadOffsetValue(reader.ReadLine(), 2.1);
    return offsets;
}
