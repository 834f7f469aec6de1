#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.0f,
    .fillLeftAdjust = 0.11f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099A,
    .longName = "1099-A",
    .shortCode = "A",
    .fireTypeOfReturn = "4 ",
    .code1096 = "80",
    .viewNumber = 18,
    .commandId = 32993,
    .fieldsPerRecord = 24,
    .recordLimit = 50,
    .payerWord = "Lender",
    .recipientWord = "Borrower",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireA",
                                     .formName = "1099-A",
                                     .dialogId = 528,
                                     .caption = "1099-A FIRE Wizard",
                                     .outputPathEditId = 5802,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Lenders",
                                     .recipientCountLabel = "Number of Borrowers",
                                     .payerColumn = "Lender's Name",
                                     .recipientColumn = "Borrower's Name",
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
                                   .dialogId = 535,
                                   .caption = "Import 1099-A",
                                   .pathEditId = 5802,
                                   .browseId = 5820,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false,
                                   .onImportBase = true};

constexpr RecordViewTraits kView{.formIndex = ToFormIndex(kInfo.id),
                                 .viewNumber = kInfo.viewNumber,
                                 .formName = kInfo.longName,
                                 .formCode = kInfo.shortCode,
                                 .title = "Acquisition or Abandonment of Secured Property",
                                 .helpPath = "/software/1099a.htm",
                                 .payerCountText = "Number of Lenders",
                                 .recipientCountText = "Number of Borrowers",
                                 .payerWord = kInfo.payerWord,
                                 .partyWord = kInfo.recipientWord,
                                 .amountChecks = {},
                                 .recordListId = 2656,
                                 .payerCountEditId = 5338,
                                 .recordCountEditId = 5339,
                                 .importResultsEditId = 5864,
                                 .titleStaticId = 5666,
                                 .bondTaxCreditChecks = false,
                                 .askOnEmptyRecipientName = true,
                                 .tinMatchEmptyTableNotice = false,
                                 .box1ImportNotice = false,
                                 .hasExport = false,
                                 .dropPolicy = DropPolicy::FirstFileThenRefuse,
                                 .checks = CheckSet::None,
                                 .hasCopyB = false};
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099a;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm{
        ToFormIndex(kInfo.id),
        kInfo.longName,
        kInfo.shortCode,
        {{'2', f::kBox2}, {'4', f::kBox4}},
        true,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::Mark, f::kBox5, -1, "", "personal liability indicator"},
            {548, 555, K::Date, f::kBox1, -1, "",
             "date of lender's acquisition or knowledge of abandonment"},
            {556, 594, K::TextCut, f::kBox6, -1, "", "description of property"},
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
            "CPrintTableADlg",
            896,
            "1099-A Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-a offset.txt",
            {Left("0.30"), Top1("0.12"), Top2("3.66"), Top3("7.23")},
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
        options.resetAllOnEmptyLastLine = true;
        return options;
    }();
    return kOptions;
}

// Only the one-face copies: the face reaches 3.94 in below its top, too tall for three a page,
// so the three-up rows (Copy B 3 per page, Copy C) are refused before any page. The
// instructions stand 0.45 in below top offset 2, clear of the face's footer.
constexpr PaperCopyLayout kPaper{
    .copies = "",
    .slotCount = 3,
    .slotFaceTops = {0.10, 3.65, 7.20},
    .instructionsFaceTop = 0.10,
    .duplexFaceTop = 0.10,
    .instructionsTop = 0.45,
    .instructionsFromTop2 = true,
    .duplexForcesMask = true,
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1099ADefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::RunsInteractively,
        .interactiveCopy = "A",
        .pdf = &kPdf,
        .face = &Face1099A,
        .paper = &kPaper,
    };
    return kDefinition;
}
