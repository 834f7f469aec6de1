#pragma once

#include "document/RecordTable.h"
#include "formview/FormOptions.h"

#include <string>

class QLineEdit;
class QTableWidget;
struct RecordViewTraits;

// The reduced record view of the forms whose records live in the items of a plain list
// (1099-CAP, 1099-Q): list, import where the form has one, delete, counts, TIN matching,
// print and the text export. No popup opens; View/Edit only refreshes the counts.
class CListRecordView : public CFormOptions {
    Q_OBJECT

public:
    CListRecordView(const RecordViewTraits& traits, QWidget* parent);
    ~CListRecordView() override;

    const RecordViewTraits& Traits() const { return m_traits; }

    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool IsCommandEnabled(int id, bool* handled) const override;
    QString CheckCanStore() const override;

    void LoadFromDocument();
    void StoreInDocument();
    // Payer runs over the list items and the item count, into the two count edits.
    void UpdateImportResults();

    void OnImport();
    void OnEditRecord();
    void OnDeleteRecord();
    void OnExport();
    void OnNumberOfPayers();
    void OnTinMatching();
    void OnFilePrint();
    void OnFilePrintPreview();

    // The list items as records.
    RecordTable GetRecords() const;
    QTableWidget* GetRecordList() const { return m_recordList; }
    QWidget* GetControl(int id) const;
    int GetPayerCount() const { return m_payerCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void AppendRows(const RecordTable& rows);
    void Print(bool preview);

    const RecordViewTraits& m_traits;
    QTableWidget* m_recordList = nullptr;
    QLineEdit* m_payerCountEdit = nullptr;
    QLineEdit* m_recordCountEdit = nullptr;
    int m_payerCount = 0;
    std::string m_payerSummary;
};
