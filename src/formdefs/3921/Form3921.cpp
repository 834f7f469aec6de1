#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.25f,
    .copyAwareFill = true,
    .mailingDefaultLeft = 0.8f,
};

constexpr FormInfo kInfo{
    .id = FormId::F3921,
    .longName = "3921",
    .shortCode = "3921",
    .fireTypeOfReturn = "N ",
    .code1096 = "25",
    .viewNumber = 35,
    .commandId = 33020,
    .fieldsPerRecord = 23,
    .payerWord = "Transferor",
    .recipientWord = "Employee",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire3921",
    .dialogId = 621,
    .outputPathEditId = 5444,
    .orangePathEdit = false,
    .payerColumn = "Payer's Name",
    .recipientColumn = "Recipient's Name",
    .recipientField = 9,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 627,
    .pathEditId = 5442,
    .browseId = 5443,
    .acceptsDrops = false,
    .hereInstruction = false,
    .perShareDecimals = true,
});

// The prices per share may hold four decimals when the import is set to keep them.
constexpr AmountCheck kAmountChecks[] = {
    {layout::f3921::kBox3, "Box 3", AmountDecimals::ImportBox3Choice},
    {layout::f3921::kBox4, "Box 4", AmountDecimals::ImportBox4Choice}};

// No telephone field: the transferor's TIN is field 7 (the layout's roles).
constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Exercise of an Incentive Stock Option Under Section 422(b)",
    .helpPath = "/software/3921.htm",
    .recipientCountText = "Number of Recipients",
    .payerWord = "Payer",
    .partyWord = "Recipient",
    .amountChecks = kAmountChecks,
    .recordListId = 4173,
    .payerCountEditId = 5354,
    .recordCountEditId = 5902,
    .importResultsEditId = 5458,
    .titleStaticId = 5435,
    .tinMatchEmptyTableNotice = true,
    .emptyRecipientQuestion =
        "The employee name is empty. Do you still want to add this item to the list?",
    .emptyRowsNotice = true,
    .payerCountCaption = "Number of Issuers",
});

const FireFormDescriptor& Fire() {
    namespace f = layout::f3921;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'3', f::kBox3}, {'4', f::kBox4}},
        .formFields = {
            {.first = 547, .last = 554, .kind = K::Date, .field = f::kBox1,
             .what = "date option granted", .required = true},
            {.first = 555, .last = 562, .kind = K::Date, .field = f::kBox2,
             .what = "date option exercised", .required = true},
            {.first = 563, .last = 570, .kind = K::Shares, .field = f::kBox5,
             .what = "number of shares transferred"},
            {.first = 575, .last = 614, .kind = K::TextCut, .field = f::kBox6,
             .what = "if other than transferor information"},
        },
        .payerPhoneBlank = true,
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable3921Dlg",
        .dialogId = 605,
        .recordColumn = 9,
        .offsets = {Left("0.30"), Top1("0.26"), Top2("3.93"), Top3("7.43")},
        .years = YearList::TaxYears,
        .rows = {
            kRow1096,
            kB3,
            kBEnvelopes,
            kBDuplex,
            Plain("Copy C", "C", PageRule::ThreePerPage),
            Plain("Copy D", "D", PageRule::ThreePerPage),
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
    .copies = "BCD",
    .slotFaceTops = {0.2, 3.9, 7.4},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.26,
    .instructionsTop = 0.25,
    .slotFillShift = {0, 0.03, 0.03},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there. It reaches to the right end of the
// footer, which stands right of the form's boxes.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {207, 6, 6, 6}},
    {2, {7, 47, 246, 10}},
    {3, {7, 60, 246, 10}},
    {4, {7, 74, 80, 10}},
    {5, {93, 74, 90, 10}},
    {6, {187, 74, 66, 10}},
    {7, {7, 111, 84, 10}},
    {8, {141, 111, 70, 10}},
    {9, {7, 136, 246, 22}},
    {10, {7, 176, 246, 10}},
    {11, {7, 203, 95, 10}},
    {12, {7, 228, 246, 11}},
    {13, {277, 39, 80, 10}},
    {14, {277, 82, 80, 10}},
    {15, {260, 127, 86, 8}},
    {16, {374, 127, 78, 8}},
    {17, {270, 151, 87, 10}},
    {18, {260, 197, 201, 36}},
    {19, {107, 203, 90, 10}},
    {20, {200, 203, 53, 10}},
    {21, {96, 111, 39, 10}},
    {22, {214, 111, 41, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 836, .width = 858, .height = 423, .originTop = -0.06f, .originLeft = 0.19f, .pixelsPerInchX = 111.2f, .pixelsPerInchY = 126.5f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f3921::kBox3, layout::f3921::kBox4};

} // namespace

const FormDefinition& Form3921Definition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .oneStep = {.resultsPlace = ResultsFilePlace::FolderTitled,
                    .blankLinesBeforeReview = false,
                    .increment = PayerIncrementCheck::Stock},
        .newRecord = {.payerName = "Transferor Name", .recipientName = "Transferee Name"},
        .pdf = &kPdf,
        .face = &Face3921,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
