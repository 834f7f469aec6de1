// The welcome view's Print: which form to print, then that form's print options.
#include "FormsTestSupport.h"

#include "app/1099Welcome.h"
#include "app/InstallViews.h"
#include "forms/ModalRunner.h"
#include "formview/CommandIds.h"
#include "printoptions/PrintNotices.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintTableDlg.h"

#include <QListWidget>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

class WelcomePrint : public ::testing::Test {
protected:
    void SetUp() override { InstallFormViews(); }
    DocumentFixture m_fixture;
};

TEST_F(WelcomePrint, PrintAsksForTheFormAndOpensItsOptions) {
    C1099Welcome welcome;
    bool handled = false;
    EXPECT_TRUE(welcome.IsCommandEnabled(cmd::kFilePrint, &handled));
    EXPECT_TRUE(handled);
    EXPECT_TRUE(welcome.IsCommandEnabled(cmd::kFilePrintDirect, &handled));
    EXPECT_FALSE(welcome.IsCommandEnabled(cmd::kFilePrintPreview, &handled));
    EXPECT_TRUE(handled);

    std::vector<QString> entries;
    QStringList optionRows;
    int shown = 0;
    const forms::ScopedDialogRunner runner([&](QDialog& dialog) {
        ++shown;
        if (auto* notice = qobject_cast<CPrintNotice*>(&dialog)) {
            int nec = -1;
            for (int i = 0; i < notice->Forms()->count(); ++i) {
                entries.push_back(notice->Forms()->item(i)->text());
                if (entries.back() == QStringLiteral("1099-NEC"))
                    nec = i;
            }
            EXPECT_GE(nec, 0);
            notice->Forms()->setCurrentRow(nec);
            return notice->result();
        }
        if (auto* options = qobject_cast<CPrintTableDlg*>(&dialog))
            for (int i = 0; i < options->CopyList()->count(); ++i)
                optionRows << options->CopyList()->item(i)->text();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(welcome.OnCommand(cmd::kFilePrint));
    ASSERT_EQ(entries.size(), PrintNoticeEntries().size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], QString::fromLatin1(PrintNoticeEntries()[i].text));
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(optionRows.size(), 9); // the 1099-NEC rows
    EXPECT_EQ(optionRows[8], QStringLiteral("Copy 2 (1 per page)"));
}

TEST_F(WelcomePrint, ClosingTheQuestionPrintsNothing) {
    C1099Welcome welcome;
    int shown = 0;
    const forms::ScopedDialogRunner runner([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected); // Esc
    });
    welcome.OnCommand(cmd::kFilePrintDirect);
    EXPECT_EQ(shown, 1);
}

} // namespace
