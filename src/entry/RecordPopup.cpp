#include "entry/RecordPopup.h"

#include "controls/HotEdit.h"
#include "controls/PictureControl.h"
#include "controls/PicturePanel.h"
#include "controls/ShortChoiceList.h"
#include "dialogkit/EditBoxControls.h"
#include "dialogkit/HeldText.h"
#include "dialogkit/HeldTextBoxes.h"
#include "document/FilerValues.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/TinRule.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "fire/FireFormFields.h"
#include "fire/FireFormat.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/face/FaceList.h"
#include "formdefs/FormPicture.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QAbstractUndoItem>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using Kind = layout::ControlKind;
using layout::FieldControl;

namespace {

constexpr const char* kNotADate =
    "is not a date. Type a date the calendar has as month/day/year, such as 10/18/2025.";
constexpr const char* kNotATin =
    "is not a TIN: a TIN holds digits only. Type its nine digits, with or without hyphens, such "
    "as 12-3456789.";

// Why the file cannot take a value typed into such a box, as the refusal ends; empty where it
// can. A year is judged by the payment year the file will most likely have.
std::string RefusalText(const FireFieldSpec& def, const std::string& typed, int paymentYear) {
    switch (RefuseFireFormField(def, typed, paymentYear)) {
    case FireFieldRefusal::None:
        break;
    case FireFieldRefusal::NotACount:
        return "is not a count. Type a whole number of zero or more, such as 3.";
    case FireFieldRefusal::NotShares:
        return "is not a number of shares. Type a number of zero or more with digits and at "
               "most one point, such as 100.";
    case FireFieldRefusal::TooManyDigits:
        return "is too large: the electronic file has room for " +
               std::to_string(def.last - def.first + 1) + " digits.";
    case FireFieldRefusal::NotMonths:
        return "is not a number of months. Type a whole number from 1 to 12, such as 3.";
    case FireFieldRefusal::NotAYear:
        return "is not a year " + FireYearsText(def, paymentYear) +
               ". Type the year with four digits, such as " +
               std::to_string(FireYearsOf(def, paymentYear).last) + ".";
    case FireFieldRefusal::NotAChoice:
        return "is not a code of this box. Type " +
               std::string(def.eachCode ? "any of " : "one of ") + FireCodesText(def) +
               (def.eachCode ? ", each at most once." : ".");
    case FireFieldRefusal::NotDigits:
        return "is not a code of this box. Type a code of " +
               std::to_string(def.last - def.first + 1) + " digits.";
    }
    return std::string();
}

} // namespace

struct CRecordPopup::Field {
    const FieldControl* def = nullptr;
    unsigned style = 0; // the edit's EditStyle flags as the popup makes it
    QWidget* widget = nullptr;
    // What the cell held and what its control showed after loading: an edit left as it was
    // gives its cell back byte for byte.
    std::string loadedCell;
    QString loadedText;
    int loadedChoice = -1; // a check box's state (0 or 1), a list's index
    bool hidden = false;
    bool nameLines = false;   // a party's name: two lines, a third refused
    bool streetLines = false; // a party's street: two lines, a third refused
    bool amount = false; // OK refuses a text that does not read as an amount
    bool date = false;   // or as a date
    bool tin = false;    // or holds other characters than the digits of a TIN
    // or, where the electronic file takes the box's value whole or not at all (a count, a number
    // of shares or months, a choice of codes), one it would file as a zero or a blank
    const FireFieldSpec* filed = nullptr;
    // The longest value the box takes (an amount, a TIN, a ZIP+4, a percentage, a date, a
    // count): it shows whole once left.
    QString longest;
};

namespace {

const layout::FormLayout& LayoutOrDie(FormId formId) {
    const layout::FormLayout* form = layout::GetFormLayout(formId);
    Q_ASSERT_X(form, "CRecordPopup", "form without a record layout");
    return *form;
}

QString CellToText(const std::string& cell, bool multiLine) {
    QString text = platform::FromWin1252(cell);
    // A line ends with CR LF, or with a CR alone where the import made lines of a "|".
    if (multiLine)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text;
}

std::string TextToCell(QString text, bool multiLine) {
    // A letter typed as a base letter and its marks is the code page's one letter.
    text = text.normalized(QString::NormalizationForm_C);
    if (multiLine)
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return platform::ToWin1252(text);
}

// Marks a box of lines whose box of the face has room for one: it shows its lines one after
// the other, a join (" ∕ ") between them, as the record list shows a name of two lines;
// Shift+Enter there starts a line the same way.
constexpr const char* kJoinsLines = "pwJoinsLines";
// The join is a division slash, which looks as a "/" does but no stored text holds (a record is
// single-byte): a "/" the filer types stays a "/". The box's own joins carry kOwnJoin in their
// format, so a division slash the filer types or pastes is a character as any other, which Ok
// refuses as the document cannot hold it.
constexpr QChar kJoinMark(0x2215);
constexpr int kOwnJoin = QTextFormat::UserProperty + 1;
// Where a box's own join stood in a text read from it: a paragraph separator, which no plain
// text of a box holds (a paragraph is a "\n" there).
constexpr QChar kJoinRead(QChar::ParagraphSeparator);
// How a message quotes a text's lines: as the record list shows them.
const QString kShownJoin = QStringLiteral(" / ");

// A character format with or without the mark of a box's own join.
QTextCharFormat JoinFormat(QTextCharFormat format, bool join) {
    if (join)
        format.setProperty(kOwnJoin, true);
    else
        format.clearProperty(kOwnJoin);
    return format;
}

// Puts a text in place of a box's selection as a box that joins its lines shows it: each line
// break a join of the box's own, every other character as it is.
void InsertJoined(QTextCursor& cursor, const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    const QTextCharFormat plain = JoinFormat(cursor.charFormat(), false);
    const QTextCharFormat join = JoinFormat(plain, true);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QStringList lines = text.split(kBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertText(QStringLiteral(" "), plain);
            cursor.insertText(QString(kJoinMark), join);
            cursor.insertText(QStringLiteral(" "), plain);
        }
        cursor.insertText(lines[i], plain);
    }
    cursor.endEditBlock();
}

// `text`, the characters of a box's document from `from` on one for one, with the box's own
// joins as kJoinRead.
QString OwnJoinsRead(const QTextDocument& document, QString text, int from) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().boolProperty(kOwnJoin))
                continue;
            for (int at = fragment.position() - from;
                 at < fragment.position() + fragment.length() - from; ++at)
                if (at >= 0 && at < text.size() && text[at] == kJoinMark)
                    text[at] = kJoinRead;
        }
    return text;
}

// The lines of a text read from a box that joins its lines; a join whose blank was deleted
// still starts a line.
QString BrokenAtJoins(QString text) {
    static const QRegularExpression kJoin(QStringLiteral(" ?\\x{2029} ?"));
    return text.replace(kJoin, QStringLiteral("\n"));
}

// The lines a box of lines holds, one to a paragraph.
QString LinesOf(const QPlainTextEdit& edit) {
    const QString text = edit.toPlainText();
    return edit.property(kJoinsLines).toBool()
               ? BrokenAtJoins(OwnJoinsRead(*edit.document(), text, 0))
               : text;
}

// Shows lines in a box of lines, joined where it joins them.
void ShowLines(QPlainTextEdit& edit, const QString& lines) {
    if (!edit.property(kJoinsLines).toBool()) {
        edit.setPlainText(lines);
        return;
    }
    edit.setPlainText(QString());
    QTextCursor cursor(edit.document());
    InsertJoined(cursor, lines);
    edit.document()->clearUndoRedoStacks();
    edit.setTextCursor(QTextCursor(edit.document()));
}

// A part of an undo step that changes nothing.
class CNoChange final : public QAbstractUndoItem {
public:
    void undo() override {}
    void redo() override {}
};

// A box of lines. One that joins its lines takes a pasted text's lines as joins, and gives the
// lines of what is copied from it as lines; what the filer types there, by keys or an input
// method, is his own, never a join.
class CLinesEdit final : public CHotMultiEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Undo and redo give back what was, a join of the box's own too.
        if (!JoinsLines() || event->matches(QKeySequence::Undo) ||
            event->matches(QKeySequence::Redo)) {
            CHotMultiEdit::keyPressEvent(event);
            return;
        }
        // A key's text takes the format of the character before the caret. Where that is a
        // join's, the key and the format taken back from its text are one step of the undo;
        // elsewhere keys typed one after another stay one step, as in any box.
        const bool besideJoin = textCursor().charFormat().boolProperty(kOwnJoin);
        // Undo puts the caret back where the cursor that began its step stood: the caret's.
        QTextCursor step = textCursor();
        if (besideJoin)
            step.beginEditBlock();
        m_before = OwnJoinsText();
        m_typing = true;
        CHotMultiEdit::keyPressEvent(event);
        m_typing = false;
        const bool disowned = DisownTyped();
        if (besideJoin)
            EndStep(step, disowned);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!JoinsLines()) {
            CHotMultiEdit::inputMethodEvent(event);
            return;
        }
        // A commit is one step of the undo, and what it puts in may go beside a join anywhere.
        QTextCursor step = textCursor();
        step.beginEditBlock();
        m_before = OwnJoinsText();
        CHotMultiEdit::inputMethodEvent(event);
        EndStep(step, DisownTyped());
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!JoinsLines() || !source->hasText()) {
            CHotMultiEdit::insertFromMimeData(source);
            return;
        }
        // Its joins are the box's own, pasted by a key or not.
        QTextCursor cursor = textCursor();
        InsertJoined(cursor, source->text());
        setTextCursor(cursor);
        if (m_typing)
            m_before = OwnJoinsText();
        ensureCursorVisible();
    }
    QMimeData* createMimeDataFromSelection() const override {
        if (!JoinsLines())
            return CHotMultiEdit::createMimeDataFromSelection();
        // Plain text alone: the base's data writes its text and its HTML afresh from the
        // document, joins and all, when the clipboard or a drop reads them.
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        data->setText(BrokenAtJoins(OwnJoinsRead(
            *document(),
            cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
            cursor.selectionStart())));
        return data;
    }

private:
    bool JoinsLines() const { return property(kJoinsLines).toBool(); }
    QString OwnJoinsText() const { return OwnJoinsRead(*document(), toPlainText(), 0); }

    // What was typed is the filer's: a character typed just after a join takes the join's
    // format, and a division slash typed there would pass for a join. What was typed is told by
    // the text itself, before and after: an input method's commit reports its whole paragraph
    // as changed. The caller makes this one step of the undo with what was typed. True where a
    // join's format was taken back.
    bool DisownTyped() {
        const QString before = std::exchange(m_before, QString());
        const QString after = OwnJoinsText();
        const qsizetype most = std::min(before.size(), after.size());
        qsizetype head = 0;
        while (head < most && before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        bool disowned = false;
        for (qsizetype at = head; at < after.size() - tail; ++at) {
            QTextCursor typed(document());
            typed.setPosition(static_cast<int>(at));
            typed.setPosition(static_cast<int>(at) + 1, QTextCursor::KeepAnchor);
            if (typed.charFormat().boolProperty(kOwnJoin)) {
                typed.setCharFormat(JoinFormat(typed.charFormat(), false));
                disowned = true;
            }
        }
        return disowned;
    }

    // Ends the undo step begun for a key or a commit. Redo puts the caret after what the step
    // put in, and once more past a format taken back from it; a last part that changes nothing
    // leaves it just after the text, as in any box.
    void EndStep(QTextCursor& step, bool disowned) {
        if (disowned)
            document()->appendUndoItem(new CNoChange);
        step.endEditBlock();
    }

    bool m_typing = false;
    QString m_before; // the text before a key or an input method, its own joins as kJoinRead
};

QWidget* MakeEdit(unsigned style) {
    if (style & layout::kMultiLine) {
        auto* edit = new CLinesEdit;
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy((style & layout::kVScroll) ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    }
    auto* edit = new CHotEdit;
    if (style & layout::kRightAligned)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (style & layout::kCentred)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (style & layout::kUpperCase) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        });
    }
    return edit;
}

QWidget* MakeControl(const FieldControl& def, unsigned style) {
    switch (def.kind) {
    case Kind::CheckBox:
        return new QCheckBox;
    case Kind::Edit:
        return MakeEdit(style);
    case Kind::StateCombo:
    case Kind::TinTypeCombo:
    case Kind::ListCombo: {
        // A pick-only list: a typed entry could not be stored, so none can be typed. A state's
        // may show its abbreviation.
        QComboBox* combo =
            def.kind == Kind::StateCombo ? new CShortChoiceList : new QComboBox;
        combo->setEditable(false);
        if (def.kind == Kind::StateCombo)
            FillStateCombo(combo);
        const auto items = def.kind == Kind::TinTypeCombo ? layout::TinTypeNames() : def.entries;
        for (const char* item : items)
            combo->addItem(QString::fromUtf8(item));
        return combo;
    }
    case Kind::None:
        break;
    }
    return nullptr;
}

// The longest amount a box takes: twelve digits with the cents, as the electronic file holds it.
constexpr const char* kLongestAmount = "9999999999.99";
// A TIN as typed with its hyphens, a ZIP+4, a percentage with its two decimals, and a date as
// typed (mm/dd/yyyy).
constexpr const char* kLongestTin = "412-34-5678";
constexpr const char* kLongestZip = "60601-1234";
constexpr const char* kLongestPercentage = "100.00";
constexpr const char* kLongestDate = "12/31/2025";

// The longest value a field takes where one cut at either end reads as another value: an
// amount, a TIN, a ZIP+4, a percentage, a date, or a count as many digits long as the
// electronic file holds it; empty for any other field.
QString LongestValue(FormId form, int field) {
    if (layout::HoldsAmount(form, field))
        return QString::fromLatin1(kLongestAmount);
    if (layout::HoldsTin(form, field))
        return QString::fromLatin1(kLongestTin);
    if (layout::HoldsZip(form, field))
        return QString::fromLatin1(kLongestZip);
    if (layout::HoldsPercentage(form, field))
        return QString::fromLatin1(kLongestPercentage);
    if (layout::HoldsDate(form, field))
        return QString::fromLatin1(kLongestDate);
    return QString(layout::CountDigits(form, field), QLatin1Char('9'));
}

// The characters of a name or address line of the electronic file, the longest text a box
// takes.
constexpr int kLongestText = 40;

// Smaller text is not read reliably.
constexpr int kSmallestText = 9;

// The lines a box of lines holds; a soft break (Shift+Enter) starts a line as a paragraph does.
int LineCount(const QPlainTextEdit& edit) {
    return static_cast<int>(LinesOf(edit).count(QLatin1Char('\n'))) + 1;
}

// The lines a box of lines would hold once a key starts a line in it: one more, less the line
// breaks of the selection it replaces.
int LinesAfterBreak(const QPlainTextEdit& edit) {
    const QTextCursor cursor = edit.textCursor();
    QString selected = cursor.selectedText();
    if (edit.property(kJoinsLines).toBool())
        selected = OwnJoinsRead(*edit.document(), selected, cursor.selectionStart());
    const auto breaks = selected.count(QChar::ParagraphSeparator) +
                        selected.count(QChar::LineSeparator) + selected.count(QLatin1Char('\n'));
    return LineCount(edit) - static_cast<int>(breaks) + 1;
}

// The lines a box of lines would hold once a key starts a line at its cursor, as a message
// quotes them.
QString ShownAfterBreak(const QPlainTextEdit& edit) {
    const QTextCursor cursor = edit.textCursor();
    const bool joins = edit.property(kJoinsLines).toBool();
    QString text = edit.toPlainText();
    if (joins)
        text = OwnJoinsRead(*edit.document(), text, 0);
    text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                 QStringLiteral("\n"));
    if (joins)
        text = BrokenAtJoins(text);
    return text.replace(QLatin1Char('\n'), kShownJoin);
}

// Marks an edit sized for its longest value: no other box takes room from it.
constexpr const char* kSizedForValue = "pwSizedForValue";

// Where a line edit draws its text: inside its frame and its text margins.
QRect TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    return edit.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
        .marginsRemoved(edit.textMargins());
}

// The width a line edit needs to show a text with the cursor and given overhangs left and right:
// besides those, the edit's own two pixels a side, its text margins and its frame.
int WidthFor(const QLineEdit& edit, const QString& text, int left, int right) {
    constexpr int kOwnMargin = 2;
    return edit.width() - TextRoom(edit).width() + 2 * kOwnMargin +
           QFontMetrics(edit.font()).horizontalAdvance(text) + 1 + std::max(0, -left) +
           std::max(0, -right);
}

// The width a line edit needs to show a text whole: its first and last glyphs' overhangs.
int WidthToShow(const QLineEdit& edit, const QString& text) {
    if (text.isEmpty())
        return WidthFor(edit, text, 0, 0);
    const QFontMetrics metrics(edit.font());
    return WidthFor(edit, text, metrics.leftBearing(text.front()),
                    metrics.rightBearing(text.back()));
}

// The width a line edit is grown to where its box of the face has room: a text with room for
// the font's widest overhangs, so that another value as long shows whole too.
int WidthWanted(const QLineEdit& edit, const QString& text) {
    const QFontMetrics metrics(edit.font());
    return WidthFor(edit, text, metrics.minLeftBearing(), metrics.minRightBearing());
}

// The height a line edit needs to show its line whole in a font: its frame and margins, and
// the font from the top of its capitals to the bottom of its descenders.
int LineHeightFor(const QLineEdit& edit, const QFont& font) {
    const int ink = QFontMetrics(font).tightBoundingRect(QStringLiteral("Xgjy")).height();
    return edit.height() - TextRoom(edit).height() + ink;
}

// The inside of a control's box of the face in the panel's pixels, clear of its rules; empty
// for a control on no box.
QRect InsideOfBox(const CPicturePanel& panel, const QWidget* control) {
    const FaceCaption caption = panel.CaptionOf(control);
    if (!caption.inBox)
        return {};
    const FormPicture& picture = panel.PictureData();
    const PicturePoint a = FaceInchesToPicture(picture, caption.box.top, caption.box.left);
    const PicturePoint b = FaceInchesToPicture(picture, caption.box.bottom, caption.box.right);
    // A rule is inked a pixel or two either side of its line.
    constexpr int kRule = 2;
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y))
        .toRect()
        .translated(panel.Picture()->pos())
        .adjusted(kRule, kRule, -kRule, -kRule);
}

// The face the controls lie on: where its texts are inked, the shown controls that may be moved
// or sized, and the shown check boxes, which stay on their squares.
struct Placed {
    CPicturePanel& panel;
    std::vector<QRect> texts;
    std::vector<QWidget*> controls;
    std::vector<QWidget*> checkBoxes;
};

// True when a rectangle covers none of the face's texts and no other control, a check box's
// square included.
bool IsClear(const Placed& placed, const QRect& r, const std::vector<const QWidget*>& except) {
    const std::vector<QRect>& texts = placed.texts;
    if (std::any_of(texts.begin(), texts.end(), [&](const QRect& t) { return t.intersects(r); }))
        return false;
    const auto covers = [&](const QWidget* w) {
        return std::find(except.begin(), except.end(), w) == except.end() &&
               placed.panel.Footprint(w).intersects(r);
    };
    return std::none_of(placed.controls.begin(), placed.controls.end(), covers) &&
           std::none_of(placed.checkBoxes.begin(), placed.checkBoxes.end(), covers);
}

// A control lying over a rule of its box (its foot on the box's bottom rule) is kept inside:
// cut where it still shows its line, else moved in whole where that is clear.
void KeepOffTheRules(const Placed& placed, QWidget* control) {
    const QRect inside = InsideOfBox(placed.panel, control);
    const QRect r = control->geometry();
    if (inside.isEmpty() || inside.contains(r))
        return;
    const QRect cut = r & inside;
    const auto* line = qobject_cast<const QLineEdit*>(control);
    const int lineHeight = line ? std::min(r.height(), LineHeightFor(*line, line->font()))
                                : std::min(r.height(), control->fontMetrics().height());
    QRect moved = r;
    moved.moveBottom(std::min(moved.bottom(), inside.bottom()));
    moved.moveTop(std::max(moved.top(), inside.top()));
    moved.moveRight(std::min(moved.right(), inside.right()));
    moved.moveLeft(std::max(moved.left(), inside.left()));
    if (cut.height() < lineHeight && inside.contains(moved) &&
        IsClear(placed, moved, {control}))
        control->setGeometry(moved);
    else if (!cut.isEmpty())
        control->setGeometry(cut);
}

// Makes a line edit taller, up to `height`, where its box has room below it, then above it.
void GrowToHeight(const Placed& placed, QWidget* control, int height) {
    const QRect inside = InsideOfBox(placed.panel, control);
    QRect r = control->geometry();
    if (inside.isEmpty() || r.height() >= height)
        return;
    const auto free = [&](const QRect& strip) {
        return inside.contains(strip) && IsClear(placed, strip, {control});
    };
    while (r.height() < height && free(QRect(r.left(), r.bottom() + 1, r.width(), 1)))
        r.setBottom(r.bottom() + 1);
    while (r.height() < height && free(QRect(r.left(), r.top() - 1, r.width(), 1)))
        r.setTop(r.top() - 1);
    control->setGeometry(r);
}

// Makes a control `width` pixels wide within its box of the face: into the free room beside
// it, then moving the controls beside it on its line (a TIN's type list, a ZIP code's state)
// towards the box's ends, then narrowing the plain text boxes to its left (a city). Check boxes
// stay on their squares, and nothing is moved or grown over them.
void MakeRoom(const Placed& placed, QWidget* control, int width) {
    CPicturePanel& panel = placed.panel;
    const std::vector<QWidget*>& controls = placed.controls;
    panel.Widen(control, width);
    const QRect inside = InsideOfBox(panel, control);
    if (control->width() >= width || inside.isEmpty())
        return;
    std::vector<QWidget*> right;
    std::vector<QWidget*> left;
    for (QWidget* other : controls) {
        const QRect o = other->geometry();
        const QRect r = control->geometry();
        if (other == control || !inside.contains(o) || o.bottom() < r.top() || o.top() > r.bottom())
            continue;
        (o.center().x() > r.center().x() ? right : left).push_back(other);
    }
    std::sort(right.begin(), right.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    std::sort(left.begin(), left.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() > b->x(); });
    // The controls of one side moved together by `by` pixels, where that is clear.
    const auto shift = [&](const std::vector<QWidget*>& side, int by) {
        std::vector<const QWidget*> moving(side.begin(), side.end());
        moving.push_back(control);
        for (const QWidget* w : side) {
            const QRect moved = w->geometry().translated(by, 0);
            if (!inside.contains(moved) || !IsClear(placed, moved, moving))
                return false;
        }
        for (QWidget* w : side)
            w->move(w->x() + by, w->y());
        return true;
    };
    if (!right.empty()) {
        int by = std::min(width - control->width(),
                          inside.right() - right.back()->geometry().right());
        while (by > 0 && !shift(right, by))
            --by;
        panel.Widen(control, width);
    }
    if (control->width() < width && !left.empty()) {
        int by = std::min(width - control->width(), left.back()->x() - inside.left());
        while (by > 0 && !shift(left, -by))
            --by;
        panel.Widen(control, width);
    }
    // Then from the plain text boxes on its left, nearest first, each down to a few characters.
    for (size_t i = 0; i < left.size() && control->width() < width; ++i) {
        auto* text = qobject_cast<QLineEdit*>(left[i]);
        if (!text || text->property(kSizedForValue).toBool())
            continue;
        const int narrowest = 3 * text->fontMetrics().height();
        const int by = std::min(width - control->width(), text->width() - narrowest);
        if (by <= 0)
            continue;
        text->setGeometry(text->x(), text->y(), text->width() - by, text->height());
        for (size_t j = 0; j < i; ++j)
            left[j]->move(left[j]->x() - by, left[j]->y());
        QRect r = control->geometry();
        r.setLeft(r.left() - by);
        control->setGeometry(r);
    }
}

// Moves a line edit whose line in its box has too little room for its value to the free place
// of the box nearest to it that is `width` pixels wide, or as wide as the box allows, where that
// is wider than it is now: a percentage above the part's "%" rather than cut beside it.
void MoveToRoom(const Placed& placed, QWidget* control, int width) {
    const QRect inside = InsideOfBox(placed.panel, control);
    const QRect r = control->geometry();
    const int wide = std::min(width, inside.width());
    if (inside.isEmpty() || wide <= r.width())
        return;
    // A gap all round, clear of the box's texts and of the other controls.
    constexpr int kGap = 2;
    QRect best;
    int bestDistance = 0;
    for (int y = inside.top(); y + r.height() - 1 <= inside.bottom(); ++y)
        for (int x = inside.left(); x + wide - 1 <= inside.right(); ++x) {
            const int distance = std::abs(x - r.x()) + std::abs(y - r.y());
            if (!best.isNull() && distance >= bestDistance)
                continue;
            const QRect at(x, y, wide, r.height());
            if (IsClear(placed, at.adjusted(-kGap, -kGap, kGap, kGap), {control})) {
                best = at;
                bestDistance = distance;
            }
        }
    if (!best.isNull())
        control->setGeometry(best);
}

// Scrolls a face so that a box on it shows whole where it can: the scroll area's own way shows
// only the cursor of a box that has the focus.
void ScrollIntoSight(QScrollArea& scroll, const QWidget& box) {
    const QRect r(box.mapTo(scroll.widget(), QPoint(0, 0)), box.size());
    const QSize view = scroll.viewport()->size();
    const auto follow = [](QScrollBar* bar, int from, int to, int length) {
        int at = bar->value();
        if (to >= at + length)
            at = to - length + 1;
        if (from < at)
            at = from;
        bar->setValue(at);
    };
    follow(scroll.horizontalScrollBar(), r.left(), r.right(), view.width());
    follow(scroll.verticalScrollBar(), r.top(), r.bottom(), view.height());
}

// Where a box stands on the form: the left half (the two parties' blocks) first, then the
// boxes of the right half, each half from the top down and left to right.
struct FaceOrder {
    int side;
    int y;
    int x;
    auto operator<=>(const FaceOrder&) const = default;
};

} // namespace

QWidget* MakeFieldControl(FormId form, const FieldControl& def) {
    return MakeControl(def, layout::EditStyleOf(LayoutOrDie(form), def));
}

void ShowFieldValue(QWidget* control, FormId form, int field, const std::string& cell) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        // The VOID and CORRECTED boxes show what every output reads of the mark.
        check->setChecked(layout::ReadsAsChecked(LayoutOrDie(form).roles, field, cell));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // An empty cell is no choice, not the first entry, and so is a code kept as typed ("Z").
        const bool position =
            !cell.empty() && cell.size() <= 2 &&
            std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int index = position ? platform::CAtoi(cell) : -1;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(CellToText(layout::ShownValue(form, field, cell), false));
        // Shown from its first character, not scrolled to its end.
        line->setCursorPosition(0);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        ShowLines(*text, CellToText(cell, true));
    }
}

void FitFieldsToFace(CPicturePanel& panel, FormId form, const std::vector<FaceField>& fields) {
    const layout::FormLayout& formLayout = LayoutOrDie(form);
    // What the fitting knows of each control shown: its field's longest value where one cut
    // at either end reads as another, and whether it holds a name's or a street's lines.
    struct Shown {
        QWidget* widget;
        int field;
        QString longest;
        bool nameLines;
        bool streetLines;
    };
    std::vector<Shown> shown;
    Placed placed{panel, panel.CaptionTextRects(), {}, {}};
    for (const FaceField& f : fields) {
        const FieldControl* def = layout::GetFieldControl(form, f.field);
        if (!f.control || f.control->isHidden() || !def)
            continue;
        shown.push_back({f.control, f.field, LongestValue(form, f.field),
                         layout::HoldsNameLines(formLayout, *def),
                         layout::HoldsStreetLines(formLayout, *def)});
        (qobject_cast<QCheckBox*>(f.control) ? placed.checkBoxes : placed.controls)
            .push_back(f.control);
    }
    for (QWidget* w : placed.controls)
        KeepOffTheRules(placed, w);
    // Edits the face leaves short show their line whole: taller where their box has room, in a
    // smaller font only as far as they must, never below the smallest readable size.
    for (QWidget* w : placed.controls) {
        const int pixels = QFontInfo(w->font()).pixelSize();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            GrowToHeight(placed, line, LineHeightFor(*line, line->font()));
        FitTextToHeight(w);
        if (QFontInfo(w->font()).pixelSize() < std::min(pixels, kSmallestText)) {
            QFont font = w->font();
            font.setPixelSize(std::min(pixels, kSmallestText));
            w->setFont(font);
        }
    }
    // A name or a street on two lines shows both where the box has room, in a smaller font
    // where it must.
    for (const Shown& field : shown) {
        auto* lines = qobject_cast<QPlainTextEdit*>(field.widget);
        if (lines && (field.nameLines || field.streetLines))
            panel.ShowLines(lines, layout::kNameLines, kSmallestText);
    }
    // A box that takes an amount, a TIN, a ZIP code, a percentage, a date or a count is as wide
    // as its longest value needs, where its box of the face has room: one cut at either end
    // reads as another value.
    for (const Shown& field : shown)
        if (!field.longest.isEmpty())
            field.widget->setProperty(kSizedForValue, true);
    for (Shown& field : shown) {
        auto* line = qobject_cast<QLineEdit*>(field.widget);
        if (!line || field.longest.isEmpty())
            continue;
        const QString& longest = field.longest;
        MakeRoom(placed, line, WidthWanted(*line, longest));
        if (WidthToShow(*line, longest) > line->width())
            MoveToRoom(placed, line, WidthWanted(*line, longest));
        // Where the box has too little room for the value itself, a smaller font.
        QFont font = line->font();
        for (int pixels = QFontInfo(font).pixelSize();
             pixels > kSmallestText && WidthToShow(*line, longest) > line->width();) {
            font.setPixelSize(--pixels);
            line->setFont(font);
        }
    }
    // Then every other line takes the room its box of the face leaves it on its line, the room
    // at the line's end going to the text before it (a city before its state and ZIP code): a
    // value the box has room for shows whole at rest, as on paper. A value of a set length (an
    // amount, a TIN, a date's part) has the room it needs already.
    std::vector<int> parts;
    for (const layout::DatePartFields& date : layout::DatePartGroups(form))
        parts.insert(parts.end(), {date.month, date.day, date.year});
    std::vector<QLineEdit*> texts;
    for (Shown& field : shown) {
        auto* line = qobject_cast<QLineEdit*>(field.widget);
        if (line && field.longest.isEmpty() &&
            std::find(parts.begin(), parts.end(), field.field) == parts.end()) {
            panel.TakeTheRoomOnItsRight(line);
            texts.push_back(line);
        }
        // A box of lines that is not a name (a description of property) too.
        auto* lines = qobject_cast<QPlainTextEdit*>(field.widget);
        if (lines && !field.nameLines)
            panel.TakeTheRoomOnItsRight(lines);
    }
    // A city shares its line with its state's list, which needs no more than its choice.
    panel.ShareLinesWithLongLists();
    // A value still wider than its room shows in a smaller font where a readable one shows it
    // whole.
    for (QLineEdit* line : texts)
        CPicturePanel::FitFontToValue(line, kSmallestText);
    // A name or a street whose box has room for one line at a readable size shows its lines on
    // that one.
    for (const Shown& field : shown) {
        auto* lines = qobject_cast<QPlainTextEdit*>(field.widget);
        if (!lines || !(field.nameLines || field.streetLines))
            continue;
        const double room =
            lines->maximumViewportSize().height() - 2 * lines->document()->documentMargin();
        lines->setProperty(kJoinsLines,
                           room < layout::kNameLines * QFontMetricsF(lines->font()).height());
    }
}

CRecordPopup::CRecordPopup(FormId form, QWidget* parent, int rowIndex, RecordTable* table)
    : CBaseDialog(parent), m_form(form), m_layout(&LayoutOrDie(form)), m_rowIndex(rowIndex),
      m_table(table) {
    setWindowTitle(QStringLiteral("Edit Entry"));
    setObjectName(QString::fromLatin1(m_layout->popupClass));
    SetControlId(this, m_layout->dialogId);
    BuildControls();
    BuildFace();
    StyleButtonWithTip(m_ok, QStringLiteral("Ok"));
    RowToControls();
    if (!m_layout->centred) {
        // This form's dialog opens at the top left of its owner, not centred.
        const QPoint origin =
            parent ? parent->mapToGlobal(QPoint(0, 0))
                   : (QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->availableGeometry().topLeft()
                          : QPoint(0, 0));
        move(origin);
    }
}

CRecordPopup::~CRecordPopup() = default;

QWidget* CRecordPopup::FieldWidget(int field) const {
    if (field < 0 || field >= static_cast<int>(m_fields.size()))
        return nullptr;
    return m_fields[static_cast<size_t>(field)].widget;
}

const layout::FieldControl* CRecordPopup::FieldOf(const QObject* widget) const {
    for (const Field& field : m_fields)
        if (field.widget == widget)
            return field.def;
    return nullptr;
}

RecordRow* CRecordPopup::Row() const {
    if (!m_table || m_rowIndex < 0 || m_rowIndex >= static_cast<int>(m_table->size()))
        return nullptr;
    return &(*m_table)[static_cast<size_t>(m_rowIndex)];
}

bool CRecordPopup::ShowsReservedValue(int field) const {
    const RecordRow* row = Row();
    if (!row || field < 0 || field >= static_cast<int>(row->size()) ||
        !layout::IsReservedField(m_form, field))
        return false;
    FilerAmount amount;
    switch (ReadFilerAmount((*row)[static_cast<size_t>(field)], &amount)) {
    case AmountReading::Blank:
        return false;
    case AmountReading::Amount:
        return !amount.IsZero();
    case AmountReading::NotAnAmount:
        break;
    }
    return true;
}

void CRecordPopup::BuildControls() {
    m_fields.resize(m_layout->fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) {
        Field& field = m_fields[i];
        field.def = &m_layout->fields[i];
        field.style = layout::EditStyleOf(*m_layout, *field.def);
        field.nameLines = layout::HoldsNameLines(*m_layout, *field.def);
        field.streetLines = !field.nameLines && layout::HoldsStreetLines(*m_layout, *field.def);
        field.widget = MakeControl(*field.def, field.style);
        if (!field.widget)
            continue;
        field.widget->setParent(this);
        SetControlId(field.widget, field.def->controlId);
        field.widget->setToolTip(QString::fromUtf8(field.def->caption));
        // A box the form leaves reserved is offered only while the record holds a value there,
        // so that the value its check reports can be cleared.
        field.hidden = field.def->hidden && !ShowsReservedValue(field.def->field);
        if (field.hidden) {
            field.widget->setVisible(false);
            field.widget->setEnabled(false);
        }
        // A box the user cannot see is not his to mend.
        field.amount = !field.hidden && layout::HoldsAmount(m_form, field.def->field);
        field.date = !field.hidden && layout::HoldsDate(m_form, field.def->field);
        field.tin = !field.hidden && layout::HoldsTin(m_form, field.def->field);
        if (!field.hidden)
            field.filed = FindJudgedFireField(m_form, field.def->field);
        if (!field.hidden)
            field.longest = LongestValue(m_form, field.def->field);
        // Every edit is watched: entering one selects its text, a box of lines takes Enter as OK.
        // Check boxes are watched so that only a focus the user gave them lets a key tick one;
        // every box so that one taking the focus on a scrolled face comes into sight.
        field.widget->installEventFilter(this);
    }
    LinkExclusiveChecks();
    WatchDateParts();
    WatchTinTypes();

    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    SetControlId(m_ok, kOkId);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CRecordPopup::OnClickedOk);
}

void CRecordPopup::LinkExclusiveChecks() {
    for (const layout::ExclusiveChecks& group : LayoutOrDie(m_form).exclusiveChecks) {
        std::vector<QCheckBox*> boxes;
        for (int field : group.fields)
            if (auto* box = qobject_cast<QCheckBox*>(FieldWidget(field)))
                boxes.push_back(box);
        for (QCheckBox* box : boxes) {
            connect(box, &QCheckBox::toggled, this, [this, box, boxes](bool checked) {
                // A stored row is shown as it is, even one that holds both choices.
                if (!checked || m_loading)
                    return;
                for (QCheckBox* other : boxes)
                    if (other != box)
                        other->setChecked(false);
            });
        }
    }
}

void CRecordPopup::WatchTinTypes() {
    const layout::RecordRoles& roles = m_layout->roles;
    for (const auto& [tinField, typeField] :
         {std::pair(roles.payerTin, roles.payerTinType),
          std::pair(roles.recipientTin, roles.recipientTinType)}) {
        auto* tin = qobject_cast<QLineEdit*>(FieldWidget(tinField));
        auto* type = qobject_cast<QComboBox*>(FieldWidget(typeField));
        if (!tin || !type)
            continue;
        // Only what the user does counts: the type he picks, the TIN he types.
        auto chosen = std::make_shared<bool>(false);
        connect(type, &QComboBox::activated, this, [chosen] { *chosen = true; });
        connect(tin, &QLineEdit::textEdited, this, [tin, type, chosen] {
            const std::string typed = platform::ToWin1252(tin->text());
            // Digits alone say nothing of the type: the one the record holds stays.
            const int dashes = CountDashes(typed);
            if (!*chosen && (dashes == 1 || dashes == 2))
                type->setCurrentIndex(platform::CAtoi(TinTypeCodeByDashes(typed)));
        });
    }
}

void CRecordPopup::WatchDateParts() {
    // Each box of a date in parts takes its own digits; the month box also takes a date typed
    // whole, as every other date box does, and fills the three from it once left.
    const auto digits = [this](int field, const char* pattern) {
        if (auto* line = qobject_cast<QLineEdit*>(FieldWidget(field)))
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QString::fromLatin1(pattern)), line));
    };
    for (const layout::DatePartFields& date : layout::DatePartGroups(m_form)) {
        digits(date.month, "[0-9/ -]{0,12}");
        digits(date.day, "[0-9]{0,2}");
        digits(date.year, "[0-9]{0,4}");
        if (auto* month = qobject_cast<QLineEdit*>(FieldWidget(date.month)))
            connect(month, &QLineEdit::editingFinished, this,
                    [this, field = date.month] { SplitWholeDate(field); });
    }
}

void CRecordPopup::SplitWholeDate(int month) {
    for (const layout::DatePartFields& date : layout::DatePartGroups(m_form)) {
        if (date.month != month)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(FieldWidget(date.month));
        if (!edit)
            return;
        const std::optional<layout::DatePartTexts> parts =
            layout::WholeDateParts(platform::ToWin1252(edit->text()));
        if (!parts)
            return;
        const std::pair<int, const std::string*> boxes[] = {
            {date.month, &parts->month}, {date.day, &parts->day}, {date.year, &parts->year}};
        for (const auto& [field, text] : boxes)
            if (auto* line = qobject_cast<QLineEdit*>(FieldWidget(field))) {
                line->setText(QString::fromStdString(*text));
                line->setCursorPosition(0);
            }
    }
}

void CRecordPopup::BuildPictureFace() {
    const FormPicture& picture = *FindFormPicture(m_form);
    const layout::FormLayout& form = *m_layout;
    m_panel = new CPicturePanel(m_form);
    m_face = m_panel;
    const auto units = [](const layout::DialogRect& r) {
        return PictureRect{r.x, r.y, r.width, r.height};
    };
    m_panel->SetUnits({0, 0, form.dialogSize.width, form.dialogSize.height},
                      units(form.pictureRect));
    for (Field& field : m_fields) {
        if (!field.widget)
            continue;
        PictureRect rect = units(field.def->rect);
        // A combo's template height holds its list; on the form it is one line high.
        if (qobject_cast<QComboBox*>(field.widget))
            rect.height = 12;
        m_panel->Place(field.widget, rect, field.def->field,
                       qobject_cast<QCheckBox*>(field.widget)
                           ? QString::fromUtf8(field.def->caption)
                           : QString());
    }
    m_ok->setParent(m_panel);
    m_ok->setGeometry(CPicturePanel::UnitsToPixels(units(form.okRect)));
    // The payer's block, then the TIN boxes, as every form reads: a TIN typed after the payer's
    // telephone lands in the payer's TIN also where the face heads a column with it.
    m_panel->ReadAfter(FieldWidget(form.roles.payerName),
                       {FieldWidget(form.roles.payerTin), FieldWidget(form.roles.recipientTin)});
    m_panel->Finish(m_ok);
    std::vector<FaceField> placed;
    for (const Field& field : m_fields)
        if (field.widget)
            placed.push_back({field.widget, field.def->field});
    FitFieldsToFace(*m_panel, m_form, placed);
    FitToScreen(m_panel, picture.scrolls);
}

void CRecordPopup::FitToScreen(QWidget* content, bool scrolls) {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner && owner->screen() ? owner->screen()
                                                     : QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    // A desktop's border and title bar.
    const QMargins frame(8, 31, 8, 8);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const bool tooLarge = content->width() > room.width() || content->height() > room.height();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    if (!scrolls && !tooLarge) {
        main->addWidget(content);
        setFixedSize(content->size());
        return;
    }
    // A face taller than the screen scrolls in a popup the user can resize; "Ok" stays below
    // it, always in sight.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(content);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    main->addWidget(m_scroll, 1);
    const QSize okSize = m_ok->size();
    m_ok->setParent(this);
    m_ok->setFixedSize(okSize);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 6, 0, 6);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    main->addLayout(buttons);
    const int okRow = okSize.height() + 12;
    constexpr int kScrollingHeight = 600;
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    const QSize whole(content->width() + bar, content->height() + okRow);
    setMaximumSize(whole.boundedTo(room));
    resize(std::min(whole.width(), room.width()),
           std::min(scrolls ? kScrollingHeight : whole.height(), room.height()));
}

void CRecordPopup::BuildFace() {
    if (FindFormPicture(m_form) && FindFormFace(m_form)) {
        BuildPictureFace();
        return;
    }
    // A form without a face yet: one labelled box per visible field, in the order of the boxes
    // on the form.
    m_face = new QWidget;
    m_face->setObjectName(QStringLiteral("formFace"));
    m_face->setAutoFillBackground(true);
    QPalette white = m_face->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_face->setPalette(white);

    // Boxes from dialog unit 300 on stand in the right half of every form.
    constexpr int kRightHalf = 300;
    std::vector<std::pair<FaceOrder, const Field*>> order;
    for (const Field& field : m_fields) {
        if (!field.widget || field.hidden)
            continue;
        const auto& r = field.def->rect;
        order.push_back({{r.x >= kRightHalf ? 1 : 0, r.y, r.x}, &field});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // Each half is two columns wide; boxes on one line of the form share a row.
    constexpr int kColumns = 2;
    constexpr int kSameLine = 6;
    constexpr int kBoxWidth = 210;
    auto* halves = new QHBoxLayout(m_face);
    QGridLayout* grid = nullptr;
    int side = -1;
    int row = 0;
    int column = 0;
    int lineY = 0;
    for (const auto& [where, field] : order) {
        if (where.side != side) {
            if (grid)
                grid->setRowStretch(row + 1, 1);
            grid = new QGridLayout;
            grid->setSpacing(4);
            halves->addLayout(grid, 1);
            side = where.side;
            row = 0;
            column = 0;
            lineY = where.y;
        }
        // Wide boxes (names, addresses, descriptions) take both columns.
        const int span = field->def->rect.width >= 180 ? 2 : 1;
        if (column > 0 && (where.y - lineY > kSameLine || column + span > kColumns)) {
            ++row;
            column = 0;
        }
        if (column == 0)
            lineY = where.y;
        auto* box = new QFrame;
        box->setFrameShape(QFrame::Box);
        box->setMinimumWidth(kBoxWidth * span);
        // A box without a face to grow over is as wide as its longest value from the start.
        if (auto* line = qobject_cast<QLineEdit*>(field->widget)) {
            const int wide = WidthToShow(*line, field->longest.isEmpty()
                                                    ? QString(kLongestText, QLatin1Char('M'))
                                                    : field->longest);
            line->setMinimumWidth(wide);
            box->setMinimumWidth(std::max(kBoxWidth * span, wide + 8));
        }
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(4, 2, 4, 4);
        inner->setSpacing(2);
        auto* caption = new QLabel(QString::fromUtf8(field->def->caption));
        caption->setWordWrap(true);
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        inner->addWidget(caption);
        inner->addStretch(1);
        inner->addWidget(field->widget);
        grid->addWidget(box, row, column, 1, span);
        column += span;
    }
    if (grid)
        grid->setRowStretch(row + 1, 1);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_face);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_scroll, 1);
    main->addLayout(buttons);

    // Within the screen with a desktop's frame about it, so "Ok" stays outside the scrolling.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    const QSize face = m_face->sizeHint();
    resize(std::min({face.width() + 40, 1100, area.width() - 16}),
           std::min({face.height() + 70, 800, area.height() - 39}));
}

void CRecordPopup::RowToControls() {
    const RecordRow* row = Row();
    if (!row)
        return;
    m_loading = true;
    for (Field& field : m_fields) {
        const auto index = static_cast<size_t>(field.def->field);
        field.loadedCell = index < row->size() ? (*row)[index] : std::string();
        QWidget* w = field.widget;
        ShowFieldValue(w, m_form, field.def->field, field.loadedCell);
        if (auto* check = qobject_cast<QCheckBox*>(w))
            field.loadedChoice = check->isChecked() ? 1 : 0;
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            field.loadedChoice = combo->currentIndex();
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            field.loadedText = line->text();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            field.loadedText = text->toPlainText();
    }
    // A date kept whole in a month box shows in its three boxes, and is kept so on OK.
    for (const layout::DatePartFields& date : layout::DatePartGroups(m_form))
        SplitWholeDate(date.month);
    m_loading = false;
}

void CRecordPopup::ControlsToRow() {
    RecordRow* row = Row();
    if (!row)
        return;
    if (row->size() < m_fields.size())
        row->resize(m_fields.size());
    for (const Field& field : m_fields) {
        std::string& cell = (*row)[static_cast<size_t>(field.def->field)];
        QWidget* w = field.widget;
        // A box or a list left as it was gives its cell back as stored: a correction's code
        // stays that code.
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            const int checked = check->isChecked() ? 1 : 0;
            cell = checked == field.loadedChoice ? field.loadedCell : platform::FormatInt(checked);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int index = combo->currentIndex();
            cell = index == field.loadedChoice ? field.loadedCell : platform::FormatInt(index);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            cell = line->text() == field.loadedText ? field.loadedCell
                                                    : TextToCell(line->text(), false);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            const QString now = text->toPlainText();
            cell = now == field.loadedText ? field.loadedCell : TextToCell(LinesOf(*text), true);
        }
        // A field without a control keeps its cell.
    }
}

void CRecordPopup::OnClickedOk() {
    // A tab pasted into a box (two cells of a spreadsheet) is read as the import reads one, and
    // the box shows what is kept.
    for (const Field& field : m_fields) {
        if (auto* line = qobject_cast<QLineEdit*>(field.widget);
            line && line->text() != field.loadedText && line->text().contains(QLatin1Char('\t')))
            line->setText(ReadTabs(line->text()));
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(field.widget);
                 lines && lines->toPlainText() != field.loadedText &&
                 lines->toPlainText().contains(QLatin1Char('\t')))
            ShowLines(*lines, ReadTabs(LinesOf(*lines)));
    }
    // A character the record cannot hold would be stored as "?": the filer is told which, in
    // every box he typed or pasted into.
    for (const Field& field : m_fields) {
        QString typed;
        if (const auto* line = qobject_cast<const QLineEdit*>(field.widget); line &&
            line->text() != field.loadedText)
            typed = line->text();
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(field.widget); text &&
                 text->toPlainText() != field.loadedText)
            typed = LinesOf(*text);
        else
            continue;
        const QStringList notHeld = CharactersNotHeld(typed);
        if (notHeld.isEmpty())
            continue;
        RefuseValue(field.widget, NotHeldShown(typed).replace(QLatin1Char('\n'), kShownJoin),
                    QString::fromUtf8(field.def->caption), NotHeldText(notHeld));
        return;
    }
    // A month box the filer types in takes its month, or a whole date that fills the date's
    // three boxes; one left as it was gives its cell back.
    for (const layout::DatePartFields& date : layout::DatePartGroups(m_form)) {
        SplitWholeDate(date.month);
        auto* month = qobject_cast<QLineEdit*>(FieldWidget(date.month));
        const Field& field = m_fields[static_cast<size_t>(date.month)];
        if (!month || field.hidden || month->text() == field.loadedText)
            continue;
        static const QRegularExpression kMonth(QStringLiteral("^[0-9]{0,2}$"));
        if (kMonth.match(month->text().trimmed()).hasMatch())
            continue;
        platform::Ui().ShowMessage(
            QStringLiteral("\"%1\" in box \"%2\" is not a month. Type the month with one or "
                           "two digits, or the whole date, such as 10/18/2025.")
                .arg(month->text(), QString::fromUtf8(FieldOf(month)->caption)),
            QStringLiteral("Edit Entry"), platform::MessageButtons::Ok,
            platform::MessageIcon::Error);
        month->setFocus();
        return;
    }
    for (const layout::DatePartFields& date : layout::DatePartGroups(m_form)) {
        const auto text = [this](int field) {
            const auto* line = qobject_cast<QLineEdit*>(FieldWidget(field));
            return line ? line->text() : QString();
        };
        const QString month = text(date.month), day = text(date.day), year = text(date.year);
        auto* first = FieldWidget(date.month);
        if (!first || m_fields[static_cast<size_t>(date.month)].hidden ||
            (month.trimmed().isEmpty() && day.trimmed().isEmpty() && year.trimmed().isEmpty()) ||
            layout::ReadDateParts(platform::ToWin1252(month), platform::ToWin1252(day),
                                  platform::ToWin1252(year))
                .isValid())
            continue;
        RefuseValue(first,
                    month.trimmed() + QLatin1Char('/') + day.trimmed() + QLatin1Char('/') +
                        year.trimmed(),
                    DatePartsCaption(date), kNotADate);
        return;
    }
    for (const Field& field : m_fields) {
        const auto* line = qobject_cast<QLineEdit*>(field.widget);
        if (!line || !(field.amount || field.date || field.tin))
            continue;
        const std::string typed = platform::ToWin1252(line->text());
        const QString caption = QString::fromUtf8(field.def->caption);
        if (field.tin) {
            if (TinHoldsOtherThanDigits(typed)) {
                RefuseValue(field.widget, line->text(), caption, kNotATin);
                return;
            }
            continue;
        }
        if (field.date) {
            if (!TrimView(typed).empty() && !ReadFilerDate(typed).isValid()) {
                RefuseValue(field.widget, line->text(), caption, kNotADate);
                return;
            }
            continue;
        }
        FilerAmount amount;
        switch (ReadFilerAmount(typed, &amount)) {
        case AmountReading::NotAnAmount:
            RefuseValue(field.widget, line->text(), caption,
                        "is not an amount. Type the amount with digits and at most one point, "
                        "such as 12500.00.");
            return;
        case AmountReading::Amount:
            if (!AmountFitsField(amount)) {
                RefuseValue(field.widget, line->text(), caption,
                            "is too large: the electronic file has room for 12 positions, cents "
                            "included, so an amount is at most 9999999999.99.");
                return;
            }
            break;
        case AmountReading::Blank:
            break;
        }
    }
    // A name or a street of more lines than its box takes (pasted, or typed elsewhere), where
    // the filer changed it.
    for (const Field& field : m_fields) {
        const auto* lines = qobject_cast<const QPlainTextEdit*>(field.widget);
        if (!lines || field.hidden || LineCount(*lines) <= LinesTaken(field) ||
            lines->toPlainText() == field.loadedText)
            continue;
        RefuseValue(field.widget, LinesOf(*lines).replace(QLatin1Char('\n'), kShownJoin),
                    QString::fromUtf8(field.def->caption), MoreLinesText(field));
        return;
    }
    const int paymentYear = DefaultTaxYear();
    for (const Field& field : m_fields) {
        if (!field.filed || !field.widget)
            continue;
        QString typed;
        if (const auto* line = qobject_cast<QLineEdit*>(field.widget))
            typed = line->text();
        else if (const auto* text = qobject_cast<QPlainTextEdit*>(field.widget))
            typed = text->toPlainText();
        else
            continue;
        const std::string why = RefusalText(*field.filed, platform::ToWin1252(typed), paymentYear);
        if (!why.empty()) {
            typed.replace(QLatin1Char('\n'), QLatin1Char(' '));
            RefuseValue(field.widget, typed.trimmed(), QString::fromUtf8(field.def->caption),
                        why.c_str());
            return;
        }
    }
    // A record that answers one choice twice (a stored one may) keeps the choice to the filer.
    for (const layout::ExclusiveChecks& group : m_layout->exclusiveChecks) {
        const std::vector<int> checked =
            layout::ChoicesCheckedTogether(*m_layout, group, [this](int field) -> std::string_view {
                const auto* box = qobject_cast<const QCheckBox*>(FieldWidget(field));
                return box && box->isChecked() ? "1" : "0";
            });
        if (checked.empty())
            continue;
        platform::Ui().ShowMessage(
            QString::fromUtf8(layout::QuotedCaptions(m_form, checked)) +
                (checked.size() == 2
                     ? QStringLiteral(" are both checked, but they are one answer. Uncheck the "
                                      "one that is not so.")
                     : QStringLiteral(" are all checked, but they are one answer. Uncheck those "
                                      "that are not so.")),
            QStringLiteral("Edit Entry"), platform::MessageButtons::Ok,
            platform::MessageIcon::Error);
        FieldWidget(checked.front())->setFocus();
        return;
    }
    SayStoredStreetLines();
    accept();
}

const char* CRecordPopup::MoreLinesText(const Field& field) {
    return field.nameLines ? "has more lines than the two the electronic file has for a name. "
                             "Put the name on two lines."
                           : "has more lines than the two the box shows for a street. Put the "
                             "street on two lines.";
}

int CRecordPopup::LinesTaken(const Field& field) {
    if (field.nameLines)
        return layout::kNameLines;
    if (field.streetLines)
        return layout::kStreetLines;
    return std::numeric_limits<int>::max();
}

void CRecordPopup::SayStoredStreetLines() const {
    // A street the document holds on more lines than its box shows, kept as it was: the filer
    // learns what the file and the copies hold of it.
    const FireFormDescriptor* fire = GetFormDefinition(m_form).fire;
    for (const Field& field : m_fields) {
        const auto* lines = qobject_cast<const QPlainTextEdit*>(field.widget);
        if (!lines || !field.streetLines || field.hidden || !fire ||
            !GetFireTextRoom(*fire, field.def->field).joinsLines ||
            lines->toPlainText() != field.loadedText)
            continue;
        const int count = FireStreetLineCount(field.loadedCell);
        if (count <= layout::kStreetLines)
            continue;
        platform::Ui().ShowMessage(QStringLiteral("\"%1\" in box \"%2\" %3: \"%4\".")
                                       .arg(LinesOf(*lines).replace(QLatin1Char('\n'), kShownJoin),
                                            QString::fromUtf8(field.def->caption),
                                            QString::fromStdString(FireStreetLinesText(count)),
                                            platform::FromWin1252(TrimText(
                                                RemoveLineBreaks(field.loadedCell), kTrimBlank))),
                                   QStringLiteral("Edit Entry"), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
    }
}

void CRecordPopup::RefuseValue(QWidget* box, const QString& typed, const QString& caption,
                               const char* why) {
    RefuseValue(box, typed, caption, QString::fromLatin1(why));
}

void CRecordPopup::RefuseValue(QWidget* box, const QString& typed, const QString& caption,
                               const QString& why) {
    SayRefused(typed, caption, why);
    box->setFocus();
}

void CRecordPopup::SayRefused(const QString& typed, const QString& caption, const QString& why) {
    platform::Ui().ShowMessage(BoxRefusalText(typed, caption, why), QStringLiteral("Edit Entry"),
                               platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

QString CRecordPopup::DatePartsCaption(const layout::DatePartFields& date) const {
    // What the three boxes' captions share ("2 Date won" of "2 Date won: month", "…: day").
    const auto captionOf = [this](int field) {
        return QString::fromUtf8(layout::GetFieldControl(m_form, field)->caption);
    };
    QString common = captionOf(date.month);
    for (const int field : {date.day, date.year}) {
        const QString caption = captionOf(field);
        qsizetype same = 0;
        while (same < common.size() && same < caption.size() && common[same] == caption[same])
            ++same;
        common.truncate(same);
    }
    while (!common.isEmpty() && (common.back() == QLatin1Char(':') || common.back().isSpace()))
        common.chop(1);
    return common;
}

bool CRecordPopup::UpdateData(bool save) {
    if (save)
        ControlsToRow();
    return true;
}

QWidget* CRecordPopup::FirstTextField() const {
    const auto isText = [](const QWidget* w) {
        return w && !w->isHidden() && w->isEnabled() &&
               (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w));
    };
    if (QWidget* payer = FieldWidget(m_layout->roles.payerName); isText(payer))
        return payer;
    if (m_panel)
        for (QWidget* w : m_panel->TabChain())
            if (isText(w))
                return w;
    for (const Field& field : m_fields)
        if (isText(field.widget))
            return field.widget;
    return nullptr;
}

void CRecordPopup::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Typing straight after opening fills the first box, never a check box at the top, and
    // replaces the text a new record starts with.
    if (QWidget* first = FirstTextField()) {
        first->setFocus(Qt::OtherFocusReason);
        if (auto* text = qobject_cast<QPlainTextEdit*>(first))
            text->selectAll();
    }
}

bool CRecordPopup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && m_scroll)
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && m_face->isAncestorOf(widget))
            // A face that scrolls brings the box taking the focus whole into sight, however
            // it came there (Tab, a click on its visible part, a refused value).
            ScrollIntoSight(*m_scroll, *widget);
    if (auto* check = qobject_cast<QCheckBox*>(watched)) {
        // A check box takes the space bar only after the user clicked it or tabbed to it: a
        // focus the popup gave it must not turn typed text into a tick.
        static const char* const kUserFocus = "pwUserFocus";
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)
                check->setProperty(kUserFocus, true);
            else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                check->setProperty(kUserFocus, false);
        } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                   !check->property(kUserFocus).toBool()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select ||
                (!key->text().isEmpty() && key->text().at(0).isPrint()))
                return true;
        }
        return CBaseDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && qobject_cast<QComboBox*>(watched))
        return CBaseDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Typing into a box replaces what it shows; after the click that placed the cursor, and
        // only while the box still has the focus. Not where the focus only comes back (the
        // window moved or active again, a menu closed): the caret stays where the filer left it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            return CBaseDialog::eventFilter(watched, event);
        QTimer::singleShot(0, watched, [watched] {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || !widget->hasFocus())
                return;
            if (auto* line = qobject_cast<QLineEdit*>(watched))
                line->selectAll();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
                text->selectAll();
        });
        return CBaseDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        // A box left shows its value from the first character: one scrolled to its end reads
        // as another value ("234567.89" for "1234567.89"). Not while another window or a menu
        // only borrows the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (auto* line = qobject_cast<QLineEdit*>(watched)) {
                line->setCursorPosition(0);
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(watched)) {
                QTextCursor cursor = text->textCursor();
                cursor.movePosition(QTextCursor::Start);
                text->setTextCursor(cursor);
            }
        }
        return CBaseDialog::eventFilter(watched, event);
    }
    // Every box of lines takes Enter as the dialog's OK, as a box of one line does; Shift+Enter
    // starts a line.
    const auto* def = FieldOf(watched);
    if (event->type() == QEvent::KeyPress && def && qobject_cast<QPlainTextEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            OnClickedOk();
            return true;
        }
    }
    // A name takes the file's two name lines, a street the two its box shows: a key that would
    // start a third starts none, and says so as Ok says a third line pasted. A box that joins
    // its lines starts one with a join.
    if (event->type() == QEvent::KeyPress && def) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* lines = qobject_cast<QPlainTextEdit*>(watched);
        if (lines && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const Field& field = m_fields[static_cast<size_t>(def->field)];
            if (LinesAfterBreak(*lines) > LinesTaken(field)) {
                if (!key->isAutoRepeat())
                    SayRefused(ShownAfterBreak(*lines), QString::fromUtf8(def->caption),
                               QString::fromLatin1(MoreLinesText(field)));
                return true;
            }
            if (lines->property(kJoinsLines).toBool()) {
                QTextCursor cursor = lines->textCursor();
                InsertJoined(cursor, QStringLiteral("\n"));
                lines->setTextCursor(cursor);
                return true;
            }
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

std::unique_ptr<CRecordPopup> CreateRecordPopup(FormId form, QWidget* parent, int rowIndex,
                                                RecordTable* table) {
    if (!layout::GetFormLayout(form))
        return nullptr;
    return std::make_unique<CRecordPopup>(form, parent, rowIndex, table);
}
