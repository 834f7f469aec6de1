// The test-only form 1099-TST: a copy of 1099-NEC under names and numbers no real form uses.
#include "formdefs/CopyRows.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "testform/TestForm.h"

#include "testform/RecordFieldsTst.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.2f,
    .instructionsTop = 4.25f,
};

constexpr FormInfo kInfo{
    .id = kTestFormId,
    .longName = "1099-TST",
    .shortCode = "TST",
    // No form files this type of return; Form 1096 has no box for the form.
    .fireTypeOfReturn = "TT",
    .code1096 = "",
    .viewNumber = 40,
    .commandId = 33090,
    .fieldsPerRecord = 30,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireTst",
    .dialogId = 447,
    .outputPathEditId = 5811,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
    .restoresCfsfChoice = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 527,
    .pathEditId = 5811,
    .browseId = 5832,
});

namespace f = layout::ftst;

// The two state-number lines of Box 6 are not amounts.
constexpr AmountCheck kAmounts[] = {
    {f::kBox1, "Box 1"},      {f::kBox3, "Box 3"},      {f::kBox4, "Box 4"},
    {f::kBox5Line1, "Box 5"}, {f::kBox5Line2, "Box 5"}, {f::kBox7Line1, "Box 7"},
    {f::kBox7Line2, "Box 7"},
};

// The columns of the import sheet, so that an export imports again box for box.
constexpr ExportColumn kExport[] = {
    {"Void", f::kVoid},
    {"Corrected", f::kCorrected},
    {"Payer name", f::kPayerName},
    {"Address", f::kPayerStreet},
    {"City", f::kPayerCity},
    {"State", f::kPayerState},
    {"ZIP", f::kPayerZip},
    {"Phone", f::kPayerPhone},
    {"Payer TIN", f::kPayerTin},
    {"Recipient TIN", f::kRecipientTin},
    {"Recipient Name", f::kRecipientName},
    {"Address", f::kRecipientStreet},
    {"City", f::kRecipientCity},
    {"State", f::kRecipientState},
    {"ZIP", f::kRecipientZip},
    {"Acct No", f::kAccountNumber},
    {"Box 1 TST", f::kBox1},
    {"Box 2 Direct Sales", f::kBox2},
    {"Box 3 Golden Parachute", f::kBox3},
    {"Box 4 Withholding", f::kBox4},
    {"Box 5_1", f::kBox5Line1},
    {"Box 5_2", f::kBox5Line2},
    {"Box 6_1", f::kBox6Line1},
    {"Box 6_2", f::kBox6Line2},
    {"Box 7_1", f::kBox7Line1},
    {"Box 7_2", f::kBox7Line2},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Test Form Payments",
    .helpPath = "/software/1099tst.htm",
    .amountChecks = kAmounts,
    .recordListId = 5599,
    .payerCountEditId = 5591,
    .recordCountEditId = 5592,
    .importResultsEditId = 5874,
    .titleStaticId = 5677,
    .hasExport = true,
    .exportFile = "1099-TST export.xls",
    .exportColumns = kExport,
});

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kFire = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'3', f::kBox3}, {'4', f::kBox4}},
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {547, 547, K::Mark, f::kBox2, -1, "", "direct sales indicator"},
            {723, 734, K::Amount, f::kBox5Line1, -1, "", "state income tax withheld"},
        },
    });
    return kFire;
}

const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableTstDlg",
        .dialogId = 957,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.64"), Top3("7.06")},
        .years = YearList::PrintYears,
        .rows = {
            kB3,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::ThreePerPage),
            Plain("Copy 1", "1", PageRule::ThreePerPage),
            Plain("Copy 2", "2", PageRule::ThreePerPage),
            OnePerPage("Copy C (1 per page)", "C"),
            OnePerPage("Copy 2 (1 per page)", "2"),
        },
        // No Form 1096 row: Form 1096 has no box for the form.
        .simplexRow = 1,
        .duplexRow = 2,
        .form1096Row = -1,
    });
    return kOptions;
}

// Each face sits 0.03 in above the default data top of its slot (0.23, 3.64 and 7.06), as the
// duplex face does: the fill starts its values 0.1 in below the data top, so from a face 0.1 in
// higher the values fall on the bottom rules of their boxes.
constexpr PaperCopyLayout kPaper{
    .slotFaceTops = {0.2, 3.61, 7.03},
    .instructionsFaceTop = 0.2,
    .duplexFaceTop = 0.2,
    .instructionsTop = 4.25,
    .instructionsFromTop2 = false,
    .duplexForcesMask = false,
    .dashPayerTin = false,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {8, {12, 113, 85, 10}},
    {10, {18, 140, 249, 22}},
    {11, {19, 180, 249, 10}},
    {12, {20, 207, 110, 10}},
    {16, {322, 113, 61, 10}},
    {18, {323, 220, 61, 10}},
    {19, {323, 235, 61, 10}},
    {20, {424, 220, 108, 10}},
    {21, {424, 235, 108, 10}},
    {22, {571, 220, 61, 10}},
    {23, {571, 235, 61, 10}},
    {24, {138, 207, 97, 10}},
    {25, {239, 207, 56, 10}},
    {28, {520, 136, 8, 8}},
    {29, {322, 166, 61, 11}},
};

constexpr FormPicture kPicture{
    .imageId = 1042, .width = 980, .height = 435, .originTop = -0.01f, .originLeft = 0.16f, .pixelsPerInchX = 131.5f, .pixelsPerInchY = 131.9f,
    .overrides = kPictureOverrides,
};

// A new record's cells that depart from the rule of their controls.
constexpr NewRecordCell kNewRecordCells[] = {{f::kSpareCheck, "0"}, {f::kBox2, ""}};

} // namespace

const FormDefinition& FormTstDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .newRecord = {.cells = kNewRecordCells},
        .pdf = &kPdf,
        .face = &FaceTst,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
