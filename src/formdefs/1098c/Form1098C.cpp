#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"
#include "formdefs/face/Faces.h"

#include "formdefs/1098c/RecordFields1098C.h"

#include <cstdlib>
#include "formdefs/CopyRows.h"

namespace {

constexpr PdfCopyLayout kPdf{
    .faceTop = 0.26f,
    .instructionsTop = 7.6f,
};

constexpr FormInfo kInfo{
    .id = FormId::F1098C,
    .longName = "1098-C",
    .shortCode = "1098-C",
    .fireTypeOfReturn = "X ",
    .code1096 = "78",
    .viewNumber = 14,
    .commandId = 33028,
    .fieldsPerRecord = 35,
    .recipientWord = "Donor",
};

constexpr FireWizardForm kFireWizard = FireWizardOf<kInfo>({
    .className = "CFire1098C",
    .dialogId = 814,
    .outputPathEditId = 5797,
    .payerCountLabel = "Number of Donees",
    .payerColumn = "Donee's Name",
});

constexpr ImportDialogInfo kImport = ImportOf<kInfo>({
    .dialogId = 812,
    .pathEditId = 5797,
    .browseId = 5817,
    .hereInstruction = false,
});

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Contributions of Motor Vehicles, Boats, and Airplanes",
    .helpPath = "/software/1098c.htm",
    .payerCountText = "Number of Donees",
    .recordListId = 5190,
    .payerCountEditId = 5335,
    .recordCountEditId = 5336,
    .importResultsEditId = 5860,
    .titleStaticId = 5662,
    .askOnEmptyRecipientName = false,
});

namespace f = layout::f1098c;

// "1" when goods or services were given and "No" is not also checked; "2" in every other case.
// A record with both is refused where it is checked and filed.
std::string DoneeIndicator(const FireCellReader& cell) {
    return std::atoi(cell(f::kBox6aYes).c_str()) != 0 && std::atoi(cell(f::kBox6aNo).c_str()) == 0
               ? "1"
               : "2";
}

const FireFormDescriptor& Fire() {
    using K = FireFieldKind;
    static const FireFormDescriptor kForm = FireOf<kInfo>({
        .amounts = {{'4', f::kBox4c}, {'6', f::kBox6b}},
        .writesAccountNumber = false,
        .formFields = {
            {546, 546, K::YesNo, f::kBox4a, -1, "", "transaction indicator"},
            {547, 547, K::YesNo, f::kBox5a, -1, "", "transfer after improvements indicator"},
            {548, 548, K::YesNo, f::kBox5b, -1, "", "transfer below fair market value indicator"},
            // A model year may be the year after the payment year; a boat or an airplane may
            // be old.
            {.first = 549, .last = 552, .kind = K::Year, .field = f::kBox2b, .what = "year",
             .years = {.first = 1800, .lastAfter = 1}},
            {553, 565, K::TextCut, f::kBox2c, -1, "", "make"},
            {566, 587, K::TextCut, f::kBox2d, -1, "", "model"},
            {588, 612, K::Text, f::kBox3, -1, "", "vehicle or other identification number"},
            {613, 651, K::TextCut, f::kBox5c, -1, "", "vehicle description"},
            {652, 659, K::Date, f::kBox1, -1, "", "date of contribution"},
            {660, 660, K::Rule, f::kBox6aYes, f::kBox6aNo, "", "donee indicator", {},
             DoneeIndicator},
            {661, 661, K::Mark, f::kBox6cReligiousBenefits, -1, "",
             "intangible religious benefits indicator"},
            {662, 662, K::Mark, f::kBox7, -1, "", "deduction of $500 or less indicator"},
            {723, 730, K::Date, f::kBox4b, -1, "", "date of sale"},
            {731, 746, K::TextCut, f::kBox6cDescription, -1, "", "goods and services"},
        },
    });
    return kForm;
}


const PrintOptionsFormDef& PrintOptions() {
    using namespace copy_rows;
    static const PrintOptionsFormDef kOptions = PrintOptionsOf<kInfo>({
        .dialogClass = "CPrintTable1098CDlg",
        .dialogId = 815,
        .caption = "1098-C Print Options",
        .offsets = {Left("0.30"), Top1("0.29")},
        .years = YearList::PrintYears,
        .rows = {
            kRow1096,
            kB1,
            kBInstructions,
            kBDuplex,
            Plain("Copy C", "C", PageRule::OnePerPage),
            Plain("Copy D", "D", PageRule::OnePerPage),
        },
        .titleStyle = TitleStyle::Caption,
        .advancedDisabled = true,
    });
    return kOptions;
}

// One face a page in every layout; the instructions fill the foot of the page.
constexpr PaperCopyLayout kPaper{
    .copies = "BCD",
    .slotCount = 1,
    .slotFaceTops = {0.26},
    .instructionsFaceTop = 0.26,
    .duplexFaceTop = 0.26,
    .instructionsTop = 7.6,
    .instructionsFromTop2 = false,
};

// The picture behind the popup and the import preview: where the face lies on it, and the
// fields (by index) whose control would miss its box there.
constexpr PictureOverride kPictureOverrides[] = {
    {1, {216, 6, 7, 6}},
    {2, {10, 52, 243, 10}},
    {3, {10, 66, 243, 10}},
    {4, {10, 81, 69, 10}},
    {5, {85, 81, 95, 10}},
    {6, {183, 82, 70, 10}},
    {7, {10, 96, 243, 10}},
    {9, {134, 166, 72, 11}},
    {10, {12, 190, 241, 10}},
    {11, {11, 221, 241, 10}},
    {12, {10, 258, 85, 10}},
    {13, {281, 34, 75, 10}},
    {14, {294, 77, 62, 10}},
    {15, {259, 112, 38, 11}},
    {16, {303, 112, 62, 11}},
    {17, {376, 112, 62, 11}},
    {18, {312, 142, 132, 25}},
    {19, {275, 187, 8, 8}},
    {20, {259, 226, 185, 10}},
    {21, {259, 258, 185, 11}},
    {25, {388, 436, 8, 8}},
    {26, {425, 436, 8, 8}},
    {27, {34, 472, 99, 10}},
    {28, {426, 492, 8, 8}},
    {29, {10, 538, 255, 27}},
    {30, {425, 576, 8, 8}},
    {31, {99, 258, 94, 10}},
    {32, {195, 258, 55, 10}},
    {34, {226, 167, 26, 8}},
};

constexpr FormPicture kPicture{
    .imageId = 1166, .width = 831, .height = 998, .originTop = -0.01f, .originLeft = 0.33f, .pixelsPerInchX = 109.8f, .pixelsPerInchY = 135.1f,
    .overrides = kPictureOverrides,
    .scrolls = true,
};

constexpr int k1096Reported[] = {layout::f1098c::kBox4c};

} // namespace

const FormDefinition& Form1098CDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .fire = &Fire(),
        .fireWizard = &kFireWizard,
        .import = &kImport,
        .printOptions = &PrintOptions(),
        .reported1096 = k1096Reported,
        .shell = {.printNotice = false},
        .newRecord = {.payerName = "Donee Name", .recipientName = "Donor Name"},
        .pdf = &kPdf,
        .face = &Face1098C,
        .paper = &kPaper,
        .picture = &kPicture,
    };
    return kDefinition;
}
