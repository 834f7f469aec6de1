// Every column of a kind in every importable form, through a workbook LibreOffice Calc saved as
// .xlsx and as .xls (tests/fixtures/import/cell-checks.*, CellChecks.h): each case's cell is
// stored as the filer meant it, or named by the row and column the spreadsheet shows. A postal
// code abroad arrives as typed, a number in a date column says what date it was read as, a code
// of no list, a count that is none, a year its box does not take and a state the table lacks are
// named, and numbers show as Calc shows them.
#include "CellChecks.h"

#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "formdefs/FormDefinition.h"
#include "import/FunctionsImport.h"
#include "import/WorkbookImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace {

using namespace cell_checks;

// The workbooks Calc saved, and the one it opened: built-in formats named by their number alone,
// as other writers save them.
const char* const kFixtures[] = {"cell-checks.xlsx", "cell-checks.xls", "cell-checks-source.xlsx"};

QString Fixture(const char* name) {
    return QStringLiteral(PW_IMPORT_FIXTURES "/") + QLatin1String(name);
}

// What a code or count column's field takes, as the import results say it doesn't; shares take
// a fraction.
struct Judged {
    FormId form;
    const char* column;
    const char* why;
    bool shares = false;
};

const Judged kJudged[] = {
    {FormId::F1097BTC, "S", "is not one of the codes A, C or O"},
    {FormId::F1097BTC, "U", "is not one of the codes 101 or 199"},
    {FormId::F1098, "Y", "is not a count, a whole number of zero or more"},
    {FormId::F1098F, "X", "is not made of the codes A, B, C, D or E, each at most once"},
    {FormId::F1099B, "S", "is not one of the codes A, B, D, E or X"},
    {FormId::F1099C, "V", "is not one of the codes A, B, C, D, E, F, G or H"},
    {FormId::F1099H, "Q", "is not a number of months from 1 to 12"},
    {FormId::F1099K, "Y", "is not a code of 4 digits"},
    {FormId::F1099K, "Z", "is not a count, a whole number of zero or more"},
    {FormId::F1099R, "Y",
     "is not one of the codes 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, F, G, H, J, K, L, M, N, "
     "P, Q, R, S, T, U or W and their allowed pairs"},
    {FormId::F1099SA, "S", "is not one of the codes 1, 2, 3, 4, 5 or 6"},
    {FormId::F3921, "T", "is not a number of shares of zero or more", true},
    {FormId::F3922, "U", "is not a number of shares of zero or more", true},
};

const Judged* JudgedOf(FormId form, const XlColumnSpec& def) {
    for (const Judged& judged : kJudged)
        if (judged.form == form && XlColumnName(def.column) == judged.column)
            return &judged;
    return nullptr;
}

// The payment year the workbooks are imported for, and the years each year column's box takes
// in it.
constexpr int kPaymentYear = 2025;
struct Years {
    FormId form;
    const char* column;
    int first;
    int last;
};

const Years kYears[] = {
    {FormId::F1098C, "R", 1800, 2026},
    {FormId::F1099G, "S", 2015, 2024},
    {FormId::F1099R, "AF", 2006, 2025},
};

const Years* YearsOf(FormId form, const XlColumnSpec& def) {
    for (const Years& years : kYears)
        if (years.form == form && XlColumnName(def.column) == years.column)
            return &years;
    return nullptr;
}

// What a column stored: the field, or a date won's three boxes as the date they make.
std::string StoredOf(const RecordRow& record, const XlColumnSpec& def) {
    if (def.step == XlFieldStep::DateWonParts)
        return record[def.field + 2] + record[def.field] + record[def.field + 1];
    return record[def.field];
}

// The import's lines by the sheet row they name.
std::map<int, std::string> LinesByRow(const std::string& notes) {
    std::map<int, std::string> lines;
    for (std::size_t at = 0; at < notes.size();) {
        const std::size_t end = notes.find("\r\n", at);
        const std::string line = notes.substr(at, end - at + 2);
        lines[std::atoi(line.c_str() + 4)] += line;
        at = end + 2;
    }
    return lines;
}

int SheetIndex(const QString& path, FormId form) {
    const std::vector<std::string> names = ListWorkbookSheets(path);
    const auto found = std::find(names.begin(), names.end(), SheetName(form));
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

// The fixture fills every column of each kind the registry holds, and each kind somewhere; every
// box of a date is a date column.
TEST(CellChecks, EachKindOfColumnIsInTheRegistry) {
    for (const ColumnKind kind :
         {ColumnKind::PostalCode, ColumnKind::State, ColumnKind::Date, ColumnKind::Code,
          ColumnKind::Count, ColumnKind::ShownText, ColumnKind::Year}) {
        std::size_t columns = 0;
        for (const FormId form : GetImportableForms())
            columns += ColumnsOfKind(*GetXlFormLayout(form), kind).size();
        EXPECT_GT(columns, 0u) << static_cast<int>(kind);
    }
    for (const FormId form : GetImportableForms()) {
        SCOPED_TRACE(GetFormName(form));
        const XlFormLayout& layout = *GetXlFormLayout(form);
        for (const XlColumnSpec* def : ColumnsOfKind(layout, ColumnKind::PostalCode))
            EXPECT_GE(def->stateColumn, 0) << XlColumnName(def->column);
        // a box of a date reads a number as a date, never as an amount
        for (const XlColumnSpec& def : layout.columns)
            if (def.field >= 0 && layout::HoldsDate(form, def.field))
                EXPECT_EQ(def.reader, XlReader::Date) << XlColumnName(def.column);
        for (const ColumnKind kind : {ColumnKind::Code, ColumnKind::Count})
            for (const XlColumnSpec* def : ColumnsOfKind(layout, kind))
                EXPECT_TRUE(JudgedOf(form, *def)) << "no words for " << XlColumnName(def->column);
        for (const XlColumnSpec* def : ColumnsOfKind(layout, ColumnKind::Year))
            EXPECT_TRUE(YearsOf(form, *def)) << "no years for " << XlColumnName(def->column);
    }
}

TEST(CellChecks, EveryColumnOfAKindStoresOrNamesItsCell) {
    const std::vector<Case> cases = Cases();
    for (const char* fixture : kFixtures) {
        const QString path = Fixture(fixture);
        const bool calcXlsx = std::string_view(fixture) == kFixtures[0];
        for (const FormId form : GetImportableForms()) {
            SCOPED_TRACE(std::string(fixture) + " " + GetFormName(form));
            const int sheet = SheetIndex(path, form);
            ASSERT_GE(sheet, 0) << "no sheet; run make_cell_checks.sh again";
            XlImportOptions options;
            options.taxYear = kPaymentYear;
            const WorkbookImportResult result = ImportWorkbookRows(form, path, sheet, options);
            ASSERT_TRUE(result.Imported());
            const XlFormLayout& layout = *GetXlFormLayout(form);
            const xl::BookPtr book(OpenWorkbook(path));
            xl::Sheet* const cells = GetWorkbookSheet(book.get(), sheet);
            std::map<int, std::string> lines = LinesByRow(result.importNotes);
            std::size_t record = 0;
            for (const Case& c : cases) {
                const std::vector<const XlColumnSpec*> columns = ColumnsOfKind(layout, c.kind);
                if (columns.empty())
                    continue;
                SCOPED_TRACE("row " + std::to_string(c.row));
                ASSERT_LT(record, result.rows.size());
                const RecordRow& row = result.rows[record++];
                std::string expected;
                for (const XlColumnSpec* def : columns) {
                    const Judged* judged = JudgedOf(form, *def);
                    const bool shares = judged && judged->shares && c.kind == ColumnKind::Count;
                    std::string line = shares ? c.lineByShares : c.line;
                    std::string why = judged ? judged->why : "?";
                    if (const Years* years = YearsOf(form, *def); c.kind == ColumnKind::Year) {
                        if (years && c.year >= years->first && c.year <= years->last)
                            line.clear();
                        if (years)
                            why = "is not a year from " + std::to_string(years->first) + " to " +
                                  std::to_string(years->last);
                    }
                    if (const std::size_t at = line.find("{why}"); at != std::string::npos)
                        line.replace(at, 5, why);
                    const std::string stored = calcXlsx && !c.storedInCalcXlsx.empty()
                                                   ? c.storedInCalcXlsx
                                               : shares ? c.storedByShares
                                                        : c.stored;
                    // A number shown longer than a field that refuses a longer text takes.
                    const FireFormDescriptor* fire = GetFormDefinition(form).fire;
                    const FireTextRoom room =
                        fire ? GetFireTextRoom(*fire, def->field) : FireTextRoom{};
                    const long length =
                        room.digits ? std::count_if(stored.begin(), stored.end(), ::isdigit)
                                    : static_cast<long>(stored.size());
                    if (line.empty() && c.kind == ColumnKind::ShownText && room.lines == 1 &&
                        room.fit == FireFit::Exact && length > room.width)
                        line = "holds \"" + stored + "\", which is longer than the " +
                               std::to_string(room.width) +
                               (room.digits ? " digits" : " characters") +
                               " the electronic file takes there: a cut would change it, so the "
                               "review refuses it; stored as typed.";
                    EXPECT_EQ(StoredOf(row, *def), stored)
                        << "column " << XlColumnName(def->column);
                    // the import dialog's preview reads a postal code as the import does
                    if (c.kind == ColumnKind::PostalCode)
                        EXPECT_EQ(XlPreviewText(*def, book.get(), cells, c.row - 1, {}), c.stored)
                            << "preview of column " << XlColumnName(def->column);
                    if (!line.empty())
                        expected += "Row " + std::to_string(c.row) + ": column " +
                                    XlColumnName(def->column) + " (" + def->caption + ") " +
                                    line + "\r\n";
                }
                EXPECT_EQ(lines[c.row], expected);
                lines.erase(c.row);
            }
            EXPECT_EQ(record, result.rows.size());
            for (const auto& [row, text] : lines)
                ADD_FAILURE() << "a line of no case: " << text;
        }
    }
}
