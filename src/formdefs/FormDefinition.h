#pragma once

#include "formdefs/FireDescriptor.h"
#include "formdefs/FormInfo.h"
#include "formdefs/FormPicture.h"
#include "formdefs/ImportDef.h"
#include "formdefs/NoticeDef.h"
#include "formdefs/PaperCopyLayout.h"
#include "formdefs/PdfCopyLayout.h"
#include "formdefs/PrintOptionsDef.h"
#include "formdefs/ViewTraits.h"

#include <span>
#include <string_view>

struct FormFace;

// How the one-step run of a form differs from the others.
enum class ResultsFilePlace {
    PrimaryTitled, // "<payer folder>/PRIMARY/[<title>] Results.txt"
    FolderTitled,  // "<payer folder>/[<title>] Results.txt"
    FolderPlain,   // "<payer folder>/results.txt"
};
enum class PayerIncrementCheck {
    Standard, // payer TIN, phone and ZIP of the first two records
    Stock,    // payer TIN and ZIP (the form has no payer phone)
    None,
};
struct OneStepDef {
    ResultsFilePlace resultsPlace = ResultsFilePlace::PrimaryTitled;
    bool blankLinesBeforeReview = true; // two empty lines between import and review errors
    PayerIncrementCheck increment = PayerIncrementCheck::Standard;
    // The form name on the PDF-printer route where it differs from the form's name.
    const char* pdfPrinterFormName = nullptr;
};

// Where the form shows in the program's shell. The "Tax Forms" menu lists the forms in the order
// of the list (FormList.h), the welcome list in view-number order.
struct ShellDef {
    // A "Tax Forms" item and a welcome-list entry; the view's command answers either way.
    bool listed = true;
    // Listed last on the welcome list, as "<name> (Restricted)".
    bool restricted = false;
    // A module of the print notice's list ("Please select the module:").
    bool printNotice = true;
    // The frame creates the view at start.
    bool viewCreated = true;
    // What the frame reports as the current form; the short code when null.
    const char* frameName = nullptr;
};

// A new record's cells where they depart from the rule of the layout's control kinds.
struct NewRecordCell {
    int field;
    const char* text;
};
struct NewRecordDef {
    // The texts a new record's payer and recipient names start with; none when null.
    const char* payerName = "Payer Name";
    const char* recipientName = "Recipient Name";
    std::span<const NewRecordCell> cells = {};
};

// Everything that differs per form, in one place. Each form has one file in src/formdefs/
// (Form1099Nec.cpp …) that fills this struct, and one line in FormList.h. A member that is null
// means the form has no such part in this version; engines say so plainly instead of guessing.
struct FormDefinition {
    FormInfo info;

    // The record view (forms/RecordView); null where the form has no record view yet.
    const RecordViewTraits* view = nullptr;

    // The electronic file: the writer's descriptor and the wizard's row; null where none.
    const FireFormDescriptor* fire = nullptr;
    const FireWizardForm* fireWizard = nullptr;

    // The import dialog and its quirks; null where the form has no import.
    const ImportDialogInfo* import = nullptr;
    // The notice an import shows when the view asks for it (`box1ImportNotice`); null where none.
    const NoticeDef* importNotice = nullptr;

    // The print options: the copy-row table (null where none yet), the dialog that takes them
    // and the rule for runs without a dialog.
    const PrintOptionsFormDef* printOptions = nullptr;
    PrintDialogKind printDialog = PrintDialogKind::CopyTable;
    UnattendedRule unattended = UnattendedRule::Allowed;
    // The copy row an interactive print-options dialog preselects.
    const char* interactiveCopy = "B";

    // Fields of a third party (the insured of 1099-LTC) that hold a state, ZIP or TIN but are
    // no payer or recipient role of the record layout.
    std::span<const int> otherPartyFields = {};

    // Why a form's amounts differ between its parts, where they do (read by the consistency
    // test); empty when they agree.
    const char* amountsNote = "";

    // What Form 1096 adds up from the form's records: box 4, federal income tax withheld, and
    // box 5, total amount reported (read for forms with a Form 1096 code; empty adds nothing).
    std::span<const int> withheld1096 = {};
    std::span<const int> reported1096 = {};

    // The one-step run of dropped workbooks.
    OneStepDef oneStep = {};

    // The menu, welcome and notice lists the form stands in.
    ShellDef shell = {};
    // What a new record holds before it is typed in.
    NewRecordDef newRecord = {};

    // The PDF copy's places on its page; null where the form has no PDF copy yet.
    const PdfCopyLayout* pdf = nullptr;
    // The face of the form's copies (boxes, captions, fill, instructions), drawn alike by the
    // PDF copy and the printed copy; null where the form has none yet.
    const FormFace& (*face)() = nullptr;
    // The printed copies' places on a sheet; null where the form has no printed copy yet.
    const PaperCopyLayout* paper = nullptr;
    // The picture of the face behind the entry popup, the import preview and the Form 1096
    // view; null where the form has no face yet (its popup shows labelled boxes).
    const FormPicture* picture = nullptr;
};

// Adds a form that has no line in the list (a test's own form) after the listed ones. Only before
// anything reads the forms, and only into a store slot no form holds; false otherwise.
bool RegisterFormDefinition(const FormDefinition& definition);
// Every form's definition, in form-index order.
std::span<const FormDefinition* const> AllFormDefinitions();
// Every form's definition, in the order of the list (FormList.h).
std::span<const FormDefinition* const> FormDefinitionsInListOrder();
// The definition of a form.
const FormDefinition& GetFormDefinition(FormId id);
// The definition of a form name from outside ("1099-NEC" or "NEC"); null when unknown.
const FormDefinition* FindFormDefinition(std::string_view name);
