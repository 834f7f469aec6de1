/*
 * Colours the controls of a family of dialogs, fills their background and handles how they close.
 * Each show walks the widget tree, sorts every control it reaches into a kind and hands it to the
 * virtual CtlColor, whose override can pick one of the shared rules. Those rules decide from the
 * kind, the control's id and the style table given at construction. Ids and the opt-out flag are
 * dynamic properties on the widgets, so an id has to be set before the dialog is shown for that
 * pass to see it.
 */
#include "dialogkit/BaseDialog.h"

#include "dialogkit/FieldStartRule.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>
#include <array>

namespace {

const char* const kControlIdProperty = "controlId";
// Controls that colour themselves (colour statics, labels, themed buttons) are left alone by
// the dialog's colour rules.
const char* const kOwnColoursProperty = "ownColours";

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGrey(239, 239, 239);

// Statics whitened by CtlColorWhiteStatics in every base (5364 is deliberately not one).
constexpr std::array kWhiteStatics{5359, 5360, 5361, 5362, 5363, 5365, 5366, 5367, 5370};
constexpr int kGreyRuleWhiteStatic = 5370;

// The output-folder and file-path fields of the FIRE wizards and the dialogs sharing their ids.
bool IsFireFileField(int id) {
    // Both ranges include their ends; 5800 and 5801, between them, are not file fields.
    return id == 2627 || id == 2630 || (id >= 5795 && id <= 5799) || (id >= 5802 && id <= 5815) ||
           id == 5823;
}

// The transmitter record fields.
bool IsTransmitterField(int id) {
    constexpr std::array ids{2618, 2619, 2620, 1007, 2621, 2622, 2623,
                             1011, 2624, 1012, 1014, 1015, 2625};
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Colours a control from the system's colours: the text and the fill it shows when given,
// the system's otherwise. Statics always fill their rectangle, as a static does.
void Colour(QWidget* control, ControlKind kind, std::optional<QColor> text,
            std::optional<QColor> fill) {
    // Starting from the application's palette and not the control's present one drops the colours
    // of an earlier pass, so the rules can run on every show. With neither text nor fill given,
    // the control simply returns to the system's colours.
    QPalette colours = QApplication::palette(control);
    if (text) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(role, *text);
    }
    if (fill) {
        // Which palette role shows as the fill depends on the kind: Window for statics, Button for
        // buttons and scroll bars, Base for edits and lists.
        switch (kind) {
        case ControlKind::Static:
            colours.setColor(QPalette::Window, *fill);
            break;
        case ControlKind::Button:
        case ControlKind::ScrollBar:
            colours.setColor(QPalette::Button, *fill);
            break;
        default:
            colours.setColor(QPalette::Base, *fill);
            break;
        }
    }
    control->setPalette(colours);
    if (kind == ControlKind::Static)
        control->setAutoFillBackground(true);
}

bool IsReadOnlyEdit(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->isReadOnly();
    return false;
}

} // namespace

void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

int ControlId(const QWidget* control) {
    const QVariant id = control->property(kControlIdProperty);
    // A widget that was never given an id has no such property and yields -1, while a stored 0
    // stays 0.
    return id.isValid() ? id.toInt() : -1;
}

ControlKind ControlKindOf(const QWidget* control) {
    // Read-only edits, check boxes, radio buttons and group boxes colour like statics.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
        qobject_cast<const QPlainTextEdit*>(control) ||
        qobject_cast<const QAbstractSpinBox*>(control))
        return IsReadOnlyEdit(control) ? ControlKind::Static : ControlKind::Edit;
    // This test has to precede the one for QAbstractButton: check boxes and radio buttons derive
    // from it too and would otherwise be coloured as buttons.
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QCheckBox*>(control) ||
        qobject_cast<const QRadioButton*>(control) || qobject_cast<const QGroupBox*>(control))
        return ControlKind::Static;
    if (qobject_cast<const QAbstractButton*>(control))
        return ControlKind::Button;
    if (qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QComboBox*>(control))
        return ControlKind::ListBox;
    if (qobject_cast<const QScrollBar*>(control))
        return ControlKind::ScrollBar;
    return ControlKind::Other;
}

// The background colour starts as the system's button colour; SetBackColor replaces it.
CStyledDialog::CStyledDialog(const DialogStyle& style, QWidget* parent)
    : QDialog(parent), m_style(style),
      m_backColour(QApplication::palette().color(QPalette::Button)) {
    // Also where no application object installed it (the one-step run, a test).
    InstallFieldStartRule(QCoreApplication::instance());
}

CStyledDialog::~CStyledDialog() = default;

void CStyledDialog::StyleButton(QAbstractButton* button) {
    // A themed button draws in the system's style and colours, whatever the dialog's rules.
    button->setProperty(kOwnColoursProperty, true);
    // The colouring walk skips a flagged button, so colours from an earlier pass have to be
    // cleared here.
    button->setPalette(QApplication::palette(button));
}

void CStyledDialog::StyleButtonWithTip(QAbstractButton* button, const QString& tip) {
    StyleButton(button);
    button->setToolTip(tip);
}

// Unlike StyleIconButton, this replaces an existing tooltip and does not flag the button, so the
// dialog's colour rule still applies to it.
void CStyledDialog::StyleSaveButton(QAbstractButton* button) {
    button->setToolTip(QStringLiteral("Save"));
    button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton, nullptr, button));
}

// A tooltip the button already has is kept. With Icon::None the button gets only the themed look.
void CStyledDialog::StyleIconButton(QAbstractButton* button) {
    StyleButton(button);
    switch (m_style.iconButtonIcon) {
    case DialogStyle::Icon::Save:
        button->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton, nullptr, button));
        if (button->toolTip().isEmpty())
            button->setToolTip(QStringLiteral("Save"));
        break;
    case DialogStyle::Icon::Import:
        button->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton, nullptr, button));
        if (button->toolTip().isEmpty())
            button->setToolTip(QStringLiteral("Import"));
        break;
    case DialogStyle::Icon::None:
        break;
    }
}

void CStyledDialog::StyleCaptionStatic(QLabel* label, const QString& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    label->setText(text);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kBlack);
    label->setPalette(colours);
    // Set so that the walk passes over the label and the black text survives each show.
    label->setProperty(kOwnColoursProperty, true);
}

// Changes the colour that the grey-statics and FIRE rules give to controls; the dialog's own fill
// comes from EraseBackground. While the dialog is hidden nothing is recoloured, because showEvent
// does that anyway.
void CStyledDialog::SetBackColor(const QColor& colour) {
    m_backColour = colour;
    if (isVisible())
        ApplyControlColours();
}

void CStyledDialog::SetModeless(bool modeless) {
    m_modeless = modeless;
    setAttribute(Qt::WA_DeleteOnClose, modeless);
}

bool CStyledDialog::PaintWhiteBackground(QPainter& painter) {
    painter.fillRect(rect(), kWhite);
    return true;
}

bool CStyledDialog::PaintGreyBackground(QPainter& painter) {
    painter.fillRect(rect(), kGrey);
    return true;
}

void CStyledDialog::CtlColorBase(QWidget* control, ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        if (m_style.baseRuleTintsEdits)
            Colour(control, kind, kBlack, m_style.editColour);
        else
            Colour(control, kind, kBlack, std::nullopt);
        break;
    case ControlKind::ListBox:
    case ControlKind::Button:
    case ControlKind::ScrollBar:
        // Either way the fill goes back to the system's; the flag decides only whether the text is
        // forced to black.
        if (m_style.baseRuleTintsEdits)
            Colour(control, kind, kBlack, std::nullopt);
        else
            Colour(control, kind, std::nullopt, std::nullopt);
        break;
    case ControlKind::Static:
        Colour(control, kind, kBlack, kWhite);
        break;
    case ControlKind::Other:
        break;
    }
}

void CStyledDialog::CtlColorWhiteStatics(QWidget* control, ControlKind kind) {
    if (kind != ControlKind::Static) {
        CtlColorBase(control, kind);
        return;
    }
    const int id = ControlId(control);
    const bool listed =
        std::find(kWhiteStatics.begin(), kWhiteStatics.end(), id) != kWhiteStatics.end() ||
        m_style.extraWhiteStatics.contains(id);
    // A static without an id becomes black on white. A listed one such as 5359 gets the white fill
    // but keeps the system's text colour, and the rest are reset to the system's colours. Of the
    // four style tables, only PrintTableStyle adds an id, 3476.
    if (id == -1)
        Colour(control, kind, kBlack, kWhite);
    else if (listed)
        Colour(control, kind, std::nullopt, kWhite);
    else
        Colour(control, kind, std::nullopt, std::nullopt);
}

void CStyledDialog::CtlColorGreyStatics(QWidget* control, ControlKind kind) {
    if (kind != ControlKind::Static) {
        CtlColorBase(control, kind);
        return;
    }
    const int id = ControlId(control);
    // Here an id-less static takes the background colour, and 5370 is the one id that turns white.
    // The other ids whitened by CtlColorWhiteStatics, 5359 for example, keep the system's fill
    // under this rule.
    if (id == -1)
        Colour(control, kind, kBlack, m_backColour);
    else if (id == kGreyRuleWhiteStatic)
        Colour(control, kind, std::nullopt, kWhite);
    else
        Colour(control, kind, std::nullopt, std::nullopt);
}

void CStyledDialog::CtlColorFireFields(QWidget* control, ControlKind kind) {
    // A read-only edit arrives as a static, so it follows the white-statics rule even when its id
    // is one of the file or transmitter fields.
    if (kind == ControlKind::Static) {
        CtlColorWhiteStatics(control, kind);
        return;
    }
    if (kind != ControlKind::Edit) {
        CtlColorBase(control, kind);
        return;
    }
    const int id = ControlId(control);
    // With the table from EfileStyle, 2627 gets the FIRE field colour, 2618 the background colour,
    // and an id in neither set black text on the system's fill.
    if (IsFireFileField(id))
        Colour(control, kind, kBlack, m_style.fireFieldColour);
    else if (m_style.greyTransmitterFields && IsTransmitterField(id))
        Colour(control, kind, kBlack, m_backColour);
    else
        Colour(control, kind, kBlack, std::nullopt);
}

void CStyledDialog::ApplyControlColours() {
    ApplyColoursBelow(this);
}

void CStyledDialog::ApplyColoursBelow(QWidget* parent) {
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Skipping a control also skips everything inside it, so an owned dialog or a flagged
        // container keeps its contents untouched.
        if (control == nullptr || control->isWindow() ||
            control->property(kOwnColoursProperty).toBool())
            continue;
        // A group box is both a static and a container: it is coloured first and then searched.
        // Edits, lists and combo boxes are not entered, so their inner widgets are never passed to
        // CtlColor.
        const ControlKind kind = ControlKindOf(control);
        if (kind != ControlKind::Other)
            CtlColor(control, kind);
        // Containers and group boxes hold further controls.
        if (kind == ControlKind::Other || qobject_cast<QGroupBox*>(control))
            ApplyColoursBelow(control);
    }
}

// Cancel goes through reject instead, so it closes the dialog without calling UpdateData.
void CStyledDialog::accept() {
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

// QDialog's accept and reject both end here, so one override covers OK and Cancel. Deletion waits
// for the event loop, which lets the handler that closed the dialog finish first.
void CStyledDialog::done(int result) {
    QDialog::done(result);
    // Modeless dialogs own themselves: once closed they go.
    if (m_modeless)
        deleteLater();
}

bool CStyledDialog::UpdateData(bool) {
    return true;
}

void CStyledDialog::CtlColor(QWidget* control, ControlKind kind) {
    CtlColorBase(control, kind);
}

bool CStyledDialog::EraseBackground(QPainter& painter) {
    return PaintWhiteBackground(painter);
}

void CStyledDialog::showEvent(QShowEvent* event) {
    // Colouring waits until now because a derived dialog's controls and its CtlColor override are
    // not yet in place while the base constructor runs.
    ApplyControlColours();
    QDialog::showEvent(event);
}

void CStyledDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The result is not used and nothing else is painted here, so an override has to do the whole
    // fill itself.
    EraseBackground(painter);
}

namespace {

// The FIRE field colour stays unset: CtlColorFireFields is the only rule that reads it, and
// CBaseDialog deletes that.
DialogStyle BaseStyle() {
    DialogStyle style;
    style.editColour = QColor(228, 232, 228);
    style.baseRuleTintsEdits = true;
    return style;
}

DialogStyle EfileStyle() {
    DialogStyle style;
    // With baseRuleTintsEdits left false, no rule paints this colour; it is only reported by
    // EditColour.
    style.editColour = QColor(228, 232, 228);
    style.fireFieldColour = CBaseDialogEfile::FieldColour();
    style.greyTransmitterFields = true;
    style.iconButtonIcon = DialogStyle::Icon::Save;
    return style;
}

DialogStyle ImportStyle() {
    DialogStyle style;
    style.editColour = QColor(220, 220, 220);
    // CtlColorFireFields reads this field and not editColour, so the grey is copied to reach the
    // file-path fields.
    style.fireFieldColour = style.editColour;
    style.iconButtonIcon = DialogStyle::Icon::Import;
    return style;
}

DialogStyle PrintTableStyle() {
    DialogStyle style;
    style.editColour = QColor(228, 232, 228);
    style.extraWhiteStatics = {3476};
    style.iconButtonIcon = DialogStyle::Icon::Save;
    return style;
}

} // namespace

CBaseDialog::CBaseDialog(QWidget* parent) : CStyledDialog(BaseStyle(), parent) {}

CBaseDialogEfile::CBaseDialogEfile(QWidget* parent) : CStyledDialog(EfileStyle(), parent) {}

bool CBaseDialogEfile::PaintBackground(QPainter& painter) {
    return PaintWhiteBackground(painter);
}

CBaseDialogImport::CBaseDialogImport(QWidget* parent) : CStyledDialog(ImportStyle(), parent) {}

CBaseDialogPrintTable::CBaseDialogPrintTable(QWidget* parent)
    : CStyledDialog(PrintTableStyle(), parent) {}
