#include "formdefs/FormDefinition.h"

#include "formdefs/1096/Face1096.h"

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

// The picture behind the Form 1096 view: the whole blank form. Overrides by store item (50
// title, 51 date): the box-6 marks sit on the face's squares.
constexpr PictureOverride kPictureOverrides[] = {
    {6, {268, 210, 126, 11}},
    {8, {268, 239, 126, 11}},
    {15, {28, 332, 7, 7}},
    {16, {67, 332, 7, 7}},
    {17, {107, 332, 7, 7}},
    {18, {146, 332, 8, 7}},
    {19, {185, 332, 7, 7}},
    {20, {224, 332, 7, 7}},
    {21, {262, 332, 7, 7}},
    {22, {300, 332, 7, 7}},
    {23, {339, 332, 7, 7}},
    {24, {377, 332, 7, 7}},
    {25, {417, 332, 7, 7}},
    {26, {455, 332, 7, 7}},
    {27, {495, 332, 7, 7}},
    {28, {534, 332, 7, 7}},
    {29, {573, 332, 7, 7}},
    {30, {612, 332, 7, 7}},
    {31, {650, 332, 8, 7}},
    {32, {28, 386, 7, 7}},
    {33, {67, 386, 7, 7}},
    {34, {107, 386, 7, 7}},
    {35, {146, 386, 8, 7}},
    {36, {185, 386, 7, 7}},
    {37, {224, 386, 7, 7}},
    {38, {261, 386, 7, 7}},
    {39, {300, 386, 7, 7}},
    {40, {339, 386, 7, 7}},
    {41, {377, 386, 7, 7}},
    {42, {417, 386, 7, 7}},
    {43, {455, 386, 7, 7}},
    {44, {495, 386, 7, 7}},
    {45, {534, 386, 7, 7}},
    {46, {573, 386, 7, 7}},
    {47, {612, 386, 7, 7}},
    {48, {650, 386, 8, 7}},
    {49, {28, 440, 7, 7}},
};

constexpr FormPicture kPicture{
    .imageId = 1232,
    .width = 1006,
    .height = 1381,
    .copy = "",
    .originTop = -0.02f,
    .originLeft = 0.34f,
    .pixelsPerInchX = 133.8f,
    .pixelsPerInchY = 129.9f,
    .overrides = kPictureOverrides,
};

} // namespace

const FormDefinition& Form1096Definition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .printDialog = PrintDialogKind::Form1096,
        .unattended = UnattendedRule::RunsInteractively,
        .newRecord = {.payerName = nullptr, .recipientName = nullptr},
        .face = &Face1096Form,
        .picture = &kPicture,
    };
    return kDefinition;
}
