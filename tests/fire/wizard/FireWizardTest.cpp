#include "fire/wizard/FireWizards.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "entry/RecordLayout.h"
#include "fire/FireReview.h"
#include "fire/FireStates.h"
#include "fire/wizard/FileStatusDlg.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/FireWizardCore.h"
#include "fire/wizard/FolderNotes.h"
#include "fire/wizard/StatesReportingDlg.h"
#include "fire/wizard/TransmitterDlg.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "support/FileLimits.h"
#include "support/LinkCases.h"
#include "support/OpenWatch.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

const QByteArray kCompleteBasics =
    "0\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n1 MAIN ST\r\n"
    "SPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n5555550100\r\nJO@ACME.EXAMPLE\r\n";

RecordRow NecRecord(const std::string& payer, const std::string& payerTin,
                    const std::string& recipient) {
    namespace f = layout::f1099nec;
    RecordRow row(static_cast<size_t>(g_formFieldCount[FormId::F1099NEC]));
    row[f::kPayerName] = payer;
    row[f::kPayerStreet] = "1 MAIN ST";
    row[f::kPayerCity] = "SPRINGFIELD";
    row[f::kPayerState] = "12";
    row[f::kPayerZip] = "62701";
    row[f::kPayerPhone] = "5555550100";
    row[f::kPayerTin] = payerTin;
    row[f::kRecipientTin] = "412345678";
    row[f::kRecipientName] = recipient;
    row[f::kRecipientStreet] = "2 OAK AVE";
    row[f::kRecipientCity] = "DECATUR";
    row[f::kBox1] = "1,000.50";
    row[f::kRecipientState] = "12";
    row[f::kRecipientZip] = "62521";
    row[f::kRecipientTinType] = "1";
    return row;
}

struct CellText {
    int field;
    const char* text;
};

class FireWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"fire basics.txt", "settings.ini", "Quorral.exe", "fire cfsf.txt",
                                 "states reporting.txt"})
            QFile::remove(GetProgramFilePath(QString::fromLatin1(name)));
        QDir(platform::FireRootPath()).removeRecursively();
        // A payment year that an earlier wizard picked is remembered for the rest of a run;
        // each test is a run of its own.
        SetRunTaxYear(0);
        doc.OnNewDocument();
        SetCurrentDocument(&doc);
        SetFireDialogRunner([this](QDialog& dialog) {
            shownDialogs << dialog.windowTitle();
            if (auto* problems = dialog.findChild<QPlainTextEdit*>())
                shownTexts << problems->toPlainText();
            return int(QDialog::Accepted);
        });
        SetFireReviewRunner(
            [this](QWidget*, FormId formId, const QString& path, const std::vector<FireIssue>&) {
                reviews << QStringLiteral("%1 %2").arg(ToFormIndex(formId)).arg(path);
            });
    }
    void TearDown() override {
        // Create & Review picks the run's tax year; the next test starts without one.
        SetRunTaxYear(0);
        SetFireDialogRunner({});
        SetFireReviewRunner({});
        SetCurrentDocument(nullptr);
    }
    void StoreNec(const RecordTable& table) {
        int index = 0;
        StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, table,
                         g_formFieldCount[FormId::F1099NEC]);
    }
    static void WriteBasics(const QByteArray& bytes) {
        WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")), bytes);
    }
    static QByteArray Basics() {
        return ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt")));
    }
    QString FirePath(const QString& name) const {
        return platform::JoinPath(
            platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-NEC")), name);
    }

    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    QStringList shownDialogs;
    QStringList shownTexts;
    QStringList reviews;
};

} // namespace

TEST_F(FireWizardTest, OpensWithTheSavedDataTheRecordsAndTheCounts) {
    ScopedDateClock clock(QDateTime(QDate(2025, 2, 3), QTime(9, 0)));
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("  ACME WIDGETS CORP", "84-1111111", "ANNA LEE"),
              NecRecord("ACME WIDGETS CORP", "84-1111111", "BO RAY")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("1099-NEC FIRE Wizard"));
    EXPECT_EQ(wizard.Transmitter().ein->text(), QStringLiteral("462817350"));
    // In February the newest year offered is the one just ended.
    EXPECT_EQ(wizard.Transmitter().paymentYear->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(wizard.Transmitter().testFile->currentText(), QStringLiteral("Yes"));
    EXPECT_EQ(wizard.Transmitter().state->currentIndex(), 12);
    EXPECT_EQ(wizard.Transmitter().priorYear->currentText(), QStringLiteral("No"));
    // Loading saved once, and the file holds exactly what was loaded, the year itself after it.
    EXPECT_EQ(Basics(), kCompleteBasics + "2024\r\n");

    QAbstractItemModel* model = wizard.RecordList()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Payer's Name"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Recipient's Name"));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("BO RAY"));
    EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(wizard.PayerCountEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(wizard.RecipientCountEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(wizard.OutputPathEdit()->text(),
              FirePath(QStringLiteral("ACME WID 1099-NEC (2 records) 02-03-25.txt")));
    EXPECT_EQ(wizard.CreateButton()->text(), QStringLiteral("Create && Review"));
    EXPECT_EQ(wizard.CreateButton()->toolTip(), QStringLiteral("Complete"));
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    EXPECT_TRUE(ui->messages.isEmpty());
}

// A payer's or a recipient's name the record list cuts (a long one, one of two lines) shows
// whole under the mouse, its lines one above the other; a name shown whole has no tip.
TEST_F(FireWizardTest, TheRecordListShowsACutNameWholeUnderTheMouse) {
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("NORTHWIND EDUCATIONAL LENDING COOPERATIVE\r\nSTUDENT LOAN SERVICING",
                        "84-1111111",
                        "MARGARETHE WILHELMINA OYELARAN FENWICK-CASTELLANOS\r\nTRUSTEE OF THE "
                        "FENWICK LEGACY TRUST"),
              NecRecord("ACME", "84-1111111", "BO RAY")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.show();
    QApplication::processEvents();
    QTableView* list = wizard.RecordList();
    const auto tipOver = [list](int row, int column) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QHelpEvent hover(QEvent::ToolTip, cell.center(),
                         list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipOver(0, 1),
              QStringLiteral("NORTHWIND EDUCATIONAL LENDING COOPERATIVE\nSTUDENT LOAN SERVICING"));
    EXPECT_EQ(tipOver(0, 2), QStringLiteral("MARGARETHE WILHELMINA OYELARAN FENWICK-CASTELLANOS\n"
                                            "TRUSTEE OF THE FENWICK LEGACY TRUST"));
    EXPECT_EQ(tipOver(1, 1), QString());
    EXPECT_EQ(tipOver(1, 2), QString());
}

// The wizard's two help links open pages the build put in the program's help folder.
TEST_F(FireWizardTest, HelpLinksOpenThePagesThatComeWithTheProgram) {
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("ACME WIDGETS CORP", "84-1111111", "ANNA LEE")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.EnsureControls(); // built, loaded and saved before the program folder changes
    static const QRegularExpression href(QStringLiteral("^<a href=\"([^\"]+)\">(.*)</a>$"));
    QStringList captions;
    {
        // Nothing is written while the program folder is the build's.
        const testing_support::ScopedBuiltProgramFolder built;
        for (QLabel* label : wizard.findChildren<QLabel*>()) {
            const QRegularExpressionMatch link = href.match(label->text());
            if (!link.hasMatch())
                continue;
            captions << link.captured(2);
            emit label->linkActivated(link.captured(1));
            ASSERT_EQ(ui->opened.size(), captions.size());
            EXPECT_EQ(QDir::fromNativeSeparators(ui->opened.last()),
                      testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
                          link.captured(1));
            EXPECT_TRUE(QFileInfo(ui->opened.last()).isFile())
                << ui->opened.last().toStdString();
        }
    }
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Can you efile on our behalf?"),
                                     QStringLiteral("What is a TCC number and how do I attain one?")}));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(FireWizardTest, TypingSavesAtOnceAndTheButtonFollows) {
    WriteBasics(kCompleteBasics);
    CFireNec wizard;
    wizard.Transmitter().tcc->setText(QStringLiteral("AB12"));
    EXPECT_TRUE(Basics().contains("\r\nAB12\r\n1\r\n"));
    EXPECT_EQ(wizard.CreateButton()->text(), QStringLiteral("Incomplete Transmitter Information"));
    EXPECT_EQ(wizard.CreateButton()->toolTip(), QStringLiteral("Incomplete"));
    wizard.Transmitter().tcc->setText(QStringLiteral("AB123"));
    EXPECT_EQ(wizard.CreateButton()->text(), QStringLiteral("Create && Review"));
    // A combo reaches the file with the next save, and closing saves.
    wizard.Transmitter().paymentYear->setCurrentIndex(2);
    EXPECT_TRUE(Basics().startsWith("0\r\n"));
    wizard.done(QDialog::Accepted);
    EXPECT_TRUE(Basics().startsWith("2\r\n\r\n"));
}

// What Transmitter Information's boxes keep whole reaches the T record: the ZIP+4's digits at
// 272-280, the phone's digits with its extension at 344-358, the 50-character e-mail at 359-408.
TEST_F(FireWizardTest, TransmitterInformationFilesWhatItsBoxesKeep) {
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    {
        CTransmitterDlg dialog;
        dialog.show();
        const TransmitterControls& c = dialog.Controls();
        const auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, text);
        };
        type(c.zip, QStringLiteral("43215-1234"));
        type(c.contactPhone, QStringLiteral("(617) 555-0100 x12"));
        type(c.contactEmail, QStringLiteral("accounts.payable.department.ohio@harborpayroll.com"));
        dialog.SaveButton()->click();
        dialog.done(QDialog::Accepted);
    }
    EXPECT_TRUE(ui->messages.isEmpty());
    CFireNec wizard;
    const QString out = FirePath(QStringLiteral("t.txt"));
    wizard.SetOutputPath(out);
    const FireWizardWriteResult written = wizard.WriteFireFile();
    ASSERT_TRUE(written.written) << written.message.toStdString();
    const QByteArray t = ReadAll(out).left(750);
    EXPECT_EQ(t.mid(271, 9), QByteArray("432151234"));
    EXPECT_EQ(t.mid(280, 15), QByteArray(15, ' '));
    EXPECT_EQ(t.mid(343, 15), QByteArray("617555010012   "));
    EXPECT_EQ(t.mid(358, 50), QByteArray("ACCOUNTS.PAYABLE.DEPARTMENT.OHIO@HARBORPAYROLL.COM"));
    EXPECT_EQ(t.mid(408, 10), QByteArray(10, ' '));
}

TEST_F(FireWizardTest, OptionsStructComesFromTheControls) {
    WriteBasics(kCompleteBasics);
    CFireNec wizard;
    wizard.Transmitter().priorYear->setCurrentIndex(1);
    wizard.Transmitter().fileType->setCurrentIndex(2);
    wizard.Transmitter().foreignEntity->setCurrentIndex(1);
    wizard.Transmitter().companyContinuation->setText(QStringLiteral("west"));
    wizard.LastFilingCombo()->setCurrentIndex(1);
    wizard.CombinedFilingCombo()->setCurrentIndex(1);
    wizard.OutputPathEdit()->setText(QStringLiteral("/tmp/x/fire.txt"));
    const FireOptions o = wizard.OptionsFromControls();
    EXPECT_EQ(o.paymentYear, 0);
    EXPECT_EQ(o.priorYear, 1);
    EXPECT_EQ(o.testFile, 1);
    EXPECT_EQ(o.foreignEntity, 1);
    EXPECT_EQ(o.fileType, 2);
    EXPECT_EQ(o.lastFiling, 1);
    EXPECT_EQ(o.combinedFiling, 1);
    EXPECT_EQ(o.transmitter.ein, "462817350");
    EXPECT_EQ(o.transmitter.companyContinuation, "WEST"); // typed letters become capitals
    EXPECT_EQ(o.transmitter.stateSelection, 12);
    EXPECT_EQ(o.transmitter.contactEmail, "JO@ACME.EXAMPLE");
    EXPECT_EQ(o.recordCount, 0);
    EXPECT_EQ(o.outputPath, QStringLiteral("/tmp/x/fire.txt"));
}

TEST_F(FireWizardTest, CreateAndReviewChecksTheExtensionAndTheTransmitterData) {
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    CFireNec wizard;
    for (const char* path : {"/tmp/out/fire.TXT", "/tmp/out/fire", ""}) {
        wizard.OutputPathEdit()->setText(QString::fromLatin1(path));
        wizard.OnCreateAndReview();
    }
    ASSERT_EQ(ui->messages.size(), 3);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("The file you transmit to the IRS is an ASCII "
                                                   "text file. File extension must be txt."));
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("ASCII File Format"));

    // No transmitter data at all: the incomplete dialog lists it and nothing is written.
    const QString out = FirePath(QStringLiteral("fire.txt"));
    wizard.OutputPathEdit()->setText(out);
    wizard.OnCreateAndReview();
    EXPECT_EQ(shownDialogs,
              QStringList(QStringLiteral("Transmitter Record Information Incomplete")));
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_TRUE(shownTexts[0].startsWith(QStringLiteral(
        "Transmitter TCC has a length of 0. TCC needs to be 5 characters in length.\n")));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    wizard.OnProceedToTransmit();
    EXPECT_TRUE(ui->started.isEmpty());
}

// A form without records gets no file: a file of no payers is one the IRS rejects.
TEST_F(FireWizardTest, NoRecordsWritesNothingAndSaysSo) {
    WriteBasics(kCompleteBasics);
    CFireNec wizard(nullptr, QStringLiteral("0"));
    const QString out = FirePath(QStringLiteral("none.txt"));
    wizard.OutputPathEdit()->setText(out);
    wizard.CreateButton()->click();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(QDir(FirePath(QString())).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(reviews.isEmpty());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("There are no records, so no electronic file was written. Add or "
                             "import records first, then create the file."));
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    // The one-step run says the same and writes nothing either.
    const FireOneStepResult unattended = WriteFireFileUnattended(FormId::F1099NEC, out);
    EXPECT_FALSE(unattended.written);
    EXPECT_EQ(unattended.message, ui->messages[0].text);
    EXPECT_FALSE(QFile::exists(out));
}

// The proposed name takes its payer as every name from outside is made safe: a payer whose name
// starts with dots gives a file the folder shows, not one a file manager hides.
TEST_F(FireWizardTest, APayerNameOfLeadingDotsGivesAFileTheFolderShows) {
    ScopedDateClock clock(QDateTime(QDate(2026, 2, 3), QTime(9, 0)));
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("..NET SERVICES", "84-1111111", "ANNA LEE")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    const QString proposed = FirePath(QStringLiteral("_NET SE 1099-NEC (1 records) 02-03-26.txt"));
    ASSERT_EQ(wizard.OutputPathEdit()->text(), proposed);
    wizard.OnCreateAndReview();
    const QFileInfo file(proposed);
    EXPECT_TRUE(file.dir().entryList(QDir::Files).contains(file.fileName()));
}

// A record marked void is no return: the proposed name, the recipient count and the T record
// count the four others, and the wizard says how many it left out. The name takes its payer
// from the first record filed.
TEST_F(FireWizardTest, AVoidRecordIsCountedNowhereAndTheWizardSaysSo) {
    ScopedDateClock clock(QDateTime(QDate(2026, 2, 3), QTime(9, 0)));
    WriteBasics(kCompleteBasics);
    RecordTable rows;
    for (const char* name : {"ANNA LEE", "BO RAY", "VOIDED PAYEE", "CY DEE", "DEE EFF"})
        rows.push_back(NecRecord("ACME WIDGETS CORP", "84-1111111", name));
    rows[2][layout::record_head::kVoid] = "1";
    // A void first record names no payer either.
    rows.insert(rows.begin(), NecRecord("OTHER CORP", "84-2222222", "VOIDED FIRST"));
    rows[0][layout::record_head::kVoid] = "1";
    StoreNec(rows);
    CFireNec wizard(nullptr, QStringLiteral("1"));
    EXPECT_EQ(wizard.RecordList()->model()->rowCount(), 6);
    EXPECT_EQ(wizard.RecipientCountEdit()->text(), QStringLiteral("4"));
    const QString proposed = FirePath(QStringLiteral("ACME WID 1099-NEC (4 records) 02-03-26.txt"));
    ASSERT_EQ(wizard.OutputPathEdit()->text(), proposed);
    wizard.OnCreateAndReview();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("2 records left out as void."));
    const QByteArray file = ReadAll(proposed);
    ASSERT_EQ(file.size(), 8 * 752);                     // T, A, four B, C, F
    EXPECT_EQ(file.mid(295, 8), QByteArray("00000004")); // T: total number of payees
    EXPECT_FALSE(file.contains("VOIDED"));
    EXPECT_FALSE(file.contains("OTHER CORP"));

    // Every record void: nothing to file, and the wizard says why.
    for (RecordRow& row : rows)
        row[layout::record_head::kVoid] = "1";
    StoreNec(rows);
    ui->messages.clear();
    CFireNec allVoid(nullptr, QStringLiteral("1"));
    const QString out = FirePath(QStringLiteral("void.txt"));
    allVoid.OutputPathEdit()->setText(out);
    allVoid.CreateButton()->click();
    EXPECT_FALSE(QFile::exists(out));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, AllRecordsVoidMessage());
    EXPECT_EQ(WriteFireFileUnattended(FormId::F1099NEC, out).message, AllRecordsVoidMessage());
    EXPECT_FALSE(QFile::exists(out));
}

// A file the review finds errors in is never handed to the upload program.
namespace {

// The review the user reads in its dialog: the lines that end in an error mark.
QStringList ErrorLines(const QString& report) {
    QStringList errors;
    for (const QString& line : report.split(QLatin1Char('\n')))
        if (line.endsWith(QStringLiteral("** Error **")))
            errors << line;
    return errors;
}

} // namespace

TEST_F(FireWizardTest, ReviewErrorsKeepProceedDisabled) {
    SetFireReviewRunner({});
    WriteBasics(kCompleteBasics);
    RecordRow row = NecRecord("ACME", "841111111", "ANNA LEE");
    row[layout::f1099nec::kRecipientStreet] = "";
    StoreNec({row});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.OutputPathEdit()->setText(FirePath(QStringLiteral("bad/fire.txt")));
    wizard.OnCreateAndReview();
    ASSERT_EQ(shownDialogs, QStringList(QStringLiteral("FIRE Review")));
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_EQ(ErrorLines(shownTexts[0]),
              QStringList(QStringLiteral("  Record 3 (B), positions 368-407, payee ANNA LEE (TIN "
                                         "412345678): the payee address is required but "
                                         "blank: \"\". ** Error **")))
        << shownTexts[0].toStdString();
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    wizard.OnProceedToTransmit();
    EXPECT_TRUE(ui->started.isEmpty());
}

// An EIN no one has is judged by the one TIN rule, as the review judges the file's: the data is
// incomplete, the incomplete dialog says why and no file is written.
TEST_F(FireWizardTest, AnImpossibleTransmitterEinTypedLeavesTheDataIncomplete) {
    SetFireReviewRunner({});
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    const std::pair<const char*, const char*> cases[] = {{"12-3456789", "123456789"},
                                                         {"000000000", "000000000"}};
    for (const auto& [typed, filed] : cases) {
        SCOPED_TRACE(typed);
        shownDialogs.clear();
        shownTexts.clear();
        CFireNec wizard(nullptr, QStringLiteral("1"));
        wizard.show();
        QLineEdit* ein = wizard.Transmitter().ein;
        ein->setFocus();
        ein->clear();
        QTest::keyClicks(ein, QString::fromLatin1(typed));
        EXPECT_EQ(ein->text(), QString::fromLatin1(filed));
        EXPECT_EQ(wizard.CreateButton()->text(),
                  QStringLiteral("Incomplete Transmitter Information"));
        EXPECT_EQ(wizard.CreateButton()->toolTip(), QStringLiteral("Incomplete"));
        const QString out = FirePath(QStringLiteral("ein/fire.txt"));
        wizard.OutputPathEdit()->setText(out);
        wizard.OnCreateAndReview();
        ASSERT_EQ(shownDialogs,
                  QStringList(QStringLiteral("Transmitter Record Information Incomplete")));
        ASSERT_EQ(shownTexts.size(), 1);
        EXPECT_EQ(shownTexts[0],
                  QStringLiteral("Transmitter EIN %1 is not possible: the IRS issues no such "
                                 "number.\n")
                      .arg(QString::fromLatin1(filed)));
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
        wizard.done(QDialog::Rejected);
    }
}

// A document holding originals and corrections gives one file of both, which the IRS refuses:
// the review says so and nothing is handed over.
TEST_F(FireWizardTest, OriginalsAndCorrectionsInOneFileAreAReviewError) {
    SetFireReviewRunner({});
    WriteBasics(kCompleteBasics);
    RecordTable records = {NecRecord("ACME", "841111111", "ANNA LEE"),
                           NecRecord("ACME", "841111111", "BO RAY")};
    records[1][layout::f1099nec::kCorrected] = "1";
    StoreNec(records);
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.OutputPathEdit()->setText(FirePath(QStringLiteral("mixed/fire.txt")));
    wizard.OnCreateAndReview();
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_EQ(ErrorLines(shownTexts[0]),
              QStringList(QStringLiteral(
                  "  Records 3 and 4 (B), position 6: the file holds 1 original and 1 "
                  "correction; originals and corrections go in separate files. ** Error **")))
        << shownTexts[0].toStdString();
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());

    // The correction alone is a file to transmit.
    StoreNec({records[1]});
    wizard.OnCreateAndReview();
    ASSERT_EQ(shownTexts.size(), 2);
    EXPECT_EQ(ErrorLines(shownTexts[1]), QStringList()) << shownTexts[1].toStdString();
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
}

// Five records, one with "N/A" in box 1 (as a workbook brings it): the file is written with zeros
// there and the review finds the error. Created again unchanged, the new file takes the earlier
// one's place, as that one never passed; no message says it did. Only a file whose own run
// passed is kept beside a failing new one.
TEST_F(FireWizardTest, OnlyAFileWhoseOwnReviewPassedIsKeptBesideAFailingOne) {
    WriteBasics(kCompleteBasics);
    RecordTable records;
    for (const char* name : {"ANNA LEE", "BO RAY", "CY DAY", "DI FOX", "ED GUY"})
        records.push_back(NecRecord("ACME", "841111111", name));
    RecordTable refused = records;
    refused[2][layout::f1099nec::kBox1] = "N/A";
    StoreNec(refused);
    CFireNec wizard(nullptr, QStringLiteral("5"));
    const QString out = FirePath(QStringLiteral("na/fire.txt"));
    const QString beside = FirePath(QStringLiteral("na/fire (review errors).txt"));
    wizard.OutputPathEdit()->setText(out);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        wizard.OnCreateAndReview();
        EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
        EXPECT_EQ(reviews.size(), run);
        EXPECT_EQ(reviews.value(run - 1), QStringLiteral("11 ") + out);
        EXPECT_EQ(wizard.OutputPathEdit()->text(), out);
        EXPECT_FALSE(QFile::exists(beside));
        EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    }
    const QByteArray zeros = ReadAll(out);
    ASSERT_EQ(zeros.size(), 9 * 752);
    EXPECT_EQ(zeros.mid(4 * 752 + 54, 12), QByteArray("000000000000"));

    // A clean file passes and replaces it; a failing one then goes beside it, which is kept.
    StoreNec(records);
    wizard.OnCreateAndReview();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
    const QByteArray passed = ReadAll(out);
    EXPECT_EQ(passed.mid(4 * 752 + 54, 12), QByteArray("000000100050"));
    StoreNec(refused);
    wizard.OnCreateAndReview();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The new file has review errors, so it was written beside the "
                             "earlier file, which passed the review and was kept.\n\nNew file: "
                             "%1\nEarlier file: %2")
                  .arg(QDir::toNativeSeparators(beside), QDir::toNativeSeparators(out)));
    EXPECT_EQ(ReadAll(out), passed);
    EXPECT_EQ(ReadAll(beside), zeros);
    EXPECT_EQ(wizard.OutputPathEdit()->text(), beside);
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
}

// Pass, fail, pass: the failing file goes beside the passing one; the mended record's file,
// which passes, takes the form's own name again. The path box shows that name, it is the file
// handed over for transmission, and the failed file beside it is gone.
TEST_F(FireWizardTest, AFileThatPassesAfterAFailedOneTakesItsOwnName) {
    WriteBasics(kCompleteBasics);
    WriteAll(GetProgramFilePath(QStringLiteral("Quorral.exe")), "stand-in");
    RecordTable records = {NecRecord("ACME", "841111111", "ANNA LEE"),
                           NecRecord("ACME", "841111111", "BO RAY")};
    RecordTable refused = records;
    refused[1][layout::f1099nec::kBox1] = "N/A";
    StoreNec(records);
    CFireNec wizard(nullptr, QStringLiteral("2"));
    const QString out = FirePath(QStringLiteral("mend/fire.txt"));
    const QString beside = FirePath(QStringLiteral("mend/fire (review errors).txt"));
    const auto filesOnDisk = [this] {
        return QDir(FirePath(QStringLiteral("mend"))).entryList({QStringLiteral("*.txt")},
                                                                QDir::Files, QDir::Name);
    };
    const auto handedOver = [&wizard] {
        QFile::remove(GetProgramFilePath(QStringLiteral("settings.ini")));
        wizard.OnProceedToTransmit();
        const QByteArray settings = ReadAll(GetProgramFilePath(QStringLiteral("settings.ini")));
        const qsizetype at = settings.indexOf("\nfile=");
        return at < 0 ? QString()
                      : QString::fromUtf8(settings.mid(at + 6, settings.indexOf('\n', at + 1) -
                                                                   at - 6));
    };
    wizard.OutputPathEdit()->setText(out);

    wizard.OnCreateAndReview();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(wizard.OutputPathEdit()->text().toStdString(), out.toStdString());
    EXPECT_EQ(handedOver().toStdString(), out.toStdString());

    StoreNec(refused);
    wizard.OnCreateAndReview();
    EXPECT_EQ(wizard.OutputPathEdit()->text().toStdString(), beside.toStdString());
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
    EXPECT_EQ(filesOnDisk().join(QLatin1Char('|')).toStdString(),
              "fire (review errors).txt|fire.txt");

    records[1][layout::f1099nec::kBox1] = "75.00";
    StoreNec(records);
    ui->messages.clear();
    wizard.OnCreateAndReview();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(reviews.value(2).toStdString(), "11 " + out.toStdString());
    EXPECT_EQ(wizard.OutputPathEdit()->text().toStdString(), out.toStdString());
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
    EXPECT_EQ(handedOver().toStdString(), out.toStdString());
    EXPECT_EQ(filesOnDisk().join(QLatin1Char('|')).toStdString(), "fire.txt");
    EXPECT_EQ(ReadAll(out).mid(3 * 752 + 54, 12), QByteArray("000000007500"));
}

// Pass, fail, then the filer closes the wizard to mend the record and opens it again: the path
// box shows the form's own name, the mended file passes under it, and the failed file written
// beside it for its review errors is gone.
TEST_F(FireWizardTest, AFileThatPassesInAWizardOpenedAgainTakesTheFailedFilesPlace) {
    WriteBasics(kCompleteBasics);
    RecordTable records = {NecRecord("ACME", "841111111", "ANNA LEE"),
                           NecRecord("ACME", "841111111", "BO RAY")};
    RecordTable refused = records;
    refused[1][layout::f1099nec::kBox1] = "N/A";
    StoreNec(records);
    QString own;
    {
        CFireNec wizard(nullptr, QStringLiteral("2"));
        own = wizard.OutputPathEdit()->text();
        wizard.OnCreateAndReview();
        EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
        StoreNec(refused);
        wizard.OnCreateAndReview();
        EXPECT_FALSE(wizard.ProceedButton()->isEnabled());
        wizard.done(QDialog::Rejected);
    }
    const QFileInfo info(own);
    const QString beside = info.completeBaseName() + QStringLiteral(" (review errors).txt");
    const auto filesOnDisk = [&info] {
        return info.dir()
            .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)
            .join(QLatin1Char('|'))
            .toStdString();
    };
    EXPECT_EQ(filesOnDisk(), QString(beside + QLatin1Char('|') + info.fileName()).toStdString());

    StoreNec(records);
    ui->messages.clear();
    CFireNec wizard(nullptr, QStringLiteral("2"));
    EXPECT_EQ(wizard.OutputPathEdit()->text().toStdString(), own.toStdString());
    wizard.OnCreateAndReview();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
    EXPECT_EQ(wizard.OutputPathEdit()->text().toStdString(), own.toStdString());
    EXPECT_EQ(filesOnDisk(), info.fileName().toStdString());
}

// A 1099-R without its distribution code (B 545-546, required) is no file to transmit; with
// the code it is.
TEST_F(FireWizardTest, MissingRequiredFieldKeepsProceedDisabled) {
    namespace r = layout::f1099r;
    WriteBasics(kCompleteBasics);
    RecordRow row(static_cast<size_t>(g_formFieldCount[FormId::F1099R]));
    const CellText fields[] = {{r::kPayerName, "ACME"},       {r::kPayerStreet, "1 MAIN ST"},
                              {r::kPayerCity, "SPRINGFIELD"}, {r::kPayerState, "12"},
                              {r::kPayerZip, "62701"},       {r::kPayerPhone, "5555550100"},
                              {r::kPayerTin, "841111111"},   {r::kRecipientTin, "412345678"},
                              {r::kRecipientName, "ANNA LEE"}, {r::kRecipientStreet, "2 OAK AVE"},
                              {r::kRecipientCity, "DECATUR"}, {r::kRecipientState, "12"},
                              {r::kRecipientZip, "62521"},   {r::kBox1, "500.00"}};
    for (const CellText& f : fields)
        row[static_cast<size_t>(f.field)] = f.text;
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099R), index, {row},
                     g_formFieldCount[FormId::F1099R]);
    SetFireReviewRunner({});
    CFireR wizard(nullptr, QStringLiteral("1"));
    wizard.OutputPathEdit()->setText(FirePath(QStringLiteral("r/fire.txt")));
    wizard.OnCreateAndReview();
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_EQ(ErrorLines(shownTexts[0]), QStringList(QStringLiteral(
                  "  Record 3 (B), positions 545-546, payee ANNA LEE (TIN 412345678), box 7 "
                  "Distribution code(s): distribution code is required but blank: \"  \". "
                  "** Error **")))
        << shownTexts[0].toStdString();
    EXPECT_FALSE(wizard.ProceedButton()->isEnabled());

    row[r::kBox7] = "7";
    index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099R), index, {row},
                     g_formFieldCount[FormId::F1099R]);
    wizard.OnCreateAndReview();
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
}

TEST_F(FireWizardTest, CreatesReviewsAndHandsTheFileOver) {
    WriteBasics(kCompleteBasics);
    WriteAll(GetProgramFilePath(QStringLiteral("Quorral.exe")), "stand-in");
    WriteAll(
        GetProgramFilePath(QStringLiteral("settings.ini")),
        "[data]\nuser=jo\npass=s3cret\npin=4321\ntcc=\ntin=\nemail=old@x\nfile=\ncompany=ACME\n");
    StoreNec(
        {NecRecord("ACME", "841111111", "ANNA LEE"), NecRecord("ACME", "841111111", "BO RAY")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    const QString out = FirePath(QStringLiteral("run/fire.txt"));
    wizard.OutputPathEdit()->setText(out);
    wizard.OnCreateAndReview();
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    const QByteArray file = ReadAll(out);
    ASSERT_EQ(file.size(), 6 * 752); // T, A, B, B, C, F
    EXPECT_EQ(file.left(5), QByteArray("T2025"));
    testing_support::SaveArtifact(QStringLiteral("fire"), QStringLiteral("1099-NEC-wizard.txt"),
                                  out);
    EXPECT_EQ(reviews, QStringList(QStringLiteral("11 ") + out));
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
    EXPECT_EQ(wizard.GetPaymentYear(), QStringLiteral("2025"));

    // A later path that is never written does not replace the file handed over.
    wizard.OutputPathEdit()->setText(FirePath(QStringLiteral("other.TXT")));
    wizard.OnCreateAndReview();
    wizard.OnProceedToTransmit();
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("settings.ini"))),
              QByteArray("[data]\nuser=jo\npass=s3cret\npin=4321\ntcc=AB123\ntin=462817350\n"
                         "email=JO@ACME.EXAMPLE\nfile=") +
                  out.toUtf8() + QByteArray("\ncompany=ACME\n"));
    EXPECT_EQ(ui->started, QStringList(GetProgramFilePath(QStringLiteral("Quorral.exe"))));
}

// Create over an earlier clean file on a disk that refuses the new one: the message names the
// file asked for and the cause, nothing more; the earlier file stays byte for byte, no other
// file is left beside it, and Proceed is off, as the file asked for is not on disk.
TEST_F(FireWizardTest, ACreateTheDiskRefusesNamesTheFileAskedForAndTheCause) {
    WriteBasics(kCompleteBasics);
    // 0 when all of that holds; otherwise the number of the check that failed.
    const auto createRefused = [this](const QString& folder, const QString& cause,
                                      const std::function<void()>& holdBack,
                                      const std::function<void(CFireNec&)>& create) {
        StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
        CFireNec wizard(nullptr, QStringLiteral("1"));
        const QString out = folder + QStringLiteral("/fire.txt");
        wizard.OutputPathEdit()->setText(out);
        wizard.OnCreateAndReview();
        if (!ui->messages.isEmpty() || !wizard.ProceedButton()->isEnabled())
            return 10;
        const QByteArray earlier = ReadAll(out);
        holdBack();
        StoreNec({NecRecord("ACME", "841111111", "BO RAY")});
        create(wizard);
        if (ui->messages.size() != 1)
            return 11;
        if (ui->messages[0].text !=
            QStringLiteral("The file %1 could not be written: %2.").arg(out, cause))
            return 12;
        if (ReadAll(out) != earlier)
            return 13;
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("filler"));
        if (left != QStringList{QStringLiteral("fire.txt")})
            return 14;
        if (wizard.ProceedButton()->isEnabled() || reviews.size() != 1)
            return 15;
        return 0;
    };

    const int onAFullDisk = testing_support::RunOnASmallDisk(
        testing_support::NewTempFolder(QStringLiteral("disk")), [&](const QString& disk) {
            return createRefused(
                disk, QStringLiteral("the disk is full"),
                [&] { testing_support::FillDisk(disk); },
                [](CFireNec& wizard) { wizard.OnCreateAndReview(); });
        });
    if (onAFullDisk != testing_support::kNoSmallDisk) {
        EXPECT_EQ(onAFullDisk, 0) << "on a full disk";
    }

#ifndef _WIN32
    ui->messages.clear();
    reviews.clear();
    const int pastTheSizeLimit = createRefused(
        testing_support::NewTempFolder(QStringLiteral("fire-limit")),
        QStringLiteral("the file is too large for the disk or the system's file size limit"),
        [] {}, [](CFireNec& wizard) {
            const testing_support::ScopedFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.Active());
            wizard.OnCreateAndReview();
        });
    EXPECT_EQ(pastTheSizeLimit, 0) << "past the file size limit";
#endif
    if (onAFullDisk == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
}

TEST_F(FireWizardTest, UnattendedRunWritesWithoutAWindow) {
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    // The payee is in Georgia, a reporting state, so the payer files K records.
    ASSERT_TRUE(WriteStatesReportingList({"GEORGIA"}));
    CFireNec wizard;
    const QString out = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("run")),
                                           QStringLiteral("fire.txt"));
    wizard.SetOutputPath(out);
    wizard.SelectCombinedFiling();
    EXPECT_EQ(wizard.GetPaymentYear(), QString());
    const FireWizardWriteResult result = wizard.WriteFireFile();
    EXPECT_TRUE(result.written) << result.message.toStdString();
    EXPECT_FALSE(wizard.HasControls());
    EXPECT_EQ(ReadAll(out).mid(752 + 5, 1), QByteArray("1")); // A record: combined filing
    EXPECT_EQ(wizard.GetPaymentYear(), QStringLiteral("2025"));
    EXPECT_TRUE(ui->messages.isEmpty());

    // An empty path means the form's file under the FIRE root.
    wizard.SetOutputPath(QString());
    EXPECT_EQ(wizard.Core().GetOutputPath(), FirePath(QStringLiteral("fire.txt")));
}

// A US transmitter without a company state is incomplete, as the review refuses its T record:
// the button says so, Create && Review lists it and writes nothing, and so does an unattended
// run; picking the state saves it at once and the button follows.
TEST_F(FireWizardTest, AUsTransmitterWithoutAStateWritesNothingUntilOneIsPicked) {
    SetFireReviewRunner({});
    QByteArray noState = kCompleteBasics;
    noState.replace("SPRINGFIELD\r\n12\r\n", "SPRINGFIELD\r\n\r\n");
    WriteBasics(noState);
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    const QString out = FirePath(QStringLiteral("state/fire.txt"));
    {
        CFireNec unattended;
        unattended.SetOutputPath(out);
        const FireWizardWriteResult result = unattended.WriteFireFile();
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.message,
                  QStringLiteral("The transmitter information is incomplete, so no electronic "
                                 "file was written.\r\nCompany state is empty.\r\n"));
        EXPECT_FALSE(QFile::exists(out));
    }
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.show();
    EXPECT_EQ(wizard.CreateButton()->text(), QStringLiteral("Incomplete Transmitter Information"));
    wizard.OutputPathEdit()->setText(out);
    wizard.OnCreateAndReview();
    EXPECT_EQ(shownDialogs, QStringList(QStringLiteral("Transmitter Record Information Incomplete")));
    EXPECT_EQ(shownTexts, QStringList(QStringLiteral("Company state is empty.\n")));
    EXPECT_FALSE(QFile::exists(out));

    QComboBox* state = wizard.Transmitter().state;
    state->setCurrentIndex(state->findText(QStringLiteral("GEORGIA")));
    EXPECT_TRUE(Basics().contains("\r\nSPRINGFIELD\r\n12\r\n")) << Basics().toStdString();
    EXPECT_EQ(wizard.CreateButton()->text(), QStringLiteral("Create && Review"));
    wizard.OnCreateAndReview();
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_EQ(ReadAll(out).mid(269, 2), QByteArray("GA"));
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
    wizard.done(QDialog::Rejected);
}

TEST_F(FireWizardTest, UnattendedRunWithIncompleteDataWritesNothingAndSaysWhy) {
    WriteBasics("0\r\n\r\n462817350\r\n");
    CFireNec wizard;
    const QString out = platform::JoinPath(testing_support::NewTempFolder(QStringLiteral("bad")),
                                           QStringLiteral("fire.txt"));
    wizard.SetOutputPath(out);
    const FireWizardWriteResult result = wizard.WriteFireFile();
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral(
        "The transmitter information is incomplete, so no electronic file was written.\r\n"
        "Transmitter TCC has a length of 0.")));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(wizard.GetPaymentYear(), QString());
}

TEST_F(FireWizardTest, TheSameWizardServesEveryFormThroughItsTable) {
    WriteBasics(kCompleteBasics);
    for (FormId formId :
         {FormId::F1097BTC, FormId::F1098T, FormId::F1099MISC, FormId::F1099PATR,
          FormId::F1099R, FormId::F1099S, FormId::W2G, FormId::F3921, FormId::F3922,
          FormId::F1099LTC, FormId::F1099SA}) {
        std::unique_ptr<CFireWizard> wizard = CreateFireWizard(formId);
        ASSERT_TRUE(wizard);
        const QString out = platform::JoinPath(
            testing_support::NewTempFolder(QString::number(ToFormIndex(formId))), QStringLiteral("fire.txt"));
        wizard->SetOutputPath(out);
        // No records: no file of a T and an F record only.
        const FireWizardWriteResult written = wizard->WriteFireFile();
        EXPECT_FALSE(written.written) << GetFormName(formId);
        EXPECT_EQ(written.message, NoRecordsToFileMessage()) << GetFormName(formId);
        EXPECT_FALSE(QFile::exists(out)) << GetFormName(formId);
    }
    EXPECT_FALSE(CreateFireWizard(FormId::F1096));

    CFire1098T t1098;
    EXPECT_EQ(t1098.windowTitle(), QStringLiteral("1098-T FIRE Wizard"));
    EXPECT_EQ(t1098.OutputPathEdit()->property("controlId").toInt(), 5800);
    EXPECT_EQ(t1098.RecordList()->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Student's Name"));
    EXPECT_EQ(t1098.CombinedFilingCombo(), nullptr);

    CFireW2G w2g;
    EXPECT_TRUE(w2g.Core().GetOutputPath().startsWith(
        platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-W2G"))));
    EXPECT_EQ(w2g.CreateButton()->property("controlId").toInt(), 5849);
    // No records: nothing is written in that folder.
    EXPECT_FALSE(w2g.WriteFireFile().written);
    EXPECT_TRUE(QDir(platform::JoinPath(platform::FireRootPath(), QStringLiteral("1099-W2G")))
                    .entryList(QDir::Files)
                    .isEmpty());
}

TEST_F(FireWizardTest, NecAndMiscRestoreTheCombinedFilingAnswerAndListReportingStates) {
    WriteAll(GetProgramFilePath(QStringLiteral("fire cfsf.txt")), "1\r\n");
    WriteAll(GetProgramFilePath(QStringLiteral("states reporting.txt")),
             "2\r\nWisconsin\r\nAlabama\r\n");
    CFireNec nec;
    EXPECT_EQ(nec.CombinedFilingCombo()->currentIndex(), 1);
    ASSERT_EQ(nec.ReportingStatesList()->count(), 2);
    EXPECT_EQ(nec.ReportingStatesList()->item(0)->text(), QStringLiteral("Wisconsin"));
    CFireB b;
    EXPECT_EQ(b.CombinedFilingCombo()->currentIndex(), 0);
    b.CombinedFilingCombo()->setCurrentIndex(0);
    b.OnSaveCfsf();
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("fire cfsf.txt"))), QByteArray("0\r\n"));
}

TEST_F(FireWizardTest, CreateAndReviewOpensTheReviewOfTheWrittenFile) {
    SetFireReviewRunner({});
    WriteBasics(kCompleteBasics);
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    CFireNec wizard;
    wizard.OutputPathEdit()->setText(FirePath(QStringLiteral("fire.txt")));
    wizard.OnCreateAndReview();
    EXPECT_EQ(shownDialogs, QStringList(QStringLiteral("FIRE Review")));
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_FALSE(shownTexts[0].isEmpty());
    EXPECT_TRUE(wizard.ProceedButton()->isEnabled());
}

TEST_F(FireWizardTest, OneStepRunStopsWhenTheFormHasNoWizard) {
    const FireOneStepResult result = WriteFireFileUnattended(FormId::F1096, QStringLiteral("x.txt"));
    EXPECT_FALSE(result.created);
    EXPECT_FALSE(result.written);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("Error creating Dialog"));
}

TEST_F(FireWizardTest, StatesReportingChoiceReachesTheWizardList) {
    WriteAll(GetProgramFilePath(QStringLiteral("states reporting.txt")),
             "2\r\nWisconsin\r\nAlabama\r\n");
    SetFireDialogRunner([](QDialog& dialog) {
        auto* states = dynamic_cast<CStatesReporting*>(&dialog);
        // Saved names come back in the file's order.
        EXPECT_EQ(states->ChosenList()->item(0)->text(), QStringLiteral("Wisconsin"));
        EXPECT_EQ(states->AvailableList()->count(), 31);
        states->OnRemoveAll();
        states->AvailableList()->clearSelection();
        states->AvailableList()
            ->findItems(QStringLiteral("Wisconsin"), Qt::MatchExactly)[0]
            ->setSelected(true);
        states->OnAdd();
        states->AvailableList()->clearSelection();
        states->AvailableList()
            ->findItems(QStringLiteral("Rhode Island"), Qt::MatchExactly)[0]
            ->setSelected(true);
        states->OnAdd();
        states->accept();
        return int(QDialog::Accepted);
    });
    CFireInt wizard;
    ASSERT_EQ(wizard.ReportingStatesList()->count(), 2);
    wizard.OnStatesReporting();
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("states reporting.txt"))),
              QByteArray("2\r\nWisconsin\r\nRhode Island\r\n"));
    ASSERT_EQ(wizard.ReportingStatesList()->count(), 2);
    EXPECT_EQ(wizard.ReportingStatesList()->item(1)->text(), QStringLiteral("Rhode Island"));
    EXPECT_EQ(wizard.OptionsFromControls().reportingStates,
              std::vector<std::string>({"Wisconsin", "Rhode Island"}));
}

TEST_F(FireWizardTest, OneStepRunLeavesItsNotesAndShowsTheFileStatus) {
    // Payment year 2024 while the forms print 2025.
    QByteArray basics = kCompleteBasics;
    basics[0] = '1';
    WriteBasics(basics);
    RecordTable records = {NecRecord("ACME", "841111111", "ANNA LEE"),
                           NecRecord("ACME", "841111111", "LUC MOREAU")};
    records[1][layout::f1099nec::kCorrected] = "1";
    records[1][layout::f1099nec::kRecipientState] = "75"; // FOREIGN
    StoreNec(records);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("onestep"));

    ASSERT_TRUE(WriteOriginalsCorrectionsNotes(records, folder));
    ASSERT_TRUE(WriteForeignPayeesNote({"LUC MOREAU"}, folder));
    const FireOneStepResult fire = WriteFireFileUnattended(
        FormId::F1099NEC, platform::JoinPath(folder, QStringLiteral("fire.txt")));
    ASSERT_TRUE(fire.written) << fire.message.toStdString();
    // The file of both is one the IRS refuses, and its review says so.
    FireReview review(FormId::F1099NEC, fire.path, fire.issues);
    review.Run();
    EXPECT_EQ(ErrorLines(QString::fromStdString(review.GetReportText())),
              QStringList(QStringLiteral(
                  "  Records 3 and 4 (B), position 6: the file holds 1 original and 1 "
                  "correction; originals and corrections go in separate files. ** Error **")))
        << review.GetReportText();
    ASSERT_TRUE(WriteShiftedRecordNotes(folder, fire.path));
    const std::string year = fire.paymentYear.toStdString();
    ASSERT_TRUE(WriteTaxYearEfileNote(folder, year));
    ASSERT_TRUE(WriteTaxYearPrintNote(folder, "2025"));
    ASSERT_TRUE(WriteTaxYearMismatchNote(folder, year, "2025"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("1  Corrections.txt"), QStringLiteral("1  Originals.txt"),
                           QStringLiteral("1  Payees (Foreign).txt"),
                           QStringLiteral("TAX YEAR EFILE 2024.txt"),
                           QStringLiteral("TAX YEAR PRINT 2025.txt"), QStringLiteral("fire.txt"),
                           QStringLiteral("x0----- DO NOT FILE -----0x.txt"),
                           QStringLiteral("x1----- DO NOT FILE -----1x.txt")}));

    int originals = 0;
    int corrections = 0;
    CountOriginalsAndCorrections(records, originals, corrections);
    std::string extra = CheckOriginalsAndCorrections(records);
    if (!extra.empty())
        extra += "\r\n\r\n";
    extra += CheckPayerIncrement(records);
    extra += CheckShiftedRecords(fire.path);
    CFileStatusDlg status(nullptr, originals, corrections, QString(),
                          QString::fromStdString(review.GetReportText()),
                          QString::fromStdString(extra), true);
    EXPECT_EQ(status.OriginalsLabel()->text(), QStringLiteral("1 - Number of Originals"));
    EXPECT_EQ(status.CorrectionsLabel()->text(), QStringLiteral("1 - Number of Corrections"));
    EXPECT_EQ(status.ExtraEdit()->toPlainText(),
              QStringLiteral("----- DO NOT FILE -----\nYou can not file originals and corrections "
                             "in the same file.  Either it's all\noriginals or all corrections but "
                             "you can't combine originals and corrections in the same file.\n\n"));
    // A "DO NOT FILE" warning keeps the run from showing as complete.
    EXPECT_EQ(status.StatusButton()->toolTip(), QStringLiteral("Incomplete"));
}

TEST_F(FireWizardTest, ViewFilesAndAFailedSave) {
    CFireSA wizard;
    wizard.OnViewFiles();
    EXPECT_EQ(ui->opened, QStringList(platform::FireRootPath()));
    EXPECT_TRUE(QDir(platform::FireRootPath()).exists());
    EXPECT_TRUE(ui->messages.isEmpty());
    // No program to show folders: the user is told which folder holds the files.
    ui->openSucceeds = false;
    wizard.OnViewFiles();
    ui->openSucceeds = true;
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The folder \"%1\" could not be opened.")
                  .arg(QDir::toNativeSeparators(QDir(platform::FireRootPath()).absolutePath())));
    ui->messages.clear();

    // Saved on opening; a save that cannot write is told (no half-written file).
    wizard.EnsureControls();
    const QString basics = GetProgramFilePath(QStringLiteral("fire basics.txt"));
    ASSERT_TRUE(QFile::remove(basics));
    ASSERT_TRUE(QDir().mkpath(basics));
    EXPECT_FALSE(wizard.OnSaveTransmitter());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].text.startsWith(
        QStringLiteral("The transmitter information could not be saved: ")));
    QDir(basics).removeRecursively();
    // The 1099-SA wizard saves on closing like every other.
    wizard.done(QDialog::Rejected);
    EXPECT_TRUE(QFile::exists(basics));
}

TEST_F(FireWizardTest, RecordViewsRunTheWizardOfTheirForm) {
    EXPECT_TRUE(RunFireWizard(FormId::F1099NEC, nullptr, QStringLiteral("3")));
    EXPECT_EQ(shownDialogs, QStringList(QStringLiteral("1099-NEC FIRE Wizard")));
    EXPECT_FALSE(RunFireWizard(FormId::F1099Q, nullptr, QString()));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("Error creating Dialog"));
}

// The 1099-K wizard asks the three state-program questions, "No" each time it opens, and counts
// the listed payees of Illinois, Florida and Alabama; a payee without a state counts nowhere.
TEST_F(FireWizardTest, KWizardCountsIllinoisFloridaAndAlabamaPayees) {
    WriteBasics(kCompleteBasics);
    namespace k = layout::f1099k;
    RecordTable rows;
    for (const char* state : {"IL", "FL", "IL", "AL", "WI", ""}) {
        RecordRow row(static_cast<size_t>(g_formFieldCount[FormId::F1099K]));
        row[k::kPayerName] = "PAYMENTS INC";
        row[k::kRecipientName] = std::string("PAYEE ") + state;
        row[k::kRecipientState] = *state ? std::to_string(GetStateIndex(state)) : std::string();
        rows.push_back(row);
    }
    // A void Illinois payee is no payee of the file.
    rows.push_back(rows[0]);
    rows.back()[static_cast<size_t>(layout::GetFormLayout(FormId::F1099K)->roles.voidMark)] = "1";
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099K), index, rows,
                     g_formFieldCount[FormId::F1099K]);
    for (int pass = 0; pass < 2; ++pass) {
        CFireK wizard(nullptr, QStringLiteral("1"));
        const struct {
            int combo;
            const char* question;
            int count;
            const char* payees;
        } programs[] = {
            {5728, "Are you efiling through the Illinois FIRE transmission program?", 3595, "2"},
            {2630, "Are you efiling through the Florida Department of Revenue?", 3597, "1"},
            {2631, "Are you efiling through the Alabama Department of Revenue?", 3598, "1"},
        };
        for (const auto& p : programs) {
            SCOPED_TRACE(p.question);
            QComboBox* combo = wizard.StateProgramCombo(p.combo);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->property("controlId").toInt(), p.combo);
            EXPECT_EQ(combo->count(), 2);
            EXPECT_EQ(combo->currentText(), QStringLiteral("No"));
            combo->setCurrentIndex(1); // not kept for the next opening
            QLineEdit* count = wizard.StatePayeesEdit(p.count);
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->property("controlId").toInt(), p.count);
            EXPECT_EQ(count->text(), QString::fromLatin1(p.payees));
            bool asked = false;
            for (QLabel* label : wizard.findChildren<QLabel*>())
                asked = asked || label->text() == QString::fromLatin1(p.question);
            EXPECT_TRUE(asked);
        }
        EXPECT_EQ(wizard.RecipientCountEdit()->text(), QStringLiteral("6"));
    }
    // Only the 1099-K wizard has them.
    CFireNec nec(nullptr, QStringLiteral("1"));
    EXPECT_EQ(nec.StateProgramCombo(5728), nullptr);
    EXPECT_EQ(nec.StatePayeesEdit(3595), nullptr);
}

#ifndef _WIN32
// The file asked for is a link to a file on another file system (a memory disk): the first
// Create writes the link's target, and a second one, over a file that passed the review and
// that the user made private, replaces the target through the link too. The link stays a link,
// the file stays private, no temporary is left on either side and Proceed is on.
TEST_F(FireWizardTest, ASecondCreateThroughALinkToAnotherDiskReplacesItsTarget) {
    WriteBasics(kCompleteBasics);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("fire-link"));
    const int result = testing_support::RunOnASmallDisk(
        testing_support::NewTempFolder(QStringLiteral("disk")), [&](const QString& disk) {
            const QString target = disk + QStringLiteral("/fire.txt");
            const QString link = folder + QStringLiteral("/fire.txt");
            if (!QFile::link(target, link))
                return 10;
            StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
            CFireNec wizard(nullptr, QStringLiteral("1"));
            wizard.OutputPathEdit()->setText(link);
            wizard.OnCreateAndReview();
            if (!ui->messages.isEmpty() || ReadAll(target).size() != 5 * 752)
                return 11;
            if (!QFile::setPermissions(target, testing_support::kOwnerOnly))
                return 12;
            StoreNec({NecRecord("ACME", "841111111", "BO RAY")});
            wizard.OnCreateAndReview();
            if (!ui->messages.isEmpty())
                return 13;
            const QByteArray second = ReadAll(target);
            if (second.size() != 5 * 752 || !second.contains("BO RAY") ||
                !QFileInfo(link).isSymLink())
                return 14;
            if (testing_support::FileMode(target) != testing_support::kOwnerOnly)
                return 15;
            if (QDir(disk).entryList(QDir::Files | QDir::Hidden) !=
                    QStringList{QStringLiteral("fire.txt")} ||
                QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System) !=
                    QStringList{QStringLiteral("fire.txt")})
                return 16;
            if (!wizard.ProceedButton()->isEnabled() || reviews.size() != 2)
                return 17;
            return 0;
        });
    if (result == testing_support::kNoSmallDisk)
        GTEST_SKIP() << "no memory disk can be mounted here";
    EXPECT_EQ(result, 0);
}
// A first and a second Create (over a file that passed the review) to a name reached through
// links both write the file that opening the name reads; a loop of links is refused with its
// cause and changes nothing.
TEST_F(FireWizardTest, CreateWritesWhereTheNameOpensThroughLinks) {
    WriteBasics(kCompleteBasics);
    const auto second = [](const QString& path) {
        const QByteArray file = ReadAll(path);
        return file.size() == 5 * 752 && file.contains("BO RAY") ? QByteArray("second")
                                                                 : file.left(40);
    };
    EXPECT_EQ(testing_support::WriteThroughEveryLink(
                  QStringLiteral("fire-links"), "second",
                  [this](const QString& name, QString* error) {
                      StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
                      CFireNec wizard(nullptr, QStringLiteral("1"));
                      wizard.OutputPathEdit()->setText(name);
                      for (const char* recipient : {"ANNA LEE", "BO RAY"}) {
                          StoreNec({NecRecord("ACME", "841111111", recipient)});
                          ui->messages.clear();
                          wizard.OnCreateAndReview();
                          if (!ui->messages.isEmpty()) {
                              *error = ui->messages.first().text;
                              return false;
                          }
                      }
                      return true;
                  },
                  second, QStringLiteral(".txt"))
                  .toStdString(),
              "");
}

// The second Create writes the new file, reviewed before it takes the place of one the user made
// private, into a file that is private before its first byte.
TEST_F(FireWizardTest, ASecondCreateOverAPrivateFileIsPrivateFromItsFirstByte) {
    WriteBasics(kCompleteBasics);
    const QString folder = testing_support::NewTempFolder(QStringLiteral("fire-private"));
    const QString path = folder + QStringLiteral("/fire.txt");
    StoreNec({NecRecord("ACME", "841111111", "ANNA LEE")});
    CFireNec wizard(nullptr, QStringLiteral("1"));
    wizard.OutputPathEdit()->setText(path);
    wizard.OnCreateAndReview();
    ASSERT_TRUE(ui->messages.isEmpty());
    ASSERT_TRUE(QFile::setPermissions(path, testing_support::kOwnerOnly));
    StoreNec({NecRecord("ACME", "841111111", "BO RAY")});
    testing_support::OpenWatch watch(folder);
    if (!watch.Unavailable().isEmpty())
        GTEST_SKIP() << watch.Unavailable().toStdString();
    wizard.OnCreateAndReview();
    const auto opens = watch.Stop();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(ReadAll(path).contains("BO RAY"));
    EXPECT_FALSE(opens.empty());
    EXPECT_EQ(testing_support::OpenWatch::NotPrivate(opens), "");
    EXPECT_EQ(testing_support::FileMode(path), testing_support::kOwnerOnly);
}
#endif
