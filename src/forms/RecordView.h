#pragma once

#include "document/RecordTable.h"
#include "document/ViewRecords.h"
#include "formview/FormOptions.h"
#include "formview/RecordListModel.h"
#include "forms/RecordSummary.h"
#include "forms/OneStepRun.h"
#include "import/WorkbookImport.h"
#include "print/PrintChoices.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CRecordListModel;
class CResultsEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
struct PdfInstead;
struct RecordViewTraits;

// The record view of a form: its records in an owner-data list, with Add, View/Edit, Delete,
// the checks and the potential-errors report, the payer and recipient counts, TIN matching
// and the buttons that hand the records to the import, the electronic file, the Copy B PDF and
// printing. One class serves every form; what differs lives in the form's RecordViewTraits.
class CRecordView : public CFormOptions {
    Q_OBJECT

public:
    // Control ids of the view's template, the same in every form.
    enum ControlId {
        kAddRecordId = 1180,
        kEditRecordId = 1181,
        kDeleteRecordId = 1901,
        kCopyBPdfId = 1902,
        kHelpId = 1903,
        kImportId = 3639,
        kExportId = 3640,
        kDateHelpId = 3633,
        kElectronicFilingId = 2572,
        kCheckId = 4634,
        kPotentialErrorsId = 4633,
        kPayerCountId = 4635,
        kRecipientCountId = 4636,
        kImportResultsCaptionId = 5858,
        kWorkingOnId = 5897,
        kCompletedId = 5896,
    };

    CRecordView(const RecordViewTraits& traits, QWidget* parent);
    ~CRecordView() override;

    const RecordViewTraits& Traits() const { return m_traits; }
    int GetFieldCount() const;

    // Document and routed commands.
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool IsCommandEnabled(int id, bool* handled) const override;
    QString CheckCanStore() const override;

    // Table, list and store.
    void SetupRecordList();
    void LoadFromDocument();
    void StoreInDocument();
    // False when the record was not added (the record limit, or the user declined).
    bool AppendDefaultRecord();
    void EditSelectedRecord();
    // False when the popup was cancelled.
    bool EditLastRecord();
    // Checks every record again, then shows the counts, the potential-errors summary and the
    // results panel.
    void RefreshSummaries();
    void ClearRecords();
    // Appends imported rows up to the record limit; the rows beyond it are refused with a
    // message. Returns how many were appended.
    int AppendRecords(RecordTable rows);
    // Whole records the document can hold for this form.
    int GetRecordLimit() const;

    // Buttons and commands.
    void OnAddRecord();
    void OnEditRecord();
    void OnDeleteRecord();
    void OnCopyBPdf();
    void OnElectronicFiling();
    void OnTinMatching();
    void OnHelpLink();
    void OnNumberOfPayers();
    void OnNumberOfRecipients();
    void OnImport();
    void OnExport();
    // The date-format notice of the views that import dates as typed.
    void OnDateHelp();
    void OnFilePrint();
    void OnFilePrintPreview();
    // The recipient-copy PDF of the records (of those by row in `rows` where given), its print
    // options chosen unattended for the layout ("simplex" or "duplex"); the PDF's path, or
    // empty when none was made.
    QString MakeFormPdf(const QString& workbookPath, const QString& payerName,
                        const QString& duplexMode,
                        const std::optional<std::vector<int>>& rows = std::nullopt);

    // Dropped workbooks, by the form's drop policy. The paths are those of the drop, in order.
    void OnDropFiles(const QStringList& paths);
    // One queued file of a drop: its name without folders, full path and extension (with the
    // dot; empty when the name has none).
    struct DroppedFile {
        QString name;
        QString path;
        QString extension;
    };
    static std::vector<DroppedFile> GetDroppedFiles(const QStringList& paths);
    // A dropped workbook's first sheet, read with the import choices last saved for the form.
    WorkbookImportResult ImportDroppedWorkbook(const QString& path);
    // "Working On:" lists the files still queued; "Completed:" gains one line per file.
    void ShowWorkingOnList(const QStringList& queued);
    void AddCompletedFile(const QString& line);
    bool m_runningDrop = false; // a drop's one-step run is under way
    QString GetCompletedText() const;
    // "Working On:" while a one-step run works on a file: the file and its step first.
    void ShowRunStep(const QString& path, const QString& step);
    // Where the one-step runs of the views ask and show things; until one is installed, the
    // windows of the program (tests install a scripted one).
    using OneStepUiFactory = std::function<std::shared_ptr<OneStepUi>(CRecordView& view)>;
    static void SetOneStepUiFactory(OneStepUiFactory factory);
    // What the one-step runs of the last drop made, one outcome per file that was run.
    const std::vector<OneStepOutcome>& GetOneStepOutcomes() const { return m_oneStepOutcomes; }

    // Checks.
    void UpdateRecordSummary();
    // Writes "<form> potential errors.txt" (and its "(Import Errors)" copy into a non-empty
    // folder); returns the report text with CR LF line ends.
    // `importLines`: what the import that just ran wrote, which opens the report.
    QString WritePotentialErrorsReport(const QString& folder,
                                       const std::string& importLines = std::string());
    // Check (4634): checks every record and writes the report.
    void OnCheckRecords();
    // Potential Errors (4633): writes the report of the records held and opens it.
    void OnPotentialErrors();
    void ShowImportErrors(const QString& text);
    // The whole text of the Import Results panel; empty when the view has none.
    QString GetImportResultsText() const;

    // What the view holds, for its neighbours and tests.
    const ViewRecords& GetRecords() const { return m_records; }
    QTableView* GetRecordList() const { return m_recordList; }
    // A control of the view's template by its id; null when the view has none.
    QWidget* GetControl(int id) const;
    int GetPayerCount() const { return m_payerCount; }
    int GetRecordCount() const { return m_recordCount; }
    const std::string& GetPayerSummary() const { return m_payerSummary; }
    const std::string& GetRecipientSummary() const { return m_recipientSummary; }
    int GetPotentialErrorCount() const { return m_potentialErrorCount; }

    // Lowers the record limit of every record view (0 restores the forms' own limits), so
    // tests reach it without a hundred thousand records.
    static void SetRecordLimitForTesting(int limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    QPushButton* MakeButton(int id, const QString& caption);
    // Print or Print Preview of the records; without a printer the PDF of the copy chosen is
    // offered (PdfInsteadOf).
    void PrintPages(bool preview);
    // What a print without a printer offers: the Form 1096 PDF of a Form 1096 print, the Copy
    // B PDF of the records chosen for a Copy B print where the form has one; nothing else.
    PdfInstead PdfInsteadOf(const PrintChoices& print);
    // The Copy B PDF of the records, or of those by row in `rows` where given.
    void MakeCopyBPdf(const std::optional<std::vector<int>>& rows);
    // The Form 1096 PDF of a Form 1096 print, with its year, offsets and records.
    void MakeForm1096Pdf(const PrintChoices& print);
    // Where the view's PDFs go: a stand-in workbook path they are named after.
    QString SamplePdfBase() const;
    // The payer name of record `row` as the PDFs' folder takes it.
    QString PayerNameOf(int row) const;
    void OnKeyDownRecordList(int key);
    void OnDblClkRecordList();
    void RefreshList(int count);
    // Edits one record in a popup; true when it was accepted.
    bool EditRecord(int row);
    void MarkModified();
    // The counts, the caption and the results panel from the findings kept in m_checks, and the
    // record summary: `summary` where it was built already.
    void ShowChecks();
    void ShowRecordSummary(RecordSummary summary);
    // Brings the findings up to the records held, with `importLines` in front of them, and
    // sets the count and the caption. The file is written only when asked for, so one left
    // from before the change is removed.
    void TakeReport(const std::string& importLines);
    // The text of the last report as the panel shows it.
    // `front` goes before it without a second copy of a large report.
    QString ReportText(QString front = QString()) const;
    // Writes the report of the findings kept; its text as the panel shows it (Windows-1252).
    std::string WriteReport(const QString& folder, const std::string& importLines);
    void SetPotentialErrorCount(int count);
    void ShowRecordLimitMessage(int refused) const;
    void ImportFirstDroppedFile(const QStringList& paths);
    void RunOneStepFiles(const QStringList& paths);
    bool RunOneStepFile(const QString& path, OneStepUi& ui, QString* reason);
    void ShowStateMandatesNotice();
    // The Add question on a record without a recipient name; true when it is kept.
    bool KeepDespiteEmptyRecipientName(const RecordRow& row) const;
    // The selected rows of the list, lowest first.
    std::vector<int> GetSelectedRows() const;
    bool RecordHoldsData(const RecordRow& row) const;
    // The Delete question on the rows; true when they may go.
    bool ConfirmDelete(const std::vector<int>& rows) const;
    void ShowEmptyRowsNotice(const WorkbookImportResult& result);
    // An import's rows go straight into the records, up to the record limit.
    class ImportSink final : public ImportRowSink {
    public:
        explicit ImportSink(CRecordView& view);
        bool Take(RecordRow&& row, int sheetRow) override;
        int Room() const override;
        // The checks of the rows taken so far, while the import reads on.
        void Digest() override;
        void Rewind() override;

    private:
        CRecordView& m_view;
        const int m_start;
        const int m_limit;
    };
    // The list, the modified flag and the record-limit message after an import into the
    // records; an import that was not Imported leaves the records as they were.
    void FinishImport(const WorkbookImportResult& result, ImportSink& sink);
    // As ImportDroppedWorkbook, the records appended as they are read, up to the record limit.
    WorkbookImportResult ImportDroppedWorkbookIntoRecords(const QString& path);
    static QString ImportCountsLine(const WorkbookImportResult& result);

    const RecordViewTraits& m_traits;

    ViewRecords m_records;
    mutable RecordLock m_recordLock;
    CRecordListModel* m_listModel = nullptr;
    QTableView* m_recordList = nullptr;

    // Results of the last summary and report.
    int m_payerCount = 0;
    int m_recordCount = 0;
    std::string m_payerSummary;
    std::string m_recipientSummary;
    std::vector<int> m_payerRunRows;
    std::vector<std::string> m_payerRunNames;
    std::vector<std::string> m_payerRunTins;
    int m_potentialErrorCount = 0;
    // The findings of each record held, brought up to date by each change.
    RecordCheckResults m_checks;
    // The lines of the import that made the last report, in front of its findings until the
    // next change.
    std::string m_reportImportLines;
    // A page not on screen shows its checks in the panel when it is shown.
    bool m_panelPending = false;

    QLabel* m_titleStatic = nullptr;
    QLineEdit* m_payerCountEdit = nullptr;
    QLineEdit* m_recordCountEdit = nullptr;
    CResultsEdit* m_importResultsEdit = nullptr;
    QPushButton* m_potentialErrorsButton = nullptr;
    QLabel* m_workingOnStatic = nullptr;
    QLabel* m_completedStatic = nullptr;
    QStringList m_workingQueue;
    std::vector<OneStepOutcome> m_oneStepOutcomes;
};
