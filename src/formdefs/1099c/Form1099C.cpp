#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 4.0f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099C,
    .longName = "1099-C",
    .shortCode = "C",
    .fireTypeOfReturn = "5 ",
    .code1096 = "85",
    .viewNumber = 20,
    .commandId = 32995,
    .fieldsPerRecord = 25,
    .payerWord = "Creditor",
    .recipientWord = "Debtor",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireC",
    .dialogId = 542,
    .outputPathEditId = 5804,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 538,
    .pathEditId = 5804,
    .browseId = 5822,
});

constexpr AmountCheck kAmounts[] = {
    {15, "Box 2"},
    {16, "Box 3"},
    {20, "Box 7"},
};

constexpr CodeCheckDef kCodeChecks[] = {{CodeCheck::EventCode, layout::f1099c::kBox6}};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Cancellation of Debt",
    .helpPath = "/software/1099c.htm",
    .amountChecks = kAmounts,
    .recordListId = 2676,
    .payerCountEditId = 5340,
    .recordCountEditId = 5341,
    .importResultsEditId = 5866,
    .titleStaticId = 5668,
    .codeChecks = kCodeChecks,
    .summaryPartyWord = "recipient",
    .noInvalidTinWord = "debtor",
    .invalidTinLabel = "DebtorTIN",
});
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099c;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'2', f::kBox2}, {'3', f::kBox3}, {'7', f::kBox7}},
        .formFields = {
            // Publication 1220 lists the identifiable event codes A to H, nothing else.
            {.first = 547, .last = 547, .kind = K::Code, .field = f::kBox6,
             .what = "identifiable event code", .required = true,
             .codes = {"A", "B", "C", "D", "E", "F", "G", "H"}},
            {548, 555, K::Date, f::kBox1, -1, "", "date of identifiable event"},
            {556, 594, K::TextCut, f::kBox4, -1, "", "debt description"},
            {595, 595, K::Mark, f::kBox5, -1, "", "personal liability indicator"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableCDlg",
        .dialogId = 504,
        .caption = "1099-C Print Options",
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63"),
                    {2955, "Q5 left offset =", "5.75", true}},
        .years = YearList::PrintYears,
        .rows = CopiesBC(PageRule::ThreePerPage),
        .resetAllOnEmptyLastLine = true,
        .entriesHeading = "5.  Entries to print",
    });
    return kOptions;
}

// The duplex copy honours the masking choice.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.2, 3.9, 7.6},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.2,
    .instructionsTop = 0.25,
    .duplexForcesMask = false,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {9, {160, 111, 48, 12}},
    {1, {219, 9, 7, 6}},
    {2, {10, 41, 239, 10}},
    {3, {10, 54, 239, 10}},
    {4, {10, 68, 77, 10}},
    {5, {93, 68, 87, 10}},
    {6, {184, 68, 65, 10}},
    {7, {10, 82, 239, 10}},
    {10, {10, 137, 239, 23}},
    {11, {10, 176, 239, 11}},
    {12, {10, 204, 94, 11}},
    {13, {10, 231, 239, 10}},
    {14, {266, 34, 67, 8}},
    {15, {266, 60, 67, 8}},
    {16, {266, 89, 67, 8}},
    {17, {310, 117, 154, 31}},
    {18, {439, 179, 8, 8}},
    {19, {255, 233, 84, 8}},
    {20, {370, 233, 66, 8}},
    {21, {107, 204, 87, 11}},
    {22, {198, 204, 51, 11}},
    {24, {210, 111, 29, 12}},
};

constexpr FormPicture kPicture{
    .imageId = 822, .width = 831, .height = 425, .originTop = -0.01f, .originLeft = 0.33f, .pixelsPerInchX = 111.5f, .pixelsPerInchY = 130.0f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1099c::kBox2};

} // namespace

const FormDefinition& Form1099CDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .newRecord = {.payerName = "Creditor Name", .recipientName = "Debtor Name"},
        .pdf = &kPdf,
        .face = &Face1099C,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
