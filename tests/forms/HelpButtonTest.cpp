// The record view's Help button reads as help on any desktop, whatever icon theme it has.
#include "FormsTestSupport.h"

#include "dialogkit/AppIcon.h"
#include "forms/RecordView.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

using forms_test::DocumentFixture;

namespace {

// A desktop without icon themes: no theme by that name, nowhere to look for one.
class NoIconTheme {
public:
    NoIconTheme() : m_name(QIcon::themeName()), m_paths(QIcon::themeSearchPaths()) {
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QStringLiteral("pw-no-such-theme"));
    }
    ~NoIconTheme() {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }

private:
    QString m_name;
    QStringList m_paths;
};

TEST(HelpButtonTest, ShowsTheProgramsOwnQuestionMarkWithoutAnIconTheme) {
    NoIconTheme noTheme;
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    auto* help = qobject_cast<QPushButton*>(view->GetControl(CRecordView::kHelpId));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->toolTip(), QStringLiteral("Help"));
    ASSERT_FALSE(help->icon().isNull());
    const QSize size = help->iconSize();
    const QImage shown = help->icon().pixmap(size).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == HelpIcon().pixmap(size).toImage())
        << "the Help button does not show the program's own help icon";
}

} // namespace
