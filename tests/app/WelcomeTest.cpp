#include "app/1099Welcome.h"
#include "formdefs/FormDefinition.h"
#include "app/MainFrm.h"
#include "document/PanelwrightDoc.h"
#include "platform/Ui.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        frame = std::make_unique<CMainFrame>(doc);
        ASSERT_TRUE(frame->Create());
        doc.InitialUpdateAllViews();
        welcome = dynamic_cast<C1099Welcome*>(frame->GetView(10));
        ASSERT_NE(welcome, nullptr);
    }
    void TearDown() override {
        frame.reset();
        C1099Welcome::SetTransmitterHooks({});
    }
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    std::unique_ptr<CMainFrame> frame;
    C1099Welcome* welcome = nullptr;
};

} // namespace

TEST_F(WelcomeTest, ListOpensTheClickedFormAndFocusAloneOpensNone) {
    QListWidget* list = welcome->FormList();
    // The forms of the "Tax Forms" menu in view-number order, the restricted 1099-A last.
    int listed = 0;
    for (const FormDefinition* def : AllFormDefinitions())
        listed += def->shell.listed;
    ASSERT_EQ(list->count(), listed);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1096"));
    EXPECT_EQ(list->item(7)->text(), QStringLiteral("1099-B"));
    EXPECT_EQ(list->item(listed - 1)->text(), QStringLiteral("1099-A (Restricted)"));
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetCurrentFormName(), QStringLiteral("Welcome"));

    const auto click = [this, list](int row) {
        frame->SwitchToView(10);
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    click(0); // the row focus made current still opens its form
    EXPECT_EQ(frame->GetCurrentFormName(), QStringLiteral("1096"));
    click(23);
    EXPECT_EQ(frame->GetCurrentViewNumber(), 18);
    click(23); // the same entry again
    EXPECT_EQ(frame->GetCurrentViewNumber(), 18);
    click(7);
    EXPECT_EQ(frame->GetCurrentViewNumber(), 19);
    frame->SwitchToView(10);
    list->setCurrentRow(20);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(frame->GetCurrentFormName(), QStringLiteral("W-2G"));
}

TEST_F(WelcomeTest, TransmitterButtonWaitsForItsDialog) {
    EXPECT_FALSE(welcome->TransmitterButton()->isEnabled());
    EXPECT_EQ(welcome->TransmitterButton()->text(), QStringLiteral("Transmitter Information"));
    EXPECT_FALSE(welcome->OneStepButton()->isEnabled());
    EXPECT_EQ(welcome->OneStepButton()->text(), QStringLiteral("Adjust Velloro Settings"));

    QString status = QStringLiteral("complete");
    C1099Welcome::SetTransmitterHooks({[&status] { return status; },
                                       [&status](QWidget*) {
                                           status = QStringLiteral("incomplete");
                                           return true;
                                       }});
    welcome->ShowTransmitterStatus();
    EXPECT_EQ(welcome->TransmitterButton()->text(), QStringLiteral("Complete Transmitter Information"));
    EXPECT_EQ(welcome->TransmitterButton()->toolTip(), QStringLiteral("Complete"));
    welcome->TransmitterButton()->setEnabled(true);
    welcome->TransmitterButton()->click();
    EXPECT_EQ(welcome->TransmitterButton()->text(),
              QStringLiteral("Incomplete Transmitter Information"));
}

TEST_F(WelcomeTest, HelpLinksOpenTheSupportPages) {
    const auto labels = welcome->findChildren<QLabel*>();
    int links = 0;
    for (QLabel* label : labels) {
        if (!label->text().startsWith(QStringLiteral("<a href=")))
            continue;
        ++links;
        if (label->text().contains(QStringLiteral("Electronic filing support.")))
            emit label->linkActivated(QStringLiteral("/support/index.htm"));
    }
    EXPECT_EQ(links, 6);
    ASSERT_EQ(ui->opened.size(), 1);
    EXPECT_EQ(ui->opened[0], C1099Welcome::HelpPageAddress(QStringLiteral("/support/index.htm")));
    EXPECT_TRUE(welcome->IsTimerRunning());
}
