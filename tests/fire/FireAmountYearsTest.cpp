// The amount codes of a file follow its payment year: 1099-NEC box 3 and 1099-MISC box 14
// changed places with the April 2025 revisions.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

namespace nec = layout::f1099nec;
namespace misc = layout::f1099misc;

// Payment-year choices of the wizard under the suite's clock (newest year 2025).
constexpr int k2025 = 0;
constexpr int k2024 = 1;

RecordRow Payee(FormId form, std::initializer_list<std::pair<int, std::string>> amounts) {
    const layout::RecordRoles& r = layout::GetFormLayout(form)->roles;
    RecordRow row = Row(form, {{r.payerName, "Northwind Traders"},
                               {r.payerStreet, "1 Main St"},
                               {r.payerCity, "Boston"},
                               {r.payerState, std::to_string(GetStateIndex("MA"))},
                               {r.payerZip, "02110"},
                               {r.payerTin, "841234567"},
                               {r.recipientTin, "412345678"},
                               {r.recipientName, "Ann Lee"},
                               {r.recipientStreet, "2 Elm St"},
                               {r.recipientCity, "Phoenix"},
                               {r.recipientState, std::to_string(GetStateIndex("AZ"))},
                               {r.recipientZip, "85001"}});
    SetFields(row, amounts);
    return row;
}

struct YearCase {
    const char* name;
    const FireFormDescriptor& (*form)();
    int year;
    RecordRow record;
    std::string codes;          // A 28-45, trimmed
    std::vector<Expected> b;    // B fields
    std::string finding; // the one review finding, from the writer, or empty
};

std::vector<YearCase> Cases() {
    const std::string toNec =
        "  Record 3 (B), positions 175-186, payee Ann Lee (TIN 412345678), box 14 (reserved; "
        "excess golden parachute payments before 2025): payment amount B: box "
        "14 is reserved on Form 1099-MISC from payment year 2025, so the amount was not filed; excess golden parachute payments "
        "are reported in Form 1099-NEC box 3: \"$1,500.00\". ** Error **";
    const std::string toMisc =
        "  Record 3 (B), positions 79-90, payee Ann Lee (TIN 412345678), box 3 Excess golden "
        "parachute payments: payment amount 3: box "
        "3 (excess golden parachute "
        "payments) exists on Form 1099-NEC from payment year 2025; for earlier years they are "
        "reported in Form 1099-MISC box 14, so the amount was not filed: \"25\". ** Error **";
    return {
        {"NEC 2025 files box 3 as code 3", &FireNecForm, k2025,
         Payee(FormId::F1099NEC, {{nec::kBox1, "100"}, {nec::kBox3, "25"}, {nec::kBox4, "4"}}),
         "134",
         {{55, 66, Right("10000", 12)}, {79, 90, Right("2500", 12)}, {91, 102, Right("400", 12)}},
         ""},
        {"NEC 2024 has codes 1 and 4 only", &FireNecForm, k2024,
         Payee(FormId::F1099NEC, {{nec::kBox1, "100"}, {nec::kBox4, "4"}}), "14",
         {{55, 66, Right("10000", 12)}, {79, 90, Zeros(12)}, {91, 102, Right("400", 12)}}, ""},
        {"NEC 2024 box 3 is not filed and is reported", &FireNecForm, k2024,
         Payee(FormId::F1099NEC, {{nec::kBox1, "100"}, {nec::kBox3, "25"}}), "14",
         {{79, 90, Zeros(12)}}, toMisc},
        {"MISC 2024 files box 14 as code B", &FireMiscForm, k2024,
         Payee(FormId::F1099MISC, {{misc::kBox1, "100"}, {misc::kBox14, "25"}}), "1234568ABCDEF",
         {{55, 66, Right("10000", 12)}, {175, 186, Right("2500", 12)}}, ""},
        {"MISC 2025 has no code B", &FireMiscForm, k2025,
         Payee(FormId::F1099MISC, {{misc::kBox1, "100"}, {misc::kBox14, "0.00"}}), "1234568ACDEF",
         {{55, 66, Right("10000", 12)}, {175, 186, Zeros(12)}}, ""},
        {"MISC 2025 box 14 is not filed and points to 1099-NEC box 3", &FireMiscForm, k2025,
         Payee(FormId::F1099MISC, {{misc::kBox1, "100"}, {misc::kBox14, "$1,500.00"}}),
         "1234568ACDEF", {{175, 186, Zeros(12)}}, toNec},
    };
}

TEST(FireAmountYears, AmountCodesFollowThePaymentYear) {
    for (const YearCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const FireFormDescriptor& form = c.form();
        FireDocument doc;
        doc.SetRecords(form.formId, {c.record});
        FireOptions options = StandardOptions(QStringLiteral("years-%1.txt").arg(QString::fromLatin1(c.name)));
        options.paymentYear = c.year;
        options.priorYear = c.year == k2024 ? 1 : 0;
        const FireWriteResult result = WriteFireFile(form, options);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const std::vector<std::string> records = ReadRecords(result.path);
        ASSERT_EQ(records.size(), 5u);
        EXPECT_EQ(Field(records[1], 28, 45), Left(c.codes, 18));
        EXPECT_TRUE(FieldsAre(records[2], c.b));
        // The suite's own reading of the publication passes every file the writer makes.
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());

        FireReview review(form.formId, result.path, result.issues);
        review.Run();
        const std::vector<std::string> expected =
            c.finding.empty() ? std::vector<std::string>() : std::vector<std::string>{c.finding};
        EXPECT_EQ(ReviewFindings(review.GetReportText()), expected) << review.GetReportText();
    }
}

// The suite's check holds the codes per form and year as data: it refuses what the writer
// would never write.
TEST(FireAmountYears, SuiteCheckRefusesCodesOutsideTheYear) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Payee(FormId::F1099NEC, {{nec::kBox1, "100"}})});
    FireOptions options = StandardOptions(QStringLiteral("years-check.txt"));
    options.paymentYear = k2024;
    options.priorYear = 1;
    const FireWriteResult result = WriteFireFile(FireNecForm(), options);
    ASSERT_TRUE(result.ok);
    QByteArray bytes = testing_support::ReadAll(result.path);
    bytes.replace(752 + 27, 3, "134");
    EXPECT_EQ(CheckPublication1220(bytes),
              std::vector<std::string>{"record 2: amount code 3 is not one NE has in 2024 (14)"});
    bytes.replace(752 + 27, 3, "1 4");
    EXPECT_EQ(CheckPublication1220(bytes),
              std::vector<std::string>{"record 2: amount codes \"1 4               \" are not "
                                       "left-justified without blanks"});
}

} // namespace
