// One row of every importable form, written as .xls and as .xlsx, and the exact texts of the
// record it imports to. The expected texts are written out by hand from the forms' sheet
// layouts, so a wrong column, field or reader in a layout table shows here.
#include "ImportFixtures.h"

#include "document/FormTables.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

using namespace import_test;

namespace {

// The fields of the fifteen block columns A to O and of the two TIN types.
struct Block {
    int fields[15];
    int filerTinType;
    int recipientTinType;
};

struct FormCase {
    FormId form;
    int fieldCount;
    std::vector<FixtureCell> cells;      // of sheet row 1
    std::map<int, std::string> expected; // every other field holds the empty text
    // Forms with the common block A to O get a second row in its other spelling.
    bool hasBlock = false;
    Block block{};
    int variant = 0;
    bool plainNames = false;
    std::set<int> unchecked{}; // fields whose text this case does not state
};

FixtureCell T(const char* column, std::string text) {
    return Text(1, column, std::move(text));
}
FixtureCell N(const char* column, double value) {
    return Number(1, column, value);
}
FixtureCell D(const char* column, double serial) {
    return Date(1, column, serial);
}

constexpr double kJan5th2024 = 45296; // date serial of 5 January 2024

// Indexes of the state list: CALIFORNIA is entry 6, ARIZONA entry 4.
const char* const kCalifornia = "5";
const char* const kArizona = "3";

Block Standard(int recipientState, int recipientZip, int filerTinType, int recipientTinType) {
    return {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, recipientState, recipientZip},
            filerTinType,
            recipientTinType};
}

// The void, corrected, filer, TIN and recipient columns of a row in one of two spellings, so
// that numbers and texts both reach every kind of block column. Forms whose names and
// addresses are read as typed get plain names.
void AddBlock(FormCase& c, const Block& block, int variant, bool plainNames = false) {
    c.hasBlock = true;
    c.block = block;
    c.variant = variant;
    c.plainNames = plainNames;
    const char* letters[15] = {"A", "B", "C", "D", "E", "F", "G", "H",
                               "I", "J", "K", "L", "M", "N", "O"};
    auto put = [&](int i, FixtureCell cell, std::string expected) {
        cell.col = XlColumnIndex(letters[i]);
        c.cells.push_back(std::move(cell));
        c.expected[block.fields[i]] = std::move(expected);
    };
    if (variant == 0) {
        put(0, T("A", "no"), "0");
        put(1, T("B", "Yes"), "1");
        put(5, T("F", " california "), kCalifornia);
        put(6, N("G", 2134), "02134");
        put(7, N("H", 6175550123.0), "6175550123");
        put(8, N("I", 12345678), "012345678");
        c.expected[block.filerTinType] = "4";
        put(9, T("J", "012 34 5678"), "012-34-5678");
        c.expected[block.recipientTinType] = "1";
        put(13, T("N", "az"), kArizona);
        put(14, N("O", 501), "00501");
    } else {
        put(0, N("A", 0), "0");
        put(1, T("B", "x"), "1");
        put(5, T("F", "CA"), kCalifornia);
        put(6, T("G", " 02134-0001"), "02134-0001");
        put(7, T("H", "(617) 555-0123"), "(617) 555-0123");
        put(8, T("I", " 04 1234567 "), "04-1234567");
        c.expected[block.filerTinType] = "0";
        put(9, N("J", 1234567), "001234567");
        c.expected[block.recipientTinType] = "4";
        put(13, T("N", " Arizona"), kArizona);
        put(14, T("O", "501"), "00501");
    }
    if (plainNames) {
        put(2, T("C", "Acme Corp"), "Acme Corp");
        put(3, T("D", "1 Main St"), "1 Main St");
        put(10, T("K", "Jane Doe"), "Jane Doe");
        put(11, T("L", "9 Elm St"), "9 Elm St");
    } else {
        put(2, T("C", " Acme Corp|Payroll "), "Acme Corp\r\nPayroll");
        put(3, T("D", "1 Main St|Suite 5"), "1 Main St\r\nSuite 5");
        put(10, T("K", "Jane Doe|c/o Agent "), "Jane Doe\r\nc/o Agent");
        put(11, T("L", "9 Elm St"), "9 Elm St");
    }
    put(4, T("E", "Boston"), "Boston");
    put(12, T("M", "Tempe"), "Tempe");
}

void Add(FormCase& c, FixtureCell cell, int field, std::string expected) {
    c.cells.push_back(std::move(cell));
    c.expected[field] = std::move(expected);
}

std::vector<FormCase> Cases() {
    std::vector<FormCase> cases;
    auto add = [&](FormId form, int fieldCount) -> FormCase& {
        cases.push_back({form, fieldCount, {}, {}});
        return cases.back();
    };
    {
        FormCase& c = add(FormId::F1097BTC, 36);
        AddBlock(c, Standard(32, 33, 34, 35), 0);
        Add(c, T("P", "X"), 13, "1");
        Add(c, N("Q", 0), 14, "0");
        Add(c, T("R", "$1,234.5"), 15, "1234.50");
        Add(c, N("S", 123), 16, "123"); // codes stay whole
        Add(c, T("T", "AB-77"), 17, "AB-77");
        Add(c, N("U", 2), 18, "2");
        Add(c, N("V", 1500), 19, "1500.00");
        Add(c, T("AG", "(12.00)"), 30, "-12.00");
        Add(c, N("AH", 42), 31, "42");
    }
    {
        FormCase& c = add(FormId::F1098, 29);
        AddBlock(c, Standard(24, 25, 26, 27), 1);
        Add(c, N("P", 123456789012.0), 13, "123456789012");
        Add(c, T("Q", "$1,234.5"), 14, "1234.50");
        Add(c, D("S", kJan5th2024), 16, "20240105");
        Add(c, T("W", "x"), 20, "1");
        Add(c, T("X", "Lot 7|Parcel 12"), 21, "Lot 7\r\nParcel 12");
        Add(c, N("Y", 3), 22, "3");
        Add(c, N("Z", 1500), 23, "1500.00");
        Add(c, T("AA", "1/5/2024"), 28, "20240105");
    }
    {
        FormCase& c = add(FormId::F1098C, 35);
        AddBlock(c, Standard(31, 32, 33, 34), 0);
        Add(c, D("P", kJan5th2024), 13, "20240105");
        Add(c, N("Q", 12000), 14, "12000");
        Add(c, T("R", "2019"), 15, "2019");
        Add(c, T("U", "1FT|2B"), 18, "1FT\r2B");
        Add(c, T("V", "yes"), 19, "1");
        Add(c, T("W", "1/5/2024"), 20, "20240105");
        Add(c, T("X", "$2,500"), 21, "2500.00");
        Add(c, T("AA", "line 1|line 2"), 24, "line 1\r\nline 2");
        Add(c, T("AC", "No"), 26, "0");
    }
    {
        FormCase& c = add(FormId::F1098E, 20);
        AddBlock(c, Standard(16, 17, 18, 19), 1);
        Add(c, T("P", "LN-0042"), 13, "LN-0042");
        Add(c, D("Q", kJan5th2024), 14, "1/5/2024");
        Add(c, T("R", "X"), 15, "1");
    }
    {
        FormCase& c = add(FormId::F1098F, 26);
        AddBlock(c, Standard(22, 23, 24, 25), 0);
        Add(c, N("P", 1000), 13, "1000.00");
        Add(c, D("Q", kJan5th2024), 14, "1/5/2024");
        Add(c, D("T", kJan5th2024), 17, "20240105");
        Add(c, T("U", "County Court"), 18, "County Court");
        Add(c, N("V", 20240017), 19, "20240017"); // a case number stays whole
        Add(c, T("X", "B"), 21, "B");
    }
    {
        // Check-box column K; the student's block takes L to P.
        FormCase& c = add(FormId::F1098T, 29);
        Add(c, T("B", "Yes"), 1, "1");
        Add(c, T("C", " State College|Bursar "), 2, "State College\r\nBursar");
        Add(c, T("F", " california "), 5, kCalifornia);
        Add(c, N("G", 2134), 6, "02134");
        Add(c, N("I", 12345678), 8, "012345678");
        c.expected[26] = "4";
        Add(c, T("J", "012 34 5678"), 9, "012-34-5678");
        c.expected[27] = "1";
        Add(c, N("K", 1), 28, "1");
        Add(c, T("L", "Ann Lee|Dorm 4"), 10, "Ann Lee\r\nDorm 4");
        Add(c, T("N", "Tempe"), 12, "Tempe");
        Add(c, T("O", "az"), 24, kArizona);
        Add(c, N("P", 501), 25, "00501");
        Add(c, T("Q", "SP-9"), 13, "SP-9");
        Add(c, T("R", "$1,234.5"), 14, "1234.50");
        Add(c, N("S", 10), 17, "10.00");
        Add(c, T("W", "x"), 21, "1");
        Add(c, N("Y", 50.5), 23, "50.50");
    }
    {
        FormCase& c = add(FormId::F1099A, 24);
        AddBlock(c, Standard(20, 21, 22, 23), 1);
        Add(c, N("P", 9876543210.0), 13, "9876543210");
        Add(c, D("Q", kJan5th2024), 14, "20240105"); // a date box, as every date column
        Add(c, N("R", 1500), 15, "1500.00");
        Add(c, T("S", "(12.00)"), 16, "-12.00");
        Add(c, T("T", "x"), 18, "1");
        Add(c, T("U", "Lot 1|Block 2"), 19, "Lot 1\r\nBlock 2");
    }
    {
        FormCase& c = add(FormId::F1099B, 51);
        AddBlock(c, Standard(46, 47, 48, 49), 0);
        c.expected[14] = "0";
        Add(c, N("P", 12345), 13, "12345");
        Add(c, T("Q", "037833100"), 15, "037833100");
        Add(c, T("S", "X"), 17, "X");
        Add(c, D("U", kJan5th2024), 19, "20240105");
        Add(c, T("V", "1/5/2024"), 20, "20240105");
        Add(c, T("W", "$1,234.5"), 21, "1234.50");
        Add(c, T("AE", "yes"), 50, "1");
        Add(c, N("AG", 1), 30, "1");
        Add(c, N("AV", 7), 45, "7.00");
    }
    {
        FormCase& c = add(FormId::F1099C, 25);
        AddBlock(c, Standard(21, 22, 23, 24), 1);
        Add(c, T("Q", "1/5/2024"), 14, "20240105");
        Add(c, N("R", 1500), 15, "1500.00");
        Add(c, T("T", "First|Second"), 17, "First\r\nSecond");
        Add(c, T("U", "X"), 18, "1");
        Add(c, T("V", "G"), 19, "G");
        Add(c, T("W", "$10"), 20, "10.00");
    }
    {
        FormCase& c = add(FormId::F1099CAP, 23);
        AddBlock(c, Standard(19, 20, 21, 22), 0);
        Add(c, T("P", "ACC-1"), 13, "ACC-1");
        Add(c, D("Q", kJan5th2024), 14, "20240105");
        Add(c, T("R", "$1,234.5"), 15, "1234.50");
        Add(c, N("S", 100), 16, "100");
        Add(c, N("T", 12.9), 17, "13"); // a whole number, rounded
        Add(c, T("U", "a|b"), 18, "a\r\nb");
    }
    {
        FormCase& c = add(FormId::F1099DIV, 44);
        AddBlock(c, Standard(33, 34, 35, 36), 1);
        Add(c, T("Q", "X"), 14, "1");
        Add(c, T("R", "$1,234.5"), 15, "1234.50");
        Add(c, N("X", 5), 41, "5.00");
        Add(c, T("AB", "(12.00)"), 40, "-12.00");
        Add(c, N("AE", 12), 25, "12");
        Add(c, N("AJ", 1.5), 43, "1.50");
        Add(c, T("AL", "NY"), 37, "NY");
        Add(c, N("AP", 3), 39, "3.00");
    }
    {
        FormCase& c = add(FormId::F1099G, 34);
        AddBlock(c, Standard(26, 27, 28, 29), 0);
        c.expected[33] = "0";
        Add(c, N("Q", 1500), 14, "1500.00");
        Add(c, N("S", 2023.9), 16, "2023.9"); // a text column: as shown, never cut
        Add(c, T("X", "yes"), 21, "1");
        Add(c, T("AA", "MA"), 30, "MA");
        Add(c, T("AE", "$5"), 32, "5.00");
    }
    {
        FormCase& c = add(FormId::F1099H, 31);
        AddBlock(c, Standard(27, 28, 29, 30), 1);
        Add(c, T("P", "$1,234.5"), 13, "1234.50");
        Add(c, N("Q", 12), 14, "12");
        Add(c, N("AC", 100), 26, "100.00");
    }
    {
        FormCase& c = add(FormId::F1099INT, 41);
        AddBlock(c, Standard(35, 36, 37, 38), 0);
        c.expected[14] = "0";
        Add(c, T("P", "A-1"), 13, "A-1");
        Add(c, T("Q", "x"), 39, "1");
        Add(c, N("R", 21000021), 15, "21000021");
        Add(c, T("S", "$1,234.5"), 16, "1234.50");
        Add(c, T("Y", "Canada"), 22, "Canada");
        Add(c, N("AD", 2), 40, "2.00");
        Add(c, N("AE", 3), 27, "3.00");
        Add(c, T("AL", "(1)"), 34, "-1.00");
    }
    {
        // Four check-box columns J to M; the payee's TIN in N and the payee's block in O to S.
        FormCase& c = add(FormId::F1099K, 48);
        Add(c, T("A", "x"), 0, "1");
        Add(c, T("C", "Pay Co|Dept 2"), 2, "Pay Co\r\nDept 2");
        Add(c, T("E", "Boston"), 4, "Boston");
        Add(c, T("F", "California"), 5, kCalifornia);
        Add(c, N("G", 2134), 6, "02134");
        Add(c, T("I", "04-1234567"), 8, "04-1234567");
        c.expected[32] = "0";
        Add(c, T("J", "x"), 34, "1");
        Add(c, N("K", 0), 35, "0");
        Add(c, T("M", "yes"), 46, "1");
        Add(c, T("N", "012 34 5678"), 9, "012-34-5678");
        c.expected[33] = "1";
        Add(c, T("O", " Jane Doe|Shop "), 10, "Jane Doe\r\nShop");
        Add(c, T("Q", "Tempe"), 12, "Tempe");
        Add(c, T("R", "AZ"), 30, kArizona);
        Add(c, N("S", 501), 31, "00501");
        Add(c, T("W", "$1,234.5"), 16, "1234.50");
        Add(c, N("X", 2), 47, "2.00");
        c.expected[17] = "0000"; // no merchant code
        Add(c, N("Z", 42), 36, "42");
        Add(c, N("AS", 1), 43, "1.00");
    }
    {
        // Names as typed; TINs, ZIP codes, telephone and states as every other form reads them.
        FormCase& c = add(FormId::F1099LTC, 32);
        AddBlock(c, Standard(28, 29, 30, 31), 0, true);
        Add(c, N("P", 12345), 13, "12345");
        Add(c, T("Q", "$1,234.5"), 14, "1234.50");
        Add(c, T("S", "x"), 16, "1");
        Add(c, N("U", 1234567), 18, "001234567");
        Add(c, T("V", "Tom Doe"), 19, "Tom Doe");
        Add(c, T("X", "Mesa"), 21, "Mesa");
        Add(c, T("Y", " Arizona "), 22, kArizona);
        Add(c, N("Z", 2134), 23, "02134");
        Add(c, D("AD", kJan5th2024), 27, "20240105");
    }
    {
        FormCase& c = add(FormId::F1099MISC, 40);
        AddBlock(c, Standard(36, 37, 38, 39), 1);
        c.expected[15] = "0";
        Add(c, T("P", "A1"), 13, "A1");
        Add(c, T("Q", "X"), 14, "1");
        Add(c, T("R", "$1,234.5"), 16, "1234.50");
        Add(c, T("X", "yes"), 22, "1");
        Add(c, N("AD", 9), 28, "9.00");
        Add(c, T("AH", "MA 123"), 32, "MA 123");
        Add(c, N("AK", 1), 35, "1.00");
    }
    {
        FormCase& c = add(FormId::F1099NEC, 30);
        AddBlock(c, Standard(24, 25, 26, 27), 0);
        c.expected[14] = "0";
        c.expected[15] = "0";
        Add(c, T("P", "ACCT 9"), 13, "ACCT 9");
        Add(c, T("Q", "$1,234.5"), 16, "1234.50");
        Add(c, T("R", "x"), 28, "1");
        Add(c, N("S", 5), 29, "5.00");
        Add(c, T("T", "(12.00)"), 17, "-12.00");
        Add(c, N("Z", 7), 23, "7.00");
    }
    {
        FormCase& c = add(FormId::F1099PATR, 32);
        AddBlock(c, Standard(26, 27, 28, 29), 1);
        Add(c, T("P", "P-1"), 13, "P-1");
        Add(c, T("Q", "yes"), 14, "1");
        Add(c, T("R", "$1,234.5"), 15, "1234.50");
        Add(c, N("AB", 2), 25, "2.00");
        Add(c, N("AC", 1500), 30, "1500.00");
        Add(c, T("AD", "X"), 31, "1");
    }
    {
        // The payer's telephone goes behind everything but box 13.
        FormCase& c = add(FormId::F1099R, 48);
        const Block block{{0, 1, 2, 3, 4, 5, 6, 46, 7, 8, 9, 10, 11, 41, 42}, 43, 44};
        AddBlock(c, block, 0);
        Add(c, T("P", "R-1"), 12, "R-1");
        Add(c, T("Q", "$1,234.5"), 13, "1234.50");
        Add(c, T("S", "x"), 15, "1");
        Add(c, N("Y", 7), 21, "7");
        Add(c, N("AB", 12.5), 24, "13"); // a whole percentage, rounded
        Add(c, N("AF", 2024), 28, "2024");
        Add(c, T("AG", "yes"), 45, "1");
        Add(c, D("AH", kJan5th2024), 47, "20240105");
        Add(c, N("AT", 3), 40, "3.00");
    }
    {
        FormCase& c = add(FormId::F1099S, 24);
        AddBlock(c, Standard(20, 21, 22, 23), 1);
        Add(c, T("P", "ESC-1"), 13, "ESC-1");
        Add(c, D("Q", kJan5th2024), 14, "20240105");
        Add(c, T("R", "$1,234.5"), 15, "1234.50");
        Add(c, T("S", " 12 Main St|Springfield"), 16, " 12 Main St\r\nSpringfield");
        Add(c, T("U", "X"), 18, "1");
        Add(c, N("V", 2), 19, "2.00");
    }
    {
        FormCase& c = add(FormId::F1099SA, 25);
        AddBlock(c, Standard(21, 22, 23, 24), 0);
        Add(c, T("P", "H-1"), 13, "H-1");
        Add(c, T("Q", "$1,234.5"), 14, "1234.50");
        Add(c, N("S", 1), 16, "1");
        Add(c, T("U", "x"), 18, "1");
        Add(c, T("W", "yes"), 20, "1");
    }
    {
        // No void column; the winner's TIN sits in V.
        FormCase& c = add(FormId::W2G, 35);
        Add(c, T("A", "yes"), 0, "1");
        Add(c, T("B", "Casino|Inc"), 1, "Casino\r\nInc");
        Add(c, T("D", "Reno"), 3, "Reno");
        Add(c, T("E", "california"), 4, kCalifornia);
        Add(c, N("F", 2134), 5, "02134");
        Add(c, N("G", 7025550100.0), 6, "7025550100");
        Add(c, T("H", "88 1234567"), 7, "88-1234567");
        c.expected[30] = "0";
        Add(c, T("I", "Joe Winner"), 8, "Joe Winner");
        Add(c, T("L", "AZ"), 11, kArizona);
        Add(c, N("M", 501), 12, "00501");
        Add(c, T("N", "$1,234.5"), 13, "1234.50");
        Add(c, D("O", kJan5th2024), 14, "01");
        c.expected[15] = "05";
        c.expected[16] = "2024";
        Add(c, N("P", 3), 17, "2");
        Add(c, T("V", "123 45 6789"), 23, "123-45-6789");
        c.expected[24] = "1";
        Add(c, N("AB", 4), 31, "4.00");
        Add(c, T("AE", "Reno"), 34, "Reno");
    }
    {
        // No telephone column: the filer's block ends at G and the employee's block at N.
        FormCase& c = add(FormId::F3921, 23);
        Add(c, T("B", "X"), 1, "1");
        Add(c, T("C", "Corp A|Stock Dept"), 2, "Corp A\r\nStock Dept");
        Add(c, T("F", "CA"), 5, kCalifornia);
        Add(c, N("G", 2134), 6, "02134");
        Add(c, N("H", 12345678), 7, "012345678");
        c.expected[21] = "4";
        Add(c, T("I", "012-34-5678"), 8, "012-34-5678");
        c.expected[22] = "1";
        Add(c, T("J", "Ann Lee"), 9, "Ann Lee");
        Add(c, T("M", "arizona"), 19, kArizona);
        Add(c, N("N", 501), 20, "00501");
        Add(c, N("O", 123456789012.0), 12, "123456789012");
        Add(c, D("P", kJan5th2024), 13, "20240105");
        Add(c, T("Q", "1/5/2024"), 14, "20240105");
        Add(c, N("R", 12.34567), 15, "12.35");
        Add(c, T("S", "$1,234.5"), 16, "1234.50");
        Add(c, N("T", 100), 17, "100");
        Add(c, T("U", "Corp B|EIN 1"), 18, "Corp B\r\nEIN 1");
    }
    {
        FormCase& c = add(FormId::F3922, 25);
        Add(c, T("A", "x"), 0, "1");
        Add(c, T("E", "Boston"), 4, "Boston");
        Add(c, T("F", "California"), 5, kCalifornia);
        Add(c, T("H", "04 1234567"), 7, "04-1234567");
        c.expected[23] = "0";
        Add(c, N("I", 1234567), 8, "001234567");
        c.expected[24] = "4";
        Add(c, T("K", "9 Elm St|Apt 2"), 10, "9 Elm St\r\nApt 2");
        Add(c, T("M", "AZ"), 21, kArizona);
        Add(c, N("N", 2134), 22, "02134");
        Add(c, N("O", 1234), 12, "1234");
        Add(c, D("Q", kJan5th2024), 14, "20240105");
        Add(c, N("U", 50), 18, "50");
        Add(c, D("V", kJan5th2024), 19, "20240105");
        Add(c, T("W", "(12.00)"), 20, "-12.00");
    }
    return cases;
}

// The same record in sheet row 2, its block columns in the other spelling.
FormCase SecondRow(const FormCase& first) {
    FormCase second = first;
    second.cells.clear();
    for (FixtureCell cell : first.cells) {
        if (cell.col >= 15) {
            cell.row = 2;
            second.cells.push_back(cell);
        }
    }
    for (const int field : first.block.fields)
        second.expected.erase(field);
    second.expected.erase(first.block.filerTinType);
    second.expected.erase(first.block.recipientTinType);
    const std::size_t own = second.cells.size();
    AddBlock(second, first.block, 1 - first.variant, first.plainNames);
    for (std::size_t i = own; i < second.cells.size(); ++i)
        second.cells[i].row = 2;
    return second;
}

// The common block as the form's sheet columns place it (columns A to O, the filer and
// recipient names read in lines); none where the sheet has no such block.
std::optional<Block> BlockOfSheet(FormId form) {
    const XlFormLayout* sheet = GetXlFormLayout(form);
    if (!sheet || sheet->columns.size() < 15)
        return std::nullopt;
    Block block{};
    for (int i = 0; i < 15; ++i) {
        const XlColumnSpec& column = sheet->columns[static_cast<size_t>(i)];
        if (column.column != i)
            return std::nullopt;
        block.fields[i] = column.field;
    }
    const auto& columns = sheet->columns;
    if (columns[2].reader != XlReader::NameLines || columns[8].reader != XlReader::Tin ||
        columns[9].reader != XlReader::Tin)
        return std::nullopt;
    block.filerTinType = columns[8].tinTypeField;
    block.recipientTinType = columns[9].tinTypeField;
    return block;
}

// A form without a case of its own: the common block, the fields the sheet fixes, and a value
// in each further column whose reader reads it plainly (amounts, check boxes, texts); the
// fields of other columns are not stated.
std::optional<FormCase> DerivedCase(FormId form) {
    const std::optional<Block> block = BlockOfSheet(form);
    if (!block)
        return std::nullopt;
    const XlFormLayout& sheet = *GetXlFormLayout(form);
    FormCase c{form, sheet.fieldCount, {}, {}};
    AddBlock(c, *block, 0);
    for (const XlFixedField& fixed : sheet.fixed)
        c.expected[fixed.field] = fixed.text;
    for (size_t i = 15; i < sheet.columns.size(); ++i) {
        const XlColumnSpec& column = sheet.columns[i];
        if (column.field < 0 || c.expected.count(column.field))
            continue;
        const std::string letters = XlColumnName(column.column);
        const bool plain = column.step == XlFieldStep::None;
        if (column.reader == XlReader::Amount && plain) {
            Add(c, N(letters.c_str(), 1234.5), column.field, "1234.50");
        } else if (column.reader == XlReader::CheckBox &&
                   (plain || column.step == XlFieldStep::IntegerText)) {
            Add(c, T(letters.c_str(), "x"), column.field, "1");
        } else if ((column.reader == XlReader::Text || column.reader == XlReader::OwnText) &&
                   plain) {
            Add(c, T(letters.c_str(), "Text " + letters), column.field, "Text " + letters);
        } else {
            c.unchecked.insert(column.field);
        }
    }
    return c;
}

bool SameBlock(const Block& a, const Block& b) {
    return std::equal(std::begin(a.fields), std::end(a.fields), std::begin(b.fields)) &&
           a.filerTinType == b.filerTinType && a.recipientTinType == b.recipientTinType;
}

} // namespace

// The cases written out by hand name their forms' blocks as the sheets place them.
TEST(FormRecordTexts, HandCasesAgreeWithTheSheets) {
    for (const FormCase& c : Cases()) {
        if (!c.hasBlock)
            continue;
        const std::optional<Block> block = BlockOfSheet(c.form);
        ASSERT_TRUE(block) << GetFormName(c.form);
        EXPECT_TRUE(SameBlock(*block, c.block)) << GetFormName(c.form);
    }
}

TEST(FormRecordTexts, EveryFormFromXlsAndXlsx) {
    std::vector<FormCase> cases = Cases();
    std::set<FormId> covered;
    for (const FormCase& c : cases)
        covered.insert(c.form);
    const std::vector<FormId> importable = GetImportableForms();
    // Every hand case is of an importable form; a form without one is read through its block.
    for (const FormId form : covered)
        EXPECT_NE(std::find(importable.begin(), importable.end(), form), importable.end())
            << GetFormName(form);
    for (const FormId form : importable) {
        if (covered.count(form))
            continue;
        std::optional<FormCase> derived = DerivedCase(form);
        ASSERT_TRUE(derived) << GetFormName(form)
                             << ": its sheet has no common block; give it a case of its own";
        cases.push_back(std::move(*derived));
    }

    for (const FormCase& c : cases) {
        std::vector<FormCase> rows = {c};
        if (c.hasBlock)
            rows.push_back(SecondRow(c));
        FixtureSheet sheet{"Records", {Text(0, "A", "Header")}};
        for (const FormCase& row : rows)
            sheet.cells.insert(sheet.cells.end(), row.cells.begin(), row.cells.end());
        for (const QString& extension : {QStringLiteral("xls"), QStringLiteral("xlsx")}) {
            const QString name =
                QString::fromLatin1(GetFormName(c.form)) + QStringLiteral("-records.") + extension;
            const QString path = FixturePath(name);
            WriteFixture(path, {sheet});
            const std::string label = name.toStdString();
            const WorkbookImportResult result = ImportWorkbookRows(c.form, path, 0);
            ASSERT_EQ(result.status, ImportStatus::Imported) << label;
            ASSERT_EQ(result.rows.size(), rows.size()) << label;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const RecordRow& row = result.rows[r];
                ASSERT_EQ(static_cast<int>(row.size()), c.fieldCount) << label;
                for (int f = 0; f < c.fieldCount; ++f) {
                    if (rows[r].unchecked.count(f))
                        continue;
                    const auto it = rows[r].expected.find(f);
                    EXPECT_EQ(row[f], it == rows[r].expected.end() ? std::string() : it->second)
                        << label << " row " << r + 1 << " field " << f;
                }
            }
        }
    }
}
