// The files of the 1098 family and of 1099-A to 1099-K: one small document per form, every
// record position by position, then each form's own special cases.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "formdefs/1098e/RecordFields1098E.h"
#include "formdefs/1098f/RecordFields1098F.h"
#include "formdefs/1099a/RecordFields1099A.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/1099sa/RecordFields1099Sa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace fire_test;

namespace {

struct Amount {
    char code;
    int field;
    std::string stored;
    std::string written; // the 12 positions of the B record
};

struct FormCase {
    FormId formId;
    const FireFormDescriptor& (*form)();
    const char* artifact;
    const char* typeOfReturn;
    const char* amountCodes;
    bool combined;
    bool accountNumber;
    std::vector<Amount> amounts;
    std::vector<std::pair<int, std::string>> boxes; // the form's other fields
    std::vector<Expected> formPart;                 // B 544-746, blanks elsewhere
};

const char* kPayerNames[] = {"Lakeside Trust Company of the Great Southwest", "Second Payer"};
const char* kPayerTins[] = {"86-1234567", "456789012"};
constexpr const char* kArizona = "3";
constexpr const char* kForeign = "75";

// The rows of a document: payer 1 with an Arizona payee and a foreign one, payer 2
// with an Arizona payee and a record marked void. Every row carries the same form fields.
RecordTable Document(const FormCase& c) {
    const layout::RecordRoles& f = layout::GetFormLayout(c.formId)->roles;
    RecordTable rows;
    auto add = [&](int payer, const char* corrected, const char* name, const char* state,
                   const char* zip, bool isVoid) {
        RecordRow row = Row(c.formId, {});
        for (const auto& [field, value] : c.boxes)
            row[static_cast<size_t>(field)] = value;
        for (const Amount& a : c.amounts)
            row[static_cast<size_t>(a.field)] = a.stored;
        auto set = [&](int field, const std::string& value) {
            if (field >= 0)
                row[static_cast<size_t>(field)] = value;
        };
        set(f.voidMark, isVoid ? "1" : "0");
        set(f.corrected, corrected);
        set(f.payerName, kPayerNames[payer]);
        set(f.payerStreet, "1 Main St");
        set(f.payerCity, "Phoenix");
        set(f.payerState, kArizona);
        set(f.payerZip, "85001");
        set(f.payerPhone, "602-555-0100");
        set(f.payerTin, kPayerTins[payer]);
        set(f.recipientTin, "123-45-6780");
        set(f.recipientName, name);
        set(f.recipientStreet, "5 Cactus Rd");
        set(f.recipientCity, "Mesa");
        set(f.recipientState, state);
        set(f.recipientZip, zip);
        set(f.accountNumber, "ACCT-7");
        set(f.recipientTinType, "1");
        rows.push_back(row);
    };
    add(0, "0", "Alma Ortiz", kArizona, "85201-4455", false);
    add(0, "0", "Jean Roy", kForeign, "", false);
    add(1, "0", "Chen Wu", kArizona, "85701", false);
    add(1, "0", "Void Payee", kArizona, "85701", true);
    return rows;
}

// Fills the gaps between the listed fields with blanks, so the list covers 1-750.
std::vector<Expected> Tile(std::vector<Expected> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const Expected& a, const Expected& b) { return a.first < b.first; });
    std::vector<Expected> all;
    int next = 1;
    for (const Expected& e : fields) {
        if (e.first > next)
            all.push_back({next, e.first - 1, Blanks(e.first - next)});
        all.push_back(e);
        next = e.last + 1;
    }
    if (next <= 750)
        all.push_back({next, 750, Blanks(751 - next)});
    return all;
}

long long Cents(const std::string& field) {
    const bool negative = !field.empty() && field[0] == '-';
    const long long value = std::stoll(negative ? field.substr(1) : field);
    return negative ? -value : value;
}

std::string Total(long long cents) {
    return cents < 0 ? "-" + Right(std::to_string(-cents), 17) : Right(std::to_string(cents), 18);
}

// A 53-132: the long first name breaks at a word into the second line.
std::string PayerNameLines(int payer) {
    if (payer == 1)
        return Left(kPayerNames[1], 80);
    return Left("Lakeside Trust Company of the Great", 40) + Left("Southwest", 40);
}

std::vector<Expected> ARecord(const FormCase& c, int payer, int sequence, bool coded) {
    const std::string tin = payer == 0 ? "861234567" : "456789012";
    const std::string name = kPayerNames[payer];
    std::vector<Expected> fields = {
        {1, 1, "A"},
        {2, 5, "2025"},
        {6, 6, coded ? "1" : " "},
        {12, 20, tin},
        {26, 27, c.typeOfReturn},
        {28, 45, Left(c.amountCodes, 18)},
        {53, 132, PayerNameLines(payer)},
        {133, 133, "0"},
        {134, 173, Left("1 Main St", 40)},
        {174, 213, Left("Phoenix", 40)},
        {214, 215, "AZ"},
        {216, 224, Left("85001", 9)},
        {225, 239, Left("6025550100", 15)},
        {500, 507, Right(std::to_string(sequence), 8)},
    };
    return Tile(fields);
}

std::vector<Expected> BRecord(const FormCase& c, const std::string& corrected, bool foreign,
                              int sequence, bool coded) {
    std::vector<Expected> fields = {
        {1, 1, "B"},
        {2, 5, "2025"},
        {6, 6, corrected},
        {11, 11, "2"},
        {12, 20, "123456780"},
        {21, 40, Left(c.accountNumber ? "ACCT-7" : "", 20)},
        {287, 287, foreign ? "1" : " "},
        {288, 327, Left(foreign ? "Jean Roy" : "Alma Ortiz", 40)},
        {368, 407, Left("5 Cactus Rd", 40)},
        {448, 487, Left("Mesa", 40)},
        {488, 489, foreign ? "  " : "AZ"},
        {490, 498, Left(foreign ? "" : "852014455", 9)},
        {500, 507, Right(std::to_string(sequence), 8)},
        {747, 748, coded ? "04" : "  "},
    };
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        std::string text = Zeros(12);
        for (const Amount& a : c.amounts)
            if (FireAmountSlot(a.code) == slot)
                text = a.written;
        fields.push_back({55 + 12 * slot, 66 + 12 * slot, text});
    }
    fields.insert(fields.end(), c.formPart.begin(), c.formPart.end());
    return Tile(fields);
}

std::vector<Expected> TotalsRecord(const FormCase& c, char type, int payees, int times,
                                   int sequence) {
    std::vector<Expected> fields = {
        {1, 1, std::string(1, type)},
        {2, 9, Right(std::to_string(payees), 8)},
        {500, 507, Right(std::to_string(sequence), 8)},
    };
    if (type == 'K')
        fields.push_back({747, 748, "04"});
    for (int slot = 0; slot < kFireAmountSlots; ++slot) {
        long long cents = 0;
        for (const Amount& a : c.amounts)
            if (FireAmountSlot(a.code) == slot)
                cents = Cents(a.written) * times;
        fields.push_back({16 + 18 * slot, 33 + 18 * slot, Total(cents)});
    }
    return Tile(fields);
}

const std::string kLong45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi";

std::vector<FormCase> Forms() {
    namespace n98 = layout::f1098;
    namespace c98 = layout::f1098c;
    namespace e98 = layout::f1098e;
    namespace f98 = layout::f1098f;
    namespace a = layout::f1099a;
    namespace b = layout::f1099b;
    namespace c = layout::f1099c;
    namespace d = layout::f1099div;
    namespace g = layout::f1099g;
    namespace h = layout::f1099h;
    namespace i = layout::f1099int;
    namespace k = layout::f1099k;
    return {
        {FormId::F1098, Fire1098Form, "1098", "3 ", "12346", false, true,
         {{'1', n98::kBox1, "$1,234.56", "000000123456"},
          {'2', n98::kBox6, "2000.5", "000000200050"},
          {'3', n98::kBox4, "", "000000000000"},
          {'4', n98::kBox5, "300", "000000030000"},
          {'6', n98::kBox2, "150000", "000015000000"}},
         {{n98::kBox3, "1/15/2024"},
          {n98::kBox7, "1"},
          {n98::kBox8, "12 Elm St\r\nParcel 7"},
          {n98::kBox10, "Real estate taxes 2,400"},
          {n98::kBox9, "3.00"},
          {n98::kBox11, "2024-03-05"}},
         {{544, 551, "20240115"},
          {552, 552, "1"},
          {553, 591, Left("12 Elm St Parcel 7", 39)},
          {592, 630, Left("Real estate taxes 2,400", 39)},
          {670, 673, "0003"},
          {723, 730, "20240305"}}},
        {FormId::F1098C, Fire1098CForm, "1098-C", "X ", "46", false, false,
         {{'4', c98::kBox4c, "$2,500", "000000250000"},
          {'6', c98::kBox6b, "150.75", "000000015075"}},
         {{c98::kBox1, "1/15/2024"},
          {c98::kBox2b, "2015"},
          {c98::kBox2c, "Toyota Motor Corp"},
          {c98::kBox2d, "Camry"},
          {c98::kBox3, "4T1BF1FK5FU123456"},
          {c98::kBox4a, "1"},
          {c98::kBox4b, "20240301"},
          {c98::kBox5a, "0"},
          {c98::kBox5b, "y"},
          {c98::kBox5c, "New engine\r\nsix months"},
          {c98::kBox6aYes, "1"},
          {c98::kBox6aNo, "0"},
          {c98::kBox6cReligiousBenefits, "1"},
          {c98::kBox6cDescription, "Dinner and two tickets"},
          {c98::kBox7, "0"}},
         {{546, 548, "1 1"},
          {549, 552, "2015"},
          {553, 565, "Toyota Motor "},
          {566, 587, Left("Camry", 22)},
          {588, 612, Left("4T1BF1FK5FU123456", 25)},
          {613, 651, Left("New engine six months", 39)},
          {652, 659, "20240115"},
          {660, 662, "11 "},
          {723, 730, "20240301"},
          {731, 746, "Dinner and two  "}}}, // cut at a word
        {FormId::F1098E, Fire1098EForm, "1098-E", "2 ", "1", false, true,
         {{'1', e98::kBox1, "$12.5", "000000001250"}},
         {{e98::kBox2, "1"}},
         {{547, 547, "1"}}},
        {FormId::F1098F, Fire1098FForm, "1098-F", "FP", "1234", false, false,
         {{'1', f98::kBox1, "$1,500.00", "000000150000"},
          {'2', f98::kBox2, "", "000000000000"},
          {'3', f98::kBox3, "250", "000000025000"},
          {'4', f98::kBox4, "75.5", "000000007550"}},
         {{f98::kBox5, "3/1/2025"},
          {f98::kBox6, "Superior Court of Maricopa County Civil Division"},
          {f98::kBox7, "CV-2025-0012"},
          {f98::kBox8, "State v. Acme"},
          {f98::kBox9, "BE"}},
         {{544, 551, "20250301"},
          {552, 590, "Superior Court of Maricopa County Civil"},
          {591, 629, Left("CV-2025-0012", 39)},
          {630, 668, Left("State v. Acme", 39)},
          {669, 674, Left("BE", 6)}}},
        {FormId::F1099A, Fire1099AForm, "1099-A", "4 ", "24", false, true,
         {{'2', a::kBox2, "$150,000.00", "000015000000"}, {'4', a::kBox4, "", "000000000000"}},
         {{a::kBox1, "20250115"}, {a::kBox5, "1"}, {a::kBox6, "Lot 4\r\nBlock 2"}},
         {{547, 555, "120250115"}, {556, 594, Left("Lot 4 Block 2", 39)}}},
        {FormId::F1099B, Fire1099BForm, "1099-B", "B ", "234579ABCD", true, true,
         {{'2', b::kBox1d, "$1,234.5", "000000123450"},
          {'3', b::kBox1e, "1000", "000000100000"},
          {'4', b::kBox4, "10", "000000001000"},
          {'5', b::kBox1g, "5", "000000000500"},
          {'7', b::kBox13, "7.25", "000000000725"},
          {'9', b::kBox8, "-1,234.50", "-00000123450"},
          {'A', b::kBox9, "1", "000000000100"},
          {'B', b::kBox10, "2", "000000000200"},
          {'C', b::kBox11, "3", "000000000300"},
          {'D', b::kBox1f, "4", "000000000400"}},
         {{b::kBox5, "1"},
          {b::kBox12, "0"},
          {b::kBox2LongTerm, "1"},
          {b::kBox2Ordinary, "0"},
          {b::kBox6GrossProceeds, "0"},
          {b::kBox6NetProceeds, "1"},
          {b::kBox1c, "3/5/2025"},
          {b::kCusip, "123456789"},
          {b::kBox1a, "100 sh\r\nXYZ Corp"},
          {b::kBox1b, "2025-01-02"},
          {b::kBox7, "1"},
          {b::kForm8949Code,
           "Long-term transaction for which the cost or other basis is not being\r\nreported "
           "to the IRS."},
          {b::kBox3Collectibles, "1"},
          {b::kFatca, "1"},
          {b::kBox3Qof, "0"}},
         {{545, 547, "122"},
          {548, 555, "20250305"},
          {556, 568, "    123456789"},
          {569, 607, Left("100 sh XYZ Corp", 39)},
          {608, 615, "20250102"},
          {616, 620, "1E11 "}}},
        {FormId::F1099C, Fire1099CForm, "1099-C", "5 ", "237", false, true,
         {{'2', c::kBox2, "$12,500.00", "000001250000"},
          {'3', c::kBox3, "300", "000000030000"},
          {'7', c::kBox7, "", "000000000000"}},
         {{c::kBox1, "1/15/2025"}, {c::kBox4, "Card\r\ndebt"}, {c::kBox5, "1"}, {c::kBox6, "A"}},
         {{547, 555, "A20250115"}, {556, 594, Left("Card debt", 39)}, {595, 595, "1"}}},
        {FormId::F1099DIV, Fire1099DivForm, "1099-DIV", "1 ", "12356789ABCDEFGHJ", true, true,
         {{'1', d::kBox1a, "$1,234.5", "000000123450"}, {'2', d::kBox1b, "1", "000000000100"},
          {'3', d::kBox2a, "2", "000000000200"},        {'5', d::kBox5, "3", "000000000300"},
          {'6', d::kBox2b, "4", "000000000400"},        {'7', d::kBox2c, "5", "000000000500"},
          {'8', d::kBox2d, "6", "000000000600"},        {'9', d::kBox3, "7", "000000000700"},
          {'A', d::kBox4, "8", "000000000800"},         {'B', d::kBox6, "9", "000000000900"},
          {'C', d::kBox7, "10", "000000001000"},        {'D', d::kBox9, "11", "000000001100"},
          {'E', d::kBox10, "12", "000000001200"},       {'F', d::kBox12, "13", "000000001300"},
          {'G', d::kBox13, "14", "000000001400"},       {'H', d::kBox2e, "15", "000000001500"},
          {'J', d::kBox2f, "16", "000000001600"}},
         {{d::kBox8, "Canada"}, {d::kBox11, "1"}, {d::kSecondTinNotice, "1"}},
         {{544, 544, "2"}, {547, 586, Left("Canada", 40)}, {587, 587, "1"}}},
        {FormId::F1099G, Fire1099GForm, "1099-G", "F ", "1245679", true, true,
         {{'1', g::kBox1, "$1,234.56", "000000123456"},
          {'2', g::kBox2, "20", "000000002000"},
          {'4', g::kBox4, "30", "000000003000"},
          {'5', g::kBox5, "40", "000000004000"},
          {'6', g::kBox6, "50", "000000005000"},
          {'7', g::kBox7, "60", "000000006000"},
          {'9', g::kBox9, "70", "000000007000"}},
         {{g::kBox3, "2024"}, {g::kBox8, "1"}},
         {{547, 551, "12024"}}},
        {FormId::F1099H, Fire1099HForm, "1099-H", "J ", "123456789ABCD", false, false,
         {{'1', h::kBox1, "150", "000000015000"},
          {'2', h::kBox3, "100.00", "000000010000"},
          {'3', h::kBox4, "1", "000000000100"},
          {'4', h::kBox5, "2", "000000000200"},
          {'5', h::kBox6, "3", "000000000300"},
          {'6', h::kBox7, "4", "000000000400"},
          {'7', h::kBox8, "5", "000000000500"},
          {'8', h::kBox9, "6", "000000000600"},
          {'9', h::kBox10, "7", "000000000700"},
          {'A', h::kBox11, "8", "000000000800"},
          {'B', h::kBox12, "9", "000000000900"},
          {'C', h::kBox13, "10", "000000001000"},
          {'D', h::kBox14, "50.00", "000000005000"}},
         {{h::kBox2, "3"}},
         {{547, 548, " 3"}}},
        {FormId::F1099INT, Fire1099IntForm, "1099-INT", "6 ", "12345689ABDE", true, true,
         {{'1', i::kBox1, "$1,234.5", "000000123450"}, {'2', i::kBox2, "1", "000000000100"},
          {'3', i::kBox3, "2", "000000000200"},        {'4', i::kBox4, "3", "000000000300"},
          {'5', i::kBox5, "4", "000000000400"},        {'6', i::kBox6, "5", "000000000500"},
          {'8', i::kBox8, "6", "000000000600"},        {'9', i::kBox9, "7", "000000000700"},
          {'A', i::kBox10, "8", "000000000800"},       {'B', i::kBox11, "9", "000000000900"},
          {'D', i::kBox13, "10", "000000001000"},      {'E', i::kBox12, "11", "000000001100"}},
         {{i::kBox7, "Mexico"}, {i::kBox14, "912828XY1"}, {i::kFatca, "2"}},
         {{547, 586, Left("Mexico", 40)}, {587, 599, "    912828XY1"}, {600, 600, "1"}}},
        {FormId::F1099K, Fire1099KForm, "1099-K", "MC", "12456789ABCDEFG", true, true,
         {{'1', k::kBox1a, "$1,234.5", "000000123450"}, {'2', k::kBox1b, "1", "000000000100"},
          {'4', k::kBox4, "2", "000000000200"},         {'5', k::kBox5a, "3", "000000000300"},
          {'6', k::kBox5b, "4", "000000000400"},        {'7', k::kBox5c, "5", "000000000500"},
          {'8', k::kBox5d, "6", "000000000600"},        {'9', k::kBox5e, "7", "000000000700"},
          {'A', k::kBox5f, "8", "000000000800"},        {'B', k::kBox5g, "9", "000000000900"},
          {'C', k::kBox5h, "10", "000000001000"},       {'D', k::kBox5i, "11", "000000001100"},
          {'E', k::kBox5j, "12", "000000001200"},       {'F', k::kBox5k, "13", "000000001300"},
          {'G', k::kBox5l, "14", "000000001400"}},
         {{k::kFilerIsPse, "0"},
          {k::kFilerIsEpf, "1"},
          {k::kPaymentCard, "1"},
          {k::kThirdPartyNetwork, "0"},
          {k::kBox3, "1,250"},
          {k::kPseLine1, "Pay Co 800-555-0100"},
          {k::kBox2, "5812"}},
         {{547, 561, "210000000001250"},
          {565, 604, Left("Pay Co 800-555-0100", 40)},
          {605, 608, "5812"}}},
    };
}

// Each form's file of the small document, every position of every record; the file passes
// the independent check and its review reports nothing.
TEST(FireFormFiles, EveryRecordOfEachForm) {
    for (const FormCase& c : Forms()) {
        SCOPED_TRACE(c.artifact);
        FireDocument doc;
        doc.SetRecords(c.formId, Document(c));
        FireOptions options = StandardOptions(QString::fromLatin1(c.artifact) + QStringLiteral(".txt"));
        options.combinedFiling = 1;
        options.reportingStates = {"Alabama", "Arizona"};
        const FireWriteResult result = WriteFireFile(*FindFireForm(c.formId), options);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        ASSERT_EQ(&*FindFireForm(c.formId), &c.form());
        KeepArtifact(QString::fromLatin1(c.artifact) + QStringLiteral("-standard.txt"), result.path);
        EXPECT_EQ(result.voidRecords, 1);
        // Texts cut to their fields (a 1098-C make) are warnings.
        for (const FireIssue& issue : result.issues)
            if (!issue.warning)
                ADD_FAILURE() << issue.first << "-" << issue.last << ": " << issue.problem;
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());
        FireReview review(c.formId, result.path, result.issues);
        review.Run();
        EXPECT_EQ(review.GetErrorCount(), 0) << review.GetReportText();

        const std::vector<std::string> r = ReadRecords(result.path);
        const std::string types = c.combined ? "TABBCKABCKF" : "TABBCABCF";
        ASSERT_EQ(r.size(), types.size());
        for (size_t at = 0; at < r.size(); ++at)
            EXPECT_EQ(r[at].substr(0, 1), types.substr(at, 1)) << "record " << at + 1;
        int seq = 1;
        EXPECT_TRUE(RecordIs(r[0], StandardTransmitterRecord(3)));
        EXPECT_TRUE(RecordIs(r[1], ARecord(c, 0, ++seq, c.combined)));
        EXPECT_TRUE(RecordIs(r[2], BRecord(c, " ", false, ++seq, c.combined)));
        EXPECT_TRUE(RecordIs(r[3], BRecord(c, " ", true, ++seq, false)));
        EXPECT_TRUE(RecordIs(r[4], TotalsRecord(c, 'C', 2, 2, ++seq)));
        if (c.combined) {
            EXPECT_TRUE(RecordIs(r[5], TotalsRecord(c, 'K', 1, 1, ++seq)));
        }
        const size_t second = c.combined ? 6 : 5;
        EXPECT_TRUE(RecordIs(r[second], ARecord(c, 1, ++seq, c.combined)));
        ++seq; // the second payer's B record, as the first payer's first one
        EXPECT_TRUE(RecordIs(r[second + 2], TotalsRecord(c, 'C', 1, 1, ++seq)));
        if (c.combined) {
            EXPECT_TRUE(RecordIs(r[second + 3], TotalsRecord(c, 'K', 1, 1, ++seq)));
        }
        EXPECT_TRUE(RecordIs(r.back(), EndOfTransmissionRecord(2, 3, ++seq)));
    }
}

// Without combined filing no form codes a state or writes K records.
TEST(FireFormFiles, CombinedFilingNoLeavesStatesUncoded) {
    for (const FormCase& c : Forms()) {
        if (!c.combined)
            continue;
        SCOPED_TRACE(c.artifact);
        FireDocument doc;
        doc.SetRecords(c.formId, Document(c));
        FireOptions options = StandardOptions(QString::fromLatin1(c.artifact) + QStringLiteral("-plain.txt"));
        options.reportingStates = {"Arizona"};
        const FireWriteResult result = WriteFireFile(*FindFireForm(c.formId), options);
        ASSERT_TRUE(result.ok);
        const std::vector<std::string> r = ReadRecords(result.path);
        ASSERT_EQ(r.size(), 9u);
        EXPECT_TRUE(RecordIs(r[1], ARecord(c, 0, 2, false)));
        EXPECT_TRUE(RecordIs(r[2], BRecord(c, " ", false, 3, false)));
    }
}

// A record of the form between a payer and a payee in Arizona, its required fields filled.
RecordRow ArizonaRecord(FormId form) {
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    RecordRow row = Row(form, {{roles.payerTin, "123456780"},
                               {roles.payerName, "Payer"},
                               {roles.payerStreet, "1 Main St"},
                               {roles.payerCity, "Phoenix"},
                               {roles.payerState, kArizona},
                               {roles.payerZip, "85001"},
                               {roles.recipientTin, "987654320"},
                               {roles.recipientName, "Payee"},
                               {roles.recipientStreet, "5 Cactus Rd"},
                               {roles.recipientCity, "Mesa"},
                               {roles.recipientState, kArizona},
                               {roles.recipientZip, "85201"}});
    FillRequiredFields(row, form);
    return row;
}

struct SpecialCase {
    FormId formId;
    const char* name;
    std::vector<std::pair<int, std::string>> fields;
    std::vector<Expected> expected;
    std::vector<std::string> problems; // what the writer reports, in order
};

// One record per case: the special rules of each form, read back from the written bytes.
TEST(FireFormFiles, SpecialCasesOfTheForms) {
    namespace n98 = layout::f1098;
    namespace c98 = layout::f1098c;
    namespace f98 = layout::f1098f;
    namespace b = layout::f1099b;
    namespace d = layout::f1099div;
    namespace g = layout::f1099g;
    namespace h = layout::f1099h;
    namespace i = layout::f1099int;
    namespace k = layout::f1099k;
    namespace r = layout::f1099r;
    namespace sa = layout::f1099sa;
    const std::string notRothYear =
        "first year of designated Roth contribution is not a year from 2006 to 2025";
    const SpecialCase cases[] = {
        {FormId::F1099H, "corrected record", {{layout::f1099h::kCorrected, "1"}}, {{6, 6, "G"}}, {}},
        {FormId::F1098, "count that does not fit", {{n98::kBox9, "12345"}}, {{670, 673, "0000"}},
         {"number of mortgaged properties does not fit in 4 digits; the file files it as zeros"}},
        {FormId::F1098, "count that is no whole number", {{n98::kBox9, "2.5"}}, {{670, 673, "0000"}},
         {"number of mortgaged properties is not a whole number"}},
        {FormId::F1098, "empty dates and count", {}, {{544, 552, Blanks(9)}, {670, 673, "0000"}},
         {}},
        {FormId::F1098, "unreadable date", {{n98::kBox3, "13/45/2024"}}, {{544, 551, Blanks(8)}},
         {"mortgage origination date is not a date"}},
        {FormId::F1098C, "6a No alone", {{c98::kBox6aNo, "1"}}, {{660, 660, "2"}}, {}},
        {FormId::F1098C, "6a Yes and No", {{c98::kBox6aYes, "1"}, {c98::kBox6aNo, "1"}},
         {{660, 660, "2"}},
         {"checked with \"Box 6a: No\" too, but they are one answer: check only one"}},
        {FormId::F1098C, "identification number of 26", {{c98::kBox3, "4T1BF1FK5FU123456ABCDEFGHJ"}},
         {{588, 612, "4T1BF1FK5FU123456ABCDEFGH"}, {660, 660, "2"}},
         {"vehicle or other identification number is longer than the 25 characters the electronic "
          "file takes there; the file holds \"4T1BF1FK5FU123456ABCDEFGH\", cut after 25 "
          "characters"}},
        {FormId::F1098C, "slashed date of contribution", {{c98::kBox1, "1/15/2024"}},
         {{652, 659, "20240115"}, {660, 660, "2"}}, {}},
        {FormId::F1098F, "payment code of seven", {{f98::kBox9, "BCDEFGH"}},
         {{669, 674, Blanks(6)}, {675, 750, Blanks(76)}},
         {"payment code \"BCDEFGH\" is not made of the codes A, B, C, D or E, each at most "
          "once"}},
        {FormId::F1098F, "payment codes with blanks and commas", {{f98::kBox9, "a, c e"}},
         {{669, 674, Left("ACE", 6)}}, {}},
        {FormId::F1099B, "short-term ordinary", {{b::kBox2ShortTerm, "1"}, {b::kBox2Ordinary, "1"}},
         {{546, 546, "3"}}, {}},
        {FormId::F1099B, "noncovered with basis reported", {{b::kBox5, "1"}, {b::kBox12, "1"}},
         {{545, 545, "2"}}, {}},
        {FormId::F1099B, "noncovered unchecked", {{b::kBox12, "1"}}, {{545, 545, " "}}, {}},
        {FormId::F1099B, "empty CUSIP and lower-case 8949 letter", {{b::kForm8949Code, "e"}},
         {{556, 568, Blanks(13)}, {617, 617, "E"}}, {}},
        {FormId::F1099B, "long CUSIP", {{b::kCusip, "ABCDEFGHIJKLMNO"}},
         {{556, 568, "ABCDEFGHIJKLM"}, {569, 607, Blanks(39)}},
         {"CUSIP number is longer than the 13 characters the electronic file takes there; the "
          "file holds \"ABCDEFGHIJKLM\", cut after 13 characters"}},
        {FormId::F1099B, "dash date", {{b::kBox1c, "2025-03-05"}}, {{548, 555, "20250305"}}, {}},
        {FormId::F1099DIV, "country of 45", {{d::kBox8, kLong45}, {d::kBox11, "1"}},
         {{547, 586, kLong45.substr(0, 40)}, {587, 587, "1"}},
         {"foreign country or U.S. possession is longer than the 40 characters the electronic "
          "file takes there; the file holds \"" + kLong45.substr(0, 40) +
          "\", cut after 40 characters"}},
        {FormId::F1099G, "tax year of two digits", {{g::kBox3, "24"}}, {{548, 551, "24  "}},
         {"tax year of refund is not a year from 2015 to 2024"}},
        {FormId::F1099H, "twelve months", {{h::kBox2, "12"}}, {{547, 548, "12"}}, {}},
        {FormId::F1099R, "first Roth year of a sign and a fraction", {{r::kBox11, "-1.5"}},
         {{552, 555, "-1.5"}}, {notRothYear}},
        {FormId::F1099R, "first Roth year 0", {{r::kBox11, "0"}}, {{552, 555, "0   "}},
         {notRothYear}},
        {FormId::F1099R, "first Roth year +5", {{r::kBox11, "+5"}}, {{552, 555, "+5  "}},
         {notRothYear}},
        {FormId::F1099R, "first Roth year 2019", {{r::kBox11, " 2019 "}}, {{552, 555, "2019"}},
         {}},
        {FormId::F1099H, "months with a zero", {{h::kBox2, "03"}}, {{547, 548, " 3"}}, {}},
        {FormId::F1099INT, "FATCA YES", {{i::kFatca, "YES"}}, {{600, 600, "1"}}, {}},
        {FormId::F1099INT, "FATCA text", {{i::kFatca, "maybe"}}, {{600, 600, " "}}, {}},
        {FormId::F1099INT, "CUSIP over 13", {{i::kBox14, "1234567890ABCDE"}},
         {{587, 599, "1234567890ABC"}, {600, 600, " "}},
         {"CUSIP number is longer than the 13 characters the electronic file takes there; the "
          "file holds \"1234567890ABC\", cut after 13 characters"}},
        {FormId::F1099K, "no transactions and no merchant code", {},
         {{547, 561, "110000000000000"}, {605, 608, "0000"}}, {}},
        {FormId::F1099K, "third party network only",
         {{k::kPaymentCard, "0"}, {k::kThirdPartyNetwork, "1"}},
         {{548, 548, "2"}}, {}},
        {FormId::F1099K, "transactions that do not fit", {{k::kBox3, "12,345,678,901,234"}},
         {{549, 561, Zeros(13)}},
         {"number of payment transactions does not fit in 13 digits; the file files it as "
          "zeros"}},
        {FormId::F1099K, "PSE name of 45 and code of 5", {{k::kPseLine1, kLong45}, {k::kBox2, "58121"}},
         {{565, 604, kLong45.substr(0, 40)}, {605, 608, "0000"}, {609, 750, Blanks(142)}},
         {"PSE's name and telephone number is longer than the 40 characters the electronic file "
          "takes there; the file holds \"" + kLong45.substr(0, 40) + "\", cut after 40 characters",
          "merchant category code is not a code of 4 digits"}},
        // A blank before a text is dropped, as the import drops it; a word longer than the room
        // is cut at the room's width. No word ends after a hyphen that only hyphens and blanks
        // come before: a cut there would keep nothing of the word.
        {FormId::F1099S, "description of a blank and one word of 50",
         {{layout::f1099s::kBox3, " " + std::string(50, 'W')}},
         {{556, 594, std::string(39, 'W')}},
         {"address or legal description is longer than the 39 characters the electronic file "
          "takes there; the file holds \"" + std::string(39, 'W') +
          "\", cut after 39 characters"}},
        {FormId::F1099S, "description of a blank, a hyphen and one word of 50",
         {{layout::f1099s::kBox3, " -" + std::string(50, 'W')}},
         {{556, 594, "-" + std::string(38, 'W')}},
         {"address or legal description is longer than the 39 characters the electronic file "
          "takes there; the file holds \"-" + std::string(38, 'W') +
          "\", cut after 39 characters"}},
        {FormId::F1099S, "account number of a blank and one word of 30",
         {{layout::f1099s::kAccountNumber, " " + std::string(30, 'A')}},
         {{21, 40, std::string(20, 'A')}},
         {"account number is longer than the 20 characters the electronic file takes there; the "
          "file holds \"" + std::string(20, 'A') + "\", cut after 20 characters"}},
        // Box 5 is one answer, filed box by box: MA MSA at 547, HSA at 548, Archer MSA at 549.
        {FormId::F1099SA, "HSA alone", {{sa::kBox5Hsa, "1"}}, {{547, 549, " 1 "}}, {}},
        {FormId::F1099SA, "HSA and Archer MSA", {{sa::kBox5Hsa, "1"}, {sa::kBox5ArcherMsa, "1"}},
         {{547, 549, " 11"}},
         {"checked with \"5 Archer MSA\" too, but they are one answer: check only one"}},
        {FormId::F1099SA, "Archer MSA and MA MSA",
         {{sa::kBox5ArcherMsa, "1"}, {sa::kBox5MaMsa, "1"}}, {{547, 549, "1 1"}},
         {"checked with \"5 MA MSA\" too, but they are one answer: check only one"}},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(std::string(GetFormName(c.formId)) + " " + c.name);
        RecordRow row = ArizonaRecord(c.formId);
        for (const auto& [field, value] : c.fields)
            row[static_cast<size_t>(field)] = value;
        FireDocument doc;
        doc.SetRecords(c.formId, {row});
        const FireWriteResult result =
            WriteFireFile(*FindFireForm(c.formId), StandardOptions(QStringLiteral("case.txt")));
        ASSERT_TRUE(result.ok);
        const std::vector<std::string> r = ReadRecords(result.path);
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(r[2].size(), 750u);
        EXPECT_TRUE(FieldsAre(r[2], c.expected));
        std::vector<std::string> problems;
        int errors = 0;
        for (const FireIssue& issue : result.issues) {
            problems.push_back(issue.problem);
            errors += !issue.warning;
        }
        EXPECT_EQ(problems, c.problems);
        FireReview review(c.formId, result.path, result.issues);
        review.Run();
        EXPECT_EQ(review.GetErrorCount(), errors) << review.GetReportText();
        EXPECT_EQ(review.GetWarningCount(), static_cast<int>(problems.size()) - errors)
            << review.GetReportText();
    }
}

// 1099-INT's box 7 names a country or possession: a name a word longer than its 40 positions
// is filed cut at the last word that fits, with a warning, and the file may still be sent.
TEST(FireFormFiles, IntBox7OneWordOverIsCutAtAWordWithAWarning) {
    namespace i = layout::f1099int;
    const std::string typed = "FEDERATED STATES OF MICRONESIA KOSRAE STATE"; // 43
    RecordRow row = ArizonaRecord(FormId::F1099INT);
    row[static_cast<size_t>(i::kBox1)] = "100.00";
    row[static_cast<size_t>(i::kBox7)] = typed;
    FireDocument doc;
    doc.SetRecords(FormId::F1099INT, {row});
    const FireWriteResult result =
        WriteFireFile(*FindFireForm(FormId::F1099INT), StandardOptions(QStringLiteral("box7.txt")));
    ASSERT_TRUE(result.ok);
    const std::vector<std::string> r = ReadRecords(result.path);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_TRUE(FieldsAre(r[2], {{547, 586, Left("FEDERATED STATES OF MICRONESIA KOSRAE", 40)}}));
    ASSERT_EQ(result.issues.size(), 1u);
    EXPECT_TRUE(result.issues[0].warning);
    EXPECT_EQ(result.issues[0].first, 547);
    EXPECT_EQ(result.issues[0].last, 586);
    EXPECT_EQ(result.issues[0].problem,
              "foreign country or U.S. possession is longer than the 40 characters the electronic "
              "file takes there; the file holds \"FEDERATED STATES OF MICRONESIA KOSRAE\", cut at a "
              "word");
    FireReview review(FormId::F1099INT, result.path, result.issues);
    review.Run();
    EXPECT_EQ(review.GetErrorCount(), 0) << review.GetReportText();
    EXPECT_EQ(review.GetWarningCount(), 1) << review.GetReportText();
}

} // namespace
