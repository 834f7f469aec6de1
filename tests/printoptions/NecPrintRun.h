#pragma once

#include "print/PrintChoices.h"

class CPanelwrightDoc;

namespace print_test {

// Stores `records` 1099-NEC records in the document and returns the print run the options give
// as they open for duplex (two pages a record); the choices' page count is 0 when the options
// refused.
PrintChoices StoreNecDuplexRun(CPanelwrightDoc& doc, int records = 3);

} // namespace print_test
