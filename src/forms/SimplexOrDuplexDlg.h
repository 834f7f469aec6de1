#pragma once

#include "dialogkit/BaseDialog.h"

class QPushButton;

// "Simplex or Duplex PDF?": asks how the Copy B PDF is laid out. Either button ends the
// dialog with OK and sets the answer; closing it otherwise cancels.
class CSimplexOrDuplexDlg final : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kSimplexId = 4;
    static constexpr int kDuplexId = 5900;

    explicit CSimplexOrDuplexDlg(QWidget* parent = nullptr);

    // "simplex", "duplex", or empty before an answer.
    QString GetChoice() const { return m_choice; }
    QPushButton* SimplexButton() const { return m_simplex; }
    QPushButton* DuplexButton() const { return m_duplex; }

private:
    void Answer(const QString& choice);

    QString m_choice;
    QPushButton* m_simplex = nullptr;
    QPushButton* m_duplex = nullptr;
};
