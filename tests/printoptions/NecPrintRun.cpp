#include "NecPrintRun.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "printoptions/PrintTableDlg.h"

#include <string>

namespace print_test {

PrintChoices StoreNecDuplexRun(CPanelwrightDoc& doc, int records) {
    RecordTable table;
    for (int i = 0; i < records; ++i) {
        RecordRow row(30);
        row[8] = "11-1111111";
        row[10] = "Recipient " + std::to_string(i + 1);
        table.push_back(row);
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, table, 30);
    CPrintTableNecDlg dialog(nullptr, QStringLiteral("duplex"));
    if (!dialog.RunUnattended())
        return {};
    PrintChoices choices = dialog.Results();
    choices.form = FormId::F1099NEC;
    return choices;
}

} // namespace print_test
