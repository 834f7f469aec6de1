#include "document/FunctionsDate.h"
#include "print/SharedFormParts.h"

#include "PrintTestSupport.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordSelection, MasksPickTheNthSelectedRecord) {
    EXPECT_EQ(SelectedRecordCell("0101", 0, 1, 5), 3 * 5 + 2);
    EXPECT_EQ(SelectedRecordCell("0101", 0, 2, 5), -1);
    EXPECT_EQ(SelectedRecordCell("0x0", 0, 0, 5), 1 * 5 + 2); // any character but "0" selects
    // Two up: page 1, slot 1 is the fourth selected record.
    EXPECT_EQ(SelectedRecordCellTwoUp("11111", 1, 1, 3), 3 * 3 + 2);
    EXPECT_EQ(SelectedRecordCellThreeUp("1111111", 0, 2, 30), 6 * 30 + 2);
    EXPECT_EQ(SelectedRecordCellThreeUp("1111111", 1, 2, 30), -1);
    EXPECT_EQ(SelectionFlagValue("1"), 1);
    EXPECT_EQ(SelectionFlagValue("0"), 0);
    EXPECT_EQ(SelectionFlagValue("x"), -1);
}

TEST(YearLists, IndexesAndNeighbours) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    EXPECT_EQ(PrintYearFromIndex(0), "2026");
    EXPECT_EQ(PrintYearFromIndex(7), "2026");
    EXPECT_EQ(TaxYearFromIndex(1), "2024");
    EXPECT_EQ(TaxYearFromIndex(7), "2025");
    EXPECT_EQ(TaxYearFromIndex(-1), "2025");
    EXPECT_EQ(PreviousTaxYear("2025"), "2024");
    EXPECT_EQ(PreviousTaxYear("2019"), "2018");
    EXPECT_EQ(PreviousTaxYear(""), "2024");
    EXPECT_EQ(NextTaxYear("2020"), "2021");
    EXPECT_EQ(NextTaxYear("2026"), "2027");
}

TEST(YearLists, FollowTheClockPast2025) {
    {
        // In the filing season the newest tax year is the one that just ended.
        const ScopedDateClock clock(QDateTime(QDate(2031, 1, 15), QTime(9, 0)));
        EXPECT_EQ(TaxYearFromIndex(0), "2030");
        EXPECT_EQ(TaxYearFromIndex(6), "2024");
        EXPECT_EQ(PrintYearFromIndex(0), "2031");
        EXPECT_EQ(PreviousTaxYear("2031"), "2030");
        EXPECT_EQ(PreviousTaxYear("x"), "2029");
        EXPECT_EQ(NextTaxYear("2031"), "2032");
    }
    const ScopedDateClock clock(QDateTime(QDate(2031, 7, 1), QTime(9, 0)));
    EXPECT_EQ(TaxYearFromIndex(0), "2031");
    EXPECT_EQ(PrintYearFromIndex(0), "2032");
}

TEST(AddressBlocks, BarsBreakNamesAndForeignShowsNoState) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    auto record = print_test::NecRecord("Ann|Bob Smith", "1", "1");
    record[2] = "Payer|Two";
    print_test::StoreRecords(doc, FormId::F1099NEC, {record});
    EXPECT_EQ(BuildAddressBlockPrint(FormId::F1099NEC, 2, 10, 11, 12, 24, 25),
              "Ann\r\nBob Smith\r\n42 Elm Road\r\nPeoria, IL  61602");
    EXPECT_EQ(BuildAddressBlockPdf(FormId::F1099NEC, 2, 2, 3, 4, 5, 6),
              "Payer\r\nTwo\r\n100 Main St\r\nSpringfield, IL  62701");
    EXPECT_EQ(BuildAddressBlockFromTexts("A|B", "St", "City", "TX", "75001"),
              "A\r\nB\r\nSt\r\nCity, TX  75001");
    // A bar in the city breaks its line too, as on every other output.
    EXPECT_EQ(BuildAddressBlockFromTexts("A", "St", "Peoria|Heights", "IL", "61614"),
              "A\r\nSt\r\nPeoria\r\nHeights, IL  61614");
    SetCurrentDocument(nullptr);
}

} // namespace
