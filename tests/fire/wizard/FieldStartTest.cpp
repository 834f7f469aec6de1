// A one-line field of a dialog shows its value from the first character once it is left and
// when the program loads it; checked on what the field draws.
#include "controls/HotEdit.h"
#include "dialogkit/DialogRunner.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/PanelwrightDoc.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/TransmitterDlg.h"
#include "platform/Ui.h"
#include "support/FieldStart.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using testing_support::DrawnFromItsStart;
using testing_support::ShowActive;
using testing_support::TypeAndLeave;
using testing_support::WriteAll;

namespace {

// A transmitter's name and a company's of 40 wide capitals, which their fields show whole.
const QString kLongName = QStringLiteral("WALK TRANSMITTER CO OF SPRINGFIELD ILL");
const QString kLongCompany = QStringLiteral("WWW MOMENTUM WORLDWIDE MEDIA HOLDINGS MW");

// A field half as wide as the company's name, as one narrower than its value (a longer one a
// hand-edited file holds) would be.
void NarrowerThanTheCompany(QLineEdit* field) {
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(kLongCompany) / 2);
}

class FieldStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
        SetRunTaxYear(0);
        doc.OnNewDocument();
        SetCurrentDocument(&doc);
    }
    void TearDown() override {
        SetFireDialogRunner({});
        SetRunTaxYear(0);
        SetCurrentDocument(nullptr);
    }
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
};

} // namespace

// The welcome view's transmitter dialog: a company name typed and left, then the same name
// loaded when the dialog opens again.
TEST_F(FieldStartTest, TransmitterDialogShowsTheCompanyNameFromItsStart) {
    int runs = 0;
    SetFireDialogRunner([&runs](QDialog& dialog) {
        auto* transmitter = dynamic_cast<CTransmitterDlg*>(&dialog);
        EXPECT_NE(transmitter, nullptr);
        if (!transmitter)
            return int(QDialog::Rejected);
        const TransmitterControls& c = transmitter->Controls();
        ShowActive(dialog);
        NarrowerThanTheCompany(c.companyName);
        if (++runs == 1) {
            TypeAndLeave(c.nameContinuation, c.companyName, kLongCompany);
            EXPECT_TRUE(c.companyContinuation->hasFocus());
        } else {
            EXPECT_EQ(c.companyName->text(), kLongCompany);
        }
        EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(c.companyName)) << "run " << runs;
        EXPECT_EQ(c.companyName->cursorPosition(), 0);
        EXPECT_FALSE(c.companyName->hasSelectedText());
        // "Ok" saves what the dialog holds.
        dialog.accept();
        return dialog.result();
    });
    RunTransmitterDialog(nullptr);
    EXPECT_EQ(LoadTransmitterData().companyName, kLongCompany.toStdString());
    RunTransmitterDialog(nullptr);
    EXPECT_EQ(runs, 2);
}

// The FIRE wizard, as "Proceed to Electronic Filing" opens it: the saved company name as it
// opens, and its second line typed and left.
TEST_F(FieldStartTest, FireWizardShowsTheCompanyNameFromItsStart) {
    WriteAll(GetProgramFilePath(QStringLiteral("fire basics.txt")),
             "0\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\n" + kLongName.toLatin1() + "\r\n\r\n" +
                 kLongCompany.toLatin1() +
                 "\r\n\r\n1 MAIN ST\r\nSPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n"
                 "5555550100\r\nJO@ACME.EXAMPLE\r\n");
    bool ran = false;
    SetFireDialogRunner([&ran](QDialog& dialog) {
        auto* wizard = dynamic_cast<CFireWizard*>(&dialog);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return int(QDialog::Rejected);
        ran = true;
        ShowActive(dialog);
        const TransmitterControls& c = wizard->Transmitter();
        NarrowerThanTheCompany(c.companyName);
        NarrowerThanTheCompany(c.companyContinuation);
        EXPECT_EQ(c.name->text(), kLongName);
        EXPECT_EQ(c.companyName->text(), kLongCompany);
        EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(c.companyName)) << "as loaded";

        TypeAndLeave(c.companyName, c.companyContinuation, kLongCompany);
        EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(c.companyContinuation)) << "once left";
        EXPECT_TRUE(DrawnFromItsStart<CHotEdit>(c.companyName)) << "after the typing elsewhere";
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(RunFireWizard(FormId::F1099NEC, nullptr, QStringLiteral("1")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(LoadTransmitterData().companyName, kLongCompany.toStdString());
}

// A dialog outside the dialog base, run by the real modal loop: a field left, a field the
// program fills while the dialog is open, and an editable list's text both ways.
TEST_F(FieldStartTest, PlainDialogsFollowTheRuleToo) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* typed = new QLineEdit(&dialog);
    auto* filled = new QLineEdit(&dialog);
    auto* list = new QComboBox(&dialog);
    list->setEditable(true);
    auto* last = new QLineEdit(&dialog);
    for (QWidget* field : std::initializer_list<QWidget*>{typed, filled, list, last}) {
        field->setFixedWidth(120);
        layout->addWidget(field);
    }
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        ShowActive(dialog);
        TypeAndLeave(last, typed, kLongName.toLower());
        EXPECT_TRUE(DrawnFromItsStart<QLineEdit>(typed)) << "typed and left";

        last->setFocus(Qt::OtherFocusReason);
        filled->setText(kLongCompany);
        EXPECT_TRUE(DrawnFromItsStart<QLineEdit>(filled)) << "set by the program";

        list->setEditText(kLongCompany);
        EXPECT_TRUE(DrawnFromItsStart<QLineEdit>(list->lineEdit())) << "list set by the program";
        list->setEditText(QString());
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(list, kLongName);
        EXPECT_EQ(list->currentText(), kLongName);
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_TRUE(last->hasFocus());
        EXPECT_TRUE(DrawnFromItsStart<QLineEdit>(list->lineEdit())) << "list typed and left";
        dialog.reject();
    });
    EXPECT_EQ(RunDialog(dialog, {}), int(QDialog::Rejected));
    EXPECT_TRUE(ran);
}
