#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099G,
    .longName = "1099-G",
    .shortCode = "G",
    .fireTypeOfReturn = "F ",
    .code1096 = "86",
    .viewNumber = 23,
    .commandId = 32997,
    .fieldsPerRecord = 34,
    .recordLimit = 120000,
    .payerWord = "Payer",
    .recipientWord = "Recipient",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireG",
                                     .formName = "1099-G",
                                     .dialogId = 607,
                                     .caption = "1099-G FIRE Wizard",
                                     .outputPathEditId = 5806,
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
                                   .dialogId = 533,
                                   .caption = "Import 1099-G",
                                   .pathEditId = 5806,
                                   .browseId = 5826,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false};

constexpr RecordViewTraits kView{.formIndex = ToFormIndex(kInfo.id),
                                 .viewNumber = kInfo.viewNumber,
                                 .formName = kInfo.longName,
                                 .formCode = kInfo.shortCode,
                                 .title = "Certain Government Payments",
                                 .helpPath = "/software/1099g.htm",
                                 .payerCountText = "Number of Payers",
                                 .recipientCountText = "Number of Recipients",
                                 .payerWord = kInfo.payerWord,
                                 .partyWord = kInfo.recipientWord,
                                 .amountChecks = {},
                                 .recordListId = 2925,
                                 .payerCountEditId = 5343,
                                 .recordCountEditId = 5344,
                                 .importResultsEditId = 5869,
                                 .titleStaticId = 5671,
                                 .bondTaxCreditChecks = false,
                                 .askOnEmptyRecipientName = true,
                                 .tinMatchEmptyTableNotice = false,
                                 .box1ImportNotice = false,
                                 .hasExport = false,
                                 .dropPolicy = DropPolicy::FirstFileThenRefuse,
                                 .checks = CheckSet::TinOnly};
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099g;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm{
        ToFormIndex(kInfo.id),
        kInfo.longName,
        kInfo.shortCode,
        {
            {'1', f::kBox1},
            {'2', f::kBox2},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'7', f::kBox7},
            {'9', f::kBox9},
        },
        true,
        true,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::Mark, f::kBox8, -1, "", "trade or business indicator"},
            {548, 551, K::Year, f::kBox3, -1, "", "tax year of refund"},
        },
        40, // the agency's name fills the first payer name line only
    };
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = [] {
        PrintOptionsFormDef options{
            kInfo.shortCode,
            kInfo.longName,
            "CPrintTableGDlg",
            545,
            "Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-g offset.txt",
            {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
            YearList::TaxYears,
            0,
            {
                kRow1096,
                kB3,
                kBInstructions,
                kBDuplex,
                Plain("Copy C", "C", PageRule::ThreePerPage),
                Plain("Copy 1", "1", PageRule::ThreePerPage),
                Plain("Copy 2", "2", PageRule::ThreePerPage),
            },
        };
        options.entriesHeading = "5.  Entries to print";
        return options;
    }();
    return kOptions;
}

// Three faces a sheet at fixed rows; the values follow the offsets (0.23, 3.93, 7.63).
constexpr PaperCopyLayout kPaper{
    .slotCount = 3,
    .slotFaceTops = {0.20, 3.90, 7.60},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = 0.15,
    .instructionsFromTop2 = true,
    .slotFillShift = {-0.01, -0.01, -0.01},
    .duplexInstructionsShift = 0.10,
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1099GDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::Refused,
        .face = &Face1099G,
        .paper = &kPaper,
    };
    return kDefinition;
}
