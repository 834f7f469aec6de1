#include "fire/wizard/TransmitterData.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "support/TestSupport.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

TransmitterData CompleteData() {
    TransmitterData d;
    d.paymentYear = 2;
    d.ein = "462817350";
    d.tcc = "AB123";
    d.testFile = 1;
    d.foreignEntity = 0;
    d.name = "ACME FILING";
    d.nameContinuation = "";
    d.companyName = "ACME INC";
    d.companyContinuation = "DIVISION 2";
    d.address = "1 MAIN ST";
    d.city = "SPRINGFIELD";
    d.state = 12;
    d.zip = "627010000";
    d.contactName = "JO SMITH";
    d.contactPhone = "5555550100";
    d.contactEmail = "JO@ACME.EXAMPLE";
    return d;
}

class TransmitterDataTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(GetProgramFilePath(kTransmitterFileName)); }
};

} // namespace

// The seventeen lines earlier versions read, then the payment year itself (September 2025: the
// third choice is 2023).
TEST_F(TransmitterDataTest, SavesTheEighteenLinesWithCrLfAndReadsThemBack) {
    ASSERT_TRUE(SaveTransmitterData(CompleteData()));
    EXPECT_EQ(ReadAll(GetProgramFilePath(kTransmitterFileName)),
              QByteArray("2\r\n\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n"
                         "DIVISION 2\r\n1 MAIN ST\r\nSPRINGFIELD\r\n12\r\n627010000\r\nJO SMITH\r\n"
                         "5555550100\r\nJO@ACME.EXAMPLE\r\n2023\r\n"));
    EXPECT_EQ(LoadTransmitterData(), CompleteData());
    EXPECT_EQ(SavedTaxYear(), 2023);
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("complete"));
}

// A year saved in December 2026 (the second choice, 2025) is still 2025 once the list of years
// has moved on 1 July 2027, where it is the third.
TEST_F(TransmitterDataTest, ASavedYearStaysTheSameYearWhenTheListMoves) {
    {
        ScopedDateClock december(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        TransmitterData d = CompleteData();
        d.paymentYear = 1;
        ASSERT_TRUE(SaveTransmitterData(d));
        EXPECT_EQ(SavedTaxYear(), 2025);
    }
    ScopedDateClock july(QDateTime(QDate(2027, 7, 2), QTime(9, 0)));
    EXPECT_EQ(LoadTransmitterData().paymentYear, 2);
    EXPECT_EQ(SavedTaxYear(), 2025);
    // Saved again as it was read, it is still 2025.
    ASSERT_TRUE(SaveTransmitterData(LoadTransmitterData()));
    EXPECT_TRUE(ReadAll(GetProgramFilePath(kTransmitterFileName)).startsWith("2\r\n"));
    EXPECT_EQ(SavedTaxYear(), 2025);
}

// Files written before the year line was kept are read by their place in today's list, as
// before; a year line wins over the place, and a year no longer offered reads as the newest.
TEST_F(TransmitterDataTest, FilesWithoutTheYearLineReadByTheirPlace) {
    // The lines after the first, up to the seventeenth.
    const QByteArray rest =
        "\r\n462817350\r\nAB123\r\n1\r\n0\r\nACME FILING\r\n\r\nACME INC\r\n\r\n"
        "1 MAIN ST\r\nSPRINGFIELD\r\n12\r\n62701\r\nJO SMITH\r\n5555550100\r\nJO@ACME.EXAMPLE\r\n";
    struct Case {
        const char* place;
        const char* yearLine; // nullptr: no eighteenth line
        int year;
        int choice;
    };
    // September 2025: 2025 … 2020 are offered.
    const Case cases[] = {
        {"1", nullptr, 2024, 1}, {"5", nullptr, 2020, 5}, {"7", nullptr, 2025, 0},
        {"x", nullptr, 2025, 0}, {"1", "2022", 2022, 3},  {"1", "2019", 2025, 0},
        {"1", "2026", 2025, 0},  {"2", "", 2023, 2},      {"2", "20x3", 2023, 2},
    };
    for (const Case& c : cases) {
        QByteArray bytes = QByteArray(c.place) + "\r\n" + rest;
        if (c.yearLine)
            bytes += QByteArray(c.yearLine) + "\r\n";
        WriteAll(GetProgramFilePath(kTransmitterFileName), bytes);
        const std::string what = std::string(c.place) + " / " + (c.yearLine ? c.yearLine : "none");
        EXPECT_EQ(SavedTaxYear(), c.year) << what;
        const TransmitterData d = LoadTransmitterData();
        EXPECT_EQ(d.paymentYear, c.choice) << what;
        EXPECT_EQ(d.contactEmail, "JO@ACME.EXAMPLE") << what;
    }
}

// Values as long as their fields in the electronic file read back whole, and a line break in a
// value is a blank, so no value moves the lines after it.
TEST_F(TransmitterDataTest, LongValuesAndLineBreaksKeepEveryLineInItsPlace) {
    TransmitterData d = CompleteData();
    d.zip = "43215-1234";
    d.contactPhone = "(617) 555-0100 X12";
    d.contactEmail = "ACCOUNTS.PAYABLE.DEPARTMENT.OHIO@HARBORPAYROLL.COM";
    ASSERT_TRUE(SaveTransmitterData(d));
    EXPECT_EQ(LoadTransmitterData(), d);

    TransmitterData broken = d;
    broken.address = "1 MAIN ST\r\nSUITE 4";
    broken.city = "SPRING\nFIELD";
    ASSERT_TRUE(SaveTransmitterData(broken));
    EXPECT_EQ(ReadAll(GetProgramFilePath(kTransmitterFileName)).count("\r\n"), 18);
    TransmitterData expected = d;
    expected.address = "1 MAIN ST SUITE 4";
    expected.city = "SPRING FIELD";
    EXPECT_EQ(LoadTransmitterData(), expected);
}

TEST_F(TransmitterDataTest, MissingFileOrLinesGiveEmptyValuesAndFirstChoices) {
    EXPECT_EQ(LoadTransmitterData(), TransmitterData());
    EXPECT_EQ(GetTransmitterDataStatus(), QStringLiteral("incomplete"));

    // A short file with a number line that is no number and a prior-year line that is skipped.
    WriteAll(GetProgramFilePath(kTransmitterFileName), "x\r\nYES\r\n46-2817350\r\n");
    const TransmitterData d = LoadTransmitterData();
    EXPECT_EQ(d.paymentYear, 0);
    EXPECT_EQ(d.ein, "46-2817350");
    EXPECT_EQ(d.tcc, "");
    EXPECT_EQ(d.contactEmail, "");
}

TEST_F(TransmitterDataTest, StatusAndProblemListAgreeForEachMissingValue) {
    struct Case {
        const char* what;
        std::function<void(TransmitterData&)> change;
        const char* problems; // empty: complete
    };
    const Case cases[] = {
        {"complete", [](TransmitterData&) {}, ""},
        {"EIN with a hyphen", [](TransmitterData& d) { d.ein = "46-2817350"; }, ""},
        {"continuations, another state and choices play no part",
         [](TransmitterData& d) {
             d.nameContinuation = d.companyContinuation = "";
             d.state = 0;
             d.testFile = d.foreignEntity = 0;
         },
         ""},
        {"EIN of eight digits", [](TransmitterData& d) { d.ein = "12345678"; },
         "Transmitter EIN has a length of 8. EIN needs to be 9 digits in length.\r\n"},
        {"EIN with a letter", [](TransmitterData& d) { d.ein = "12345678A"; },
         "Transmitter EIN has a length of 8. EIN needs to be 9 digits in length.\r\n"},
        {"EIN that cannot exist", [](TransmitterData& d) { d.ein = "12-3456789"; },
         "Transmitter EIN 12-3456789 is not possible: the IRS issues no such number.\r\n"},
        {"TCC of six", [](TransmitterData& d) { d.tcc = "AB1234"; },
         "Transmitter TCC has a length of 6. TCC needs to be 5 characters in length.\r\n"},
        {"TCC of four and no e-mail",
         [](TransmitterData& d) {
             d.tcc = "AB12";
             d.contactEmail.clear();
         },
         "Transmitter TCC has a length of 4. TCC needs to be 5 characters in length.\r\n"
         "Contact email is empty.\r\n"},
        {"no name", [](TransmitterData& d) { d.name.clear(); }, "Transmitter name is empty.\r\n"},
        {"no company", [](TransmitterData& d) { d.companyName.clear(); },
         "Company name is empty.\r\n"},
        {"no address", [](TransmitterData& d) { d.address.clear(); },
         "Company address is empty.\r\n"},
        {"no city", [](TransmitterData& d) { d.city.clear(); }, "Company city is empty.\r\n"},
        // The T record's company state, which a US transmitter's file must hold.
        {"no state", [](TransmitterData& d) { d.state = -1; }, "Company state is empty.\r\n"},
        {"FOREIGN for a US transmitter",
         [](TransmitterData& d) { d.state = GetStateIndex("FOREIGN"); },
         "Company state is FOREIGN, but the transmitter is not a foreign entity: choose its "
         "state, or answer Yes to \"Is the transmitter a foreign entity?\"\r\n"},
        {"no state for a foreign transmitter",
         [](TransmitterData& d) {
             d.state = -1;
             d.foreignEntity = 1;
         },
         ""},
        {"a province", [](TransmitterData& d) { d.state = GetStateIndex("ON"); }, ""},
        {"no zip", [](TransmitterData& d) { d.zip.clear(); }, "Company zip code is empty.\r\n"},
        {"no contact", [](TransmitterData& d) { d.contactName.clear(); },
         "Contact name is empty.\r\n"},
        {"no phone", [](TransmitterData& d) { d.contactPhone.clear(); },
         "Contact phone is empty. Remember to type the phone without hyphens.\r\n"},
    };
    for (const Case& c : cases) {
        TransmitterData d = CompleteData();
        c.change(d);
        const QString expected = QString::fromLatin1(c.problems);
        EXPECT_EQ(ListTransmitterProblems(d), expected) << c.what;
        EXPECT_EQ(TransmitterStatusOf(d), expected.isEmpty() ? kStatusComplete : kStatusIncomplete)
            << c.what;
    }
}

TEST_F(TransmitterDataTest, EmptyDataListsEveryProblemInOrder) {
    EXPECT_EQ(ListTransmitterProblems(TransmitterData()),
              QStringLiteral(
                  "Transmitter TCC has a length of 0. TCC needs to be 5 characters in length.\r\n"
                  "Transmitter EIN has a length of 0. EIN needs to be 9 digits in length.\r\n"
                  "Transmitter name is empty.\r\nCompany name is empty.\r\n"
                  "Company address is empty.\r\nCompany city is empty.\r\n"
                  "Company state is empty.\r\n"
                  "Company zip code is empty.\r\nContact name is empty.\r\n"
                  "Contact phone is empty. Remember to type the phone without hyphens.\r\n"
                  "Contact email is empty.\r\n"));
}
