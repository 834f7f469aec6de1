#include "printoptions/ChoosePrintOptions.h"

#include "app/FunctionsDate.h"
#include "formdefs/FormDefinition.h"
#include "platform/Numbers.h"

#include "printoptions/Form1096Dialogs.h"
#include "platform/Ui.h"
#include "printoptions/PrintTableDlg.h"

namespace {

// `offsetsPassed`: how many of the form's offsets the run takes (left, top 1, ...).
void CopyResults(const CPrintTableDlg& dialog, size_t offsetsPassed, PrintChoices* choices) {
    const PrintOptionsResults& r = dialog.Results();
    choices->pageCount = r.pageCount;
    choices->copy = r.copyCode;
    choices->topOffset1 = r.top1Offset;
    if (offsetsPassed >= 3)
        choices->topOffset2 = r.top2Offset;
    if (offsetsPassed >= 4)
        choices->topOffset3 = r.top3Offset;
    if (offsetsPassed >= 5)
        choices->q5LeftOffset = r.q5LeftOffset;
    choices->leftOffset = r.leftOffset;
    choices->entries = r.entries;
    choices->withInstructions = r.withInstructions;
    choices->duplex = r.duplex;
    choices->onePerPage = r.onePerPage;
    choices->legalPaper = r.legalPaper;
    choices->fillFlag = 1;
    choices->taxYear = r.paymentYear;
    choices->maskTin = r.maskTins;
    SetRunTaxYear(platform::CAtoi(r.paymentYear));
}

} // namespace

UnattendedRule GetUnattendedRule(const std::string& printForm) {
    const FormDefinition* def = FindFormDefinition(printForm);
    return def ? def->unattended : UnattendedRule::Allowed;
}

bool ChoosePrintOptions(const std::string& printForm, bool unattended,
                        const std::string& copyRequest, QWidget* viewParent, PrintChoices* choices,
                        const DialogRunner& runModal) {
    choices->printForm = printForm;
    const FormDefinition* def = FindFormDefinition(printForm);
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
        choices->pageCount = 1;
        choices->copy = "1096";
        choices->topOffset1 = dialog.GetTop1Offset();
        choices->topOffset2 = dialog.GetTop2Offset();
        choices->topOffset3 = dialog.GetTop3Offset();
        choices->leftOffset = dialog.GetLeftOffset();
        choices->entries = dialog.GetEntries().toStdString();
        choices->withInstructions = 0;
        choices->duplex = 0;
        choices->onePerPage = 0;
        choices->legalPaper = dialog.GetLegalPaper();
        choices->fillFlag = 1;
        choices->taxYear = dialog.GetPaymentYear().toStdString();
        SetRunTaxYear(platform::CAtoi(choices->taxYear));
        return true;
    }

    const PrintOptionsFormDef* form = def ? def->printOptions : nullptr;
    if (!form) {
        if (def)
            platform::ShowError(
                NoPrintedCopyMessage(def->info.longName, RequestedRowText(copyRequest)));
        return false;
    }
    const size_t allOffsets = form->offsets.size();
    if (!unattended) {
        CPrintTableDlg dialog(*form, nullptr, QString::fromLatin1(def->interactiveCopy));
        if (RunDialog(dialog, runModal) != QDialog::Accepted || !dialog.ResultsOfAccept())
            return false;
        CopyResults(dialog,
                    form->offsetsPassed < 0 ? allOffsets : static_cast<size_t>(form->offsetsPassed),
                    choices);
        if (choices->copy == "1096") {
            CPrint1096ContactInformationDlg contact(nullptr);
            RunDialog(contact, runModal);
        }
        return true;
    }
    std::string code = copyRequest;
    if (code != "simplex" && code != "duplex" && code != "1096")
        code = "B";
    if (!RowNamesACopy(*form, SelectCopyListIndex(*form, code))) {
        platform::ShowError(NoPrintedCopyMessage(def->info.longName, RequestedRowText(code)));
        return false;
    }
    CPrintTableDlg dialog(*form, viewParent, QString::fromStdString(code));
    if (!dialog.RunUnattended())
        return false;
    CopyResults(dialog, allOffsets, choices);
    choices->legalPaper = 0;
    return true;
}
