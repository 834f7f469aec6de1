// One fault planted in a clean file: the review reports exactly that fault, once, with its
// record number; what the publication allows planted instead is reported as nothing.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/FormDefinition.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace fire_test;
namespace f = layout::f1099nec;

namespace {

constexpr int kLine = 752; // a record and its CR LF

RecordRow Clean(const std::string& payee, const std::string& state = "MA") {
    return Row(FormId::F1099NEC, {{f::kPayerName, "Northwind Traders"},
                              {f::kPayerStreet, "1 Main St"},
                              {f::kPayerCity, "Boston"},
                              {f::kPayerState, std::to_string(GetStateIndex("MA"))},
                              {f::kPayerZip, "02110"},
                              {f::kPayerTin, "841234567"},
                              {f::kRecipientTin, "412345678"},
                              {f::kRecipientName, payee},
                              {f::kRecipientStreet, "2 Elm St"},
                              {f::kRecipientCity, "Phoenix"},
                              {f::kRecipientState, std::to_string(GetStateIndex(state))},
                              {f::kRecipientZip, "85001"},
                              {f::kBox1, "100.00"}});
}

void Put(QByteArray& bytes, int record, int position, const std::string& text) {
    bytes.replace((record - 1) * kLine + position - 1, static_cast<qsizetype>(text.size()),
                  QByteArray::fromStdString(text));
}

struct Plant {
    std::string name;
    std::function<void(QByteArray&)> plant;
    std::string finding; // the one problem line; empty for none
};

// What a US address's ZIP field holding `value` is told, at its place.
std::string ZipFinding(const std::string& place, const char* what, const std::string& value) {
    return "  " + place + ": " + what +
           " must be 5 digits followed by 4 blanks, or 9 digits, for a US address: \"" + value +
           "\". ** Error **";
}

std::string TinFinding(const std::string& problem, const std::string& value) {
    return "  Record 1 (T), positions 7-15: " + problem + ": \"" + value + "\". ** Error **";
}

// Each plant in a copy of the clean file, reviewed as the form's.
void ExpectPlantsReported(FormId form, const QByteArray& clean, const std::vector<Plant>& plants) {
    const std::string formName = GetFormName(form);
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.name);
        QByteArray bytes = clean;
        p.plant(bytes);
        const QString base = QString::fromStdString(formName + "-plant-" + p.name);
        const QString path = testing_support::FireRoot() + QStringLiteral("/out/") + base +
                             QStringLiteral(".txt");
        testing_support::WriteAll(path, bytes);
        FireReview review(form, path);
        review.Run();
        testing_support::WriteAll(path + QStringLiteral(".review.txt"),
                                  QByteArray::fromStdString(review.GetReportText()));
        KeepArtifact(base + QStringLiteral(".txt"), path);
        KeepArtifact(base + QStringLiteral(".review.txt"), path + QStringLiteral(".review.txt"));
        const std::vector<std::string> expected =
            p.finding.empty() ? std::vector<std::string>() : std::vector<std::string>{p.finding};
        EXPECT_EQ(ReviewFindings(review.GetReportText()), expected) << review.GetReportText();
        EXPECT_EQ(review.GetErrorCount(), static_cast<int>(expected.size()));
    }
}

// The clean file: T 1, A 2, B 3-4, C 5, K 6, F 7 (combined filing with Arizona reporting).
std::vector<Plant> Plants() {
    return {
        {"short-record", [](QByteArray& b) { b.remove(2 * kLine + 600, 1); },
         "  Payee: Ann  Record 3 (B): length of B record is 749 characters; every record must be "
         "750. Data missing from the payee record. ** Error **"},
        {"long-record", [](QByteArray& b) { b.insert(2 * kLine + 600, ' '); },
         "  Payee: Ann  Record 3 (B): length of B record is 751 characters; every record must be "
         "750. Data missing from the payee record. ** Error **"},
        {"c-count", [](QByteArray& b) { Put(b, 5, 2, "00000003"); },
         "  Record 5: the C record counts \"00000003\" payees but the payer has 2 B records. "
         "** Error **"},
        {"c-total", [](QByteArray& b) { Put(b, 5, 16, std::string(17, '0') + "1"); },
         "  Record 5: control total 1 is 000000000000000001 but the payer's B records add up to "
         "000000000000020000. ** Error **"},
        {"k-count", [](QByteArray& b) { Put(b, 6, 2, "00000001"); },
         "  Record 6: the K record of the code 04 counts \"00000001\" payees but the payer has 2 "
         "B records with that code. ** Error **"},
        {"k-total", [](QByteArray& b) { Put(b, 6, 16, std::string(17, '0') + "1"); },
         "  Record 6: control total 1 is 000000000000000001 but the payer's B records of that "
         "state add up to 000000000000020000. ** Error **"},
        {"f-count", [](QByteArray& b) { Put(b, 7, 2, "00000002"); },
         "  Record 7: the F record counts \"00000002\" A records but the file has 1. ** Error **"},
        {"bad-sequence", [](QByteArray& b) { Put(b, 4, 500, "0000000X"); },
         "  Record 4: the sequence number is \"0000000X\"; it must be 00000004. ** Error **"},
        {"duplicate-sequence", [](QByteArray& b) { Put(b, 4, 500, "00000003"); },
         "  Record 4: the sequence number is \"00000003\"; it must be 00000004. ** Error **"},
        {"type-of-return", [](QByteArray& b) { Put(b, 2, 26, "XX"); },
         "  Record 2 (A), positions 26-27: type of return is not in the correct position or "
         "missing: \"XX\". ** Error **"},
        {"lf-only", [](QByteArray& b) { b.remove(3 * kLine + 750, 1); },
         "  Record 4 does not end with CR LF. ** Error **"},
        {"non-numeric-amount", [](QByteArray& b) { Put(b, 3, 55, "0000001000.0"); },
         "  Record 3 (B), positions 55-66, payee Ann (TIN 412345678), box 1 Nonemployee "
         "compensation: payment amount 1 is not an amount: only digits may stand here, a minus "
         "sign first for a loss: \"0000001000.0\". ** Error **"},
        {"amount-code-not-of-the-form", [](QByteArray& b) { Put(b, 2, 28, "1234"); },
         "  Record 2 (A), positions 28-45: amount code 2 is not among those Form 1099-NEC for "
         "payment year 2025 has (134): \"1234              \". ** Error **"},
        {"direct-sales-indicator-2", [](QByteArray& b) { Put(b, 3, 547, "2"); },
         "  Record 3 (B), position 547, payee Ann (TIN 412345678), box 2 Payer made direct sales "
         "totaling $5,000 or more of consumer products to recipient for resale: direct sales "
         "indicator may only be \"1\" or blank: \"2\". ** Error **"},
        {"missing-c",
         [](QByteArray& b) {
             // The C record goes and the records after it move up, numbered anew.
             b.remove(4 * kLine, kLine);
             Put(b, 5, 500, "00000005");
             Put(b, 6, 500, "00000006");
             Put(b, 1, 296, "00000002");
         },
         "  Record 5: a K record cannot follow a B record. ** Error **"},
        // ZIP codes of US addresses: five digits left-justified, or nine.
        {"payee-zip-8-digits", [](QByteArray& b) { Put(b, 3, 490, "21081001 "); },
         ZipFinding("Record 3 (B), positions 490-498, payee Ann (TIN 412345678)",
                    "the payee ZIP code", "21081001 ")},
        {"payee-zip-4-digits", [](QByteArray& b) { Put(b, 3, 490, "8500     "); },
         ZipFinding("Record 3 (B), positions 490-498, payee Ann (TIN 412345678)",
                    "the payee ZIP code", "8500     ")},
        {"payee-zip-6-digits", [](QByteArray& b) { Put(b, 4, 490, "850012   "); },
         ZipFinding("Record 4 (B), positions 490-498, payee Bo (TIN 412345678)",
                    "the payee ZIP code", "850012   ")},
        {"payee-zip-letter-o", [](QByteArray& b) { Put(b, 3, 490, "021O8    "); },
         ZipFinding("Record 3 (B), positions 490-498, payee Ann (TIN 412345678)",
                    "the payee ZIP code", "021O8    ")},
        {"payee-zip-right-justified", [](QByteArray& b) { Put(b, 3, 490, "    85001"); },
         ZipFinding("Record 3 (B), positions 490-498, payee Ann (TIN 412345678)",
                    "the payee ZIP code", "    85001")},
        {"payee-zip-plus-4", [](QByteArray& b) { Put(b, 3, 490, "850011234"); }, ""},
        {"foreign-payee-postal-code",
         [](QByteArray& b) {
             Put(b, 3, 287, "1");
             Put(b, 3, 448, std::string("Vancouver BC V6B 1A1 Canada") + std::string(13, ' '));
             Put(b, 3, 488, "  V6B 1A1  ");
         },
         ""},
        {"payer-zip-7-digits", [](QByteArray& b) { Put(b, 2, 216, "0211012  "); },
         ZipFinding("Record 2 (A), positions 216-224", "the payer ZIP code", "0211012  ")},
        {"foreign-payer-postal-code",
         [](QByteArray& b) {
             Put(b, 2, 52, "1");
             Put(b, 2, 214, "  SW1A 1AA ");
         },
         ""},
        // "43215-1234" as Transmitter Information cut it to nine characters.
        {"transmitter-zip-8-digits", [](QByteArray& b) { Put(b, 1, 272, "43215123 "); },
         ZipFinding("Record 1 (T), positions 272-280", "the company ZIP code", "43215123 ")},
        {"transmitter-zip-blank", [](QByteArray& b) { Put(b, 1, 272, std::string(9, ' ')); },
         "  Record 1 (T), positions 272-280: the company ZIP code is required but blank: \"\". "
         "** Error **"},
        {"foreign-transmitter-postal-code",
         [](QByteArray& b) {
             Put(b, 1, 29, "1");
             Put(b, 1, 270, "  K1A 0B1  ");
         },
         ""},
        {"vendor-zip-4-digits", [](QByteArray& b) { Put(b, 1, 641, "9720     "); },
         ZipFinding("Record 1 (T), positions 641-649", "the vendor ZIP code", "9720     ")},
        // The transmitter's TIN by the rule of the payer's and the payee's.
        {"transmitter-tin-zeros", [](QByteArray& b) { Put(b, 1, 7, "000000000"); },
         TinFinding("the transmitter TIN is not possible", "000000000")},
        {"transmitter-tin-123456789", [](QByteArray& b) { Put(b, 1, 7, "123456789"); },
         TinFinding("the transmitter TIN is not possible", "123456789")},
        {"transmitter-tin-8-digits", [](QByteArray& b) { Put(b, 1, 7, "46281735 "); },
         TinFinding("the transmitter TIN is not nine digits", "46281735 ")},
        {"transmitter-tin-letter", [](QByteArray& b) { Put(b, 1, 7, "46281735O"); },
         TinFinding("the transmitter TIN holds a letter or a blank", "46281735O")},
        {"transmitter-tin-blank", [](QByteArray& b) { Put(b, 1, 7, std::string(9, ' ')); },
         "  Record 1 (T), positions 7-15: the transmitter TIN is blank: \"\". ** Error **"},
    };
}

TEST(FireReviewPlant, EachPlantedFaultIsReportedOnceWithItsRecord) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Clean("Ann", "AZ"), Clean("Bo", "AZ")});
    FireOptions options = StandardOptions(QStringLiteral("plant-clean.txt"));
    options.combinedFiling = 1;
    options.reportingStates = {"Arizona"};
    const FireWriteResult result = WriteFireFileNec(options);
    ASSERT_TRUE(result.ok);
    const QByteArray clean = testing_support::ReadAll(result.path);
    ASSERT_EQ(clean.size(), 7 * kLine);
    ExpectPlantsReported(FormId::F1099NEC, clean, Plants());
}

// Every TIN and ZIP a form files in its own fields (the 1099-LTC insured's SSN, B 548-556,
// and ZIP, B 679-687) is checked as the payee's, over every form of the registry.
TEST(FireReviewPlant, EveryTinAndZipOfAFormsOwnFieldsIsChecked) {
    int checked = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire)
            continue;
        const FormId form = definition->info.id;
        const FireFormDescriptor& fire = *FindFireForm(form);
        std::vector<Plant> plants;
        for (const FireFieldSpec& def : fire.formFields) {
            if (def.kind != FireFieldKind::Tin && def.kind != FireFieldKind::Zip)
                continue;
            ++checked;
            const int first = def.first;
            const auto plant = [first](std::string text) {
                return [first, text](QByteArray& b) { Put(b, 3, first, text); };
            };
            const std::string place = "Record 3 (B), positions " + std::to_string(def.first) +
                                      "-" + std::to_string(def.last) +
                                      ", payee Ann Lee (TIN 412345678), " +
                                      FireFieldBox(form, def.field);
            const std::string what = std::string("the ") + def.what;
            const auto finding = [&](const std::string& problem, const std::string& value) {
                return "  " + place + ": " + what + problem + ": \"" + value + "\". ** Error **";
            };
            const std::string at = "b" + std::to_string(def.first) + "-";
            if (def.kind == FireFieldKind::Tin) {
                plants.push_back({at + "8-digits", plant("41234567 "),
                                  finding(" is not nine digits", "41234567 ")});
                plants.push_back({at + "letter", plant("12345678X"),
                                  finding(" holds a letter or a blank", "12345678X")});
                plants.push_back({at + "zeros", plant("000000000"),
                                  finding(" is not possible", "000000000")});
                continue;
            }
            const std::pair<const char*, std::string> zips[] = {
                {"7-digits", "9511200  "},
                {"letter-o", "021O8    "},
                {"8-digits", "21081001 "},
                {"right-justified", "    95112"},
            };
            for (const auto& [name, zip] : zips)
                plants.push_back({at + name, plant(zip), ZipFinding(place, what.c_str(), zip)});
            plants.push_back({at + "zip-plus-4", plant("951120001"), ""});
            // A foreign payee's record may hold any postal code there.
            plants.push_back({at + "foreign",
                              [first](QByteArray& b) {
                                  Put(b, 3, 287, "1");
                                  Put(b, 3, 448, Left("Vancouver BC V6B 1A1 Canada", 51));
                                  Put(b, 3, first, "V6B 1A1  ");
                              },
                              ""});
        }
        if (plants.empty())
            continue;
        SCOPED_TRACE(GetFormName(form));
        FireDocument doc;
        doc.SetRecords(form, {CleanRow(form)});
        const FireWriteResult result = WriteFireFile(
            fire, StandardOptions(QString::fromLatin1(GetFormName(form)) +
                                  QStringLiteral("-tin-zip.txt")));
        ASSERT_TRUE(result.ok);
        ExpectPlantsReported(form, testing_support::ReadAll(result.path), plants);
    }
    EXPECT_GT(checked, 0);
}

// A rewrite with review errors goes beside the earlier file that passed, which stays as it was.
TEST(FireReviewPlant, FailingRewriteKeepsThePassingFile) {
    FireDocument doc;
    doc.SetRecords(FormId::F1099NEC, {Clean("Ann")});
    const FireOptions options = StandardOptions(QStringLiteral("kept.txt"));
    const FireWriteResult first = WriteFireFileNec(options);
    ASSERT_TRUE(first.ok);
    const QByteArray passing = testing_support::ReadAll(first.path);

    RecordRow bad = Clean("Ann");
    bad[f::kRecipientStreet] = "";
    doc.SetRecords(FormId::F1099NEC, {bad});
    const FireWriteResult second = WriteFireFileNec(options);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(testing_support::ReadAll(first.path), passing);
    EXPECT_EQ(second.keptPath, first.path);
    EXPECT_TRUE(second.path.endsWith(QStringLiteral("/kept (review errors).txt")));
    EXPECT_EQ(ReadRecords(second.path)[2].substr(367, 40), Blanks(40));
    EXPECT_TRUE(second.notice.startsWith(QStringLiteral("The new file has review errors")));

    // A clean rewrite replaces it again.
    doc.SetRecords(FormId::F1099NEC, {Clean("Cy")});
    const FireWriteResult third = WriteFireFileNec(options);
    ASSERT_TRUE(third.ok);
    EXPECT_EQ(third.path, first.path);
    EXPECT_TRUE(third.keptPath.isEmpty());
    EXPECT_EQ(ReadRecords(first.path)[2].substr(287, 2), "Cy");
}

// The files of a folder below the FIRE root's "out", by name.
QStringList FilesIn(const QString& folder) {
    return QDir(testing_support::FireRoot() + QStringLiteral("/out/") + folder)
        .entryList(QDir::Files, QDir::Name);
}

// A file that passes takes its own name again after one written beside it for its review errors,
// and that failed file goes, whichever name the run is asked for: the one beside (as the path box
// shows it after the failing run) or its own (as a wizard opened again proposes it).
TEST(FireReviewPlant, AFileThatPassesTakesItsOwnNameAgain) {
    FireDocument doc;
    RecordRow bad = Clean("Ann");
    bad[f::kRecipientStreet] = "";
    const FireOptions own = StandardOptions(QStringLiteral("again/own.txt"));
    const FireOptions besideAsked =
        StandardOptions(QStringLiteral("again/own (review errors).txt"));
    for (const FireOptions* asked : {&besideAsked, &own}) {
        SCOPED_TRACE(asked->outputPath.toStdString());
        doc.SetRecords(FormId::F1099NEC, {Clean("Ann")});
        ASSERT_TRUE(WriteFireFileNec(own).ok);
        doc.SetRecords(FormId::F1099NEC, {bad});
        const FireWriteResult failed = WriteFireFileNec(own);
        EXPECT_EQ(failed.path, besideAsked.outputPath);
        EXPECT_EQ(FilesIn(QStringLiteral("again")).join(QLatin1Char('|')).toStdString(),
                  "own (review errors).txt|own.txt");

        doc.SetRecords(FormId::F1099NEC, {Clean("Bo")});
        const FireWriteResult passed = WriteFireFileNec(*asked);
        ASSERT_TRUE(passed.ok);
        EXPECT_EQ(passed.review.errors, 0);
        EXPECT_EQ(passed.path, own.outputPath);
        EXPECT_EQ(FilesIn(QStringLiteral("again")).join(QLatin1Char('|')).toStdString(), "own.txt");
        EXPECT_EQ(ReadRecords(own.outputPath)[2].substr(287, 2), "Bo");
    }
}

// A file under the name given to one with review errors that is not as this program wrote it is
// never written over: a file it wrote and the filer changed since, and one it never wrote (the
// filer's own notes under that name). A later failing run goes beside it, numbered, and says
// which; a passing run removes only the files beside it that are as this program wrote them.
TEST(FireReviewPlant, AReviewErrorsFileNotAsThisProgramWroteItIsKept) {
    struct Case {
        const char* folder;
        bool writtenHere; // by a failing run, then changed by hand
        const char* why;
    };
    const Case cases[] = {
        {"changed", true, "has been changed since this program wrote it for its review errors"},
        {"notes", false, "was not written by this program"},
    };
    FireDocument doc;
    RecordRow bad = Clean("Ann");
    bad[f::kRecipientStreet] = "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromLatin1(c.folder);
        const FireOptions own = StandardOptions(folder + QStringLiteral("/own.txt"));
        const QString first =
            StandardOptions(folder + QStringLiteral("/own (review errors).txt")).outputPath;
        const QString second =
            StandardOptions(folder + QStringLiteral("/own (review errors 2).txt")).outputPath;
        doc.SetRecords(FormId::F1099NEC, {Clean("Ann")});
        ASSERT_TRUE(WriteFireFileNec(own).ok);
        doc.SetRecords(FormId::F1099NEC, {bad});
        QByteArray kept = "The filer's own notes\r\n";
        if (c.writtenHere) {
            ASSERT_EQ(WriteFireFileNec(own).path, first);
            // The filer mends the failed file by hand.
            kept = testing_support::ReadAll(first);
            Put(kept, 3, 368, "2 Elm St");
        }
        testing_support::WriteAll(first, kept);

        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const FireWriteResult failed = WriteFireFileNec(own);
            ASSERT_TRUE(failed.ok);
            EXPECT_EQ(failed.path, second);
            EXPECT_EQ(testing_support::ReadAll(first), kept);
            EXPECT_EQ(failed.notice.toStdString(),
                      QStringLiteral("The new file has review errors, so it was written beside "
                                     "the earlier file, which passed the review and was kept.\n\n"
                                     "New file: %1\nEarlier file: %2\n\nThe file %3 %4, so it "
                                     "was not written over.")
                          .arg(QDir::toNativeSeparators(second),
                               QDir::toNativeSeparators(own.outputPath),
                               QDir::toNativeSeparators(first), QString::fromLatin1(c.why))
                          .toStdString());
        }
        EXPECT_EQ(FilesIn(folder).join(QLatin1Char('|')).toStdString(),
                  "own (review errors 2).txt|own (review errors).txt|own.txt");

        doc.SetRecords(FormId::F1099NEC, {Clean("Bo")});
        const FireWriteResult passed = WriteFireFileNec(own);
        EXPECT_EQ(passed.path, own.outputPath);
        EXPECT_EQ(FilesIn(folder).join(QLatin1Char('|')).toStdString(),
                  "own (review errors).txt|own.txt");
        EXPECT_EQ(testing_support::ReadAll(first), kept);
    }
}

// An earlier file counts as passed only as its own run's review left it: the writer's findings
// included, unchanged since, and recorded. Otherwise a failing rewrite takes its place and no
// notice says it passed.
TEST(FireReviewPlant, AFileNotKnownToHavePassedIsReplaced) {
    struct Case {
        const char* name;
        // Leaves the earlier file at the path.
        std::function<void(const FireOptions&)> earlier;
    };
    FireDocument doc;
    const auto write = [&doc](const FireOptions& options, const RecordRow& row) {
        doc.SetRecords(FormId::F1099NEC, {row});
        const FireWriteResult result = WriteFireFileNec(options);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return result;
    };
    const Case cases[] = {
        {"its own run refused an amount",
         [&](const FireOptions& options) {
             RecordRow refused = Clean("Ann");
             refused[f::kBox1] = "N/A";
             EXPECT_EQ(ReadRecords(write(options, refused).path)[2].substr(54, 12), Zeros(12));
         }},
        // The same size and time: only its bytes tell.
        {"it was changed since it was written",
         [&](const FireOptions& options) {
             const QString path = write(options, Clean("Ann")).path;
             const QDateTime written = QFileInfo(path).lastModified();
             QByteArray bytes = testing_support::ReadAll(path);
             Put(bytes, 3, 288, "Bob");
             testing_support::WriteAll(path, bytes);
             testing_support::SetModified(path, written);
         }},
        {"another run wrote it elsewhere",
         [&](const FireOptions& options) {
             FireOptions other = options;
             other.outputPath += QStringLiteral(".elsewhere.txt");
             QFile::copy(write(other, Clean("Ann")).path, options.outputPath);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FireOptions options = StandardOptions(QStringLiteral("unknown-%1.txt").arg(++n));
        QFile::remove(options.outputPath);
        c.earlier(options);
        ASSERT_TRUE(QFile::exists(options.outputPath));

        RecordRow bad = Clean("Cy");
        bad[f::kRecipientStreet] = "";
        const FireWriteResult second = write(options, bad);
        EXPECT_EQ(second.path, options.outputPath);
        EXPECT_TRUE(second.keptPath.isEmpty());
        EXPECT_TRUE(second.notice.isEmpty()) << second.notice.toStdString();
        EXPECT_EQ(ReadRecords(options.outputPath)[2].substr(287, 2), "Cy");
        EXPECT_FALSE(QFile::exists(QString(options.outputPath).replace(
            QStringLiteral(".txt"), QStringLiteral(" (review errors).txt"))));
    }
}

} // namespace
