#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"
#include "document/ViewRecords.h"

#include <gtest/gtest.h>

namespace {

RecordRow Row(const std::string& tag, int fields) {
    RecordRow row;
    for (int f = 0; f < fields; ++f)
        row.push_back(tag + "." + std::to_string(f));
    return row;
}

RecordTable ReadStore(const CViewData& store, int fields) {
    RecordTable table;
    int index = 0;
    LoadRecordTable(store, index, table, fields);
    return table;
}

} // namespace

TEST(ViewRecords, EditsLandInTheBoundStoreAtOnce) {
    CViewData store(GetFormCellCapacity(FormId::F1099NEC));
    ViewRecords records(30, store.GetCount());
    records.Bind(&store);
    EXPECT_EQ(store.GetAt(0)->GetText(), "0");
    EXPECT_EQ(store.GetAt(1)->GetText(), "30");

    // Enough rows to span several store pages, with lengths that change on edits.
    RecordTable expected;
    for (int r = 0; r < 400; ++r) {
        expected.push_back(Row("r" + std::to_string(r), 30));
        ASSERT_TRUE(records.Append(expected.back()));
    }
    expected[7][3] = "a much longer text than before";
    records.SetRow(7, expected[7]);
    expected[390][29].clear();
    records.SetRow(390, expected[390]);
    expected.erase(expected.begin() + 5);
    records.Erase(5);
    expected.pop_back();
    records.Erase(records.RowCount() - 1);

    EXPECT_EQ(records, expected);
    EXPECT_EQ(ReadStore(store, 30), expected);
    EXPECT_EQ(store.GetAt(2 + 398 * 30)->GetText(), "") << "nothing left past the rows";
    EXPECT_EQ(records.Cell(6, 3), "a much longer text than before");
    EXPECT_EQ(records.Cell(398, 0), "");

    records.Clear();
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(store.GetAt(0)->GetText(), "0");
    EXPECT_EQ(store.GetAt(2)->GetText(), "");
}

TEST(ViewRecords, AStoreInAnotherLayoutIsRewrittenInTheFormsLayout) {
    CViewData store(GetFormCellCapacity(FormId::F1099A));
    // Written with 26 columns where the form has 24: the extra cells are dropped.
    RecordTable wide(3, RecordRow(26, "w"));
    wide[2][23] = "last";
    int index = 0;
    StoreRecordTable(store, index, wide, 26);

    ViewRecords records(24, store.GetCount());
    records.Bind(&store);
    ASSERT_EQ(records.RowCount(), 3);
    EXPECT_EQ(GetStoreColumnCount(store), 24);
    EXPECT_EQ(records.Cell(2, 23), "last");
    RecordTable expected(3, RecordRow(24, "w"));
    expected[2][23] = "last";
    EXPECT_EQ(ReadStore(store, 24), expected);
    EXPECT_EQ(store.GetAt(2 + 24)->GetText(), "w") << "row 1 starts after 24 cells";
}

TEST(ViewRecords, AppendStopsWhereTheStoreEnds) {
    CViewData store(GetFormCellCapacity(FormId::F1099A));
    ViewRecords records(24, store.GetCount());
    records.Bind(&store);
    for (int r = 0; r < 49; ++r)
        ASSERT_TRUE(records.Append(Row("x", 24)));
    EXPECT_FALSE(records.Append(Row("y", 24)));
    EXPECT_EQ(records.RowCount(), 49);
    EXPECT_EQ(GetStoreRowCount(store), 49);
}

TEST(ViewRecords, WithoutAStoreTheRecordsAreKeptAside) {
    ViewRecords records(30, GetFormCellCapacity(FormId::F1099NEC));
    ASSERT_TRUE(records.Append(Row("a", 30)));
    EXPECT_EQ(records.ToTable(), RecordTable{Row("a", 30)});
    records.Bind(nullptr);
    EXPECT_TRUE(records.empty());
}
