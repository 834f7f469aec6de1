// Every popup, wizard and dialog opened on a small screen (this test program runs on offscreen
// screens of 1024 x 768 and 1366 x 768) shows its texts whole: no caption, list item or button
// text is wider or taller than the control that shows it, and no control is cut by the one it
// lies in.
#include "DialogCases.h"

#include "fire/wizard/FireWizard.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/FormPicture.h"
#include "formdefs/face/DrawFace.h"
#include "formdefs/face/FaceList.h"
#include "print/FacePicture.h"
#include "platform/Ui.h"
#include "printoptions/MailingAddresses.h"
#include "printoptions/PrintTableDlg.h"
#include "support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
    if (dialog->grab().save(path))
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

} // namespace
