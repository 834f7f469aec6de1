// The tip that shows a box's value whole where the box has no room to grow to it, on a popup's
// face that scrolls: it goes with its box out of sight and comes back with it.
#include "entry/RecordPopups.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "platform/Ui.h"
#include "support/LongestValues.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The tips shown on the screen: windows of their own over the popup.
int ShownTips() {
    int shown = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->windowType() == Qt::ToolTip &&
                 qobject_cast<const QLabel*>(window);
    return shown;
}

// A value wider than any box of text shows at rest: the longest a box of a kind takes, else a
// line of the file's 40 characters of wide letters.
void SetLongValue(FormId form, int field, QWidget* box) {
    QString value = testing_support::LongestKeyedValue(form, field);
    if (value.isEmpty())
        value = QString(40, QLatin1Char('W'));
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(value);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(value);
}

// The scroll bar value that takes the box wholly out of the face's sight along `bar`, if any:
// the box just above the part that shows, else just below it.
std::optional<int> ScrolledAway(const QScrollBar& bar, int from, int to, int view) {
    if (to + 1 <= bar.maximum())
        return to + 1;
    if (from - view >= bar.minimum())
        return from - view;
    return std::nullopt;
}

} // namespace

// Every box of every popup whose face scrolls, showing its value in a tip while it has the
// focus: scrolled out of sight, the box keeps the focus and its tip is gone; scrolled back, the
// tip is back beside it.
TEST(ValueTips, ATipGoesWithItsBoxOutOfSight) {
    platform::ScopedRecordingUi ui;
    int tipped = 0;
    int scrolled = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId form = def->info.id;
        const layout::FormLayout* formLayout = layout::GetFormLayout(form);
        if (!formLayout)
            continue;
        SCOPED_TRACE(def->info.longName);
        RecordTable table = {layout::NewRecord(form)};
        auto popup = CreateRecordPopup(form, nullptr, 0, &table);
        popup->show();
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        auto* scroll = popup->findChild<QScrollArea*>();
        if (!scroll || scroll->verticalScrollBar()->maximum() == 0)
            continue;
        ++scrolled;
        for (const layout::FieldControl& f : formLayout->fields) {
            QWidget* box = popup->FieldWidget(f.field);
            if (!(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) ||
                !box->isVisibleTo(popup.get()))
                continue;
            const std::string where = std::string("\"") + f.caption + "\"";
            popup->OkButton()->setFocus(Qt::OtherFocusReason);
            SetLongValue(form, f.field, box);
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (ShownTips() == 0)
                continue; // shown whole in its box, grown or not
            ASSERT_EQ(ShownTips(), 1) << where;
            const QRect r(box->mapTo(scroll->widget(), QPoint(0, 0)), box->size());
            const QSize view = scroll->viewport()->size();
            QScrollBar* vertical = scroll->verticalScrollBar();
            QScrollBar* horizontal = scroll->horizontalScrollBar();
            const int before[] = {vertical->value(), horizontal->value()};
            if (const auto away = ScrolledAway(*vertical, r.top(), r.bottom(), view.height()))
                vertical->setValue(*away);
            else if (const auto across =
                         ScrolledAway(*horizontal, r.left(), r.right(), view.width()))
                horizontal->setValue(*across);
            else
                continue; // the face cannot take it out of sight
            ++tipped;
            QApplication::processEvents();
            ASSERT_TRUE(box->visibleRegion().isEmpty()) << where << " still shows";
            EXPECT_TRUE(box->hasFocus()) << where;
            EXPECT_EQ(ShownTips(), 0) << where << " scrolled out of sight keeps its tip";
            vertical->setValue(before[0]);
            horizontal->setValue(before[1]);
            QApplication::processEvents();
            EXPECT_EQ(ShownTips(), 1) << where << " scrolled back shows no tip";
        }
        popup->OkButton()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(ShownTips(), 0);
    }
    EXPECT_GT(scrolled, 0);
    EXPECT_GT(tipped, 0);
}
