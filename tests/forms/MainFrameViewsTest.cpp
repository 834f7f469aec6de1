// The main frame with the form views installed: the forms built here get their views, every
// other form keeps its placeholder page, and routed commands reach the view on screen.
#include "ViewPrintSupport.h"
#include "app/1099Welcome.h"
#include "app/InstallViews.h"
#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "app/MainFrm.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "entry/RecordLayout.h"
#include "fire/wizard/FireDialogRunner.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/TransmitterData.h"
#include "fire/wizard/TransmitterDlg.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "forms/1096.h"
#include "forms/FormViews.h"
#include "forms/ModalRunner.h"
#include "formview/CommandIds.h"
#include "formview/FormOptions.h"
#include "platform/Ui.h"
#include "printoptions/PrintTableDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MainFrameViewsTest, InstalledFactoryCreatesTheFormViewsWithTipsOnIconButtons) {
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    InstallFormViews();
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();

        EXPECT_NE(dynamic_cast<C1096*>(frame.GetView(11)), nullptr);
        EXPECT_NE(dynamic_cast<C1097BTC*>(frame.GetView(12)), nullptr);
        EXPECT_NE(dynamic_cast<C1098*>(frame.GetView(13)), nullptr);
        EXPECT_NE(dynamic_cast<C1098C*>(frame.GetView(14)), nullptr);
        EXPECT_NE(dynamic_cast<C1098E*>(frame.GetView(15)), nullptr);
        EXPECT_NE(dynamic_cast<C1098F*>(frame.GetView(16)), nullptr);
        EXPECT_NE(dynamic_cast<C1098T*>(frame.GetView(17)), nullptr);
        EXPECT_NE(dynamic_cast<C1099NEC*>(frame.GetView(29)), nullptr);
        EXPECT_NE(dynamic_cast<C1099A*>(frame.GetView(18)), nullptr);
        EXPECT_NE(dynamic_cast<C1099B*>(frame.GetView(19)), nullptr);
        EXPECT_NE(dynamic_cast<C1099C*>(frame.GetView(20)), nullptr);
        EXPECT_NE(dynamic_cast<C1099DIV*>(frame.GetView(22)), nullptr);
        EXPECT_NE(dynamic_cast<C1099G*>(frame.GetView(23)), nullptr);
        EXPECT_NE(dynamic_cast<C1099H*>(frame.GetView(24)), nullptr);
        EXPECT_NE(dynamic_cast<C1099INT*>(frame.GetView(25)), nullptr);
        EXPECT_NE(dynamic_cast<C1099K*>(frame.GetView(26)), nullptr);
        EXPECT_NE(dynamic_cast<C1099LTC*>(frame.GetView(27)), nullptr);
        EXPECT_NE(dynamic_cast<C1099MISC*>(frame.GetView(28)), nullptr);
        EXPECT_NE(dynamic_cast<C1099PATR*>(frame.GetView(30)), nullptr);
        EXPECT_NE(dynamic_cast<C1099R*>(frame.GetView(31)), nullptr);
        EXPECT_EQ(frame.GetView(21), nullptr);
        EXPECT_EQ(frame.GetView(37), nullptr);
        EXPECT_NE(dynamic_cast<C1099S*>(frame.GetView(32)), nullptr);
        EXPECT_NE(dynamic_cast<C1099SA*>(frame.GetView(33)), nullptr);
        EXPECT_NE(dynamic_cast<C1099W2G*>(frame.GetView(34)), nullptr);
        EXPECT_NE(dynamic_cast<C3921*>(frame.GetView(35)), nullptr);
        EXPECT_NE(dynamic_cast<C3922*>(frame.GetView(36)), nullptr);

        // Check and Potential Errors show only on the 1099-LTC view, which has no results box.
        for (int number = 12; number <= 36; ++number) {
            auto* view = dynamic_cast<CRecordView*>(frame.GetView(number));
            if (!view)
                continue;
            for (int id : {CRecordView::kCheckId, CRecordView::kPotentialErrorsId})
                EXPECT_EQ(view->GetControl(id)->isVisibleTo(view), number == 27)
                    << number << " " << id;
        }

        // Stepping passes over 1099-CAP and 1099-LTC.
        frame.SwitchToView(20);
        frame.OnCommand(cmd::kNextForm);
        EXPECT_EQ(frame.GetCurrentViewNumber(), 22);
        frame.OnCommand(cmd::kPrevForm);
        EXPECT_EQ(frame.GetCurrentViewNumber(), 20);
        frame.SwitchToView(26);
        frame.OnCommand(cmd::kNextForm);
        EXPECT_EQ(frame.GetCurrentViewNumber(), 28);
        frame.OnCommand(cmd::kPrevForm);
        EXPECT_EQ(frame.GetCurrentViewNumber(), 26);

        // Help > TIN Matching goes to the view on screen: 1097-BTC says its table is empty.
        frame.SwitchToView(12);
        EXPECT_TRUE(frame.IsCommandEnabled(cmd::kTinMatching));
        frame.OnCommand(cmd::kTinMatching);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text,
                  QStringLiteral("Table is empty. Import data into the software first."));

        // Icon-only buttons (the help button of each view) say what they do.
        int iconOnly = 0;
        for (int n = 10; n <= 36; ++n) {
            const CFormOptions* view = frame.GetView(n);
            if (!view)
                continue;
            for (const QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
                if (!button->text().isEmpty() || button->icon().isNull())
                    continue;
                ++iconOnly;
                EXPECT_FALSE(button->toolTip().isEmpty()) << "view " << n;
            }
        }
        EXPECT_GT(iconOnly, 0);
    }
    CMainFrame::SetFormViewFactory(nullptr);
    SetCurrentDocument(nullptr);
}

} // namespace

// Print Preview on the 1099-NEC view: the print options come up for the view on screen, and
// the preview shows as many pages as they counted.
TEST(MainFrameViewsTest, PrintPreviewOfTheNecViewShowsItsPages) {
    platform::ScopedRecordingUi ui;
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    RecordTable table;
    for (int i = 0; i < 3; ++i) {
        RecordRow row = layout::NewRecord(FormId::F1099NEC);
        row[layout::f1099nec::kPayerTin] = i < 2 ? "11-1111111" : "22-2222222";
        row[layout::f1099nec::kRecipientName] = "Recipient " + std::to_string(i + 1);
        row[layout::f1099nec::kBox1] = "100.00";
        table.push_back(row);
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, table,
                     g_formFieldCount[FormId::F1099NEC]);
    InstallFormViews();
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        frame.SwitchToView(29);

        ASSERT_TRUE(frame.IsCommandEnabled(cmd::kFilePrintPreview));
        const forms_test::PreviewCount preview =
            forms_test::RunModalPreview([&] { frame.OnCommand(cmd::kFilePrintPreview); });
        EXPECT_GT(preview.counted, 0);
        EXPECT_EQ(preview.previewed, preview.counted);
    }
    CMainFrame::SetFormViewFactory(nullptr);
    SetCurrentDocument(nullptr);
}

// The welcome view's transmitter button, wired by the layer above the frame and the wizard.
TEST(MainFrameViewsTest, WelcomeButtonShowsTheTransmitterStatusAndOpensTheDialog) {
    platform::ScopedRecordingUi ui;
    ScopedDateClock clock{QDateTime(QDate(2025, 9, 11), QTime(10, 0))};
    QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    InstallTransmitterHooks();
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        auto* welcome = dynamic_cast<C1099Welcome*>(frame.GetView(10));
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->TransmitterButton()->text(),
                  QStringLiteral("Incomplete Transmitter Information"));

        QStringList shown;
        SetFireDialogRunner([&shown](QDialog& dialog) {
            shown << dialog.windowTitle();
            auto* transmitter = dynamic_cast<CTransmitterDlg*>(&dialog);
            const TransmitterControls& c = transmitter->Controls();
            c.ein->setText(QStringLiteral("462817350"));
            c.tcc->setText(QStringLiteral("AB123"));
            for (QLineEdit* edit : {c.name, c.companyName, c.address, c.city, c.zip, c.contactName,
                                    c.contactPhone, c.contactEmail})
                edit->setText(QStringLiteral("X"));
            c.state->setCurrentIndex(0); // a US transmitter's state
            dialog.accept();
            return int(QDialog::Accepted);
        });
        welcome->TransmitterButton()->setEnabled(true);
        welcome->TransmitterButton()->click();
        EXPECT_EQ(shown, QStringList(QStringLiteral("Transmitter Record Information")));
        EXPECT_EQ(welcome->TransmitterButton()->text(),
                  QStringLiteral("Complete Transmitter Information"));
    }
    SetFireDialogRunner({});
    C1099Welcome::SetTransmitterHooks({});
}

// The transmitter record completed in a FIRE wizard shows on the welcome view at once, without
// opening the transmitter dialog there.
TEST(MainFrameViewsTest, WelcomeStatusFollowsTheTransmitterSavedInTheFireWizard) {
    platform::ScopedRecordingUi ui;
    QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    InstallTransmitterHooks();
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(frame.Create());
        doc.InitialUpdateAllViews();
        auto* welcome = dynamic_cast<C1099Welcome*>(frame.GetView(10));
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->TransmitterButton()->text(),
                  QStringLiteral("Incomplete Transmitter Information"));
        {
            CFireNec wizard(&frame);
            const TransmitterControls& c = wizard.Transmitter();
            QTest::keyClicks(c.ein, QStringLiteral("462817350"));
            QTest::keyClicks(c.tcc, QStringLiteral("AB123"));
            for (QLineEdit* edit : {c.name, c.companyName, c.address, c.city, c.zip,
                                    c.contactName, c.contactPhone, c.contactEmail})
                QTest::keyClicks(edit, QStringLiteral("X"));
            c.state->setCurrentIndex(0); // a US transmitter's state
        }
        EXPECT_EQ(welcome->TransmitterButton()->text(),
                  QStringLiteral("Complete Transmitter Information"));
    }
    SetTransmitterSavedListener({});
    C1099Welcome::SetTransmitterHooks({});
    SetCurrentDocument(nullptr);
}
