#pragma once

#include "forms/OneStepRun.h"

#include <functional>

class CRecordView;
class QWidget;

// The main window as a one-step run uses it: whether a view's window is the main window, its
// File Save and its title. The shell installs it; until then, and for a view outside the main
// window, the run saves to the file its document came from.
struct OneStepFrame {
    std::function<bool(QWidget& window)> isFrame;
    std::function<bool(QWidget& window)> save;
    std::function<void(QWidget& window)> updateTitle;
};
void SetOneStepFrame(OneStepFrame frame);

// The one-step run's questions and windows as the user sees them: the main window's save,
// the drop dialog, the PDF generator window and the file-status dialog; "Working
// On:" of the view names the step.
class QtOneStepUi final : public OneStepUi {
public:
    explicit QtOneStepUi(CRecordView& view) : m_view(view) {}

    bool SaveDocument() override;
    void StartNewDocument() override;
    void ShowStep(const QString& path, const QString& step) override;
    DropDialogAnswer AskDropDialog(const QString& workbookPath) override;
    void ShowFileStatus(int originals, int corrections, const QString& importText,
                        const QString& reviewText, const QString& extraText,
                        bool fireFileWritten) override;
    bool MakePdf(const PdfJob& job, const QString& dialogFormName, QString* error,
                 QString* notWhole) override;

private:
    CRecordView& m_view;
};
