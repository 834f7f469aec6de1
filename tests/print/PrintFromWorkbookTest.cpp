// A 1099-INT Copy B printed straight from a workbook row, read back with poppler.
#include "PaperCopiesSupport.h"
#include "PdfText.h"
#include "PrintTestSupport.h"

#include "../support/TestSupport.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099int/Print1099Int.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceBoxes.h"
#include "import/XlBook.h"
#include "platform/Ui.h"
#include "print/Page.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

namespace f = layout::f1099int;
using namespace paper_test;

// The recipient's city, state and ZIP columns of a row.
struct CityColumns {
    const char* city = "Tempe";
    const char* state = "AZ";
    const char* zip = "85281";
};

// Row 1 of a workbook in the import layout; TINs, the account number and box 1 kept as numbers.
QString WriteRowWorkbook(const QString& path, bool xml, const CityColumns& recipient = {}) {
    xl::BookPtr book(xml ? xl::xlCreateXMLBookA() : xl::xlCreateBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    const std::pair<int, const char*> texts[] = {
        {1, "x"},          {2, "First|Bank"}, {3, "1 Bank Plaza"}, {4, "Chicago"},
        {5, "IL"},         {6, "60601"},      {7, "312-555-0100"}, {10, "Ann Lee"},
        {11, "2 Elm St"},  {12, recipient.city}, {13, recipient.state}, {14, recipient.zip},
        {17, "071000013"}, {20, "77.10"}};
    for (const auto& [column, text] : texts)
        sheet->writeStr(1, column, text);
    sheet->writeNum(1, 8, 123456789);  // payer's TIN
    sheet->writeNum(1, 9, 987654321);  // recipient's TIN
    sheet->writeNum(1, 15, 55501234);  // account number
    sheet->writeNum(1, 18, 1234.5);    // box 1
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(book->save(path));
    return path;
}

// The record the row stands for, as the copy shows it.
std::vector<std::vector<std::string>> ExpectedRecord() {
    std::vector<std::string> row(f::kFieldCount);
    row[f::kCorrected] = "1";
    row[f::kPayerName] = "First|Bank";
    row[f::kPayerStreet] = "1 Bank Plaza";
    row[f::kPayerCity] = "Chicago";
    row[f::kPayerZip] = "60601";
    row[f::kPayerPhone] = "312-555-0100";
    row[f::kPayerTin] = "123456789";
    row[f::kRecipientTin] = "987654321";
    row[f::kRecipientName] = "Ann Lee";
    row[f::kRecipientStreet] = "2 Elm St";
    row[f::kAccountNumber] = "55501234";
    row[f::kPayerRtn] = "071000013";
    row[f::kBox1] = "1234.50";
    row[f::kBox3] = "77.10";
    return {row};
}

TEST(PrintFromWorkbook, ValuesOfTheRowSitInTheirBoxes) {
    const FormDefinition& definition = *FindFormDefinition("INT");
    const QString folder = testing_support::NewTempFolder(QStringLiteral("int-workbook"));
    for (const auto& [file, xml] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("rows.xls"), false}, {QStringLiteral("dir.v2/rows.XLSX"), true}}) {
        const QString path = WriteRowWorkbook(QDir(folder).filePath(file), xml);
        const QString pdf = print_test::RenderPage(
            QStringLiteral("1099-INT-workbook-row") + (xml ? QStringLiteral("-xlsx") : QString()),
            [&](CPage* page) {
                EXPECT_TRUE(
                    Print1099IntFromWorkbookRow(page, path.toStdString(), 1, 0.29, 0.30, "2026"));
            });
        const auto words = print_test::ReadPdfWords(pdf, 0);
        const auto records = ExpectedRecord();
        int checked = 0;
        for (const FillItem& item : definition.face().fill) {
            const std::string text = ShownText(item, records, 0, true, true);
            if (text.empty() || !ShowsOnCopy(item.copies, "B"))
                continue;
            const FaceCell cell = ValueCell(definition, item, "B");
            const double left = kCentring + definition.face().paper.faceLeft;
            EXPECT_TRUE(print_test::SitsInBox(words, text, 0.20 + cell.top, cell.left + left,
                                              0.20 + cell.bottom, cell.right + left))
                << file.toStdString() << " field " << item.fields[0];
            ++checked;
        }
        // The marks, the payer's block, the recipient's name and street, both TINs, account, RTN,
        // boxes 1 and 3.
        EXPECT_EQ(checked, 10);
        const std::string text = print_test::PdfPageText(pdf, 0);
        EXPECT_NE(text.find("12-3456789"), std::string::npos) << "the payer's TIN in full";
        EXPECT_NE(text.find("XXXXX4321"), std::string::npos);
        EXPECT_NE(text.find("2026"), std::string::npos);
        EXPECT_EQ(text.find("2020"), std::string::npos);
    }
}

TEST(PrintFromWorkbook, UnreadableWorkbookPrintsNothingAndSaysWhich) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("int-workbook-bad"));
    for (const QString& name : {QStringLiteral("missing.xlsx"), QStringLiteral("rows.csv")}) {
        const QString path = QDir(folder).filePath(name);
        platform::ScopedRecordingUi ui;
        auto* recording = static_cast<platform::RecordingUi*>(&platform::Ui());
        const QString pdf = print_test::RenderPage(QStringLiteral("1099-INT-workbook-missing"),
                                                   [&](CPage* page) {
            EXPECT_FALSE(Print1099IntFromWorkbookRow(page, path.toStdString(), 1, 0.29, 0.30,
                                                     "2026"));
            EXPECT_FALSE(Print1099IntMailingPageFromWorkbookRow(page, path.toStdString(), 1));
        });
        EXPECT_TRUE(print_test::ReadPdfWords(pdf, 0).empty());
        ASSERT_EQ(recording->messages.size(), 2);
        EXPECT_TRUE(recording->messages[0].text.contains(path)) << recording->messages[0].text.toStdString();
    }
}

TEST(PrintFromWorkbook, MailingPageShowsBothAddresses) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("int-workbook-mail"));
    const QString path = WriteRowWorkbook(QDir(folder).filePath(QStringLiteral("rows.xlsx")), true);
    const QString pdf =
        print_test::RenderPage(QStringLiteral("1099-INT-workbook-row-mailing"), [&](CPage* page) {
            EXPECT_TRUE(Print1099IntMailingPageFromWorkbookRow(page, path.toStdString(), 1));
        });
    const std::string text = print_test::PdfPageText(pdf, 0);
    for (const char* shown : {"First", "Bank", "Chicago, IL 60601", "Return Service Requested",
                              "Ann Lee", "Tempe, AZ 85281"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

// A Canadian recipient's address ends with "Canada" printed from a row as from the document:
// on a line of its own on the mailing page and on the copy, whose city box has room for it.
TEST(PrintFromWorkbook, ACanadianAddressEndsWithCanada) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("int-workbook-canada"));
    const QString path = WriteRowWorkbook(QDir(folder).filePath(QStringLiteral("rows.xlsx")), true,
                                          {"Toronto", "ON", "M5J 2L1"});
    auto words = [](const QString& pdf) {
        std::vector<testing_support::WordBox> out;
        for (const print_test::PdfWord& w : print_test::ReadPdfWords(pdf, 0))
            out.push_back({w.text, w.x, w.y, w.right, w.bottom});
        return out;
    };
    const QString mailing =
        print_test::RenderPage(QStringLiteral("1099-INT-workbook-row-canada-mailing"),
                               [&](CPage* page) {
                                   EXPECT_TRUE(Print1099IntMailingPageFromWorkbookRow(
                                       page, path.toStdString(), 1));
                               });
    face_test::ExpectCanadaEndsTheAddress(words(mailing), true, true, "mailing page");
    const QString copy = print_test::RenderPage(
        QStringLiteral("1099-INT-workbook-row-canada"), [&](CPage* page) {
            EXPECT_TRUE(
                Print1099IntFromWorkbookRow(page, path.toStdString(), 1, 0.29, 0.30, "2026"));
        });
    face_test::ExpectCanadaEndsTheAddress(words(copy), true, false, "copy");
}

} // namespace
