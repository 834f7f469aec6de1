#include "pdf/PdfFormFrame.h"

#include "app/EditBoxText.h"
#include "app/FormTables.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/Faces.h"
#include "pdf/PdfFaceCanvas.h"
#include "entry/RecordLayout.h"
#include "print/SharedFormParts.h"
#include "platform/Numbers.h"

#include <cctype>

namespace {

namespace nec = layout::f1099nec;
using namespace layout;

constexpr double kFillFontSize = 8;
constexpr double kMailingFontSize = 10;

// clang-format off
constexpr PdfFormLayout kLayouts[] = {
    {"NEC", kForm1099NEC, 0.20f, 4.25f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {nec::kPayerName, nec::kPayerStreet, nec::kPayerCity, nec::kPayerState, nec::kPayerZip},
     {nec::kRecipientName, nec::kRecipientStreet, nec::kRecipientCity, nec::kRecipientState,
      nec::kRecipientZip},
     Face1099Nec},
    {"MISC", kForm1099MISC, 0.26f, 5.35f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099misc::kPayerName, f1099misc::kPayerStreet, f1099misc::kPayerCity, f1099misc::kPayerState, f1099misc::kPayerZip},
     {f1099misc::kRecipientName, f1099misc::kRecipientStreet, f1099misc::kRecipientCity, f1099misc::kRecipientState,
      f1099misc::kRecipientZip},
     Face1099Misc},
    {"INT", kForm1099INT, 0.20f, 5.20f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099int::kPayerName, f1099int::kPayerStreet, f1099int::kPayerCity, f1099int::kPayerState, f1099int::kPayerZip},
     {f1099int::kRecipientName, f1099int::kRecipientStreet, f1099int::kRecipientCity, f1099int::kRecipientState,
      f1099int::kRecipientZip},
     Face1099Int},
    {"S", kForm1099S, 0.20f, 4.75f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099s::kPayerName, f1099s::kPayerStreet, f1099s::kPayerCity, f1099s::kPayerState, f1099s::kPayerZip},
     {f1099s::kRecipientName, f1099s::kRecipientStreet, f1099s::kRecipientCity, f1099s::kRecipientState,
      f1099s::kRecipientZip},
     Face1099S},
    {"K", kForm1099K, 0.26f, 5.40f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099k::kPayerName, f1099k::kPayerStreet, f1099k::kPayerCity, f1099k::kPayerState, f1099k::kPayerZip},
     {f1099k::kRecipientName, f1099k::kRecipientStreet, f1099k::kRecipientCity, f1099k::kRecipientState,
      f1099k::kRecipientZip},
     Face1099K},
    {"SA", kForm1099SA, 0.20f, 4.00f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099sa::kPayerName, f1099sa::kPayerStreet, f1099sa::kPayerCity, f1099sa::kPayerState, f1099sa::kPayerZip},
     {f1099sa::kRecipientName, f1099sa::kRecipientStreet, f1099sa::kRecipientCity, f1099sa::kRecipientState,
      f1099sa::kRecipientZip},
     Face1099Sa},
    {"R", kForm1099R, 0.21f, 5.30f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099r::kPayerName, f1099r::kPayerStreet, f1099r::kPayerCity, f1099r::kPayerState, f1099r::kPayerZip},
     {f1099r::kRecipientName, f1099r::kRecipientStreet, f1099r::kRecipientCity, f1099r::kRecipientState,
      f1099r::kRecipientZip},
     Face1099R},
    {"PATR", kForm1099PATR, 0.30f, 5.25f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {f1099patr::kPayerName, f1099patr::kPayerStreet, f1099patr::kPayerCity, f1099patr::kPayerState, f1099patr::kPayerZip},
     {f1099patr::kRecipientName, f1099patr::kRecipientStreet, f1099patr::kRecipientCity, f1099patr::kRecipientState,
      f1099patr::kRecipientZip},
     Face1099Patr},
    {"W-2G", kFormW2G, 0.20f, 5.25f, PdfFormLayout::Fill::Standard, 0.0f, 1.0f,
     {w2g::kPayerName, w2g::kPayerStreet, w2g::kPayerCity, w2g::kPayerState, w2g::kPayerZip},
     {w2g::kRecipientName, w2g::kRecipientStreet, w2g::kRecipientCity, w2g::kRecipientState,
      w2g::kRecipientZip},
     FaceW2g},
    {"3921", kForm3921, 0.26f, 5.25f, PdfFormLayout::Fill::CopyAware, 0.0f, 0.8f,
     {f3921::kPayerName, f3921::kPayerStreet, f3921::kPayerCity, f3921::kPayerState, f3921::kPayerZip},
     {f3921::kRecipientName, f3921::kRecipientStreet, f3921::kRecipientCity, f3921::kRecipientState,
      f3921::kRecipientZip},
     Face3921},
    {"3922", kForm3922, 0.26f, 5.25f, PdfFormLayout::Fill::CopyAware, 0.0f, 0.8f,
     {f3922::kPayerName, f3922::kPayerStreet, f3922::kPayerCity, f3922::kPayerState, f3922::kPayerZip},
     {f3922::kRecipientName, f3922::kRecipientStreet, f3922::kRecipientCity, f3922::kRecipientState,
      f3922::kRecipientZip},
     Face3922},
#define PW_PDF_LAYOUT(job, ns, faceTop, instructionsTop, leftAdjust, face)                       \
    {job, ns::kFormIndex, faceTop, instructionsTop, PdfFormLayout::Fill::Standard, leftAdjust,    \
     1.0f, {ns::kPayerName, ns::kPayerStreet, ns::kPayerCity, ns::kPayerState, ns::kPayerZip},   \
     {ns::kRecipientName, ns::kRecipientStreet, ns::kRecipientCity, ns::kRecipientState,         \
      ns::kRecipientZip},                                                                         \
     face}
    PW_PDF_LAYOUT("1097-BTC", f1097btc, 0.26f, 5.0f, 0.11f, Face1097Btc),
    PW_PDF_LAYOUT("1098", f1098, 0.26f, 5.4f, 0.0f, Face1098),
    PW_PDF_LAYOUT("1098-C", f1098c, 0.26f, 7.6f, 0.0f, Face1098C),
    PW_PDF_LAYOUT("1098-E", f1098e, 0.26f, 4.7f, 0.0f, Face1098E),
    PW_PDF_LAYOUT("1098-F", f1098f, 0.26f, 4.3f, 0.0f, Face1098F),
    PW_PDF_LAYOUT("1098-T", f1098t, 0.30f, 5.0f, 0.0f, Face1098T),
    PW_PDF_LAYOUT("A", f1099a, 0.26f, 5.0f, 0.11f, Face1099A),
    PW_PDF_LAYOUT("B", f1099b, 0.26f, 5.5f, 0.11f, Face1099B),
    PW_PDF_LAYOUT("C", f1099c, 0.20f, 4.0f, 0.0f, Face1099C),
    PW_PDF_LAYOUT("DIV", f1099div, 0.21f, 5.35f, 0.0f, Face1099Div),
    PW_PDF_LAYOUT("G", f1099g, 0.21f, 5.25f, 0.0f, Face1099G),
#undef PW_PDF_LAYOUT
};
// clang-format on

int FieldsOf(const PdfFormLayout& layout) {
    return g_formFieldCount[layout.formIndex];
}

} // namespace

std::span<const PdfFormLayout> PdfFormLayouts() {
    return kLayouts;
}

const PdfFormLayout* FindPdfFormLayout(const std::string& jobFormName) {
    for (const PdfFormLayout& layout : kLayouts)
        if (jobFormName == layout.jobFormName)
            return &layout;
    return nullptr;
}

void PdfDrawCopyPage(const PdfFormLayout& layout, PdfCanvas& page, const FormRecords& records,
                     const std::string& taxYear, const std::string& mask, int slot,
                     double leftOffset, double topOffset) {
    const FormFace& face = layout.face();
    const int row = FindNthSelectedRecord(mask, slot);
    PdfDrawFormFace(face, page, layout.faceTop, "B", taxYear);
    if (row != -1) {
        const double top =
            layout.fill == PdfFormLayout::Fill::CopyAware ? topOffset + 0.02 : topOffset;
        PdfFillFormRecord(face, page, records, top, leftOffset + layout.fillLeftAdjust,
                          kFillFontSize, row);
    }
    PdfDrawFormInstructions(face, page, layout.instructionsTop, taxYear);
}

void PdfDrawFormFace(const FormFace& face, PdfCanvas& page, float faceTop, const std::string& copy,
                     const std::string& taxYear) {
    PdfFaceCanvas canvas(page, faceTop, face.pdf.faceLeft);
    DrawFace(canvas, face, copy, taxYear);
}

void PdfFillFormRecord(const FormFace& face, PdfCanvas& page, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row,
                       const std::string& copy) {
    PdfFaceCanvas canvas(page, static_cast<float>(topOffset), static_cast<float>(leftOffset));
    FillOptions options;
    options.size = static_cast<float>(fontSize);
    options.fitToBoxes = true;
    options.faceLeftFromFill = face.pdf.faceLeft - static_cast<float>(leftOffset);
    DrawFill(canvas, face, records, row, copy, options);
}

void PdfDrawFormInstructions(const FormFace& face, PdfCanvas& page, float top,
                             const std::string& taxYear) {
    PdfFaceCanvas canvas(page, top, face.pdf.faceLeft);
    DrawInstructions(canvas, face.instructions, taxYear, PreviousTaxYear(taxYear));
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
