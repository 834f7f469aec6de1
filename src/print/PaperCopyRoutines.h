#pragma once

#include "document/StoreRecords.h"
#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"
#include "print/PrintFormModules.h"

#include <string>

class CPage;

// The named routines of the printed copies whose layout is data of their form's definition:
// each is the one dispatcher (PaperModule) run for its form on the open document's records.
namespace paper_routines {

inline bool DrawCopy(FormId form, CPage* page, const std::string& taxYear,
                     const std::string& copyName, int withInstructions, int duplex,
                     int onePerPage, int maskTins, const std::string& selectionMask,
                     int pageIndex, double leftOffset, double topOffset1, double topOffset2,
                     double topOffset3) {
    const PaperModule* module = FindPaperModule(form);
    if (!module)
        return false;
    const PrintRunSettings run =
        PaperRunSettings(taxYear, copyName, withInstructions, duplex, onePerPage, maskTins, 1,
                         leftOffset, topOffset1, topOffset2, topOffset3);
    return module->drawCopy(page, StoreRecords::OfForm(form), {run, selectionMask, pageIndex});
}

inline bool DrawMailingPage(FormId form, CPage* page, const std::string& selectionMask,
                            int pageIndex) {
    const PaperModule* module = FindPaperModule(form);
    return module && module->drawMailingPage(page, selectionMask, pageIndex);
}

inline void FillRecord(FormId form, CPage* page, const std::string& copyName,
                       int withInstructions, int maskTins, double rowOrigin, double columnOrigin,
                       int pointSize, int row, int duplex, int slot) {
    const PaperModule* module = FindPaperModule(form);
    if (module)
        PrintPlacedRecord(*module->definition, page, StoreRecords::OfForm(form), copyName,
                          withInstructions, duplex, slot, maskTins, rowOrigin, columnOrigin,
                          pointSize, row);
}

inline const FormFace* FaceOf(FormId form) {
    const PaperModule* module = FindPaperModule(form);
    return module ? &module->definition->face() : nullptr;
}

} // namespace paper_routines

// Print<Word>DrawCopy, …DrawMailingPage, …DrawFace, …FillRecord and …DrawInstructions of a form.
// FillRecord draws the values of one face of the copy run's page: the copy with instructions
// (withInstructions), the duplex copy (duplex), else the slot's, from that face's top offset.
#define PW_PAPER_ROUTINES_Routines(Word, form)                                                        \
    inline bool Print##Word##DrawCopy(CPage* page, const std::string& taxYear,                    \
                                      const std::string& copyName, int withInstructions,          \
                                      int duplex, int onePerPage, int maskTins,                   \
                                      const std::string& selectionMask, int pageIndex,            \
                                      double leftOffset, double topOffset1,                       \
                                      double topOffset2 = 0, double topOffset3 = 0) {             \
        return paper_routines::DrawCopy(form, page, taxYear, copyName, withInstructions,     \
                                        duplex, onePerPage, maskTins, selectionMask, pageIndex,   \
                                        leftOffset, topOffset1, topOffset2, topOffset3);          \
    }                                                                                             \
    inline bool Print##Word##DrawMailingPage(CPage* page, const std::string& selectionMask,       \
                                             int pageIndex) {                                     \
        return paper_routines::DrawMailingPage(form, page, selectionMask, pageIndex);        \
    }                                                                                             \
    inline void Print##Word##DrawFace(CPage* page, double faceTop, const std::string& copyName,  \
                                      const std::string& taxYear) {                               \
        PrintFormFace(*paper_routines::FaceOf(form), page, faceTop, copyName, taxYear);      \
    }                                                                                             \
    inline void Print##Word##FillRecord(CPage* page, const std::string& copyName,                \
                                        int withInstructions, int maskTins, double rowOrigin,     \
                                        double columnOrigin, int pointSize, int row,              \
                                        int duplex = 0, int slot = 0) {                           \
        paper_routines::FillRecord(form, page, copyName, withInstructions, maskTins, rowOrigin,   \
                                   columnOrigin, pointSize, row, duplex, slot);                   \
    }                                                                                             \
    inline void Print##Word##DrawInstructions(CPage* page, double instructionsTop,               \
                                              const std::string& taxYear) {                       \
        PrintFormInstructions(*paper_routines::FaceOf(form), page, instructionsTop,         \
                              taxYear);                                                           \
    }

#define PW_PAPER_ROUTINES_Module(Word, form)
#define PW_PAPER_ROUTINES_none(Word, form)
// The forms whose row of the list names Routines.
#define PW_PAPER_ROUTINES(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ChangeForm,     \
                          Fire, FireForm, Paper, PaperWord, ...)                                        \
    PW_PAPER_ROUTINES_##Paper(PaperWord, FormId::Id)
PW_FORM_LIST(PW_PAPER_ROUTINES)
#undef PW_PAPER_ROUTINES
#undef PW_PAPER_ROUTINES_Routines
#undef PW_PAPER_ROUTINES_Module
#undef PW_PAPER_ROUTINES_none
