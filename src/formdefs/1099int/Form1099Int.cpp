#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 5.2f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099INT,
    .longName = "1099-INT",
    .shortCode = "INT",
    .fireTypeOfReturn = "6 ",
    .code1096 = "92",
    .viewNumber = 25,
    .commandId = 32990,
    .fieldsPerRecord = 41,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireInt",
    .dialogId = 524,
    .outputPathEditId = 5808,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 531,
    .pathEditId = 5808,
    .browseId = 5828,
});

constexpr AmountCheck kAmounts[] = {
    {16, "Box 1"},  {17, "Box 2"},  {18, "Box 3"},  {19, "Box 4"},  {20, "Box 5"},
    {21, "Box 6"},  {23, "Box 8"},  {24, "Box 9"},  {25, "Box 10"}, {26, "Box 11"},
    {40, "Box 12"}, {27, "Box 13"}, {33, "Box 17"}, {34, "Box 17"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Interest income.",
    .helpPath = "/software/1099int.htm",
    .amountChecks = kAmounts,
    .recordListId = 2946,
    .payerCountEditId = 5344,
    .recordCountEditId = 5345,
    .importResultsEditId = 5871,
    .titleStaticId = 5673,
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099int;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1},
            {'2', f::kBox2},
            {'3', f::kBox3},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'8', f::kBox8},
            {'9', f::kBox9},
            {'A', f::kBox10},
            {'B', f::kBox11},
            {'D', f::kBox13},
            // Publication 1220's amount code E is the bond premium on Treasury obligations
            // (box 12), D the bond premium on a tax-exempt bond (box 13).
            {'E', f::kBox12},
        },
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            // Publication 1220: 545-546 blank, the foreign country or U.S. possession at 547-586.
            {547, 586, K::TextCut, f::kBox7, -1, "", "foreign country or U.S. possession"},
            {587, 599, K::TextRight, f::kBox14, -1, "", "CUSIP number"},
            {600, 600, K::Mark, f::kFatca, -1, "", "FATCA filing requirement indicator"},
        },
    });
    return kForm;
}


// The copy reads these positions; the dialog resets to the same values.
const FaceOffsetsDef& FaceOffsets() {
    using namespace copy_rows;
    static const FaceOffsetsDef kFaceOffsets{"CPrintTableIntAdvancedDlg",
                                             508,
                                             "Form 1099-INT",
                                             "Change the offset for the form:",
                                             "1099-int form offset.txt",
                                             {Top1("0.27"), Top2("5.20"), Top3("7.35")}};
    return kFaceOffsets;
}

const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableIntDlg",
        .dialogId = 505,
        .offsets = {Left("0.30"), Top1("0.29"), Top2("5.20")},
        .years = YearList::TaxYears,
        .rows = CopiesBC12(PageRule::TwoPerPage),
        .entriesHeading = "5.  Entries to print",
        .faceOffsets = &FaceOffsets(),
    });
    return kOptions;
}

// Two faces a sheet at the rows of "1099-int form offset.txt"; the values follow the offsets
// (0.29, 5.20); the duplex copy always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.27, 5.20, 0},
    .instructionsFaceTop = 0.20,
    .duplexFaceTop = 0.20,
    .instructionsTop = 5.20,
    .instructionsFromTop2 = false,
    .slotFillShift = {0.07, 0.09, 0},
    .slotTopsFromFaceFile = true,
    // A second face above the sheet's middle would print over the first.
    .slotFaceTopMinimum = {0, 4.0, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {9, {161, 165, 70, 10}},
    {13, {11, 362, 217, 10}},
    {14, {252, 368, 7, 6}},
    {29, {413, 353, 19, 10}},
    {30, {413, 368, 19, 10}},
    {31, {462, 352, 69, 11}},
    {32, {462, 367, 69, 11}},
    {33, {570, 352, 72, 11}},
    {34, {570, 367, 72, 11}},
    {38, {234, 165, 42, 10}},
    {39, {249, 329, 8, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 904, .width = 979, .height = 653, .originTop = -0.01f, .originLeft = 0.36f, .pixelsPerInchX = 126.2f, .pixelsPerInchY = 133.9f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099int::kBox4};
constexpr int k1096Reported[] = {layout::f1099int::kBox1, layout::f1099int::kBox3,
    layout::f1099int::kBox8};

} // namespace

const FormDefinition& Form1099IntDefinition() {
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
        .face = &Face1099Int,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
