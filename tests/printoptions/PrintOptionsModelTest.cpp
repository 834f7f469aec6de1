#include "document/FunctionsDate.h"
#include "formdefs/FormDefinition.h"
#include "printoptions/PrintOptionsModel.h"

#include "../support/TestSupport.h"
#include "document/FunctionsCommon.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testing_support::ReadAll;
using testing_support::WriteAll;

RecordTable Records(const std::vector<int>& checks) {
    RecordTable rows;
    for (const int check : checks)
        rows.push_back({check ? "1" : "0", "name"});
    return rows;
}

const PrintOptionsFormDef& Btc() {
    return *FindPrintOptionsForm("1097-BTC");
}

const PrintOptionsFormDef& Nec() {
    return *FindPrintOptionsForm("1099-NEC");
}

TEST(PrintOptionsPages, PerSheetCountsAndPreselection) {
    EXPECT_EQ(PageCountTwoPerPage(0), 0);
    EXPECT_EQ(PageCountTwoPerPage(1), 1);
    EXPECT_EQ(PageCountTwoPerPage(2), 1);
    EXPECT_EQ(PageCountTwoPerPage(3), 2);
    EXPECT_EQ(PageCountThreePerPage(4), 2);
    EXPECT_EQ(PageCountOnePerPage(5), 5);
    EXPECT_EQ(SelectCopyListIndex("B"), 2);
    EXPECT_EQ(SelectCopyListIndex("simplex"), 2);
    EXPECT_EQ(SelectCopyListIndex("duplex"), 3);
    EXPECT_EQ(SelectCopyListIndex("1096"), 0);
    EXPECT_EQ(SelectCopyListIndex(""), 2);
}

TEST(PrintOptionsPages, EntriesAndPagesByCopyRow) {
    struct Case {
        const PrintOptionsFormDef* form;
        int row;
        std::vector<int> checks;
        int tableRows;
        const char* entries;
        int formPages;
        int pages1096;
    };
    const Case cases[] = {
        {&Btc(), 1, {1, 0, 1, 0, 1}, 0, "10101", 2, 0},
        {&Btc(), 3, {1, 0, 1, 0, 1}, 0, "1100110011", 6, 0},
        {&Btc(), 2, {1, 0, 1, 0, 1}, 0, "10101", 3, 0},
        {&Btc(), 0, {1, 1, 1}, 2, "11", 0, 2}, // payer runs A, A, B
        {&Btc(), 0, {}, 0, "1", 0, 1},         // no records: one Form 1096 page
        {&Btc(), 1, {}, 0, "1", 1, 0},         // no records: one blank form
        {&Btc(), 3, {}, 0, "11", 2, 0},
        {&Nec(), 1, {1, 1, 1, 1}, 0, "1111", 2, 0},
        {&Nec(), 7, {0, 1, 0, 1, 0}, 0, "01010", 2, 0},
        {&Btc(), 2, {0, 0, 0}, 0, "000", 0, 0}, // nothing checked prints nothing
        {&Btc(), -1, {1, 1}, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        const PageCounts counts = CountPages(*c.form, c.row, Records(c.checks), c.tableRows);
        EXPECT_EQ(counts.entries, c.entries) << c.form->formName << " row " << c.row;
        EXPECT_EQ(counts.formPages, c.formPages) << c.form->formName << " row " << c.row;
        EXPECT_EQ(counts.pages1096, c.pages1096) << c.form->formName << " row " << c.row;
    }
}

TEST(PrintOptionsResultsTest, OkResultsByRow) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    PrintOptionsInput input;
    input.row = 7;
    input.records = Records({0, 1, 0, 1, 0});
    input.yearIndex = 1;
    input.offsetTexts = {"0.5", "abc", "", "7.06"};
    PrintOptionsResults r;
    ASSERT_TRUE(ComputeResults(Nec(), input, &r));
    EXPECT_EQ(r.copy, PrintCopy::C);
    EXPECT_EQ(r.onePerPage, 1);
    EXPECT_EQ(r.withInstructions, 0);
    EXPECT_EQ(r.duplex, 0);
    EXPECT_EQ(r.maskTin, 1);
    EXPECT_EQ(r.pageCount, 2);
    EXPECT_EQ(r.taxYear, "2025");
    EXPECT_DOUBLE_EQ(r.leftOffset, 0.5);
    EXPECT_DOUBLE_EQ(r.topOffset1, 0.0);
    EXPECT_DOUBLE_EQ(r.topOffset2, 0.0);
    EXPECT_DOUBLE_EQ(r.topOffset3, 7.06);

    input.fullSsn = true;
    input.yearIndex = 0;
    ASSERT_TRUE(ComputeResults(Nec(), input, &r));
    EXPECT_EQ(r.maskTin, 0);
    EXPECT_EQ(r.taxYear, "2026");

    input.row = 0;
    input.fullSsn = false;
    input.printTableRows = 2;
    ASSERT_TRUE(ComputeResults(Nec(), input, &r));
    EXPECT_EQ(r.copy, PrintCopy::Form1096);
    EXPECT_EQ(r.maskTin, 0);
    EXPECT_EQ(r.entries, "11");
    EXPECT_EQ(r.pageCount, 2);

    // No copy row: Copy B with instructions, of the checked records only.
    input.row = -1;
    ASSERT_TRUE(ComputeResults(Nec(), input, &r));
    EXPECT_EQ(r.copy, PrintCopy::B);
    EXPECT_EQ(r.withInstructions, 1);
    EXPECT_EQ(r.onePerPage, 1);
    EXPECT_EQ(r.duplex, 0);
    EXPECT_EQ(r.maskTin, 1);
    EXPECT_EQ(r.entries, "01010");
    EXPECT_EQ(r.pageCount, 2);

    // Records, none checked: OK refuses.
    input.row = 2;
    input.records = Records({0, 0});
    EXPECT_FALSE(ComputeResults(Nec(), input, &r));
}

TEST(PrintOptionsFiles, OffsetsAreWrittenOneLinePerEdit) {
    ASSERT_TRUE(WriteOffsetLines(QStringLiteral("1097-btc offset.txt"), {"0.30", "0.24", "5.19"}));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1097-btc offset.txt"))),
              QByteArray("0.30\r\n0.24\r\n5.19\r\n"));
    EXPECT_EQ(LoadOffsetTexts(Btc()), (std::vector<std::string>{"0.30", "0.24", "5.19"}));

    WriteAll(GetProgramFilePath(QStringLiteral("1099-nec offset.txt")), "0.5\r\nabc\r\n");
    EXPECT_EQ(LoadOffsetTexts(Nec()), (std::vector<std::string>{"0.5", "0.23", "3.64", "7.06"}));
    QFile::remove(GetProgramFilePath(QStringLiteral("1099-nec offset.txt")));
    EXPECT_EQ(LoadOffsetTexts(Nec()), (std::vector<std::string>{"0.30", "0.23", "3.64", "7.06"}));
    EXPECT_EQ(Load1096OffsetTexts(), (std::vector<std::string>{"0.70", "1.45", "2.75", "5.95"}));
}

TEST(PrintOptionsFiles, MailingPositionsFallBackAsAGroup) {
    const QString generic = GetProgramFilePath(QStringLiteral("mailing addresses generic.txt"));
    const QString duplex = GetProgramFilePath(QStringLiteral("mailing addresses duplex.txt"));
    WriteAll(generic, "1\r\n2\r\n3\r\n4\r\n5\r\n");
    EXPECT_EQ(LoadGenericPositions(), DefaultGenericPositions());
    WriteAll(duplex, "1.0\r\n0.5\r\n1.0\r\n\r\n");
    EXPECT_EQ(LoadDuplexPositions(), DefaultDuplexPositions());
    ASSERT_TRUE(SaveDuplexPositions({"0.90", "0.35", "0.85", "2.20"}));
    EXPECT_EQ(ReadAll(duplex), QByteArray("0.90\r\n0.35\r\n0.85\r\n2.20\r\n"));
    EXPECT_EQ(LoadDuplexPositions(), (std::vector<std::string>{"0.90", "0.35", "0.85", "2.20"}));
    ASSERT_TRUE(SaveGenericPositions(DefaultGenericPositions()));
    EXPECT_EQ(ReadAll(generic), QByteArray("0.40\r\n0.60\r\n0.40\r\n1.60\r\n0.40\r\n2.20\r\n"));
    QFile::remove(generic);
    QFile::remove(duplex);
}

TEST(PrintOptionsFiles, ContactFilesHoldTheTextWithoutLineEnd) {
    ContactInformation info;
    info.phone = "555-0100";
    ASSERT_TRUE(SaveContactInformation(info));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 phone.txt"))),
              QByteArray("555-0100"));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("1096 contact.txt"))), QByteArray());
    EXPECT_TRUE(FileExists(GetProgramFilePath(QStringLiteral("1096 email.txt"))));
    EXPECT_EQ(ReadContactInformation().phone, "555-0100");
}

TEST(PrintOptionsFiles, NoticeEntriesAndSaveNotice) {
    // The forms the notice offers, in the list's order.
    const auto& entries = PrintNoticeEntries();
    size_t k = 0;
    for (const FormDefinition* def : FormDefinitionsInListOrder()) {
        if (!def->shell.printNotice)
            continue;
        ASSERT_LT(k, entries.size());
        EXPECT_STREQ(entries[k].text, def->info.longName);
        EXPECT_STREQ(entries[k++].code, def->info.shortCode);
    }
    ASSERT_EQ(entries.size(), k);
    // The modules as the user knows them: W-2G answers with its name; forms printed from
    // elsewhere or not at all are no module.
    std::map<std::string, std::string> codes;
    for (const PrintNoticeEntry& entry : entries)
        codes[entry.text] = entry.code;
    EXPECT_EQ(codes["1099-NEC"], "NEC");
    EXPECT_EQ(codes["W-2G"], "W-2G");
    for (const char* absent : {"1098-C", "1099-A", "1099-CAP", "1099-H", "1099-LTC", "1099-Q"})
        EXPECT_EQ(codes.count(absent), 0u) << absent;
    ASSERT_TRUE(SaveNoticeChoice(true));
    EXPECT_EQ(ReadAll(GetProgramFilePath(QStringLiteral("save notice.txt"))), QByteArray("1\r\n"));
}

} // namespace
