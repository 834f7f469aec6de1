// A value the writer files with a warning (rounded to cents, to whole shares, cut, folded to
// blanks, lines joined) may still break a rule of the review: the warning says what the file
// holds, and the review says what it refuses of that, as it would of the file alone. Only a
// writer's error on the same positions says the field in the review's place.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "fire/FireFieldCheck.h"
#include "fire/FireForms.h"
#include "fire/FireFormat.h"
#include "fire/FireReview.h"
#include "formdefs/1098e/RecordFields1098E.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099s/RecordFields1099S.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/w2g/RecordFieldsW2G.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

const std::string kNoAscii = "\xA9"; // the copyright sign of Windows-1252: no ASCII form
const std::string kOneLongWord = " " + std::string(50, 'W');

// The values every field of a kind is planted with, each one a warning of the writer where the
// field takes it.
std::vector<std::string> WarnedValues(FireFieldKind kind) {
    using K = FireFieldKind;
    switch (kind) {
    case K::Amount:
        return {"-1.234", "1.239"};
    case K::Shares:
        return {"1.5", "-1.5"};
    case K::Text:
    case K::TextCut:
    case K::TextRight:
    case K::TextCutRight:
    case K::TextNoHyphens:
    case K::TwoLines:
    case K::Code:
    case K::Choice:
        return {kNoAscii, kOneLongWord, "A" + kNoAscii};
    default:
        return {};
    }
}

// A record of the form that asks for `def`: the field it waits for holds its first code.
void AskFor(RecordRow& row, const FireFormDescriptor& fire, const FireFieldSpec& def) {
    if (def.requiredWhenAt == 0 || !*def.requiredWhenCodes)
        return;
    for (const FireFieldSpec& by : fire.formFields) {
        if (by.first != def.requiredWhenAt || by.field < 0)
            continue;
        const char code = def.requiredWhenCodes[0];
        if (by.kind == FireFieldKind::IndexCode) {
            const char* at = std::strchr(by.literal, code);
            ASSERT_NE(at, nullptr) << by.what;
            row[static_cast<size_t>(by.field)] = std::to_string(at - by.literal);
        } else {
            row[static_cast<size_t>(by.field)] = std::string(1, code);
        }
    }
}

struct Planted {
    RecordTable rows;
    std::vector<std::string> names; // of each row, for the failure message
};

// One record per field and value: every payment amount, every form field that the writer may
// warn of, and the payee's texts.
Planted PlantEveryWarning(FormId form, const FireFormDescriptor& fire) {
    Planted p;
    auto plant = [&](int field, const std::string& value, const FireFieldSpec* def) {
        if (field < 0)
            return;
        RecordRow row = CleanRow(form);
        if (def)
            AskFor(row, fire, *def);
        row[static_cast<size_t>(field)] = value;
        p.rows.push_back(std::move(row));
        p.names.push_back("field " + std::to_string(field) + " \"" + value + "\"");
    };
    for (const FireAmountSpec& amount : fire.amounts)
        for (const std::string& value : WarnedValues(FireFieldKind::Amount))
            plant(amount.field, value, nullptr);
    for (const FireFieldSpec& def : fire.formFields)
        for (const std::string& value : WarnedValues(def.kind))
            plant(def.field, value, &def);
    const layout::RecordRoles& r = layout::GetFormLayout(form)->roles;
    for (const int field : {r.recipientName, r.recipientStreet, r.recipientCity, r.accountNumber})
        for (const std::string& value : WarnedValues(FireFieldKind::Text))
            plant(field, value, nullptr);
    plant(r.recipientName, "Ann\r\nLee\r\nTrust", nullptr);
    plant(r.recipientStreet, "1 Elm St\r\nUnit 2\r\nBldg 3", nullptr);
    return p;
}

// Whether the writer said a warning (or an error) of the finding's record on its positions.
bool WriterSaidOn(const std::vector<FireIssue>& issues, bool warning, int record,
                  const FireFieldCheck::Finding& finding) {
    return std::any_of(issues.begin(), issues.end(), [&](const FireIssue& i) {
        return i.warning == warning && i.sequence == record && i.recordType == finding.type &&
               i.first <= finding.last && finding.first <= i.last;
    });
}

// The record a finding names.
int RecordOf(const FireFieldCheck::Finding& finding, const std::vector<std::string>& records) {
    if (finding.record > 0)
        return finding.record;
    for (size_t i = 0; i < records.size(); ++i)
        if (finding.text.starts_with("  Record " + std::to_string(i + 1) + " ("))
            return static_cast<int>(i + 1);
    return 0;
}

// Every kind of the writer's warnings, in every field of every form that may take it, against
// every rule of the review on the same positions: each finding of the file alone is in the
// review, but where a writer's error says the field.
TEST(FireWriterWarningsReviewTest, NoWarningOfTheWriterHidesAFindingOfTheReview) {
    int besideWarnings = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FireFormDescriptor* fire = definition->fire;
        if (!fire)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        const Planted planted = PlantEveryWarning(form, *fire);
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(
            form, planted.rows,
            QString::fromLatin1(GetFormName(form)) + QStringLiteral("-writer-warnings"), &written));
        const std::vector<FireIssue>& issues = written.result.issues;
        // The rules of the review on the file alone, as it holds the values.
        FireFieldCheck alone(fire, std::to_string(std::min(NewestTaxYear(), kNewestFireTaxYear)));
        for (size_t i = 0; i < written.records.size(); ++i)
            alone.AddLine(static_cast<int>(i + 1), written.records[i]);
        alone.Finish();
        // A cut keeps a word, or the room's width where no word ends inside it: never nothing.
        for (const FireIssue& issue : issues)
            EXPECT_EQ(issue.problem.find("the file holds \"\", cut"), std::string::npos)
                << issue.problem;
        const std::string& report = written.result.review.report;
        for (const FireFieldCheck::Finding& finding : alone.Findings()) {
            const int record = RecordOf(finding, written.records);
            if (WriterSaidOn(issues, false, record, finding))
                continue;
            besideWarnings += WriterSaidOn(issues, true, record, finding);
            // Record 1 is the T record, 2 the A record: the B records follow in the rows' order.
            const size_t row = static_cast<size_t>(record) - 3;
            EXPECT_NE(report.find(finding.text + "\n"), std::string::npos)
                << (row < planted.names.size() ? planted.names[row] : std::string("-"))
                << ": the review leaves out\n"
                << finding.text;
        }
    }
    EXPECT_GT(besideWarnings, 0);
}

// The faults above as the filer meets them: the warning, and the review's error beside it.
TEST(FireWriterWarningsReviewTest, ARoundedNegativeAmountAndABoxFiledBlankAreRefused) {
    struct Case {
        const char* name;
        FormId form;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::string> findings;
    };
    const std::string payee = "payee Ann Lee (TIN 412345678)";
    const std::vector<Case> cases = {
        {"1098-E box 1 negative with a fraction of a cent",
         FormId::F1098E,
         {{layout::f1098e::kBox1, "-1.234"}},
         {"  Record 3 (B), positions 55-66, " + payee +
              ", box 1, student loan interest received by lender: payment amount 1 is negative, "
              "which this box does not allow: \"-00000000123\". ** Error **",
          "  Record 3 (B), positions 55-66, " + payee +
              ", box 1, student loan interest received by lender: payment amount 1 has more than "
              "two decimals; the file files it as -1.23, rounded to cents: \"-1.234\". "
              "** Warning **"}},
        {"1099-S box 3 with no ASCII form",
         FormId::F1099S,
         {{layout::f1099s::kBox3, kNoAscii}},
         {"  Record 3 (B), positions 556-594, " + payee +
              ", box 3 Address (including city, state, and ZIP code) or legal description: address "
              "or legal description is required but blank: \"" +
              std::string(39, ' ') + "\". ** Error **",
          "  Record 3 (B), positions 556-594, " + payee +
              ", box 3 Address (including city, state, and ZIP code) or legal description: address "
              "or legal description has characters with no ASCII form; the file holds blanks in "
              "their place: \"" +
              kNoAscii + "\". ** Warning **"}},
        {"W-2G box 5 of a state lottery with no ASCII form",
         FormId::W2G,
         {{layout::w2g::kBox3, "3"}, {layout::w2g::kBox5, kNoAscii}},
         {"  Record 3 (B), positions 556-570, " + payee +
              ", box 5 Transaction: transaction is required but blank: \"" + std::string(15, ' ') +
              "\". ** Error **",
          "  Record 3 (B), positions 556-570, " + payee +
              ", box 5 Transaction: transaction has characters with no ASCII form; the file "
              "holds blanks in their place: \"" +
              kNoAscii + "\". ** Warning **"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordRow row = CleanRow(c.form);
        for (const auto& [field, value] : c.typed)
            row[static_cast<size_t>(field)] = value;
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(c.form, {row},
                                          QString::fromLatin1(GetFormName(c.form)) +
                                              QStringLiteral("-warned-and-refused"),
                                          &written));
        EXPECT_EQ(ReviewFindings(written.result.review.report), c.findings)
            << written.result.review.report;
        EXPECT_EQ(written.result.review.errors, 1);
    }
}

// A value holding a line break, in every field of every form: the review says it on one line
// that names its record, whatever the value.
TEST(FireWriterWarningsReviewTest, EveryLineOfTheReviewNamesItsRecord) {
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FireFormDescriptor* fire = definition->fire;
        if (!fire)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        RecordTable rows;
        const size_t fields = CleanRow(form).size();
        for (size_t field = 0; field < fields; ++field)
            for (const char* value : {"202\r0", "1\r\n2\n"
                                                "\xA9"}) {
                RecordRow row = CleanRow(form);
                row[field] = value;
                rows.push_back(std::move(row));
            }
        WrittenRows written;
        ASSERT_NO_FATAL_FAILURE(WriteRows(
            form, rows, QString::fromLatin1(GetFormName(form)) + QStringLiteral("-line-breaks"),
            &written));
        const std::string& report = written.result.review.report;
        size_t start = 0;
        int quoted = 0;
        for (size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = report.substr(start, end - start);
            EXPECT_EQ(line.find('\r'), std::string::npos) << line;
            if (line.find('"') == std::string::npos)
                continue;
            ++quoted;
            const bool named = line.starts_with("  Record ") || line.starts_with("  Records ") ||
                               line.starts_with("    Record ") || line.starts_with("  Payee: ");
            EXPECT_TRUE(named && (line.ends_with("** Error **") || line.ends_with("** Warning **")))
                << line;
        }
        EXPECT_GT(quoted, 0);
    }
}

// 1099-G's box 3 of a year with a line break in it, as the review says it.
TEST(FireWriterWarningsReviewTest, AYearWithALineBreakIsQuotedOnTheLineOfItsRecord) {
    RecordRow row = CleanRow(FormId::F1099G);
    row[static_cast<size_t>(layout::f1099g::kBox3)] = "202\r0";
    WrittenRows written;
    ASSERT_NO_FATAL_FAILURE(
        WriteRows(FormId::F1099G, {row}, QStringLiteral("1099-G-year-line-break"), &written));
    const std::vector<std::string> findings = ReviewFindings(written.result.review.report);
    EXPECT_NE(std::find(findings.begin(), findings.end(),
                        "  Record 3 (B), positions 548-551, payee Ann Lee (TIN 412345678), box 3, "
                        "box 2 amount is for tax year: tax year of refund is not a year from "
                        "2015 to 2024: \"202 0\". ** Error **"),
              findings.end())
        << written.result.review.report;
}

} // namespace
