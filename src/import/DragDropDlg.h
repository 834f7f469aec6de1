#pragma once

#include "dialogkit/BaseDialog.h"

class QLabel;
class QPushButton;

// "Simplex or Duplex?": asked by the one-step run once its results file is written. It names
// the dropped workbook and chooses how the recipients' copies are made. Every button ends the
// dialog with OK; Cancel leaves both answers empty. The PDF-printer buttons stay hidden and
// disabled: that route is reached only by the engine answer "pdf995".
class CDragDrop final : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 1033;
    static constexpr int kPathId = 5574;
    static constexpr int kHaruSimplexId = 7;
    static constexpr int kHaruDuplexId = 6;
    static constexpr int kCancelId = 4;
    static constexpr int kPrinterSimplexId = 2;
    static constexpr int kPrinterDuplexId = 3;

    CDragDrop(QWidget* parent, const QString& workbookPath);

    QString GetEngine() const { return m_engine; }
    QString GetSides() const { return m_sides; }
    QPushButton* Button(int id) const;

private:
    QPushButton* AddButton(int id, const QString& caption, const QString& engine,
                           const QString& sides);

    QString m_path;
    QString m_engine;
    QString m_sides;
    QList<QPushButton*> m_buttons;
};
