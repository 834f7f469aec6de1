#include "forms/OneStepRun.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/wizard/FireWizardCore.h"
#include "fire/wizard/FolderNotes.h"
#include "formdefs/FormDefinition.h"
#include "forms/OneStepPdf.h"
#include "pdf/OneStepOutput.h"
#include "printoptions/PrintOptionsModel.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

const std::string kDashes = "-----------------------";
// The run's results trim line ends and tabs, not form feeds.
constexpr std::string_view kRunBlanks = " \t\r\n";

// Text files of the run end each line in one CR LF, whether a text came with LF or CR LF.
QByteArray TextBytes(std::string text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return platform::TextModeBytes(plain);
}

const layout::RecordRoles& RolesOf(const FormDefinition& def) {
    return layout::GetFormLayout(def.info.id)->roles;
}

PayerIncrementFields IncrementFieldsOf(const layout::RecordRoles& roles, PayerIncrementCheck kind) {
    return {roles.payerTin, kind == PayerIncrementCheck::Stock ? -1 : roles.payerPhone,
            roles.payerZip};
}

class Run {
public:
    Run(const OneStepInput& input, OneStepUi& ui)
        : m_in(input), m_ui(ui), m_def(GetFormDefinition(input.form)), m_roles(RolesOf(m_def)),
          m_records(*input.records), m_returns(m_roles, m_records),
          m_formName(QString::fromLatin1(m_def.info.longName)) {}

    OneStepOutcome Go();

private:
    void Step(const QString& step) {
        if (m_in.showStep)
            m_in.showStep(m_in.workbookPath, step);
        m_ui.ShowStep(m_in.workbookPath, step);
    }
    void Output(const QString& what, const QString& path, bool made, const QString& reason = {}) {
        m_out.outputs.push_back({what, path, made, reason});
    }
    void Note(const QString& what, bool made) {
        Output(what, m_folder, made, made ? QString() : QStringLiteral("it could not be written"));
    }
    void StepMarker(const QString& step) {
        Note(step, pdfout::WriteStepNote(m_folder, step));
    }
    void WriteNotes();
    void NoFireFile(const QString& reason);
    void WriteFireFile();
    void WriteResultsFile();
    void RemoveEarlierPdfs(const QStringList& steps);
    void MakePdfs();
    void ShowStatus();

    const OneStepInput& m_in;
    OneStepUi& m_ui;
    const FormDefinition& m_def;
    const layout::RecordRoles& m_roles;
    const FormRecords& m_records;
    // The records that are returns: every count of the run is taken over these.
    const layout::ReturnRecords m_returns;
    const QString m_formName;
    OneStepOutcome m_out;
    QString m_payerName;
    std::string m_tinTail;
    QString m_title;
    QString m_folder;
    QString m_importErrors;
    QString m_reviewText;
    QString m_notWhole; // what the Copy B PDF could not show whole
    bool m_fireWritten = false;
    std::vector<int> m_voidRows; // records marked void: neither filed nor sent
};

OneStepOutcome Run::Go() {
    Step(QStringLiteral("Payer folder"));
    m_payerName = platform::FromWin1252(TrimText(m_records.Cell(0, m_roles.payerName).substr(0, 20), kRunBlanks));
    m_tinTail = GetPayerTinLastFour(m_def, m_records);
    m_voidRows = layout::MarkedVoidRows(m_roles, m_records);
    // The file's name counts the records it holds.
    const QString count = QString::number(m_returns.RowCount());
    QString error;
    m_out.firePath =
        pdfout::MakeResultsFileName(m_formName, m_in.workbookPath, m_payerName, count,
                                    UnattendedPaymentYearText(), &m_folder, &error);
    m_out.payerFolder = m_folder;
    m_title = platform::ShortSafeFileName(pdfout::ExcelFileTitle(m_in.workbookPath));
    QString cause;
    if (error.isEmpty() &&
        !platform::MakeFolderPath(platform::JoinPath(m_folder, QStringLiteral("Steps")), &cause))
        error = QStringLiteral("The folder \"%1\" could not be created: %2.")
                    .arg(platform::JoinPath(m_folder, QStringLiteral("Steps")), cause);
    if (!error.isEmpty()) {
        platform::ShowError(error);
        m_out.reason = error;
        return m_out;
    }
    m_out.run = true;
    StepMarker(QStringLiteral("Step 1 - Import"));
    Note(QStringLiteral("Created On"), pdfout::WriteCreatedOnNote(m_folder));
    WriteNotes();
    WriteFireFile();
    WriteResultsFile();
    MakePdfs();
    ShowStatus();
    return m_out;
}

void Run::WriteNotes() {
    Step(QStringLiteral("Notes"));
    Note(QStringLiteral("Originals and corrections"),
         WriteOriginalsCorrectionsNotes(m_returns, m_roles.corrected, m_folder));
    Note(QStringLiteral("Number of Payers"),
         WritePayerCountNote(m_folder, m_in.summary.payerCount, m_in.summary.payerSummary));
    // The view's summary leaves void records out, as the file does.
    Note(QStringLiteral("Number of Recipients"),
         WriteRecipientCountNote(m_folder, m_in.summary.recordCount,
                                 m_in.summary.recipientSummary));
    Note(QStringLiteral("Payees (Foreign)"), WriteForeignAddressNotes(m_def, m_records, m_folder));
    if (m_def.oneStep.increment != PayerIncrementCheck::None)
        Note(QStringLiteral("Payer increment"),
             WritePayerIncrementNote(m_records,
                                     IncrementFieldsOf(m_roles, m_def.oneStep.increment),
                                     m_folder));
    Note(QStringLiteral("Payer EIN grouping"),
         WritePayerEinGroupingNote(m_folder, m_in.summary.payerRunRows, m_in.summary.payerRunNames,
                                   m_in.summary.payerRunTins));
    const QString report =
        m_in.writePotentialErrors ? m_in.writePotentialErrors(m_folder) : QString();
    m_importErrors = report;
    if (m_importErrors.isEmpty())
        m_importErrors = QStringLiteral("No import errors.");
}

// Without a file there is nothing to transmit: the review section says so as an error, so the
// results file and the status never read as a clean run.
void Run::NoFireFile(const QString& reason) {
    Output(QStringLiteral("FIRE file"), m_out.firePath, false, reason);
    m_reviewText = QStringLiteral("No FIRE file was written, so there is nothing to transmit. "
                                  "** Error **\n") +
                   reason;
    // The copies leave the void records out all the same.
    if (!m_voidRows.empty())
        m_reviewText +=
            QLatin1Char('\n') +
            QString::fromStdString(layout::VoidLeftOutText(static_cast<int>(m_voidRows.size())));
}

void Run::WriteFireFile() {
    Step(QStringLiteral("FIRE file"));
    const QString label = QStringLiteral("FIRE file");
    if (!m_def.fire) {
        NoFireFile(QStringLiteral("The electronic file of Form %1 cannot be written by this "
                                  "version of the program.")
                       .arg(m_formName));
        return;
    }
    const FireOneStepResult fire = WriteFireFileUnattended(m_def.info.id, m_out.firePath);
    if (!fire.created || !fire.written) {
        NoFireFile(fire.created ? fire.message
                                : QStringLiteral("The electronic file of Form %1 could not be "
                                                 "written: Error creating Dialog.")
                                      .arg(m_formName));
        return;
    }
    m_fireWritten = true;
    m_out.firePath = fire.path;
    Output(label, fire.path, true);
    const std::string efileYear = fire.paymentYear.toStdString();
    Note(QStringLiteral("Shifted records"), WriteShiftedRecordNotes(m_folder, fire.path));
    Note(QStringLiteral("TAX YEAR EFILE"), WriteTaxYearEfileNote(m_folder, efileYear));
    // The copies of the run take the year its print options open on.
    const std::string printYear = m_def.printOptions
                                      ? DefaultPrintYear(*m_def.printOptions)
                                      : std::to_string(DefaultTaxYear());
    Note(QStringLiteral("TAX YEAR PRINT"), WriteTaxYearPrintNote(m_folder, printYear));
    Note(QStringLiteral("Tax year mismatch"),
         WriteTaxYearMismatchNote(m_folder, efileYear, printYear));

    Step(QStringLiteral("Review"));
    const FireFileReview review = ReviewFireFile(m_folder, fire.review, fire.voidRecords);
    m_reviewText = review.text;
    Output(QStringLiteral("Review"), review.reportPath, true);
    StepMarker(QStringLiteral("Step 2 - Fire file created"));
}

void Run::WriteResultsFile() {
    Step(QStringLiteral("Results file"));
    m_out.resultsPath = ResultsFilePath(m_def, m_folder, m_title);
    std::string text = "File Name: " + platform::ToWin1252(m_in.workbookPath) + "\n";
    text += "Date/Time: " + FormatTimestamp() + "\n";
    text += "\n\n";
    text += "Import Errors\n" + kDashes + "\n";
    text += platform::ToWin1252(m_importErrors) + "\n";
    if (m_def.oneStep.blankLinesBeforeReview)
        text += "\n\n";
    text += "Review Errors\n" + kDashes + "\n";
    text += platform::ToWin1252(m_reviewText) + "\n\n\n";
    text += "Payers\n" + kDashes + "\n" + m_in.summary.payerSummary + "\n\n";
    text += "Recipients\n" + kDashes + "\n" + m_in.summary.recipientSummary + "\n\n\n";
    text += "Contact Us\n" + kDashes + "\n";
    text += "Please call our main office at (555) 010-4477 with questions.\n";
    QString error;
    const bool made =
        platform::MakeFolderPath(QFileInfo(m_out.resultsPath).absolutePath(), &error) &&
                      platform::WriteFileAtomic(m_out.resultsPath, TextBytes(text), &error);
    Output(QStringLiteral("Results file"), m_out.resultsPath, made,
           made ? QString() : QStringLiteral("it could not be written: %1").arg(error));
    if (made)
        StepMarker(QStringLiteral("Step 3 - Results file"));
}

// The PDFs and PDF markers an earlier run of the workbook left in the folder go, whatever this
// run makes: what stays there is this run's alone.
void Run::RemoveEarlierPdfs(const QStringList& steps) {
    const QString what = QStringLiteral("Removal of an earlier run's PDF");
    for (const QString& path :
         pdfout::EarlierRunPdfs(m_folder, m_title, OneStepPdfFormNames(m_def))) {
        QFile file(path);
        if (!file.remove())
            Output(what, path, false,
                   QStringLiteral("\"%1\" could not be removed: %2")
                       .arg(QFileInfo(path).fileName(), file.errorString()));
    }
    for (const QString& step : steps) {
        QString reason;
        if (!pdfout::RemoveStepNote(m_folder, step, &reason))
            Output(what, m_folder, false,
                   QStringLiteral("the marker \"%1\" could not be removed: %2").arg(step, reason));
    }
}

void Run::MakePdfs() {
    Step(QStringLiteral("Copy B PDF"));
    const DropDialogAnswer answer = m_ui.AskDropDialog(m_in.workbookPath);
    const QString copyB = QStringLiteral("Copy B PDF");
    const QString step4 = QStringLiteral("Step 4 - %1 PDF Created").arg(m_formName);
    const QString step5 = QStringLiteral("Step 5 - 1096 PDF Created");
    RemoveEarlierPdfs({step4, step5});
    if (!answer.ok || (answer.engine != QLatin1String("haru") &&
                       answer.engine != QLatin1String("pdf995"))) {
        Output(copyB, QString(), false, QStringLiteral("none was chosen in the drop dialog"));
        return;
    }
    if (static_cast<int>(m_voidRows.size()) == m_records.RowCount()) {
        Output(copyB, QString(), false,
               QStringLiteral("every record is marked void, so there is no copy to send"));
        return;
    }
    const bool haru = answer.engine == QLatin1String("haru");
    // A record marked void gets no copy, as it has no place in the electronic file.
    const OneStepPdfResult form =
        haru ? MakeFormPdfHaru(m_def, m_in.workbookPath, m_payerName, answer.sides, m_ui,
                               m_voidRows)
             : MakeFormPdfPdf995(m_def, m_in.workbookPath, m_payerName, m_tinTail, answer.sides,
                                 m_voidRows);
    Output(copyB, form.path, form.made, form.reason);
    m_notWhole = form.notWhole;
    if (form.made)
        StepMarker(step4);
    if (!haru)
        return;
    Step(QStringLiteral("Form 1096 PDF"));
    // The 1096 summarises the returns the electronic file holds, so void records count nowhere.
    const OneStepPdfResult form1096 =
        Make1096Pdf(m_def, m_folder, m_in.workbookPath, m_ui, m_voidRows);
    Output(QStringLiteral("Form 1096 PDF"), form1096.path, form1096.made, form1096.reason);
    if (form1096.made)
        StepMarker(step5);
}

void Run::ShowStatus() {
    Step(QStringLiteral("File status"));
    int originals = 0;
    int corrections = 0;
    CountOriginalsAndCorrections(m_returns, m_roles.corrected, originals, corrections);
    std::string extra = CheckOriginalsAndCorrections(m_returns, m_roles.corrected);
    if (!extra.empty())
        extra += "\r\n\r\n";
    if (m_def.oneStep.increment != PayerIncrementCheck::None)
        extra += CheckPayerIncrement(m_records,
                                     IncrementFieldsOf(m_roles, m_def.oneStep.increment));
    if (!extra.empty())
        extra += "\r\n\r\n";
    if (m_fireWritten)
        extra += CheckShiftedRecords(m_out.firePath);
    // What was not made, and why, closes the status, after the values the copies cut.
    if (!m_notWhole.isEmpty())
        extra += (extra.empty() ? "" : "\r\n\r\n") +
                 platform::ToWin1252(QString(m_notWhole).replace(QLatin1Char('\n'),
                                                                 QStringLiteral("\r\n"))) +
                 "\r\n";
    for (const OneStepOutput& output : m_out.outputs)
        if (!output.made)
            extra += (extra.empty() ? "" : "\r\n") +
                     platform::ToWin1252(QStringLiteral("Not made: %1 - %2")
                                             .arg(output.what, output.reason));
    m_ui.ShowFileStatus(originals, corrections, m_importErrors, m_reviewText,
                        platform::FromWin1252(extra), m_fireWritten);
}

} // namespace

OneStepUi::~OneStepUi() = default;

QString CompletedLine(const QString& workbookPath, const OneStepOutcome& outcome) {
    const OneStepOutput* pdf = outcome.Find(QStringLiteral("Copy B PDF"));
    if (!outcome.run || !pdf || pdf->made)
        return workbookPath;
    return workbookPath + QStringLiteral(" - no PDF was made: ") + pdf->reason;
}

const OneStepOutput* OneStepOutcome::Find(const QString& what) const {
    for (const OneStepOutput& output : outputs)
        if (output.what == what)
            return &output;
    return nullptr;
}

OneStepOutcome RunOneStepFile(const OneStepInput& input, OneStepUi& ui) {
    if (!input.records || input.records->RowCount() == 0) {
        OneStepOutcome outcome;
        outcome.reason = QStringLiteral("the workbook gave no records.");
        return outcome;
    }
    return Run(input, ui).Go();
}

FireFileReview ReviewFireFile(const QString& folder, const FireReviewOutcome& review,
                              int voidRecords) {
    FireFileReview result;
    if (voidRecords > 0)
        result.text =
            QString::fromStdString(layout::VoidLeftOutText(voidRecords)) + QLatin1Char('\n');
    result.text += platform::FromWin1252(review.report);
    result.errors = review.errors;
    const QString errors = QString::number(result.errors);
    pdfout::WriteReviewReport(folder, errors, result.text);
    result.reportPath =
        platform::JoinPath(folder, errors + QStringLiteral("  Potential Errors (Review).txt"));
    return result;
}

bool WriteForeignAddressNotes(const FormDefinition& def, const FormRecords& records,
                              const QString& folder) {
    const layout::RecordRoles& roles = RolesOf(def);
    std::vector<std::string> lines;
    for (int i = 0; i < records.RowCount(); ++i) {
        if (layout::IsMarkedVoid(roles, records, i))
            continue;
        if (!IsForeignStateEntry(StateEntryFromIndexText(records.Cell(i, roles.recipientState))))
            continue;
        char number[16];
        std::snprintf(number, sizeof number, "%3i", i);
        lines.push_back(std::string(number) + " - " + records.Cell(i, roles.recipientName) +
                        ", " + records.Cell(i, roles.recipientStreet) + ", " +
                        records.Cell(i, roles.recipientCity) + " " +
                        records.Cell(i, roles.recipientZip));
    }
    return lines.empty() ? WriteNoForeignPayeesNote(folder) : WriteForeignPayeesNote(lines, folder);
}

QString ResultsFilePath(const FormDefinition& def, const QString& payerFolder,
                        const QString& fileTitle) {
    const QString titled = QStringLiteral("[") + fileTitle + QStringLiteral("] Results.txt");
    switch (def.oneStep.resultsPlace) {
    case ResultsFilePlace::FolderTitled:
        return platform::JoinPath(payerFolder, titled);
    case ResultsFilePlace::FolderPlain:
        return platform::JoinPath(payerFolder, QStringLiteral("results.txt"));
    case ResultsFilePlace::PrimaryTitled:
        break;
    }
    return platform::JoinPath(platform::JoinPath(payerFolder, QStringLiteral("PRIMARY")), titled);
}

std::string GetPayerTinLastFour(const FormDefinition& def, const FormRecords& records) {
    const std::string& tin = records.Cell(0, RolesOf(def).payerTin);
    return TrimText(tin.size() > 4 ? tin.substr(tin.size() - 4) : tin, kRunBlanks);
}
