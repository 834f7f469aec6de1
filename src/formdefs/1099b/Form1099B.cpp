#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1099b/RecordFields1099B.h"

#include <cstdlib>
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 5.5f,
    .fillLeftAdjust = 0.11f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1099B,
    .longName = "1099-B",
    .shortCode = "B",
    .fireTypeOfReturn = "B ",
    .code1096 = "79",
    .viewNumber = 19,
    .commandId = 32994,
    .fieldsPerRecord = 51,
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFireB",
    .dialogId = 553,
    .outputPathEditId = 5803,
    .combinedFiling = true,
    .statesReporting = true,
    .statesButtonWorks = true,
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 816,
    .pathEditId = 5803,
    .browseId = 5821,
});

constexpr AmountCheck kAmounts[] = {
    {21, "Box 1d"}, {22, "Box 1e"}, {23, "Box 1f"}, {24, "Box 1g"}, {29, "Box 4"},  {34, "Box 8"},
    {35, "Box 9"},  {36, "Box 10"}, {37, "Box 11"}, {39, "Box 13"}, {44, "Box 16"}, {45, "Box 16"},
};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Proceeds From Broker and Barter Exchange Transactions",
    .helpPath = "/software/1099b.htm",
    .amountChecks = kAmounts,
    .recordListId = 2905,
    .payerCountEditId = 5339,
    .recordCountEditId = 5340,
    .importResultsEditId = 5865,
    .titleStaticId = 5667,
});
namespace f = layout::f1099b;

// A check box or choice as its whole number.
int Value(const FireCellReader& cell, int field) {
    return std::atoi(cell(field).c_str());
}

// A noncovered security: "1" when its basis is not reported to the IRS, "2" when it is.
std::string NoncoveredIndicator(const FireCellReader& cell) {
    if (Value(cell, f::kBox5) != 1)
        return " ";
    switch (Value(cell, f::kBox12)) {
    case 0:
        return "1";
    case 1:
        return "2";
    default:
        return " ";
    }
}

// Short-term "1", long-term "2", ordinary short-term "3", ordinary long-term "4".
std::string GainLossIndicator(const FireCellReader& cell) {
    const bool shortTerm = Value(cell, f::kBox2ShortTerm) == 1;
    const bool longTerm = Value(cell, f::kBox2LongTerm) == 1;
    const int ordinary = Value(cell, f::kBox2Ordinary);
    std::string indicator = " ";
    if (shortTerm && ordinary == 0)
        indicator = "1";
    if (longTerm && ordinary == 0)
        indicator = "2";
    if (shortTerm && ordinary == 1)
        indicator = "3";
    if (longTerm && ordinary == 1)
        indicator = "4";
    return indicator;
}

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {
            {'2', f::kBox1d},
            {'3', f::kBox1e},
            {'4', f::kBox4},
            {'5', f::kBox1g},
            {'7', f::kBox13},
            {'9', f::kBox8, true},
            {'A', f::kBox9, true},
            {'B', f::kBox10, true},
            {'C', f::kBox11, true},
            {'D', f::kBox1f},
        },
        .combinedFiling = true,
        .formFields = {
            {.first = 544, .last = 544, .kind = K::MarkAs, .field = f::kSecondTinNotice,
             .literal = "2", .what = "second TIN notice"},
            {545, 545, K::Rule, -1, -1, "", "noncovered security indicator", {},
             NoncoveredIndicator},
            {.first = 546, .last = 546, .kind = K::Rule, .field = f::kBox2ShortTerm,
             .field2 = f::kBox2LongTerm, .what = "type of gain or loss indicator",
             .rule = GainLossIndicator, .field3 = f::kBox2Ordinary},
            {547, 547, K::TwoMarks, f::kBox6GrossProceeds, f::kBox6NetProceeds, "",
             "gross proceeds indicator"},
            {548, 555, K::Date, f::kBox1c, -1, "", "date sold or disposed"},
            // Publication 1220 right-justifies the CUSIP number and fills the rest with blanks.
            {556, 568, K::TextRight, f::kCusip, -1, "", "CUSIP number"},
            {569, 607, K::TextCut, f::kBox1a, -1, "", "description of property"},
            {608, 615, K::Date, f::kBox1b, -1, "", "date acquired"},
            {616, 616, K::YesNo, f::kBox7, -1, "", "loss not allowed indicator"},
            {617,
             617,
             K::Choice,
             f::kForm8949Code,
             -1,
             "",
             "applicable check box of Form 8949",
             {
                 {"A", "A"},
                 {"Short-term transaction for which the cost or other basis is being reported "
                  "to the IRS.",
                  "A"},
                 {"B", "B"},
                 {"Short-term transaction for which the cost or other basis is not being "
                  "reported to the IRS.",
                  "B"},
                 {"D", "D"},
                 {"Long-term transaction for which the cost or other basis is being reported to "
                  "the IRS.",
                  "D"},
                 {"E", "E"},
                 {"Long-term transaction for which the cost or other basis is not being "
                  "reported to the IRS.",
                  "E"},
                 {"X", "X"},
                 {"Transaction if you cannot determine whether the recipient should check Box B "
                  "or Box E on Form 8949 because the holding period is unknown.",
                  "X"},
             }},
            {618, 618, K::YesNo, f::kBox3Collectibles, -1, "",
             "applicable check box for collectibles"},
            {619, 619, K::YesNo, f::kFatca, -1, "", "FATCA filing requirement indicator"},
            {620, 620, K::YesNo, f::kBox3Qof, -1, "", "applicable check box for QOF"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTableBDlg",
        .dialogId = 895,
        .caption = "1099-B Print Options",
        .offsets = {Left("0.30"), Top1("0.27"), Top2("5.62")},
        .years = YearList::PrintYears,
        .rows = {
            kRow1096,
            kB2,
            kBInstructions,
            kBDuplex,
            WithInstructions("Copy C", "C"),
            WithInstructions("Copy 1", "1"),
            WithInstructions("Copy 2", "2"),
        },
    });
    return kOptions;
}

// Copy C, 1 and 2 print one a page with the recipient instructions, as Copy B does.
constexpr PaperCopyLayout kPaper{
    .copies = "B",
    .instructionsCopies = "BC12",
    .slotCount = 2,
    .slotFaceTops = {0.26, 5.62},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = 0.1,
    .slotFillShift = {0, 0.01},
    .duplexInstructionsShift = -0.35,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {0, {155, 8, 8, 8}},
    {1, {220, 10, 7, 6}},
    {2, {8, 49, 250, 10}},
    {3, {8, 62, 250, 10}},
    {4, {8, 76, 72, 10}},
    {5, {85, 76, 98, 10}},
    {6, {186, 77, 72, 10}},
    {7, {8, 91, 250, 10}},
    {8, {8, 169, 79, 10}},
    {9, {137, 168, 78, 11}},
    {10, {8, 199, 250, 20}},
    {11, {8, 239, 249, 21}},
    {12, {8, 286, 89, 10}},
    {14, {232, 319, 8, 8}},
    {15, {8, 346, 174, 10}},
    {16, {239, 348, 8, 8}},
    {17, {264, 34, 130, 36}},
    {18, {264, 87, 84, 10}},
    {19, {276, 114, 87, 11}},
    {20, {380, 116, 66, 9}},
    {21, {276, 142, 87, 10}},
    {22, {380, 144, 66, 8}},
    {23, {307, 167, 56, 10}},
    {24, {380, 171, 66, 8}},
    {25, {351, 187, 8, 8}},
    {26, {351, 199, 8, 8}},
    {27, {351, 211, 8, 8}},
    {28, {448, 196, 8, 8}},
    {29, {272, 236, 91, 10}},
    {30, {448, 237, 8, 8}},
    {31, {351, 267, 8, 8}},
    {32, {351, 279, 8, 8}},
    {33, {448, 277, 8, 8}},
    {34, {264, 318, 91, 10}},
    {35, {380, 318, 70, 10}},
    {36, {264, 361, 92, 8}},
    {37, {380, 361, 70, 8}},
    {38, {344, 390, 8, 8}},
    {39, {380, 389, 69, 8}},
    {40, {8, 370, 75, 11}},
    {41, {8, 386, 75, 11}},
    {42, {91, 370, 78, 11}},
    {43, {91, 386, 78, 11}},
    {44, {179, 370, 79, 11}},
    {45, {179, 386, 79, 11}},
    {46, {100, 286, 98, 10}},
    {47, {201, 286, 57, 10}},
    {48, {90, 169, 41, 10}},
    {49, {230, 168, 24, 9}},
    {50, {448, 209, 8, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 911, .width = 841, .height = 679, .originTop = -0.01f, .originLeft = 0.29f, .pixelsPerInchX = 112.7f, .pixelsPerInchY = 132.0f,
    .overrides = kPictureOverrides,
};

constexpr int k1096Withheld[] = {layout::f1099b::kBox4};
constexpr int k1096Reported[] = {layout::f1099b::kBox1d, layout::f1099b::kBox13};

} // namespace

const FormDefinition& Form1099BDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .withheld1096 = k1096Withheld,
        .reported1096 = k1096Reported,
        .pdf = &kPdf,
        .face = &Face1099B,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
