#include "forms/OneStepUi.h"

#include "document/PanelwrightDoc.h"
#include "fire/wizard/FileStatusDlg.h"
#include "forms/ModalRunner.h"
#include "forms/RecordView.h"
#include "import/DragDropDlg.h"
#include "pdf/PdfGenerator.h"
#include "pdf/ProgressPDF.h"
#include "platform/Ui.h"

#include <QCoreApplication>

namespace {

OneStepFrame& TheFrame() {
    static OneStepFrame frame;
    return frame;
}

// The main window the view sits in; null outside it.
QWidget* FrameOf(QWidget& view) {
    QWidget* window = view.window();
    const OneStepFrame& frame = TheFrame();
    return window && frame.isFrame && frame.isFrame(*window) ? window : nullptr;
}

bool GeneratePdf(const PdfJob& job, QString* error, QString* notWhole) {
    PdfGenerator generator(job);
    if (generator.GeneratePdfFiles()) {
        *notWhole = PdfNotWholeText(generator);
        return true;
    }
    *error = generator.ErrorText();
    return false;
}

} // namespace

void SetOneStepFrame(OneStepFrame frame) {
    TheFrame() = std::move(frame);
}

bool QtOneStepUi::SaveDocument() {
    if (QWidget* frame = FrameOf(m_view))
        return TheFrame().save(*frame);
    // A view outside the main window can only save to the file the document came from; with no
    // Save As to offer, a file another run has written since is refused with that reason.
    CPanelwrightDoc* doc = GetCurrentDocument();
    if (!doc)
        return false;
    QString error = QStringLiteral("The document has no file name, so it could not be saved.");
    if (!doc->GetPathName().isEmpty() && doc->SaveDocument(doc->GetPathName(), &error))
        return true;
    platform::ShowError(error, QStringLiteral("Tallyrex"));
    return false;
}

void QtOneStepUi::StartNewDocument() {
    if (CPanelwrightDoc* doc = GetCurrentDocument())
        doc->NewDocument();
    if (QWidget* frame = FrameOf(m_view))
        TheFrame().updateTitle(*frame);
}

// The view has shown the step; let it paint.
void QtOneStepUi::ShowStep(const QString&, const QString&) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

DropDialogAnswer QtOneStepUi::AskDropDialog(const QString& workbookPath) {
    CDragDrop dialog(nullptr, workbookPath);
    DropDialogAnswer answer;
    answer.ok = forms::RunModal(dialog) == QDialog::Accepted;
    answer.engine = dialog.GetEngine();
    answer.sides = dialog.GetSides();
    return answer;
}

void QtOneStepUi::ShowFileStatus(int originals, int corrections, const QString& importText,
                                 const QString& reviewText, const QString& extraText,
                                 bool fireFileWritten) {
    CFileStatusDlg dialog(nullptr, originals, corrections, importText, reviewText, extraText,
                          fireFileWritten);
    forms::RunModal(dialog);
}

bool QtOneStepUi::MakePdf(const PdfJob& job, const QString& dialogFormName, QString* error,
                          QString* notWhole) {
    ProgressPDF dialog(nullptr, job, dialogFormName);
    if (forms::RunModal(dialog) == QDialog::Accepted) {
        *notWhole = PdfNotWholeText(dialog.Generator());
        return true;
    }
    *error = dialog.Generator().ErrorText().isEmpty()
                 ? QStringLiteral("the PDF was not finished.")
                 : dialog.Generator().ErrorText();
    return false;
}

bool ScriptedOneStepUi::SaveDocument() {
    ++saves;
    return saveSucceeds;
}

void ScriptedOneStepUi::StartNewDocument() {
    if (newDocument)
        newDocument();
    else if (CPanelwrightDoc* doc = GetCurrentDocument())
        doc->NewDocument();
}

void ScriptedOneStepUi::ShowStep(const QString& path, const QString& step) {
    steps << path + QStringLiteral(": ") + step;
    if (onStep)
        onStep(path, step);
}

DropDialogAnswer ScriptedOneStepUi::AskDropDialog(const QString& workbookPath) {
    dropDialogs << workbookPath;
    if (m_nextAnswer < dropAnswers.size())
        return dropAnswers[m_nextAnswer++];
    return {true, QString(), QString()};
}

void ScriptedOneStepUi::ShowFileStatus(int originals, int corrections, const QString& importText,
                                       const QString& reviewText, const QString& extraText,
                                       bool fireFileWritten) {
    statusTexts << importText + QLatin1Char('|') + reviewText + QLatin1Char('|') + extraText;
    const FileStatusTexts shown = MakeFileStatusTexts(originals, corrections, importText,
                                                      reviewText, extraText, fireFileWritten);
    statusStates << shown.state;
    statusCounts << shown.originals + QLatin1Char('|') + shown.corrections;
}

bool ScriptedOneStepUi::MakePdf(const PdfJob& job, const QString&, QString* error,
                                QString* notWhole) {
    pdfJobs << job.outputPath;
    return GeneratePdf(job, error, notWhole);
}
