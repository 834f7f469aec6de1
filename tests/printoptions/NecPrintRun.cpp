/*
 * Stores made-up records in the caller's document, runs the form's print options unattended and
 * returns the choices they give, ready for a test to print. Each function fills a RecordTable,
 * stores it before it constructs the dialog, and sets the form on the results itself. A default
 * PrintChoices comes back when the options refuse the run.
 */
#include "NecPrintRun.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "printoptions/PrintTableDlg.h"

#include <QListWidget>

#include <string>

namespace print_test {

PrintChoices StoreNecDuplexRun(CPanelwrightDoc& doc, int records) {
    RecordTable table;
    for (int i = 0; i < records; ++i) {
        RecordRow row(30);
        // The same payer TIN on every row keeps all the records in one payer run.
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

PrintChoices StoreSThreeToASheetRun(CPanelwrightDoc& doc, int records) {
    namespace f = layout::f1099s;
    RecordTable table;
    for (int i = 1; i <= records; ++i) {
        RecordRow row(f::kFieldCount);
        const std::string n = std::to_string(i);
        row[f::kPayerName] = "QUILLFEATHER TITLE";
        row[f::kPayerTin] = "11-1111111";
        // Meant for one-digit n: record 3 gets 222-22-2223, 03/13/2025 and 4443.33, while from 10
        // on these strings grow a digit too long.
        row[f::kRecipientTin] = "222-22-222" + n;
        row[f::kRecipientName] = "Transferor " + n;
        row[f::kAccountNumber] = "ACCT-000" + n;
        row[f::kBox1] = "03/1" + n + "/2025";
        row[f::kBox2] = "250000.00";
        row[f::kBox6] = "444" + n + "." + n + n;
        table.push_back(row);
    }
    int index = 0;
    StoreRecordTable(*doc.GetViewData(f::kFormId), index, table, f::kFieldCount);
    CPrintTableSDlg dialog(nullptr, QStringLiteral("B"));
    // An exact match keeps a longer caption that merely contains Copy C from being picked.
    const auto copyC = dialog.CopyList()->findItems(QStringLiteral("Copy C"), Qt::MatchExactly);
    if (copyC.size() != 1)
        return {};
    dialog.CopyList()->setCurrentItem(copyC.front());
    if (!dialog.RunUnattended())
        return {};
    PrintChoices choices = dialog.Results();
    choices.form = f::kFormId;
    return choices;
}

} // namespace print_test
