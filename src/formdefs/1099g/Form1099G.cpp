#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.21f,
    .instructionsTop = 5.25f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099G,
    .longName = "1099-G",
    .shortCode = "G",
    .fireTypeOfReturn = "F ",
    .code1096 = "86",
    .viewNumber = 23,
    .commandId = 32997,
    .fieldsPerRecord = 34,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireG",
    .dialogId = 607,
    .outputPathEditId = 5806,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 533,
    .pathEditId = 5806,
    .browseId = 5826,
});

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Certain Government Payments",
    .helpPath = "/software/1099g.htm",
    .recordListId = 2925,
    .payerCountEditId = 5343,
    .recordCountEditId = 5344,
    .importResultsEditId = 5869,
    .titleStaticId = 5671,
    .dropPolicy = DropPolicy::FirstFileThenRefuse,
    .checks = CheckSet::TinOnly,
});

const FireFormDescriptor& Fire() {
    namespace f = layout::f1099g;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1},
            {'2', f::kBox2},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'7', f::kBox7},
            {'9', f::kBox9},
        },
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {547, 547, K::Mark, f::kBox8, -1, "", "trade or business indicator"},
            // Publication 1220 takes the ten tax years before the payment year.
            {.first = 548, .last = 551, .kind = K::Year, .field = f::kBox3,
             .what = "tax year of refund", .years = {.yearsBefore = 10, .lastAfter = -1}},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableGDlg",
        .dialogId = 545,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
        .years = YearList::TaxYears,
        .rows = CopiesBC12(PageRule::ThreePerPage),
        .entriesHeading = "5.  Entries to print",
    });
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.23, 3.93, 7.63).
constexpr PaperCopyLayout kPaper{
    .slotFaceTops = {0.20, 3.90, 7.60},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = 0.15,
    .duplexForcesMask = false,
    .slotFillShift = {-0.01, -0.01, -0.01},
    .duplexInstructionsShift = 0.10,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {219, 6, 6, 6}},
    {2, {8, 40, 248, 10}},
    {3, {8, 53, 248, 10}},
    {4, {8, 67, 71, 10}},
    {5, {84, 67, 97, 10}},
    {6, {185, 68, 71, 10}},
    {7, {8, 82, 248, 10}},
    {8, {8, 111, 78, 10}},
    {9, {166, 111, 50, 12}},
    {10, {8, 137, 248, 22}},
    {11, {8, 177, 248, 11}},
    {12, {8, 206, 88, 10}},
    // Copy C's account box ends where the second TIN notice's box begins.
    {13, {8, 240, 196, 10}},
    {14, {299, 42, 62, 10}},
    {15, {299, 84, 62, 10}},
    {16, {316, 111, 45, 10}},
    {17, {378, 119, 48, 9}},
    {18, {299, 137, 62, 10}},
    {19, {378, 146, 46, 9}},
    {20, {299, 165, 62, 10}},
    {21, {455, 171, 8, 8}},
    {22, {299, 194, 62, 10}},
    {23, {262, 226, 26, 11}},
    {24, {299, 228, 71, 9}},
    {25, {393, 228, 46, 9}},
    {26, {99, 206, 97, 10}},
    {27, {200, 206, 56, 10}},
    {28, {87, 111, 42, 10}},
    {29, {218, 111, 29, 12}},
    {30, {263, 242, 26, 11}},
    {31, {301, 244, 70, 9}},
    {32, {394, 244, 46, 9}},
    {33, {232, 244, 6, 6}}, // on the notice's square
};

constexpr FormPicture kPicture{
    .imageId = 825, .width = 833, .height = 425, .originTop = -0.01f, .originLeft = 0.16f, .pixelsPerInchX = 112.3f, .pixelsPerInchY = 137.5f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099g::kBox4};

} // namespace

const FormDefinition& Form1099GDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::Refused,
        .withheld1096 = k1096Withheld,
        .pdf = &kPdf,
        .face = &Face1099G,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
