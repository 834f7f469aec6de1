#include "formdefs/FormDefinition.h"
#include "formdefs/face/Faces.h"

#include "entry/RecordLayout.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::W2G,
    .longName = "W-2G",
    .shortCode = "W-2G",
    .fireTypeOfReturn = "W ",
    .code1096 = "32",
    .viewNumber = 34,
    .commandId = 33018,
    .fieldsPerRecord = 35,
    .recordLimit = 120000,
    .payerWord = "Payer",
    .recipientWord = "Winner",
};

constexpr FireWizardForm kFireWizard{.formIndex = ToFormIndex(kInfo.id),
                                     .className = "CFireW2G",
                                     .formName = "1099-W2G",
                                     .dialogId = 574,
                                     .caption = "W-2G FIRE Wizard",
                                     .outputPathEditId = 5814,
                                     .orangePathEdit = true,
                                     .payerCountLabel = "Number of Payers",
                                     .recipientCountLabel = "Number of Winners",
                                     .payerColumn = "Trustee's Name",
                                     .recipientColumn = "Participant's Name",
                                     .payerField = 1,
                                     .recipientField = 8,
                                     .combinedFiling = false,
                                     .statesReporting = false,
                                     .statesButtonWorks = false,
                                     .restoresCfsfChoice = false,
                                     .wisconsin = false,
                                     .saveButtonId = 5852,
                                     .createButtonId = 5849,
                                     .viewFilesButtonId = 5850};

constexpr ImportDialogInfo kImport{.formIndex = ToFormIndex(kInfo.id),
                                   .dialogId = 602,
                                   .caption = "Import W-2G",
                                   .pathEditId = 5814,
                                   .browseId = 5839,
                                   .acceptsDrops = true,
                                   .hereInstruction = true,
                                   .filerTinTypeShown = false,
                                   .voidColumnOffered = true,
                                   .tinTypeFromDashes = false};

const FireFormDescriptor& Fire() {
    namespace f = layout::w2g;
    using K = FireFieldKind;
    // Code 2 carries box 4. The record has no void mark and no account number; its payer
    // block starts at field 1 (the record layout's roles say where).
    static const FireFormDescriptor kForm{
        .formIndex = ToFormIndex(kInfo.id),
        .formName = kInfo.longName,
        .typeOfReturnKey = kInfo.shortCode,
        .amounts = {{'1', f::kBox1}, {'2', f::kBox4}, {'7', f::kBox7}},
        .writesAccountNumber = false,
        .combinedFiling = false,
        .stateTotalsReset = FireStateTotalsReset::PerPayer,
        .formFields =
            {
                // List positions 0-8, horse race track to other, are the codes 1-9.
                {.first = 547, .last = 547, .kind = K::IndexCode, .field = f::kBox3,
                 .literal = "123456789", .what = "type of wager code", .required = true},
                {.first = 548, .last = 555, .kind = K::DateParts, .field = f::kBox2Month,
                 .field2 = f::kBox2Day, .what = "date won", .field3 = f::kBox2Year,
                 .required = true},
                // Ticket numbers and identifications: a cut one would name another.
                {.first = 556, .last = 570, .kind = K::Text, .field = f::kBox5,
                 .what = "transaction"},
                {.first = 571, .last = 575, .kind = K::Text, .field = f::kBox6,
                 .what = "race"},
                {.first = 576, .last = 580, .kind = K::Text, .field = f::kBox8,
                 .what = "cashier"},
                {.first = 581, .last = 585, .kind = K::Text, .field = f::kBox10,
                 .what = "window"},
                {.first = 586, .last = 600, .kind = K::Text, .field = f::kBox11,
                 .what = "first identification"},
                {.first = 601, .last = 615, .kind = K::Text, .field = f::kBox12,
                 .what = "second identification"},
                {.first = 723, .last = 734, .kind = K::Amount, .field = f::kBox15,
                 .what = "state income tax withheld"},
                {.first = 735, .last = 746, .kind = K::Amount, .field = f::kBox17,
                 .what = "local income tax withheld"},
            },
        .folderName = "1099-W2G",
    };
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = [] {
        PrintOptionsFormDef options{
            kInfo.shortCode,
            kInfo.longName,
            "CPrintTableW2gDlg",
            547,
            "Print Options",
            ToFormIndex(kInfo.id),
            8,
            "1099-w2g offset.txt",
            {Left("0.30"), Top1("0.23"), Top2("5.14")},
            YearList::PrintYears,
            1,
            {
                kRow1096,
                kB2,
                kBInstructions,
                kBDuplex,
                Plain("Copy C", "C", PageRule::TwoPerPage),
                Plain("Copy D", "D", PageRule::TwoPerPage),
                Plain("Copy 1", "1", PageRule::TwoPerPage),
                Plain("Copy 2", "2", PageRule::TwoPerPage),
            },
        };
        return options;
    }();
    return kOptions;
}

// Two faces a sheet at fixed rows; the values follow the offsets (0.23, 5.14); the duplex copy
// always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.20, 5.65, 0},
    .instructionsFaceTop = 0.20,
    .duplexFaceTop = 0.20,
    .instructionsTop = 1.0,
    .instructionsFromTop2 = true,
    .duplexForcesMask = true,
    .slotFillShift = {0, 0.54, 0},
    .dashPayerTin = true,
};

} // namespace

const FormDefinition& FormW2GDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .face = &FaceW2g,
        .paper = &kPaper,
    };
    return kDefinition;
}
