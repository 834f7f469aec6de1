#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QAbstractButton;
class QLabel;
class QPainter;

// Control ids stay on the widgets as the int property "controlId"; -1 (none) for an id-less
// static, as in the dialog templates.
void SetControlId(QWidget* control, int id);
int ControlId(const QWidget* control);

// What a control is when the dialog colours it.
enum class ControlKind { Edit, ListBox, Button, ScrollBar, Static, Other };
ControlKind ControlKindOf(const QWidget* control);

// What tells the four dialog bases apart: one design, four tables.
struct DialogStyle {
    QColor editColour;
    // The base colour rule paints edits in the edit colour and gives lists, buttons and scroll
    // bars black text; otherwise edits are black on white and the others keep their colours.
    bool baseRuleTintsEdits = false;
    // Statics that CtlColorWhiteStatics whitens besides the common ones.
    QList<int> extraWhiteStatics;
    // Colour of the file-path fields under CtlColorFireFields.
    QColor fireFieldColour;
    // Whether CtlColorFireFields paints the transmitter record fields in the background colour.
    bool greyTransmitterFields = false;
    // Icon of StyleIconButton.
    enum class Icon { None, Save, Import } iconButtonIcon = Icon::None;
};

// The white look and the optional modeless mode that the program's dialogs share. Use one of
// the four bases below; a derived dialog chooses its colour rule by overriding CtlColor and
// its client fill by overriding EraseBackground.
class CStyledDialog : public QDialog {
    Q_OBJECT

public:
    ~CStyledDialog() override;

    // Styling a derived dialog applies to its controls (usually while it sets them up).
    void StyleButton(QAbstractButton* button);
    void StyleButtonWithTip(QAbstractButton* button, const QString& tip);
    void StyleSaveButton(QAbstractButton* button);
    void StyleIconButton(QAbstractButton* button);
    void StyleCaptionStatic(QLabel* label, const QString& text);

    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return m_backColour; }
    QColor EditColour() const { return m_style.editColour; }
    // Set before the dialog is shown: OK, Cancel and the close box then close the dialog and
    // delete it, so it must live on the heap and its owner must not delete it.
    void SetModeless(bool modeless);
    bool IsModeless() const { return m_modeless; }

    // Client-area painters for EraseBackground; both report the erase done.
    bool PaintWhiteBackground(QPainter& painter);
    bool PaintGreyBackground(QPainter& painter);

    // Colour rules for CtlColor overrides.
    void CtlColorWhiteStatics(QWidget* control, ControlKind kind);
    void CtlColorGreyStatics(QWidget* control, ControlKind kind);
    void CtlColorFireFields(QWidget* control, ControlKind kind);

    // Asks CtlColor again for every control; runs each time the dialog is shown.
    void ApplyControlColours();

    void accept() override;
    void done(int result) override;

protected:
    CStyledDialog(const DialogStyle& style, QWidget* parent);

    // Moves data between the controls and the dialog's members; false keeps the dialog open.
    virtual bool UpdateData(bool save);
    // The colour rule of one control; the base rule unless overridden.
    virtual void CtlColor(QWidget* control, ControlKind kind);
    // Fills the client area; white unless overridden.
    virtual bool EraseBackground(QPainter& painter);

    void CtlColorBase(QWidget* control, ControlKind kind);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColoursBelow(QWidget* parent);

    DialogStyle m_style;
    QColor m_backColour;
    bool m_modeless = false;
};

// The base of most dialogs: edits tinted RGB(228,232,228), a Save button style.
class CBaseDialog : public CStyledDialog {
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    void StyleIconButton(QAbstractButton*) = delete;
    void CtlColorFireFields(QWidget*, ControlKind) = delete;
};

// The base of the FIRE wizards and the transmitter dialogs: the field colour rule.
class CBaseDialogEfile : public CStyledDialog {
    Q_OBJECT

public:
    explicit CBaseDialogEfile(QWidget* parent = nullptr);

    static QColor FieldColour() { return QColor(252, 224, 160); }
    static QColor GreenColour() { return QColor(194, 253, 160); }
    bool PaintBackground(QPainter& painter);

    void StyleSaveButton(QAbstractButton*) = delete;
};

// The base of the 1099-A import dialog: grey edit colour RGB(220,220,220).
class CBaseDialogImport : public CStyledDialog {
    Q_OBJECT

public:
    explicit CBaseDialogImport(QWidget* parent = nullptr);

    void StyleSaveButton(QAbstractButton*) = delete;
};

// The base of the print-options dialogs.
class CBaseDialogPrintTable : public CStyledDialog {
    Q_OBJECT

public:
    explicit CBaseDialogPrintTable(QWidget* parent = nullptr);

    void StyleButtonWithTip(QAbstractButton*, const QString&) = delete;
    void StyleSaveButton(QAbstractButton*) = delete;
    void CtlColorFireFields(QWidget*, ControlKind) = delete;
};
