// Workbooks dropped on a record view: the form's drop policy decides what becomes of them,
// and the "Working On:" and "Completed:" panels say which were run.
#include "forms/RecordView.h"

#include "forms/FormTraits.h"
#include "import/ImportRunner.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

CRecordView::OneStepRunner& OneStepRunnerSlot() {
    static CRecordView::OneStepRunner runner;
    return runner;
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

void ShowPlain(const QString& text) {
    platform::Ui().ShowMessage(text, QString(), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
}

} // namespace

void CRecordView::SetOneStepRunner(OneStepRunner runner) {
    OneStepRunnerSlot() = std::move(runner);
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

void CRecordView::AddCompletedFile(const QString& line) {
    if (!m_completedStatic)
        return;
    const QString text = m_completedStatic->text();
    m_completedStatic->setText(text.isEmpty() ? line : text + QLatin1Char('\n') + line);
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
    const WorkbookImportResult result = ImportDroppedWorkbook(first);
    const bool imported = result.Imported();
    if (imported)
        AppendRecords(result.rows);
    StoreInDocument();
    const QString report = WritePotentialErrorsReport(QString());
    ShowImportErrors(imported ? platform::FromWin1252(result.importNotes) + report : report);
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

void CRecordView::RunOneStepFiles(const QStringList& paths) {
    const OneStepRunner& runner = OneStepRunnerSlot();
    if (!runner) {
        const QString text = QStringLiteral(
            "One-step processing of dropped workbooks is not available in this version of the "
            "program.");
        for (const QString& path : paths)
            AddCompletedFile(NotProcessed(path, text));
        ShowPlain(text);
        return;
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        ShowWorkingOnList(paths.mid(i));
        QString reason;
        const bool run = runner(*this, paths[i], &reason);
        AddCompletedFile(run ? paths[i] : NotProcessed(paths[i], reason));
    }
    ShowWorkingOnList({});
}
