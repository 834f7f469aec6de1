// Amounts typed with more than cents (the per-share prices of 3921 and 3922 take four decimals)
// are filed rounded to cents, and share counts with a part of a share are filed rounded to whole
// shares, as the electronic file holds them. The review lists each one it rounded among the
// values the writer had to change: record, payee, box, the value filed and the value typed.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

struct RoundingCase {
    const char* name;
    FormId form;
    std::vector<std::pair<int, std::string>> typed;
    std::vector<Expected> filed; // B positions
    std::vector<std::string> findings;
};

// "Record 3 (B), positions 79-90, payee Ann Lee (TIN 412345678), box 3 ...: <problem>".
std::string Rounded(int first, const std::string& box, const std::string& what,
                    const std::string& filed, const std::string& typed) {
    return "  Record 3 (B), positions " + std::to_string(first) + "-" +
           std::to_string(first + 11) + ", payee Ann Lee (TIN 412345678), box " + box + ": " +
           what + " has more than two decimals; the file files it as " + filed +
           ", rounded to cents: \"" + typed + "\". ** Warning **";
}

std::string RoundedShares(const std::string& box, const std::string& filed,
                          const std::string& typed) {
    return "  Record 3 (B), positions 563-570, payee Ann Lee (TIN 412345678), box " + box +
           ": number of shares transferred has a fraction of a share; the file files it as " +
           filed + ", rounded to whole shares: \"" + typed + "\". ** Warning **";
}

std::vector<RoundingCase> Cases() {
    namespace f21 = layout::f3921;
    namespace f22 = layout::f3922;
    namespace nec = layout::f1099nec;
    return {
        {"3921 per-share prices of four decimals and a half share", FormId::F3921,
         {{f21::kBox3, "4.1257"}, {f21::kBox4, "87.6543"}, {f21::kBox5, "1,250.5"}},
         {{79, 90, Right("413", 12)}, {91, 102, Right("8765", 12)}, {563, 570, "00001251"}},
         {Rounded(79, "3 Exercise price per share", "payment amount 3", "4.13", "4.1257"),
          Rounded(91, "4 Fair market value per share on exercise date", "payment amount 4",
                  "87.65", "87.6543"),
          RoundedShares("5 No. of shares transferred", "1251", "1,250.5")}},
        // Zeros past the cents change nothing and are not reported.
        {"3922 per-share prices", FormId::F3922,
         {{f22::kBox3, "12.3456"},
          {f22::kBox4, "4.1200"},
          {f22::kBox5, "$1,234.5678"},
          {f22::kBox6, "52.375"},
          {f22::kBox8, "0.0049"}},
         {{79, 90, Right("1235", 12)},
          {91, 102, Right("412", 12)},
          {103, 114, Right("123457", 12)},
          {139, 150, Zeros(12)},
          {563, 570, "00000052"}},
         {Rounded(79, "3 Fair market value per share on grant date", "payment amount 3",
                  "12.35", "12.3456"),
          Rounded(103, "5 Exercise price paid per share", "payment amount 5", "1234.57",
                  "$1,234.5678"),
          Rounded(139,
                  "8 Exercise price per share determined as if the option was exercised on the "
                  "date shown in box 1",
                  "payment amount 8", "0.00", "0.0049"),
          RoundedShares("6 No. of shares transferred", "52", "52.375")}},
        // A half share and more rounds up to the next whole share.
        {"3921 half shares round up", FormId::F3921, {{f21::kBox5, "4.5"}},
         {{563, 570, "00000005"}},
         {RoundedShares("5 No. of shares transferred", "5", "4.5")}},
        {"3922 half shares round up", FormId::F3922, {{f22::kBox6, "2.5"}},
         {{563, 570, "00000003"}},
         {RoundedShares("6 No. of shares transferred", "3", "2.5")}},
        // A whole count, however typed, is filed as it stands and not listed.
        {"3921 whole share count", FormId::F3921, {{f21::kBox5, "1,250.000"}},
         {{563, 570, "00001250"}}, {}},
        {"3922 whole share count", FormId::F3922, {{f22::kBox6, "52"}}, {{563, 570, "00000052"}},
         {}},
        // An amount field of the form's own positions takes the same rule.
        {"1099-NEC state tax withheld", FormId::F1099NEC,
         {{nec::kBox1, "1500.5"}, {nec::kBox5Line1, "12.3456"}},
         {{55, 66, Right("150050", 12)}, {723, 734, Right("1235", 12)}},
         {Rounded(723, "5 State tax withheld, first line", "state income tax withheld", "12.35",
                  "12.3456")}},
    };
}

TEST(FireRoundedAmounts, EachAmountRoundedToCentsIsListedByTheReview) {
    for (const RoundingCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        RecordRow row = CleanRow(c.form);
        for (const auto& [field, text] : c.typed)
            row[static_cast<size_t>(field)] = text;
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(
            c.form, {row}, QString::fromLatin1(GetFormName(c.form)) + QStringLiteral("-rounded"),
            &written));
        const FireWriteResult& result = written.result;
        const std::vector<std::string>& r = written.records;
        ASSERT_EQ(r.size(), 5u);
        EXPECT_TRUE(FieldsAre(r[2], c.filed));

        FireReview review(c.form, result.path, result.issues);
        review.Run();
        const std::string& report = review.GetReportText();
        EXPECT_EQ(report.find("\nValues the writer had to change when the file was written...\n") !=
                      std::string::npos,
                  !c.findings.empty())
            << report;
        EXPECT_EQ(ReviewFindings(report), c.findings) << report;
        EXPECT_EQ(review.GetErrorCount(), 0);
        EXPECT_EQ(review.GetWarningCount(), static_cast<int>(c.findings.size()));
        EXPECT_EQ(CheckPublication1220(testing_support::ReadAll(result.path)),
                  std::vector<std::string>());
    }
}

// A positive number of shares that rounds to none is no count the file can carry: an error, by
// record, payee and positions, and nothing but zeros filed.
TEST(FireRoundedAmounts, APositiveShareCountThatRoundsToNoneIsAnError) {
    namespace f21 = layout::f3921;
    namespace f22 = layout::f3922;
    const struct {
        FormId form;
        int field;
        const char* box;
    } cases[] = {{FormId::F3921, f21::kBox5, "5 No. of shares transferred"},
                 {FormId::F3922, f22::kBox6, "6 No. of shares transferred"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GetFormName(c.form));
        RecordRow row = CleanRow(c.form);
        row[static_cast<size_t>(c.field)] = "0.4";
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(
            c.form, {row}, QString::fromLatin1(GetFormName(c.form)) + QStringLiteral("-shares"),
            &written));
        const FireWriteResult& result = written.result;
        const std::vector<std::string>& r = written.records;
        ASSERT_EQ(r.size(), 5u);
        EXPECT_TRUE(FieldsAre(r[2], {{563, 570, "00000000"}}));

        FireReview review(c.form, result.path, result.issues);
        review.Run();
        const std::string& report = review.GetReportText();
        EXPECT_EQ(ReviewFindings(report),
                  std::vector<std::string>{
                      "  Record 3 (B), positions 563-570, payee Ann Lee (TIN 412345678), box " +
                      std::string(c.box) +
                      ": number of shares transferred is less than half a share; the file files "
                      "it as 0, no whole share: \"0.4\". ** Error **"})
            << report;
        EXPECT_EQ(review.GetErrorCount(), 1) << report;
    }
}

} // namespace
