#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.2f,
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
    .recordLimit = 120000,
    .payerWord = "Creditor",
    .recipientWord = "Debtor",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireC",
                                     .formName = "1099-C",
                                     .dialogId = 542,
                                     .caption = "1099-C FIRE Wizard",
                                     .outputPathEditId = 5804,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Creditors",
                                     .recipientCountLabel = "Number of Debtors",
                                     .payerColumn = "Creditor's Name",
                                     .recipientColumn = "Debtor's Name",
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
                                   .dialogId = 538,
                                   .caption = "Import 1099-C",
                                   .pathEditId = 5804,
                                   .browseId = 5822,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false};

constexpr AmountCheck kAmounts[] = {
    {15, "Box 2"},
    {16, "Box 3"},
    {20, "Box 7"},
};

constexpr RecordViewTraits kView{.formIndex = ToFormIndex(kInfo.id),
                                 .viewNumber = kInfo.viewNumber,
                                 .formName = kInfo.longName,
                                 .formCode = kInfo.shortCode,
                                 .title = "Cancellation of Debt",
                                 .helpPath = "/software/1099c.htm",
                                 .payerCountText = "Number of Creditors",
                                 .recipientCountText = "Number of Debtors",
                                 .payerWord = kInfo.payerWord,
                                 .partyWord = kInfo.recipientWord,
                                 .amountChecks = kAmounts,
                                 .recordListId = 2676,
                                 .payerCountEditId = 5340,
                                 .recordCountEditId = 5341,
                                 .importResultsEditId = 5866,
                                 .titleStaticId = 5668,
                                 .bondTaxCreditChecks = false,
                                 .askOnEmptyRecipientName = true,
                                 .tinMatchEmptyTableNotice = false,
                                 .box1ImportNotice = false,
                                 .hasExport = false,
                                 .formCheck = {.kind = FormCheck::EventCode, .field = 19},
                                 .summaryPartyWord = "recipient",
                                 .noInvalidTinWord = "debtor",
                                 .invalidTinLabel = "DebtorTIN"};
const FireFormDescriptor& Fire() {
    namespace f = layout::f1099c;
    using K = FireFieldKind;
    static const FireFormDescriptor kForm{
        ToFormIndex(kInfo.id),
        kInfo.longName,
        kInfo.shortCode,
        {{'2', f::kBox2}, {'3', f::kBox3}, {'7', f::kBox7}},
        true,
        false,
        FireStateTotalsReset::PerPayer,
        {
            {547, 547, K::Text, f::kBox6, -1, "", "identifiable event code"},
            {548, 555, K::Date, f::kBox1, -1, "", "date of identifiable event"},
            {556, 594, K::TextCut, f::kBox4, -1, "", "debt description"},
            {595, 595, K::Mark, f::kBox5, -1, "", "personal liability indicator"},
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
            "CPrintTableCDlg",
            504,
            "1099-C Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-c offset.txt",
            {Left("0.30"),
             Top1("0.23"),
             Top2("3.93"),
             Top3("7.63"),
             {2955, "Q5 left offset =", "5.75", true}},
            YearList::PrintYears,
            1,
            {
                kRow1096,
                kB3,
                kBInstructions,
                kBDuplex,
                Plain("Copy C", "C", PageRule::ThreePerPage),
            },
        };
        options.resetAllOnEmptyLastLine = true;
        options.entriesHeading = "5.  Entries to print";
        return options;
    }();
    return kOptions;
}

// The duplex copy honours the masking choice.
constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotCount = 3,
    .slotFaceTops = {0.2, 3.9, 7.6},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.2,
    .instructionsTop = 0.25,
    .instructionsFromTop2 = true,
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1099CDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .pdf = &kPdf,
        .face = &Face1099C,
        .paper = &kPaper,
    };
    return kDefinition;
}
