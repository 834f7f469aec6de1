// The record-view buttons that hand the records on: the count notes, the import, the
// electronic-filing wizard and the export.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/ViewData.h"
#include "entry/NoticeDialogs.h"
#include "entry/RecordPopup.h"
#include "fire/wizard/FireWizard.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "formview/FunctionsListCtrl.h"
#include "formdefs/FormDefinition.h"
#include "import/HelpPages.h"
#include "import/ImportDlg.h"
#include "import/XlBook.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

// Starts from the form's default record, so columns not set here keep their defaults. Column 2 is
// the payer name and column 8 the payer EIN, as the count notes print them, and column 10 is the
// recipient's name. An empty payerTin gives a record whose EIN still has to be filled in.
RecordRow NecRecord(const std::string& payerTin, const std::string& name) {
    RecordRow row = MakeDefaultRecord(*GetRecordViewTraits(FormId::F1099NEC));
    row[2] = "ACME";
    row[8] = payerTin;
    row[9] = "234-56-7890";
    row[10] = name;
    row[24] = "16";
    return row;
}

// OK in the popup writes the row back and marks the document changed; the list and the counts
// follow.
TEST(CommandsTest, EditedRecordIsWrittenBackAndMarksTheDocument) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("", "JO")});
    // Appending may already have marked the document, so the flag is cleared to make sure that
    // only the popup edit can set it.
    fixture.Doc().SetModifiedFlag(false);
    // The runner's function stands in for running the dialog, and its return value is the result
    // the caller sees. The cast to a reference throws if a dialog other than the popup turns up,
    // so a wrong dialog cannot pass unnoticed.
    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        auto& popup = dynamic_cast<CRecordPopup&>(dialog);
        formview::SetControlText(popup.FieldWidget(8), QStringLiteral("12-3456780"));
        popup.OnClickedOk();
        return popup.result();
    });
    // OnEditRecord takes no row; it works on the list's selection, so the row has to be marked
    // first.
    SetSelectionMark(view->GetRecordList(), 0);
    view->OnEditRecord();
    EXPECT_EQ(view->GetRecords()[0][8], "12-3456780");
    EXPECT_TRUE(fixture.Doc().IsModified());
    // The record had no EIN when it was appended. Both the count and the edit control that shows
    // it must have been refreshed by the edit itself, since the test never asks for a new summary.
    EXPECT_EQ(view->GetPayerCount(), 1);
    EXPECT_EQ(static_cast<QLineEdit*>(view->GetControl(5591))->text(), QStringLiteral("1"));
}

// Every form's "?" opens its page, a file the build put in the program's help folder; with no
// program to open it, the user is given the file's full path.
TEST(CommandsTest, HelpOpensTheFormsPageThatComesWithTheProgram) {
    DocumentFixture fixture;
    // Has to live until the end of the test, because every click in the loop looks for its page in
    // the built program's folder.
    const testing_support::ScopedBuiltProgramFolder built;
    // Declared outside the loop so that the last form's button can be clicked again once opening
    // is made to fail.
    QPushButton* help = nullptr;
    int views = 0;
    for (const FormId form : helppages::HelpPageForms()) {
        const FormDefinition& def = GetFormDefinition(form);
        auto* view = static_cast<CRecordView*>(fixture.AddView(def.info.viewNumber));
        help = static_cast<QPushButton*>(view->GetControl(CRecordView::kHelpId));
        ASSERT_NE(help, nullptr) << def.info.longName;
        help->click();
        // The expected size grows by one with each form: 1 after the first click, 2 after the
        // second. A click that opens nothing or opens two pages stops the test here, before last()
        // could return an earlier form's page.
        ASSERT_EQ(fixture.Ui().opened.size(), ++views);
        const QString opened = fixture.Ui().opened.last();
        EXPECT_EQ(QDir::fromNativeSeparators(opened),
                  testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
                      QString::fromLatin1(def.view->helpPath));
        EXPECT_TRUE(QFileInfo(opened).isFile()) << opened.toStdString();
    }
    EXPECT_TRUE(fixture.Ui().messages.isEmpty());

    // From here an open request is still recorded in opened but reports failure, which is why the
    // expected message can be built from the last entry.
    fixture.Ui().openSucceeds = false;
    help->click();
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("The file \"%1\" could not be opened: no program to open it was "
                             "found.")
                  .arg(QDir::toNativeSeparators(fixture.Ui().opened.last())));
}

TEST(CommandsTest, CountButtonsWriteTheNotesOfTheLastSummary) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("11-1111111", "JO"), NecRecord("22-2222222", "AL")});
    // The buttons write out what the last summary found, so it has to be made after the records
    // are appended and before the clicks.
    view->UpdateRecordSummary();
    static_cast<QPushButton*>(view->GetControl(CRecordView::kPayerCountId))->click();
    static_cast<QPushButton*>(view->GetControl(CRecordView::kRecipientCountId))->click();
    // The file name begins with the count, here 2 for two different EINs under the one name ACME.
    // The recipients' file also begins with 2, although NecRecord gives both records the same
    // value in column 9.
    const QString payers = GetProgramFilePath(QStringLiteral("2  Number of Payers.txt"));
    const QString recipients = GetProgramFilePath(QStringLiteral("2  Number of Recipients.txt"));
    // Only the beginning is compared, so the file may go on after the two record lines. The lines
    // end in CR LF, which the comparison includes.
    EXPECT_TRUE(testing_support::ReadAll(payers).startsWith(
        "Record = 1, Payer Name = ACME, Payer EIN = 11-1111111\r\n"
        "Record = 2, Payer Name = ACME, Payer EIN = 22-2222222\r\n"));
    EXPECT_TRUE(QFile::exists(recipients));
    // The list is compared in order: payers first, because that button was clicked first.
    EXPECT_EQ(fixture.Ui().opened, (QStringList{payers, recipients}));
}

TEST(CommandsTest, ElectronicFilingStoresTheRecordsAndOpensTheFormsWizard) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(17));
    view->AppendRecords({MakeDefaultRecord(view->Traits())});
    int wizards = 0;
    // The store is examined while the wizard is being opened, which proves that it was filled
    // beforehand and not after the dialog closed. Returning Rejected ends the wizard without
    // running any of its steps.
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<CFireWizard*>(&dialog), nullptr);
        // The wizard reads the store, which already holds the view's record.
        const CViewData* store = fixture.Doc().GetViewData(FormId::F1098T);
        // The store is one flat list of texts. Field 10 of the first record is at index 2 + 10 =
        // 12, behind two leading entries.
        EXPECT_EQ(store->GetAt(0)->GetText(), "1");
        EXPECT_EQ(store->GetAt(2 + 10)->GetText(), "Student Name");
        ++wizards;
        return static_cast<int>(QDialog::Rejected);
    });
    static_cast<QPushButton*>(view->GetControl(CRecordView::kElectronicFilingId))->click();
    // Without this count the test would pass even if no dialog opened, since the checks above are
    // made only when the runner's function is called.
    EXPECT_EQ(wizards, 1);
}

// A 1099-NEC sheet: a header row and the given Box 1 amounts (column Q), one row each, with a
// blank row between the first and the second.
QString WriteNecSheet(const QString& name, const std::vector<double>& box1) {
    // The XML book writes the xlsx format, matching the file names the callers pass.
    xl::BookPtr book(xl::xlCreateXMLBookA());
    xl::Sheet* sheet = book->addSheet("Sheet1");
    sheet->writeStr(0, 0, "Void");
    int row = 1;
    for (size_t i = 0; i < box1.size(); ++i, ++row) {
        // The extra step leaves the gap. With two amounts, the first goes to index 1 and the
        // second to index 3; index 2 stays blank, which a user counting from one calls row 3, the
        // row named in the import report.
        if (i == 1)
            ++row;
        const std::string recipient = "R" + std::to_string(i + 1);
        sheet->writeStr(row, 2, "ACME");
        sheet->writeStr(row, 8, "12-3456780");
        sheet->writeStr(row, 10, recipient.c_str());
        // Columns count from zero, so 16 is column Q. No address is written in any row, which
        // matters to the checks that run after an import.
        sheet->writeNum(row, 16, box1[i]);
    }
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("sheets")) + QLatin1Char('/') + name;
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(book->save(path));
    return path;
}

// Chooses the workbook in the import dialog and presses Import; notices are counted.
class ImportRunner {
public:
    // The function keeps a pointer to this object to reach the counter, so a runner must stay
    // where it was created. The path is copied and need not outlive the constructor call.
    explicit ImportRunner(const QString& path)
        : m_runner([this, path](QDialog& dialog) {
              if (auto* import = dynamic_cast<CImportDialog*>(&dialog)) {
                  import->Panel()->PathEdit()->setText(path);
                  // The sheet names come from the book at the path, so the path is set first, and
                  // both are in place before Import is pressed.
                  FillSheetNameCombo(import->Panel()->PathEdit(), import->Panel()->SheetCombo());
                  import->Panel()->ImportButton()->click();
                  return import->result();
              }
              // Only the notice with this title is counted. Any other dialog is accepted without
              // being counted, so that the import can carry on.
              if (dynamic_cast<CNoticeDialog*>(&dialog) &&
                  dialog.windowTitle() == QStringLiteral("1099-NEC Import Potential Error"))
                  ++notices;
              return static_cast<int>(QDialog::Accepted);
          }) {}
    int notices = 0;

private:
    // Declared after notices, so the counter exists before the runner can call back and is
    // destroyed after it.
    forms::ScopedDialogRunner m_runner;
};

TEST(CommandsTest, ImportAppendsTheRowsAndShowsTheReportInTheResults) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("11-1111111", "FIRST")});
    fixture.Doc().SetModifiedFlag(false);
    ImportRunner runner(WriteNecSheet(QStringLiteral("nec.xlsx"), {100, 250.5}));
    static_cast<QPushButton*>(view->GetControl(CRecordView::kImportId))->click();

    // One record was there and the sheet adds two, so R1 and R2 are at indexes 1 and 2. The ASSERT
    // keeps the lines below from indexing past the end.
    ASSERT_EQ(view->GetRecords().size(), 3u);
    EXPECT_EQ(view->GetRecords()[1][10], "R1");
    // The sheet holds the number 250.5; the import stores it as text with two decimals.
    EXPECT_EQ(view->GetRecords()[2][16], "250.50");
    // The amounts add up to 350.5, so the zero-total notice must stay away.
    EXPECT_EQ(runner.notices, 0);
    EXPECT_TRUE(fixture.Doc().IsModified());
    // FIRST, R1 and R2 make three recipients. Their payers have only two EINs between them, so a
    // payer count shown here by mistake would be 2.
    EXPECT_EQ(static_cast<QLineEdit*>(view->GetControl(5592))->text(), QStringLiteral("3"));
    // The checks cover the whole list and not just the imported rows: Record = 1 in the expected
    // text is FIRST, with its EIN 11-1111111, which was in the view before the import.
    const QString results =
        view->GetImportResultsText();
    // What came in first, then what the import wrote (the sheet's empty row), then the checks.
    EXPECT_TRUE(results.startsWith(QStringLiteral(
        "2 records imported, 1 row skipped\n\n"
        "Row 3 is empty.\n"
        "Record = 1, Payer name = ACME, Payer EIN = 11-1111111  EIN is not possible. Error.\n"
        "Record = 1, Payer name = ACME  Record is missing street address.\n")))
        << results.toStdString();
}

// Both amounts are 0, so the total is 0 and the notice appears once for the whole import, not once
// per row. It does not hold the rows back: both are in the list afterwards.
TEST(CommandsTest, Necs1099ImportWhoseBox1AddsUpToZeroShowsTheNotice) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    ImportRunner runner(WriteNecSheet(QStringLiteral("zero.xlsx"), {0, 0}));
    view->OnImport();
    EXPECT_EQ(view->GetRecords().size(), 2u);
    EXPECT_EQ(runner.notices, 1);
}

TEST(CommandsTest, NecExportWritesTheBookAndSaysWhere) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("11-1111111", "JO")});
    auto* exportButton = static_cast<QPushButton*>(view->GetControl(CRecordView::kExportId));
    ASSERT_NE(exportButton, nullptr);
    exportButton->click();
    const QString path = GetProgramFilePath(QStringLiteral("1099-NEC export.xls"));
    // The export is in the older xls format, so it needs this kind of book and not the XML one
    // used to write the import sheets.
    xl::BookPtr book(xl::xlCreateBookA());
    ASSERT_TRUE(book->load(path));
    xl::Sheet* sheet = book->getSheet(0);
    // Row 0 holds the headings and the records start at row 1. The heading is in the column just
    // after Box 1, which is at index 16.
    EXPECT_STREQ(sheet->readStr(0, 17), "Box 2 Direct Sales");
    EXPECT_STREQ(sheet->readStr(1, 10), "JO");
    EXPECT_STREQ(sheet->readStr(1, 13), "IL");
    // Where it went, and its folder opens on Yes.
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("The export was written to\n%1\n\nOpen its folder now?")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(fixture.Ui().messages[0].buttons, platform::MessageButtons::YesNo);
    // No reply was queued, and the question was taken as answered Yes: the folder was opened.
    EXPECT_EQ(fixture.Ui().opened, QStringList{QFileInfo(path).absolutePath()});
    testing_support::SaveArtifact(QStringLiteral("xls"), QStringLiteral("1099-NEC-export.xls"),
                                  path);

    // With no program to show folders, the user is told so, with the folder's path.
    fixture.Ui().messages.clear();
    fixture.Ui().openSucceeds = false;
    exportButton->click();
    // The second export asks its question again, again answered Yes, and the failed opening adds
    // the second message.
    ASSERT_EQ(fixture.Ui().messages.size(), 2);
    EXPECT_EQ(fixture.Ui().messages[1].text,
              QStringLiteral("The folder \"%1\" could not be opened.")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    fixture.Ui().openSucceeds = true;

    // The 1098 view exports its own columns; 1098-C has no Export.
    auto* view1098 = static_cast<CRecordView*>(fixture.AddView(13));
    // View 13 has the button and it is enabled. View 14 does not have the control at all, so its
    // lookup gives null and not a disabled button.
    EXPECT_TRUE(view1098->GetControl(CRecordView::kExportId)->isEnabled());
    EXPECT_EQ(static_cast<CRecordView*>(fixture.AddView(14))->GetControl(CRecordView::kExportId),
              nullptr);
}

TEST(CommandsTest, CopyBPdfWithoutRecordsSaysSoAndAsksNothing) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    int dialogs = 0;
    // The comma expression counts the dialog and then returns 0, which equals QDialog::Rejected.
    forms::ScopedDialogRunner runner([&](QDialog&) { return ++dialogs, 0; });
    static_cast<QPushButton*>(view->GetControl(CRecordView::kCopyBPdfId))->click();
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("There are no records. Add or import records first, then generate "
                             "a PDF of those records."));
    EXPECT_EQ(fixture.Ui().messages[0].icon, platform::MessageIcon::Error);
}

TEST(CommandsTest, CopyBPdfCancelledLeavesTheSampleFile) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("12-3456780", "JO")});
    // The file is planted by the test; a run that goes through removes it, as the next test shows.
    // Finding it afterwards proves that cancelling came before any cleanup.
    const QString sample = testing_support::FireRoot() + QStringLiteral("/1099-NEC/sample");
    testing_support::WriteAll(sample, "old");
    forms::ScopedDialogRunner runner([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<CSimplexOrDuplexDlg*>(&dialog), nullptr);
        return static_cast<int>(QDialog::Rejected);
    });
    view->OnCopyBPdf();
    EXPECT_TRUE(QFile::exists(sample));
    EXPECT_TRUE(fixture.Ui().opened.isEmpty());
}

// The PDF is made from the stored records, named after "sample" and the payer name cut to 20
// characters and made safe, and opened without waiting for the viewer.
TEST(CommandsTest, CopyBPdfOfThe1099NecRecordsIsMadeAndOpened) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    RecordRow record = NecRecord("12-3456780", "JO");
    // This name is 30 characters long. Cut to 20 it is "ACME/WIDGETS: PARTS ", so SUPPLY must be
    // gone from the file name, and the slash and colon still have to be replaced because they
    // cannot stay in one.
    record[2] = "ACME/WIDGETS: PARTS AND SUPPLY";
    view->AppendRecords({record});
    const QString sample = testing_support::FireRoot() + QStringLiteral("/1099-NEC/sample");
    testing_support::WriteAll(sample, "old");
    forms::ScopedDialogRunner runner(forms_test::SimplexThenRun);
    view->OnCopyBPdf();
    EXPECT_FALSE(QFile::exists(sample));
    // Stops here if nothing was opened, since the next line takes the first entry; the messages
    // shown to the user are printed to help explain why.
    ASSERT_EQ(fixture.Ui().opened.size(), 1)
        << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    const QString pdf = fixture.Ui().opened[0];
    EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(
        pdf.startsWith(testing_support::FireRoot() + QStringLiteral("/1099-NEC/[sample] ACME")))
        << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("WIDGETS/"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("SUPPLY"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.endsWith(QStringLiteral(".pdf")));
    testing_support::SaveArtifact(QStringLiteral("pdf"), QStringLiteral("1099-NEC-copy-b.pdf"),
                                  pdf);
}

// Simplex and duplex runs of the same records write files of their own; a run that would write
// over an existing file asks first, and the message of a finished run names the file and offers
// to open it.
TEST(CommandsTest, CopyBPdfNamesItsFileAndAsksBeforeReplacingOne) {
    // The PDFs of earlier tests of this process are not this test's.
    QDir(platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-NEC"))).removeRecursively();
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({NecRecord("12-3456780", "JO")});
    // The runner's function holds this by reference, so assigning to it between runs changes which
    // button the next run presses.
    QString choice = QStringLiteral("simplex");
    forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        if (auto* question = dynamic_cast<CSimplexOrDuplexDlg*>(&dialog)) {
            (choice == QLatin1String("simplex") ? question->SimplexButton()
                                                : question->DuplexButton())
                ->click();
            return question->result();
        }
        // Other dialogs, such as the one that makes the PDF, are really executed, because the file
        // is written only if they do their work.
        return dialog.exec();
    });
    auto pdfsOf = [&] {
        QStringList pdfs;
        QDirIterator it(testing_support::FireRoot() + QStringLiteral("/1099-NEC"),
                        {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pdfs << it.next();
        // QDirIterator promises no order, so the list is sorted to give the same result each time.
        pdfs.sort();
        return pdfs;
    };
    // Queued replies are used up in the order of the questions; a question with none queued counts
    // as answered Yes. It is therefore only the No that has to be queued for a first run.
    fixture.Ui().QueueReply(platform::MessageReply::No); // not opened now
    view->OnCopyBPdf();
    const QStringList simplex = pdfsOf();
    ASSERT_EQ(simplex.size(), 1) << fixture.MessageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(simplex[0].contains(QStringLiteral("1099-NEC simplex")))
        << simplex[0].toStdString();
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    const QFileInfo file(simplex[0]);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("The PDF document \"%1\" was written in the folder \"%2\".\n\nOpen "
                             "it now?")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
    EXPECT_TRUE(fixture.Ui().opened.isEmpty());

    // Yes on a desktop with no PDF viewer: the user is told, with the file's path.
    choice = QStringLiteral("duplex");
    // Nothing is queued this time, so the offer to open the file is accepted and runs into the
    // failure set below.
    fixture.Ui().messages.clear();
    fixture.Ui().openSucceeds = false;
    view->OnCopyBPdf();
    fixture.Ui().openSucceeds = true;
    const QStringList both = pdfsOf();
    // The simplex file is still there beside the new one, so the duplex run neither replaced it
    // nor asked about it.
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both.join(QLatin1Char('|')).contains(QStringLiteral("1099-NEC duplex")));
    ASSERT_EQ(fixture.Ui().opened.size(), 1); // the offer answered Yes
    ASSERT_EQ(fixture.Ui().messages.size(), 2);
    EXPECT_EQ(fixture.Ui().messages[1].text,
              QStringLiteral("The file \"%1\" could not be opened: no program to open it was "
                             "found.")
                  .arg(QDir::toNativeSeparators(fixture.Ui().opened[0])));

    // The simplex file again: the user is asked, and No leaves the file as it was.
    choice = QStringLiteral("simplex");
    // Known contents take the place of the PDF, so that any write by the next run can be detected.
    testing_support::WriteAll(simplex[0], "kept");
    fixture.Ui().messages.clear();
    fixture.Ui().QueueReply(platform::MessageReply::No);
    view->OnCopyBPdf();
    // After No the run ends: the question about replacing is the only message, and no offer to
    // open follows.
    ASSERT_EQ(fixture.Ui().messages.size(), 1);
    EXPECT_EQ(fixture.Ui().messages[0].text,
              QStringLiteral("The file \"%1\" already exists in the folder \"%2\".\n\nReplace "
                             "it?")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
    EXPECT_EQ(testing_support::ReadAll(simplex[0]), QByteArray("kept"));
    // Yes writes the run over it.
    fixture.Ui().QueueReply(platform::MessageReply::Yes);
    // The order matters: Yes goes to the question about replacing and this No to the later offer
    // to open the file.
    fixture.Ui().QueueReply(platform::MessageReply::No);
    view->OnCopyBPdf();
    // A PDF file begins with %PDF, so the planted text has been replaced by a real document.
    EXPECT_TRUE(testing_support::ReadAll(simplex[0]).startsWith("%PDF"));
}

} // namespace
