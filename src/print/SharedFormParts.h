#pragma once

#include "document/FunctionsDate.h" // PreviousTaxYear, NextTaxYear
#include "formdefs/FormId.h"
#include "formdefs/face/MailingPage.h"
#include "formdefs/face/PageSequence.h" // FindNthSelectedRecord, EverySecondCharacter

#include <span>
#include <string>

class CPage;

// Parts shared by every paper and PDF form module.

// Record selection: one character per record; "0" skips, any other character selects.
int SelectionFlagValue(const std::string& character);
// The store element of the first field of record `row` (-1 for -1).
int RecordFirstCell(int row, int columns);
// The store element of the first field of the selected record (-1 when there is none).
int SelectedRecordCell(const std::string& mask, int slot, int page, int columns);
int SelectedRecordCellTwoUp(const std::string& mask, int slot, int page, int columns);
int SelectedRecordCellThreeUp(const std::string& mask, int slot, int page, int columns);

// Address blocks: name, street and the city line, each line of their texts (TextLines) on
// a line of its own, joined with CR LF, and "Canada" last for a Canadian province
// (CountryLineOf); the printed page and the PDF page show the same lines.
std::string BuildAddressBlockPdf(FormId form, int base, int nameField, int streetField,
                                 int cityField, int stateField, int zipField);
std::string BuildAddressBlockPrint(FormId form, int base, int nameField, int streetField,
                                   int cityField, int stateField, int zipField);
std::string JoinCityStateZip(const std::string& city, const std::string& state,
                             const std::string& zip);
std::string BuildAddressBlockFromTexts(const std::string& name, const std::string& street,
                                       const std::string& city, const std::string& state,
                                       const std::string& zip);
// "City, ST  ZIP" of three record fields, the state by its stored index; FOREIGN shows as
// nothing, and a record without an address gives the empty text.
std::string PrintCityStateZip(FormId form, int cityItem, int stateItem, int zipItem);

// The first line of a settings file beside the program, at most 499 characters; empty when the
// file is missing.
std::string ReadProgramFileFirstLine(const char* fileName);

// Reads a settings file beside the program, one value a line, into `values` in order; a line
// that reads as 0 or as no number keeps the value already there (the default).
void ReadNonZeroPositions(const char* fileName, std::span<double* const> values);


// Year lists, indexed from the newest year.
std::string PrintYearFromIndex(int index);
std::string TaxYearFromIndex(int index);

// The face selected by the forms.
inline constexpr const char* kFormFace = "HelveticaNeue-Roman";

// Top lines of the faces.
void DrawCorrectedHeader(CPage* page, double top, const std::string& copy,
                         const std::string& formCode);
void DrawCorrectedHeader1099R(CPage* page, double top, const std::string& copy,
                              const std::string& formCode);
void DrawCorrectedHeaderW2g(CPage* page, double top, const std::string& copy,
                            const std::string& formCode);

// Bottom lines of the faces. The catalogue and keep texts are received, not printed.
void DrawFormFooterNoRevision(CPage* page, double top, double baseSize, const std::string& copy,
                              const std::string& formName, const std::string& catalogText,
                              const std::string& webLine);
void DrawFormFooter(CPage* page, double top, double baseSize, const std::string& copy,
                    const std::string& formName, const std::string& revision,
                    const std::string& keepText, const std::string& webLine);
void DrawFormFooterMiscNec(CPage* page, double top, double baseSize, const std::string& copy,
                           const std::string& formName, const std::string& revision,
                           const std::string& keepText, const std::string& webLine);
void DrawFormFooter1099R(CPage* page, double top, double baseSize, const std::string& copy,
                         const std::string& formName, const std::string& catalogText);
void DrawFormFooter3921And3922(CPage* page, double top, double baseSize, const std::string& copy,
                               const std::string& formName, const std::string& revision,
                               const std::string& webLine);
void DrawFormFooterRev2025(CPage* page, double top, double baseSize, const std::string& copy,
                           const std::string& formName, const std::string& catalogText);

void PrintRightAlignedInBox(CPage* page, double top, double left, double height, double width,
                            double size, const std::string& text);
void PrintCenteredInBox(CPage* page, double top, double left, double height, double width,
                        double size, const std::string& text);
// Sets "HelveticaNeue-Roman", stores 6.97 in rightEdge and returns the previous face.
std::string SetHelveticaNeueFont(CPage* page, double* rightEdge);

// Field positions of the generic window-envelope mailing page.
struct GenericMailingFields {
    int payerName, payerStreet, payerCity, payerState, payerZip;
    int payerPhone; // -1: none
    int payerTin;
    int unused;
    int recipientTin;
    int recipientTinExtra;
    int recipientName, recipientStreet, recipientCity, recipientState, recipientZip;
};
// Positions of "mailing addresses generic.txt" (a value replaces its default only when it
// reads as a non-zero number).
struct GenericMailingPositions {
    double payerLeft = 0.6, payerTop = 0.6, tinLeft = 0.6, tinTop = 1.6, recipientLeft = 0.6,
           recipientTop = 2.2;
};
GenericMailingPositions ReadGenericMailingPositions();

// The leading decimal number of a settings line, or `fallback` when the line does not start
// with one (blanks before it allowed).
double ReadOffsetValue(const std::string& line, double fallback);
// The places of the duplex mailing page from "mailing addresses duplex.txt" beside the program
// (payer left, payer top, recipient left, recipient top): a line that is empty, missing or not
// a number keeps its default; 0 is a value. Both lefts default to `defaultLeft`, the output's.
MailingPlaces ReadDuplexMailingPlaces(double defaultLeft);
void PrintGenericMailingPage(CPage* page, FormId form, const GenericMailingFields& fields,
                             int base, int size, const std::string& payerLabel,
                             const std::string& recipientLabel);
