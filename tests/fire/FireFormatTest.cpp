// The field formatters, indicators and codes of the electronic file.
#include "../support/TestSupport.h"
#include "document/FunctionsDate.h"
#include "document/TinRule.h"
#include "fire/FireFormat.h"
#include "fire/FireStates.h"
#include "platform/Ui.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(FireFormat, FillsAndCuts) {
    EXPECT_EQ(PadRightWithBlanks("ABC", 5), "ABC  ");
    EXPECT_EQ(PadRightWithBlanks("ABCDEF", 5), "ABCDEF");
    EXPECT_EQ(PadRightWithZeros("12", 4), "1200");
    EXPECT_EQ(PadLeftWithBlanks("7", 3), "  7");
    EXPECT_EQ(PadLeftWithZeros("7", 3), "007");
    EXPECT_EQ(TruncateToWidth("ABCDEF", 5), "ABCDE");
    EXPECT_EQ(TruncateToWidth("ABC", 5), "ABC");
    EXPECT_EQ(FormatIntPadLeftZeros(1, 8), "00000001");
    EXPECT_EQ(FormatIntPadLeftZeros(123456789, 8), "123456789");
    EXPECT_EQ(FormatIntPadLeftZeros(-5, 4), "00-5");
    EXPECT_EQ(MakeBlanks(0), "");
    EXPECT_EQ(MakeZeros(-1), "");
    EXPECT_EQ(MakeZeros(3), "000");
}

TEST(FireFormat, TextCleaners) {
    EXPECT_EQ(RemoveLineBreaks("a\r\nb|c"), "a b c");
    EXPECT_EQ(RemoveLineBreaks("a\rb\nc"), "a b c");
    EXPECT_EQ(CleanLineBreaks("Salem\r\n|x"), "Salem |x");
    EXPECT_EQ(StripPhoneNumber("(555) 010-1234 x56"), "555010123456");
    EXPECT_EQ(RemoveHyphens("80202-1234"), "802021234");
    EXPECT_EQ(NormalizeTin("12-345 6789"), "123456789");
    EXPECT_EQ(NormalizeTin(""), "         ");
    EXPECT_EQ(NormalizeTin("12-34567"), "1234567");
    EXPECT_EQ(NormalizeTin("12.345"), "12.345");
    EXPECT_TRUE(IsNineDigits("123456789"));
    EXPECT_FALSE(IsNineDigits("12345678 "));
}

TEST(FireFormat, ChoicesAndStates) {
    EXPECT_EQ(GetPaymentYearText(0), "2025");
    EXPECT_EQ(GetPaymentYearText(5), "2020");
    EXPECT_EQ(GetPaymentYearText(7), "2025");
    EXPECT_EQ(GetPaymentYearText(-1), "2025");
    EXPECT_EQ(SelectByComboIndex(1, " ", "P"), "P");
    EXPECT_EQ(SelectByComboIndex(-1, " ", "P"), "");

    struct Case {
        std::string index;
        std::string abbreviation;
        std::string foreign;
        int cfsf;
    };
    const Case cases[] = {
        {"0", "AL", " ", 0},   {"2", "AS", " ", -1},  {"3", "AZ", " ", 1},
        {"56", "WI", " ", 32}, {"57", "WY", " ", -1}, {"58", "  ", " ", -1}, // separator line
        {"59", "AB", "1", -1}, {"64", "LR", "1", -1}, {"71", "AE", " ", -1}, // military: domestic
        {"72", "AA", " ", -1}, {"73", "AP", " ", -1}, {"75", "  ", "1", -1}, // FOREIGN
        {"", "  ", " ", -1},   {"x", "  ", " ", -1},  {"-1", "  ", " ", -1}, // no state, not AL
        {"99", "  ", " ", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state index [" + c.index + "]");
        EXPECT_EQ(GetStateAbbrevFromIndexText(c.index), c.abbreviation);
        EXPECT_EQ(GetForeignIndicatorFromIndexText(c.index), c.foreign);
        EXPECT_EQ(GetCfsfPositionFromIndexText(c.index), c.cfsf);
    }
    EXPECT_EQ(GetStateAbbrevFromCombo(25), "MA");
    EXPECT_EQ(GetStateAbbrevFromCombo(75), "  ");
    EXPECT_EQ(GetStateAbbrevFromCombo(-1), "  ");
}

TEST(FireFormat, Indicators) {
    EXPECT_EQ(GetTinTypeCode(""), "1");
    EXPECT_EQ(GetTinTypeCode("0"), "1");
    EXPECT_EQ(GetTinTypeCode("3"), "2");
    EXPECT_EQ(GetTinTypeCode("4"), " ");
    EXPECT_EQ(GetTinTypeCode("7"), " ");

    const std::pair<const char*, const char*> corrected[] = {
        {"", " "},  {"0", " "}, {"NO", " "}, {"1", "G"}, {"yes", "G"}, {"Y", "G"},
        {"g", "G"}, {"2", "C"}, {"C", "C"},  {"c", "C"}, {" c ", "C"}, {"x", "G"},
        {"TRUE", "G"}, {"maybe", " "},
        // A text that reads as the number 2 is the correction 2; another number is a mark.
        {"2.0", "C"}, {"2.00", "C"}, {"02", "C"}, {"+2", "C"}, {" 2 ", "C"},
        {"2.5", "G"}, {"-2", "G"}, {"12", "G"}, {"$2", " "},
    };
    for (const auto& [text, indicator] : corrected)
        EXPECT_EQ(GetCorrectedReturnIndicator(text), indicator) << "[" << text << "]";
    EXPECT_EQ(AdjustCorrectionIndicator("G", 2), "C");
    EXPECT_EQ(AdjustCorrectionIndicator("G", 1), "G");
    EXPECT_EQ(AdjustCorrectionIndicator(" ", 2), " ");

    EXPECT_EQ(GetYesNoIndicator("YES"), "1");
    EXPECT_EQ(GetYesNoIndicator("y"), "1");
    EXPECT_EQ(GetYesNoIndicator("1"), "1");
    EXPECT_EQ(GetYesNoIndicator("0"), " ");
    EXPECT_EQ(GetYesNoIndicator("no"), " ");
    // Both read a check box as ReadCheckMark does: "1", "X" and "TRUE" all mark.
    for (const char* checked : {"1", "X", "x", "TRUE", "YES", "y"}) {
        EXPECT_EQ(GetYesNoIndicator(checked), "1") << checked;
        EXPECT_EQ(GetMarkIndicator(checked), "1") << checked;
    }
    for (const char* clear : {"", "0", "no", "FALSE", " 1x"}) {
        EXPECT_EQ(GetYesNoIndicator(clear), " ") << clear;
        EXPECT_EQ(GetMarkIndicator(clear), " ") << clear;
    }
}

TEST(FireFormat, TypesOfReturn) {
    EXPECT_EQ(GetFireTypeOfReturn("NEC"), "NE");
    EXPECT_EQ(GetFireTypeOfReturn("1098-T"), "8 ");
    EXPECT_EQ(GetFireTypeOfReturn("1097-BTC"), "BT");
    EXPECT_EQ(GetFireTypeOfReturn("1099-INT"), "");
    EXPECT_EQ(FireTypeOfReturnToFormName("8 "), "1098-T");
    EXPECT_EQ(FireTypeOfReturnToFormName("8X"), "unknown");
    EXPECT_EQ(FireTypeOfReturnToFormName("D "), "1099-OID");
}

TEST(FireFormat, Amounts) {
    EXPECT_EQ(ParseAmountCents("$1,234.5"), 123450);
    EXPECT_EQ(ParseAmountCents("$1,250.00"), ParseAmountCents("1250"));
    EXPECT_EQ(ParseAmountCents(""), 0);
    EXPECT_EQ(ParseAmountCents("abc"), 0);
    EXPECT_EQ(ParseAmountCents("-0"), 0);
    EXPECT_EQ(ParseAmountCents("-12.34"), -1234);
    EXPECT_EQ(ParseAmountCents("0.005"), 1); // "%.2f" rounding
    // Plain amounts and the rest read alike, whatever way they take.
    const std::pair<const char*, long long> cents[] = {
        {" $ 1,234.56 ", 123456},
        {"-$5", -500},
        {"$-5", -500},
        {"+.5", 50},
        {"5.", 500},
        {"(5.00)", -500},
        {"1,2,3.4,5", 0},
        {"12,50", 0},
        {"1.234,50", 0},
        {"1,23", 0},
        {"1,234.50", 123450},
        {"12,345,678", 1234567800},
        {"1 000", 0},
        {".", 0},
        {"1.2.3", 0},
        {"5-", 0},
        {"0001.10", 110},
        {"0,500", 0},
        // The file's 12 positions hold an amount, cents and a loss's "-" included; a longer
        // one is filed as no amount, never as other digits.
        {"9999999999.99", 999999999999},
        {"-999999999.99", -99999999999},
        {"9999999999999.99", 0},
        {"12345678901234.5", 0},
        {"-1000000000", 0},
        {"123456789012345678901", 0},
        {"1.999", 200},
        {"\t7\t", 700},
    };
    for (const auto& [text, expected] : cents)
        EXPECT_EQ(ParseAmountCents(text), expected) << text;
    EXPECT_TRUE(IsAmountOrEmpty(" \t "));
    EXPECT_TRUE(IsAmountOrEmpty("(5)"));
    EXPECT_TRUE(IsAmountOrEmpty("$1,250.00"));
    EXPECT_FALSE(IsAmountOrEmpty("1 0"));
    EXPECT_FALSE(IsAmountOrEmpty("12a"));
    EXPECT_FALSE(IsAmountOrEmpty("12,50"));
    EXPECT_EQ(FireAmountProblem(""), "");
    EXPECT_EQ(FireAmountProblem("9,999,999,999.99"), "");
    EXPECT_EQ(FireAmountProblem("0,500"), " is not an amount");
    EXPECT_EQ(FireAmountProblem("10000000000"),
              " is too large: the file has room for 12 positions, cents included");
    // Only a digit other than 0 past the cents is a fraction the file cannot hold.
    const std::pair<const char*, bool> fractions[] = {
        {"4.1257", true}, {"(5.001)", true}, {"1,234.567", true}, {"4.1200", false},
        {"1,234.56,7", false}, // no amount at all, reported as such
        {"4.12", false},  {"1,250", false},  {"5.", false},         {"", false},
    };
    for (const auto& [text, expected] : fractions)
        EXPECT_EQ(HasFractionOfCents(text), expected) << text;
    EXPECT_EQ(FormatCentsAsDollars(413), "4.13");
    EXPECT_EQ(FormatCentsAsDollars(-5), "-0.05");
    EXPECT_EQ(FormatCentsAsDollars(123400), "1234.00");

    EXPECT_EQ(FormatCents(0, 12), "000000000000");
    EXPECT_EQ(FormatCents(-1234, 12), "-00000001234");
    EXPECT_EQ(FormatFireAmount(0, 12), "000000000000");
    EXPECT_EQ(FormatFireAmount(1234567890.12, 12), "123456789012");
    EXPECT_EQ(FormatFireAmount(10000000000.0, 12), "1000000000000");
    EXPECT_EQ(FormatFireAmount(-12.34, 12), "-00000001234");
    EXPECT_EQ(FormatFireAmount(1234.5, 18), "000000000000123450");
}

TEST(FireFormat, DatesInBothStoredForms) {
    EXPECT_EQ(FormatFireDate("3/7/2025"), "20250307");
    EXPECT_EQ(FormatFireDate("03/07/25"), "20250307");
    EXPECT_EQ(FormatFireDate("20250307"), "20250307");
    EXPECT_EQ(FormatFireDate(""), "");
    EXPECT_EQ(FormatFireDate("13/45/2025"), "");
    EXPECT_EQ(FormatFireDate("March 7"), "");
}

TEST(FireFormat, FileNames) {
    ScopedDateClock clock(QDateTime(QDate(2026, 1, 31), QTime(9, 30)));
    const QString sep = QStringLiteral("/");
    EXPECT_EQ(MakeFireFileName("  Acme University ", QStringLiteral("1098-T"), 3),
              QStringLiteral("1098-T") + sep +
                  QStringLiteral("Acme Uni 1098-T (3 records) 01-31-26.txt"));
    EXPECT_EQ(MakeFireFileName("   ", QStringLiteral("1099-NEC"), 0),
              QStringLiteral("1099-NEC") + sep +
                  QStringLiteral("1099-NEC (0 records) 01-31-26.txt"));
    // A payer name never reaches the file system as a path.
    const QString unsafe = MakeFireFileName("../x/y", QStringLiteral("1099-NEC"), 1);
    EXPECT_EQ(unsafe.count(sep), 1) << unsafe.toStdString();
    EXPECT_TRUE(unsafe.startsWith(QStringLiteral("1099-NEC/_ x y 1099-NEC (1 records)")))
        << unsafe.toStdString();
    // Nor as a name a file manager hides.
    EXPECT_EQ(MakeFireFileName("..NET SERVICES", QStringLiteral("1099-NEC"), 2),
              QStringLiteral("1099-NEC/_NET SE 1099-NEC (2 records) 01-31-26.txt"));
    EXPECT_EQ(DefaultFireFilePath(QStringLiteral("1099-NEC")),
              testing_support::FireRoot() + QStringLiteral("/1099-NEC/fire.txt"));
}

TEST(FireFormat, TransmitterChecks) {
    platform::ScopedRecordingUi ui;
    EXPECT_EQ(CheckTransmitterEinLength("46-2817350"), 0);
    EXPECT_EQ(CheckTccLength("ABCD "), 0);
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(CheckTransmitterEinLength("12345678"), 1);
    EXPECT_EQ(CheckTccLength("ABCD"), 1);
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("The Transmitter EIN needs to be 9 digits in length."));
    EXPECT_EQ(ui->messages[0].caption, QStringLiteral("Transmitter EIN"));
    EXPECT_EQ(ui->messages[1].text, QStringLiteral("The TCC needs to be 5 characters in length."));
    EXPECT_EQ(ui->messages[1].caption, QStringLiteral("TCC Number"));
}

TEST(FireStates, CodesAndReportingFile) {
    EXPECT_EQ(GetCfsfStateCode("Rhode Island"), "44");
    EXPECT_EQ(GetCfsfStateCode("wisconsin"), "55");
    EXPECT_EQ(GetCfsfStateCode("AZ"), "04");
    EXPECT_EQ(GetCfsfStateCode("TX"), "  ");
    EXPECT_EQ(GetCfsfStateCode(""), "  ");
    EXPECT_EQ(GetCfsfStateAbbrevByName("RHODE ISLAND"), "RI");
    EXPECT_EQ(GetCfsfStateAbbrevByName("RI"), "");

    EXPECT_EQ(ReadStatesReportingCount(), 0);
    EXPECT_EQ(ReadStatesReportingName(0), "  ");
    ASSERT_TRUE(WriteStatesReportingList({"Wisconsin", "Alabama"}));
    EXPECT_EQ(testing_support::ReadAll(testing_support::ProgramFolder() +
                                       QStringLiteral("/states reporting.txt")),
              QByteArray("2\r\nWisconsin\r\nAlabama\r\n"));
    EXPECT_EQ(ReadStatesReportingCount(), 2);
    EXPECT_EQ(ReadStatesReportingName(1), "Alabama");
    EXPECT_EQ(ReadStatesReportingList(), (std::vector<std::string>{"Wisconsin", "Alabama"}));
    EXPECT_EQ(ReportingStatePositions({"Wisconsin", "ALABAMA", "Texas", "alabama"}),
              (std::vector<int>{32, 0}));

    EXPECT_TRUE(IsReportingState("RI", {"Texas", "Rhode Island"}));
    EXPECT_FALSE(IsReportingState("TX", {"Texas"}));
    EXPECT_EQ(GetCfsfStateCodeIfReporting(1, "RI", {"Rhode Island"}), "44");
    EXPECT_EQ(GetCfsfStateCodeIfReporting(0, "RI", {"Rhode Island"}), "  ");
    EXPECT_EQ(GetCfsfStateCodeIfReporting(1, "AL", {"Rhode Island"}), "  ");

    EXPECT_EQ(ReadCfsfChoice(), 0);
    ASSERT_TRUE(WriteCfsfChoice(1));
    EXPECT_EQ(ReadCfsfChoice(), 1);
}

} // namespace
