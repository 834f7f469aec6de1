// The record views of 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922 from one table: identity,
// the new record, a workbook imported into exact cells with the lines of what the import had
// to change, the report of a faulty record, the summary texts, and print, preview and Copy B.
#include "FormsTestSupport.h"

#include "../pdf/PdfTestSupport.h"
#include "app/FormTables.h"
#include "app/FunctionsCommon.h"
#include "app/ViewData.h"
#include "entry/NoticeDialogs.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "forms/FormPrint.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/RecordSummary.h"
#include "forms/RecordView.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "forms/TinMatching.h"
#include "formview/CommandIds.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "import/XlExport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <set>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

using Cells = std::vector<std::pair<int, std::string>>;
// A sheet cell by column name: plain text, "#" a number, "@" a date serial in a date format.
// The writer puts names in the payer and recipient columns unless the row starts with "!".
using SheetRow = std::vector<std::pair<const char*, std::string>>;

struct ImportPass {
    bool fourDecimals = false; // 3921's two "4-decimal points" boxes
    std::vector<SheetRow> rows;
    std::vector<Cells> imported; // per imported record
    std::string notes;           // what the results box shows before the report
};

struct ViewCase {
    int formIndex;
    int viewNumber;
    int fields;
    const char* formCode;
    int listId;
    const char* payerCount;
    const char* recipientCount;
    Cells defaults;
    std::vector<ImportPass> imports;
    Cells faulty;
    std::vector<std::string> reportHas;
    int reportCount;
    // The payer lines of records whose payer TINs run A, A, B; the first TIN line.
    std::string payerSummary;
    std::string firstTinLine;
};

std::string AmountLine(const char* name, const char* label, const char* value) {
    return std::string("Record = 1, Payee name = ") + name + ", " + label + " = " + value +
           "  Record contains non-numeric characters in the payment amount fields.";
}

std::string DecimalsLine(const char* name, const char* label, const char* value) {
    return std::string("Record = 1, Payee name = ") + name + ", " + label + " = " + value +
           "  Money amount has more then 2 decimal places. Error.";
}

const std::string kA = "11-1111111";
const std::string kB = "22-2222222";

std::string PayerLines(const char* name) {
    return std::string("Record = 1, Payer Name = ") + name + ", Payer EIN = " + kA +
           "\nRecord = 3, Payer Name = " + name + ", Payer EIN = " + kB + "\n";
}

Cells W2gDefaults() {
    const char* cells[] = {"0",  "Payer Name", "", "", "-1", "", "", "", "Winner Name",
                           "",   "",           "-1", "", "", "", "", "",  "0",
                           "",   "",           "", "", "", "", "0", "", "", "", "", "",
                           "1",  "",           "", "", ""};
    Cells all;
    for (int f = 0; f < 35; ++f)
        all.emplace_back(f, cells[f]);
    return all;
}

const ViewCase kCases[] = {
    {kForm1099R,
     31,
     48,
     "R",
     2948,
     "Number of Payers",
     "Number of Recipients",
     {{2, "Payer Name"}, {9, "Recipient Name"}},
     {{false,
       {{{"N", "ARIZONA"}, {"R", "$1,000.5"}}, {{"!", ""}, {"AU", "x"}}},
       {{{41, "3"}, {14, "1000.50"}}, {{2, ""}, {41, "-2"}}},
       ""}},
     {{14, "1,000.00-"}, {18, "1.234"}, {30, "x"}},
     {AmountLine("Recipient Name", "Box 2a", "1,000.00-"),
      DecimalsLine("Recipient Name", "Box 4", "1.234"),
      AmountLine("Recipient Name", "Box 14", "x")},
     -1,
     PayerLines("Payer Name"),
     "Record = 1, Recipient Name = Recipient Name (Recipient TIN is empty)"},
    {kForm1099S,
     32,
     24,
     "S",
     1085,
     "Number of Filers",
     "Number of Transferors",
     {{2, "Filer Name"}, {10, "Transferor Name"}, {5, "-1"}, {20, "-1"}, {22, "0"}, {23, "0"}},
     {{false,
       {{{"N", "ARIZONA"}, {"Q", "@45721"}, {"R", "$1,234.5"}, {"I", "12-3456789"}},
        {{"N", "NARNIA"}, {"Q", "3/5/2025"}, {"J", "123-45-6789"}}},
       {{{20, "3"}, {14, "20250305"}, {15, "1234.50"}, {22, "0"}},
        {{20, "-2"}, {14, "20250305"}, {23, "1"}}},
       ""}},
     {{15, "abc"}},
     {AmountLine("Transferor Name", "Box 2", "abc")},
     -1,
     PayerLines("Filer Name"),
     "Record = 1, Recipient Name = Transferor Name (Recipient TIN is empty)"},
    {kForm1099SA,
     33,
     25,
     "SA",
     2811,
     "Number of Payers",
     "Number of Recipients",
     {{2, "Payer Name"}, {10, "Recipient Name"}, {18, "0"}, {21, "-1"}, {24, "0"}},
     {{false, {{{"N", "ARIZONA"}, {"U", "X"}, {"Q", "#5"}}}, {{{21, "3"}, {18, "1"}, {14, "5.00"}}},
       ""}},
     {{14, "abc"}},
     {},
     0, // 1099-SA has no report
     PayerLines("Payer Name"),
     "Record = 1, Recipient Name = Recipient Name (Recipient TIN is empty)"},
    {kFormW2G,
     34,
     35,
     "W-2G",
     4105,
     "Number of Payers",
     "Number of Winners",
     W2gDefaults(),
     {{false,
       {{{"O", "3/5/2025"}, {"P", "4"}, {"H", "12-3456789"}, {"V", "123-45-6789"}},
        {{"O", "@45721"}, {"P", ""}},
        {{"O", "March 5"}, {"P", "Keno"}},
        {{"P", "12"}}},
       {{{14, "03"}, {15, "05"}, {16, "2025"}, {17, "3"}, {30, "0"}, {24, "1"}},
        {{14, "03"}, {15, "05"}, {16, "2025"}, {17, "-1"}},
        {{14, ""}, {15, ""}, {16, ""}, {17, "-1"}},
        {{17, "-1"}}},
       "Row 3: date won \"March 5\" is not a date; boxes left empty.\r\n"}},
     {{29, "x"}},
     {AmountLine("Winner Name", "Box 14", "x")},
     -1,
     PayerLines("Payer Name"),
     "Record = 1, Winner Name = Winner Name (Winner TIN is empty)"},
    {kForm3921,
     35,
     23,
     "3921",
     4173,
     "Number of Transferors",
     "Number of Recipients",
     {{2, "Transferor Name"}, {9, "Transferee Name"}, {19, "-1"}, {21, "0"}},
     {{true,
       {{{"R", "#12.5"}, {"S", "$1,234.5"}}},
       {{{15, "12.5000"}, {16, "1234.5000"}}},
       ""},
      {false, {{{"R", "#12.5"}, {"S", "$1,234.5"}}}, {{{15, "12.50"}, {16, "1234.50"}}}, ""}},
     {{15, "12.5000"}},
     {DecimalsLine("Transferee Name", "Box 3", "12.5000")},
     -1,
     PayerLines("Transferor Name"),
     "Record = 1, Recipient Name = Transferee Name (Recipient TIN is empty)"},
    {kForm3922,
     36,
     25,
     "3922",
     4172,
     "Number of Corporations",
     "Number of Recipients",
     {{2, "Corporation Name"}, {9, "Transferor Name"}, {21, "-1"}, {24, "0"}},
     {{false,
       {{{"R", "#12.3456"}, {"U", "#10.5"}}},
       {{{15, "12.35"}, {18, "10"}}},
       "Row 1: Box 6 shares 10.5 stored as 10.\r\n"}},
     {{20, "$5"}},
     {AmountLine("Transferor Name", "Box 8", "$5")},
     -1,
     "Index = 0, Payer Name = Corporation Name, Employer EIN = " + kA +
         "\nIndex = 2, Payer Name = Corporation Name, Employer EIN = " + kB + "\n",
     "Record = 1, Recipient Name = Transferor Name (Recipient TIN is empty)"},
};

// The names of the sheet's payer and recipient columns, so every row carries text.
const char* PayerColumn(int form) {
    return form == kFormW2G ? "B" : "C";
}
const char* RecipientColumn(int form) {
    if (form == kFormW2G)
        return "I";
    return form == kForm3921 || form == kForm3922 ? "J" : "K";
}

QString WriteTypedSheet(const QString& name, int formIndex, const std::vector<SheetRow>& rows,
                        const std::set<int>& blankRows = {}) {
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    xl::Format* date = book->addFormat();
    date->setNumFormat(xl::NUMFORMAT_DATE);
    sheet->writeStr(0, 0, "Header");
    int at = 1;
    for (const SheetRow& cells : rows) {
        while (blankRows.count(at))
            ++at;
        if (cells.empty() || std::string(cells.front().first) != "!") {
            sheet->writeStr(at, XlColumnIndex(PayerColumn(formIndex)), "PAYER");
            sheet->writeStr(at, XlColumnIndex(RecipientColumn(formIndex)), "PAYEE");
        }
        for (const auto& [column, text] : cells) {
            const int c = XlColumnIndex(column);
            if (text.empty() || c < 0)
                continue;
            if (text[0] == '#')
                sheet->writeNum(at, c, std::stod(text.substr(1)));
            else if (text[0] == '@')
                sheet->writeNum(at, c, std::stod(text.substr(1)), date);
            else
                sheet->writeStr(at, c, text.c_str());
        }
        ++at;
    }
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("sheets")) + QLatin1Char('/') + name;
    EXPECT_TRUE(book->save(path));
    return path;
}

// Answers the import dialog with the workbook (and 3921's decimals) and records the texts of
// the empty-rows notices.
class ImportAnswers {
public:
    ImportAnswers(const QString& path, bool fourDecimals)
        : m_runner([this, path, fourDecimals](QDialog& dialog) {
              if (auto* notice = dynamic_cast<CEmptyRowsDlg*>(&dialog)) {
                  emptyRows << notice->Text();
                  return static_cast<int>(QDialog::Accepted);
              }
              auto* import = dynamic_cast<CImportDialog*>(&dialog);
              if (!import)
                  return static_cast<int>(QDialog::Accepted);
              for (int id : {kImport3921Box3DecimalsId, kImport3921Box4DecimalsId})
                  if (auto* box = qobject_cast<QCheckBox*>(forms::FindControl(&dialog, id)))
                      box->setChecked(fourDecimals);
              import->Panel()->PathEdit()->setText(path);
              FillSheetNameCombo(import->Panel()->PathEdit(), import->Panel()->SheetCombo());
              import->Panel()->ImportButton()->click();
              return dialog.result();
          }) {}
    QStringList emptyRows; // the notices' texts as handed over

private:
    forms::ScopedDialogRunner m_runner;
};

class FormViewsIITest : public ::testing::TestWithParam<ViewCase> {
protected:
    const RecordViewTraits& Traits() { return *GetRecordViewTraits(GetParam().formIndex); }
    CRecordView* View() {
        if (!m_view)
            m_view = static_cast<CRecordView*>(m_fixture.AddView(GetParam().viewNumber));
        return m_view;
    }
    QWidget* Control(int id) { return forms::FindControl(View(), id); }
    QString ResultsText() {
        return static_cast<QPlainTextEdit*>(Control(Traits().importResultsEditId))->toPlainText();
    }

    DocumentFixture m_fixture;
    CRecordView* m_view = nullptr;
};

TEST_P(FormViewsIITest, IdentityAndTheNewRecord) {
    const ViewCase& c = GetParam();
    const RecordViewTraits& t = Traits();
    EXPECT_EQ(t.viewNumber, c.viewNumber);
    EXPECT_EQ(g_formFieldCount[c.formIndex], c.fields);
    EXPECT_STREQ(t.formName, GetFormName(c.formIndex));
    EXPECT_STREQ(t.formCode, c.formCode);
    EXPECT_EQ(View()->GetFormIndex(), c.formIndex);
    EXPECT_NE(Control(c.listId), nullptr);
    auto* payers = static_cast<QPushButton*>(Control(CRecordView::kPayerCountId));
    EXPECT_EQ(payers->toolTip(), QLatin1String(c.payerCount));
    // The stock forms' button reads "Number of Issuers" over its own tooltip.
    const bool stock = c.formIndex == kForm3921 || c.formIndex == kForm3922;
    EXPECT_EQ(payers->text(),
              stock ? QStringLiteral("Number of Issuers") : QLatin1String(c.payerCount));
    EXPECT_EQ(static_cast<QPushButton*>(Control(CRecordView::kRecipientCountId))->text(),
              QLatin1String(c.recipientCount));
    EXPECT_EQ(Control(CRecordView::kExportId) != nullptr, c.formIndex == kForm1099S);
    EXPECT_EQ(Control(CRecordView::kDateHelpId) != nullptr, c.formIndex == kForm1099S);
    EXPECT_EQ(t.dropPolicy,
              c.formIndex == kForm1099SA ? DropPolicy::FirstFileThenRefuse : DropPolicy::OneStep);

    forms::ScopedDialogRunner runner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    View()->OnAddRecord();
    ASSERT_EQ(View()->GetRecords().size(), 1u);
    const RecordRow& row = View()->GetRecords()[0];
    ASSERT_EQ(static_cast<int>(row.size()), c.fields);
    for (const auto& [field, text] : c.defaults)
        EXPECT_EQ(row[static_cast<size_t>(field)], text) << "field " << field;
    EXPECT_TRUE(m_fixture.MessageTexts().isEmpty()) << "the placeholder name asks nothing";
}

TEST_P(FormViewsIITest, WorkbookRowsLandInExactCells) {
    const ViewCase& c = GetParam();
    for (const ImportPass& pass : c.imports) {
        View()->ClearRecords();
        const QString path =
            WriteTypedSheet(QStringLiteral("rows.xlsx"), c.formIndex, pass.rows);
        ImportAnswers answers(path, pass.fourDecimals);
        View()->OnImport();
        ASSERT_EQ(View()->GetRecords().size(), pass.imported.size());
        for (size_t r = 0; r < pass.imported.size(); ++r)
            for (const auto& [field, text] : pass.imported[r])
                EXPECT_EQ(View()->GetRecords()[r][static_cast<size_t>(field)], text)
                    << "record " << r << " field " << field;
        const std::string results = ResultsText().toStdString();
        if (!pass.notes.empty()) {
            QString notes = QString::fromStdString(pass.notes);
            notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_TRUE(ResultsText().startsWith(notes)) << results;
        } else {
            EXPECT_EQ(results.find("Row "), std::string::npos) << results;
        }
        EXPECT_TRUE(answers.emptyRows.isEmpty());
    }
}

TEST_P(FormViewsIITest, FaultyRecordsReportHasTheFormsLines) {
    const ViewCase& c = GetParam();
    RecordRow row = MakeDefaultRecord(Traits());
    for (const auto& [field, text] : c.faulty)
        row[static_cast<size_t>(field)] = text;
    View()->AppendRecords({row});
    const std::string report = View()->WritePotentialErrorsReport(QString()).toStdString();
    size_t from = 0;
    for (const std::string& line : c.reportHas) {
        const size_t at = report.find(line + "\r\n", from);
        EXPECT_NE(at, std::string::npos) << line << "\nin:\n" << report;
        if (at != std::string::npos)
            from = at + line.size();
    }
    if (c.reportCount >= 0) {
        EXPECT_EQ(View()->GetPotentialErrorCount(), c.reportCount) << report;
        EXPECT_FALSE(QFile::exists(PotentialErrorsPath(Traits())));
        m_fixture.Ui().opened.clear();
        View()->OnPotentialErrors();
        EXPECT_TRUE(m_fixture.Ui().opened.isEmpty()) << "no report to open";
    }
}

TEST_P(FormViewsIITest, SummaryTexts) {
    const ViewCase& c = GetParam();
    const layout::RecordRoles& roles = GetRoles(Traits());
    RecordTable table;
    for (const std::string& tin : {kA, kA, kB}) {
        RecordRow row = MakeDefaultRecord(Traits());
        row[static_cast<size_t>(roles.payerTin)] = tin;
        table.push_back(row);
    }
    const RecordSummary summary = BuildRecordSummary(Traits(), table);
    EXPECT_EQ(summary.payerCount, 2);
    EXPECT_EQ(summary.payerSummary, c.payerSummary);
    EXPECT_EQ(summary.payerRunRows, (std::vector<int>{0, 2}));
    EXPECT_EQ(summary.recipientSummary.substr(0, summary.recipientSummary.find('\n')),
              c.firstTinLine);
}

// Print and Preview open the print options or refuse; Copy B makes a PDF whose page carries
// the first record's recipient, or refuses, as the definition decides.
TEST_P(FormViewsIITest, PrintPreviewAndCopyB) {
    const RecordViewTraits& t = Traits();
    const QString printRefusal = forms::PrintRefusal(t);
    const QString copyBRefusal = forms::CopyBRefusal(t);
    RecordRow row = MakeDefaultRecord(t);
    row[static_cast<size_t>(GetRoles(t).recipientName)] = "ZEBULON";
    View()->AppendRecords({row});
    QStringList dialogs;
    for (int command : {cmd::kFilePrint, cmd::kFilePrintPreview}) {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            dialogs << QString::fromLatin1(dialog.metaObject()->className());
            return static_cast<int>(QDialog::Rejected);
        });
        m_fixture.Ui().messages.clear();
        dialogs.clear();
        View()->OnCommand(command);
        if (!printRefusal.isEmpty())
            EXPECT_EQ(m_fixture.MessageTexts(), QStringList{printRefusal});
        else
            EXPECT_FALSE(dialogs.isEmpty()) << "the print options open";
    }
    m_fixture.Ui().messages.clear();
    dialogs.clear();
    bool asked = false;
    forms::ScopedDialogRunner copyRunner([&](QDialog& dialog) {
        if (auto* question = dynamic_cast<CSimplexOrDuplexDlg*>(&dialog)) {
            asked = true;
            question->SimplexButton()->click();
            return question->result();
        }
        return dialog.exec();
    });
    View()->OnCopyBPdf();
    if (!copyBRefusal.isEmpty()) {
        EXPECT_EQ(m_fixture.MessageTexts(), QStringList{copyBRefusal});
        EXPECT_TRUE(m_fixture.Ui().opened.isEmpty());
        return;
    }
    EXPECT_EQ(asked, t.copyBSides == nullptr) << "3922 asks nothing";
    ASSERT_EQ(m_fixture.Ui().opened.size(), 1)
        << m_fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    const QString pdf = m_fixture.Ui().opened[0];
    EXPECT_TRUE(pdf.startsWith(QDir(testing_support::FireRoot()).filePath(
        QString::fromLatin1(t.formName))))
        << pdf.toStdString();
    const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
    ASSERT_TRUE(pages.opened);
    bool found = false;
    for (int p = 0; p < pages.pageCount; ++p)
        found = found || pdf_test::FindWord(pages, p, "ZEBULON");
    EXPECT_TRUE(found) << "the recipient is on a page";
    // Duplex puts a mailing page before the form page.
    EXPECT_EQ(pages.pageCount, t.copyBSides ? 2 : 1);
    testing_support::SaveArtifact(QStringLiteral("pdf"),
                                  QString::fromLatin1(t.formName) + QStringLiteral("-copyb.pdf"),
                                  pdf);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormViewsIITest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             std::string name = GetFormName(info.param.formIndex);
                             std::erase(name, '-');
                             return name;
                         });

// After a manual import 3921 and 3922 list the sheet rows skipped as empty (zero-based sheet
// rows); 1099-S lists none, and a drop never shows the notice.
TEST(EmptyRowsNoticeTest, ManualImportsOf3921And3922ListTheBlankRows) {
    const std::vector<SheetRow> rows(6, SheetRow{{"R", "#1"}});
    for (const auto& [form, view, shown] :
         {std::tuple{kForm3921, 35, true}, {kForm3922, 36, true}, {kForm1099S, 32, false}}) {
        DocumentFixture fixture;
        auto* recordView = static_cast<CRecordView*>(fixture.AddView(view));
        const QString path = WriteTypedSheet(QStringLiteral("blank.xlsx"), form, rows, {3, 7});
        {
            ImportAnswers answers(path, false);
            recordView->OnImport();
            EXPECT_EQ(recordView->GetRecords().size(), 6u) << form;
            EXPECT_EQ(answers.emptyRows,
                      shown ? QStringList{QStringLiteral("Row 3 is empty.\r\nRow 7 is empty.\r\n")}
                            : QStringList())
                << form;
        }
        // The next import without blank rows shows nothing.
        const QString full = WriteTypedSheet(QStringLiteral("full.xlsx"), form, rows);
        ImportAnswers again(full, false);
        recordView->OnImport();
        EXPECT_TRUE(again.emptyRows.isEmpty());

        // A drop reads the same sheet without the notice.
        CRecordView::SetOneStepRunner([](CRecordView& v, const QString& p, QString*) {
            v.AppendRecords(v.ImportDroppedWorkbook(p).rows);
            return true;
        });
        ImportAnswers dropped(full, false);
        recordView->OnDropFiles({path});
        CRecordView::SetOneStepRunner(nullptr);
        EXPECT_TRUE(dropped.emptyRows.isEmpty());
        EXPECT_EQ(recordView->GetRecords().size(), 18u);
    }
}

// Two workbooks on 1099-SA: the first file's records stay in the view and the document (no new
// document), the message says what was done, and the second is listed as not processed.
TEST(FormViewsIIDropsTest, SaKeepsTheFirstFileAndTheOthersReachTheOneStepHook) {
    DocumentFixture fixture;
    auto* sa = static_cast<CRecordView*>(fixture.AddView(33));
    const QString first =
        WriteTypedSheet(QStringLiteral("first.xlsx"), kForm1099SA, {{{"Q", "#5"}}, {{"Q", "#6"}}});
    const QString second = WriteTypedSheet(QStringLiteral("second.xlsx"), kForm1099SA, {{}});
    CPanelwrightDoc* before = &fixture.Doc();
    sa->OnDropFiles({first, second});
    ASSERT_EQ(sa->GetRecords().size(), 2u);
    EXPECT_EQ(sa->GetRecords()[1][14], "6.00");
    EXPECT_EQ(fixture.Doc().GetViewData(kForm1099SA)->GetAt(0)->GetText(), "2");
    EXPECT_EQ(&fixture.Doc(), before);
    const QString refusal = QStringLiteral("Form 1099-SA is not setup for drag and drop.");
    EXPECT_EQ(fixture.MessageTexts(),
              QStringList{refusal + QStringLiteral("\nThe records of first.xlsx were imported; 1 "
                                                   "other dropped file was not.")});
    EXPECT_EQ(sa->GetCompletedText(), first + QStringLiteral("\n") + second +
                                          QStringLiteral(" - not processed: ") + refusal);

    const auto queue = CRecordView::GetDroppedFiles(
        {QStringLiteral("/in/a.b/first.xlsx"), QStringLiteral("/in/a.b/noext")});
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].name, QStringLiteral("first.xlsx"));
    EXPECT_EQ(queue[0].path, QStringLiteral("/in/a.b/first.xlsx"));
    EXPECT_EQ(queue[0].extension, QStringLiteral(".xlsx"));
    EXPECT_EQ(queue[1].extension, QString());

    // The other forms hand each file to the one-step run; 3921 reads its prices with the
    // decimals last chosen in its import dialog, 2 when none was.
    std::vector<std::pair<int, std::string>> runs;
    CRecordView::SetOneStepRunner([&](CRecordView& v, const QString& p, QString*) {
        const WorkbookImportResult result = v.ImportDroppedWorkbook(p);
        runs.emplace_back(v.GetFormIndex(),
                          result.rows.empty() ? std::string() : result.rows[0][15]);
        return true;
    });
    SaveImportOptions(kForm3921, XlImportOptions());
    const QString prices =
        WriteTypedSheet(QStringLiteral("prices.xlsx"), kForm3921, {{{"R", "#12.5"}}});
    for (int view : {31, 32, 34, 35, 36})
        static_cast<CRecordView*>(fixture.AddView(view))->OnDropFiles({prices});
    {
        // The import dialog's choice is kept for the next drop.
        auto* v3921 = static_cast<CRecordView*>(fixture.AddView(35));
        ImportAnswers answers(prices, true);
        v3921->OnImport();
        v3921->OnDropFiles({prices});
    }
    CRecordView::SetOneStepRunner(nullptr);
    ASSERT_EQ(runs.size(), 6u);
    const int forms[] = {kForm1099R, kForm1099S, kFormW2G, kForm3921, kForm3922, kForm3921};
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].first, forms[i]);
    EXPECT_EQ(runs[3].second, "12.50");
    EXPECT_EQ(runs[5].second, "12.5000");
    SaveImportOptions(kForm3921, XlImportOptions());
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
    const RecordViewTraits& r = *GetRecordViewTraits(kForm1099R);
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
    const RecordViewTraits& t = *GetRecordViewTraits(kForm1099S);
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
    ASSERT_EQ(fixture.Ui().opened, QStringList{path});
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1099-S-export.xls"),
                                  path);

    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* sheet = book->getSheet(0);
    EXPECT_STREQ(sheet->name(), "Sheet1");
    const char* headers[] = {"Void", "Corrected", "Filer name", "Address", "City", "State",
                             "ZIP", "Phone", "Filer TIN", "Transferor TIN", "Transferor Name",
                             "Address", "City", "State", "ZIP", "Acct No", "Box 1", "Box 2",
                             "Box 3", "Box 4", "Box 5", "Box 6"};
    for (int c = 0; c < 22; ++c)
        EXPECT_STREQ(sheet->readStr(0, c), headers[c]) << c;
    EXPECT_EQ(sheet->cellType(0, 22), xl::CELLTYPE_EMPTY);
    EXPECT_STREQ(sheet->readStr(1, 13), "AZ");
    EXPECT_STREQ(sheet->readStr(1, 5), "AZ");
    EXPECT_STREQ(sheet->readStr(2, 13), "  ");
    EXPECT_STREQ(sheet->readStr(1, 16), "20250305");
    EXPECT_STREQ(sheet->readStr(1, 17), "1234.50");
    EXPECT_STREQ(sheet->readStr(1, 20), "1");
    // The void and corrected marks "0" are blank cells; the boxes keep their marks.
    for (int c : {0, 1})
        EXPECT_EQ(sheet->cellType(1, c), xl::CELLTYPE_EMPTY) << c;
    EXPECT_STREQ(sheet->readStr(1, 19), "0");
    EXPECT_STREQ(sheet->readStr(1, 10), "Transferor Name");

    // Imported again, the fields come back (the blank marks as "").
    const WorkbookImportResult again = ImportWorkbookRows(kForm1099S, path, 0);
    ASSERT_TRUE(again.Imported());
    ASSERT_EQ(again.rows.size(), 2u);
    EXPECT_EQ(again.rows[0][20], az[20]);
    EXPECT_EQ(again.rows[0][14], "20250305");
    EXPECT_EQ(again.rows[0][0], "");

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    const QString folder = testing_support::NewTempFolder(QStringLiteral("s-lo"));
    QProcess process;
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv"), QStringLiteral("--outdir"), folder, path});
    ASSERT_TRUE(process.waitForFinished(300000));
    QString csv = QString::fromLatin1(
        testing_support::ReadAll(folder + QStringLiteral("/1099-S export.csv")));
    csv.remove(QLatin1Char('\r'));
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << csv.toStdString();
    EXPECT_EQ(lines[0].split(QLatin1Char(',')).size(), 22);
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[13], QStringLiteral("AZ"));
    EXPECT_EQ(lines[2].split(QLatin1Char(','))[13], QStringLiteral("  "));
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[0], QString());
}

} // namespace
