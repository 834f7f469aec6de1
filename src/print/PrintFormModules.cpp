#include "print/PrintFormModules.h"

#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"

namespace {

const PaperModule& Module(FormId form) {
    return *FindPaperModule(form);
}

const PaperModule& Module(const char* code) {
    return *FindPaperModule(std::string(code));
}

const FormFace& FaceOf(FormId form) {
    return Module(form).definition->face();
}

bool DrawModuleCopy(const PaperModule& module, CPage* page, const FormRecords& records,
                    const std::string& taxYear, const std::string& copyName, int withInstructions,
                    int duplex, int onePerPage, int maskTins, int fillOn,
                    const std::string& selectionMask, int pageIndex, double leftOffset,
                    double topOffset1, double topOffset2, double topOffset3) {
    const PrintRunSettings run =
        PaperRunSettings(taxYear, copyName, withInstructions, duplex, onePerPage, maskTins, fillOn,
                         leftOffset, topOffset1, topOffset2, topOffset3);
    return module.drawCopy(page, records, {run, selectionMask, pageIndex});
}

} // namespace

PrintRunSettings PaperRunSettings(const std::string& taxYear, const std::string& copyName,
                                  int withInstructions, int duplex, int onePerPage, int maskTins,
                                  int fillOn, double leftOffset, double topOffset1,
                                  double topOffset2, double topOffset3) {
    PrintRunSettings run;
    run.taxYear = taxYear;
    run.copy = CopyFromCode(copyName);
    run.withInstructions = withInstructions;
    run.duplex = duplex;
    run.onePerPage = onePerPage;
    run.maskTin = maskTins;
    run.fillFlag = fillOn;
    run.leftOffset = leftOffset;
    run.topOffset1 = topOffset1;
    run.topOffset2 = topOffset2;
    run.topOffset3 = topOffset3;
    return run;
}

bool DrawNamedFormCopy(const char* code, CPage* page, const FormRecords& records,
                       const std::string& taxYear, const std::string& copyName,
                       int withInstructions, int duplex, int onePerPage, int maskTins, int fillOn,
                       const std::string& selectionMask, int pageIndex, double leftOffset,
                       double topOffset1, double topOffset2, double topOffset3) {
    return DrawModuleCopy(Module(code), page, records, taxYear, copyName, withInstructions, duplex,
                          onePerPage, maskTins, fillOn, selectionMask, pageIndex, leftOffset,
                          topOffset1, topOffset2, topOffset3);
}

#define PW_PRINT_MODULE_Module(Word, form)                                                        \
    bool Print##Word##DrawCopy(CPage* page, const FormRecords& records,                         \
                               const std::string& taxYear, const std::string& copyName,         \
                               int withInstructions, int duplex, int onePerPage, int maskTins,  \
                               const std::string& selectionMask, int pageIndex,                 \
                               double leftOffset, double topOffset1, double topOffset2,         \
                               double topOffset3) {                                             \
        return DrawModuleCopy(Module(form), page, records, taxYear, copyName, withInstructions, \
                              duplex, onePerPage, maskTins, 1, selectionMask, pageIndex,        \
                              leftOffset, topOffset1, topOffset2, topOffset3);                  \
    }                                                                                            \
    bool Print##Word##DrawMailingPage(CPage* page, const std::string& selectionMask,            \
                                      int pageIndex) {                                           \
        return Module(form).drawMailingPage(page, selectionMask, pageIndex);                     \
    }                                                                                            \
    void Print##Word##DrawFace(CPage* page, double faceTop, const std::string& copyName,        \
                               const std::string& taxYear) {                                    \
        PrintFormFace(FaceOf(form), page, faceTop, copyName, taxYear);                          \
    }                                                                                            \
    void Print##Word##FillRecord(CPage* page, const FormRecords& records,                       \
                                 const std::string& copyName, int withInstructions,             \
                                 int maskTins, double dataTop, double dataLeft, int pointSize,  \
                                 int row, int duplex, int slot) {                               \
        PrintPlacedRecord(*Module(form).definition, page, records, copyName, withInstructions,  \
                          duplex, slot, maskTins, dataTop, dataLeft, pointSize, row);           \
    }                                                                                            \
    void Print##Word##DrawInstructions(CPage* page, double top, const std::string& taxYear) {   \
        PrintFormInstructions(FaceOf(form), page, top, taxYear);                                 \
    }
#define PW_PRINT_MODULE_Routines(Word, form)
#define PW_PRINT_MODULE_none(Word, form)
#define PW_DEFINE_PRINT_MODULE(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,           \
                               ChangeForm, Fire, FireForm, Paper, PaperWord, ...)                       \
    PW_PRINT_MODULE_##Paper(PaperWord, FormId::Id)
PW_FORM_LIST(PW_DEFINE_PRINT_MODULE)
#undef PW_DEFINE_PRINT_MODULE
#undef PW_PRINT_MODULE_Module
#undef PW_PRINT_MODULE_Routines
#undef PW_PRINT_MODULE_none
