#include "formview/FormOptions.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/ViewData.h"
#include "formview/FunctionsListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

RecordTable MakeTable(int rows, int columns) {
    RecordTable table;
    for (int r = 0; r < rows; ++r) {
        RecordRow row;
        for (int c = 0; c < columns; ++c)
            row.push_back("r" + std::to_string(r) + "c" + std::to_string(c));
        table.push_back(row);
    }
    return table;
}

std::string Text(const CViewData& store, int index) {
    const auto item = store.GetAt(index);
    return item ? item->GetText() : std::string("<none>");
}

TEST(RecordTransfer, ThreeRowsOfThirtyFieldsWriteItems0To91) {
    CViewData store(200);
    const RecordTable table = MakeTable(3, 30);
    int index = 0;
    CFormOptions::StoreRecords(store, index, table, 30);
    EXPECT_EQ(index, 92);
    EXPECT_EQ(Text(store, 0), "3");
    EXPECT_EQ(Text(store, 1), "30");
    EXPECT_EQ(Text(store, 2), "r0c0");
    EXPECT_EQ(Text(store, 32), "r1c0");
    EXPECT_EQ(Text(store, 91), "r2c29");
    EXPECT_EQ(Text(store, 92), "");

    RecordTable loaded = MakeTable(7, 2); // replaced, not appended to
    index = 0;
    CFormOptions::LoadRecords(store, index, loaded, 30);
    EXPECT_EQ(index, 92);
    EXPECT_EQ(loaded, table);
}

TEST(RecordTransfer, StoringFewerRowsLeavesOldItemsButLoadsTheNewCount) {
    CViewData store(400);
    int index = 0;
    CFormOptions::StoreRecords(store, index, MakeTable(5, 30), 30);
    index = 0;
    CFormOptions::StoreRecords(store, index, MakeTable(3, 30), 30);
    EXPECT_EQ(index, 92);
    EXPECT_EQ(Text(store, 92), "r3c0"); // untouched, bounded by the count
    RecordTable loaded;
    index = 0;
    CFormOptions::LoadRecords(store, index, loaded, 30);
    EXPECT_EQ(loaded, MakeTable(3, 30));
}

TEST(RecordTransfer, EdgesOfTheStore) {
    // Counts that are not numbers read as 0.
    CViewData store(10);
    store.GetAt(0)->SetText("x");
    store.GetAt(1)->SetText("4");
    RecordTable table = MakeTable(1, 1);
    int index = 0;
    CFormOptions::LoadRecords(store, index, table, 30);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(index, 2);

    // Writing past the end writes nothing there but still advances the index; the tags,
    // checks and selections of the items are left alone.
    store.GetAt(3)->SetCheck(1);
    store.GetAt(3)->SetSelection(4);
    index = 0;
    CFormOptions::StoreRecords(store, index, MakeTable(2, 5), 5);
    EXPECT_EQ(index, 12);
    EXPECT_EQ(Text(store, 9), "r1c2");
    EXPECT_EQ(store.GetAt(3)->GetCheck(), 1);
    EXPECT_EQ(store.GetAt(3)->GetSelection(), 4);

    // Reading a row that runs past the end gives empty cells.
    CViewData small(5);
    small.GetAt(0)->SetText("1");
    small.GetAt(1)->SetText("4");
    small.GetAt(2)->SetText("a");
    index = 0;
    CFormOptions::LoadRecords(small, index, table, 30);
    EXPECT_EQ(table, (RecordTable{{"a", "", "", ""}}));
    EXPECT_EQ(index, 6);
}

TEST(RecordTransfer, ViewLoadsAndStoresThroughTheDocument) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    CViewData& store = *doc.GetViewData(FormId::F1099NEC);
    int index = 0;
    CFormOptions::StoreRecords(store, index, MakeTable(5, 30), 30);
    {
        CFormPlaceholderView view(29);
        index = 0;
        CFormOptions::StoreRecords(store, index, MakeTable(3, 30), 30);
        view.OnUpdate(0);
        EXPECT_EQ(view.GetRecords(), MakeTable(3, 30));
        store.Attach(GetFormCellCapacity(FormId::F1099NEC));
        view.OnUpdate(kHintStoreTables);
        CViewData expected(100);
        index = 0;
        StoreRecordTable(expected, index, MakeTable(3, 30), 30);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(Text(store, i), Text(expected, i)) << i;
        RecordTable loaded;
        index = 0;
        CFormOptions::LoadRecords(store, index, loaded, 30);
        EXPECT_EQ(loaded, MakeTable(3, 30));
        EXPECT_EQ(index, 92);
    }
    EXPECT_EQ(CFormOptions::GetViewData(29), nullptr);
    EXPECT_EQ(CFormOptions::GetViewData(FormId::F1099NEC), &store);
    SetCurrentDocument(nullptr);
    EXPECT_EQ(CFormOptions::GetViewData(FormId::F1099NEC), nullptr);
}

TEST(RecordTransfer, PlainListRoundTrip) {
    QTableWidget list;
    SetListColumns(&list, QStringLiteral("A,10;B,10;C,10"));
    AppendListRow(&list, 3, {"a1", "b1", "c1"});
    AppendListRow(&list, 3, {"a2", "b2", "c2"});
    CViewData store(20);
    int index = 0;
    CFormOptions::StoreListControl(store, index, &list, 3);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(Text(store, 0), "2");
    EXPECT_EQ(Text(store, 7), "c2");

    QTableWidget other;
    SetListColumns(&other, QStringLiteral("A,10;B,10;C,10"));
    AppendListRow(&other, 3, {"old", "", ""});
    index = 0;
    CFormOptions::LoadListControl(store, index, &other);
    EXPECT_EQ(index, 8);
    ASSERT_EQ(other.rowCount(), 2);
    EXPECT_EQ(GetListItemText(&other, 1, 2), QStringLiteral("c2"));
    EXPECT_EQ(GetListItemText(&other, 0, 0), QStringLiteral("a1"));
}

TEST(Form1096Transfer, ControlsToItemsAndBack) {
    CViewData store(50);
    QLineEdit edit;
    QCheckBox box;
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("ALABAMA"), QStringLiteral("ALASKA")});

    edit.setText(QStringLiteral("ACME CORP"));
    box.setChecked(true);
    combo.setCurrentIndex(1);
    int index = 0;
    CFormOptions::StoreEditText(store, index, &edit);
    CFormOptions::StoreCheckBox(store, index, &box);
    CFormOptions::StoreComboBox(store, index, &combo);
    box.setChecked(false);
    CFormOptions::StoreCheckBox(store, index, &box);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Text(store, 0), "ACME CORP");
    EXPECT_EQ(store.GetAt(1)->GetCheck(), 1);
    EXPECT_EQ(Text(store, 1), "1");
    EXPECT_EQ(store.GetAt(2)->GetSelection(), 1);
    EXPECT_EQ(Text(store, 2), "ALASKA");
    EXPECT_EQ(store.GetAt(3)->GetCheck(), 0);
    EXPECT_EQ(Text(store, 3), "0");

    edit.clear();
    box.setChecked(false);
    combo.setCurrentIndex(0);
    index = 0;
    CFormOptions::LoadEditText(store, index, &edit);
    CFormOptions::LoadCheckBox(store, index, &box);
    CFormOptions::LoadComboBox(store, index, &combo);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(edit.text(), QStringLiteral("ACME CORP"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("ALASKA"));

    // A first entry shown without text (no state chosen yet) comes back the same way.
    combo.setCurrentIndex(0);
    combo.setEditText(QString());
    index = 2;
    CFormOptions::StoreComboBox(store, index, &combo);
    combo.setCurrentIndex(1);
    index = 2;
    CFormOptions::LoadComboBox(store, index, &combo);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.currentText(), QString());
}

TEST(Form1096Transfer, MissingItemsAndControlsStillAdvance) {
    CViewData store(2);
    QLineEdit edit(QStringLiteral("keep"));
    QCheckBox box;
    box.setChecked(true);
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("ALABAMA"), QStringLiteral("ALASKA")});
    combo.setCurrentIndex(1);

    int index = 5;
    CFormOptions::StoreEditText(store, index, &edit);
    CFormOptions::StoreCheckBox(store, index, nullptr);
    CFormOptions::StoreComboBox(store, index, &combo);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(store.GetAt(5), nullptr);

    // Missing items read as empty text, unchecked and the first entry.
    index = 5;
    CFormOptions::LoadEditText(store, index, &edit);
    CFormOptions::LoadCheckBox(store, index, &box);
    CFormOptions::LoadComboBox(store, index, &combo);
    CFormOptions::LoadEditText(store, index, nullptr);
    EXPECT_EQ(index, 9);
    EXPECT_EQ(edit.text(), QString());
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.currentText(), QString());
}

TEST(RowBuilders, AppendTexts) {
    RecordRow row;
    CFormOptions::AppendText(row, "Name");
    CFormOptions::AppendInt(row, -1);
    CFormOptions::AppendIntValue(row, 42);
    for (const char* flag : {"Yes", "yes", "YES", "X", "x", "no", "1", ""})
        CFormOptions::AppendYesFlag(row, flag);
    for (const char* state : {"AL", " IL ", "il", "ZZ", ""})
        CFormOptions::AppendStateIndex(row, state);
    EXPECT_EQ(row, (RecordRow{"Name", "-1", "42", "1", "1", "1", "X", "X", "NO", "1", "", "0", "16",
                              "-2", "-2", "-2"}));
}

TEST(RowBuilders, AppendControls) {
    RecordRow row;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("two\nlines"));
    QCheckBox box;
    box.setChecked(true);
    QComboBox combo;
    CFormOptions::AppendControlText(row, &edit);
    CFormOptions::AppendCheckState(row, &box);
    CFormOptions::AppendComboSelection(row, &combo);
    EXPECT_EQ(row, (RecordRow{"two\r\nlines", "1", "-1"}));
}

TEST(FormOptions, EverySecondCharacter) {
    EXPECT_EQ(CFormOptions::EverySecondCharacter("1100"), "10");
    EXPECT_EQ(CFormOptions::EverySecondCharacter("10110"), "110");
    EXPECT_EQ(CFormOptions::EverySecondCharacter(""), "");
}

TEST(FormOptions, StatusButtonTakesOnlyTheExactStatus) {
    CFormPlaceholderView view(29);
    QPushButton button(QStringLiteral("Old"));
    view.SetStatusButton(&button, QStringLiteral("Complete"), QStringLiteral("New"));
    EXPECT_EQ(button.text(), QStringLiteral("Old"));
    EXPECT_EQ(button.toolTip(), QString());
    view.SetStatusButton(&button, QStringLiteral("complete"), QStringLiteral("New"));
    EXPECT_EQ(button.text(), QStringLiteral("New"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Complete"));
    view.SetStatusButton(&button, QStringLiteral("incomplete"), QStringLiteral("Again"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Incomplete"));
    EXPECT_EQ(button.text(), QStringLiteral("Again"));
}

TEST(FormOptions, RecordButtonsGetTheirTips) {
    CFormPlaceholderView view(29);
    std::array<QPushButton, 11> buttons;
    std::array<QPushButton*, 11> pointers{};
    for (size_t i = 0; i < buttons.size(); ++i)
        pointers[i] = &buttons[i];
    view.StyleRecordButtons(pointers);
    EXPECT_EQ(buttons[0].toolTip(), QStringLiteral("Add"));
    EXPECT_EQ(buttons[7].toolTip(), QStringLiteral("Payer Totals"));
    EXPECT_EQ(buttons[9].toolTip(), QStringLiteral("Potential Errors"));
    EXPECT_FALSE(buttons[9].isEnabled());
    EXPECT_EQ(buttons[10].toolTip(), QStringLiteral("FIRE"));
    EXPECT_TRUE(buttons[10].isEnabled());
}

} // namespace
