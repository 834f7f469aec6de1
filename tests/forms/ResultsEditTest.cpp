// The Import Results panel shows a long report from its start and lays in the rest when the
// user goes into it; the text it then holds is what a plain text edit given the whole report
// holds.
#include "forms/ResultsEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The end follows each record, the last one included, so a report built here closes with an empty
// line unless more text is added after it.
QString Lines(int count, const QString& end) {
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("Record = %1, Payee name = R%1  Record is missing state.").arg(i) + end;
    return text;
}

// Takes the expected text from Qt itself: a plain text edit hands back its line ends as "\n", so a
// CR LF report can't be compared with its source string directly.
QString AsPlainEdit(const QString& text) {
    QPlainTextEdit plain;
    plain.setPlainText(text);
    return plain.toPlainText();
}

struct Case {
    const char* name;
    QString text;
};

TEST(ResultsEdit, TheWholeReportIsLaidInWhenTheUserGoesIntoThePanel) {
    const Case cases[] = {
        {"CR LF lines", Lines(5000, QStringLiteral("\r\n"))},
        {"LF lines", Lines(5000, QStringLiteral("\n"))},
        {"a lone CR and no last line end",
         Lines(3000, QStringLiteral("\r\n")) + QStringLiteral("JO\rSMITH\r\n") +
             Lines(3000, QStringLiteral("\r\n")) + QStringLiteral("last")},
    };
    const struct {
        const char* name;
        std::function<void(CResultsEdit&)> act;
    } ways[] = {
        {"scroll bar", [](CResultsEdit& e) {
             e.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
         }},
        {"key", [](CResultsEdit& e) { QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier); }},
        {"click", [](CResultsEdit& e) { QTest::mouseClick(e.viewport(), Qt::LeftButton); }},
        {"Text()", [](CResultsEdit& e) { e.Text(); }},
    };
    for (const Case& c : cases) {
        const QString whole = AsPlainEdit(c.text);
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            // A new edit for each of the 12 pairs of text and way, since one that already holds
            // the whole report could not show what the next way does.
            CResultsEdit edit;
            edit.setReadOnly(true);
            edit.resize(600, 300);
            edit.show();
            edit.SetText(c.text);
            EXPECT_FALSE(edit.IsComplete());
            // Read through toPlainText() because Text() lays in the rest, as the last of the ways
            // relies on.
            EXPECT_TRUE(whole.startsWith(edit.toPlainText()));
            EXPECT_LT(edit.toPlainText().size(), whole.size() / 4);
            way.act(edit);
            EXPECT_TRUE(edit.IsComplete());
            // Checked before Text(), which would complete the panel by itself and hide a way that
            // had laid in only part.
            EXPECT_EQ(edit.toPlainText(), whole);
            EXPECT_EQ(edit.Text(), whole);
        }
    }
}

TEST(ResultsEdit, SelectAllAndCopyTakeTheWholeReport) {
    const QString text = Lines(4000, QStringLiteral("\r\n"));
    CResultsEdit edit;
    edit.setReadOnly(true);
    edit.show();
    edit.SetText(text);
    // Nothing has scrolled or clicked the panel yet, so the select-all key alone must bring in the
    // rest before it selects.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QPlainTextEdit plain;
    plain.setPlainText(text);
    plain.selectAll();
    // A selection separates its lines with U+2029 rather than "\n", so it is compared with another
    // edit's selection, while the clipboard is compared with plain text.
    EXPECT_EQ(edit.textCursor().selectedText(), plain.textCursor().selectedText());
    EXPECT_EQ(QApplication::clipboard()->text(), AsPlainEdit(text));
}

TEST(ResultsEdit, AShortTextIsLaidInAtOnceAndAnotherTextReplacesTheRest) {
    CResultsEdit edit;
    edit.SetText(QStringLiteral("No potential import errors."));
    EXPECT_TRUE(edit.IsComplete());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("No potential import errors."));

    edit.SetText(Lines(5000, QStringLiteral("\r\n")));
    // Without a rest still waiting, the replacement below would prove nothing.
    ASSERT_FALSE(edit.IsComplete());
    edit.setPlainText(QStringLiteral("other"));
    EXPECT_TRUE(edit.IsComplete());
    // If the waiting lines outlived the replacement, Text() would add them after "other".
    EXPECT_EQ(edit.Text(), QStringLiteral("other"));
}

} // namespace
