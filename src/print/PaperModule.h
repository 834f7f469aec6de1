#pragma once

#include <array>
#include <span>
#include <string>

class CPage;
class FormRecords;
struct FormFace;

// What the print routine hands a form's copy dispatcher for one printed page.
struct PaperCopyRequest {
    std::string taxYear;
    std::string copyName; // "B", "C", "D", "1" or "2"
    int withInstructions = 0;
    int duplex = 0;
    int onePerPage = 0;
    int maskTins = 1;
    int fillOn = 1;
    std::string selectionMask; // one character per record; "0" skips
    int pageIndex = 0;         // the page from 0; in duplex runs the record pair
    double leftOffset = 0;
    double topOffset1 = 0;
    double topOffset2 = 0;
    double topOffset3 = 0;
    std::array<double, 6> extraOffsets{};
};

struct FormDefinition;

// The paper module of a form: its definition's face and printed-copy layout, run by the one
// copy dispatcher.
struct PaperModule {
    const FormDefinition* definition;

    int formIndex() const;
    // The copy a request asks for on one page; false (nothing drawn) for a copy the form's
    // layout does not have.
    bool drawCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& request) const;
    // The address side of a duplex sheet.
    bool drawMailingPage(CPage* page, const std::string& selection, int pageIndex) const;
    // Whether the layout has the copy a request asks for.
    bool hasCopy(const PaperCopyRequest& request) const;
};

// The module of a run's form name; null when no paper module exists for it.
const PaperModule* FindPaperModule(const std::string& printForm);
// The module of a form; null when the form has no printed copy in this version.
const PaperModule* FindPaperModule(int formIndex);
// Every paper module.
std::span<const PaperModule> PaperModules();

// Positions of the duplex mailing page ("mailing addresses duplex.txt"); a line that reads as 0
// or no number keeps its default.
struct DuplexMailingPositions {
    double payerLeft = 0.8;
    double payerTop = 0.3;
    double recipientLeft = 0.8;
    double recipientTop = 2.1;
};
DuplexMailingPositions ReadDuplexMailingPositions();

// Name, street, city, state and ZIP fields of an address block.
struct AddressFields {
    int name, street, city, state, zip;
};

// The address side of a duplex sheet: the payer's return address, the endorsement and the
// recipient's address at the duplex envelope positions.
bool DrawDuplexMailingPage(CPage* page, int formIndex, int columns, const AddressFields& payer,
                           const AddressFields& recipient, const std::string& selection,
                           int pageIndex);

// The printed-copy frame: one, two or three faces a page, each filled with one selected record,
// and the recipient instructions in the one-copy layouts.
bool DrawPrintedCopy(CPage* page, const FormRecords& records, const PaperCopyRequest& request,
                     const FormDefinition& definition);

// A form's face on a printed page (its top `faceTop` below the page's top), the values of
// record `row` from the data offsets, and the instructions from their top.
void PrintFormFace(const FormFace& face, CPage* page, double faceTop, const std::string& copy,
                   const std::string& taxYear);
void PrintFormRecord(const FormFace& face, CPage* page, const FormRecords& records,
                     const std::string& copy, int maskTins, double dataTop, double dataLeft,
                     int pointSize, int row);
void PrintFormInstructions(const FormFace& face, CPage* page, double top);
