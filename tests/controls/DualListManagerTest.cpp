#include "controls/DualListManager.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

enum { kAvailable = 1008, kAdd, kAddAll, kRemove, kRemoveAll, kChosen, kUp, kDown };

class DualList : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&dialog);
        available = AddList(layout, kAvailable);
        chosen = AddList(layout, kChosen);
        for (const int id : {kAdd, kAddAll, kRemove, kRemoveAll, kUp, kDown}) {
            auto* button = new QPushButton(QString::number(id), &dialog);
            button->setProperty("controlId", id);
            layout->addWidget(button);
            buttons[id] = button;
        }
        layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    }
    QListWidget* AddList(QVBoxLayout* layout, int id) {
        auto* list = new QListWidget(&dialog);
        list->setProperty("controlId", id);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        layout->addWidget(list);
        return list;
    }
    void Init() {
        manager.InitializeControls(&dialog, kAvailable, kChosen, kAdd, kAddAll, kRemove,
                                   kRemoveAll, kUp, kDown);
    }
    static QStringList Texts(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static QStringList Selected(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                texts << list->item(i)->text();
        return texts;
    }
    static void Select(QListWidget* list, std::initializer_list<int> rows) {
        list->clearSelection();
        for (const int row : rows)
            list->item(row)->setSelected(true);
    }
    // Enabled buttons in the order add, add all, remove, remove all, up, down.
    QString States() const {
        QString s;
        for (const int id : {kAdd, kAddAll, kRemove, kRemoveAll, kUp, kDown})
            s += buttons.at(id)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    QDialog dialog;
    QListWidget* available = nullptr;
    QListWidget* chosen = nullptr;
    std::map<int, QPushButton*> buttons;
    CDualListManager manager;
};

TEST_F(DualList, DoubleClicksMoveAnEntryAcrossAndButtonsFollow) {
    for (long id = 0; id < 4; ++id)
        manager.AddItemToAvailableList(QString(QChar(char16_t(u'A' + id))), id);
    Init();
    EXPECT_EQ(Selected(available), QStringList{QStringLiteral("A")});
    EXPECT_EQ(States(), QStringLiteral("110000"));

    Select(available, {1});
    emit available->itemDoubleClicked(available->item(1));
    EXPECT_EQ(Texts(available), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(Texts(chosen), QStringList{QStringLiteral("B")});
    EXPECT_EQ(Selected(chosen), QStringList{QStringLiteral("B")});
    EXPECT_EQ(Selected(available), QStringList{QStringLiteral("C")}); // the row the entry left
    EXPECT_EQ(States(), QStringLiteral("111100"));                 // one chosen: no moving

    emit chosen->itemDoubleClicked(chosen->item(0));
    EXPECT_TRUE(Texts(chosen).isEmpty());
    EXPECT_EQ(Texts(available).last(), QStringLiteral("B"));
    EXPECT_EQ(States(), QStringLiteral("110000"));
    EXPECT_FALSE(manager.ProcessCommand(4242, CDualListManager::kClicked));
    EXPECT_FALSE(manager.ProcessCommand(kAvailable, 7));
}

TEST_F(DualList, MoveButtonsFollowTheChosenSelection) {
    for (long id = 0; id < 4; ++id)
        manager.AddItemToChosenList(QString(QChar(char16_t(u'A' + id))), id);
    Init();
    Select(chosen, {0});
    EXPECT_EQ(States(), QStringLiteral("001101"));
    Select(chosen, {3});
    EXPECT_EQ(States(), QStringLiteral("001110"));
    Select(chosen, {0, 1, 2, 3});
    EXPECT_EQ(States(), QStringLiteral("001100"));
    Select(chosen, {0, 2});
    EXPECT_EQ(States(), QStringLiteral("001111"));
}

// A block touching the top stays; the selected entries below the first gap move up.
TEST_F(DualList, MovingABlockAtTheTopMovesOnlyTheEntriesBelowTheGap) {
    for (long id = 0; id < 5; ++id)
        manager.AddItemToChosenList(QString(QChar(char16_t(u'A' + id))), id);
    Init();
    Select(chosen, {0, 1, 3});
    QTest::mouseClick(buttons[kUp], Qt::LeftButton);
    EXPECT_EQ(Texts(chosen), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                                          QStringLiteral("C"), QStringLiteral("E")}));
    EXPECT_EQ(Selected(chosen), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    Select(chosen, {3, 4});
    QTest::mouseClick(buttons[kDown], Qt::LeftButton);
    EXPECT_EQ(Texts(chosen).mid(3), (QStringList{QStringLiteral("C"), QStringLiteral("E")}));
    Select(chosen, {2});
    QTest::mouseClick(buttons[kDown], Qt::LeftButton);
    EXPECT_EQ(Texts(chosen), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                          QStringLiteral("D"), QStringLiteral("E")}));
    EXPECT_EQ(manager.ChosenIds(), (QList<long>{0, 1, 2, 3, 4}));
}

TEST_F(DualList, AddingTheLastEntriesEmptiesTheSourceAndMovesTheFocusOn) {
    manager.AddItemToAvailableList(QStringLiteral("X"), 1);
    manager.AddItemToAvailableList(QStringLiteral("Y"), 2);
    Init();
    dialog.show();
    dialog.activateWindow();
    const bool active = QTest::qWaitForWindowActive(&dialog);
    buttons[kAddAll]->setFocus();
    QTest::mouseClick(buttons[kAddAll], Qt::LeftButton);
    EXPECT_EQ(available->count(), 0);
    EXPECT_EQ(Texts(chosen), (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    EXPECT_EQ(Selected(chosen), QStringList{QStringLiteral("X")});
    EXPECT_EQ(States().left(4), QStringLiteral("0011"));
    if (active) {
        EXPECT_FALSE(buttons[kAddAll]->hasFocus());
    }
    QTest::mouseClick(buttons[kRemoveAll], Qt::LeftButton);
    EXPECT_EQ(chosen->count(), 0);
    EXPECT_EQ(States(), QStringLiteral("110000"));
}

TEST_F(DualList, ReselectingByTextPicksTheFirstEntryOfThatText) {
    manager.AddItemToAvailableList(QStringLiteral("Same"), 1);
    manager.AddItemToChosenList(QStringLiteral("Same"), 2);
    manager.AddItemToChosenList(QStringLiteral("Other"), 3);
    Init();
    Select(available, {0});
    QTest::mouseClick(buttons[kAdd], Qt::LeftButton);
    EXPECT_EQ(Texts(chosen), (QStringList{QStringLiteral("Same"), QStringLiteral("Other"), QStringLiteral("Same")}));
    EXPECT_TRUE(chosen->item(0)->isSelected());
    EXPECT_FALSE(chosen->item(2)->isSelected());
}

} // namespace
