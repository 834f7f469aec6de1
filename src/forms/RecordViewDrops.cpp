// Workbooks dropped on a record view: the form's drop policy decides what becomes of them,
// and the "Working On:" and "Completed:" panels say which were run.
#include "forms/RecordView.h"

#include "document/PanelwrightDoc.h"
#include "formdefs/TableRecords.h"
#include "forms/FormTraits.h"
#include "forms/OneStepUi.h"
#include "import/ImportRunner.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDragEnterEvent>
#include <QScopeGuard>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

CRecordView::OneStepUiFactory& OneStepUiSlot() {
    static CRecordView::OneStepUiFactory factory;
    return factory;
}

QStringList LocalFiles(const QMimeData* mime) {
    QStringList paths;
    if (mime && mime->hasUrls())
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths.push_back(url.toLocalFile());
    return paths;
}

QString NotProcessed(const QString& path, const QString& reason) {
    return path + QStringLiteral(" - not processed: ") + reason;
}

// The document's name as the window title shows it ("Untitled" for a new one).
QString DropSaveQuestion(const CPanelwrightDoc& doc) {
    const QString document = doc.GetTitle();
    return QStringLiteral("Save changes to %1 before the dropped workbooks are processed? Each "
                          "workbook is opened as a new document.")
        .arg(document);
}

void ShowPlain(const QString& text) {
    platform::Ui().ShowMessage(text, QString(), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
}

} // namespace

void CRecordView::SetOneStepUiFactory(OneStepUiFactory factory) {
    OneStepUiSlot() = std::move(factory);
}

void CRecordView::dragEnterEvent(QDragEnterEvent* event) {
    if (m_traits.dropPolicy != DropPolicy::None && !LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CRecordView::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    if (m_traits.dropPolicy == DropPolicy::None || paths.isEmpty())
        return;
    event->acceptProposedAction();
    OnDropFiles(paths);
}

void CRecordView::ShowWorkingOnList(const QStringList& queued) {
    if (m_workingOnStatic)
        m_workingOnStatic->setText(queued.join(QLatin1Char('\n')));
}

// The newest file stands on top.
void CRecordView::AddCompletedFile(const QString& line) {
    if (!m_completedStatic)
        return;
    const QString text = m_completedStatic->text();
    m_completedStatic->setText(text.isEmpty() ? line : line + QLatin1Char('\n') + text);
}

void CRecordView::ShowRunStep(const QString& path, const QString& step) {
    QStringList lines = m_workingQueue;
    if (!lines.isEmpty() && lines.front() == path)
        lines.front() = path + QStringLiteral(" - ") + step;
    if (m_workingOnStatic)
        m_workingOnStatic->setText(lines.join(QLatin1Char('\n')));
}

QString CRecordView::GetCompletedText() const {
    return m_completedStatic ? m_completedStatic->text() : QString();
}

std::vector<CRecordView::DroppedFile> CRecordView::GetDroppedFiles(const QStringList& paths) {
    std::vector<DroppedFile> queue;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        queue.push_back({name, path, dot < 0 ? QString() : name.mid(dot)});
    }
    return queue;
}

void CRecordView::OnDropFiles(const QStringList& dropped) {
    QStringList paths;
    for (const DroppedFile& file : GetDroppedFiles(dropped))
        paths.push_back(file.path);
    if (paths.isEmpty())
        return;
    switch (m_traits.dropPolicy) {
    case DropPolicy::None:
        return;
    case DropPolicy::FirstFileThenRefuse:
        ImportFirstDroppedFile(paths);
        return;
    case DropPolicy::OneStep:
        RunOneStepFiles(paths);
        return;
    }
}

// The first workbook is imported as the Import button would, checked and stored; the others
// are listed as not run. The message says what was done as well as what was not.
void CRecordView::ImportFirstDroppedFile(const QStringList& paths) {
    const QString first = paths.front();
    const QString refusal = QStringLiteral("Form %1 is not setup for drag and drop.")
                                .arg(QLatin1String(m_traits.formName));
    ShowWorkingOnList({first});
    const WorkbookImportResult result = ImportDroppedWorkbookIntoRecords(first);
    const bool imported = result.Imported();
    StoreInDocument();
    TakeReport(imported ? result.ImportLines() : std::string());
    QString panel = ReportText(imported ? ImportCountsLine(result) : QString());
    ShowImportErrors(panel);
    panel.clear();
    UpdateRecordSummary();
    ShowWorkingOnList({});
    if (imported) {
        AddCompletedFile(first);
    } else {
        const QString why = ImportFailureMessage(result, first, 0);
        AddCompletedFile(
            NotProcessed(first, why.isEmpty() ? QStringLiteral("the import was cancelled.") : why));
    }
    for (qsizetype i = 1; i < paths.size(); ++i)
        AddCompletedFile(NotProcessed(paths[i], refusal));

    const QString name = QFileInfo(first).fileName();
    QString done = imported ? QStringLiteral("The records of %1 were imported").arg(name)
                            : QStringLiteral("No records were imported from %1").arg(name);
    const qsizetype others = paths.size() - 1;
    if (others == 1)
        done += QStringLiteral("; 1 other dropped file was not.");
    else if (others > 1)
        done += QStringLiteral("; %1 other dropped files were not.").arg(others);
    else
        done += QLatin1Char('.');
    ShowPlain(refusal + QLatin1Char('\n') + done);
}

// Each workbook is imported into an empty view and run on its own; the document is new
// before the first and after every run, so a run covers only its workbook's rows. Unsaved
// changes anywhere in the document are saved or dropped as the user answers first.
void CRecordView::RunOneStepFiles(const QStringList& paths) {
    const OneStepUiFactory& factory = OneStepUiSlot();
    std::shared_ptr<OneStepUi> ui = factory ? factory(*this) : std::make_shared<QtOneStepUi>(*this);
    m_oneStepOutcomes.clear();
    m_runningDrop = true;
    const auto runEnded = qScopeGuard([this] { m_runningDrop = false; });
    CPanelwrightDoc* doc = GetCurrentDocument();
    const bool unsaved = doc && doc->IsModified();
    if (unsaved) {
        const platform::MessageReply reply = platform::Ui().ShowMessage(
            DropSaveQuestion(*doc), QStringLiteral("Tallyrex"),
            platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
        QString why;
        if (reply == platform::MessageReply::Cancel)
            why = QStringLiteral("the drop was cancelled.");
        else if (reply == platform::MessageReply::Yes && !ui->SaveDocument())
            why = QStringLiteral("the document was not saved.");
        if (!why.isEmpty()) {
            for (const QString& path : paths)
                AddCompletedFile(NotProcessed(path, why));
            return;
        }
    }
    if (unsaved || !m_records.empty()) {
        ui->StartNewDocument();
        ClearRecords();
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        m_workingQueue = paths.mid(i);
        ShowWorkingOnList(m_workingQueue);
        QString reason;
        const bool run = RunOneStepFile(paths[i], *ui, &reason);
        AddCompletedFile(run ? CompletedLine(paths[i], m_oneStepOutcomes.back())
                             : NotProcessed(paths[i], reason));
    }
    m_workingQueue.clear();
    ShowWorkingOnList({});
}

bool CRecordView::RunOneStepFile(const QString& path, OneStepUi& ui, QString* reason) {
    ShowRunStep(path, QStringLiteral("Import"));
    ui.ShowStep(path, QStringLiteral("Import"));
    const WorkbookImportResult result = ImportDroppedWorkbookIntoRecords(path);
    StoreInDocument();
    const std::string importLines = result.Imported() ? result.ImportLines() : std::string();
    // The run writes the report once, with its copy in the output folder.
    TakeReport(importLines);
    ShowImportErrors(ReportText());
    UpdateRecordSummary();
    if (m_records.empty()) {
        const QString why = ImportFailureMessage(result, path, 0);
        *reason = why.isEmpty() ? QStringLiteral("the workbook's first sheet holds no records.")
                                : why;
        return false;
    }
    OneStepInput input{.form = m_traits.formId,
                       .workbookPath = path,
                       .records = &m_records,
                       .summary = {m_payerCount, m_recordCount, m_payerSummary,
                                   m_recipientSummary, m_payerRunRows, m_payerRunNames,
                                   m_payerRunTins},
                       .writePotentialErrors = [this, &importLines](const QString& folder) {
                           return WritePotentialErrorsReport(folder, importLines);
                       },
                       .showStep = [this](const QString& file, const QString& step) {
                           ShowRunStep(file, step);
                       }};
    OneStepOutcome outcome = ::RunOneStepFile(input, ui);
    // The run's records live on in its outputs; the next file starts from a new document.
    ui.StartNewDocument();
    ClearRecords();
    *reason = outcome.reason;
    const bool run = outcome.run;
    m_oneStepOutcomes.push_back(std::move(outcome));
    return run;
}
