#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.0f,
    .fillLeftAdjust = 0.11f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1097BTC,
    .longName = "1097-BTC",
    .shortCode = "1097-BTC",
    .fireTypeOfReturn = "BT",
    .code1096 = "50",
    .viewNumber = 12,
    .commandId = 33023,
    .fieldsPerRecord = 36,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire1097BTC",
    .dialogId = 650,
    .outputPathEditId = 2627,
    .payerCountLabel = "Number of Issuers",
    .payerColumn = "Issuer's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 648,
    .pathEditId = 2627,
    .browseId = 3665,
    .acceptsDrops = false,
    .hereInstruction = false,
});

namespace f = layout::f1097btc;

constexpr AmountCheck kAmounts[] = {
    {f::kBox1, "Box 1"},   {f::kBox5a, "Box 5a"}, {f::kBox5b, "Box 5b"}, {f::kBox5c, "Box 5c"},
    {f::kBox5d, "Box 5d"}, {f::kBox5e, "Box 5e"}, {f::kBox5f, "Box 5f"}, {f::kBox5g, "Box 5g"},
    {f::kBox5h, "Box 5h"}, {f::kBox5i, "Box 5i"}, {f::kBox5j, "Box 5j"}, {f::kBox5k, "Box 5k"},
    {f::kBox5l, "Box 5l"},
};

constexpr BondTaxCreditFields kBondTaxCredit{.box1 = f::kBox1, .box5a = f::kBox5a};

constexpr CodeCheckDef kCodeChecks[] = {
    {CodeCheck::Box2aCode, f::kBox2a},
    {CodeCheck::Box3BondType, f::kBox3},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Bond Tax Credits",
    .helpPath = "/software/1097btc.htm",
    .payerCountText = "Number of Issuers",
    .amountChecks = kAmounts,
    .recordListId = 5010,
    .payerCountEditId = 4803,
    .recordCountEditId = 4804,
    .importResultsEditId = 5857,
    .titleStaticId = 5660,
    .bondTaxCreditChecks = &kBondTaxCredit,
    .askOnEmptyRecipientName = false,
    .tinMatchEmptyTableNotice = true,
    .codeChecks = kCodeChecks,
});

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kFire = FireOf<kInfo>({
        .amounts = {
            {'1', f::kBox1},
            {'2', f::kBox5a},
            {'3', f::kBox5b},
            {'4', f::kBox5c},
            {'5', f::kBox5d},
            {'6', f::kBox5e},
            {'7', f::kBox5f},
            {'8', f::kBox5g},
            {'9', f::kBox5h},
            {'A', f::kBox5i},
            {'B', f::kBox5j},
            {'C', f::kBox5k},
            {'D', f::kBox5l},
        },
        .writesAccountNumber = false,
        .formFields = {
            {.first = 547, .last = 547, .kind = K::TwoMarks, .field = f::kIssuerOfBond,
             .field2 = f::kIssuerDistributingCredit, .what = "issuer indicator",
             .required = true},
            // A: account number, C: CUSIP number, O: other.
            {.first = 556, .last = 556, .kind = K::Code, .field = f::kBox2a, .what = "code",
             .required = true, .codes = {"A", "C", "O"}},
            // Publication 1220 has the unique identifier right-justified.
            {560, 598, K::TextCutRight, f::kBox2b, -1, "", "unique identifier"},
            // 101: clean renewable energy bond, 199: other.
            {.first = 599, .last = 601, .kind = K::Code, .field = f::kBox3, .what = "bond type",
             .required = true, .codes = {"101", "199"}},
        },
    });
    return kFire;
}

const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable1097BTCDlg",
        .dialogId = 649,
        .caption = "1097-BTC Print Options",
        .offsets = {Left("0.30"), Top1("0.24"), Top2("5.19")},
        .years = YearList::PrintYears,
        .rows = CopiesBC(PageRule::TwoPerPage),
    });
    return kOptions;
}

// The instructions heading stands 0.25 in above top offset 2 and moves with it.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotCount = 2,
    .slotFaceTops = {0.23, 5.20},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = -0.25,
    .slotFillShift = {0, 0.02},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {221, 6, 6, 6}},
    {2, {9, 56, 249, 10}},
    {3, {9, 69, 249, 10}},
    {4, {9, 83, 71, 10}},
    {5, {86, 83, 97, 10}},
    {6, {187, 83, 71, 10}},
    {7, {9, 97, 249, 10}},
    {9, {136, 179, 71, 11}},
    {10, {9, 197, 249, 24}},
    {11, {9, 250, 249, 10}},
    {12, {10, 276, 88, 10}},
    {15, {264, 54, 94, 8}},
    {16, {265, 82, 99, 10}},
    {17, {269, 120, 201, 10}},
    {18, {316, 164, 48, 10}},
    {19, {302, 198, 62, 10}},
    {20, {381, 205, 60, 9}},
    {21, {302, 224, 62, 10}},
    {22, {381, 232, 60, 8}},
    {23, {302, 252, 62, 10}},
    {24, {381, 259, 60, 8}},
    {25, {302, 279, 62, 10}},
    {26, {381, 285, 60, 9}},
    {27, {302, 306, 62, 10}},
    {28, {381, 312, 60, 8}},
    {29, {302, 335, 62, 10}},
    {30, {381, 338, 60, 9}},
    {31, {269, 366, 201, 10}},
    {32, {102, 276, 97, 10}},
    {33, {202, 276, 56, 10}},
    {35, {226, 180, 31, 9}},
};

constexpr FormPicture kPicture{
    .imageId = 1038, .width = 836, .height = 645, .originTop = -0.01f, .originLeft = 0.44f, .pixelsPerInchX = 112.7f, .pixelsPerInchY = 140.9f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1097btc::kBox1};

} // namespace

const FormDefinition& Form1097BtcDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .oneStep = {.blankLinesBeforeReview = false},
        .newRecord = {.payerName = "Issuer Name"},
        .pdf = &kPdf,
        .face = &Face1097Btc,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
