#include "printoptions/PrintRefusal.h"

#include "formdefs/FormDefinition.h"
#include "platform/Ui.h"
#include "print/FormPrintRun.h"
#include "printoptions/PrintOptionsModel.h"

namespace {

// The copy row of the form's options that gave the run its copy and flags.
std::string RowText(const PrintOptionsFormDef* form, const PrintChoices& c) {
    if (form)
        for (const CopyRowDef& row : form->rows)
            if (c.copy == CopyFromCode(row.code) && c.withInstructions == row.withInstructions &&
                c.duplex == row.duplex && c.onePerPage == row.onePerPage)
                return row.text;
    return c.copy == PrintCopy::Form1096 ? std::string("IRS Form 1096")
                                         : "Copy " + std::string(CopyCode(c.copy));
}

} // namespace

QString PaperPrintRefusal(const PrintChoices& choices) {
    if (HasPageLayout(choices))
        return QString();
    const FormDefinition* def = choices.form ? &GetFormDefinition(*choices.form) : nullptr;
    const std::string name = def ? def->info.longName : std::string();
    return NoPrintedCopyMessage(name, RowText(def ? def->printOptions : nullptr, choices));
}

bool ConfirmPaperPrintable(const PrintChoices& choices) {
    const QString refusal = PaperPrintRefusal(choices);
    if (refusal.isEmpty())
        return true;
    platform::ShowError(refusal);
    return false;
}
