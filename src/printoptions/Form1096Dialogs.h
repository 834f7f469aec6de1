#pragma once

#include "dialogkit/BaseDialog.h"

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

    double GetTop1Offset() const { return m_top1; }
    double GetTop2Offset() const { return m_top2; }
    double GetTop3Offset() const { return m_top3; }
    double GetLeftOffset() const { return m_left; }
    QString GetEntries() const { return m_entries; }
    int GetLegalPaper() const { return m_legalPaper; }
    QString GetPaymentYear() const { return m_paymentYear; }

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
    QComboBox* m_year = nullptr;
    QCheckBox* m_letter = nullptr;
    QCheckBox* m_legal = nullptr;
    double m_top1 = 0;
    double m_top2 = 0;
    double m_top3 = 0;
    double m_left = 0;
    QString m_entries;
    int m_legalPaper = 0;
    QString m_paymentYear;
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
};
