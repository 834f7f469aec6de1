#pragma once

#include "controls/DialogScaler.h"
#include "formdefs/face/FaceList.h"
#include "formdefs/FormPicture.h"

#include <QRectF>
#include <QWidget>

#include <utility>
#include <vector>

class CPictureControl;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
struct FormFace;

// A form's picture with controls laid on its boxes, as the entry popup, the import preview and
// the Form 1096 view show it: controls are placed in the dialog units of their template
// (1.5 by 1.625 pixels a unit), then the panel is scaled once to the picture. A control's tool
// tip and accessible name are the caption of the box it lies on, and the tab order is the
// form's box order: the unnumbered boxes of the left column from the top, then the numbered
// boxes by number.
class CPicturePanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kPixelsPerUnitX = 1.5;
    static constexpr double kPixelsPerUnitY = 1.625;

    // A form with a picture and a face; FindFormPicture and FindFormFace must give both.
    CPicturePanel(FormId formId, QWidget* parent = nullptr);

    // Pixels of a rectangle in dialog units, before the scaling.
    static QRect UnitsToPixels(const PictureRect& units);
    // The panel's own size and the picture control's place, in dialog units.
    void SetUnits(const PictureRect& panel, const PictureRect& picture);
    // A control at a rectangle in dialog units; a field's override replaces the rectangle. A
    // check box shows `ownCaption` beside its tick where the face has no square for it.
    void Place(QWidget* control, const PictureRect& units, int field = -1,
               const QString& ownCaption = QString());
    // The boxes of `controls` are read straight after the box of `anchor`, in that order,
    // wherever the face puts them (the TIN boxes after the payer's block); a numbered box keeps
    // its number's place. Given before Finish; a null control is passed over.
    void ReadAfter(const QWidget* anchor, std::vector<const QWidget*> controls);
    // Loads the picture, scales the panel to it, then captions and orders the placed controls
    // (`last`, when given, ends the tab chain).
    void Finish(QWidget* last = nullptr);

    CPictureControl* Picture() const { return m_picture; }
    const FormPicture& PictureData() const { return *m_data; }
    const FormFace& Face() const { return *m_face; }
    // A placed control's rectangle on the face, in inches (x left, y top).
    QRectF FaceInches(const QWidget* control) const;
    // What the face prints under the centre of a placed control.
    FaceCaption CaptionOf(const QWidget* control) const;
    // Where the face's texts (box numbers, captions, "$" and "%" signs, dotted and dashed
    // leaders) are inked on the panel, in pixels.
    std::vector<QRect> CaptionTextRects() const;
    // Where the face inks its "$" and "%" signs beside values, in pixels.
    std::vector<QRect> SignRects() const;
    // What a placed control covers of the face, in pixels: its rectangle, and for a check box on
    // a square of the face, that square with the ink of its rule. Another control kept off it
    // leaves the square the tick is drawn in whole.
    QRect Footprint(const QWidget* control) const;
    // Makes a placed control up to `width` pixels wide where its face box has room beside it,
    // clear of the face's texts and of the other controls' footprints: to the right first, then
    // to the left.
    void Widen(QWidget* control, int width);
    // The face's box of a placed control's value, in the panel's pixels: the box the face fills
    // its field in where the face declares one about the control (one its neighbours close, as
    // 1099-B's box 1a), else the cell of rules about it; the panel where it has neither.
    QRect ValueBoxPixels(const QWidget* control) const;
    // The placed controls in their tab order (hidden ones left out).
    const std::vector<QWidget*>& TabChain() const { return m_chain; }
    // Makes a box of lines tall enough for `lines` lines where its face box has room below it,
    // then above it, clear of the face's texts and the other controls; then a smaller font only
    // as far as it must, never below `smallest` pixels.
    void ShowLines(QPlainTextEdit* edit, int lines, int smallest);
    // Makes a placed control reach as far right as its value's box lets it, from where it
    // lies, clear of the face's texts and the other controls: the controls after it on its line
    // (a city's state and ZIP code) moved to the box's end first, where that is clear. A line
    // that does not centre its value takes the room on its left too.
    void TakeTheRoomOnItsRight(QWidget* control);
    // A long list (a state) on a line after a text box (a city), both placed: the list as wide
    // as its chosen item needs (a state's abbreviation, where it has one), its right end kept,
    // and the text box before it taking the room it leaves; again each time the choice
    // changes. Either keeps room for a few characters.
    void ShareLine(QWidget* text, QComboBox* list);
    // A line edit whose value its place at rest is too narrow for shows it in a smaller font,
    // where one of `smallest` pixels or more shows it whole; again as its text or place
    // changes.
    static void FitFontToValue(QLineEdit* line, int smallest);
    // ShareLine for every long list shown and the line edit before it on its line in its box of
    // the face.
    void ShareLinesWithLongLists();
    // Makes a line edit taller, as far as its line needs in its font, where its face box has
    // room below it, then above it, clear of the face's texts and the other controls.
    void GrowToShowItsLine(QLineEdit* line);
    // The size a text control (a line edit or a box of lines) needs to show all it holds whole,
    // never smaller than it is.
    static QSize WholeTextSize(const QWidget* control);

private:
    // A text of the face as inked on the panel: a caption or box number, a unit sign beside a
    // value, or a rule drawn in dashes, dots or underscores.
    struct Glyph {
        enum Kind { Caption, Sign, Rule };
        QRect rect;
        Kind kind;
    };
    std::vector<Glyph> Glyphs() const;
    void OrderTabs(QWidget* last);
    // Moves a control off the captions it covers: below them in its box, shorter, or beside.
    void UncoverCaptions(QWidget* control, const std::vector<QRect>& captions);
    // Keeps a control off the signs and rules it covers: a value starts after a "$" on its left
    // and ends before a "%" or leader on its right; a line ends above a rule below it.
    void UncoverSigns(QWidget* control, const std::vector<Glyph>& glyphs);
    // True when a rectangle lies in `box`, clear of the face's texts and the other controls.
    bool IsFree(const QWidget* control, const QRect& r, const QRect& box,
                const std::vector<Glyph>& glyphs) const;
    // A check box over the face's square under it, its tick square centre on centre; false
    // where the face has no square there.
    bool CentreOnSquare(QCheckBox* box);
    // A check box off the face's squares: whole, with its own caption, inside the face's box
    // it lies in; a control it would cover there is made narrower.
    void ShowOwnCaption(QCheckBox* box, const QString& caption);
    // A short list as wide as its widest item, within the face's box it lies in, clear of the
    // captions; a control it then covers is made narrower.
    void WidenList(QComboBox* list);
    // The face's box under a control's centre, in the panel's pixels; the panel without one.
    QRect FaceBoxPixels(const QWidget* control) const;

    const FormPicture* m_data;
    const FormFace* m_face;
    CPictureControl* m_picture;
    CDialogScaler m_scaler;
    std::vector<QWidget*> m_controls;
    std::vector<std::pair<const QWidget*, int>> m_fields; // the field each control shows
    std::vector<std::pair<const QWidget*, QString>> m_ownCaptions;
    std::vector<std::pair<const QWidget*, std::vector<const QWidget*>>> m_readAfter;
    std::vector<QWidget*> m_chain;
};

// Lets a text control (a line edit or a box of lines) grow over what lies beside it while the
// user looks at it (the focus he gave it, his typing, the mouse over it) until all it holds
// shows, above the controls about it but leaving each of their values readable; where it has no
// such room, a tip near it shows its value whole, over no other value where its window has room,
// and takes no click or key. It goes back to its place when left.
void KeepTextWholeWhenLookedAt(QWidget* control);
