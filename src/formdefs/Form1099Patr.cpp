#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099PATR,
    .longName = "1099-PATR",
    .shortCode = "PATR",
    .fireTypeOfReturn = "7 ",
    .code1096 = "97",
    .viewNumber = 30,
    .commandId = 33001,
    .fieldsPerRecord = 32,
    .recordLimit = 120000,
    .payerWord = "Payer",
    .recipientWord = "Recipient",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFirePatr",
                                     .formName = "1099-PATR",
                                     .dialogId = 551,
                                     .caption = "1099-PATR FIRE Wizard",
                                     .outputPathEditId = 5795,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Payers",
                                     .recipientCountLabel = "Number of Recipients",
                                     .payerColumn = "Payer's Name",
                                     .recipientColumn = "Recipient's Name",
                                     .payerField = 2,
                                     .recipientField = 10,
                                     .combinedFiling = true,
                                     .statesReporting = true,
                                     .statesButtonWorks = true,
                                     .restoresCfsfChoice = false,
                                     .wisconsin = false,
                                     .saveButtonId = 1169,
                                     .createButtonId = 3593,
                                     .viewFilesButtonId = 3594};

constexpr ImportDialogInfo kImport{.formIndex = ToFormIndex(kInfo.id),
                                   .dialogId = 534,
                                   .caption = "Import 1099-PATR",
                                   .pathEditId = 5795,
                                   .browseId = 5833,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false};

// Box 12 (field 30) is not checked.
constexpr AmountCheck kAmounts[] = {
    {15, "Box 1"}, {16, "Box 2"}, {17, "Box 3"}, {18, "Box 4"},  {19, "Box 5"},  {20, "Box 6"},
    {21, "Box 7"}, {22, "Box 8"}, {23, "Box 9"}, {24, "Box 10"}, {25, "Box 11"},
};

constexpr RecordViewTraits kView{.formIndex = ToFormIndex(kInfo.id),
                                 .viewNumber = kInfo.viewNumber,
                                 .formName = kInfo.longName,
                                 .formCode = kInfo.shortCode,
                                 .title = "Taxable Distributions Received From Cooperatives",
                                 .helpPath = "/software/1099patr.htm",
                                 .payerCountText = "Number of Payers",
                                 .recipientCountText = "Number of Recipients",
                                 .payerWord = kInfo.payerWord,
                                 .partyWord = kInfo.recipientWord,
                                 .amountChecks = kAmounts,
                                 .recordListId = 2927,
                                 .payerCountEditId = 5348,
                                 .recordCountEditId = 5349,
                                 .importResultsEditId = 5875,
                                 .titleStaticId = 5678,
                                 .bondTaxCreditChecks = false,
                                 .askOnEmptyRecipientName = true,
                                 .tinMatchEmptyTableNotice = false,
                                 .box1ImportNotice = false,
                                 .hasExport = false};
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099patr;
    using K = FireFieldKind;
    // The codes do not follow the box numbers: 7 and 8 are boxes 10 and 11, B-D boxes 7-9.
    static const FireFormDescriptor kForm{
        .formIndex = ToFormIndex(kInfo.id),
        .formName = kInfo.longName,
        .typeOfReturnKey = kInfo.shortCode,
        .amounts = {{'1', f::kBox1},
                    {'2', f::kBox2},
                    {'3', f::kBox3},
                    {'4', f::kBox4},
                    {'5', f::kBox5},
                    {'6', f::kBox6},
                    {'7', f::kBox10},
                    {'8', f::kBox11},
                    {'A', f::kBox12},
                    {'B', f::kBox7},
                    {'C', f::kBox8},
                    {'D', f::kBox9}},
        .writesAccountNumber = true,
        .combinedFiling = true,
        .stateTotalsReset = FireStateTotalsReset::PerPayer,
        .formFields =
            {
                {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox13,
                 .what = "specified cooperative indicator"},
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
            "CPrintTablePatrDlg",
            507,
            "Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-patr offset.txt",
            {Left("0.30"), Top1("0.16"), Top2("3.78"), Top3("7.33")},
            YearList::TaxYears,
            0,
            {
                kRow1096,
                kB3,
                kBInstructions,
                kBDuplex,
                Plain("Copy C", "C", PageRule::ThreePerPage),
            },
        };
        options.entriesHeading = "5.  Entries to print";
        return options;
    }();
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.16, 3.78, 7.33); the
// duplex copy always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 3,
    .slotFaceTops = {0.10, 3.70, 7.20},
    .instructionsFaceTop = 0.10,
    .duplexFaceTop = 0.10,
    .instructionsTop = 0.25,
    .instructionsFromTop2 = true,
    .duplexForcesMask = true,
    .slotFillShift = {0, -0.02, -0.07},
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1099PatrDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .face = &Face1099Patr,
        .paper = &kPaper,
    };
    return kDefinition;
}
