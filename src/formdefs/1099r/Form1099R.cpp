#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.21f,
    .instructionsTop = 5.3f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099R,
    .longName = "1099-R",
    .shortCode = "R",
    .fireTypeOfReturn = "9 ",
    .code1096 = "98",
    .viewNumber = 31,
    .commandId = 33003,
    .fieldsPerRecord = 48,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireR",
    .dialogId = 552,
    .outputPathEditId = 5812,
    .recipientField = 9,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 543,
    .pathEditId = 5812,
    .browseId = 5836,
});

// The report checks every money box; both lines of a state or local box carry its label.
constexpr AmountCheck kAmountChecks[] = {
    {layout::f1099r::kBox1, "Box 1"},        {layout::f1099r::kBox2a, "Box 2a"},
    {layout::f1099r::kBox3, "Box 3"},        {layout::f1099r::kBox4, "Box 4"},
    {layout::f1099r::kBox5, "Box 5"},        {layout::f1099r::kBox6, "Box 6"},
    {layout::f1099r::kBox8, "Box 8"},        {layout::f1099r::kBox9b, "Box 9b"},
    {layout::f1099r::kBox10, "Box 10"},      {layout::f1099r::kBox14Line1, "Box 14"},
    {layout::f1099r::kBox14Line2, "Box 14"}, {layout::f1099r::kBox16Line1, "Box 16"},
    {layout::f1099r::kBox16Line2, "Box 16"}, {layout::f1099r::kBox17Line1, "Box 17"},
    {layout::f1099r::kBox17Line2, "Box 17"}, {layout::f1099r::kBox19Line1, "Box 19"},
    {layout::f1099r::kBox19Line2, "Box 19"}};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Distributions From Pensions, Annuities, Retirement or "
        "Profit-Sharing Plans, IRAs, Insurance Contracts",
    .helpPath = "/software/1099r.htm",
    .amountChecks = kAmountChecks,
    .recordListId = 2948,
    .payerCountEditId = 5350,
    .recordCountEditId = 5351,
    .importResultsEditId = 5876,
    .titleStaticId = 5680,
    .foreignPartyWord = "Reciipent",
});
// Designated Roth accounts take contributions from 2006 on: box 11's first year.
constexpr int kFirstRothYear = 2006;

// The distribution codes of box 7: every single code, and each pair the publication's chart
// allows, in either order. Code Y (qualified charitable distribution) exists from distributions
// of 2025 and only beside code 7, 4 or K.
constexpr int kCodeYFrom = 2025;

std::vector<std::string> CodeYPairs() {
    std::vector<std::string> codes;
    for (const char* pair : {"7Y", "4Y", "KY"}) {
        codes.emplace_back(pair);
        codes.push_back(std::string{pair[1], pair[0]});
    }
    return codes;
}

std::vector<std::string> DistributionCodes() {
    static const char* const kSingles[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                           "A", "B", "C", "D", "E", "F", "G", "H", "J",
                                           "K", "L", "M", "N", "P", "Q", "R", "S", "T",
                                           "U", "W"};
    static const char* const kPairs[] = {
        "18", "1B", "1D", "1K", "1L", "1M", "1P", "28", "2B", "2D", "2K", "2L", "2M", "2P",
        "3D", "48", "4A", "4B", "4D", "4G", "4H", "4K", "4L", "4M", "4P", "6W", "7A", "7B",
        "7D", "7K", "7L", "7M", "8B", "8J", "8K", "BG", "BL", "BM", "BP", "BU", "CD", "GK",
        "JP"};
    std::vector<std::string> codes(std::begin(kSingles), std::end(kSingles));
    for (const char* pair : kPairs) {
        codes.emplace_back(pair);
        codes.push_back(std::string{pair[1], pair[0]});
    }
    for (std::string& pair : CodeYPairs())
        codes.push_back(std::move(pair));
    return codes;
}

const FireFormDescriptor& Fire() {
    namespace f = layout::f1099r;
    using K = FireFieldKind;
    // Code 9 carries box 9b and code B box 10; code A repeats an IRA's gross distribution.
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'1', f::kBox1},
            {'2', f::kBox2a},
            {'3', f::kBox3},
            {'4', f::kBox4},
            {'5', f::kBox5},
            {'6', f::kBox6},
            {'8', f::kBox8},
            {'9', f::kBox9b},
            {'A', f::kBox1, false, f::kBox7IraSepSimple},
            {'B', f::kBox10}},
        .combinedFiling = true,
        // Publication 1220 puts the distribution codes at 545-546 (544 stays blank) and every
        // field of the form after them from 547 on.
        .formFields = {
            {.first = 545, .last = 546, .kind = K::Code, .field = f::kBox7,
             .what = "distribution code", .required = true, .codes = DistributionCodes(),
             .codesFromYear = CodeYPairs(), .fromYear = kCodeYFrom},
            {.first = 547, .last = 547, .kind = K::Mark, .field = f::kBox2bNotDetermined,
             .what = "taxable amount not determined indicator"},
            {.first = 548, .last = 548, .kind = K::Mark, .field = f::kBox7IraSepSimple,
             .what = "IRA/SEP/SIMPLE indicator"},
            {.first = 549, .last = 549, .kind = K::Mark, .field = f::kBox2bTotalDistribution,
             .what = "total distribution indicator"},
            {.first = 550, .last = 551, .kind = K::Percent, .field = f::kBox9a,
             .what = "percentage of total distribution"},
            {.first = 552, .last = 555, .kind = K::Year, .field = f::kBox11,
             .what = "first year of designated Roth contribution",
             .years = {.first = kFirstRothYear}},
            {.first = 556, .last = 556, .kind = K::Mark, .field = f::kBox12,
             .what = "FATCA filing requirement indicator"},
            {.first = 557, .last = 564, .kind = K::Date, .field = f::kBox13,
             .what = "date of payment"},
            {.first = 663, .last = 722, .kind = K::Text, .field = f::kBox15Line1,
             .what = "special data entries"},
            {.first = 723, .last = 734, .kind = K::Amount, .field = f::kBox14Line1,
             .what = "state income tax withheld"},
            {.first = 735, .last = 746, .kind = K::Amount, .field = f::kBox17Line1,
             .what = "local income tax withheld"},
        },
        .stateSums = {{f::kBox14Line1, 707, 724, "state income tax withheld total"},
            {f::kBox17Line1, 725, 742, "local income tax withheld total"}},
        // A taxable amount the payer could not determine is left blank, but for an IRA, SEP or
        // SIMPLE distribution.
        .zeroBesideMarks = {{f::kBox2a, f::kBox2bNotDetermined, f::kBox7IraSepSimple}},
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableRDlg",
        .dialogId = 500,
        .recordColumn = 9,
        .offsets = {Left("0.30"), Top1("0.25"), Top2("5.83")},
        .years = YearList::TaxYears,
        .rows = {
            kRow1096,
            kB2,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::TwoPerPage),
            Plain("Copy D", "D", PageRule::TwoPerPage),
            Plain("Copy 1", "1", PageRule::TwoPerPage),
            Plain("Copy 2", "2", PageRule::TwoPerPage),
            OnePerPage("Copy 2 (1 per page)", "2"),
            OnePerPage("Copy C (1 per page)", "C"),
        },
    });
    return kOptions;
}

// Two faces a sheet at fixed rows, or one ("Copy C (1 per page)"); the values follow the
// offsets (0.25, 5.83); the duplex copy always masks.
constexpr PaperCopyLayout kPaper{
    .slotCount = 2,
    .slotFaceTops = {0.21, 5.76, 0},
    .instructionsFaceTop = 0.21,
    .duplexFaceTop = 0.21,
    .instructionsTop = -0.30,
    .slotFillShift = {0, -0.03, 0},
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {2, {12, 54, 249, 10}},
    {3, {12, 69, 249, 10}},
    {4, {12, 84, 71, 10}},
    {5, {89, 84, 97, 10}},
    {6, {190, 84, 71, 10}},
    {7, {12, 165, 78, 10}},
    {9, {16, 195, 245, 19}},
    {10, {16, 248, 245, 10}},
    {11, {12, 287, 83, 10}},
    {12, {12, 370, 184, 10}},
    {16, {523, 115, 8, 8}},
    {21, {305, 264, 44, 10}},
    {22, {404, 268, 8, 8}},
    {23, {444, 264, 36, 10}},
    // Box 8's percentage in the part that prints "%", right of the amount's rule.
    {24, {522, 264, 18, 10}},
    // The state and local distributions start right of their boxes' dollar signs.
    {33, {573, 314, 62, 12}},
    {34, {573, 328, 62, 12}},
    {39, {573, 354, 62, 12}},
    {40, {573, 369, 62, 12}},
    {41, {100, 287, 97, 10}},
    {42, {201, 287, 56, 10}},
    {45, {260, 334, 8, 8}},
    {46, {12, 99, 249, 10}},
};

constexpr FormPicture kPicture{
    .imageId = 1018, .width = 988, .height = 652, .originTop = -0.01f, .originLeft = 0.32f, .pixelsPerInchX = 129.0f, .pixelsPerInchY = 131.1f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099r::kBox4};
constexpr int k1096Reported[] = {layout::f1099r::kBox1};

} // namespace

const FormDefinition& Form1099RDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .oneStep = {.increment = PayerIncrementCheck::None},
        .pdf = &kPdf,
        .face = &Face1099R,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
