// The record view of every form, tried as a user would: the default record, Add, Delete, the
// counts and the summary, and a save and open of the document.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "formview/FunctionsListCtrl.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

// A new record of each form as its layout gives it.
struct FormCase {
    FormId formId;
    int viewNumber;
    int fields;
    std::vector<int> zeros;     // check boxes and TIN types
    std::vector<int> minusOnes; // states
    std::string payerName;
    std::string recipientName;
    std::string payerHeader;
    std::string recipientHeader;
};

const FormCase kCases[] = {
    {FormId::F1097BTC,
     12,
     36,
     {0, 1, 13, 14, 34, 35},
     {5, 32},
     "Issuer Name",
     "Recipient Name",
     "Issuer's Name",
     "Recipient's Name"},
    {FormId::F1098,
     13,
     29,
     {0, 1, 20, 26, 27},
     {5, 24},
     "Recipient Name",
     "Borrower Name",
     "Lender's Name",
     "Borrower's Name"},
    {FormId::F1098C,
     14,
     35,
     {0, 1, 19, 22, 23, 25, 26, 28, 30, 33, 34},
     {5, 31},
     "Donee Name",
     "Donor Name",
     "Donee's Name",
     "Donor's Name"},
    {FormId::F1098E,
     15,
     20,
     {0, 1, 15, 18, 19},
     {5, 16},
     "Recipient Name",
     "Borrower Name",
     "Lender's Name",
     "Borrower's Name"},
    {FormId::F1098F,
     16,
     26,
     {0, 1, 24, 25},
     {5, 22},
     "Recipient Name",
     "Borrower Name",
     "Filer's Name",
     "Recipient's Name"},
    {FormId::F1098T,
     17,
     29,
     {0, 1, 16, 20, 21, 22, 26, 27, 28},
     {5, 24},
     "Filer Name",
     "Student Name",
     "Filer's Name",
     "Student's Name"},
    {FormId::F1099NEC,
     29,
     30,
     {0, 1, 14, 15, 26, 27},
     {5, 24},
     "Payer Name",
     "Recipient Name",
     "Payer's Name",
     "Recipient's Name"},
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << GetFormName(c.formId);
}

RecordRow ExpectedDefault(const FormCase& c) {
    RecordRow row(static_cast<size_t>(c.fields));
    for (int f : c.zeros)
        row[static_cast<size_t>(f)] = "0";
    for (int f : c.minusOnes)
        row[static_cast<size_t>(f)] = "-1";
    row[2] = c.payerName;
    row[10] = c.recipientName;
    return row;
}

class RecordViewTest : public ::testing::TestWithParam<FormCase> {
protected:
    CRecordView* View() {
        if (!m_view)
            m_view = static_cast<CRecordView*>(m_fixture.AddView(GetParam().viewNumber));
        return m_view;
    }
    QString ControlText(int id) {
        QWidget* w = View()->GetControl(id);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            return plain->toPlainText();
        if (auto* button = qobject_cast<QPushButton*>(w))
            return button->text();
        return QStringLiteral("<no control>");
    }

    DocumentFixture m_fixture;
    CRecordView* m_view = nullptr;
};

TEST_P(RecordViewTest, NewDocumentShowsAnEmptyTableWithTwoNamedColumns) {
    const FormCase& c = GetParam();
    CRecordView* view = View();
    EXPECT_STREQ(view->Traits().formName, GetFormName(c.formId));
    EXPECT_EQ(view->GetFieldCount(), c.fields);
    EXPECT_EQ(view->GetRecordList()->model()->rowCount(), 0);
    EXPECT_EQ(ControlText(view->Traits().payerCountEditId), QStringLiteral("0"));
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("0"));
    EXPECT_EQ(view->GetImportResultsText(), QStringLiteral("No potential import errors."));

    QTableView* list = view->GetRecordList();
    ASSERT_EQ(list->model()->columnCount(), c.fields);
    QStringList shown;
    for (int column = 0; column < c.fields; ++column)
        if (!list->isColumnHidden(column))
            shown << list->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(shown, (QStringList{QString::fromStdString(c.payerHeader),
                                  QString::fromStdString(c.recipientHeader)}));
}

TEST_P(RecordViewTest, AddOpensThePopupOnTheDefaultRecordAndACancelLeavesNone) {
    const FormCase& c = GetParam();
    CRecordView* view = View();
    int popups = 0;
    QString popupRecipient;
    int reply = QDialog::Rejected;
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        auto* popup = dynamic_cast<CRecordPopup*>(&dialog);
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_EQ(popup->GetFormId(), c.formId);
            popupRecipient = formview::ControlText(popup->FieldWidget(10));
            const int payerTin = GetRoles(view->Traits()).payerTin;
            if (reply == QDialog::Accepted && payerTin >= 0)
                if (auto* tin = qobject_cast<QLineEdit*>(popup->FieldWidget(payerTin)))
                    tin->setText(QStringLiteral("123456789"));
            if (reply == QDialog::Accepted) {
                popup->OnClickedOk();
                EXPECT_EQ(popup->result(), QDialog::Accepted);
            }
        }
        ++popups;
        return reply;
    });
    EXPECT_FALSE(m_fixture.Doc().IsModified());
    // The record the popup opens on: zero check boxes and TIN types, no state, the two names.
    EXPECT_EQ(MakeDefaultRecord(view->Traits()), ExpectedDefault(c));

    view->OnAddRecord(); // Escape or the close box
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(popupRecipient, QString::fromStdString(c.recipientName));
    EXPECT_TRUE(view->GetRecords().empty());
    EXPECT_EQ(view->GetRecordList()->model()->rowCount(), 0);
    EXPECT_FALSE(m_fixture.Doc().IsModified());
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("0"));

    reply = QDialog::Accepted;
    view->OnAddRecord();
    ASSERT_EQ(view->GetRecords().size(), 1u);
    const RecordRow& added = view->GetRecords()[0];
    EXPECT_EQ(added[2], c.payerName);
    EXPECT_EQ(added[10], c.recipientName);
    if (const int payerTin = GetRoles(view->Traits()).payerTin; payerTin >= 0) {
        EXPECT_EQ(added[static_cast<size_t>(payerTin)], "123456789");
    }
    EXPECT_TRUE(m_fixture.Doc().IsModified());
    QTableView* list = view->GetRecordList();
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), QString::fromStdString(c.payerName));
    EXPECT_EQ(list->model()->index(0, 10).data().toString(),
              QString::fromStdString(c.recipientName));
    // The counts follow what the popup stored, without a save and reopen.
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("1"));
    EXPECT_EQ(ControlText(view->Traits().payerCountEditId), QStringLiteral("1"));
}

TEST_P(RecordViewTest, EditAndDeleteActOnTheSelectedRecordOnly) {
    CRecordView* view = View();
    int popups = 0;
    forms::ScopedDialogRunner runner([&](QDialog&) {
        ++popups;
        return static_cast<int>(QDialog::Rejected);
    });
    // Nothing selected in an empty list: nothing opens, nothing is erased.
    view->OnEditRecord();
    view->OnDeleteRecord();
    EXPECT_EQ(popups, 0);

    for (int i = 0; i < 3; ++i)
        view->AppendDefaultRecord();
    view->UpdateRecordSummary();
    m_fixture.Doc().SetModifiedFlag(false);
    QTableView* list = view->GetRecordList();
    list->clearSelection();
    list->selectionModel()->clear();
    view->OnDeleteRecord();
    EXPECT_EQ(view->GetRecords().size(), 3u);
    EXPECT_FALSE(m_fixture.Doc().IsModified());

    SetSelectionMark(list, 1);
    view->OnEditRecord();
    EXPECT_EQ(popups, 1);
    view->OnDeleteRecord();
    EXPECT_EQ(view->GetRecords().size(), 2u);
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_TRUE(m_fixture.Doc().IsModified());
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("2"));

    // The Delete key in the list deletes too; other keys do not.
    SetSelectionMark(list, 0);
    QTest::keyClick(list, Qt::Key_A);
    EXPECT_EQ(view->GetRecords().size(), 2u);
    SetSelectionMark(list, 0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(view->GetRecords().size(), 1u);
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("1"));
}

// Records typed in the view survive File Save and File Open byte for byte.
TEST_P(RecordViewTest, SaveThenOpenGivesBackEveryRecord) {
    const FormCase& c = GetParam();
    CRecordView* view = View();
    for (int i = 0; i < 3; ++i)
        view->AppendDefaultRecord();
    // Distinct texts in every cell.
    RecordTable expected = view->GetRecords();
    for (size_t r = 0; r < expected.size(); ++r)
        for (size_t f = 0; f < expected[r].size(); ++f)
            expected[r][f] = "R" + std::to_string(r) + "F" + std::to_string(f) + " \xe9";
    view->ClearRecords();
    EXPECT_EQ(view->AppendRecords(expected), 3);

    const QString path =
        testing_support::NewTempFolder(QStringLiteral("ten")) + QStringLiteral("/records.ten");
    QString error;
    ASSERT_TRUE(m_fixture.Doc().SaveDocument(path, &error)) << error.toStdString();
    EXPECT_FALSE(m_fixture.Doc().IsModified());
    testing_support::SaveArtifact(
        QStringLiteral("ten"),
        QString::fromLatin1(GetFormName(c.formId)) + QStringLiteral("-records.ten"), path);

    m_fixture.Doc().NewDocument();
    EXPECT_TRUE(view->GetRecords().empty());
    EXPECT_EQ(view->GetRecordList()->model()->rowCount(), 0);
    ASSERT_TRUE(m_fixture.Doc().OpenDocument(path, &error)) << error.toStdString();
    EXPECT_EQ(view->GetRecords(), expected);
    EXPECT_EQ(view->GetRecordList()->model()->rowCount(), 3);
    EXPECT_EQ(ControlText(view->Traits().recordCountEditId), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(Forms, RecordViewTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             std::string name = GetFormName(info.param.formId);
                             std::erase(name, '-');
                             return "F" + name;
                         });

// Delete asks before a record with data goes and names its recipient (by the TIN when the
// name is the new record's placeholder, by its number when neither is given); several selected
// records are counted. No keeps every record; a record as Add left it goes without a question.
TEST(RecordViewDeleteTest, ARecordWithDataGoesOnlyWhenTheUserSaysYes) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29)); // 1099-NEC
    const RecordViewTraits& traits = view->Traits();
    const auto& roles = GetRoles(traits);
    auto record = [&](const char* name, const char* tin, const char* box1) {
        RecordRow row = MakeDefaultRecord(traits);
        if (name)
            row[static_cast<size_t>(roles.recipientName)] = name;
        row[static_cast<size_t>(roles.recipientTin)] = tin;
        row[16] = box1;
        return row;
    };
    view->AppendRecords({record("JANE DOE", "401-22-3344", ""), record(nullptr, "500-11-2222", ""),
                         record("JOHN ROE", "", ""), record("", "", "10.00"),
                         MakeDefaultRecord(traits)});
    fixture.Doc().SetModifiedFlag(false);
    QTableView* list = view->GetRecordList();
    auto* deleteButton = static_cast<QPushButton*>(view->GetControl(CRecordView::kDeleteRecordId));

    const struct {
        int row;
        const char* question;
    } kAsked[] = {
        {0, "Delete the record of JANE DOE (TIN 401-22-3344)?"},
        {1, "Delete the record with recipient TIN 500-11-2222?"},
        {2, "Delete the record of JOHN ROE?"},
        {3, "Delete record 4? It has no recipient name or TIN."},
    };
    for (const auto& c : kAsked) {
        SCOPED_TRACE(c.row);
        fixture.Ui().messages.clear();
        fixture.Ui().QueueReply(platform::MessageReply::No);
        SetSelectionMark(list, c.row);
        deleteButton->click();
        ASSERT_EQ(fixture.Ui().messages.size(), 1);
        EXPECT_EQ(fixture.Ui().messages[0].text, QString::fromLatin1(c.question));
        EXPECT_EQ(fixture.Ui().messages[0].caption, QStringLiteral("Delete Record"));
        EXPECT_EQ(fixture.Ui().messages[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(view->GetRecords().size(), 5u);
        EXPECT_FALSE(fixture.Doc().IsModified());
    }

    // The Delete key asks the same; Yes deletes.
    fixture.Ui().messages.clear();
    SetSelectionMark(list, 0);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("Delete the record of JANE DOE (TIN 401-22-3344)?"));
    ASSERT_EQ(view->GetRecords().size(), 4u);
    EXPECT_EQ(view->GetRecords()[0][static_cast<size_t>(roles.recipientTin)], "500-11-2222");
    EXPECT_TRUE(fixture.Doc().IsModified());

    // The empty record (now the last) goes without a question.
    fixture.Ui().messages.clear();
    SetSelectionMark(list, 3);
    deleteButton->click();
    EXPECT_TRUE(fixture.Ui().messages.isEmpty());
    ASSERT_EQ(view->GetRecords().size(), 3u);

    // Several selected: the count is named; No keeps them, Yes deletes just those.
    auto selectRows = [&](std::initializer_list<int> rows) {
        list->selectionModel()->clear();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRows({0, 2});
    fixture.Ui().QueueReply(platform::MessageReply::No);
    deleteButton->click();
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text, QStringLiteral("Delete the 2 selected records?"));
    EXPECT_EQ(view->GetRecords().size(), 3u);
    selectRows({0, 2});
    deleteButton->click();
    ASSERT_EQ(view->GetRecords().size(), 1u);
    EXPECT_EQ(view->GetRecords()[0][static_cast<size_t>(roles.recipientName)], "JOHN ROE");
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(static_cast<QLineEdit*>(view->GetControl(traits.recordCountEditId))->text(),
              QStringLiteral("1"));
}

} // namespace
