// What the filer types into a popup's boxes of text: a question mark, which the document holds,
// and a key held down.
#include "entry/RecordPopups.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The popup of a form on the first row of `table`, shown and active as the filer has it.
std::unique_ptr<CRecordPopup> ActivePopup(FormId form, RecordTable& table) {
    auto popup = CreateRecordPopup(form, nullptr, 0, &table);
    popup->show();
    popup->activateWindow();
    if (!QTest::qWaitForWindowActive(popup.get()))
        return nullptr;
    return popup;
}

// Gives a box the focus as Tab does and selects what it shows, so typing replaces it.
void EnterBox(QWidget* box) {
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// One key as the keyboard gives it while it is held: pressed, then repeated, then let go.
void HoldKey(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, modifiers, QStringLiteral("\r"), repeated);
        QCoreApplication::sendEvent(box, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

} // namespace

// A "?" is a character the document holds: typed into every name, street, city and account
// number of every popup, Ok takes it and the record keeps it as typed, with no word said.
TEST(HeldCharacters, AQuestionMarkTypedIsKept) {
    platform::ScopedRecordingUi ui;
    int boxes = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId form = def->info.id;
        const layout::FormLayout* formLayout = layout::GetFormLayout(form);
        if (!formLayout)
            continue;
        const layout::RecordRoles& roles = formLayout->roles;
        for (const QString& typed : {QStringLiteral("WHY?"), QStringLiteral("?")}) {
            SCOPED_TRACE(std::string(def->info.longName) + " \"" + typed.toStdString() + "\"");
            RecordTable table = {layout::NewRecord(form)};
            auto popup = ActivePopup(form, table);
            ASSERT_TRUE(popup);
            std::vector<int> typedInto;
            for (const int field :
                 {roles.payerName, roles.payerStreet, roles.payerCity, roles.recipientName,
                  roles.recipientStreet, roles.recipientCity, roles.accountNumber}) {
                QWidget* box = field == layout::kNoField ? nullptr : popup->FieldWidget(field);
                if (!(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) ||
                    !box->isVisibleTo(popup.get()))
                    continue;
                EnterBox(box);
                QTest::keyClicks(box, typed);
                typedInto.push_back(field);
            }
            ASSERT_FALSE(typedInto.empty());
            boxes += static_cast<int>(typedInto.size());
            QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
            ASSERT_TRUE(ui->messages.isEmpty()) << ui->messages.front().text.toStdString();
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            for (const int field : typedInto) {
                EXPECT_EQ(table[0][static_cast<size_t>(field)], typed.toStdString())
                    << layout::GetFieldControl(form, field)->caption;
            }
        }
    }
    EXPECT_GT(boxes, 100);
}

// Shift+Enter held down in a name or a street of two lines says once why no third line starts:
// the keyboard's repeats of the key start none and say nothing more.
TEST(ThirdLineKeys, AShiftEnterHeldDownSaysWhyOnce) {
    platform::ScopedRecordingUi ui;
    int boxes = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId form = def->info.id;
        const layout::FormLayout* formLayout = layout::GetFormLayout(form);
        if (!formLayout)
            continue;
        RecordTable table = {layout::NewRecord(form)};
        auto popup = ActivePopup(form, table);
        ASSERT_TRUE(popup) << def->info.longName;
        for (const layout::FieldControl& field : formLayout->fields) {
            if (!layout::HoldsNameLines(*formLayout, field) &&
                !layout::HoldsStreetLines(*formLayout, field))
                continue;
            auto* box = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(field.field));
            if (!box || !box->isVisibleTo(popup.get()))
                continue;
            ++boxes;
            const std::string where =
                std::string(def->info.longName) + " \"" + field.caption + "\"";
            EnterBox(box);
            QTest::keyClicks(box, QStringLiteral("12 ELM STREET"));
            QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(box, QStringLiteral("APT 5"));
            const QString twoLines = box->toPlainText();
            ui->messages.clear();
            HoldKey(box, Qt::Key_Return, Qt::ShiftModifier, 3);
            ASSERT_EQ(ui->messages.size(), 1) << where;
            EXPECT_TRUE(ui->messages[0].text.startsWith(
                QStringLiteral("\"12 ELM STREET / APT 5 / \" in box \"%1\" has more lines than "
                               "the two")
                    .arg(QString::fromUtf8(field.caption))))
                << ui->messages[0].text.toStdString();
            EXPECT_EQ(box->toPlainText(), twoLines) << where;
            EXPECT_EQ(popup->focusWidget(), box) << where;
        }
    }
    EXPECT_GT(boxes, 50);
}
