#pragma once

#include "dialogkit/DialogRunner.h"
#include "fire/FireFileWriter.h"
#include "fire/FireRecord.h"
#include "formdefs/FormId.h"

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

// Every modal dialog the FIRE wizards open goes through here, so a test can look at the
// dialog instead of waiting for a user.
using FireDialogRunner = DialogRunner;
// Installs a runner; an empty one restores exec().
void SetFireDialogRunner(FireDialogRunner runner);
int RunFireDialog(QDialog& dialog);

// The review of a written file that "Create && Review" opens, as the writer's run found it: the
// report with its error and warning counts in coloured boxes, unless another runner is
// installed. Returns the number of errors the review found.
using FireReviewRunner = std::function<void(QWidget* parent, FormId form, const QString& path,
                                            const std::vector<FireIssue>& writerIssues)>;
void SetFireReviewRunner(FireReviewRunner runner);
int RunFireReview(QWidget* parent, FormId form, const QString& path,
                  const std::vector<FireIssue>& writerIssues, const FireReviewOutcome& review);

// The "States Reporting" dialog of combined filing (CStatesReporting unless another runner is
// installed); true when it closed with OK.
using StatesReportingRunner = std::function<bool(QWidget* parent)>;
void SetStatesReportingRunner(StatesReportingRunner runner);
bool RunStatesReporting(QWidget* parent);
