#include "fire/wizard/StatesReportingDlg.h"

#include "dialogkit/BaseDialog.h"
#include "document/FunctionsCommon.h"
#include "controls/DualListManager.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

QString StatesFile() { return GetProgramFilePath(QStringLiteral("states reporting.txt")); }

QPushButton* Button(QDialog& dialog, int id) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (ControlId(button) == id)
            return button;
    return nullptr;
}

QListWidgetItem* Find(QListWidget* list, const char* text) {
    const auto items = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

class StatesReporting : public ::testing::Test {
protected:
    void TearDown() override { QFile::remove(StatesFile()); }
};

TEST_F(StatesReporting, TheChosenOrderSurvivesASecondOk) {
    WriteAll(StatesFile(), "2\r\nWisconsin\r\nAlabama\r\n");
    {
        CStatesReporting dialog;
        ASSERT_EQ(dialog.ChosenList()->count(), 2);
        EXPECT_EQ(dialog.ChosenList()->item(0)->text(), QStringLiteral("Wisconsin"));
        EXPECT_EQ(dialog.ChosenList()->item(1)->text(), QStringLiteral("Alabama"));
        EXPECT_EQ(dialog.AvailableList()->count(), 31);
        QListWidgetItem* ohio = Find(dialog.AvailableList(), "Ohio");
        ASSERT_NE(ohio, nullptr);
        dialog.AvailableList()->clearSelection();
        ohio->setSelected(true);
        emit dialog.AvailableList()->itemDoubleClicked(ohio);
        dialog.accept();
        EXPECT_EQ(dialog.Chosen(), (QStringList{QStringLiteral("Wisconsin"), QStringLiteral("Alabama"),
                                                QStringLiteral("Ohio")}));
    }
    EXPECT_EQ(ReadAll(StatesFile()), QByteArray("3\r\nWisconsin\r\nAlabama\r\nOhio\r\n"));
    CStatesReporting again;
    again.accept();
    EXPECT_EQ(ReadAll(StatesFile()), QByteArray("3\r\nWisconsin\r\nAlabama\r\nOhio\r\n"));
}

TEST_F(StatesReporting, ButtonsActOnlyWhenTheyHaveSomethingToDo) {
    CStatesReporting dialog;
    QPushButton* add = Button(dialog, 1009);
    QPushButton* addAll = Button(dialog, 1010);
    QPushButton* remove = Button(dialog, 1011);
    QPushButton* removeAll = Button(dialog, 1012);
    ASSERT_TRUE(add && addAll && remove && removeAll);
    // The move buttons exist for the manager but are not shown.
    ASSERT_NE(Button(dialog, 1014), nullptr);
    ASSERT_NE(Button(dialog, 1015), nullptr);
    EXPECT_TRUE(Button(dialog, 1014)->isHidden());
    EXPECT_TRUE(Button(dialog, 1015)->isHidden());
    EXPECT_EQ(Button(dialog, 1014)->text(), QStringLiteral("Move Up"));
    EXPECT_EQ(Button(dialog, 1015)->text(), QStringLiteral("Move Down"));

    EXPECT_EQ(dialog.ChosenList()->count(), 0);
    EXPECT_TRUE(add->isEnabled()); // the first participating state is selected
    EXPECT_TRUE(addAll->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(removeAll->isEnabled());

    QTest::mouseClick(addAll, Qt::LeftButton);
    EXPECT_EQ(dialog.ChosenList()->count(), 33);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(addAll->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    QListWidgetItem* maine = Find(dialog.ChosenList(), "Maine");
    ASSERT_NE(maine, nullptr);
    emit dialog.ChosenList()->itemDoubleClicked(maine);
    EXPECT_EQ(dialog.AvailableList()->count(), 1);
    QTest::mouseClick(removeAll, Qt::LeftButton);
    EXPECT_EQ(dialog.ChosenList()->count(), 0);
    // The participating list stays sorted whatever came back first.
    EXPECT_EQ(dialog.AvailableList()->item(0)->text(), QStringLiteral("Alabama"));
    EXPECT_FALSE(removeAll->isEnabled());
    dialog.accept();
    EXPECT_EQ(ReadAll(StatesFile()), QByteArray("0\r\n"));
}

} // namespace
