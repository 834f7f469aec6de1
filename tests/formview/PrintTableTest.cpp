#include "print/PrintTableTexts.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "formview/FormOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class PrintTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    void TearDown() override { SetCurrentDocument(nullptr); }

    // A record of the form with the payer block of `payer` (fields 2 to 8) and the given
    // fields set.
    static RecordRow Record(FormId formId, const std::string& payer, const std::string& tin,
                            const std::map<int, std::string>& fields = {}) {
        RecordRow row(static_cast<size_t>(g_formFieldCount[formId]));
        row[2] = payer;
        row[3] = payer + " street";
        row[4] = payer + " city";
        row[5] = "13";
        row[6] = "60601";
        row[7] = "555-0100";
        row[8] = tin;
        for (const auto& [field, text] : fields)
            row[static_cast<size_t>(field)] = text;
        return row;
    }

    void Store(FormId formId, const RecordTable& table) {
        int index = 0;
        CFormOptions::StoreRecords(*m_doc.GetViewData(formId), index, table,
                                   g_formFieldCount[formId]);
    }

    CPanelwrightDoc m_doc;
};

TEST_F(PrintTableTest, PayerRunsGiveOneRowEach) {
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "Acme", "11", {{16, "100.00"}, {17, "10.00"}}),
                         Record(FormId::F1099NEC, "Bolt", "22", {{16, "200.00"}, {17, "20.00"}}),
                         Record(FormId::F1099NEC, "Acme", "11", {{16, "300.00"}, {17, "30.00"}})});
    const Texts expected = {
        "Acme", "Acme street", "Acme city", "13", "60601", "555-0100", "11", "1", "10.00", "100.00",
        "Bolt", "Bolt street", "Bolt city", "13", "60601", "555-0100", "22", "1", "20.00", "200.00",
        "Acme", "Acme street", "Acme city", "13", "60601", "555-0100", "11", "1", "30.00", "300.00",
    };
    EXPECT_EQ(BuildPrintTableTexts("1099-NEC"), expected);
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 3);
    EXPECT_EQ(GetPrintTableRow("NEC", 2), Texts(expected.begin() + 20, expected.end()));
    EXPECT_EQ(GetPrintTableRow("NEC", 3), Texts());
    EXPECT_EQ(GetPrintTableRow("NEC", -1), Texts());
}

TEST_F(PrintTableTest, ConsecutiveRecordsOfOnePayerAddUp) {
    // Amounts as the electronic file reads them: thousands separators and dollar signs are
    // read; a quoted or per-cent text is no amount and adds nothing, as it adds nothing there,
    // and so does an amount too large for the file's 12 positions.
    Store(FormId::F1099NEC,
          {Record(FormId::F1099NEC, "Acme", "11", {{16, "1,000.00"}, {17, "$100"}}),
           Record(FormId::F1099NEC, "Acme", "11", {{16, "\"5\""}, {17, "1%"}}),
           Record(FormId::F1099NEC, "Acme", "11", {{16, "123456789012345678901"}, {17, "0,500"}}),
           Record(FormId::F1099NEC, "Bolt", "22", {{16, "abc"}})});
    EXPECT_EQ(GetPrintTableRowCount("1099-NEC"), 2);
    EXPECT_EQ(GetPrintTableRow("1099-NEC", 0),
              (Texts{"Acme", "Acme street", "Acme city", "13", "60601", "555-0100", "11", "3",
                     "100.00", "1000.00"}));
    EXPECT_EQ(GetPrintTableRow("1099-NEC", 1),
              (Texts{"Bolt", "Bolt street", "Bolt city", "13", "60601", "555-0100", "22", "1",
                     "0.00", "0.00"}));
}

TEST_F(PrintTableTest, FormsWithoutTotalsShowZeroes) {
    Store(FormId::F1098T, {Record(FormId::F1098T, "U", "11", {{14, "5000"}, {17, "9"}})});
    EXPECT_EQ(GetPrintTableRow("1098-T", 0)[8], "0.00");
    EXPECT_EQ(GetPrintTableRow("1098-T", 0)[9], "0.00");

    Store(FormId::F1099G, {Record(FormId::F1099G, "State", "11", {{17, "12.50"}, {15, "99"}})});
    EXPECT_EQ(GetPrintTableRow("G", 0)[8], "12.50");
    EXPECT_EQ(GetPrintTableRow("G", 0)[9], "0.00");
}

TEST_F(PrintTableTest, Form1099ATotalsNeverReadTheNextRecord) {
    // A 1099-A record has 24 fields; its totals must not take a cell of the following record.
    RecordRow first = Record(FormId::F1099A, "Bank", "11", {{15, "70000"}, {16, "65000"}});
    RecordRow second = Record(FormId::F1099A, "Loan", "22");
    second[3] = "500"; // element 27 counted from the first record
    Store(FormId::F1099A, {first, second});
    EXPECT_EQ(GetPrintTableRow("A", 0), (Texts{"Bank", "Bank street", "Bank city", "13", "60601",
                                               "555-0100", "11", "1", "0.00", "0.00"}));
    EXPECT_EQ(GetPrintTableRow("1099-A", 1)[8], "0.00");
}

TEST_F(PrintTableTest, FormsWithoutPhoneGroupOnField7) {
    RecordRow row =
        Record(FormId::F1099R, "Fund", "unused", {{7, "12-3456789"}, {13, "10"}, {18, "1"}});
    Store(FormId::F1099R, {row, row});
    EXPECT_EQ(GetPrintTableRow("R", 0), (Texts{"Fund", "Fund street", "Fund city", "13", "60601",
                                               "", "12-3456789", "2", "2.00", "20.00"}));

    RecordRow w2g(static_cast<size_t>(g_formFieldCount[FormId::W2G]));
    for (int f = 1; f <= 7; ++f)
        w2g[static_cast<size_t>(f)] = "w" + std::to_string(f);
    w2g[13] = "1200";
    w2g[18] = "300";
    Store(FormId::W2G, {w2g});
    EXPECT_EQ(GetPrintTableRow("W-2G", 0),
              (Texts{"w1", "w2", "w3", "w4", "w5", "w6", "w7", "1", "300.00", "1200.00"}));
}

TEST_F(PrintTableTest, Form1099SAGroupsOnThePayerTinAndAddsBox1) {
    // The 1099-SA payer block has a telephone (field 7) before the TIN (field 8); field 13 is
    // the account number and field 14 the gross distribution.
    Store(FormId::F1099SA, {Record(FormId::F1099SA, "HSA", "11", {{13, "ACCT-9"}, {14, "250.00"}}),
                        Record(FormId::F1099SA, "HSA", "11", {{13, "ACCT-9"}, {14, "50.00"}})});
    EXPECT_EQ(BuildPrintTableTexts("SA"), BuildPrintTableTexts("1099-SA"));
    EXPECT_EQ(GetPrintTableRow("SA", 0), (Texts{"HSA", "HSA street", "HSA city", "13", "60601",
                                                "555-0100", "11", "2", "0.00", "300.00"}));
}

TEST_F(PrintTableTest, Form1099LTCAddsBoxes1And2NotTheCheckMarks) {
    Store(FormId::F1099LTC, {Record(FormId::F1099LTC, "Care", "11",
                                {{14, "1000.00"}, {15, "20.00"}, {16, "1"}, {17, "1"}})});
    EXPECT_EQ(GetPrintTableRow("LTC", 0)[9], "1020.00");
}

// Records left out of a run (those marked void) count nowhere: the runs of one payer around
// them join, as they do in the electronic file, and a payer with no other record has no row.
TEST_F(PrintTableTest, LeftOutRecordsCountNowhereAndSplitNoPayer) {
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "Acme", "11", {{16, "100.00"}, {17, "10.00"}}),
                             Record(FormId::F1099NEC, "Bolt", "22", {{16, "200.00"}, {17, "20.00"}}),
                             Record(FormId::F1099NEC, "Acme", "11", {{16, "300.00"}, {17, "30.00"}}),
                             Record(FormId::F1099NEC, "Acme", "11", {{16, "400.00"}, {17, "40.00"}})});
    const Texts acme = {"Acme", "Acme street", "Acme city", "13", "60601", "555-0100", "11"};
    auto row = [&acme](const char* count, const char* withheld, const char* reported) {
        Texts texts = acme;
        texts.insert(texts.end(), {count, withheld, reported});
        return texts;
    };
    EXPECT_EQ(BuildPrintTableTexts("1099-NEC", {1}), row("3", "80.00", "800.00"));
    EXPECT_EQ(BuildPrintTableTexts("1099-NEC", {1, 3, -1, 9}), row("2", "40.00", "400.00"));
    EXPECT_EQ(BuildPrintTableTexts("1099-NEC", {0, 1, 2, 3}), Texts());
    EXPECT_EQ(GetPrintTableRowCount("NEC", {1}), 1);
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 3);
    // A kept table is kept for its own left-out records only.
    ScopedPrintTableCache scope;
    EXPECT_EQ(GetPrintTableRow("NEC", 0, {1}), row("3", "80.00", "800.00"));
    EXPECT_EQ(GetPrintTableRow("NEC", 0), row("1", "10.00", "100.00"));
    EXPECT_EQ(GetPrintTableRowCount("NEC", {1}), 1);
}

// A payer is its TIN as the electronic file reads it: hyphens and blanks typed in one record
// and not in the next split no payer. The row shows the TIN as the payer's first record has it.
TEST_F(PrintTableTest, OnePayerTinTypedTwoWaysGivesOneRow) {
    Store(FormId::F1099NEC,
          {Record(FormId::F1099NEC, "Acme", "27-1234567", {{16, "100.00"}, {17, "10.00"}}),
           Record(FormId::F1099NEC, "Acme", "271234567", {{16, "200.00"}, {17, "20.00"}}),
           Record(FormId::F1099NEC, "Acme", "27 1234567", {{16, "300.00"}, {17, "30.00"}}),
           Record(FormId::F1099NEC, "Bolt", "271234568", {{16, "400.00"}, {17, "40.00"}}),
           Record(FormId::F1099NEC, "Bolt", "27-1234568", {{16, "500.00"}, {17, "50.00"}}),
           Record(FormId::F1099NEC, "Cole", "27-1234569", {{16, "600.00"}, {17, "60.00"}})});
    const Texts expected = {
        "Acme", "Acme street", "Acme city", "13", "60601", "555-0100", "27-1234567", "3", "60.00", "600.00",
        "Bolt", "Bolt street", "Bolt city", "13", "60601", "555-0100", "271234568",  "2", "90.00", "900.00",
        "Cole", "Cole street", "Cole city", "13", "60601", "555-0100", "27-1234569", "1", "60.00", "600.00",
    };
    EXPECT_EQ(BuildPrintTableTexts("1099-NEC"), expected);
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 3);
    EXPECT_EQ(GetPrintTableRow("NEC", 1), Texts(expected.begin() + 10, expected.begin() + 20));
    // Left-out records join the runs around them by the same rule.
    EXPECT_EQ(GetPrintTableRowCount("NEC", {2}), 3);
    EXPECT_EQ(GetPrintTableRow("NEC", 0, {0})[6], "271234567");
}

TEST_F(PrintTableTest, NamesAreExact) {
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "Acme", "11")});
    for (const char* name : {"nec", "1099-H", "1096", "", "1099-nec"})
        EXPECT_EQ(GetPrintTableRowCount(name), 0) << name;

    const std::map<std::string, int> indexes = {
        {"W-2G", 25},   {"1097-BTC", 27}, {"1098", 17}, {"1098-C", 7}, {"1098-E", 18},
        {"1098-F", 16}, {"1098-T", 19},   {"A", 1},     {"1099-B", 2}, {"CAP", 4},
        {"DIV", 5},     {"1099-G", 6},    {"INT", 8},   {"K", 26},     {"LTC", 9},
        {"MISC", 10},   {"1099-NEC", 11}, {"PATR", 12}, {"Q", 13},     {"1099-R", 14},
        {"S", 15},      {"SA", 20},       {"3921", 22}, {"3922", 23},  {"1099-H", -1},
        {"1096", -1},   {"H", -1}};
    for (const auto& [name, index] : indexes)
        EXPECT_EQ(GetFormIndexByName(name), index) << name;
}

TEST_F(PrintTableTest, EmptyStoreOrNoDocumentGivesNoRows) {
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 0);
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "Acme", "11")});
    SetCurrentDocument(nullptr);
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 0);
    EXPECT_EQ(BuildPrintTableTexts("NEC"), Texts());
}

TEST_F(PrintTableTest, CellsLeftBehindAShorterTableAreNotRead) {
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "A", "11"), Record(FormId::F1099NEC, "B", "22"),
                         Record(FormId::F1099NEC, "C", "22"), Record(FormId::F1099NEC, "D", "22")});
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "A", "11"), Record(FormId::F1099NEC, "B", "22")});
    ASSERT_EQ(GetPrintTableRowCount("NEC"), 2);
    EXPECT_EQ(GetPrintTableRow("NEC", 1)[7], "1");
}

TEST_F(PrintTableTest, OpenScopeReusesTheTableUntilRecordsAreStored) {
    Store(FormId::F1099NEC, {Record(FormId::F1099NEC, "A", "11")});
    ScopedPrintTableCache scope;
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 1);
    // A change made behind the form-view base is not seen while the scope is open...
    RecordTable two = {Record(FormId::F1099NEC, "A", "11"), Record(FormId::F1099NEC, "B", "22")};
    int index = 0;
    StoreRecordTable(*m_doc.GetViewData(FormId::F1099NEC), index, two, 30);
    EXPECT_EQ(GetPrintTableRowCount("1099-NEC"), 1);
    // ...while storing through the base drops the kept tables.
    Store(FormId::F1099NEC, two);
    EXPECT_EQ(GetPrintTableRowCount("NEC"), 2);
    EXPECT_EQ(GetPrintTableRow("NEC", 1)[0], "B");
}

TEST_F(PrintTableTest, FirstPayerBreakOf1098) {
    EXPECT_EQ(FindFirstPayerBreak(0, "1098"), 0);
    Store(FormId::F1098, {Record(FormId::F1098, "A", "11"), Record(FormId::F1098, "A", "11"),
                      Record(FormId::F1098, "B", "22")});
    EXPECT_EQ(FindFirstPayerBreak(1, "1098"), 2);
    Store(FormId::F1098, {Record(FormId::F1098, "A", "11")});
    EXPECT_EQ(FindFirstPayerBreak(1, "1098"), 1);
}

} // namespace
