// Face texts and values of Copy B PDFs where a reader looks for them, read back with poppler:
// captions in the IRS's words and inside their boxes, check squares level with their labels,
// legends clear of heavy rules, and prices per share with the decimals they were stored with.
#include "pdf/PdfFormFrame.h"
#include "pdf/PdfGenerator.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceBoxes.h"
#include "formdefs/face/FaceTypes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using pdf_test::PdfPages;

class CopyFaces : public ::testing::Test {
protected:
    // The Copy B PDF of one record whose fields are empty but for `cells`, at the form's
    // default offsets.
    PdfPages Make(const char* form, const std::map<int, std::string>& cells) {
        const PdfFormLayout& layout = *FindPdfFormLayout(form);
        m_layout = &layout;
        RecordRow row(static_cast<size_t>(FindFormDefinition(form)->info.fieldsPerRecord));
        for (const auto& [field, text] : cells)
            row[static_cast<size_t>(field)] = text;
        m_doc.Store(layout.form, {row});
        const std::vector<double> offsets = face_test::DefaultOffsets(layout.form);
        PdfJob job;
        job.outputPath = platform::JoinPath(
            testing_support::NewTempFolder(QStringLiteral("copy-faces")), QStringLiteral("b.pdf"));
        job.form = layout.form;
        job.copy = PrintCopy::B;
        job.taxYear = "2025";
        job.entries = "1";
        job.pageCount = 1;
        job.leftOffset = offsets.at(0);
        job.topOffset1 = offsets.at(1);
        PdfGenerator generator(job);
        EXPECT_TRUE(generator.GeneratePdfFiles()) << generator.ErrorText().toStdString();
        pdf_test::SaveArtifacts(job.outputPath, QString::fromLatin1(form) +
                                                    QStringLiteral("-copy-faces"));
        return pdf_test::ReadPdf(job.outputPath);
    }
    // A rectangle of the face on the page.
    ::testing::AssertionResult InFaceBox(const PdfPages& pdf, const std::string& text,
                                         FaceRect box) const {
        const float top = m_layout->faceTop;
        const float left = m_layout->face().pdf.faceLeft;
        return pdf_test::SitsInBox(pdf, 0, text, top + box.top, left + box.left,
                                   top + box.bottom, left + box.right);
    }

    pdf_test::DocumentFixture m_doc;
    const PdfFormLayout* m_layout = nullptr;
};

TEST_F(CopyFaces, CaptionsSayTheIrsWordsInsideTheirBoxes) {
    struct Case {
        const char* form;
        const char* text;
        FaceRect box; // the face's rectangle holding it, less a hair for its rules
    };
    const Case cases[] = {
        // 1099-K box 3 counts payment transactions (Rev. March 2024).
        {"K", "Number of payment", {1.73f, 3.85f, 2.13f, 5.23f}},
        {"3922", "Exercise price paid per share", {1.72f, 3.66f, 2.05f, 5.04f}},
        {"W-2G", "State/Payer's state", {2.50f, 3.71f, 3.00f, 5.19f}},
        {"W-2G", "identification no.", {2.50f, 3.71f, 3.00f, 5.19f}},
        // W-2G (Rev. December 2023): the payer's TIN and telephone, the winner's name, street
        // and city each in a box of its own, boxes 11 and 12.
        {"W-2G", "PAYER'S TIN", {1.37f, 0.41f, 2.00f, 2.24f}},
        {"W-2G", "PAYER'S telephone no.", {1.37f, 2.26f, 2.00f, 3.69f}},
        {"W-2G", "WINNER'S name", {2.00f, 0.41f, 2.50f, 3.69f}},
        {"W-2G", "Street address (including apt. no.)", {2.50f, 0.41f, 3.00f, 3.69f}},
        {"W-2G", "City or town, state or province, country, and ZIP or foreign",
         {3.00f, 0.41f, 3.50f, 3.69f}},
        {"W-2G", "First identification no.", {2.00f, 3.71f, 2.50f, 5.19f}},
        {"W-2G", "Second identification no.", {2.00f, 5.21f, 2.50f, 6.69f}},
        // The recipient's rows of 1099-DIV and 1099-INT (Rev. January 2024) and 1099-MISC
        // (Rev. April 2025).
        {"DIV", "RECIPIENT'S name", {2.30f, 0.43f, 2.93f, 3.81f}},
        {"DIV", "Street address (including apt. no.)", {2.93f, 0.43f, 3.37f, 3.81f}},
        {"DIV", "City or town, state or province, country, and ZIP or foreign postal code",
         {3.37f, 0.43f, 3.81f, 3.81f}},
        {"INT", "RECIPIENT'S name", {2.15f, 0.43f, 2.78f, 3.65f}},
        {"INT", "Street address (including apt. no.)", {2.78f, 0.43f, 3.22f, 3.65f}},
        {"INT", "City or town, state or province, country, and ZIP or foreign postal code",
         {3.22f, 0.43f, 3.65f, 3.65f}},
        {"MISC", "RECIPIENT'S name", {2.21f, 0.43f, 2.84f, 3.81f}},
        {"MISC", "Street address (including apt. no.)", {2.84f, 0.43f, 3.28f, 3.81f}},
        {"MISC", "City or town, state or province, country, and ZIP or foreign postal code",
         {3.28f, 0.43f, 3.71f, 3.81f}},
        // 1099-NEC (Rev. April 2025), 1099-R and 1098-E (2025) and 1099-SA (Rev. November
        // 2019): the recipient's or borrower's name, street and city line in rows of their own.
        {"NEC", "RECIPIENT'S name", {1.55f, 0.26f, 2.00f, 3.64f}},
        {"NEC", "Street address (including apt. no.)", {2.00f, 0.26f, 2.355f, 3.64f}},
        {"NEC", "City or town, state or province, country, and ZIP or foreign postal code",
         {2.355f, 0.26f, 2.71f, 3.64f}},
        {"R", "RECIPIENT'S name", {2.24f, 0.43f, 2.79f, 3.81f}},
        {"R", "Street address (including apt. no.)", {2.79f, 0.43f, 3.27f, 3.81f}},
        {"R", "City or town, state or province, country, and ZIP or foreign postal code",
         {3.27f, 0.43f, 3.75f, 3.81f}},
        {"1098-E", "BORROWER'S name", {1.57f, 0.53f, 2.05f, 3.91f}},
        {"1098-E", "Street address (including apt. no.)", {2.05f, 0.53f, 2.40f, 3.91f}},
        {"1098-E", "City or town, state or province, country, and ZIP or foreign postal code",
         {2.40f, 0.53f, 2.74f, 3.91f}},
        {"SA", "RECIPIENT'S name", {1.50f, 0.41f, 1.90f, 3.79f}},
        {"SA", "Street address (including apt. no.)", {1.90f, 0.41f, 2.27f, 3.79f}},
        {"SA", "City or town, state or province, country, and ZIP or foreign postal code",
         {2.27f, 0.41f, 2.63f, 3.79f}},
        // Copy B's own words: 1099-B (2025) says what a checked box means, 1099-G (Rev. March
        // 2024) likewise in box 8 and 1098-E (2025) in box 2; 1098 (Rev. April 2025) box 8.
        {"B", "If checked, proceeds from:", {2.22f, 5.16f, 2.72f, 6.54f}},
        {"B", "If checked, noncovered", {2.72f, 5.16f, 3.05f, 6.54f}},
        {"B", "If checked, loss is not allowed", {3.05f, 5.16f, 3.56f, 6.54f}},
        {"B", "If checked, basis reported", {4.56f, 3.76f, 4.90f, 5.14f}},
        {"B", "Unrealized profit or (loss) on", {4.06f, 3.76f, 4.56f, 5.14f}},
        {"B", "Applicable checkbox on Form 8949", {0.22f, 3.76f, 0.89f, 5.55f}},
        {"G", "If checked, box 2 is", {1.86f, 5.03f, 2.18f, 6.41f}},
        {"1098-E", "If checked, box 1 does not include loan origination",
         {2.74f, 3.93f, 3.09f, 6.71f}},
        {"1098-E", "fees and/or capitalized interest for loans made",
         {2.74f, 3.93f, 3.09f, 6.71f}},
        {"1098-E", "before September 1, 2004", {2.74f, 3.93f, 3.09f, 6.71f}},
        {"1098", "Address or description of property securing mortgage",
         {3.22f, 3.86f, 3.73f, 6.59f}},
        // 1099-NEC's legend clear of box 4's heavy right rule (6.25 in, 2 points).
        {"NEC", "and the IRS determines that it", {2.21f, 6.29f, 2.60f, 7.56f}},
        {"NEC", "a negligence penalty or other", {1.95f, 6.29f, 2.40f, 7.56f}},
    };
    for (const Case& k : cases) {
        const PdfPages pdf = Make(k.form, {});
        EXPECT_TRUE(InFaceBox(pdf, k.text, k.box)) << k.form << ": \"" << k.text << "\"";
    }
    // No caption of the forms' older revisions.
    const std::string w2g = pdf_test::PageText(Make("W-2G", {}), 0);
    for (const char* older : {"federal identification number", "telephone number",
                              "WINNER'S name, street", "First I.D."})
        EXPECT_EQ(w2g.find(older), std::string::npos) << older;
    for (const char* form : {"DIV", "INT", "MISC", "NEC", "R", "SA"})
        EXPECT_EQ(pdf_test::PageText(Make(form, {}), 0).find("RECIPIENT'S name, street"),
                  std::string::npos)
            << form;
    const std::string e = pdf_test::PageText(Make("1098-E", {}), 0);
    for (const char* older : {"BORROWER'S name, street", "Check if box 1"})
        EXPECT_EQ(e.find(older), std::string::npos) << older;
    const std::string b = pdf_test::PageText(Make("B", {}), 0);
    for (const char* older : {"Check if", "check box", "profit (or loss)", "(Example 100"})
        EXPECT_EQ(b.find(older), std::string::npos) << older;
    EXPECT_EQ(pdf_test::PageText(Make("G", {}), 0).find("Check if box 2"), std::string::npos);
    const std::string text = pdf_test::PageText(Make("K", {}), 0);
    EXPECT_NE(text.find("Number of payment transactions"), std::string::npos);
    EXPECT_EQ(text.find("purchase"), std::string::npos);
}

// 1099-K: each check square of "transactions reported are" level with its label.
TEST_F(CopyFaces, TransactionSquaresStandLevelWithTheirLabels) {
    namespace f = layout::f1099k;
    const PdfPages pdf = Make("K", {{f::kPaymentCard, "1"}, {f::kThirdPartyNetwork, "1"}});
    const float top = m_layout->faceTop;
    const std::pair<const char*, float> squares[] = {{"Payment", 1.78f}, {"Third", 1.95f}};
    for (const auto& [label, square] : squares) {
        const pdf_test::Word* word = nullptr;
        for (const pdf_test::Word& w : pdf.words[0])
            if (w.text == label && w.left > 2.0 && w.left < 3.0)
                word = &w;
        ASSERT_NE(word, nullptr) << label;
        const double middle = (word->top + word->bottom) / 2;
        EXPECT_GT(middle, top + square) << label;
        EXPECT_LT(middle, top + square + 0.15) << label;
    }
    // Each mark in its square.
    int marks = 0;
    for (const pdf_test::Word& w : pdf.words[0])
        if (w.text == "X" && w.left > 3.5 && w.left < 3.9) {
            ++marks;
            const double middle = (w.top + w.bottom) / 2;
            EXPECT_TRUE((middle > top + 1.78 && middle < top + 1.93) ||
                        (middle > top + 1.95 && middle < top + 2.10))
                << "mark at " << w.top;
        }
    EXPECT_EQ(marks, 2);
}

// Prices and values per share show the decimals they were stored with (two at least, four at
// most); amounts keep two.
TEST_F(CopyFaces, PerShareAmountsKeepTheirDecimals) {
    {
        namespace f = layout::f3921;
        const std::string text =
            " " + pdf_test::PageText(Make("3921", {{f::kBox3, "12.3456"}, {f::kBox4, "7.5"}}),
                                     0) + " ";
        EXPECT_NE(text.find(" 12.3456 "), std::string::npos) << text;
        EXPECT_NE(text.find(" 7.50 "), std::string::npos);
        EXPECT_EQ(text.find("12.35"), std::string::npos);
    }
    namespace f = layout::f3922;
    const PdfPages pdf = Make("3922", {{f::kBox3, "12.3456"},
                                       {f::kBox4, "0.125"},
                                       {f::kBox5, "10.49999"},
                                       {f::kBox8, "3"}});
    const std::string text = " " + pdf_test::PageText(pdf, 0) + " ";
    for (const char* shown : {" 12.3456 ", " 0.125 ", " 10.5000 ", " 3.00 "})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in" << text;
    EXPECT_TRUE(InFaceBox(pdf, "12.3456", {1.22f, 3.65f, 1.72f, 5.05f}));
}

} // namespace
