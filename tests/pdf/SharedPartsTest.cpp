/*
 * Pins the exact strings produced for addresses, names, tax numbers and country names. The address
 * tests fill one 1099-NEC row, store it through the fixture and call formatters that read the
 * stored document by index. A changed row therefore has no effect until SetRecord stores it again.
 * The country tests need no record and call the lookups directly.
 */
#include "pdf/AddressTexts.h"
#include "document/CountryNames.h"
#include "print/SharedFormParts.h"

#include "PdfTestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

using pdf_test::DocumentFixture;

// gtest builds this class anew for each TEST_F, so every test starts with its own m_doc.
class AddressTextsTest : public ::testing::Test {
protected:
    // One 1099-NEC record; element indexes below are 2 + field number.
    void SetRecord(const RecordRow& row) { m_doc.Store(FormId::F1099NEC, {row}); }
    // Thirty fields cover the highest index the tests set, 25.
    static RecordRow Row() { return RecordRow(30); }
    // Field 12, for example, is element 14. The BuildAddressBlock calls take plain field numbers,
    // so those are not wrapped in E.
    static int E(int field) { return 2 + field; }

    DocumentFixture m_doc;
};

TEST_F(AddressTextsTest, CityStateZipLines) {
    struct Case {
        std::string city, state, zip, expected;
    };
    // The state field stores an index as text, and the formatter turns it back into letters.
    const std::string az = platform::FormatInt(GetStateIndex("AZ"));
    const std::string on = platform::FormatInt(GetStateIndex("ON"));
    // The line is city, comma, space, state letters, two spaces, ZIP. Without letters the two gaps
    // meet, which gives the three spaces in "Paris,   75001". Without a ZIP the line ends at the
    // state, as in ", AL".
    const Case cases[] = {
        {"Tempe", az, "85281", "Tempe, AZ  85281"},
        {"Paris", "75", "75001", "Paris,   75001"}, // FOREIGN shows no state
        {"Paris", "75", "75008 France", "Paris,   75008 France"}, // nor a country of its own
        {"Toronto", on, "M5J 2L1", "Toronto, ON  M5J 2L1\r\nCanada"}, // as the file ends it
        {"", "", "", ""},                           // no address prints nothing
        {"", "-1", "", ""},
        {"Tempe", "", "85281", "Tempe,   85281"}, // no state is never printed as AL
        {"", "0", "", ", AL"},                    // a chosen state still prints
    };
    for (const Case& c : cases) {
        RecordRow row = Row();
        row[12] = c.city;
        row[24] = c.state;
        row[25] = c.zip;
        SetRecord(row);
        EXPECT_EQ(FormatCityStateZip(FormId::F1099NEC, E(12), E(24), E(25)), c.expected)
            << c.city << "/" << c.state;
    }
}

TEST_F(AddressTextsTest, BlocksBreakNamesAtBars) {
    RecordRow row = Row();
    // Fields 2 to 7 make up the first address and 10, 11, 12, 24 and 25 the second, so one stored
    // row serves all the calls below.
    row[2] = "Acme|Tools";
    row[3] = "1 Main";
    row[4] = "Salem";
    row[5] = platform::FormatInt(GetStateIndex("OR"));
    row[6] = "97301";
    row[7] = "555-0100";
    row[10] = "Jo|Roe";
    row[11] = "2 Elm";
    row[12] = "Bend";
    row[24] = "";
    row[25] = "97701";
    SetRecord(row);
    EXPECT_EQ(FormatAddressBlockWithPhone(FormId::F1099NEC, E(2), E(3), E(4), E(5), E(6), E(7)),
              "Acme\r\nTools\r\n1 Main\r\nSalem, OR  97301\r\n555-0100");
    EXPECT_EQ(FormatAddressBlock(FormId::F1099NEC, E(10), E(11), E(12), E(24), E(25)),
              "Jo\r\nRoe\r\n2 Elm\r\nBend,   97701");
    // With no state this builder leaves five spaces before the ZIP, where FormatAddressBlock
    // leaves three.
    EXPECT_EQ(BuildAddressBlockPdf(FormId::F1099NEC, 2, 10, 11, 12, 24, 25),
              "Jo\r\nRoe\r\n2 Elm\r\nBend,     97701");
    EXPECT_EQ(BuildAddressBlockPrint(FormId::F1099NEC, 2, 2, 3, 4, 5, 6),
              "Acme\r\nTools\r\n1 Main\r\nSalem, OR  97301");
    // A Canadian address ends with its country, on the copies' blocks and the mailing page's.
    row[24] = platform::FormatInt(GetStateIndex("QC"));
    SetRecord(row);
    EXPECT_EQ(FormatAddressBlock(FormId::F1099NEC, E(10), E(11), E(12), E(24), E(25)),
              "Jo\r\nRoe\r\n2 Elm\r\nBend, QC  97701\r\nCanada");
    EXPECT_EQ(BuildAddressBlockPdf(FormId::F1099NEC, 2, 10, 11, 12, 24, 25),
              "Jo\r\nRoe\r\n2 Elm\r\nBend, QC  97701\r\nCanada");
    // The blocks with a country break at the bar as well.
    EXPECT_EQ(FormatNameLines(FormId::F1099NEC, E(10), E(13)), "Jo\r\nRoe");
}

TEST_F(AddressTextsTest, BlocksWithCountries) {
    RecordRow row = Row();
    // The outer spaces are expected to be trimmed off.
    row[10] = " Jo Roe ";
    // An empty second name takes no line, so the street follows the name directly.
    row[13] = "";
    row[11] = "2 Elm";
    row[14] = "Suite 4";
    row[12] = "Toronto";
    row[15] = "ON";
    // State and country are stored as letters for this block. CA follows the ZIP and also brings
    // the closing Canada line; US, tried next with the same state, brings none.
    row[16] = "CA";
    row[25] = "M5V";
    SetRecord(row);
    EXPECT_EQ(FormatAddressBlockWithCountry(FormId::F1099NEC, E(10), E(13), E(11), E(14), E(12), E(15),
                                            E(16), E(25)),
              "Jo Roe\r\n2 Elm\r\nSuite 4\r\nToronto, ON  M5V CA\r\nCanada");
    row[16] = "US";
    SetRecord(row);
    EXPECT_EQ(FormatAddressBlockWithCountry(FormId::F1099NEC, E(10), E(13), E(11), E(14), E(12), E(15),
                                            E(16), E(25)),
              "Jo Roe\r\n2 Elm\r\nSuite 4\r\nToronto, ON  M5V US");
    // Field 10 still holds a name, so the alternate name is shown to win over it and not just to
    // fill a gap.
    row[17] = "Alt Name";
    SetRecord(row);
    EXPECT_EQ(FormatNameLinesOrAlternate(FormId::F1099NEC, E(10), E(13), E(17)), "Alt Name");
    // Fields 18 to 20 were not set; three empty names give empty text.
    EXPECT_EQ(FormatNameLinesOrAlternate(FormId::F1099NEC, E(18), E(19), E(20)), "");
}

TEST_F(AddressTextsTest, PayerAndRecipientTins) {
    struct Case {
        std::string stored, payer, recipient;
    };
    // The payer's nine digits are regrouped as two and seven whatever separators were stored. The
    // recipient's number keeps its dashes but loses a space, and shows only the last four digits:
    // 12-3456789 gives XX-XXX6789.
    const Case cases[] = {
        {"123456789", "12-3456789", "XXXXX6789"},
        {"12-3456789", "12-3456789", "XX-XXX6789"},
        {"123-45-6789", "12-3456789", "XXX-XX-6789"},
        {"12 3456789", "12-3456789", "XXXXX6789"},
        {"1234567", "1234567", "XXXXXXX"}, // mistyped: none of it shows
    };
    for (const Case& c : cases) {
        RecordRow row = Row();
        row[8] = c.stored;
        row[9] = c.stored;
        SetRecord(row);
        EXPECT_EQ(FormatPayerTin(FormId::F1099NEC, E(8)), c.payer) << c.stored;
        EXPECT_EQ(FormatRecipientTin(FormId::F1099NEC, E(9)), c.recipient) << c.stored;
    }
}

TEST(CountryNames, LookupsAndValidity) {
    EXPECT_EQ(GetCountryName("AG"), "Algeria");
    EXPECT_EQ(GetCountryName("AQ"), "American Samoa");
    // The escape ends before the I, which is not a hex digit, so it stands for one byte.
    EXPECT_EQ(GetCountryName("IV"), "Cote D\x92Ivoire (Ivory Coast)");
    // The tabs and spaces at the end are part of the expected name; trimming them here would break
    // the match.
    EXPECT_EQ(GetCountryName("NI"), "Nigeria\t \t ");
    EXPECT_EQ(GetCountryName("US"), "");
    // Lower case or a leading space finds no name, while the validity check below accepts " ca "
    // with both.
    EXPECT_EQ(GetCountryName("ca"), "");
    EXPECT_EQ(GetCountryName(" CA"), "");
    EXPECT_TRUE(IsValidCountryCode(" ca "));
    EXPECT_TRUE(IsValidCountryCode("KV"));
    EXPECT_FALSE(IsValidCountryCode("BS"));
    // BS has a name although it was just refused as a code, so a name found does not prove a code
    // valid.
    EXPECT_EQ(GetCountryName("BS"), "Bassas da India");
    EXPECT_FALSE(IsValidCountryCode("C"));
    EXPECT_FALSE(IsValidCountryCode("CAN"));
}

} // namespace
