#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.25f,
    .copyAwareFill = true,
    .mailingDefaultLeft = 0.8f,
};

constexpr FormInfo kInfo{
    .id = FormId::F3922,
    .longName = "3922",
    .shortCode = "3922",
    .fireTypeOfReturn = "Z ",
    .code1096 = "26",
    .viewNumber = 36,
    .commandId = 33021,
    .fieldsPerRecord = 25,
    .payerWord = "Transferor",
    .recipientWord = "Employee",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire3922",
    .dialogId = 1299,
    .outputPathEditId = 5904,
    .orangePathEdit = false,
    .payerColumn = "Payer's Name",
    .recipientColumn = "Recipient's Name",
    .recipientField = 9,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 628,
    .pathEditId = 5441,
    .browseId = 5446,
    .acceptsDrops = false,
    .hereInstruction = false,
});

constexpr AmountCheck kAmountChecks[] = {{layout::f3922::kBox3, "Box 3"},
                                         {layout::f3922::kBox4, "Box 4"},
                                         {layout::f3922::kBox5, "Box 5"},
                                         {layout::f3922::kBox8, "Box 8"}};

// The payer line counts from 0 and names the employer's EIN; Copy B is always duplex.
constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Transferor of Stock Acquired Through an Employee Stock Purchase Plan Under "
        "Section 423(c)",
    .helpPath = "/software/3922.htm",
    .payerCountText = "Number of Corporations",
    .recipientCountText = "Number of Recipients",
    .payerWord = "Payer",
    .partyWord = "Recipient",
    .amountChecks = kAmountChecks,
    .recordListId = 4172,
    .payerCountEditId = 5355,
    .recordCountEditId = 5903,
    .importResultsEditId = 5459,
    .titleStaticId = 1833,
    .tinMatchEmptyTableNotice = true,
    .payerLineFormat = "Index = %i, Payer Name = %s, Employer EIN = %s",
    .payerLineZeroBased = true,
    .emptyRowsNotice = true,
    .copyBSides = "duplex",
    .payerCountCaption = "Number of Issuers",
});

const FireFormDescriptor& Fire() {
    namespace f = layout::f3922;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'3', f::kBox3}, {'4', f::kBox4}, {'5', f::kBox5}, {'8', f::kBox8}},
        .formFields = {
            {.first = 547, .last = 554, .kind = K::Date, .field = f::kBox1,
             .what = "date option granted", .required = true},
            {.first = 555, .last = 562, .kind = K::Date, .field = f::kBox2,
             .what = "date option exercised", .required = true},
            {.first = 563, .last = 570, .kind = K::Shares, .field = f::kBox6,
             .what = "number of shares transferred"},
            {.first = 571, .last = 578, .kind = K::Date, .field = f::kBox7,
             .what = "date legal title transferred", .required = true},
        },
        .payerPhoneBlank = true,
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable3922Dlg",
        .dialogId = 1298,
        .recordColumn = 9,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.43")},
        .years = YearList::TaxYears,
        .rows = {
            kRow1096,
            kB3,
            kBEnvelopes,
            kBDuplex,
            Plain("Copy C", "C", PageRule::ThreePerPage),
        },
        .titleStyle = TitleStyle::Caption,
        .maskBox = false,
        .alignLink = false,
        .behalfLinkId = 5370,
        .okWritesOffsets = false,
    });
    return kOptions;
}

// The generic-envelope copy is the one-per-page copy with instructions.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotFaceTops = {0.2, 3.9, 7.4},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.2,
    .instructionsTop = 0.25,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there. It reaches to the right end of the
// footer, which stands right of the form's boxes.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {207, 6, 6, 6}},
    {2, {7, 44, 246, 10}},
    {3, {7, 57, 246, 10}},
    {4, {7, 71, 80, 10}},
    {5, {93, 71, 90, 10}},
    {6, {187, 71, 66, 10}},
    {7, {7, 111, 87, 10}},
    {8, {144, 111, 70, 10}},
    {9, {7, 138, 246, 22}},
    {10, {7, 176, 246, 10}},
    {11, {7, 205, 95, 10}},
    {12, {7, 231, 246, 10}},
    {13, {270, 50, 76, 8}},
    {14, {270, 89, 76, 9}},
    {15, {259, 129, 85, 8}},
    {16, {374, 129, 73, 8}},
    {17, {259, 154, 84, 9}},
    {18, {374, 154, 72, 9}},
    {21, {107, 205, 90, 10}},
    {22, {200, 205, 52, 10}},
    {23, {98, 111, 40, 10}},
    {24, {217, 111, 36, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 906, .width = 861, .height = 424, .originTop = -0.06f, .originLeft = 0.19f, .pixelsPerInchX = 111.5f, .pixelsPerInchY = 126.8f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f3922::kBox3, layout::f3922::kBox4, layout::f3922::kBox5};

} // namespace

const FormDefinition& Form3922Definition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .oneStep = {.resultsPlace = ResultsFilePlace::FolderPlain,
                    .increment = PayerIncrementCheck::Stock},
        .newRecord = {.payerName = "Corporation Name", .recipientName = "Transferor Name"},
        .pdf = &kPdf,
        .face = &Face3922,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
