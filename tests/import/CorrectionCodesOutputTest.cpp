// The corrected column as filers fill it, through the import to the electronic file and Copy B
// of every form with both: a 2 is the file's second kind of correction whether the cell holds
// it as a number or as text (a column formatted as Text, "2.0" or "02" alike), kept as "2" and
// filed "C" as a "C" is; a check mark is kept as "1" and filed "G". Copy B marks CORRECTED for
// each alike.
#include "ImportFixtures.h"

#include "../fire/FireTestSupport.h"
#include "../pdf/PdfTestSupport.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "pdf/PdfFormFrame.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace {

using fire_test::Field;

struct Mark {
    import_test::FixtureCell cell; // row 1, moved to its row and the corrected column
    const char* stored;
    const char* filed;
};

std::vector<Mark> Marks() {
    using import_test::Number;
    using import_test::Text;
    return {
        {Number(1, "A", 2), "2", "C"},   {Text(1, "A", "2"), "2", "C"},
        {Text(1, "A", " 2 "), "2", "C"}, {Text(1, "A", "c"), "C", "C"},
        {Text(1, "A", "X"), "1", "G"},   {Text(1, "A", "g"), "G", "G"},
        // A text that reads as the number 2 is that 2; another number is a check mark.
        {Number(1, "A", 2.0), "2", "C"}, {Text(1, "A", "2.0"), "2", "C"},
        {Text(1, "A", "2.00"), "2", "C"}, {Text(1, "A", "02"), "2", "C"},
        {Text(1, "A", "+2"), "2", "C"},  {Text(1, "A", "2.5"), "1", "G"},
        {Text(1, "A", "-2"), "1", "G"},
    };
}

// Where Copy B's page puts its "X" marks.
std::vector<std::pair<double, double>> MarksOn(const pdf_test::PdfPages& pdf, int page) {
    std::vector<std::pair<double, double>> at;
    for (const pdf_test::Word& word : pdf.words[static_cast<size_t>(page)])
        if (word.text == "X")
            at.emplace_back(word.top, word.left);
    return at;
}

} // namespace

TEST(CorrectionCodesOutput, ATwoAsNumberOrAsTextIsOneCorrectionInTheFileAndOnCopyB) {
    const std::vector<Mark> marks = Marks();
    int forms = 0;
    for (const FormId form : GetImportableForms()) {
        const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
        const XlFormLayout& sheetLayout = *GetXlFormLayout(form);
        if (!FindFireForm(form) || !FindPdfFormLayout(form) ||
            roles.corrected == layout::kNoField)
            continue;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        import_test::FixtureSheet sheet{GetFormName(form), {}};
        for (const XlColumnSpec& def : sheetLayout.columns) {
            sheet.cells.push_back(import_test::Text(0, XlColumnName(def.column).c_str(),
                                                    def.caption));
            if (def.field != roles.corrected)
                continue;
            for (size_t r = 0; r < marks.size(); ++r) {
                import_test::FixtureCell cell = marks[r].cell;
                cell.row = static_cast<int>(r) + 1;
                cell.col = def.column;
                sheet.cells.push_back(cell);
            }
        }
        const QString workbook = import_test::FixturePath(
            QStringLiteral("%1-corrections.xlsx").arg(QLatin1String(GetFormName(form))));
        import_test::WriteFixture(workbook, {sheet});
        const WorkbookImportResult imported = ImportWorkbookRows(form, workbook, 0);
        ASSERT_EQ(imported.rows.size(), marks.size()) << imported.ImportLines();

        RecordTable rows;
        for (size_t r = 0; r < marks.size(); ++r) {
            const std::string& kept = imported.rows[r][static_cast<size_t>(roles.corrected)];
            EXPECT_EQ(kept, marks[r].stored) << "row " << r + 2;
            rows.push_back(fire_test::CleanRow(form));
            rows.back()[static_cast<size_t>(roles.corrected)] = kept;
        }

        fire_test::WrittenRows written;
        const QString artifact =
            QStringLiteral("%1-correction-codes").arg(QLatin1String(GetFormName(form)));
        ASSERT_NO_FATAL_FAILURE(fire_test::WriteRows(form, rows, artifact, &written));
        std::vector<std::string> b;
        for (const std::string& record : written.records)
            if (record[0] == 'B')
                b.push_back(record);
        ASSERT_EQ(b.size(), marks.size());
        for (size_t r = 0; r < marks.size(); ++r)
            EXPECT_EQ(Field(b[r], 6, 6), marks[r].filed) << "row " << r + 2;

        pdf_test::CopyBPages copy;
        ASSERT_NO_FATAL_FAILURE(
            pdf_test::PrintCopyB(form, rows, QStringLiteral("correction-codes"), artifact, &copy));
        const auto ticked = MarksOn(copy.pdf, 4); // the check mark's page
        ASSERT_FALSE(ticked.empty());
        for (size_t page = 0; page < marks.size(); ++page)
            EXPECT_EQ(MarksOn(copy.pdf, static_cast<int>(page)), ticked) << "page " << page + 1;
    }
    EXPECT_GT(forms, 10);
}

// A value of the corrected column that is neither a code of the file's corrections (C, G or 2)
// nor a check mark, a number other than 1 among them, is named with what it was read as, as a
// text no reading takes is; a code and a check mark are taken without a word.
TEST(CorrectionCodesOutput, AValueThatIsNeitherACodeNorACheckMarkIsNamed) {
    using import_test::Number;
    using import_test::Text;
    const std::string neither =
        ", which is neither a correction code (C, G or 2) nor a check mark; read as a check "
        "mark, the correction G.";
    const struct {
        import_test::FixtureCell cell;
        const char* stored;
        std::string said; // after "holds "
    } cases[] = {
        {Text(1, "A", "2.5"), "1", "\"2.5\"" + neither},
        {Text(1, "A", "-2"), "1", "\"-2\"" + neither},
        {Number(1, "A", 2.5), "1", "2.5" + neither},
        {Text(1, "A", "3"), "1", "\"3\"" + neither},
        {Number(1, "A", 3), "1", "3" + neither},
        {Text(1, "A", "-1"), "1", "\"-1\"" + neither},
        {Text(1, "A", "2e0"), "0",
         "\"2e0\", which is not a check mark; the box is left unchecked."},
        // Taken as they are.
        {Text(1, "A", "1"), "1", ""},
        {Number(1, "A", 1), "1", ""},
        {Text(1, "A", "1.0"), "1", ""},
        {Text(1, "A", "X"), "1", ""},
        {Text(1, "A", "0"), "0", ""},
        {Number(1, "A", 0), "0", ""},
        {Text(1, "A", "2.0"), "2", ""},
        {Number(1, "A", 2), "2", ""},
        {Text(1, "A", "c"), "C", ""},
        {Text(1, "A", "G"), "G", ""},
    };
    int forms = 0;
    for (const FormId form : GetImportableForms()) {
        const int corrected = layout::GetFormLayout(form)->roles.corrected;
        if (corrected == layout::kNoField)
            continue;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        import_test::FixtureSheet sheet{GetFormName(form), {}};
        std::string expected;
        for (const XlColumnSpec& def : GetXlFormLayout(form)->columns) {
            sheet.cells.push_back(
                import_test::Text(0, XlColumnName(def.column).c_str(), def.caption));
            if (def.field != corrected)
                continue;
            for (size_t r = 0; r < std::size(cases); ++r) {
                import_test::FixtureCell cell = cases[r].cell;
                cell.row = static_cast<int>(r) + 1;
                cell.col = def.column;
                sheet.cells.push_back(cell);
                if (!cases[r].said.empty())
                    expected += "Row " + std::to_string(r + 2) + ": column " +
                                XlColumnName(def.column) + " (" + def.caption + ") holds " +
                                cases[r].said + "\r\n";
            }
        }
        const QString workbook = import_test::FixturePath(
            QStringLiteral("%1-not-a-correction.xlsx").arg(QLatin1String(GetFormName(form))));
        import_test::WriteFixture(workbook, {sheet});
        const WorkbookImportResult imported = ImportWorkbookRows(form, workbook, 0);
        ASSERT_EQ(imported.rows.size(), std::size(cases)) << imported.ImportLines();
        EXPECT_EQ(imported.importNotes, expected);
        for (size_t r = 0; r < std::size(cases); ++r)
            EXPECT_EQ(imported.rows[r][static_cast<size_t>(corrected)], cases[r].stored)
                << "row " << r + 2;
    }
    EXPECT_GT(forms, 10);
}
