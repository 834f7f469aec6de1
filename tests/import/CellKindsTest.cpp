// A workbook that LibreOffice Calc saved as .xlsx and as .xls (tests/fixtures/import, made by
// make.sh there), one sheet per form, each row a record with one cell of a kind a spreadsheet
// makes of an ordinary entry: each arrives as the filer meant it, or the import results name it
// by the row and column the spreadsheet shows.
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "import/WorkbookImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace {

QString Fixture(const char* extension) {
    return QStringLiteral(PW_IMPORT_FIXTURES "/cell-kinds.") + QLatin1String(extension);
}

// Fields of a record as expected; the fields not named hold what the sheet's base record does.
using Fields = std::map<int, std::string>;

struct Expected {
    int sheetRow; // as the spreadsheet numbers it
    Fields fields;
    // read as meant by the amount and blank readers of the values (FilerValues): "0,500" is no
    // amount, a non-breaking space is a blank
    bool byValueReaders = false;
};

struct SheetCase {
    FormId form;
    int sheet;
    Fields base; // every record's fields unless a row says otherwise
    std::vector<Expected> rows;
    std::string notes;
    std::string errors;
};

std::vector<SheetCase> Cases() {
    namespace nec = layout::f1099nec;
    namespace div = layout::f1099div;
    namespace b = layout::f1099b;
    namespace n21 = layout::f3921;
    namespace r = layout::f1099r;
    namespace m = layout::f1098;
    namespace w = layout::w2g;
    const std::string massachusetts = std::to_string(GetStateIndex("MA"));
    const Fields block = {
        {nec::kPayerName, "Harbor Payroll Inc"}, {nec::kPayerZip, "02110"},
        {nec::kPayerTin, "04-1234567"},          {nec::kRecipientTin, "412-34-5678"},
        {nec::kRecipientName, "Ann Lee"},        {nec::kRecipientCity, "Salem"},
        {nec::kPayerState, massachusetts},
    };
    auto with = [](Fields fields, Fields more) {
        for (auto& [field, text] : more)
            fields[field] = text;
        return fields;
    };
    const std::string rNec = " (Box 2 direct sales of $5,000 or more) ";
    const std::string qNec = "column Q (Box 1 nonemployee compensation) ";
    const std::string oNec = "column O (Recipient's ZIP code) ";
    const std::string dateNotTaken =
        "holds the date 01/05/2025, which this column does not take; left empty.\r\n";
    const std::string cent = "holds 1.005, a fraction of a cent; rounded to 1.01.\r\n";
    const std::string tooLarge = "holds 100000000000000000000, which does not fit the electronic "
                                 "file's 12 positions; stored as typed.\r\n";
    return {
        {FormId::F1099NEC,
         0,
         with(block, {{nec::kBox1, "1500.00"},
                      {nec::kBox2, ""},
                      {nec::kBox3, ""},
                      {nec::kBox4, ""},
                      {nec::kRecipientZip, "01970"},
                      {nec::kRecipientState, massachusetts}}),
         {
             {2, {{nec::kBox2, "1"}}},                     // TRUE checks the box
             {3, {{nec::kBox2, "0"}}},                     // "maybe" does not
             {4, {{nec::kRecipientZip, "021081001"}}},     // the ZIP+4 regains its zero
             {5, {{nec::kBox1, "1.234,50"}}},              // kept as typed, and named
             {6, {{nec::kBox1, "12,50"}}},
             // letters the document lacks become their nearest; the ó it holds stays
             {7, {{nec::kRecipientName, "Lukasz Z\xF3lc"}}},
             {8, {{nec::kRecipientName, "Nguyen Van An"}}},
             {9, {{nec::kPayerName, "Merged Payer LLC"}}}, // the merged name fills both rows
             {10, {{nec::kPayerName, "Merged Payer LLC"}}},
             {11, {{nec::kBox1, "1.01"}}},                 // 1.005, as Calc shows it
             {12, {}},                                     // TRUE in box 3 is named
             {13, {{nec::kRecipientName, "Test Person"}}},
             {14, {{nec::kRecipientName, "John Q Smith\r\nDBA Smith Lawn Care"}}},
             {15, {}}, // #DIV/0! in box 4
             {17, {}},
             {18, {{nec::kBox1, ""}}},                      // a date is no amount
             {19, {{nec::kRecipientZip, ""}}},              // nor a ZIP
             {20, {{nec::kAccountNumber, "01/05/2025"}}},  // a text shows it as a date
             {21, {{nec::kAccountNumber, "12.75"}}},       // as it shows a fraction
             {22, {{nec::kBox1, "100000000000000000000.00"}}}, // kept, and named
             {23, {{nec::kRecipientZip, "021081001"}}},     // the zero typed text lacked
             {24, {{nec::kBox1, "0,500"}}, true},
             {25, {{nec::kBox1, "0,537"}}, true},
             {26, {{nec::kBox2, "1"}}, true},
             {27, {{nec::kRecipientTin, "123456789"}}, true},
             {28, {{nec::kBox1, "1.01"}}}, // 1.0049999999999997, shown 1.005
         },
         "Row 3: column R" + rNec +
             "holds \"maybe\", which is not a check mark; the box is left unchecked.\r\n"
             "Row 5: column Q (Box 1 nonemployee compensation) holds \"1.234,50\", which is not "
             "an amount; stored as typed.\r\n"
             "Row 6: column Q (Box 1 nonemployee compensation) holds \"12,50\", which is not an "
             "amount; stored as typed.\r\n"
             "Row 7: column K (Recipient's name) holds letters the document cannot hold; read "
             "as \"Lukasz Z\xF3lc\".\r\n"
             "Row 8: column K (Recipient's name) holds letters the document cannot hold; read "
             "as \"Nguyen Van An\".\r\n"
             "Row 11: " + qNec + cent +
             "Row 12: column S (Box 3 excess golden parachute payments) holds TRUE, which this "
             "column does not take; left empty.\r\n"
             "Row 15: column T (Box 4 federal income tax withheld) holds #DIV/0!; left empty. "
             "Error.\r\n"
             "Row 18: " + qNec + dateNotTaken +
             "Row 19: " + oNec + dateNotTaken +
             "Row 22: " + qNec + tooLarge +
             "Row 23: " + oNec +
             "holds \"21081001\", a ZIP code without its leading zeros; read as "
             "\"021081001\".\r\n"
             "Row 24: " + qNec + "holds \"0,500\", which is not an amount; stored as typed.\r\n"
             "Row 25: " + qNec + "holds \"0,537\", which is not an amount; stored as typed.\r\n"
             "Row 28: " + qNec + cent,
         "Row 16 is empty.\r\n"},
        {FormId::F1099DIV,
         1,
         with(block, {{nec::kPayerName, "Harbor Funds"},
                      {div::kBox1a, "250.00"},
                      {div::kBox1b, ""},
                      {div::kSecondTinNotice, ""},
                      {div::kBox11, ""},
                      {div::kRecipientZip, "01970"}}),
         {
             {2, {{div::kSecondTinNotice, "1"}, {div::kBox11, "1"}}}, // TRUE and "Y"
             {3, {{div::kSecondTinNotice, "1"}, {div::kBox11, "1"}}}, // "x " and "TRUE"
             {4, {{div::kSecondTinNotice, "0"}, {div::kBox11, "0"}}}, // 0 and FALSE
             {5, {{div::kRecipientZip, "021081001"}, {div::kBox1a, "1.234,50"}}},
             {6, {{nec::kRecipientName, "Lukasz Z\xF3lc"}, {div::kBox1a, "1.01"}}},
             {7, {}},
         },
         "Row 5: column R (Box 1a total ordinary dividends) holds \"1.234,50\", which is not an "
         "amount; stored as typed.\r\n"
         "Row 6: column K (Recipient's name) holds letters the document cannot hold; read as "
         "\"Lukasz Z\xF3lc\".\r\n"
         "Row 6: column R (Box 1a total ordinary dividends) " + cent +
         "Row 7: column S (Box 1b qualified dividends) holds TRUE, which this column does not "
         "take; left empty.\r\n",
         ""},
        {FormId::F1099B,
         2,
         with(block, {{nec::kPayerName, "Harbor Brokerage"},
                      {b::kBox1a, "100 sh XYZ"},
                      {b::kBox1b, ""},
                      {b::kBox1c, "20250310"},
                      {b::kBox1d, "2500.00"},
                      {b::kBox2ShortTerm, ""},
                      {b::kBox6GrossProceeds, ""},
                      {b::kRecipientZip, "01970"}}),
         {
             // eight digits in a General cell are the date they spell
             {2, {{b::kBox1b, "20250105"}, {b::kBox2ShortTerm, "1"}, {b::kBox6GrossProceeds, "1"}}},
             {3, {{b::kBox1c, "13/01/2023"}}},
             {4, {{nec::kRecipientName, "Nguyen Van An"}, {b::kRecipientZip, "021081001"}}},
             {5, {{b::kBox2ShortTerm, "0"}}},
             {6, {{b::kBox1d, "1.01"}}},
         },
         "Row 3: column U (Box 1b date acquired) holds 12345678, which is not a date; left "
         "empty.\r\n"
         "Row 3: column V (Box 1c date sold) holds \"13/01/2023\", which is not a date; stored "
         "as typed.\r\n"
         "Row 4: column K (Recipient's name) holds letters the document cannot hold; read as "
         "\"Nguyen Van An\".\r\n"
         "Row 5: column AA (Box 2 short-term) holds \"maybe\", which is not a check mark; the box "
         "is left unchecked.\r\n"
         "Row 6: column W (Box 1d proceeds) " + cent,
         ""},
        {FormId::F3921,
         3,
         {{n21::kRecipientName, "Ann Lee"}, {n21::kRecipientZip, "01970"}, {n21::kAccountNumber, ""}},
         {
             {2, {{n21::kBox5, "100.5"}}}, // shares kept as typed; the file rounds them
             {3, {{n21::kAccountNumber, "1001.6"}}},
             {4, {{n21::kBox5, "0.3"}}}, // =0.1+0.2, 0.30000000000000004 at 17 digits
         },
         "",
         ""},
        {FormId::F1099R,
         4,
         {{r::kPayerName, "Harbor Pension Plan"},
          {r::kAccountNumber, ""},
          {r::kBox1, "1500.00"},
          {r::kBox2a, "1500.00"},
          {r::kBox7, "7"},
          {r::kBox8, ""},
          {r::kBox8Percent, ""},
          {r::kBox9a, ""}},
         {
             {2, {{r::kBox9a, "50"}}}, // 50%
             {3, {{r::kBox8, "200.00"}, {r::kBox8Percent, "50"}}},
             {4, {{r::kBox9a, "13"}}}, // 12.5%
             {5, {{r::kBox8, "200.00"}, {r::kBox8Percent, "13"}}}, // 12.9
             {6, {{r::kAccountNumber, "12.75"}}},
             {7, {{r::kBox1, ""}}},
             {8, {{r::kBox1, "100000000000000000000.00"}}},
         },
         "Row 4: column AC (Box 9a your percentage) holds 12.5%, which is not a whole "
         "percentage; rounded to 13.\r\n"
         "Row 5: column AB (Box 8 other, percentage) holds 12.9, which is not a whole "
         "percentage; rounded to 13.\r\n"
         "Row 7: column Q (Box 1 gross distribution) " + dateNotTaken +
         "Row 8: column Q (Box 1 gross distribution) " + tooLarge,
         ""},
        {FormId::F1098,
         5,
         {{m::kPayerName, "Harbor Bank"},
          {m::kPayerPhone, "6175550100"},
          {m::kAccountNumber, ""},
          {m::kBox1, "1200.00"},
          {m::kBox3, "20200601"},
          {m::kBox8, ""}},
         {
             {2, {{m::kBox8, "01/05/2024"}}}, // a date as the property, as Calc shows it
             {3, {{m::kAccountNumber, "1001.6"}}},
             {4, {{m::kPayerPhone, "12.75"}}},
             {5, {{m::kBox1, ""}}},
         },
         "Row 5: column Q (Box 1 mortgage interest) " + dateNotTaken,
         ""},
        {FormId::W2G,
         6,
         {{w::kPayerName, "Harbor Casino"},
          {w::kBox1, "1000.00"},
          {w::kBox2Month, "03"},
          {w::kBox2Day, "10"},
          {w::kBox2Year, "2025"},
          {w::kBox3, "0"}, // type 1, the editor's first choice
          {w::kRecipientTin, "412-34-5678"}},
         {
             // 1.5 is no type of wager, nor is a date: kept as typed, as in every code box
             {2, {{w::kBox3, "1.5"}}},
             {3, {{w::kBox3, "01/05/2025"}}},
             {4, {{w::kBox1, ""}}},
             {5, {{w::kBox1, "100000000000000000000.00"}}},
         },
         "Row 2: column P (Box 3 type of wager) holds 1.5, which is not one of the codes 1, 2, "
         "3, 4, 5, 6, 7, 8 or 9; stored as typed.\r\n"
         "Row 3: column P (Box 3 type of wager) holds the date 01/05/2025, which is not one of "
         "the codes 1, 2, 3, 4, 5, 6, 7, 8 or 9; stored as typed.\r\n"
         "Row 4: column N (Box 1 reportable winnings) " + dateNotTaken +
         "Row 5: column N (Box 1 reportable winnings) " + tooLarge,
         ""},
    };
}

// The lines of the import results but those about the sheet rows given ("Row %i: …"): the
// notes of every other row, the header and empty rows too, and those about no row.
std::string LinesNotAbout(const std::string& lines, const std::set<int>& rows) {
    std::string kept;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        int row = 0;
        if (!(std::sscanf(line.c_str(), "Row %d:", &row) == 1 && rows.count(row)))
            kept += line + "\n";
    }
    return kept;
}

// The rows read by the value readers, or all the others: each arrives as the case says, and
// the import results say of them what the case says.
void ExpectRows(bool byValueReaders) {
    for (const char* extension : {"xlsx", "xls"}) {
        for (const SheetCase& c : Cases()) {
            SCOPED_TRACE(std::string(extension) + " " + GetFormName(c.form));
            const WorkbookImportResult result = ImportWorkbookRows(c.form, Fixture(extension), c.sheet);
            ASSERT_EQ(result.status, ImportStatus::Imported);
            ASSERT_EQ(result.rows.size(), c.rows.size());
            // The rows the other test reads: each row's notes are compared by one of the two.
            std::set<int> others;
            for (std::size_t r = 0; r < c.rows.size(); ++r) {
                if (c.rows[r].byValueReaders != byValueReaders) {
                    others.insert(c.rows[r].sheetRow);
                    continue;
                }
                Fields expected = c.base;
                for (const auto& [field, text] : c.rows[r].fields)
                    expected[field] = text;
                for (const auto& [field, text] : expected)
                    EXPECT_EQ(result.rows[r][static_cast<std::size_t>(field)], text)
                        << "sheet row " << c.rows[r].sheetRow << " field " << field;
            }
            EXPECT_EQ(LinesNotAbout(result.importNotes, others), LinesNotAbout(c.notes, others));
            if (!byValueReaders) {
                EXPECT_EQ(result.importErrors, c.errors);
            }
        }
    }
}

} // namespace

TEST(CellKinds, EveryRowArrivesAsMeantOrIsNamed) {
    ExpectRows(false);
}

// "0,500" is no amount (not 500.00), and a non-breaking space round a check mark or before a
// TIN is a blank like any other.
TEST(CellKinds, CommasAndNonBreakingSpacesAsTheValueReadersReadThem) {
    ExpectRows(true);
}

// Both formats of the book give the same records and the same words.
TEST(CellKinds, XlsAndXlsxImportAlike) {
    for (const SheetCase& c : Cases()) {
        const WorkbookImportResult x = ImportWorkbookRows(c.form, Fixture("xlsx"), c.sheet);
        const WorkbookImportResult b = ImportWorkbookRows(c.form, Fixture("xls"), c.sheet);
        EXPECT_EQ(b.rows, x.rows) << GetFormName(c.form);
        EXPECT_EQ(b.ImportLines(), x.ImportLines()) << GetFormName(c.form);
    }
}
