#include "print/PaperModule.h"

#include "document/EditBoxText.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/DrawFace.h"
#include "print/Page.h"
#include "print/PaperFaceCanvas.h"
#include "print/SharedFormParts.h"

#include "platform/Numbers.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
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

// Most office printers leave about a quarter inch at each edge of the sheet unprinted; a face
// keeps its ink a hundredth further in.
constexpr double kUnprintedEdge = 0.26;
constexpr double kSheetHeight = 11.0;

// How far the ink of a copy's face on paper reaches above and below the face's top: its rules
// with half their pens, its texts from their letters' tops to their descenders.
struct InkReach {
    double top = 0;
    double bottom = 0;
};

InkReach FaceInkReach(const FormFace& face, const std::string& copy) {
    InkReach reach{1e9, -1e9};
    for (const FaceItem& item : face.items) {
        if (item.media == FaceMedia::Pdf || !ShowsOnCopy(item.copies, copy))
            continue;
        double top = item.top, bottom = item.bottom;
        const double halfPen = item.width * 1.5 / 72 / 2;
        switch (item.kind) {
        case FaceItem::Text:
            top = item.top + 0.2 * item.size / 72;
            bottom = item.top + 1.15 * item.size / 72;
            break;
        case FaceItem::CheckBox:
            top = item.top - halfPen;
            bottom = item.top + item.bottom + halfPen;
            break;
        default:
            top = std::min(item.top, item.bottom) - halfPen;
            bottom = std::max(item.top, item.bottom) + halfPen;
            break;
        }
        reach.top = std::min(reach.top, top);
        reach.bottom = std::max(reach.bottom, bottom);
    }
    return reach.top > reach.bottom ? InkReach{} : reach;
}

} // namespace

double FaceTopInsidePrintable(const FormFace& face, const std::string& copy, double faceTop) {
    const InkReach reach = FaceInkReach(face, copy);
    if (faceTop + reach.bottom > kSheetHeight - kUnprintedEdge)
        faceTop = kSheetHeight - kUnprintedEdge - reach.bottom;
    if (faceTop + reach.top < kUnprintedEdge)
        faceTop = kUnprintedEdge - reach.top;
    return faceTop;
}

FormId PaperModule::form() const {
    return definition->info.id;
}

RunShape PaperModule::runShape(const PrintRunSettings& run) const {
    const bool oneCopy = run.withInstructions || run.duplex;
    return {.duplex = run.duplex,
            .slotsPerPage = oneCopy ? 1 : SlotsPerPage(run.onePerPage, definition->paper->slotCount)};
}

bool PaperModule::hasCopy(const PaperCopyRequest& r) const {
    return hasCopy(r.run);
}

bool PaperModule::hasCopy(const PrintRunSettings& run) const {
    const PaperCopyLayout& layout = *definition->paper;
    const char* code = CopyCode(run.copy);
    const bool oneCopy = std::strlen(code) == 1;
    if (run.withInstructions)
        return layout.withInstructions && oneCopy &&
               std::strchr(layout.instructionsCopies, code[0]) != nullptr;
    if (run.duplex)
        return layout.duplex && run.copy == PrintCopy::B;
    if (!oneCopy)
        return false;
    if (layout.copies)
        return std::strchr(layout.copies, code[0]) != nullptr;
    // Every copy row of the print options; a run that names no copy prints nothing.
    const PrintOptionsFormDef* options = definition->printOptions;
    return options && std::any_of(options->rows.begin(), options->rows.end(),
                                  [&run](const CopyRowDef& row) {
                                      return CopyFromCode(row.code) == run.copy;
                                  });
}

bool PaperModule::drawCopy(CPage* page, const FormRecords& records,
                           const PaperCopyRequest& request) const {
    if (!hasCopy(request))
        return false;
    return DrawPrintedCopy(page, records, request, *definition);
}

bool PaperModule::drawCopyPage(CPage* page, const FormRecords& records,
                               const PrintRunSettings& run, const RunPage& sequenced) const {
    if (!hasCopy(run))
        return false;
    return DrawPrintedCopy(page, records, run, sequenced, *definition);
}

bool PaperModule::drawMailingPage(CPage* page, const std::string& selection,
                                  int pageIndex) const {
    return drawRecordMailingPage(page, FindNthSelectedRecord(selection, pageIndex));
}

bool PaperModule::drawRecordMailingPage(CPage* page, int row) const {
    if (!definition->paper->duplex)
        return false;
    const layout::RecordRoles& roles = layout::GetFormLayout(form())->roles;
    return DrawRecordMailingPage(
        page, form(), definition->info.fieldsPerRecord,
        {roles.payerName, roles.payerStreet, roles.payerCity, roles.payerState, roles.payerZip},
        {roles.recipientName, roles.recipientStreet, roles.recipientCity, roles.recipientState,
         roles.recipientZip},
        row);
}

std::span<const PaperModule> PaperModules() {
    return Modules();
}

const PaperModule* FindPaperModule(FormId form) {
    for (const PaperModule& module : Modules())
        if (module.form() == form)
            return &module;
    return nullptr;
}

const PaperModule* FindPaperModule(const std::string& printForm) {
    const FormDefinition* definition = FindFormDefinition(printForm);
    return definition ? FindPaperModule(definition->info.id) : nullptr;
}

DuplexMailingPositions ReadDuplexMailingPositions() {
    constexpr double kPaperMailingLeft = 0.8;
    return ReadDuplexMailingPlaces(kPaperMailingLeft);
}

bool DrawDuplexMailingPage(CPage* page, FormId form, int columns, const AddressFields& payer,
                           const AddressFields& recipient, const std::string& selection,
                           int pageIndex) {
    return DrawRecordMailingPage(page, form, columns, payer, recipient,
                                 FindNthSelectedRecord(selection, pageIndex));
}

bool DrawRecordMailingPage(CPage* page, FormId form, int columns, const AddressFields& payer,
                           const AddressFields& recipient, int row) {
    const int cell = RecordFirstCell(row, columns);
    std::optional<MailingAddresses> addresses;
    if (cell != -1)
        addresses = MailingAddresses{
            BuildAddressBlockPrint(form, cell, payer.name, payer.street, payer.city, payer.state,
                                   payer.zip),
            BuildAddressBlockPrint(form, cell, recipient.name, recipient.street, recipient.city,
                                   recipient.state, recipient.zip)};
    PaperFaceCanvas canvas(page, 0, 0);
    DrawMailingPage(canvas, ReadDuplexMailingPositions(), addresses);
    return true;
}

bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& r,
                     const FormDefinition& definition) {
    // The request's selection holds one character a record, in duplex runs too.
    RunShape shape = PaperModule{&definition}.runShape(r.run);
    shape.duplex = false;
    const PageSequence sequence(shape, r.selectionMask);
    return DrawPrintedCopy(page, records, r.run, sequence.Page(r.pageIndex), definition);
}

namespace {

// Where a printed page draws one of its faces and that face's values: the page's rows shifted
// by `faceRows` for the face and by `dataRows` for the values (a later face of a sheet is the
// first one drawn again whole rows lower), and the face's top as the values see it from where
// they are drawn, which their boxes are fitted to.
struct PrintedFacePlace {
    double faceTop = 0;
    int faceRows = 0;
    double dataTop = 0;
    int dataRows = 0;
    double fillFaceTop = 0;
    double sizingRise = 0;
};

// Where a face and its values stand on the page before the page's grid is reckoned with.
struct FaceAndData {
    double face;
    double data;
};

// The one copy of a page with instructions or of a duplex sheet, from top offset 1: the face
// moves inside the printable part of the sheet, and its values with it.
FaceAndData OneCopyTops(const FormDefinition& definition, const std::string& copy, bool duplex,
                        double topOffset1) {
    const PaperCopyLayout& t = *definition.paper;
    const double stockTop = duplex ? t.duplexFaceTop : t.instructionsFaceTop;
    const double faceTop = FaceTopInsidePrintable(definition.face(), copy, stockTop);
    return {faceTop, topOffset1 + (faceTop - stockTop)};
}

// The face of a slot, from the slots' face tops and the slot's top offset.
FaceAndData SlotTops(const FormDefinition& definition, const std::array<double, 3>& faceTops,
                     const std::string& copy, int slot, double topOffset) {
    const PaperCopyLayout& t = *definition.paper;
    const size_t s = static_cast<size_t>(slot);
    // The face moves inside its slot, and its values with it.
    // A top the face file gives is the user's own, for a printer that needs it.
    const double faceTop = faceTops[s] == t.slotFaceTops[s]
                               ? FaceTopInsidePrintable(definition.face(), copy, faceTops[s])
                               : faceTops[s];
    return {faceTop, topOffset + t.slotFillShift[s] + (faceTop - faceTops[s])};
}

// How much higher against its face a value stands on the one-copy page with instructions (and
// on the PDF copy) than on this layout, both at the print options' default offsets: where a
// block's size is picked, so a face's place on its sheet never sets a record's name at another
// size than its other copies do. None for a form without that page. `slot` -1: the duplex copy;
// -2: the page with instructions.
double SizingRise(const FormDefinition& definition, int slot) {
    const PaperCopyLayout& t = *definition.paper;
    if (slot == -2 || !t.withInstructions || !definition.printOptions)
        return 0;
    const std::vector<OffsetDef>& offsets = definition.printOptions->offsets;
    const size_t top = slot < 0 ? 1 : 1 + static_cast<size_t>(slot);
    if (offsets.size() <= top)
        return 0;
    // Face top less data top: the larger, the higher a value stands against its face.
    const double shared = t.instructionsFaceTop - platform::CAtof(offsets[1].defaultText);
    if (slot == -1)
        return shared - (t.duplexFaceTop - platform::CAtof(offsets[1].defaultText));
    const size_t s = static_cast<size_t>(slot);
    return shared -
           (t.slotFaceTops[s] - platform::CAtof(offsets[top].defaultText) - t.slotFillShift[s]);
}

std::array<double, 3> SlotFaceTopsOf(const FormDefinition& definition) {
    const PaperCopyLayout& t = *definition.paper;
    return t.slotTopsFromFaceFile ? ReadSlotFaceTops(definition) : t.slotFaceTops;
}

// The page sets each rule and text on a whole row of its grid, cut down to its row: a face
// placed a part of a row off the first face's rows would set some of its rules and values a row
// lower against the others than the first face does. So a later face, and its values, are the
// first face's drawn again whole rows lower, the values standing against it as the slot's own
// top offset puts them against the slot's face. A slot's place so depends on its own offset
// alone: the copy run and a named fill handed that offset place it alike.
PrintedFacePlace SlotPlace(const FormDefinition& definition, const std::array<double, 3>& faceTops,
                           const std::string& copy, int slot, double topOffset, double gridRow) {
    const FaceAndData at = SlotTops(definition, faceTops, copy, slot, topOffset);
    const double rise = SizingRise(definition, slot);
    if (slot == 0 || gridRow <= 0)
        return {at.face, 0, at.data, 0, at.face, rise};
    // The first slot's offset that puts its values against its face as this slot's stand
    // against theirs (offsets are typed in hundredths: to a millionth it is the number typed).
    const PaperCopyLayout& t = *definition.paper;
    const size_t s = static_cast<size_t>(slot);
    const double firstOffset = std::round((topOffset + t.slotFillShift[s] - faceTops[s] -
                                           t.slotFillShift[0] + faceTops[0]) *
                                          1e6) /
                               1e6;
    const FaceAndData first = SlotTops(definition, faceTops, copy, 0, firstOffset);
    const int rows = static_cast<int>(std::lround((at.face - first.face) / gridRow));
    return {first.face, rows, first.data, rows, first.face, rise};
}

} // namespace

bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PrintRunSettings& run,
                     const RunPage& sequenced, const FormDefinition& definition) {
    const FormFace& face = definition.face();
    const PaperCopyLayout& t = *definition.paper;
    if (run.withInstructions || run.duplex) {
        const bool duplex = !run.withInstructions;
        double instructionsTop =
            t.instructionsFromTop2 ? run.topOffset2 + t.instructionsTop : t.instructionsTop;
        if (duplex)
            instructionsTop += t.duplexInstructionsShift;
        const std::string copy = CopyCode(duplex ? PrintCopy::B : run.copy);
        const int row = sequenced.Row();
        const FaceAndData at = OneCopyTops(definition, copy, duplex, run.topOffset1);
        PrintFormFace(face, page, at.face, copy, run.taxYear);
        if (row != -1) {
            const int mask = duplex && t.duplexForcesMask ? 1 : run.maskTin;
            PrintFormRecord(face, page, records, copy, mask, at.data, run.leftOffset, 8, row,
                            t.dashPayerTin, at.face, SizingRise(definition, duplex ? -1 : -2),
                            &definition);
        }
        PrintFormInstructions(face, page, instructionsTop, run.taxYear);
        return true;
    }
    const std::string copy = CopyCode(run.copy);
    const double tops[3] = {run.topOffset1, run.topOffset2, run.topOffset3};
    const std::array<double, 3> faceTops = SlotFaceTopsOf(definition);
    const double gridRow = page->ToInches(1, kVertRes);
    for (int slot = 0; slot < sequenced.faces; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        const PrintedFacePlace place =
            SlotPlace(definition, faceTops, copy, slot, tops[s], gridRow);
        page->ShiftRows(place.faceRows);
        PrintFormFace(face, page, place.faceTop, copy, run.taxYear);
        const int row = sequenced.rows[s];
        if (row == -1)
            continue;
        page->ShiftRows(place.dataRows);
        PrintFormRecord(face, page, records, copy, run.maskTin, place.dataTop, run.leftOffset, 8,
                        row, t.dashPayerTin, place.fillFaceTop, place.sizingRise, &definition);
    }
    page->ShiftRows(0);
    return true;
}

void PrintPlacedRecord(const FormDefinition& definition, CPage* page, const FormRecords& records,
                       const std::string& copy, int withInstructions, int duplex, int slot,
                       int maskTins, double dataTop, double dataLeft, int pointSize, int row) {
    const PaperCopyLayout& t = *definition.paper;
    PrintedFacePlace place;
    if (withInstructions || duplex) {
        const FaceAndData at = OneCopyTops(definition, copy, !withInstructions, dataTop);
        place = {at.face, 0,       at.data,
                 0,       at.face, SizingRise(definition, withInstructions ? -2 : -1)};
    } else {
        if (slot < 0 || slot >= t.slotCount)
            return;
        place = SlotPlace(definition, SlotFaceTopsOf(definition), copy, slot, dataTop,
                          page->ToInches(1, kVertRes));
    }
    page->ShiftRows(place.dataRows);
    PrintFormRecord(definition.face(), page, records, copy, maskTins, place.dataTop, dataLeft,
                    pointSize, row, t.dashPayerTin, place.fillFaceTop, place.sizingRise,
                    &definition);
    page->ShiftRows(0);
}

namespace {

// A line of a face-rows file that reads as a number: blanks around it, nothing else.
bool IsFaceRowNumber(const std::string& line) {
    bool ok = false;
    QByteArray::fromStdString(line).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

std::vector<std::string> ReadFaceRowTexts(const FormDefinition& definition) {
    const FaceOffsetsDef* file =
        definition.printOptions ? definition.printOptions->faceOffsets : nullptr;
    if (!file)
        return {};
    std::vector<std::string> texts;
    for (const OffsetDef& offset : file->offsets)
        texts.push_back(offset.defaultText);
    SettingsLineReader reader =
        SettingsLineReader::OpenProgramFile(QString::fromLatin1(file->file));
    std::vector<std::string> lines;
    for (size_t i = 0; i < texts.size(); ++i)
        lines.push_back(reader.ReadLine());
    // The last line the copy places a face by: a file cut short there gives every default.
    const PaperCopyLayout* paper = definition.paper;
    const size_t faces =
        std::min(texts.size(), paper ? static_cast<size_t>(paper->slotCount) : texts.size());
    if (faces == 0 || lines[faces - 1].empty())
        return texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!IsFaceRowNumber(lines[i]))
            continue;
        const double minimum = paper && i < paper->slotFaceTopMinimum.size()
                                   ? paper->slotFaceTopMinimum[i]
                                   : 0;
        if (minimum > 0 && platform::CAtof(lines[i]) < minimum)
            continue;
        texts[i] = lines[i];
    }
    return texts;
}

std::array<double, 3> ReadSlotFaceTops(const FormDefinition& definition) {
    const PaperCopyLayout& layout = *definition.paper;
    std::array<double, 3> tops = layout.slotFaceTops;
    const std::vector<std::string> texts = ReadFaceRowTexts(definition);
    for (size_t i = 0; i < tops.size() && i < texts.size(); ++i)
        tops[i] = platform::CAtof(texts[i]);
    return tops;
}

void PrintFormFace(const FormFace& face, CPage* page, double faceTop, const std::string& copy,
                   const std::string& taxYear) {
    PaperFaceCanvas canvas(page, faceTop, face.paper.faceLeft);
    DrawFace(canvas, face, copy, taxYear);
}

void PrintFormRecord(const FormFace& face, CPage* page, const FormRecords& records,
                     const std::string& copy, int maskTins, double dataTop, double dataLeft,
                     int pointSize, int row, bool dashPayerTin, double faceTop, double sizingRise,
                     const FormDefinition* definition) {
    PaperFaceCanvas canvas(page, dataTop, dataLeft);
    FillOptions options;
    options.size = static_cast<float>(pointSize);
    options.maskTins = maskTins != 0;
    options.dashPayerTin = dashPayerTin;
    options.fitToBoxes = true;
    options.faceLeftFromFill = face.paper.faceLeft - static_cast<float>(dataLeft);
    options.faceTopFromFill = static_cast<float>(faceTop - dataTop);
    options.sizingRise = static_cast<float>(sizingRise);
    if (definition && definition->pdf && definition->paper) {
        // The PDF copy made at these offsets: its face stands against the values as the one-copy
        // face does (sizingRise), moved by where each output puts its face and its fill.
        const PdfCopyLayout& pdf = *definition->pdf;
        options.sizedAs = FillOptions::OtherFill{
            FaceMedia::Pdf,
            options.faceTopFromFill + options.sizingRise + pdf.faceTop -
                static_cast<float>((pdf.copyAwareFill ? kCopyAwareFillDrop : 0.0) +
                                   definition->paper->instructionsFaceTop),
            options.faceLeftFromFill + face.pdf.faceLeft - pdf.fillLeftAdjust -
                face.paper.faceLeft};
    }
    options.cut = page->CutValuesTold();
    // Dates, codes, percentages and the corrected mark as the file reads them: a date typed
    // whole into the first of its boxes prints a part in each.
    DrawFill(canvas, face, layout::CopyRecords(face, records, row), row, copy, options);
}

void PrintFormInstructions(const FormFace& face, CPage* page, double top,
                           const std::string& taxYear) {
    PaperFaceCanvas canvas(page, top, face.paper.faceLeft + face.paper.instructionsLeft);
    FaceInstructions block = InstructionsFor(face, taxYear);
    if (face.paper.instructionsSize > 0)
        block.lineSize = face.paper.instructionsSize;
    DrawInstructions(canvas, block, taxYear, taxYear.empty() ? taxYear : PreviousTaxYear(taxYear));
}
