#include "formview/FormOptions.h"

#include "formview/CommandIds.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

// A shown, active view with an edit, a read-only edit, a multi-line edit and a button.
class EditCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view's own layout takes the widgets: a second one would be refused, and leak.
        QLayout* layout = m_view.layout();
        ASSERT_NE(layout, nullptr);
        m_edit = new QLineEdit(QStringLiteral("hello world"), &m_view);
        m_readOnly = new QLineEdit(QStringLiteral("fixed text"), &m_view);
        m_readOnly->setReadOnly(true);
        m_multi = new QPlainTextEdit(QStringLiteral("one\ntwo"), &m_view);
        m_combo = new QComboBox(&m_view);
        m_combo->setEditable(true);
        m_combo->addItem(QStringLiteral("ILLINOIS"));
        m_button = new QPushButton(QStringLiteral("Go"), &m_view);
        m_button->setFocusPolicy(Qt::StrongFocus);
        for (QWidget* w : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_readOnly),
                           static_cast<QWidget*>(m_multi), static_cast<QWidget*>(m_combo),
                           static_cast<QWidget*>(m_button)})
            layout->addWidget(w);
        m_view.show();
        m_view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_view));
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
    }

    void Focus(QWidget* widget) {
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    bool Enabled(int id) {
        bool handled = false;
        const bool enabled = m_view.IsCommandEnabled(id, &handled);
        EXPECT_TRUE(handled) << id;
        return enabled;
    }

    CFormPlaceholderView m_view{29};
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_readOnly = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_button = nullptr;
};

TEST_F(EditCommandsTest, EditableFieldCopyCutPasteDelete) {
    Focus(m_edit);
    m_edit->setSelection(0, 5);
    EXPECT_TRUE(Enabled(cmd::kEditCopy));
    EXPECT_TRUE(Enabled(cmd::kEditCut));
    EXPECT_TRUE(Enabled(cmd::kEditPaste));

    EXPECT_TRUE(m_view.OnCommand(cmd::kEditCut));
    EXPECT_EQ(m_edit->text(), QStringLiteral(" world"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));
    // Nothing selected any more: Copy and Cut go grey, Paste stays.
    EXPECT_FALSE(Enabled(cmd::kEditCopy));
    EXPECT_FALSE(Enabled(cmd::kEditCut));

    m_edit->setCursorPosition(6);
    m_view.OnCommand(cmd::kEditPaste);
    EXPECT_EQ(m_edit->text(), QStringLiteral(" worldhello"));

    m_view.OnCommand(cmd::kEditUndo);
    EXPECT_EQ(m_edit->text(), QStringLiteral(" world"));

    // Delete removes the selection only.
    m_edit->setCursorPosition(0);
    m_view.OnCommand(cmd::kEditClear);
    EXPECT_EQ(m_edit->text(), QStringLiteral(" world"));
    m_edit->setSelection(0, 1);
    m_view.OnCommand(cmd::kEditClear);
    EXPECT_EQ(m_edit->text(), QStringLiteral("world"));

    m_edit->setSelection(0, 3);
    m_view.OnCommand(cmd::kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("wor"));
}

TEST_F(EditCommandsTest, ReadOnlyFieldCopiesButNeverChanges) {
    Focus(m_readOnly);
    EXPECT_FALSE(Enabled(cmd::kEditPaste));
    EXPECT_FALSE(Enabled(cmd::kEditCopy));
    m_readOnly->setSelection(0, 5);
    EXPECT_TRUE(Enabled(cmd::kEditCopy));
    EXPECT_FALSE(Enabled(cmd::kEditPaste));

    m_view.OnCommand(cmd::kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("fixed"));
    m_view.OnCommand(cmd::kEditCut);
    m_view.OnCommand(cmd::kEditPaste);
    m_view.OnCommand(cmd::kEditClear);
    EXPECT_EQ(m_readOnly->text(), QStringLiteral("fixed text"));
}

TEST_F(EditCommandsTest, PasteNeedsTextOnTheClipboard) {
    Focus(m_edit);
    QApplication::clipboard()->clear();
    EXPECT_FALSE(Enabled(cmd::kEditPaste));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(Enabled(cmd::kEditPaste));
}

TEST_F(EditCommandsTest, MultiLineField) {
    Focus(m_multi);
    QTextCursor cursor = m_multi->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    m_multi->setTextCursor(cursor);
    EXPECT_TRUE(Enabled(cmd::kEditCopy));
    m_view.OnCommand(cmd::kEditClear);
    EXPECT_EQ(m_multi->toPlainText(), QStringLiteral("two"));
    m_view.OnCommand(cmd::kEditUndo);
    EXPECT_EQ(m_multi->toPlainText(), QStringLiteral("one\ntwo"));
}

TEST_F(EditCommandsTest, EditFieldOfAComboBox) {
    m_combo->setFocus();
    m_combo->lineEdit()->setSelection(0, 3);
    EXPECT_TRUE(Enabled(cmd::kEditCopy));
    m_view.OnCommand(cmd::kEditCut);
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("INOIS"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ILL"));
}

TEST_F(EditCommandsTest, ButtonFocusedDisablesAndIgnores) {
    m_edit->setSelection(0, 5);
    Focus(m_button);
    EXPECT_FALSE(Enabled(cmd::kEditCopy));
    EXPECT_FALSE(Enabled(cmd::kEditCut));
    EXPECT_FALSE(Enabled(cmd::kEditPaste));
    // Undo and Delete stay enabled and do nothing.
    EXPECT_TRUE(Enabled(cmd::kEditUndo));
    EXPECT_TRUE(Enabled(cmd::kEditClear));
    for (int id : {cmd::kEditUndo, cmd::kEditClear, cmd::kEditCut, cmd::kEditPaste, cmd::kEditCopy})
        EXPECT_TRUE(m_view.OnCommand(id));
    EXPECT_EQ(m_edit->text(), QStringLiteral("hello world"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(EditCommandsTest, OtherCommandsAreNotHandled) {
    bool handled = true;
    EXPECT_FALSE(m_view.IsCommandEnabled(cmd::kFileSave, &handled));
    EXPECT_FALSE(handled);
    EXPECT_FALSE(m_view.OnCommand(cmd::kFileSave));
}

} // namespace
