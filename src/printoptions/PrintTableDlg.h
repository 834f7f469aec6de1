#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/HeldTextBoxes.h"
#include "formdefs/FormList.h"
#include "printoptions/PrintOptionsModel.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTableView;
class EntriesModel;

// The print-options dialog of a form: copy row, records to print, payment year, TIN masking
// and offsets, with the resulting page counts. What differs per form is its table
// (PrintOptionsFormDef); the per-form classes below only name their table.
class CPrintTableDlg : public CBaseDialogPrintTable {
    Q_OBJECT
public:
    // `formCode` preselects the copy row: "B" or "simplex", "duplex", "1096".
    CPrintTableDlg(const PrintOptionsFormDef& form, QWidget* parent, const QString& formCode);
    ~CPrintTableDlg() override;

    // Runs OK at once on the preselected row, all records and the saved offsets; false when OK
    // refused. Runs without a dialog compute the same (ComputeUnattendedOptions).
    bool RunUnattended();

    int GetPageCount() const { return m_results.pageCount; }
    QString GetCopyCode() const { return QString::fromLatin1(CopyCode(m_results.copy)); }
    double GetTop1Offset() const { return m_results.topOffset1; }
    double GetTop2Offset() const { return m_results.topOffset2; }
    double GetTop3Offset() const { return m_results.topOffset3; }
    double GetQ5LeftOffset() const { return m_results.q5LeftOffset; }
    double GetLeftOffset() const { return m_results.leftOffset; }
    QString GetEntries() const { return QString::fromStdString(m_results.entries); }
    int GetWithInstructions() const { return m_results.withInstructions; }
    int GetDuplex() const { return m_results.duplex; }
    int GetOnePerPage() const { return m_results.onePerPage; }
    int GetLegalPaper() const { return m_results.legalPaper; }
    QString GetPaymentYear() const { return QString::fromStdString(m_results.taxYear); }
    int GetMaskTins() const { return m_results.maskTin; }
    const PrintOptionsResults& Results() const { return m_results; }
    // Makes sure an accepted dialog has OK's results: a dialog accepted without OK (a runner
    // answering for the user) takes them from its rows, records and offsets as they stand.
    // False when OK would refuse them (the user is told).
    bool ResultsOfAccept();

    // Checks the records (by row) in `rows` alone, none marked void.
    void CheckOnly(const std::vector<int>& rows);
    // Offers only the copy rows that make the Copy B PDF of `sides` ("simplex", "duplex"), on
    // the one the sides preselect where offered; false when the form has none.
    bool OfferCopyBPdfRows(const std::string& sides);
    // The form's copy row chosen in the list; -1 without one.
    int ChosenCopyRow() const;

    // Handlers.
    void OnSelectAll();
    void OnUnselectAll();
    void OnClickEntries(int row, int column);
    void OnSaveOffsets();
    void OnResetOffsets();
    void OnAdjustMailingAddresses();
    void OnAdjustForm1096();
    void UpdatePageCounts();

    // Controls, for the form view and tests.
    QListWidget* CopyList() const { return m_copyList; }
    QComboBox* YearCombo() const { return m_year; }
    QCheckBox* FullSsnCheck() const { return m_fullSsn; }
    QLineEdit* OffsetEdit(int index) const { return m_offsets.at(static_cast<size_t>(index)); }
    QTableView* EntriesList() const { return m_entries; }
    QString FormPagesText() const;
    QString Form1096PagesText() const;
    QString TotalPagesText() const;
    const RecordTable& Records() const { return m_records; }

protected:
    bool UpdateData(bool save) override;

private:
    std::vector<std::string> OffsetTexts() const;

    const PrintOptionsFormDef& m_form;
    std::string m_formCode;
    RecordTable m_records;
    std::vector<int> m_voidRows; // records marked void: never checked, never printed
    std::vector<int> m_offeredRows; // the form's copy row of each entry of the copy list
    PrintOptionsResults m_results;
    bool m_hasResults = false;
    QListWidget* m_copyList = nullptr;
    QComboBox* m_year = nullptr;
    QCheckBox* m_fullSsn = nullptr;
    std::vector<QLineEdit*> m_offsets;
    std::vector<StoredTextBox> m_storedOffsets;
    QTableView* m_entries = nullptr;
    EntriesModel* m_model = nullptr;
    QLineEdit* m_formPages = nullptr;
    QLineEdit* m_pages1096 = nullptr;
    QLineEdit* m_totalPages = nullptr;
    QCheckBox* m_letter = nullptr;
    QCheckBox* m_legal = nullptr;
};

// The named dialog of each form with print options (CPrintTableNecDlg, …), named by its row of
// the list.
#define PW_DECLARE_PRINT_TABLE_DIALOG(Name, Id, Slot, View, Stem, Layout, Sheet, Import, Print, ...) \
    PW_IF_NAMED(Print)(class CPrintTable##Print##Dlg final : public CPrintTableDlg {              \
    public:                                                                                        \
        CPrintTable##Print##Dlg(QWidget* parent, const QString& formCode);                         \
    };)
PW_FORM_LIST(PW_DECLARE_PRINT_TABLE_DIALOG)
#undef PW_DECLARE_PRINT_TABLE_DIALOG

// The print-options dialog of a run's form name ("NEC"); null for a form without one yet.
std::unique_ptr<CPrintTableDlg> CreatePrintTableDialog(const std::string& printForm,
                                                       QWidget* parent, const QString& formCode);
