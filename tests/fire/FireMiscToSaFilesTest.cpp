// The files of 1099-MISC, 1099-PATR, 1099-R, 1099-S, W-2G, 3921, 3922, 1099-LTC and 1099-SA:
// one small document per form written and read back record by record, and the special cases
// of each form at the positions concerned.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/w2g/RecordFieldsW2G.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace fire_test;

namespace {

// Stored state indexes.
const char* const kCalifornia = "5";
const char* const kMassachusetts = "25";
const char* const kForeign = "75";

using Fields = std::vector<std::pair<int, std::string>>;
using Cents = std::map<char, long long>;

struct Payer {
    const char* tin;
    const char* name;
};
const Payer kP1{"12-3456780", "Harbor Cooperative"};
const Payer kP2{"98-7654321", "Bay Mutual"};

// A record of any form: payer and payee set through the form's roles, then its own fields.
RecordRow MakeRow(FormId formId, const Payer& payer, const std::string& tin,
                  const std::string& tinType, const std::string& name, const std::string& state,
                  const Fields& fields) {
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    RecordRow row(static_cast<size_t>(g_formFieldCount[formId]));
    auto set = [&](int field, const std::string& text) {
        if (field >= 0)
            row[static_cast<size_t>(field)] = text;
    };
    set(r.payerTin, payer.tin);
    set(r.payerName, payer.name);
    set(r.payerStreet, "1 Pier Road");
    set(r.payerCity, "Salem");
    set(r.payerState, kMassachusetts);
    set(r.payerZip, "01970-1234");
    set(r.payerPhone, "(978) 555-0199");
    set(r.recipientTin, tin);
    set(r.recipientTinType, tinType);
    set(r.recipientName, name);
    set(r.recipientStreet, "5 Elm St");
    set(r.recipientCity, "San Jose");
    set(r.recipientState, state);
    FillRequiredFields(row, formId);
    set(r.recipientZip, "95112-0001");
    set(r.accountNumber, "ACCT-001");
    for (const auto& [field, text] : fields)
        set(field, text);
    return row;
}

std::string Types(const std::vector<std::string>& records) {
    std::string types;
    for (const std::string& r : records)
        types += r.empty() ? '?' : r[0];
    return types;
}

// Fields that tile first..last, with blanks in every gap.
std::vector<Expected> Tile(int first, int last, std::vector<Expected> fields) {
    std::vector<Expected> all;
    int at = first;
    for (Expected& f : fields) {
        if (f.first > at)
            all.push_back({at, f.first - 1, Blanks(f.first - at)});
        at = f.last + 1;
        all.push_back(std::move(f));
    }
    if (at <= last)
        all.push_back({at, last, Blanks(last - at + 1)});
    return all;
}

// The eighteen amount slots: the listed codes' cents, zeros elsewhere.
std::vector<Expected> Slots(int first, int width, const Cents& cents) {
    std::vector<Expected> all;
    const std::string order = "123456789ABCDEFGHJ";
    for (size_t i = 0; i < order.size(); ++i) {
        const int at = first + width * static_cast<int>(i);
        const auto found = cents.find(order[i]);
        all.push_back({at, at + width - 1,
                       found == cents.end() ? Zeros(width)
                                            : Right(std::to_string(found->second), width)});
    }
    return all;
}

std::vector<Expected> Join(std::vector<std::vector<Expected>> parts) {
    std::vector<Expected> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct FormCase {
    const char* name;
    const FireFormDescriptor& (*form)();
    bool combined;
    Fields first;  // the representative record's own fields
    Fields second; // the corrected foreign record's, written in a file of its own
    Fields third;  // the second payer's record
    std::string payeeName = "Jane Doe";
    std::string payeeNameWritten = "Jane Doe"; // B 288-367, its lines as the copies show them
    Cents amounts;             // of the representative record
    std::vector<Expected> b;   // its positions 544-746
    std::string aCodes;        // A 28-45
    std::string typeOfReturn;  // A 26-27
    Cents correctionTotals;    // the C record of the correction's file
    std::vector<Expected> k{}; // the first K record 707-742
};

std::vector<FormCase> Cases() {
    namespace misc = layout::f1099misc;
    namespace patr = layout::f1099patr;
    namespace r = layout::f1099r;
    namespace s = layout::f1099s;
    namespace w = layout::w2g;
    namespace n1 = layout::f3921;
    namespace n2 = layout::f3922;
    namespace ltc = layout::f1099ltc;
    namespace sa = layout::f1099sa;
    return {
        {"1099-MISC", &FireMiscForm, true,
         {{misc::kBox1, "$1,012.50"}, {misc::kBox15, "3"},
          {misc::kBox7, "1"}, {misc::kBox13, "1"}, {misc::kBox17Line1, "12-345"},
          {misc::kBox16Line1, "25.00"}},
         {{misc::kBox3, "10"}},
         {{misc::kBox1, "5"}},
         "Jane Doe", "Jane Doe",
         {{'1', 101250}, {'E', 300}},
         {{547, 547, "1"}, {548, 548, "1"}, {663, 682, Left("12345", 20)}, {683, 684, "55"},
          {723, 734, Right("2500", 12)}, {735, 746, Blanks(12)}},
         "1234568ACDEF", "A ",
         {{'3', 1000}},
         {{707, 742, Blanks(36)}}},
        {"1099-PATR", &FirePatrForm, true,
         {{patr::kBox1, "1.00"}, {patr::kBox10, "7.77"}, {patr::kBox7, "2.5"},
          {patr::kBox12, "3"}, {patr::kBox13, "1"}},
         {{patr::kBox1, "2"}},
         {{patr::kBox11, "4"}},
         "Jane Doe", "Jane Doe",
         {{'1', 100}, {'7', 777}, {'A', 300}, {'B', 250}},
         {{547, 547, "1"}},
         "12345678ABCD", "7 ",
         {{'1', 200}},
         {{707, 742, Blanks(36)}}},
        {"1099-R", &Fire1099RForm, true,
         {{r::kBox1, "5000.00"}, {r::kBox2a, "4000"}, {r::kBox7, "7"},
          {r::kBox7IraSepSimple, "1"}, {r::kBox2bTotalDistribution, "1"}, {r::kBox9a, "100"},
          {r::kBox9b, "12"}, {r::kBox10, "8"}, {r::kBox11, "2019"}, {r::kBox12, "1"},
          {r::kBox13, "20250315"}, {r::kBox15Line1, "CA-123"}, {r::kBox14Line1, "10.00"},
          {r::kBox17Line1, "1.5"}},
         {{r::kBox1, "1.00"}, {r::kBox7, "G"}},
         {{r::kBox1, "2.5"}, {r::kBox7, "1"}},
         "Jane Doe", "Jane Doe",
         {{'1', 500000}, {'2', 400000}, {'9', 1200}, {'A', 500000}, {'B', 800}},
         {{545, 546, "7 "}, {547, 547, " "}, {548, 548, "1"}, {549, 549, "1"},
          {550, 551, "  "}, {552, 555, "2019"}, {556, 556, "1"}, {557, 564, "20250315"},
          {663, 722, Left("CA-123", 60)}, {723, 734, Right("1000", 12)},
          {735, 746, Right("150", 12)}},
         "12345689AB", "9 ",
         {{'1', 100}},
         {{707, 724, Right("1000", 18)}, {725, 742, Right("150", 18)}}},
        {"1099-S", &Fire1099SForm, false,
         {{s::kBox1, "2025-03-07"}, {s::kBox2, "250000"}, {s::kBox3, "12 Shore Rd\r\nLot 4"},
          {s::kBox4, "1"}, {s::kBox6, "1.23"}},
         {{s::kBox2, "100"}, {s::kBox5, "1"}},
         {{s::kBox2, "1"}},
         "Jane Doe", "Jane Doe",
         {{'2', 25000000}, {'5', 123}},
         {{547, 547, "1"}, {548, 555, "20250307"}, {556, 594, Left("12 Shore Rd Lot 4", 39)}},
         "25", "S ",
         {{'2', 10000}}},
        {"W-2G", &FireW2GForm, false,
         {{w::kBox1, "1,200"}, {w::kBox4, "$300.00"}, {w::kBox7, "50"}, {w::kBox3, "4"},
          {w::kBox2Month, "3"}, {w::kBox2Day, "7"}, {w::kBox2Year, "2025"}, {w::kBox5, "TX-99"},
          {w::kBox6, "R5"}, {w::kBox8, "C12"}, {w::kBox10, "W3"}, {w::kBox11, "DL1234"},
          {w::kBox12, "PP9"}, {w::kBox15, "12.00"}, {w::kBox17, "1.00"}},
         {{w::kBox1, "600"}, {w::kBox3, "8"}, {w::kBox2Month, "12"}, {w::kBox2Day, "31"},
          {w::kBox2Year, "2025"}},
         {{w::kBox1, "1"}, {w::kBox3, "6"}, {w::kBox2Month, "1"}, {w::kBox2Day, "2"},
          {w::kBox2Year, "2025"}},
         "Jane Doe", "Jane Doe",
         {{'1', 120000}, {'2', 30000}, {'7', 5000}},
         {{547, 547, "5"}, {548, 555, "20250307"}, {556, 570, Left("TX-99", 15)},
          {571, 575, Left("R5", 5)}, {576, 580, Left("C12", 5)}, {581, 585, Left("W3", 5)},
          {586, 600, Left("DL1234", 15)}, {601, 615, Left("PP9", 15)},
          {723, 734, Right("1200", 12)}, {735, 746, Right("100", 12)}},
         "127", "W ",
         {{'1', 60000}}},
        {"3921", &Fire3921Form, false,
         {{n1::kBox1, "20240115"}, {n1::kBox2, "3/7/2025"}, {n1::kBox3, "12.3456"},
          {n1::kBox4, "20"}, {n1::kBox5, "100.5"}, {n1::kBox6, "Parent Corp\r\n12-3456789"}},
         {{n1::kBox3, "0.5"}, {n1::kBox5, "101.5"}},
         {{n1::kBox3, "1"}},
         "Jane\r\nDoe", Left("Jane", 40) + "Doe",
         {{'3', 1235}, {'4', 2000}},
         {{547, 554, "20240115"}, {555, 562, "20250307"}, {563, 570, "00000101"},
          {575, 614, Left("Parent Corp 12-3456789", 40)}},
         "34", "N ",
         {{'3', 50}}},
        {"3922", &Fire3922Form, false,
         {{n2::kBox1, "20240101"}, {n2::kBox2, "20250630"}, {n2::kBox3, "10"}, {n2::kBox4, "12"},
          {n2::kBox5, "8.5"}, {n2::kBox6, "101.5"}, {n2::kBox7, "2025-07-01"},
          {n2::kBox8, "9.25"}},
         {{n2::kBox5, "0.5"}},
         {{n2::kBox5, "1.12"}},
         "Jane Doe", "Jane Doe",
         {{'3', 1000}, {'4', 1200}, {'5', 850}, {'8', 925}},
         {{547, 554, "20240101"}, {555, 562, "20250630"}, {563, 570, "00000102"},
          {571, 578, "20250701"}},
         "3458", "Z ",
         {{'5', 50}}},
        {"1099-LTC", &FireLtcForm, false,
         {{ltc::kBox1, "1000"}, {ltc::kBox2, "0.5"}, {ltc::kBox3PerDiem, "1"},
          {ltc::kBox3Reimbursed, "1"}, {ltc::kInsuredTin, "123-45-6789"},
          {ltc::kInsuredName, "John\r\nDoe"}, {ltc::kInsuredStreet, "5 Elm St"},
          {ltc::kInsuredCity, "San Jose"}, {ltc::kInsuredState, kCalifornia},
          {ltc::kInsuredZip, "95112-0001"}, {ltc::kBox4, "1"}, {ltc::kBox5ChronicallyIll, "1"},
          {ltc::kBox5TerminallyIll, "1"}, {ltc::kBox5DateCertified, "1/2/2025"}},
         {{ltc::kBox2, "1"}, {ltc::kBox3PerDiem, "1"}},
         {{ltc::kBox2, "0.20"}},
         "Jane Doe", "Jane Doe",
         {{'1', 100000}, {'2', 50}},
         {{547, 547, "2"}, {548, 556, "123456789"}, {557, 596, Left("John Doe", 40)},
          {597, 636, Left("5 Elm St", 40)}, {637, 676, Left("San Jose", 40)}, {677, 678, "CA"},
          {679, 687, "951120001"}, {688, 688, "2"}, {689, 696, "20250102"}, {697, 697, "1"}},
         "12", "T ",
         {{'2', 100}}},
        {"1099-SA", &FireSaForm, false,
         {{sa::kBox1, "2.5"}, {sa::kBox2, "1"}, {sa::kBox3, "3"}, {sa::kBox4, "5"},
          {sa::kBox5Hsa, "1"}},
         {{sa::kBox1, "1.00"}, {sa::kBox3, "2"}},
         {{sa::kBox1, "1"}, {sa::kBox3, "1"}},
         "JOHN\r\nSMITH", Left("JOHN", 40) + "SMITH",
         {{'1', 250}, {'2', 100}, {'4', 500}},
         {{545, 545, "3"}, {548, 548, "1"}},
         "124", "M ",
         {{'1', 100}}},
    };
}

// Two payers, a void record, and for the combined-filing forms a California payee with combined
// filing on: every record position by position. The corrected foreign payee goes in a file of
// its own, as originals and corrections never share one.
TEST(FireMiscToSaFiles, SmallDocumentOfEachForm) {
    for (const FormCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const FireFormDescriptor& form = c.form();
        const layout::RecordRoles& roles = layout::GetFormLayout(form.formId)->roles;
        RecordTable rows;
        rows.push_back(MakeRow(form.formId, kP1, "123-45-6789", "1", c.payeeName,
                               kCalifornia, c.first));
        rows.push_back(
            MakeRow(form.formId, kP2, "234567890", "4", "Carl Roe", kMassachusetts, c.third));
        if (roles.voidMark >= 0)
            rows.push_back(MakeRow(form.formId, kP2, "345678901", "1", "Void Payee",
                                   kMassachusetts, {{roles.voidMark, "1"}}));
        FireDocument doc;
        doc.SetRecords(form.formId, rows);
        FireOptions options = StandardOptions(QString::fromLatin1(c.name) + QStringLiteral(".txt"));
        options.combinedFiling = 1;
        options.reportingStates = {"California"};
        options.wisconsin = 1;
        const FireWriteResult result = WriteFireFile(form, options);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        KeepArtifact(QString::fromLatin1(c.name) + QStringLiteral("-standard.txt"), result.path);
        EXPECT_EQ(result.voidRecords, roles.voidMark >= 0 ? 1 : 0);
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());

        const std::vector<std::string> r = ReadRecords(result.path);
        ASSERT_EQ(Types(r), c.combined ? "TABCKABCF" : "TABCABCF");
        const std::string combined = c.combined ? "1" : " ";
        EXPECT_TRUE(FieldsAre(
            r[1], {{6, 6, combined},
                   {12, 20, "123456780"},
                   {26, 27, c.typeOfReturn},
                   {28, 45, Left(c.aCodes, 18)},
                   {52, 52, " "},
                   {53, 132, Left(kP1.name, 80)},
                   {134, 173, Left("1 Pier Road", 40)},
                   {214, 215, "MA"},
                   {216, 224, "019701234"},
                   {225, 239, Left(form.payerPhoneBlank ? "" : "9785550199", 15)}}));

        const std::vector<Expected> b = Join({
            {{1, 1, "B"},
             {2, 5, "2025"},
             {6, 6, " "},
             {7, 10, Blanks(4)},
             {11, 11, "2"},
             {12, 20, "123456789"},
             {21, 40, Left(form.writesAccountNumber ? "ACCT-001" : "", 20)},
             {41, 54, Blanks(14)}},
            Slots(55, 12, c.amounts),
            Tile(271, 543,
                 {{287, 287, " "},
                  {288, 367, Left(c.payeeNameWritten, 80)},
                  {368, 407, Left("5 Elm St", 40)},
                  {448, 487, Left("San Jose", 40)},
                  {488, 489, "CA"},
                  {490, 498, "951120001"},
                  {500, 507, "00000003"}}),
            Tile(544, 746, c.b),
            {{747, 748, c.combined ? "06" : "  "}, {749, 750, "  "}},
        });
        EXPECT_TRUE(RecordIs(r[2], b));
        EXPECT_TRUE(FieldsAre(r[3], Join({{{2, 9, "00000001"}}, Slots(16, 18, c.amounts)})));
        if (c.combined) {
            EXPECT_TRUE(FieldsAre(
                r[4], Join({{{2, 9, "00000001"}}, Slots(16, 18, c.amounts), c.k,
                            {{743, 746, Blanks(4)}, {747, 748, "06"}}})));
        }
        const std::string& thirdB = r[c.combined ? 6 : 5];
        EXPECT_TRUE(FieldsAre(thirdB, {{11, 11, " "}, {12, 20, "234567890"}, {488, 489, "MA"}}));
        EXPECT_TRUE(FieldsAre(r.back(), {{2, 9, "00000002"}, {50, 57, "00000002"}}));

        // The corrected foreign payee: a payer with no payee in a reporting state, so not coded.
        Fields second = c.second;
        second.push_back({roles.corrected, "1"});
        second.push_back({roles.recipientCity, "Toronto ON M5H 1A1"});
        second.push_back({roles.recipientZip, ""});
        doc.SetRecords(form.formId, {MakeRow(form.formId, kP1, "98-1234567", "0", "Maple Ltd",
                                             kForeign, second)});
        options.outputPath =
            StandardOptions(QString::fromLatin1(c.name) + QStringLiteral("-correction.txt"))
                .outputPath;
        const FireWriteResult corrected = WriteFireFile(form, options);
        ASSERT_TRUE(corrected.ok) << corrected.error.toStdString();
        KeepArtifact(QString::fromLatin1(c.name) + QStringLiteral("-correction.txt"),
                     corrected.path);
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(corrected.path)),
                  std::vector<std::string>());
        const std::vector<std::string> k = ReadRecords(corrected.path);
        ASSERT_EQ(Types(k), "TABCF");
        EXPECT_TRUE(FieldsAre(k[1], {{6, 6, " "}, {12, 20, "123456780"}}));
        EXPECT_TRUE(FieldsAre(k[2], {{6, 6, "G"},
                                     {11, 11, "1"},
                                     {287, 287, "1"},
                                     {448, 487, Left("Toronto ON M5H 1A1", 40)},
                                     {488, 489, "  "},
                                     {747, 748, "  "}}));
        EXPECT_TRUE(
            FieldsAre(k[3], Join({{{2, 9, "00000001"}}, Slots(16, 18, c.correctionTotals)})));
        EXPECT_TRUE(FieldsAre(k[4], {{2, 9, "00000001"}, {50, 57, "00000001"}}));
    }
}

// One record of a form with some fields set: its B record after a write.
struct Written {
    FireWriteResult result;
    std::vector<std::string> records;
};

Written WriteOne(const FireFormDescriptor& form, const Fields& fields,
                 const std::string& state = kMassachusetts,
                 const std::function<void(FireOptions&)>& adjust = {}) {
    FireDocument doc;
    doc.SetRecords(form.formId, {MakeRow(form.formId, kP1, "123-45-6780", "1", "Jane Doe",
                                            state, fields)});
    FireOptions options = StandardOptions(QStringLiteral("one.txt"));
    if (adjust)
        adjust(options);
    Written w;
    w.result = WriteFireFile(form, options);
    w.records = ReadRecords(w.result.path);
    return w;
}

// The special cases of the forms at the positions concerned, and what the review is told.
TEST(FireMiscToSaFiles, SpecialCasesOfTheForms) {
    namespace misc = layout::f1099misc;
    namespace r = layout::f1099r;
    namespace w = layout::w2g;
    namespace n1 = layout::f3921;
    namespace n2 = layout::f3922;
    namespace sa = layout::f1099sa;
    namespace patr = layout::f1099patr;
    namespace s = layout::f1099s;
    const struct {
        const char* what;
        const FireFormDescriptor& (*form)();
        Fields fields;
        std::vector<Expected> expected;
        int issues = 0;
        int wisconsin = 0;
    } cases[] = {
        {"Wisconsin No leaves the special data entries blank", &FireMiscForm,
         {{misc::kBox17Line1, "12-345"}}, {{663, 722, Blanks(60)}}},
        {"Wisconsin number over 20 is cut and reported", &FireMiscForm,
         {{misc::kBox17Line1, "1234567890-1234567890-12"}},
         {{663, 682, "12345678901234567890"}, {683, 684, "55"}}, 1, 1},
        {"MISC FATCA off and golden parachute empty", &FireMiscForm, {{misc::kBox13, "0"}},
         {{175, 186, Zeros(12)}, {548, 548, " "}}},
        {"PATR box 10 in code 7, box 7 in code B", &FirePatrForm,
         {{patr::kBox10, "1"}, {patr::kBox7, "2"}},
         {{127, 138, Right("100", 12)}, {175, 186, Right("200", 12)}}},
        {"R code 7L", &Fire1099RForm, {{r::kBox7, "7L"}}, {{544, 547, " 7L "}}},
        {"R three codes are no code of the publication: blank and reported", &Fire1099RForm,
         {{r::kBox7, "7LX"}}, {{545, 546, "  "}}, 1},
        {"R IRA box unchecked files no code A", &Fire1099RForm,
         {{r::kBox1, "5.00"}, {r::kBox7IraSepSimple, "0"}},
         {{55, 66, Right("500", 12)}, {163, 174, Zeros(12)}, {548, 548, " "}}},
        {"R negative gross keeps its sign", &Fire1099RForm, {{r::kBox1, "-1.23"}},
         {{55, 66, "-00000000123"}}},
        {"R percentage 5", &Fire1099RForm, {{r::kBox9a, "5"}}, {{550, 551, "05"}}},
        {"R percentage 50", &Fire1099RForm, {{r::kBox9a, "50"}}, {{550, 551, "50"}}},
        {"R percentage 150 is reported", &Fire1099RForm, {{r::kBox9a, "150"}},
         {{550, 551, "  "}}, 1},
        {"R date typed M/D/YYYY", &Fire1099RForm, {{r::kBox13, "3/7/2025"}},
         {{557, 564, "20250307"}, {565, 565, " "}}},
        {"R unreadable date is blank and reported", &Fire1099RForm, {{r::kBox13, "March 7"}},
         {{557, 564, Blanks(8)}}, 1},
        {"R special data over 60 is cut and reported", &Fire1099RForm,
         {{r::kBox15Line1, std::string(61, 'X')}}, {{663, 722, std::string(60, 'X')}}, 1},
        {"R negative state tax keeps its sign", &Fire1099RForm, {{r::kBox14Line1, "-10.00"}},
         {{723, 734, "-00000001000"}}},
        {"S box 6 in code 5", &Fire1099SForm, {{s::kBox6, "1.23"}},
         {{103, 114, Right("123", 12)}, {115, 126, Zeros(12)}}},
        {"W-2G other", &FireW2GForm, {{w::kBox3, "8"}}, {{547, 547, "9"}}},
        {"W-2G empty wager and date are blank and reported", &FireW2GForm,
         {{w::kBox3, ""}, {w::kBox2Month, ""}, {w::kBox2Day, ""}, {w::kBox2Year, ""}},
         {{547, 555, Blanks(9)}}, 2},
        {"W-2G wager -1", &FireW2GForm,
         {{w::kBox3, "-1"}, {w::kBox2Month, "1"}, {w::kBox2Day, "2"}, {w::kBox2Year, "2025"}},
         {{547, 555, " 20250102"}}, 1},
        {"W-2G year of five digits never shifts", &FireW2GForm,
         {{w::kBox3, "0"}, {w::kBox2Month, "1"}, {w::kBox2Day, "2"}, {w::kBox2Year, "20255"}},
         {{547, 555, "1" + Blanks(8)}, {556, 570, Left("TEXT 1", 15)}}, 1},
        // A part of a share is rounded to whole shares, a half up, and warned of.
        {"3921 shares 2.4", &Fire3921Form, {{n1::kBox5, "2.4"}}, {{563, 570, "00000002"}}, 1},
        {"3921 shares 99.5", &Fire3921Form, {{n1::kBox5, "99.5"}}, {{563, 570, "00000100"}}, 1},
        {"3921 shares empty", &Fire3921Form, {}, {{563, 570, "00000000"}}},
        {"3921 box 6 of 60 keeps 40 and warns", &Fire3921Form, {{n1::kBox6, std::string(60, 'C')}},
         {{575, 614, std::string(40, 'C')}, {615, 615, " "}}, 1},
        {"3922 boxes 6 and 7 are no amounts", &Fire3922Form,
         {{n2::kBox6, "250"}, {n2::kBox7, "20250101"}},
         {{115, 138, Zeros(24)}, {563, 578, "0000025020250101"}}},
        {"SA box 4 in code 4", &FireSaForm, {{sa::kBox4, "5"}, {sa::kBox3, "1"}},
         {{79, 90, Zeros(12)}, {91, 102, Right("500", 12)}}},
        {"SA distribution code 0 is blank", &FireSaForm, {{sa::kBox3, "0"}}, {{545, 545, " "}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Written w = WriteOne(c.form(), c.fields, kMassachusetts,
                                   [&](FireOptions& o) { o.wisconsin = c.wisconsin; });
        ASSERT_TRUE(w.result.ok);
        ASSERT_EQ(Types(w.records), "TABCF");
        EXPECT_EQ(w.records[2].size(), 750u);
        EXPECT_TRUE(FieldsAre(w.records[2], c.expected));
        EXPECT_EQ(static_cast<int>(w.result.issues.size()), c.issues);
    }
}

// Combined filing: one K record per payer and reporting state, with its own payer's payees
// only; the 1099-R K record also sums the state and local tax withheld.
TEST(FireMiscToSaFiles, StateTotalsOfTheKRecords) {
    namespace r = layout::f1099r;
    namespace patr = layout::f1099patr;
    FireDocument doc;
    doc.SetRecords(FormId::F1099R,
                   {MakeRow(FormId::F1099R, kP1, "111111111", "1", "A", kCalifornia,
                            {{r::kBox1, "1"}, {r::kBox14Line1, "10.00"}, {r::kBox17Line1, "1"}}),
                    MakeRow(FormId::F1099R, kP1, "222222222", "1", "B", kCalifornia,
                            {{r::kBox1, "2"}, {r::kBox14Line1, "5.50"}}),
                    MakeRow(FormId::F1099R, kP2, "333333333", "1", "C", kCalifornia,
                            {{r::kBox1, "4"}, {r::kBox14Line1, "21474837.00"}})});
    FireOptions options = StandardOptions(QStringLiteral("1099-R-states.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"California"};
    const FireWriteResult result = WriteFireFile(Fire1099RForm(), options);
    ASSERT_TRUE(result.ok);
    KeepArtifact(QStringLiteral("1099-R-states.txt"), result.path);
    QFile file(result.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(CheckPublication1220(file.readAll()), std::vector<std::string>());
    const std::vector<std::string> rec = ReadRecords(result.path);
    ASSERT_EQ(Types(rec), "TABBCKABCKF");
    EXPECT_TRUE(FieldsAre(rec[5], {{2, 9, "00000002"},
                                   {16, 33, Right("300", 18)},
                                   {707, 724, "000000000000001550"},
                                   {725, 742, Right("100", 18)},
                                   {747, 748, "06"}}));
    // Above 2^31 cents: the sum is 64-bit.
    EXPECT_TRUE(FieldsAre(rec[9], {{2, 9, "00000001"},
                                   {16, 33, Right("400", 18)},
                                   {707, 724, Right("2147483700", 18)},
                                   {725, 742, Zeros(18)}}));

    doc.SetRecords(FormId::F1099PATR,
                   {MakeRow(FormId::F1099PATR, kP1, "111111111", "1", "A", kCalifornia,
                            {{patr::kBox1, "1"}}),
                    MakeRow(FormId::F1099PATR, kP1, "222222222", "1", "B", kCalifornia,
                            {{patr::kBox1, "2"}})});
    const FireWriteResult patrFile = WriteFireFile(FirePatrForm(), options);
    const std::vector<std::string> p = ReadRecords(patrFile.path);
    ASSERT_EQ(Types(p), "TABBCKF");
    EXPECT_TRUE(FieldsAre(p[5], {{2, 9, "00000002"}, {16, 33, Right("300", 18)},
                                 {747, 748, "06"}}));
}

// The boxes the review names in a 1099-MISC file are those of the April 2025 face, where box 13
// is the FATCA mark and box 14 is reserved: a fault planted at each position of a 2024 file
// (which still has code B) is reported once, with the box of its field.
TEST(FireMiscToSaFiles, MiscReviewNamesTheBoxesOfTheApril2025Face) {
    namespace misc = layout::f1099misc;
    const Written w = WriteOne(
        FireMiscForm(),
        {{misc::kBox1, "1"}, {misc::kBox2, "2"}, {misc::kBox3, "3"}, {misc::kBox4, "4"},
         {misc::kBox5, "5"}, {misc::kBox6, "6"}, {misc::kBox8, "8"}, {misc::kBox9, "9"},
         {misc::kBox10, "10"}, {misc::kBox11, "11"}, {misc::kBox12, "12"}, {misc::kBox14, "14"},
         {misc::kBox15, "15"}, {misc::kBox16Line1, "16"}},
        kMassachusetts, [](FireOptions& o) {
            o.paymentYear = 1; // 2024
            o.priorYear = 1;
        });
    ASSERT_TRUE(w.result.ok);
    ASSERT_EQ(Types(w.records), "TABCF");
    const QByteArray clean = testing_support::ReadAll(w.result.path);
    const std::string payee = ", payee Jane Doe (TIN 123456780), ";
    const struct {
        char code; // an amount code, or 0 for a form field at first-last
        int first;
        int last;
        const char* planted;
        std::string finding;
    } cases[] = {
        {'1', 0, 0, "", "box 1 Rents: payment amount 1"},
        {'2', 0, 0, "", "box 2 Royalties: payment amount 2"},
        {'3', 0, 0, "", "box 3 Other income: payment amount 3"},
        {'4', 0, 0, "", "box 4 Federal income tax withheld: payment amount 4"},
        {'5', 0, 0, "", "box 5 Fishing boat proceeds: payment amount 5"},
        {'6', 0, 0, "", "box 6 Medical and health care payments: payment amount 6"},
        {'8', 0, 0, "",
         "box 8 Substitute payments in lieu of dividends or interest: payment amount 8"},
        {'A', 0, 0, "", "box 9 Crop insurance proceeds: payment amount A"},
        {'B', 0, 0, "",
         "box 14 (reserved; excess golden parachute payments before 2025): payment amount B"},
        {'C', 0, 0, "", "box 10 Gross proceeds paid to an attorney: payment amount C"},
        {'D', 0, 0, "", "box 12 Section 409A deferrals: payment amount D"},
        {'E', 0, 0, "", "box 15 Nonqualified deferred compensation: payment amount E"},
        {'F', 0, 0, "", "box 11 Fish purchased for resale: payment amount F"},
        {0, 547, 547, "2",
         "box 7 Payer made direct sales totaling $5,000 or more of consumer products to recipient "
         "for resale: direct sales indicator may only be \"1\" or blank: \"2\". ** Error **"},
        {0, 548, 548, "2",
         "box 13 FATCA filing requirement: FATCA filing requirement indicator may only be \"1\" "
         "or blank: \"2\". ** Error **"},
        {0, 723, 734, "-",
         "box 16 State tax withheld, first line: the state income tax withheld is negative, which "
         "this box does not allow: \"-00000001600\". ** Error **"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finding);
        QByteArray bytes = clean;
        int first = c.first;
        int last = c.last;
        std::string finding = c.finding;
        if (c.code) {
            // A negative amount, with its payer's total kept equal, so only its sign is wrong.
            const int slot = FireAmountSlot(c.code);
            first = 55 + 12 * slot;
            last = first + 11;
            ASSERT_EQ(bytes.at(2 * 752 + first - 1), '0');
            bytes[2 * 752 + first - 1] = '-';
            bytes[3 * 752 + 16 + 18 * slot - 1] = '-';
            finding += " is negative, which this box does not allow: \"" +
                       bytes.mid(2 * 752 + first - 1, 12).toStdString() + "\". ** Error **";
        } else {
            bytes.replace(2 * 752 + first - 1, static_cast<int>(qstrlen(c.planted)), c.planted);
        }
        const QString path = w.result.path + QStringLiteral(".planted");
        testing_support::WriteAll(path, bytes);
        FireReview review(FormId::F1099MISC, path, {});
        review.Run();
        const std::string place = "  Record 3 (B), " +
                                  (first == last ? "position " + std::to_string(first)
                                                 : "positions " + std::to_string(first) + "-" +
                                                       std::to_string(last)) +
                                  payee;
        EXPECT_EQ(ReviewFindings(review.GetReportText()),
                  std::vector<std::string>{place + finding})
            << review.GetReportText();
    }
}

// Transferor TINs X, X, Y, X: a run per change of TIN.
TEST(FireMiscToSaFiles, PayerRunsOf3921) {
    namespace n1 = layout::f3921;
    FireDocument doc;
    doc.SetRecords(FormId::F3921, {MakeRow(FormId::F3921, kP1, "1", "1", "A", kMassachusetts, {}),
                               MakeRow(FormId::F3921, kP1, "2", "1", "B", kMassachusetts, {}),
                               MakeRow(FormId::F3921, kP2, "3", "1", "C", kMassachusetts, {}),
                               MakeRow(FormId::F3921, kP1, "4", "1", "D", kMassachusetts, {})});
    const FireWriteResult result =
        WriteFireFile(Fire3921Form(), StandardOptions(QStringLiteral("3921-runs.txt")));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(Types(ReadRecords(result.path)), "TABBCABCABCF");
}

// The review names each value the writer could not file as it stands, and a negative state
// tax, which 1099-R does not allow.
TEST(FireMiscToSaFiles, ReviewReportsTheBadValues) {
    namespace r = layout::f1099r;
    const Written w = WriteOne(Fire1099RForm(), {{r::kBox13, "2025-02-30"},
                                                 {r::kBox15Line1, std::string(70, 'S')},
                                                 {r::kBox14Line1, "-5.00"}});
    ASSERT_TRUE(w.result.ok);
    KeepArtifact(QStringLiteral("1099-R-bad-values.txt"), w.result.path);
    FireReview review(FormId::F1099R, w.result.path, w.result.issues);
    review.Run();
    const std::string& text = review.GetReportText();
    const std::string payee = ", payee Jane Doe (TIN 123456780), ";
    EXPECT_NE(text.find("Record 3 (B), positions 557-564" + payee +
                        "box 13 Date of payment: date of payment is not a date: "
                        "\"2025-02-30\". ** Error **"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Record 3 (B), positions 663-722" + payee +
                        "box 15 State/Payer's state no., first line: special data entries is "
                        "longer than the 60 characters the electronic file takes there; the file "
                        "holds \"" + std::string(60, 'S') + "\", cut after 60 characters: \"" +
                        std::string(70, 'S') + "\". ** Error **"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Record 3 (B), positions 723-734" + payee +
                        "box 14 State tax withheld, first line: the state income tax withheld is "
                        "negative, which this box does not allow: \"-00000000500\". ** Error **"),
              std::string::npos)
        << text;
    EXPECT_EQ(review.GetErrorCount(), 3) << text;

    const Written g = WriteOne(FireW2GForm(), {{layout::w2g::kBox3, ""},
                                               {layout::w2g::kBox2Month, "1"},
                                               {layout::w2g::kBox2Day, "2"},
                                               {layout::w2g::kBox2Year, "2025"}});
    FireReview wager(FormId::W2G, g.result.path, g.result.issues);
    wager.Run();
    EXPECT_NE(wager.GetReportText().find(
                  "Record 3 (B), position 547" + payee +
                  "box 3 Type of wager: type of wager code is required but blank: \"\". "
                  "** Error **"),
              std::string::npos)
        << wager.GetReportText();
    EXPECT_EQ(wager.GetErrorCount(), 1) << wager.GetReportText();
}

} // namespace
