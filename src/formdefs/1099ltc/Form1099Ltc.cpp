#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/CopyRows.h"

#include "formdefs/1099ltc/RecordFields1099Ltc.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099LTC,
    .longName = "1099-LTC",
    .shortCode = "LTC",
    .fireTypeOfReturn = "T ",
    .code1096 = "93",
    .viewNumber = 27,
    .commandId = 32999,
    .fieldsPerRecord = 32,
    .recipientWord = "Policyholder",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireLTC",
    .dialogId = 1117,
    .outputPathEditId = 5810,
    .payerCountLabel = "Number of Issuers",
    .recipientCountLabel = "Number of Recipients",
    .payerColumn = "Filer's Name",
    .recipientColumn = "Transferor's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 893,
    .pathEditId = 5810,
    .browseId = 5830,
});

namespace f = layout::f1099ltc;

// The insured's TIN, state and ZIP.
constexpr int kInsuredFields[] = {f::kInsuredTin, f::kInsuredState, f::kInsuredZip};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Long-Term Care and Accelerated Death Benefits",
    .recipientCountText = "Number of Recipients",
    .recordListId = 2926,
    .payerCountEditId = 5345,
    .recordCountEditId = 5346,
    .importResultsEditId = 0,
    .titleStaticId = 5675,
    .dropPolicy = DropPolicy::None,
    .checks = CheckSet::TinOnly,
    .hasAddRecord = false,
    .hasCopyB = false,
    .hasHelp = false,
    .hasImportResults = false,
    .hasRecipientCountButton = false,
    .showsPotentialErrors = true,
});
const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'2', f::kBox2}},
        .formFields = {
            // Of two marks the second wins: "1" per diem, "2" reimbursed amount.
            {.first = 547, .last = 547, .kind = K::TwoMarks, .field = f::kBox3PerDiem,
             .field2 = f::kBox3Reimbursed, .what = "type of payment indicator"},
            // Publication 1220 requires the insured's TIN, name and address.
            {.first = 548, .last = 556, .kind = K::Tin, .field = f::kInsuredTin,
             .what = "insured's TIN", .required = true},
            {.first = 557, .last = 596, .kind = K::TextCut, .field = f::kInsuredName,
             .what = "insured's name", .required = true},
            {.first = 597, .last = 636, .kind = K::TextCut, .field = f::kInsuredStreet,
             .what = "insured's address", .required = true},
            {.first = 637, .last = 676, .kind = K::TextCut, .field = f::kInsuredCity,
             .what = "insured's city", .required = true},
            {.first = 677, .last = 678, .kind = K::State, .field = f::kInsuredState,
             .what = "insured's state", .required = true, .blankForForeignPayee = true},
            {.first = 679, .last = 687, .kind = K::Zip, .field = f::kInsuredZip,
             .what = "insured's ZIP code", .required = true, .blankForForeignPayee = true},
            {.first = 688, .last = 688, .kind = K::TwoMarks, .field = f::kBox5ChronicallyIll,
             .field2 = f::kBox5TerminallyIll, .what = "status of illness indicator"},
            {.first = 689, .last = 696, .kind = K::Date, .field = f::kBox5DateCertified,
             .what = "date certified"},
            {.first = 697, .last = 697, .kind = K::Mark, .field = f::kBox4,
             .what = "qualified contract indicator"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableLtcDlg",
        .dialogId = 1116,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.93"), Top3("7.63")},
        .years = YearList::PrintYears,
        .rows = DuplexCopyOnly(),
        .maskBox = false,
        .resetAllOnEmptyLastLine = true,
        .offsetsPassed = 3,
        .simplexRow = -1,
        .duplexRow = 1,
    });
    return kOptions;
}

// Copy B with the policyholder instructions, in duplex only; every TIN but the filer's own
// prints masked there.
constexpr PaperCopyLayout kPaper{
    .copies = "",
    .withInstructions = false,
    .duplex = true,
    .slotCount = 1,
    .duplexFaceTop = 0.19,
    .instructionsTop = 4.00,
    .instructionsFromTop2 = false,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there. The dialog's own places suit a
// wider payer column than the face has, so nearly every field takes its box here.
constexpr PictureOverride kPictureOverrides[] = {
    {f::kCorrected, {205, 7, 8, 8}},
    {f::kPayerName, {10, 38, 243, 12}},
    {f::kPayerStreet, {10, 52, 243, 12}},
    {f::kPayerCity, {10, 66, 95, 12}},
    {f::kPayerState, {107, 66, 70, 12}},
    {f::kPayerZip, {179, 66, 74, 12}},
    {f::kPayerPhone, {10, 80, 243, 12}},
    {f::kPayerTin, {10, 110, 118, 12}},
    {f::kRecipientTin, {136, 110, 74, 12}},
    {f::kRecipientTinType, {214, 110, 40, 12}},
    {f::kRecipientName, {10, 136, 243, 24}},
    {f::kRecipientStreet, {10, 176, 243, 12}},
    {f::kRecipientCity, {10, 203, 95, 12}},
    {f::kRecipientState, {107, 203, 70, 12}},
    {f::kRecipientZip, {179, 203, 74, 12}},
    {f::kAccountNumber, {10, 231, 150, 12}},
    {f::kBox4, {173, 233, 8, 8}},
    {f::kBox1, {270, 41, 84, 12}},
    {f::kBox2, {270, 81, 84, 12}},
    {f::kBox3PerDiem, {263, 111, 8, 8}},
    {f::kBox3Reimbursed, {298, 111, 8, 8}},
    {f::kInsuredTin, {363, 110, 95, 12}},
    {f::kInsuredName, {261, 136, 197, 24}},
    {f::kInsuredStreet, {261, 176, 197, 12}},
    {f::kInsuredCity, {261, 203, 80, 12}},
    {f::kInsuredState, {343, 203, 56, 12}},
    {f::kInsuredZip, {401, 203, 57, 12}},
    {f::kBox5ChronicallyIll, {335, 222, 8, 8}},
    {f::kBox5TerminallyIll, {335, 235, 8, 8}},
    {f::kBox5DateCertified, {400, 231, 58, 12}},
};

// Copy A, whose policyholder lines are boxes of their own.
constexpr FormPicture kPicture{
    .imageId = 1128, .width = 836, .height = 427,
    .copy = "A", .originTop = -0.01f, .originLeft = 0.12f, .pixelsPerInchX = 110.0f, .pixelsPerInchY = 130.0f,
    .overrides = kPictureOverrides,
};

// Boxes 1 and 2 are the amounts paid; box 3 is a pair of check marks.
constexpr int k1096Reported[] = {layout::f1099ltc::kBox1, layout::f1099ltc::kBox2};

} // namespace

const FormDefinition& Form1099LtcDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .unattended = UnattendedRule::Refused,
        .interactiveCopy = "duplex",
        .otherPartyFields = kInsuredFields,
        .reported1096 = k1096Reported,
        .shell = {.listed = false, .printNotice = false},
        .newRecord = {.payerName = nullptr, .recipientName = nullptr},
        .face = &Face1099Ltc,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
