#pragma once

#include "dialogkit/DialogRunner.h"
#include "formdefs/PrintOptionsDef.h"
#include "print/FormPrintRun.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

// How a form's print options are taken in a run without a dialog (the form view's print,
// preview and PDF runs), from the form's definition; Allowed for a name that is no form.
UnattendedRule GetUnattendedRule(const std::string& printForm);

// Takes the print options of the run's form name ("1096", "NEC", …) into `choices` (the form
// name is set in any case). Interactive runs show the dialog modally (after a "1096" copy also
// the Form 1096 contact dialog) through `runModal` when given, else in their own modal loop.
// A run that asks for Copy B sides ("simplex", "duplex") makes the Copy B PDF: its dialog offers
// only the copy rows that make it (RowMakesCopyBPdf), and a form without one is refused.
// Unattended runs open no dialog: their options are computed from the form's definition for
// the row that `copyRequest` preselects ("simplex", "duplex", "1096"; anything else is "B"),
// as the dialog's OK would give them, on letter paper, leaving out the records (by row) in
// `leftOut`. Where `chosen` is given, only those records (by row) are checked: the dialog opens
// with them, an unattended run computes for them. False, with the other choices unchanged, when
// the dialog was cancelled or refused OK, when the form refuses unattended runs, or when the
// form has no dialog.
bool ChoosePrintOptions(const std::string& printForm, bool unattended,
                        const std::string& copyRequest, QWidget* viewParent, PrintChoices* choices,
                        const DialogRunner& runModal = DialogRunner(),
                        const std::vector<int>& leftOut = {},
                        const std::optional<std::vector<int>>& chosen = std::nullopt);
