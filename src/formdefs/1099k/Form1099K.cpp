#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.4f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099K,
    .longName = "1099-K",
    .shortCode = "K",
    .fireTypeOfReturn = "MC",
    .code1096 = "10",
    .viewNumber = 26,
    .commandId = 33022,
    .fieldsPerRecord = 48,
    .payerWord = "Filer",
    .recipientWord = "Payee",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireK",
    .dialogId = 643,
    .outputPathEditId = 5809,
    .payerCountLabel = "Number of Issuers",
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
    .stateProgramQuestions = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 637,
    .caption = "1099-K Import",
    .pathEditId = 5809,
    .browseId = 5829,
});

constexpr AmountCheck kAmounts[] = {
    {16, "Box 1a"}, {47, "Box 1b"}, {37, "Box 4"},  {18, "Box 5a"}, {19, "Box 5b"},
    {20, "Box 5c"}, {21, "Box 5d"}, {22, "Box 5e"}, {23, "Box 5f"}, {24, "Box 5g"},
    {25, "Box 5h"}, {26, "Box 5i"}, {27, "Box 5j"}, {28, "Box 5k"}, {29, "Box 5l"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Merchant Card and Third Party Network Payments",
    .helpPath = "/software/1099k.htm",
    .amountChecks = kAmounts,
    .recordListId = 4777,
    .payerCountEditId = 4807,
    .recordCountEditId = 4808,
    .importResultsEditId = 5872,
    .titleStaticId = 5674,
    .formCheck = {.kind = FormCheck::MonthlySum,
        .field = 16,
        .firstMonth = 18,
        .beforeAddresses = true},
    .stateMandatesNotice = true,
});
namespace f = layout::f1099k;
using K = FireFieldKind;

std::vector<FireAmountSpec> Amounts() {
    return {
        {'1', f::kBox1a}, {'2', f::kBox1b}, {'4', f::kBox4},  {'5', f::kBox5a},
        {'6', f::kBox5b}, {'7', f::kBox5c}, {'8', f::kBox5d}, {'9', f::kBox5e},
        {'A', f::kBox5f}, {'B', f::kBox5g}, {'C', f::kBox5h}, {'D', f::kBox5i},
        {'E', f::kBox5j}, {'F', f::kBox5k}, {'G', f::kBox5l},
    };
}

std::vector<FireFieldSpec> FormFields() {
    return {
        {.first = 547, .last = 547, .kind = K::TwoMarks, .field = f::kFilerIsPse,
         .field2 = f::kFilerIsEpf, .what = "type of filer indicator", .required = true},
        {.first = 548, .last = 548, .kind = K::TwoMarks, .field = f::kPaymentCard,
         .field2 = f::kThirdPartyNetwork, .what = "type of payment indicator", .required = true},
        {549, 561, K::Count, f::kBox3, -1, "", "number of payment transactions"},
        // One field of 40 for both: the popup's two lines, name and telephone number.
        {565, 604, K::TwoLines, f::kPseLine1, f::kPseLine2, "", "PSE's name and telephone number"},
        {605, 608, K::DigitCode, f::kBox2, -1, "", "merchant category code"},
    };
}

// The file of the Illinois state program: Illinois payees only, behind a header line.
const FireFormDescriptor& IllinoisFire() {
    static const FireFormDescriptor kForm = [] {
        FireFormDescriptor form = FireOf<kInfo>({
            .amounts = Amounts(),
            .formFields = FormFields(),
        });
        form.formFields.push_back(
            {723, 734, K::Amount, f::kBox8Line1, -1, "", "state income tax withheld"});
        form.formFields.push_back(
            {735, 746, K::Literal, -1, -1, "000000000000", "local income tax withheld"});
        form.formFields.push_back({747, 748, K::Literal, -1, -1, "17", "Illinois state code"});
        form.fileHeader = "***HEADER***ILFIRE***";
        form.onlyRecipientState = "IL";
        return form;
    }();
    return kForm;
}

const FireFormDescriptor& Fire() {
    static const FireFormDescriptor kForm = [] {
        FireFormDescriptor form = FireOf<kInfo>({
            .amounts = Amounts(),
            .combinedFiling = true,
            .formFields = FormFields(),
        });
        form.stateFile = &IllinoisFire();
        return form;
    }();
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableKDlg",
        .dialogId = 631,
        .offsets = {Left("0.30"), Top1("0.29"), Top2("5.72")},
        .years = YearList::TaxYears,
        .rows = CopiesBC12(PageRule::TwoPerPage),
    });
    return kOptions;
}

// Two faces a sheet at fixed rows; the values follow the offsets (0.29, 5.72); the duplex copy
// always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.26, 5.70, 0},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = -0.40,
    .slotFillShift = {0, 0.01, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {9, {301, 57, 65, 10}},
    {33, {372, 56, 41, 10}},
    {28, {324, 326, 61, 11}},
    {29, {450, 326, 61, 11}},
    {38, {328, 350, 61, 11}},
    {39, {328, 366, 61, 11}},
    {40, {450, 350, 69, 11}},
    {41, {450, 366, 69, 11}},
    {42, {573, 350, 61, 11}},
    {43, {573, 366, 61, 11}},
    {45, {287, 146, 6, 6}},
    {46, {287, 167, 6, 6}},
};

constexpr FormPicture kPicture{
    .imageId = 1157, .width = 980, .height = 649, .originTop = -0.01f, .originLeft = 0.38f, .pixelsPerInchX = 128.6f, .pixelsPerInchY = 135.9f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1099k::kBox1a};

} // namespace

const FormDefinition& Form1099KDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .newRecord = {.payerName = "Filer Name", .recipientName = "Payee Name"},
        .pdf = &kPdf,
        .face = &Face1099K,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
