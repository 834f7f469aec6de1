#include "fire/wizard/TransmitterDlg.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "fire/wizard/FireDialogRunner.h"
#include "platform/Ui.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

const QByteArray kBasics =
    "1\r\n\r\n12-345678\r\nAB1234\r\n0\r\n0\r\nACME FILING\r\n\r\n\r\n\r\n1 MAIN ST\r\n"
    "SPRINGFIELD\r\n5\r\n62701\r\nJO SMITH\r\n\r\nJO@ACME.EXAMPLE\r\n";

class TransmitterDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
        SetRunTaxYear(0);
    }
    void TearDown() override {
        SetFireDialogRunner({});
        SetRunTaxYear(0);
    }
    platform::ScopedRecordingUi ui;
    ScopedDateClock clock{QDateTime(QDate(2025, 9, 11), QTime(10, 0))};
};

} // namespace

TEST_F(TransmitterDlgTest, UnsetStateShowsNoStateAndStaysUnset) {
    {
        CTransmitterDlg dialog;
        EXPECT_EQ(dialog.Controls().state->currentText(), QString());
        EXPECT_EQ(dialog.Controls().state->currentIndex(), -1);
        dialog.Controls().name->setText(QStringLiteral("ACME"));
        dialog.done(QDialog::Rejected);
    }
    EXPECT_EQ(LoadTransmitterData().state, -1);
    CTransmitterDlg again;
    EXPECT_EQ(again.Controls().state->currentText(), QString());
    again.Controls().state->setCurrentIndex(0);
    EXPECT_EQ(again.Controls().state->currentText(), QStringLiteral("ALABAMA"));
    again.done(QDialog::Rejected);
    EXPECT_EQ(LoadTransmitterData().state, 0);
}

TEST_F(TransmitterDlgTest, ListsWhatIsMissingAndFollowsTheTyping) {
    WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")), kBasics);
    CTransmitterDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transmitter Record Information"));
    EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(),
              QStringLiteral(
                  "Transmitter TCC has a length of 6. TCC needs to be 5 characters in length.\n"
                  "Transmitter EIN has a length of 8. EIN needs to be 9 digits in length.\n"
                  "Company name is empty.\n"
                  "Contact phone is empty. Remember to type the phone without hyphens.\n"));
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Incomplete"));

    dialog.Controls().tcc->setText(QStringLiteral("AB123"));
    dialog.Controls().ein->setText(QStringLiteral("462817350"));
    dialog.Controls().companyName->setText(QStringLiteral("ACME INC"));
    dialog.Controls().contactPhone->setText(QStringLiteral("5555550100"));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));
    // Typing alone saves nothing; closing does.
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt"))), kBasics);
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("complete"));
}

// A US transmitter's file needs the company state: the status is incomplete and says so until
// a state is picked, or the transmitter is said to be a foreign entity.
TEST_F(TransmitterDlgTest, TheStatusFollowsTheStateAndTheForeignAnswer) {
    // Complete but for line 13, the state.
    WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")),
             "1\r\n\r\n462817350\r\nAB123\r\n0\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n"
             "1 MAIN ST\r\nSPRINGFIELD\r\n\r\n62701\r\nJO SMITH\r\n5555550100\r\n"
             "JO@ACME.EXAMPLE\r\n");
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("incomplete"));
    CTransmitterDlg dialog;
    const TransmitterControls& c = dialog.Controls();
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QStringLiteral("Company state is empty.\n"));
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Incomplete"));

    c.state->setCurrentIndex(c.state->findText(QStringLiteral("ILLINOIS")));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));

    c.state->setCurrentIndex(c.state->findText(QStringLiteral("FOREIGN")));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(),
              QStringLiteral("Company state is FOREIGN, but the transmitter is not a foreign "
                             "entity: choose its state, or answer Yes to \"Is the transmitter a "
                             "foreign entity?\"\n"));
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Incomplete"));
    c.foreignEntity->setCurrentIndex(1);
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("complete"));
}

// The dialog shows the year the filer last chose in the run. Save keeps the year shown: the file
// holds it and the next run shows it. Closing keeps the saved year, unless the filer picked
// one here or saved.
TEST_F(TransmitterDlgTest, SaveKeepsTheYearShownAndClosingTheSavedOne) {
    const QString path = GetProgramFilePath(QStringLiteral("fire basics.txt"));
    WriteAll(path, kBasics); // 2024, the second of the years offered in September 2025
    SetRunTaxYear(2023);     // chosen in a print's options
    {
        CTransmitterDlg dialog;
        EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2023"));
        dialog.Controls().city->setText(QStringLiteral("PEORIA"));
        dialog.done(QDialog::Accepted);
    }
    QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.startsWith("1\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("\r\nPEORIA\r\n5\r\n62701\r\nJO SMITH\r\n\r\nJO@ACME.EXAMPLE\r\n"
                               "2024\r\n"))
        << saved.toStdString();
    {
        CTransmitterDlg dialog;
        EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2023"));
        dialog.SaveButton()->click();
        saved = ReadAll(path);
        EXPECT_TRUE(saved.startsWith("2\r\n") && saved.endsWith("\r\n2023\r\n"))
            << saved.toStdString();
        dialog.done(QDialog::Rejected);
    }
    EXPECT_EQ(SavedTaxYear(), 2023);
    SetRunTaxYear(0); // the next run
    {
        CTransmitterDlg dialog;
        EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2023"));
        QComboBox* year = dialog.Controls().paymentYear;
        year->setCurrentIndex(year->findText(QStringLiteral("2022")));
        dialog.done(QDialog::Accepted);
    }
    EXPECT_TRUE(ReadAll(path).startsWith("3\r\n"));
    EXPECT_EQ(DefaultTaxYear(), 2022);
}

// A year saved in December shows as the same year on 2 July of the next year, when the list
// of years has moved.
TEST_F(TransmitterDlgTest, TheSavedYearShowsTheSameAfterTheListMoves) {
    {
        ScopedDateClock december(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        CTransmitterDlg dialog;
        QComboBox* year = dialog.Controls().paymentYear;
        ASSERT_EQ(year->itemText(0), QStringLiteral("2026"));
        year->setCurrentIndex(year->findText(QStringLiteral("2025")));
        dialog.SaveButton()->click();
        dialog.done(QDialog::Accepted);
    }
    SetRunTaxYear(0); // the next run
    ScopedDateClock july(QDateTime(QDate(2027, 7, 2), QTime(9, 0)));
    CTransmitterDlg dialog;
    ASSERT_EQ(dialog.Controls().paymentYear->itemText(0), QStringLiteral("2027"));
    EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(DefaultTaxYear(), 2025);
}

// Each box takes what its field in the file holds, typed or pasted, whole: a ZIP+4 with its
// hyphen, a phone with its extension (the file keeps its 12 digits), 50 characters of e-mail.
// What a field has no room for is refused whole at once, with a message saying why.
TEST_F(TransmitterDlgTest, BoxesTakeWhatTheirFieldsHoldAndSayWhyNot) {
    CTransmitterDlg dialog;
    dialog.show();
    const TransmitterControls& c = dialog.Controls();
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    };
    const auto paste = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        edit->paste();
    };
    type(c.zip, QStringLiteral("43215-1234"));
    type(c.contactPhone, QStringLiteral("(617) 555-0100 x12"));
    paste(c.contactEmail, QStringLiteral("accounts.payable.department.ohio@harborpayroll.com"));
    paste(c.companyName, QStringLiteral("HARBOR PAYROLL SERVICES OF CENTRAL OHIO"));
    // Lines pasted into a box are one line of it.
    paste(c.address, QStringLiteral("1 Main St\r\nSuite 4\nRear"));
    EXPECT_EQ(c.address->text(), QStringLiteral("1 MAIN ST SUITE 4 REAR"));
    EXPECT_EQ(c.zip->text(), QStringLiteral("43215-1234"));
    EXPECT_EQ(c.contactPhone->text(), QStringLiteral("(617) 555-0100 X12"));
    EXPECT_EQ(c.contactEmail->text(),
              QStringLiteral("ACCOUNTS.PAYABLE.DEPARTMENT.OHIO@HARBORPAYROLL.COM"));
    EXPECT_TRUE(ui->messages.empty());

    struct TooLong {
        QLineEdit* edit;
        bool typed;
        QString text;
        QString message;
    };
    const QString notTaken =
        QStringLiteral(" The text typed or pasted holds more, so it was not taken.");
    const TooLong refused[] = {
        {c.zip, true, QStringLiteral("5"),
         QStringLiteral("Company Zip Code: the electronic file has room for 9 digits (a ZIP code "
                        "such as 43215 or 43215-1234).")},
        {c.zip, false, QStringLiteral("43215-12345"), QString()},
        {c.contactPhone, false, QStringLiteral("(617) 555-0100 ext 123456"),
         QStringLiteral("Contact phone number & extension: the electronic file has room for 15 "
                        "digits, the extension's included.")},
        {c.contactEmail, true, QStringLiteral("X"),
         QStringLiteral("Contact e-mail: the electronic file has room for 50 characters.")},
        {c.companyName, false, QStringLiteral("HARBOR PAYROLL SERVICES OF CENTRAL OHIO LLC"),
         QStringLiteral("Company name: the electronic file has room for 40 characters.")},
        {c.tcc, false, QStringLiteral("AB1234"),
         QStringLiteral("Transmitter control code: the electronic file has room for 5 "
                        "characters.")},
    };
    c.tcc->setText(QStringLiteral("AB123"));
    QString expected;
    for (const TooLong& r : refused) {
        const QString before = r.edit->text();
        ui->messages.clear();
        if (r.typed)
            type(r.edit, r.text);
        else
            paste(r.edit, r.text);
        EXPECT_EQ(r.edit->text(), before) << r.text.toStdString();
        if (!r.message.isEmpty())
            expected = r.message + notTaken;
        ASSERT_EQ(ui->messages.size(), 1) << r.text.toStdString();
        EXPECT_EQ(ui->messages[0].text, expected);
        EXPECT_EQ(ui->messages[0].caption, r.edit->accessibleName());
    }

    dialog.SaveButton()->click();
    const TransmitterData saved = LoadTransmitterData();
    EXPECT_EQ(saved.zip, "43215-1234");
    EXPECT_EQ(saved.contactPhone, "(617) 555-0100 X12");
    EXPECT_EQ(saved.contactEmail, "ACCOUNTS.PAYABLE.DEPARTMENT.OHIO@HARBORPAYROLL.COM");
    EXPECT_EQ(saved.companyName, "HARBOR PAYROLL SERVICES OF CENTRAL OHIO");
    EXPECT_EQ(saved.address, "1 MAIN ST SUITE 4 REAR");
    dialog.done(QDialog::Rejected);
}

// A text longer than its field in a hand-edited file is shown whole and kept, without a word
// on opening: the electronic file's writer and review tell about it.
TEST_F(TransmitterDlgTest, ALongerTextFromTheFileIsKeptWhole) {
    const QByteArray longName = "HARBOR PAYROLL SERVICES OF CENTRAL OHIO LLC";
    QByteArray bytes = kBasics;
    bytes.replace("ACME FILING", longName);
    WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")), bytes);
    CTransmitterDlg dialog;
    EXPECT_EQ(dialog.Controls().name->text(), QString::fromLatin1(longName));
    EXPECT_TRUE(ui->messages.empty());
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(LoadTransmitterData().name, longName.toStdString());
}

TEST_F(TransmitterDlgTest, IncompleteDialogShowsTheProblems) {
    TransmitterData data;
    data.tcc = "AB123";
    data.ein = "462817350";
    CTransmitterIncompleteDlg dialog(nullptr, data);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transmitter Record Information Incomplete"));
    EXPECT_TRUE(dialog.ProblemsEdit()->toPlainText().startsWith(
        QStringLiteral("Transmitter name is empty.\nCompany name is empty.\n")));
}

// The EIN takes the digits of what is typed or pasted; a tenth digit is refused with a message.
TEST_F(TransmitterDlgTest, EinTakesTheDigitsOfWhatIsTypedOrPasted) {
    CTransmitterDlg dialog;
    dialog.show();
    QLineEdit* ein = dialog.Controls().ein;
    ein->setFocus();
    QTest::keyClicks(ein, QStringLiteral("36-4567890"));
    EXPECT_EQ(ein->text(), QStringLiteral("364567890"));
    ein->clear();
    QApplication::clipboard()->setText(QStringLiteral("36 4567890"));
    ein->paste();
    EXPECT_EQ(ein->text(), QStringLiteral("364567890"));
    EXPECT_TRUE(ui->messages.empty());

    QTest::keyClicks(ein, QStringLiteral("1"));
    EXPECT_EQ(ein->text(), QStringLiteral("364567890"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The transmitter EIN has nine digits. The text typed or pasted holds "
                             "more, so it was not taken."));
    ein->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("12-34567890"));
    ein->paste();
    EXPECT_EQ(ein->text(), QStringLiteral("364567890"));
    EXPECT_EQ(ui->messages.size(), 2);
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(LoadTransmitterData().ein, "364567890");
}

// The EIN is judged by the one TIN rule, as the review judges the file's transmitter TIN: an
// EIN no one can have leaves the data incomplete and says why; one that can exist completes it.
TEST_F(TransmitterDlgTest, AnEinThatCannotExistLeavesTheDataIncomplete) {
    QByteArray bytes = kBasics;
    bytes.replace("12-345678", "46-2817350");
    bytes.replace("AB1234", "AB123");
    bytes.replace("\r\n\r\n\r\n1 MAIN ST", "\r\nACME INC\r\n\r\n1 MAIN ST");
    bytes.replace("JO SMITH\r\n\r\n", "JO SMITH\r\n5555550100\r\n");
    WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")), bytes);
    CTransmitterDlg dialog;
    ASSERT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    ASSERT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));
    for (const char* ein : {"123456789", "987654321", "111111111", "000000000"}) {
        SCOPED_TRACE(ein);
        dialog.Controls().ein->setText(QString::fromLatin1(ein));
        EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(),
                  QStringLiteral("Transmitter EIN %1 is not possible: the IRS issues no such "
                                 "number.\n")
                      .arg(QLatin1String(ein)));
        EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Incomplete"));
    }
    dialog.Controls().ein->setText(QStringLiteral("462817351"));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));
    // The wizard's Create && Review follows the saved data, judged the same way.
    dialog.Controls().ein->setText(QStringLiteral("12-3456789"));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("incomplete"));
}
