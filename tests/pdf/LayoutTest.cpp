#include "formdefs/1096/Pdf1096.h"
#include "formdefs/1099nec/Pdf1099Nec.h"
#include "pdf/PdfFormFrame.h"
#include "print/SharedFormParts.h"
#include "pdf/PdfGenerator.h"
#include "pdf/RecordingCanvas.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/StoreRecords.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using pdf_test::DocumentFixture;
using pdf_test::NecRecord;
using Kind = RecordingCanvas::Kind;

constexpr float kEps = 0.001f;

class NecLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { m_doc.Store(FormId::F1099NEC, {NecRecord(1), NecRecord(2), NecRecord(3)}); }
    DocumentFixture m_doc;
};

TEST_F(NecLayoutTest, CopyPageDrawsFaceValuesAndInstructions) {
    RecordingCanvas page;
    Pdf1099NecDrawCopy(page, StoreRecords::OfForm(FormId::F1099NEC), "2025", "111", 1, 0.5, 0.25);
    const auto* box1 = page.FindText("2234.56");
    ASSERT_NE(box1, nullptr);
    EXPECT_NEAR(box1->top, 0.25f + 1.37f, kEps);
    EXPECT_NEAR(box1->left, 0.5f + 3.90f, kEps);
    EXPECT_EQ(box1->font, PdfFont::Helvetica);
    EXPECT_EQ(box1->size, 8);
    const auto* tin = page.FindText("XXX-XX-6782");
    ASSERT_NE(tin, nullptr);
    EXPECT_NEAR(tin->left, 0.5f + 2.00f, kEps);
    EXPECT_NE(page.FindText("12-3456789"), nullptr);
    // The face stays in place: its title sits at the face top plus 0.52.
    const auto* title = page.FindText("Nonemployee");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->top, 0.22f + 0.52f, kEps);
    EXPECT_EQ(title->alignment, kAlignRight);
    const auto* heading = page.FindText("Instructions for Recipient");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->top, 4.30f, kEps);
    // Recipient's with the typographic apostrophe, as Windows-1252.
    EXPECT_NE(page.FindText("Recipient\x92s taxpayer identification number (TIN)."), nullptr);
    EXPECT_NE(page.FindText("Copy B"), nullptr);
    EXPECT_NE(page.FindText("2025"), nullptr);
    EXPECT_NE(page.FindText("www.irs.gov/Form1099NEC"), nullptr);
}

TEST_F(NecLayoutTest, CheckBoxesDrawAnXOnlyWhenSet) {
    RecordingCanvas first;
    Pdf1099NecDrawCopy(first, StoreRecords::OfForm(FormId::F1099NEC), "2025", "111", 0, 0, 0);
    int marks = 0;
    for (const auto* text : first.Texts())
        if (text->text == "X") {
            ++marks;
            EXPECT_NEAR(text->top, 1.64f, kEps); // box 2, not CORRECTED
            EXPECT_NEAR(text->left, 6.01f, kEps);
        }
    EXPECT_EQ(marks, 1);
    RecordingCanvas second;
    Pdf1099NecDrawCopy(second, StoreRecords::OfForm(FormId::F1099NEC), "2025", "111", 1, 0, 0);
    EXPECT_EQ(second.FindText("X"), nullptr);
}

TEST_F(NecLayoutTest, MissingRecordGivesBlankFormAndBlankMailingPage) {
    RecordingCanvas blank;
    Pdf1099NecDrawCopy(blank, StoreRecords::OfForm(FormId::F1099NEC), "2025", "111", 3, 0, 0);
    RecordingCanvas face;
    Pdf1099NecDrawFace(face, 0.20f, "B", "2025");
    Pdf1099NecDrawInstructions(face, 4.25f, "2025");
    EXPECT_EQ(blank.Calls().size(), face.Calls().size());
    EXPECT_EQ(blank.FindText("XXX-XX-6781"), nullptr);

    RecordingCanvas mailing;
    Pdf1099NecDrawMailingPage(mailing, "111", 3);
    EXPECT_TRUE(mailing.Calls().empty());
}

TEST_F(NecLayoutTest, SelectionMaskPicksTheRecords) {
    RecordingCanvas page;
    Pdf1099NecDrawCopy(page, StoreRecords::OfForm(FormId::F1099NEC), "2025", "001", 0, 0, 0);
    EXPECT_NE(page.FindText("XXX-XX-6783"), nullptr);
}

TEST_F(NecLayoutTest, MailingPageUsesOffsetsFile) {
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt")),
                              "1.5\r\n0\r\nabc\r\n");
    RecordingCanvas page;
    Pdf1099NecDrawMailingPage(page, "111", 0);
    QFile::remove(GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt")));
    ASSERT_EQ(page.Calls().size(), 3u);
    const auto& payer = page.Calls()[0];
    EXPECT_EQ(payer.kind, Kind::MultilineText);
    EXPECT_EQ(payer.font, PdfFont::TimesRoman);
    EXPECT_EQ(payer.size, 10);
    EXPECT_NEAR(payer.left, 1.5f, kEps);
    EXPECT_NEAR(payer.top, 0.0f, kEps); // 0 is a value, not "not set"
    EXPECT_EQ(payer.text, "Acme Tools LLC\r\n12 Main St\r\nSpringfield, IL  62701");
    const auto& notice = page.Calls()[1];
    EXPECT_EQ(notice.text, "Return Service Requested");
    EXPECT_EQ(notice.font, PdfFont::TimesItalic);
    EXPECT_NEAR(notice.top, 1.9f, kEps);
    EXPECT_NEAR(notice.left, 1.0f, kEps);
    const auto& recipient = page.Calls()[2];
    EXPECT_EQ(recipient.text, "Recipient1 Roe\r\n100 Oak Ave\r\nMadison, WI  53701");
    EXPECT_NEAR(recipient.top, 2.1f, kEps);
}

TEST(MailingOffsets, ReadValueOrDefault) {
    EXPECT_EQ(ReadOffsetValue("0.5", 1.0), 0.5);
    EXPECT_EQ(ReadOffsetValue("0", 1.0), 0.0);
    EXPECT_EQ(ReadOffsetValue(" -0.25", 1.0), -0.25);
    EXPECT_EQ(ReadOffsetValue(".5", 1.0), 0.5);
    EXPECT_EQ(ReadOffsetValue("", 1.0), 1.0);
    EXPECT_EQ(ReadOffsetValue("word", 1.0), 1.0);
    const MailingOffsets defaults = ReadMailingOffsets(0.8);
    EXPECT_EQ(defaults.payerLeft, 0.8);
    EXPECT_EQ(defaults.payerTop, 0.3);
    EXPECT_EQ(defaults.recipientLeft, 0.8);
    EXPECT_EQ(defaults.recipientTop, 2.1);
}

TEST_F(NecLayoutTest, GeneratorDispatchesSimplexAndDuplexPages) {
    PdfJob job;
    job.form = FormId::F1099NEC;
    job.copy = PrintCopy::B;
    job.taxYear = "2025";
    job.entries = "111111"; // duplex: two characters a record
    job.duplex = 1;
    job.pageCount = 6;
    PdfGenerator generator(job);
    for (int i = 1; i <= 6; ++i) {
        RecordingCanvas page;
        generator.DrawPage(page, i);
        const std::string tin = "XXX-XX-678" + std::to_string((i + 1) / 2);
        if (i % 2 == 1) {
            EXPECT_NE(page.FindText("Return Service Requested"), nullptr) << i;
            EXPECT_EQ(page.FindText(tin), nullptr) << i;
        } else {
            EXPECT_NE(page.FindText(tin), nullptr) << i;
        }
    }
    job.duplex = 0;
    job.entries = "111";
    PdfGenerator simplex(job);
    RecordingCanvas page;
    simplex.DrawPage(page, 3);
    EXPECT_NE(page.FindText("XXX-XX-6783"), nullptr);
}

TEST(FormLayouts, OnlyFormsWithALayoutAreFound) {
    ASSERT_NE(FindPdfFormLayout("NEC"), nullptr);
    EXPECT_EQ(FindPdfFormLayout("NEC")->form, FormId::F1099NEC);
    EXPECT_EQ(FindPdfFormLayout("nec"), nullptr);
    EXPECT_EQ(FindPdfFormLayout("1099-NEC"), nullptr);
    EXPECT_EQ(FindPdfFormLayout("H"), nullptr);
}

// Form 1096 ------------------------------------------------------------------------------------

// Three 1099-NEC forms of one payer: 10.00 withheld, 1500.00 reported.
void StorePayer(DocumentFixture& doc, const std::string& tin,
                const std::string& state = platform::FormatInt(GetStateIndex("IL"))) {
    const std::vector<std::string> payer = {
        "Acme|Holdings", "1 Main", "Springfield", state, "62701", "555", tin};
    doc.Store(FormId::F1099NEC, {pdf_test::NecPayerRecord(payer, "500.00", "10.00"),
                             pdf_test::NecPayerRecord(payer, "500.00", "0.00"),
                             pdf_test::NecPayerRecord(payer, "500.00", "")});
}

TEST(Form1096Layout, PlacesFilerTotalsAndFormMark) {
    DocumentFixture doc;
    StorePayer(doc, "123456789");
    RecordingCanvas page;
    Pdf1096DrawPage(page, "2025", "NEC", 0);
    const auto* filer = page.FindText("Acme\r\nHoldings\r\n1 Main\r\nSpringfield, IL  62701");
    ASSERT_NE(filer, nullptr);
    EXPECT_NEAR(filer->top, 1.55f, kEps);
    EXPECT_NEAR(filer->left, 0.85f, kEps);
    const auto* tin = page.FindText("12-3456789");
    ASSERT_NE(tin, nullptr);
    EXPECT_NEAR(tin->top, 2.75f + 0.66f, kEps);
    EXPECT_NEAR(tin->left, 0.70f, kEps);
    const auto* total = page.FindText("1500.00");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->left, 0.65f + 5.49f, kEps);
    const auto* mark = page.FindText("X");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->top, 2.75f + 2.07f, kEps);
    EXPECT_NEAR(mark->left, 0.65f + 1.26f, kEps);
    EXPECT_NE(page.FindText("(2025)"), nullptr);
}

TEST(Form1096Layout, TinsAsStoredAndNoInventedState) {
    bool ssn = false;
    EXPECT_EQ(FormatPdf1096Tin("123456789", &ssn), "12-3456789");
    EXPECT_FALSE(ssn);
    EXPECT_EQ(FormatPdf1096Tin("1234-56789", &ssn), "12-3456789");
    EXPECT_EQ(FormatPdf1096Tin("123-45-6789", &ssn), "123-45-6789");
    EXPECT_TRUE(ssn);
    EXPECT_EQ(FormatPdf1096Tin("1234567", &ssn), "1234567");
    EXPECT_EQ(FormatPdf1096Tin("", &ssn), "");

    DocumentFixture doc;
    StorePayer(doc, "123-45-6789", "");
    RecordingCanvas past;
    Pdf1096DrawPage(past, "2025", "NEC", 5);
    EXPECT_NE(past.FindText("\r\n\r\n"), nullptr);
    EXPECT_EQ(past.FindText("-"), nullptr);

    RecordingCanvas noState;
    Pdf1096DrawPage(noState, "2025", "NEC", 0);
    EXPECT_NE(noState.FindText("Acme\r\nHoldings\r\n1 Main\r\nSpringfield,   62701"), nullptr);
    EXPECT_NEAR(noState.FindText("123-45-6789")->left, 0.65f + 1.45f, kEps);
}

TEST(Form1096Layout, UnknownFormGetsNoMarkAndLongNamesMarkTheirBox) {
    DocumentFixture doc;
    StorePayer(doc, "123456789");
    RecordingCanvas page;
    Pdf1096DrawPage(page, "2025", "XYZ", 0);
    EXPECT_EQ(page.FindText("X"), nullptr);
    // The paper page and the PDF take a form's long name as its short code.
    RecordingCanvas longName;
    Pdf1096DrawPage(longName, "2025", "1099-NEC", 0);
    const auto* mark = longName.FindText("X");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->left, 0.65f + 1.26f, kEps);
}

TEST(Form1096Layout, OffsetsFileRules) {
    const QString path = GetProgramFilePath(QStringLiteral("1096 offset.txt"));
    testing_support::WriteAll(path, "0\r\n0\r\n0\r\n9\r\n");
    Pdf1096Offsets zeros = ReadPdf1096Offsets();
    EXPECT_EQ(zeros.left, 0.65);
    EXPECT_EQ(zeros.signatureTop, 5.95);
    testing_support::WriteAll(path, "0.7\r\n");
    Pdf1096Offsets one = ReadPdf1096Offsets();
    EXPECT_EQ(one.left, 0.7);
    EXPECT_EQ(one.filerTop, 0);
    EXPECT_EQ(one.contactTop, 0);
    QFile::remove(path);
    EXPECT_EQ(ReadPdf1096Offsets().contactTop, 2.75);
}

TEST(Form1096Layout, ContactFilesGiveTheirFirstLine) {
    testing_support::WriteAll(GetProgramFilePath(QStringLiteral("1096 contact.txt")),
                              QByteArray(600, 'a') + "\r\nsecond\r\n");
    EXPECT_EQ(Pdf1096ReadContactName(), std::string(499, 'a'));
    EXPECT_EQ(Pdf1096ReadFax(), "");
    QFile::remove(GetProgramFilePath(QStringLiteral("1096 contact.txt")));
}

} // namespace
