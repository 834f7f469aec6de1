// Form 1096 (Annual Summary and Transmittal of U.S. Information Returns): the face, box 6, the
// instructions and the values of its two pages. The PDF page is 0.27 in wider than the paper
// page, so most boxes have an entry for each output; texts exist once.
#include "formdefs/1096/Face1096.h"

#include "formdefs/FormDefinition.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

namespace f = form1096;
using enum FaceAlign;
using FaceFont::Bold;
using FaceFont::Regular;

constexpr FaceItem Pdf(FaceItem item) {
    return OnlyOn(FaceMedia::Pdf, item);
}
constexpr FaceItem Paper(FaceItem item) {
    return OnlyOn(FaceMedia::Paper, item);
}

constexpr const char* kTitle1 = "Annual Summary and Transmittal of";
constexpr const char* kTitle2 = "U.S. Information Returns";
constexpr const char* kOmb = "OMB No. 1545-0108";
constexpr const char* kContact = "Name of person to contact";
constexpr const char* kPhone = "Telephone number";
constexpr const char* kEmail = "Email address";
constexpr const char* kFax = "Fax number";
constexpr const char* kOfficialUse = "For Official Use Only";
constexpr const char* kBox1 = "Employer identification number";
constexpr const char* kBox2 = "Social security number";
constexpr const char* kBox3 = "Total number of forms";
constexpr const char* kBox4 = "Federal income tax withheld";
constexpr const char* kBox5 = "Total amount reported with this Form 1096";
constexpr const char* kBox6 =
    "Enter an \"X\" in only one box below to indicate the type of form being filed.";
constexpr const char* kNotice1 = "For more information and the Privacy Act and Paperwork Reduction Act Notice,";
constexpr const char* kNotice2 = "see the current General Instructions for Certain Information Returns.";
constexpr const char* kCatalog = "Cat. No. 14400O";

// The boxes that hold values, each output's own, from the face top.
constexpr FaceRect kPdfFiler{0.88f, 0.40f, 2.24f, 4.95f};
constexpr FaceRect kPdfContact{2.24f, 0.40f, 2.57f, 3.30f};
constexpr FaceRect kPdfPhone{2.24f, 3.30f, 2.57f, 5.47f};
constexpr FaceRect kPdfEmail{2.57f, 0.40f, 2.89f, 3.30f};
constexpr FaceRect kPdfFax{2.57f, 3.30f, 2.89f, 5.47f};
constexpr FaceRect kPdfBox1{2.89f, 0.40f, 3.22f, 1.85f};
constexpr FaceRect kPdfBox2{2.89f, 1.85f, 3.22f, 3.30f};
constexpr FaceRect kPdfBox3{2.89f, 3.30f, 3.22f, 4.55f};
constexpr FaceRect kPdfBox4{2.89f, 4.55f, 3.22f, 5.97f};
constexpr FaceRect kPdfBox5{2.89f, 5.97f, 3.22f, 7.97f};
constexpr FaceRect kPaperFiler{0.88f, 0.40f, 2.27f, 4.75f};
constexpr FaceRect kPaperContact{2.27f, 0.40f, 2.60f, 3.20f};
constexpr FaceRect kPaperPhone{2.27f, 3.20f, 2.60f, 5.27f};
constexpr FaceRect kPaperEmail{2.60f, 0.40f, 2.92f, 3.20f};
constexpr FaceRect kPaperFax{2.60f, 3.20f, 2.92f, 5.27f};
constexpr FaceRect kPaperBox1{2.92f, 0.40f, 3.25f, 1.80f};
constexpr FaceRect kPaperBox2{2.92f, 1.80f, 3.25f, 3.20f};
constexpr FaceRect kPaperBox3{2.92f, 3.20f, 3.25f, 4.35f};
constexpr FaceRect kPaperBox4{2.92f, 4.35f, 3.25f, 5.75f};
constexpr FaceRect kPaperBox5{2.92f, 5.75f, 3.25f, 7.70f};
// The title and the date share the signature row with no rule between them: each has the part
// of the row right of its caption (so a long one may take the lines beside the caption), the
// title's up to the date's caption, below the jurat and above the rule under the row.
constexpr FaceRect kPdfTitle{6.10f, 4.50f, 6.52f, 6.20f};
constexpr FaceRect kPdfDate{6.10f, 6.50f, 6.52f, 7.90f};
constexpr FaceRect kPaperTitle{6.10f, 4.50f, 6.60f, 6.20f};
constexpr FaceRect kPaperDate{6.10f, 6.50f, 6.60f, 7.70f};

// clang-format off
// From the face top (0.35 in below the page's top on both outputs).
constexpr FaceItem kFace[] = {
    Pdf(FaceText(0.04f, 0.40f, "Do Not Staple", 6)),
    Paper(FaceText(0.04f, 0.40f, "Do Not Staple", 7)),
    Pdf(FaceText(0.04f, 1.30f, "6969", 8)),
    Paper(FaceText(0.04f, 1.30f, "6969", 11)),
    FaceBox(0.22f, 0.40f, 0.88f, 1.65f),
    FaceText(0.45f, 0.43f, "Form"),
    FaceBold(0.31f, 0.75f, "1096", 17),
    FaceText(0.64f, 0.43f, "Department of the Treasury"),
    FaceText(0.74f, 0.43f, "Internal Revenue Service"),
    // Title and year
    Pdf(FaceBox(0.22f, 1.65f, 0.88f, 6.94f)),
    Paper(FaceBox(0.22f, 1.65f, 0.88f, 6.69f)),
    Pdf(FaceBold(0.32f, 3.85f, kTitle1, 13, Center)),
    Pdf(FaceBold(0.55f, 3.85f, kTitle2, 13, Center)),
    Paper(FaceBold(0.32f, 4.17f, kTitle1, 13, Center)),
    Paper(FaceBold(0.55f, 4.17f, kTitle2, 13, Center)),
    Pdf(FaceBox(0.22f, 6.94f, 0.88f, 7.97f)),
    Paper(FaceBox(0.22f, 6.69f, 0.88f, 7.70f)),
    Pdf(FaceText(0.25f, 7.44f, kOmb, 7, Regular, Center)),
    Paper(FaceText(0.25f, 7.195f, kOmb, 7, Regular, Center)),
    Pdf(FaceBold(0.47f, 7.44f, "{year}", 22, Center)),
    Paper(FaceBold(0.47f, 7.195f, "{year}", 22, Center)),
    Pdf(FaceLine(0.38f, 6.94f, 0.38f, 7.97f)),
    Paper(FaceLine(0.38f, 6.69f, 0.38f, 7.70f)),
    Pdf(FaceLine(0.22f, 7.97f, 2.93f, 7.97f)),
    Paper(FaceLine(0.22f, 7.70f, 2.93f, 7.70f)),
    // Filer and contact boxes
    Pdf(FaceBox(kPdfFiler)),
    Paper(FaceBox(kPaperFiler)),
    Pdf(FaceBox(kPdfContact)),
    Pdf(FaceText(2.26f, 0.45f, kContact)),
    Pdf(FaceBox(kPdfPhone)),
    Pdf(FaceText(2.26f, 3.35f, kPhone)),
    Pdf(FaceBox(kPdfEmail)),
    Pdf(FaceText(2.59f, 0.45f, kEmail)),
    Pdf(FaceBox(kPdfFax)),
    Pdf(FaceText(2.59f, 3.35f, kFax)),
    Paper(FaceBox(kPaperContact)),
    Paper(FaceText(2.29f, 0.45f, kContact)),
    Paper(FaceBox(kPaperPhone)),
    Paper(FaceText(2.29f, 3.25f, kPhone)),
    Paper(FaceBox(kPaperEmail)),
    Paper(FaceText(2.62f, 0.45f, kEmail)),
    Paper(FaceBox(kPaperFax)),
    Paper(FaceText(2.62f, 3.25f, kFax)),
    Pdf(FaceBold(2.14f, 5.77f, kOfficialUse, 12)),
    // Clear of the cells below it, whose sides reach a little above their top outline.
    Paper(FaceBold(2.10f, 5.57f, kOfficialUse, 12)),
    Pdf(FaceLine(2.72f, 5.74f, 2.72f, 5.94f, 2)),
    // Boxes 1 to 5
    Pdf(FaceBox(kPdfBox1)),
    Pdf(FaceBold(2.91f, 0.43f, "1")),
    Pdf(FaceText(2.91f, 0.50f, kBox1)),
    Pdf(FaceBox(kPdfBox2)),
    Pdf(FaceBold(2.91f, 1.90f, "2")),
    Pdf(FaceText(2.91f, 1.99f, kBox2)),
    Pdf(FaceBox(kPdfBox3)),
    Pdf(FaceBold(2.91f, 3.35f, "3")),
    Pdf(FaceText(2.91f, 3.44f, kBox3)),
    Pdf(FaceBox(kPdfBox4)),
    Pdf(FaceBold(2.91f, 4.60f, "4")),
    Pdf(FaceText(2.91f, 4.69f, kBox4)),
    Pdf(FaceText(3.06f, 4.58f, "$", 9)),
    Pdf(FaceBox(kPdfBox5)),
    Pdf(FaceBold(2.91f, 6.00f, "5")),
    Pdf(FaceText(2.91f, 6.07f, kBox5)),
    Pdf(FaceText(3.06f, 6.00f, "$", 9)),
    Paper(FaceBox(kPaperBox1)),
    Paper(FaceBold(2.94f, 0.43f, "1")),
    // 6 points: at 7 the caption is wider than its box.
    Paper(FaceText(2.94f, 0.50f, kBox1, 6)),
    Paper(FaceBox(kPaperBox2)),
    Paper(FaceBold(2.94f, 1.85f, "2")),
    Paper(FaceText(2.94f, 1.94f, kBox2)),
    Paper(FaceBox(kPaperBox3)),
    Paper(FaceBold(2.94f, 3.25f, "3")),
    Paper(FaceText(2.94f, 3.34f, kBox3)),
    Paper(FaceBox(kPaperBox4)),
    Paper(FaceBold(2.94f, 4.40f, "4")),
    Paper(FaceText(2.94f, 4.49f, kBox4)),
    Paper(FaceText(3.09f, 4.38f, "$", 9)),
    Paper(FaceBox(kPaperBox5)),
    Paper(FaceBold(2.94f, 5.78f, "5")),
    Paper(FaceText(2.94f, 5.85f, kBox5)),
    Paper(FaceText(3.09f, 5.78f, "$", 9)),
    // Box 6 (its form boxes follow the table below)
    Pdf(FaceBox(3.22f, 0.40f, 3.40f, 4.55f)),
    Pdf(FaceBold(3.25f, 0.45f, "6")),
    Pdf(FaceText(3.25f, 0.55f, kBox6)),
    Pdf(FaceShaded(3.22f, 4.55f, 3.40f, 7.97f)),
    Pdf(FaceBox(4.72f, 0.84f, 5.38f, 7.97f)),
    Paper(FaceBox(3.25f, 0.40f, 3.43f, 4.35f)),
    Paper(FaceBold(3.27f, 0.45f, "6")),
    Paper(FaceText(3.27f, 0.55f, kBox6)),
    Paper(FaceShaded(3.25f, 4.35f, 3.43f, 7.70f)),
    Paper(FaceBox(4.73f, 0.83f, 5.38f, 7.70f)),
    // Signature area
    FaceBold(5.43f, 0.40f, "Return this entire page to the Internal Revenue Service. Photocopies are not acceptable.", 11),
    FaceBold(5.63f, 0.40f, "Send this form, with the copies of the form checked in box 6, to the IRS in a flat mailer (not folded).", 11),
    Pdf(FaceLine(5.84f, 0.40f, 5.84f, 7.90f)),
    Paper(FaceLine(5.83f, 0.40f, 5.83f, 7.70f)),
    FaceText(5.87f, 0.40f, "Under penalties of perjury, I declare that I have examined this return and accompanying documents, and, to the best of my knowledge and belief, they are true, correct,", 6.5f),
    FaceText(5.99f, 0.40f, "and complete.", 6.5f),
    FaceBold(6.37f, 0.40f, "Signature", 8),
    FaceBold(6.37f, 4.20f, "Title", 8),
    FaceBold(6.37f, 6.20f, "Date", 8),
    Pdf(FaceLine(6.52f, 0.40f, 6.52f, 7.90f)),
    Paper(FaceLine(6.60f, 0.40f, 6.60f, 7.70f)),
    // Footer, its ink a quarter inch clear of the sheet's bottom, where printers print nothing.
    Pdf(FaceLine(10.05f, 0.40f, 10.05f, 8.05f)),
    Pdf(FaceBold(10.12f, 0.40f, kNotice1, 8.5f)),
    Pdf(FaceBold(10.24f, 0.40f, kNotice2, 8.5f)),
    Pdf(FaceText(10.10f, 5.45f, kCatalog, 9.5f)),
    Pdf(FaceText(10.12f, 7.04f, "Form", 7.5f)),
    Pdf(FaceBold(10.10f, 7.32f, "1096", 9.5f)),
    Pdf(FaceText(10.12f, 7.66f, "({year})", 7.5f)),
    // The printed page's instructions run nearly to the footer: its notice, a size smaller, ends
    // a quarter inch above the sheet's bottom.
    Paper(FaceLine(10.16f, 0.40f, 10.16f, 7.80f)),
    Paper(FaceBold(10.18f, 0.40f, kNotice1, 7)),
    Paper(FaceBold(10.28f, 0.40f, kNotice2, 7)),
    Paper(FaceText(10.18f, 5.25f, kCatalog, 8)),
    Paper(FaceText(10.19f, 6.75f, "Form", 8)),
    Paper(FaceBold(10.18f, 7.06f, "1096", 9)),
    Paper(FaceText(10.18f, 7.38f, "({year})", 8)),
};

// Box 6: three rows of boxes, each with its form, the IRS's form code and a check square.
struct TypeBox {
    Form1096TypeBox box;
    // PDF: edges, label and code centres, code below the row top, square left, and the "X" of
    // a filer's page from the left offset.
    float left, right, labelCenter, codeCenter, codeStep, squareLeft, pdfMark;
    // Paper: square from the box's left edge, code below the row top, and the "X" of the
    // view's page and of a filer's page from the left offset.
    float squareStep, paperCodeStep, viewMark, filerMark;
};

constexpr TypeBox kTypeBoxes[f::kTypeBoxCount] = {
    {{"W-2G", "32"}, 0.40f, 0.84f, 0.61f, 0.61f, 0.15f, 0.54f, -0.11f, 0.14f, 0.15f, -0.09f, -0.09f},
    {{"1097-BTC", "50"}, 0.84f, 1.28f, 1.06f, 1.06f, 0.15f, 0.98f, 0.33f, 0.14f, 0.15f, 0.33f, 0.35f},
    {{"1098", "81"}, 1.28f, 1.73f, 1.49f, 1.49f, 0.15f, 1.42f, 0.77f, 0.14f, 0.15f, 0.78f, 0.79f},
    {{"1098-C", "78"}, 1.73f, 2.17f, 1.94f, 1.94f, 0.15f, 1.87f, 1.21f, 0.15f, 0.15f, 1.20f, 1.20f},
    {{"1098-E", "84"}, 2.17f, 2.62f, 2.38f, 2.38f, 0.15f, 2.32f, 1.66f, 0.15f, 0.15f, 1.63f, 1.63f},
    {{"1098-F", "03"}, 2.62f, 3.07f, 2.83f, 2.83f, 0.15f, 2.76f, 2.09f, 0.15f, 0.15f, 2.05f, 2.04f},
    {{"1098-Q", "74"}, 3.07f, 3.51f, 3.28f, 3.28f, 0.15f, 3.21f, 2.54f, 0.15f, 0.15f, 2.49f, 2.49f},
    {{"1098-T", "83"}, 3.51f, 3.95f, 3.72f, 3.72f, 0.15f, 3.65f, 2.99f, 0.14f, 0.15f, 2.90f, 2.90f},
    {{"1099-A", "80"}, 3.95f, 4.40f, 4.16f, 4.16f, 0.15f, 4.09f, 3.43f, 0.14f, 0.15f, 3.34f, 3.35f},
    {{"1099-B", "79"}, 4.40f, 4.84f, 4.61f, 4.61f, 0.15f, 4.54f, 3.87f, 0.14f, 0.15f, 3.77f, 3.77f},
    {{"1099-C", "85"}, 4.84f, 5.29f, 5.05f, 5.05f, 0.15f, 4.98f, 4.32f, 0.15f, 0.15f, 4.20f, 4.22f},
    {{"1099-CAP", "73"}, 5.29f, 5.73f, 5.50f, 5.50f, 0.15f, 5.43f, 4.76f, 0.14f, 0.15f, 4.60f, 4.60f},
    {{"1099-DA", "7A"}, 5.73f, 6.18f, 5.94f, 5.94f, 0.15f, 5.87f, 5.22f, 0.15f, 0.15f, 5.03f, 5.03f},
    {{"1099-DIV", "91"}, 6.18f, 6.63f, 6.39f, 6.39f, 0.15f, 6.32f, 5.66f, 0.15f, 0.15f, 5.47f, 5.46f},
    {{"1099-G", "86"}, 6.63f, 7.07f, 6.84f, 6.84f, 0.15f, 6.77f, 6.11f, 0.15f, 0.15f, 5.90f, 5.90f},
    {{"1099-INT", "92"}, 7.07f, 7.52f, 7.28f, 7.28f, 0.15f, 7.21f, 6.54f, 0.15f, 0.15f, 6.35f, 6.35f},
    {{"1099-K", "10"}, 7.52f, 7.97f, 7.73f, 7.72f, 0.15f, 7.66f, 6.99f, 0.15f, 0.15f, 6.74f, 6.74f},
    {{"1099-LS", "16"}, 0.40f, 0.84f, 0.60f, 0.60f, 0.15f, 0.54f, -0.11f, 0.14f, 0.15f, -0.09f, -0.09f},
    {{"1099-LTC", "93"}, 0.84f, 1.28f, 1.05f, 1.05f, 0.15f, 0.98f, 0.33f, 0.14f, 0.15f, 0.33f, 0.35f},
    {{"1099-MISC", "95"}, 1.28f, 1.73f, 1.50f, 1.50f, 0.15f, 1.42f, 0.77f, 0.14f, 0.15f, 0.78f, 0.79f},
    {{"1099-NEC", "71"}, 1.73f, 2.17f, 1.94f, 1.93f, 0.15f, 1.87f, 1.21f, 0.15f, 0.15f, 1.20f, 1.20f},
    {{"1099-OID", "96"}, 2.17f, 2.62f, 2.38f, 2.38f, 0.15f, 2.31f, 1.66f, 0.15f, 0.15f, 1.63f, 1.63f},
    {{"1099-PATR", "97"}, 2.62f, 3.07f, 2.83f, 2.83f, 0.15f, 2.76f, 2.09f, 0.15f, 0.15f, 2.05f, 2.04f},
    {{"1099-Q", "31"}, 3.07f, 3.51f, 3.28f, 3.28f, 0.15f, 3.21f, 2.54f, 0.14f, 0.15f, 2.49f, 2.49f},
    {{"1099-QA", "1A"}, 3.51f, 3.95f, 3.72f, 3.72f, 0.15f, 3.65f, 2.99f, 0.14f, 0.15f, 2.90f, 2.90f},
    {{"1099-R", "98"}, 3.95f, 4.40f, 4.16f, 4.16f, 0.15f, 4.09f, 3.43f, 0.14f, 0.15f, 3.34f, 3.35f},
    {{"1099-S", "75"}, 4.40f, 4.84f, 4.61f, 4.61f, 0.15f, 4.54f, 3.87f, 0.14f, 0.15f, 3.77f, 3.77f},
    {{"1099-SA", "94"}, 4.84f, 5.29f, 5.05f, 5.05f, 0.15f, 4.98f, 4.32f, 0.15f, 0.15f, 4.20f, 4.22f},
    {{"1099-SB", "43"}, 5.29f, 5.73f, 5.50f, 5.50f, 0.15f, 5.43f, 4.76f, 0.14f, 0.14f, 4.60f, 4.60f},
    {{"3921", "25"}, 5.73f, 6.18f, 5.94f, 5.94f, 0.14f, 5.87f, 5.22f, 0.15f, 0.15f, 5.03f, 5.03f},
    {{"3922", "26"}, 6.18f, 6.63f, 6.39f, 6.39f, 0.15f, 6.32f, 5.66f, 0.15f, 0.15f, 5.47f, 5.46f},
    {{"5498", "28"}, 6.63f, 7.07f, 6.84f, 6.84f, 0.15f, 6.77f, 6.11f, 0.15f, 0.15f, 5.90f, 5.90f},
    {{"5498-ESA", "72"}, 7.07f, 7.52f, 7.28f, 7.28f, 0.15f, 7.21f, 6.54f, 0.15f, 0.15f, 6.35f, 6.35f},
    {{"5498-QA", "2A"}, 7.52f, 7.97f, 7.73f, 7.73f, 0.15f, 7.66f, 6.99f, 0.15f, 0.15f, 6.74f, 6.74f},
    {{"5498-SA", "27"}, 0.40f, 0.84f, 0.61f, 0.61f, 0.15f, 0.54f, -0.11f, 0.14f, 0.15f, -0.09f, -0.09f},
};

constexpr float kPaperColumnEdges[18] = {0.40f, 0.83f, 1.27f, 1.70f, 2.12f, 2.55f, 2.97f, 3.40f, 3.83f,
                                         4.25f, 4.68f, 5.11f, 5.54f, 5.97f, 6.40f, 6.83f, 7.25f, 7.70f};
constexpr float kPdfRowTops[3] = {3.40f, 4.06f, 4.72f};
constexpr float kPaperRowTops[3] = {3.43f, 4.08f, 4.73f};
// The "X" below the summary top, by row.
constexpr float kPdfMarkRows[3] = {1.41f, 2.07f, 2.73f};
constexpr float kPaperMarkRows[3] = {1.43f, 2.08f, 2.75f};

// The official-use area: nine outlined cells and, on paper, one underline.
constexpr float kCornerMarkLefts[] = {5.55f, 5.94f, 6.14f, 6.34f, 6.54f, 6.74f, 6.94f, 7.34f, 7.54f};
constexpr float kCheckFrameLefts[] = {5.35f, 5.74f, 5.94f, 6.14f, 6.34f, 6.54f, 6.74f, 7.14f, 7.34f};

// Bold outlines of 1-point lines side by side (PDF) and of rules as thick (paper).
constexpr FaceItem kCornerMark[] = {
    FaceLine(0.01f, 0, 0.01f, 0.20f), FaceLine(0, 0, 0, 0.20f),
    FaceLine(-0.01f, 0, -0.01f, 0.20f), FaceLine(-0.02f, 0, -0.02f, 0.20f),
    FaceLine(0.32f, 0, 0.32f, 0.20f), FaceLine(0.33f, 0, 0.33f, 0.20f),
    FaceLine(0.34f, 0, 0.34f, 0.20f), FaceLine(0.35f, 0, 0.35f, 0.20f),
    FaceLine(0, -0.01f, 0.34f, -0.01f), FaceLine(0, 0, 0.34f, 0),
    FaceLine(0, 0.01f, 0.34f, 0.01f), FaceLine(0, 0.02f, 0.34f, 0.02f),
    FaceLine(0, 0.18f, 0.34f, 0.18f), FaceLine(0, 0.19f, 0.34f, 0.19f),
    FaceLine(0, 0.20f, 0.34f, 0.20f), FaceLine(0, 0.21f, 0.34f, 0.21f),
};
constexpr float kCellRule = 2.7f;
constexpr FaceItem kCheckFrame[] = {
    FaceBox(0, 0, 0, 0.20f, kCellRule), FaceBox(0.34f, 0, 0.34f, 0.20f, kCellRule),
    FaceBox(0, 0, 0.34f, 0, kCellRule), FaceBox(0, 0.20f, 0.34f, 0.20f, kCellRule),
};
constexpr FaceItem kCheckLine[] = {FaceLine(0.34f, 0, 0.34f, 0.19f, kCellRule)};

// The IRS's instructions printed on the form, from the block's origin ("Instructions").
constexpr InstructionLine kInstructions[] = {
    {0.20f, 0.40f, true, "Future developments."},
    {0.20f, 1.65f, false, "For the latest information about developments"},
    {0.32f, 0.40f, false, "related to Form 1096, such as legislation enacted after it was published,"},
    {0.44f, 0.40f, false, "go to www.irs.gov/Form1096."},
    {0.63f, 0.40f, true, "Caution."},
    {0.63f, 0.90f, false, "You may be required to electronically file (e-file) information"},
    {0.75f, 0.40f, false, "returns as the e-file threshold is 10 (calculated by aggregating all"},
    {0.87f, 0.40f, false, "information returns), effective for information returns required to be"},
    {0.99f, 0.40f, false, "filed on or after January 1, 2024. Go to www.irs.gov/InfoReturn for e-file"},
    {1.11f, 0.40f, false, "options. Also, see part F in the current General Instructions for Certain"},
    {1.23f, 0.40f, false, "Information Returns."},
    {1.42f, 0.40f, true, "Purpose of form."},
    {1.42f, 1.40f, false, "Use this form to transmit paper Forms 1097, 1098,"},
    {1.54f, 0.40f, false, "1099, 3921, 3922, 5498, and W-2G to the IRS."},
    {1.73f, 0.40f, true, "Who must file."},
    {1.73f, 1.23f, false, "Any person or entity who files any form checked in box 6"},
    {1.85f, 0.40f, false, "above must file Form 1096 to transmit those forms to the IRS."},
    {2.04f, 0.40f, true, "Caution."},
    {2.04f, 0.90f, false, "Do not use Form 1096 to transmit returns electronically."},
    {2.16f, 0.40f, false, "Information returns filed electronically are not sent with Form 1096."},
    {2.28f, 0.40f, false, "For electronic filing, see part F in the current General Instructions for"},
    {2.40f, 0.40f, false, "Certain Information Returns and Pub. 1220, Specifications for Electronic"},
    {2.52f, 0.40f, false, "Filing of Forms 1097, 1098, 1099, 3921, 3922, 5498, and W-2G."},
    {2.71f, 0.50f, false, "Enter the filer’s name, address (including room, suite, or other unit"},
    {2.83f, 0.40f, false, "number), and TIN in the spaces provided on the form. The name,"},
    {2.95f, 0.40f, false, "address, and TIN of the filer must be the same as those you enter in the"},
    {3.07f, 0.40f, false, "upper left area of Form 1097, 1098, 1099, 3921, 3922, 5498, or W-2G."},
    {0.15f, 4.35f, true, "When to file."},
    {0.15f, 5.10f, false, "If any date shown falls on a Saturday, Sunday, or"},
    {0.27f, 4.35f, false, "legal holiday in the District of Columbia or where the return is to be"},
    {0.39f, 4.35f, false, "filed, the due date is the next business day. File Form 1096 in the"},
    {0.51f, 4.35f, false, "calendar year following the year for which the information is being"},
    {0.63f, 4.35f, false, "reported, as follows."},
    {0.82f, 4.45f, false, "With Forms 1097, 1098, 1099, 3921, 3922, or W-2G, file by"},
    {0.94f, 4.45f, false, "February 28.*"},
    {1.13f, 4.45f, false, "With Form 1099 - NEC, file by January 31."},
    {1.32f, 4.45f, false, "With Forms 5498, file by May 31."},
    {1.51f, 4.35f, false, "* Leap years do not impact the due date. See Announcement 91-179,"},
    {1.63f, 4.35f, false, "1991-49 I.R.B. 78, for more information."},
};
constexpr float kBulletTops[] = {0.82f, 1.13f, 1.32f};

// The values of a filer's page, each in its box on the face.
constexpr FillItem kFilerPaper[] = {
    OnlyOn(FaceMedia::Paper,
           InBox({FillItem::Value, 0.10f, 0.20f, {f::kFilerName}}, kPaperFiler)),
    OnlyOn(FaceMedia::Paper,
           InBox({FillItem::Value, 0.55f, 0.20f, {f::kFilerStreet}}, kPaperFiler)),
    OnlyOn(FaceMedia::Paper, InBox({FillItem::CityLineAsShown, 1.00f, 0.20f,
                                    {f::kFilerCity, f::kFilerState, f::kFilerZip}},
                                   kPaperFiler)),
};
constexpr FillItem kFiler[] = {
    OnlyOn(FaceMedia::Pdf, InBox({FillItem::AddressLinesAsShown, 0.10f, 0.20f,
                                  {f::kFilerName, f::kFilerStreet, f::kFilerCity, f::kFilerState,
                                   f::kFilerZip}},
                                 kPdfFiler)),
    kFilerPaper[0], kFilerPaper[1], kFilerPaper[2],
};
// clang-format on

constexpr FillItem Boxed(int field, float top, float left, FaceRect box,
                         FaceMedia media = FaceMedia::Both) {
    return OnlyOn(media, InBox({FillItem::Value, top, left, {field}}, box));
}

constexpr FaceMedia kPdf = FaceMedia::Pdf;
constexpr FaceMedia kPaper = FaceMedia::Paper;

constexpr FillItem kSignature[] = {
    Boxed(f::kTitle, 0.76f, 4.35f, kPdfTitle, kPdf),
    Boxed(f::kTitle, 0.76f, 4.35f, kPaperTitle, kPaper),
    Boxed(f::kDate, 0.76f, 6.05f, kPdfDate, kPdf),
    Boxed(f::kDate, 0.76f, 6.05f, kPaperDate, kPaper),
};
// The Form 1096 view's own page prints on paper only.
constexpr FillItem kViewSignature[] = {
    Boxed(f::kTitle, 0.81f, 3.95f, kPaperTitle),
    Boxed(f::kDate, 0.81f, 6.00f, kPaperDate),
};

constexpr FillItem kFilerSummary[] = {
    Boxed(f::kContactName, 0, 0, kPdfContact, kPdf),
    Boxed(f::kContactName, 0, 0, kPaperContact, kPaper),
    Boxed(f::kPhone, 0, 2.85f, kPdfPhone, kPdf),
    Boxed(f::kPhone, 0, 2.85f, kPaperPhone, kPaper),
    Boxed(f::kEmail, 0.33f, 0, kPdfEmail, kPdf),
    Boxed(f::kEmail, 0.33f, 0, kPaperEmail, kPaper),
    Boxed(f::kFax, 0.33f, 2.85f, kPdfFax, kPdf),
    Boxed(f::kFax, 0.33f, 2.85f, kPaperFax, kPaper),
    Boxed(f::kEin, 0.66f, 0.05f, kPdfBox1, kPdf),
    Boxed(f::kSsn, 0.66f, 1.45f, kPdfBox2, kPdf),
    Boxed(f::kFormCount, 0.66f, 3.10f, kPdfBox3, kPdf),
    Boxed(f::kWithheld, 0.66f, 4.05f, kPdfBox4, kPdf),
    Boxed(f::kTotalReported, 0.66f, 5.49f, kPdfBox5, kPdf),
    Boxed(f::kEin, 0.67f, 0.05f, kPaperBox1, kPaper),
    Boxed(f::kSsn, 0.67f, 1.45f, kPaperBox2, kPaper),
    Boxed(f::kFormCount, 0.67f, 3.15f, kPaperBox3, kPaper),
    Boxed(f::kWithheld, 0.67f, 4.10f, kPaperBox4, kPaper),
    Boxed(f::kTotalReported, 0.67f, 5.50f, kPaperBox5, kPaper),
};
constexpr FillItem kViewSummary[] = {
    Boxed(f::kContactName, 0.01f, 0, kPaperContact),
    Boxed(f::kPhone, 0.01f, 2.70f, kPaperPhone),
    Boxed(f::kEmail, 0.35f, 0, kPaperEmail),
    Boxed(f::kFax, 0.35f, 2.70f, kPaperFax),
    Boxed(f::kEin, 0.68f, 0, kPaperBox1),
    Boxed(f::kSsn, 0.68f, 1.35f, kPaperBox2),
    Boxed(f::kFormCount, 0.68f, 2.90f, kPaperBox3),
    Boxed(f::kWithheld, 0.68f, 4.00f, kPaperBox4),
    Boxed(f::kTotalReported, 0.68f, 5.40f, kPaperBox5),
};

int RowOf(int box) {
    return box < 17 ? 0 : box < 34 ? 1 : 2;
}

std::vector<FaceItem> BuildFace() {
    std::vector<FaceItem> items(std::begin(kFace), std::end(kFace));
    for (float left : kCornerMarkLefts)
        for (FaceItem line : kCornerMark) {
            line.top += 2.38f;
            line.bottom += 2.38f;
            line.left += left;
            line.right += left;
            items.push_back(Pdf(line));
        }
    for (float left : kCheckFrameLefts)
        for (FaceItem edge : kCheckFrame) {
            edge.top += 2.41f;
            edge.bottom += 2.41f;
            edge.left += left;
            edge.right += left;
            items.push_back(Paper(edge));
        }
    items.push_back(Paper(FaceLine(2.75f, 5.54f, 2.75f, 5.73f, kCellRule)));
    for (int k = 0; k < f::kTypeBoxCount; ++k) {
        const TypeBox& b = kTypeBoxes[k];
        const int row = RowOf(k);
        const float pdf = kPdfRowTops[row];
        // The longest names ("1099-PATR") a point smaller, to keep inside their boxes.
        const float labelSize = std::strlen(b.box.formName) > 8 ? 5 : 6;
        items.push_back(Pdf(FaceBox(pdf, b.left, pdf + 0.66f, b.right)));
        items.push_back(Pdf(FaceText(pdf + 0.05f, b.labelCenter, b.box.formName, labelSize,
                                     Regular, Center)));
        items.push_back(Pdf(FaceText(pdf + b.codeStep, b.codeCenter, b.box.code, 6, Regular, Center)));
        items.push_back(Pdf(FaceCheckBox(pdf + 0.40f, b.squareLeft, 0.16f)));
        const float paper = kPaperRowTops[row];
        const float left = kPaperColumnEdges[k % 17];
        const float right = kPaperColumnEdges[k % 17 + 1];
        const float center = (left + right) / 2;
        items.push_back(Paper(FaceBox(paper, left, paper + 0.65f, right)));
        items.push_back(Paper(FaceText(paper + 0.05f, center, b.box.formName, labelSize, Regular, Center)));
        items.push_back(Paper(FaceText(paper + b.paperCodeStep, center, b.box.code, 6, Regular, Center)));
        items.push_back(Paper(FaceCheckBox(paper + 0.40f, left + b.squareStep, 12 / 72.0f)));
    }
    return items;
}

// The "X" of every box, from the summary top; on the PDF centred in its square.
constexpr float kPdfMarkInset = 0.05f;
std::vector<FillItem> BuildMarks(bool viewPage) {
    std::vector<FillItem> marks;
    for (int k = 0; k < f::kTypeBoxCount; ++k) {
        const TypeBox& b = kTypeBoxes[k];
        const int row = RowOf(k);
        const int field = f::kFirstRowBoxes + k;
        if (!viewPage)
            marks.push_back(OnlyOn(FaceMedia::Pdf, {FillItem::Check, kPdfMarkRows[row],
                                                    b.pdfMark + kPdfMarkInset, {field}}));
        marks.push_back(OnlyOn(viewPage ? FaceMedia::Both : FaceMedia::Paper,
                               {FillItem::Check, kPaperMarkRows[row],
                                viewPage ? b.viewMark : b.filerMark, {field}}));
    }
    return marks;
}

std::vector<FillItem> Joined(std::span<const FillItem> first, const std::vector<FillItem>& rest) {
    std::vector<FillItem> all(first.begin(), first.end());
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

} // namespace

const Form1096Face& Face1096() {
    static const std::vector<FaceItem> items = BuildFace();
    static const std::vector<FillItem> filerSummary = Joined(kFilerSummary, BuildMarks(false));
    static const std::vector<FillItem> viewSummary = Joined(kViewSummary, BuildMarks(true));
    static const Form1096Face face{
        {
            items,
            {},
            {"Instructions", 0, 0.40f, 12, 8.5f, kInstructions, 4.35f, kBulletTops},
            {.instructionsTop = 6.65f},
            {.instructionsTop = 6.95f, .instructionsSize = 8},
        },
        {kFiler, filerSummary, kSignature},
        {kFilerPaper, viewSummary, kViewSignature},
    };
    return face;
}

const FormFace& Form1096CornerMark() {
    static const FormFace face{kCornerMark};
    return face;
}
const FormFace& Form1096CheckFrame() {
    static const FormFace face{kCheckFrame};
    return face;
}
const FormFace& Form1096CheckLine() {
    static const FormFace face{kCheckLine};
    return face;
}

std::span<const Form1096TypeBox> Form1096TypeBoxes() {
    static const std::vector<Form1096TypeBox> boxes = [] {
        std::vector<Form1096TypeBox> all;
        for (const TypeBox& b : kTypeBoxes)
            all.push_back(b.box);
        return all;
    }();
    return boxes;
}

int Form1096TypeBoxOf(std::string_view formName) {
    if (formName.empty())
        return -1;
    // A form of the program finds its box by its code; another form by the name in the box.
    if (const FormDefinition* def = FindFormDefinition(formName))
        formName = def->info.code1096;
    for (int k = 0; k < f::kTypeBoxCount; ++k)
        if (formName == kTypeBoxes[k].box.code || formName == kTypeBoxes[k].box.formName)
            return k;
    return -1;
}

const FormFace& Face1096Form() {
    return Face1096().face;
}
