#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"

#include "formdefs/1099cap/RecordFields1099Cap.h"
#include "formdefs/CopyRows.h"
#include "formdefs/face/Faces.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099CAP,
    .longName = "1099-CAP",
    .shortCode = "CAP",
    .fireTypeOfReturn = "P ",
    .code1096 = "73",
    .viewNumber = 21,
    .commandId = 32996,
    .fieldsPerRecord = 23,
    .payerWord = "Corporation",
    .recipientWord = "Shareholder",
};

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 1113,
    .pathEditId = 5823,
    .browseId = 5824,
});

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Changes in Corporate Control and Capital Structure",
    .payerCountText = "Number of Payers",
    .recipientCountText = "Number of Recipients",
    .payerWord = "Payer",
    .partyWord = "Recipient",
    .recordListId = 2924,
    .payerCountEditId = 5341,
    .recordCountEditId = 5342,
    .importResultsEditId = 0,
    .titleStaticId = 5669,
    .dropPolicy = DropPolicy::None,
    .hasAddRecord = false,
    .hasCopyB = false,
    .hasHelp = false,
    .hasImportResults = false,
    .hasRecipientCountButton = false,
    .hasElectronicFiling = false,
    .keepsRecordsInList = true,
});


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableCapDlg",
        .dialogId = 1114,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
        .years = YearList::PrintYears,
        .rows = DuplexCopyOnly(),
        .maskBox = false,
        .resetAllOnEmptyLastLine = true,
        .simplexRow = -1,
        .duplexRow = 1,
    });
    return kOptions;
}

// The duplex Copy B only (mailing page, then the copy with its instructions); every other
// choice is refused before the first page. The options offer no full-TIN choice: the
// shareholder's TIN is always truncated.
constexpr PaperCopyLayout kPaper{
    .copies = "",
    .withInstructions = false,
    .duplex = true,
    .slotCount = 1,
    .duplexFaceTop = 0.19,
    .instructionsTop = 4.00,
    .instructionsFromTop2 = false,
    .dashPayerTin = false,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {207, 8, 5, 6}},
    {2, {12, 41, 240, 9}},
    {3, {12, 54, 240, 9}},
    {6, {212, 67, 40, 9}},
    {7, {12, 80, 240, 9}},
    {9, {136, 117, 67, 8}},
    {10, {12, 151, 240, 9}},
    {11, {12, 176, 240, 9}},
    {13, {12, 230, 240, 9}},
    {14, {263, 31, 91, 8}},
    {15, {270, 57, 84, 9}},
    {16, {263, 84, 91, 9}},
    {17, {366, 84, 90, 9}},
    {18, {263, 188, 193, 24}},
    {20, {212, 203, 40, 9}},
    {22, {208, 117, 44, 8}},
};

// Copy B, the one copy the form prints.
constexpr FormPicture kPicture{
    .imageId = 821, .width = 836, .height = 427,
    .copy = "B", .originTop = -0.01f, .originLeft = 0.12f, .pixelsPerInchX = 110.0f, .pixelsPerInchY = 132.0f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Reported[] = {layout::f1099cap::kBox2};

} // namespace

const FormDefinition& Form1099CapDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::RunsInteractively,
        .interactiveCopy = "duplex",
        .reported1096 = k1096Reported,
        .shell = {.listed = false, .printNotice = false, .viewCreated = false},
        .newRecord = {.payerName = nullptr, .recipientName = nullptr},
        .face = &Face1099Cap,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
