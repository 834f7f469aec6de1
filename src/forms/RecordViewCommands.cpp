// The commands of the record view that hand its records to other parts of the program: TIN
// matching, help, the count notes, the import, the electronic file, the Copy B PDF, the export
// and printing.
#include "forms/RecordView.h"

#include "document/FunctionsCommon.h"
#include "entry/NoticeDialogs.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/FolderNotes.h"
#include "forms/FormTraits.h"
#include "forms/FormPrint.h"
#include "forms/ModalRunner.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "import/ImportRunner.h"
#include "import/XlExport.h"
#include "document/FunctionsStates.h"
#include "pdf/OneStepOutput.h"
#include "pdf/ProgressPDF.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Win1252.h"
#include "printoptions/ChoosePrintOptions.h"
#include "printoptions/PrintOptionsModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The PDF of the run under its names, once the user agrees to replace a file of that name; its
// path, or empty when none was made. `formName` is the PDF's form as its progress window takes
// it.
QString WritePdf(const pdfout::FormPdfNames& names, const PrintChoices& choices,
                 const QString& formName) {
    if (!names.error.isEmpty()) {
        platform::Ui().ShowMessage(names.error, QString(), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Error);
        return QString();
    }
    const QFileInfo existing(names.outputPath);
    if (existing.exists() &&
        platform::Ui().ShowMessage(
            QStringLiteral("The file \"%1\" already exists in the folder \"%2\".\n\nReplace it?")
                .arg(existing.fileName(), QDir::toNativeSeparators(existing.absolutePath())),
            QStringLiteral("PDF Document"), platform::MessageButtons::YesNo,
            platform::MessageIcon::Warning) != platform::MessageReply::Yes)
        return QString();
    if (RunProgressPdf(pdfout::BuildPdfJob(choices, names.outputPath), formName, forms::RunModal,
                       PdfDoneReport::OfferToOpen) != QDialog::Accepted)
        return QString();
    return names.outputPath;
}

void ShowRefusal(const QString& text) {
    platform::Ui().ShowMessage(text, QString(), platform::MessageButtons::Ok,
                               platform::MessageIcon::Error);
}

} // namespace

bool CRecordView::OnCommand(int id) {
    if (id == cmd::kTinMatching && m_traits.hasTinMatching)
        OnTinMatching();
    else if (forms::IsPrintCommand(id))
        forms::IsPreviewCommand(id) ? OnFilePrintPreview() : OnFilePrint();
    else
        return CFormOptions::OnCommand(id);
    return true;
}

bool CRecordView::IsCommandEnabled(int id, bool* handled) const {
    if ((id != cmd::kTinMatching || !m_traits.hasTinMatching) && !forms::IsPrintCommand(id))
        return CFormOptions::IsCommandEnabled(id, handled);
    *handled = true;
    return true;
}

void CRecordView::OnTinMatching() {
    forms::RunTinMatching(this, m_traits, m_records);
}

void CRecordView::OnHelpLink() {
    OpenSupportPage(QString::fromLatin1(m_traits.helpPath));
}

// The notes show what the last summary counted; with no folder they go beside the program and
// are opened.
void CRecordView::OnNumberOfPayers() {
    WritePayerCountNote(QString(), m_payerCount, m_payerSummary);
}

void CRecordView::OnNumberOfRecipients() {
    WriteRecipientCountNote(QString(), m_recordCount, m_recipientSummary);
}

void CRecordView::OnImport() {
    // The form's own import dialog (1099-A's on the import base) through the modal seam; why
    // nothing was read is told by the import itself.
    WorkbookImportResult result;
    ImportSink sink(*this);
    const bool ran = RunImportCommand(this, m_traits.formId, result, forms::RunModal, &sink);
    const bool imported = ran && result.Imported();
    if (ran)
        FinishImport(result, sink);
    if (imported) {
        const FormDefinition& form = GetFormDefinition(m_traits.formId);
        if (m_traits.box1ImportNotice && result.ShowBox1Notice() && form.importNotice) {
            CNoticeDialog notice(*form.importNotice, this);
            forms::RunModal(notice);
        }
    }
    // What came in, then what the import wrote, then the checks of the whole table.
    // The counts go in front of the report as it becomes the panel's text: a report of every
    // record is large.
    TakeReport(imported ? result.ImportLines() : std::string());
    QString panel = ReportText(imported ? ImportCountsLine(result) : QString());
    ShowImportErrors(panel);
    panel.clear();
    UpdateRecordSummary();
    if (m_traits.stateMandatesNotice)
        ShowStateMandatesNotice();
    if (imported)
        ShowEmptyRowsNotice(result);
}

// What an import brought in, as the first line of its results.
QString CRecordView::ImportCountsLine(const WorkbookImportResult& result) {
    const int records = result.recordCount;
    const int skipped = result.emptyRowCount;
    return (records == 1 ? QStringLiteral("1 record imported, ")
                         : QStringLiteral("%1 records imported, ").arg(records)) +
           (skipped == 1 ? QStringLiteral("1 row skipped")
                         : QStringLiteral("%1 rows skipped").arg(skipped)) +
           QStringLiteral("\r\n\r\n");
}

// The rows of this import that were skipped as empty; drops never show it.
void CRecordView::ShowEmptyRowsNotice(const WorkbookImportResult& result) {
    if (!m_traits.emptyRowsNotice || result.emptyRowCount <= 0)
        return;
    CEmptyRowsDlg notice(nullptr, platform::FromWin1252(result.importErrors));
    forms::RunModal(notice);
}

void CRecordView::OnDateHelp() {
    CHelpDate notice(nullptr);
    forms::RunModal(notice);
}

WorkbookImportResult CRecordView::ImportDroppedWorkbook(const QString& path) {
    return RunWorkbookImport(this, m_traits.formId, path, 0, SavedImportOptions(m_traits.formId));
}

WorkbookImportResult CRecordView::ImportDroppedWorkbookIntoRecords(const QString& path) {
    ImportSink sink(*this);
    const WorkbookImportResult result =
        RunWorkbookImport(this, m_traits.formId, path, 0, SavedImportOptions(m_traits.formId),
                          kImportProgressDelayMs, &sink);
    FinishImport(result, sink);
    return result;
}

// The payees of the states with their own filing rules for Form 1099-K, after every import.
void CRecordView::ShowStateMandatesNotice() {
    const int stateField = GetRoles(m_traits).recipientState;
    int illinois = 0, florida = 0, alabama = 0;
    for (const RecordRow& row : m_records) {
        const std::string code = GetStateTableEntry(
            StateEntryFromIndexText(CellAt(row, stateField)), kStateFieldAbbreviation);
        illinois += code == "IL";
        florida += code == "FL";
        alabama += code == "AL";
    }
    if (illinois + florida + alabama == 0)
        return;
    CStateMandatesK notice(nullptr, illinois, florida, alabama);
    forms::RunModal(notice);
}

void CRecordView::OnExport() {
    if (m_traits.exportColumns.empty())
        return;
    SpreadsheetExport data;
    data.fileName = QString::fromLatin1(m_traits.exportFile);
    data.accountColumn = m_traits.exportAccountColumn;
    data.keepMarks = m_traits.exportKeepsMarks;
    data.nameColumnWidth = m_traits.exportNameColumnWidth;
    for (const ExportColumn& column : m_traits.exportColumns)
        data.headers.emplace_back(column.header);
    for (const RecordRow& record : m_records) {
        RecordRow row;
        for (const ExportColumn& column : m_traits.exportColumns)
            row.push_back(CellAt(record, column.field));
        data.rows.push_back(std::move(row));
    }
    RunSpreadsheetExport(data);
}

void CRecordView::OnElectronicFiling() {
    StoreInDocument();
    std::unique_ptr<CFireWizard> wizard =
        CreateFireWizard(m_traits.formId, this, m_payerCountEdit->text());
    if (!wizard) {
        platform::Ui().ShowMessage(QStringLiteral("Error creating Dialog"), QString(),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return;
    }
    forms::RunModal(*wizard);
}

QString CRecordView::MakeFormPdf(const QString& workbookPath, const QString& payerName,
                                 const QString& duplexMode,
                                 const std::optional<std::vector<int>>& rows) {
    PrintChoices choices;
    // Print options that cannot be computed without the user are asked in their dialog.
    const bool unattended = GetUnattendedRule(m_traits.formCode) != UnattendedRule::Refused;
    if (!ChoosePrintOptions(m_traits.formCode, unattended, duplexMode.toStdString(), this,
                            &choices, forms::RunModal, {}, rows))
        return QString();
    const QString formName = QString::fromLatin1(m_traits.formName);
    return WritePdf(
        pdfout::NameFormPdf(formName, workbookPath, payerName, duplexMode, choices, true), choices,
        formName);
}

void CRecordView::OnCopyBPdf() {
    MakeCopyBPdf(std::nullopt);
}

void CRecordView::MakeCopyBPdf(const std::optional<std::vector<int>>& rows) {
    if (const QString refusal = forms::CopyBRefusal(m_traits); !refusal.isEmpty()) {
        ShowRefusal(refusal);
        return;
    }
    if (m_records.empty()) {
        platform::Ui().ShowMessage(QStringLiteral("There are no records. Add or import records "
                                                  "first, then generate a PDF of those records."),
                                   QString(), platform::MessageButtons::Ok,
                                   platform::MessageIcon::Error);
        return;
    }
    StoreInDocument();
    // The PDF is named after the payer of its first record.
    const int first = rows && !rows->empty() && rows->front() < static_cast<int>(m_records.size())
                          ? rows->front()
                          : 0;
    QString sides = m_traits.copyBSides ? QString::fromLatin1(m_traits.copyBSides) : QString();
    if (sides.isEmpty()) {
        CSimplexOrDuplexDlg question(this);
        if (forms::RunModal(question) != QDialog::Accepted)
            return;
        sides = question.GetChoice();
    }
    const QString sample = SamplePdfBase();
    QFile::remove(sample);
    // The run's message names the file and opens it when the user asks; the viewer runs on its
    // own, the window does not wait for it.
    MakeFormPdf(sample, PayerNameOf(first), sides, rows);
}

QString CRecordView::SamplePdfBase() const {
    // "sample" stands in for a workbook: the PDF is named after it.
    return platform::JoinPath(
        platform::JoinPath(platform::FireRootPath(), QString::fromLatin1(m_traits.formName)),
        QStringLiteral("sample"));
}

QString CRecordView::PayerNameOf(int row) const {
    const std::string payer = m_records.Cell(row, GetRoles(m_traits).payerName);
    return platform::FromWin1252(TrimText(payer.substr(0, 20)));
}

void CRecordView::MakeForm1096Pdf(const PrintChoices& print) {
    // The Form 1096 of the records the print counts, beside the Copy B PDF: named after the
    // payer of the first of them.
    int first = 0;
    while (first + 1 < static_cast<int>(m_records.size()) &&
           std::find(print.leftOut.begin(), print.leftOut.end(), first) != print.leftOut.end())
        ++first;
    const QString sample = SamplePdfBase();
    const QString formName = QString::fromLatin1(m_traits.formName);
    QString error;
    const QString payerFolder = pdfout::MakeFormOutputFolder(
        formName, pdfout::ExcelFileTitle(sample), PayerNameOf(first), &error);
    pdfout::FormPdfNames names = pdfout::Name1096Pdf(payerFolder, sample, print);
    if (names.error.isEmpty())
        names.error = error;
    // Not "1096", whose PDF the one-step run tells of itself: this one is told of and offered
    // to open as every PDF of the view is.
    WritePdf(names, print, QStringLiteral("Form 1096"));
}

PdfInstead CRecordView::PdfInsteadOf(const PrintChoices& print) {
    if (print.copy == PrintCopy::Form1096)
        return {QStringLiteral("Form 1096 PDF"), [this, print] { MakeForm1096Pdf(print); }};
    if (print.copy == PrintCopy::B && forms::CopyBRefusal(m_traits).isEmpty())
        return {QStringLiteral("Copy B PDF"), [this, print] { MakeCopyBPdf(RowsOfRun(print)); }};
    return {};
}

void CRecordView::PrintPages(bool preview) {
    if (const QString refusal = forms::PrintRefusal(m_traits); !refusal.isEmpty()) {
        ShowRefusal(refusal);
        return;
    }
    StoreInDocument();
    // The preview's print button prints as File > Print does, with the same offer: the PDF of
    // the copy and the records chosen for the print, where the program makes one.
    forms::PrintFormPages(this, m_traits.formCode, preview,
                          [this](const PrintChoices& print) { return PdfInsteadOf(print); });
}

void CRecordView::OnFilePrint() {
    PrintPages(false);
}

void CRecordView::OnFilePrintPreview() {
    PrintPages(true);
}
