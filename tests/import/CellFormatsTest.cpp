// A workbook whose number cells carry formats of their own, as LibreOffice Calc saved it as
// .xlsx and as .xls (tests/fixtures/import/cell-formats.*, made by make_cell_formats.py): a
// number in a column that takes text arrives as the sheet shows it; a percent cell where no
// percentage goes, an amount rounded to the decimals its column keeps and a cell a whole-number
// column cannot hold are named by row and column; the electronic file carries the texts shown.
#include "../fire/FireTestSupport.h"
#include "../pdf/PdfTestSupport.h"

#include "document/FormTables.h"
#include "fire/FireForms.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/TableRecords.h"
#include "import/WorkbookImport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using fire_test::FieldsAre;
using fire_test::Left;

QString Fixture(const char* extension) {
    return QStringLiteral(PW_IMPORT_FIXTURES "/cell-formats.") + QLatin1String(extension);
}

using Fields = std::map<int, std::string>;

struct SheetCase {
    FormId form;
    int sheet;
    Fields base;                // every record's fields unless its row says otherwise
    std::map<int, Fields> rows; // by the row the spreadsheet shows; rows not named: base
    int records;
    std::string notes;
    XlImportOptions options{};
};

std::string Percent(const std::string& column, const std::string& shown) {
    return column + "holds " + shown + ", which this column does not take; left empty.\r\n";
}

std::string Cent(const std::string& column, const std::string& held, const std::string& stored) {
    return column + "holds " + held + ", a fraction of a cent; rounded to " + stored + ".\r\n";
}

std::vector<SheetCase> Cases() {
    namespace nec = layout::f1099nec;
    namespace r = layout::f1099r;
    namespace k = layout::f1099k;
    namespace m = layout::f1098;
    namespace n21 = layout::f3921;
    const std::string necQ = "column Q (Box 1 nonemployee compensation) ";
    const std::string kZ = "column Z (Box 3 number of payment transactions) ";
    const std::string kW = "column W (Box 1a gross amount) ";
    const std::string mY = "column Y (Box 9 number of properties) ";
    const std::string box3 = "column R (Box 3 exercise price per share) ";
    XlImportOptions fourDecimals;
    fourDecimals.box3Decimals = 4;
    fourDecimals.box4Decimals = 4;
    const Fields shares = {{n21::kAccountNumber, ""},
                           {n21::kBox3, "10.00"},
                           {n21::kBox4, "25.00"},
                           {n21::kBox5, "100"}};
    return {
        {FormId::F1099NEC,
         0,
         {{nec::kAccountNumber, ""},
          {nec::kRecipientZip, "19087"},
          {nec::kPayerPhone, "6175550100"},
          {nec::kBox6Line1, ""},
          {nec::kBox1, "1500.00"},
          {nec::kRecipientTin, "412-34-5678"},
          {nec::kRecipientTinType, "1"}},
         {{2, {{nec::kAccountNumber, "000123"}}},
          {3, {{nec::kAccountNumber, "12.50"}}},
          {4, {{nec::kRecipientZip, "19087-2211"}}},
          {5, {{nec::kAccountNumber, "2025-01-05"}}},
          {6, {{nec::kAccountNumber, "01/05/25"}}},
          {7, {{nec::kPayerPhone, "(617) 555-0100"}, {nec::kBox6Line1, "00012345"}}},
          {8, {{nec::kAccountNumber, "ID 42"}}},
          {9, {{nec::kAccountNumber, "1.5"}}},
          {10, {{nec::kAccountNumber, "1,234,567"}}},
          {11, {{nec::kBox1, ""}}},
          {12, {{nec::kBox1, "0.01"}}},
          {13, {{nec::kBox1, "1234.57"}}},
          {14, {{nec::kBox1, "0.01"}}},
          {15, {{nec::kRecipientTin, "012-34-5678"}}},
          {16, {{nec::kAccountNumber, "123"}}}},
         15,
         "Row 9: column P (Account number) holds a number in the format \"# ?/?\", which the "
         "import cannot show as the sheet does; stored as \"1.5\".\r\n"
         "Row 11: " +
             Percent(necQ, "50%") + "Row 12: " + Cent(necQ, "0.005", "0.01") + "Row 13: " +
             Cent(necQ, "1234.565", "1234.57") + "Row 14: " + Cent(necQ, "\"0.005\"", "0.01")},
        {FormId::F1099R,
         1,
         {{r::kAccountNumber, ""},
          {r::kBox1, "1500.00"},
          {r::kBox8, ""},
          {r::kBox9a, ""},
          {r::kBox15Line1, ""}},
         {{3, {{r::kBox9a, "50"}}},
          {4, {{r::kAccountNumber, "0007"}}},
          {5, {{r::kBox1, "100.01"}}},
          {6, {{r::kBox15Line1, "000-123-456"}}}},
         5,
         "Row 2: " + Percent("column AA (Box 8 other, amount) ", "10%") +
             "Row 5: " + Cent("column Q (Box 1 gross distribution) ", "100.005", "100.01")},
        {FormId::F1099K,
         2,
         {{k::kAccountNumber, ""}, {k::kBox1a, "5000.00"}, {k::kBox2, "0000"}, {k::kBox3, ""}},
         {{5, {{k::kBox3, "3"}}},
          {6, {{k::kBox3, "120"}}},
          {7, {{k::kAccountNumber, "000123"}}},
          {8, {{k::kBox1a, "0.01"}}},
          {9, {{k::kBox2, "0742"}}},
          {10, {{k::kBox1a, ""}}},
          {11, {{k::kBox3, "12345678901234"}}}},
         10,
         "Row 2: " + Percent(kZ, "100%") + "Row 3: " + Percent(kZ, "200%") +
             "Row 4: " + Percent(kZ, "50%") + "Row 5: " + kZ +
             "holds 2.5, which is not a whole number; rounded to 3.\r\n"
             "Row 8: " +
             Cent(kW, "0.005", "0.01") + "Row 10: " + Percent(kW, "50%") + "Row 11: " + kZ +
             "holds 12345678901234, which does not fit the electronic file's 13 positions; "
             "stored as typed.\r\n"},
        {FormId::F1098,
         3,
         {{m::kAccountNumber, ""}, {m::kBox1, "1200.00"}, {m::kBox8, ""}, {m::kBox9, ""}},
         {{3, {{m::kBox9, "3"}}},
          {4, {{m::kBox9, "3"}}},
          {6, {{m::kAccountNumber, "000123"}}},
          {7, {{m::kBox1, "1200.01"}}},
          {8, {{m::kBox8, "Lot 12"}}},
          {9, {{m::kBox9, "12345"}}}},
         8,
         "Row 2: " + mY +
             "holds the date 01/05/2025, which this column does not take; left empty.\r\n"
             "Row 3: " +
             mY +
             "holds 2.5, which is not a whole number; rounded to 3.\r\n"
             "Row 5: " +
             Percent(mY, "50%") +
             "Row 7: " + Cent("column Q (Box 1 mortgage interest) ", "1200.005", "1200.01") +
             "Row 9: " + mY +
             "holds 12345, which does not fit the electronic file's 4 positions; stored as "
             "typed.\r\n"},
        {FormId::F3921,
         4,
         shares,
         {{2, {{n21::kBox3, "1.23"}}},
          {3, {{n21::kBox4, "25.12"}}},
          {4, {{n21::kAccountNumber, "001001"}}},
          {5, {{n21::kBox5, ""}}},
          {6, {{n21::kBox3, ""}}}},
         5,
         "Row 2: " + Cent(box3, "1.2345", "1.23") + "Row 3: " +
             Cent("column S (Box 4 FMV per share on exercise date) ", "25.12345", "25.12") +
             "Row 5: " + Percent("column T (Box 5 number of shares transferred) ", "50%") +
             "Row 6: " + Percent(box3, "50%")},
        // the four decimals the import dialog offers keep the price; a fifth is rounded
        {FormId::F3921,
         4,
         {{n21::kBox3, "10.0000"}, {n21::kBox4, "25.0000"}},
         {{2, {{n21::kBox3, "1.2345"}}}, {3, {{n21::kBox4, "25.1235"}}}, {6, {{n21::kBox3, ""}}}},
         5,
         "Row 3: column S (Box 4 FMV per share on exercise date) holds 25.12345, more than 4 "
         "decimals; rounded to 25.1235.\r\n"
         "Row 5: " +
             Percent("column T (Box 5 number of shares transferred) ", "50%") +
             "Row 6: " + Percent(box3, "50%"),
         fourDecimals},
    };
}

WorkbookImportResult Import(const SheetCase& c, const char* extension) {
    return ImportWorkbookRows(c.form, Fixture(extension), c.sheet, c.options);
}

} // namespace

TEST(CellFormats, EachCellAsTheSheetShowsItOrNamed) {
    for (const char* extension : {"xlsx", "xls"}) {
        for (const SheetCase& c : Cases()) {
            SCOPED_TRACE(std::string(extension) + " " + GetFormName(c.form));
            const WorkbookImportResult result = Import(c, extension);
            ASSERT_EQ(result.status, ImportStatus::Imported);
            ASSERT_EQ(result.rows.size(), static_cast<std::size_t>(c.records));
            for (int r = 0; r < c.records; ++r) {
                Fields expected = c.base;
                if (const auto row = c.rows.find(r + 2); row != c.rows.end())
                    for (const auto& [field, text] : row->second)
                        expected[field] = text;
                for (const auto& [field, text] : expected)
                    EXPECT_EQ(
                        result.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(field)],
                        text)
                        << "sheet row " << r + 2 << " field " << field;
            }
            EXPECT_EQ(result.importNotes, c.notes);
            EXPECT_EQ(result.importErrors, "");
        }
    }
}

namespace {

// The B records of the file of `rows`; `errors`, where given, gets what the review counts as
// errors of it, each with the record's place.
std::vector<std::string> BRecords(FormId form, const RecordTable& rows,
                                  std::vector<std::string>* errors = nullptr) {
    const QString name =
        QStringLiteral("cell-formats-%1.txt").arg(QLatin1String(GetFormName(form)));
    const FireWriteResult result =
        WriteFireFile(*FindFireForm(form), fire_test::StandardOptions(name),
                      TableRecords(rows, g_formFieldCount[form]));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    if (errors)
        for (const FireIssue& issue : result.issues)
            if (!issue.warning)
                errors->push_back("record " + std::to_string(issue.sequence) + ": " +
                                  issue.problem);
    fire_test::KeepArtifact(name, result.path);
    std::vector<std::string> b;
    for (const std::string& record : fire_test::ReadRecords(result.path))
        if (!record.empty() && record[0] == 'B')
            b.push_back(record);
    EXPECT_EQ(b.size(), rows.size()) << GetFormName(form);
    return b;
}

RecordTable Imported(FormId form, int sheet) {
    const WorkbookImportResult result = ImportWorkbookRows(form, Fixture("xlsx"), sheet);
    EXPECT_EQ(result.status, ImportStatus::Imported);
    return result.rows;
}

} // namespace

// The texts shown reach the electronic file as they stand: the account number with its zeros,
// the ZIP+4 and the SSN a number cell held in their formats, box 1 without the 50% and with the
// cent rounded to.
TEST(CellFormats, Form1099NecFileCarriesTheTextsShown) {
    const RecordTable rows = Imported(FormId::F1099NEC, 0);
    ASSERT_EQ(rows.size(), 15u);
    const std::vector<std::string> b = BRecords(FormId::F1099NEC, rows);
    ASSERT_EQ(b.size(), 15u);
    EXPECT_TRUE(FieldsAre(b[0], {{21, 40, Left("000123", 20)}}));
    EXPECT_TRUE(FieldsAre(b[1], {{21, 40, Left("12.50", 20)}}));
    EXPECT_TRUE(FieldsAre(b[2], {{490, 498, "190872211"}}));
    EXPECT_TRUE(FieldsAre(b[3], {{21, 40, Left("2025-01-05", 20)}}));
    EXPECT_TRUE(FieldsAre(b[6], {{21, 40, Left("ID 42", 20)}}));
    EXPECT_TRUE(FieldsAre(b[9], {{55, 66, fire_test::Zeros(12)}}));
    EXPECT_TRUE(FieldsAre(b[10], {{55, 66, "000000000001"}}));
    EXPECT_TRUE(FieldsAre(b[11], {{55, 66, "000000123457"}}));
    EXPECT_TRUE(FieldsAre(b[13], {{11, 11, "2"}, {12, 20, "012345678"}}));
}

// Copy B prints the ZIP+4 as the sheet shows it.
TEST(CellFormats, Form1099NecCopyBShowsTheZipPlusFour) {
    RecordTable rows = Imported(FormId::F1099NEC, 0);
    ASSERT_EQ(rows.size(), 15u);
    rows = RecordTable{rows[2]};
    pdf_test::CopyBPages copy;
    ASSERT_NO_FATAL_FAILURE(pdf_test::PrintCopyB(FormId::F1099NEC, rows,
                                                 QStringLiteral("cell-formats"),
                                                 QStringLiteral("1099-NEC-cell-formats"), &copy));
    EXPECT_NE(pdf_test::PageText(copy.pdf, 0).find("19087-2211"), std::string::npos);
}

// Box 9's number of properties: a date and 50% are filed as none, 2.5 as the 3 it was rounded
// to and named; box 3's transactions of 100% are filed as none, not as 1. A count of more digits
// than its positions hold, named by the import and kept as typed, is filed as zeros, and the
// review names it as an error of its record.
TEST(CellFormats, WholeNumbersFiled) {
    std::vector<std::string> errors;
    const std::vector<std::string> mortgage =
        BRecords(FormId::F1098, Imported(FormId::F1098, 3), &errors);
    ASSERT_EQ(mortgage.size(), 8u);
    EXPECT_TRUE(FieldsAre(mortgage[0], {{670, 673, "0000"}}));
    EXPECT_TRUE(FieldsAre(mortgage[1], {{670, 673, "0003"}}));
    EXPECT_TRUE(FieldsAre(mortgage[3], {{670, 673, "0000"}}));
    EXPECT_TRUE(FieldsAre(mortgage[4], {{21, 40, Left("000123", 20)}}));
    EXPECT_TRUE(FieldsAre(mortgage[7], {{670, 673, "0000"}}));
    EXPECT_EQ(errors, std::vector<std::string>{"record 10: number of mortgaged properties does "
                                               "not fit in 4 digits; the file files it as zeros"});
    const std::vector<std::string> payments = BRecords(FormId::F1099K, Imported(FormId::F1099K, 2));
    ASSERT_EQ(payments.size(), 10u);
    EXPECT_TRUE(FieldsAre(payments[0], {{549, 561, fire_test::Zeros(13)}}));
    EXPECT_TRUE(FieldsAre(payments[4], {{549, 561, "0000000000120"}}));
    EXPECT_TRUE(FieldsAre(payments[5], {{21, 40, Left("000123", 20)}}));
    EXPECT_TRUE(FieldsAre(payments[9], {{549, 561, fire_test::Zeros(13)}}));
}
