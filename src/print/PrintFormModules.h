#pragma once

#include "formdefs/FormList.h"
#include "print/PrintRunSettings.h"

#include <string>

class CPage;
class FormRecords;

// The run's settings from the print routine's arguments (no page count or entries: the routine
// passes the selection for the page).
PrintRunSettings PaperRunSettings(const std::string& taxYear, const std::string& copyName,
                                  int withInstructions, int duplex, int onePerPage, int maskTins,
                                  int fillOn, double leftOffset, double topOffset1,
                                  double topOffset2, double topOffset3);

// One page of the copies of the form with the run's form code `code`, from the print routine's
// arguments: what every named DrawCopy entry runs.
bool DrawNamedFormCopy(const char* code, CPage* page, const FormRecords& records,
                       const std::string& taxYear, const std::string& copyName,
                       int withInstructions, int duplex, int onePerPage, int maskTins, int fillOn,
                       const std::string& selectionMask, int pageIndex, double leftOffset,
                       double topOffset1, double topOffset2, double topOffset3);

// The named entry points of the printed copies of the forms below: thin wrappers over the one
// dispatcher (PaperModule) and the form's face, taking the arguments of the print routine.
// FillRecord draws the values of one face of the copy run's page (PrintPlacedRecord).
#define PW_PRINT_MODULE_DECLARATIONS(Name)                                                        \
    bool Print##Name##DrawCopy(CPage* page, const FormRecords& records,                         \
                               const std::string& taxYear, const std::string& copyName,         \
                               int withInstructions, int duplex, int onePerPage, int maskTins,  \
                               const std::string& selectionMask, int pageIndex,                 \
                               double leftOffset, double topOffset1, double topOffset2,         \
                               double topOffset3);                                              \
    bool Print##Name##DrawMailingPage(CPage* page, const std::string& selectionMask,            \
                                      int pageIndex);                                            \
    void Print##Name##DrawFace(CPage* page, double faceTop, const std::string& copyName,        \
                               const std::string& taxYear);                                     \
    void Print##Name##FillRecord(CPage* page, const FormRecords& records,                       \
                                 const std::string& copyName, int withInstructions,             \
                                 int maskTins, double dataTop, double dataLeft, int pointSize,  \
                                 int row, int duplex = 0, int slot = 0);                        \
    void Print##Name##DrawInstructions(CPage* page, double top, const std::string& taxYear);

// The forms whose row of the list names Module routines.
#define PW_PRINT_MODULE_Module(Word) PW_PRINT_MODULE_DECLARATIONS(Word)
#define PW_PRINT_MODULE_Routines(Word)
#define PW_PRINT_MODULE_none(Word)
#define PW_DECLARE_PRINT_MODULE(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,          \
                                ChangeForm, Fire, FireForm, Paper, PaperWord, ...)                      \
    PW_PRINT_MODULE_##Paper(PaperWord)
PW_FORM_LIST(PW_DECLARE_PRINT_MODULE)
#undef PW_DECLARE_PRINT_MODULE
#undef PW_PRINT_MODULE_Module
#undef PW_PRINT_MODULE_Routines
#undef PW_PRINT_MODULE_none
