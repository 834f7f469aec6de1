// The commands of the 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922 views that are not one
// table: the empty-rows notice, drops, the W-2G Add question, TIN matching, the date notice,
// the 1099-S export and the W-2G date won typed whole.
#include "FormsTestSupport.h"
#include "FormViewsIISupport.h"

#include "../pdf/PdfTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "fire/wizard/FireWizardCore.h"
#include "formdefs/face/FaceList.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "forms/FormTraits.h"
#include "forms/OneStepRun.h"
#include "forms/RecordSummary.h"
#include "forms/RecordView.h"
#include "forms/TinMatching.h"
#include "formview/CommandIds.h"
#include "formview/FunctionsListCtrl.h"
#include "import/ImportDlg.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "pdf/PdfFormFrame.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>

using forms_ii_test::ImportAnswers;
using forms_ii_test::SheetRow;
using forms_ii_test::WriteTypedSheet;
using forms_test::DocumentFixture;

namespace {

// The lines of a report that hold the text.
std::vector<std::string> CrLfLinesWith(const QString& report, const char* text) {
    std::vector<std::string> lines;
    for (const std::string& line : forms_test::CrLfLines(report.toStdString()))
        if (line.find(text) != std::string::npos)
            lines.push_back(line);
    return lines;
}

// After a manual import 3921 and 3922 list the sheet rows skipped as empty (as the spreadsheet
// numbers them); 1099-S lists none, and a drop never shows the notice.
TEST(EmptyRowsNoticeTest, ManualImportsOf3921And3922ListTheBlankRows) {
    const std::vector<SheetRow> rows(6, SheetRow{{"R", "#1"}});
    for (const auto& [form, view, shown] :
         {std::tuple{FormId::F3921, 35, true}, {FormId::F3922, 36, true}, {FormId::F1099S, 32, false}}) {
        DocumentFixture fixture;
        auto* recordView = static_cast<CRecordView*>(fixture.AddView(view));
        const QString path = WriteTypedSheet(QStringLiteral("blank.xlsx"), form, rows, {3, 7});
        {
            ImportAnswers answers(path, false);
            recordView->OnImport();
            EXPECT_EQ(recordView->GetRecords().size(), 6u) << GetFormName(form);
            EXPECT_EQ(answers.emptyRows,
                      shown ? QStringList{QStringLiteral("Row 4 is empty.\r\nRow 8 is empty.\r\n")}
                            : QStringList())
                << GetFormName(form);
        }
        // The next import without blank rows shows nothing.
        const QString full = WriteTypedSheet(QStringLiteral("full.xlsx"), form, rows);
        ImportAnswers again(full, false);
        recordView->OnImport();
        EXPECT_TRUE(again.emptyRows.isEmpty());

        // A drop reads the same sheet without the notice.
        auto scripted = std::make_shared<ScriptedOneStepUi>();
        CRecordView::SetOneStepUiFactory([scripted](CRecordView&) { return scripted; });
        ImportAnswers dropped(full, false);
        recordView->OnDropFiles({path});
        CRecordView::SetOneStepUiFactory({});
        EXPECT_TRUE(dropped.emptyRows.isEmpty());
        EXPECT_FALSE(scripted->steps.isEmpty());
    }
}

// Two workbooks on 1099-SA: the first file's records stay in the view and the document (no new
// document), the message says what was done, and the second is listed as not processed.
TEST(FormViewsIIDropsTest, SaKeepsTheFirstFileAndTheOthersReachTheOneStepHook) {
    DocumentFixture fixture;
    auto* sa = static_cast<CRecordView*>(fixture.AddView(33));
    const QString first =
        WriteTypedSheet(QStringLiteral("first.xlsx"), FormId::F1099SA, {{{"Q", "#5"}}, {{"Q", "#6"}}});
    const QString second = WriteTypedSheet(QStringLiteral("second.xlsx"), FormId::F1099SA, {{}});
    CPanelwrightDoc* before = &fixture.Doc();
    sa->OnDropFiles({first, second});
    ASSERT_EQ(sa->GetRecords().size(), 2u);
    EXPECT_EQ(sa->GetRecords()[1][14], "6.00");
    EXPECT_EQ(fixture.Doc().GetViewData(FormId::F1099SA)->GetAt(0)->GetText(), "2");
    EXPECT_EQ(&fixture.Doc(), before);
    const QString refusal = QStringLiteral("Form 1099-SA is not setup for drag and drop.");
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{refusal + QStringLiteral("\nThe records of first.xlsx were imported; 1 "
                                                   "other dropped file was not.")});
    // The newest entry stands on top.
    EXPECT_EQ(sa->GetCompletedText(), second + QStringLiteral(" - not processed: ") + refusal +
                                          QStringLiteral("\n") + first);

    const auto queue = CRecordView::GetDroppedFiles(
        {QStringLiteral("/in/a.b/first.xlsx"), QStringLiteral("/in/a.b/noext")});
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].name, QStringLiteral("first.xlsx"));
    EXPECT_EQ(queue[0].path, QStringLiteral("/in/a.b/first.xlsx"));
    EXPECT_EQ(queue[0].extension, QStringLiteral(".xlsx"));
    EXPECT_EQ(queue[1].extension, QString());

    // The other forms hand each file to the one-step run.
    std::vector<FormId> runs;
    CRecordView::SetOneStepUiFactory([&runs](CRecordView& v) {
        runs.push_back(*v.GetForm());
        return std::make_shared<ScriptedOneStepUi>();
    });
    SaveImportOptions(FormId::F3921, XlImportOptions());
    const QString prices =
        WriteTypedSheet(QStringLiteral("prices.xlsx"), FormId::F3921, {{{"R", "#12.5"}}});
    for (int view : {31, 32, 34, 35, 36})
        static_cast<CRecordView*>(fixture.AddView(view))->OnDropFiles({prices});
    CRecordView::SetOneStepUiFactory({});
    EXPECT_EQ(runs, (std::vector<FormId>{FormId::F1099R, FormId::F1099S, FormId::W2G, FormId::F3921, FormId::F3922}));

    // 3921 reads a dropped workbook's prices with the decimals last chosen in its import
    // dialog, 2 when none was.
    auto* v3921 = static_cast<CRecordView*>(fixture.AddView(35));
    const auto price = [&] {
        const WorkbookImportResult result = v3921->ImportDroppedWorkbook(prices);
        return result.rows.empty() ? std::string() : result.rows[0][15];
    };
    EXPECT_EQ(price(), "12.50");
    {
        ImportAnswers answers(prices, true);
        v3921->OnImport();
    }
    EXPECT_EQ(price(), "12.5000");
    SaveImportOptions(FormId::F3921, XlImportOptions());
}

// With "4-decimal points" chosen, a 3921 price kept to four decimals is no error in the Import
// Results or the report; five decimals, or four without the choice, still are.
TEST(FormViewsIIChecksTest, FourDecimalPricesAreNoErrorWhenChosen) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(35));
    const QString prices = WriteTypedSheet(QStringLiteral("prices4.xlsx"), FormId::F3921,
                                           {{{"R", "#12.3456"}, {"S", "#1.5"}}});
    {
        ImportAnswers answers(prices, true);
        view->OnImport();
    }
    ASSERT_EQ(view->GetRecords().size(), 1u);
    EXPECT_EQ(view->GetRecords()[0][15], "12.3456");
    EXPECT_EQ(view->GetRecords()[0][16], "1.5000");
    const QString results = view->GetImportResultsText();
    EXPECT_FALSE(results.contains(QStringLiteral("decimal places"))) << results.toStdString();

    RecordRow typed = view->GetRecords()[0];
    typed[16] = "1.23456";
    view->AppendRecords({typed});
    const std::string decimals = "  Money amount has more then 2 decimal places. Error.";
    EXPECT_EQ(CrLfLinesWith(view->WritePotentialErrorsReport(QString()), "decimal places"),
              (std::vector<std::string>{"Record = 2, Payee name = PAYEE, Box 4 = 1.23456" +
                                        decimals}));

    // Checked again for the choice, the imported record still names its sheet row.
    SaveImportOptions(FormId::F3921, XlImportOptions());
    EXPECT_EQ(CrLfLinesWith(view->WritePotentialErrorsReport(QString()), "decimal places"),
              (std::vector<std::string>{
                  "Record 1 (row 2), Payee name = PAYEE, Box 3 = 12.3456" + decimals,
                  "Record 1 (row 2), Payee name = PAYEE, Box 4 = 1.5000" + decimals,
                  "Record = 2, Payee name = PAYEE, Box 3 = 12.3456" + decimals,
                  "Record = 2, Payee name = PAYEE, Box 4 = 1.23456" + decimals}));
}

// What the import writes (a date it could not read, a run of empty rows) stands in the Import
// Results and in the potential-errors report alike, ahead of the checks.
TEST(FormViewsIIChecksTest, W2gImportLinesReachTheResultsAndTheReport) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(34));
    const QString path = WriteTypedSheet(QStringLiteral("won.xlsx"), FormId::W2G,
                                         {{{"O", "March 5"}}, {{"O", "1/5/2024"}}}, {2, 3});
    {
        ImportAnswers answers(path, false);
        view->OnImport();
    }
    ASSERT_EQ(view->GetRecords().size(), 2u);
    const std::string dateLine = "Row 2: date won \"March 5\" is not a date; boxes left empty.";
    const std::string runLine = "Rows 3\x96" "4 are empty.";
    const QString results = view->GetImportResultsText();
    // What came in, then what the import wrote.
    EXPECT_TRUE(results.startsWith(
        QStringLiteral("2 records imported, 2 rows skipped\n\n") +
        QString::fromStdString(dateLine + "\n") + QStringLiteral("Rows 3\u20134 are empty.\n")))
        << results.toStdString();
    // The report the filer opens starts with them too.
    view->OnPotentialErrors();
    const std::vector<std::string> report = forms_test::CrLfLines(
        testing_support::ReadAll(PotentialErrorsPath(*GetRecordViewTraits(FormId::W2G)))
            .toStdString());
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0], dateLine);
    EXPECT_EQ(report[1], runLine);
}

// The W-2G Add asks when the popup leaves the winner's name empty; No adds nothing.
TEST(FormViewsIIAddTest, W2gEmptyWinnerNameAsksAndNoAddsNothing) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(34));
    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        auto& popup = dynamic_cast<CRecordPopup&>(dialog);
        QWidget* name = popup.FieldWidget(layout::w2g::kRecipientName);
        if (auto* line = qobject_cast<QLineEdit*>(name))
            line->clear();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(name))
            text->clear();
        popup.OnClickedOk();
        return dialog.result();
    });
    fixture.Ui().QueueReply(platform::MessageReply::No);
    view->OnAddRecord();
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{QStringLiteral("The winner's name is empty. Do you still want to add "
                                         "this item to the list?")});
    EXPECT_EQ(fixture.Ui().messages[0].caption, QStringLiteral("Add Item"));
    EXPECT_TRUE(view->GetRecords().empty());

    fixture.Ui().QueueReply(platform::MessageReply::Yes);
    view->OnAddRecord();
    ASSERT_EQ(view->GetRecords().size(), 1u);
    EXPECT_EQ(view->GetRecords()[0][layout::w2g::kRecipientName], "");
}

TEST(FormViewsIITinMatchingTest, EmptyStockTablesSayItAndRPairsFields8And9) {
    for (int view : {35, 36}) {
        DocumentFixture fixture;
        fixture.AddView(view)->OnCommand(cmd::kTinMatching);
        EXPECT_EQ(fixture.MessageTexts(),
                  QStringList{QStringLiteral("Table is empty. Import data into the software "
                                             "first.")});
    }
    const RecordViewTraits& r = *GetRecordViewTraits(FormId::F1099R);
    RecordRow one = MakeDefaultRecord(r), two = MakeDefaultRecord(r);
    one[7] = "99-9999999";
    one[8] = " 123-45-6789 ";
    one[9] = "ANN";
    two[8] = "12-3456789";
    two[9] = "BO";
    const TinMatchLists lists = BuildTinMatchLists(r, {one, two});
    EXPECT_EQ(lists.tins, (std::vector<std::string>{"123456789", "123456789"}));
    EXPECT_EQ(lists.names, (std::vector<std::string>{"ANN", "BO"}));
    EXPECT_EQ(lists.types, (std::vector<std::string>{"2", "1"}));
}

TEST(FormViewsIIDateHelpTest, QuestionMarkBesideImportOpensTheDateNotice) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(32));
    auto* button = qobject_cast<QPushButton*>(view->GetControl(CRecordView::kDateHelpId));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Help with date format"));
    QStringList shown;
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        shown << QString::fromLatin1(dialog.metaObject()->className());
        return static_cast<int>(QDialog::Accepted);
    });
    button->click();
    EXPECT_EQ(shown, QStringList{QStringLiteral("CHelpDate")});
}

// The 1099-S export: two records read back by our reader and by LibreOffice.
TEST(Export1099STest, TwoRecordsReadBackWithCodesAndBlankMarks) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(32));
    const RecordViewTraits& t = *GetRecordViewTraits(FormId::F1099S);
    RecordRow az = MakeDefaultRecord(t), unknown = MakeDefaultRecord(t);
    RecordRow code;
    CFormOptions::AppendStateIndex(code, "AZ");
    az[20] = code[0];
    az[5] = code[0];
    az[14] = "20250305";
    az[15] = "1234.50";
    az[18] = "1";
    unknown[20] = "-2";
    view->AppendRecords({az, unknown});
    static_cast<QPushButton*>(view->GetControl(CRecordView::kExportId))->click();
    const QString path = GetProgramFilePath(QStringLiteral("1099-S export.xls"));
    ASSERT_EQ(fixture.Ui().opened, QStringList{QFileInfo(path).absolutePath()});
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1099-S-export.xls"), path);

    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->name(), "Sheet1");
    const char* headers[] = {
        "Void",  "Corrected", "Filer name",     "Address",         "City",    "State", "ZIP",
        "Phone", "Filer TIN", "Transferor TIN", "Transferor Name", "Address", "City",  "State",
        "ZIP",   "Acct No",   "Box 1",          "Box 2",           "Box 3",   "Box 4", "Box 5",
        "Box 6"};
    for (int c = 0; c < 22; ++c)
        EXPECT_STREQ(sheet->readStr(0, c), headers[c]) << c;
    EXPECT_EQ(sheet->cellType(0, 22), xl::CELLTYPE_EMPTY);
    EXPECT_STREQ(sheet->readStr(1, 13), "AZ");
    EXPECT_STREQ(sheet->readStr(1, 5), "AZ");
    EXPECT_EQ(sheet->readStr(2, 13), nullptr); // a code the table does not know goes out empty
    EXPECT_STREQ(sheet->readStr(1, 16), "20250305");
    EXPECT_STREQ(sheet->readStr(1, 17), "1234.50");
    EXPECT_STREQ(sheet->readStr(1, 20), "1");
    // The void and corrected marks "0" are blank cells; the boxes keep their marks.
    for (int c : {0, 1})
        EXPECT_EQ(sheet->cellType(1, c), xl::CELLTYPE_EMPTY) << c;
    EXPECT_STREQ(sheet->readStr(1, 19), "0");
    EXPECT_STREQ(sheet->readStr(1, 10), "Transferor Name");

    // Imported again, the fields come back (the blank marks as "").
    const WorkbookImportResult again = ImportWorkbookRows(FormId::F1099S, path, 0);
    ASSERT_TRUE(again.Imported());
    ASSERT_EQ(again.rows.size(), 2u);
    EXPECT_EQ(again.rows[0][20], az[20]);
    EXPECT_EQ(again.rows[0][14], "20250305");
    EXPECT_EQ(again.rows[0][0], "");

    QStringList lines;
    if (!forms_test::LibreOfficeCsvLines(path, &lines))
        GTEST_SKIP() << "soffice is not installed";
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).size(), 22);
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[13], QStringLiteral("AZ"));
    EXPECT_EQ(lines[2].split(QLatin1Char(','))[13], QString());
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[0], QString());
}

} // namespace

namespace {

// Box 2 of the W-2G copy, in the copy's inches: the month, day and year parts between the
// face's separators.
struct DatePart {
    const char* text;
    float left;
    float right;
};

// Each part of the date won inside its own part of box 2 on Copy B's page `page`.
void ExpectDateWonInItsParts(const pdf_test::PdfPages& pages, int page,
                             const std::array<const char*, 3>& parts) {
    const PdfFormLayout& layout = *FindPdfFormLayout(std::optional<FormId>(FormId::W2G));
    const double top = layout.faceTop;
    const double left = FindFormFace(FormId::W2G)->pdf.faceLeft;
    const DatePart boxes[] = {{parts[0], 5.20f, 5.65f}, {parts[1], 5.65f, 6.01f},
                              {parts[2], 6.01f, 6.70f}};
    for (const DatePart& part : boxes)
        EXPECT_TRUE(pdf_test::SitsInBox(pages, page, part.text, top + 0.22, left + part.left,
                                        top + 0.54, left + part.right))
            << "page " << page;
}

} // namespace

// "10/18/2025" typed into the month part of box 2, as the other date boxes take a date, fills
// the month, day and year parts once the box is left; a part takes only its own digits, and a
// month box left with no month is refused. A document's record that holds a whole date in its
// month part shows in the three parts too. Both copies print each part in its own place and
// the electronic file holds the dates.
TEST(FormViewsIIDateWonTest, ADateTypedWholeIntoTheMonthBoxFillsTheThreeParts) {
    namespace w = layout::w2g;
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(34));
    const auto text = [](CRecordPopup& popup, int field) {
        const auto* line = qobject_cast<const QLineEdit*>(popup.FieldWidget(field));
        return line ? line->text() : QStringLiteral("no box");
    };
    const auto type = [](CRecordPopup& popup, int field, const QString& typed) {
        QWidget* box = popup.FieldWidget(field);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents(); // entering the box selects its text
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    int popups = 0;
    {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            auto& popup = dynamic_cast<CRecordPopup&>(dialog);
            ++popups;
            popup.show();
            popup.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
            type(popup, w::kRecipientName, QStringLiteral("ZEBULON"));
            type(popup, w::kBox1, QStringLiteral("1500.00"));
            type(popup, w::kBox2Day, QStringLiteral("1a8"));
            type(popup, w::kBox2Year, QStringLiteral("20255"));
            EXPECT_EQ(text(popup, w::kBox2Day), QStringLiteral("18"));
            EXPECT_EQ(text(popup, w::kBox2Year), QStringLiteral("2025"));
            type(popup, w::kBox2Month, QStringLiteral("10/18"));
            QTest::mouseClick(popup.OkButton(), Qt::LeftButton);
            EXPECT_EQ(fixture.MessageTexts(),
                      QStringList{QStringLiteral(
                          "\"10/18\" in box \"2 Date won: month\" is not a month. Type the month "
                          "with one or two digits, or the whole date, such as 10/18/2025.")});
            EXPECT_TRUE(popup.isVisible());
            type(popup, w::kBox2Month, QStringLiteral("10/18/2025"));
            EXPECT_EQ(text(popup, w::kBox2Month), QStringLiteral("10"));
            EXPECT_EQ(text(popup, w::kBox2Day), QStringLiteral("18"));
            EXPECT_EQ(text(popup, w::kBox2Year), QStringLiteral("2025"));
            QTest::mouseClick(popup.OkButton(), Qt::LeftButton);
            return popup.result();
        });
        view->OnAddRecord();
    }
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(view->GetRecords().size(), 1u);
    EXPECT_EQ(view->GetRecords()[0][w::kBox2Month], "10");
    EXPECT_EQ(view->GetRecords()[0][w::kBox2Day], "18");
    EXPECT_EQ(view->GetRecords()[0][w::kBox2Year], "2025");

    // A record an earlier version kept with the whole date in the month part.
    RecordRow kept = view->GetRecords()[0];
    kept[w::kRecipientName] = "YOLANDA";
    kept[w::kBox2Month] = "3/7/2025";
    kept[w::kBox2Day] = "";
    kept[w::kBox2Year] = "";
    view->AppendRecords({kept});
    {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            auto& popup = dynamic_cast<CRecordPopup&>(dialog);
            EXPECT_EQ(text(popup, w::kBox2Month), QStringLiteral("03"));
            EXPECT_EQ(text(popup, w::kBox2Day), QStringLiteral("07"));
            EXPECT_EQ(text(popup, w::kBox2Year), QStringLiteral("2025"));
            return int(QDialog::Rejected);
        });
        SetSelectionMark(view->GetRecordList(), 1);
        view->OnEditRecord();
    }
    ASSERT_EQ(view->GetRecords()[1][w::kBox2Month], "3/7/2025"); // Escape keeps the record

    fixture.Ui().messages.clear();
    fixture.Ui().QueueReply(platform::MessageReply::Yes);
    {
        forms::ScopedDialogRunner runner(forms_test::SimplexThenRun);
        view->OnCopyBPdf();
    }
    ASSERT_EQ(fixture.Ui().opened.size(), 1) << fixture.MessageTexts().join(u'|').toStdString();
    const pdf_test::PdfPages pages = pdf_test::ReadPdf(fixture.Ui().opened[0]);
    ASSERT_EQ(pages.pageCount, 2);
    ExpectDateWonInItsParts(pages, 0, {"10", "18", "2025"});
    ExpectDateWonInItsParts(pages, 1, {"03", "07", "2025"});
    testing_support::SaveArtifact(QStringLiteral("pdf"), QStringLiteral("W-2G-date-won.pdf"),
                                  fixture.Ui().opened[0]);

    // The electronic file: B records of 752 bytes after the T and A records, the date won at
    // 548-555.
    testing_support::WriteAll(
        GetProgramFilePath(QStringLiteral("fire basics.txt")),
        "0\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n1 MAIN "
        "ST\r\nSPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n5555550100\r\nJO@ACME.EXAMPLE\r\n");
    const QString path = testing_support::NewTempFolder(QStringLiteral("datewon")) +
                         QStringLiteral("/fire.txt");
    const FireOneStepResult fire = WriteFireFileUnattended(FormId::W2G, path);
    QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
    ASSERT_TRUE(fire.written) << fire.message.toStdString();
    const QByteArray file = testing_support::ReadAll(fire.path);
    EXPECT_EQ(file.mid(2 * 752 + 547, 8), QByteArray("20251018"));
    EXPECT_EQ(file.mid(3 * 752 + 547, 8), QByteArray("20250307"));
    testing_support::SaveArtifact(QStringLiteral("fire"), QStringLiteral("W-2G-date-won.txt"),
                                  fire.path);
}
