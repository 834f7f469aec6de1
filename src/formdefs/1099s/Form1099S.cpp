#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 4.75f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099S,
    .longName = "1099-S",
    .shortCode = "S",
    .fireTypeOfReturn = "S ",
    .code1096 = "75",
    .viewNumber = 32,
    .commandId = 32771,
    .fieldsPerRecord = 24,
    .payerWord = "Filer",
    .recipientWord = "Transferor",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireS",
    .dialogId = 521,
    .outputPathEditId = 5813,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 539,
    .pathEditId = 5813,
    .browseId = 5837,
});

// The export writes the import's sheet layout, states as codes and "0" marks as empty cells.
constexpr ExportColumn kExport[] = {
    {"Void", layout::f1099s::kVoid},
    {"Corrected", layout::f1099s::kCorrected},
    {"Filer name", layout::f1099s::kPayerName},
    {"Address", layout::f1099s::kPayerStreet},
    {"City", layout::f1099s::kPayerCity},
    {"State", layout::f1099s::kPayerState},
    {"ZIP", layout::f1099s::kPayerZip},
    {"Phone", layout::f1099s::kPayerPhone},
    {"Filer TIN", layout::f1099s::kPayerTin},
    {"Transferor TIN", layout::f1099s::kRecipientTin},
    {"Transferor Name", layout::f1099s::kRecipientName},
    {"Address", layout::f1099s::kRecipientStreet},
    {"City", layout::f1099s::kRecipientCity},
    {"State", layout::f1099s::kRecipientState},
    {"ZIP", layout::f1099s::kRecipientZip},
    {"Acct No", layout::f1099s::kAccountNumber},
    {"Box 1", layout::f1099s::kBox1},
    {"Box 2", layout::f1099s::kBox2},
    {"Box 3", layout::f1099s::kBox3},
    {"Box 4", layout::f1099s::kBox4},
    {"Box 5", layout::f1099s::kBox5},
    {"Box 6", layout::f1099s::kBox6},
};

constexpr AmountCheck kAmountChecks[] = {{layout::f1099s::kBox2, "Box 2"},
                                         {layout::f1099s::kBox6, "Box 6"}};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Proceeds From Real Estate Transactions",
    .helpPath = "/software/1099s.htm",
    .payerWord = "Payer",
    .partyWord = "Recipient",
    .amountChecks = kAmountChecks,
    .recordListId = 1085,
    .payerCountEditId = 5351,
    .recordCountEditId = 5352,
    .importResultsEditId = 5877,
    .titleStaticId = 5681,
    .hasExport = true,
    .exportFile = "1099-S export.xls",
    .exportColumns = kExport,
    .dateHelp = true,
});

const FireFormDescriptor& Fire() {
    namespace f = layout::f1099s;
    using K = FireFieldKind;
    // Code 5 carries box 6, the buyer's part of real estate tax.
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'2', f::kBox2}, {'5', f::kBox6}},
        .formFields = {
            {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox4,
             .what = "property or services indicator"},
            {.first = 548, .last = 555, .kind = K::Date, .field = f::kBox1,
             .what = "date of closing", .required = true},
            {.first = 556, .last = 594, .kind = K::TextCut, .field = f::kBox3,
             .what = "address or legal description", .required = true},
            {.first = 595, .last = 595, .kind = K::Mark, .field = f::kBox5,
             .what = "foreign transferor indicator"},
        },
    });
    return kForm;
}


// The copy reads these positions; the dialog resets to the same values.
const FaceOffsetsDef& FaceOffsets() {
    using namespace copy_rows;
    static const FaceOffsetsDef kFaceOffsets{"CPrintTableSAdvancedDlg",
                                             509,
                                             "Form 1099-S",
                                             "1.  Change the offset for the form:",
                                             "1099-s form offset.txt",
                                             {Top1("0.22"), Top2("3.93"), Top3("7.60")}};
    return kFaceOffsets;
}

const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableSDlg",
        .dialogId = 502,
        .offsets = {Left("0.30"), Top1("0.26"), Top2("3.96"), Top3("7.65")},
        .years = YearList::PrintYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .faceOffsets = &FaceOffsets(),
    });
    return kOptions;
}

// Three faces a sheet at the rows of "1099-s form offset.txt"; the values follow the offsets
// (0.26, 3.96, 7.65).
constexpr PaperCopyLayout kPaper{
    .slotFaceTops = {0.22, 3.93, 7.60},
    .instructionsFaceTop = 0.20,
    .duplexFaceTop = 0.20,
    .instructionsTop = 0.25,
    .duplexForcesMask = false,
    .slotFillShift = {0.02, 0.03, 0.01},
    .slotTopsFromFaceFile = true,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {215, 4, 6, 6}},
    {2, {7, 41, 244, 10}},
    {3, {7, 54, 244, 10}},
    {4, {7, 68, 70, 10}},
    {5, {83, 68, 95, 10}},
    {6, {182, 69, 69, 10}},
    {7, {7, 82, 244, 10}},
    {9, {133, 110, 75, 10}},
    {10, {7, 133, 244, 22}},
    {11, {7, 173, 244, 10}},
    {12, {7, 200, 80, 10}},
    {13, {7, 227, 244, 11}},
    {14, {293, 38, 61, 10}},
    {15, {293, 83, 61, 10}},
    {16, {312, 110, 153, 30}},
    {17, {452, 164, 8, 8}},
    {18, {452, 199, 8, 8}},
    {19, {264, 227, 201, 11}},
    {20, {92, 200, 95, 10}},
    {21, {190, 200, 60, 10}},
    {23, {212, 110, 41, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 1148, .width = 829, .height = 421, .originTop = -0.01f, .originLeft = 0.36f, .pixelsPerInchX = 110.2f, .pixelsPerInchY = 126.2f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1099s::kBox2};

} // namespace

const FormDefinition& Form1099SDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .newRecord = {.payerName = "Filer Name", .recipientName = "Transferor Name"},
        .pdf = &kPdf,
        .face = &Face1099S,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
