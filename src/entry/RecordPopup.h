#pragma once

#include "dialogkit/BaseDialog.h"
#include "document/RecordTable.h"
#include "formdefs/FormId.h"

#include <memory>
#include <string>
#include <vector>

class CPicturePanel;
class QPushButton;
class QScrollArea;

namespace layout {
struct DatePartFields;
struct FieldControl;
struct FormLayout;
} // namespace layout

// The record-entry popup of every form ("Edit Entry"): one control per field of the form's
// record layout, laid out over the form's face. It edits one row of a view's RecordTable in
// place: "Ok" and Enter write the controls back into the row; Escape and the close box write
// nothing. It never touches the document's store.
class CRecordPopup : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kOkId = 2939;

    // A null table, or a row index outside it, gives a popup that loads and writes nothing.
    CRecordPopup(FormId form, QWidget* parent, int rowIndex, RecordTable* table);
    ~CRecordPopup() override;

    FormId GetFormId() const { return m_form; }
    const layout::FormLayout& Layout() const { return *m_layout; }

    // Copies the row's cells into the controls (done once by the constructor).
    void RowToControls();
    // Writes the controls into the row and closes the dialog as accepted; an amount box holding
    // no amount is named to the user and the dialog stays open.
    void OnClickedOk();

    // The control of a field, null for a field without one.
    QWidget* FieldWidget(int field) const;
    QPushButton* OkButton() const { return m_ok; }
    // Where typing goes when the popup opens: the payer's name, or the first text box.
    QWidget* FirstTextField() const;
    // The form face with every visible control on its box (what a screenshot shows).
    QWidget* FormFace() const { return m_face; }
    // The picture of the form's face the controls lie on; null for a form without a face yet.
    CPicturePanel* PicturePanel() const { return m_panel; }

protected:
    bool UpdateData(bool save) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Field;

    RecordRow* Row() const;
    const layout::FieldControl* FieldOf(const QObject* widget) const;
    bool ShowsReservedValue(int field) const;
    void BuildControls();
    void BuildFace();
    void BuildPictureFace();
    void FitToScreen(QWidget* content, bool scrolls);
    void ControlsToRow();
    void LinkExclusiveChecks();
    void WatchDateParts();
    // A TIN typed with its dashes picks its type as the import does, until the filer picks one.
    void WatchTinTypes();
    // Fills the three boxes of a date from a whole date in its month box.
    void SplitWholeDate(int month);
    // Says why Ok takes no typed value ("\"12,50\" in box \"1 …\" is not an amount. …") and
    // gives its box the focus.
    void RefuseValue(QWidget* box, const QString& typed, const QString& caption, const char* why);
    void RefuseValue(QWidget* box, const QString& typed, const QString& caption,
                     const QString& why);
    // The same without moving the focus.
    static void SayRefused(const QString& typed, const QString& caption, const QString& why);
    // Why a name or a street of more lines than its box takes is refused, as the refusal ends.
    static const char* MoreLinesText(const Field& field);
    // The lines a box of lines takes: a name's, a street's two; any number elsewhere.
    static int LinesTaken(const Field& field);
    // Says what the file and the copies hold of a street the record holds on more lines than
    // its box shows, where Ok keeps it as it was.
    void SayStoredStreetLines() const;
    // The name of a date's three boxes, as their captions share it ("2 Date won").
    QString DatePartsCaption(const layout::DatePartFields& date) const;

    FormId m_form;
    const layout::FormLayout* m_layout;
    int m_rowIndex;
    RecordTable* m_table;
    std::vector<Field> m_fields; // one per field of the layout, in field order
    QWidget* m_face = nullptr;
    CPicturePanel* m_panel = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_loading = false;
    bool m_shownOnce = false;
};

// What the popup and the import preview share, so that the preview shows a record's values as
// the popup shows them: the control a field shows in, its value there, and where it lies on the
// form's picture.

// A field's control as the popup makes it, unparented: a box of lines for a party's name or
// street, a pick-only list, a check box or a line.
QWidget* MakeFieldControl(FormId form, const layout::FieldControl& def);
// Shows a record's cell in its field's control: a mark as every output reads it, a list's
// choice by its index (none for an empty cell), a line as the copies show it (layout::
// ShownValue) from its first character, a box of lines with its lines.
void ShowFieldValue(QWidget* control, FormId form, int field, const std::string& cell);

// A control placed on a form's picture and the field of the record it shows.
struct FaceField {
    QWidget* control;
    int field;
};
// Fits the shown controls placed on a form's picture (after CPicturePanel::Finish) so that each
// shows its value whole at rest where the face has room: off the rules of its box; its line
// whole top to bottom; a name's or a street's two lines; an amount, TIN, ZIP+4, percentage,
// date or count as wide as its longest value; every other line as wide as its box leaves it, a
// city sharing its line with its state; a smaller font where that shows a value whole, never
// below 9 pixels.
void FitFieldsToFace(CPicturePanel& panel, FormId form, const std::vector<FaceField>& fields);

// The popup of a form index, or null for a form without a record layout.
std::unique_ptr<CRecordPopup> CreateRecordPopup(FormId form, QWidget* parent, int rowIndex,
                                                RecordTable* table);
