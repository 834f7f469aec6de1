#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/HeldTextBoxes.h"
#include "print/PrintRunSettings.h"

#include <QString>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The Form 1096 print options: four offsets, payment year and paper size.
class CPrintTable1096Dlg final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CPrintTable1096Dlg(QWidget* parent);

    double GetTop1Offset() const { return m_results.topOffset1; }
    double GetTop2Offset() const { return m_results.topOffset2; }
    double GetTop3Offset() const { return m_results.topOffset3; }
    double GetLeftOffset() const { return m_results.leftOffset; }
    QString GetEntries() const { return QString::fromStdString(m_results.entries); }
    int GetLegalPaper() const { return m_results.legalPaper; }
    QString GetPaymentYear() const { return QString::fromStdString(m_results.taxYear); }
    // The run's settings after OK: one Form 1096 page, without the form's name.
    const PrintRunSettings& Results() const { return m_results; }

    void OnSaveOffsets();
    void OnResetOffsets();
    void OnLetter();
    void OnLegal();

    // left, top 1, top 2, top 3
    QLineEdit* OffsetEdit(int index) const { return m_edits[index]; }
    QComboBox* YearCombo() const { return m_year; }
    QCheckBox* LegalCheck() const { return m_legal; }

protected:
    bool UpdateData(bool save) override;

private:
    QLineEdit* m_edits[4] = {};
    std::vector<StoredTextBox> m_stored;
    QComboBox* m_year = nullptr;
    QCheckBox* m_letter = nullptr;
    QCheckBox* m_legal = nullptr;
    PrintRunSettings m_results;
};

// The contact data the Form 1096 page prints; opens with the saved values, OK saves them.
class CPrint1096ContactInformationDlg final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CPrint1096ContactInformationDlg(QWidget* parent);

    // contact, phone, email, fax
    QLineEdit* Edit(int index) const { return m_edits[index]; }

protected:
    bool UpdateData(bool save) override;

private:
    QLineEdit* m_edits[4] = {};
    std::vector<StoredTextBox> m_stored;
};
