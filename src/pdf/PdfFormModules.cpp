#include "pdf/PdfFormModules.h"

#include "formdefs/face/Faces.h"
#include "pdf/PdfFormFrame.h"

namespace {

const PdfFormLayout& Layout(const char* jobFormName) {
    return *FindPdfFormLayout(jobFormName);
}

const PdfFormLayout& Layout(FormId form) {
    return *FindPdfFormLayout(std::optional<FormId>(form));
}

} // namespace

// 1099-MISC
bool Pdf1099MiscDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                         const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("MISC"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099MiscDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("MISC"), page, mask, slot);
    return true;
}

void Pdf1099MiscDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                         const std::string& taxYear) {
    PdfDrawFormFace(Face1099Misc(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099MiscFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                           double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("MISC"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099MiscDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099Misc(), page, top, taxYear);
}

// 1099-INT
bool Pdf1099IntDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                        const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("INT"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099IntDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("INT"), page, mask, slot);
    return true;
}

void Pdf1099IntDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                        const std::string& taxYear) {
    PdfDrawFormFace(Face1099Int(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099IntFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                          double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("INT"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099IntDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099Int(), page, top, taxYear);
}

// 1099-S
bool Pdf1099SDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("S"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099SDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("S"), page, mask, slot);
    return true;
}

void Pdf1099SDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear) {
    PdfDrawFormFace(Face1099S(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099SFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("S"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099SDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099S(), page, top, taxYear);
}

// 1099-K
bool Pdf1099KDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("K"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099KDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("K"), page, mask, slot);
    return true;
}

void Pdf1099KDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear) {
    PdfDrawFormFace(Face1099K(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099KFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("K"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099KDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099K(), page, top, taxYear);
}

// 1099-SA
bool Pdf1099SaDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                       const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("SA"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099SaDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("SA"), page, mask, slot);
    return true;
}

void Pdf1099SaDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                       const std::string& taxYear) {
    PdfDrawFormFace(Face1099Sa(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099SaFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                         double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("SA"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099SaDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099Sa(), page, top, taxYear);
}

// 1099-R
bool Pdf1099RDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                      const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("R"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099RDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("R"), page, mask, slot);
    return true;
}

void Pdf1099RDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                      const std::string& taxYear) {
    PdfDrawFormFace(Face1099R(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099RFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                        double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("R"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099RDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099R(), page, top, taxYear);
}

// 1099-PATR
bool Pdf1099PatrDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                         const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("PATR"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf1099PatrDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("PATR"), page, mask, slot);
    return true;
}

void Pdf1099PatrDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                         const std::string& taxYear) {
    PdfDrawFormFace(Face1099Patr(), page, faceTop, copyLetter, taxYear);
}

void Pdf1099PatrFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                           double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("PATR"), page, records, topOffset, leftOffset, fontSize, row);
}

void Pdf1099PatrDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(Face1099Patr(), page, top, taxYear);
}

// W-2G
bool PdfW2gDrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                    const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("W-2G"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool PdfW2gDrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("W-2G"), page, mask, slot);
    return true;
}

void PdfW2gDrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                    const std::string& taxYear) {
    PdfDrawFormFace(FaceW2g(), page, faceTop, copyLetter, taxYear);
}

void PdfW2gFillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,
                      double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("W-2G"), page, records, topOffset, leftOffset, fontSize, row);
}

void PdfW2gDrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {
    PdfDrawFormInstructions(FaceW2g(), page, top, taxYear);
}

// 3921
bool Pdf3921DrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                     const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("3921"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf3921DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("3921"), page, mask, slot);
    return true;
}

void Pdf3921DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                     const std::string& taxYear) {
    PdfDrawFormFace(Face3921(), page, faceTop, copyLetter, taxYear);
}

void Pdf3921FillRecord(PdfCanvas& page, const std::string& copyLetter, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("3921"), page, records, topOffset, leftOffset, fontSize, row,
                        copyLetter);
}

void Pdf3921DrawInstructions(PdfCanvas& page, float top) {
    PdfDrawFormInstructions(Face3921(), page, top);
}

// 3922
bool Pdf3922DrawCopy(PdfCanvas& page, const FormRecords& records, const std::string& taxYear,
                     const std::string& mask, int slot, double leftOffset, double topOffset) {
    PdfDrawCopyPage(Layout("3922"), page, records, taxYear, mask, slot, leftOffset, topOffset);
    return true;
}

bool Pdf3922DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {
    PdfDrawMailingPage(Layout("3922"), page, mask, slot);
    return true;
}

void Pdf3922DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,
                     const std::string& taxYear) {
    PdfDrawFormFace(Face3922(), page, faceTop, copyLetter, taxYear);
}

void Pdf3922FillRecord(PdfCanvas& page, const std::string& copyLetter, const FormRecords& records,
                       double topOffset, double leftOffset, double fontSize, int row) {
    PdfFillLayoutRecord(Layout("3922"), page, records, topOffset, leftOffset, fontSize, row,
                        copyLetter);
}

void Pdf3922DrawInstructions(PdfCanvas& page, float top) {
    PdfDrawFormInstructions(Face3922(), page, top);
}

std::string PdfW2gWagerTypeName(int value) {
    const auto names = W2gWagerNames();
    return value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<size_t>(value)]
                                                               : std::string();
}

#define PW_PDF_ROUTINES_Routines(Word, form)                                                      \
    bool Pdf##Word##DrawCopy(PdfCanvas& page, const FormRecords& records,                        \
                             const std::string& taxYear, const std::string& mask, int slot,      \
                             double leftOffset, double topOffset) {                              \
        PdfDrawCopyPage(Layout(form), page, records, taxYear, mask, slot, leftOffset, topOffset); \
        return true;                                                                             \
    }                                                                                            \
    bool Pdf##Word##DrawMailingPage(PdfCanvas& page, const std::string& mask, int slot) {        \
        PdfDrawMailingPage(Layout(form), page, mask, slot);                                      \
        return true;                                                                             \
    }                                                                                            \
    void Pdf##Word##DrawFace(PdfCanvas& page, float faceTop, const std::string& copyLetter,      \
                             const std::string& taxYear) {                                       \
        PdfDrawFormFace(Layout(form).face(), page, faceTop, copyLetter, taxYear);                \
    }                                                                                            \
    void Pdf##Word##FillRecord(PdfCanvas& page, const FormRecords& records, double topOffset,    \
                               double leftOffset, double fontSize, int row) {                    \
        PdfFillLayoutRecord(Layout(form), page, records, topOffset, leftOffset, fontSize, row);  \
    }                                                                                            \
    void Pdf##Word##DrawInstructions(PdfCanvas& page, float top, const std::string& taxYear) {   \
        PdfDrawFormInstructions(Layout(form).face(), page, top, taxYear);                        \
    }
#define PW_PDF_ROUTINES_Own(Word, form)
#define PW_PDF_ROUTINES_none(Word, form)
#define PW_DEFINE_PDF_ROUTINES(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,            \
                               ChangeForm, Fire, FireForm, Paper, PaperWord, FaceWord, Pdf, ...)   \
    PW_PDF_ROUTINES_##Pdf(FaceWord, FormId::Id)
PW_FORM_LIST(PW_DEFINE_PDF_ROUTINES)
#undef PW_DEFINE_PDF_ROUTINES
#undef PW_PDF_ROUTINES_Routines
#undef PW_PDF_ROUTINES_Own
#undef PW_PDF_ROUTINES_none
