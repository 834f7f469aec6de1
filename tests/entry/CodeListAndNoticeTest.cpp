#include "entry/CodeListDialogs.h"
#include "entry/NoticeDialogs.h"
#include "formdefs/FormDefinition.h"

#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList ListLines(const CCodeListDialog& dialog) {
    QStringList lines;
    for (int row = 0; row < dialog.List()->count(); ++row)
        lines << dialog.List()->item(row)->text();
    return lines;
}

void Choose(CCodeListDialog& dialog, int row) {
    dialog.List()->setCurrentRow(row);
}

QString TextOfId(const QWidget& dialog, int id) {
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (ControlId(label) == id)
            return label->text();
    return QStringLiteral("<none>");
}

bool ShowsText(const QWidget& dialog, const QString& text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

void SaveShot(QWidget& dialog, const QString& name) {
    const QString path =
        testing_support::NewTempFolder(QStringLiteral("notices")) + QStringLiteral("/") + name;
    ASSERT_TRUE(dialog.grab().save(path));
    testing_support::SaveArtifact(QStringLiteral("print"), name, path);
}

} // namespace

TEST(CodeLists, OkHandsBackTheChosenRowsCode) {
    CHelp1099BCode b;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("1099-B Applicable check box of Form 8949"));
    ASSERT_EQ(b.List()->count(), 5);
    Choose(b, 4);
    b.OkButton()->click();
    EXPECT_EQ(b.result(), QDialog::Accepted);
    EXPECT_EQ(b.GetCode(), QStringLiteral("X"));
    EXPECT_EQ(
        b.GetDescription(),
        QStringLiteral("Transaction if you cannot\r\ndetermine whether the recipient\r\nshould "
                       "check Box B or Box E on\r\nForm 8949 because the holding\r\nperiod "
                       "is unknown."));

    CHelp1099RCode r;
    ASSERT_EQ(r.List()->count(), 26);
    EXPECT_EQ(ListLines(r)[13], QStringLiteral("F  Charitable gify annuity."));
    Choose(r, 25);
    r.OkButton()->click();
    EXPECT_EQ(r.GetCode(), QStringLiteral("W"));

    CHelp1099SACode sa;
    EXPECT_EQ(ListLines(sa).first(), QStringLiteral("1  Normal distribution"));
    EXPECT_EQ(
        ListLines(sa).last(),
        QStringLiteral("6  Death distribution after year of death to a nonspouse beneficiary"));
    Choose(sa, 5);
    sa.OkButton()->click();
    EXPECT_EQ(sa.GetCode(), QStringLiteral("6"));
}

TEST(CodeLists, OkWithoutAChoiceGivesNoCode) {
    CHelp1099BCode b;
    b.OkButton()->click();
    EXPECT_EQ(b.result(), QDialog::Accepted);
    EXPECT_EQ(b.GetCode(), QString());
    EXPECT_EQ(b.GetDescription(), QString());
}

TEST(CodeLists, MerchantCodeShowsTheFirstCodeOfARowAtOnce) {
    CMerchantCode mcc;
    ASSERT_EQ(mcc.List()->count(), 285);
    EXPECT_EQ(ListLines(mcc)[0], QStringLiteral("0742 Veterinary Services"));
    EXPECT_EQ(ListLines(mcc)[98],
              QStringLiteral("5611 Men\u2019s and Boy\u2019s Clothing and Accessories Stores"));
    EXPECT_EQ(ListLines(mcc)[284], QStringLiteral("9950 Intra-Company Purchases"));
    const std::pair<int, const char*> ranges[] = {{14, "3000"}, {15, "3351"}, {16, "3501"}};
    for (auto [row, code] : ranges) {
        Choose(mcc, row);
        EXPECT_EQ(mcc.CodeEdit()->text(), QString::fromLatin1(code));
    }
    // A code typed into the box is not what OK hands back.
    mcc.CodeEdit()->setText(QStringLiteral("1234"));
    mcc.OkButton()->click();
    EXPECT_EQ(mcc.GetCode(), QStringLiteral("3501"));
    SaveShot(mcc, QStringLiteral("merchant-codes.png"));
}

TEST(Notices, StateMandatesShowTheThreeCounts) {
    CStateMandatesK notice(nullptr, 1, 0, 0);
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("State Filing Mandates and Form 1099-K"));
    EXPECT_EQ(TextOfId(notice, CStateMandatesK::kIllinoisId),
              QStringLiteral("1 - Illinois payee(s)."));
    EXPECT_EQ(TextOfId(notice, CStateMandatesK::kFloridaId),
              QStringLiteral("0 - Florida payee(s)."));
    EXPECT_EQ(TextOfId(notice, CStateMandatesK::kAlabamaId),
              QStringLiteral("0 - Alabama payee(s)."));
    EXPECT_TRUE(ShowsText(notice, QStringLiteral("Your file contains:")));
    SaveShot(notice, QStringLiteral("1099-K-state-mandates.png"));
    notice.show();
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_EQ(notice.result(), QDialog::Rejected);
    EXPECT_FALSE(notice.isVisible());
}

TEST(Notices, ImportAndDateNoticesShowTheirTexts) {
    CHelp1099NEC nec;
    EXPECT_EQ(nec.windowTitle(), QStringLiteral("1099-NEC Import Potential Error"));
    EXPECT_TRUE(
        ShowsText(nec, QStringLiteral("The sum of Box1, Non-Employee Compensation, is zero.  "
                                      "This is probably an error in the excel file layout "
                                      "if you are preparing originals.")));
    EXPECT_TRUE(ShowsText(nec, QStringLiteral("You may have to delete Column Q and insert Column R "
                                              "to get your data to import correctly to Box 1 and "
                                              "Box 2 respectively. ")));
    EXPECT_EQ(nec.OkButton()->toolTip(), QStringLiteral("Ok"));
    SaveShot(nec, QStringLiteral("1099-NEC-import-notice.png"));
    nec.OkButton()->click();
    EXPECT_EQ(nec.result(), QDialog::Accepted);

    // The view shows the notice of the form's definition: the same dialog as the named class.
    const FormDefinition& necForm = GetFormDefinition(FormId::F1099NEC);
    ASSERT_TRUE(necForm.view && necForm.view->box1ImportNotice && necForm.importNotice);
    CNoticeDialog shown(*necForm.importNotice);
    EXPECT_EQ(shown.windowTitle(), nec.windowTitle());
    EXPECT_EQ(shown.size(), nec.size());
    EXPECT_EQ(shown.OkButton()->toolTip(), QStringLiteral("Ok"));
    EXPECT_TRUE(ShowsText(shown, QStringLiteral("In tax year 2020, Form 1099-NEC had a checkbox in "
                                                "Column Q titled FATCA and Box 1 data was in Column R.")));

    CHelpDate date;
    EXPECT_EQ(date.windowTitle(), QStringLiteral("Help with date format"));
    EXPECT_TRUE(ShowsText(date, QStringLiteral("YYYYMMDD")));
    EXPECT_TRUE(
        ShowsText(date, QStringLiteral("For example, January 5, 2008, would be 20080105.")));
    EXPECT_FALSE(DrawNoticePicture(1041).isNull());
    EXPECT_EQ(DrawNoticePicture(1175).size(), QSize(334, 89));
}
