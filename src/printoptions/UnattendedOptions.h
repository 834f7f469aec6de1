#pragma once

#include "formdefs/PrintOptionsDef.h"
#include "print/PrintRunSettings.h"

#include <optional>
#include <string>
#include <vector>

// The print options of a run without a dialog, computed from the form's definition alone: the
// copy row `copyRequest` preselects ("simplex", "duplex", "1096"; anything else is "B"), every
// stored record, the default payment year, masked TINs, the saved offsets and letter paper. As
// OK does, the offsets file is written back where the form's OK writes it. The records marked
// void and those (by row) in `leftOut` get no copy and count on no Form 1096; the run's leftOut
// names them all. Where `chosen` is given, only those records (by row) are checked. False,
// after telling the user why, when no page would be printed. The form's name is left to the
// caller.
bool ComputeUnattendedOptions(const PrintOptionsFormDef& form, const std::string& copyRequest,
                              PrintRunSettings* run, const std::vector<int>& leftOut = {},
                              const std::optional<std::vector<int>>& chosen = std::nullopt);

// The payer groups a copy row's Form 1096 pages count, without the records in `leftOut`; 0 for
// a row of other pages.
int Form1096TableRows(const PrintOptionsFormDef& form, int row,
                      const std::vector<int>& leftOut = {});

// Writes the offsets file of the form; a failure is shown to the user.
void SaveOffsetsOrSay(const PrintOptionsFormDef& form, const std::vector<std::string>& texts);
