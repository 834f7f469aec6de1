// The 1097-BTC and 1098-T files of small documents, position by position.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098t/RecordFields1098T.h"
#include "formdefs/TableRecords.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

// Payee fields common to B records: 287-499 of a domestic payee with the given city and state.
std::vector<Expected> PayeeBlock(const std::string& foreign, const std::string& name,
                                 const std::string& street, const std::string& city,
                                 const std::string& state, const std::string& zip) {
    return {
        {287, 287, foreign},    {288, 327, Left(name, 40)},
        {328, 367, Blanks(40)}, {368, 407, Left(street, 40)},
        {408, 447, Blanks(40)}, {448, 487, Left(city, 40)},
        {488, 489, state},      {490, 498, Left(zip, 9)},
        {499, 499, " "},
    };
}

std::vector<Expected> Join(std::vector<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string Types(const std::vector<std::string>& records) {
    std::string types;
    for (const std::string& r : records)
        types += r.empty() ? '?' : r[0];
    return types;
}

// The unique identifier stands at the right of 560-598, cut to its first 39 characters.
TEST(Fire1097BtcFile, UniqueIdentifierIsRightJustified) {
    namespace b = layout::f1097btc;
    const std::string long45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi";
    const struct {
        std::string stored;
        std::string field;
    } cases[] = {
        {"912828XY1", Blanks(30) + "912828XY1"},
        {"912828XY1  ", Blanks(30) + "912828XY1"},
        {"", Blanks(39)},
        {"AB\r\nCD", Blanks(34) + "AB CD"},
        {long45, long45.substr(0, 39)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const RecordTable rows = {Row(FormId::F1097BTC, {{b::kPayerTin, "123456780"},
                                                     {b::kRecipientTin, "987654321"},
                                                     {b::kIssuerOfBond, "1"},
                                                     {b::kBox2b, c.stored}})};
        const FireWriteResult result =
            WriteFireFile(Fire1097BtcForm(), StandardOptions(QStringLiteral("btc-identifier.txt")),
                          TableRecords(rows, g_formFieldCount[FormId::F1097BTC]));
        ASSERT_TRUE(result.ok);
        KeepArtifact(QStringLiteral("1097-BTC-identifier-%1.txt").arg(&c - cases), result.path);
        const std::vector<std::string> r = ReadRecords(result.path);
        ASSERT_EQ(Types(r), "TABCF");
        EXPECT_TRUE(
            FieldsAre(r[2], {{557, 559, Blanks(3)}, {560, 598, c.field}, {599, 601, "   "}}));
    }
}

TEST(Fire1097BtcFile, SmallDocument) {
    namespace b = layout::f1097btc;
    FireDocument doc;
    auto payer = [](RecordRow row, const char* name, const char* tin) {
        row[b::kPayerName] = name;
        row[b::kPayerStreet] = "1 Federal St";
        row[b::kPayerCity] = "Boston";
        row[b::kPayerState] = "25"; // MA
        row[b::kPayerZip] = "02108";
        row[b::kPayerPhone] = "617-555-0142";
        row[b::kPayerTin] = tin;
        return row;
    };
    // A correction goes in a file of its own.
    const RecordRow correction =
        payer(Row(FormId::F1097BTC, {{b::kCorrected, "c"},
                                     {b::kRecipientTin, "111-22-3333"},
                                     {b::kRecipientName, "Ana Ruiz"},
                                     {b::kRecipientStreet, "Calle Mayor 3"},
                                     {b::kRecipientCity, "Madrid"},
                                     {b::kIssuerOfBond, "0"},
                                     {b::kIssuerDistributingCredit, "1"},
                                     {b::kBox1, "50"},
                                     {b::kBox2a, "o"},
                                     {b::kBox2b, "LOAN-7"},
                                     {b::kBox3, "199"},
                                     {b::kBox5l, "50"},
                                     {b::kRecipientState, "75"}, // FOREIGN
                                     {b::kRecipientTinType, "1"}}),
              "Riverbend Bond Trust", "123456780");
    doc.SetRecords(FormId::F1097BTC,
                   {
                       payer(Row(FormId::F1097BTC, {{b::kCorrected, "0"},
                                                {b::kRecipientTin, "98-7654321"},
                                                {b::kRecipientName, "Ohio Savings"},
                                                {b::kRecipientStreet, "5 Broad St"},
                                                {b::kRecipientCity, "Columbus"},
                                                {b::kIssuerOfBond, "1"},
                                                {b::kIssuerDistributingCredit, "0"},
                                                {b::kBox1, "100"},
                                                {b::kBox2a, "C"},
                                                {b::kBox2b, "912828XY1"},
                                                {b::kBox3, "101"},
                                                {b::kBox5a, "100.5"},
                                                {b::kRecipientState, "40"}, // OH
                                                {b::kRecipientZip, "43215"},
                                                {b::kRecipientTinType, "0"}}),
                             "Riverbend Bond Trust", "12-3456780"),
                       payer(Row(FormId::F1097BTC, {{b::kRecipientTin, "222-33-4444"},
                                                {b::kRecipientName, "Ana Ruiz"},
                                                {b::kRecipientStreet, "Calle Mayor 3"},
                                                {b::kRecipientCity, "Madrid"},
                                                {b::kIssuerOfBond, "0"},
                                                {b::kIssuerDistributingCredit, "1"},
                                                {b::kBox1, "50"},
                                                {b::kBox2a, "a"},
                                                {b::kBox2b, "ACCT 55"},
                                                {b::kBox3, "199"},
                                                {b::kBox5l, "50"},
                                                {b::kRecipientState, "75"}, // FOREIGN
                                                {b::kRecipientTinType, "1"}}),
                             "Riverbend Bond Trust", "123456780"),
                       payer(Row(FormId::F1097BTC, {{b::kRecipientTin, "333445555"},
                                                {b::kIssuerOfBond, "1"},
                                                {b::kBox2a, "C"},
                                                {b::kBox2b, "912828XY1"},
                                                {b::kBox3, "101"},
                                                {b::kRecipientName, "Cal Tran"},
                                                {b::kRecipientCity, "Mobile"},
                                                {b::kBox1, "25.25"},
                                                {b::kBox5b, "25.25"},
                                                {b::kRecipientState, "0"}, // AL
                                                {b::kRecipientZip, "36602"},
                                                {b::kRecipientTinType, "1"}}),
                             "Second Issuer", "22-2222222"),
                   });
    FireOptions options = StandardOptions(QStringLiteral("btc.txt"));
    options.combinedFiling = 1; // no combined filing for this form, whatever the choice
    options.reportingStates = {"Ohio", "Alabama"};
    const FireWriteResult result = WriteFireFile1097Btc(options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    KeepArtifact(QStringLiteral("1097-BTC-small.txt"), result.path);
    EXPECT_TRUE(result.issues.empty());
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
              std::vector<std::string>());
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(Types(r), "TABBCABCF");

    EXPECT_TRUE(RecordIs(r[0], StandardTransmitterRecord(3)));
    EXPECT_TRUE(FieldsAre(r[1], {{6, 6, " "},
                                 {12, 20, "123456780"},
                                 {26, 27, "BT"},
                                 {28, 45, Left("123456789ABCD", 18)},
                                 {53, 132, Left("Riverbend Bond Trust", 80)},
                                 {214, 215, "MA"},
                                 {216, 224, Left("02108", 9)},
                                 {225, 239, Left("6175550142", 15)}}));
    EXPECT_TRUE(RecordIs(
        r[2], Join({{{1, 1, "B"},
                     {2, 5, "2025"},
                     {6, 6, " "},
                     {7, 10, Blanks(4)},
                     {11, 11, "1"},
                     {12, 20, "987654321"},
                     {21, 54, Blanks(34)},
                     {55, 66, "000000010000"},
                     {67, 78, "000000010050"},
                     {79, 270, Zeros(192)},
                     {271, 286, Blanks(16)}},
                    PayeeBlock(" ", "Ohio Savings", "5 Broad St", "Columbus", "OH", "43215"),
                    {{500, 507, "00000003"},
                     {508, 546, Blanks(39)},
                     {547, 547, "1"},
                     {548, 555, Blanks(8)},
                     {556, 556, "C"},
                     {557, 559, Blanks(3)},
                     {560, 598, Blanks(30) + "912828XY1"}, // right-justified
                     {599, 601, "101"},
                     {602, 750, Blanks(149)}}})));
    // The second issuer mark gives "2"; a lower-case code is the publication's capital; a
    // foreign payee.
    EXPECT_TRUE(FieldsAre(r[3], {{6, 6, " "},
                                 {11, 11, "2"},
                                 {55, 66, "000000005000"},
                                 {199, 210, "000000005000"},
                                 {287, 287, "1"},
                                 {488, 489, "  "},
                                 {547, 547, "2"},
                                 {556, 556, "A"},
                                 {599, 601, "199"},
                                 {747, 748, "  "}}));
    EXPECT_TRUE(FieldsAre(r[4], {{2, 9, "00000002"},
                                 {16, 33, Right("15000", 18)},
                                 {34, 51, Right("10050", 18)},
                                 {52, 231, Zeros(180)},
                                 {232, 249, Right("5000", 18)},
                                 {250, 339, Zeros(90)}}));
    EXPECT_TRUE(FieldsAre(r[6], {{547, 547, "1"},
                                 {67, 78, Zeros(12)},
                                 {79, 90, "000000002525"},
                                 {488, 489, "AL"},
                                 {747, 748, "  "}}));
    EXPECT_TRUE(RecordIs(r[8], EndOfTransmissionRecord(2, 3, 9)));

    // Lower-case "c" is a correction, written in a file of its own.
    doc.SetRecords(FormId::F1097BTC, {correction});
    const FireWriteResult corrected =
        WriteFireFile1097Btc(StandardOptions(QStringLiteral("btc-correction.txt")));
    ASSERT_TRUE(corrected.ok) << corrected.error.toStdString();
    KeepArtifact(QStringLiteral("1097-BTC-small-correction.txt"), corrected.path);
    EXPECT_TRUE(corrected.issues.empty());
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(corrected.path)),
              std::vector<std::string>());
    const std::vector<std::string> c = ReadRecords(corrected.path);
    ASSERT_EQ(Types(c), "TABCF");
    EXPECT_TRUE(FieldsAre(c[2], {{6, 6, "C"}, {547, 547, "2"}, {556, 556, "O"}, {599, 601, "199"}}));
}

TEST(Fire1098TFile, SmallDocument) {
    namespace t = layout::f1098t;
    FireDocument doc;
    auto payer = [](RecordRow row, const char* name, const char* tin) {
        row[t::kPayerName] = name;
        row[t::kPayerStreet] = "450 Serra Mall";
        row[t::kPayerCity] = "Stanford";
        row[t::kPayerState] = "5"; // CA
        row[t::kPayerZip] = "94305";
        row[t::kPayerPhone] = "650 555 0100";
        row[t::kPayerTin] = tin;
        return row;
    };
    // A correction goes in a file of its own.
    const RecordRow correction = payer(Row(FormId::F1098T, {{t::kCorrected, "1"},
                                                            {t::kRecipientTin, "555-66-7777"},
                                                            {t::kRecipientName, "Li Wei"},
                                                            {t::kRecipientCity, "Vancouver"},
                                                            {t::kBox1, "1000"},
                                                            {t::kBox8, "YES"},
                                                            {t::kRecipientState, "60"}, // BC
                                                            {t::kRecipientZip, "V6B 1A1"},
                                                            {t::kRecipientTinType, "0"}}),
                                       "Acme University", "111111111");
    doc.SetRecords(FormId::F1098T, {
                                   payer(Row(FormId::F1098T, {{t::kCorrected, "0"},
                                                          {t::kRecipientTin, "222-33-4444"},
                                                          {t::kRecipientName, "Sam Park"},
                                                          {t::kRecipientStreet, "8 Palm Dr"},
                                                          {t::kRecipientCity, "Palo Alto"},
                                                          {t::kAccountNumber, "STU-77"},
                                                          {t::kBox1, "1,234.56"},
                                                          {t::kBox5, "$500"},
                                                          {t::kBox7, "0"},
                                                          {t::kBox8, "1"},
                                                          {t::kBox9, "1"},
                                                          {t::kRecipientState, "5"},
                                                          {t::kRecipientZip, "94301"},
                                                          {t::kRecipientTinType, "1"}}),
                                         "Acme University", "11-1111111"),
                                   payer(Row(FormId::F1098T, {{t::kRecipientTin, "666-77-8888"},
                                                          {t::kRecipientName, "Kim Doe"},
                                                          {t::kRecipientCity, "Fresno"},
                                                          {t::kBox4, "10"},
                                                          {t::kBox6, "20"},
                                                          {t::kBox10, "30"},
                                                          {t::kBox7, "1"},
                                                          {t::kRecipientState, "5"},
                                                          {t::kRecipientZip, "93721"},
                                                          {t::kRecipientTinType, "4"}}),
                                         "Beta College", "33-3333333"),
                               });
    FireOptions options = StandardOptions(QStringLiteral("1098t.txt"));
    const FireWriteResult result = WriteFireFile1098T(options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    KeepArtifact(QStringLiteral("1098-T-small.txt"), result.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
              std::vector<std::string>());
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(Types(r), "TABCABCF");

    EXPECT_TRUE(RecordIs(r[1], {{1, 1, "A"},
                                {2, 5, "2025"},
                                {6, 11, Blanks(6)},
                                {12, 20, "111111111"},
                                {21, 25, Blanks(5)},
                                {26, 27, "8 "},
                                {28, 45, Left("13457", 18)},
                                {46, 52, Blanks(7)},
                                {53, 132, Left("Acme University", 80)},
                                {133, 133, "0"},
                                {134, 173, Left("450 Serra Mall", 40)},
                                {174, 213, Left("Stanford", 40)},
                                {214, 215, "CA"},
                                {216, 224, Left("94305", 9)},
                                {225, 239, Left("6505550100", 15)},
                                {240, 499, Blanks(260)},
                                {500, 507, "00000002"},
                                {508, 750, Blanks(243)}}));
    EXPECT_TRUE(
        RecordIs(r[2], Join({{{1, 1, "B"},
                              {2, 5, "2025"},
                              {6, 6, " "},
                              {7, 10, Blanks(4)},
                              {11, 11, "2"},
                              {12, 20, "222334444"},
                              {21, 40, Left("STU-77", 20)},
                              {41, 54, Blanks(14)},
                              {55, 66, "000000123456"},
                              {67, 90, Zeros(24)},
                              {91, 102, "000000050000"},
                              {103, 270, Zeros(168)},
                              {271, 286, Blanks(16)}},
                             PayeeBlock(" ", "Sam Park", "8 Palm Dr", "Palo Alto", "CA", "94301"),
                             {{500, 507, "00000003"},
                              {508, 543, Blanks(36)},
                              {544, 544, "1"},
                              {545, 546, Blanks(2)},
                              {547, 547, "1"},
                              {548, 548, "1"},
                              {549, 549, " "},
                              {550, 750, Blanks(201)}}})));
    EXPECT_TRUE(FieldsAre(
        r[3], {{2, 9, "00000001"}, {16, 33, Right("123456", 18)}, {70, 87, Right("50000", 18)}}));
    EXPECT_TRUE(FieldsAre(r[5], {{11, 11, " "},
                                 {79, 90, "000000001000"},
                                 {103, 114, "000000002000"},
                                 {127, 138, "000000003000"},
                                 {547, 549, "  1"}}));
    EXPECT_TRUE(FieldsAre(r[6], {{16, 33, Zeros(18)},
                                 {52, 69, Right("1000", 18)},
                                 {70, 87, Zeros(18)},
                                 {88, 105, Right("2000", 18)},
                                 {124, 141, Right("3000", 18)}}));
    EXPECT_TRUE(RecordIs(r[7], EndOfTransmissionRecord(2, 2, 8)));

    doc.SetRecords(FormId::F1098T, {correction});
    const FireWriteResult corrected =
        WriteFireFile1098T(StandardOptions(QStringLiteral("1098t-correction.txt")));
    ASSERT_TRUE(corrected.ok) << corrected.error.toStdString();
    KeepArtifact(QStringLiteral("1098-T-small-correction.txt"), corrected.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(corrected.path)),
              std::vector<std::string>());
    const std::vector<std::string> c = ReadRecords(corrected.path);
    ASSERT_EQ(Types(c), "TABCF");
    EXPECT_TRUE(FieldsAre(c[2], {{6, 6, "G"},
                                 {11, 11, "1"},
                                 {21, 40, Blanks(20)},
                                 {287, 287, "1"},
                                 {448, 487, Left("Vancouver BC V6B 1A1 Canada", 40)},
                                 {488, 489, "  "},
                                 {490, 498, Blanks(9)},
                                 {547, 549, "1  "}}));
    EXPECT_TRUE(FieldsAre(c[3], {{2, 9, "00000001"}, {16, 33, Right("100000", 18)}}));
}

} // namespace
