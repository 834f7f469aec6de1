/*
 * Builds a list of the program's dialogs as named factories, so that a test can open each one in
 * turn, and provides helpers to measure a window and to set up the application's dialog behaviour.
 * AllDialogs first walks the form definitions, adding the wizard, print options, import and entry
 * popup a form has, then adds the remaining dialogs by hand. No dialog is made until a caller runs
 * a factory with a parent. The factories keep their own copies of the form id or print form, so
 * they stay usable after the walk has ended.
 */
#include "DialogCases.h"

#include "app/AboutDlg.h"
#include "dialogkit/DialogPlacement.h"
#include "dialogkit/WheelGuard.h"
#include "document/FormTables.h"
#include "document/RecordTable.h"
#include "entry/CodeListDialogs.h"
#include "entry/NoticeDialogs.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "fire/wizard/FileStatusDlg.h"
#include "fire/wizard/FireWizards.h"
#include "fire/wizard/StatesReportingDlg.h"
#include "fire/wizard/TransmitterDlg.h"
#include "formdefs/FormDefinition.h"
#include "forms/SimplexOrDuplexDlg.h"
#include "forms/TinMatchingDlg.h"
#include "import/DragDropDlg.h"
#include "import/EmptyRowsDlg.h"
#include "import/ImportDlg.h"
#include "pdf/ProgressPDF.h"
#include "printoptions/Form1096Dialogs.h"
#include "printoptions/PrintPreview.h"
#include "printoptions/PrintService.h"
#include "printoptions/PrintTableDlg.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <algorithm>

namespace dialog_cases {

// Adds the window frame to the client area, taking at least 8 pixels at the left, right and bottom
// and 31 at the top. A client area at (100, 100) of 400 x 300 with no reported frame becomes (92,
// 69) 416 x 339. Where the platform reports a wider side, that side is used.
QRect OuterFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    // A widget that has no native window yet has no handle; its margins count as zero and the
    // minimums below apply.
    const QMargins platform = handle ? handle->frameMargins() : QMargins();
    const QMargins margins(std::max(platform.left(), 8), std::max(platform.top(), 31),
                           std::max(platform.right(), 8), std::max(platform.bottom(), 8));
    return window->geometry().marginsAdded(margins);
}

std::string Describe(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " +
           std::to_string(r.width()) + " x " + std::to_string(r.height());
}

std::vector<Case> AllDialogs() {
    std::vector<Case> cases;
    // Cases are of Kind::Other unless the call says otherwise, so only wizards, imports and popups
    // name their kind.
    auto add = [&](std::string name, MakeDialog make, Kind kind = Kind::Other) {
        cases.push_back({std::move(name), std::move(make), kind});
    };
    for (const FormDefinition* form : AllFormDefinitions()) {
        const FormId formId = form->info.id;
        const std::string name = form->info.longName;
        if (form->fireWizard)
            add(
                name + " FIRE wizard",
                [formId](QWidget* parent) -> std::unique_ptr<QDialog> {
                    return CreateFireWizard(formId, parent, QStringLiteral("1"));
                },
                Kind::Wizard);
        // A form that uses the copy table but has no print options gets no print case. The print
        // form is copied into the factory, which can run long after this loop.
        if (form->printOptions && form->printDialog == PrintDialogKind::CopyTable) {
            const std::string printForm = form->printOptions->printForm;
            add(name + " print options", [printForm](QWidget* parent) -> std::unique_ptr<QDialog> {
                return CreatePrintTableDialog(printForm, parent, QString::fromStdString(printForm));
            });
        } else if (form->printDialog == PrintDialogKind::Form1096) {
            // This dialog takes only a parent, so the form appears in the name of the case but not
            // in the dialog's arguments.
            add(name + " print options", [](QWidget* parent) -> std::unique_ptr<QDialog> {
                return std::make_unique<CPrintTable1096Dlg>(parent);
            });
        }
        if (form->import)
            add(
                name + " import",
                [formId](QWidget* parent) -> std::unique_ptr<QDialog> {
                    return std::make_unique<CImportDialog>(formId, parent);
                },
                Kind::Import);
        if (form->view)
            add(
                name + " entry popup",
                [formId](QWidget* parent) -> std::unique_ptr<QDialog> {
                    // A record as the user adds it: its lists show their first choice.
                    static RecordTable table;
                    // The popup is given a pointer to the table, which must therefore outlive this
                    // call; hence the static. It is a single table shared by the popups of all
                    // forms and refilled on each call, so be done with one popup before making the
                    // next.
                    table = {layout::NewRecord(formId)};
                    return CreateRecordPopup(formId, parent, 0, &table);
                },
                Kind::Popup);
    }
    // From here on the cases do not depend on the form definitions; a new dialog of this sort has
    // to be added by hand. The arguments are fixed samples, enough to fill the dialog.
    add("About", [](QWidget* p) { return std::make_unique<CAboutDlg>(p); });
    add("Transmitter", [](QWidget* p) { return std::make_unique<CTransmitterDlg>(p); });
    add("Transmitter incomplete", [](QWidget* p) {
        return std::make_unique<CTransmitterIncompleteDlg>(p, TransmitterData());
    });
    add("States reporting", [](QWidget* p) { return std::make_unique<CStatesReporting>(p); });
    add("File status", [](QWidget* p) {
        return std::make_unique<CFileStatusDlg>(p, 1, 0, QStringLiteral("import"),
                                                QStringLiteral("review"), QString(), true);
    });
    add("Simplex or duplex", [](QWidget* p) { return std::make_unique<CSimplexOrDuplexDlg>(p); });
    add("Drop", [](QWidget* p) {
        return std::make_unique<CDragDrop>(
            p, QStringLiteral("/home/filer/Documents/1099-NEC contractors.xlsx"));
    });
    add("TIN matching", [](QWidget* p) {
        return std::make_unique<CTinMatchingDlg>(p, QStringLiteral("1099-NEC"), "Acme",
                                                 TinMatchLists());
    });
    add("Empty rows", [](QWidget* p) {
        return std::make_unique<CEmptyRowsDlg>(p, QStringLiteral("Row 2\nRow 3"));
    });
    add("PDF progress", [](QWidget* p) {
        return std::make_unique<ProgressPDF>(p, PdfJob(), QStringLiteral("1099-NEC"));
    });
    add("1099-B codes", [](QWidget* p) { return std::make_unique<CHelp1099BCode>(p); });
    add("1099-R codes", [](QWidget* p) { return std::make_unique<CHelp1099RCode>(p); });
    add("1099-SA codes", [](QWidget* p) { return std::make_unique<CHelp1099SACode>(p); });
    add("Merchant codes", [](QWidget* p) { return std::make_unique<CMerchantCode>(p); });
    add("1099-NEC notice", [](QWidget* p) { return std::make_unique<CHelp1099NEC>(p); });
    add("Date help", [](QWidget* p) { return std::make_unique<CHelpDate>(p); });
    add("1099-K state mandates",
        [](QWidget* p) { return std::make_unique<CStateMandatesK>(p, 1, 1, 1); });
    // The choices are filled in directly, page count included, so the preview can be made without
    // a view or its records.
    add("Print preview", [](QWidget* p) -> std::unique_ptr<QDialog> {
        PrintChoices run;
        run.form = FormId::F1099NEC;
        run.copy = PrintCopy::B;
        run.withInstructions = true;
        run.onePerPage = true;
        run.taxYear = "2025";
        run.entries = "111";
        run.pageCount = 3;
        return CPrintService::Instance().CreatePreview(run, p);
    });
    return cases;
}

// The application object must exist before this is called, as both filters are installed on it.
// The static flag limits the placement filter to the first call, while the wheel guard is
// requested on every call.
void InstallDialogFilters() {
    static bool installed = false;
    if (!installed)
        InstallDialogPlacement(QApplication::instance());
    installed = true;
    InstallWheelGuard(QApplication::instance());
}

} // namespace dialog_cases
