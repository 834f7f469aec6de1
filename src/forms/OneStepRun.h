#pragma once

#include "fire/FireFileWriter.h"
#include "fire/FireRecord.h"
#include "formdefs/FormId.h"
#include "formdefs/FormRecords.h"
#include "forms/RecordSummary.h"
#include "pdf/PdfJob.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

struct FormDefinition;

// The one-step run of a dropped workbook: payer folder, notes, electronic file, review,
// results file, PDFs and the status, without a window. The record views drive it after their
// import; everything the user is asked or shown goes through a OneStepUi.

// The drop dialog's answer: engine "haru" or "pdf995", sides "simplex" or "duplex"; both empty
// after Cancel.
struct DropDialogAnswer {
    bool ok = false;
    QString engine;
    QString sides;
};

class OneStepUi {
public:
    virtual ~OneStepUi();
    // Saves the document as File Save does (Save As for a document without a file); false
    // when it was not saved.
    virtual bool SaveDocument() = 0;
    // Replaces the document by a new, empty one without a question.
    virtual void StartNewDocument() = 0;
    // "Working On:" names the file and the step under way.
    virtual void ShowStep(const QString& path, const QString& step) = 0;
    virtual DropDialogAnswer AskDropDialog(const QString& workbookPath) = 0;
    // fireFileWritten: the run wrote its FIRE file and reviewText is its review.
    virtual void ShowFileStatus(int originals, int corrections, const QString& importText,
                                const QString& reviewText, const QString& extraText,
                                bool fireFileWritten) = 0;
    // Writes the PDF job; false with the reason when not every file was written. `notWhole`
    // gets what the run says of the values not whole in their boxes (PdfNotWholeText).
    virtual bool MakePdf(const PdfJob& job, const QString& dialogFormName, QString* error,
                         QString* notWhole) = 0;
};

// Answers from a script, for tests and unattended use: the save's outcome and the drop dialog's
// answers in order (Cancel once they are used up); the generator writes the PDFs with no
// window. Records what it was shown.
class ScriptedOneStepUi final : public OneStepUi {
public:
    bool SaveDocument() override;
    void StartNewDocument() override;
    void ShowStep(const QString& path, const QString& step) override;
    DropDialogAnswer AskDropDialog(const QString& workbookPath) override;
    void ShowFileStatus(int originals, int corrections, const QString& importText,
                        const QString& reviewText, const QString& extraText,
                        bool fireFileWritten) override;
    bool MakePdf(const PdfJob& job, const QString& dialogFormName, QString* error,
                 QString* notWhole) override;

    bool saveSucceeds = true;
    std::vector<DropDialogAnswer> dropAnswers;
    std::function<void()> newDocument;
    std::function<void(const QString& path, const QString& step)> onStep;

    int saves = 0;
    QStringList steps;        // "<path>: <step>"
    QStringList dropDialogs;  // the workbook paths shown
    QStringList statusTexts;  // import, review and extra text of each status
    QStringList statusStates; // "complete" or "incomplete", as the status dialog shows it
    QStringList statusCounts; // "<originals>|<corrections>" lines, as the status dialog shows them
    QStringList pdfJobs;      // output paths

private:
    size_t m_nextAnswer = 0;
};

// One output of a run: made, or not with the reason.
struct OneStepOutput {
    QString what; // "FIRE file", "Results file", "Copy B PDF", "Form 1096 PDF", a note's name
    QString path;
    bool made = false;
    QString reason;
};

struct OneStepOutcome {
    bool run = false;  // false: the file was not processed (reason says why)
    QString reason;
    QString payerFolder;
    QString firePath;
    QString resultsPath;
    std::vector<OneStepOutput> outputs;
    const OneStepOutput* Find(const QString& what) const;
};

// What the view hands the run: its records after the import and its check results.
struct OneStepInput {
    FormId form;
    QString workbookPath;
    const FormRecords* records = nullptr;
    RecordSummary summary;
    // Writes the potential-errors report, the import's own lines first, and its copy into the
    // folder; returns its text.
    std::function<QString(const QString& folder)> writePotentialErrors;
    // The view's "Working On:" for each step, besides the interface's own display.
    std::function<void(const QString& path, const QString& step)> showStep;
};

OneStepOutcome RunOneStepFile(const OneStepInput& input, OneStepUi& ui);
// The "Completed:" line of a run's workbook: its path, and where no recipient-copy PDF was made,
// " - no PDF was made: <reason>".
QString CompletedLine(const QString& workbookPath, const OneStepOutcome& outcome);

// The review of a written FIRE file as the writer's run found it, together with what the writer
// reported while writing it (values it cut, refused or could not file, and the records marked
// void it left out): the report goes to "<folder>/<errors>  Potential Errors (Review).txt".
struct FireFileReview {
    QString text;
    int errors = 0;
    QString reportPath;
};
FireFileReview ReviewFireFile(const QString& folder, const FireReviewOutcome& review,
                              int voidRecords);

// The foreign-payees note: one "%3i - name, street, city ZIP" line per record not marked void
// whose recipient has a foreign address (FOREIGN or a Canadian province), by the form's roles.
bool WriteForeignAddressNotes(const FormDefinition& def, const FormRecords& records,
                              const QString& folder);
// "<payer folder>/PRIMARY/[<title>] Results.txt" or the form's own place.
QString ResultsFilePath(const FormDefinition& def, const QString& payerFolder,
                        const QString& fileTitle);
// The last four characters of the first record's payer TIN, trimmed.
std::string GetPayerTinLastFour(const FormDefinition& def, const FormRecords& records);
