// Values as filers type them that are not what their box takes: a date no calendar has, typed
// whole into a date box or into the three boxes of a date kept in parts (W-2G's date won), is
// filed blank, never as the digits typed, and the review names it by record and positions; a
// negative share count is filed as no shares, never as the count without its sign. A no-break
// space around a TIN, an amount or a ZIP is a blank, as a space is.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/FormDefinition.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace fire_test;

namespace {

// The review's findings at a field of a B record that name `words`.
std::vector<std::string> FindingsAt(const std::string& report, int record, int first, int last,
                                    const std::string& words) {
    const std::string place = "  Record " + std::to_string(record) + " (B), positions " +
                              std::to_string(first) + "-" + std::to_string(last) + ", payee ";
    std::vector<std::string> found;
    for (const std::string& line : ReviewFindings(report))
        if (line.starts_with(place) && line.find(words) != std::string::npos)
            found.push_back(line);
    return found;
}

TEST(FireTypedValues, ADateNoCalendarHasIsFiledBlankAndNamedAsAnError) {
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FireFormDescriptor* fire = FindFireForm(definition->info.id);
        if (!fire)
            continue;
        std::vector<const FireFieldSpec*> dates;
        for (const FireFieldSpec& def : fire->formFields)
            if (def.kind == FireFieldKind::Date || def.kind == FireFieldKind::DateParts)
                dates.push_back(&def);
        if (dates.empty())
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(definition->info.shortCode);
        ++forms;
        // Each date typed whole; a date kept in parts also gets its month, day and year.
        struct Typed {
            std::string whole;
            const testing_support::ImpossibleDate* parts;
        };
        std::vector<Typed> typed;
        for (const testing_support::ImpossibleDate& d : testing_support::kImpossibleDates) {
            typed.push_back({d.whole, nullptr});
            typed.push_back({d.whole, &d});
        }
        RecordTable rows;
        for (const Typed& t : typed) {
            RecordRow row = CleanRow(form);
            for (const FireFieldSpec* def : dates) {
                row[static_cast<size_t>(def->field)] = t.whole;
                if (def->kind == FireFieldKind::DateParts) {
                    row[static_cast<size_t>(def->field)] = t.parts ? t.parts->month : t.whole;
                    row[static_cast<size_t>(def->field2)] = t.parts ? t.parts->day : "";
                    row[static_cast<size_t>(def->field3)] = t.parts ? t.parts->year : "";
                }
            }
            rows.push_back(row);
        }
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(form, rows,
                                          QString::fromLatin1(definition->info.shortCode) +
                                              QStringLiteral("-impossible-dates"),
                                          &written));
        const std::vector<std::string>& r = written.records;
        ASSERT_EQ(r.size(), typed.size() + 4);
        FireReview review(form, written.result.path, written.result.issues);
        review.Run();
        const std::string& report = review.GetReportText();
        for (size_t i = 0; i < typed.size(); ++i)
            for (const FireFieldSpec* def : dates) {
                const std::string what = std::string(def->what) + " typed \"" + typed[i].whole +
                                         (typed[i].parts ? "\" in parts" : "\"");
                EXPECT_EQ(Field(r[i + 2], def->first, def->last), Blanks(8)) << what;
                const std::vector<std::string> found =
                    FindingsAt(report, static_cast<int>(i) + 3, def->first, def->last,
                               std::string(def->what) + " is not a date");
                ASSERT_EQ(found.size(), 1u) << what << "\n" << report;
                EXPECT_TRUE(found[0].ends_with("** Error **")) << found[0];
                if (def->kind == FireFieldKind::DateParts && typed[i].parts)
                    EXPECT_NE(found[0].find("(" + typed[i].whole + ")"), std::string::npos)
                        << found[0];
                else
                    EXPECT_NE(found[0].find("\"" + typed[i].whole + "\""), std::string::npos)
                        << found[0];
            }
        EXPECT_GE(review.GetErrorCount(), static_cast<int>(typed.size() * dates.size()));
    }
    EXPECT_GT(forms, 1);
}

TEST(FireTypedValues, ANegativeShareCountIsFiledAsNoSharesAndNamedAsAnError) {
    int fields = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FireFormDescriptor* fire = FindFireForm(definition->info.id);
        if (!fire)
            continue;
        const FormId form = definition->info.id;
        for (const FireFieldSpec& def : fire->formFields) {
            if (def.kind != FireFieldKind::Shares)
                continue;
            SCOPED_TRACE(std::string(definition->info.shortCode) + " " + def.what);
            ++fields;
            RecordTable rows;
            for (const char* typed : {"-3", "3"}) {
                rows.push_back(CleanRow(form));
                rows.back()[static_cast<size_t>(def.field)] = typed;
            }
            WrittenRows written;
            ASSERT_NO_FATAL_FAILURE(WriteRows(form, rows,
                                              QString::fromLatin1(definition->info.shortCode) +
                                                  QStringLiteral("-negative-shares"),
                                              &written));
            const int width = def.last - def.first + 1;
            EXPECT_EQ(Field(written.records[2], def.first, def.last), Zeros(width));
            EXPECT_EQ(Field(written.records[3], def.first, def.last), Right("3", width));
            FireReview review(form, written.result.path, written.result.issues);
            review.Run();
            const std::vector<std::string> found =
                FindingsAt(review.GetReportText(), 3, def.first, def.last, "\"-3\"");
            ASSERT_EQ(found.size(), 1u) << review.GetReportText();
            EXPECT_TRUE(found[0].ends_with("** Error **")) << found[0];
            EXPECT_TRUE(FindingsAt(review.GetReportText(), 4, def.first, def.last, "").empty())
                << review.GetReportText();
        }
    }
    EXPECT_GE(fields, 2);
}

TEST(FireTypedValues, ANoBreakSpaceIsABlank) {
    const FormId form = FormId::F1099NEC;
    const layout::RecordRoles& roles = layout::GetFormLayout(form)->roles;
    const std::string nb = "\xA0";
    RecordRow row = CleanRow(form, nb + "84-1234567" + nb);
    row[static_cast<size_t>(roles.recipientTin)] = nb + "412-34-5678";
    row[static_cast<size_t>(roles.recipientZip)] = "01970" + nb;
    row[static_cast<size_t>(FindFireForm(form)->amounts[0].field)] =
        nb + "$" + nb + "1,234.50" + nb;
    WrittenRows written;
    ASSERT_NO_FATAL_FAILURE(
        WriteRows(form, {row}, QStringLiteral("NEC-no-break-spaces"), &written));
    const std::vector<std::string>& r = written.records;
    EXPECT_EQ(Field(r[1], 12, 20), "841234567"); // A: payer TIN
    EXPECT_EQ(Field(r[2], 12, 20), "412345678"); // B: payee TIN
    EXPECT_EQ(Field(r[2], 55, 66), "000000123450");
    EXPECT_EQ(Field(r[2], 490, 498), "01970    ");
    FireReview review(form, written.result.path, written.result.issues);
    review.Run();
    EXPECT_EQ(review.GetErrorCount(), 0) << review.GetReportText();
}

} // namespace
