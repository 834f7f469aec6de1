#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"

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
    .recordLimit = 120000,
    .payerWord = "Payer",
    .recipientWord = "Recipient",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFire1097BTC",
                                     .formName = "1097-BTC",
                                     .dialogId = 650,
                                     .caption = "1097-BTC FIRE Wizard",
                                     .outputPathEditId = 2627,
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
                                   .dialogId = 648,
                                   .caption = "Import 1097-BTC",
                                   .pathEditId = 2627,
                                   .browseId = 3665,
                                   .acceptsDrops = false,
                                   .hereInstruction = false,
                                   .filerTinTypeShown = false};

namespace f = layout::f1097btc;

constexpr AmountCheck kAmounts[] = {
    {f::kBox1, "Box 1"},   {f::kBox5a, "Box 5a"}, {f::kBox5b, "Box 5b"}, {f::kBox5c, "Box 5c"},
    {f::kBox5d, "Box 5d"}, {f::kBox5e, "Box 5e"}, {f::kBox5f, "Box 5f"}, {f::kBox5g, "Box 5g"},
    {f::kBox5h, "Box 5h"}, {f::kBox5i, "Box 5i"}, {f::kBox5j, "Box 5j"}, {f::kBox5k, "Box 5k"},
    {f::kBox5l, "Box 5l"},
};

constexpr RecordViewTraits kView{.formIndex = ToFormIndex(kInfo.id),
                                 .viewNumber = kInfo.viewNumber,
                                 .formName = kInfo.longName,
                                 .formCode = kInfo.shortCode,
                                 .title = "Bond Tax Credits",
                                 .helpPath = "/software/1097btc.htm",
                                 .payerCountText = "Number of Issuers",
                                 .recipientCountText = "Number of Recipients",
                                 .payerWord = kInfo.payerWord,
                                 .partyWord = kInfo.recipientWord,
                                 .amountChecks = kAmounts,
                                 .recordListId = 5010,
                                 .payerCountEditId = 4803,
                                 .recordCountEditId = 4804,
                                 .importResultsEditId = 5857,
                                 .titleStaticId = 5660,
                                 .bondTaxCreditChecks = true,
                                 .askOnEmptyRecipientName = false,
                                 .tinMatchEmptyTableNotice = true,
                                 .box1ImportNotice = false,
                                 .hasExport = false};

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kFire{
        ToFormIndex(kInfo.id),
        kInfo.longName,
        kInfo.shortCode,
        {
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
        false,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::TwoMarks, f::kIssuerOfBond, f::kIssuerDistributingCredit, "",
             "issuer indicator"},
            {556, 556, K::TextCut, f::kBox2a, -1, "", "code"},
            // Publication 1220 has the unique identifier right-justified.
            {560, 598, K::TextCutRight, f::kBox2b, -1, "", "unique identifier"},
            {599, 601, K::TextCut, f::kBox3, -1, "", "bond type"},
        },
    };
    return kFire;
}

const PrintOptionsFormDef& PrintOptions() {
    static const PrintOptionsFormDef kOptions{
        kInfo.shortCode,
        kInfo.longName,
        "CPrintTable1097BTCDlg",
        649,
        "1097-BTC Print Options",
        ToFormIndex(kInfo.id),
        10,
        "1097-btc offset.txt",
        {{2954, "left =", "0.30"}, {3417, "top 1 =", "0.24"}, {2956, "top 2 =", "5.19"}},
        YearList::PrintYears,
        1,
        {
            {"IRS Form 1096", "1096", 0, 0, 0, 0, PageRule::Form1096},
            {"Copy B (2 per page)", "B", 0, 0, 0, 1, PageRule::TwoPerPage},
            {"Copy B (1 per page with instructions)", "B", 1, 0, 1, 1, PageRule::OnePerPage},
            {"Copy B (Duplex)", "B", 0, 1, 1, 1, PageRule::Duplex},
            {"Copy C", "C", 0, 0, 0, 1, PageRule::TwoPerPage},
        },
    };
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
    .instructionsFromTop2 = true,
    .duplexForcesMask = true,
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1097BtcDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .oneStep = {.blankLinesBeforeReview = false},
        .pdf = &kPdf,
        .face = &Face1097Btc,
        .paper = &kPaper,
    };
    return kDefinition;
}
