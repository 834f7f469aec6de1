/*
 * Exercises the print options dialogs, the unattended runs and the offset-file helpers by driving
 * real dialog objects through their methods, without a user. A typical test stores 1099-NEC
 * records in the fixture's document, constructs a dialog that reads them, clicks or accepts, and
 * then checks the page counters, the results or the files written to the program folder. Records
 * must be stored before the dialog is constructed, and a recording Ui must be in place before
 * anything that reports a message. Offset and contact files outlive a dialog, so tests that expect
 * defaults remove them first.
 */
#include "document/FunctionsDate.h"
#include "printoptions/ChoosePrintOptions.h"
#include "printoptions/Form1096Dialogs.h"
#include "printoptions/MailingAddresses.h"
#include "printoptions/PrintNotices.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "dialogkit/DialogRunner.h"
#include "print/EnumPrinters.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using testing_support::ReadAll;
using testing_support::WriteAll;

// Gives each test a fresh document, made current, and a fixed clock. The dialogs are passed no
// document, so the records reach them through the current one.
class PrintOptionsDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    // Runs before the members are destroyed, so the current-document pointer never outlasts m_doc.
    void TearDown() override { SetCurrentDocument(nullptr); }

    // NEC records whose payer TINs run as given; those at `voided` are marked void.
    void StoreNec(const std::vector<std::string>& payerTins,
                  const std::vector<size_t>& voided = {}) {
        RecordTable table;
        for (size_t i = 0; i < payerTins.size(); ++i) {
            RecordRow row(30);
            row[8] = payerTins[i];
            row[10] = "Recipient " + std::to_string(i + 1);
            table.push_back(row);
        }
        // Column 0 holds the void mark. The indexes count from 0 and must be below the number of
        // payer TINs, as nothing checks them here.
        for (const size_t row : voided)
            table[row][0] = "1";
        int index = 0;
        StoreRecordTable(*m_doc.GetViewData(FormId::F1099NEC), index, table, 30);
    }

    CPanelwrightDoc m_doc;
    // The year lists follow the clock; these tests read them in September 2025.
    ScopedDateClock m_clock{QDateTime(QDate(2025, 9, 11), QTime(10, 0))};
};

// Checks which copy row each opening code selects and how the page counters react to checks and to
// the chosen row. The codes used here open on row 2 for B, row 3 for duplex and row 0 for 1096.
TEST_F(PrintOptionsDialogs, CopyRowsPreselectAndCountersFollowTheChecks) {
    StoreNec({"11", "11", "22"});
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Options"));
    ASSERT_EQ(dialog.CopyList()->count(), 9);
    EXPECT_EQ(dialog.CopyList()->currentRow(), 2);
    EXPECT_EQ(dialog.YearCombo()->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(dialog.Records().size(), 3u);
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("3"));
    dialog.OnClickEntries(0, 1); // the name column only moves the selection
    EXPECT_EQ(dialog.FormPagesText(), QStringLiteral("3"));
    // Column 0 toggles the check, so the first record drops out and 3 pages become 2.
    dialog.OnClickEntries(0, 0);
    EXPECT_EQ(dialog.FormPagesText(), QStringLiteral("2"));
    // The Form 1096 row counts one page per payer run: 11, 11, 22 give two.
    dialog.CopyList()->setCurrentRow(0);
    // The first record is still unchecked here, but the remaining 11 and 22 also make two runs, so
    // the count is 2 either way.
    EXPECT_EQ(dialog.Form1096PagesText(), QStringLiteral("2"));
    // On the Form 1096 row the form's own pages count as 0, which leaves the total at the 2 pages
    // of Form 1096.
    EXPECT_EQ(dialog.FormPagesText(), QStringLiteral("0"));
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("2"));

    // A new dialog starts with every record checked again, whatever the first one had unchecked: 3
    // records at 2 pages each give 6.
    CPrintTableNecDlg duplex(nullptr, QStringLiteral("duplex"));
    EXPECT_EQ(duplex.CopyList()->currentRow(), 3);
    EXPECT_EQ(duplex.TotalPagesText(), QStringLiteral("6"));
    CPrintTable1097BTCDlg form1096(nullptr, QStringLiteral("1096"));
    EXPECT_EQ(form1096.CopyList()->currentRow(), 0);
    EXPECT_EQ(form1096.windowTitle(), QStringLiteral("1097-BTC Print Options"));
}

TEST_F(PrintOptionsDialogs, OkWritesTheOffsetsAndGivesTheResults) {
    StoreNec({"11", "22"});
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    // The 9 must be gone from the file below, which shows that the reset replaced the edit's text
    // before accept saved it.
    dialog.OffsetEdit(0)->setText(QStringLiteral("9"));
    dialog.OnResetOffsets();
    dialog.FullSsnCheck()->setChecked(true);
    // Called directly, without an event loop. It saves the offsets and fixes the results that the
    // getters return afterwards.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // One offset a line, each ended by CR LF, the last one too. The fourth line is the value
    // GetTop3Offset returns below.
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1099-nec offset.txt"))),
              QByteArray("0.30\r\n0.23\r\n3.64\r\n7.06\r\n"));
    EXPECT_EQ(dialog.GetCopyCode(), QStringLiteral("B"));
    EXPECT_EQ(dialog.GetWithInstructions(), 1);
    // In a simplex run the entries hold one character a record, 1 for a record that is printed.
    EXPECT_EQ(dialog.GetEntries(), QStringLiteral("11"));
    EXPECT_EQ(dialog.GetPageCount(), 2);
    // Checking the full SSN box turns masking off, hence 0.
    EXPECT_EQ(dialog.GetMaskTins(), 0);
    EXPECT_EQ(dialog.GetPaymentYear(), QStringLiteral("2025"));
    EXPECT_DOUBLE_EQ(dialog.GetTop3Offset(), 7.06);
}

TEST_F(PrintOptionsDialogs, NothingCheckedIsRefusedWithAMessage) {
    StoreNec({"11", "22"});
    // Collects messages in a list instead of showing them, so a refusal can be checked without
    // anyone to close a box.
    platform::ScopedRecordingUi ui;
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    dialog.OnUnselectAll();
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("0"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Has to stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, NothingCheckedMessage());

    // The refusal leaves nothing behind: this dialog opens with both records checked. Duplex
    // entries take two characters a record, so two records give 1111.
    CPrintTableNecDlg unattended(nullptr, QStringLiteral("duplex"));
    ASSERT_TRUE(unattended.RunUnattended());
    EXPECT_EQ(unattended.GetEntries(), QStringLiteral("1111"));
    EXPECT_EQ(unattended.GetDuplex(), 1);
}

// A record marked void gets no copy: the list shows it unchecked and out of reach, OK leaves it
// out of the run, and the Form 1096 row neither counts it nor splits a payer's run for it.
TEST_F(PrintOptionsDialogs, AVoidRecordIsNeverChecked) {
    // Index 2 is the third record, the only one of payer 22. It sits between two pairs of payer
    // 11, so it would split their run if it counted.
    StoreNec({"11", "11", "22", "11", "11"}, {2});
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("4"));
    const QAbstractItemModel* list = dialog.EntriesList()->model();
    const QModelIndex check = list->index(2, 0);
    EXPECT_EQ(check.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(list->flags(check) & Qt::ItemIsEnabled);
    EXPECT_TRUE(list->flags(list->index(1, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(list->index(2, 1).data().toString(), QStringLiteral("Recipient 3 (void)"));
    // Tries the ways a check could come back: a click on the void record's own box, then Select
    // All after Unselect All. The total returns to 4, not 5.
    dialog.OnClickEntries(2, 0);
    dialog.OnUnselectAll();
    dialog.OnSelectAll();
    EXPECT_EQ(check.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("4"));
    // 11, 11, (22 void), 11, 11: one payer run, one Form 1096.
    dialog.CopyList()->setCurrentRow(0);
    EXPECT_EQ(dialog.Form1096PagesText(), QStringLiteral("1"));
    // Back to the Copy B row before accepting, since the entries checked below are those of a
    // record run and not of Form 1096 pages.
    dialog.CopyList()->setCurrentRow(2);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The void record keeps its place as a 0, so position i in the entries still means record i.
    EXPECT_EQ(dialog.GetEntries(), QStringLiteral("11011"));
    EXPECT_EQ(dialog.GetPageCount(), 4);
    EXPECT_EQ(dialog.Results().leftOut, std::vector<int>{2});

    // Runs without a dialog leave it out the same, unasked.
    PrintChoices choices;
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "duplex", nullptr, &choices));
    // Two characters a record: the void record 2 takes positions 4 and 5, both 0, and the other
    // four records give 4 x 2 = 8 pages.
    EXPECT_EQ(choices.entries, "1111001111");
    EXPECT_EQ(choices.pageCount, 8);
    EXPECT_EQ(choices.leftOut, std::vector<int>{2});
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "1096", nullptr, &choices));
    EXPECT_EQ(choices.pageCount, 1);
}

TEST_F(PrintOptionsDialogs, EveryRecordVoidIsRefusedWithAMessage) {
    StoreNec({"11", "22"}, {0, 1});
    platform::ScopedRecordingUi ui;
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    EXPECT_EQ(dialog.TotalPagesText(), QStringLiteral("0"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    PrintChoices choices;
    EXPECT_FALSE(ChoosePrintOptions("NEC", true, "simplex", nullptr, &choices));
    // One message comes from the dialog's accept and one from the unattended run. Both must use
    // the wording for void records, not the one for nothing checked.
    ASSERT_EQ(ui->messages.size(), 2);
    for (const auto& message : ui->messages)
        EXPECT_EQ(message.text, QStringLiteral("Every record is marked void, so there is no copy "
                                               "to make."));
}

TEST_F(PrintOptionsDialogs, Form1096OptionsAndContactDialog) {
    // Without a saved file the edits fall back to the defaults that the next lines expect. A file
    // left by an earlier run would replace them.
    QFile::remove(GetProgramFilePath(QStringLiteral("1096 offset.txt")));
    CPrintTable1096Dlg options(nullptr);
    EXPECT_EQ(options.OffsetEdit(0)->text(), QStringLiteral("0.70"));
    EXPECT_EQ(options.OffsetEdit(3)->text(), QStringLiteral("5.95"));
    options.OnLegal();
    options.accept();
    EXPECT_EQ(options.GetLegalPaper(), 1);
    EXPECT_EQ(options.GetPaymentYear(), QStringLiteral("2025"));
    // The fixture stores no records in this test, yet the entries are 1: this dialog's run does
    // not depend on stored records.
    EXPECT_EQ(options.GetEntries(), QStringLiteral("1"));
    // Top 1 is the second line of the offset file, after the 0.70 of edit 0.
    EXPECT_DOUBLE_EQ(options.GetTop1Offset(), 1.45);
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 offset.txt"))),
              QByteArray("0.70\r\n1.45\r\n2.75\r\n5.95\r\n"));

    // Only the name is prepared on disk, so the test sees one edit filled from its file and
    // another typed by hand. Accept writes each to its own file, with no line end added.
    WriteAll(GetProgramFilePath(QStringLiteral("1096 contact.txt")), "Pat Filer");
    CPrint1096ContactInformationDlg contact(nullptr);
    EXPECT_EQ(contact.Edit(0)->text(), QStringLiteral("Pat Filer"));
    contact.Edit(1)->setText(QStringLiteral("555-0100"));
    contact.accept();
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 contact.txt"))),
              QByteArray("Pat Filer"));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 phone.txt"))),
              QByteArray("555-0100"));
}

TEST_F(PrintOptionsDialogs, MailingAddressesResetSaveAndOk) {
    const QString duplexPath = GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt"));
    const QString genericPath = GetProgramFilePath(QStringLiteral("mailing addresses generic.txt"));
    // Both files have to be absent for the dialog to open with its default positions.
    QFile::remove(duplexPath);
    QFile::remove(genericPath);
    CMailingAddresses dialog(nullptr);
    EXPECT_EQ(dialog.GenericEdit(5)->text(), QStringLiteral("2.20"));
    EXPECT_EQ(dialog.DuplexEdit(3)->text(), QStringLiteral("2.10"));
    dialog.GenericEdit(0)->setText(QStringLiteral("0.90"));
    dialog.DuplexEdit(0)->setText(QStringLiteral("1.00"));
    // Resets the duplex edits alone: the duplex 1.00 goes back to 0.80 while the generic 0.90
    // stays. Nothing reaches the disk until accept, which the check for a missing file confirms.
    dialog.ResetDuplexPositions();
    EXPECT_EQ(dialog.DuplexEdit(0)->text(), QStringLiteral("0.80"));
    EXPECT_EQ(dialog.GenericEdit(0)->text(), QStringLiteral("0.90"));
    EXPECT_FALSE(QFile::exists(duplexPath));
    dialog.accept();
    // The generic file holds six positions and the duplex file four. Only the first generic line
    // differs from the defaults, as that edit was changed and not reset.
    EXPECT_EQ(ReadAll(genericPath), QByteArray("0.90\r\n0.60\r\n0.40\r\n1.60\r\n0.40\r\n2.20\r\n"));
    EXPECT_EQ(ReadAll(duplexPath), QByteArray("0.80\r\n0.30\r\n0.80\r\n2.10\r\n"));
}

TEST_F(PrintOptionsDialogs, PrintNoticeAnswersWithTheFormCode) {
    CPrintNotice notice(nullptr);
    // One row a module, by the form's name; a choice answers with the form's code.
    const auto& entries = PrintNoticeEntries();
    // Equal counts keep the row index within the entries table in the loop below.
    ASSERT_EQ(notice.Forms()->count(), static_cast<int>(entries.size()));
    int nec = -1;
    for (int row = 0; row < notice.Forms()->count(); ++row) {
        const QString text = notice.Forms()->item(row)->text();
        EXPECT_EQ(text, QLatin1String(entries[static_cast<size_t>(row)].text));
        if (text == QStringLiteral("1099-NEC"))
            nec = row;
    }
    // Stays -1 when no row carries the name, so the test stops here before it selects a row that
    // does not exist.
    ASSERT_GE(nec, 0);
    // Selecting a row is already the answer: it sets the chosen form and accepts the dialog, with
    // no separate OK.
    notice.Forms()->setCurrentRow(nec);
    EXPECT_EQ(notice.ChosenForm(), QStringLiteral("NEC"));
    EXPECT_EQ(notice.result(), QDialog::Accepted);
    CPrintNotice closed(nullptr);
    closed.reject();
    EXPECT_TRUE(closed.ChosenForm().isEmpty());
}

TEST_F(PrintOptionsDialogs, PreviewShowsEveryPageOfTheRun) {
    StoreNec({"11", "11", "22"});
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("duplex"));
    ASSERT_TRUE(dialog.RunUnattended());
    PrintChoices choices = dialog.Results();
    // The form is set on the dialog's results before the preview is built from them, as the
    // helpers in NecPrintRun.cpp do.
    choices.form = FormId::F1099NEC;
    auto preview = CPrintService::Instance().CreatePreview(choices, nullptr);
    ASSERT_NE(preview, nullptr);
    // Three records at two pages each in duplex. The label must agree with the count.
    EXPECT_EQ(preview->PageCount(), 6);
    EXPECT_EQ(preview->PageCountLabel()->text().trimmed(), QStringLiteral("of 6"));
}

TEST_F(PrintOptionsDialogs, UnattendedRunsCopyTheResultsIntoTheChoices) {
    StoreNec({"11", "22", "22"});
    PrintChoices choices;
    // An offset the form does not use. Finding 7.06 afterwards proves that the run overwrote the
    // field instead of leaving what the caller had in it.
    choices.topOffset3 = 99;
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "simplex", nullptr, &choices));
    EXPECT_EQ(choices.form, FormId::F1099NEC);
    EXPECT_EQ(choices.copy, PrintCopy::B);
    EXPECT_EQ(choices.withInstructions, 1);
    EXPECT_EQ(choices.entries, "111");
    EXPECT_EQ(choices.pageCount, 3);
    EXPECT_EQ(choices.legalPaper, 0);
    EXPECT_DOUBLE_EQ(choices.topOffset3, 7.06);
    // The same choices object is used again, so the copy and the page count must both be replaced.
    // Payers 11, 22, 22 make two runs and so two pages.
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "1096", nullptr, &choices));
    EXPECT_EQ(choices.copy, PrintCopy::Form1096);
    EXPECT_EQ(choices.pageCount, 2);
    EXPECT_EQ(choices.maskTin, 0);

    PrintChoices refused;
    platform::ScopedRecordingUi ui;
    // A refused form still leaves its id in the choices, but the page count stays 0, so a caller
    // can tell that there is nothing to print.
    EXPECT_FALSE(ChoosePrintOptions("G", true, "simplex", nullptr, &refused));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Form 1099-G cannot be printed unattended. Print it from its view."));
    EXPECT_EQ(refused.form, FormId::F1099G);
    EXPECT_EQ(refused.pageCount, 0);
    EXPECT_EQ(GetUnattendedRule("CAP"), UnattendedRule::RunsInteractively);
}

// Interactive runs hand their dialogs to the caller's runner, as the record views do with theirs.
TEST_F(PrintOptionsDialogs, InteractiveRunsGoThroughTheGivenRunner) {
    StoreNec({"11", "22"});
    std::vector<std::string> shown;
    // Stands in for showing the dialog. It notes the class name, completes a CPrintTableDlg
    // unattended and rejects whatever the cast or the run does not accept, which makes
    // ChoosePrintOptions return false.
    const DialogRunner answer = [&](QDialog& dialog) {
        shown.push_back(dialog.metaObject()->className());
        auto* options = qobject_cast<CPrintTableDlg*>(&dialog);
        return options && options->RunUnattended() ? int(QDialog::Accepted)
                                                   : int(QDialog::Rejected);
    };
    PrintChoices choices;
    // The empty copy code leaves the choice to the dialog, which opens on Copy B.
    ASSERT_TRUE(ChoosePrintOptions("NEC", false, std::string(), nullptr, &choices, answer));
    EXPECT_EQ(choices.copy, PrintCopy::B);
    EXPECT_EQ(choices.pageCount, 2);
    EXPECT_FALSE(ChoosePrintOptions("1096", false, std::string(), nullptr, &choices, answer));
    // The name comes from the Qt meta-object, so the 1099-NEC options appear as CPrintTableDlg.
    // The rejected 1096 dialog is listed too, as it also went through the runner.
    EXPECT_EQ(shown, (std::vector<std::string>{"CPrintTableDlg", "CPrintTable1096Dlg"}));
}

// The records chosen for one run carry into another run of the form on another copy row: the
// records a run holds are read from its entries (a run of Form 1096 pages holds none), and the
// other run, with or without its dialog, checks those alone.
TEST_F(PrintOptionsDialogs, TheRecordsChosenForARunCarryIntoAnother) {
    // The last record is void, so of the indexes 0 to 4 only 0 to 3 can be checked.
    StoreNec({"11", "11", "22", "11", "11"}, {4});
    const PrintOptionsFormDef& form = *FindPrintOptionsForm("NEC");
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    // Clearing first makes the two clicks turn checks on. On a fresh dialog, where the records
    // start checked, the same clicks would turn them off.
    dialog.OnUnselectAll();
    dialog.OnClickEntries(1, 0);
    dialog.OnClickEntries(3, 0);
    // One dialog is run again for each row, so the checks must survive both a finished run and a
    // change of row. RowsOfRun gives records 1 and 3 each time, though the duplex entries are
    // twice as long.
    for (const char* row : {"simplex", "duplex"}) {
        dialog.CopyList()->setCurrentRow(SelectCopyListIndex(form, row));
        ASSERT_TRUE(dialog.RunUnattended()) << row;
        EXPECT_EQ(RowsOfRun(dialog.Results()), (std::vector<int>{1, 3})) << row;
    }
    dialog.CopyList()->setCurrentRow(SelectCopyListIndex(form, "1096"));
    ASSERT_TRUE(dialog.RunUnattended());
    // No value, rather than an empty list: such a run says nothing about which records were
    // chosen.
    EXPECT_EQ(RowsOfRun(dialog.Results()), std::nullopt);

    const std::vector<int> chosen{1, 3};
    PrintChoices choices;
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "simplex", nullptr, &choices, DialogRunner(), {},
                                   chosen));
    // Positions 1 and 3 are set. In the duplex run below each position doubles, giving 00 11 00 11
    // 00 and four pages.
    EXPECT_EQ(choices.entries, "01010");
    EXPECT_EQ(choices.pageCount, 2);
    ASSERT_TRUE(ChoosePrintOptions("NEC", true, "duplex", nullptr, &choices, DialogRunner(), {},
                                   chosen));
    EXPECT_EQ(choices.entries, "0011001100");
    EXPECT_EQ(choices.pageCount, 4);

    QString pagesShown;
    const DialogRunner accept = [&](QDialog& shown) {
        auto* options = qobject_cast<CPrintTableDlg*>(&shown);
        if (!options)
            return int(QDialog::Rejected);
        // Read before accepting, to show that the dialog already opens with just the two chosen
        // records checked.
        pagesShown = options->TotalPagesText();
        return options->ResultsOfAccept() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    ASSERT_TRUE(ChoosePrintOptions("NEC", false, "simplex", nullptr, &choices, accept, {}, chosen));
    EXPECT_EQ(pagesShown, QStringLiteral("2"));
    EXPECT_EQ(choices.entries, "01010");
}

} // namespace

#include "printoptions/PrintOptionsWidgets.h"

namespace {

// Needs no document, so it runs outside the fixture. It checks that offsets are saved as plain
// text, that a short file loads cleanly into more edits, and that a copy code without a matching
// row selects nothing.
TEST(PrintOptionsWidgets, OffsetEditsRoundTripAndCopySelection) {
    const QString path = testing_support::NewTempFolder(QStringLiteral("offsets")) +
                         QStringLiteral("/1098-e offset.txt");
    QLineEdit a, b, c;
    a.setText(QStringLiteral("0.30"));
    b.setText(QStringLiteral("abc"));
    c.setText(QString());
    ASSERT_TRUE(SaveOffsetFile3(path, &a, &b, &c));
    // The texts are written as typed, with no check that they are numbers, and an empty edit still
    // takes a line so that later values keep their place.
    EXPECT_EQ(testing_support::ReadAll(path), QByteArray("0.30\r\nabc\r\n\r\n"));
    QLineEdit x, y, z, w;
    w.setText(QStringLiteral("keep?"));
    // The file has three lines for four edits. The fourth edit is cleared instead of keeping its
    // old text.
    LoadOffsetFile4(path, &x, &y, &z, &w);
    EXPECT_EQ(x.text(), QStringLiteral("0.30"));
    EXPECT_EQ(y.text(), QStringLiteral("abc"));
    EXPECT_TRUE(z.text().isEmpty());
    EXPECT_TRUE(w.text().isEmpty());

    QListWidget list;
    list.addItems({QStringLiteral("IRS Form 1096"), QStringLiteral("Copy B (Duplex)")});
    SelectCopyListEntry(&list, "1096");
    EXPECT_EQ(list.currentRow(), 0);
    // The list has no simplex row, so the selection goes to -1 and does not stay on the row chosen
    // just before.
    SelectCopyListEntry(&list, "simplex");
    EXPECT_EQ(list.currentRow(), -1);
}

} // namespace

// Print Options' two help links open pages the build put in the program's help folder.
TEST_F(PrintOptionsDialogs, HelpLinksOpenThePagesThatComeWithTheProgram) {
    const testing_support::ScopedBuiltProgramFolder built;
    platform::ScopedRecordingUi ui;
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("B"));
    // Matches labels whose whole text is one link, capturing the target and the caption. Other
    // labels are skipped.
    static const QRegularExpression href(QStringLiteral("^<a href=\"([^\"]+)\">(.*)</a>$"));
    QStringList captions;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const QRegularExpressionMatch link = href.match(label->text());
        if (!link.hasMatch())
            continue;
        captions << link.captured(2);
        // Emits the signal that a click would cause, so no mouse event or visible window is
        // needed.
        emit label->linkActivated(link.captured(1));
        // Each link must open exactly one thing, and the check comes before last(), which needs a
        // list that is not empty.
        ASSERT_EQ(ui->opened.size(), captions.size());
        EXPECT_EQ(QDir::fromNativeSeparators(ui->opened.last()),
                  testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
                      link.captured(1));
        EXPECT_TRUE(QFileInfo(ui->opened.last()).isFile()) << ui->opened.last().toStdString();
    }
    // Also guards the loop itself: had no label matched, its checks would never have run and this
    // list would be empty.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("How can I align the print to be perfect?"),
                                     QStringLiteral("Can you print and mail on our behalf?")}));
    EXPECT_TRUE(ui->messages.isEmpty());
}
