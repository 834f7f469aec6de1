// The commands of the record view that hand its records to other parts of the program: TIN
// matching, help, the count notes, the import, the electronic file, the export and printing.
#include "forms/RecordView.h"

#include "entry/NoticeDialogs.h"
#include "entry/RecordLayout.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/FolderNotes.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "formview/FunctionsListCtrl.h"
#include "formview/PrintTable.h"
#include "import/ImportDlg.h"
#include "import/ImportRunner.h"
#include "import/XlExport.h"
#include "platform/Ui.h"
#include "printoptions/ChoosePrintOptions.h"
#include "printoptions/PrintService.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kHelpHost = QStringLiteral("https://www.osrand.example");

void ShowPlain(const QString& text) {
    platform::Ui().ShowMessage(text, QString(), platform::MessageButtons::Ok,
                               platform::MessageIcon::None);
}

} // namespace

bool CRecordView::OnCommand(int id) {
    switch (id) {
    case cmd::kTinMatching: OnTinMatching(); return true;
    case cmd::kFilePrint:
    case cmd::kFilePrintDirect: OnFilePrint(); return true;
    case cmd::kFilePrintPreview: OnFilePrintPreview(); return true;
    default: return CFormOptions::OnCommand(id);
    }
}

bool CRecordView::IsCommandEnabled(int id, bool* handled) const {
    switch (id) {
    case cmd::kTinMatching:
    case cmd::kFilePrint:
    case cmd::kFilePrintDirect:
    case cmd::kFilePrintPreview: *handled = true; return true;
    default: return CFormOptions::IsCommandEnabled(id, handled);
    }
}

void CRecordView::OnTinMatching() {
    const TinMatchLists lists = BuildTinMatchLists(m_traits, m_records);
    if (m_records.empty()) {
        if (m_traits.tinMatchEmptyTableNotice)
            ShowPlain(QStringLiteral("Table is empty. Import data into the software first."));
        return;
    }
    const std::string& filer = CellAt(m_records.front(), GetRoles(m_traits).payerName);
    CTinMatchingDlg dialog(this, QString::fromLatin1(m_traits.formName), filer, lists);
    // "File is ready." only when this run did write the files.
    if (forms::RunModal(dialog) == QDialog::Accepted && dialog.FilesWritten())
        ShowPlain(QStringLiteral("File is ready."));
}

void CRecordView::OnHelpLink() {
    platform::Ui().ShellOpen(kHelpHost + QString::fromLatin1(m_traits.helpPath));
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
    CImportDialog dialog(m_traits.formIndex, this);
    if (forms::RunModal(dialog) == QDialog::Accepted && !dialog.GetWorkbookPath().isEmpty()) {
        // Why nothing was read is told by the import itself.
        const WorkbookImportResult result =
            RunWorkbookImport(this, m_traits.formIndex, dialog.GetWorkbookPath(),
                              dialog.GetSheetIndex(), dialog.GetImportOptions());
        if (result.Imported()) {
            AppendRecords(result.rows);
            if (m_traits.box1ImportNotice && result.ShowBox1Notice()) {
                CHelp1099NEC notice(this);
                forms::RunModal(notice);
            }
        }
    }
    ShowImportErrors(WritePotentialErrorsReport(QString()));
    UpdateRecordSummary();
}

void CRecordView::OnExport() {
    if (m_traits.exportColumns.empty())
        return;
    SpreadsheetExport data;
    data.fileName = QString::fromLatin1(m_traits.exportFile);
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
        CreateFireWizard(m_traits.formIndex, this, m_payerCountEdit->text());
    if (!wizard) {
        platform::Ui().ShowMessage(QStringLiteral("Error creating Dialog"), QString(),
                                   platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return;
    }
    forms::RunModal(*wizard);
}

// The Copy B PDF waits for the simplex-or-duplex question and the PDF run of the form-view
// base; its button stays disabled until then.
void CRecordView::OnCopyBPdf() {}

void CRecordView::OnFilePrint() {
    StoreInDocument();
    PrintChoices choices;
    if (ChoosePrintOptions(m_traits.formCode, false, std::string(), this, &choices))
        CPrintService::Instance().Print(choices, &GetPrintTableRow, this);
}

void CRecordView::OnFilePrintPreview() {
    StoreInDocument();
    PrintChoices choices;
    if (ChoosePrintOptions(m_traits.formCode, false, std::string(), this, &choices))
        CPrintService::Instance().Preview(choices, &GetPrintTableRow, this);
}
