#include "print/PrintFormModules.h"

#include "formdefs/FormDefinition.h"
#include "print/PaperModule.h"

namespace {

const PaperModule& Module(const char* code) {
    return *FindPaperModule(std::string(code));
}

const FormFace& FaceOf(const char* code) {
    return Module(code).definition->face();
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
    const PrintRunSettings run =
        PaperRunSettings(taxYear, copyName, withInstructions, duplex, onePerPage, maskTins, fillOn,
                         leftOffset, topOffset1, topOffset2, topOffset3);
    return Module(code).drawCopy(page, records, {run, selectionMask, pageIndex});
}

#define PW_DEFINE_PRINT_MODULE(Name, code)                                                        \
    bool Print##Name##DrawCopy(CPage* page, const FormRecords& records,                         \
                               const std::string& taxYear, const std::string& copyName,         \
                               int withInstructions, int duplex, int onePerPage, int maskTins,  \
                               const std::string& selectionMask, int pageIndex,                 \
                               double leftOffset, double topOffset1, double topOffset2,         \
                               double topOffset3) {                                             \
        return DrawNamedFormCopy(code, page, records, taxYear, copyName, withInstructions,       \
                                 duplex, onePerPage, maskTins, 1, selectionMask, pageIndex,     \
                                 leftOffset, topOffset1, topOffset2, topOffset3);               \
    }                                                                                            \
    bool Print##Name##DrawMailingPage(CPage* page, const std::string& selectionMask,            \
                                      int pageIndex) {                                           \
        return Module(code).drawMailingPage(page, selectionMask, pageIndex);                     \
    }                                                                                            \
    void Print##Name##DrawFace(CPage* page, double faceTop, const std::string& copyName,        \
                               const std::string& taxYear) {                                    \
        PrintFormFace(FaceOf(code), page, faceTop, copyName, taxYear);                          \
    }                                                                                            \
    void Print##Name##FillRecord(CPage* page, const FormRecords& records,                       \
                                 const std::string& copyName, int maskTins, double dataTop,     \
                                 double dataLeft, int pointSize, int row) {                     \
        PrintFormRecord(FaceOf(code), page, records, copyName, maskTins, dataTop, dataLeft,     \
                        pointSize, row, Module(code).definition->paper->dashPayerTin);          \
    }                                                                                            \
    void Print##Name##DrawInstructions(CPage* page, double top, const std::string& taxYear) {   \
        PrintFormInstructions(FaceOf(code), page, top, taxYear);                                 \
    }
PW_PRINT_MODULES(PW_DEFINE_PRINT_MODULE)
#undef PW_DEFINE_PRINT_MODULE
