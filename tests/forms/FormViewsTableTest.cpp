// Every record view from one table (the forms named in it with their own cases, every other
// form with the cases its definition gives): identity, the new record, an imported sheet row,
// the report of a faulty record, and print, preview and Copy B, which either work or say
// exactly why not.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/NoticeDialogs.h"
#include "forms/FormPrint.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/ListRecordView.h"
#include "forms/RecordSummary.h"
#include "forms/RecordView.h"
#include "formview/CommandIds.h"
#include "entry/RecordLayout.h"
#include "import/ImportDlg.h"
#include "import/XlColumns.h"
#include "pdf/PdfFormFrame.h"
#include "printoptions/PrintTableDlg.h"
#include "formdefs/FormDefinition.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

using forms_test::DocumentFixture;

namespace {

using Cells = std::vector<std::pair<int, std::string>>;

struct ViewCase {
    FormId formId;
    int viewNumber;
    int fields;
    const char* formCode;
    int listId;
    const char* payerCount;
    const char* recipientCount;
    Cells defaults;                                         // cells of a new record
    std::vector<std::pair<const char*, std::string>> sheet; // sheet cells of an imported row
    Cells imported;                                         // where they land
    Cells faulty;                                           // changed cells of a faulty record
    std::vector<std::string> reportHas;                     // lines its report holds, in order
    std::vector<std::string> reportLacks;                   // texts its report must not hold
    int reportCount = -1;                                   // the count, where it is pinned
};

const std::string kEvent = "box 6, identifiable event code: identifiable event code \"Z\" is not "
                           "one of the codes A, B, C, D, E, F, G or H: \"Z\". Error.";
const std::string kMonthly =
    "The total in Box 1 does not match the sum of the monthly transactions. Error.";

std::string AmountLine(const char* name, const char* label, const char* value) {
    return std::string("Record = 1, Payee name = ") + name + ", " + label + " = " + value +
           "  Record contains non-numeric characters in the payment amount fields.";
}

const ViewCase kCases[] = {
    {FormId::F1099A,
     18,
     24,
     "A",
     2656,
     "Number of Lenders",
     "Number of Borrowers",
     {{0, "0"},
      {2, "Lender Name"},
      {5, "-1"},
      {10, "Borrower Name"},
      {17, "0"},
      {18, "0"},
      {20, "-1"},
      {22, "0"},
      {23, "0"}},
     {{"T", "YES"}},
     {{18, "1"}, {17, ""}},
     {{15, "abc"}},
     // The two TINs, as 1099-G and 1099-LTC check them, and no amount line of their own; what
     // the review of the electronic file would refuse besides (the amount that is none, the
     // starting names, the blank addresses) is named in its words.
     {"Record = 1, Payer name = Lender Name  Incorrect number of digits for taxpayer "
      "identification number. Length is 0. Error.",
      "Record = 1, Payee name = Borrower Name  Incorrect number of digits for taxpayer "
      "identification number. Length is 0. Warning.",
      "Record = 1, Payee name = Borrower Name, box 2, balance of principal outstanding: payment "
      "amount 2 is not an amount: \"abc\". Error.",
      "Record = 1, Payer name = Lender Name: the payer name was not given: it still holds the "
      "starting text of a new record: \"Lender Name\". Error."},
     {"non-numeric"},
     13},
    {FormId::F1099B,
     19,
     51,
     "B",
     2905,
     "Number of Payers",
     "Number of Recipients",
     {{5, "-1"}, {46, "-1"}, {14, "0"}, {50, "0"}},
     {{"AE", "YES"}, {"AG", "X"}, {"N", "AL"}},
     {{50, "1"}, {30, "1"}, {46, "0"}},
     {{44, "x"}, {45, "y"}},
     {AmountLine("Recipient Name", "Box 16", "x"), AmountLine("Recipient Name", "Box 16", "y")},
     {}},
    {FormId::F1099C,
     20,
     25,
     "C",
     2676,
     "Number of Creditors",
     "Number of Debtors",
     {{2, "Creditor Name"}, {10, "Debtor Name"}, {5, "-1"}, {21, "-1"}, {18, "0"}},
     {{"N", "Texas"}, {"U", "x"}, {"V", "B"}},
     {{21, "49"}, {18, "1"}, {19, "B"}},
     {{19, "Z"}, {16, "1.234"}},
     {"Record = 1, Payee name = Debtor Name, Box 3 = 1.234  Money amount has more then 2 "
      "decimal places. Error.",
      "Record = 1, Payee name = Debtor Name, " + kEvent},
     {}},
    {FormId::F1099DIV,
     22,
     44,
     "DIV",
     2945,
     "Number of Payers",
     "Number of Recipients",
     {{28, ""}, {33, "-1"}, {35, "0"}, {36, "0"}},
     {{"AH", "NO"}, {"AO", "12"}},
     {{28, "0"}, {32, "12.00"}},
     {{28, "NO"}, {32, "a"}, {39, "b"}},
     {AmountLine("Recipient Name", "Box 16", "a"), AmountLine("Recipient Name", "Box 16", "b")},
     {"Box 11", "Box 15"}},
    {FormId::F1099G,
     23,
     34,
     "G",
     2925,
     "Number of Payers",
     "Number of Recipients",
     {{21, "0"}, {26, "-1"}, {33, "0"}, {28, "0"}},
     {{"Z", "z"}, {"AA", "aa"}, {"AB", "ab"}, {"AC", "ac"}},
     {{23, "z"}, {30, "aa"}, {24, "ab"}, {31, "ac"}, {33, "0"}},
     {{14, "abc"}},
     {},
     {"Box", "street"},
     13},
    {FormId::F1099H,
     24,
     31,
     "H",
     2880,
     "Number of Issuers",
     "Number of Recipients",
     {{2, "Issuer Name"}, {27, "-1"}, {29, "0"}, {30, "0"}},
     {{"R", "60"}, {"AC", "5"}, {"Q", "2"}},
     {{15, "60.00"}, {26, "5.00"}, {14, "2"}},
     {{13, "100.00"}, {15, "60.00"}, {16, "30.00"}},
     {"Record = 1, Payee name = Recipient Name, Box 1 = 100.00, Sum of monthly transactions = "
      "90.00, diff = 10.00",
      kMonthly},
     {}},
    {FormId::F1099INT,
     25,
     41,
     "INT",
     2946,
     "Number of Payers",
     "Number of Recipients",
     {{14, "0"}, {35, "-1"}, {39, "0"}},
     {{"Q", "YES"}, {"Y", "France"}},
     {{39, "1"}, {14, "0"}, {22, "France"}},
     {{40, "x"}, {34, "y"}},
     {AmountLine("Recipient Name", "Box 12", "x"), AmountLine("Recipient Name", "Box 17", "y")},
     {}},
    {FormId::F1099K,
     26,
     48,
     "K",
     4777,
     "Number of Filers",
     "Number of Payees",
     {{2, "Filer Name"}, {10, "Payee Name"}, {30, "-1"}, {44, "0"}, {45, "0"}},
     {{"J", "X"}, {"M", "YES"}},
     {{17, "0000"}, {34, "1"}, {46, "1"}, {44, ""}},
     {{16, "1000.00"}, {18, "999.99"}},
     {"Record = 1, Payee name = Payee Name, Box 1a = 1000.00, Sum of 5a through 5l = 999.99, "
      "diff = 0.01",
      "The total in Box 1a does not match the sum of the monthly transactions. Error.",
      "Record = 1, Payer name = Filer Name  Record is missing street address."},
     {}},
    {FormId::F1099LTC,
     27,
     32,
     "LTC",
     2926,
     "Number of Payers",
     "Number of Recipients",
     {},
     {{"P", "00123"}, {"V", "Ann"}, {"W", "1 Elm"}, {"X", "Troy"}, {"J", "012-34-5678"}},
     {{13, "00123"}, {19, "Ann"}, {20, "1 Elm"}, {21, "Troy"}, {9, "012-34-5678"}},
     {{14, "abc"}},
     {},
     {"Box", "street"}},
    {FormId::F1099MISC,
     28,
     40,
     "MISC",
     2947,
     "Number of Payers",
     "Number of Recipients",
     {{14, "0"}, {15, "0"}, {22, "0"}, {36, "-1"}, {38, "0"}},
     {{"Q", "YES"}, {"X", "X"}, {"AB", "7"}},
     {{14, "1"}, {22, "1"}, {15, "0"}, {26, "7.00"}},
     {{26, "x"}, {30, "y"}, {31, "z"}},
     {AmountLine("Recipient Name", "Box 16", "y"), AmountLine("Recipient Name", "Box 16", "z")},
     {"Box 11"}},
    {FormId::F1099PATR,
     30,
     32,
     "PATR",
     2927,
     "Number of Payers",
     "Number of Recipients",
     {{31, ""}, {26, "-1"}, {28, "0"}, {14, "0"}},
     {{"AD", "X"}, {"R", "1,250.50"}},
     {{31, "1"}, {15, "1250.50"}},
     {{30, "x"}, {25, "y"}},
     {AmountLine("Recipient Name", "Box 11", "y")},
     {"Box 12", "Box 13"}},
    {FormId::F1099R,
     31,
     48,
     "R",
     2948,
     "Number of Payers",
     "Number of Recipients",
     {{2, "Payer Name"}, {9, "Recipient Name"}, {41, "-1"}, {43, "0"}, {45, "0"}},
     {{"H", "555-1234"}, {"I", "12-3456789"}, {"J", "123-45-6789"}},
     {{46, "555-1234"}, {7, "12-3456789"}, {8, "123-45-6789"}},
     {},
     {},
     {}},
    {FormId::F1099CAP, 21, 23, "CAP", 2924, "Number of Payers", "Number of Recipients"},
    {FormId::F1099Q, 37, 27, "Q", 2928, "Number of Payers", "Number of Recipients"},
};

// Texts the derived cases point at, kept for the whole run.
const char* Kept(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

// A form the table above does not name, from its definition alone: its identity, the names a
// new record starts with, and the payer and payee columns of an imported row.
ViewCase DerivedCase(const FormDefinition& def) {
    const RecordViewTraits& t = *def.view;
    ViewCase c;
    c.formId = def.info.id;
    c.viewNumber = def.info.viewNumber;
    c.fields = def.info.fieldsPerRecord;
    c.formCode = def.info.shortCode;
    c.listId = t.recordListId;
    // The counters' texts as the form states them (FormPartsTest holds them as shown).
    c.payerCount = t.payerCountText;
    c.recipientCount = t.recipientCountText;
    const layout::FormLayout* layout = layout::GetFormLayout(def.info.id);
    if (!layout || t.keepsRecordsInList)
        return c;
    if (t.hasAddRecord) {
        if (def.newRecord.payerName)
            c.defaults.push_back({layout->roles.payerName, def.newRecord.payerName});
        if (def.newRecord.recipientName)
            c.defaults.push_back({layout->roles.recipientName, def.newRecord.recipientName});
    }
    if (const XlFormLayout* sheet = GetXlFormLayout(def.info.id)) {
        for (const XlColumnSpec& column : sheet->columns) {
            const char* text = column.field == layout->roles.payerName       ? "Northwind"
                               : column.field == layout->roles.recipientName ? "Maria Gomez"
                                                                             : nullptr;
            if (!text)
                continue;
            c.sheet.push_back({Kept(XlColumnName(column.column)), text});
            c.imported.push_back({column.field, text});
        }
    }
    return c;
}

// Every form with a record view: its row above, or the row its definition gives.
std::vector<ViewCase> Cases() {
    std::vector<ViewCase> cases;
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->view)
            continue;
        const auto named =
            std::find_if(std::begin(kCases), std::end(kCases),
                         [def](const ViewCase& c) { return c.formId == def->info.id; });
        cases.push_back(named != std::end(kCases) ? *named : DerivedCase(*def));
    }
    return cases;
}

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << GetFormName(c.formId);
}

int ColumnIndex(const char* letters) {
    int index = 0;
    for (const char* p = letters; *p; ++p)
        index = index * 26 + (*p - 'A' + 1);
    return index - 1;
}

class FormViewsTableTest : public ::testing::TestWithParam<ViewCase> {
protected:
    const RecordViewTraits& Traits() { return *GetRecordViewTraits(GetParam().formId); }
    bool IsListView() { return Traits().keepsRecordsInList; }
    // The view as the main frame makes it; the list views, which it does not make, directly.
    CFormOptions* View() {
        if (!m_view)
            m_view = IsListView() ? m_fixture.Adopt(new CListRecordView(Traits(), nullptr))
                                  : m_fixture.AddView(GetParam().viewNumber);
        return m_view;
    }
    CRecordView* RecordView() { return dynamic_cast<CRecordView*>(View()); }
    QWidget* Control(int id) { return forms::FindControl(View(), id); }
    RecordRow Faulty() {
        RecordRow row = MakeDefaultRecord(Traits());
        for (const auto& [field, text] : GetParam().faulty)
            row[static_cast<size_t>(field)] = text;
        return row;
    }

    DocumentFixture m_fixture;
    CFormOptions* m_view = nullptr;
};

TEST_P(FormViewsTableTest, IdentityCountsAndWhichCommandsItOffers) {
    const ViewCase& c = GetParam();
    ASSERT_NE(GetRecordViewTraits(c.formId), nullptr);
    const RecordViewTraits& t = Traits();
    // The names and numbers the view shows are its definition's.
    const FormDefinition& def = GetFormDefinition(c.formId);
    EXPECT_EQ(c.viewNumber, def.info.viewNumber);
    EXPECT_EQ(c.fields, def.info.fieldsPerRecord);
    EXPECT_EQ(t.viewNumber, c.viewNumber);
    EXPECT_EQ(g_formFieldCount[c.formId], c.fields);
    EXPECT_STREQ(t.formName, GetFormName(c.formId));
    EXPECT_STREQ(t.formCode, c.formCode);
    EXPECT_EQ(View()->GetForm(), c.formId);
    EXPECT_NE(Control(c.listId), nullptr);
    EXPECT_NE(Control(t.payerCountEditId), nullptr);
    EXPECT_NE(Control(t.recordCountEditId), nullptr);
    EXPECT_STREQ(t.payerCountText, c.payerCount);
    EXPECT_STREQ(t.recipientCountText, c.recipientCount);
    if (auto* button = qobject_cast<QPushButton*>(Control(CRecordView::kPayerCountId))) {
        // The button's own caption where the form gives one.
        EXPECT_EQ(button->text(),
                  QLatin1String(t.payerCountCaption ? t.payerCountCaption : c.payerCount));
    }
    // Check and Potential Errors show only where no results box shows the report.
    for (int id : {CRecordView::kCheckId, CRecordView::kPotentialErrorsId}) {
        QWidget* w = Control(id);
        if (IsListView())
            EXPECT_EQ(w, nullptr);
        else
            EXPECT_EQ(w->isVisibleTo(View()), !t.hasImportResults) << id;
    }
    if (!IsListView() && !t.hasImportResults) {
        auto* errors = static_cast<QPushButton*>(Control(CRecordView::kPotentialErrorsId));
        EXPECT_EQ(errors->text(), QStringLiteral("0  Potential Errors"));
        EXPECT_FALSE(errors->isEnabled());
    }
    EXPECT_EQ(View()->acceptDrops(), t.dropPolicy != DropPolicy::None);
    EXPECT_EQ(Control(CRecordView::kCopyBPdfId) != nullptr, t.hasCopyB);
    EXPECT_EQ(Control(CRecordView::kAddRecordId) != nullptr, t.hasAddRecord);
}

TEST_P(FormViewsTableTest, NewRecordHoldsTheFormsStartingCells) {
    const ViewCase& c = GetParam();
    if (c.defaults.empty())
        GTEST_SKIP() << "the view adds no records";
    forms::ScopedDialogRunner runner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    RecordView()->OnAddRecord();
    ASSERT_EQ(RecordView()->GetRecords().size(), 1u);
    const RecordRow& row = RecordView()->GetRecords()[0];
    ASSERT_EQ(static_cast<int>(row.size()), c.fields);
    for (const auto& [field, text] : c.defaults)
        EXPECT_EQ(row[static_cast<size_t>(field)], text) << "field " << field;
}

TEST_P(FormViewsTableTest, ImportedSheetRowLandsInTheFormsFields) {
    const ViewCase& c = GetParam();
    if (c.sheet.empty())
        GTEST_SKIP() << "no import case";
    std::vector<std::string> sheetRow(52);
    sheetRow[2] = "PAYER";
    sheetRow[10] = "PAYEE";
    for (const auto& [column, text] : c.sheet)
        sheetRow[static_cast<size_t>(ColumnIndex(column))] = text;
    const QString path = forms_test::WriteSheet(QStringLiteral("row.xlsx"), {sheetRow});
    forms_test::ImportSheetRunner runner(path);
    static_cast<QPushButton*>(Control(CRecordView::kImportId))->click();
    ASSERT_EQ(RecordView()->GetRecords().size(), 1u);
    const RecordRow& row = RecordView()->GetRecords()[0];
    for (const auto& [field, text] : c.imported)
        EXPECT_EQ(row[static_cast<size_t>(field)], text) << "field " << field;
}

TEST_P(FormViewsTableTest, FaultyRecordsReportHasTheFormsLines) {
    const ViewCase& c = GetParam();
    if (IsListView())
        GTEST_SKIP() << "a list view writes no report";
    RecordView()->AppendRecords({Faulty()});
    const std::string report = RecordView()->WritePotentialErrorsReport(QString()).toStdString();
    size_t from = 0;
    for (const std::string& line : c.reportHas) {
        const size_t at = report.find(line + "\r\n", from);
        EXPECT_NE(at, std::string::npos) << line << "\nin:\n" << report;
        if (at != std::string::npos)
            from = at + line.size();
    }
    for (const std::string& text : c.reportLacks)
        EXPECT_EQ(report.find(text), std::string::npos) << text << "\nin:\n" << report;
    if (c.reportCount >= 0) {
        EXPECT_EQ(RecordView()->GetPotentialErrorCount(), c.reportCount) << report;
        EXPECT_EQ(static_cast<QPushButton*>(Control(CRecordView::kPotentialErrorsId))->text(),
                  PotentialErrorsCaption(c.reportCount));
        EXPECT_EQ(QFile::exists(PotentialErrorsPath(Traits())), c.reportCount > 0);
    }
}

// Print and Preview use the form's print options, Copy B its PDF layout; without them each
// says so and leaves no file.
TEST_P(FormViewsTableTest, PrintPreviewAndCopyBWorkOrSayWhyNot) {
    const RecordViewTraits& t = Traits();
    const QString printRefusal = forms::PrintRefusal(t);
    const QString copyBRefusal = forms::CopyBRefusal(t);
    if (!IsListView())
        RecordView()->AppendRecords({MakeDefaultRecord(t)});
    QStringList dialogs;
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        dialogs << QString::fromLatin1(dialog.metaObject()->className());
        if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
            return *answer;
        return static_cast<int>(QDialog::Rejected);
    });
    const QStringList before = QDir(testing_support::FireRoot()).entryList(QDir::NoDotAndDotDot);
    for (int command : {cmd::kFilePrint, cmd::kFilePrintPreview}) {
        m_fixture.Ui().messages.clear();
        dialogs.clear();
        View()->OnCommand(command);
        if (!printRefusal.isEmpty()) {
            EXPECT_EQ(m_fixture.MessageTexts(), QStringList{printRefusal});
            EXPECT_TRUE(dialogs.isEmpty());
        } else {
            EXPECT_FALSE(dialogs.isEmpty()) << "the print options open";
        }
    }
    if (!t.hasCopyB || IsListView())
        return;
    m_fixture.Ui().messages.clear();
    dialogs.clear();
    // Copy B asks the sides; print options that cannot be taken without the user show their
    // dialog (OK here), the others are taken unattended.
    forms::ScopedDialogRunner copyRunner([&](QDialog& dialog) {
        dialogs << QString::fromLatin1(dialog.metaObject()->className());
        if (const std::optional<int> answer = forms_test::AnswerSimplex(dialog))
            return *answer;
        if (dynamic_cast<CPrintTableDlg*>(&dialog))
            return static_cast<int>(QDialog::Accepted);
        return dialog.exec();
    });
    // The button the user presses: a form without a PDF layout says so before it asks anything.
    auto* copyB = qobject_cast<QPushButton*>(Control(CRecordView::kCopyBPdfId));
    ASSERT_NE(copyB, nullptr);
    copyB->click();
    if (!FindPdfFormLayout(t.formId)) {
        EXPECT_EQ(m_fixture.MessageTexts().join(QLatin1Char('|')).toStdString(),
                  std::string("No PDF document was made: form ") + t.formName +
                      " has no PDF layout.");
    }
    if (!copyBRefusal.isEmpty()) {
        EXPECT_EQ(m_fixture.MessageTexts(), QStringList{copyBRefusal});
        EXPECT_TRUE(dialogs.isEmpty()) << "nothing is asked before the refusal";
        EXPECT_TRUE(m_fixture.Ui().opened.isEmpty());
        EXPECT_EQ(QDir(testing_support::FireRoot()).entryList(QDir::NoDotAndDotDot), before);
    } else {
        ASSERT_EQ(m_fixture.Ui().opened.size(), 1)
            << m_fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
        const QString pdf = m_fixture.Ui().opened[0];
        EXPECT_TRUE(QFile::exists(pdf));
        const FormDefinition& def = GetFormDefinition(t.formId);
        EXPECT_EQ(dialogs.contains(QStringLiteral("CPrintTableDlg")),
                  def.unattended != UnattendedRule::Allowed)
            << dialogs.join(QLatin1Char(' ')).toStdString();
        testing_support::SaveArtifact(
            QStringLiteral("pdf"), QString::fromLatin1(t.formName) + QStringLiteral("-copyb.pdf"),
            pdf);
    }
}

// Two workbooks dropped on the view, by the form's drop policy.
TEST_P(FormViewsTableTest, DropsFollowTheFormsPolicy) {
    const RecordViewTraits& t = Traits();
    std::vector<std::string> sheetRow(21);
    sheetRow[2] = "PAYER";
    sheetRow[10] = "PAYEE";
    const QString first = forms_test::WriteSheet(QStringLiteral("first.xlsx"), {sheetRow});
    const QString second = forms_test::WriteSheet(QStringLiteral("second.xlsx"), {sheetRow});
    auto* recordView = RecordView();
    if (!recordView) {
        EXPECT_FALSE(View()->acceptDrops());
        return;
    }
    // The one-step runs answer Cancel in the drop dialog.
    CRecordView::SetOneStepUiFactory(
        [](CRecordView&) { return std::make_shared<ScriptedOneStepUi>(); });
    recordView->OnDropFiles({first, second});
    CRecordView::SetOneStepUiFactory({});
    const QString form = QString::fromLatin1(t.formName);
    switch (t.dropPolicy) {
    case DropPolicy::None:
        EXPECT_TRUE(recordView->GetRecords().empty());
        EXPECT_TRUE(m_fixture.MessageTexts().isEmpty());
        break;
    case DropPolicy::FirstFileThenRefuse: {
        const QString refusal = QStringLiteral("Form %1 is not setup for drag and drop.").arg(form);
        EXPECT_EQ(recordView->GetRecords().size(), 1u);
        EXPECT_EQ(m_fixture.Doc().GetViewData(GetParam().formId)->GetAt(0)->GetText(), "1");
        EXPECT_EQ(m_fixture.MessageTexts(),
                  QStringList{refusal + QStringLiteral("\nThe records of first.xlsx were "
                                                       "imported; 1 other dropped file was not.")});
        EXPECT_EQ(recordView->GetCompletedText(), second + QStringLiteral(" - not processed: ") +
                                                      refusal + QStringLiteral("\n") + first);
        break;
    }
    case DropPolicy::OneStep:
        // Each workbook is run on its own and the view is empty afterwards.
        EXPECT_TRUE(recordView->GetRecords().empty());
        {
            const QString noPdf =
                QStringLiteral(" - no PDF was made: none was chosen in the drop dialog");
            EXPECT_EQ(recordView->GetCompletedText(),
                      second + noPdf + QStringLiteral("\n") + first + noPdf);
        }
        ASSERT_EQ(recordView->GetOneStepOutcomes().size(), 2u);
        for (const OneStepOutcome& outcome : recordView->GetOneStepOutcomes()) {
            EXPECT_TRUE(outcome.run) << outcome.reason.toStdString();
            EXPECT_TRUE(QFileInfo::exists(outcome.resultsPath)) << outcome.resultsPath.toStdString();
        }
        break;
    }
}

// The summary lines that depart from the payer and recipient words: 1099-C's debtor lines with
// the recipient closing lines, 1099-R's foreign line as the form has always written it.
TEST(FormSummaryWordsTest, DebtorLinesAndTheForeignRecipientLine) {
    RecordRow debtor = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1099C));
    debtor[8] = "12-3456789";
    debtor[9] = "12-34";
    const RecordSummary c = BuildRecordSummary(*GetRecordViewTraits(FormId::F1099C), {debtor});
    EXPECT_EQ(c.recipientSummary.substr(0, c.recipientSummary.find("\r\n")),
              "Record = 1, Debtor Name = Debtor Name, DebtorTIN = 12-34 (Debtor TIN is invalid)\n"
              "   There is 1 recipient TIN that is invalid.");
    EXPECT_EQ(c.payerSummary,
              "Record = 1, Creditor Name = Creditor Name, Creditor EIN = 12-3456789\n");
    debtor[9] = "123-45-6789";
    const RecordSummary clean = BuildRecordSummary(*GetRecordViewTraits(FormId::F1099C), {debtor});
    EXPECT_EQ(clean.recipientSummary.substr(0, clean.recipientSummary.find("\r\n")),
              "   No debtor TIN's are invalid.");

    RecordRow foreign = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1099R));
    foreign[8] = "123-45-6789";
    foreign[41] = "75";
    const RecordSummary r = BuildRecordSummary(*GetRecordViewTraits(FormId::F1099R), {foreign});
    EXPECT_NE(r.recipientSummary.find(
                  "Record = 1, Reciipent Name = Recipient Name, Foreign Address = FOREIGN\n"),
              std::string::npos)
        << r.recipientSummary;
}

// After every 1099-K import, also a cancelled one, the notice counts the payees of Illinois,
// Florida and Alabama in the whole table.
TEST(StateMandatesNoticeTest, CountsThePayeesAfterImportAndAfterCancel) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(26));
    auto payee = [](const char* state) {
        std::vector<std::string> row(20);
        row[2] = "FILER";
        row[14] = "PAYEE";
        row[17] = state; // R
        return row;
    };
    std::vector<QStringList> notices;
    auto readNotice = [&](QDialog& dialog) {
        QStringList counts;
        for (int id : {CStateMandatesK::kIllinoisId, CStateMandatesK::kFloridaId,
                       CStateMandatesK::kAlabamaId})
            counts << static_cast<QLabel*>(forms::FindControl(&dialog, id))->text();
        notices.push_back(counts);
    };
    const QString sheet = forms_test::WriteSheet(
        QStringLiteral("k.xlsx"), {payee("IL"), payee("Illinois"), payee("AL"), payee("TX")});
    {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            if (auto* import = dynamic_cast<CImportDialog*>(&dialog)) {
                import->Panel()->PathEdit()->setText(sheet);
                FillSheetNameCombo(import->Panel()->PathEdit(), import->Panel()->SheetCombo());
                import->Panel()->ImportButton()->click();
                return import->result();
            }
            readNotice(dialog);
            return static_cast<int>(QDialog::Accepted);
        });
        view->OnImport();
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (QStringList{QStringLiteral("2 - Illinois payee(s)."),
                                       QStringLiteral("0 - Florida payee(s)."),
                                       QStringLiteral("1 - Alabama payee(s).")}));

    // A table whose only such payee is in Florida; the import dialog is cancelled.
    RecordRow florida = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1099K));
    RecordRow code;
    CFormOptions::AppendStateIndex(code, "FL");
    florida[30] = code[0];
    fixture.Doc().OnNewDocument();
    view->OnUpdate(0);
    view->AppendRecords({florida});
    notices.clear();
    {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            if (dynamic_cast<CImportDialog*>(&dialog))
                return static_cast<int>(QDialog::Rejected);
            readNotice(dialog);
            return static_cast<int>(QDialog::Accepted);
        });
        view->OnImport();
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (QStringList{QStringLiteral("0 - Illinois payee(s)."),
                                       QStringLiteral("1 - Florida payee(s)."),
                                       QStringLiteral("0 - Alabama payee(s).")}));
}

INSTANTIATE_TEST_SUITE_P(Forms, FormViewsTableTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                             std::string name = GetFormName(info.param.formId);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
