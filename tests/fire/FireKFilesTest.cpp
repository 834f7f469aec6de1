// The 1099-K files beyond the common table: a payee without a state, and the file of the
// Illinois state program beside the federal file.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099k/RecordFields1099K.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

// A payee without a state is written with blank state positions and the review says so.
TEST(FireFormFiles, EmptyPayeeStateIsBlankAndReported) {
    namespace k = layout::f1099k;
    FireDocument doc;
    doc.SetRecords(FormId::F1099K, {Row(FormId::F1099K, {{k::kPayerTin, "123456780"},
                                                 {k::kRecipientTin, "987654320"},
                                                 {k::kRecipientState, ""},
                                                 {k::kBox1a, "10"}})});
    FireOptions options = StandardOptions(QStringLiteral("k-empty-state.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"Alabama"};
    const FireWriteResult result = WriteFireFile(Fire1099KForm(), options);
    ASSERT_TRUE(result.ok);
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(r.size(), 5u); // no Alabama K record
    EXPECT_TRUE(FieldsAre(r[2], {{287, 287, " "}, {488, 489, "  "}, {747, 748, "  "}}));
    EXPECT_EQ(r[1].substr(5, 1), " ");
    FireReview review(FormId::F1099K, result.path, result.issues);
    review.Run();
    EXPECT_NE(review.GetReportText().find("the payee state is required but blank"),
              std::string::npos);
}

// The Illinois file: a header line, then T, per payer with Illinois payees A, B…, C, then F;
// the federal file beside it stays as it was.
TEST(FireFormFiles, IllinoisFileOfTheIllinoisPayees) {
    namespace k = layout::f1099k;
    constexpr const char* kIllinois = "16";
    constexpr const char* kFlorida = "11";
    auto row = [](const char* payerTin, const char* name, const char* state, const char* box1a,
                  const char* withheld) {
        return Row(FormId::F1099K, {{k::kPayerName, "Card Network"},
                                {k::kPayerTin, payerTin},
                                {k::kRecipientTin, "987654321"},
                                {k::kRecipientName, name},
                                {k::kRecipientState, state},
                                {k::kBox1a, box1a},
                                {k::kBox1b, box1a},
                                {k::kBox8Line1, withheld},
                                {k::kFilerIsPse, "1"}});
    };
    FireDocument doc;
    doc.SetRecords(FormId::F1099K, {row("111111111", "Ill One", kIllinois, "100", "$100"),
                                row("111111111", "Flo Two", kFlorida, "50", ""),
                                row("111111111", "Ill Three", kIllinois, "25.5", "1,234.50"),
                                row("222222222", "Flo Four", kFlorida, "70", "")});
    CFireKWriter writer;
    writer.Options() = StandardOptions(QStringLiteral("k-federal.txt"));
    writer.Options().combinedFiling = 0;
    ASSERT_TRUE(writer.WriteFireFile());
    const QByteArray federal = testing_support::ReadAll(writer.GetResult().path);

    const FireWriteResult result = writer.WriteIllinoisFireFile();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    KeepArtifact(QStringLiteral("1099-K-illinois.txt"), result.path);
    EXPECT_NE(result.path, writer.GetResult().path);
    EXPECT_EQ(testing_support::ReadAll(writer.GetResult().path), federal);

    const QByteArray bytes = testing_support::ReadAll(result.path);
    ASSERT_EQ(bytes.size(), 7 * 752);
    EXPECT_EQ(bytes.left(752), QByteArray("***HEADER***ILFIRE***") + QByteArray(729, ' ') + "\r\n");
    // The state program's "17" stands without K records, so the federal check does not apply.
    std::vector<std::string> r = ReadRecords(result.path);
    r.erase(r.begin());
    ASSERT_EQ(r.size(), 6u);
    EXPECT_TRUE(FieldsAre(r[0], {{1, 1, "T"}, {296, 303, "00000002"}}));
    EXPECT_TRUE(FieldsAre(r[1], {{1, 1, "A"}, {6, 6, " "}, {12, 20, "111111111"}}));
    for (const auto& [at, withheld] : {std::pair<int, const char*>{2, "000000010000"},
                                       std::pair<int, const char*>{3, "000000123450"}}) {
        EXPECT_TRUE(FieldsAre(r[static_cast<size_t>(at)], {{1, 1, "B"},
                                                           {488, 489, "IL"},
                                                           {547, 547, "1"},
                                                           {723, 734, withheld},
                                                           {735, 746, Zeros(12)},
                                                           {747, 748, "17"}}));
    }
    EXPECT_TRUE(FieldsAre(r[4], {{1, 1, "C"},
                                 {2, 9, "00000002"},
                                 {16, 33, Right("12550", 18)},
                                 {34, 51, Right("12550", 18)}}));
    EXPECT_TRUE(FieldsAre(r[5],
                          {{1, 1, "F"}, {2, 9, "00000001"}, {50, 57, "00000002"}}));
}

} // namespace
