#include "fire/wizard/FireDialogRunner.h"

#include "controls/MultiLineEdit.h"
#include "fire/FireReview.h"
#include "fire/wizard/StatesReportingDlg.h"
#include "platform/Win1252.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

FireDialogRunner g_dialogRunner;
FireReviewRunner g_reviewRunner;
StatesReportingRunner g_statesRunner;

// A count box: white bold text on green with none, on red with any.
QLabel* CountBox(QDialog& dialog, int id, const std::string& caption, int count) {
    auto* box = new QLabel(QString::fromLatin1(caption), &dialog);
    box->setObjectName(QString::number(id));
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(count == 0 ? QStringLiteral("QLabel { background: rgb(0, 192, 0); color: "
                                                   "white; font-weight: bold; padding: 4px; }")
                                  : QStringLiteral("QLabel { background: rgb(255, 0, 0); color: "
                                                   "white; font-weight: bold; padding: 4px; }"));
    return box;
}

void ShowReviewReport(QWidget* parent, const FireReviewOutcome& review) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("FIRE Review"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* counts = new QHBoxLayout;
    counts->addWidget(new QLabel(
        QStringLiteral("This review checks the file structure of the fire.txt file. "), &dialog));
    counts->addStretch();
    counts->addWidget(
        CountBox(dialog, 5882, FormatErrorCountCaption(review.errors), review.errors));
    counts->addWidget(
        CountBox(dialog, 5883, FormatWarningCountCaption(review.warnings), review.warnings));
    layout->addLayout(counts);
    layout->addWidget(new QLabel(
        QStringLiteral("An error means you can not transmit the file electronically."), &dialog));
    layout->addWidget(new QLabel(QStringLiteral("A warning means you are missing data but the "
                                                "file can still be transmitted electronically."),
                                 &dialog));
    auto* report = new CMultiLineEdit(&dialog);
    report->setObjectName(QStringLiteral("report"));
    report->setReadOnly(true);
    report->setPlainText(platform::FromWin1252(review.report));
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

int RunFireReview(QWidget* parent, FormId form, const QString& path,
                  const std::vector<FireIssue>& writerIssues, const FireReviewOutcome& review) {
    if (g_reviewRunner)
        g_reviewRunner(parent, form, path, writerIssues);
    else
        ShowReviewReport(parent, review);
    return review.errors;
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
