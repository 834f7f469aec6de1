#pragma once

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
                                 const std::string& copyName, int maskTins, double dataTop,     \
                                 double dataLeft, int pointSize, int row);                      \
    void Print##Name##DrawInstructions(CPage* page, double top, const std::string& taxYear);

// Form name of the module, the run's form code.
#define PW_PRINT_MODULES(X)                                                                       \
    X(1099Cap, "CAP")                                                                            \
    X(1099Div, "DIV")                                                                            \
    X(1099G, "G")                                                                                \
    X(1099H, "H")                                                                                \
    X(1099Int, "INT")                                                                            \
    X(1099K, "K")                                                                                \
    X(1099Misc, "MISC")                                                                          \
    X(1099Patr, "PATR")                                                                          \
    X(1099R, "R")                                                                                \
    X(1099S, "S")                                                                                \
    X(W2g, "W-2G")

#define PW_DECLARE_PRINT_MODULE(Name, code) PW_PRINT_MODULE_DECLARATIONS(Name)
PW_PRINT_MODULES(PW_DECLARE_PRINT_MODULE)
#undef PW_DECLARE_PRINT_MODULE
