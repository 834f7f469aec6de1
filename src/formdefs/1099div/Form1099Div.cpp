#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.21f,
    .instructionsTop = 5.35f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099DIV,
    .longName = "1099-DIV",
    .shortCode = "DIV",
    .fireTypeOfReturn = "1 ",
    .code1096 = "91",
    .viewNumber = 22,
    .commandId = 32975,
    .fieldsPerRecord = 44,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireDiv",
    .dialogId = 523,
    .outputPathEditId = 5805,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 532,
    .pathEditId = 5805,
    .browseId = 5825,
});

// The FATCA mark (field 28) is no amount; both state tax lines are Box 16.
constexpr AmountCheck kAmounts[] = {
    {15, "Box 1a"}, {16, "Box 1b"}, {17, "Box 2a"}, {18, "Box 2b"}, {19, "Box 2c"}, {20, "Box 2d"},
    {41, "Box 2e"}, {42, "Box 2f"}, {21, "Box 3"},  {22, "Box 4"},  {40, "Box 5"},  {23, "Box 6"},
    {24, "Box 7"},  {26, "Box 9"},  {27, "Box 10"}, {29, "Box 12"}, {32, "Box 16"}, {39, "Box 16"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Dividends and distributions.",
    .helpPath = "/software/1099div.htm",
    .amountChecks = kAmounts,
    .recordListId = 2945,
    .payerCountEditId = 5342,
    .recordCountEditId = 5343,
    .importResultsEditId = 5868,
    .titleStaticId = 5670,
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099div;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1a},
            {'2', f::kBox1b},
            {'3', f::kBox2a},
            {'5', f::kBox5},
            {'6', f::kBox2b},
            {'7', f::kBox2c},
            {'8', f::kBox2d},
            {'9', f::kBox3},
            {'A', f::kBox4},
            {'B', f::kBox6},
            {'C', f::kBox7},
            {'D', f::kBox9},
            {'E', f::kBox10},
            {'F', f::kBox12},
            {'G', f::kBox13},
            {'H', f::kBox2e},
            {'J', f::kBox2f},
        },
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {547, 586, K::TextCut, f::kBox8, -1, "", "foreign country or U.S. possession"},
            // Publication 1220 puts the FATCA filing requirement indicator at 587, right after
            // the foreign country.
            {587, 587, K::Mark, f::kBox11, -1, "", "FATCA filing requirement indicator"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableDivDlg",
        .dialogId = 503,
        .offsets = {Left("0.30"), Top1("0.13"), Top2("5.13")},
        .years = YearList::TaxYears,
        .rows = CopiesBC12(PageRule::TwoPerPage),
        .entriesHeading = "5.  Entries to print",
    });
    return kOptions;
}

// Two faces a sheet at fixed rows; the values follow the offsets (top 0.13, 5.13 by default).
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.10, 5.35, 0},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = 0.35,
    .duplexForcesMask = false,
    .slotFillShift = {-0.11, 0.14, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {215, 7, 7, 6}},
    {2, {9, 53, 243, 10}},
    {3, {9, 67, 243, 10}},
    {4, {9, 81, 76, 10}},
    {5, {89, 81, 90, 10}},
    {6, {183, 81, 69, 10}},
    {7, {9, 97, 243, 10}},
    {9, {133, 171, 75, 11}},
    {10, {9, 191, 242, 25}},
    {11, {9, 238, 243, 10}},
    {12, {10, 279, 77, 10}},
    {14, {230, 368, 6, 6}},
    {15, {296, 43, 62, 10}},
    {16, {297, 83, 61, 10}},
    {17, {297, 112, 61, 10}},
    {18, {375, 121, 58, 9}},
    {19, {297, 136, 61, 10}},
    {20, {375, 148, 58, 8}},
    {21, {297, 192, 61, 10}},
    {22, {375, 201, 59, 8}},
    {23, {375, 228, 58, 8}},
    {24, {297, 260, 61, 10}},
    {25, {375, 267, 58, 8}},
    {26, {297, 287, 61, 10}},
    {27, {375, 294, 58, 8}},
    {28, {220, 332, 8, 8}},
    {29, {307, 327, 51, 10}},
    {30, {257, 356, 25, 10}},
    {31, {290, 356, 69, 10}},
    {32, {375, 358, 52, 8}},
    {33, {91, 279, 95, 10}},
    {34, {190, 279, 61, 10}},
    {36, {223, 172, 29, 8}},
    {37, {258, 372, 25, 10}},
    {38, {290, 372, 69, 10}},
    {39, {375, 374, 52, 8}},
    {40, {297, 220, 61, 10}},
    {41, {314, 166, 44, 10}},
    {42, {375, 174, 58, 8}},
    {43, {375, 333, 58, 9}},
};

constexpr FormPicture kPicture{
    .imageId = 1199, .width = 831, .height = 656, .originTop = -0.01f, .originLeft = 0.34f, .pixelsPerInchX = 109.5f, .pixelsPerInchY = 129.9f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099div::kBox4};
constexpr int k1096Reported[] = {layout::f1099div::kBox1a, layout::f1099div::kBox2a,
    layout::f1099div::kBox3, layout::f1099div::kBox9, layout::f1099div::kBox10,
    layout::f1099div::kBox12};

// A new record's cells that depart from the rule of their controls.
constexpr NewRecordCell kNewRecordCells[] = {{layout::f1099div::kBox11, ""}};

} // namespace

const FormDefinition& Form1099DivDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .newRecord = {.cells = kNewRecordCells},
        .pdf = &kPdf,
        .face = &Face1099Div,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
