// Every popup, wizard and dialog opened on a small screen (this test program runs on offscreen
// screens of 1024 x 768 and 1366 x 768) shows its texts whole: no caption, list item or button
// text is wider or taller than the control that shows it, and no control is cut by the one it
// lies in.
#include "DialogCases.h"
#include "../entry/FaceGlyphs.h"
#include "../import/ImportFixtures.h"

#include "controls/PictureControl.h"
#include "controls/PicturePanel.h"
#include "dialogkit/BaseDialog.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/DateParts.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "fire/wizard/FireWizard.h"
#include "import/ImportDlg.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "import/XlExport.h"
#include "controls/ShortChoiceList.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "print/FacePicture.h"
#include "platform/Ui.h"
#include "printoptions/MailingAddresses.h"
#include "printoptions/PrintTableDlg.h"
#include "support/LongestValues.h"
#include "support/TestSupport.h"
#include "support/WheelTurns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace dialog_cases;

namespace {

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A label's text against its own rectangle; a word-wrapped one needs the height its width
// gives it.
std::string CutLabel(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return "wraps to " + std::to_string(needed) + " pixels in " +
                   std::to_string(label->height());
        return {};
    }
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        return "needs " + Size(needed.width(), needed.height()) + " in " +
               Size(label->width(), label->height());
    return {};
}

// The text and icon of a button against the rectangle its style draws them in.
std::string CutButton(const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QFontMetrics metrics = button->fontMetrics();
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text);
    QRect room;
    int needed = textSize.width();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!option.icon.isNull())
            needed += option.iconSize.width() + 4;
    } else if (qobject_cast<const QToolButton*>(button)) {
        // A tool button draws its label inside its frame.
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        room = button->rect().adjusted(frame, frame, -frame, -frame);
        if (!option.icon.isNull() &&
            static_cast<const QToolButton*>(button)->toolButtonStyle() != Qt::ToolButtonTextOnly)
            needed += option.iconSize.width() + 4;
    } else {
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        if (!option.icon.isNull())
            needed += option.iconSize.width() + 4;
    }
    if (needed > room.width() || textSize.height() > room.height())
        return "needs " + Size(needed, textSize.height()) + " in " +
               Size(room.width(), room.height());
    return {};
}

// How tall the ink of a line of text is: from the top of its capitals to the bottom of its
// descenders.
int InkHeight(const QFontMetrics& metrics, const QString& text) {
    return metrics.tightBoundingRect(text.isEmpty() ? QStringLiteral("Xgjy") : text + QStringLiteral("Xgjy"))
        .height();
}

// A short list's every item against the field that shows the chosen one (the user picks among
// them at a glance), a long list's chosen item.
std::string CutList(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics = combo->fontMetrics();
    // The label is drawn one pixel inside the field on either side.
    const int room = field.width() - 2;
    const int ink = metrics.tightBoundingRect(combo->currentText()).height();
    if (ink > field.height())
        return "a line of " + std::to_string(ink) + " pixels in a field of " +
               std::to_string(field.height());
    constexpr int kShortList = 8;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->count() > kShortList && i != combo->currentIndex())
            continue;
        const QString item = combo->itemText(i);
        const int needed = metrics.horizontalAdvance(item) +
                           (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4);
        if (needed > room)
            return "item \"" + item.toStdString() + "\" needs " + std::to_string(needed) +
                   " pixels in " + std::to_string(room);
    }
    return {};
}

// A line of text in an edit: one whole line high, and a value the user cannot change whole.
std::string CutLineEdit(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.rect = edit->contentsRect();
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    const QFontMetrics metrics = edit->fontMetrics();
    if (InkHeight(metrics, edit->text()) > room.height())
        return "a line of " + std::to_string(InkHeight(metrics, edit->text())) + " pixels in " +
               std::to_string(room.height());
    // The edit keeps two pixels clear at either side of its text.
    if (edit->isReadOnly() && metrics.horizontalAdvance(edit->text()) > room.width() - 4)
        return "\"" + edit->text().toStdString() + "\" needs " +
               std::to_string(metrics.horizontalAdvance(edit->text())) + " pixels in " +
               std::to_string(room.width() - 4);
    return {};
}

// A box of lines shows at least one whole line.
std::string CutTextBox(const QPlainTextEdit* edit) {
    const int margin = static_cast<int>(std::ceil(edit->document()->documentMargin()));
    const int needed = InkHeight(edit->fontMetrics(), QString()) + 2 * margin;
    if (needed > edit->viewport()->height())
        return "a line needs " + std::to_string(needed) + " pixels in " +
               std::to_string(edit->viewport()->height());
    return {};
}

// Parts of a composite control (a list's line edit, a spin box's edit) belong to it.
bool PartOfComposite(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    return false;
}

// A control that reaches outside the widget it lies in is cut there; a scroll area's contents
// are not, they scroll into sight.
std::string CutByParent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return {};
    if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
        if (scroll->viewport() == parent)
            return {};
    if (parent->rect().contains(widget->geometry()))
        return {};
    return "at " + Describe(widget->geometry()) + " in " + Describe(parent->rect());
}

// What of a widget's text does not show; empty when it all shows.
std::string Cut(const QWidget* widget) {
    std::string cut;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        cut = CutLabel(label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        cut = CutButton(button);
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        cut = CutList(combo);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        cut = CutLineEdit(edit);
    else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        cut = CutTextBox(box);
    else
        return {};
    if (cut.empty())
        cut = CutByParent(widget);
    return cut;
}

std::string Name(const QWidget* widget) {
    std::string name = widget->metaObject()->className();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        text = combo->currentText();
    if (text.isEmpty())
        text = widget->toolTip();
    if (!text.isEmpty())
        name += " \"" + text.left(60).toStdString() + "\"";
    return name;
}

// What the user sees of a dialog, kept with the test's artifacts when they are asked for.
void SaveGrab(QWidget* dialog, const std::string& caseName) {
    if (qEnvironmentVariableIsEmpty("PANELWRIGHT_TEST_ARTIFACTS"))
        return;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QString name = QString::fromStdString(caseName);
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    name += QStringLiteral("-%1x%2.png").arg(screen.width()).arg(screen.height());
    const QString path = QDir(testing_support::NewTempFolder(QStringLiteral("grabs"))).filePath(name);
    // A value's tip is a window of its own, shown over the dialog.
    QImage image = dialog->grab().toImage();
    {
        QPainter painter(&image);
        for (QWidget* tip : QApplication::topLevelWidgets())
            if (tip->isVisible() && tip->windowType() == Qt::ToolTip)
                painter.drawPixmap(tip->mapToGlobal(QPoint(0, 0)) - dialog->mapToGlobal(QPoint(0, 0)),
                                   tip->grab());
    }
    if (image.save(path))
        testing_support::SaveArtifact(QStringLiteral("ui"), name, path);
}

namespace {

// The main window the dialogs open over: the screen's free area less a margin.
void ShowFrame(QMainWindow& frame) {
    frame.setGeometry(
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 40, -10, -10));
    frame.show();
    QApplication::processEvents();
}

} // namespace

TEST(DialogsOnASmallScreen, EveryTextShowsWhole) {

    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    for (const Case& c : AllDialogs()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(&frame);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(dialog.get()) || PartOfComposite(widget))
                continue;
            const std::string cut = Cut(widget);
            EXPECT_TRUE(cut.empty()) << c.name << ": " << Name(widget) << " " << cut;
        }
        SaveGrab(dialog.get(), c.name);
        dialog->hide();
    }
}

// "Adjust Mailing Addresses", opened from Print Options as the user opens it: inside the
// screen, every caption, instruction and button whole, every control inside the dialog, and
// nothing to scroll.
TEST(DialogsOnASmallScreen, AdjustMailingAddressesShowsWholeWithoutScrolling) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow frame;
    ShowFrame(frame);
    std::unique_ptr<CPrintTableDlg> options =
        CreatePrintTableDialog("NEC", &frame, QStringLiteral("NEC"));
    ASSERT_NE(options, nullptr);
    options->show();
    QApplication::processEvents();
    QPushButton* open = nullptr;
    for (QPushButton* button : options->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Adjust Mailing Addresses"))
            open = button;
    ASSERT_NE(open, nullptr);

    bool seen = false;
    QTimer::singleShot(0, options.get(), [&] {
        QDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = qobject_cast<CMailingAddresses*>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        });
        if (!shown) {
            ADD_FAILURE() << "the dialog did not open";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        seen = true;
        // Placed once more after the controls it shows as it opens (moved into a scroll area
        // when too large, they show a moment later).
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                ok = button;
        EXPECT_TRUE(QTest::qWaitFor([ok] { return ok && ok->isVisible(); }));
        QApplication::processEvents();
        const QRect outer = OuterFrame(dialog);
        EXPECT_TRUE(area.contains(outer))
            << "frame " << Describe(outer) << " outside the screen's " << Describe(area);
        for (const QScrollBar* bar : dialog->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->isVisible()) << "a scroll bar shows";
        int texts = 0;
        for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(dialog) || PartOfComposite(widget))
                continue;
            const std::string cut = Cut(widget);
            EXPECT_TRUE(cut.empty()) << Name(widget) << " " << cut;
            // What a scroll area hides is cut from sight as well.
            const QRect at(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            QRect seenPart = at;
            for (const QWidget* up = widget->parentWidget(); up && up != dialog;
                 up = up->parentWidget())
                seenPart &= QRect(up->mapTo(dialog, QPoint(0, 0)), up->size());
            EXPECT_TRUE(dialog->rect().contains(at) && seenPart == at)
                << Name(widget) << " at " << Describe(at) << " in " << Describe(dialog->rect());
            texts += qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget);
        }
        EXPECT_GE(texts, 20);
        SaveGrab(dialog, "Adjust mailing addresses");
        dialog->reject();
    });
    open->click();
    EXPECT_TRUE(seen);
}

// Every wizard shows its columns and its buttons whole on the wider screen, and "Create &&
// Review", "Proceed to Transmit" and "View Files" without scrolling on either.
TEST(DialogsOnASmallScreen, WizardsShowTheirButtonsWithoutScrolling) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow frame;
    ShowFrame(frame);
    int wizards = 0;
    for (const Case& c : AllDialogs()) {
        if (c.kind != Kind::Wizard)
            continue;
        ++wizards;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(&frame);
        dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        if (area.width() >= 1366)
            for (const QScrollArea* scroll : dialog->findChildren<QScrollArea*>()) {
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
                    << c.name << ": a column is cut";
                EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
                    << c.name << ": the wizard scrolls";
            }
        auto* wizard = dynamic_cast<CFireWizard*>(dialog.get());
        ASSERT_NE(wizard, nullptr);
        std::vector<const QPushButton*> actions = {wizard->CreateButton(), wizard->ProceedButton()};
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("View Files"))
                actions.push_back(button);
        EXPECT_EQ(actions.size(), 3u);
        for (const QPushButton* button : actions) {
            ASSERT_TRUE(button->isVisibleTo(dialog.get()));
            for (const QWidget* up = button->parentWidget(); up && up != dialog.get();
                 up = up->parentWidget())
                EXPECT_EQ(qobject_cast<const QScrollArea*>(up), nullptr)
                    << c.name << ": \"" << button->text().toStdString()
                    << "\" scrolls with the wizard's contents";
        }
        dialog->hide();
    }
    EXPECT_GT(wizards, 10);
}

// The popups, the import previews and the Form 1096 view show a form's picture: every caption
// the picture prints in a box ends clear of the box's rule on the right, as on paper.
TEST(DialogsOnASmallScreen, EveryCaptionOnAFormPictureEndsBeforeItsRule) {
    int captions = 0;
    for (const FormDefinition* form : AllFormDefinitions()) {
        const FormPicture* picture = FindFormPicture(form->info.id);
        const FormFace* face = FindFormFace(form->info.id);
        if (!picture || !face)
            continue;
        SCOPED_TRACE(form->info.longName);
        const QImage image = DrawFacePicture(*face, *picture, 1.0);
        ASSERT_FALSE(image.isNull());
        const auto dark = [&](int x, int top, int bottom) {
            for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            return false;
        };
        for (const FaceItem& item : face->items) {
            if (item.kind != FaceItem::Text || item.align != FaceAlign::Left ||
                item.media == FaceMedia::Pdf || !item.text[0] ||
                !ShowsOnCopy(item.copies, picture->copy))
                continue;
            // Unit signs stand on the value's line; dot leaders run to the rule by design.
            const std::string text = item.text;
            if (text == "$" || text == "%" || text.ends_with(" ."))
                continue;
            const FaceCaption where =
                FaceCaptionAt(*face, picture->copy, item.top + 0.02f, item.left + 0.01f);
            if (!where.inBox || where.box.right <= item.left)
                continue;
            // The rows the text inks, as a face of 720 dots an inch lays it out.
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(static_cast<int>(std::lround(item.size * 10)));
            font.setBold(item.font == FaceFont::Bold);
            const QRectF ink = QFontMetricsF(font).tightBoundingRect(QString::fromUtf8(item.text));
            const double ascent = QFontMetricsF(font).ascent();
            const PicturePoint top =
                FaceInchesToPicture(*picture, item.top + (ascent + ink.top()) / 720, item.left);
            const PicturePoint bottom =
                FaceInchesToPicture(*picture, item.top + (ascent + ink.bottom()) / 720, item.left);
            const PicturePoint rule =
                FaceInchesToPicture(*picture, where.box.top, where.box.right);
            const int ruleX = static_cast<int>(std::lround(rule.x));
            if (ruleX < 2 || ruleX + 2 >= image.width())
                continue;
            const int rowTop = static_cast<int>(std::ceil(top.y)) + 1;
            const int rowBottom = static_cast<int>(std::floor(bottom.y)) - 1;
            if (rowBottom < rowTop)
                continue;
            // Between where the caption's ink ends on paper and the rule, a column the
            // picture leaves white: a caption drawn wider runs into the rule.
            const PicturePoint end =
                FaceInchesToPicture(*picture, item.top, item.left + ink.right() / 720);
            const int from = static_cast<int>(std::floor(end.x)) - 1;
            if (from >= ruleX)
                continue;
            bool clear = false;
            for (int x = std::max(from, 0); x <= ruleX && !clear; ++x)
                clear = !dark(x, rowTop, rowBottom);
            ++captions;
            EXPECT_TRUE(clear) << form->info.longName << ": \"" << item.text
                               << "\" runs into its box's rule at x " << ruleX;
        }
    }
    EXPECT_GT(captions, 100);
}

// ---- Every value whole where the filer looks ----

// A text box's longest value: 40 characters, as wide as a name or address line of the
// electronic file, in capitals; a name on two lines.
const QString kLongLine = QStringLiteral("HARBOR PAYROLL SERVICES MANAGEMENT GROUP");
const QString kSecondLine = QStringLiteral("C/O DANA WHITFIELD TRUSTEE FBO CHEN FAMI");

// The longest value a field of a form takes, as the filer types it.
QString LongestValue(FormId formId, int field, bool lines) {
    if (lines)
        return kLongLine + QLatin1Char('\n') + kSecondLine;
    const QString keyed = testing_support::LongestKeyedValue(formId, field);
    return keyed.isEmpty() ? kLongLine : keyed;
}

// What of a widget shows in its window: its rectangle, cut by every widget it lies in.
QRect SeenPart(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        seen &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return seen & window->rect();
}

// Where a text control draws each line of its text, in its window's pixels, as it lays the
// text out: a box of lines where its cursor stands at either end of each line; a line edit from
// its text room's edge as far as the text's advance, overhangs and cursor reach.
std::vector<QRect> DrawnLines(const QWidget* widget) {
    std::vector<QRect> out;
    const QWidget* window = widget->window();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget)) {
        const QWidget* view = lines->viewport();
        for (QTextBlock block = lines->document()->begin(); block.isValid(); block = block.next()) {
            // Each line of a paragraph, one a soft break (Shift+Enter) starts included.
            const QStringList parts = block.text().split(QChar::LineSeparator);
            int at = block.position();
            for (const QString& part : parts) {
                QTextCursor start(lines->document());
                start.setPosition(at);
                QTextCursor end(lines->document());
                end.setPosition(at + static_cast<int>(part.size()));
                const QRect r = lines->cursorRect(start) | lines->cursorRect(end);
                out.push_back(r.translated(view->mapTo(window, QPoint(0, 0))));
                at += static_cast<int>(part.size()) + 1;
            }
        }
        return out;
    }
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    if (!line)
        return out;
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->contentsRect();
    option.lineWidth =
        line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    const QRect room = line->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                           .marginsRemoved(line->textMargins());
    const QFontMetrics metrics(line->font());
    const QString text = line->displayText();
    int width = metrics.horizontalAdvance(text) + 1;
    if (!text.isEmpty())
        width += std::max(0, -metrics.leftBearing(text.front())) +
                 std::max(0, -metrics.rightBearing(text.back()));
    const int ink = metrics.tightBoundingRect(QStringLiteral("Xgjy")).height();
    // The edit keeps two pixels clear at the side it aligns its text to.
    constexpr int kOwnMargin = 2;
    QRect r(room.left() + kOwnMargin, room.center().y() - ink / 2, width, ink);
    if (line->alignment() & Qt::AlignRight)
        r.moveRight(room.right() - kOwnMargin);
    else if (line->alignment() & Qt::AlignHCenter)
        r.moveCenter(QPoint(room.center().x(), r.center().y()));
    out.push_back(r.translated(line->mapTo(window, QPoint(0, 0))));
    return out;
}

// The lines of a text control that do not lie whole where its window shows it; empty when all
// do. `vertical` alone: only their height counts (a box at rest may end a long line early).
std::string CutLines(const QWidget* widget, bool vertical = false) {
    const QWidget* window = widget->window();
    QRect seen = SeenPart(widget);
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        seen &= QRect(lines->viewport()->mapTo(window, QPoint(0, 0)), lines->viewport()->size());
    else
        seen &= QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // A pixel of rounding either way.
    const QRect inside = seen.adjusted(-1, -1, 1, 1);
    std::string cut;
    for (const QRect& r : DrawnLines(widget)) {
        const bool whole = vertical ? r.top() >= inside.top() && r.bottom() <= inside.bottom()
                                    : inside.contains(r);
        if (!whole)
            cut += " a line drawn at " + Describe(r) + " shows in " + Describe(seen) + ";";
    }
    return cut;
}

std::string Named(const QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " \"" +
           widget->toolTip().left(60).toStdString() + "\" (" +
           std::to_string(QFontInfo(widget->font()).pixelSize()) + " px, " +
           std::to_string(widget->width()) + " x " + std::to_string(widget->height()) + ")";
}

// Scrolls as the filer would to see all of a box.
void ScrollToWhole(QScrollArea* scroll, const QWidget* box) {
    if (!scroll)
        return;
    const QRect r(box->mapTo(scroll->widget(), QPoint(0, 0)), box->size());
    const QSize view = scroll->viewport()->size();
    scroll->horizontalScrollBar()->setValue(std::min(r.left(), r.right() + 1 - view.width()));
    scroll->verticalScrollBar()->setValue(std::min(r.top(), r.bottom() + 1 - view.height()));
    QApplication::processEvents();
}

void SetText(QWidget* widget, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        lines->setPlainText(text);
    }
}

bool IsText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

void Hover(QWidget* widget, bool over) {
    if (over) {
        const QPointF at = QRectF(widget->rect()).center();
        QEnterEvent enter(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
    QApplication::processEvents();
}

// The tip showing a text control's whole value where its box has no room to grow to it
// without covering another box's value: a window of its own, its text the value, shown whole.
// None where no such tip shows.
const QLabel* ItsTip(const QWidget* widget) {
    QString value;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        value = line->displayText();
    else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        value = lines->toPlainText();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const auto* tip = qobject_cast<const QLabel*>(window);
        if (tip && tip->isVisible() && tip->windowType() == Qt::ToolTip && tip->text() == value &&
            tip->width() >= tip->sizeHint().width() && tip->height() >= tip->sizeHint().height())
            return tip;
    }
    return nullptr;
}

bool ShowsWholeInItsTip(const QWidget* widget) {
    return ItsTip(widget) != nullptr;
}

// The scroll area a box of a face lies in, or none.
QScrollArea* ScrollAreaOf(const QWidget* box) {
    for (QWidget* up = box ? box->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up))
            return scroll;
    return nullptr;
}

// Opens the import dialog of every form that imports over `frame`, as its view opens it, and
// hands it to `check` with the form's sheet layout.
template <typename Check>
void ForEachImportPreview(QMainWindow& frame, Check check) {
    for (const FormDefinition* def : AllFormDefinitions()) {
        const XlFormLayout* sheet = GetXlFormLayout(def->info.id);
        if (!def->import || !sheet)
            continue;
        SCOPED_TRACE(def->info.longName);
        auto dialog = std::make_unique<CImportDialog>(def->info.id, &frame);
        dialog->show();
        QApplication::processEvents();
        CImportPanel* panel = dialog->Panel();
        ASSERT_NE(panel, nullptr);
        check(*def, *sheet, *dialog, *panel);
        dialog->hide();
    }
}

// A new record of a form holding the longest value of each of its text boxes, two lines in a
// box of lines and in every party's name (the file has two name lines).
RecordRow LongestRecord(FormId formId) {
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    RecordRow row = layout::NewRecord(formId);
    for (const layout::FieldControl& f : form.fields)
        if (f.kind == layout::ControlKind::Edit) {
            const bool lines = (f.style & layout::kMultiLine) ||
                               f.field == form.roles.payerName ||
                               f.field == form.roles.recipientName;
            QString value = LongestValue(formId, f.field, lines);
            row[static_cast<size_t>(f.field)] =
                value.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
        }
    return row;
}

// A form's popup on the first record of `table`, shown over the frame as the window the filer
// works in; null if it never became active.
std::unique_ptr<CRecordPopup> ShownPopup(FormId formId, QMainWindow& frame, RecordTable& table) {
    std::unique_ptr<CRecordPopup> popup = CreateRecordPopup(formId, &frame, 0, &table);
    if (!popup)
        return nullptr;
    popup->show();
    popup->activateWindow();
    if (!QTest::qWaitForWindowActive(popup.get()))
        return nullptr;
    QApplication::processEvents();
    return popup;
}

// Every box of every popup, opened by its view on a record that holds the longest value of each
// (two lines in a name), shows its value whole where the filer looks: a name's two lines at
// once; any value while the box has the focus, brought there by Tab or a click, also where the
// face scrolls; and any value while the mouse is over the box.
TEST(DialogsOnASmallScreen, EveryPopupShowsEachLongestValueWhole) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    int checked = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!form || !def->view)
            continue;
        const std::string name = def->info.longName;
        SCOPED_TRACE(name);
        RecordTable table{LongestRecord(formId)};
        std::unique_ptr<CRecordPopup> popup = ShownPopup(formId, frame, table);
        ASSERT_TRUE(popup);
        for (const layout::FieldControl& f : form->fields) {
            QWidget* w = popup->FieldWidget(f.field);
            if (!w || !IsText(w) || !w->isVisibleTo(popup.get()))
                continue;
            ++checked;
            const std::string where = name + " field " + std::to_string(f.field) + " " + Named(w);
            // At rest: both lines of a name, one above the other.
            if (f.field == form->roles.payerName || f.field == form->roles.recipientName) {
                EXPECT_NE(qobject_cast<QPlainTextEdit*>(w), nullptr)
                    << where << ": the name shows one line";
            }
            if (qobject_cast<QPlainTextEdit*>(w) &&
                QString::fromUtf8(f.caption).contains(QStringLiteral("name"), Qt::CaseInsensitive)) {
                popup->OkButton()->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                ScrollToWhole(popup->findChild<QScrollArea*>(), w);
                const std::string cut = CutLines(w, true);
                EXPECT_TRUE(cut.empty()) << where << " at rest:" << cut;
            }
            // Where the filer comes to it: by Tab, or by a click on what shows of it.
            for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
                popup->OkButton()->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                const QSize rest = w->size();
                w->setFocus(reason);
                QApplication::processEvents();
                ASSERT_TRUE(w->hasFocus()) << where;
                const std::string cut = CutLines(w);
                EXPECT_TRUE(cut.empty() || ShowsWholeInItsTip(w))
                    << where << (reason == Qt::TabFocusReason ? " by Tab:" : " clicked:") << cut;
                // A box grown to show its value, as the filer sees it.
                if (reason == Qt::TabFocusReason && w->size() != rest)
                    SaveGrab(popup.get(), name + " popup field " + std::to_string(f.field));
            }
            popup->OkButton()->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
        SaveGrab(popup.get(), name + " popup longest values");
        // The texts are the record's, byte for byte, when nothing was typed.
        const RecordRow before = table[0];
        popup->OkButton()->click();
        for (const layout::FieldControl& f : form->fields) {
            if (f.kind == layout::ControlKind::Edit) {
                EXPECT_EQ(table[0][static_cast<size_t>(f.field)],
                          before[static_cast<size_t>(f.field)])
                    << name << " field " << f.field;
            }
        }
        popup->hide();
    }
    EXPECT_GT(checked, 300);
}

// Every column of every import preview, filled with its longest value (two lines in a name),
// shows it whole where the filer looks: a name's two lines at once, and any value while the
// mouse is over its box.
TEST(DialogsOnASmallScreen, EveryImportPreviewShowsEachLongestValueWhole) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    int checked = 0;
    ForEachImportPreview(frame, [&](const FormDefinition& def, const XlFormLayout& sheet,
                                    CImportDialog& dialog, CImportPanel& panel) {
        CPicturePanel* face = panel.Face();
        if (!face)
            return;
        const FormId formId = def.info.id;
        const std::string name = def.info.longName;
        QScrollArea* scroll = ScrollAreaOf(face);
        for (const XlColumnSpec& column : sheet.columns) {
            QWidget* w = panel.Control(column.previewId);
            if (!w || !IsText(w) || !w->isVisibleTo(&dialog))
                continue;
            ++checked;
            const bool lines = column.reader == XlReader::NameLines;
            SetText(w, LongestValue(formId, column.field, lines));
            QApplication::processEvents();
            ScrollToWhole(scroll, w);
            const std::string where =
                name + " column " + column.caption + " " + Named(w);
            if (lines) {
                const std::string cut = CutLines(w, true);
                EXPECT_TRUE(cut.empty()) << where << " at rest:" << cut;
            }
            // An amount, a TIN or a ZIP+4 cut at either end reads as another: whole also at
            // rest.
            if (column.reader == XlReader::Amount || column.reader == XlReader::Tin ||
                column.reader == XlReader::Zip) {
                const std::string cut = CutLines(w);
                EXPECT_TRUE(cut.empty()) << where << " at rest:" << cut;
            }
            Hover(w, true);
            const std::string cut = CutLines(w);
            EXPECT_TRUE(cut.empty() || ShowsWholeInItsTip(w))
                << where << " under the mouse:" << cut;
            Hover(w, false);
        }
        SaveGrab(&dialog, name + " import longest values");
    });
    EXPECT_GT(checked, 300);
}

// A name or an address a workbook writes on two lines ("|" between them) shows both in every
// import preview as Test reads it, at rest: one above the other, or, where the form's box has
// room for one line, one after the other, a slash (a division slash, which no typed text holds)
// between them.
TEST(DialogsOnASmallScreen, EveryImportPreviewShowsBothLinesOfANameOrAnAddress) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const QStringList name = {QStringLiteral("Northwind Educational Lending"),
                              QStringLiteral("Cooperative Trust")};
    const QStringList address = {QStringLiteral("14 Alder Row"),
                                 QStringLiteral("Suite 1200 North Tower")};
    const auto linesOf = [&](const XlColumnSpec& column) -> const QStringList* {
        return column.reader == XlReader::NameLines      ? &name
               : column.reader == XlReader::AddressLines ? &address
                                                         : nullptr;
    };
    int checked = 0;
    ForEachImportPreview(frame, [&](const FormDefinition& def, const XlFormLayout& sheet,
                                    CImportDialog& dialog, CImportPanel& panel) {
        const std::string form = def.info.longName;
        import_test::FixtureSheet cells{"Sheet1", {}};
        for (const XlColumnSpec& column : sheet.columns)
            if (const QStringList* lines = linesOf(column))
                cells.cells.push_back(import_test::Text(1, XlColumnName(column.column).c_str(),
                                                        lines->join(QLatin1Char('|')).toStdString()));
        if (cells.cells.empty())
            return;
        const QString path = import_test::FixturePath(
            QString::fromStdString(def.info.shortCode) + QStringLiteral(" two lines.xlsx"));
        import_test::WriteFixture(path, {cells});
        panel.PathEdit()->setText(path);
        FillSheetNameCombo(panel.PathEdit(), panel.SheetCombo());
        panel.OnClickedTestAlignment();
        QApplication::processEvents();
        QScrollArea* scroll = ScrollAreaOf(panel.Face());
        for (const XlColumnSpec& column : sheet.columns) {
            const QStringList* lines = linesOf(column);
            QWidget* w = panel.Control(column.previewId);
            if (!lines || !w || !w->isVisibleTo(&dialog))
                continue;
            ++checked;
            ScrollToWhole(scroll, w);
            const std::string where = form + " column " + column.caption + " " + Named(w);
            auto* box = qobject_cast<QPlainTextEdit*>(w);
            ASSERT_NE(box, nullptr) << where << " is a line";
            const QString shown = box->toPlainText();
            if (shown == lines->join(QLatin1Char('\n'))) {
                const std::string cut = CutLines(w, true);
                EXPECT_TRUE(cut.empty()) << where << " at rest:" << cut;
            } else {
                EXPECT_EQ(shown, lines->join(QStringLiteral(" \u2215 "))) << where;
                const std::string cut = CutLines(w);
                EXPECT_TRUE(cut.empty()) << where << " at rest:" << cut;
            }
        }
        SaveGrab(&dialog, form + " import two lines");
    });
    EXPECT_GT(checked, 40);
}

// Text under 9 pixels is not read reliably: no box of any import preview draws its text smaller
// (an amount, a code, a date's part, a list included), and every line edit shows its line whole
// top to bottom.
TEST(DialogsOnASmallScreen, EveryImportPreviewDrawsItsTextAtNinePixelsAtLeast) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    constexpr int kSmallest = 9;
    int checked = 0;
    ForEachImportPreview(frame, [&](const FormDefinition& def, const XlFormLayout&,
                                    CImportDialog& dialog, CImportPanel& panel) {
        if (!panel.Face())
            return;
        const std::string name = def.info.longName;
        for (QWidget* w : panel.Face()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&dialog) ||
                !(IsText(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)))
                continue;
            if (const auto* box = qobject_cast<const QCheckBox*>(w); box && box->text().isEmpty())
                continue;
            ++checked;
            const std::string where = name + " " + Named(w);
            EXPECT_GE(QFontInfo(w->font()).pixelSize(), kSmallest) << where;
            if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
                const std::string cut = CutLineEdit(line);
                EXPECT_TRUE(cut.empty()) << where << ": " << cut;
            }
        }
        SaveGrab(&dialog, name + " import text sizes");
    });
    EXPECT_GT(checked, 300);
}

// The longest text a line edit takes, of capitals or of digits, whichever is wider.
QString LongestAccepted(const QLineEdit* edit) {
    const QString letters = kLongLine + QLatin1Char(' ') + kLongLine;
    const QString digits = QStringLiteral("12345678901234567890123456789012345678901234567890");
    QString widest;
    for (const QString& source : {letters, digits})
        for (qsizetype n = std::min<qsizetype>(source.size(), edit->maxLength()); n > 0; --n) {
            QString text = source.left(n);
            int at = 0;
            if (edit->validator() && edit->validator()->validate(text, at) != QValidator::Acceptable)
                continue;
            if (edit->fontMetrics().horizontalAdvance(text) >
                edit->fontMetrics().horizontalAdvance(widest))
                widest = text;
            break;
        }
    return widest;
}

// The boxes a filer types in of a dialog whose field has a set width in the file, each with its
// longest value; a box of no set width (a folder, a note) is not one of them.
std::vector<std::pair<QLineEdit*, QString>> BoxesOfSetWidth(QDialog& dialog) {
    std::vector<std::pair<QLineEdit*, QString>> boxes;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(&dialog) || PartOfComposite(edit) || edit->isReadOnly())
            continue;
        const QString longest = LongestAccepted(edit);
        if (!longest.isEmpty() && longest.size() <= 60)
            boxes.emplace_back(edit, longest);
    }
    return boxes;
}

// The dialog of the case, shown over the frame as the window the filer works in; null if it
// never became active.
std::unique_ptr<QDialog> ShownActive(const Case& c, QMainWindow& frame) {
    std::unique_ptr<QDialog> dialog = c.make(&frame);
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    QApplication::processEvents();
    return dialog;
}

// Every box of every FIRE wizard's transmitter record, filled with its longest value, shows it
// whole while the filer types in it.
TEST(DialogsOnASmallScreen, EveryWizardBoxShowsItsLongestValueWhole) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    int checked = 0;
    for (const Case& c : AllDialogs()) {
        if (c.kind != Kind::Wizard)
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = ShownActive(c, frame);
        ASSERT_TRUE(dialog);
        for (const auto& [edit, longest] : BoxesOfSetWidth(*dialog)) {
            ++checked;
            for (QWidget* up = edit->parentWidget(); up; up = up->parentWidget())
                ScrollToWhole(qobject_cast<QScrollArea*>(up), edit);
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(edit, longest);
            QApplication::processEvents();
            EXPECT_EQ(edit->text(), longest);
            const std::string cut = CutLines(edit);
            EXPECT_TRUE(cut.empty() || ShowsWholeInItsTip(edit))
                << c.name << ": " << edit->accessibleName().toStdString()
                                     << " \"" << edit->text().toStdString() << "\"" << cut;
            edit->clear();
        }
        dialog->hide();
    }
    EXPECT_GT(checked, 100);
}

// The transmitter record's texts, each as long as its field in the file, show whole at rest in
// every FIRE wizard and in the transmitter's dialog, on either screen: the names, the address
// and the contact a filer checks before he transmits; of a mix of letters, of wide capitals and
// of the widest, W.
TEST(DialogsOnASmallScreen, TheTransmitterRecordsTextsShowWholeAtRest) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const QStringList lines = {QStringLiteral("Transmitter name"),
                               QStringLiteral("Transmitter name (cont.)"),
                               QStringLiteral("Company name"),
                               QStringLiteral("Company name (cont.)"),
                               QStringLiteral("Company mailing address"),
                               QStringLiteral("Company City"),
                               QStringLiteral("Contact name")};
    const QString email = QStringLiteral("Contact e-mail");
    const QStringList texts = {
        kLongLine, QStringLiteral("WORLDWIDE MEMORIAL WOMENS WELLNESS GROUP"),
        QStringLiteral("MARGARET W MONTGOMERY-WASHINGTON JUNIORS"), QString(40, u'W')};
    int boxes = 0;
    for (const Case& c : AllDialogs()) {
        if (c.kind != Kind::Wizard && c.name != "Transmitter")
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = ShownActive(c, frame);
        ASSERT_TRUE(dialog);
        for (const QString& text : texts) {
            std::set<QString> seen;
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                const QString label = edit->accessibleName();
                if (!lines.contains(label) && label != email)
                    continue;
                ++boxes;
                seen.insert(label);
                edit->setText(label == email
                                  ? QStringLiteral("ACCOUNTS.PAYABLE1@NORTHWINDLOGISTICS.COM")
                                  : text);
                edit->setCursorPosition(0);
                for (QWidget* up = edit->parentWidget(); up; up = up->parentWidget())
                    ScrollToWhole(qobject_cast<QScrollArea*>(up), edit);
                QApplication::processEvents();
                const std::string cut = CutLines(edit);
                EXPECT_TRUE(cut.empty()) << c.name << ": " << label.toStdString() << " \""
                                         << edit->text().toStdString() << "\" at rest" << cut;
            }
            EXPECT_EQ(seen.size(), static_cast<size_t>(lines.size() + 1)) << c.name;
            SaveGrab(dialog.get(), c.name + " transmitter record " + text.left(9).toStdString());
        }
        // The dialog whole on the screen, with nothing to scroll where it has no scroll area.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(OuterFrame(dialog.get())))
            << c.name << ": frame " << Describe(OuterFrame(dialog.get()))
            << " outside the screen's " << Describe(area);
        dialog->hide();
    }
    EXPECT_GT(boxes, 600);
}

// ---- The import preview shows each value as the popup shows it ----

// The row of an import sheet that the import reads as `record`, under a header of the columns'
// captions: a check box's mark as "X", a state by its code, a type of wager by its number, a
// date won whole, lines joined by "|".
import_test::FixtureSheet SheetOfRecord(const XlFormLayout& sheet, const RecordRow& record) {
    import_test::FixtureSheet cells{"Sheet1", {}};
    const auto at = [&record](int field) {
        return field >= 0 && field < static_cast<int>(record.size())
                   ? record[static_cast<size_t>(field)]
                   : std::string();
    };
    for (const XlColumnSpec& column : sheet.columns) {
        const std::string letter = XlColumnName(column.column);
        cells.cells.push_back(import_test::Text(0, letter.c_str(), column.caption));
        std::string cell = at(column.field);
        if (column.reader == XlReader::CheckBox) {
            cell = cell == "1" ? "X" : "";
        } else if (column.reader == XlReader::State) {
            cell = StateIndexToCode(cell);
        } else if (column.step == XlFieldStep::WagerEntry) {
            const int entry = cell.empty() ? -1 : std::stoi(cell);
            cell = entry >= 0 ? std::to_string(entry + 1) : "";
        } else if (column.step == XlFieldStep::DateWonParts) {
            cell = at(column.field).empty()
                       ? ""
                       : at(column.field) + "/" + at(column.field + 1) + "/" + at(column.field + 2);
        } else {
            QString text = QString::fromStdString(cell);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(u'\r', u'|');
            cell = text.toStdString();
        }
        if (!cell.empty())
            cells.cells.push_back(import_test::Text(1, letter.c_str(), cell));
    }
    return cells;
}

// What a control of a popup or a preview shows at rest: its text, list choice or mark, and
// whether that shows whole where its window shows it (scrolled to, as the filer would).
struct ShownValue {
    bool visible = false;
    QString text;
    bool whole = false;
    std::string cut;
};

ShownValue ShownAtRest(QWidget* w) {
    ShownValue shown;
    if (!w || !w->isVisibleTo(w->window()))
        return shown;
    shown.visible = true;
    ScrollToWhole(ScrollAreaOf(w), w);
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
        shown.text = line->displayText();
        shown.cut = CutLines(w);
    } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w)) {
        shown.text = lines->toPlainText();
        shown.cut = CutLines(w);
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        shown.text = ShownChoice(*list);
        shown.cut = Cut(list);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
        shown.text = box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    }
    shown.whole = shown.cut.empty();
    return shown;
}

// A form's import preview after Test on the sheet that holds `record`, and its popup on the
// record that sheet imports as, both as their views open them over `frame`: each box a column
// fills shows in the preview what it shows in the popup (its text, its list's choice, its mark),
// and whole at rest wherever the popup shows it whole. Returns the boxes compared.
int ExpectPreviewShowsAsPopup(QMainWindow& frame, FormId formId, const RecordRow& record,
                              const std::string& caseName,
                              std::map<int, QString>* popupTexts = nullptr) {
    const XlFormLayout& sheet = *GetXlFormLayout(formId);
    const layout::FormLayout& form = *layout::GetFormLayout(formId);
    const std::string name = GetFormDefinition(formId).info.longName;
    const QString path = import_test::FixturePath(
        QString::fromStdString(name + " " + caseName + ".xlsx").replace(u' ', u'-'));
    import_test::WriteFixture(path, {SheetOfRecord(sheet, record)});
    const WorkbookImportResult imported = ImportWorkbookRows(formId, path, 0);
    EXPECT_EQ(imported.rows.size(), 1u) << name;
    if (imported.rows.size() != 1)
        return 0;
    RecordTable table{imported.rows[0]};
    std::unique_ptr<CRecordPopup> popup = ShownPopup(formId, frame, table);
    EXPECT_TRUE(popup) << name;
    if (!popup)
        return 0;
    popup->OkButton()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    auto dialog = std::make_unique<CImportDialog>(formId, &frame);
    dialog->show();
    QApplication::processEvents();
    CImportPanel* panel = dialog->Panel();
    panel->PathEdit()->setText(path);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    panel->OnClickedTestAlignment();
    QApplication::processEvents();

    int compared = 0;
    const auto compare = [&](int field, QWidget* previewed, const std::string& column) {
        QWidget* inPopup = popup->FieldWidget(field);
        const ShownValue want = ShownAtRest(inPopup);
        // The void mark is read but not offered in every preview.
        if (!want.visible ||
            (field == form.roles.voidMark && !(previewed && previewed->isVisibleTo(dialog.get()))))
            return;
        ++compared;
        if (popupTexts)
            (*popupTexts)[field] = want.text;
        // A street of two lines shows both at rest.
        const layout::FieldControl* def = layout::GetFieldControl(formId, field);
        if (def && layout::HoldsStreetLines(form, *def)) {
            EXPECT_TRUE(want.whole) << name << " field " << field << ": the popup cuts \""
                                    << want.text.toStdString() << "\" at rest:" << want.cut;
        }
        const ShownValue got = ShownAtRest(previewed);
        const std::string where = name + " column " + column + " (field " + std::to_string(field) +
                                  ")" + (previewed ? " " + Named(previewed) : std::string());
        EXPECT_TRUE(got.visible) << where << ": the popup shows \"" << want.text.toStdString()
                                 << "\", the preview nothing";
        if (!got.visible)
            return;
        EXPECT_EQ(got.text.toStdString(), want.text.toStdString()) << where;
        EXPECT_TRUE(got.whole || !want.whole)
            << where << ": the popup shows \"" << want.text.toStdString()
            << "\" whole at rest, the preview cuts it:" << got.cut;
    };
    for (const XlColumnSpec& column : sheet.columns) {
        if (column.field < 0)
            continue;
        const int parts = column.step == XlFieldStep::DateWonParts ? 3 : 1;
        for (int part = 0; part < parts; ++part)
            compare(column.field + part, panel->Control(column.previewId + part), column.caption);
        if (column.tinTypeComboId)
            compare(column.tinTypeField, panel->Control(column.tinTypeComboId),
                    column.caption + " type");
    }
    SaveGrab(popup.get(), name + " " + caseName + " popup");
    SaveGrab(dialog.get(), name + " " + caseName + " preview");
    dialog->hide();
    popup->hide();
    return compared;
}

// Every import preview, after Test on a row of the longest values (a name and a street of two
// lines each), shows each of them as the popup shows the record the row imports as, by the
// same code: the same text and choice, and whole wherever the popup shows it whole.
TEST(DialogsOnASmallScreen, EveryImportPreviewShowsEachValueAsThePopupShowsIt) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    int compared = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!def->import || !def->view || !form || !GetXlFormLayout(formId))
            continue;
        SCOPED_TRACE(def->info.longName);
        RecordRow record = LongestRecord(formId);
        for (const int field : {form->roles.payerStreet, form->roles.recipientStreet})
            if (field != layout::kNoField)
                record[static_cast<size_t>(field)] = "100 MAIN STREET\r\nSUITE 200";
        compared += ExpectPreviewShowsAsPopup(frame, formId, record, "longest values");
    }
    EXPECT_GT(compared, 500);
}

// The values filers type that the preview once cut or left out where the popup shows them:
// a foreign country, a state ID, a description of property of 40 characters, a TIN's type, a
// street of two lines.
TEST(DialogsOnASmallScreen, TheImportPreviewShowsTheFilersValuesAsThePopupShowsThem) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const auto roles = [](FormId form) { return layout::GetFormLayout(form)->roles; };
    const std::string street = "100 MAIN STREET\r\nSUITE 200";
    const struct {
        FormId form;
        const char* name;
        std::vector<std::pair<int, std::string>> cells;
        std::pair<int, QString> shown; // what the popup and the preview show of a field
    } cases[] = {
        {FormId::F1099DIV,
         "foreign country and state ID",
         {{layout::f1099div::kBox8, "BOSNIA AND HERZEGOVINA"},
          {layout::f1099div::kBox15Line1, "036-0000012345"}},
         {layout::f1099div::kBox15Line1, QStringLiteral("036-0000012345")}},
        {FormId::F1099DIV,
         "street of two lines",
         {{roles(FormId::F1099DIV).payerStreet, street}},
         {roles(FormId::F1099DIV).payerStreet, QStringLiteral("100 MAIN STREET\nSUITE 200")}},
        // A box of the face with room for one line shows them on it.
        {FormId::F1099H,
         "street of two lines",
         {{roles(FormId::F1099H).payerStreet, street}},
         {roles(FormId::F1099H).payerStreet, QStringLiteral("100 MAIN STREET \u2215 SUITE 200")}},
        {FormId::F1098,
         "property of 40 characters",
         {{layout::f1098::kBox8, kLongLine.toStdString()}},
         {layout::f1098::kBox8, kLongLine}},
        {FormId::W2G,
         "winner's TIN",
         {{roles(FormId::W2G).recipientTin, "412-34-5678"}},
         {roles(FormId::W2G).recipientTinType, QStringLiteral("SSN")}},
        {FormId::F1099G,
         "payer's TIN",
         {{roles(FormId::F1099G).payerTin, "41-2345678"}},
         {roles(FormId::F1099G).payerTinType, QStringLiteral("EIN")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordRow record = layout::NewRecord(c.form);
        for (const auto& [field, cell] : c.cells)
            record[static_cast<size_t>(field)] = cell;
        std::map<int, QString> shown;
        EXPECT_GT(ExpectPreviewShowsAsPopup(frame, c.form, record, c.name, &shown), 10);
        EXPECT_EQ(shown[c.shown.first].toStdString(), c.shown.second.toStdString())
            << GetFormDefinition(c.form).info.longName << " field " << c.shown.first;
    }
}

// ---- A field grown to show its value covers no other box's value ----

// Where the values of a control's window show on the screen, each with the control showing it:
// the part in sight of every control a filer reads or works there (a check box on a form's face
// with its square), `widget` among them; a list's or a spin box's parts count as the list.
std::vector<std::pair<const QWidget*, QRect>> ValuesInSight(const QWidget* widget) {
    std::vector<std::pair<const QWidget*, QRect>> out;
    for (const QWidget* o : widget->window()->findChildren<const QWidget*>()) {
        if (o->isWindow() || !o->isVisible() || PartOfComposite(o) ||
            !(IsText(o) || qobject_cast<const QTextEdit*>(o) ||
              qobject_cast<const QAbstractItemView*>(o) || qobject_cast<const QComboBox*>(o) ||
              qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
              qobject_cast<const QAbstractSlider*>(o)))
            continue;
        const QWidget* in = o;
        QRect r = o->rect();
        if (const auto* panel = qobject_cast<const CPicturePanel*>(o->parentWidget())) {
            in = panel;
            r = panel->Footprint(o);
        }
        for (const QRect& part : in->visibleRegion().intersected(r))
            out.emplace_back(o, part.translated(in->mapToGlobal(QPoint(0, 0))));
    }
    return out;
}

// A text control's tip lies inside the screen and covers no value of its window, its own box's
// included, and on a form's face no "$" or "%" sign.
void ExpectTipOverNoValue(const QWidget* w, const QImage& signs, const std::string& how) {
    const QRect at = ItsTip(w)->geometry();
    EXPECT_TRUE(w->screen()->availableGeometry().contains(at))
        << how << " shows its tip at " << Describe(at) << " outside the screen";
    for (const auto& [other, shown] : ValuesInSight(w))
        EXPECT_FALSE(at.intersects(shown))
            << how << " shows its tip at " << Describe(at) << " over "
            << (other == w ? std::string("its own box") : Named(other)) << " at " << Describe(shown);
    if (const auto* panel = qobject_cast<const CPicturePanel*>(w->parentWidget())) {
        const QRect over = QRect(panel->mapFromGlobal(at.topLeft()), at.size()) &
                           panel->visibleRegion().boundingRect();
        if (over.isEmpty())
            return;
        if (const std::optional<QPoint> ink = face_glyphs::InkUnder(*panel, signs, over))
            ADD_FAILURE() << how << " shows its tip at " << Describe(at) << " over the sign \""
                          << face_glyphs::TextAt(*panel, *ink) << "\" at " << ink->x() << ", "
                          << ink->y();
    }
}

// Looks at a text control as the filer does, by Tab and under the mouse: grown to show its value
// it newly covers no other control shown beside it (a check box with its square) and, on a
// form's face, no "$" or "%" sign; its value shows whole, in the box or in a tip that covers no
// value either; left, it is back at its place without a tip. Counts the looks that grew the box and those that showed a
// tip.
void ExpectGrownOverNoOtherValue(QWidget* w, const std::string& where, int& grown, int& tipped) {
    const QWidget* parent = w->parentWidget();
    const auto* panel = qobject_cast<const CPicturePanel*>(parent);
    std::vector<std::pair<const QWidget*, QRect>> others;
    for (const QWidget* o : parent->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
        if (o != w && o->isVisible() && !o->isWindow() && !qobject_cast<const QLabel*>(o) &&
            !(panel && o == panel->Picture()))
            others.emplace_back(o, panel ? panel->Footprint(o) : o->geometry());
    const QImage signs = panel ? face_glyphs::SignsOfPicture(*panel) : QImage();
    const QRect rest = w->geometry();
    for (const bool hover : {false, true}) {
        const std::string how = where + (hover ? " under the mouse" : " by Tab");
        if (hover) {
            Hover(w, true);
        } else {
            w->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        const QRegion taken = QRegion(w->geometry()).subtracted(rest);
        for (const auto& [other, at] : others)
            EXPECT_FALSE(taken.intersects(at))
                << how << " grows to " << Describe(w->geometry()) << " over " << Named(other)
                << " at " << Describe(at);
        if (panel)
            for (const QRect& r : taken)
                if (const std::optional<QPoint> ink = face_glyphs::InkUnder(*panel, signs, r))
                    ADD_FAILURE() << how << " grows to " << Describe(w->geometry())
                                  << " over the sign \"" << face_glyphs::TextAt(*panel, *ink)
                                  << "\" at " << ink->x() << ", " << ink->y();
        const std::string cut = CutLines(w);
        const bool tip = ShowsWholeInItsTip(w);
        EXPECT_TRUE(cut.empty() || tip) << how << ":" << cut;
        if (tip)
            ExpectTipOverNoValue(w, signs, how);
        grown += w->geometry() != rest;
        tipped += tip;
        if (hover)
            Hover(w, false);
        else
            w->clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(w->geometry(), rest) << how << " is not back at its place once left";
        EXPECT_FALSE(ShowsWholeInItsTip(w)) << how << " keeps its tip once left";
    }
}

// The state index of the longest state name, beside a city as long as the file's city field.
int LongestStateIndex() {
    int longest = 1;
    for (int entry = 1; entry <= kStateEntryCount; ++entry)
        if (GetStateTableEntry(entry, kStateFieldName).size() >
            GetStateTableEntry(longest, kStateFieldName).size())
            longest = entry;
    return longest - 1;
}

// Every box of every popup, every import preview and the FIRE wizards' and Transmitter
// Information's boxes, each holding its longest value (a city beside the longest state name),
// grows to show it only where that leaves every other box's value readable, else shows it whole
// in a tip.
TEST(DialogsOnASmallScreen, AFieldGrownToShowItsValueCoversNoOtherValue) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    int looked = 0;
    int grown = 0;
    int tipped = 0;
    const std::string state = std::to_string(LongestStateIndex());
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!form || !def->view)
            continue;
        const std::string name = def->info.longName;
        SCOPED_TRACE(name);
        RecordTable table{LongestRecord(formId)};
        for (const int field : {form->roles.payerState, form->roles.recipientState})
            if (field != layout::kNoField)
                table[0][static_cast<size_t>(field)] = state;
        std::unique_ptr<CRecordPopup> popup = ShownPopup(formId, frame, table);
        ASSERT_TRUE(popup);
        for (const layout::FieldControl& f : form->fields) {
            QWidget* w = popup->FieldWidget(f.field);
            if (!w || !IsText(w) || !w->isVisibleTo(popup.get()))
                continue;
            ++looked;
            ScrollToWhole(popup->findChild<QScrollArea*>(), w);
            ExpectGrownOverNoOtherValue(
                w, name + " popup field " + std::to_string(f.field) + " " + Named(w), grown,
                tipped);
        }
        popup->hide();
    }
    ForEachImportPreview(frame, [&](const FormDefinition& def, const XlFormLayout& sheet,
                                    CImportDialog& dialog, CImportPanel& panel) {
        if (!panel.Face())
            return;
        for (const XlColumnSpec& column : sheet.columns) {
            QWidget* w = panel.Control(column.previewId);
            if (!w || !IsText(w) || !w->isVisibleTo(&dialog))
                continue;
            ++looked;
            SetText(w, LongestValue(def.info.id, column.field,
                                    column.reader == XlReader::NameLines));
            QApplication::processEvents();
            ScrollToWhole(ScrollAreaOf(w), w);
            ExpectGrownOverNoOtherValue(
                w, std::string(def.info.longName) + " import column " + column.caption + " " +
                       Named(w),
                grown, tipped);
        }
    });
    for (const Case& c : AllDialogs()) {
        if (c.kind != Kind::Wizard && c.name != "Transmitter")
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = ShownActive(c, frame);
        ASSERT_TRUE(dialog);
        for (const auto& [edit, longest] : BoxesOfSetWidth(*dialog)) {
            ++looked;
            edit->setText(longest);
            edit->setCursorPosition(0);
            for (QWidget* up = edit->parentWidget(); up; up = up->parentWidget())
                ScrollToWhole(qobject_cast<QScrollArea*>(up), edit);
            ExpectGrownOverNoOtherValue(
                edit, c.name + " " + edit->accessibleName().toStdString(), grown, tipped);
        }
        dialog->hide();
    }
    EXPECT_GT(looked, 700);
    // Both ways show values whole somewhere.
    EXPECT_GT(grown, 0);
    EXPECT_GT(tipped, 0);
}

// ---- Typing lands where the eye is ----

// The window a click at a point of the screen reaches, as the window system picks it: the
// uppermost window shown there that takes input, a tip or a menu above the window the filer works
// in, that above the others. `anyWindow`: as a window system that gives a window the clicks on it
// also where the window asks to take none (the filer's gave them to a value's tip).
QWidget* WindowAt(const QPoint& global, bool anyWindow = false) {
    QWidget* found = nullptr;
    int foundRank = -1;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->geometry().contains(global) ||
            (!anyWindow && window->windowFlags().testFlag(Qt::WindowTransparentForInput)))
            continue;
        const int rank =
            window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup ? 2
            : window->isActiveWindow()                                              ? 1
                                                                                    : 0;
        if (rank > foundRank) {
            found = window;
            foundRank = rank;
        }
    }
    return found;
}

// A click of the mouse at a point of the screen, as the window system delivers it: to the window
// there, which hands it to its widget under the point.
void ClickAt(const QPoint& global, bool anyWindow = false) {
    QWidget* window = WindowAt(global, anyWindow);
    ASSERT_NE(window, nullptr) << "no window at " << global.x() << ", " << global.y();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(global));
    QApplication::processEvents();
}

// The middle of what shows of a widget, on the screen.
QPoint MiddleInSight(const QWidget* widget) {
    return widget->mapToGlobal(widget->visibleRegion().boundingRect().center());
}

// Keys typed as the keyboard types them: into the window that has the keyboard.
void TypeKeys(const QString& text) {
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window has the keyboard";
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// A value wider than its box shows in a tip while the filer types it; the boxes about it still
// take his clicks, and his next key goes into the box he clicked: 1099-MISC's box 17 line 1 over
// line 2 and box 18's, 1099-DIV's box 15 line 1 over its line 2, each clicked and typed as the
// filer does.
TEST(DialogsOnASmallScreen, AValuesTipLeavesTheBoxesAboutItToTheMouseAndTheKeys) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const QString value = QStringLiteral("036-0000012345 MA 99 EXTRA TEXT LONGER");
    struct Case {
        FormId form;
        int box;
        std::vector<int> about;
    };
    const Case cases[] = {
        {FormId::F1099MISC, layout::f1099misc::kBox17Line1,
         {layout::f1099misc::kBox17Line2, layout::f1099misc::kBox18Line2}},
        {FormId::F1099DIV, layout::f1099div::kBox15Line1, {layout::f1099div::kBox15Line2}},
    };
    for (const Case& c : cases) {
        const std::string name = GetFormName(c.form);
        SCOPED_TRACE(name);
        RecordTable table{layout::NewRecord(c.form)};
        std::unique_ptr<CRecordPopup> popup = ShownPopup(c.form, frame, table);
        ASSERT_TRUE(popup);
        auto* box = qobject_cast<QLineEdit*>(popup->FieldWidget(c.box));
        ASSERT_NE(box, nullptr);
        ScrollToWhole(popup->findChild<QScrollArea*>(), box);
        ClickAt(MiddleInSight(box));
        ASSERT_TRUE(box->hasFocus());
        TypeKeys(value);
        ASSERT_EQ(box->text(), value);
        const QLabel* tip = ItsTip(box);
        ASSERT_NE(tip, nullptr) << name << ": the value shows in no tip";
        // The tip only shows: a click on it reaches the popup under it.
        EXPECT_NE(WindowAt(tip->geometry().center()), tip) << name << ": the tip takes a click";
        SaveGrab(popup.get(), name + " tip of a long value");
        for (const int field : c.about) {
            auto* other = qobject_cast<QLineEdit*>(popup->FieldWidget(field));
            ASSERT_NE(other, nullptr);
            const std::string where = name + " " + other->toolTip().toStdString();
            ClickAt(MiddleInSight(other));
            EXPECT_TRUE(other->hasFocus()) << where << " takes no click beside the tip";
            TypeKeys(QStringLiteral("X"));
            EXPECT_EQ(other->text(), QStringLiteral("X")) << where;
            EXPECT_EQ(box->text(), value) << where;
            other->clear();
            // Back to the box, its tip shown again.
            ClickAt(MiddleInSight(box));
            ASSERT_TRUE(box->hasFocus());
            ASSERT_TRUE(ShowsWholeInItsTip(box));
        }
        popup->hide();
    }
}

// A box's place on the screen.
QRect OnScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Moves a window as its title bar dragged does, and waits until the window system has it there.
bool MoveWindow(QWidget* window, const QPoint& by) {
    const QPoint to = window->pos() + by;
    window->move(to);
    const bool moved = QTest::qWaitFor([&] { return window->pos() == to; });
    QApplication::processEvents();
    return moved;
}

// The tip of a value wider than its box goes with the box when the popup is dragged and when its
// face scrolls under the wheel (where it scrolls, the wheel turned over the tip); a click where the
// tip was then reaches the box now there, and the next key goes into it, also where the window
// system would give the tip clicks: 1099-DIV's box 15 line 1 over its line 2, 1099-MISC's box 17
// line 1 over its line 2. The tip of a box under the mouse keeps clear of the focused box's tip.
TEST(DialogsOnASmallScreen, AValuesTipGoesWithItsBoxWhenThePopupMovesOrScrolls) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const QString value = QStringLiteral("036-0000012345 MA 99 EXTRA TEXT LONGER");
    struct Case {
        FormId form;
        int box;
        int under; // the box brought under the tip's old place
        int hovered; // a box beside it holding a long value too
    };
    const Case cases[] = {
        {FormId::F1099DIV, layout::f1099div::kBox15Line1, layout::f1099div::kBox15Line2,
         layout::f1099div::kBox16Line2},
        {FormId::F1099MISC, layout::f1099misc::kBox17Line1, layout::f1099misc::kBox17Line2,
         layout::f1099misc::kBox18Line2},
    };
    for (const Case& c : cases) {
        const std::string name = GetFormName(c.form);
        SCOPED_TRACE(name);
        RecordTable table{layout::NewRecord(c.form)};
        std::unique_ptr<CRecordPopup> popup = ShownPopup(c.form, frame, table);
        ASSERT_TRUE(popup);
        auto* box = qobject_cast<QLineEdit*>(popup->FieldWidget(c.box));
        auto* under = qobject_cast<QLineEdit*>(popup->FieldWidget(c.under));
        ASSERT_TRUE(box && under);
        QScrollArea* scroll = popup->findChild<QScrollArea*>();
        ScrollToWhole(scroll, box);
        ClickAt(MiddleInSight(box));
        ASSERT_TRUE(box->hasFocus());
        TypeKeys(value);
        ASSERT_NE(ItsTip(box), nullptr) << name << ": the value shows in no tip";
        const QRect old = ItsTip(box)->geometry();
        const QPoint beside = old.topLeft() - OnScreen(box).topLeft();
        const auto expectWithItsBox = [&](const std::string& how) {
            const QLabel* tip = ItsTip(box);
            ASSERT_NE(tip, nullptr) << name << ": " << how << ", the value shows in no tip";
            EXPECT_EQ(Describe(tip->geometry()), Describe(QRect(OnScreen(box).topLeft() + beside,
                                                                 old.size())))
                << name << ": " << how << ", the tip is not where it was beside its box";
        };
        if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
            QScrollBar* bar = scroll->verticalScrollBar();
            const int at = bar->value();
            // Turned with the mouse over the tip, which the window system may give the turn.
            testing_support::TurnWheelOver(const_cast<QLabel*>(ItsTip(box)),
                                           at < bar->maximum() ? -120 : 120);
            ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() != at; }))
                << name << ": the face does not scroll under the wheel";
            ASSERT_TRUE(box->hasFocus());
            expectWithItsBox("its face scrolled");
        }
        // Dragged until the box below it lies where the tip was.
        ASSERT_TRUE(old.intersects(OnScreen(under).translated(0, old.center().y() -
                                                                     MiddleInSight(under).y())));
        ASSERT_TRUE(MoveWindow(popup.get(), QPoint(0, old.center().y() - MiddleInSight(under).y())))
            << name << ": the popup does not move";
        expectWithItsBox("the popup moved");
        SaveGrab(popup.get(), name + " tip after a move");
        const QRect seen = under->visibleRegion().boundingRect();
        ClickAt((old & QRect(under->mapToGlobal(seen.topLeft()), seen.size())).center(), true);
        EXPECT_TRUE(under->hasFocus()) << name << ": a click where the tip was misses "
                                       << under->toolTip().toStdString();
        TypeKeys(QStringLiteral("Y"));
        EXPECT_EQ(under->text().toStdString(), "Y") << name;
        EXPECT_EQ(box->text().toStdString(), value.toStdString()) << name;
        // Back in the box, and the mouse over another box whose value its box cannot show.
        ClickAt(MiddleInSight(box));
        ASSERT_TRUE(box->hasFocus());
        ASSERT_NE(ItsTip(box), nullptr) << name;
        auto* hovered = qobject_cast<QLineEdit*>(popup->FieldWidget(c.hovered));
        ASSERT_NE(hovered, nullptr);
        hovered->setText(QStringLiteral("987654321 NY 55 ANOTHER LONG VALUE HERE"));
        hovered->setCursorPosition(0);
        Hover(hovered, true);
        const QLabel* hoverTip = ItsTip(hovered);
        ASSERT_NE(hoverTip, nullptr) << name << ": the value under the mouse shows in no tip";
        ASSERT_NE(ItsTip(box), nullptr) << name;
        EXPECT_FALSE(hoverTip->geometry().intersects(ItsTip(box)->geometry()))
            << name << ": the tip under the mouse at " << Describe(hoverTip->geometry())
            << " covers the focused box's at " << Describe(ItsTip(box)->geometry());
        Hover(hovered, false);
        popup->hide();
    }
}

// A popup dragged by its title bar, its window left and come back to, keeps the caret where the
// filer left it in the box he types in: the next key goes after 1099-DIV's account "ACCT 12345",
// not over it. Tabbing into a box still selects its value for typing over.
TEST(DialogsOnASmallScreen, AMovedPopupKeepsTheCaretWhereTheFilerLeftIt) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    RecordTable table{layout::NewRecord(FormId::F1099DIV)};
    std::unique_ptr<CRecordPopup> popup = ShownPopup(FormId::F1099DIV, frame, table);
    ASSERT_TRUE(popup);
    auto* account = qobject_cast<QLineEdit*>(popup->FieldWidget(layout::f1099div::kAccountNumber));
    ASSERT_NE(account, nullptr);
    ScrollToWhole(popup->findChild<QScrollArea*>(), account);
    ClickAt(MiddleInSight(account));
    ASSERT_TRUE(account->hasFocus());
    TypeKeys(QStringLiteral("ACCT 12345"));
    ASSERT_EQ(account->text().toStdString(), "ACCT 12345");
    // Dragged: the window moves, and the window system takes its focus while the title bar is
    // held and gives it back after.
    ASSERT_TRUE(MoveWindow(popup.get(), QPoint(0, 20)));
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return account->hasFocus(); }));
    QApplication::processEvents();
    TypeKeys(QStringLiteral("D"));
    EXPECT_EQ(account->text().toStdString(), "ACCT 12345D");
    // Tabbed out of and back into, its value is selected.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    ASSERT_FALSE(account->hasFocus());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(account->hasFocus());
    QApplication::processEvents();
    TypeKeys(QStringLiteral("E"));
    EXPECT_EQ(account->text().toStdString(), "E");
    popup->hide();
}

// Lines a filer types into a box of lines, Shift+Enter between them, show as the same lines
// pasted do: the box grows the same way, or shows the same tip, and both lines show whole, one
// below the other, or on the one line a box shows one after the other with a slash between
// them; in every box of lines of every popup (1099-MISC's recipient street, 1098-C's box 3 among
// them).
TEST(DialogsOnASmallScreen, LinesTypedWithShiftEnterShowWholeAsPastedLinesDo) {
    InstallDialogFilters();
    platform::ScopedRecordingUi ui;
    QMainWindow frame;
    ShowFrame(frame);
    const QString first = QStringLiteral("12 ELM STREET");
    const QString second = QStringLiteral("APT 5 / BUILDING C");
    const QString both = first + QLatin1Char('\n') + second;
    // The lines a box shows, one below the other.
    const auto shownLines = [](const QPlainTextEdit* w) {
        return w->toPlainText().replace(QStringLiteral(" \u2215 "), QStringLiteral("\n"));
    };
    int boxes = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        const FormId formId = def->info.id;
        const layout::FormLayout* form = layout::GetFormLayout(formId);
        if (!form || !def->view)
            continue;
        const std::string name = def->info.longName;
        SCOPED_TRACE(name);
        RecordTable table{layout::NewRecord(formId)};
        std::unique_ptr<CRecordPopup> popup = ShownPopup(formId, frame, table);
        ASSERT_TRUE(popup);
        for (const layout::FieldControl& f : form->fields) {
            auto* w = qobject_cast<QPlainTextEdit*>(popup->FieldWidget(f.field));
            if (!w || !w->isVisibleTo(popup.get()))
                continue;
            ++boxes;
            const std::string where = name + " field " + std::to_string(f.field) + " " + Named(w);
            ScrollToWhole(popup->findChild<QScrollArea*>(), w);
            ClickAt(MiddleInSight(w));
            ASSERT_TRUE(w->hasFocus()) << where;
            // Over what a new record holds (a name's placeholder).
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A, Qt::ControlModifier);
            TypeKeys(first);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return, Qt::ShiftModifier);
            TypeKeys(second);
            ASSERT_EQ(shownLines(w).toStdString(), both.toStdString()) << where;
            const std::string typedCut = CutLines(w);
            EXPECT_TRUE(typedCut.empty() || ShowsWholeInItsTip(w)) << where << " typed:" << typedCut;
            const QRect typed = w->geometry();
            const bool typedTip = ShowsWholeInItsTip(w);
            if (f.field == form->roles.recipientStreet || formId == FormId::F1098C)
                SaveGrab(popup.get(), name + " field " + std::to_string(f.field) + " typed lines");
            // The same lines pasted over them.
            w->selectAll();
            QApplication::clipboard()->setText(both);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
            ASSERT_EQ(shownLines(w).toStdString(), both.toStdString()) << where;
            const std::string pastedCut = CutLines(w);
            EXPECT_TRUE(pastedCut.empty() || ShowsWholeInItsTip(w))
                << where << " pasted:" << pastedCut;
            EXPECT_EQ(Describe(typed), Describe(w->geometry())) << where << ": typed, then pasted";
            EXPECT_EQ(typedTip, ShowsWholeInItsTip(w)) << where << ": a tip typed, then pasted";
            w->clear();
            popup->OkButton()->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
        popup->hide();
    }
    EXPECT_GT(boxes, 40);
}

} // namespace
