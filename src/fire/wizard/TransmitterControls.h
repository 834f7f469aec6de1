#pragma once

#include "dialogkit/HeldTextBoxes.h"
#include "fire/wizard/TransmitterData.h"

#include <QList>
#include <QString>

#include <vector>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The seventeen transmitter controls shared by the FIRE wizards and the transmitter dialog,
// with their ids, labels, choices and limits, and the move of their values to and from
// TransmitterData.
struct TransmitterControls {
    QComboBox* paymentYear = nullptr;
    QComboBox* priorYear = nullptr;
    QLineEdit* ein = nullptr;
    QLineEdit* tcc = nullptr;
    QComboBox* testFile = nullptr;
    QComboBox* fileType = nullptr;
    QComboBox* foreignEntity = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* nameContinuation = nullptr;
    QLineEdit* companyName = nullptr;
    QLineEdit* companyContinuation = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* city = nullptr;
    QComboBox* state = nullptr;
    QLineEdit* zip = nullptr;
    QLineEdit* contactName = nullptr;
    QLineEdit* contactPhone = nullptr;
    QLineEdit* contactEmail = nullptr;
    QLabel* requiredEin = nullptr;
    QLabel* requiredTcc = nullptr;
    QLabel* tccLink = nullptr;

    // Creates the controls in a "Transmitter Record" group; `saveButton` goes at its top left.
    QGroupBox* Build(QWidget* parent, QAbstractButton* saveButton);
    // Puts the values into the controls; texts longer than an edit's limit are kept whole.
    // `savedPaymentYear` is the year the saved data holds, where the controls show another.
    void Load(const TransmitterData& data, int savedPaymentYear);
    // What the controls show: the payment year of the file to write.
    TransmitterData Values() const;
    // What is saved: the values with the saved payment year, until the filer picks a year here
    // or saves with the Save button.
    TransmitterData ValuesToSave() const;
    // The Save button: the year shown is saved from now on, whether picked here or not.
    void KeepShownPaymentYear();
    // Every box whose text the file keeps, by its label.
    std::vector<StoredTextBox> StoredTexts() const;
    // The ten edits whose changes the dialogs watch.
    QList<QLineEdit*> WatchedEdits() const;
    // The combos the status also reads: the foreign-entity answer and the state.
    QList<QComboBox*> WatchedCombos() const;

private:
    void OnPaymentYearPicked(int index);

    int m_savedPaymentYear = 0;
    bool m_paymentYearPicked = false;
    bool m_loading = false;
};

// "complete" and "incomplete" paint the status on a button: the caption, the tooltip
// "Complete" or "Incomplete" and a matching icon; any other status leaves it as it is.
void ShowTransmitterStatus(QAbstractButton* button, const QString& status, const QString& caption);

// The help pages of the TCC question and of filing on the user's behalf: the program's own
// files (OpenSupportPage).
void SetFireHelpLink(QLabel* link, const QString& text, const QString& path);
