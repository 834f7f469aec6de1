#include "app/1099Welcome.h"
#include "formdefs/FormDefinition.h"
#include "app/MainFrm.h"
#include "document/PanelwrightDoc.h"
#include "platform/QtUi.h"
#include "platform/Ui.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

// The forms of the "Tax Forms" menu in view-number order, the restricted ones last.
QStringList ExpectedWelcomeList() {
    std::vector<const FormDefinition*> listed;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->shell.listed)
            listed.push_back(def);
    std::stable_sort(listed.begin(), listed.end(), [](const auto* a, const auto* b) {
        return std::pair(a->shell.restricted, a->info.viewNumber) <
               std::pair(b->shell.restricted, b->info.viewNumber);
    });
    QStringList texts;
    for (const FormDefinition* def : listed)
        texts << QString::fromLatin1(def->info.longName) +
                     (def->shell.restricted ? QStringLiteral(" (Restricted)") : QString());
    return texts;
}

} // namespace

TEST_F(WelcomeTest, ListOpensTheClickedFormAndFocusAloneOpensNone) {
    QListWidget* list = welcome->FormList();
    const QStringList expected = ExpectedWelcomeList();
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    ASSERT_EQ(texts, expected);
    // The program's forms as the user knows them: 1096 first, the restricted 1099-A last.
    EXPECT_EQ(texts.front(), QStringLiteral("1096"));
    EXPECT_EQ(texts.back(), QStringLiteral("1099-A (Restricted)"));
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
    const auto rowOf = [&texts](const char* text) {
        return static_cast<int>(texts.indexOf(QLatin1String(text)));
    };
    click(0); // the row focus made current still opens its form
    EXPECT_EQ(frame->GetCurrentFormName(), QStringLiteral("1096"));
    const int restricted = rowOf("1099-A (Restricted)");
    click(restricted);
    EXPECT_EQ(frame->GetCurrentViewNumber(), FindFormDefinition("1099-A")->info.viewNumber);
    click(restricted); // the same entry again
    EXPECT_EQ(frame->GetCurrentViewNumber(), FindFormDefinition("1099-A")->info.viewNumber);
    click(rowOf("1099-B"));
    EXPECT_EQ(frame->GetCurrentViewNumber(), FindFormDefinition("1099-B")->info.viewNumber);
    frame->SwitchToView(10);
    list->setCurrentRow(rowOf("W-2G"));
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

// Each link opens its page, a file the build put in the program's help folder; with no program
// to open it, the user is given the file's full path.
TEST_F(WelcomeTest, HelpLinksOpenThePagesThatComeWithTheProgram) {
    const testing_support::ScopedBuiltProgramFolder built;
    static const QRegularExpression href(QStringLiteral("^<a href=\"([^\"]+)\">(.*)</a>$"));
    QStringList captions;
    QLabel* first = nullptr;
    for (QLabel* label : welcome->findChildren<QLabel*>()) {
        const QRegularExpressionMatch link = href.match(label->text());
        if (!link.hasMatch())
            continue;
        captions << link.captured(2);
        first = first ? first : label;
        emit label->linkActivated(link.captured(1));
        ASSERT_EQ(ui->opened.size(), captions.size());
        EXPECT_EQ(QDir::fromNativeSeparators(ui->opened.last()),
                  testing_support::BuiltProgramFolder() + QStringLiteral("/help") +
                      link.captured(1));
        EXPECT_TRUE(QFileInfo(ui->opened.last()).isFile()) << ui->opened.last().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Sample excel worksheets."),
                                     QStringLiteral("How to import data."),
                                     QStringLiteral("End of paper filing."),
                                     QStringLiteral("Electronic filing support."),
                                     QStringLiteral("We can efile on your behalf."),
                                     QStringLiteral("Quick tutorial (Video).")}));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(welcome->IsTimerRunning());

    ui->openSucceeds = false;
    ASSERT_NE(first, nullptr);
    emit first->linkActivated(
        QStringLiteral("/support/import/index.htm"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The file \"%1\" could not be opened: no program to open it was "
                             "found.")
                  .arg(QDir::toNativeSeparators(testing_support::BuiltProgramFolder() +
                                                QStringLiteral("/help/support/import/index.htm"))));
}

namespace {

// Takes what the desktop's opener is given, in place of a browser.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

// The real opener is handed each page as a file URL: the pages that come with the program, and a
// page that is missing, which a browser then names by its file rather than as a web address.
TEST_F(WelcomeTest, TheDesktopOpenerIsGivenThePageAsAFile) {
    const testing_support::ScopedBuiltProgramFolder built;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    platform::QtUi desktop;
    const QString page = C1099Welcome::HelpPageAddress(QStringLiteral("/support/index.htm"));
    const QString missing = C1099Welcome::HelpPageAddress(QStringLiteral("/support/none.htm"));
    EXPECT_TRUE(desktop.ShellOpen(page));
    EXPECT_TRUE(desktop.ShellOpen(missing));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl::fromLocalFile(page), QUrl::fromLocalFile(missing)}));
    EXPECT_TRUE(QFileInfo(catcher.urls.value(0).toLocalFile()).isFile());
}

#include "WelcomeTest.moc"
