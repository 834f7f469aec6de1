#pragma once

#include "dialogkit/BaseDialog.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;

// Lists the sheet rows that an import left out because they were empty.
class CEmptyRowsDlg final : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 1178;
    static constexpr int kTextId = 5845;

    CEmptyRowsDlg(QWidget* parent, const QString& text);

    QPlainTextEdit* TextEdit() const { return m_edit; }
    // The text as handed over, line ends and all.
    const QString& Text() const { return m_text; }
    QPushButton* OkButton() const { return m_ok; }

protected:
    bool EraseBackground(QPainter& painter) override;

private:
    QString m_text;
    QPlainTextEdit* m_edit;
    QPushButton* m_ok;
};
