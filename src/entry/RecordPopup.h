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

// The popup of a form index, or null for a form without a record layout.
std::unique_ptr<CRecordPopup> CreateRecordPopup(FormId form, QWidget* parent, int rowIndex,
                                                RecordTable* table);
