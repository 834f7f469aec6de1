#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099a/RecordFields1099A.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.0f,
    .fillLeftAdjust = 0.11f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099A,
    .longName = "1099-A",
    .shortCode = "A",
    .fireTypeOfReturn = "4 ",
    .code1096 = "80",
    .viewNumber = 18,
    .commandId = 32993,
    .fieldsPerRecord = 24,
    .recordLimit = 50,
    .payerWord = "Lender",
    .recipientWord = "Borrower",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireA",
    .dialogId = 528,
    .outputPathEditId = 5802,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 535,
    .pathEditId = 5802,
    .browseId = 5820,
    .onImportBase = true,
});

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Acquisition or Abandonment of Secured Property",
    .helpPath = "/software/1099a.htm",
    .recordListId = 2656,
    .payerCountEditId = 5338,
    .recordCountEditId = 5339,
    .importResultsEditId = 5864,
    .titleStaticId = 5666,
    .dropPolicy = DropPolicy::FirstFileThenRefuse,
    // As every form's report, it names a TIN that cannot be one.
    .checks = CheckSet::TinOnly,
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099a;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'2', f::kBox2}, {'4', f::kBox4}},
        .formFields = {
            {547, 547, K::Mark, f::kBox5, -1, "", "personal liability indicator"},
            {548, 555, K::Date, f::kBox1, -1, "",
             "date of lender's acquisition or knowledge of abandonment"},
            {556, 594, K::TextCut, f::kBox6, -1, "", "description of property"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableADlg",
        .dialogId = 896,
        .caption = "1099-A Print Options",
        .offsets = {Left("0.30"), Top1("0.12"), Top2("3.66"), Top3("7.23")},
        .years = YearList::TaxYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .resetAllOnEmptyLastLine = true,
    });
    return kOptions;
}

// Three faces a sheet; the instructions stand 0.25 in below top offset 2. Each slot's values
// stand below its face as the first slot's do at the default offsets.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.10, 3.65, 7.20},
    .instructionsFaceTop = 0.10,
    .duplexFaceTop = 0.10,
    .instructionsTop = 0.25,
    .slotFillShift = {0, 0.01, -0.01},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {194, 6, 7, 6}},
    {2, {8, 38, 230, 10}},
    {3, {8, 51, 230, 10}},
    {4, {8, 63, 79, 10}},
    {5, {91, 63, 77, 10}},
    {6, {172, 63, 66, 10}},
    {7, {8, 75, 230, 10}},
    {8, {8, 105, 111, 10}},
    {9, {127, 105, 68, 10}},
    {23, {200, 105, 40, 10}},
    {10, {8, 130, 230, 23}},
    {11, {8, 169, 230, 11}},
    {12, {8, 194, 79, 11}},
    {20, {91, 194, 77, 11}},
    {21, {172, 194, 66, 11}},
    {13, {8, 218, 230, 11}},
    {14, {249, 103, 87, 12}},
    {15, {347, 103, 87, 12}},
    {16, {347, 142, 87, 12}},
    {18, {396, 172, 7, 7}},
    {19, {249, 192, 186, 36}},
};

constexpr FormPicture kPicture{
    .imageId = 820, .width = 831, .height = 424, .originTop = -0.01f, .originLeft = 0.16f, .pixelsPerInchX = 104.9f, .pixelsPerInchY = 125.0f,
    .overrides = kPictureOverrides,
};

} // namespace

const FormDefinition& Form1099ADefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::RunsInteractively,
        .interactiveCopy = "A",
        // No Form 1096 totals: 1099-A reports no withholding and needs no total amount.
        .shell = {.restricted = true, .printNotice = false},
        .newRecord = {.payerName = "Lender Name", .recipientName = "Borrower Name"},
        .pdf = &kPdf,
        .face = &Face1099A,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
