// What the import preview shows of a row: each value as the import stores it, shown as the
// popup shows it.
#include "ImportPreviewSupport.h"

#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "import/ImportDlg.h"
#include "import/XlColumns.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace import_test;

// An amount of three decimals in every amount column of every import, as a number cell and as
// text: the import stores it rounded to cents, and the preview shows it so, "1.23", whatever
// the column's reader (a column that takes a date or an amount too).
TEST(ImportPreview, EveryAmountShowsAsTheImportStoresIt) {
    int columns = 0;
    for (const FormId form : GetImportableForms()) {
        const XlFormLayout& layout = *GetXlFormLayout(form);
        const std::string name = GetFormDefinition(form).info.longName;
        for (const bool asText : {false, true}) {
            SCOPED_TRACE(name + (asText ? " text" : " number"));
            FixtureSheet sheet{"Sheet1", {}};
            for (const XlColumnSpec& def : layout.columns) {
                const std::string column = XlColumnName(def.column);
                sheet.cells.push_back(Text(0, column.c_str(), def.caption));
                if (layout::HoldsAmount(form, def.field) && def.reader != XlReader::CheckBox)
                    sheet.cells.push_back(asText ? Text(1, column.c_str(), "1.234")
                                                 : Number(1, column.c_str(), 1.234));
            }
            CImportDialog dialog(form);
            TestAlignment(dialog, sheet,
                          QString::fromStdString(name) + (asText ? QStringLiteral("-text.xlsx")
                                                                 : QStringLiteral("-num.xlsx")));
            for (const XlColumnSpec& def : layout.columns) {
                if (!layout::HoldsAmount(form, def.field) || def.reader == XlReader::CheckBox)
                    continue;
                const auto* box =
                    qobject_cast<const QLineEdit*>(dialog.Panel()->Control(def.previewId));
                if (!box || !box->isVisibleTo(&dialog))
                    continue;
                ++columns;
                EXPECT_EQ(box->text().toStdString(), "1.23")
                    << "column " << XlColumnName(def.column) << " (" << def.caption << ")";
            }
        }
    }
    EXPECT_GT(columns, 200);
}
