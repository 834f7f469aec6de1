#pragma once

#include "dialogkit/BaseDialog.h"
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
};

// The texts of a face-offsets file: the defaults for every line when the last one is empty or
// missing, else each line that is a number, the default for the others.
std::vector<std::string> LoadFaceOffsetTexts(const FaceOffsetsDef& form);

// The named dialogs: the class and the run's form name of the definition that holds them.
#define PW_CHANGE_FORM_DIALOGS(X)                                                                  \
    X(CPrintTableIntAdvancedDlg, "INT")                                                            \
    X(CPrintTableSAdvancedDlg, "S")

#define PW_DECLARE_CHANGE_FORM_DIALOG(Class, printForm)                                           \
    class Class final : public CChangeFormDlg {                                                    \
    public:                                                                                        \
        explicit Class(QWidget* parent);                                                           \
    };
PW_CHANGE_FORM_DIALOGS(PW_DECLARE_CHANGE_FORM_DIALOG)
#undef PW_DECLARE_CHANGE_FORM_DIALOG
