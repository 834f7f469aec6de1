// The commands of the record view that hand its records to other parts of the program: TIN
// matching, help, the count notes, the import, the electronic file, the Copy B PDF, the export
// and printing.
#include "forms/RecordView.h"

#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "forms/TinMatchingDlg.h"
#include "formview/CommandIds.h"
#include "entry/RecordLayout.h"
#include "platform/Ui.h"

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
    default: return CFormOptions::OnCommand(id);
    }
}

bool CRecordView::IsCommandEnabled(int id, bool* handled) const {
    if (id == cmd::kTinMatching) {
        *handled = true;
        return true;
    }
    return CFormOptions::IsCommandEnabled(id, handled);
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

void CRecordView::OnNumberOfPayers() {}

void CRecordView::OnNumberOfRecipients() {}

void CRecordView::OnImport() {}

void CRecordView::OnExport() {}

void CRecordView::OnElectronicFiling() {}

void CRecordView::OnCopyBPdf() {}

void CRecordView::OnFilePrint() {}

void CRecordView::OnFilePrintPreview() {}
