#include "ImportPreviewSupport.h"

#include "import/ImportDlg.h"

#include <QLineEdit>

namespace import_test {

void TestAlignment(CImportDialog& dialog, const FixtureSheet& sheet, const QString& file) {
    const QString path = FixturePath(file);
    WriteFixture(path, {sheet});
    CImportPanel* panel = dialog.Panel();
    panel->PathEdit()->setText(path);
    FillSheetNameCombo(panel->PathEdit(), panel->SheetCombo());
    panel->OnClickedTestAlignment();
    dialog.show();
}

} // namespace import_test
