#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/CopyRows.h"

#include "formdefs/1098/RecordFields1098.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.4f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1098,
    .longName = "1098",
    .shortCode = "1098",
    .fireTypeOfReturn = "3 ",
    .code1096 = "81",
    .viewNumber = 13,
    .commandId = 33008,
    .fieldsPerRecord = 29,
    .payerWord = "Lender",
    .recipientWord = "Borrower",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire1098",
    .dialogId = 526,
    .outputPathEditId = 5796,
    .payerColumn = "Issuer's Name",
    .recipientColumn = "Recipient's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 520,
    .pathEditId = 5796,
    .browseId = 5816,
    .hereInstruction = false,
});

namespace f = layout::f1098;

constexpr AmountCheck kAmounts[] = {
    {f::kBox1, "Box 1"}, {f::kBox2, "Box 2"}, {f::kBox4, "Box 4"},
    {f::kBox5, "Box 5"}, {f::kBox6, "Box 6"},
};

// The first 21 columns of the import layout, so an exported book imports again.
constexpr ExportColumn kExport[] = {
    {"Void", f::kVoid},
    {"Corrected", f::kCorrected},
    {"Lender name", f::kPayerName},
    {"Address", f::kPayerStreet},
    {"City", f::kPayerCity},
    {"State", f::kPayerState},
    {"ZIP", f::kPayerZip},
    {"Phone", f::kPayerPhone},
    {"Lender TIN", f::kPayerTin},
    {"Borrower TIN", f::kRecipientTin},
    {"Borrower Name", f::kRecipientName},
    {"Address", f::kRecipientStreet},
    {"City", f::kRecipientCity},
    {"State", f::kRecipientState},
    {"ZIP", f::kRecipientZip},
    {"Acct No.", f::kAccountNumber},
    {"Box 1", f::kBox1},
    {"Box 2", f::kBox2},
    {"Box 3", f::kBox3},
    {"Box 4", f::kBox4},
    {"Box 5", f::kBox5},
    // Boxes 6 to 11 in their import columns V to AA, so that nothing is lost on the way back.
    {"Box 6", f::kBox6},
    {"Box 7", f::kBox7},
    {"Box 8", f::kBox8},
    {"Box 9", f::kBox9},
    {"Box 10", f::kBox10},
    {"Box 11", f::kBox11},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Mortgage Interest Statement",
    .helpPath = "/software/1098.htm",
    .amountChecks = kAmounts,
    .recordListId = 3426,
    .payerCountEditId = 5334,
    .recordCountEditId = 5335,
    .importResultsEditId = 5859,
    .titleStaticId = 5661,
    .askOnEmptyRecipientName = false,
    .hasExport = true,
    .exportFile = "1098 export.xls",
    .exportColumns = kExport,
    .exportKeepsMarks = true,
    .exportNameColumnWidth = 20,
});

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    // Amount code 5 is left to the filer's own use; box 10 ("Other") is a text of its own.
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1}, {'2', f::kBox6}, {'3', f::kBox4}, {'4', f::kBox5},
                    {'6', f::kBox2}},
        .formFields = {
            {544, 551, K::Date, f::kBox3, -1, "", "mortgage origination date"},
            {552, 552, K::Mark, f::kBox7, -1, "", "property securing mortgage indicator"},
            {553, 591, K::TextCut, f::kBox8, -1, "", "property address securing mortgage"},
            {592, 630, K::TextCut, f::kBox10, -1, "", "other"},
            {670, 673, K::Count, f::kBox9, -1, "", "number of mortgaged properties"},
            {723, 730, K::Date, f::kBox11, -1, "", "mortgage acquisition date"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable1098Dlg",
        .dialogId = 894,
        .caption = "1098 Print Options",
        .offsets = {Left("0.30"), Top1("0.29"), Top2("5.70")},
        .years = YearList::TaxYears,
        .rows = CopiesBC(PageRule::TwoPerPage),
    });
    return kOptions;
}

constexpr PaperCopyLayout kPaper{
    .copies = "BC",
    .slotCount = 2,
    .slotFaceTops = {0.26, 5.66},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = 5.4,
    .instructionsFromTop2 = false,
    .slotFillShift = {0, -0.01, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr FormPicture kPicture{
    .imageId = 962, .width = 977, .height = 653, .originTop = -0.01f, .originLeft = 0.39f, .pixelsPerInchX = 129.1f, .pixelsPerInchY = 131.9f,
};

constexpr int k1096Reported[] = {layout::f1098::kBox1, layout::f1098::kBox6};

} // namespace

const FormDefinition& Form1098Definition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .newRecord = {.payerName = "Recipient Name", .recipientName = "Borrower Name"},
        .pdf = &kPdf,
        .face = &Face1098,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
