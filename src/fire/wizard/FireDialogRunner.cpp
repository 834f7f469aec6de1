#include "fire/wizard/FireDialogRunner.h"

#include "fire/FireReview.h"
#include "fire/wizard/StatesReportingDlg.h"
#include "platform/Win1252.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

FireDialogRunner g_dialogRunner;
FireReviewRunner g_reviewRunner;
StatesReportingRunner g_statesRunner;

void ShowReviewReport(QWidget* parent, int formIndex, const QString& path,
                      const std::vector<FireIssue>& writerIssues) {
    FireReview review(formIndex, path, writerIssues);
    review.Run();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("FIRE Review"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* report = new QPlainTextEdit(&dialog);
    report->setObjectName(QStringLiteral("report"));
    report->setReadOnly(true);
    report->setPlainText(platform::FromWin1252(review.GetReportText()));
    layout->addWidget(report);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(720, 520);
    RunFireDialog(dialog);
}

} // namespace

void SetFireDialogRunner(FireDialogRunner runner) {
    g_dialogRunner = std::move(runner);
}

int RunFireDialog(QDialog& dialog) {
    return RunDialog(dialog, g_dialogRunner);
}

void SetFireReviewRunner(FireReviewRunner runner) {
    g_reviewRunner = std::move(runner);
}

void RunFireReview(QWidget* parent, int formIndex, const QString& path,
                   const std::vector<FireIssue>& writerIssues) {
    if (g_reviewRunner)
        g_reviewRunner(parent, formIndex, path, writerIssues);
    else
        ShowReviewReport(parent, formIndex, path, writerIssues);
}

void SetStatesReportingRunner(StatesReportingRunner runner) {
    g_statesRunner = std::move(runner);
}

bool RunStatesReporting(QWidget* parent) {
    if (g_statesRunner)
        return g_statesRunner(parent);
    CStatesReporting dialog(parent);
    return RunFireDialog(dialog) == QDialog::Accepted;
}
