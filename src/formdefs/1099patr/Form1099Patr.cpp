#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.3f,
    .instructionsTop = 5.25f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099PATR,
    .longName = "1099-PATR",
    .shortCode = "PATR",
    .fireTypeOfReturn = "7 ",
    .code1096 = "97",
    .viewNumber = 30,
    .commandId = 33001,
    .fieldsPerRecord = 32,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFirePatr",
    .dialogId = 551,
    .outputPathEditId = 5795,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 534,
    .pathEditId = 5795,
    .browseId = 5833,
});

// Box 12 (field 30) is not checked.
constexpr AmountCheck kAmounts[] = {
    {15, "Box 1"}, {16, "Box 2"}, {17, "Box 3"}, {18, "Box 4"},  {19, "Box 5"},  {20, "Box 6"},
    {21, "Box 7"}, {22, "Box 8"}, {23, "Box 9"}, {24, "Box 10"}, {25, "Box 11"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Taxable Distributions Received From Cooperatives",
    .helpPath = "/software/1099patr.htm",
    .amountChecks = kAmounts,
    .recordListId = 2927,
    .payerCountEditId = 5348,
    .recordCountEditId = 5349,
    .importResultsEditId = 5875,
    .titleStaticId = 5678,
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099patr;
    using K = FireFieldKind;
    // The codes do not follow the box numbers: 7 and 8 are boxes 10 and 11, B-D boxes 7-9.
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1},
            {'2', f::kBox2},
            {'3', f::kBox3},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'7', f::kBox10},
            {'8', f::kBox11},
            {'A', f::kBox12},
            {'B', f::kBox7},
            {'C', f::kBox8},
            {'D', f::kBox9}},
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox13,
             .what = "specified cooperative indicator"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTablePatrDlg",
        .dialogId = 507,
        .offsets = {Left("0.30"), Top1("0.16"), Top2("3.78"), Top3("7.33")},
        .years = YearList::TaxYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .entriesHeading = "5.  Entries to print",
    });
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.16, 3.78, 7.33); the
// duplex copy always masks.
constexpr PaperCopyLayout kPaper{
    .slotFaceTops = {0.10, 3.70, 7.20},
    .instructionsFaceTop = 0.10,
    .duplexFaceTop = 0.10,
    .instructionsTop = 0.25,
    .slotFillShift = {0, -0.02, -0.07},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {223, 5, 6, 6}},
    {2, {13, 42, 247, 10}},
    {3, {13, 55, 247, 10}},
    {4, {13, 69, 70, 10}},
    {5, {89, 69, 96, 10}},
    {6, {189, 70, 71, 10}},
    {7, {13, 83, 247, 10}},
    {8, {13, 110, 77, 10}},
    {9, {139, 112, 72, 10}},
    {10, {13, 139, 246, 22}},
    {11, {13, 178, 246, 10}},
    {12, {13, 204, 88, 10}},
    {14, {239, 231, 8, 8}},
    {15, {300, 29, 64, 10}},
    {16, {300, 56, 64, 10}},
    {17, {300, 84, 64, 10}},
    {18, {320, 112, 44, 10}},
    {19, {381, 114, 62, 8}},
    {20, {300, 152, 64, 10}},
    {21, {381, 154, 62, 8}},
    {22, {300, 179, 64, 10}},
    {23, {381, 181, 62, 8}},
    {24, {300, 205, 64, 10}},
    {25, {381, 207, 62, 9}},
    {26, {104, 204, 96, 10}},
    {27, {204, 204, 56, 10}},
    {28, {93, 110, 40, 10}},
    {29, {235, 113, 25, 8}},
    {31, {435, 235, 8, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 831, .width = 835, .height = 430, .originTop = -0.01f, .originLeft = 0.29f, .pixelsPerInchX = 111.5f, .pixelsPerInchY = 130.1f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099patr::kBox4};
constexpr int k1096Reported[] = {layout::f1099patr::kBox1, layout::f1099patr::kBox2,
    layout::f1099patr::kBox3, layout::f1099patr::kBox5};

// A new record's cells that depart from the rule of their controls.
constexpr NewRecordCell kNewRecordCells[] = {{layout::f1099patr::kBox13, ""}};

} // namespace

const FormDefinition& Form1099PatrDefinition() {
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
        .face = &Face1099Patr,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
