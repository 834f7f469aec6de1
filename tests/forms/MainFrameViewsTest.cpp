// The main frame with the form views installed: the forms built here get their views, every
// other form keeps its placeholder page, and routed commands reach the view on screen.
#include "app/FormTables.h"
#include "app/MainFrm.h"
#include "app/PanelwrightDoc.h"
#include "forms/1096.h"
#include "forms/FormViews.h"
#include "forms/ModalRunner.h"
#include "formview/CommandIds.h"
#include "platform/Ui.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

TEST(MainFrameViewsTest, InstalledFactoryCreatesTheFormViews) {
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
        EXPECT_NE(dynamic_cast<CFormPlaceholderView*>(frame.GetView(18)), nullptr);
        EXPECT_NE(dynamic_cast<CFormPlaceholderView*>(frame.GetView(31)), nullptr);

        // Help > TIN Matching goes to the view on screen: 1097-BTC says its table is empty.
        frame.SwitchToView(12);
        EXPECT_TRUE(frame.IsCommandEnabled(cmd::kTinMatching));
        frame.OnCommand(cmd::kTinMatching);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->messages[0].text,
                  QStringLiteral("Table is empty. Import data into the software first."));
    }
    CMainFrame::SetFormViewFactory(nullptr);
    SetCurrentDocument(nullptr);
}

} // namespace
