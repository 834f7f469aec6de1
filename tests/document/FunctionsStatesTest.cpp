/*
 * Checks the state table and the functions that look things up in it or build address lines from
 * it. Three numberings meet here: a table entry counts from 1 with 0 for no state, an index is the
 * entry minus 1 and is what the store holds as text, and a position counts within the combined
 * filing list. Text from the store passes from index to entry before the table is read. Mixing up
 * two of these numberings silently gives a neighbouring state, so the tests convert back and forth
 * between them.
 */
#include "document/FunctionsStates.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FunctionsStates, EntriesOutsideTheTableAreBlank) {
    // 77 is the first number past the table. The extreme values matter because subtracting 1 from
    // INT_MIN before the range test would overflow.
    for (const int entry : {0, -1, 77, INT_MIN, INT_MAX}) {
        EXPECT_EQ(GetStateTableEntry(entry, kStateFieldAbbreviation), "  ") << entry;
        EXPECT_EQ(GetStateTableEntry(entry, kStateFieldName), "") << entry;
        EXPECT_EQ(GetStateTableEntry(entry, kStateFieldCode), "00") << entry;
    }
}

TEST(FunctionsStates, TableEntries) {
    EXPECT_EQ(GetStateTableEntry(1, kStateFieldName), "ALABAMA");
    EXPECT_EQ(GetStateTableEntry(1, kStateFieldCode), "01");
    EXPECT_EQ(GetStateTableEntry(54, kStateFieldName), "(U.S.) VIRGIN ISLANDS");
    EXPECT_EQ(GetStateTableEntry(57, kStateFieldCode), "55");
    EXPECT_EQ(GetStateTableEntry(76, kStateFieldAbbreviation), "FOREIGN");
    // These entries are headings between the groups of the table, not places. Their names are 28
    // characters long and their abbreviation is "--".
    for (const int separator : {59, 71, 75}) {
        EXPECT_EQ(GetStateTableEntry(separator, kStateFieldAbbreviation), "--");
        EXPECT_EQ(GetStateTableEntry(separator, kStateFieldName).size(), 28u);
    }
    EXPECT_EQ(GetStateTableEntry(59, kStateFieldName), "-- Canadian Providences ----");
}

TEST(FunctionsStates, AbbreviationLookup) {
    // The result is an index, so "AL", entry 1, gives 0. Blanks around the text are dropped but
    // case counts, and "al" is not found. No match gives -2, which is still outside the table
    // after adding 1. "--" and a blank text find nothing, although entries show them as
    // abbreviations.
    const struct {
        const char* text;
        int index;
    } cases[] = {{"AL", 0},    {"WY", 57}, {"AB", 59}, {"LR", 64}, {"AE", 71},      {"FOREIGN", 75},
                 {" NY ", 36}, {"al", -2}, {"--", -2}, {"", -2},   {"Alabama", -2}, {"  ", -2}};
    for (const auto& c : cases)
        EXPECT_EQ(GetStateIndex(c.text), c.index) << c.text;
    // Every entry but the separators reads back to its own index.
    for (int entry = 1; entry <= kStateEntryCount; ++entry) {
        // The separators share "--", which the lookup refuses, so they can't be read back.
        if (entry == 59 || entry == 71 || entry == 75)
            continue;
        EXPECT_EQ(GetStateIndex(GetStateTableEntry(entry, kStateFieldAbbreviation)), entry - 1);
    }
}

TEST(FunctionsStates, StoredIndexTextToEntry) {
    // An empty or non-numeric text is no state, never Alabama.
    const struct {
        const char* text;
        int entry;
    } cases[] = {{"", 0},   {" ", 0},   {"abc", 0}, {"-", 0},  {"0", 1},  {" 5", 6},
                 {"5x", 6}, {"75", 76}, {"76", 0},  {"-1", 0}, {"-2", 0}, {"99999999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StateEntryFromIndexText(c.text), c.entry) << '"' << c.text << '"';
}

TEST(FunctionsStates, CombinedFilingList) {
    EXPECT_EQ(GetCfsfStateIndex("AL"), 0);
    // An abbreviation and a full name lead to the same position, and a name may be in lower case.
    EXPECT_EQ(GetCfsfStateIndex("CA"), 3);
    EXPECT_EQ(GetCfsfStateIndex("CALIFORNIA"), 3);
    EXPECT_EQ(GetCfsfStateIndex("wisconsin"), 32);
    EXPECT_EQ(GetCfsfStateIndex("TX"), -1);
    EXPECT_EQ(GetCfsfStateIndex(""), -1);
    int participating = 0;
    for (int position = 0; position < kCfsfStateCount; ++position) {
        const int entry = GetCfsfStateEntry(position);
        ASSERT_NE(entry, 0);
        EXPECT_NE(GetStateTableEntry(entry, kStateFieldCode), "00");
        // Position to entry and back must return the start, by abbreviation here and by entry
        // number below.
        EXPECT_EQ(GetCfsfStateIndex(GetStateTableEntry(entry, kStateFieldAbbreviation)), position);
        EXPECT_EQ(GetCfsfPositionOfEntry(entry), position);
        ++participating;
    }
    EXPECT_EQ(participating, 33);
    // Every other entry, a state outside the list included, has no position.
    int outside = 0;
    // The range also takes in -1, 0 and one number past the end, which explains the 3 in the
    // expected count: 76 + 3 - 33 = 46.
    for (int entry = -1; entry <= kStateEntryCount + 1; ++entry)
        outside += GetCfsfPositionOfEntry(entry) < 0;
    EXPECT_EQ(outside, kStateEntryCount + 3 - 33);
    // GetStateIndex gives an index, so 1 is added to get the entry this function takes.
    EXPECT_EQ(GetCfsfPositionOfEntry(GetStateIndex("TX") + 1), -1);
    EXPECT_EQ(GetCfsfPositionOfEntry(GetStateIndex("CA") + 1), 3);
    EXPECT_EQ(GetCfsfStateEntry(33), 0);
    EXPECT_EQ(GetCfsfStateEntry(-1), 0);
    // This lookup takes full names in either case, but no abbreviations. Texas has a table entry,
    // yet being outside the combined list it gives "00".
    EXPECT_EQ(GetFireStateCodeByName("california"), "06");
    EXPECT_EQ(GetFireStateCodeByName("CA"), "00");
    EXPECT_EQ(GetFireStateCodeByName("TEXAS"), "00");
}

TEST(FunctionsStates, CityLineFromValues) {
    EXPECT_EQ(FormatCityLine(1, "Toronto", 67, "M5V 2T6"), "Toronto, ON  M5V 2T6");
    EXPECT_EQ(FormatCityLine(0, "Toronto", 67, "M5V 2T6"), "Toronto, ONTARIO  M5V 2T6");
    // A foreign entry prints neither "FOREIGN" nor its abbreviation; the comma, its blank and the
    // two blanks before the postal code remain.
    EXPECT_EQ(FormatCityLine(1, "Paris", 76, "75001"), "Paris,   75001");
    EXPECT_EQ(FormatCityLine(0, "Paris", 76, "75001"), "Paris,   75001");
    EXPECT_EQ(FormatCityLine(0, "Reno", 0, "89501"), "Reno,   89501");
    // A foreign line that holds its postal code and country ends with them.
    EXPECT_EQ(FormatCityLine(1, "8001 Zurich, Switzerland", 76, ""), "8001 Zurich, Switzerland");
    // With no state text and no postal code the comma goes too.
    EXPECT_EQ(FormatCityLine(1, "Tokyo", 76, ""), "Tokyo");
}

class CityLineFromStore : public ::testing::Test {
protected:
    // The line functions are given no document, so the current one must be set before they are
    // called.
    void SetUp() override {
        m_doc.OnNewDocument();
        SetCurrentDocument(&m_doc);
    }
    // The pointer is cleared while m_doc still exists; the fixture destroys it only after
    // TearDown.
    void TearDown() override { SetCurrentDocument(nullptr); }
    // The state is passed as stored index text, not as an entry or an abbreviation.
    void Address(const char* city, const char* state, const char* zip) {
        CViewData* store = m_doc.GetViewData(kForm);
        store->GetAt(kBase + 4)->SetText(city);
        store->GetAt(kBase + 5)->SetText(state);
        store->GetAt(kBase + 6)->SetText(zip);
    }
    std::string Line() { return FormatCityLineFromStore(kForm, kBase, 4, 5, 6); }
    std::string LineEx(int abbreviate) {
        return FormatCityLineFromStoreEx(abbreviate, kForm, kBase, 4, 5, 6);
    }

    static constexpr int kForm = ToFormIndex(FormId::F1099INT);
    // A base other than zero puts the three fields at 6, 7 and 8, so a reader that left the base
    // out would miss them.
    static constexpr int kBase = 2;
    CPanelwrightDoc m_doc;
};

TEST_F(CityLineFromStore, RecordWithoutAddressPrintsNoLine) {
    // "0" stands for Alabama, but without city and zip even a valid state prints nothing.
    for (const char* state : {"", "0", "-1", "abc"}) {
        Address("", state, "");
        EXPECT_EQ(Line(), "") << state;
    }
}

TEST_F(CityLineFromStore, StateNameBetweenCityAndZip) {
    Address("Mobile", "0", "");
    EXPECT_EQ(Line(), "Mobile, ALABAMA");
    // Index 36 is entry 37, New York.
    Address("Albany", "36", "12207");
    EXPECT_EQ(Line(), "Albany, NEW YORK  12207");
    // No state chosen is the blank entry, not Alabama.
    Address("Albany", "", "12207");
    EXPECT_EQ(Line(), "Albany,   12207");
}

TEST_F(CityLineFromStore, ExVariantAbbreviatesAndDropsForeign) {
    // Stored index 66 is entry 67, the one FormatCityLine is given directly for Ontario above.
    Address("Toronto", "66", "M5V 2T6");
    EXPECT_EQ(LineEx(1), "Toronto, ON  M5V 2T6");
    EXPECT_EQ(LineEx(0), "Toronto, ONTARIO  M5V 2T6");
    Address("Paris", "75", "75001");
    EXPECT_EQ(LineEx(1), "Paris,   75001");
    Address("Paris", "", "75001");
    EXPECT_EQ(LineEx(0), "Paris,   75001");
}

TEST(FunctionsStates, ForeignAddressFlag) {
    for (const char* name : {"ONTARIO", "LABRADOR", "SASKATCHEWAN", "FOREIGN"})
        EXPECT_EQ(CanadianProvinceFlag(name), "1") << name;
    // Names must match in capitals. The answer for no is one blank, not an empty text.
    for (const char* name : {"Ontario", "TEXAS", "", "AE"})
        EXPECT_EQ(CanadianProvinceFlag(name), " ") << name;
    // Despite its name the function takes entry numbers: 60 to 70 are the provinces between the
    // headings 59 and 71. Entry 76 gives a blank here, although the name "FOREIGN" gives "1"
    // above.
    EXPECT_EQ(CanadianProvinceFlagByIndex(59), " ");
    EXPECT_EQ(CanadianProvinceFlagByIndex(60), "1");
    EXPECT_EQ(CanadianProvinceFlagByIndex(70), "1");
    EXPECT_EQ(CanadianProvinceFlagByIndex(71), " ");
    EXPECT_EQ(CanadianProvinceFlagByIndex(76), " ");
}

TEST(FunctionsStates, ValidStateCodes) {
    // Unlike GetStateIndex, this check accepts lower case.
    for (const char* code : {"CA", " ca ", "pr", "DC", "VI", "WY", "AS", "GU", "MP"})
        EXPECT_TRUE(IsValidStateCode(code)) << code;
    for (const char* code : {"FM", "MH", "AE", "ON", "FOREIGN", "--", "", "C", "CAL"})
        EXPECT_FALSE(IsValidStateCode(code)) << code;
    int accepted = 0;
    for (int entry = 1; entry <= kStateEntryCount; ++entry)
        accepted += IsValidStateCode(GetStateTableEntry(entry, kStateFieldAbbreviation));
    // 56 is the 50 states, DC and the five territories AS, GU, MP, PR and VI.
    EXPECT_EQ(accepted, 56);
}

} // namespace
