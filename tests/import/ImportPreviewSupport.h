#pragma once

#include "ImportFixtures.h"

#include <QString>

class CImportDialog;

namespace import_test {

// Writes the sheet to a workbook of that name and reads its row into the dialog's preview, as
// "Test alignment" does, the dialog shown.
void TestAlignment(CImportDialog& dialog, const FixtureSheet& sheet, const QString& file);

} // namespace import_test
