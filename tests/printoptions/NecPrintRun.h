#pragma once

#include "print/PrintChoices.h"

class CPanelwrightDoc;

namespace print_test {

// Stores `records` 1099-NEC records in the document and returns the print run the options give
// as they open for duplex (two pages a record); the choices' page count is 0 when the options
// refused.
PrintChoices StoreNecDuplexRun(CPanelwrightDoc& doc, int records = 3);

// Stores `records` 1099-S records, record n (from 1) with the account number "ACCT-000n" and
// box 6 "444n.nn", and returns the run of Copy C, three forms a sheet, as the options give it.
PrintChoices StoreSThreeToASheetRun(CPanelwrightDoc& doc, int records = 3);

} // namespace print_test
