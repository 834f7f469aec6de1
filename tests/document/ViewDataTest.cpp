#include "document/FormTables.h"
#include "formdefs/FormDefinition.h"
#include "document/FunctionsCommon.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/ViewData.h"

#include <tuple>

#include <gtest/gtest.h>

TEST(FormTables, CellCapacities) {
    const std::pair<int, int> cases[] = {{0, 50},      {1, 1200},    {2, 6120000}, {13, 1350},
                                         {28, 3720000}, {11, 3600000}, {29, 0},     {-1, 0}};
    for (const auto& [form, capacity] : cases)
        EXPECT_EQ(GetFormCellCapacity(form), capacity) << "form " << form;
    // Every slot holds fields x limit items (Form 1096 its single items); the slots without a
    // form keep 25 x 50. With today's forms that is 94,325,100 items in all.
    long long total = 0;
    long long expected = 0;
    for (int f = 0; f < kFormCount; ++f) {
        total += GetFormCellCapacity(f);
        if (!FormIdFromIndex(f))
            expected += 25 * 50;
    }
    for (const FormDefinition* def : AllFormDefinitions())
        expected += def->info.id == FormId::F1096
                        ? def->info.fieldsPerRecord
                        : static_cast<long long>(def->info.fieldsPerRecord) * def->info.recordLimit;
    EXPECT_EQ(total, expected);
    EXPECT_EQ(GetFormRecordCapacity(FormId::F1099A), 49);
    EXPECT_EQ(GetFormRecordCapacity(FormId::F1099Q), 49);
    EXPECT_EQ(GetFormRecordCapacity(FormId::F1099NEC), 119999);
}

TEST(ViewData, ItemsExistUpToCapacityAndReadEmpty) {
    CViewData store(GetFormCellCapacity(FormId::F1099A));
    EXPECT_EQ(store.GetCount(), 1200);
    EXPECT_EQ(store.GetAt(-1), nullptr);
    EXPECT_EQ(store.GetAt(1200), nullptr);
    const CViewData& constStore = store;
    ASSERT_NE(constStore.GetAt(1199), nullptr);
    EXPECT_TRUE(constStore.GetAt(1199)->IsEmpty());

    // 49 records of 24 fields end at item 1,177; a 50th would need items beyond 1,199.
    RecordTable table(49, RecordRow(24, "x"));
    int index = 0;
    StoreRecordTable(store, index, table, 24);
    EXPECT_EQ(index, 1178);
    EXPECT_EQ(store.GetAt(1177)->GetText(), "x");
    EXPECT_EQ(store.GetAt(1178)->GetText(), "");
}

TEST(ViewData, NewDocumentStoresAreEmptyAndCheap) {
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    ASSERT_EQ(doc.GetViewDataCount(), 29);
    const CViewData* nec = doc.GetViewData(FormId::F1099NEC);
    ASSERT_NE(nec, nullptr);
    EXPECT_EQ(nec->GetCount(), 3600000);
    EXPECT_EQ(GetStoreRowCount(*nec), 0);
    EXPECT_EQ(GetStoreColumnCount(*nec), 0);
    EXPECT_EQ(doc.GetViewData(29), nullptr);
    EXPECT_EQ(doc.GetViewData(-1), nullptr);
}

TEST(ViewData, ClearFromEmptiesTheTail) {
    CViewData store(10000);
    for (int i = 0; i < 10000; ++i)
        store.GetAt(i)->SetText("v");
    store.ClearFrom(4100);
    EXPECT_EQ(store.GetAt(4099)->GetText(), "v");
    EXPECT_EQ(store.GetAt(4100)->GetText(), "");
    EXPECT_EQ(store.GetAt(9999)->GetText(), "");
}

// Writes in order, rewrites with other lengths (stopping inside a page), edits here and there
// and clears a tail, checking every item against plain items after each step.
// Texts of up to 11 characters keep a page's texts under 64 KB; of up to 59 they pass it
// while the page is written. The first filling goes item by item, or through the ordered
// writer of a load, with tags, checks and selections on some items.
class ViewDataEdits : public testing::TestWithParam<std::tuple<unsigned, bool>> {};
INSTANTIATE_TEST_SUITE_P(TextLengths, ViewDataEdits,
                         testing::Combine(testing::Values(12u, 60u), testing::Bool()));

TEST_P(ViewDataEdits, EditsOfEveryKindReadBackLikePlainItems) {
    constexpr int kCount = 3 * 4096 + 100;
    CViewData store(kCount);
    std::vector<CViewItem> model(kCount);
    auto set = [&](int i, const std::string& text) {
        store.GetAt(i)->SetText(text);
        model[static_cast<size_t>(i)].SetText(text);
    };
    auto check = [&](const char* step) {
        for (int i = 0; i < kCount; ++i) {
            const CViewItem& want = model[static_cast<size_t>(i)];
            const auto item = static_cast<const CViewData&>(store).GetAt(i);
            ASSERT_EQ(item->GetText(), want.GetText()) << step << " item " << i;
            ASSERT_EQ(item->GetCheck(), want.GetCheck()) << step << " item " << i;
            ASSERT_EQ(item->GetSelection(), want.GetSelection()) << step << " item " << i;
            ASSERT_EQ(item->GetTag(), want.GetTag()) << step << " item " << i;
        }
        std::vector<std::string_view> texts(4096);
        for (int first = 0; first < kCount;) {
            const int n = store.TextsFrom(first, 4096, texts.data());
            ASSERT_GT(n, 0) << step;
            for (int k = 0; k < n; ++k)
                ASSERT_EQ(texts[static_cast<size_t>(k)],
                          model[static_cast<size_t>(first + k)].GetText())
                    << step << " item " << first + k;
            first += n;
        }
    };
    unsigned seed = 7;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    const unsigned longest = std::get<0>(GetParam());
    const bool ordered = std::get<1>(GetParam());
    auto text = [&](int i) { return std::string(next(longest), static_cast<char>('a' + i % 26)); };

    if (ordered) {
        CViewData::OrderedFill fill(store);
        for (int i = 0; i < kCount - 50; i += 1 + static_cast<int>(next(2))) {
            const int extra = i % 101 == 0 ? i % 5 + 1 : 0;
            const std::string t = text(i);
            fill.Set(i, -extra, t, extra % 2, extra);
            model[static_cast<size_t>(i)].Set(-extra, t, extra % 2, extra);
        }
        fill.Finish();
    } else {
        for (int i = 0; i < kCount - 50; i += 1 + static_cast<int>(next(2)))
            set(i, text(i));
    }
    check("filled");
    for (int i = 100; i < 4096 + 2000; ++i)
        set(i, text(i + 1));
    check("rewritten in order");
    for (int n = 0; n < 3000; ++n) {
        const int i = static_cast<int>(next(kCount));
        set(i, next(4) == 0 ? std::string() : text(i + 2));
        if (n % 10 == 0) {
            store.GetAt(i)->SetCheck(1);
            store.GetAt(i)->SetSelection(n);
            model[static_cast<size_t>(i)].SetCheck(1);
            model[static_cast<size_t>(i)].SetSelection(n);
        }
    }
    check("edited at random");
    store.GetAt(4090)->Set(-2, "tagged", 0, 0);
    model[4090].Set(-2, "tagged", 0, 0);
    store.ClearFrom(4096 + 1234);
    for (int i = 4096 + 1234; i < kCount; ++i)
        model[static_cast<size_t>(i)] = CViewItem();
    check("tail cleared");
    for (int i = 4096 + 1000; i < kCount; ++i)
        set(i, text(i + 3));
    check("written again past the cleared point");
}

TEST(ViewData, GetTextIsACopyOfTheText) {
    CViewData store(10);
    const auto item = store.GetAt(3);
    item->SetText("before");
    const std::string& text = item->GetText();
    item->SetText("after, and longer");
    EXPECT_EQ(text, "before");
    EXPECT_EQ(item->GetText(), "after, and longer");
}

TEST(RecordTransfer, StoreAndLoadFromARunningIndex) {
    CViewData store(GetFormCellCapacity(FormId::F1099NEC));
    RecordTable five(5, RecordRow(30, "old"));
    int index = 0;
    StoreRecordTable(store, index, five, 30);

    RecordTable three;
    for (int r = 0; r < 3; ++r) {
        RecordRow row;
        for (int c = 0; c < 30; ++c)
            row.push_back(std::to_string(r) + "/" + std::to_string(c));
        three.push_back(row);
    }
    index = 0;
    StoreRecordTable(store, index, three, 30);
    EXPECT_EQ(index, 92);
    EXPECT_EQ(store.GetAt(0)->GetText(), "3");
    EXPECT_EQ(store.GetAt(1)->GetText(), "30");

    RecordTable loaded;
    index = 0;
    LoadRecordTable(store, index, loaded, 30);
    EXPECT_EQ(index, 92);
    EXPECT_EQ(loaded, three);
}

TEST(RecordTransfer, CountsThatAreNoNumberGiveAnEmptyTable) {
    CViewData store(100);
    store.GetAt(0)->SetText("abc");
    store.GetAt(1)->SetText("5");
    RecordTable table{{"stale"}};
    int index = 0;
    LoadRecordTable(store, index, table, 30);
    EXPECT_TRUE(table.empty());
}

TEST(MaskTin, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"123456789", "XXXXX6789"},     {"123-45-6789", "XXX-XX-6789"},
        {"12-3456789", "XX-XXX6789"},   {"123 45 6789", "XXXXX6789"},
        {"12345678", "XXXXXXXX"},       {"123-45-678", "XXXXXXXX"},
        {"", ""},                       {"1-2-3-4", "XXXX"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(MaskTin(in), out) << in;
}

TEST(StoreAccessors, ReadTheCurrentDocument) {
    EXPECT_EQ(GetFormStoreText(FormId::F1099NEC, 5), "");
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    SetCurrentDocument(&doc);
    doc.GetViewData(FormId::F1099NEC)->GetAt(7)->SetText("12abc");
    doc.GetViewData(FormId::F1099NEC)->GetAt(8)->SetText("123-45-6789");
    EXPECT_EQ(GetFormStoreInt(FormId::F1099NEC, 7), 12);
    EXPECT_EQ(GetFormStoreInt(FormId::F1099NEC, 9), 0);
    EXPECT_EQ(GetFormStoreMaskedTin(FormId::F1099NEC, 8), "XXX-XX-6789");
    EXPECT_EQ(GetStoreCell(*doc.GetViewData(FormId::F1099NEC), 5), "12abc");
    EXPECT_EQ(GetFormViewData(29), nullptr);
    SetCurrentDocument(nullptr);
    EXPECT_EQ(GetFormViewData(FormId::F1099NEC), nullptr);
}
