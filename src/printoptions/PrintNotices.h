#pragma once

#include "dialogkit/BaseDialog.h"

#include <QString>

class QListWidget;

// "Please select the module:": which form the welcome view's Print prints.
class CPrintNotice final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CPrintNotice(QWidget* parent);
    // The form code of the entry clicked; empty when the question was closed without one.
    QString ChosenForm() const { return m_chosenForm; }
    QListWidget* Forms() const { return m_forms; }
    void OnSelChangeForms();

private:
    QListWidget* m_forms = nullptr;
    QString m_chosenForm;
};

// "Copy A is for informational purposes only" (two variants) and the save notice; nothing in
// the program opens them.
class CPrintCopyA1Dlg final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CPrintCopyA1Dlg(QWidget* parent);
};

class CPrintCopyADlg final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CPrintCopyADlg(QWidget* parent);
};

class CSaveNotice final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CSaveNotice(QWidget* parent);
    void OnDontShowAgain(bool checked);
};
