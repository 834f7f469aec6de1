#pragma once

#include "dialogkit/BaseDialog.h"
#include "forms/TinMatching.h"

class QLineEdit;
class QPushButton;

// "TIN Match Ready": shows where the TIN-matching file goes and writes it, with its report,
// when "Generate TIN Match Ready" is pressed. It knows nothing of forms or stores: the view
// hands it the form name, the filer name and the three lists.
class CTinMatchingDlg final : public CBaseDialogEfile {
    Q_OBJECT

public:
    static constexpr int kGenerateId = 5328;
    static constexpr int kPathEditId = 5853;

    CTinMatchingDlg(QWidget* parent, const QString& formName, const std::string& filerName,
                    const TinMatchLists& lists);

    // Checks the lists, writes the report and the file, and says whether that worked.
    void OnGenerate();
    QString GetOutputPath() const;
    const TinMatchLists& Lists() const { return m_lists; }
    QPushButton* GenerateButton() const { return m_generate; }

private:
    void BuildOutputPath();

    QString m_formName;
    std::string m_filerName;
    TinMatchLists m_lists;
    QDate m_today;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_generate = nullptr;
};

struct RecordViewTraits;

namespace forms {
// The TIN-matching command of a view over its records: the dialog with the records' payees
// and the first record's payer name.
void RunTinMatching(QWidget* parent, const RecordViewTraits& traits, const RecordTable& records);
} // namespace forms
