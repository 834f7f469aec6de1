#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/HeldTextBoxes.h"

#include <vector>

class QLineEdit;

// "Adjust Mailing Addresses": where the payer's and recipient's addresses print so that they
// show through envelope windows, for generic envelopes and for duplex mailing pages.
class CMailingAddresses final : public CBaseDialog {
    Q_OBJECT
public:
    explicit CMailingAddresses(QWidget* parent);

    void LoadGenericPositions();
    void LoadDuplexPositions();
    void SaveGenericPositions();
    void SaveDuplexPositions();
    void ResetGenericPositions();
    void ResetDuplexPositions();

    // Generic: payer left/top, TIN left/top, payee left/top; duplex: payer left/top, payee
    // left/top.
    QLineEdit* GenericEdit(int index) const { return m_generic[index]; }
    QLineEdit* DuplexEdit(int index) const { return m_duplex[index]; }

protected:
    // OK keeps what the user set in both groups; a text the files cannot hold keeps the dialog
    // open.
    bool UpdateData(bool save) override;

private:
    QLineEdit* m_generic[6] = {};
    QLineEdit* m_duplex[4] = {};
    std::vector<StoredTextBox> m_storedGeneric;
    std::vector<StoredTextBox> m_storedDuplex;
};
