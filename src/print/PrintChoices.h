#pragma once

#include "print/PrintRunSettings.h"

#include <functional>
#include <string>
#include <vector>

// What a form view's print options hold for one print or PDF run.
using PrintChoices = PrintRunSettings;

// The print-table row (ten texts) of a form name and row number, for the Form 1096 pages of
// another form; empty past the last payer group. The form view passes its print-table
// function.
using PrintTableRowSource =
    std::function<std::vector<std::string>(const std::string& formName, int row)>;
