// A foreign address imported from the workbook LibreOffice Calc saved (tests/fixtures/import/
// cell-checks.xlsx, rows 2 to 5: FOREIGN beside the postal code 8001 as a number and as text, 801
// shown as "0801", and Ontario's K1A 0B1) reaches the electronic file and Copy B with its postal
// code as typed, in every form with both.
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
#include <iterator>
#include <tuple>

namespace {

using fire_test::Field;
using fire_test::Left;

// The rows of each sheet as imported (2 to 5), the city given them, the city line the file
// carries and a word of the postal code on Copy B. A Canadian address is filed abroad too, its
// province and country in the line.
struct Address {
    const char* state;
    const char* zip;
    const char* city;
    const char* filed;
    const char* shown;
};
const Address kAddresses[] = {
    {"FOREIGN", "8001", "Zurich, Switzerland", "Zurich, Switzerland 8001", "8001"},
    {"FOREIGN", "8001", "Zurich, Switzerland", "Zurich, Switzerland 8001", "8001"},
    {"FOREIGN", "0801", "Zurich, Switzerland", "Zurich, Switzerland 0801", "0801"},
    {"ON", "K1A 0B1", "Ottawa", "Ottawa ON K1A 0B1 Canada", "0B1"},
};
constexpr std::size_t kRows = std::size(kAddresses);

} // namespace

TEST(CellChecksOutput, AForeignPostalCodeReachesTheFileAndCopyBAsTyped) {
    const QString path = QStringLiteral(PW_IMPORT_FIXTURES "/cell-checks.xlsx");
    const std::vector<std::string> sheets = ListWorkbookSheets(path);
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
        ASSERT_GE(imported.rows.size(), kRows);
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        RecordTable rows;
        for (std::size_t r = 0; r < kRows; ++r) {
            const RecordRow& read = imported.rows[r];
            ASSERT_EQ(read[roles.recipientState],
                      std::to_string(GetStateIndex(kAddresses[r].state)));
            ASSERT_EQ(read[roles.recipientZip], kAddresses[r].zip);
            RecordRow row = fire_test::CleanRow(form);
            for (const auto [city, state, zip] :
                 {std::tuple{roles.payerCity, roles.payerState, roles.payerZip},
                  std::tuple{roles.recipientCity, roles.recipientState, roles.recipientZip}}) {
                row[city] = kAddresses[r].city;
                row[state] = read[state];
                row[zip] = read[zip];
            }
            rows.push_back(row);
        }

        fire_test::WrittenRows written;
        const QString artifact =
            QStringLiteral("%1-foreign-postal-code").arg(QLatin1String(GetFormName(form)));
        ASSERT_NO_FATAL_FAILURE(fire_test::WriteRows(form, rows, artifact, &written));
        std::vector<std::string> b;
        for (const std::string& record : written.records) {
            if (record[0] == 'A')
                EXPECT_EQ(Field(record, 174, 213), Left(kAddresses[0].filed, 40));
            if (record[0] == 'B')
                b.push_back(record);
        }
        ASSERT_EQ(b.size(), kRows);
        for (std::size_t r = 0; r < kRows; ++r) {
            EXPECT_EQ(Field(b[r], 287, 287), "1");
            EXPECT_EQ(Field(b[r], 448, 487), Left(kAddresses[r].filed, 40));
        }

        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(
            form, rows, QStringLiteral("foreign-postal-code"), artifact, &copy));
        for (std::size_t page = 0; page < kRows; ++page) {
            const int shown = static_cast<int>(page);
            EXPECT_TRUE(pdf_test::FindWord(copy.pdf, shown, kAddresses[page].shown))
                << "page " << shown + 1;
            for (const pdf_test::Word& word : copy.pdf.words[page])
                EXPECT_EQ(word.text.find("08001"), std::string::npos) << word.text;
        }
    }
    EXPECT_GT(forms, 0);
}
