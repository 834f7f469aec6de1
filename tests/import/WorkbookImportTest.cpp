// Importing a form's sheet into records, from .xls and .xlsx alike.
#include "ImportFixtures.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "formdefs/FormDefinition.h"
#include "entry/RecordLayout.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <set>

using namespace import_test;

namespace {

std::string StateIndex(const char* code) {
    return std::to_string(GetStateIndex(code));
}

const QStringList kExtensions = {QStringLiteral("xls"), QStringLiteral("xlsx")};

// Writes the sheet as .xls and .xlsx and imports each.
std::vector<WorkbookImportResult> ImportBoth(const QString& name, FormId form,
                                             const FixtureSheet& sheet,
                                             const XlImportOptions& options = XlImportOptions()) {
    std::vector<WorkbookImportResult> results;
    for (const QString& extension : kExtensions) {
        const QString path = FixturePath(name + QStringLiteral(".") + extension);
        WriteFixture(path, {sheet});
        testing_support::SaveArtifact(QStringLiteral("xls"), name + QStringLiteral(".") + extension,
                                      path);
        results.push_back(ImportWorkbookRows(form, path, 0, options));
    }
    return results;
}

// A field of an imported record and the text the import leaves in it.
struct FieldText {
    size_t record;
    size_t field;
    const char* text;
};

// Each listed field of the records holds its text.
void ExpectFields(const RecordTable& records, std::initializer_list<FieldText> fields) {
    for (const FieldText& f : fields) {
        if (f.record >= records.size() || f.field >= records[f.record].size()) {
            ADD_FAILURE() << "record " << f.record << " has no field " << f.field;
            continue;
        }
        EXPECT_EQ(records[f.record][f.field], f.text)
            << "record " << f.record << ", field " << f.field;
    }
}

FixtureSheet NecSheet() {
    FixtureSheet sheet{"1099-NEC", {}};
    const char* headers[] = {
        "Void",           "Corrected",       "Payer Name",     "Payer Address",
        "Payer City",     "Payer State",     "Payer Zip",      "Payer Phone",
        "Payer TIN",      "Recipient TIN",   "Recipient Name", "Recipient Address",
        "Recipient City", "Recipient State", "Recipient Zip",  "Account",
        "Box 1",          "Box 2",           "Box 3",          "Box 4",
        "Box 5a",         "Box 5b",          "Box 6a",         "Box 6b",
        "Box 7a",         "Box 7b"};
    for (int c = 0; c < 26; ++c)
        sheet.cells.push_back(Text(0, XlColumnName(c).c_str(), headers[c]));
    const std::vector<FixtureCell> record = {
        Text(1, "A", "x"),
        Number(1, "B", 0),
        Text(1, "C", "Acme Payroll|Dept 4"),
        Text(1, "D", " 100 Main St "),
        Text(1, "E", "Boston"),
        Text(1, "F", "massachusetts"),
        Number(1, "G", 2134),
        Number(1, "H", 6175551234.0),
        Text(1, "I", "12 3456789"),
        Number(1, "J", 12345678),
        Text(1, "K", "Jane Q. Public"),
        Text(1, "L", "9 Elm St|Apt 2"),
        Text(1, "M", "Springfield"),
        Text(1, "N", "IL"),
        Number(1, "O", 62704),
        Number(1, "P", 12345),
        Text(1, "Q", "$1,500.00"),
        Text(1, "R", "X"),
        Number(1, "S", 250),
        Text(1, "T", "(12.00)"),
        Number(1, "U", 50.5),
        Text(1, "W", "MA-123"),
        Number(1, "Y", 1500),
        // row 2 stays empty; row 3 holds only a number; row 4 only blanks and a non-breaking
        // space; row 5 only a column the form does not import; row 6 only a name
        Number(3, "Q", 10),
        Text(4, "C", " \xA0 "),
        Text(5, "AA", "note"),
        Text(6, "K", "Solo"),
    };
    sheet.cells.insert(sheet.cells.end(), record.begin(), record.end());
    return sheet;
}

} // namespace

TEST(WorkbookImport, Form1099NecRowArrivesFieldForField) {
    const RecordRow expected = {"1",
                                "0",
                                "Acme Payroll\r\nDept 4",
                                "100 Main St",
                                "Boston",
                                StateIndex("MA"),
                                "02134",
                                "6175551234",
                                "12-3456789",
                                "012345678",
                                "Jane Q. Public",
                                "9 Elm St\r\nApt 2",
                                "Springfield",
                                "12345",
                                "0",
                                "0",
                                "1500.00",
                                "-12.00",
                                "50.50",
                                "",
                                "MA-123",
                                "",
                                "1500.00",
                                "",
                                StateIndex("IL"),
                                "62704",
                                "0",
                                "4",
                                "1",
                                "250.00"};
    ASSERT_EQ(static_cast<int>(expected.size()), g_formFieldCount[FormId::F1099NEC]);
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-NEC-full-row"), FormId::F1099NEC, NecSheet())) {
        ASSERT_EQ(result.status, ImportStatus::Imported);
        ASSERT_EQ(result.rows.size(), 3u);
        for (std::size_t f = 0; f < expected.size(); ++f)
            EXPECT_EQ(result.rows[0][f], expected[f]) << "field " << f;
        // a row of numbers only is a record: it has no state chosen and its TINs have no type
        EXPECT_EQ(result.rows[1][layout::f1099nec::kBox1], "10.00");
        EXPECT_EQ(result.rows[1][5], "-1");
        EXPECT_EQ(result.rows[1][24], "-1");
        EXPECT_EQ(result.rows[1][26], "4");
        EXPECT_EQ(result.rows[2][10], "Solo");
        EXPECT_EQ(result.rows[2][16], "");
        EXPECT_EQ(result.importErrors, "Row 3 is empty.\r\nRows 5\x96" "6 are empty.\r\n");
        EXPECT_EQ(result.emptyRowCount, 3);
        EXPECT_EQ(result.rowsRead, 6);
        EXPECT_EQ(result.box1Total, 1510.0);
        EXPECT_FALSE(result.ShowBox1Notice());
        EXPECT_EQ(ImportFailureMessage(result, QStringLiteral("x.xls"), 0), QString());
    }
}

TEST(WorkbookImport, Box1NoticeOnlyWhenRowsWereReadAndAddUpToZero) {
    // the earlier layout: a check-box column at Q and box 1 in R
    FixtureSheet earlier{"Sheet1",
                         {Text(0, "A", "Void"), Text(1, "K", "Ann"), Text(1, "Q", "X"),
                          Number(1, "R", 900), Text(2, "K", "Bob"), Number(2, "R", 100)}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-NEC-earlier-layout"), FormId::F1099NEC, earlier)) {
        ASSERT_EQ(result.status, ImportStatus::Imported);
        EXPECT_EQ(result.rows.size(), 2u);
        EXPECT_EQ(result.rows[0][28], "1"); // a number other than 0 checks the box
        EXPECT_TRUE(result.ShowBox1Notice());
    }
    FixtureSheet cent{"Sheet1", {Text(0, "A", "Void"), Text(1, "K", "Ann"), Number(1, "Q", 0.01)}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-NEC-one-cent"), FormId::F1099NEC, cent))
        EXPECT_FALSE(result.ShowBox1Notice());
    // an empty sheet is reported as such and shows no notice
    FixtureSheet headerOnly{"Empty", {Text(0, "A", "Void")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-NEC-header-only"), FormId::F1099NEC, headerOnly)) {
        EXPECT_EQ(result.status, ImportStatus::EmptySheet);
        EXPECT_TRUE(result.rows.empty());
        EXPECT_FALSE(result.ShowBox1Notice());
        EXPECT_EQ(ImportFailureMessage(result, QStringLiteral("x.xls"), 0),
                  QStringLiteral("The sheet \"Empty\" holds no records below its header row. "
                                 "Nothing was imported."));
    }
}

TEST(WorkbookImport, DatesAsSerialsAndTexts) {
    FixtureSheet sheet{"1098",
                       {Text(0, "A", "Void"), Text(1, "K", "Borrower"), Date(1, "S", 45296),
                        Text(1, "AA", "1/2/2025"), Date(1, "Z", 45296), Number(1, "Y", 3),
                        Text(1, "X", "12 Oak Lane|Springfield"), Number(1, "P", 123456789012.0)}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1098-dates"), FormId::F1098, sheet)) {
        ASSERT_EQ(result.rows.size(), 1u);
        const RecordRow& row = result.rows[0];
        ASSERT_EQ(static_cast<int>(row.size()), g_formFieldCount[FormId::F1098]);
        EXPECT_EQ(row[16], "20240105"); // box 3, a date column
        EXPECT_EQ(row[28], "20250102"); // box 11 typed as text
        EXPECT_EQ(row[23], "1/5/2024"); // box 10, date or amount
        EXPECT_EQ(row[22], "3");        // box 9 is a count, not an amount
        EXPECT_EQ(row[21], "12 Oak Lane\r\nSpringfield");
        EXPECT_EQ(row[13], "123456789012");
    }
    FixtureSheet w2g{"W-2G",
                     {Text(0, "A", "Corrected"), Text(1, "I", "Winner"), Date(1, "O", 45296),
                      Number(1, "P", 3), Text(2, "I", "Other"), Text(2, "O", "March 5"),
                      Text(3, "I", "Typed"), Text(3, "O", "10/18/2025"), Text(4, "I", "ISO"),
                      Text(4, "O", "2024-01-05")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("W-2G-date-won"), FormId::W2G, w2g)) {
        ASSERT_EQ(result.rows.size(), 4u);
        // A date typed as text fills the three parts as a date cell does, in every form the
        // entry takes.
        ExpectFields(result.rows, {{2, 14, "10"},
                                   {2, 15, "18"},
                                   {2, 16, "2025"},
                                   {3, 14, "01"},
                                   {3, 15, "05"},
                                   {3, 16, "2024"},
                                   {0, 14, "01"},
                                   {0, 15, "05"},
                                   {0, 16, "2024"},
                                   {0, 17, "2"},
                                   {1, 14, ""},
                                   {1, 16, ""},
                                   {1, 17, "-1"}});
        EXPECT_EQ(result.importNotes,
                  "Row 3: date won \"March 5\" is not a date; boxes left empty.\r\n");
    }
}

TEST(WorkbookImport, FormSpecificSteps) {
    FixtureSheet sheet3921{"3921",
                           {Text(0, "A", "Void"), Text(1, "J", "Employee"),
                            Number(1, "R", 12.34567), Number(1, "S", 12.34567)}};
    XlImportOptions options;
    options.box3Decimals = 4;
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("3921-decimals"), FormId::F3921, sheet3921, options)) {
        ASSERT_EQ(result.rows.size(), 1u);
        EXPECT_EQ(result.rows[0][15], "12.3457");
        EXPECT_EQ(result.rows[0][16], "12.35");
    }
    // 1099-LTC reads its TINs, ZIP codes, telephone and states as the other forms do
    FixtureSheet ltc{"LTC",
                     {Text(0, "A", "Void"), Number(1, "G", 2134), Number(1, "H", 5551234567.0),
                      Number(1, "I", 12345678), Text(1, "F", "new york"), Text(1, "K", "Holder"),
                      Number(1, "Z", 2134), Number(1, "P", 12345)}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-LTC-leading-zeros"), FormId::F1099LTC, ltc)) {
        ASSERT_EQ(result.rows.size(), 1u);
        const RecordRow& row = result.rows[0];
        EXPECT_EQ(row[6], "02134");
        EXPECT_EQ(row[7], "5551234567");
        EXPECT_EQ(row[8], "012345678");
        EXPECT_EQ(row[30], "4");
        EXPECT_EQ(row[5], StateIndex("NY"));
        EXPECT_EQ(row[23], "02134");
        EXPECT_EQ(row[13], "12345");
    }
    FixtureSheet misc{"MISC",
                      {Text(0, "A", "Void"), Text(1, "K", "A"), Text(1, "Q", "x"),
                       Text(2, "K", "B"), Number(2, "Q", 2), Text(3, "K", "C"),
                       Text(3, "Q", "no")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-MISC-fatca"), FormId::F1099MISC, misc)) {
        ASSERT_EQ(result.rows.size(), 3u);
        EXPECT_EQ(result.rows[0][14], "1");
        EXPECT_EQ(result.rows[1][14], "1");
        EXPECT_EQ(result.rows[2][14], "0");
        EXPECT_EQ(result.rows[2][15], "0");
    }
    FixtureSheet k{
        "K",
        {Text(0, "A", "Void"), Text(1, "O", "Payee"), Number(2, "Y", 742), Text(2, "O", "P2")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-K-mcc"), FormId::F1099K, k)) {
        ASSERT_EQ(result.rows.size(), 2u);
        EXPECT_EQ(result.rows[0][17], "0000");
        EXPECT_EQ(result.rows[1][17], "742");
        EXPECT_EQ(result.rows[0][10], "Payee");
        EXPECT_EQ(result.rows[0][44], "");
    }
    FixtureSheet c{"1098-C", {Text(0, "A", "Void"), Text(1, "U", "1FT|2B")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1098-C-vin"), FormId::F1098C, c))
        EXPECT_EQ(result.rows.at(0)[18], "1FT\r2B");
}

TEST(WorkbookImport, FailuresImportNothingAndSayWhy) {
    const QString good = FixturePath(QStringLiteral("good.xlsx"));
    WriteFixture(good, {NecSheet()});
    const QString corrupt = FixturePath(QStringLiteral("corrupt.xls"));
    testing_support::WriteAll(corrupt, QByteArray(600, '\x01'));
    struct Case {
        QString path;
        int sheet;
        ImportStatus status;
        QString message;
    };
    const QString missing = FixturePath(QStringLiteral("missing.xls"));
    const QString locked = FixturePath(QStringLiteral("locked.xls"));
    WritePasswordProtectedXls(locked);
    const Case cases[] = {
        {QStringLiteral("records.csv"), 0, ImportStatus::BadExtension,
         QStringLiteral("\"records.csv\" is not an .xls or .xlsx workbook. Nothing was imported.")},
        {missing, 0, ImportStatus::NotFound,
         QStringLiteral("The workbook \"%1\" was not found. Nothing was imported.").arg(missing)},
        {corrupt, 0, ImportStatus::Unreadable,
         QStringLiteral("The workbook \"%1\" could not be read. It may be damaged or not a "
                        "workbook. Nothing was imported.")
             .arg(corrupt)},
        {locked, 0, ImportStatus::PasswordProtected,
         QStringLiteral(
             "The workbook \"%1\" is protected by a password. Save it without a password "
             "and import it again. Nothing was imported.")
             .arg(locked)},
        {good, 3, ImportStatus::NoSheet,
         QStringLiteral("The workbook \"%1\" has no sheet number 4. Nothing was imported.")
             .arg(good)},
        {good, -1, ImportStatus::NoSheet,
         QStringLiteral("No sheet was chosen. Nothing was imported.")},
    };
    for (const Case& c : cases) {
        const WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, c.path, c.sheet);
        EXPECT_EQ(result.status, c.status) << c.path.toStdString();
        EXPECT_TRUE(result.rows.empty());
        EXPECT_FALSE(result.ShowBox1Notice());
        EXPECT_EQ(ImportFailureMessage(result, c.path, c.sheet), c.message);
    }
    EXPECT_EQ(ImportWorkbookRows(FormId::F1099Q, good, 0).status, ImportStatus::NoLayout);
}

// A workbook that lists no sheet says so, whichever sheet was asked for.
TEST(WorkbookImport, AWorkbookWithoutSheetsSaysSo) {
    const QString path = WriteSheetlessXlsx(QStringLiteral("no sheets.xlsx"));
    for (const int sheet : {-1, 0}) {
        const WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, path, sheet);
        EXPECT_EQ(result.status, ImportStatus::NoSheetInWorkbook);
        EXPECT_TRUE(result.rows.empty());
        EXPECT_EQ(ImportFailureMessage(result, path, sheet),
                  QStringLiteral("The workbook \"%1\" holds no sheet. Nothing was imported.")
                      .arg(path));
    }
}

// A run of empty rows is one line, to the last row a sheet can have; a single empty row keeps
// its own line.
TEST(WorkbookImport, ARunOfEmptyRowsIsToldOnce) {
    const std::string name = R"(<c r="K{0}" t="inlineStr"><is><t>Jane</t></is></c>)";
    auto row = [&](int sheetRow, const std::string& cells) {
        return "<row r=\"" + std::to_string(sheetRow) + "\">" + cells + "</row>";
    };
    auto named = [&](int sheetRow) {
        std::string cell = name;
        cell.replace(cell.find("{0}"), 3, std::to_string(sheetRow));
        return row(sheetRow, cell);
    };
    // Sheet rows 2 and 4 hold records; 3 is empty; 5 to 11 and 13 to 1,048,576 hold only
    // styled blanks, 12 a record.
    std::string rows = named(2) + row(3, R"(<c r="A3" s="1"/>)") + named(4);
    for (int r = 5; r <= 11; ++r)
        rows += row(r, "<c r=\"B" + std::to_string(r) + "\" s=\"1\"/>");
    rows += named(12) + row(1048576, R"(<c r="B1048576" s="1"/>)");
    const QString path = WriteRawRowsXlsx(QStringLiteral("blank to the end.xlsx"), rows);
    const WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, path, 0);
    ASSERT_TRUE(result.Imported()) << ImportFailureMessage(result, path, 0).toStdString();
    EXPECT_EQ(result.rows.size(), 3u);
    EXPECT_EQ(result.emptyRowCount, 1 + 7 + 1048564);
    // Rows are numbered as the spreadsheet shows them, as every import line does.
    EXPECT_EQ(result.importErrors, "Row 3 is empty.\r\n"
                                   "Rows 5\x96" "11 are empty.\r\n"
                                   "Rows 13\x96" "1,048,576 are empty.\r\n");
    EXPECT_EQ(result.ImportLines(), result.importErrors);
    // Each record's sheet row, for the lines of its checks.
    EXPECT_EQ(result.sheetRows, (std::vector<int>{2, 4, 12}));
}

// A sheet laid out without a header row: row 1, read as the header, holds a record (a TIN, a
// name and an amount), and the import results say so and show its cells, before the notes of the
// rows below. A row 1 of captions, one of captions that name a box by its number, one whose
// captions are box numbers typed as numbers, and one of column numbers beside two names, says
// nothing: a TIN is nine digits. The sheet rows of the records are
// those below it, from a sheet read row by row, read whole after rows out of order, and from .xls
// alike.
TEST(WorkbookImport, ARecordInRowOneIsNamedAsTheHeaderRowRead) {
    const std::string line =
        "Row 1 was read as the header row and not imported, but it holds a record: column C "
        "\"ACME\", column I \"84-1234567\", column J \"412-34-5678\", column K \"FIRST ROW\", "
        "column Q 1200.5. Put a header row above it to import it.\r\n";
    FixtureSheet headless{"Sheet1",
                          {Text(0, "C", "ACME"), Text(0, "I", "84-1234567"),
                           Text(0, "J", "412-34-5678"), Text(0, "K", "FIRST ROW"),
                           Number(0, "Q", 1200.5), Text(1, "K", "SECOND ROW"), Text(1, "Q", "x"),
                           Text(3, "K", "FOURTH ROW")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("no header row"), FormId::F1099NEC, headless)) {
        ASSERT_TRUE(result.Imported());
        ASSERT_EQ(result.rows.size(), 2u);
        EXPECT_EQ(result.importNotes,
                  line + "Row 2: column Q (Box 1 nonemployee compensation) holds \"x\", which is "
                         "not an amount; stored as typed.\r\n");
        EXPECT_EQ(result.sheetRows, (std::vector<int>{2, 4}));
    }
    // The rows out of order: the sheet is read again whole, and says it once.
    auto row = [](int r, const std::string& cells) {
        return "<row r=\"" + std::to_string(r) + "\">" + cells + "</row>";
    };
    auto text = [](const std::string& ref, const std::string& value) {
        return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
    };
    const std::string first =
        row(1, text("C1", "ACME") + text("I1", "84-1234567") + text("J1", "412-34-5678") +
                   text("K1", "FIRST ROW") + "<c r=\"Q1\"><v>1200.5</v></c>");
    const WorkbookImportResult shuffled = ImportWorkbookRows(
        FormId::F1099NEC,
        WriteRawRowsXlsx(QStringLiteral("no header out of order.xlsx"),
                         first + row(4, text("K4", "FOURTH ROW")) + row(2, text("K2", "SECOND"))),
        0);
    ASSERT_TRUE(shuffled.Imported());
    EXPECT_EQ(shuffled.importNotes, line);
    EXPECT_EQ(shuffled.sheetRows, (std::vector<int>{2, 4}));
    // Captions, "Box 1" among them, are no record; nor are box numbers typed as numbers.
    FixtureSheet captions{"Sheet1",
                          {Text(0, "C", "Payer's name"), Text(0, "I", "Payer TIN"),
                           Text(0, "Q", "Box 1"), Text(0, "T", "Box 4 (2025)"),
                           Text(1, "K", "SECOND ROW")}};
    FixtureSheet boxNumbers{"Sheet1",
                            {Text(0, "C", "Payer's name"), Text(0, "I", "Payer TIN"),
                             Text(0, "J", "Recipient TIN"), Text(0, "K", "Recipient's name"),
                             Number(0, "Q", 1), Number(0, "R", 2), Number(0, "S", 3),
                             Number(0, "T", 4), Text(1, "K", "SECOND ROW")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("box numbers"), FormId::F1099NEC, boxNumbers)) {
        ASSERT_TRUE(result.Imported());
        EXPECT_EQ(result.importNotes, "");
        EXPECT_EQ(result.sheetRows, std::vector<int>{2});
    }
    // Every column numbered 1 to 26 but the two names: the TIN columns' 9 and 10 are no TINs.
    FixtureSheet columnNumbers{"Sheet1", {Text(1, "K", "SECOND ROW")}};
    for (int c = 0; c < 26; ++c) {
        const std::string letter = XlColumnName(c);
        columnNumbers.cells.push_back(letter == "C"   ? Text(0, "C", "Payer's name")
                                      : letter == "K" ? Text(0, "K", "Recipient's name")
                                                      : Number(0, letter.c_str(), c + 1));
    }
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("column numbers"), FormId::F1099NEC, columnNumbers)) {
        ASSERT_TRUE(result.Imported());
        EXPECT_EQ(result.importNotes, "");
        EXPECT_EQ(result.sheetRows, std::vector<int>{2});
    }
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("captions"), FormId::F1099NEC, captions)) {
        ASSERT_TRUE(result.Imported());
        EXPECT_EQ(result.importNotes, "");
        EXPECT_EQ(result.sheetRows, std::vector<int>{2});
    }
}

// An error value in a cell leaves its field empty and says where and which.
// A code of no check box of Form 8949 is kept as typed and named; the codes and the texts of
// the box's code list are taken without a word.
TEST(WorkbookImport, AForm8949CodeOfNoCheckBoxIsNamed) {
    FixtureSheet b{"B",
                   {Text(0, "A", "Void"), Text(1, "K", "Ann"), Text(1, "S", "F"),
                    Text(2, "K", "Bo"), Text(2, "S", "x"), Text(3, "K", "Cy"),
                    Text(3, "S",
                         "Long-term transaction for|which the cost or other basis|is being "
                         "reported to the IRS.")}};
    for (const WorkbookImportResult& result :
         ImportBoth(QStringLiteral("1099-B-8949"), FormId::F1099B, b)) {
        ASSERT_EQ(result.rows.size(), 3u);
        EXPECT_EQ(result.rows[0][layout::f1099b::kForm8949Code], "F");
        EXPECT_EQ(result.importNotes,
                  "Row 2: column S (Form 8949 check box) holds \"F\", which is not one of the "
                  "codes A, B, D, E or X; stored as typed.\r\n");
    }
}

TEST(WorkbookImport, AnErrorCellIsNamedWithItsRowColumnAndValue) {
    const QString path = WriteRawRowsXlsx(
        QStringLiteral("error cells.xlsx"),
        R"(<row r="2"><c r="K2" t="inlineStr"><is><t>Jane</t></is></c><c r="Q2" t="e"><v>#DIV/0!</v></c>)"
        R"(<c r="T2" t="e" s="1"><f>A1/0</f><v>#N/A</v></c></row>)"
        R"(<row r="3"><c r="Q3" t="e"><v>#REF!</v></c></row>)");
    const WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, path, 0);
    ASSERT_TRUE(result.Imported());
    ASSERT_EQ(result.rows.size(), 2u) << "a row holding only an error is no empty row";
    EXPECT_EQ(result.rows[0][16], "");
    EXPECT_EQ(result.rows[0][17], "");
    EXPECT_EQ(result.importNotes,
              "Row 2: column Q (Box 1 nonemployee compensation) holds #DIV/0!; left empty. "
              "Error.\r\n"
              "Row 2: column T (Box 4 federal income tax withheld) holds #N/A; left empty. "
              "Error.\r\n"
              "Row 3: column Q (Box 1 nonemployee compensation) holds #REF!; left empty. "
              "Error.\r\n");
    EXPECT_EQ(result.importErrors, "");
}

// A workbook a script wrote with 0 kept as each formula's result, and the .xls LibreOffice Calc
// saves of it without computing them (tests/fixtures/import/text-formulas.*): a text formula's
// 0 is no result of it, named and left empty; box 1's 0 is a number like any other.
TEST(WorkbookImport, ATextFormulaKeptAsTheNumberZeroIsNamed) {
    const std::string lacks = "holds a formula whose result the workbook does not hold; left "
                              "empty: open the workbook in a spreadsheet and save it again.\r\n";
    for (const char* name : {"text-formulas.xls", "text-formulas-source.xlsx"}) {
        SCOPED_TRACE(name);
        const WorkbookImportResult result = ImportWorkbookRows(
            FormId::F1099NEC, QStringLiteral(PW_IMPORT_FIXTURES "/") + QLatin1String(name), 0);
        ASSERT_TRUE(result.Imported());
        ASSERT_EQ(result.rows.size(), 1u);
        using namespace layout::f1099nec;
        ExpectFields(result.rows, {{0, kRecipientTin, ""},
                                   {0, kRecipientName, "Ann"},
                                   {0, kRecipientZip, ""},
                                   {0, kAccountNumber, ""},
                                   {0, kBox1, "0.00"}});
        EXPECT_EQ(result.importNotes, "Row 2: column J (Recipient's TIN) " + lacks +
                                          "Row 2: column O (Recipient's ZIP code) " + lacks +
                                          "Row 2: column P (Account number) " + lacks);
    }
}

TEST(WorkbookImport, CancelledImportAddsNothing) {
    const QString path = FixturePath(QStringLiteral("cancel.xlsx"));
    FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
    for (int r = 1; r <= 600; ++r)
        sheet.cells.push_back(Text(r, "K", "Recipient " + std::to_string(r)));
    WriteFixture(path, {sheet});
    std::atomic<bool> cancel{false};
    int calls = 0;
    const WorkbookImportResult result = ImportWorkbookRows(
        FormId::F1099NEC, path, 0, XlImportOptions(), &cancel, [&](int done, int total) {
            ++calls;
            EXPECT_LE(done, total);
            cancel = true;
        });
    EXPECT_GE(calls, 1);
    EXPECT_EQ(result.status, ImportStatus::Cancelled);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(result.importErrors.empty());
    EXPECT_EQ(ImportFailureMessage(result, path, 0), QString());
    cancel = false;
    EXPECT_EQ(ImportWorkbookRows(FormId::F1099NEC, path, 0, XlImportOptions(), &cancel).rows.size(),
              600u);
}

TEST(WorkbookImport, EveryLayoutFillsEachFieldOnce) {
    const std::set<std::pair<FormId, int>> alwaysEmpty = {
        {FormId::F1099A, 17}, {FormId::F1098T, 15}, {FormId::F1098T, 16}, {FormId::F1099K, 44}};
    const std::vector<FormId> forms = GetImportableForms();
    // The forms with an import dialog, and they alone.
    std::set<FormId> withImport;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->import)
            withImport.insert(def->info.id);
    EXPECT_EQ(std::set<FormId>(forms.begin(), forms.end()), withImport);
    for (const FormId form : forms) {
        const XlFormLayout* layout = GetXlFormLayout(form);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->fieldCount, g_formFieldCount[form]) << GetFormName(form);
        std::vector<int> filled(layout->fieldCount, 0);
        std::set<int> columns;
        for (const XlColumnSpec& def : layout->columns) {
            EXPECT_TRUE(columns.insert(def.column).second)
                << GetFormName(form) << " column " << def.column;
            ++filled.at(def.field);
            if (def.tinTypeField >= 0)
                ++filled.at(def.tinTypeField);
            if (def.step == XlFieldStep::DateWonParts) {
                ++filled.at(def.field + 1);
                ++filled.at(def.field + 2);
            }
        }
        for (const XlFixedField& fixed : layout->fixed)
            ++filled.at(fixed.field);
        for (int f = 0; f < layout->fieldCount; ++f) {
            const int want = alwaysEmpty.count({form, f}) ? 0 : 1;
            EXPECT_EQ(filled[f], want) << GetFormName(form) << " field " << f;
        }
        // columns run from A without gaps
        EXPECT_EQ(*columns.rbegin() + 1, static_cast<int>(columns.size())) << GetFormName(form);
    }
}

TEST(WorkbookImport, ImportResultsCountPayerRunsAndRecipientProblems) {
    auto record = [](const char* payerTin, const char* name, const char* tin, const char* state) {
        RecordRow row(30);
        row[2] = "Payer";
        row[8] = payerTin;
        row[10] = name;
        row[9] = tin;
        row[24] = state;
        return row;
    };
    // Alabama, no state, FOREIGN and Ontario: a Canadian province is a foreign address.
    const RecordTable table = {record("11-1111111", "Ann", "123-45-6789", "0"),
                               record("22-2222222", "Bob", "12345678", "-1"),
                               record("11-1111111", "Cy", "", "75"),
                               record("11-1111111", "Di", "123456789", "66")};
    const ImportResultsSummary summary = ComputeImportResults(FormId::F1099NEC, table);
    EXPECT_EQ(summary.payerCount, 3);
    EXPECT_EQ(summary.recordCount, 4);
    EXPECT_EQ(summary.payerList, "Record = 1, Payer Name = Payer, Payer EIN = 11-1111111\n"
                                 "Record = 2, Payer Name = Payer, Payer EIN = 22-2222222\n"
                                 "Record = 3, Payer Name = Payer, Payer EIN = 11-1111111\n");
    EXPECT_EQ(
        summary.importResults,
        "Record = 2, Recipient Name = Bob, Recipient TIN = 12345678 (Recipient TIN is invalid)\n"
        "Record = 3, Recipient Name = Cy (Recipient TIN is empty)\n"
        "   There are 2 recipient TINs that are invalid.\r\n\r\n"
        "Record = 2, Recipient Name = Bob, State Code =    (Invalid State Code)\n"
        "   There is 1 recipient state code that is invalid.\r\n\r\n"
        "Record = 3, Recipient Name = Cy, Foreign Address = FOREIGN\n"
        "Record = 4, Recipient Name = Di, Foreign Address = ON\n"
        "   There are 2 recipient state codes which are foreign.");
    const ImportResultsSummary none = ComputeImportResults(FormId::F1099NEC, RecordTable());
    EXPECT_EQ(none.payerCount, 0);
    EXPECT_EQ(
        none.importResults,
        "   No recipient TIN's are invalid.\r\n\r\n   All recipient state codes are valid.\r\n\r\n"
        "   No recipient state codes are foreign.");
}

TEST(WorkbookImport, ImportResultsNameTheFormsParties) {
    // The same three records in 1099-A (borrower state field 20) and 1099-C (debtor state 21).
    struct Case {
        FormId form;
        int fieldCount;
        int stateField;
        std::string payerList;
        std::string results;
        std::string noneTins;
    };
    const Case cases[] = {
        {FormId::F1099A, 24, 20,
         "Record = 1, Lender Name = Bank, Lender EIN = 11-1111111\n"
         "Record = 3, Lender Name = Bank, Lender EIN = 22-2222222\n",
         "Record = 2, Borrower Name = Bob, Borrower TIN = 12345678 (Borrower TIN is invalid)\n"
         "Record = 3, Borrower Name = Cy (Borrower TIN is empty)\n"
         "   There are 2 borrower TINs that are invalid.\r\n\r\n"
         "Record = 2, Borrower Name = Bob, State Code =    (Invalid State Code)\n"
         "   There is 1 borrower state code that is invalid.\r\n\r\n"
         "Record = 3, Borrower Name = Cy, Foreign Address = FOREIGN\n"
         "   There is 1 borrower state code which is foreign.",
         "   No borrower TIN's are invalid.\r\n\r\n   All borrower state codes are valid.\r\n\r\n"
         "   No borrower state codes are foreign."},
        {FormId::F1099C, 25, 21,
         "Record = 1, Creditor Name = Bank, Creditor EIN = 11-1111111\n"
         "Record = 3, Creditor Name = Bank, Creditor EIN = 22-2222222\n",
         "Record = 2, Debtor Name = Bob, DebtorTIN = 12345678 (Debtor TIN is invalid)\n"
         "Record = 3, Debtor Name = Cy (Debtor TIN is empty)\n"
         "   There are 2 recipient TINs that are invalid.\r\n\r\n"
         "Record = 2, Debtor Name = Bob, State Code =    (Invalid State Code)\n"
         "   There is 1 recipient state code that is invalid.\r\n\r\n"
         "Record = 3, Debtor Name = Cy, Foreign Address = FOREIGN\n"
         "   There is 1 recipient state code which is foreign.",
         "   No debtor TIN's are invalid.\r\n\r\n   All recipient state codes are valid.\r\n\r\n"
         "   No recipient state codes are foreign."},
    };
    for (const Case& c : cases) {
        auto record = [&c](const char* payerTin, const char* name, const char* tin,
                           const char* state) {
            RecordRow row(c.fieldCount);
            row[2] = "Bank";
            row[8] = payerTin;
            row[10] = name;
            row[9] = tin;
            row[c.stateField] = state;
            return row;
        };
        const RecordTable table = {record("11-1111111", "Ann", "123-45-6789", "0"),
                                   record("11-1111111", "Bob", "12345678", "-1"),
                                   record("22-2222222", "Cy", "", "75")};
        const ImportResultsSummary summary = ComputeImportResults(c.form, table);
        EXPECT_EQ(summary.payerCount, 2) << GetFormName(c.form);
        EXPECT_EQ(summary.payerList, c.payerList);
        EXPECT_EQ(summary.importResults, c.results);
        EXPECT_EQ(ComputeImportResults(c.form, RecordTable()).importResults, c.noneTins);
    }
}

TEST(WorkbookImport, LayoutsAgreeWithTheRecordRoles) {
    for (const FormId form : GetImportableForms()) {
        const XlFormLayout* sheet = GetXlFormLayout(form);
        const layout::FormLayout* record = layout::GetFormLayout(form);
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(sheet->fieldCount, record->FieldCount()) << GetFormName(form);
        const layout::RecordRoles& roles = record->roles;
        auto readerOf = [sheet](int field) {
            for (const XlColumnSpec& def : sheet->columns) {
                if (def.field == field)
                    return static_cast<int>(def.reader);
            }
            return -1;
        };
        auto tinTypeOf = [sheet](int field) {
            for (const XlColumnSpec& def : sheet->columns) {
                if (def.field == field)
                    return def.tinTypeField;
            }
            return -2;
        };
        const std::string name = GetFormName(form);
        if (roles.voidMark != layout::kNoField) {
            EXPECT_EQ(readerOf(roles.voidMark), static_cast<int>(XlReader::CheckBox)) << name;
        }
        EXPECT_EQ(readerOf(roles.corrected), static_cast<int>(XlReader::CheckBox)) << name;
        EXPECT_EQ(readerOf(roles.payerName), static_cast<int>(XlReader::NameLines)) << name;
        EXPECT_EQ(readerOf(roles.recipientName), static_cast<int>(XlReader::NameLines)) << name;
        EXPECT_EQ(readerOf(roles.payerState), static_cast<int>(XlReader::State)) << name;
        EXPECT_EQ(readerOf(roles.recipientState), static_cast<int>(XlReader::State)) << name;
        EXPECT_EQ(readerOf(roles.payerZip), static_cast<int>(XlReader::Zip)) << name;
        EXPECT_EQ(readerOf(roles.recipientZip), static_cast<int>(XlReader::Zip)) << name;
        EXPECT_EQ(tinTypeOf(roles.payerTin), roles.payerTinType) << name;
        EXPECT_EQ(tinTypeOf(roles.recipientTin), roles.recipientTinType) << name;
        // every check box of the record is read as a check mark, where its sheet has it
        for (const layout::FieldControl& control : record->fields) {
            const int reader = readerOf(control.field);
            if (control.kind == layout::ControlKind::CheckBox && reader >= 0) {
                EXPECT_EQ(reader, static_cast<int>(XlReader::CheckBox))
                    << name << " field " << control.field;
            }
        }
    }
}

TEST(WorkbookImport, RowsOutOfOrderReadAsWhenInOrder) {
    auto row = [](int r, const char* name) {
        const std::string n = std::to_string(r);
        return "<row r=\"" + n + "\"><c r=\"K" + n + "\" t=\"inlineStr\"><is><t>" + name +
               "</t></is></c></row>";
    };
    const std::string header = row(1, "Name");
    const WorkbookImportResult ordered =
        ImportWorkbookRows(FormId::F1099NEC,
                           import_test::WriteRawRowsXlsx(QStringLiteral("rows-in-order.xlsx"),
                                                         header + row(2, "Ann") + row(4, "Bob")),
                           0);
    const WorkbookImportResult shuffled =
        ImportWorkbookRows(FormId::F1099NEC,
                           import_test::WriteRawRowsXlsx(QStringLiteral("rows-out-of-order.xlsx"),
                                                         header + row(4, "Bob") + row(2, "Ann")),
                           0);
    for (const WorkbookImportResult* result : {&ordered, &shuffled}) {
        ASSERT_EQ(result->status, ImportStatus::Imported);
        ASSERT_EQ(result->rows.size(), 2u);
        EXPECT_EQ(result->rows[0][10], "Ann");
        EXPECT_EQ(result->rows[1][10], "Bob");
        EXPECT_EQ(result->importErrors, "Row 3 is empty.\r\n");
        EXPECT_EQ(result->rowsRead, 3);
    }
}

namespace {

// Takes rows up to its room, as a record view up to its record limit. Told its room, the
// import hands it the rows on a thread of their own, as it does a record view.
class RoomSink final : public ImportRowSink {
public:
    explicit RoomSink(int room, bool tellsRoom = false) : m_room(room), m_tellsRoom(tellsRoom) {}
    bool Take(RecordRow&& row, int sheetRow) override {
        if (static_cast<int>(rows.size()) >= m_room)
            return false;
        rows.push_back(std::move(row));
        sheetRows.push_back(sheetRow);
        most = std::max(most, rows.size());
        return true;
    }
    int Room() const override {
        return m_tellsRoom ? m_room - static_cast<int>(rows.size()) : -1;
    }
    void Digest() override { digested = rows.size(); }
    void Rewind() override {
        rows.clear();
        sheetRows.clear();
        ++rewinds;
    }
    RecordTable rows;
    std::vector<int> sheetRows;
    std::size_t most = 0;     // the most rows held at once
    std::size_t digested = 0; // the rows held at the last Digest
    int rewinds = 0;

private:
    int m_room;
    bool m_tellsRoom;
};

} // namespace

// Rows past the sink's room are told empty or not and counted; they are never built, so they
// add no notes, while the empty rows among them are still told.
TEST(WorkbookImport, RowsPastTheSinksRoomAreCountedNotBuilt) {
    auto row = [](int r, const char* name, const char* box1 = nullptr) {
        const std::string n = std::to_string(r);
        std::string cells = "<c r=\"K" + n + "\" t=\"inlineStr\"><is><t>" + name + "</t></is></c>";
        if (box1)
            cells += "<c r=\"Q" + n + "\" t=\"e\"><v>" + box1 + "</v></c>";
        return "<row r=\"" + n + "\">" + cells + "</row>";
    };
    // Sheet rows 2 to 10: Ann, Bob (an error cell), empty, Cy, styled blanks only, Di (an
    // error cell), a number only, blanks around a non-breaking space, a number in a column the
    // form does not read (which is no row at all).
    const QString path = WriteRawRowsXlsx(
        QStringLiteral("past the room.xlsx"),
        row(2, "Ann") + row(3, "Bob", "#REF!") + row(5, "Cy") +
            R"(<row r="6"><c r="B6" s="1"/></row>)" + row(7, "Di", "#N/A") +
            R"(<row r="8"><c r="Q8"><v>5</v></c></row>)" +
            R"(<row r="9"><c r="C9" t="inlineStr"><is><t xml:space="preserve"> &#160; </t></is></c></row>)" +
            R"(<row r="10"><c r="AZ10"><v>7</v></c></row>)");
    const WorkbookImportResult whole = ImportWorkbookRows(FormId::F1099NEC, path, 0);
    ASSERT_TRUE(whole.Imported());
    ASSERT_EQ(whole.rows.size(), 5u);
    EXPECT_EQ(whole.recordCount, 5);
    EXPECT_EQ(whole.refusedCount, 0);
    EXPECT_EQ(whole.sheetRows, (std::vector<int>{2, 3, 5, 7, 8}));

    for (const bool tellsRoom : {false, true}) {
        SCOPED_TRACE(tellsRoom ? "room told" : "room not told");
        RoomSink sink(2, tellsRoom);
        const WorkbookImportResult result = ImportWorkbookRows(
            FormId::F1099NEC, path, 0, XlImportOptions(), nullptr, ImportProgressFn(), &sink);
        ASSERT_TRUE(result.Imported());
        EXPECT_TRUE(result.rows.empty()) << "the rows went into the sink";
        EXPECT_EQ(sink.rows, RecordTable(whole.rows.begin(), whole.rows.begin() + 2));
        EXPECT_EQ(result.recordCount, 2);
        EXPECT_EQ(result.sheetRows, (std::vector<int>{2, 3})) << "the rows the sink took";
        EXPECT_EQ(sink.sheetRows, (std::vector<int>{2, 3}));
        EXPECT_EQ(result.refusedCount, 3);
        EXPECT_EQ(result.rowsRead, whole.rowsRead);
        EXPECT_EQ(result.emptyRowCount, 3);
        EXPECT_EQ(result.importErrors, whole.importErrors);
        EXPECT_EQ(result.importErrors, "Row 4 is empty.\r\nRow 6 is empty.\r\nRow 9 is empty.\r\n");
        EXPECT_EQ(result.importNotes,
                  "Row 3: column Q (Box 1 nonemployee compensation) holds #REF!; left empty. "
                  "Error.\r\n");
        EXPECT_EQ(result.box1Total, 0.0) << "box 1 of row 8 is past the room";
        EXPECT_EQ(sink.rewinds, 0);
    }
}

// A merged range's value fills the rows it covers in its own first column, as the spreadsheet
// shows it; a cell of another column under it is empty, whatever the file keeps there (a street
// merged over the city column gives no city). The merged ranges follow the rows in the file, so a
// sheet read row by row is read again whole, with a sink as without. A range over the header row
// alone changes no record; one to the sheet's end fills only the rows that hold cells.
TEST(WorkbookImport, AMergedRangeFillsTheRowsOfItsFirstColumn) {
    auto row = [](int r, const std::string& cells) {
        return "<row r=\"" + std::to_string(r) + "\">" + cells + "</row>";
    };
    auto text = [](const std::string& ref, const std::string& value) {
        return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
    };
    const std::string rows =
        row(1, text("A1", "Void") + text("C1", "Payer")) +
        row(2, text("C2", "Merged Payer") + text("K2", "Ann") + text("L2", "9 MERGED STREET")) +
        row(3, "<c r=\"C3\" s=\"1\"/>" + text("K3", "Bob") + text("M3", "HIDDEN")) +
        row(4, text("K4", "Cy") + "<c r=\"Q4\"><v>12</v></c>") + row(5, text("K5", "Di"));
    const QString path =
        WriteRawRowsXlsx(QStringLiteral("merged.xlsx"), rows,
                         R"(<mergeCells count="4"><mergeCell ref="A1:C1"/><mergeCell ref="C2:C3"/>)"
                         R"(<mergeCell ref="L2:M3"/><mergeCell ref="Q4:Q1048576"/></mergeCells>)");
    const WorkbookImportResult whole = ImportWorkbookRows(FormId::F1099NEC, path, 0);
    ASSERT_TRUE(whole.Imported());
    ASSERT_EQ(whole.rows.size(), 4u);
    ExpectFields(whole.rows, {{0, 2, "Merged Payer"},
                              {1, 2, "Merged Payer"},
                              {2, 2, ""},
                              {0, layout::f1099nec::kRecipientStreet, "9 MERGED STREET"},
                              {1, layout::f1099nec::kRecipientStreet, "9 MERGED STREET"},
                              {0, layout::f1099nec::kRecipientCity, ""},
                              {1, layout::f1099nec::kRecipientCity, ""},
                              {2, 16, "12.00"},
                              {3, 16, "12.00"},
                              {0, 0, ""}});
    EXPECT_EQ(whole.importErrors, "");
    for (const bool tellsRoom : {false, true}) {
        RoomSink sink(100, tellsRoom);
        const WorkbookImportResult result = ImportWorkbookRows(
            FormId::F1099NEC, path, 0, XlImportOptions(), nullptr, ImportProgressFn(), &sink);
        ASSERT_TRUE(result.Imported());
        EXPECT_EQ(sink.rows, whole.rows) << (tellsRoom ? "room told" : "room not told");
    }
    // Only the header row merged: the sheet streams as before and reads alike.
    const QString headerOnly = WriteRawRowsXlsx(
        QStringLiteral("merged-header.xlsx"), rows,
        R"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>)");
    const WorkbookImportResult plain = ImportWorkbookRows(FormId::F1099NEC, headerOnly, 0);
    ASSERT_EQ(plain.rows.size(), 4u);
    ExpectFields(plain.rows, {{1, 2, ""}, {0, 2, "Merged Payer"}});
}

// Formulas as a script writes them, without their results: each is named and left empty, never
// read as 0, and a row holding only such a formula is no empty row; so is a number kept as the
// result of a formula that makes text. Results the workbook holds are read as ever.
TEST(WorkbookImport, AFormulaWhoseResultTheWorkbookLacksIsNamed) {
    const std::string lacks = "holds a formula whose result the workbook does not hold; left "
                              "empty: open the workbook in a spreadsheet and save it again.\r\n";
    const QString path = WriteRawRowsXlsx(
        QStringLiteral("formulas as scripts write them.xlsx"),
        R"(<row r="2"><c r="J2"><f>"412-34-"&amp;"5678"</f><v>0</v></c>)"
        R"(<c r="K2" t="inlineStr"><is><t>Ann</t></is></c>)"
        R"(<c r="O2"><f>TEXT(2110,"00000")</f><v></v></c><c r="P2"><f>"ACCT-"&amp;"3003"</f><v/></c>)"
        R"(<c r="Q2"><f>1000+234.5</f><v></v></c><c r="S2"><f>SUM(S3:T3)</f></c></row>)"
        R"(<row r="3"><c r="P3" t="str"><f>_xlfn.CONCAT("A","B")</f></c></row>)"
        R"(<row r="4"><c r="K4" t="inlineStr"><is><t>Bo</t></is></c>)"
        R"(<c r="J4" t="str"><f>"412-34-"&amp;"5678"</f><v>412-34-5678</v></c>)"
        R"(<c r="P4" t="str"><f>IF(K4="","",K4)</f><v></v></c>)"
        R"(<c r="Q4"><f>1000+234.5</f><v>1234.5</v></c><c r="S4"><f>LEN(K4)&gt;1</f><v>1</v></c>)"
        R"(</row>)");
    for (const bool sink : {false, true}) {
        RoomSink room(100);
        const WorkbookImportResult result =
            ImportWorkbookRows(FormId::F1099NEC, path, 0, XlImportOptions(), nullptr,
                               ImportProgressFn(), sink ? &room : nullptr);
        ASSERT_TRUE(result.Imported());
        const RecordTable& rows = sink ? room.rows : result.rows;
        ASSERT_EQ(rows.size(), 3u) << "a row holding only a formula is no empty row";
        using namespace layout::f1099nec;
        ExpectFields(rows, {{0, kRecipientTin, ""},
                            {0, kRecipientName, "Ann"},
                            {0, kRecipientZip, ""},
                            {0, kAccountNumber, ""},
                            {0, kBox1, ""},
                            {0, kBox3, ""},
                            {1, kAccountNumber, ""},
                            {2, kRecipientTin, "412-34-5678"},
                            {2, kAccountNumber, ""},
                            {2, kBox1, "1234.50"},
                            {2, kBox3, "1.00"}});
        EXPECT_EQ(result.importNotes,
                  "Row 2: column J (Recipient's TIN) " + lacks +
                      "Row 2: column O (Recipient's ZIP code) " + lacks +
                      "Row 2: column P (Account number) " + lacks +
                      "Row 2: column Q (Box 1 nonemployee compensation) " + lacks +
                      "Row 2: column S (Box 3 excess golden parachute payments) " + lacks +
                      "Row 3: column P (Account number) " + lacks);
        EXPECT_EQ(result.box1Total, 1234.5);
    }
}

// The sink gets what the table would hold, from .xls and .xlsx alike, as the rows stream in.
TEST(WorkbookImport, ASinkGetsTheRowsTheTableWouldHold) {
    for (const QString& extension : kExtensions) {
        const QString path = FixturePath(QStringLiteral("sink.") + extension);
        WriteFixture(path, {NecSheet()});
        const WorkbookImportResult whole = ImportWorkbookRows(FormId::F1099NEC, path, 0);
        ASSERT_TRUE(whole.Imported());
        for (const bool tellsRoom : {false, true}) {
            SCOPED_TRACE(extension.toStdString() + (tellsRoom ? ", room told" : ""));
            RoomSink sink(1000, tellsRoom);
            const WorkbookImportResult result = ImportWorkbookRows(
                FormId::F1099NEC, path, 0, XlImportOptions(), nullptr, ImportProgressFn(), &sink);
            ASSERT_TRUE(result.Imported());
            EXPECT_EQ(sink.rows, whole.rows);
            EXPECT_EQ(result.recordCount, static_cast<int>(whole.rows.size()));
            EXPECT_EQ(result.refusedCount, 0);
            EXPECT_EQ(result.ImportLines(), whole.ImportLines());
            EXPECT_EQ(result.emptyRowCount, whole.emptyRowCount);
            // the rows that came in are worked through before the import ends
            if (tellsRoom) {
                EXPECT_EQ(sink.digested, sink.rows.size());
            }
        }
    }
}

// What the sink took goes back when the import is cancelled part way, and when rows out of
// order make the sheet be read again whole.
TEST(WorkbookImport, TheSinkGivesBackWhatItTookWhenTheReadEndsOrStartsAgain) {
    const QString path = FixturePath(QStringLiteral("cancel into sink.xlsx"));
    FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
    for (int r = 1; r <= 600; ++r)
        sheet.cells.push_back(Text(r, "K", "Recipient " + std::to_string(r)));
    WriteFixture(path, {sheet});
    std::atomic<bool> cancel{false};
    RoomSink cancelled(1000);
    const WorkbookImportResult result = ImportWorkbookRows(
        FormId::F1099NEC, path, 0, XlImportOptions(), &cancel, [&](int, int) { cancel = true; },
        &cancelled);
    EXPECT_EQ(result.status, ImportStatus::Cancelled);
    EXPECT_GT(cancelled.most, 0u) << "rows went in before the cancel was seen";
    EXPECT_TRUE(cancelled.rows.empty());
    EXPECT_EQ(result.recordCount, 0);
    // taken on their own thread, the rows in hand when the cancel comes go back as well
    cancel = false;
    RoomSink told(1000, true);
    const WorkbookImportResult toldResult = ImportWorkbookRows(
        FormId::F1099NEC, path, 0, XlImportOptions(), &cancel, [&](int, int) { cancel = true; },
        &told);
    EXPECT_EQ(toldResult.status, ImportStatus::Cancelled);
    EXPECT_TRUE(told.rows.empty());
    EXPECT_EQ(told.rewinds, 1);
    EXPECT_EQ(toldResult.recordCount, 0);

    auto row = [](int r, const char* name) {
        const std::string n = std::to_string(r);
        return "<row r=\"" + n + "\"><c r=\"K" + n + "\" t=\"inlineStr\"><is><t>" + name +
               "</t></is></c></row>";
    };
    RoomSink reread(1000);
    const WorkbookImportResult shuffled = ImportWorkbookRows(
        FormId::F1099NEC,
        WriteRawRowsXlsx(QStringLiteral("sink out of order.xlsx"),
                         row(2, "Ann") + row(4, "Bob") + row(5, "Di") + row(3, "Cy")),
        0, XlImportOptions(), nullptr, ImportProgressFn(), &reread);
    ASSERT_TRUE(shuffled.Imported());
    EXPECT_EQ(reread.rewinds, 1);
    ASSERT_EQ(reread.rows.size(), 4u);
    EXPECT_EQ(reread.rows[0][10], "Ann");
    EXPECT_EQ(reread.rows[1][10], "Cy");
    EXPECT_EQ(reread.rows[3][10], "Di");
    EXPECT_EQ(shuffled.recordCount, 4);

    RoomSink toldReread(3, true);
    const WorkbookImportResult toldShuffled = ImportWorkbookRows(
        FormId::F1099NEC,
        WriteRawRowsXlsx(QStringLiteral("told sink out of order.xlsx"),
                         row(2, "Ann") + row(4, "Bob") + row(5, "Di") + row(3, "Cy")),
        0, XlImportOptions(), nullptr, ImportProgressFn(), &toldReread);
    ASSERT_TRUE(toldShuffled.Imported());
    EXPECT_EQ(toldReread.rewinds, 1);
    ASSERT_EQ(toldReread.rows.size(), 3u);
    EXPECT_EQ(toldReread.rows[1][10], "Cy");
    EXPECT_EQ(toldReread.digested, 3u);
    EXPECT_EQ(toldShuffled.recordCount, 3);
    EXPECT_EQ(toldShuffled.refusedCount, 1);
}
