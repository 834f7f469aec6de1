#pragma once

#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "forms/ModalRunner.h"
#include "platform/Ui.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFormOptions;

namespace forms_test {

// A new document that output code reads, with one view of a view number attached as the main
// frame would attach it, and a recording user interface.
class DocumentFixture {
public:
    DocumentFixture();
    ~DocumentFixture();

    CPanelwrightDoc& Doc() { return m_doc; }
    platform::RecordingUi& Ui() { return m_ui.ui(); }
    // Creates the view through the factory the main frame uses and runs its initial update.
    CFormOptions* AddView(int viewNumber);
    // Attaches a view made by the test (a record view on traits of its own) and runs its
    // initial update; the fixture owns it.
    template <class View> View* Adopt(View* view) {
        AdoptView(view);
        return view;
    }
    // The message texts shown so far.
    QStringList MessageTexts();

private:
    void AdoptView(CFormOptions* view);

    CPanelwrightDoc m_doc;
    platform::ScopedRecordingUi m_ui;
    std::vector<std::unique_ptr<CFormOptions>> m_views;
};

// Presses "Simplex" when the dialog is the question of printing on one side or both, and gives
// its result; any other dialog is left to the caller.
std::optional<int> AnswerSimplex(QDialog& dialog);
// Presses "Simplex" at that question and runs any other dialog as it runs for a user.
int SimplexThenRun(QDialog& dialog);

// A workbook of one sheet "Sheet1" written by the test: row 0 a header, then the given rows
// of texts from column A; an empty text leaves its cell empty.
QString WriteSheet(const QString& name, const std::vector<std::vector<std::string>>& rows);

// Answers every import dialog with the workbook and its first sheet and presses Import; any
// other dialog (a notice) is closed.
class ImportSheetRunner {
public:
    explicit ImportSheetRunner(const QString& path);
    int notices = 0;

private:
    forms::ScopedDialogRunner m_runner;
};

// The lines of a workbook as LibreOffice converts it to CSV (line ends removed); false when
// LibreOffice is not installed.
bool LibreOfficeCsvLines(const QString& workbook, QStringList* lines);

// Splits report text at its CR LF line ends; fails the test on a bare CR or LF.
std::vector<std::string> CrLfLines(const std::string& text);

} // namespace forms_test
