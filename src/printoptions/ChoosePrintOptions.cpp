#include "printoptions/ChoosePrintOptions.h"

#include "document/FunctionsDate.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"

#include "printoptions/Form1096Dialogs.h"
#include "platform/Ui.h"
#include "printoptions/PrintTableDlg.h"
#include "printoptions/UnattendedOptions.h"

namespace {

// An interactive run hands the view only the first `passed` offsets (left, top 1, ...).
void KeepPassedOffsets(size_t passed, PrintRunSettings* run) {
    if (passed < 3)
        run->topOffset2 = 0;
    if (passed < 4)
        run->topOffset3 = 0;
    if (passed < 5)
        run->q5LeftOffset = 0;
}

// The run's settings are these from now on.
void Take(std::optional<FormId> form, PrintRunSettings run, PrintChoices* choices) {
    run.form = form;
    *choices = std::move(run);
    SetRunTaxYear(platform::CAtoi(choices->taxYear));
}

} // namespace

UnattendedRule GetUnattendedRule(const std::string& printForm) {
    const FormDefinition* def = FindFormDefinition(printForm);
    return def ? def->unattended : UnattendedRule::Allowed;
}

bool ChoosePrintOptions(const std::string& printForm, bool unattended,
                        const std::string& copyRequest, QWidget* /*viewParent*/,
                        PrintChoices* choices, const DialogRunner& runModal,
                        const std::vector<int>& leftOut,
                        const std::optional<std::vector<int>>& chosen) {
    const FormDefinition* def = FindFormDefinition(printForm);
    const std::optional<FormId> formId =
        def ? std::optional<FormId>(def->info.id) : std::nullopt;
    choices->form = formId;
    const UnattendedRule rule = def ? def->unattended : UnattendedRule::Allowed;
    if (unattended && rule == UnattendedRule::Refused) {
        platform::ShowError(UnattendedRefusedMessage(def->info.longName));
        return false;
    }
    if (rule == UnattendedRule::RunsInteractively)
        unattended = false;

    if (def && def->printDialog == PrintDialogKind::Form1096) {
        CPrintTable1096Dlg dialog(nullptr);
        if (RunDialog(dialog, runModal) != QDialog::Accepted)
            return false;
        Take(formId, dialog.Results(), choices);
        return true;
    }

    const PrintOptionsFormDef* form = def ? def->printOptions : nullptr;
    if (!form) {
        if (def)
            platform::ShowError(
                NoPrintedCopyMessage(def->info.longName, RequestedRowText(copyRequest)));
        return false;
    }
    // A run that asks for Copy B sides makes the Copy B PDF, named after its records: it takes
    // only the copies that make it.
    const bool sides = copyRequest == "simplex" || copyRequest == "duplex";
    if (!unattended) {
        CPrintTableDlg dialog(*form, nullptr,
                              sides ? QString::fromStdString(copyRequest)
                                    : QString::fromLatin1(def->interactiveCopy));
        if (sides && !dialog.OfferCopyBPdfRows(copyRequest)) {
            platform::ShowError(
                NoPrintedCopyMessage(def->info.longName, RequestedRowText(copyRequest)));
            return false;
        }
        if (chosen)
            dialog.CheckOnly(*chosen);
        if (RunDialog(dialog, runModal) != QDialog::Accepted || !dialog.ResultsOfAccept())
            return false;
        PrintRunSettings run = dialog.Results();
        if (form->offsetsPassed >= 0)
            KeepPassedOffsets(static_cast<size_t>(form->offsetsPassed), &run);
        Take(formId, std::move(run), choices);
        if (choices->copy == PrintCopy::Form1096) {
            CPrint1096ContactInformationDlg contact(nullptr);
            RunDialog(contact, runModal);
        }
        return true;
    }
    std::string code = copyRequest;
    if (code != "simplex" && code != "duplex" && code != "1096")
        code = "B";
    const int row = SelectCopyListIndex(*form, code);
    if (sides ? !RowMakesCopyBPdf(*form, row, code) : !RowNamesACopy(*form, row)) {
        platform::ShowError(NoPrintedCopyMessage(def->info.longName, RequestedRowText(code)));
        return false;
    }
    PrintRunSettings run;
    if (!ComputeUnattendedOptions(*form, code, &run, leftOut, chosen))
        return false;
    Take(formId, std::move(run), choices);
    return true;
}
