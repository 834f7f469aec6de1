#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/CopyRows.h"

#include "formdefs/1098t/RecordFields1098T.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.3f,
    .instructionsTop = 5.0f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1098T,
    .longName = "1098-T",
    .shortCode = "1098-T",
    .fireTypeOfReturn = "8 ",
    .code1096 = "83",
    .viewNumber = 17,
    .commandId = 33010,
    .fieldsPerRecord = 29,
    .recipientWord = "Student",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire1098T",
    .dialogId = 575,
    .outputPathEditId = 5800,
    .payerCountLabel = "Number of Filers",
    .payerColumn = "Filer's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 576,
    .pathEditId = 5800,
    .browseId = 5840,
    .hereInstruction = false,
});

namespace f = layout::f1098t;

// Box 10 is not checked.
constexpr AmountCheck kAmounts[] = {
    {f::kBox1, "Box 1"},
    {f::kBox4, "Box 4"},
    {f::kBox5, "Box 5"},
    {f::kBox6, "Box 6"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Tuition Statement",
    .helpPath = "/software/1098t.htm",
    .payerCountText = "Number of Filers",
    .amountChecks = kAmounts,
    .recordListId = 3453,
    .payerCountEditId = 5337,
    .recordCountEditId = 5338,
    .importResultsEditId = 5863,
    .titleStaticId = 5665,
    .askOnEmptyRecipientName = false,
});

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kFire = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1},
            {'3', f::kBox4},
            {'4', f::kBox5},
            {'5', f::kBox6},
            {'7', f::kBox10},
        },
        .formFields = {
            {544, 544, K::Literal, -1, -1, "1", "TIN certification indicator"},
            {547, 547, K::YesNo, f::kBox8, -1, "", "half-time student indicator"},
            {548, 548, K::YesNo, f::kBox9, -1, "", "graduate student indicator"},
            {549, 549, K::YesNo, f::kBox7, -1, "", "academic period indicator"},
        },
    });
    return kFire;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable1098TDlg",
        .dialogId = 518,
        .caption = "1098-T Print Options",
        .offsets = {Left("0.30"), Top1("0.18"), Top2("3.80"), Top3("7.21")},
        .years = YearList::TaxYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .resetAllOnEmptyLastLine = true,
    });
    return kOptions;
}

// The duplex copy honours the masking choice. Top 2 (3.80) and top 3 (7.21) lie 0.02 in
// further from and 0.07 in nearer their faces than top 1 from its own: the shifts put every
// slot's values where the first slot's stand.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.10, 3.70, 7.20},
    .instructionsFaceTop = 0.1,
    .duplexFaceTop = 0.1,
    .instructionsTop = 0.25,
    .duplexForcesMask = false,
    .slotFillShift = {0, -0.02, 0.07},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {224, 10, 6, 6}},
    {2, {12, 42, 250, 10}},
    {3, {12, 56, 250, 10}},
    {4, {12, 69, 72, 10}},
    {5, {89, 69, 98, 10}},
    {6, {190, 70, 72, 10}},
    {7, {12, 84, 250, 10}},
    {9, {138, 111, 58, 9}},
    {10, {12, 138, 246, 19}},
    {11, {12, 178, 247, 10}},
    {12, {12, 205, 89, 10}},
    {13, {11, 231, 121, 10}},
    {14, {291, 45, 74, 10}},
    {17, {291, 151, 74, 10}},
    {18, {383, 153, 54, 8}},
    {19, {291, 205, 74, 10}},
    {20, {454, 207, 8, 8}},
    {21, {239, 233, 8, 8}},
    {22, {346, 233, 8, 8}},
    {23, {383, 233, 52, 8}},
    {24, {103, 205, 98, 10}},
    {25, {205, 205, 57, 10}},
    {27, {199, 111, 33, 9}},
    {28, {250, 115, 5, 7}},
};

constexpr FormPicture kPicture{
    .imageId = 902, .width = 851, .height = 429, .originTop = -0.01f, .originLeft = 0.46f, .pixelsPerInchX = 114.7f, .pixelsPerInchY = 134.3f,
    .overrides = kPictureOverrides,
};

} // namespace

const FormDefinition& Form1098TDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        // No Form 1096 totals: 1098-T reports no total amount.
        .newRecord = {.payerName = "Filer Name", .recipientName = "Student Name"},
        .pdf = &kPdf,
        .face = &Face1098T,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
