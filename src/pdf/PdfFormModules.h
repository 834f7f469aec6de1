#pragma once

#include "formdefs/FormList.h"
#include "pdf/PdfCanvas.h"

#include <string>

class FormRecords;

// The recipient-copy PDF modules of the forms drawn by the shared frame: Copy B with its
// instructions, and the duplex mailing page. Each routine places its form's one face (Faces.h)
// through the frame (PdfFormFrame.h); none draws anything of its own. DrawCopy and
// DrawMailingPage return true. FillRecord takes the data offsets as the copy page hands them
// (PdfFillOffsetsOf) and fits the values to the face the copy page draws.

// Form 1099-MISC (Miscellaneous Information).
bool Pdf1099MiscDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                         const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099MiscDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099MiscDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                         const std::string& taxYear);
void Pdf1099MiscFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                           double leftOffset, double fontSize, int row);
void Pdf1099MiscDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-INT (Interest Income).
bool Pdf1099IntDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                        const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099IntDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099IntDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear);
void Pdf1099IntFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                          double leftOffset, double fontSize, int row);
void Pdf1099IntDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-S (Proceeds From Real Estate Transactions).
bool Pdf1099SDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099SDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099SDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear);
void Pdf1099SFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row);
void Pdf1099SDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-K (Payment Card and Third Party Network Transactions).
bool Pdf1099KDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099KDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099KDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear);
void Pdf1099KFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row);
void Pdf1099KDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-SA (Distributions From an HSA, Archer MSA, or Medicare Advantage MSA).
bool Pdf1099SaDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                       const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099SaDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099SaDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                       const std::string& taxYear);
void Pdf1099SaFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                         double leftOffset, double fontSize, int row);
void Pdf1099SaDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-R (Distributions From Pensions, Annuities, Retirement, etc.).
bool Pdf1099RDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099RDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099RDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear);
void Pdf1099RFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row);
void Pdf1099RDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 1099-PATR (Taxable Distributions Received From Cooperatives).
bool Pdf1099PatrDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                         const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf1099PatrDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf1099PatrDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                         const std::string& taxYear);
void Pdf1099PatrFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                           double leftOffset, double fontSize, int row);
void Pdf1099PatrDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form W-2G (Certain Gambling Winnings).
bool PdfW2gDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                    const std::string& mask, int slot, double leftOffset, double topOffset);
bool PdfW2gDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void PdfW2gDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                    const std::string& taxYear);
void PdfW2gFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                      double leftOffset, double fontSize, int row);
void PdfW2gDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

// Form 3921 (Exercise of an Incentive Stock Option).
bool Pdf3921DrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                     const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf3921DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf3921DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                     const std::string& taxYear);
void Pdf3921FillRecord(PdfCanvas& page, const std::string& copyLetter, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row);
void Pdf3921DrawInstructions(PdfCanvas& page, float top);

// Form 3922 (Transfer of Stock Acquired Through an ESPP).
bool Pdf3922DrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                     const std::string& mask, int slot, double leftOffset, double topOffset);
bool Pdf3922DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);
void Pdf3922DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                     const std::string& taxYear);
void Pdf3922FillRecord(PdfCanvas& page, const std::string& copyLetter, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row);
void Pdf3922DrawInstructions(PdfCanvas& page, float top);

// The same routines of the forms whose row of the list says Routines in its Pdf column
// (1097-BTC, the 1098 family, 1099-A, B, C, DIV and G), generated from the row and named after
// its face: each is the frame run for the form's layout.
#define PW_PDF_ROUTINES_DECLARATIONS(Word)                                                        \
    bool Pdf##Word##DrawCopy(PdfCanvas& page, const FormRecords& records,                        \
                             const std::string& taxYear, const std::string& mask, int slot,      \
                             double leftOffset, double topOffset);                               \
    bool Pdf##Word##DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot);         \
    void Pdf##Word##DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,      \
                             const std::string& taxYear);                                        \
    void Pdf##Word##FillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,    \
                               double leftOffset, double fontSize, int row);                     \
    void Pdf##Word##DrawInstructions(PdfCanvas& page, float top, const std::string& taxYear);

#define PW_PDF_ROUTINES_Routines(Word) PW_PDF_ROUTINES_DECLARATIONS(Word)
#define PW_PDF_ROUTINES_Own(Word)
#define PW_PDF_ROUTINES_none(Word)
#define PW_DECLARE_PDF_ROUTINES(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,           \
                                ChangeForm, Fire, FireForm, Paper, PaperWord, FaceWord, Pdf, ...)  \
    PW_PDF_ROUTINES_##Pdf(FaceWord)
PW_FORM_LIST(PW_DECLARE_PDF_ROUTINES)
#undef PW_DECLARE_PDF_ROUTINES
#undef PW_PDF_ROUTINES_Routines
#undef PW_PDF_ROUTINES_Own
#undef PW_PDF_ROUTINES_none

// The box 3 text of a W-2G's stored type of wager (the editor's choice position from 0);
// empty for any other value.
std::string PdfW2gWagerTypeName(int value);
