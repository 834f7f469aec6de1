// The two record views: over a table of rows and over a document's store.
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/StoreRecords.h"
#include "formdefs/TableRecords.h"

#include <gtest/gtest.h>

namespace {

const RecordTable kRows = {{"a0", "a1", "a2"}, {"b0", "b1"}, {"c0", "c1", "c2"}};

void ExpectSameRecords(const FormRecords& a, const FormRecords& b) {
    ASSERT_EQ(a.RowCount(), b.RowCount());
    ASSERT_EQ(a.FieldCount(), b.FieldCount());
    for (int r = -1; r <= a.RowCount(); ++r)
        for (int f = -1; f <= a.FieldCount(); ++f)
            EXPECT_EQ(a.Cell(r, f), b.Cell(r, f)) << "row " << r << " field " << f;
}

} // namespace

TEST(FormRecords, TableGivesItsCellsAndEmptyTextOutside) {
    const TableRecords records(kRows, 3);
    EXPECT_EQ(records.RowCount(), 3);
    EXPECT_EQ(records.Cell(0, 2), "a2");
    EXPECT_EQ(records.Cell(1, 2), ""); // a short row
    EXPECT_EQ(records.Cell(3, 0), "");
    EXPECT_EQ(records.Cell(0, 3), "");
    EXPECT_EQ(records.Cell(-1, 0), "");
}

TEST(FormRecords, StoreGivesTheSameRecordsAsTheTableItWasFilledFrom) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    const int fields = g_formFieldCount[FormId::F1099NEC];
    RecordTable rows = kRows;
    for (RecordRow& row : rows)
        row.resize(static_cast<size_t>(fields));
    int index = 0;
    StoreRecordTable(*doc.GetViewData(FormId::F1099NEC), index, rows, fields);

    const StoreRecords store(doc.GetViewData(FormId::F1099NEC), fields);
    ExpectSameRecords(store, TableRecords(rows, fields));
    // A field past the record never reads the next record's items.
    EXPECT_EQ(store.Cell(0, fields), "");
    // A row count from a damaged file points far past the store: those rows read empty. This
    // row's item number wraps round 32 bits onto record 2's second field ("b1").
    ASSERT_EQ(fields, 30);
    EXPECT_EQ(store.Cell(143'165'577, 17), "");
    EXPECT_EQ(store.CellView(143'165'577, 17), "");
}

TEST(FormRecords, NoDocumentMeansNoRecords) {
    SetCurrentDocument(nullptr);
    const StoreRecords records = StoreRecords::OfForm(FormId::F1099NEC);
    EXPECT_EQ(records.RowCount(), 0);
    EXPECT_EQ(records.Cell(0, 0), "");
}
