#include "dialogkit/BaseDialog.h"

#include "app/Panelwright.h"
#include "dialogkit/WheelGuard.h"
#include "platform/FileFailure.h"
#include "platform/Ui.h"
#include "support/WheelTurns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// A dialog whose data transfer can be made to fail.
template <typename Base> class TransferDialog : public Base {
public:
    bool transferSucceeds = true;
    int transfers = 0;

protected:
    bool UpdateData(bool save) override {
        EXPECT_TRUE(save);
        ++transfers;
        return transferSucceeds;
    }
};

enum class Closing { Ok, Cancel, CloseBox };

void CloseBy(QDialog& dialog, Closing how) {
    switch (how) {
    case Closing::Ok:
        dialog.accept();
        break;
    case Closing::Cancel:
        dialog.reject();
        break;
    case Closing::CloseBox:
        dialog.close();
        break;
    }
}

void RunDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the dialog modally, doing `during` once its loop runs.
int RunModal(QDialog& dialog, const std::function<void()>& during) {
    QTimer::singleShot(0, &dialog, during);
    return dialog.exec();
}

TEST(BaseDialog, ModelessDialogGoesAwayHoweverItIsClosed) {
    for (Closing how : {Closing::Ok, Closing::Cancel, Closing::CloseBox}) {
        QPointer<TransferDialog<CBaseDialog>> dialog = new TransferDialog<CBaseDialog>;
        dialog->SetModeless(true);
        dialog->show();
        CloseBy(*dialog, how);
        RunDeferredDeletes();
        EXPECT_TRUE(dialog.isNull()) << static_cast<int>(how);
    }
}

TEST(BaseDialog, ModalDialogReturnsItsResultAndStays) {
    const struct {
        Closing how;
        int result;
    } cases[] = {{Closing::Ok, QDialog::Accepted},
                 {Closing::Cancel, QDialog::Rejected},
                 {Closing::CloseBox, QDialog::Rejected}};
    for (const auto& c : cases) {
        TransferDialog<CBaseDialogEfile> dialog;
        QPointer<QDialog> watch = &dialog;
        EXPECT_EQ(RunModal(dialog, [&] { CloseBy(dialog, c.how); }), c.result);
        RunDeferredDeletes();
        EXPECT_FALSE(watch.isNull());
        EXPECT_EQ(dialog.transfers, c.how == Closing::Ok ? 1 : 0);
    }
}

TEST(BaseDialog, FailedDataTransferKeepsTheDialogOpen) {
    QPointer<TransferDialog<CBaseDialog>> modeless = new TransferDialog<CBaseDialog>;
    modeless->SetModeless(true);
    modeless->transferSucceeds = false;
    modeless->show();
    modeless->accept();
    RunDeferredDeletes();
    ASSERT_FALSE(modeless.isNull());
    EXPECT_TRUE(modeless->isVisible());
    EXPECT_EQ(modeless->transfers, 1);
    modeless->transferSucceeds = true;
    modeless->accept();
    RunDeferredDeletes();
    EXPECT_TRUE(modeless.isNull());

    TransferDialog<CBaseDialogPrintTable> modal;
    modal.transferSucceeds = false;
    bool openAfterOk = false;
    const int result = RunModal(modal, [&] {
        modal.accept();
        openAfterOk = modal.isVisible();
        modal.reject();
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(result, QDialog::Rejected);
}

// A dialog with one control per id, coloured by the rule it is given.
template <typename Base> class RuleDialog : public Base {
public:
    using Rule = std::function<void(RuleDialog&, QWidget*, ControlKind)>;
    Rule rule;
    bool grey = false;

    template <typename Control> Control* Add(int id) {
        auto* control = new Control(this);
        if (id != -1)
            SetControlId(control, id);
        this->layout()->addWidget(control);
        return control;
    }

    RuleDialog() { new QVBoxLayout(this); }

protected:
    void CtlColor(QWidget* control, ControlKind kind) override {
        if (rule)
            rule(*this, control, kind);
        else
            Base::CtlColor(control, kind);
    }
    bool EraseBackground(QPainter& painter) override {
        return grey ? this->PaintGreyBackground(painter) : Base::EraseBackground(painter);
    }
};

QColor EditFill(const QWidget* edit) {
    return edit->palette().color(QPalette::Base);
}

QColor StaticFill(const QWidget* label) {
    return label->palette().color(QPalette::Window);
}

TEST(BaseDialog, FireFieldRuleColoursEditsById) {
    RuleDialog<CBaseDialogEfile> efile;
    efile.rule = [](auto& d, QWidget* c, ControlKind k) { d.CtlColorFireFields(c, k); };
    auto* folder = efile.Add<QLineEdit>(2627);
    auto* transmitterEin = efile.Add<QLineEdit>(2618);
    auto* other = efile.Add<QLineEdit>(4000);
    efile.show();
    EXPECT_EQ(EditFill(folder), QColor(252, 224, 160));
    EXPECT_EQ(EditFill(transmitterEin), efile.BackColor());
    EXPECT_EQ(EditFill(other), QApplication::palette(other).color(QPalette::Base));
    for (QLineEdit* edit : {folder, transmitterEin, other})
        EXPECT_EQ(edit->palette().color(QPalette::Text), kBlack);

    RuleDialog<CBaseDialogImport> import;
    import.rule = [](auto& d, QWidget* c, ControlKind k) { d.CtlColorFireFields(c, k);
};
auto* importPath = import.Add<QLineEdit>(2627);
auto* notTransmitter = import.Add<QLineEdit>(2618);
import.show();
EXPECT_EQ(EditFill(importPath), QColor(220, 220, 220));
EXPECT_EQ(EditFill(notTransmitter), QApplication::palette(notTransmitter).color(QPalette::Base));
} // namespace

TEST(BaseDialog, BaseRuleTintsEditsOnlyInTheGeneralBase) {
    RuleDialog<CBaseDialog> general;
    auto* edit = general.Add<QLineEdit>(1000);
    auto* label = general.Add<QLabel>(-1);
    general.show();
    EXPECT_EQ(EditFill(edit), QColor(228, 232, 228));
    EXPECT_EQ(StaticFill(label), kWhite);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), kBlack);

    RuleDialog<CBaseDialogPrintTable> printTable;
    auto* plainEdit = printTable.Add<QLineEdit>(1000);
    printTable.show();
    EXPECT_EQ(EditFill(plainEdit), QApplication::palette(plainEdit).color(QPalette::Base));
}

TEST(BaseDialog, WhiteStaticsRuleWhitensOnlyTheListedStatics) {
    RuleDialog<CBaseDialog> dialog;
    dialog.rule = [](auto& d, QWidget* c, ControlKind k) { d.CtlColorWhiteStatics(c, k); };
    auto* listed = dialog.Add<QLabel>(5359);
    auto* notListed = dialog.Add<QLabel>(5364);
    auto* editNotListed = dialog.Add<QLineEdit>(5364);
    dialog.show();
    EXPECT_EQ(StaticFill(listed), kWhite);
    EXPECT_EQ(StaticFill(notListed), QApplication::palette(notListed).color(QPalette::Window));
    EXPECT_EQ(EditFill(editNotListed), QColor(228, 232, 228));

    RuleDialog<CBaseDialogPrintTable> printTable;
    printTable.rule = [](auto& d, QWidget* c, ControlKind k) { d.CtlColorWhiteStatics(c, k); };
    auto* extra = printTable.Add<QLabel>(3476);
    printTable.show();
    EXPECT_EQ(StaticFill(extra), kWhite);
}

TEST(BaseDialog, GreyDialogBlendsIdlessStaticsButKeepsStatic5370White) {
    RuleDialog<CBaseDialog> dialog;
    dialog.rule = [](auto& d, QWidget* c, ControlKind k) { d.CtlColorGreyStatics(c, k); };
    dialog.grey = true;
    dialog.SetBackColor(QColor(239, 239, 239));
    auto* plain = dialog.Add<QLabel>(-1);
    auto* white = dialog.Add<QLabel>(5370);
    plain->setText(QStringLiteral("Payer"));
    white->setText(QStringLiteral("Note"));
    dialog.resize(300, 200);
    dialog.show();
    EXPECT_EQ(StaticFill(plain), QColor(239, 239, 239));
    EXPECT_EQ(StaticFill(white), kWhite);
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), QColor(239, 239, 239));
    const QImage whiteShot = white->grab().toImage();
    EXPECT_EQ(QColor(whiteShot.pixel(whiteShot.width() - 2, 1)), kWhite);
}

TEST(BaseDialog, ClientAreaIsWhiteByDefault) {
    RuleDialog<CBaseDialogImport> dialog;
    dialog.resize(200, 100);
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), kWhite);
}

TEST(BaseDialog, ButtonAndCaptionStyles) {
    RuleDialog<CBaseDialog> dialog;
    auto* save = dialog.Add<QPushButton>(1200);
    auto* tipped = dialog.Add<QPushButton>(1201);
    auto* caption = dialog.Add<QLabel>(-1);
    dialog.StyleSaveButton(save);
    dialog.StyleButtonWithTip(tipped, QStringLiteral("Print the copies"));
    dialog.StyleCaptionStatic(caption, QStringLiteral("Payer information"));
    dialog.show();
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save"));
    EXPECT_FALSE(save->icon().isNull());
    EXPECT_EQ(tipped->toolTip(), QStringLiteral("Print the copies"));
    EXPECT_EQ(caption->text(), QStringLiteral("Payer information"));
    EXPECT_EQ(caption->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(caption->font().pointSize(), 9);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), kBlack);

    RuleDialog<CBaseDialogImport> import;
    auto* iconButton = import.Add<QPushButton>(1300);
    import.StyleIconButton(iconButton);
    EXPECT_FALSE(iconButton->icon().isNull());
}

} // namespace

namespace {

// A window that scrolls a column of a list, a spin box and a date field, with room below them.
struct ScrolledControls {
    ScrolledControls() {
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        list = new QComboBox(inner);
        list->addItems({QStringLiteral("ILLINOIS"), QStringLiteral("INDIANA"), QStringLiteral("IOWA")});
        spin = new QSpinBox(inner);
        spin->setRange(0, 9);
        spin->setValue(5);
        date = new QDateEdit(QDate(2026, 1, 15), inner);
        column->addWidget(list);
        column->addWidget(spin);
        column->addWidget(date);
        column->addSpacing(2000);
        area.setWidget(inner);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    QScrollArea area;
    QComboBox* list;
    QSpinBox* spin;
    QDateEdit* date;
};

} // namespace

// Unfocused, a list, spin box or date field lets the turn scroll the window; once the user gave
// it the focus (Tab, a click), it takes the turn.
TEST(WheelGuard, AnUnfocusedControlScrollsTheWindowAndAFocusedOneTakesTheTurn) {
    InstallWheelGuard(QCoreApplication::instance());
    ScrolledControls w;
    QScrollBar* bar = w.area.verticalScrollBar();
    for (QWidget* control : {static_cast<QWidget*>(w.list), static_cast<QWidget*>(w.spin),
                             static_cast<QWidget*>(w.date)}) {
        SCOPED_TRACE(control->metaObject()->className());
        bar->setValue(0);
        const QWidget* focus = QApplication::focusWidget();
        testing_support::TurnWheelOver(control, -120);
        EXPECT_GT(bar->value(), 0) << "the window scrolls";
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the turn gives no focus";
    }
    EXPECT_EQ(w.list->currentText(), QStringLiteral("ILLINOIS"));
    EXPECT_EQ(w.spin->value(), 5);
    EXPECT_EQ(w.date->date(), QDate(2026, 1, 15));

    // Focused by the program alone, it still lets the turn pass.
    bar->setValue(0);
    w.list->setFocus(Qt::OtherFocusReason);
    testing_support::TurnWheelOver(w.list, -120);
    EXPECT_EQ(w.list->currentText(), QStringLiteral("ILLINOIS"));

    // Given the focus by the user, it takes the turn and the window stays.
    bar->setValue(0);
    QTest::keyClick(w.area.window(), Qt::Key_Tab);
    QTest::keyClick(w.area.window(), Qt::Key_Backtab);
    ASSERT_TRUE(w.list->hasFocus());
    testing_support::TurnWheelOver(w.list, -120);
    EXPECT_EQ(w.list->currentText(), QStringLiteral("INDIANA"));
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseClick(w.spin, Qt::LeftButton, {}, QPoint(5, w.spin->height() / 2));
    ASSERT_TRUE(w.spin->hasFocus());
    testing_support::TurnWheelOver(w.spin, 120);
    EXPECT_EQ(w.spin->value(), 6);
    EXPECT_EQ(bar->value(), 0);
    // Focus moved on: the list lets the turn pass again.
    testing_support::TurnWheelOver(w.list, -120);
    EXPECT_EQ(w.list->currentText(), QStringLiteral("INDIANA"));
    EXPECT_GT(bar->value(), 0);
}

// The program's own start-up installs the guard.
TEST(WheelGuard, TheApplicationInstallsItAtStartUp) {
    delete QCoreApplication::instance()->findChild<QObject*>(QLatin1String(kWheelGuardName),
                                                             Qt::FindDirectChildrenOnly);
    platform::ScopedRecordingUi ui;
    CPanelwrightApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("panelwright")}));
    {
        ScrolledControls w;
        testing_support::TurnWheelOver(w.list, -120);
        EXPECT_EQ(w.list->currentText(), QStringLiteral("ILLINOIS"));
        EXPECT_GT(w.area.verticalScrollBar()->value(), 0);
    }
    // A save past a file size limit is then refused with a message, not the program's end.
    EXPECT_TRUE(platform::KeepsRunningPastFileSizeLimits());
    app.ExitInstance();
}
