#pragma once

#include "dialogkit/BaseDialog.h"
#include "dialogkit/DialogRunner.h"
#include "formdefs/ImportDef.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CPicturePanel;
class QCheckBox;
class QScrollArea;
class QDialog;
class QComboBox;
class QLineEdit;
class QPushButton;

// Sheet lists for a workbook path typed or chosen in an edit.
// The file chooser of Browse; tests replace it so that no dialog blocks.
using WorkbookChooser = std::function<QString(QWidget* parent)>;
void SetWorkbookChooser(WorkbookChooser chooser);
// The file types the workbook chooser offers, workbooks first.
QString WorkbookFileFilter();
// Asks for a workbook; on a choice the path goes into the edit and the sheets are listed.
void BrowseForWorkbook(QLineEdit* pathEdit, QComboBox* sheetCombo);
// Lists the sheets of the workbook in the edit, replacing the list, and selects the first.
void FillSheetNameCombo(QLineEdit* pathEdit, QComboBox* sheetCombo);
// The same pair once more, the first calling the second.
void BrowseForWorkbookTwin(QLineEdit* pathEdit, QComboBox* sheetCombo);
void FillSheetNameComboTwin(QLineEdit* pathEdit, QComboBox* sheetCombo);

// What sets one form's import dialog apart: its definition's import row (formdefs/ImportDef.h).
const ImportDialogInfo* GetImportDialogInfo(FormId formId);

// Control ids every import dialog shares.
constexpr int kImportSheetComboId = 4772;
constexpr int kImportTestButtonId = 3664;
constexpr int kImportButtonId = 1;
constexpr int kImport3921Box3DecimalsId = 4745;
constexpr int kImport3921Box4DecimalsId = 5092;

// The body of every import dialog: the instructions band with the path, Browse, Test, sheet
// list and Import, and one preview control per sheet column.
class CImportPanel final : public QWidget {
    Q_OBJECT

public:
    CImportPanel(FormId formId, QWidget* parent);

    void OnClickedBrowse();
    // Shows the first data row of the chosen sheet in the preview controls.
    void OnClickedTestAlignment();

    QString Path() const;
    int SheetIndex() const;
    XlImportOptions Options() const;

    QLineEdit* PathEdit() const { return m_pathEdit; }
    QComboBox* SheetCombo() const { return m_sheetCombo; }
    QPushButton* ImportButton() const { return m_importButton; }
    QPushButton* BrowseButton() const { return m_browseButton; }
    QPushButton* TestButton() const { return m_testButton; }
    // A preview control by its id, or null.
    QWidget* Control(int id) const;
    // The form's picture the preview controls lie on; null for a form without a face yet.
    CPicturePanel* Face() const { return m_face; }

signals:
    void importRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildPreview(QWidget* area);
    void BuildPicturePreview(CPicturePanel* face, FormId formId);
    // The control of a column's field (`part` 1 and 2: a date won's day and year), as the popup
    // makes it, for looking only.
    QWidget* MakePreviewControl(const XlColumnSpec& def, QWidget* area, int part = 0);
    // A typed or pasted path lists its sheets as Browse does; an unreadable one says so.
    void LoadSheetsOfTypedPath(bool tellWhenUnreadable);
    // A column's boxes as the popup shows the record the import makes of the row; `text`, as
    // the preview reads the column, where its field has no box in the popup.
    void ShowColumn(const XlColumnSpec& def, const std::string& text,
                    const std::vector<std::string>& record);

    const XlFormLayout* m_layout;
    const ImportDialogInfo* m_info;
    QLineEdit* m_pathEdit;
    QComboBox* m_sheetCombo;
    QString m_listedPath; // the path whose sheets the list holds
    QPushButton* m_browseButton;
    QPushButton* m_testButton;
    QPushButton* m_importButton;
    QCheckBox* m_box3Decimals = nullptr;
    QCheckBox* m_box4Decimals = nullptr;
    std::map<int, QWidget*> m_controls;
    CPicturePanel* m_face = nullptr;
    QScrollArea* m_scroll = nullptr;
};

// The import dialog of a form: hands back the workbook path, the sheet index and (3921) the
// per-share decimals when Import closes it.
class CImportDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CImportDialog(FormId formId, QWidget* parent = nullptr);

    QString GetWorkbookPath() const { return m_path; }
    int GetSheetIndex() const { return m_sheetIndex; }
    XlImportOptions GetImportOptions() const { return m_options; }
    int GetBox3Decimals() const { return m_options.box3Decimals; }
    int GetBox4Decimals() const { return m_options.box4Decimals; }
    CImportPanel* Panel() const { return m_panel; }

protected:
    bool UpdateData(bool save) override;

private:
    CImportPanel* m_panel;
    QString m_path;
    int m_sheetIndex = -1;
    XlImportOptions m_options;
};

// The 1099-A import dialog sits on the import dialog base; otherwise the same.
class CImportA final : public CBaseDialogImport {
    Q_OBJECT

public:
    explicit CImportA(QWidget* parent = nullptr);

    QString GetWorkbookPath() const { return m_path; }
    int GetSheetIndex() const { return m_sheetIndex; }
    XlImportOptions GetImportOptions() const { return XlImportOptions(); }
    CImportPanel* Panel() const { return m_panel; }

protected:
    bool UpdateData(bool save) override;

private:
    CImportPanel* m_panel;
    QString m_path;
    int m_sheetIndex = -1;
};

// The named import dialog of each form with one (CImportNEC, …), named by its row of the list.
#define PW_IMPORT_DIALOG(Name, Id, Slot, View, Stem, Layout, Sheet, Import, ...)                   \
    PW_IF_NAMED(Import)(class CImport##Import final : public CImportDialog {                       \
    public:                                                                                        \
        explicit CImport##Import(QWidget* parent = nullptr)                                        \
            : CImportDialog(FormId::Id, parent) {}                                                 \
    };)
PW_FORM_LIST(PW_IMPORT_DIALOG)
#undef PW_IMPORT_DIALOG

// The five lines of a Form 8949 check-box code, joined by CR LF; other texts unchanged.
std::string GetForm8949CodeText(const std::string& code);

// Selects the TIN-type entry of a TIN: EIN for one dash, SSN for two, N/A otherwise.
void SelectTinTypeByDashes(QComboBox* combo, const std::string& tin);

// The path helpers on the text of an edit.
std::string GetWindowFileExtension(const QWidget* edit);
std::string GetWindowFileName(const QWidget* edit);
std::string GetWindowFolder(const QWidget* edit);

// Runs a dialog and returns its result code; the record views pass their modal seam.
using ImportDialogRunner = DialogRunner;

// A record view's Import command up to the rows: runs the form's import dialog (through
// runDialog when given, else its own modal loop; 1099-A's on its own base) and, when it ends
// with Import and a path, the import (RunWorkbookImport). False when the user closed the
// dialog, left the path empty or the form has no import; then the result is untouched.
// Given a sink, the rows go into it as they are read.
bool RunImportCommand(QWidget* parent, FormId formId, WorkbookImportResult& result,
                      const ImportDialogRunner& runDialog = ImportDialogRunner(),
                      ImportRowSink* sink = nullptr);
