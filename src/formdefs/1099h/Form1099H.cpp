#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"

#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/CopyRows.h"
#include "formdefs/face/Faces.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099H,
    .longName = "1099-H",
    .shortCode = "H",
    .fireTypeOfReturn = "J ",
    .code1096 = "",
    .viewNumber = 24,
    .commandId = 32998,
    .fieldsPerRecord = 31,
    .payerWord = "Issuer",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireH",
    .dialogId = 892,
    .outputPathEditId = 5807,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 891,
    .pathEditId = 5807,
    .browseId = 5827,
});

// Box 2, the number of months, is not an amount.
constexpr AmountCheck kAmounts[] = {
    {13, "Box 1"},  {15, "Box 3"},  {16, "Box 4"},  {17, "Box 5"},  {18, "Box 6"},
    {19, "Box 7"},  {20, "Box 8"},  {21, "Box 9"},  {22, "Box 10"}, {23, "Box 11"},
    {24, "Box 12"}, {25, "Box 13"}, {26, "Box 14"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Health Coverage Tax Credit (HCTC) Advance Payments",
    .helpPath = "/software/1099h.htm",
    .payerWord = "Payer",
    .amountChecks = kAmounts,
    .recordListId = 2880,
    .payerCountEditId = 5416,
    .recordCountEditId = 5417,
    .importResultsEditId = 5870,
    .titleStaticId = 5672,
    .dropPolicy = DropPolicy::FirstFileThenRefuse,
    .formCheck = {.kind = FormCheck::MonthlyTotal, .field = 13, .firstMonth = 15},
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099h;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1},
            {'2', f::kBox3},
            {'3', f::kBox4},
            {'4', f::kBox5},
            {'5', f::kBox6},
            {'6', f::kBox7},
            {'7', f::kBox8},
            {'8', f::kBox9},
            {'9', f::kBox10},
            {'A', f::kBox11},
            {'B', f::kBox12},
            {'C', f::kBox13},
            {'D', f::kBox14},
        },
        .writesAccountNumber = false,
        .formFields = {
            {.first = 547, .last = 548, .kind = FireFieldKind::Months, .field = f::kBox2,
             .what = "number of months", .required = true},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableHDlg",
        .dialogId = 630,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
        .years = YearList::TaxYears,
        .rows = {
            kB3,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::ThreePerPage),
        },
        .optionsHeading = "1. Select Copy",
        // No Form 1096 row: a run asked for Form 1096 finds none.
        .simplexRow = 1,
        .duplexRow = 2,
        .form1096Row = -1,
    });
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.23, 3.93, 7.63), standing
// below each face as below the one-copy face.
constexpr PaperCopyLayout kPaper{
    .slotFaceTops = {0.10, 3.70, 7.20},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = 0.20,
    .duplexForcesMask = false,
    .slotFillShift = {-0.11, -0.21, -0.41},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {208, 8, 5, 7}},
    {2, {12, 42, 241, 9}},
    {3, {12, 55, 241, 9}},
    {6, {214, 68, 39, 9}},
    {7, {12, 85, 241, 8}},
    {9, {137, 109, 67, 9}},
    {10, {12, 140, 241, 27}},
    {11, {12, 196, 241, 8}},
    {13, {275, 44, 80, 9}},
    {14, {264, 80, 91, 9}},
    {15, {264, 106, 91, 10}},
    {16, {264, 136, 91, 10}},
    {17, {264, 165, 91, 10}},
    {18, {264, 194, 91, 10}},
    {19, {264, 220, 91, 10}},
    {20, {264, 249, 91, 9}},
    {21, {367, 106, 91, 10}},
    {22, {367, 136, 91, 10}},
    {23, {367, 165, 91, 10}},
    {24, {367, 194, 91, 10}},
    {25, {367, 220, 91, 10}},
    {26, {367, 249, 91, 9}},
    {28, {214, 222, 39, 9}},
    {30, {209, 109, 44, 9}},
};

constexpr FormPicture kPicture{
    .imageId = 913, .width = 838, .height = 459, .originTop = -0.01f, .originLeft = 0.12f, .pixelsPerInchX = 110.3f, .pixelsPerInchY = 142.0f,
    .overrides = kPictureOverrides,
};

} // namespace

const FormDefinition& Form1099HDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .shell = {.printNotice = false},
        .newRecord = {.payerName = "Issuer Name"},
        .face = &Face1099H,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
