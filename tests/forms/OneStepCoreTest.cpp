// The one-step run without a view, for what differs by form: where the results file goes and
// what it holds, the foreign-payees note, the corrected mark and the payer-increment check.
#include "OneStepTestSupport.h"

#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "document/TinRule.h"
#include "entry/RecordLayout.h"
#include "formdefs/TableRecords.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace onestep_test;
using platform::JoinPath;
using testing_support::ReadAll;

namespace {

const layout::RecordRoles& Roles(FormId id) {
    return layout::GetFormLayout(id)->roles;
}

// A record of the form by its roles: payer P (name, TIN ending in the digit), payee `name`.
RecordRow Record(FormId id, const std::string& payer, const std::string& tin,
                 const std::string& name) {
    const layout::RecordRoles& r = Roles(id);
    RecordRow row(static_cast<size_t>(g_formFieldCount[id]));
    const auto set = [&row](int field, const std::string& text) {
        if (field >= 0)
            row[static_cast<size_t>(field)] = text;
    };
    set(r.payerName, payer);
    set(r.payerStreet, "1 MAIN ST");
    set(r.payerCity, "SPRINGFIELD");
    set(r.payerState, "12");
    set(r.payerZip, "62701");
    set(r.payerPhone, "2175550100");
    set(r.payerTin, tin);
    set(r.recipientTin, "401-22-3344");
    set(r.recipientTinType, TinTypeCodeByDashes("401-22-3344")); // an SSN, as its dashes say
    set(r.recipientName, name);
    set(r.recipientStreet, "5 ELM ST");
    set(r.recipientCity, "ALBANY");
    set(r.recipientState, "32");
    set(r.recipientZip, "12207");
    set(r.corrected, "0");
    for (int field = 0; field < g_formFieldCount[id]; ++field)
        if (const std::string text = RequiredText(GetFormDefinition(id), field); !text.empty())
            set(field, text);
    return row;
}

struct CoreRun {
    explicit CoreRun(FormId id, const RecordTable& rows, const QString& book,
                     bool completeTransmitter = true,
                     std::vector<DropDialogAnswer> drops = {})
        : def(GetFormDefinition(id)) {
        ui.dropAnswers = std::move(drops);
        doc.OnNewDocument();
        SetCurrentDocument(&doc);
        SaveCompleteTransmitter();
        if (!completeTransmitter)
            QFile::remove(GetProgramFilePath(QStringLiteral("fire basics.txt")));
        int index = 0;
        StoreRecordTable(*doc.GetViewData(id), index, rows,
                         g_formFieldCount[id]);
        const TableRecords records(rows, g_formFieldCount[id]);
        OneStepInput input{.form = id,
                           .workbookPath = book,
                           .records = &records,
                           // The view's summary counts the records not marked void.
                           .summary = {.payerCount = 1,
                                       .recordCount =
                                           layout::ReturnRecords(Roles(id), records).RowCount(),
                                       .payerSummary = "Record = 1, Payer Name = ACME\r\n",
                                       .recipientSummary =
                                           "   No recipient TIN's are invalid.\r\n"}};
        outcome = RunOneStepFile(input, ui);
    }
    ~CoreRun() { SetCurrentDocument(nullptr); }

    ScopedDateClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30))};
    const FormDefinition& def;
    CPanelwrightDoc doc;
    ScriptedOneStepUi ui;
    OneStepOutcome outcome;
};

struct PlaceCase {
    FormId form;
    const char* results; // below the payer folder
};

class ResultsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ResultsPlace, ResultsFileLiesWhereTheFormPutsItAndHoldsTheRun) {
    const PlaceCase c = GetParam();
    const std::string form = GetFormDefinition(c.form).info.longName;
    const QString book = QStringLiteral("/in/") + QString::fromStdString(form) +
                         QStringLiteral(" book.xlsx");
    CoreRun run(c.form, {Record(c.form, "ACME", "27-1234567", "JANE DOE"),
                         Record(c.form, "ACME", "27-1234567", "JOHN ROE")},
                book);
    ASSERT_TRUE(run.outcome.run) << run.outcome.reason.toStdString();
    EXPECT_EQ(run.outcome.resultsPath, JoinPath(run.outcome.payerFolder, QString::fromLatin1(c.results)));
    const QString name = QString::fromStdString(form) + QStringLiteral("-onestep-results.txt");
    testing_support::SaveArtifact(QStringLiteral("report"), name, run.outcome.resultsPath);
    QByteArray expected = ReadAll(QStringLiteral(PW_ONESTEP_FIXTURES "/") +
                                  QString::fromStdString(form) + QStringLiteral(" results.txt"));
    expected.replace("<workbook>", book.toLatin1());
    EXPECT_EQ(ReadAll(run.outcome.resultsPath).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    OwnPlaces, ResultsPlace,
    ::testing::Values(PlaceCase{FormId::F1099S, "PRIMARY/[1099-S book] Results.txt"},
                      PlaceCase{FormId::F3921, "[3921 book] Results.txt"},
                      PlaceCase{FormId::F3922, "results.txt"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        return "F" + std::to_string(ToFormIndex(info.param.form));
    });

TEST(OneStepCore, ForeignPayeesAreListedByTheFormsRoles) {
    for (const FormId id : {FormId::F1098T, FormId::F1099S, FormId::F1099NEC}) {
        const layout::RecordRoles& r = Roles(id);
        RecordTable rows;
        for (int i = 0; i < 9; ++i) {
            RecordRow row = Record(id, "ACME", "27-1234567", "PAYEE " + std::to_string(i));
            // FOREIGN, and Ontario: a Canadian province is a foreign address too.
            if (i == 3 || i == 5 || i == 7) {
                row[static_cast<size_t>(r.recipientState)] = i == 5 ? "66" : "75";
                row[static_cast<size_t>(r.recipientZip)] = "K1A 0B" + std::to_string(i);
            }
            rows.push_back(row);
        }
        const QString folder = testing_support::NewTempFolder(QStringLiteral("foreign"));
        ASSERT_TRUE(WriteForeignAddressNotes(GetFormDefinition(id),
                                             TableRecords(rows, g_formFieldCount[id]),
                                             folder));
        EXPECT_EQ(ReadAll(JoinPath(folder, QStringLiteral("3  Payees (Foreign).txt"))),
                  QByteArray("  3 - PAYEE 3, 5 ELM ST, ALBANY K1A 0B3\r\n"
                             "  5 - PAYEE 5, 5 ELM ST, ALBANY K1A 0B5\r\n"
                             "  7 - PAYEE 7, 5 ELM ST, ALBANY K1A 0B7\r\n"))
            << ToFormIndex(id);
    }
}

// What the writer had to refuse or leave out is part of the review, the results file and the
// status; a run is complete only with a FIRE file whose review has no error.
TEST(OneStepCore, TheStatusIsCompleteOnlyForAWrittenFileWithoutErrors) {
    const FormId nec = FormId::F1099NEC;
    const layout::RecordRoles& r = Roles(nec);
    const RecordTable clean = {Record(nec, "ACME", "27-1234567", "JANE DOE"),
                               Record(nec, "ACME", "27-1234567", "JOHN ROE")};
    CoreRun cleanRun(nec, clean, QStringLiteral("/in/clean.xlsx"));
    EXPECT_EQ(cleanRun.ui.statusStates, QStringList{QStringLiteral("complete")})
        << cleanRun.ui.statusTexts.join(QLatin1Char('|')).toStdString();

    // Letters in the payer's telephone number are left out of the file (an error the file
    // itself no longer shows), and a void record is not filed.
    RecordTable problems = clean;
    problems[0][static_cast<size_t>(r.payerPhone)] = "217555CALL";
    problems[1][static_cast<size_t>(r.voidMark)] = "1";
    CoreRun run(nec, problems, QStringLiteral("/in/writer.xlsx"));
    ASSERT_TRUE(run.outcome.run);
    EXPECT_EQ(run.ui.statusStates, QStringList{QStringLiteral("incomplete")});
    const QByteArray results = ReadAll(run.outcome.resultsPath);
    EXPECT_TRUE(results.contains("Review Errors\r\n-----------------------\r\n1 record left out "
                                 "as void.\r\n"))
        << results.toStdString();
    EXPECT_TRUE(results.contains("positions 225-239: payer telephone number holds letters; the "
                                 "file holds only its digits: \"217555CALL\". ** Error **"))
        << results.toStdString();
    EXPECT_TRUE(results.contains("There is 1 error and 0 warnings."));
    EXPECT_TRUE(QFileInfo::exists(
        JoinPath(run.outcome.payerFolder, QStringLiteral("1  Potential Errors (Review).txt"))));

    // No FIRE file: the transmitter data are incomplete, or the form has no writer.
    CoreRun noTransmitter(nec, clean, QStringLiteral("/in/notx.xlsx"), false);
    EXPECT_EQ(noTransmitter.ui.statusStates, QStringList{QStringLiteral("incomplete")});
    EXPECT_TRUE(ReadAll(noTransmitter.outcome.resultsPath)
                    .contains("Review Errors\r\n-----------------------\r\nNo FIRE file was "
                              "written, so there is nothing to transmit. ** Error **\r\nThe "
                              "transmitter information is incomplete"));
    const FormId q = FormId::F1099Q;
    ASSERT_EQ(GetFormDefinition(q).fire, nullptr);
    CoreRun noWriter(q, {Record(q, "ACME", "27-1234567", "JANE DOE")}, QStringLiteral("/in/q.xlsx"));
    EXPECT_EQ(noWriter.ui.statusStates, QStringList{QStringLiteral("incomplete")});
    EXPECT_TRUE(ReadAll(noWriter.outcome.resultsPath).contains("No FIRE file was written"));
}

// A record marked void is counted nowhere: not in the file's name or its T record, not in the
// notes or the status, and a void correction among originals makes no mixed file. The status
// says how many records were left out as void, with or without a file.
TEST(OneStepCore, AVoidRecordIsCountedNowhereAndTheStatusSaysSo) {
    const FormId nec = FormId::F1099NEC;
    const layout::RecordRoles& r = Roles(nec);
    RecordTable rows;
    for (const char* name : {"ANNA", "BO", "VOIDED PAYEE", "CY", "DEE"})
        rows.push_back(Record(nec, "ACME", "27-1234567", name));
    RecordRow& voided = rows[2];
    voided[static_cast<size_t>(r.voidMark)] = "1";
    voided[static_cast<size_t>(r.corrected)] = "1";
    voided[static_cast<size_t>(r.recipientState)] = "75"; // FOREIGN
    CoreRun run(nec, rows, QStringLiteral("/in/void.xlsx"));
    ASSERT_TRUE(run.outcome.run) << run.outcome.reason.toStdString();

    EXPECT_EQ(QFileInfo(run.outcome.firePath).fileName(),
              QStringLiteral("[void] 1099-NEC (4 records) [TY25].txt"));
    const QByteArray fire = ReadAll(run.outcome.firePath);
    EXPECT_EQ(fire.mid(295, 8), QByteArray("00000004")); // T: total number of payees
    EXPECT_FALSE(fire.contains("VOIDED"));
    const QStringList notes = FileNames(run.outcome.payerFolder);
    for (const char* note : {"4  Originals.txt", "0  Corrections.txt",
                             "4  Number of Recipients.txt", "0  Payees (Foreign).txt"})
        EXPECT_TRUE(notes.contains(QLatin1String(note)))
            << note << ": " << notes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(notes.contains(QStringLiteral("x1----- DO NOT FILE -----1x.txt")));
    EXPECT_EQ(run.ui.statusCounts,
              QStringList{QStringLiteral("4 - Number of Originals|0 - Number of Corrections")});
    ASSERT_EQ(run.ui.statusTexts.size(), 1);
    EXPECT_TRUE(run.ui.statusTexts[0].contains(QStringLiteral("|1 record left out as void.\n")))
        << run.ui.statusTexts[0].toStdString();
    EXPECT_EQ(run.ui.statusStates, QStringList{QStringLiteral("complete")});

    // Without a file, the copies still leave the void record out, and the status says so.
    CoreRun noFile(nec, rows, QStringLiteral("/in/nofile.xlsx"), false);
    ASSERT_EQ(noFile.ui.statusTexts.size(), 1);
    EXPECT_TRUE(noFile.ui.statusTexts[0].contains(QStringLiteral("\n1 record left out as void.")))
        << noFile.ui.statusTexts[0].toStdString();
    EXPECT_EQ(noFile.ui.statusCounts,
              QStringList{QStringLiteral("4 - Number of Originals|0 - Number of Corrections")});
}

// A value the Copy B PDF could not show whole in its box is named, with its record, in the
// status that ends the run.
TEST(OneStepCore, TheStatusNamesTheValuesTheCopyCouldNotShowWhole) {
    const FormId nec = FormId::F1099NEC;
    RecordRow row = Record(nec, "ACME", "27-1234567", "JANE DOE");
    std::string street;
    for (int i = 0; i < 8; ++i)
        street += "Unit 5C Harborview Lofts 2210 Tamarack Esplanade ";
    row[static_cast<size_t>(Roles(nec).recipientStreet)] = street;
    CoreRun run(nec, {row}, QStringLiteral("/in/long street.xlsx"), true,
                {{true, QStringLiteral("haru"), QStringLiteral("simplex")}});
    ASSERT_TRUE(run.outcome.run) << run.outcome.reason.toStdString();
    const OneStepOutput* copyB = run.outcome.Find(QStringLiteral("Copy B PDF"));
    ASSERT_TRUE(copyB && copyB->made);
    ASSERT_EQ(run.ui.statusTexts.size(), 1);
    const QString caption = QString::fromUtf8(
        layout::GetFieldControl(nec, Roles(nec).recipientStreet)->caption);
    EXPECT_TRUE(run.ui.statusTexts[0].contains(
        QStringLiteral("These values did not fit their boxes on the copies: shorten them in their "
                       "records and make the copies again.\r\nRecord 1 (JANE DOE): box \"%1\"")
            .arg(caption)))
        << run.ui.statusTexts[0].toStdString();
}

TEST(OneStepCore, W2gCorrectionsAreCountedFromItsCorrectedMark) {
    RecordTable rows = {Record(FormId::W2G, "ACME", "27-1234567", "JANE DOE"),
                        Record(FormId::W2G, "ACME", "27-1234567", "JOHN ROE")};
    rows[1][static_cast<size_t>(Roles(FormId::W2G).corrected)] = "1";
    ASSERT_EQ(Roles(FormId::W2G).corrected, 0);
    rows[0][1] = "1"; // another field of the layout, no mark
    CoreRun run(FormId::W2G, rows, QStringLiteral("/in/w2g.xlsx"));
    const QStringList notes = FileNames(run.outcome.payerFolder);
    EXPECT_TRUE(notes.contains(QStringLiteral("1  Originals.txt"))) << notes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("1  Corrections.txt")));
    EXPECT_TRUE(notes.contains(QStringLiteral("x1----- DO NOT FILE -----1x.txt")));
    // The one file of both is refused by the IRS: the review says so and the run is not
    // complete.
    EXPECT_TRUE(ReadAll(run.outcome.resultsPath)
                    .contains("  Records 3 and 4 (B), position 6: the file holds 1 original and "
                              "1 correction; originals and corrections go in separate files. "
                              "** Error **"))
        << ReadAll(run.outcome.resultsPath).toStdString();
    EXPECT_EQ(run.ui.statusStates, QStringList{QStringLiteral("incomplete")});
}

TEST(OneStepCore, PayerIncrementComparesTheFormsOwnPayerFields) {
    // 1099-R has no increment check: fields 6 to 8 counting up give no warning.
    RecordTable r;
    for (const char* digit : {"1", "2", "3"}) {
        RecordRow row = Record(FormId::F1099R, "ACME", "27-1234567", "JANE DOE");
        for (int field : {6, 7, 8})
            row[static_cast<size_t>(field)] += digit;
        r.push_back(row);
    }
    CoreRun runR(FormId::F1099R, r, QStringLiteral("/in/r.xlsx"));
    EXPECT_FALSE(FileNames(runR.outcome.payerFolder)
                     .contains(QStringLiteral("x2----- DO NOT FILE -----2x.txt")));
    ASSERT_EQ(runR.ui.statusTexts.size(), 1);
    EXPECT_FALSE(runR.ui.statusTexts.front().contains(QStringLiteral("incrementing")));

    // 1099-NEC: a payer ZIP counting up from the first record to the second is warned of.
    RecordTable nec;
    for (const char* zip : {"62701", "62702", "62703"}) {
        RecordRow row = Record(FormId::F1099NEC, "ACME", "27-1234567", "JANE DOE");
        row[static_cast<size_t>(Roles(FormId::F1099NEC).payerZip)] = zip;
        nec.push_back(row);
    }
    CoreRun runNec(FormId::F1099NEC, nec, QStringLiteral("/in/nec.xlsx"));
    EXPECT_TRUE(FileNames(runNec.outcome.payerFolder)
                    .contains(QStringLiteral("x2----- DO NOT FILE -----2x.txt")));
}

} // namespace
