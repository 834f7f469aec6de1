#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.35f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099MISC,
    .longName = "1099-MISC",
    .shortCode = "MISC",
    .fireTypeOfReturn = "A ",
    .code1096 = "95",
    .viewNumber = 28,
    .commandId = 32989,
    .fieldsPerRecord = 40,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireMisc",
    .dialogId = 522,
    .outputPathEditId = 2630,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
    .restoresCfsfChoice = true,
    .wisconsin = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 530,
    .pathEditId = 2630,
    .browseId = 5831,
});

// The face is the April 2025 revision, which left box 14 reserved; a value the record still
// holds there (a workbook's old column) is neither printed nor filed for 2025 on.
constexpr const char* kBox14Reserved =
    "Box 14 is reserved on Form 1099-MISC (Rev. April 2025): excess golden parachute payments "
    "are reported in Form 1099-NEC box 3 from 2025, and this amount is neither printed nor "
    "filed for 2025 or later.";

// The boxes of the April 2025 face: box 13 is the FATCA mark, box 14 reserved. Box 11
// (field 26), the marks and the box 17 texts get no amount check.
constexpr AmountCheck kAmounts[] = {
    {16, "Box 1"},  {17, "Box 2"},  {18, "Box 3"},  {19, "Box 4"},  {20, "Box 5"},  {21, "Box 6"},
    {23, "Box 8"},  {24, "Box 9"},  {25, "Box 10"}, {27, "Box 12"}, {28, "Box 14"}, {29, "Box 15"},
    {30, "Box 16"}, {31, "Box 16"}, {34, "Box 18"}, {35, "Box 18"},
};

// The columns follow the import layout one to one (box 11 in AB).
constexpr ExportColumn kExport[] = {
    {"Void", 0},
    {"Corrected", 1},
    {"Payer name", 2},
    {"Address", 3},
    {"City", 4},
    {"State", 5},
    {"ZIP", 6},
    {"Phone", 7},
    {"Payer TIN", 8},
    {"Recipient TIN", 9},
    {"Recipient Name", 10},
    {"Address", 11},
    {"City", 12},
    {"State", 36},
    {"ZIP", 37},
    {"Acct Num", 13},
    {"FATCA", 14},
    {"Box 1", 16},
    {"Box 2", 17},
    {"Box 3", 18},
    {"Box 4", 19},
    {"Box 5", 20},
    {"Box 6", 21},
    {"Box 7", 22},
    {"Box 8", 23},
    {"Box 9", 24},
    {"Box 10", 25},
    {"Box 11", 26},
    {"Box 12", 27},
    {"Box 14", 28},
    {"Box 15", 29},
    {"Box 16_1", 30},
    {"Box 16_2", 31},
    {"Box 17_1", 32},
    {"Box 17_2", 33},
    {"Box 18_1", 34},
    {"Box 18_2", 35},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Miscellaneous Information.",
    .helpPath = "/software/1099misc.htm",
    .amountChecks = kAmounts,
    .recordListId = 2947,
    .payerCountEditId = 5346,
    .recordCountEditId = 5347,
    .importResultsEditId = 5873,
    .titleStaticId = 5676,
    .hasExport = true,
    .exportFile = "1099-MISC export.xls",
    .exportColumns = kExport,
    .exportAccountColumn = 16,
    .formCheck = {.kind = FormCheck::ReservedBox,
        .field = layout::f1099misc::kBox14,
        .text = kBox14Reserved},
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099misc;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        // Code 7 is unused since nonemployee compensation moved to 1099-NEC.
        .amounts = {{'1', f::kBox1},
            {'2', f::kBox2},
            {'3', f::kBox3},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'8', f::kBox8},
            {'A', f::kBox9},
            // The April 2025 revision left box 14 reserved.
            {.code = 'B',
             .field = f::kBox14,
             .untilYear = 2024,
             .outsideYears = "box 14 is reserved on Form 1099-MISC from payment year "
                             "2025, so the amount was not filed; excess golden "
                             "parachute payments are reported in Form 1099-NEC box 3"},
            {'C', f::kBox10},
            {'D', f::kBox12},
            {'E', f::kBox15},
            {'F', f::kBox11}},
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox7,
             .what = "direct sales indicator"},
            // Publication 1220 puts the FATCA filing requirement indicator at 548, after the
            // direct sales indicator.
            {.first = 548, .last = 548, .kind = K::Mark, .field = f::kBox13,
             .what = "FATCA filing requirement indicator"},
            {.first = 663, .last = 682, .kind = K::TextNoHyphens, .field = f::kBox17Line1,
             .what = "Wisconsin payer's state number", .onlyWhen = FireWizardQuestion::Wisconsin},
            {.first = 683, .last = 684, .kind = K::Literal, .literal = "55",
             .what = "Wisconsin state code", .onlyWhen = FireWizardQuestion::Wisconsin},
            {.first = 723, .last = 734, .kind = K::Amount, .field = f::kBox16Line1,
             .what = "state income tax withheld"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableMiscDlg",
        .dialogId = 499,
        .offsets = {Left("0.30"), Top1("0.24"), Top2("5.79")},
        .years = YearList::PrintYears,
        .rows = {
            kRow1096,
            kB2,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::TwoPerPage),
            Plain("Copy 1", "1", PageRule::TwoPerPage),
            Plain("Copy 2", "2", PageRule::TwoPerPage),
            OnePerPage("Copy 2 (1 per page)", "2"),
            OnePerPage("Copy C (1 per page)", "C"),
        },
        .yearCount = 8,
    });
    return kOptions;
}

// Two faces a sheet at fixed rows, or one ("Copy 2 (1 per page)"); the values follow the
// offsets (0.24, 5.79).
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.21, 5.76, 0},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = -0.25,
    .duplexForcesMask = false,
    .slotFillShift = {-0.05, -0.05, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {248, 7, 7, 6}},
    {14, {254, 330, 8, 8}},
    {22, {413, 207, 8, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 1182, .width = 977, .height = 650, .originTop = -0.01f, .originLeft = 0.36f, .pixelsPerInchX = 131.7f, .pixelsPerInchY = 131.1f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099misc::kBox4};
constexpr int k1096Reported[] = {layout::f1099misc::kBox1, layout::f1099misc::kBox2,
    layout::f1099misc::kBox3, layout::f1099misc::kBox5, layout::f1099misc::kBox6,
    layout::f1099misc::kBox8, layout::f1099misc::kBox9, layout::f1099misc::kBox10,
    layout::f1099misc::kBox14};

} // namespace

const FormDefinition& Form1099MiscDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .pdf = &kPdf,
        .face = &Face1099Misc,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
