// A foreign address imported from the workbook LibreOffice Calc saved (tests/fixtures/import/
// cell-checks.xlsx, rows 2 to 4: FOREIGN beside the postal code 8001 as a number and as text, and
// 801 shown as "0801") reaches the electronic file and Copy B with its postal code as typed, in
// every form with both.
#include "../fire/FireTestSupport.h"
#include "../pdf/PdfTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "import/FunctionsImport.h"
#include "import/WorkbookImport.h"
#include "pdf/PdfFormFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fire_test::Field;
using fire_test::Left;

const char* const kPostalCodes[] = {"8001", "8001", "0801"};

} // namespace

TEST(CellChecksOutput, AForeignPostalCodeReachesTheFileAndCopyBAsTyped) {
    const QString path = QStringLiteral(PW_IMPORT_FIXTURES "/cell-checks.xlsx");
    const std::vector<std::string> sheets = ListWorkbookSheets(path);
    const std::string foreign = std::to_string(GetStateIndex("FOREIGN"));
    int forms = 0;
    for (const FormId form : GetImportableForms()) {
        if (!FindFireForm(form) || !FindPdfFormLayout(form))
            continue;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        const auto sheet = std::find(sheets.begin(), sheets.end(), GetFormName(form));
        ASSERT_NE(sheet, sheets.end());
        const WorkbookImportResult imported =
            ImportWorkbookRows(form, path, static_cast<int>(sheet - sheets.begin()));
        ASSERT_GE(imported.rows.size(), 3u);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        RecordTable rows;
        for (std::size_t r = 0; r < 3; ++r) {
            const RecordRow& read = imported.rows[r];
            ASSERT_EQ(read[roles.recipientState], foreign);
            ASSERT_EQ(read[roles.recipientZip], kPostalCodes[r]);
            RecordRow row = fire_test::CleanRow(form);
            for (const auto [city, state, zip] :
                 {std::tuple{roles.payerCity, roles.payerState, roles.payerZip},
                  std::tuple{roles.recipientCity, roles.recipientState, roles.recipientZip}}) {
                row[city] = "Zurich, Switzerland";
                row[state] = read[state];
                row[zip] = read[zip];
            }
            rows.push_back(row);
        }

        fire_test::WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(fire_test::WriteRows(
            form, rows, QStringLiteral("%1-foreign-postal-code").arg(QLatin1String(GetFormName(form))), &written));
        std::vector<std::string> b;
        for (const std::string& record : written.records) {
            if (record[0] == 'A')
                EXPECT_EQ(Field(record, 174, 213), Left("Zurich, Switzerland 8001", 40));
            if (record[0] == 'B')
                b.push_back(record);
        }
        ASSERT_EQ(b.size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(Field(b[r], 287, 287), "1");
            EXPECT_EQ(Field(b[r], 448, 487),
                      Left(std::string("Zurich, Switzerland ") + kPostalCodes[r], 40));
        }

        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(
            form, rows, QStringLiteral("foreign-postal-code"),
            QStringLiteral("%1-foreign-postal-code").arg(QLatin1String(GetFormName(form))), &copy));
        for (int page = 0; page < 3; ++page) {
            EXPECT_TRUE(pdf_test::FindWord(copy.pdf, page, kPostalCodes[page]))
                << "page " << page + 1;
            for (const pdf_test::Word& word : copy.pdf.words[static_cast<std::size_t>(page)])
                EXPECT_EQ(word.text.find("08001"), std::string::npos) << word.text;
        }
    }
    EXPECT_GT(forms, 0);
}
