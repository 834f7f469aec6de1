#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/CopyRows.h"

#include "formdefs/1098f/RecordFields1098F.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 4.3f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1098F,
    .longName = "1098-F",
    .shortCode = "1098-F",
    .fireTypeOfReturn = "FP",
    .code1096 = "03",
    .viewNumber = 16,
    .commandId = 33034,
    .fieldsPerRecord = 26,
    .payerWord = "Filer",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire1098F",
    .dialogId = 1028,
    .outputPathEditId = 5799,
    .payerCountLabel = "Number of Lenders",
    .recipientCountLabel = "Number of Borrowers",
    .recipientColumn = "Payer's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 1026,
    .pathEditId = 5799,
    .browseId = 5819,
    .hereInstruction = false,
});

namespace f = layout::f1098f;

constexpr AmountCheck kAmounts[] = {{f::kBox1, "Box 1"}};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Fines, Penalties, and Other Amounts",
    .helpPath = "/software/1098f.htm",
    .recipientCountText = "Number of Payers",
    .amountChecks = kAmounts,
    .recordListId = 5516,
    .payerCountEditId = 5517,
    .recordCountEditId = 5518,
    .importResultsEditId = 5862,
    .titleStaticId = 5664,
    .askOnEmptyRecipientName = false,
});

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'2', f::kBox2}, {'3', f::kBox3}, {'4', f::kBox4}},
        .writesAccountNumber = false,
        .formFields = {
            {544, 551, K::Date, f::kBox5, -1, "", "date of order/agreement"},
            {552, 590, K::TextCut, f::kBox6, -1, "", "jurisdiction"},
            {591, 629, K::Text, f::kBox7, -1, "", "case number"},
            {630, 668, K::TextCut, f::kBox8, -1, "", "case name"},
            // Box 9 of Form 1098-F (Rev. January 2022) has the codes A to E; each at most once.
            {.first = 669, .last = 674, .kind = K::Code, .field = f::kBox9, .what = "payment code",
             .codes = {"A", "B", "C", "D", "E"}, .eachCode = true},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable1098FDlg",
        .dialogId = 1029,
        .caption = "1098-F Print Options",
        .offsets = {Left("0.30"), Top1("0.29"), Top2("3.90"), Top3("7.45")},
        .years = YearList::TaxYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
    });
    return kOptions;
}

constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.26, 3.85, 7.45},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = 0.25,
    .slotFillShift = {0, -0.02, 0.03},
    .duplexInstructionsShift = -0.05,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {219, 5, 6, 6}},
    {2, {8, 39, 248, 10}},
    {3, {8, 52, 248, 10}},
    {4, {8, 66, 71, 10}},
    {5, {84, 66, 97, 10}},
    {6, {185, 67, 71, 10}},
    {7, {8, 80, 248, 10}},
    {9, {135, 108, 75, 11}},
    {10, {8, 137, 248, 10}},
    {11, {8, 163, 248, 10}},
    {12, {8, 194, 86, 10}},
    {13, {276, 27, 84, 10}},
    {14, {276, 62, 84, 10}},
    {15, {276, 96, 84, 11}},
    {16, {308, 125, 52, 8}},
    {17, {378, 125, 74, 8}},
    {18, {262, 150, 203, 10}},
    {19, {262, 177, 203, 10}},
    {20, {262, 204, 203, 10}},
    {21, {275, 230, 85, 11}},
    {22, {98, 194, 97, 10}},
    {23, {199, 194, 56, 10}},
    {25, {231, 114, 23, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 1026, .width = 832, .height = 422, .originTop = -0.01f, .originLeft = 0.36f, .pixelsPerInchX = 112.1f, .pixelsPerInchY = 127.2f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1098f::kBox1};

} // namespace

const FormDefinition& Form1098FDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .newRecord = {.payerName = "Recipient Name", .recipientName = "Borrower Name"},
        .pdf = &kPdf,
        .face = &Face1098F,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
