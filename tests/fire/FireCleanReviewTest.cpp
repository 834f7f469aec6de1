// Messy records written through the shared frame for three forms: what the writer cleans, and
// what the review reports, line by line.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

void SetRole(RecordRow& row, int field, const std::string& text) {
    ASSERT_GE(field, 0);
    row[static_cast<size_t>(field)] = text;
}

struct Written {
    std::vector<std::string> records;
    std::vector<std::string> findings; // the review's lines that end in Error or Warning
    int errors = 0;
    int warnings = 0;
};

// Reviews the file, keeps it and its review as artifacts and checks that a file the review
// passes passes the independent structure check too.
Written Review(FormId form, const QString& path, const std::vector<FireIssue>& issues,
               const std::string& caseName) {
    FireReview review(form, path, issues);
    review.Run();
    const QString base = QString::fromLatin1(GetFormName(form)) + QStringLiteral("-") +
                         QString::fromStdString(caseName);
    testing_support::WriteAll(path + QStringLiteral(".review.txt"),
                              QByteArray::fromStdString(review.GetReportText()));
    KeepArtifact(base + QStringLiteral(".txt"), path);
    KeepArtifact(base + QStringLiteral(".review.txt"), path + QStringLiteral(".review.txt"));
    Written w;
    w.records = ReadRecords(path);
    w.findings = ReviewFindings(review.GetReportText());
    w.errors = review.GetErrorCount();
    w.warnings = review.GetWarningCount();
    if (w.errors == 0) {
        const auto problems = CheckPublication1220(testing_support::ReadAll(path));
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    }
    return w;
}

struct BadInput {
    std::string name;
    // Builds the records from a clean one; the options may be changed too.
    std::function<RecordTable(FormId form, FireOptions&)> records;
    std::vector<Expected> bytes; // of the record named by `record`
    int record;
    std::vector<std::string> findings;
    int errors;
    int warnings;
};

RecordTable One(FormId form, const std::function<void(RecordRow&, const layout::RecordRoles&)>& edit) {
    RecordRow row = CleanRow(form);
    edit(row, layout::GetFormLayout(form)->roles);
    return {row};
}

const std::string kLong =
    "The Very Long Named Charitable Remainder Unitrust of Alexander Maximilian Worthington III";

std::vector<BadInput> BadInputs() {
    using R = layout::RecordRoles;
    return {
        {"accents-utf8",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientName, "Jos\xC3\xA9 \xC3\x91u\xC3\xB1" "ez \xE2\x80\x9CJr\xE2\x80\x9D \xE2\x80\x93 Stra\xC3\x9F" "e");
             });
         },
         {{288, 327, Left("Jose Nunez \"Jr\" - Strasse", 40)}},
         3, {}, 0, 0},
        {"accents-1252",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientName, "Jos\xE9 \xD1u\xF1" "ez \x93Jr\x94 \x96 Stra\xDF" "e");
             });
         },
         {{288, 327, Left("Jose Nunez \"Jr\" - Strasse", 40)}},
         3, {}, 0, 0},
        {"no-ascii-form",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientStreet, "2 Elm St \xE2\x82\xAC");
             });
         },
         {{368, 407, Left("2 Elm St", 40)}},
         3,
         {"  Record 3 (B), positions 368-407, payee Ann Lee (TIN 412345678): payee address has "
          "characters with no ASCII form; the file holds blanks in their place: \"2 Elm St "
          "\xE2\x82\xAC\". "
          "** Warning **"},
         0, 1},
        {"tab",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.recipientStreet, "2\tElm St"); });
         },
         {{368, 407, Left("2 Elm St", 40)}},
         3, {}, 0, 0},
        {"phone-plus",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.payerPhone, "+1 416 555 0100"); });
         },
         {{225, 239, Left("14165550100", 15)}},
         2, {}, 0, 0},
        {"phone-letters",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.payerPhone, "617-555-CALL"); });
         },
         {{225, 239, Left("617555", 15)}},
         2,
         {"  Record 2 (A), positions 225-239: payer telephone number holds letters; the file "
          "holds only its digits: \"617-555-CALL\". ** Error **"},
         1, 0},
        // The mark of an extension is no letter the file loses.
        {"contact-phone-extension",
         [](FormId form, FireOptions& options) {
             options.transmitter.contactPhone = "503-555-0142 ext 210";
             return RecordTable{CleanRow(form)};
         },
         {{344, 358, Left("5035550142210", 15)}},
         1, {}, 0, 0},
        {"phone-extension",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.payerPhone, "617-555-0100 Ext. 12"); });
         },
         {{225, 239, Left("617555010012", 15)}},
         2, {}, 0, 0},
        {"tin-letter",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.recipientTin, "41234567A"); });
         },
         {{12, 20, "41234567A"}},
         3,
         {"  Record 3 (B), positions 12-20, payee Ann Lee (TIN 41234567A): the payee TIN holds "
          "a letter or a blank: "
          "\"41234567A\". ** Error **"},
         1, 0},
        {"tin-impossible",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientTin, "123-45-6789");
                 SetRole(row, r.recipientTinType, "1"); // an SSN, as its dashes say
             });
         },
         {{12, 20, "123456789"}},
         3,
         {"  Record 3 (B), positions 12-20, payee Ann Lee (TIN 123456789): the payee TIN is not "
          "possible: \"123456789\". "
          "** Error **"},
         1, 0},
        {"blank-address",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.recipientStreet, ""); });
         },
         {{368, 407, Blanks(40)}},
         3,
         {"  Record 3 (B), positions 368-407, payee Ann Lee (TIN 412345678): the payee address "
          "is required but blank: \"\". "
          "** Error **"},
         1, 0},
        {"empty-state",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.recipientState, ""); });
         },
         {{287, 287, " "}, {488, 489, "  "}, {490, 498, Left("01970", 9)}},
         3,
         {"  Record 3 (B), positions 488-489, payee Ann Lee (TIN 412345678): the payee state is "
          "required but blank: \"\". "
          "** Error **"},
         1, 0},
        {"canadian",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientCity, "Vancouver");
                 SetRole(row, r.recipientState, StateIndex("BC"));
                 SetRole(row, r.recipientZip, "V6B 1A1");
             });
         },
         {{287, 287, "1"}, {448, 487, Left("Vancouver BC V6B 1A1 Canada", 40)},
          {488, 498, Blanks(11)}},
         3, {}, 0, 0},
        {"foreign",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientCity, "London");
                 SetRole(row, r.recipientState, std::to_string(GetStateIndex("FOREIGN")));
                 SetRole(row, r.recipientZip, "SW1A 1AA");
             });
         },
         {{287, 287, "1"}, {448, 487, Left("London SW1A 1AA", 40)}, {488, 498, Blanks(11)}},
         3, {}, 0, 0},
        // ZIP codes as typed: a ZIP+4 is filed as nine digits however it is written; any other
        // form of a US ZIP is filed as typed and named by the review.
        {"zip-plus-four-with-blank",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientZip, "01970 0123");
             });
         },
         {{490, 498, "019700123"}},
         3, {}, 0, 0},
        {"zip-eight-digits",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientZip, "21081001");
             });
         },
         {{490, 498, "21081001 "}},
         3,
         {"  Record 3 (B), positions 490-498, payee Ann Lee (TIN 412345678): the payee ZIP code "
          "must be 5 digits followed by 4 blanks, or 9 digits, for a US address: \"21081001 \". "
          "** Error **"},
         1, 0},
        {"zip-letter-o",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.recipientZip, "021O8");
             });
         },
         {{490, 498, "021O8    "}},
         3,
         {"  Record 3 (B), positions 490-498, payee Ann Lee (TIN 412345678): the payee ZIP code "
          "must be 5 digits followed by 4 blanks, or 9 digits, for a US address: \"021O8    \". "
          "** Error **"},
         1, 0},
        {"payer-zip-seven-digits",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) {
                 SetRole(row, r.payerZip, "0211012");
             });
         },
         {{216, 224, "0211012  "}},
         2,
         {"  Record 2 (A), positions 216-224: the payer ZIP code must be 5 digits followed by 4 "
          "blanks, or 9 digits, for a US address: \"0211012  \". ** Error **"},
         1, 0},
        {"transmitter-zip-cut",
         [](FormId form, FireOptions& options) {
             options.transmitter.zip = "43215-123";
             return RecordTable{CleanRow(form)};
         },
         {{272, 280, "43215123 "}},
         1,
         {"  Record 1 (T), positions 272-280: the company ZIP code must be 5 digits followed by 4 "
          "blanks, or 9 digits, for a US address: \"43215123 \". ** Error **"},
         1, 0},
        {"long-name",
         [](FormId form, FireOptions&) {
             return One(form, [](RecordRow& row, const R& r) { SetRole(row, r.recipientName, kLong); });
         },
         {{288, 327, Left("The Very Long Named Charitable Remainder", 40)},
          {328, 367, Left("Unitrust of Alexander Maximilian", 40)}},
         3,
         {"  Record 3 (B), positions 288-367, payee The Very Long Named Charitable Remainder "
          "(TIN 412345678): payee name is longer than the two lines of 40 characters the "
          "electronic file takes there; the file holds \"The Very Long Named Charitable "
          "Remainder\" and \"Unitrust of Alexander Maximilian\": \"" + kLong +
          "\". ** Warning **"},
         0, 1},
        {"mixed-corrections",
         [](FormId form, FireOptions&) {
             RecordRow corrected = CleanRow(form);
             SetRole(corrected, layout::GetFormLayout(form)->roles.corrected, "1");
             return RecordTable{CleanRow(form), corrected};
         },
         {{6, 6, "G"}},
         4,
         {"  Records 3 and 4 (B), position 6: the file holds 1 original and 1 correction; "
          "originals and corrections go in separate files. ** Error **"},
         1, 0},
        {"interleaved-payers",
         [](FormId form, FireOptions&) {
             return RecordTable{CleanRow(form, "841234567", "P1 Traders"),
                                CleanRow(form, "842345678", "P2 Mills"),
                                CleanRow(form, "841234567", "P1 Traders")};
         },
         {{1, 1, "A"}, {12, 20, "841234567"}},
         8,
         {"  Records 2 and 8 (A), positions 12-20: the payer \"P1 Traders\" (TIN \"841234567\") "
          "has 2 A records, one for each run of its payees (records 3 and 9); the records "
          "could be sorted by payer before writing. ** Warning **"},
         0, 1},
        {"prior-year",
         [](FormId form, FireOptions& options) {
             options.paymentYear = 1;
             return RecordTable{CleanRow(form)};
         },
         {{2, 5, "2024"}, {6, 6, " "}},
         1,
         {"  Record 1 (T), position 6: the payment year 2024 is before 2025 but the prior year "
          "data indicator is not set: \" \". ** Warning **"},
         0, 1},
    };
}

class FireCleanReviewTest : public ::testing::TestWithParam<FormId> {};

TEST_P(FireCleanReviewTest, WriterCleansAndReviewReportsEachBadInput) {
    const FormId form = GetParam();
    for (const BadInput& c : BadInputs()) {
        SCOPED_TRACE(c.name);
        FireDocument doc;
        FireOptions options = StandardOptions(QString::fromStdString(c.name + ".txt"));
        doc.SetRecords(form, c.records(form, options));
        const FireWriteResult result = WriteFireFile(*FindFireForm(form), options);
        ASSERT_TRUE(result.ok);
        const Written w = Review(form, result.path, result.issues, c.name);
        ASSERT_GE(w.records.size(), static_cast<size_t>(c.record));
        EXPECT_TRUE(FieldsAre(w.records[static_cast<size_t>(c.record - 1)], c.bytes));
        EXPECT_EQ(w.findings, c.findings);
        EXPECT_EQ(w.errors, c.errors);
        EXPECT_EQ(w.warnings, c.warnings);
    }
}

// A payment in a slot whose code the A record does not list.
TEST_P(FireCleanReviewTest, AmountOfAnUnlistedCodeIsAnError) {
    const FormId form = GetParam();
    FireDocument doc;
    doc.SetRecords(form, {CleanRow(form)});
    const FireWriteResult result =
        WriteFireFile(*FindFireForm(form), StandardOptions(QStringLiteral("unlisted.txt")));
    ASSERT_TRUE(result.ok);
    // The amount codes of A 28-45 without the first one.
    QByteArray bytes = testing_support::ReadAll(result.path);
    const std::string codes = FireAmountCodes(*FindFireForm(form));
    bytes.replace(752 + 27, 18, QByteArray::fromStdString(Left(codes.substr(1), 18)));
    testing_support::WriteAll(result.path, bytes);
    const char code = codes[0];
    const int first = 55 + 12 * FireAmountSlot(code);
    const Written w = Review(form, result.path, {}, "unlisted-code");
    EXPECT_EQ(w.findings,
              std::vector<std::string>{
                  "  Record 3 (B), positions " + std::to_string(first) + "-" +
                  std::to_string(first + 11) + ", payee Ann Lee (TIN 412345678): payment amount " +
                  std::string(1, code) +
                  " is not zero but the payer's A record does not list amount code " +
                  std::string(1, code) + ": \"000000010000\". ** Error **"});
    EXPECT_EQ(w.errors, 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, FireCleanReviewTest,
                         ::testing::Values(FormId::F1099NEC, FormId::F1097BTC, FormId::F1098T),
                         [](const auto& info) {
                             std::string name = GetFormName(info.param);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
