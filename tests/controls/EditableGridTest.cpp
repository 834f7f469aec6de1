#include "controls/ListCtrl.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setColumnCount(4);
        grid.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D")});
        grid.setRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                grid.setItem(r, c, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        grid.resize(400, 200);
        grid.show();
    }
    QString Cell(int r, int c) const {
        const QTableWidgetItem* item = grid.item(r, c);
        return item ? item->text() : QString();
    }
    gxEditCell* Editor() const { return grid.CurrentEditor(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClick(Editor(), Qt::Key(key), modifiers);
    }

    gxListCtrl grid{QStringLiteral("New")};
};

TEST_F(Grid, DownAndReturnOnTheLastRowAppendARow) {
    ASSERT_NE(grid.EditCell(2, 1), nullptr);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(Cell(3, 0), QStringLiteral("New"));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Item(), 3);
    EXPECT_EQ(Editor()->SubItem(), 1);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(Editor()->Item(), 4);
    EXPECT_EQ(Editor()->SubItem(), 0);
    EXPECT_EQ(Editor()->text(), QStringLiteral("New"));
    Key(Qt::Key_Up);
    EXPECT_EQ(Editor()->Item(), 3);
    EXPECT_EQ(grid.EditCell(9, 0), nullptr); // far past the end: a row is added, no editor
}

TEST_F(Grid, EscapeKeepsTheCellAndLeavingCommitsTheTypedText) {
    grid.EditCell(0, 0);
    Editor()->setText(QStringLiteral("typed"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("r0c0"));
    EXPECT_EQ(Editor(), nullptr);
    QSignalSpy edits(&grid, &gxListCtrl::LabelEdited);
    grid.EditCell(1, 2);
    Editor()->setText(QStringLiteral("kept"));
    grid.EditCell(0, 0); // moving on commits
    EXPECT_EQ(Cell(1, 2), QStringLiteral("kept"));
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0][2].toString(), QStringLiteral("kept"));
}

TEST_F(Grid, TabWrapsAtTheLastColumnWhateverTheColumnCount) {
    grid.EditCell(0, 2);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Editor()->SubItem(), 3);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Editor()->Item(), 1);
    EXPECT_EQ(Editor()->SubItem(), 0);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Editor()->Item(), 0);
    EXPECT_EQ(Editor()->SubItem(), 3);
    grid.EditCell(0, 0);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(Editor(), nullptr); // nothing before the first cell
    EXPECT_EQ(Editor()->SubItem(), 0);
    grid.horizontalHeader()->setMinimumSectionSize(0);
    grid.setColumnWidth(1, 3);
    Key(Qt::Key_Tab); // a hidden column takes no editor
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.EditCell(0, 1), nullptr);
    EXPECT_EQ(grid.EditCell(0, 4), nullptr);
}

TEST_F(Grid, TheEditorOpensOverItsCellAfterScrolling) {
    for (int c = 0; c < 4; ++c)
        grid.setColumnWidth(c, 180);
    grid.horizontalScrollBar()->setValue(0);
    gxEditCell* editor = grid.EditCell(1, 3);
    ASSERT_NE(editor, nullptr);
    const QRect cell = grid.visualRect(grid.model()->index(1, 3));
    EXPECT_TRUE(grid.viewport()->rect().contains(editor->geometry().center()));
    EXPECT_TRUE(cell.contains(editor->geometry().center()));
    EXPECT_EQ(editor->geometry().top(), cell.top());
}

TEST_F(Grid, TypingWidensTheEditorUpToTheGridsEdgeOnly) {
    grid.setColumnWidth(0, 60);
    gxEditCell* editor = grid.EditCell(0, 0);
    const int before = editor->width();
    QTest::keyClicks(editor, QStringLiteral("a rather long text for so narrow a column indeed"));
    EXPECT_GT(editor->width(), before);
    EXPECT_LE(editor->geometry().right(), grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(0), 60);
}

TEST_F(Grid, AClickOpensAnEditorOnlyWithEditLabels) {
    const QPoint centre = grid.visualRect(grid.model()->index(1, 1)).center();
    grid.SetEditLabels(false);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(Editor(), nullptr);
    grid.SetEditLabels(true);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Item(), 1);
    EXPECT_EQ(Editor()->SubItem(), 1);
    int column = -1;
    EXPECT_EQ(grid.HitTestCell(centre, &column), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(grid.HitTestCell(QPoint(5, 190), &column), -1);
}

TEST_F(Grid, EvenRowsAreStripedOnWhite) {
    const QImage image = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect row0 = grid.visualRect(grid.model()->index(0, 3));
    const QRect row1 = grid.visualRect(grid.model()->index(1, 3));
    EXPECT_EQ(QColor(image.pixel(row0.right() - 2, row0.center().y())), gxListCtrl::kStripe);
    EXPECT_EQ(QColor(image.pixel(row1.right() - 2, row1.center().y())), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(5, image.height() - 3)), QColor(Qt::white));
}

TEST(ParseHexText, OnlyWholeHexadecimalTexts) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"1A", true, 0x1A},   {"ff", true, 255},        {"FFFFFFFF", true, -1}, {"0x10", true, 16},
        {"zz", false, 0},     {"12zz", false, 0},       {"", false, 0},         {"-1", false, 0},
        {" 1", false, 0},     {"123456789", false, 0},  {"0x", false, 0},       {"7fffffff", true, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseHexText(QString::fromLatin1(c.text), &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

} // namespace
