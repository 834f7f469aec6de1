#include "document/FunctionsDate.h"
#include "formdefs/FormDefinition.h"
#include "printoptions/PrintOptionsModel.h"

#include "../support/TestSupport.h"
#include "document/FunctionsCommon.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using testing_support::WriteAll;

// Each form's copy rows as the user reads them in its list: "1096" the Form 1096 row, "-" an
// empty row; else the copy letter and how it prints: "1"/"2"/"3" forms a page, "i" one a page
// with instructions, "o" one a page, "d" duplex. The program's forms as they stand; a form not
// named here is read from its definition alone.
const std::map<std::string, std::string> kRows = {
    {"1097-BTC", "1096 B2 Bi Bd C2"},
    {"1098-C", "1096 B1 Bi Bd C1 D1"},
    {"1098", "1096 B2 Bi Bd C2"},
    {"1098-E", "1096 B3 Bi Bd C3"},
    {"1098-F", "1096 B3 Bi Bd C3"},
    {"1098-T", "1096 B3 Bi Bd C3"},
    {"1099-A", "1096 B3 Bi Bd C3"},
    {"1099-B", "1096 B2 Bi Bd Ci 1i 2i"},
    {"1099-C", "1096 B3 Bi Bd C3"},
    {"1099-DIV", "1096 B2 Bi Bd C2 12 22"},
    {"1099-G", "1096 B3 Bi Bd C3 13 23"},
    {"1099-H", "B3 Bi Bd C3"},
    {"1099-INT", "1096 B2 Bi Bd C2 12 22"},
    {"1099-K", "1096 B2 Bi Bd C2 12 22"},
    {"1099-MISC", "1096 B2 Bi Bd C2 12 22 2o Co"},
    {"1099-NEC", "1096 B3 Bi Bd C3 13 23 Co 2o"},
    {"1099-PATR", "1096 B3 Bi Bd C3"},
    {"1099-R", "1096 B2 Bi Bd C2 D2 12 22 2o Co"},
    {"W-2G", "1096 B2 Bi Bd C2 D2 12 22"},
    {"1099-S", "1096 B3 Bi Bd C3"},
    {"1099-SA", "1096 B3 Bi Bd C3"},
    {"3921", "1096 B3 Bi Bd C3 D3"},
    {"3922", "1096 B3 Bi Bd C3"},
    {"1099-CAP", "1096 Bd"},
    {"1099-LTC", "1096 Bd"},
};

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// A row of a definition in the words of kRows.
std::string RowToken(const CopyRowDef& row) {
    if (row.pages == PageRule::Form1096)
        return "1096";
    if (!*row.code)
        return "-";
    std::string token = row.code;
    if (row.duplex)
        return token + "d";
    if (row.withInstructions)
        return token + "i";
    if (row.onePerPage)
        return token + "o";
    switch (row.pages) {
    case PageRule::TwoPerPage:
        return token + "2";
    case PageRule::ThreePerPage:
        return token + "3";
    case PageRule::OnePerPage:
        return token + "1";
    default:
        return token + "?";
    }
}

std::vector<std::string> RowTokens(const PrintOptionsFormDef& form) {
    std::vector<std::string> tokens;
    for (const CopyRowDef& row : form.rows)
        tokens.push_back(RowToken(row));
    return tokens;
}

RecordTable Records(const std::vector<int>& checks) {
    RecordTable rows;
    for (const int check : checks)
        rows.push_back({check ? "1" : "0", "name"});
    return rows;
}

std::vector<const FormDefinition*> FormsWithOptions() {
    std::vector<const FormDefinition*> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->printOptions)
            forms.push_back(def);
    return forms;
}

TEST(EveryFormsPrintOptions, EachFormHasItsRowsAndEveryPrintableFormIsListed) {
    std::set<std::string> seen;
    for (const FormDefinition* def : FormsWithOptions()) {
        const PrintOptionsFormDef& form = *def->printOptions;
        SCOPED_TRACE(def->info.longName);
        EXPECT_STREQ(form.formName, def->info.longName);
        EXPECT_EQ(form.form, def->info.id);
        ASSERT_FALSE(form.rows.empty());
        if (kRows.count(def->info.longName)) {
            EXPECT_EQ(RowTokens(form), Tokens(kRows.at(def->info.longName)));
            seen.insert(def->info.longName);
        }
    }
    // Every form named above has print options.
    EXPECT_EQ(seen.size(), kRows.size());
}

// Results of OK on every row of every form, over five records and several selections, with the
// masking box checked and not: code, flags, mask, entries and pages follow from the row alone.
TEST(EveryFormsPrintOptions, OkResultsAreFunctionsOfTheRowAndTheChecks) {
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const std::vector<std::vector<int>> selections = {
        {1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    for (const FormDefinition* def : FormsWithOptions()) {
        const PrintOptionsFormDef& form = *def->printOptions;
        const std::vector<std::string> tokens = RowTokens(form);
        for (size_t row = 0; row < tokens.size(); ++row) {
            const std::string& t = tokens[row];
            for (const std::vector<int>& checks : selections) {
                for (const bool fullSsn : {false, true}) {
                    if (fullSsn && !form.maskBox)
                        continue;
                    SCOPED_TRACE(std::string(def->info.longName) + " row " + std::to_string(row) +
                                 (fullSsn ? " full SSN" : ""));
                    PrintOptionsInput input;
                    input.row = static_cast<int>(row);
                    input.records = Records(checks);
                    input.fullSsn = fullSsn;
                    input.printTableRows = 2;
                    PrintOptionsResults r;
                    const bool ok = ComputeResults(form, input, &r);
                    int n = 0;
                    for (int c : checks)
                        n += c;
                    if (t == "1096") {
                        ASSERT_TRUE(ok);
                        EXPECT_EQ(r.copy, PrintCopy::Form1096);
                        EXPECT_EQ(r.entries, "11");
                        EXPECT_EQ(r.pageCount, 2);
                        EXPECT_EQ(r.maskTin, 0);
                        EXPECT_EQ(r.withInstructions + r.duplex + r.onePerPage, 0);
                        continue;
                    }
                    // The empty row and the copy rows print from the checks.
                    const char how = t == "-" ? 'i' : t[1];
                    if (n == 0) {
                        EXPECT_FALSE(ok);
                        continue;
                    }
                    ASSERT_TRUE(ok);
                    EXPECT_EQ(CopyCode(r.copy), t == "-" ? "B" : t.substr(0, 1));
                    EXPECT_EQ(r.withInstructions, how == 'i' ? 1 : 0);
                    EXPECT_EQ(r.duplex, how == 'd' ? 1 : 0);
                    EXPECT_EQ(r.onePerPage, how == 'i' || how == 'o' || how == 'd' ? 1 : 0);
                    EXPECT_EQ(r.maskTin, fullSsn ? 0 : 1);
                    std::string entries;
                    for (int c : checks)
                        entries += how == 'd' ? (c ? "11" : "00") : (c ? "1" : "0");
                    EXPECT_EQ(r.entries, entries);
                    const int perPage = how == '2' ? 2 : how == '3' ? 3 : 1;
                    const int pages = how == 'd' ? 2 * n : (n + perPage - 1) / perPage;
                    EXPECT_EQ(r.pageCount, pages);
                }
            }
        }
    }
}

// The cases the forms' own descriptions single out.
TEST(EveryFormsPrintOptions, NamedCases) {
    struct Case {
        const char* form;
        int row;
        int records;
        int checked;
        const char* code;
        const char* entries; // empty: not checked
        int pages;
    };
    const Case cases[] = {
        {"1098-C", 1, 3, 3, "B", "111", 3},         {"1099-B", 5, 7, 3, "1", "", 3},
        {"1099-DIV", 6, 7, 3, "2", "", 2},          {"1099-G", 1, 7, 7, "B", "1111111", 3},
        {"1099-NEC", 7, 5, 2, "C", "", 2},          {"1099-CAP", 1, 3, 3, "B", "111111", 6},
        {"3921", 5, 7, 7, "D", "1111111", 3},       {"1098-T", 4, 5, 5, "C", "11111", 2},
        {"1099-R", 9, 5, 5, "C", "11111", 5},       {"1099-S", 2, 4, 4, "B", "1111", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        std::vector<int> checks(static_cast<size_t>(c.records), 0);
        for (int i = 0; i < c.checked; ++i)
            checks[static_cast<size_t>(i)] = 1;
        PrintOptionsInput input;
        input.row = c.row;
        input.records = Records(checks);
        PrintOptionsResults r;
        ASSERT_TRUE(ComputeResults(*FindPrintOptionsForm(c.form), input, &r));
        EXPECT_STREQ(CopyCode(r.copy), c.code);
        EXPECT_EQ(r.pageCount, c.pages);
        EXPECT_EQ(r.maskTin, 1);
        if (*c.entries) {
            EXPECT_EQ(r.entries, c.entries);
        }
    }
}

TEST(EveryFormsPrintOptions, ModeTextsPickEachFormsRows) {
    for (const FormDefinition* def : FormsWithOptions()) {
        const PrintOptionsFormDef& form = *def->printOptions;
        SCOPED_TRACE(def->info.longName);
        const int duplex = SelectCopyListIndex(form, "duplex");
        ASSERT_GE(duplex, 0);
        EXPECT_EQ(form.rows[static_cast<size_t>(duplex)].duplex, 1);
        // Form 1096 is the first row where Form 1096 summarises the form; elsewhere a "1096"
        // run finds no row that prints a copy.
        const int form1096 = SelectCopyListIndex(form, "1096");
        if (*def->info.code1096) {
            ASSERT_EQ(form1096, 0);
            EXPECT_EQ(form.rows[0].pages, PageRule::Form1096);
        } else {
            EXPECT_TRUE(form1096 < 0 || !RowNamesACopy(form, form1096)) << form1096;
        }
        const int simplex = SelectCopyListIndex(form, "simplex");
        if (form.rows.size() > 2)
            EXPECT_EQ(form.rows[static_cast<size_t>(simplex)].withInstructions, 1);
        else
            EXPECT_EQ(simplex, -1); // 1099-CAP and 1099-LTC print duplex only
    }
}

TEST(EveryFormsPrintOptions, YearListsFollowTheClockInTheirShape) {
    for (const int year : {2025, 2031}) {
        const ScopedDateClock clock(QDateTime(QDate(year, 9, 11), QTime(10, 0)));
        for (const FormDefinition* def : FormsWithOptions()) {
            const PrintOptionsFormDef& form = *def->printOptions;
            SCOPED_TRACE(std::string(def->info.longName) + " in " + std::to_string(year));
            const std::vector<std::string> entries = YearListEntries(form);
            // Seven print years from next year, or six tax years from this one, unless the
            // form says how many; this year's entry is chosen.
            const bool printYears = form.years == YearList::PrintYears;
            const int count = form.yearCount ? form.yearCount : printYears ? 7 : 6;
            const int first = year + (printYears ? 1 : 0);
            ASSERT_EQ(entries.size(), static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(entries[static_cast<size_t>(i)], std::to_string(first - i)) << i;
            EXPECT_EQ(YearFromIndex(form, form.initialYear), std::to_string(year));
            EXPECT_EQ(YearFromIndex(form, count - 1), entries.back());
            EXPECT_EQ(YearFromIndex(form, -1), entries.front());
            EXPECT_EQ(YearFromIndex(form, 99), entries.front());
        }
    }
    // The lists as the user sees them in 2025: 1099-MISC reaches back to 2019.
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    EXPECT_EQ(YearListEntries(*FindPrintOptionsForm("MISC")).back(), "2019");
    EXPECT_EQ(YearListEntries(*FindPrintOptionsForm("NEC")),
              (std::vector<std::string>{"2026", "2025", "2024", "2023", "2022", "2021", "2020"}));
    EXPECT_EQ(YearListEntries(*FindPrintOptionsForm("1098")),
              (std::vector<std::string>{"2025", "2024", "2023", "2022", "2021", "2020"}));
}

TEST(EveryFormsPrintOptions, OffsetFilesFallBackLineByLine) {
    const QString nec = GetProgramFilePath(QStringLiteral("1099-nec offset.txt"));
    const QString c = GetProgramFilePath(QStringLiteral("1099-c offset.txt"));
    const std::string longLine = std::string(700, ' ') + "0.25";
    struct Case {
        const QString* path;
        const char* form;
        QByteArray bytes;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        // A missing, empty or non-numeric line gives that offset's default.
        {&nec, "NEC", "0.5\r\nabc\r\n\r\n7\r\n", {"0.5", "0.23", "3.64", "7"}},
        {&nec, "NEC", "0.5\r\n", {"0.5", "0.23", "3.64", "7.06"}},
        // No length limit: a long line is read whole and the lines after it still count.
        {&nec, "NEC", QByteArray::fromStdString(longLine) + "\r\n0.4\r\n0.6\r\n0.8\r\n",
         {longLine, "0.4", "0.6", "0.8"}},
        // 1099-C: every default when the last line is empty or missing, Q5 included.
        {&c, "C", "0.5\r\n0.6\r\n0.7\r\n0.8\r\n", {"0.30", "0.23", "3.93", "7.63", "5.75"}},
        {&c, "C", "0.5\r\n\r\n0.7\r\n0.8\r\n5.80\r\n", {"0.5", "0.23", "0.7", "0.8", "5.80"}},
    };
    for (const Case& k : cases) {
        WriteAll(*k.path, k.bytes);
        EXPECT_EQ(LoadOffsetTexts(*FindPrintOptionsForm(k.form)), k.texts);
    }
    QFile::remove(nec);
    QFile::remove(c);
    EXPECT_FALSE(IsOffsetNumber(""));
    EXPECT_FALSE(IsOffsetNumber("1.2x"));
    EXPECT_TRUE(IsOffsetNumber(" 0.30 "));
}

} // namespace
