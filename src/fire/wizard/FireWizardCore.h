#pragma once

#include "fire/FireFileWriter.h"
#include "fire/wizard/FireWizardTable.h"
#include "fire/wizard/TransmitterData.h"

#include <QString>

#include <string>
#include <vector>

// One row of the wizard's record list: the check text (always empty, so never ticked), the
// payer name and the recipient name, " (void)" after it where the record is marked void.
struct FireRecordListRow {
    std::string check;
    std::string payer;
    std::string recipient;
};

// What the wizard's controls hold; the dialog keeps it in step with its controls, and the
// unattended run uses it alone.
struct FireWizardChoices {
    TransmitterData transmitter;
    int priorYear = 0;
    int fileType = 0;
    int lastFiling = 0;
    int combinedFiling = 0;
    int wisconsin = 0;
    QString outputPath;
};

// Why a form without records gets no electronic file.
QString NoRecordsToFileMessage();
// Why a form whose records are all marked void gets none.
QString AllRecordsVoidMessage();

// Payees by the state programs the 1099-K wizard asks about.
struct IlFlAlPayees {
    int illinois = 0;
    int florida = 0;
    int alabama = 0;
};

struct FireWizardWriteResult {
    bool written = false;
    QString path;
    // Why no file was written; empty when one was.
    QString message;
    int voidRecords = 0; // records marked void, left out of the written file
    // Said to the user when the file went beside an earlier one that passed the review.
    QString notice;
};

// The FIRE wizard without its window: the form's records, the transmitter data and the
// choices, the output path and the writer run. The one-step run drives it directly.
class CFireWizardCore {
public:
    // Reads the record list from the open document, the transmitter data and the saved
    // combined-filing choices, and proposes the output path.
    CFireWizardCore(const FireWizardForm& form, QString countText);

    const FireWizardForm& Form() const { return m_form; }
    QString GetFormName() const;
    FormId GetFormId() const { return m_form.formId; }
    // False while the form has no electronic-file writer.
    bool CanWrite() const;

    const std::vector<FireRecordListRow>& Rows() const { return m_rows; }
    const QString& CountText() const { return m_countText; }
    // The records the file holds: those not marked void.
    int FiledCount() const;
    int VoidCount() const { return static_cast<int>(m_voidRows.size()); }
    // Why no file can be written from these records (none, or all void); empty when one can.
    QString NothingToFileMessage() const;
    QString RecipientCountText() const;
    // Records whose recipient state is Wisconsin (1099-MISC).
    int CountWisconsinPayees() const;
    // The listed records whose payee state is Illinois, Florida or Alabama (1099-K).
    IlFlAlPayees CountIlFlAlPayees() const;

    FireWizardChoices& Choices() { return m_choices; }
    const FireWizardChoices& Choices() const { return m_choices; }
    // The payment year the saved transmitter data holds; the choices offer the year the filer
    // last chose, which may be another.
    int SavedPaymentYear() const { return m_savedPaymentYear; }
    const std::vector<std::string>& ReportingStates() const { return m_reportingStates; }
    void FillReportingStates();

    // The form's folder under the FIRE root and a name made from the payer of the first record
    // filed, the form, the count of records filed (none marked void) and today's date.
    QString ProposeOutputPath() const;
    // An empty path becomes the form's default file under the FIRE root.
    void SetOutputPath(const QString& path);
    const QString& GetOutputPath() const { return m_choices.outputPath; }
    // Answers the Combined Federal/State Filing question with "Yes" where the form asks it.
    void SelectCombinedFiling();

    // The writer's options from the choices.
    FireOptions BuildOptions() const;
    // Writes the file when the transmitter data is complete; nothing is shown.
    FireWizardWriteResult WriteFireFile();
    // The payment year of the last file written; empty before the first.
    QString GetPaymentYear() const { return m_paymentYear; }
    // What the writer had to cut or refuse in the last file written.
    const std::vector<FireIssue>& LastIssues() const { return m_lastIssues; }
    // The writer's review of the last file written, its findings included.
    const FireReviewOutcome& LastReview() const { return m_lastReview; }

private:
    bool IsFiled(int row) const;

    const FireWizardForm& m_form;
    QString m_countText;
    std::vector<FireRecordListRow> m_rows;
    std::vector<int> m_voidRows; // ascending
    FireWizardChoices m_choices;
    int m_savedPaymentYear = 0;
    std::vector<std::string> m_reportingStates;
    QString m_paymentYear;
    std::vector<FireIssue> m_lastIssues;
    FireReviewOutcome m_lastReview;
};

// What the one-step run gets back from its electronic file.
struct FireOneStepResult {
    bool created = false; // false: the form has no wizard and the run goes no further
    bool written = false;
    QString path;
    QString paymentYear;
    QString message; // why no file was written
    // What the writer had to cut, refuse or leave out of the written file.
    std::vector<FireIssue> issues;
    // The review of the written file, the writer's findings included.
    FireReviewOutcome review;
    int voidRecords = 0;
};

// The one-step run's electronic file: the form's wizard without a window, the run's path,
// "Yes" to combined filing where the form asks it, then the write. A form without a wizard
// shows "Error creating Dialog" and comes back not created.
FireOneStepResult WriteFireFileUnattended(FormId form, const QString& path);
// The payment year (as a wizard index) a new wizard offers with this transmitter data: the year
// the filer last chose (DefaultTaxYear), else the saved one; and as text the year an unattended
// file gets.
int ProposedPaymentYear(const TransmitterData& transmitter);
std::string UnattendedPaymentYearText();
