// The reduced views of 1099-CAP and 1099-Q, whose records are the items of a plain list: load
// and store, the counts, delete, the payer note and TIN matching from the list's own rows, the
// 1099-CAP import and the 1099-Q text export.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "forms/FormTraits.h"
#include "forms/ListRecordView.h"
#include "forms/RecordView.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "formview/FunctionsListCtrl.h"
#include "import/ImportDlg.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

RecordRow ListRow(FormId formId, const std::string& payerTin, const std::string& name) {
    RecordRow row(static_cast<size_t>(g_formFieldCount[formId]));
    row[2] = "CORP";
    row[8] = payerTin;
    row[9] = "123-45-6789";
    row[10] = name;
    return row;
}

void StoreRows(CPanelwrightDoc& doc, FormId formId, const RecordTable& rows) {
    int index = 0;
    CFormOptions::StoreRecords(*doc.GetViewData(formId), index, rows,
                               g_formFieldCount[formId]);
}

QString EditText(CListRecordView* view, int id) {
    return static_cast<QLineEdit*>(view->GetControl(id))->text();
}

TEST(ListRecordViewTest, CapLoadsCountsDeletesAndStoresItsListItems) {
    DocumentFixture fixture;
    const RecordViewTraits& traits = *GetRecordViewTraits(FormId::F1099CAP);
    StoreRows(fixture.Doc(), FormId::F1099CAP,
              {ListRow(FormId::F1099CAP, "11-1111111", "A"), ListRow(FormId::F1099CAP, "11-1111111", "B"),
               ListRow(FormId::F1099CAP, "22-2222222", "C"), ListRow(FormId::F1099CAP, "11-1111111", "D")});
    auto* view = fixture.Adopt(new CListRecordView(traits, nullptr));
    ASSERT_EQ(view->GetRecordList()->rowCount(), 4);
    EXPECT_EQ(view->GetRecordList()->columnCount(), 23);
    // Runs of equal payer TINs: the same TIN after another one counts again.
    EXPECT_EQ(EditText(view, 5341), QStringLiteral("3"));
    EXPECT_EQ(EditText(view, 5342), QStringLiteral("4"));
    EXPECT_EQ(view->GetControl(CRecordView::kAddRecordId), nullptr);
    EXPECT_EQ(view->GetControl(CRecordView::kCopyBPdfId), nullptr);
    EXPECT_EQ(view->GetControl(CRecordView::kElectronicFilingId), nullptr);
    EXPECT_FALSE(view->acceptDrops());

    // The payer note lists the runs of the list itself.
    static_cast<QPushButton*>(view->GetControl(CRecordView::kPayerCountId))->click();
    QByteArray note;
    ASSERT_TRUE(platform::ReadFileBytes(
        GetProgramFilePath(QStringLiteral("3  Number of Payers.txt")), &note));
    EXPECT_TRUE(note.contains("Record = 3, Payer Name = CORP, Payer EIN = 22-2222222"));

    SetSelectionMark(view->GetRecordList(), 2);
    static_cast<QPushButton*>(view->GetControl(CRecordView::kDeleteRecordId))->click();
    EXPECT_EQ(view->GetRecordList()->rowCount(), 3);
    EXPECT_EQ(EditText(view, 5341), QStringLiteral("1"));
    fixture.Doc().UpdateAllViews(kHintStoreTables);
    const CViewData* store = fixture.Doc().GetViewData(FormId::F1099CAP);
    EXPECT_EQ(store->GetAt(0)->GetText(), "3");
    EXPECT_EQ(store->GetAt(1)->GetText(), "23");
    EXPECT_EQ(store->GetAt(2 + 2 * 23 + 10)->GetText(), "D");
}

TEST(ListRecordViewTest, CapTinMatchingReadsTheListItems) {
    DocumentFixture fixture;
    StoreRows(fixture.Doc(), FormId::F1099CAP, {ListRow(FormId::F1099CAP, "11-1111111", "ANN")});
    auto* view = fixture.Adopt(new CListRecordView(*GetRecordViewTraits(FormId::F1099CAP), nullptr));
    int dialogs = 0;
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        auto& tin = dynamic_cast<CTinMatchingDlg&>(dialog);
        EXPECT_EQ(tin.Lists().tins, std::vector<std::string>{"123456789"});
        EXPECT_EQ(tin.Lists().names, std::vector<std::string>{"ANN"});
        ++dialogs;
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(view->OnCommand(cmd::kTinMatching));
    EXPECT_EQ(dialogs, 1);
}

TEST(ListRecordViewTest, CapImportAppendsListItems) {
    DocumentFixture fixture;
    auto* view = fixture.Adopt(new CListRecordView(*GetRecordViewTraits(FormId::F1099CAP), nullptr));
    std::vector<std::string> row(21);
    row[2] = "CORP";
    row[8] = "12-3456789";
    row[10] = "SHARE";
    row[13] = "TX";           // N: shareholder's state
    row[15] = "ACCT-7";       // P
    row[20] = "first|second"; // U: Box 5
    const QString path = forms_test::WriteSheet(QStringLiteral("cap.xlsx"), {row});
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        auto& import = dynamic_cast<CImportDialog&>(dialog);
        import.Panel()->PathEdit()->setText(path);
        FillSheetNameCombo(import.Panel()->PathEdit(), import.Panel()->SheetCombo());
        import.Panel()->ImportButton()->click();
        return import.result();
    });
    static_cast<QPushButton*>(view->GetControl(CRecordView::kImportId))->click();
    const RecordTable rows = view->GetRecords();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][10], "SHARE");
    EXPECT_EQ(rows[0][13], "ACCT-7");
    EXPECT_EQ(rows[0][18], "first\r\nsecond");
    EXPECT_EQ(rows[0][19], "49"); // TX
    EXPECT_EQ(EditText(view, 5342), QStringLiteral("1"));
}

TEST(ListRecordViewTest, QExportsQuotedLinesAndOffersNoOtherWork) {
    DocumentFixture fixture;
    const RecordViewTraits& traits = *GetRecordViewTraits(FormId::F1099Q);
    RecordRow row = ListRow(FormId::F1099Q, "11-1111111", "ANN \"JR\"\r\nLEE");
    row[5] = "-1"; // no state: an empty text, never a state's code
    row[22] = "49"; // TX
    StoreRows(fixture.Doc(), FormId::F1099Q, {row});
    auto* view = fixture.Adopt(new CListRecordView(traits, nullptr));
    for (int id : {CRecordView::kImportId, CRecordView::kElectronicFilingId,
                   CRecordView::kPayerCountId, CRecordView::kAddRecordId})
        EXPECT_EQ(view->GetControl(id), nullptr) << id;
    EXPECT_FALSE(view->OnCommand(cmd::kTinMatching));

    static_cast<QPushButton*>(view->GetControl(CRecordView::kExportId))->click();
    const QString path = GetProgramFilePath(QStringLiteral("1099-q export.txt"));
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_TRUE(fixture.Ui().messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(fixture.Ui().opened, QStringList{QFileInfo(path).absolutePath()});
    QByteArray bytes;
    ASSERT_TRUE(platform::ReadFileBytes(path, &bytes));
    EXPECT_EQ(
        bytes.toStdString(),
        "1\r\n\"\",\"\",\"CORP\",\"\",\"\",\"\",\"\",\"\",\"11-1111111\",\"123-45-6789\","
        "\"ANN 'JR' LEE\",\"\",\"\",\"TX\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    testing_support::SaveArtifact(QStringLiteral("report"), QStringLiteral("1099-Q-export.txt"),
                                  path);

    // An empty list gives the count line only.
    view->GetRecordList()->setRowCount(0);
    view->OnExport();
    ASSERT_TRUE(platform::ReadFileBytes(path, &bytes));
    EXPECT_EQ(bytes.toStdString(), "0\r\n");
}

} // namespace
