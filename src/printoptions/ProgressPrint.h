#pragma once

#include "dialogkit/BaseDialog.h"
#include "print/FormPrintRun.h"

#include <functional>

class QLabel;
class QPushButton;

// The small modal window of a long print: it starts the run by itself once shown, keeps a page
// counter up to date, lets the user stop the run and ends Accepted (every page printed) or
// Rejected. The caller tells the outcome.
class ProgressPrint final : public CBaseDialog {
    Q_OBJECT
public:
    static constexpr int kIdPageCounter = 5848;

    using Run = std::function<PrintOutcome(const PrintProgress& progress)>;
    ProgressPrint(QWidget* parent, Run run);

    // Cancelled until the run has ended: a window closed before it started printed nothing.
    PrintOutcome Outcome() const { return m_outcome; }
    QString PageCounterText() const;
    QPushButton* CancelButton() const { return m_cancel; }

    void ShowPageProgress(int page, int total);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape or closing the window while pages are drawn stops the run like Cancel.
    void reject() override;

private:
    void OnStartPrinting();

    Run m_run;
    PrintOutcome m_outcome = PrintOutcome::Cancelled;
    QLabel* m_pageCounter = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelRequested = false;
};
