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

bool DrawNamedFormCopy(const char* code, CPage* page, const FormRecords& records,
                       const std::string& taxYear, const std::string& copyName,
                       int withInstructions, int duplex, int onePerPage, int maskTins, int fillOn,
                       const std::string& selectionMask, int pageIndex, double leftOffset,
                       double topOffset1, double topOffset2, double topOffset3) {
    PaperCopyRequest request;
    request.taxYear = taxYear;
    request.copyName = copyName;
    request.withInstructions = withInstructions;
    request.duplex = duplex;
    request.onePerPage = onePerPage;
    request.maskTins = maskTins;
    request.fillOn = fillOn;
    request.selectionMask = selectionMask;
    request.pageIndex = pageIndex;
    request.leftOffset = leftOffset;
    request.topOffset1 = topOffset1;
    request.topOffset2 = topOffset2;
    request.topOffset3 = topOffset3;
    return Module(code).drawCopy(page, records, request);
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
