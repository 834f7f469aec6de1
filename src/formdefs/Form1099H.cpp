#include "formdefs/FormDefinition.h"

#include "entry/RecordLayout.h"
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
    .recordLimit = 120000,
    .payerWord = "Issuer",
    .recipientWord = "Recipient",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireH",
                                     .formName = "1099-H",
                                     .dialogId = 892,
                                     .caption = "1099-H FIRE Wizard",
                                     .outputPathEditId = 5807,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Issuers",
                                     .recipientCountLabel = "Number of Recipients",
                                     .payerColumn = "Issuer's Name",
                                     .recipientColumn = "Recipient's Name",
                                     .payerField = 2,
                                     .recipientField = 10,
                                     .combinedFiling = false,
                                     .statesReporting = false,
                                     .statesButtonWorks = false,
                                     .restoresCfsfChoice = false,
                                     .wisconsin = false,
                                     .saveButtonId = 1169,
                                     .createButtonId = 3593,
                                     .viewFilesButtonId = 3594};

constexpr ImportDialogInfo kImport{.formIndex = ToFormIndex(kInfo.id),
                                   .dialogId = 891,
                                   .caption = "Import 1099-H",
                                   .pathEditId = 5807,
                                   .browseId = 5827,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false};

// Box 2, the number of months, is not an amount.
constexpr AmountCheck kAmounts[] = {
    {13, "Box 1"},  {15, "Box 3"},  {16, "Box 4"},  {17, "Box 5"},  {18, "Box 6"},
    {19, "Box 7"},  {20, "Box 8"},  {21, "Box 9"},  {22, "Box 10"}, {23, "Box 11"},
    {24, "Box 12"}, {25, "Box 13"}, {26, "Box 14"},
};

constexpr RecordViewTraits kView{
    .formIndex = ToFormIndex(kInfo.id),
    .viewNumber = kInfo.viewNumber,
    .formName = kInfo.longName,
    .formCode = kInfo.shortCode,
    .title = "Health Coverage Tax Credit (HCTC) Advance Payments",
    .helpPath = "/software/1099h.htm",
    .payerCountText = "Number of Issuers",
    .recipientCountText = "Number of Recipients",
    .payerWord = "Payer",
    .partyWord = "Recipient",
    .amountChecks = kAmounts,
    .recordListId = 2880,
    .payerCountEditId = 5416,
    .recordCountEditId = 5417,
    .importResultsEditId = 5870,
    .titleStaticId = 5672,
    .bondTaxCreditChecks = false,
    .askOnEmptyRecipientName = true,
    .tinMatchEmptyTableNotice = false,
    .box1ImportNotice = false,
    .hasExport = false,
    .dropPolicy = DropPolicy::FirstFileThenRefuse,
    .formCheck = {.kind = FormCheck::MonthlyTotal, .field = 13, .firstMonth = 15}};
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099h;
    static const FireFormDescriptor kForm{
        ToFormIndex(kInfo.id),
        kInfo.longName,
        kInfo.shortCode,
        {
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
        false,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {547, 548, FireFieldKind::Count, f::kBox2, -1, "", "number of months"},
        },
    };
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = [] {
        PrintOptionsFormDef options{
            kInfo.shortCode,
            kInfo.longName,
            "CPrintTableHDlg",
            630,
            "Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-h offset.txt",
            {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
            YearList::TaxYears,
            0,
            {
                kEmpty,
                kB3,
                kBInstructions,
                kBDuplex,
                Plain("Copy C", "C", PageRule::ThreePerPage),
            },
        };
        options.optionsHeading = "1. Select Copy";
        return options;
    }();
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.23, 3.93, 7.63), standing
// below each face as below the one-copy face.
constexpr PaperCopyLayout kPaper{
    .slotCount = 3,
    .slotFaceTops = {0.10, 3.70, 7.20},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = 0.20,
    .instructionsFromTop2 = true,
    .slotFillShift = {-0.11, -0.21, -0.41},
    .dashPayerTin = true,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {208, 9, 5, 7}},
    {2, {8, 43, 246, 9}},
    {3, {8, 56, 246, 9}},
    {6, {214, 70, 40, 8}},
    {7, {8, 85, 246, 9}},
    {9, {135, 111, 69, 10}},
    {10, {8, 143, 246, 28}},
    {11, {8, 200, 246, 8}},
    {13, {276, 44, 82, 10}},
    {14, {265, 81, 93, 10}},
    {15, {265, 108, 93, 10}},
    {16, {265, 139, 93, 9}},
    {17, {265, 168, 93, 10}},
    {18, {265, 198, 93, 10}},
    {19, {265, 225, 93, 9}},
    {20, {265, 253, 93, 10}},
    {21, {370, 108, 93, 10}},
    {22, {370, 139, 93, 9}},
    {23, {370, 168, 93, 10}},
    {24, {370, 198, 93, 10}},
    {25, {370, 225, 93, 9}},
    {26, {370, 253, 93, 10}},
    {28, {214, 227, 40, 8}},
    {30, {209, 111, 45, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 913, .width = 838, .height = 459,
    .copy = "C", .originTop = -0.01f, .originLeft = 0.17f, .pixelsPerInchX = 112.3f, .pixelsPerInchY = 144.8f,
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
        .face = &Face1099H,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
