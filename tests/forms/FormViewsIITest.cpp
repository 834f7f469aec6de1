// The record views of 1099-R, 1099-S, 1099-SA, W-2G, 3921 and 3922 from one table: identity,
// the new record, a workbook imported into exact cells with the lines of what the import had
// to change, the report of a faulty record, the summary texts, and print, preview and Copy B.
#include "FormsTestSupport.h"
#include "FormViewsIISupport.h"
#include "ViewPrintSupport.h"

#include "../pdf/PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/NoticeDialogs.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "forms/FormPrint.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/RecordSummary.h"
#include "forms/RecordView.h"
#include "forms/TinMatching.h"
#include "formview/CommandIds.h"
#include "print/PaperModule.h"
#include "printoptions/PrintOptionsModel.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "import/WorkbookImport.h"
#include "import/XlBook.h"
#include "import/XlExport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <set>

#include <gtest/gtest.h>

using forms_ii_test::ImportAnswers;
using forms_ii_test::SheetRow;
using forms_ii_test::WriteTypedSheet;
using forms_test::DocumentFixture;

namespace {

using Cells = std::vector<std::pair<int, std::string>>;

struct ImportPass {
    bool fourDecimals = false; // 3921's two "4-decimal points" boxes
    std::vector<SheetRow> rows;
    std::vector<Cells> imported; // per imported record
    std::string notes;           // what the results box shows before the report
};

struct ViewCase {
    FormId formId;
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
    const char* cells[] = {"0", "Payer Name", "",   "",  "-1", "", "",  "", "Winner Name",
                           "",  "",           "-1", "",  "",   "", "",  "", "0",
                           "",  "",           "",   "",  "",   "", "0", "", "",
                           "",  "",           "",   "1", "",   "", "",  ""};
    Cells all;
    for (int f = 0; f < 35; ++f)
        all.emplace_back(f, cells[f]);
    return all;
}

const ViewCase kCases[] = {
    {FormId::F1099R,
     31,
     48,
     "R",
     2948,
     "Number of Payers",
     "Number of Recipients",
     {{2, "Payer Name"}, {9, "Recipient Name"}},
     {{false,
       {{{"N", "ARIZONA"}, {"R", "$1,000.5"}}, {{"!", ""}, {"AU", "x"}}},
       {{{41, "3"}, {14, "1000.50"}}, {{2, ""}, {41, "-1"}}}, // an empty state: none chosen
       ""}},
     {{14, "1,000.00-"}, {18, "1.234"}, {30, "x"}},
     {AmountLine("Recipient Name", "Box 2a", "1,000.00-"),
      DecimalsLine("Recipient Name", "Box 4", "1.234"),
      AmountLine("Recipient Name", "Box 14", "x")},
     -1,
     PayerLines("Payer Name"),
     "Record = 1, Recipient Name = Recipient Name (Recipient TIN is empty)"},
    {FormId::F1099S,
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
        {{20, "-1"}, {14, "20250305"}, {23, "1"}}}, // a state the table lacks: none chosen
       "Row 3: column N (Transferor's state) holds \"NARNIA\", which is not a state or province "
       "code this form takes; left empty.\r\n"}},
     {{15, "abc"}},
     {AmountLine("Transferor Name", "Box 2", "abc")},
     -1,
     PayerLines("Filer Name"),
     "Record = 1, Recipient Name = Transferor Name (Recipient TIN is empty)"},
    {FormId::F1099SA,
     33,
     25,
     "SA",
     2811,
     "Number of Payers",
     "Number of Recipients",
     {{2, "Payer Name"}, {10, "Recipient Name"}, {18, "0"}, {21, "-1"}, {24, "0"}},
     {{false,
       {{{"N", "ARIZONA"}, {"U", "X"}, {"Q", "#5"}}},
       {{{21, "3"}, {18, "1"}, {14, "5.00"}}},
       ""}},
     {{14, "abc"}},
     // The TINs and the fields the electronic file requires, as 1099-G and 1099-LTC check them.
     {"Record = 1, Payer name = Payer Name  Incorrect number of digits for taxpayer "
      "identification number. Length is 0. Error.",
      "Record = 1, Payee name = Recipient Name  Incorrect number of digits for taxpayer "
      "identification number. Length is 0. Warning.",
      "Record = 1, Payee name = Recipient Name, Distribution code is required, but the "
      "electronic file would leave it blank. Error."},
     -1,
     PayerLines("Payer Name"),
     "Record = 1, Recipient Name = Recipient Name (Recipient TIN is empty)"},
    {FormId::W2G,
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
        {{14, ""}, {15, ""}, {16, ""}, {17, "Keno"}}, // a code of no list, kept as typed
        {{17, "12"}}},
       "Row 4: date won \"March 5\" is not a date; boxes left empty.\r\n"}},
     {{29, "x"}},
     {AmountLine("Winner Name", "Box 14", "x")},
     -1,
     PayerLines("Payer Name"),
     "Record = 1, Winner Name = Winner Name (Winner TIN is empty)"},
    {FormId::F3921,
     35,
     23,
     "3921",
     4173,
     "Number of Transferors",
     "Number of Recipients",
     {{2, "Transferor Name"}, {9, "Transferee Name"}, {19, "-1"}, {21, "0"}},
     {{true, {{{"R", "#12.5"}, {"S", "$1,234.5"}}}, {{{15, "12.5000"}, {16, "1234.5000"}}}, ""},
      {false, {{{"R", "#12.5"}, {"S", "$1,234.5"}}}, {{{15, "12.50"}, {16, "1234.50"}}}, ""}},
     {{15, "12.50000"}},
     {DecimalsLine("Transferee Name", "Box 3", "12.50000")},
     -1,
     PayerLines("Transferor Name"),
     "Record = 1, Recipient Name = Transferee Name (Recipient TIN is empty)"},
    {FormId::F3922,
     36,
     25,
     "3922",
     4172,
     "Number of Corporations",
     "Number of Recipients",
     {{2, "Corporation Name"}, {9, "Transferor Name"}, {21, "-1"}, {24, "0"}},
     {{false,
       {{{"R", "#12.3456"}, {"U", "#10.5"}}},
       {{{15, "12.35"}, {18, "10.5"}}}, // shares as typed: the file rounds them
       "Row 2: column R (Box 3 FMV per share on grant date) holds 12.3456, a fraction of a "
       "cent; rounded to 12.35.\r\n"}},
     {{20, "5 USD"}},
     {AmountLine("Transferor Name", "Box 8", "5 USD")},
     -1,
     "Index = 0, Payer Name = Corporation Name, Employer EIN = " + kA +
         "\nIndex = 2, Payer Name = Corporation Name, Employer EIN = " + kB + "\n",
     "Record = 1, Recipient Name = Transferor Name (Recipient TIN is empty)"},
};

class FormViewsIITest : public ::testing::TestWithParam<ViewCase> {
protected:
    const RecordViewTraits& Traits() { return *GetRecordViewTraits(GetParam().formId); }
    CRecordView* View() {
        if (!m_view)
            m_view = static_cast<CRecordView*>(m_fixture.AddView(GetParam().viewNumber));
        return m_view;
    }
    QWidget* Control(int id) { return forms::FindControl(View(), id); }
    QString ResultsText() {
        return View()->GetImportResultsText();
    }

    DocumentFixture m_fixture;
    CRecordView* m_view = nullptr;
};

TEST_P(FormViewsIITest, IdentityAndTheNewRecord) {
    const ViewCase& c = GetParam();
    const RecordViewTraits& t = Traits();
    EXPECT_EQ(t.viewNumber, c.viewNumber);
    EXPECT_EQ(g_formFieldCount[c.formId], c.fields);
    EXPECT_STREQ(t.formName, GetFormName(c.formId));
    EXPECT_STREQ(t.formCode, c.formCode);
    EXPECT_EQ(View()->GetForm(), c.formId);
    EXPECT_NE(Control(c.listId), nullptr);
    auto* payers = static_cast<QPushButton*>(Control(CRecordView::kPayerCountId));
    EXPECT_EQ(payers->toolTip(), QLatin1String(c.payerCount));
    // The stock forms' button reads "Number of Issuers" over its own tooltip.
    const bool stock = c.formId == FormId::F3921 || c.formId == FormId::F3922;
    EXPECT_EQ(payers->text(),
              stock ? QStringLiteral("Number of Issuers") : QLatin1String(c.payerCount));
    EXPECT_EQ(static_cast<QPushButton*>(Control(CRecordView::kRecipientCountId))->text(),
              QLatin1String(c.recipientCount));
    EXPECT_EQ(Control(CRecordView::kExportId) != nullptr, c.formId == FormId::F1099S);
    EXPECT_EQ(Control(CRecordView::kDateHelpId) != nullptr, c.formId == FormId::F1099S);
    EXPECT_EQ(t.dropPolicy,
              c.formId == FormId::F1099SA ? DropPolicy::FirstFileThenRefuse : DropPolicy::OneStep);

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
        const QString path = WriteTypedSheet(QStringLiteral("rows.xlsx"), c.formId, pass.rows);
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
            // Right after the line of what came in.
            EXPECT_EQ(ResultsText().indexOf(notes), ResultsText().indexOf(QStringLiteral("\n\n")) + 2)
                << results;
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
    // With the options accepted as they open, a form with printed copies prints its default
    // copy (the record on a page of the PDF printer, as many pages in the preview); one without
    // is refused plainly before any page.
    const bool printable = FindPaperModule(t.formId) != nullptr;
    const QString printed = testing_support::NewTempFolder(QStringLiteral("viewprint")) +
                            QStringLiteral("/print.pdf");
    int printedPages = 0;
    for (int command : {cmd::kFilePrint, cmd::kFilePrintPreview}) {
        m_fixture.Ui().messages.clear();
        const forms_test::ViewPrint run = forms_test::RunViewPrint(View(), command, printed);
        if (!printRefusal.isEmpty())
            continue;
        if (!printable) {
            EXPECT_EQ(m_fixture.MessageTexts(),
                      QStringList{NoPrintedCopyMessage(
                          t.formName, "Copy B (1 per page with instructions)")});
            EXPECT_FALSE(run.printed);
            EXPECT_EQ(run.previewPages, -1) << "no preview";
            continue;
        }
        if (command == cmd::kFilePrintPreview) {
            EXPECT_TRUE(m_fixture.MessageTexts().isEmpty())
                << m_fixture.MessageTexts().join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(run.previewPages, printedPages);
            continue;
        }
        ASSERT_TRUE(run.printed) << "the printer dialog opens";
        const pdf_test::PdfPages pages = pdf_test::ReadPdf(printed);
        ASSERT_TRUE(pages.opened);
        ASSERT_GT(pages.pageCount, 0);
        printedPages = pages.pageCount;
        EXPECT_EQ(m_fixture.MessageTexts(),
                  QStringList{QStringLiteral("%1 written to the file \"%2\".")
                                  .arg(printedPages == 1 ? QStringLiteral("1 page")
                                                         : QStringLiteral("%1 pages")
                                                               .arg(printedPages),
                                       printed)});
        EXPECT_NE(pdf_test::PageText(pages, 0).find("ZEBULON"), std::string::npos)
            << pdf_test::PageText(pages, 0);
    }
    m_fixture.Ui().messages.clear();
    dialogs.clear();
    bool asked = false;
    forms::ScopedDialogRunner copyRunner([&](QDialog& dialog) {
        if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog)) {
            asked = true;
            return *answer;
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
    EXPECT_TRUE(
        pdf.startsWith(QDir(testing_support::FireRoot()).filePath(QString::fromLatin1(t.formName))))
        << pdf.toStdString();
    const pdf_test::PdfPages pages = pdf_test::ReadPdf(pdf);
    ASSERT_TRUE(pages.opened);
    bool found = false;
    for (int p = 0; p < pages.pageCount; ++p)
        found = found || pdf_test::FindWord(pages, p, "ZEBULON");
    EXPECT_TRUE(found) << "the recipient is on a page";
    // Duplex puts a mailing page before the form page.
    EXPECT_EQ(pages.pageCount, t.copyBSides ? 2 : 1);
    testing_support::SaveArtifact(
        QStringLiteral("pdf"), QString::fromLatin1(t.formName) + QStringLiteral("-copyb.pdf"), pdf);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormViewsIITest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             std::string name = GetFormName(info.param.formId);
                             std::erase(name, '-');
                             return name;
                         });
} // namespace
