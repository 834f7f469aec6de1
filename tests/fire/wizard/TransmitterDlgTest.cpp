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
    dialog.Controls().ein->setText(QStringLiteral("123456789"));
    dialog.Controls().companyName->setText(QStringLiteral("ACME INC"));
    dialog.Controls().contactPhone->setText(QStringLiteral("5555550100"));
    EXPECT_EQ(dialog.ProblemsEdit()->toPlainText(), QString());
    EXPECT_EQ(dialog.StatusButton()->toolTip(), QStringLiteral("Complete"));
    // Typing alone saves nothing; closing does.
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("fire basics.txt"))), kBasics);
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("complete"));
}

// The dialog shows the year the filer last chose in the run and keeps the saved one, until the
// filer picks a year there: that one is saved and is the run's year from then on.
TEST_F(TransmitterDlgTest, ShowsTheYearLastChosenAndSavesOnlyAYearPickedHere) {
    const QString path = GetProgramFilePath(QStringLiteral("fire basics.txt"));
    WriteAll(path, kBasics);
    SetRunTaxYear(2023); // chosen in a print's options
    {
        CTransmitterDlg dialog;
        EXPECT_EQ(dialog.Controls().paymentYear->currentText(), QStringLiteral("2023"));
        dialog.Controls().city->setText(QStringLiteral("PEORIA"));
        dialog.done(QDialog::Accepted);
    }
    const QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.startsWith("1\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nPEORIA\r\n"));
    {
        CTransmitterDlg dialog;
        QComboBox* year = dialog.Controls().paymentYear;
        year->setCurrentIndex(year->findText(QStringLiteral("2022")));
        dialog.done(QDialog::Accepted);
    }
    EXPECT_TRUE(ReadAll(path).startsWith("3\r\n"));
    EXPECT_EQ(DefaultTaxYear(), 2022);
}

TEST_F(TransmitterDlgTest, IncompleteDialogShowsTheProblems) {
    TransmitterData data;
    data.tcc = "AB123";
    data.ein = "123456789";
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
