#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099S,
    .longName = "1099-S",
    .shortCode = "S",
    .fireTypeOfReturn = "S ",
    .code1096 = "75",
    .viewNumber = 32,
    .commandId = 32771,
    .fieldsPerRecord = 24,
    .recordLimit = 120000,
    .payerWord = "Filer",
    .recipientWord = "Transferor",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireS",
                                     .formName = "1099-S",
                                     .dialogId = 521,
                                     .caption = "1099-S FIRE Wizard",
                                     .outputPathEditId = 5813,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Filers",
                                     .recipientCountLabel = "Number of Transferors",
                                     .payerColumn = "Filer's Name",
                                     .recipientColumn = "Transferor's Name",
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
                                   .dialogId = 539,
                                   .caption = "Import 1099-S",
                                   .pathEditId = 5813,
                                   .browseId = 5837,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false};

const FireFormDescriptor& Fire() {
    namespace f = layout::f1099s;
    using K = FireFieldKind;
    // Code 5 carries box 6, the buyer's part of real estate tax.
    static const FireFormDescriptor kForm{
        .formIndex = ToFormIndex(kInfo.id),
        .formName = kInfo.longName,
        .typeOfReturnKey = kInfo.shortCode,
        .amounts = {{'2', f::kBox2}, {'5', f::kBox6}},
        .writesAccountNumber = true,
        .combinedFiling = false,
        .stateTotalsReset = FireStateTotalsReset::PerPayer,
        .formFields =
            {
                {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox4,
                 .what = "property or services indicator"},
                {.first = 548, .last = 555, .kind = K::Date, .field = f::kBox1,
                 .what = "date of closing"},
                {.first = 556, .last = 594, .kind = K::TextCut, .field = f::kBox3,
                 .what = "address or legal description"},
                {.first = 595, .last = 595, .kind = K::Mark, .field = f::kBox5,
                 .what = "foreign transferor indicator"},
            },
    };
    return kForm;
}


// The copy reads these positions; the dialog resets to the same values.
const FaceOffsetsDef& FaceOffsets() {
    using namespace copy_rows;
    static const FaceOffsetsDef kFaceOffsets{"CPrintTableSAdvancedDlg",
                                             509,
                                             "Form 1099-S",
                                             "1.  Change the offset for the form:",
                                             "1099-s form offset.txt",
                                             {Top1("0.22"), Top2("3.93"), Top3("7.60")}};
    return kFaceOffsets;
}

const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = [] {
        PrintOptionsFormDef options{
            kInfo.shortCode,
            kInfo.longName,
            "CPrintTableSDlg",
            502,
            "Print Options",
            ToFormIndex(kInfo.id),
            10,
            "1099-s offset.txt",
            {Left("0.30"), Top1("0.26"), Top2("3.96"), Top3("7.65")},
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
        options.faceOffsets = &FaceOffsets();
        return options;
    }();
    return kOptions;
}

// Three faces a sheet at the rows of "1099-s form offset.txt"; the values follow the offsets
// (0.26, 3.96, 7.65).
constexpr PaperCopyLayout kPaper{
    .slotCount = 3,
    .slotFaceTops = {0.22, 3.93, 7.60},
    .instructionsFaceTop = 0.20,
    .duplexFaceTop = 0.20,
    .instructionsTop = 0.25,
    .instructionsFromTop2 = true,
    .slotFillShift = {0.02, 0.03, 0.01},
    .slotTopsFromFaceFile = true,
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& Form1099SDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .face = &Face1099S,
        .paper = &kPaper,
    };
    return kDefinition;
}
