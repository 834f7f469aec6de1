#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 4.0f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099SA,
    .longName = "1099-SA",
    .shortCode = "SA",
    .fireTypeOfReturn = "M ",
    .code1096 = "94",
    .viewNumber = 33,
    .commandId = 33004,
    .fieldsPerRecord = 25,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireSA",
    .dialogId = 1107,
    .outputPathEditId = 5815,
    .payerColumn = "Issuer's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 1106,
    .pathEditId = 5815,
    .browseId = 5838,
});

// The potential-errors report checks the two TINs of each record, as every form's does; a drop
// imports its first workbook only (no one-step run).
constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Distributions From an HSA, Archer MSA, or Medicare Advantage MSA",
    .helpPath = "/software/1099sa.htm",
    .recordListId = 2811,
    .payerCountEditId = 5352,
    .recordCountEditId = 5353,
    .importResultsEditId = 5878,
    .titleStaticId = 5682,
    .dropPolicy = DropPolicy::FirstFileThenRefuse,
    .checks = CheckSet::TinOnly,
});

const FireFormDescriptor& Fire() {
    namespace f = layout::f1099sa;
    using K = FireFieldKind;
    // Box 3 is the distribution code, so amount code 3 stays unused.
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'2', f::kBox2}, {'4', f::kBox4}},
        .formFields = {
            {.first = 545, .last = 545, .kind = K::IndexCode, .field = f::kBox3,
             .literal = " 123456", .what = "distribution code", .required = true},
            {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox5MaMsa,
             .what = "Medicare Advantage MSA indicator"},
            {.first = 548, .last = 548, .kind = K::Mark, .field = f::kBox5Hsa,
             .what = "HSA indicator"},
            {.first = 549, .last = 549, .kind = K::Mark, .field = f::kBox5ArcherMsa,
             .what = "Archer MSA indicator"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableSADlg",
        .dialogId = 1108,
        .offsets = {Left("0.30"), Top1("0.26"), Top2("3.96"), Top3("7.65")},
        .years = YearList::PrintYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .title = "Form 1099-SA",
    });
    return kOptions;
}

constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.2, 3.9, 7.6},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.2,
    .instructionsTop = 4.0,
    .instructionsFromTop2 = false,
    .slotFillShift = {0, 0, 0.01},
    .duplexInstructionsShift = 0.25,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {219, 6, 6, 6}},
    {2, {8, 39, 248, 10}},
    {3, {8, 52, 248, 10}},
    {4, {8, 66, 71, 10}},
    {5, {84, 66, 97, 10}},
    {6, {184, 66, 72, 10}},
    {7, {8, 80, 248, 10}},
    {9, {135, 114, 74, 11}},
    {10, {8, 138, 247, 22}},
    {11, {9, 178, 247, 10}},
    {12, {10, 205, 83, 10}},
    {13, {8, 233, 248, 10}},
    {14, {319, 112, 45, 10}},
    {15, {382, 116, 59, 9}},
    {16, {303, 150, 61, 10}},
    {17, {382, 158, 59, 8}},
    {18, {310, 176, 8, 8}},
    {19, {310, 191, 8, 8}},
    {20, {310, 210, 8, 8}},
    {21, {96, 205, 96, 10}},
    {22, {196, 205, 60, 10}},
    {24, {228, 115, 28, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 835, .width = 843, .height = 439, .originTop = -0.01f, .originLeft = 0.33f, .pixelsPerInchX = 112.0f, .pixelsPerInchY = 137.4f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1099sa::kBox1};

} // namespace

const FormDefinition& Form1099SaDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .pdf = &kPdf,
        .face = &Face1099Sa,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
