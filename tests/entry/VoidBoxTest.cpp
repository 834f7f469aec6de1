// The VOID box of every form's popup: a record marked void is left out of every output, so its
// popup shows the mark and the filer can clear it or set it with a click.
#include "entry/RecordPopup.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/TableRecords.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the popup on the row, clicks its VOID box once and presses Ok; false where the box is
// not there to click.
bool ClickVoidBox(FormId formId, RecordTable& table, bool shownAsVoid) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    const std::string name = GetFormDefinition(formId).info.longName;
    auto popup = CreateRecordPopup(formId, nullptr, 0, &table);
    if (!popup)
        return false;
    popup->show();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QCheckBox*>(popup->FieldWidget(form.roles.voidMark));
    if (!box)
        return false;
    EXPECT_TRUE(box->isVisibleTo(popup.get())) << name;
    EXPECT_TRUE(box->isEnabled()) << name;
    EXPECT_EQ(box->isChecked(), shownAsVoid) << name;
    // On its square, where the filer clicks.
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = box->rect();
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, square.center());
    EXPECT_NE(box->isChecked(), shownAsVoid) << name << ": the click did not change the box";
    QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
    EXPECT_EQ(popup->result(), QDialog::Accepted) << name;
    return true;
}

} // namespace

TEST(VoidBox, EveryPopupShowsAStoredVoidMarkAndTheFilerClearsAndSetsIt) {
    int forms = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!form || form->roles.voidMark == layout::kNoField)
            continue;
        ++forms;
        const std::string name = def->info.longName;
        // "1" is what the import keeps of a void column's "X".
        RecordTable table{layout::NewRecord(formId)};
        table[0][static_cast<size_t>(form->roles.voidMark)] = "1";
        const auto isVoid = [&] {
            return layout::IsMarkedVoid(form->roles, TableRecords(table, form->FieldCount()), 0);
        };
        ASSERT_TRUE(isVoid()) << name;
        ASSERT_TRUE(ClickVoidBox(formId, table, true)) << name;
        EXPECT_FALSE(isVoid()) << name << ": cleared in the popup, still void";
        ASSERT_TRUE(ClickVoidBox(formId, table, false)) << name;
        EXPECT_TRUE(isVoid()) << name << ": set in the popup, not void";
    }
    EXPECT_GT(forms, 0);
}
