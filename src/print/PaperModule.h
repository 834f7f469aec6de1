#pragma once

#include "formdefs/FormId.h"
#include "formdefs/face/MailingPage.h"
#include "formdefs/face/PageSequence.h"
#include "print/PrintRunSettings.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CPage;
class FormRecords;
struct FormFace;

// What the print routine hands a form's copy dispatcher for one printed page: a view of the
// run's settings and the page's record selection, both owned by the caller.
struct PaperCopyRequest {
    const PrintRunSettings& run;
    const std::string& selectionMask; // the run's entries; every second one in duplex runs
    int pageIndex = 0;                // the page from 0; in duplex runs the record pair
};

struct FormDefinition;

// The paper module of a form: its definition's face and printed-copy layout, run by the one
// copy dispatcher.
struct PaperModule {
    const FormDefinition* definition;

    FormId form() const;
    // How the layout puts a run's records on its pages: one face a page with instructions and
    // in duplex runs, else one to three faces a sheet.
    RunShape runShape(const PrintRunSettings& run) const;
    // The copy a request asks for on one page; false (nothing drawn) for a copy the form's
    // layout does not have.
    bool drawCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& request) const;
    // The copy page of a run, sequenced by the run's shape.
    bool drawCopyPage(CPage* page, const FormRecords& records, const PrintRunSettings& run,
                      const RunPage& sequenced) const;
    // The address side of a duplex sheet.
    bool drawMailingPage(CPage* page, const std::string& selection, int pageIndex) const;
    // The same of record `row`; blank for -1.
    bool drawRecordMailingPage(CPage* page, int row) const;
    // Whether the layout has the copy a run asks for.
    bool hasCopy(const PaperCopyRequest& request) const;
    bool hasCopy(const PrintRunSettings& run) const;
};

// The module of a run's form name ("NEC"); null when no paper module exists for it.
const PaperModule* FindPaperModule(const std::string& printForm);
// The module of a form; null when the form has no printed copy in this version.
const PaperModule* FindPaperModule(FormId form);
// Every paper module.
std::span<const PaperModule> PaperModules();

// Places of the duplex mailing page on paper: the one reader of "mailing addresses duplex.txt"
// with the paper's default left.
using DuplexMailingPositions = MailingPlaces;
DuplexMailingPositions ReadDuplexMailingPositions();

// The lines of a form's "Change Form" file as its copy reads them and its dialog shows them:
// each line that is a number, the default for any other or for a top below its slot's
// minimum, and every default when the line of the copy's last face is empty or missing. Empty
// for a form without the file.
std::vector<std::string> ReadFaceRowTexts(const FormDefinition& definition);
// The face tops of a form's slots: ReadFaceRowTexts as numbers.
std::array<double, 3> ReadSlotFaceTops(const FormDefinition& definition);

// Name, street, city, state and ZIP fields of an address block.
struct AddressFields {
    int name, street, city, state, zip;
};

// The address side of a duplex sheet: the payer's return address, the endorsement and the
// recipient's address at the duplex envelope positions.
bool DrawDuplexMailingPage(CPage* page, FormId form, int columns, const AddressFields& payer,
                           const AddressFields& recipient, const std::string& selection,
                           int pageIndex);
// The same of record `row`; blank for -1.
bool DrawRecordMailingPage(CPage* page, FormId form, int columns, const AddressFields& payer,
                           const AddressFields& recipient, int row);

// The printed-copy frame: one, two or three faces a page, each filled with one selected record,
// and the recipient instructions in the one-copy layouts.
bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& request,
                     const FormDefinition& definition);
// The same of a page whose records are sequenced.
bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PrintRunSettings& run,
                     const RunPage& sequenced, const FormDefinition& definition);

// The values of record `row` in one face of a printed page, placed and fitted as the copy run
// places them from the face's own top offset `dataTop` and the left offset `dataLeft`: the copy
// with instructions (withInstructions), the duplex copy (duplex), else slot `slot` of the two-
// and three-up layouts, whatever the other slots' offsets. `copy` and `maskTins` as the copy run
// hands them the fill. What every named FillRecord runs.
void PrintPlacedRecord(const FormDefinition& definition, CPage* page, const FormRecords& records,
                       const std::string& copy, int withInstructions, int duplex, int slot,
                       int maskTins, double dataTop, double dataLeft, int pointSize, int row);

// A form's face on a printed page (its top `faceTop` below the page's top), the values of
// record `row` from the data offsets, and the instructions from their top.
// The top a face printed at `faceTop` takes: moved inside its slot as little as it must for its
// ink to keep a quarter inch off the sheet's edges, where most office printers print nothing.
double FaceTopInsidePrintable(const FormFace& face, const std::string& copy, double faceTop);
void PrintFormFace(const FormFace& face, CPage* page, double faceTop, const std::string& copy,
                   const std::string& taxYear);
// `definition`: the form, whose PDF copy made at the same offsets sets the values of blocks the
// printed copy's own face holds (none: the printed face's own measure sizes them).
void PrintFormRecord(const FormFace& face, CPage* page, const FormRecords& records,
                     const std::string& copy, int maskTins, double dataTop, double dataLeft,
                     int pointSize, int row, bool dashPayerTin, double faceTop,
                     double sizingRise = 0, const FormDefinition* definition = nullptr);
void PrintFormInstructions(const FormFace& face, CPage* page, double top,
                           const std::string& taxYear = std::string());
