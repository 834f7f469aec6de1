#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/CopyRows.h"

namespace {

// The face (and its values) a fiftieth below the slot's top: the CORRECTED square's rule stays
// a quarter inch inside the sheet.
constexpr PdfCopyLayout kPdf{
    .faceTop = 0.22f,
    .instructionsTop = 4.25f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099NEC,
    .longName = "1099-NEC",
    .shortCode = "NEC",
    .fireTypeOfReturn = "NE",
    .code1096 = "71",
    .viewNumber = 29,
    .commandId = 33000,
    .fieldsPerRecord = 30,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireNec",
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

namespace f = layout::f1099nec;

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
    {"Box 1 NEC", f::kBox1},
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
    .title = "Nonemployee Compensation",
    .helpPath = "/software/1099nec.htm",
    .amountChecks = kAmounts,
    .recordListId = 5599,
    .payerCountEditId = 5591,
    .recordCountEditId = 5592,
    .importResultsEditId = 5874,
    .titleStaticId = 5677,
    .box1ImportNotice = true,
    .hasExport = true,
    .exportFile = "1099-NEC export.xls",
    .exportColumns = kExport,
});

// After an import whose Box 1 adds up to 0: the sheet's columns moved in 2021.
using NoticeKind = NoticeItem::Kind;
// clang-format off
constexpr NoticeItem kBox1NoticeItems[] = {
    {NoticeKind::Ok, 0, "OK", 126, 254, 50, 22},
    {NoticeKind::Text, -1, "The sum of Box1, Non-Employee Compensation, is zero.  This is probably an error in the excel file layout if you are preparing originals.", 7, 14, 288, 16},
    {NoticeKind::Text, -1, "In tax year 2020, Form 1099-NEC had a checkbox in Column Q titled FATCA and Box 1 data was in Column R.", 7, 36, 288, 16},
    {NoticeKind::Picture, 1174, nullptr, 20, 60, 187, 59},
    {NoticeKind::Picture, 1175, nullptr, 19, 162, 223, 55},
    {NoticeKind::Text, -1, "In tax year 2021, Form 1099-NEC does not have a checkbox for FATCA.  Box 1, Non-Employer Compensation, data starts in Column Q.  Column R has Box 2 data which is new for tax year 2021.", 11, 129, 273, 27},
    {NoticeKind::Text, -1, "You may have to delete Column Q and insert Column R to get your data to import correctly to Box 1 and Box 2 respectively. ", 11, 226, 275, 20},
};
// clang-format on
constexpr NoticeDef kBox1Notice{.caption = "1099-NEC Import Potential Error",
                                .width = 305,
                                .height = 280,
                                .items = kBox1NoticeItems,
                                .okTip = "Ok"};

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kFire = FireOf<kInfo>({
        // Box 3 came with the April 2025 revision: a 2024 file has codes 1 and 4 only.
        .amounts = {
            {'1', f::kBox1},
            {.code = '3',
             .field = f::kBox3,
             .fromYear = 2025,
             .outsideYears = "box 3 (excess golden parachute payments) exists on Form 1099-NEC "
                             "from payment year 2025; for earlier years they are reported in "
                             "Form 1099-MISC box 14, so the amount was not filed"},
            {'4', f::kBox4},
        },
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
        .dialogClass = "CPrintTableNecDlg",
        .dialogId = 957,
        .offsets = {Left("0.30"), Top1("0.23"), Top2("3.64"), Top3("7.06")},
        .years = YearList::PrintYears,
        .rows = {
            kRow1096,
            kB3,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::ThreePerPage),
            Plain("Copy 1", "1", PageRule::ThreePerPage),
            Plain("Copy 2", "2", PageRule::ThreePerPage),
            OnePerPage("Copy C (1 per page)", "C"),
            OnePerPage("Copy 2 (1 per page)", "2"),
        },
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

constexpr int k1096Withheld[] = {layout::f1099nec::kBox4};
constexpr int k1096Reported[] = {layout::f1099nec::kBox1};

// A new record's cells that depart from the rule of their controls.
constexpr NewRecordCell kNewRecordCells[] = {{layout::f1099nec::kSpareCheck, "0"}, {layout::f1099nec::kBox2, ""}};

} // namespace

const FormDefinition& Form1099NecDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .importNotice = &kBox1Notice,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .newRecord = {.cells = kNewRecordCells},
        .pdf = &kPdf,
        .face = &Face1099Nec,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
