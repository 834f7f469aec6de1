#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/w2g/RecordFieldsW2G.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 5.25f,
};

constexpr FormInfo kInfo{
    .id = FormId::W2G,
    .longName = "W-2G",
    .shortCode = "W-2G",
    .fireTypeOfReturn = "W ",
    .code1096 = "32",
    .viewNumber = 34,
    .commandId = 33018,
    .fieldsPerRecord = 35,
    .recipientWord = "Winner",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireW2G",
    .formName = "1099-W2G",
    .dialogId = 574,
    .outputPathEditId = 5814,
    .payerColumn = "Trustee's Name",
    .recipientColumn = "Participant's Name",
    .payerField = 1,
    .recipientField = 8,
    .saveButtonId = 5852,
    .createButtonId = 5849,
    .viewFilesButtonId = 5850,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 602,
    .pathEditId = 5814,
    .browseId = 5839,
    .voidColumnOffered = true,
});

constexpr AmountCheck kAmountChecks[] = {
    {layout::w2g::kBox1, "Box 1"},   {layout::w2g::kBox4, "Box 4"},
    {layout::w2g::kBox7, "Box 7"},   {layout::w2g::kBox14, "Box 14"},
    {layout::w2g::kBox15, "Box 15"}, {layout::w2g::kBox16, "Box 16"},
    {layout::w2g::kBox17, "Box 17"}};

// The record has no void mark: its corrected mark is field 0 (the layout's roles).
constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Certain Gambling Winnings",
    .helpPath = "/software/w-2g.htm",
    .amountChecks = kAmountChecks,
    .recordListId = 4105,
    .payerCountEditId = 5353,
    .recordCountEditId = 5354,
    .importResultsEditId = 5879,
    .titleStaticId = 5683,
    .emptyRecipientQuestion =
        "The winner's name is empty. Do you still want to add this item to the list?",
});

const FireFormDescriptor& Fire() {
    namespace f = layout::w2g;
    using K = FireFieldKind;
    // Code 2 carries box 4. The record has no void mark and no account number; its payer
    // block starts at field 1 (the record layout's roles say where).
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'2', f::kBox4}, {'7', f::kBox7}},
        .writesAccountNumber = false,
        .formFields = {
            // List positions 0-8, horse race track to other, are the codes 1-9.
            {.first = 547, .last = 547, .kind = K::IndexCode, .field = f::kBox3,
             .literal = "123456789", .what = "type of wager code", .required = true},
            {.first = 548, .last = 555, .kind = K::DateParts, .field = f::kBox2Month,
             .field2 = f::kBox2Day, .what = "date won", .field3 = f::kBox2Year,
             .required = true},
            // Ticket numbers and identifications: a cut one would name another.
            // Required for a state lottery, keno, bingo or slot machines (wager codes 4 to 7).
            {.first = 556, .last = 570, .kind = K::Text, .field = f::kBox5,
             .what = "transaction", .required = true, .requiredWhenAt = 547,
             .requiredWhenCodes = "4567"},
            {.first = 571, .last = 575, .kind = K::Text, .field = f::kBox6,
             .what = "race"},
            {.first = 576, .last = 580, .kind = K::Text, .field = f::kBox8,
             .what = "cashier"},
            {.first = 581, .last = 585, .kind = K::Text, .field = f::kBox10,
             .what = "window"},
            {.first = 586, .last = 600, .kind = K::Text, .field = f::kBox11,
             .what = "first identification"},
            {.first = 601, .last = 615, .kind = K::Text, .field = f::kBox12,
             .what = "second identification"},
            // Publication 1220 puts the state income tax withheld at 723-734 and the local at
            // 735-746, as for the 1099 forms.
            {.first = 723, .last = 734, .kind = K::Amount, .field = f::kBox15,
             .what = "state income tax withheld"},
            {.first = 735, .last = 746, .kind = K::Amount, .field = f::kBox17,
             .what = "local income tax withheld"},
        },
        .folderName = "1099-W2G",
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableW2gDlg",
        .dialogId = 547,
        .recordColumn = 8,
        .offsetsFile = "1099-w2g offset.txt",
        .offsets = {Left("0.30"), Top1("0.23"), Top2("5.14")},
        .years = YearList::PrintYears,
        .rows = {
            kRow1096,
            kB2,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::TwoPerPage),
            Plain("Copy D", "D", PageRule::TwoPerPage),
            Plain("Copy 1", "1", PageRule::TwoPerPage),
            Plain("Copy 2", "2", PageRule::TwoPerPage),
        },
    });
    return kOptions;
}

// Two faces a sheet at fixed rows; the values follow the offsets (0.23, 5.14); the duplex copy
// always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.20, 5.65, 0},
    .instructionsFaceTop = 0.20,
    .duplexFaceTop = 0.20,
    .instructionsTop = 1.0,
    .slotFillShift = {0, 0.54, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    // The payer's lines spaced within the payer's box, the city line clear of its foot.
    {1, {14, 41, 252, 12}},
    {2, {14, 65, 252, 12}},
    {3, {14, 89, 73, 12}},
    {4, {90, 89, 99, 12}},
    {5, {192, 89, 74, 12}},
    {6, {165, 149, 117, 10}},
    {7, {15, 149, 80, 10}},
    {8, {15, 188, 250, 10}},
    {9, {15, 228, 250, 10}},
    {10, {15, 270, 71, 10}},
    {11, {91, 270, 97, 10}},
    {12, {193, 270, 72, 10}},
    {13, {327, 31, 61, 10}},
    {14, {427, 31, 20, 10}},
    {15, {457, 31, 21, 10}},
    {16, {498, 31, 30, 10}},
    {17, {301, 58, 104, 10}},
    {18, {428, 58, 60, 9}},
    {19, {301, 83, 60, 10}},
    {20, {428, 83, 60, 10}},
    {21, {301, 112, 60, 7}},
    {22, {428, 112, 60, 7}},
    {23, {302, 151, 61, 8}},
    {24, {368, 151, 41, 8}},
    {25, {449, 151, 61, 8}},
    {26, {301, 191, 60, 9}},
    {27, {428, 191, 60, 9}},
    {28, {301, 230, 69, 10}},
    {29, {428, 230, 60, 10}},
    {31, {301, 272, 60, 8}},
    {32, {428, 272, 60, 8}},
    {33, {301, 311, 60, 10}},
    {34, {428, 311, 60, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 1202, .width = 979, .height = 641, .originTop = -0.01f, .originLeft = 0.34f, .pixelsPerInchX = 126.8f, .pixelsPerInchY = 131.1f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::w2g::kBox4};
constexpr int k1096Reported[] = {layout::w2g::kBox1};

// A new record's cells that depart from the rule of their controls.
constexpr NewRecordCell kNewRecordCells[] = {{layout::w2g::kPayerTinType, "1"}};

} // namespace

const FormDefinition& FormW2GDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .oneStep = {.pdfPrinterFormName = "1099-W2G"},
        .newRecord = {.recipientName = "Winner Name", .cells = kNewRecordCells},
        .pdf = &kPdf,
        .face = &FaceW2g,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
