// The test-only form 1099-TST, added to the registries by this program's main, goes through every
// path a user takes with a form: its view and menu item, the entry popup, an import, the
// electronic file, the Copy B PDF and the printed copies. Nothing here names it to an engine.
#include "testform/TestForm.h"

#include "../forms/FormsTestSupport.h"
#include "../print/PaperCopiesSupport.h"
#include "../print/PdfText.h"
#include "../print/PrintTestSupport.h"
#include "../support/TestSupport.h"

#include "app/1099Welcome.h"
#include "app/InstallViews.h"
#include "app/MainFrm.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/StoreRecords.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "fire/FireFormat.h"
#include "fire/wizard/FireWizard.h"
#include "fire/wizard/FireWizardCore.h"
#include "fire/wizard/FireWizards.h"
#include "formdefs/FormDefinition.h"
#include "forms/ModalRunner.h"
#include "forms/RecordView.h"
#include "import/XlColumns.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace f = layout::ftst;

const FormDefinition& Tst() {
    return GetFormDefinition(kTestFormId);
}

// A record as a filer would type it: the payer, a payee in Arizona, boxes 1, 3 and 4.
RecordRow TypedRecord(const std::string& recipient, const std::string& box1) {
    RecordRow row = layout::NewRecord(kTestFormId);
    row[f::kPayerName] = "Northwind Traders";
    row[f::kPayerStreet] = "400 Pine St";
    row[f::kPayerCity] = "Denver";
    row[f::kPayerState] = "6"; // CO
    row[f::kPayerZip] = "80202";
    row[f::kPayerPhone] = "(303) 555-0199";
    row[f::kPayerTin] = "84-1234567";
    row[f::kRecipientTin] = "123-45-6789";
    row[f::kRecipientTinType] = "1";
    row[f::kRecipientName] = recipient;
    row[f::kRecipientStreet] = "9 Elm Rd";
    row[f::kRecipientCity] = "Phoenix";
    row[f::kRecipientState] = "3"; // AZ
    row[f::kRecipientZip] = "85001";
    row[f::kAccountNumber] = "AC-001";
    row[f::kBox1] = box1;
    row[f::kBox3] = "300.00";
    row[f::kBox4] = "40.00";
    return row;
}

CRecordView* AddTestFormView(forms_test::DocumentFixture& fixture) {
    return dynamic_cast<CRecordView*>(fixture.AddView(Tst().info.viewNumber));
}

TEST(TestForm, JoinsTheRegistriesUnderItsOwnNames) {
    EXPECT_EQ(FindFormDefinition("1099-TST"), &Tst());
    EXPECT_EQ(FindFormDefinition("TST"), &Tst());
    EXPECT_EQ(FormIdFromIndex(ToFormIndex(kTestFormId)), kTestFormId);
    EXPECT_EQ(FormDefinitionsInListOrder().back(), &Tst());
    ASSERT_NE(layout::GetFormLayout(kTestFormId), nullptr);
    EXPECT_EQ(layout::GetFormLayout(kTestFormId)->FieldCount(), Tst().info.fieldsPerRecord);
    EXPECT_EQ(GetFormFieldCount(kTestFormId), Tst().info.fieldsPerRecord);
    ASSERT_NE(GetXlFormLayout(kTestFormId), nullptr);
    EXPECT_EQ(FireTypeOfReturnToFormName("TT"), "1099-TST");
    // The registries are read now: a late form is refused, not half added, in a slot no form
    // holds (or, where every slot is held, in the test form's own).
    int freeSlot = -1;
    for (int slot = 1; slot < kFormCount && freeSlot < 0; ++slot)
        if (!FormIdFromIndex(slot))
            freeSlot = slot;
    const int lateSlot = freeSlot >= 0 ? freeSlot : ToFormIndex(kTestFormId);
    static const FormDefinition kLate{.info = {.id = static_cast<FormId>(lateSlot),
                                               .longName = "LATE",
                                               .shortCode = "LATE",
                                               .fireTypeOfReturn = "",
                                               .code1096 = "",
                                               .viewNumber = 41,
                                               .commandId = 33091,
                                               .fieldsPerRecord = 30}};
    EXPECT_FALSE(RegisterFormDefinition(kLate));
    EXPECT_EQ(FindFormDefinition("LATE"), nullptr);
    if (freeSlot >= 0) {
        EXPECT_FALSE(FormIdFromIndex(freeSlot));
    }
    EXPECT_EQ(FormIdFromIndex(ToFormIndex(kTestFormId)), kTestFormId);
    EXPECT_FALSE(layout::RegisterFormLayout(FormTstRecordLayout()));
    EXPECT_FALSE(RegisterXlFormLayout(&FormTstSheetLayout));
}

TEST(TestForm, MainFrameCreatesItsViewAndListsItInTaxForms) {
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    InstallFormViews();
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        auto* view = dynamic_cast<CRecordView*>(frame.GetView(40));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(&view->Traits(), Tst().view);

        QMenu* forms = nullptr;
        for (QAction* action : frame.menuBar()->actions())
            if (action->text() == QStringLiteral("Tax Forms"))
                forms = action->menu();
        ASSERT_NE(forms, nullptr);
        // Last, after W-2G: the list's order, with the test form's line after the real ones.
        ASSERT_FALSE(forms->actions().isEmpty());
        QAction* item = forms->actions().back();
        EXPECT_EQ(item->text(), QStringLiteral("1099-TST"));
        EXPECT_EQ(forms->actions()[forms->actions().size() - 2]->text(), QStringLiteral("W-2G"));
        item->trigger();
        EXPECT_EQ(frame.GetCurrentViewNumber(), 40);
        EXPECT_EQ(frame.GetActiveView(), view);

        // The welcome view's list of forms offers it too.
        auto* welcome = dynamic_cast<C1099Welcome*>(frame.GetView(kWelcomeViewNumber));
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->FormList()->findItems(QStringLiteral("1099-TST"), Qt::MatchExactly).size(), 1);
    }
    SetCurrentDocument(nullptr);
}

TEST(TestForm, EntryPopupOpensOverItsFieldsAndSavesTheRecord) {
    forms_test::DocumentFixture fixture;
    CRecordView* view = AddTestFormView(fixture);
    ASSERT_NE(view, nullptr);
    const layout::FormLayout& form = *layout::GetFormLayout(kTestFormId);
    int popups = 0;
    {
        forms::ScopedDialogRunner runner([&](QDialog& dialog) {
            auto* popup = dynamic_cast<CRecordPopup*>(&dialog);
            if (!popup)
                return int(QDialog::Rejected);
            ++popups;
            auto* payer = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(form.roles.payerName));
            auto* box1 = qobject_cast<QLineEdit*>(popup->FieldWidget(f::kBox1));
            auto* account = qobject_cast<QLineEdit*>(popup->FieldWidget(f::kAccountNumber));
            EXPECT_NE(payer, nullptr);
            EXPECT_NE(box1, nullptr);
            EXPECT_NE(account, nullptr);
            if (!payer || !box1 || !account)
                return int(QDialog::Rejected);
            EXPECT_EQ(payer->toPlainText(), QStringLiteral("Payer Name"));
            payer->setPlainText(QStringLiteral("Maple Leaf Cafe LLC"));
            box1->setText(QStringLiteral("1250.00"));
            account->setText(QStringLiteral("AC-77"));
            popup->OkButton()->click();
            return popup->result();
        });
        static_cast<QPushButton*>(forms::FindControl(view, CRecordView::kAddRecordId))->click();
    }
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(view->GetRecords().size(), 1u);
    const RecordRow& row = view->GetRecords()[0];
    EXPECT_EQ(row[f::kPayerName], "Maple Leaf Cafe LLC");
    EXPECT_EQ(row[f::kBox1], "1250.00");
    EXPECT_EQ(row[f::kAccountNumber], "AC-77");
    const StoreRecords store = StoreRecords::OfForm(kTestFormId);
    ASSERT_EQ(store.RowCount(), 1);
    EXPECT_EQ(store.Cell(0, f::kPayerName), "Maple Leaf Cafe LLC");
    EXPECT_EQ(store.Cell(0, f::kAccountNumber), "AC-77");
}

TEST(TestForm, ImportedWorkbookRowsAreStored) {
    forms_test::DocumentFixture fixture;
    CRecordView* view = AddTestFormView(fixture);
    ASSERT_NE(view, nullptr);
    // Columns A-O the common block, P the account, Q box 1, S box 3, T box 4.
    auto sheetRow = [](const std::string& payee, const std::string& box1) {
        std::vector<std::string> row(26);
        row[2] = "Northwind Traders";
        row[8] = "84-1234567";
        row[9] = "123-45-6789";
        row[10] = payee;
        row[15] = "AC-" + payee.substr(0, 3);
        row[16] = box1;
        row[18] = "300";
        row[19] = "40.5";
        return row;
    };
    const QString path = forms_test::WriteSheet(
        QStringLiteral("1099-TST.xlsx"), {sheetRow("Maria Gomez", "1250"), sheetRow("Lee Chen", "99.5")});
    forms_test::ImportSheetRunner runner(path);
    static_cast<QPushButton*>(forms::FindControl(view, CRecordView::kImportId))->click();
    EXPECT_EQ(runner.notices, 0) << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();

    const StoreRecords store = StoreRecords::OfForm(kTestFormId);
    ASSERT_EQ(store.RowCount(), 2);
    EXPECT_EQ(store.Cell(0, f::kPayerName), "Northwind Traders");
    EXPECT_EQ(store.Cell(0, f::kRecipientName), "Maria Gomez");
    EXPECT_EQ(store.Cell(0, f::kAccountNumber), "AC-Mar");
    EXPECT_EQ(store.Cell(0, f::kBox1), "1250.00");
    EXPECT_EQ(store.Cell(0, f::kBox3), "300.00");
    EXPECT_EQ(store.Cell(0, f::kBox4), "40.50");
    EXPECT_EQ(store.Cell(1, f::kRecipientName), "Lee Chen");
    EXPECT_EQ(store.Cell(1, f::kBox1), "99.50");
    EXPECT_EQ(view->GetRecords().size(), 2u);
}

std::string Field(const std::string& record, int first, int last) {
    return record.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

TEST(TestForm, ElectronicFileCarriesItsTypeOfReturnAndAmountCodes) {
    forms_test::DocumentFixture fixture;
    CRecordView* view = AddTestFormView(fixture);
    ASSERT_NE(view, nullptr);
    view->AppendRecords({TypedRecord("Maria Gomez", "1250.00"), TypedRecord("Lee Chen", "10.01")});

    // The transmitter data the wizard reads ("fire basics.txt"), complete.
    testing_support::WriteAll(
        GetProgramFilePath(QStringLiteral("fire basics.txt")),
        "0\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n"
        "1 MAIN ST\r\nSPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n5555550100\r\n"
        "JO@ACME.EXAMPLE\r\n");
    // The wizard the view's FIRE command opens, run without its window.
    std::unique_ptr<CFireWizard> wizard = CreateFireWizard(kTestFormId, nullptr, QString());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("1099-TST FIRE Wizard"));
    wizard->SetOutputPath(QString());
    const FireWizardWriteResult result = wizard->WriteFireFile();
    ASSERT_TRUE(result.written) << result.message.toStdString();
    EXPECT_TRUE(result.path.startsWith(testing_support::FireRoot() + QStringLiteral("/1099-TST/")))
        << result.path.toStdString();
    const QByteArray bytes = testing_support::ReadAll(result.path);
    testing_support::SaveArtifact(QStringLiteral("fire"), QStringLiteral("1099-TST-two.txt"),
                                  result.path);

    // T, A, two B, C and F records of 750 characters, each ended by CR LF.
    ASSERT_EQ(bytes.size(), 6 * 752) << bytes.toStdString();
    std::vector<std::string> r;
    std::string types;
    for (int at = 0; at < bytes.size(); at += 752) {
        EXPECT_EQ(bytes.mid(at + 750, 2), QByteArray("\r\n"));
        r.push_back(bytes.mid(at, 750).toStdString());
        types += r.back()[0];
    }
    EXPECT_EQ(types, "TABBCF");
    EXPECT_EQ(Field(r[1], 2, 5), wizard->GetPaymentYear().toStdString());
    // A: the type of return and the amount codes of the form's definition.
    EXPECT_EQ(Field(r[1], 26, 27), "TT");
    EXPECT_EQ(Field(r[1], 28, 45), "134" + std::string(15, ' '));
    // B: box 1 in amount 1, box 3 in amount 3, box 4 in amount 4.
    EXPECT_EQ(Field(r[2], 55, 66), "000000125000");
    EXPECT_EQ(Field(r[2], 67, 78), "000000000000");
    EXPECT_EQ(Field(r[2], 79, 90), "000000030000");
    EXPECT_EQ(Field(r[2], 91, 102), "000000004000");
    EXPECT_EQ(Field(r[2], 288, 298), "Maria Gomez");
    EXPECT_EQ(Field(r[3], 55, 66), "000000001001");
    // C: the payer's totals of the same amounts.
    EXPECT_EQ(Field(r[4], 2, 9), "00000002");
    EXPECT_EQ(Field(r[4], 16, 33), std::string(12, '0') + "126001");
    EXPECT_EQ(Field(r[4], 52, 69), std::string(13, '0') + "60000");
    EXPECT_EQ(Field(r[4], 70, 87), std::string(14, '0') + "8000");
}

TEST(TestForm, CopyBPdfShowsTheFormsFaceAndValues) {
    forms_test::DocumentFixture fixture;
    CRecordView* view = AddTestFormView(fixture);
    ASSERT_NE(view, nullptr);
    view->AppendRecords({TypedRecord("Maria Gomez", "1250.00")});
    forms::ScopedDialogRunner runner(forms_test::SimplexThenRun);
    view->OnCopyBPdf();
    ASSERT_EQ(fixture.Ui().opened.size(), 1)
        << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    const QString pdf = fixture.Ui().opened[0];
    EXPECT_TRUE(pdf.startsWith(testing_support::FireRoot() + QStringLiteral("/1099-TST/")))
        << pdf.toStdString();
    testing_support::SaveArtifact(QStringLiteral("pdf"), QStringLiteral("1099-TST-copy-b.pdf"),
                                  pdf);
    // Simplex: the copy with its instructions below it, one page.
    ASSERT_EQ(print_test::PdfPageCount(pdf), 1);
    const std::string text = " " + print_test::PdfPageText(pdf, 0) + " ";
    // The recipient's name, street and city line each stand in a row of their own.
    for (const char* shown : {" 1099-TST ", " Test Form ", " Payments ", " Copy B ",
                              " Instructions for Recipient ", " Northwind Traders ",
                              " Maria Gomez ", " 9 Elm Rd ", " Phoenix, AZ 85001 ", " AC-001 ",
                              " 1250.00 ", " 300.00 "})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\nin:\n" << text;
    EXPECT_EQ(text.find("1099-NEC"), std::string::npos) << text;
}

class TestFormPaper : public paper_test::PaperCopies {};

// Copy B three to a sheet: each face at its slot, each value of its record inside its box.
TEST_F(TestFormPaper, PrintedCopiesStandWhereTheFacePutsThem) {
    const FormDefinition& definition = Tst();
    const CopyRowDef* threePerPage = nullptr;
    for (const CopyRowDef& row : definition.printOptions->rows)
        if (row.pages == PageRule::ThreePerPage && std::string(row.code) == "B")
            threePerPage = &row;
    ASSERT_NE(threePerPage, nullptr);
    const int records = 3;
    StoreFixture(definition, records);
    const PrintChoices c = paper_test::DefaultChoices(definition, *threePerPage, records);
    const QString name = paper_test::CaseName(definition, threePerPage->text);
    const QString pdf = print_test::RenderRun(c, name);
    ASSERT_EQ(print_test::PdfPageCount(pdf), 1);
    const auto words = print_test::ReadPdfWords(pdf, 0);
    const std::vector<paper_test::SlotOnPage> faces =
        paper_test::SlotsOf(definition, c, 0, records);
    ASSERT_EQ(faces.size(), 3u);
    for (const paper_test::SlotOnPage& slot : faces) {
        paper_test::ExpectCopyOnPage(definition, c, slot, words, name);
        // The form's own name in its title box.
        EXPECT_TRUE(print_test::SitsInBox(words, "1099-TST", slot.faceTop + 0.22,
                                          paper_test::kCentring + 5.05, slot.faceTop + 1.22,
                                          paper_test::kCentring + 6.05));
    }
}

} // namespace
