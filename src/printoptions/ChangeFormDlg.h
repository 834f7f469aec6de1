#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/HeldTextBoxes.h"
#include "formdefs/FormList.h"
#include "formdefs/PrintOptionsDef.h"

#include <string>
#include <vector>

class QLineEdit;

// "Change Form": the positions of a form's faces on its sheet, kept in their own file for the
// form's copy. Only Save writes the file; OK and Escape close without writing.
class CChangeFormDlg : public CBaseDialog {
    Q_OBJECT
public:
    CChangeFormDlg(const FaceOffsetsDef& form, QWidget* parent);

    void OnSaveOffsets();
    void OnResetOffsets();
    QLineEdit* OffsetEdit(int index) const { return m_edits.at(static_cast<size_t>(index)); }

private:
    const FaceOffsetsDef& m_form;
    std::vector<QLineEdit*> m_edits;
    std::vector<StoredTextBox> m_stored;
};

// The texts of a face-offsets file as the form's copy reads them (ReadFaceRowTexts).
std::vector<std::string> LoadFaceOffsetTexts(const FaceOffsetsDef& form);

// The named "Change Form" dialogs (CPrintTableIntAdvancedDlg, …): the forms whose row of the
// list names one.
#define PW_DECLARE_CHANGE_FORM_DIALOG(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print,     \
                                      ChangeForm, ...)                                             \
    PW_IF_NAMED(ChangeForm)(class CPrintTable##Print##ChangeForm##Dlg final                        \
                            : public CChangeFormDlg {                                              \
    public:                                                                                        \
        explicit CPrintTable##Print##ChangeForm##Dlg(QWidget* parent);                             \
    };)
PW_FORM_LIST(PW_DECLARE_CHANGE_FORM_DIALOG)
#undef PW_DECLARE_CHANGE_FORM_DIALOG
