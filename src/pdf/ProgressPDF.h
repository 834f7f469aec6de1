#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/DialogRunner.h"
#include "pdf/PdfGenerator.h"

#include <functional>

class QLabel;
class QPushButton;

// The small modal window that runs a PdfJob: it starts by itself once shown, keeps a page
// counter up to date, lets the user stop a long run, reports the outcome and ends with
// Accepted (every file written) or Rejected.
class ProgressPDF final : public CBaseDialog {
    Q_OBJECT
public:
    static constexpr int kIdTitle = 1835;
    static constexpr int kIdMode = 5847;
    static constexpr int kIdPageCounter = 5848;

    ProgressPDF(QWidget* parent, PdfJob job, const QString& formName,
                PdfDoneReport report = PdfDoneReport::Tell);

    PdfGenerator& Generator() { return m_generator; }
    QString PageCounterText() const;

    void ShowPageProgress(int page, int total);
    void ShowSavingDocument();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnStartGenerating();

    PdfGenerator m_generator;
    QString m_formName;
    PdfDoneReport m_report;
    QLabel* m_pageCounter = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_started = false;
    bool m_cancelRequested = false;
};

// Runs a modal window and returns its result code; a caller with a modal seam of its own (a
// test answering in place of the user) passes it, else the window's own modal loop runs.
using ProgressPdfRunner = DialogRunner;

// Runs a job in the generator window, modally and without a parent, as the form views and
// the one-step run do. Returns the window's result (Accepted when every file was written).
int RunProgressPdf(const PdfJob& job, const QString& formName,
                   const ProgressPdfRunner& runModal = ProgressPdfRunner(),
                   PdfDoneReport report = PdfDoneReport::Tell);
