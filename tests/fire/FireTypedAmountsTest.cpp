// Amounts as filers type them in box 1 of 1099-NEC, INT, MISC and R: a comma stands only between
// groups of three digits of the whole part, the first not led by a zero, so "1,234.50",
// "12,345,678" and "(12.00)" are filed as ever, while "12,50", "1.234,50", "1,23" and "0,500"
// are no amounts: the file holds zeros at B 55-66 and the review names each as an error, by
// record, payee and positions, as it does "12%". An amount longer than the field's 12
// positions is filed as zeros too, never as other digits, and named; the C record adds up what
// the B records hold.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/FormDefinition.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace fire_test;

namespace {

TEST(FireTypedAmounts, ADecimalCommaIsNoAmountAndIsFiledAsNothing) {
    for (const FormId form :
         {FormId::F1099NEC, FormId::F1099INT, FormId::F1099MISC, FormId::F1099R}) {
        const FireFormDescriptor& fire = *FindFireForm(form);
        SCOPED_TRACE(GetFormDefinition(form).info.shortCode);
        int box1 = -1;
        for (const FireAmountSpec& amount : fire.amounts)
            if (amount.code == '1')
                box1 = amount.field;
        ASSERT_GE(box1, 0);
        RecordTable rows;
        for (const testing_support::TypedAmount& a : testing_support::kTypedAmounts) {
            RecordRow row = CleanRow(form);
            row[static_cast<size_t>(box1)] = a.typed;
            rows.push_back(row);
        }
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(
            WriteRows(form, rows,
                      QString::fromLatin1(GetFormDefinition(form).info.shortCode) +
                          QStringLiteral("-typed-amounts"),
                      &written));
        const FireWriteResult& result = written.result;
        const std::vector<std::string>& r = written.records;
        ASSERT_EQ(r.size(), std::size(testing_support::kTypedAmounts) + 4);

        FireReview review(form, result.path, result.issues);
        review.Run();
        const std::string& report = review.GetReportText();
        std::vector<std::string> refused;
        for (const std::string& line : ReviewFindings(report))
            if (line.find("positions 55-66") != std::string::npos &&
                (line.find("is not an amount") != std::string::npos ||
                 line.find("is too large") != std::string::npos))
                refused.push_back(line);
        std::vector<std::string> expected;
        long long total = 0;
        for (size_t i = 0; i < std::size(testing_support::kTypedAmounts); ++i) {
            const testing_support::TypedAmount& a = testing_support::kTypedAmounts[i];
            EXPECT_EQ(Field(r[i + 2], 55, 66), a.filed) << a.typed;
            total += std::stoll(a.filed);
            if (!a.amount || !a.fits)
                expected.push_back("  Record " + std::to_string(i + 3) +
                                   " (B), positions 55-66, payee Ann Lee (TIN 412345678), box ");
        }
        // C 16-33: the payer's total of amount 1, of what the B records hold.
        EXPECT_EQ(Field(r[r.size() - 2], 16, 33), Right(std::to_string(total), 18));
        EXPECT_TRUE(CheckPublication1220(testing_support::ReadAll(result.path)).empty());
        ASSERT_EQ(refused.size(), expected.size()) << report;
        size_t next = 0;
        for (size_t i = 0; i < std::size(testing_support::kTypedAmounts); ++i) {
            const testing_support::TypedAmount& a = testing_support::kTypedAmounts[i];
            if (a.amount && a.fits)
                continue;
            const std::string& line = refused[next];
            EXPECT_TRUE(line.starts_with(expected[next])) << line;
            const std::string why =
                a.amount ? "is too large: the file has room for 12 positions, cents included"
                         : "is not an amount";
            EXPECT_TRUE(line.ends_with(": payment amount 1 " + why + ": \"" + std::string(a.typed) +
                                       "\". ** Error **"))
                << line;
            ++next;
        }
        EXPECT_GE(review.GetErrorCount(), static_cast<int>(expected.size()));
    }
}

} // namespace
