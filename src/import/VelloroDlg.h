#pragma once

#include "dialogkit/BaseDialog.h"
#include "pdf/FunctionsVelloro.h"

#include <array>

class QCheckBox;
class QPushButton;

// "Velloro": the one-step settings. Opens with the boxes of "velloro settings.txt" (all
// unchecked without it) and writes all six lines on OK; closing it otherwise writes nothing.
class CVelloro final : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 890;
    static constexpr int kOkId = 2939;
    // The check boxes in the file's line order.
    static constexpr std::array<int, 6> kBoxIds = {5332, 4910, 4906, 4907, 4908, 4909};

    explicit CVelloro(QWidget* parent = nullptr);

    void LoadSettings();
    void OnClickedOk();
    QCheckBox* Box(int line) const { return m_boxes[static_cast<size_t>(line)]; }
    QPushButton* OkButton() const { return m_ok; }

private:
    std::array<QCheckBox*, 6> m_boxes{};
    QPushButton* m_ok = nullptr;
};

// Runs the settings dialog modally (the welcome view's "Adjust Velloro Settings").
void RunVelloroSettings(QWidget* parent);
