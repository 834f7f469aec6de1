// The 1099-NEC file of a small document, record by record and position by position.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"

#include <gtest/gtest.h>

using namespace fire_test;
namespace f = layout::f1099nec;

namespace {

// Two payers, three payees: one corrected, one in Ontario, two in Arizona (reporting).
// Originals and corrections go in separate files, so the corrected record is written on its own.
RecordTable NecRecords() {
    auto payerP = [](RecordRow row) {
        row[f::kPayerName] = "Northwind Traders";
        row[f::kPayerStreet] = "400 Pine St\r\nSuite 5";
        row[f::kPayerCity] = "Denver";
        row[f::kPayerState] = "6"; // CO
        row[f::kPayerZip] = "80202-1234";
        row[f::kPayerPhone] = "(303) 555-0199";
        return row;
    };
    return {
        payerP(Row(FormId::F1099NEC, {{f::kCorrected, "0"},
                                  {f::kPayerTin, "84-1234567"},
                                  {f::kRecipientTin, "123-45-6789"},
                                  {f::kRecipientName, "Maria Gomez"},
                                  {f::kRecipientStreet, "9 Elm Rd"},
                                  {f::kRecipientCity, "Phoenix"},
                                  {f::kAccountNumber, "AC-001"},
                                  {f::kBox1, "$1,250.00"},
                                  {f::kBox4, "0.5"},
                                  {f::kBox5Line1, "$42.10"},
                                  {f::kRecipientState, "3"}, // AZ
                                  {f::kRecipientZip, "85001"},
                                  {f::kRecipientTinType, "1"},
                                  {f::kBox2, "1"}})),
        payerP(Row(FormId::F1099NEC, {{f::kCorrected, "1"},
                                  {f::kPayerTin, "841234567"},
                                  {f::kRecipientTin, "987654321"},
                                  {f::kRecipientName, "Lee Chen"},
                                  {f::kRecipientStreet, "2 Oak Ave"},
                                  {f::kRecipientCity, "Tucson"},
                                  {f::kBox1, "100.10"},
                                  {f::kBox3, "100"},
                                  {f::kBox4, "10"},
                                  {f::kRecipientState, "3"},
                                  {f::kRecipientZip, "85701"},
                                  {f::kRecipientTinType, "0"},
                                  {f::kBox2, "0"}})),
        Row(FormId::F1099NEC, {{f::kPayerName, "Bluebird Cafe"},
                           {f::kPayerStreet, "1 Main St"},
                           {f::kPayerCity, "Austin"},
                           {f::kPayerState, "49"}, // TX
                           {f::kPayerZip, "78701"},
                           {f::kPayerTin, "55-5555555"},
                           {f::kRecipientName, "Jean Tremblay"},
                           {f::kRecipientStreet, "10 King St W"},
                           {f::kRecipientCity, "Toronto"},
                           {f::kBox1, "200.20"},
                           {f::kRecipientState, "66"}, // ON
                           {f::kRecipientZip, "M5V 2T6"},
                           {f::kRecipientTinType, "4"}}),
    };
}

std::vector<Expected> PayerRecord(const char* combined, const std::string& tin,
                                  const std::string& name, const std::string& street,
                                  const std::string& city, const std::string& state,
                                  const std::string& zip, const std::string& phone, int sequence) {
    return {
        {1, 1, "A"},
        {2, 5, "2025"},
        {6, 6, combined},
        {7, 11, Blanks(5)},
        {12, 20, tin},
        {21, 24, Blanks(4)},
        {25, 25, " "},
        {26, 27, "NE"},
        {28, 45, Left("134", 18)},
        {46, 51, Blanks(6)},
        {52, 52, " "},
        {53, 132, Left(name, 80)},
        {133, 133, "0"},
        {134, 173, Left(street, 40)},
        {174, 213, Left(city, 40)},
        {214, 215, state},
        {216, 224, Left(zip, 9)},
        {225, 239, Left(phone, 15)},
        {240, 499, Blanks(260)},
        {500, 507, Right(std::to_string(sequence), 8)},
        {508, 750, Blanks(243)},
    };
}

// C and K records share 1-507; `tail` is what follows.
std::vector<Expected> TotalsRecord(const char* type, int count, const std::string& box1,
                                   const std::string& box3, const std::string& box4, int sequence,
                                   std::vector<Expected> tail) {
    std::vector<Expected> fields = {
        {1, 1, type},
        {2, 9, Right(std::to_string(count), 8)},
        {10, 15, Blanks(6)},
        {16, 33, Right(box1, 18)},
        {34, 51, Zeros(18)},
        {52, 69, Right(box3, 18)},
        {70, 87, Right(box4, 18)},
        {88, 339, Zeros(252)},
        {340, 499, Blanks(160)},
        {500, 507, Right(std::to_string(sequence), 8)},
    };
    fields.insert(fields.end(), tail.begin(), tail.end());
    return fields;
}

// The records of the document that are corrections, or those that are not.
RecordTable Marked(bool corrections) {
    RecordTable rows;
    for (const RecordRow& row : NecRecords())
        if ((row[f::kCorrected] == "1") == corrections)
            rows.push_back(row);
    return rows;
}

class FireNecFile : public ::testing::Test {
protected:
    void SetUp() override { m_doc.SetRecords(FormId::F1099NEC, Marked(false)); }
    void Corrections() { m_doc.SetRecords(FormId::F1099NEC, Marked(true)); }
    FireDocument m_doc;
};

TEST_F(FireNecFile, SmallDocumentWithCombinedFiling) {
    FireOptions options = StandardOptions(QStringLiteral("nec-small.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"Arizona", "Texas"};
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    KeepArtifact(QStringLiteral("1099-NEC-small.txt"), result.path);
    EXPECT_TRUE(result.issues.empty());

    const QByteArray bytes = testing_support::ReadAll(result.path);
    EXPECT_EQ(bytes.size(), 9 * 752);
    EXPECT_EQ(CheckPublication1220(bytes), std::vector<std::string>());
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(r.size(), 9u);

    EXPECT_TRUE(RecordIs(r[0], StandardTransmitterRecord(2)));
    EXPECT_TRUE(
        RecordIs(r[1], PayerRecord("1", "841234567", "Northwind Traders", "400 Pine St Suite 5",
                                   "Denver", "CO", "802021234", "3035550199", 2)));
    EXPECT_TRUE(RecordIs(r[2], {
                                   {1, 1, "B"},
                                   {2, 5, "2025"},
                                   {6, 6, " "},
                                   {7, 10, Blanks(4)},
                                   {11, 11, "2"},
                                   {12, 20, "123456789"},
                                   {21, 40, Left("AC-001", 20)},
                                   {41, 54, Blanks(14)},
                                   {55, 66, "000000125000"},
                                   {67, 78, Zeros(12)},
                                   {79, 90, Zeros(12)},
                                   {91, 102, "000000000050"},
                                   {103, 270, Zeros(168)},
                                   {271, 286, Blanks(16)},
                                   {287, 287, " "},
                                   {288, 327, Left("Maria Gomez", 40)},
                                   {328, 367, Blanks(40)},
                                   {368, 407, Left("9 Elm Rd", 40)},
                                   {408, 447, Blanks(40)},
                                   {448, 487, Left("Phoenix", 40)},
                                   {488, 489, "AZ"},
                                   {490, 498, Left("85001", 9)},
                                   {499, 499, " "},
                                   {500, 507, "00000003"},
                                   {508, 546, Blanks(39)},
                                   {547, 547, "1"},
                                   {548, 722, Blanks(175)},
                                   {723, 734, "000000004210"},
                                   {735, 746, Blanks(12)},
                                   {747, 748, "04"},
                                   {749, 750, Blanks(2)},
                               }));
    EXPECT_TRUE(RecordIs(
        r[3], TotalsRecord("C", 1, "125000", "0", "50", 4, {{508, 750, Blanks(243)}})));
    EXPECT_TRUE(RecordIs(
        r[4], TotalsRecord("K", 1, "125000", "0", "50", 5,
                           {{508, 746, Blanks(239)}, {747, 748, "04"}, {749, 750, Blanks(2)}})));
    // Its only payee is in Ontario: nothing of this payer goes to a state, so it is not marked.
    EXPECT_TRUE(RecordIs(r[5], PayerRecord(" ", "555555555", "Bluebird Cafe", "1 Main St", "Austin",
                                           "TX", "78701", "", 6)));
    // Ontario: foreign, its letters kept, no combined-filing code; TIN and TIN type unknown.
    EXPECT_TRUE(FieldsAre(r[6], {{6, 6, " "},
                                 {11, 20, Blanks(10)},
                                 {55, 66, "000000020020"},
                                 {287, 287, "1"},
                                 {448, 487, Left("Toronto ON M5V 2T6 Canada", 40)},
                                 {488, 489, "  "},
                                 {490, 498, Blanks(9)},
                                 {747, 748, "  "},
                                 {500, 507, "00000007"}}));
    EXPECT_TRUE(
        RecordIs(r[7], TotalsRecord("C", 1, "20020", "0", "0", 8, {{508, 750, Blanks(243)}})));
    EXPECT_TRUE(RecordIs(r[8], EndOfTransmissionRecord(2, 2, 9)));

    // The correction goes in a file of its own: its Arizona payee keeps the payer coded.
    Corrections();
    options.outputPath = StandardOptions(QStringLiteral("nec-small-correction.txt")).outputPath;
    const FireWriteResult corrected = WriteFireFileNec(options);
    ASSERT_TRUE(corrected.ok) << corrected.error.toStdString();
    KeepArtifact(QStringLiteral("1099-NEC-small-correction.txt"), corrected.path);
    EXPECT_TRUE(corrected.issues.empty());
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(corrected.path)),
              std::vector<std::string>());
    const std::vector<std::string> c = ReadRecords(corrected.path);
    ASSERT_EQ(c.size(), 6u);
    EXPECT_TRUE(RecordIs(c[0], StandardTransmitterRecord(1)));
    EXPECT_TRUE(
        RecordIs(c[1], PayerRecord("1", "841234567", "Northwind Traders", "400 Pine St Suite 5",
                                   "Denver", "CO", "802021234", "3035550199", 2)));
    EXPECT_TRUE(FieldsAre(c[2], {{6, 6, "G"},
                                 {11, 11, "1"},
                                 {21, 40, Blanks(20)},
                                 {55, 66, "000000010010"},
                                 {79, 90, "000000010000"},
                                 {91, 102, "000000001000"},
                                 {547, 547, " "},
                                 {723, 734, Zeros(12)},
                                 {747, 748, "04"},
                                 {500, 507, "00000003"}}));
    EXPECT_TRUE(RecordIs(
        c[3], TotalsRecord("C", 1, "10010", "10000", "1000", 4, {{508, 750, Blanks(243)}})));
    EXPECT_TRUE(RecordIs(
        c[4], TotalsRecord("K", 1, "10010", "10000", "1000", 5,
                           {{508, 746, Blanks(239)}, {747, 748, "04"}, {749, 750, Blanks(2)}})));
    EXPECT_TRUE(RecordIs(c[5], EndOfTransmissionRecord(1, 1, 6)));
}

TEST_F(FireNecFile, WithoutCombinedFilingNoKRecordsAndNoCodes) {
    FireOptions options = StandardOptions(QStringLiteral("nec-plain.txt"));
    options.reportingStates = {"Arizona"};
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    KeepArtifact(QStringLiteral("1099-NEC-plain.txt"), result.path);
    const std::vector<std::string> r = ReadRecords(result.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
              std::vector<std::string>());
    std::string types;
    for (const std::string& record : r)
        types += record[0];
    EXPECT_EQ(types, "TABCABCF");
    EXPECT_EQ(Field(r[1], 6, 6), " ");
    EXPECT_EQ(Field(r[2], 747, 748), "  ");
    EXPECT_EQ(Field(r[5], 747, 748), "  ");

    Corrections();
    options.outputPath = StandardOptions(QStringLiteral("nec-plain-correction.txt")).outputPath;
    const FireWriteResult corrected = WriteFireFileNec(options);
    ASSERT_TRUE(corrected.ok);
    KeepArtifact(QStringLiteral("1099-NEC-plain-correction.txt"), corrected.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(corrected.path)),
              std::vector<std::string>());
    const std::vector<std::string> c = ReadRecords(corrected.path);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(Field(c[1], 6, 6), " ");
    EXPECT_TRUE(FieldsAre(c[2], {{1, 1, "B"}, {6, 6, "G"}, {747, 748, "  "}}));
}

// A payer marked for combined filing must have coded B records and K records, and a payer with
// a foreign address carries the foreign entity mark, or its province reads as a US state.
TEST(FireNecPayer, CombinedFilingAndForeignMarksOfTheARecord) {
    struct Case {
        const char* payerState;
        const char* payeeState;
        int combined;
        const char* a6;
        const char* a52;
        const char* types;
    };
    // State indexes: 3 Arizona (reporting), 6 Colorado (not reporting), 66 Ontario,
    // 71 AE (military, domestic), 75 FOREIGN.
    const Case cases[] = {
        {"6", "3", 1, "1", " ", "TABCKF"},  {"6", "6", 1, " ", " ", "TABCF"},
        {"6", "66", 1, " ", " ", "TABCF"},  {"6", "3", 0, " ", " ", "TABCF"},
        {"66", "3", 1, "1", "1", "TABCKF"}, {"75", "6", 0, " ", "1", "TABCF"},
        {"71", "6", 0, " ", " ", "TABCF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("payer state ") + c.payerState + ", payee state " + c.payeeState +
                     ", combined " + std::to_string(c.combined));
        FireDocument doc;
        doc.SetRecords(FormId::F1099NEC, {Row(FormId::F1099NEC, {{f::kPayerTin, "841234567"},
                                                         {f::kPayerName, "Maple Leaf Supply"},
                                                         {f::kPayerState, c.payerState},
                                                         {f::kRecipientTin, "123456789"},
                                                         {f::kRecipientState, c.payeeState},
                                                         {f::kBox1, "10"}})});
        FireOptions options = StandardOptions(QStringLiteral("nec-a-marks.txt"));
        options.combinedFiling = c.combined;
        options.reportingStates = {"Arizona"};
        const FireWriteResult result = WriteFireFileNec(options);
        ASSERT_TRUE(result.ok);
        KeepArtifact(QStringLiteral("1099-NEC-a-marks-%1.txt").arg(&c - cases), result.path);
        const std::vector<std::string> r = ReadRecords(result.path);
        std::string types;
        for (const std::string& record : r)
            types += record[0];
        EXPECT_EQ(types, c.types);
        EXPECT_TRUE(FieldsAre(r[1], {{6, 6, c.a6}, {52, 52, c.a52}}));
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());
    }
}

TEST_F(FireNecFile, TwoStepCorrectionFileTurnsGIntoC) {
    Corrections();
    FireOptions options = StandardOptions(QStringLiteral("nec-2step.txt"));
    options.fileType = 2;
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    KeepArtifact(QStringLiteral("1099-NEC-2step.txt"), result.path);
    EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
              std::vector<std::string>());
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(Field(r[2], 6, 6), "C");
}

TEST_F(FireNecFile, TransmitterChoicesReachTheRecords) {
    FireOptions options = StandardOptions(QStringLiteral("nec-choices.txt"));
    options.paymentYear = 3;
    options.priorYear = 1;
    options.testFile = 1;
    options.foreignEntity = 1;
    options.lastFiling = 1;
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.paymentYear, "2022");
    const std::vector<std::string> r = ReadRecords(result.path);
    EXPECT_TRUE(FieldsAre(r[0], {{2, 5, "2022"}, {6, 6, "P"}, {28, 28, "T"}, {29, 29, "1"}}));
    EXPECT_TRUE(FieldsAre(r[1], {{2, 5, "2022"}, {25, 25, "1"}}));
    for (const std::string& record : r) {
        if (record[0] == 'B') {
            EXPECT_EQ(Field(record, 2, 5), "2022");
        }
    }
}

} // namespace

TEST(FireNecAmounts, AnAmountThatDoesNotReadAsOneIsReportedNotGuessed) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC,
                   {Row(FormId::F1099NEC, {{f::kPayerName, "ACME"},
                                       {f::kPayerTin, "55-5555555"},
                                       {f::kRecipientName, "Jo Smith"},
                                       {f::kRecipientTin, "123-45-6780"},
                                       {f::kRecipientTinType, "1"},
                                       {f::kBox1, "12,5OO.OO"}, // letter O for zero
                                       {f::kBox4, "$1,250.00"}})});
    const FireWriteResult result = WriteFireFileNec(StandardOptions(QStringLiteral("nec-o.txt")));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.issues.size(), 1u);
    EXPECT_EQ(result.issues[0].recordType, 'B');
    EXPECT_EQ(result.issues[0].value, "12,5OO.OO");
    EXPECT_EQ(result.issues[0].problem, "payment amount 1 is not an amount");
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_GE(r.size(), 3u);
    EXPECT_TRUE(FieldsAre(r[2], {{55, 66, Zeros(12)}, {91, 102, Right("125000", 12)}}));
}
