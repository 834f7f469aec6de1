#include "forms/TinMatchingDlg.h"

#include "controls/HotEdit.h"
#include "controls/PathLabel.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "platform/Ui.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTinMatchingDlg::CTinMatchingDlg(QWidget* parent, const QString& formName,
                                 const std::string& filerName, const TinMatchLists& lists)
    : CBaseDialogEfile(parent), m_formName(formName), m_filerName(filerName), m_lists(lists),
      m_today(CurrentLocalDateTime().date()) {
    setWindowTitle(QStringLiteral("TIN Match Ready"));
    auto* layout = new QVBoxLayout(this);
    for (const char* text :
         {"TIN Matching is part of a suite of Internet based pre-filing e-services that validates "
          "a TIN",
          "and name combination prior to submission of the information return.", "",
          "Here you can generate a file that is ready for TIN matching.  The file will look like:",
          "TIN TYPE; TIN; NAME;", "where 1 = EIN, 2 = SSN, 3 = Unknown for TIN TYPE.", "",
          "The notepad file is created here:"})
        layout->addWidget(new QLabel(QString::fromLatin1(text), this));
    m_pathEdit = new CHotEdit(this);
    SetControlId(m_pathEdit, kPathEditId);
    ShowPathWholeUnderTheMouse(m_pathEdit);
    layout->addWidget(m_pathEdit);
    m_generate = new QPushButton(QStringLiteral("Generate TIN Match Ready"), this);
    SetControlId(m_generate, kGenerateId);
    StyleButtonWithTip(m_generate, QStringLiteral("Generate TIN Match Ready"));
    layout->addWidget(m_generate);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(m_generate, &QPushButton::clicked, this, &CTinMatchingDlg::OnGenerate);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    BuildOutputPath();
}

void CTinMatchingDlg::BuildOutputPath() {
    m_pathEdit->setText(TinMatchOutputPath(m_formName, m_filerName, m_today));
}

QString CTinMatchingDlg::GetOutputPath() const {
    return m_pathEdit->text();
}

void CTinMatchingDlg::OnGenerate() {
    const TinMatchResult result = GenerateTinMatchFiles(GetOutputPath(), m_lists, m_today);
    if (result.reportWritten && result.fileWritten)
        platform::Ui().ShowMessage(QStringLiteral("File is ready."), QString(),
                                   platform::MessageButtons::Ok, platform::MessageIcon::None);
    else
        platform::Ui().ShowMessage(
            QStringLiteral("The TIN matching file could not be written: %1").arg(result.error),
            QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

namespace forms {

void RunTinMatching(QWidget* parent, const RecordViewTraits& traits, const RecordTable& records) {
    if (records.empty()) {
        if (traits.tinMatchEmptyTableNotice)
            platform::Ui().ShowMessage(
                QStringLiteral("Table is empty. Import data into the software first."), QString(),
                platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    const TinMatchLists lists = BuildTinMatchLists(traits, records);
    const std::string& filer = CellAt(records.front(), GetRoles(traits).payerName);
    CTinMatchingDlg dialog(parent, QString::fromLatin1(traits.formName), filer, lists);
    // Generate has said "File is ready." already; OK only closes the dialog.
    RunModal(dialog);
}

} // namespace forms
