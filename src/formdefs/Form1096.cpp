#include "formdefs/FormDefinition.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1096,
    .longName = "1096",
    .shortCode = "1096",
    .fireTypeOfReturn = "",
    .code1096 = "",
    .viewNumber = 11,
    .commandId = 33006,
    .fieldsPerRecord = 50,
    .recordLimit = 1,
    .payerWord = "Filer",
    .recipientWord = "Filer",
};

// The picture behind the Form 1096 view: the whole blank form.
constexpr FormPicture kPicture{
    .imageId = 1232,
    .width = 1006,
    .height = 1381,
    .copy = "",
    .originTop = -0.02f,
    .originLeft = 0.34f,
    .pixelsPerInchX = 133.8f,
    .pixelsPerInchY = 129.9f,
};

} // namespace

const FormDefinition& Form1096Definition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .printDialog = PrintDialogKind::Form1096,
        .unattended = UnattendedRule::RunsInteractively,
        .picture = &kPicture,
    };
    return kDefinition;
}
