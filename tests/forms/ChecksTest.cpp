// The record summary and the potential-errors report of the record views, with their exact
// texts and file bytes.
#include "FormsTestSupport.h"

#include "document/FormTables.h"
#include "document/FunctionsCommon.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopup.h"
#include "fire/FireFormat.h"
#include "fire/FireFieldCheck.h"
#include "fire/FireFormFields.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1098c/RecordFields1098C.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099ltc/RecordFields1099Ltc.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/FormDefinition.h"
#include "formdefs/w2g/RecordFieldsW2G.h"
#include "forms/FormTraits.h"
#include "forms/FormViews.h"
#include "forms/RecordSummary.h"
#include "formdefs/TableRecords.h"
#include "formview/FunctionsListCtrl.h"
#include "import/HelpPages.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "platform/TextFile.h"
#include "platform/Win1252.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

using forms_test::CrLfLines;
using forms_test::DocumentFixture;

namespace {

const RecordViewTraits& Traits(FormId formId) {
    return *GetRecordViewTraits(formId);
}

// A record of the form with a complete payer and recipient, valid TINs and no amounts.
RecordRow GoodRecord(FormId formId, const std::string& payerTin = "12-3456780") {
    const RecordViewTraits& traits = Traits(formId);
    RecordRow row = MakeDefaultRecord(traits);
    const auto& r = GetRoles(traits);
    auto set = [&row](int field, const std::string& text) {
        row[static_cast<size_t>(field)] = text;
    };
    set(r.payerName, "ACME");
    set(r.payerStreet, "1 MAIN ST");
    set(r.payerCity, "SPRINGFIELD");
    set(r.payerState, "16");
    set(r.payerZip, "62701");
    set(r.payerTin, payerTin);
    set(r.recipientName, "JO");
    set(r.recipientStreet, "2 ELM ST");
    set(r.recipientCity, "PEORIA");
    set(r.recipientState, "16");
    set(r.recipientZip, "61602");
    set(r.recipientTin, "234-56-7890");
    set(r.recipientTinType, "1"); // an SSN, as its dashes say
    return row;
}

TEST(PotentialErrorsTest, ReportOf1099NecFaultyRecordsHasTheExactLines) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    RecordRow faulty = GoodRecord(FormId::F1099NEC, "12-345678");
    faulty[9] = "123-45-678A";
    faulty[16] = "1,2OO.00"; // Box 1: letters O for zeros
    faulty[17] = "10.125";   // Box 4: three decimals
    faulty[20] = "IL 1234X"; // Box 6 is no amount
    faulty[12] = "";         // recipient city
    faulty[24] = "-1";       // recipient state
    // A foreign address keeps its postal code in its city line: no ZIP is due.
    RecordRow foreign = GoodRecord(FormId::F1099NEC);
    const auto& roles = GetRoles(Traits(FormId::F1099NEC));
    foreign[static_cast<size_t>(roles.recipientCity)] = "8001 Zurich Switzerland";
    foreign[static_cast<size_t>(roles.recipientState)] =
        std::to_string(GetStateIndex("FOREIGN"));
    foreign[static_cast<size_t>(roles.recipientZip)] = "";
    view->AppendRecords({MakeDefaultRecord(Traits(FormId::F1099NEC)), faulty,
                         GoodRecord(FormId::F1099NEC), foreign});
    const QString text = view->WritePotentialErrorsReport(QString());

    const std::vector<std::string> expected = {
        "Record = 1, Payer name = Payer Name  Incorrect number of digits for taxpayer "
        "identification number. Length is 0. Error.",
        "Record = 1, Payee name = Recipient Name  Incorrect number of digits for taxpayer "
        "identification number. Length is 0. Warning.",
        "Record = 1, Payer name = Payer Name  Record is missing street address.",
        "Record = 1, Payer name = Payer Name  Record is missing city name.",
        "Record = 1, Payer name = Payer Name  Record is missing state.",
        "Record = 1, Payer name = Payer Name  Record is missing zip code.",
        "Record = 1, Payer name = Payer Name  Record is missing the street address, city and zip "
        "code.",
        "Record = 1, Payee name = Recipient Name  Record is missing street address.",
        "Record = 1, Payee name = Recipient Name  Record is missing city name.",
        "Record = 1, Payee name = Recipient Name  Record is missing state.",
        "Record = 1, Payee name = Recipient Name  Record is missing zip code.",
        "Record = 1, Payee name = Recipient Name  Record is missing the street address, city and "
        "zip code.",
        "Record = 1, Payer name = Payer Name: the payer name was not given: it still holds the "
        "starting text of a new record: \"Payer Name\". Error.",
        "Record = 1, Payee name = Recipient Name: the payee name was not given: it still holds the "
        "starting text of a new record: \"Recipient Name\". Error.",
        "Record = 2, Payer name = ACME  Incorrect number of digits for taxpayer identification "
        "number. Length is 8. Error.",
        "Record = 2, Payee name = JO  Taxpayer identification number contains an alpha character "
        "or space. Error.",
        "Record = 2, Payee name = JO, Box 1 = 1,2OO.00  Record contains non-numeric characters in "
        "the payment amount fields.",
        "Record = 2, Payee name = JO, Box 4 = 10.125  Money amount has more then 2 decimal places. "
        "Error.",
        "Record = 2, Payee name = JO  Record is missing city name.",
        "Record = 2, Payee name = JO  Record is missing state.",
    };
    const QByteArray bytes = testing_support::ReadAll(
        GetProgramFilePath(QStringLiteral("1099-NEC potential errors.txt")));
    EXPECT_EQ(CrLfLines(bytes.toStdString()), expected);
    EXPECT_EQ(bytes.count("\r\r"), 0);
    EXPECT_EQ(CrLfLines(text.toStdString()), expected);
    EXPECT_EQ(view->GetPotentialErrorCount(), 20);
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId));
    EXPECT_EQ(button->text(), QStringLiteral("20  Potential Errors"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isHidden());
    testing_support::SaveArtifact(
        QStringLiteral("report"), QStringLiteral("1099-NEC-faulty.txt"),
        GetProgramFilePath(QStringLiteral("1099-NEC potential errors.txt")));
}

// "12,500.00" as the popup takes it: the checks read it as the electronic file does, so the
// report and the Import Results say nothing about it, and a monthly sum with commas adds up.
TEST(PotentialErrorsTest, AmountsWithThousandsCommasReadAsTheElectronicFileReadsThem) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    RecordRow nec = GoodRecord(FormId::F1099NEC);
    nec[16] = "12,500.00"; // Box 1
    nec[17] = "$1,000.50"; // Box 4
    nec[22] = "(1,250.00)"; // Box 7
    view->AppendRecords({nec});
    EXPECT_EQ(view->WritePotentialErrorsReport(QString()).toStdString(), "");
    EXPECT_EQ(ParseAmountCents(nec[16]), 1250000);
    EXPECT_EQ(ParseAmountCents(nec[17]), 100050);
    EXPECT_EQ(ParseAmountCents(nec[22]), -125000);

    RecordRow btc = GoodRecord(FormId::F1097BTC);
    btc[13] = "1";        // issuer of the bond
    btc[15] = "1,500.00"; // Box 1
    btc[16] = "A";
    btc[18] = "101";
    btc[19] = "1,000.00"; // January
    btc[30] = "500.00";   // December
    EXPECT_EQ(CheckPotentialErrors(Traits(FormId::F1097BTC), {btc}).text, "");
}

// Each form checks its own boxes: the 1097-BTC view adds its box codes and monthly total; a box
// the form's own lines leave alone (1098-T box 10, 1098-C's amounts) is named where the review of
// the electronic file would refuse what it holds.
TEST(PotentialErrorsTest, EachFormChecksItsOwnBoxes) {
    struct Case {
        FormId form;
        std::vector<std::pair<int, std::string>> cells;
        std::vector<std::string> lines;
        int count;
    };
    const Case cases[] = {
        {FormId::F1098T,
         {{14, "abc"}, {19, "x"}, {23, "x"}},
         {"Record = 1, Payee name = JO, Box 1 = abc  Record contains non-numeric characters in the "
          "payment amount fields.",
          "Record = 1, Payee name = JO, Box 6 = x  Record contains non-numeric characters in the "
          "payment amount fields.",
          "Record = 1, Payee name = JO, box 10, insurance contract reimbursement/refund: payment "
          "amount 7 is not an amount: \"x\". Error."},
         3},
        {FormId::F1098C,
         {{21, "abc"}, {27, "1.234"}},
         {"Record = 1, Payee name = JO, box 4c, gross proceeds from sale: payment amount 4 is not "
          "an amount: \"abc\". Error."},
         1},
        {FormId::F1098,
         {{15, "1.234"}, {23, "x"}},
         {"Record = 1, Payee name = JO, Box 2 = 1.234  Money amount has more then 2 decimal "
          "places. Error."},
         1},
        {FormId::F1098E,
         {{14, "5 USD"}},
         {"Record = 1, Payee name = JO, Box 1 = 5 USD  Record contains non-numeric characters in the "
          "payment amount fields."},
         1},
        // Box 1 is filed as amount code 1, which the file takes without a sign.
        {FormId::F1098F,
         {{13, "-12.50"}, {14, "x"}},
         {"Record = 1, Payee name = JO, Box 1 = -12.50  Box 1 may not be negative: the electronic "
          "file takes a negative amount only in a box that reports a loss. Error.",
          "Record = 1, Payee name = JO, box 2, amount to be paid for violation or potential "
          "violation: payment amount 2 is not an amount: \"x\". Error."},
         2},
        {FormId::F1097BTC,
         {{15, "100.00"}, {19, "40.00"}, {30, "50.00"}, {16, " C "}, {18, "19"}},
         {"Record = 1, Payee name = JO, Box 1 = 100.00, Sum of monthly transactions = 90.00, diff "
          "= 10.00",
          "The total in Box 1 does not match the sum of the monthly transactions. Error.",
          "Record = 1, Payee name = JO, box 3, bond type: bond type \"19\" is not one of the codes "
          "101 or 199: \"19\". Error."},
         2},
        // 1099-MISC box 14 is reserved on the face (Rev. April 2025); an old column's value is
        // reported, a zero is not.
        {FormId::F1099MISC,
         {{layout::f1099misc::kBox14, "1500.00"}},
         {"Record = 1, Payee name = JO, Box 14 is reserved on Form 1099-MISC (Rev. April 2025): "
          "excess golden parachute payments are reported in Form 1099-NEC box 3 from 2025, and "
          "this amount is neither printed nor filed for 2025 or later. It holds 1500.00. Error."},
         1},
        {FormId::F1099MISC, {{layout::f1099misc::kBox14, "0.00"}}, {}, 0},
        // A code in lower case is the file's code; another is named as typed.
        {FormId::F1097BTC, {{15, "0"}, {16, "c"}, {18, "199"}}, {}, 0},
        {FormId::F1097BTC,
         {{15, "0"}, {16, "Z"}, {18, "199"}},
         {"Record = 1, Payee name = JO, box 2a, code: code \"Z\" is not one of the codes A, C or "
          "O: \"Z\". Error."},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetFormName(c.form));
        RecordRow row = GoodRecord(c.form);
        if (c.form == FormId::F1097BTC) {
            row[13] = "1"; // issuer of the bond
            row[16] = "A";
            row[18] = "101";
        }
        for (const auto& [field, text] : c.cells)
            row[static_cast<size_t>(field)] = text;
        const PotentialErrors errors = CheckPotentialErrors(Traits(c.form), {row});
        EXPECT_EQ(CrLfLines(errors.text), c.lines);
        EXPECT_EQ(errors.count, c.count);
    }
}

// Every form's check that follows an import names a payer EIN and a payee TIN the TIN rule calls
// not possible, whatever else it checks.
TEST(PotentialErrorsTest, EveryImportingFormNamesATinThatIsNotPossible) {
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const FormId form = definition->info.id;
        if (!definition->view || !definition->view->hasImportResults || !GetXlFormLayout(form))
            continue;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        RecordRow row = GoodRecord(form, "12-3456789");
        row[static_cast<size_t>(GetRoles(Traits(form)).recipientTin)] = "123-45-6789";
        const std::vector<std::string> lines =
            CrLfLines(CheckPotentialErrors(Traits(form), {row}).text);
        for (const std::string& line :
             {std::string("Record = 1, Payer name = ACME, Payer EIN = 12-3456789  EIN is not "
                          "possible. Error."),
              std::string("Record = 1, Payee name = JO, Payee TIN = 123-45-6789  TIN is not "
                          "possible. Error.")})
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << line << "\n"
                << testing::PrintToString(lines);
    }
    EXPECT_GT(forms, 20);
}

// Box 1 and the months are compared by the amounts the electronic file holds: a box 1 too large
// for the file is filed as zeros, so it does not match two months that fit, and the line shows
// the amounts as compared.
TEST(PotentialErrorsTest, MonthlyChecksCompareTheAmountsTheFileHolds) {
    int checked = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        const RecordViewTraits* traits = definition->view;
        if (!traits)
            continue;
        int box1 = -1;
        int january = -1;
        std::string sum = "Sum of monthly transactions";
        std::string box = "Box 1";
        if (const BondTaxCreditFields* f = traits->bondTaxCreditChecks) {
            box1 = f->box1;
            january = f->box5a;
        } else if (traits->formCheck.kind == FormCheck::MonthlyTotal ||
                   traits->formCheck.kind == FormCheck::MonthlySum) {
            box1 = traits->formCheck.field;
            january = traits->formCheck.firstMonth;
            if (traits->formCheck.kind == FormCheck::MonthlySum) {
                sum = "Sum of 5a through 5l";
                box = "Box 1a"; // 1099-K's total, named as its amount lines name it
            }
        } else {
            continue;
        }
        SCOPED_TRACE(definition->info.longName);
        RecordRow row = GoodRecord(definition->info.id);
        row[static_cast<size_t>(box1)] = "10000000000.00";
        row[static_cast<size_t>(january)] = "5000000000.00";
        row[static_cast<size_t>(january + 1)] = "5000000000.00";
        const std::vector<std::string> lines =
            CrLfLines(CheckPotentialErrors(*traits, {row}).text);
        const std::vector<std::string> expected = {
            "Record = 1, Payee name = JO, " + box +
                " = 0.00 (10000000000.00 is too large for the electronic file), " + sum +
                " = 10000000000.00, diff = -10000000000.00",
            "The total in " + box + " does not match the sum of the monthly transactions. Error."};
        EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()),
                  lines.end())
            << CheckPotentialErrors(*traits, {row}).text;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Which amounts may be negative is one rule of the form: a negative amount the electronic
// file's review refuses is an error of the view's checks too, and both name the payee.
TEST(PotentialErrorsTest, NegativeAmountsTheFileRefusesAreErrorsOfTheViewAndTheReview) {
    struct Case {
        FormId form;
        int field;
        const char* label;
    };
    const Case cases[] = {
        {FormId::F1099MISC, layout::f1099misc::kBox1, "Box 1"},
        {FormId::F1099MISC, layout::f1099misc::kBox3, "Box 3"},
        {FormId::F1099MISC, layout::f1099misc::kBox6, "Box 6"},
        {FormId::F1099R, layout::f1099r::kBox2a, "Box 2a"},
        {FormId::F1098, layout::f1098::kBox4, "Box 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetFormName(c.form)) + " " + c.label);
        RecordRow row = GoodRecord(c.form);
        row[static_cast<size_t>(c.field)] = "-5.00";
        const PotentialErrors errors = CheckPotentialErrors(Traits(c.form), {row});
        const std::vector<std::string> lines = CrLfLines(errors.text);
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            std::string("Record = 1, Payee name = JO, ") + c.label +
                                " = -5.00  " + c.label +
                                " may not be negative: the electronic file takes a negative "
                                "amount only in a box that reports a loss. Error."),
                  lines.end())
            << errors.text;

        const FireFormDescriptor& fire = *FindFireForm(c.form);
        FireOptions options;
        options.outputPath = testing_support::FireRoot() + QStringLiteral("/negative-") +
                             QString::fromLatin1(GetFormName(c.form)) + QLatin1Char('-') +
                             QString::fromLatin1(c.label) + QStringLiteral(".txt");
        const TableRecords::Table table{row};
        const FireWriteResult result = WriteFireFile(
            fire, options, TableRecords(table, static_cast<int>(row.size())));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        FireReview review(c.form, result.path, result.issues);
        review.Run();
        const auto amount =
            std::find_if(fire.amounts.begin(), fire.amounts.end(),
                         [&](const FireAmountSpec& a) { return a.field == c.field; });
        ASSERT_NE(amount, fire.amounts.end());
        const int first = 55 + 12 * FireAmountSlot(amount->code);
        const std::string line = "  Record 3 (B), positions " + std::to_string(first) + "-" +
                                 std::to_string(first + 11) + ", payee JO (TIN 234567890), " +
                                 FireFieldBox(c.form, c.field) + ": payment amount " +
                                 amount->code + " is negative, which this box does not allow: "
                                 "\"-00000000500\". ** Error **\n";
        EXPECT_NE(review.GetReportText().find(line), std::string::npos)
            << line << review.GetReportText();
    }
}

// Files of payment year 2025, which FIRE still takes.
const QDateTime kFilingSeason2025(QDate(2025, 9, 11), QTime(10, 0));
// Files of payment year 2024, which has no 1099-NEC box 3.
const QDateTime kJanuary2025(QDate(2025, 1, 20), QTime(10, 0));

// Fills a form field of the record with a value the writer files as it stands.
void FillFormField(RecordRow& row, const FireFieldSpec& def) {
    auto set = [&row](int field, const std::string& text) {
        if (field >= 0 && static_cast<size_t>(field) < row.size())
            row[static_cast<size_t>(field)] = text;
    };
    using K = FireFieldKind;
    switch (def.kind) {
    case K::Tin:
        set(def.field, "412-34-5679");
        break;
    case K::State:
        set(def.field, std::to_string(GetStateIndex("MA")));
        break;
    case K::Zip:
        set(def.field, "01970");
        break;
    case K::Date:
        set(def.field, "20250115");
        break;
    case K::DateParts:
        set(def.field, "1");
        set(def.field2, "15");
        set(def.field3, "2025");
        break;
    case K::IndexCode:
        set(def.field, std::to_string(std::string(def.literal).find_first_not_of(' ')));
        break;
    case K::Code:
        set(def.field, def.codes.front());
        break;
    case K::Choice:
        set(def.field, def.choices.front().stored);
        break;
    case K::Months:
        set(def.field, "3");
        break;
    case K::TwoMarks:
    case K::Mark:
    case K::YesNo:
    case K::MarkAs:
        set(def.field, "1");
        break;
    default:
        set(def.field, "TEXT 1");
        break;
    }
}

// Sets the field a conditionally required field depends on so that the condition holds (W-2G's
// wager code 4, a state-conducted lottery, for its transaction).
void MeetCondition(RecordRow& row, const FireFormDescriptor& fire, const FireFieldSpec& def) {
    if (def.requiredWhenAt == 0)
        return;
    for (const FireFieldSpec& other : fire.formFields)
        if (other.first == def.requiredWhenAt && other.kind == FireFieldKind::IndexCode)
            row[static_cast<size_t>(other.field)] =
                std::to_string(std::string(other.literal).find(def.requiredWhenCodes[0]));
}

// A record of the form with one payment and every field Publication 1220 requires.
RecordRow CompleteRecord(FormId form) {
    RecordRow row = GoodRecord(form);
    const FireFormDescriptor& fire = *FindFireForm(form);
    row[static_cast<size_t>(fire.amounts.front().field)] = "100.00";
    // Where the payment is a total of monthly amounts, January holds all of it.
    const RecordViewTraits& traits = Traits(form);
    if (traits.formCheck.kind == FormCheck::MonthlyTotal ||
        traits.formCheck.kind == FormCheck::MonthlySum)
        row[static_cast<size_t>(traits.formCheck.firstMonth)] = "100.00";
    if (traits.bondTaxCreditChecks)
        row[static_cast<size_t>(traits.bondTaxCreditChecks->box5a)] = "100.00";
    for (const FireFieldSpec& def : fire.formFields)
        if (def.required)
            FillFormField(row, def);
    return row;
}

FireOptions ReviewedOptions(const std::string& name) {
    FireOptions options;
    FireTransmitter& t = options.transmitter;
    t.ein = "46-2817350";
    t.tcc = "5A1BC";
    t.name = "Harbor Payroll Services";
    t.companyName = "Harbor Payroll Services LLC";
    t.address = "12 Dock Street";
    t.city = "Salem";
    t.stateSelection = GetStateIndex("MA");
    t.zip = "01970";
    t.contactName = "Ann Lee";
    t.contactPhone = "9785550100";
    t.contactEmail = "ann@example.com";
    options.outputPath =
        testing_support::FireRoot() + QStringLiteral("/required-%1.txt").arg(QString::fromStdString(name));
    return options;
}

struct Checked {
    std::vector<std::string> view;     // the potential-errors lines
    std::vector<std::string> review;   // the review's error and warning lines
    int reviewErrors = 0;
    std::string report; // the review's report
    QByteArray file;    // the file written
};

// `change`, where given, changes the options the file is written with (its transmitter, its
// payment year).
Checked CheckAndReview(FormId form, const TableRecords::Table& table, const std::string& name,
                       const std::function<void(FireOptions&)>& change = {}) {
    Checked c;
    c.view = CrLfLines(CheckPotentialErrors(Traits(form), table).text);
    FireOptions options = ReviewedOptions(name);
    if (change)
        change(options);
    const FireWriteResult result = WriteFireFile(
        *FindFireForm(form), options, TableRecords(table, static_cast<int>(table.front().size())));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    c.file = testing_support::ReadAll(result.path);
    FireReview review(form, result.path, result.issues);
    review.Run();
    std::istringstream in(review.GetReportText());
    for (std::string line; std::getline(in, line);)
        if (line.ends_with("** Error **") || line.ends_with("** Warning **"))
            c.review.push_back(line);
    c.reviewErrors = review.GetErrorCount();
    c.report = review.GetReportText();
    return c;
}

Checked CheckAndReview(FormId form, const RecordRow& row, const std::string& name,
                       const std::function<void(FireOptions&)>& change = {}) {
    return CheckAndReview(form, TableRecords::Table{row}, name, change);
}

// Every field Publication 1220 marks Required that the user keys in, on every form of the
// registry: left blank, it is one error of the review, which names its payee, positions and
// box, and one line of the view's checks, which follow the same rule. A form's own check that
// already names the missing value (1099-C's event code, 1097-BTC's code and bond type) says it
// once; a view that makes no checks at all says nothing.
TEST(PotentialErrorsTest, RequiredFieldsLeftBlankAreErrorsOfTheViewAndTheReview) {
    const ScopedDateClock clock(kFilingSeason2025);
    int required = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view)
            continue;
        const FormId form = definition->info.id;
        const FireFormDescriptor& fire = *definition->fire;
        SCOPED_TRACE(GetFormName(form));
        const Checked complete = CheckAndReview(form, CompleteRecord(form),
                                                std::string(GetFormName(form)) + "-complete");
        EXPECT_EQ(complete.view, std::vector<std::string>());
        EXPECT_EQ(complete.review, std::vector<std::string>());
        for (const FireFieldSpec& def : fire.formFields) {
            if (!def.required)
                continue;
            ++required;
            SCOPED_TRACE(def.what);
            RecordRow row = CompleteRecord(form);
            MeetCondition(row, fire, def);
            for (const int field : {def.field, def.field2, def.field3})
                if (field >= 0)
                    row[static_cast<size_t>(field)].clear();
            const Checked blank = CheckAndReview(
                form, row, std::string(GetFormName(form)) + "-" + std::to_string(def.first));
            ASSERT_EQ(blank.review.size(), 1u) << testing::PrintToString(blank.review);
            EXPECT_EQ(blank.reviewErrors, 1);
            const std::string place = FireFieldPlace(3, def.first, def.last, "JO (TIN 234567890)",
                                                     FireFieldBox(form, def.field));
            EXPECT_TRUE(blank.review[0].starts_with("  " + place + ": " + def.what +
                                                    " is required but blank: "))
                << blank.review[0];
            if (definition->view->checks == CheckSet::None) {
                EXPECT_EQ(blank.view, std::vector<std::string>());
            } else {
                std::string what = def.what;
                what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
                EXPECT_EQ(blank.view,
                          std::vector<std::string>{"Record = 1, Payee name = JO, " + what +
                                                   " is required, but the electronic file would "
                                                   "leave it blank. Error."});
            }
        }
    }
    // 1097-BTC 3, 1099-C 1, 1099-H 1, 1099-K 2, 1099-LTC 6, 1099-R 1, 1099-S 2, 1099-SA 1,
    // 3921 2, 3922 3, W-2G 3.
    EXPECT_GT(required, 0);
}

// An error planted in one field of a complete record: the value, and the fields it goes in.
struct Planted {
    std::string name;
    std::vector<int> fields;
    std::string value;
    // The words of the view's line where the file holds the value as something else: of the
    // full checks, and of the checks of TINs alone where they differ.
    std::string said = std::string();
    std::string saidTinOnly = std::string();
};

// Values the review refuses in a form's amounts and own fields, by the kind of field: a date cell
// where an amount goes, a negative amount in a box that reports no loss, a code of no list, a
// date that is none ("VARIOUS"), a count, year, number of months, percentage or ZIP code that is
// none.
// A value of another kind in a field of this kind; null for the kinds planted otherwise.
const char* RefusedValue(FireFieldKind kind) {
    using K = FireFieldKind;
    switch (kind) {
    case K::Date:
        return "VARIOUS";
    case K::Choice:
    case K::Code:
        return "Z";
    case K::Count:
    case K::Shares:
        return "SOME";
    case K::Year:
        return "20X5";
    case K::Months:
        return "13";
    case K::Zip:
        return "1234";
    case K::Tin:
        return "12345";
    default:
        return nullptr;
    }
}

std::vector<Planted> PlantedErrors(FormId form) {
    const FireFormDescriptor& fire = *FindFireForm(form);
    std::vector<Planted> planted;
    const auto amount = [&](const std::string& name, int field) {
        planted.push_back({name + " date", {field}, "3/1/2025"});
        if (GetFireAmountSign(fire, field) == FireAmountSign::NotNegative)
            planted.push_back({name + " negative", {field}, "-5.00"});
    };
    for (const FireAmountSpec& spec : fire.amounts)
        if (FireAmountInYear(spec, 2025) && spec.whenMarked < 0)
            amount(std::string("amount ") + spec.code, spec.field);
    for (const FireFieldSpec& def : fire.formFields) {
        if (def.onlyWhen != FireWizardQuestion::None)
            continue;
        const std::string name = std::to_string(def.first) + " " + def.what;
        if (def.kind == FireFieldKind::Amount)
            amount(name, def.field);
        else if (const char* value = RefusedValue(def.kind))
            planted.push_back({name, {def.field}, value});
    }
    const layout::RecordRoles& r = GetRoles(Traits(form));
    const NewRecordDef& starting = GetFormDefinition(form).newRecord;
    planted.push_back({"payee name blank", {r.recipientName}, ""});
    planted.push_back({"payer name blank", {r.payerName}, ""});
    if (starting.recipientName)
        planted.push_back({"payee name not given", {r.recipientName}, starting.recipientName});
    if (starting.payerName)
        planted.push_back({"payer name not given", {r.payerName}, starting.payerName});
    planted.push_back({"payee zip", {r.recipientZip}, "1234"});
    planted.push_back({"payer zip", {r.payerZip}, "1234"});
    // An address the file holds blank though the cell is not: a bar or a line break is a blank
    // there, a soft hyphen nothing, a ZIP's hyphens nothing, a character with no ASCII form a
    // blank.
    struct Part {
        int payee, payer;
        const char* what;    // the review's
        const char* missing; // the view's
        std::vector<std::string> values;
    };
    const Part parts[] = {
        {r.recipientCity, r.payerCity, "city", "city name.", {"|", " | ", "||", "\xAD"}},
        {r.recipientStreet, r.payerStreet, "address", "street address.", {"\xAD", " | "}},
        {r.recipientZip, r.payerZip, "ZIP code", "zip code.", {"\xAD", "-", "\x80"}},
    };
    for (const Part& part : parts)
        for (const std::string& value : part.values)
            for (const bool payee : {true, false})
                planted.push_back({std::string(payee ? "payee " : "payer ") + part.what +
                                       " filed blank \"" + value + "\"",
                                   {payee ? part.payee : part.payer},
                                   value,
                                   std::string(payee ? "Payee name = JO" : "Payer name = ACME") +
                                       "  Record is missing " + part.missing,
                                   std::string(payee ? "the payee " : "the payer ") + part.what +
                                       " is required but blank"});
    // A ZIP holding a character with no ASCII form (the euro sign of the records' code page):
    // the file holds a blank in its place, which makes no ZIP code.
    for (const std::string value : {"A\x80" "B", "0211\x80"})
        for (const bool payee : {true, false})
            planted.push_back(
                {std::string(payee ? "payee" : "payer") + " zip without ASCII \"" + value + "\"",
                 {payee ? r.recipientZip : r.payerZip},
                 value,
                 std::string(payee ? "the payee" : "the payer") +
                     " ZIP code must be 5 digits followed by 4 blanks, or 9 digits, for a US "
                     "address"});
    return planted;
}

// Every error the review of the electronic file knows, planted in a complete record of every
// form of the registry that has the field: the review refuses the file, and the view's checks
// name the record and the value too (the box where a box holds it), before the file is written.
TEST(PotentialErrorsTest, EveryErrorTheReviewPlantedFindsTheViewsChecksFindToo) {
    const ScopedDateClock clock(kFilingSeason2025);
    int plants = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view ||
            definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        for (const Planted& plant : PlantedErrors(form)) {
            SCOPED_TRACE(plant.name);
            RecordRow row = CompleteRecord(form);
            for (const int field : plant.fields)
                row[static_cast<size_t>(field)] = plant.value;
            const Checked c = CheckAndReview(form, row,
                                             std::string(GetFormName(form)) + "-plant-" +
                                                 std::to_string(plants++));
            EXPECT_GT(c.reviewErrors, 0) << testing::PrintToString(c.review);
            // A form's own check of a code names the box and its codes; a value the file holds
            // as something else is said as the file holds it.
            const std::string& said =
                definition->view->checks == CheckSet::TinOnly && !plant.saidTinOnly.empty()
                    ? plant.saidTinOnly
                    : plant.said;
            const bool named = std::any_of(c.view.begin(), c.view.end(), [&](const auto& line) {
                if (!said.empty())
                    return line.starts_with("Record = 1, ") &&
                           line.find(said) != std::string::npos;
                return line.starts_with("Record = 1, ") &&
                       (plant.value.empty() || line.find(plant.value) != std::string::npos ||
                        line.find(" is incorrect or missing.") != std::string::npos);
            });
            EXPECT_TRUE(named)
                << "view: " << testing::PrintToString(c.view)
                << "\nreview: " << testing::PrintToString(c.review);
        }
    }
    EXPECT_GT(plants, 0);
}

// The cases met: 1099-PATR box 12 holding a date or a negative amount, and 1099-B's Form 8949
// code "C" and date acquired "VARIOUS", each named by its record, sheet row and box, as the
// review names it by its payee and box.
TEST(PotentialErrorsTest, TheViewsChecksNameTheBoxesTheReviewRefuses) {
    const ScopedDateClock clock(kFilingSeason2025);
    namespace patr = layout::f1099patr;
    namespace b = layout::f1099b;
    struct Case {
        FormId form;
        int field;
        std::string value;
        std::string line;
    };
    const std::string patrBox = FireFieldBox(FormId::F1099PATR, patr::kBox12);
    const Case cases[] = {
        {FormId::F1099PATR, patr::kBox12, "3/1/2025",
         "Record 1 (row 4), Payee name = JO, " + patrBox +
             ": payment amount A is not an amount: \"3/1/2025\". Error."},
        {FormId::F1099PATR, patr::kBox12, "-5.00",
         "Record 1 (row 4), Payee name = JO, " + patrBox +
             ": payment amount A is negative, which this box does not allow: \"-5.00\". Error."},
        {FormId::F1099B, b::kForm8949Code, "C",
         "Record 1 (row 4), Payee name = JO, " + FireFieldBox(FormId::F1099B, b::kForm8949Code) +
             ": "},
        {FormId::F1099B, b::kBox1b, "VARIOUS",
         "Record 1 (row 4), Payee name = JO, " + FireFieldBox(FormId::F1099B, b::kBox1b) +
             ": date acquired is not a date: \"VARIOUS\". Error."},
        // A year of three digits, of a date typed as most are.
        {FormId::F1099B, b::kBox1b, "1/5/202",
         "Record 1 (row 4), Payee name = JO, " + FireFieldBox(FormId::F1099B, b::kBox1b) +
             ": date acquired is not a date: \"1/5/202\". Error."},
        // A code typed is named as no code of the list, never as missing.
        {FormId::F1099R, layout::f1099r::kBox7, "4GD",
         "Record 1 (row 4), Payee name = JO, " +
             FireFieldBox(FormId::F1099R, layout::f1099r::kBox7) + ": distribution code "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RecordRow row = CompleteRecord(c.form);
        row[static_cast<size_t>(c.field)] = c.value;
        const TableRecords::Table table{row};
        RecordCheckResults checks;
        checks.SetSheetRow(0, 4);
        checks.CheckAll(Traits(c.form), TableRecords(table, static_cast<int>(row.size())));
        const std::vector<std::string> lines = CrLfLines(checks.Errors().text);
        ASSERT_EQ(lines.size(), 1u) << checks.Errors().text;
        EXPECT_TRUE(lines[0].starts_with(c.line)) << lines[0];
        EXPECT_EQ(checks.Count(), 1);
        const Checked reviewed = CheckAndReview(c.form, row, "named-" + c.value);
        EXPECT_EQ(reviewed.reviewErrors, 1) << testing::PrintToString(reviewed.review);
    }
}

// Every code box of every form of the registry, a code typed that is none of its list: the
// import, the view's checks and the review of the file name the code as typed and list the codes
// the box takes, in the one wording, capitals or not, the import keeping it as typed (a list's
// position too); where it is left blank, a required box is said to be required.
TEST(PotentialErrorsTest, ACodeOfNoListIsNamedAsTypedWithItsCodesByTheImportChecksAndReview) {
    const ScopedDateClock clock(kFilingSeason2025);
    int boxes = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        for (const FireFieldSpec& def : definition->fire->formFields) {
            if (def.kind != FireFieldKind::Code && def.kind != FireFieldKind::Choice &&
                def.kind != FireFieldKind::IndexCode)
                continue;
            SCOPED_TRACE(def.what);
            ++boxes;
            const std::string codes = FireCodesText(def);
            ASSERT_FALSE(codes.empty());
            const std::string said =
                def.eachCode ? " is not made of the codes " + codes + ", each at most once"
                             : " is not one of the codes " + codes;
            const std::string name = std::string(GetFormName(form)) + "-code-" +
                                     std::to_string(def.first);
            const auto calledMissing = [](const std::vector<std::string>& lines) {
                return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.find("missing") != std::string::npos ||
                           line.find("required") != std::string::npos;
                });
            };

            // In capitals or not: the code is quoted as typed.
            for (const std::string typed : {"Z", "z"}) {
                SCOPED_TRACE(typed);
                // The import, of a sheet whose column holds the code.
                std::string stored = typed;
                if (const XlFormLayout* sheet = GetXlFormLayout(form)) {
                    const auto column = std::find_if(
                        sheet->columns.begin(), sheet->columns.end(),
                        [&def](const XlColumnSpec& c) { return c.field == def.field; });
                    ASSERT_NE(column, sheet->columns.end());
                    std::vector<std::string> cells(static_cast<size_t>(column->column) + 1);
                    cells.back() = typed;
                    const WorkbookImportResult imported = ImportWorkbookRows(
                        form,
                        forms_test::WriteSheet(QString::fromStdString(name + ".xlsx"), {cells}), 0);
                    ASSERT_EQ(imported.rows.size(), 1u) << imported.importErrors;
                    const std::vector<std::string> notes = CrLfLines(imported.importNotes);
                    ASSERT_EQ(notes.size(), 1u) << imported.importNotes;
                    EXPECT_NE(notes[0].find("(" + column->caption + ") holds \"" + typed +
                                            "\", which" + said + ";"),
                              std::string::npos)
                        << notes[0];
                    stored = imported.rows[0][static_cast<size_t>(def.field)];
                }

                // The view's checks and the review, of a complete record holding what was kept.
                RecordRow row = CompleteRecord(form);
                MeetCondition(row, *definition->fire, def);
                row[static_cast<size_t>(def.field)] = stored;
                const Checked c = CheckAndReview(form, row, name);
                ASSERT_EQ(c.view.size(), 1u) << testing::PrintToString(c.view);
                ASSERT_EQ(c.review.size(), 1u) << testing::PrintToString(c.review);
                EXPECT_EQ(c.reviewErrors, 1);
                if (TrimText(stored) == typed) {
                    for (const std::string& line : {c.view[0], c.review[0]})
                        EXPECT_NE(line.find("\"" + typed + "\"" + said), std::string::npos) << line;
                    // The rule of a code box alone says the line the checks say.
                    std::string alone;
                    EXPECT_EQ(WriteFormCodeProblem(alone, CheckedRecord(0), "JO", form, def.field,
                                                   stored),
                              1);
                    EXPECT_EQ(alone, c.view[0] + "\r\n");
                    EXPECT_FALSE(calledMissing(c.view)) << c.view[0];
                    EXPECT_FALSE(calledMissing(c.review)) << c.review[0];
                } else {
                    ADD_FAILURE() << "the import kept \"" << stored << "\", not the code as typed";
                }
            }

            // Left blank, a required code box is required.
            if (def.required) {
                RecordRow row = CompleteRecord(form);
                MeetCondition(row, *definition->fire, def);
                row[static_cast<size_t>(def.field)].clear();
                const Checked blank = CheckAndReview(form, row, name + "-blank");
                ASSERT_EQ(blank.view.size(), 1u) << testing::PrintToString(blank.view);
                EXPECT_TRUE(calledMissing(blank.view)) << blank.view[0];
                EXPECT_TRUE(calledMissing(blank.review)) << testing::PrintToString(blank.review);
            }
        }
    }
    EXPECT_GT(boxes, 0);
}

// The named checks of 1097-BTC's and 1099-C's code boxes are the rule of every code box, and the
// view's checks say their lines, the code quoted as typed.
TEST(PotentialErrorsTest, TheNamedCodeChecksAreTheRuleOfEveryCodeBox) {
    using Check = int (*)(std::string&, const CheckedRecord&, const std::string&,
                          const std::string&);
    struct Case {
        Check check;
        FormId form;
        int field;
        const char* wrong;
        const char* right;
    };
    const Case cases[] = {
        {CheckBox2aCode, FormId::F1097BTC, layout::f1097btc::kBox2a, "Z", "C"},
        {CheckBox2aCode, FormId::F1097BTC, layout::f1097btc::kBox2a, "z", "c"},
        {CheckBox3BondType, FormId::F1097BTC, layout::f1097btc::kBox3, "102", "199"},
        {CheckBox3BondType, FormId::F1097BTC, layout::f1097btc::kBox3, "x1", "101"},
        {WriteEventCodeProblem, FormId::F1099C, layout::f1099c::kBox6, "Z", "H"},
        {WriteEventCodeProblem, FormId::F1099C, layout::f1099c::kBox6, "z", "h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong);
        std::string named;
        std::string rule;
        EXPECT_EQ(c.check(named, CheckedRecord(2, 4), "JO", c.wrong), 1);
        WriteFormCodeProblem(rule, CheckedRecord(2, 4), "JO", c.form, c.field, c.wrong);
        EXPECT_EQ(named, rule);
        EXPECT_TRUE(named.starts_with("Record 3 (row 4), Payee name = JO, box ")) << named;
        EXPECT_NE(named.find("\"" + std::string(c.wrong) + "\" is not one of the codes "),
                  std::string::npos)
            << named;
        std::string right;
        EXPECT_EQ(c.check(right, CheckedRecord(0), "JO", c.right), 0);
        EXPECT_EQ(c.check(right, CheckedRecord(0), "JO", ""), 0);
        EXPECT_EQ(right, "");

        // The view names the box's check, whose line its checks say, and say alone.
        const RecordViewTraits& traits = Traits(c.form);
        EXPECT_TRUE(std::any_of(traits.codeChecks.begin(), traits.codeChecks.end(),
                                [&c](const CodeCheckDef& d) { return d.field == c.field; }));
        RecordRow row = CompleteRecord(c.form);
        row[static_cast<size_t>(c.field)] = c.wrong;
        std::string alone;
        c.check(alone, CheckedRecord(0), "JO", c.wrong);
        EXPECT_EQ(CheckPotentialErrors(traits, TableRecords::Table{row}).text, alone);
    }
}

// Boxes that are one answer, checked together on a record of any form of the registry: the
// view's checks name the record, the first box checked (as the file files it) and the others
// checked with it, and end with the boxes checked, as the review of the file does; the file
// cannot hold two answers, which the review lists with the errors of the fields, the writer
// having changed nothing. A group of three is checked whole and in its last two boxes.
TEST(PotentialErrorsTest, BoxesOfOneAnswerCheckedTogetherAreErrorsOfTheViewAndTheReview) {
    const ScopedDateClock clock(kFilingSeason2025);
    int runs = 0;
    std::vector<std::string> checked; // "form: "box" "box"" of each group checked whole
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        for (const layout::ExclusiveChecks& group : layout::GetFormLayout(form)->exclusiveChecks) {
            std::vector<int> boxes;
            for (const int field : group.fields)
                if (field != layout::kNoField)
                    boxes.push_back(field);
            std::vector<std::vector<int>> ticked{boxes};
            if (boxes.size() > 2)
                ticked.emplace_back(boxes.begin() + 1, boxes.end());
            for (const std::vector<int>& fields : ticked) {
                RecordRow row = CompleteRecord(form);
                for (const int field : fields)
                    row[static_cast<size_t>(field)] = "1";
                const Checked c = CheckAndReview(form, row,
                                                 std::string(GetFormName(form)) + "-together-" +
                                                     std::to_string(++runs));
                ASSERT_EQ(c.view.size(), 1u) << testing::PrintToString(c.view);
                ASSERT_EQ(c.review.size(), 1u) << testing::PrintToString(c.review);
                EXPECT_EQ(c.reviewErrors, 1);
                const std::string said =
                    ": checked with " +
                    layout::QuotedCaptions(form, {fields.begin() + 1, fields.end()}) +
                    " too, but they are one answer: check only one: " +
                    layout::QuotedCaptions(form, fields) + ".";
                EXPECT_EQ(c.view[0], "Record = 1, Payee name = JO, " +
                                         FireFieldBox(form, fields[0]) + said + " Error.");
                EXPECT_TRUE(c.review[0].ends_with(", payee JO (TIN 234567890), " +
                                                  FireFieldBox(form, fields[0]) + said +
                                                  " ** Error **"))
                    << c.review[0];
                EXPECT_NE(c.report.find("\nChecking the fields the IRS requires...\n" +
                                        c.review[0] + "\n"),
                          std::string::npos)
                    << c.report;
                EXPECT_EQ(c.report.find("Values the writer had to change"), std::string::npos)
                    << c.report;
                if (fields.size() == boxes.size()) {
                    std::string names = std::string(GetFormName(form)) + ":";
                    for (const int field : fields)
                        names += std::string(" \"") +
                                 layout::GetFieldControl(form, field)->caption + "\"";
                    checked.push_back(names);
                }
            }
        }
    }
    // The boxes the faces give as one answer, each group of them checked above.
    for (const char* group : {
             "1097-BTC: \"Issuer is (check one): issuer of bond or its agent filing current year "
             "Form 1097-BTC for credit being reported\" \"Issuer is (check one): an entity or a "
             "person that received or should have received a current year Form 1097-BTC and is "
             "distributing part or all of that credit to others\"",
             "1098-C: \"Box 6a, goods or services provided in exchange for the vehicle: Yes\" "
             "\"Box 6a: No\"",
             "1099-B: \"Box 2, short-term gain or loss\" \"Box 2, long-term gain or loss\"",
             "1099-B: \"Box 6, reported to IRS: gross proceeds\" \"Box 6, reported to IRS: net "
             "proceeds\"",
             "1099-K: \"Check to indicate if FILER is a (an): Payment settlement entity (PSE)\" "
             "\"Check to indicate if FILER is a (an): Electronic Payment Facilitator (EPF)/Other "
             "third party\"",
             "1099-K: \"Check to indicate transactions reported are: Payment card\" \"Check to "
             "indicate transactions reported are: Third party network\"",
             "1099-LTC: \"3 Per diem\" \"3 Reimbursed amount\"",
             "1099-LTC: \"5 Chronically ill\" \"5 Terminally ill\"",
             "1099-SA: \"5 HSA\" \"5 Archer MSA\" \"5 MA MSA\"",
         })
        EXPECT_NE(std::find(checked.begin(), checked.end(), group), checked.end())
            << group << " among " << testing::PrintToString(checked);
}

// Across the records: a file of originals and corrections is an error of the view's checks as
// of the review; a record under the payer TIN of the records before it that names another payer
// is filed under their payer's name and address, which the review and the view's checks say.
TEST(PotentialErrorsTest, OriginalsWithCorrectionsAndASecondPayerUnderOneTinAreSaid) {
    const ScopedDateClock clock(kFilingSeason2025);
    const FormId form = FormId::F1099NEC;
    const layout::RecordRoles& r = GetRoles(Traits(form));
    RecordRow corrected = CompleteRecord(form);
    corrected[static_cast<size_t>(r.corrected)] = "1";
    Checked c = CheckAndReview(form, {CompleteRecord(form), corrected}, "mixed");
    EXPECT_EQ(c.view, std::vector<std::string>{
                          "Record = 2, Payee name = JO  The records hold 1 original (the first "
                          "record 1) and 1 correction; originals and corrections go in separate "
                          "electronic files. Error."});
    EXPECT_EQ(c.reviewErrors, 1) << testing::PrintToString(c.review);

    RecordRow beta = CompleteRecord(form);
    beta[static_cast<size_t>(r.payerName)] = "BETA SERVICES INC";
    beta[static_cast<size_t>(r.payerCity)] = "PEORIA";
    c = CheckAndReview(form, {CompleteRecord(form), CompleteRecord(form), beta}, "second-payer");
    EXPECT_EQ(c.view, std::vector<std::string>{
                          "Record = 3, Payer name = BETA SERVICES INC  The payer TIN is that of "
                          "record 1, payer ACME, but the payer name or address differs; the "
                          "electronic file reports this record under that payer's name and "
                          "address. Warning."});
    EXPECT_EQ(c.reviewErrors, 0);
    EXPECT_EQ(c.review, std::vector<std::string>{
                            "  Record 2 (A), positions 53-224: record 5 (B), payee JO (TIN "
                            "234567890), has the same payer TIN but another payer name or "
                            "address, and the file reports it under this A record's payer: "
                            "\"ACME, 1 MAIN ST, SPRINGFIELD\". ** Warning **"});
}

// The lines across the records show a name of two lines as every other line does, its lines
// joined by " / ".
TEST(PotentialErrorsTest, LinesAcrossTheRecordsShowANameOfTwoLinesAsEveryLineDoes) {
    const FormId form = FormId::F1099NEC;
    const layout::RecordRoles& r = GetRoles(Traits(form));
    RecordRow corrected = GoodRecord(form);
    corrected[static_cast<size_t>(r.corrected)] = "1";
    corrected[static_cast<size_t>(r.recipientName)] = "MARK G\r\nLINE TWO";
    EXPECT_EQ(CrLfLines(CheckPotentialErrors(Traits(form), {GoodRecord(form), corrected}).text),
              std::vector<std::string>{
                  "Record = 2, Payee name = MARK G / LINE TWO  The records hold 1 original (the "
                  "first record 1) and 1 correction; originals and corrections go in separate "
                  "electronic files. Error."});

    RecordRow acme = GoodRecord(form);
    acme[static_cast<size_t>(r.payerName)] = "ACME|ACME WEST";
    RecordRow beta = GoodRecord(form);
    beta[static_cast<size_t>(r.payerName)] = "BETA SERVICES INC\r\nDBA BETA";
    EXPECT_EQ(CrLfLines(CheckPotentialErrors(Traits(form), {acme, beta}).text),
              std::vector<std::string>{
                  "Record = 2, Payer name = BETA SERVICES INC / DBA BETA  The payer TIN is that "
                  "of record 1, payer ACME / ACME WEST, but the payer name or address differs; "
                  "the electronic file reports this record under that payer's name and address. "
                  "Warning."});
}

// A name of three lines and a street over the 40 characters of its field, its line break counted
// as the blank the file files for it, are warned of on every form of the registry as the writer
// says it; a name of two lines and a street of 40 with its break are filed as typed.
TEST(PotentialErrorsTest, ANameOfThreeLinesAndAStreetOverFortyWithItsBreakAreWarnedOf) {
    const ScopedDateClock clock(kFilingSeason2025);
    const std::string street = std::string(30, 'S');
    const std::string cut = "Payee name = JO  Payee address is longer than the 40 characters the "
                            "electronic file takes there; the file holds \"" +
                            street + "\", cut at a word: \"" + street + " " +
                            std::string(10, 'T') + "\". Warning.";
    const struct {
        bool name;
        std::string value;
        std::string line; // after "Record = 1, "; none where empty
    } cases[] = {
        {true, "ANN LEE|DBA LEE", ""},
        {true, "ANN LEE\r\n\r\nDBA LEE\r\n", ""},
        {true, "ANN LEE|DBA LEE|TILE",
         "Payee name = ANN LEE / DBA LEE / TILE  Payee name has 3 lines; the file holds lines 2 "
         "to 3 on its second line as \"DBA LEE TILE\": \"ANN LEE DBA LEE TILE\". Warning."},
        {true, "ANN LEE\r\n\r\nDBA LEE\nTILE",
         "Payee name = ANN LEE / DBA LEE / TILE  Payee name has 3 lines; the file holds lines 2 "
         "to 3 on its second line as \"DBA LEE TILE\": \"ANN LEE DBA LEE TILE\". Warning."},
        {false, street + "\r\n" + std::string(9, 'T'), ""},
        {false, street + std::string(10, 'T'), ""},
        {false, street + "\r\n" + std::string(10, 'T'), cut},
        {false, street + "|" + std::string(10, 'T'), cut},
    };
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        const layout::RecordRoles& r = GetRoles(Traits(form));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value);
            RecordRow row = CompleteRecord(form);
            row[static_cast<size_t>(c.name ? r.recipientName : r.recipientStreet)] = c.value;
            EXPECT_EQ(CrLfLines(CheckPotentialErrors(Traits(form), {row}).text),
                      c.line.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Record = 1, " + c.line});
        }
    }
    EXPECT_GT(forms, 0);
}

// A value holding a line break, in every field of every form the view checks: each line of the
// checks is one line that names its record, whatever the value quotes.
TEST(PotentialErrorsTest, EveryLineOfTheChecksNamesItsRecord) {
    const ScopedDateClock clock(kFilingSeason2025);
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        RecordTable rows;
        const size_t fields = CompleteRecord(form).size();
        for (size_t field = 0; field < fields; ++field)
            for (const char* value : {"202\r0", "1\r\n2\n" "\xA9"}) {
                RecordRow row = CompleteRecord(form);
                row[field] = value;
                rows.push_back(std::move(row));
            }
        const std::vector<std::string> lines =
            CrLfLines(CheckPotentialErrors(Traits(form), rows).text);
        EXPECT_FALSE(lines.empty());
        // A monthly total's line is followed by the one that says what does not match.
        for (const std::string& line : lines)
            EXPECT_TRUE(line.starts_with("Record = ") || line.starts_with("The total in "))
                << line;
    }
    EXPECT_GT(forms, 0);

    // A name of two lines with a character of no ASCII form, quoted as the file holds its lines.
    const FormId form = FormId::F1099NEC;
    RecordRow row = CompleteRecord(form);
    row[static_cast<size_t>(GetRoles(Traits(form)).recipientName)] = "JO\r\nLEE\xA9";
    EXPECT_EQ(CrLfLines(CheckPotentialErrors(Traits(form), {row}).text),
              std::vector<std::string>{
                  "Record = 1, Payee name = JO / LEE\xA9  Payee name has characters with no "
                  "ASCII form; the file holds blanks in their place: \"JO LEE\xA9\". Warning."});
}

// A cell the checks do not hold is read again for every record, never taken as the one before
// held it: an account number too long for the file, on a record as the one before it in every
// other cell, is warned of on every form that files it.
TEST(PotentialErrorsTest, ACellTheChecksDoNotHoldIsReadForEveryRecord) {
    const ScopedDateClock clock(kFilingSeason2025);
    const std::string account(25, 'A');
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view ||
            definition->view->checks == CheckSet::None || !definition->fire->writesAccountNumber)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        RecordRow row = CompleteRecord(form);
        row[static_cast<size_t>(GetRoles(Traits(form)).accountNumber)] = account;
        EXPECT_EQ(CrLfLines(CheckPotentialErrors(Traits(form), {CompleteRecord(form), row}).text),
                  std::vector<std::string>{
                      "Record = 2, Payee name = JO  Account number is longer than the 20 "
                      "characters the electronic file takes there; the file holds \"" +
                      account.substr(0, 20) + "\", cut after 20 characters: \"" + account +
                      "\". Warning."});
    }
    EXPECT_GT(forms, 0);
}

// The publication's exceptions: a foreign payee's 1099-LTC may leave the insured's state and ZIP
// blank (its city runs on with them), and W-2G needs the transaction only for a state lottery,
// keno, bingo or slot machines.
TEST(PotentialErrorsTest, RequiredFieldsFollowThePublicationsConditions) {
    const ScopedDateClock clock(kFilingSeason2025);
    namespace ltc = layout::f1099ltc;
    namespace w = layout::w2g;
    RecordRow foreign = CompleteRecord(FormId::F1099LTC);
    foreign[static_cast<size_t>(ltc::kRecipientState)] = std::to_string(GetStateIndex("FOREIGN"));
    foreign[ltc::kInsuredState].clear();
    foreign[ltc::kInsuredZip].clear();
    Checked c = CheckAndReview(FormId::F1099LTC, foreign, "ltc-foreign");
    EXPECT_EQ(c.view, std::vector<std::string>());
    EXPECT_EQ(c.review, std::vector<std::string>());

    // The insured's foreign state is filed blank: a payee at home must still give it.
    RecordRow home = CompleteRecord(FormId::F1099LTC);
    home[ltc::kInsuredState] = std::to_string(GetStateIndex("FOREIGN"));
    c = CheckAndReview(FormId::F1099LTC, home, "ltc-insured-abroad");
    EXPECT_EQ(c.view, std::vector<std::string>{"Record = 1, Payee name = JO, Insured's state is "
                                               "required, but the electronic file would leave "
                                               "it blank. Error."});
    ASSERT_EQ(c.review.size(), 1u);
    EXPECT_NE(c.review[0].find("positions 677-678"), std::string::npos) << c.review[0];

    for (const auto& [wager, required] : {std::pair{"0", false}, {"3", true}, {"6", true},
                                          {"7", false}, {"8", false}}) {
        SCOPED_TRACE(wager); // list positions: 0 horse race track, 3-6 lottery to slots
        RecordRow row = CompleteRecord(FormId::W2G);
        row[w::kBox3] = wager;
        row[w::kBox5].clear();
        c = CheckAndReview(FormId::W2G, row, std::string("w2g-wager-") + wager);
        EXPECT_EQ(c.view.size(), required ? 1u : 0u) << testing::PrintToString(c.view);
        EXPECT_EQ(c.review.size(), required ? 1u : 0u) << testing::PrintToString(c.review);
    }
}

// The 1099-MISC report names each amount by its box on the April 2025 face, where box 13 is the
// FATCA mark and box 14 is reserved; box 11 and the box 17 texts are not checked.
TEST(PotentialErrorsTest, MiscBoxesAreNamedAsTheApril2025FaceNumbersThem) {
    namespace m = layout::f1099misc;
    const std::pair<int, const char*> boxes[] = {
        {m::kBox1, "Box 1"},        {m::kBox2, "Box 2"},        {m::kBox3, "Box 3"},
        {m::kBox4, "Box 4"},        {m::kBox5, "Box 5"},        {m::kBox6, "Box 6"},
        {m::kBox8, "Box 8"},        {m::kBox9, "Box 9"},        {m::kBox10, "Box 10"},
        {m::kBox11, nullptr},       {m::kBox12, "Box 12"},      {m::kBox14, "Box 14"},
        {m::kBox15, "Box 15"},      {m::kBox16Line1, "Box 16"}, {m::kBox16Line2, "Box 16"},
        {m::kBox17Line1, nullptr},  {m::kBox18Line1, "Box 18"}, {m::kBox18Line2, "Box 18"},
    };
    for (const auto& [field, box] : boxes) {
        SCOPED_TRACE(field);
        RecordRow row = GoodRecord(FormId::F1099MISC);
        row[static_cast<size_t>(field)] = "1.234";
        const std::vector<std::string> lines =
            CrLfLines(CheckPotentialErrors(Traits(FormId::F1099MISC), {row}).text);
        std::vector<std::string> expected;
        if (box)
            expected.push_back("Record = 1, Payee name = JO, " + std::string(box) +
                               " = 1.234  Money amount has more then 2 decimal places. Error.");
        if (field == m::kBox14)
            expected.push_back(
                "Record = 1, Payee name = JO, Box 14 is reserved on Form 1099-MISC (Rev. April "
                "2025): excess golden parachute payments are reported in Form 1099-NEC box 3 "
                "from 2025, and this amount is neither printed nor filed for 2025 or later. It "
                "holds 1.234. Error.");
        EXPECT_EQ(lines, expected);
    }
}

TEST(PotentialErrorsTest, CleanTableDeletesTheReportAndAFolderGetsACopyOnlyWithProblems) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(17));
    const QString report = GetProgramFilePath(QStringLiteral("1098-T potential errors.txt"));
    const QString folder = testing_support::NewTempFolder(QStringLiteral("onestep"));

    view->AppendRecords({MakeDefaultRecord(Traits(FormId::F1098T))});
    const QString text = view->WritePotentialErrorsReport(folder);
    // The starting names of a new record are no names given.
    EXPECT_EQ(CrLfLines(text.toStdString()).size(), 14u);
    EXPECT_EQ(testing_support::ReadAll(folder +
                                       QStringLiteral("/14  Potential Errors (Import Errors).txt")),
              testing_support::ReadAll(report));

    view->ClearRecords();
    view->AppendRecords({GoodRecord(FormId::F1098T)});
    const QString none = testing_support::NewTempFolder(QStringLiteral("clean"));
    EXPECT_TRUE(view->WritePotentialErrorsReport(none).isEmpty());
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_TRUE(QDir(none).entryList(QDir::Files).isEmpty());
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId));
    EXPECT_EQ(button->text(), QStringLiteral("0  Potential Errors"));
    EXPECT_FALSE(button->isEnabled());
}

// The checks of the records, where a line of a record read from a workbook names its sheet row
// (sheetRows: one a record, 0 for a record keyed in).
PotentialErrors ChecksNamingRows(const RecordViewTraits& traits, const RecordTable& records,
                                 const std::vector<int>& sheetRows) {
    PotentialErrors checks = CheckPotentialErrors(traits, records);
    // The lines across the records name the rows themselves.
    const TableRecords table(records, GetFieldCount(traits));
    const PotentialErrors across = CheckAcrossRecords(traits, table);
    checks.text.resize(checks.text.size() - across.text.size());
    std::string named;
    for (const std::string& line : CrLfLines(checks.text)) {
        std::string text = line;
        for (size_t r = 0; r < sheetRows.size(); ++r) {
            const std::string plain = "Record = " + std::to_string(r + 1) + ", ";
            if (sheetRows[r] > 0 && text.starts_with(plain))
                text = "Record " + std::to_string(r + 1) + " (row " + std::to_string(sheetRows[r]) +
                       "), " + text.substr(plain.size());
        }
        named += text + "\r\n";
    }
    checks.text = named + CheckAcrossRecords(traits, table, &sheetRows).text;
    return checks;
}

// The panel, the counts and the Potential Errors caption as the checks of the records held.
// The change itself writes no report file and leaves none from before; Potential Errors
// writes the report of the records held and opens it.
void ExpectPanelShowsTheChecks(DocumentFixture& fixture, CRecordView* view, const char* after,
                               bool problems, const std::vector<int>& sheetRows = {}) {
    SCOPED_TRACE(after);
    const RecordViewTraits& traits = view->Traits();
    const RecordTable records = view->GetRecords();
    const PotentialErrors checks = ChecksNamingRows(traits, records, sheetRows);
    EXPECT_EQ(checks.count > 0, problems);
    QString panel =
        view->GetImportResultsText();
    if (checks.count == 0) {
        EXPECT_EQ(panel, QStringLiteral("No potential import errors."));
    } else {
        // An import puts its own notes in front of the checks.
        const QString expected = QString::fromLatin1(checks.text).remove(QLatin1Char('\r'));
        EXPECT_TRUE(panel.remove(QLatin1Char('\r')).trimmed().endsWith(expected.trimmed()))
            << panel.toStdString();
    }
    auto edit = [view](int id) { return static_cast<QLineEdit*>(view->GetControl(id))->text(); };
    EXPECT_EQ(edit(traits.recordCountEditId), QString::number(records.size()));
    EXPECT_EQ(edit(traits.payerCountEditId),
              QString::number(BuildRecordSummary(traits, records).payerCount));
    EXPECT_EQ(static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId))->text(),
              PotentialErrorsCaption(checks.count));
    const QString path = PotentialErrorsPath(traits);
    EXPECT_FALSE(QFile::exists(path));
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId));
    EXPECT_EQ(button->isEnabled(), problems);
    if (problems) {
        button->click();
        EXPECT_EQ(fixture.Ui().opened.value(fixture.Ui().opened.size() - 1), path);
    }
    const QByteArray report = testing_support::ReadAll(path);
    EXPECT_EQ(report.toStdString(), checks.text);
}

// Import, Add, Edit, Delete, New and Open alike leave the checks of the records the document
// holds on show; a reopened document does not hide the bad TIN its report lists. The lines of
// the imported record name its sheet row; the document keeps no sheet rows.
TEST(PotentialErrorsTest, ThePanelShowsTheChecksOfTheRecordsHeldAfterEveryChange) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    auto click = [view](int id) { static_cast<QPushButton*>(view->GetControl(id))->click(); };
    const RecordViewTraits& traits = view->Traits();
    const auto& roles = GetRoles(traits);

    std::vector<std::string> bad(17);
    bad[2] = "ACME";
    bad[8] = "12-3456780";
    bad[9] = "12345";
    bad[10] = "BAD TIN";
    bad[16] = "10.00";
    const QString book = forms_test::WriteSheet(QStringLiteral("badtin.xlsx"), {bad});
    {
        forms_test::ImportSheetRunner runner(book);
        click(CRecordView::kImportId);
    }
    ASSERT_EQ(view->GetRecords().size(), 1u);
    ExpectPanelShowsTheChecks(fixture, view, "Import", true, {2});

    // The popups: Add takes the new record as it is, Edit names the second recipient.
    QString typedName;
    forms::ScopedDialogRunner popups([&](QDialog& dialog) {
        auto* popup = dynamic_cast<CRecordPopup*>(&dialog);
        if (!popup)
            return static_cast<int>(QDialog::Rejected);
        if (auto* tin = qobject_cast<QLineEdit*>(popup->FieldWidget(roles.payerTin)))
            tin->setText(QStringLiteral("12-3456780"));
        if (!typedName.isEmpty())
            formview::SetControlText(popup->FieldWidget(roles.recipientName), typedName);
        popup->OnClickedOk();
        return popup->result();
    });
    click(CRecordView::kAddRecordId);
    ASSERT_EQ(view->GetRecords().size(), 2u);
    ExpectPanelShowsTheChecks(fixture, view, "Add", true, {2, 0});
    typedName = QStringLiteral("EDITED");
    SetSelectionMark(view->GetRecordList(), 1);
    click(CRecordView::kEditRecordId);
    ASSERT_EQ(view->GetRecords()[1][static_cast<size_t>(roles.recipientName)], "EDITED");
    ExpectPanelShowsTheChecks(fixture, view, "Edit", true, {2, 0});

    const QString ten = QDir(testing_support::NewTempFolder(QStringLiteral("reopen")))
                            .filePath(QStringLiteral("season2026.ten"));
    QString error;
    ASSERT_TRUE(fixture.Doc().SaveDocument(ten, &error)) << error.toStdString();
    fixture.Doc().NewDocument();
    ASSERT_TRUE(view->GetRecords().empty());
    ExpectPanelShowsTheChecks(fixture, view, "New", false);
    ASSERT_TRUE(fixture.Doc().OpenDocument(ten, &error)) << error.toStdString();
    ASSERT_EQ(view->GetRecords().size(), 2u);
    ExpectPanelShowsTheChecks(fixture, view, "Open", true);
    const QString panel =
        view->GetImportResultsText();
    EXPECT_TRUE(panel.contains(QStringLiteral("Record = 1, Payee name = BAD TIN  Incorrect number "
                                              "of digits for taxpayer identification number.")))
        << panel.toStdString();

    SetSelectionMark(view->GetRecordList(), 0);
    click(CRecordView::kDeleteRecordId);
    ASSERT_EQ(view->GetRecords().size(), 1u);
    ExpectPanelShowsTheChecks(fixture, view, "Delete", true);
    EXPECT_FALSE(view->GetImportResultsText().contains(QStringLiteral("BAD TIN")));

    // Check writes the report of the records held without opening it.
    const qsizetype opened = fixture.Ui().opened.size();
    click(CRecordView::kCheckId);
    EXPECT_EQ(testing_support::ReadAll(PotentialErrorsPath(traits)).toStdString(),
              CheckPotentialErrors(traits, view->GetRecords()).text);
    EXPECT_EQ(fixture.Ui().opened.size(), opened);
}

// A line about a record read from a workbook names its sheet row beside its number, as the
// import's own lines name the rows; a record keyed in is named by its number alone. The rows
// stay with their records when one before them is deleted, and the recipient summary names
// them too. The records are checked as they are read, in one pass or in chunks side by side.
class SheetRowLinesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { SetCheckChunkRowsForTesting(GetParam()); }
    void TearDown() override { SetCheckChunkRowsForTesting(0); }
};

INSTANTIATE_TEST_SUITE_P(Chunks, SheetRowLinesTest, ::testing::Values(0, 2));

TEST_P(SheetRowLinesTest, TheLinesOfAnImportedRecordNameItsSheetRow) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    RecordRow keyed = GoodRecord(FormId::F1099NEC);
    keyed[10] = "KEYED";
    keyed[9] = "1234";
    view->AppendRecords({keyed});
    auto sheetRow = [](const char* name, const char* tin, const char* box1) {
        RecordRow row = GoodRecord(FormId::F1099NEC);
        row[10] = name;
        row[9] = tin;
        row[16] = box1;
        row[5] = row[13] = "IL"; // the sheet names the state by its code
        row[14] = "61602";       // the recipient's ZIP code column
        return row;
    };
    // Sheet rows 2 to 6: a good record, an empty row, a bad TIN, a good one, a box 1 of text.
    const QString book = forms_test::WriteSheet(QStringLiteral("rows.xlsx"),
                                                {sheetRow("TWO", "234-56-7890", "10.00"),
                                                 {},
                                                 sheetRow("FOUR", "12345", "10.00"),
                                                 sheetRow("FIVE", "234-56-7891", "10.00"),
                                                 sheetRow("SIX", "234-56-7892", "ten")});
    {
        forms_test::ImportSheetRunner runner(book);
        static_cast<QPushButton*>(view->GetControl(CRecordView::kImportId))->click();
    }
    ASSERT_EQ(view->GetRecords().size(), 5u);
    const std::string tinLength =
        "  Incorrect number of digits for taxpayer identification number. Length is ";
    const std::string box1 = ", Box 1 = ten  Record contains non-numeric characters in the payment "
                             "amount fields.";
    std::vector<std::string> panel;
    for (const QString& line :
         view->GetImportResultsText().remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
        panel.push_back(line.toStdString());
    EXPECT_EQ(panel,
              (std::vector<std::string>{
                  "4 records imported, 1 row skipped", "",
                  "Row 6: column Q (Box 1 nonemployee compensation) holds \"ten\", which "
                  "is not an amount; stored as typed.",
                  "Row 3 is empty.", "Record = 1, Payee name = KEYED" + tinLength + "4. Error.",
                  "Record 3 (row 4), Payee name = FOUR" + tinLength + "5. Error.",
                  "Record 5 (row 6), Payee name = SIX" + box1, ""}));
    EXPECT_NE(view->GetRecipientSummary().find("Record 3 (row 4), Recipient Name = FOUR, "
                                               "Recipient TIN = 12345 (Recipient TIN is invalid)"),
              std::string::npos)
        << view->GetRecipientSummary();

    SetSelectionMark(view->GetRecordList(), 1);
    static_cast<QPushButton*>(view->GetControl(CRecordView::kDeleteRecordId))->click();
    ASSERT_EQ(view->GetRecords().size(), 4u);
    EXPECT_EQ(
        CrLfLines(view->WritePotentialErrorsReport(QString()).toStdString()),
        (std::vector<std::string>{"Record = 1, Payee name = KEYED" + tinLength + "4. Error.",
                                  "Record 2 (row 4), Payee name = FOUR" + tinLength + "5. Error.",
                                  "Record 4 (row 6), Payee name = SIX" + box1}));
}

// A value the import stores as typed that the electronic file cannot take is one fault of its
// record, which the import's line and the view's checks both name: the panel shows both, and
// Potential Errors counts it once. The import's other lines (an empty row) and the record's
// other faults still count each.
TEST(PotentialErrorsTest, AFaultTheImportAndTheChecksBothNameCountsOnce) {
    namespace btc = layout::f1097btc;
    const FormId form = FormId::F1097BTC;
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(Traits(form).viewNumber));
    const auto& roles = GetRoles(view->Traits());
    const auto sheetRow = [&](const char* code, const char* payeeTin,
                              const char* amount = "100.00") {
        std::vector<std::string> cells;
        const auto put = [&cells, form](int field, const char* text) {
            for (const XlColumnSpec& column : GetXlFormLayout(form)->columns)
                if (column.field == field) {
                    cells.resize(std::max(cells.size(), static_cast<size_t>(column.column) + 1));
                    cells[static_cast<size_t>(column.column)] = text;
                }
        };
        for (const auto& [field, text] :
             std::initializer_list<std::pair<int, const char*>>{{roles.payerName, "ACME"},
                                                                {roles.payerTin, "12-3456780"},
                                                                {roles.payerStreet, "1 MAIN ST"},
                                                                {roles.payerCity, "SPRINGFIELD"},
                                                                {roles.payerState, "IL"},
                                                                {roles.payerZip, "62701"},
                                                                {roles.recipientName, "JO"},
                                                                {roles.recipientTin, payeeTin},
                                                                {roles.recipientStreet, "2 ELM ST"},
                                                                {roles.recipientCity, "PEORIA"},
                                                                {roles.recipientState, "IL"},
                                                                {roles.recipientZip, "61602"},
                                                                {btc::kIssuerOfBond, "1"},
                                                                {btc::kBox1, amount},
                                                                {btc::kBox5a, amount},
                                                                {btc::kBox2a, code},
                                                                {btc::kBox3, "101"}})
            put(field, text);
        return cells;
    };
    const auto import = [&](const std::vector<std::vector<std::string>>& rows) {
        view->ClearRecords();
        forms_test::ImportSheetRunner runner(
            forms_test::WriteSheet(QStringLiteral("btc-code.xlsx"), rows));
        static_cast<QPushButton*>(view->GetControl(CRecordView::kImportId))->click();
    };
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId));
    const QString codeLine = QStringLiteral(
        "Row 2: column S (Box 2a code) holds \"Z\", which is not one of the codes A, C or O; "
        "stored as typed.");

    import({sheetRow("Z", "234-56-7890")});
    ASSERT_EQ(view->GetRecords().size(), 1u);
    QString panel = view->GetImportResultsText();
    EXPECT_TRUE(panel.contains(codeLine)) << panel.toStdString();
    EXPECT_TRUE(panel.contains(QStringLiteral(
        "Record 1 (row 2), Payee name = JO, box 2a, code: code \"Z\" is not one of the codes A, "
        "C or O: \"Z\". Error.")))
        << panel.toStdString();
    EXPECT_EQ(button->text(), QStringLiteral("1  Potential Errors"));
    // Pressed, the button writes the report, both lines in it, and still counts one fault.
    fixture.Ui().opened.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(fixture.Ui().opened, QStringList{PotentialErrorsPath(view->Traits())});
    EXPECT_EQ(
        platform::TextModeLines(testing_support::ReadAll(PotentialErrorsPath(view->Traits()))),
        (std::vector<std::string>{codeLine.toStdString(),
                                  "Record 1 (row 2), Payee name = JO, box 2a, code: code "
                                  "\"Z\" is not one of the codes A, C or O: \"Z\". Error."}));
    EXPECT_EQ(button->text(), QStringLiteral("1  Potential Errors"));
    view->WritePotentialErrorsReport(QString());
    EXPECT_EQ(button->text(), QStringLiteral("1  Potential Errors"));

    // Row 3 is empty; row 4's record has a wrong code and a bad TIN: two faults.
    import({sheetRow("Z", "234-56-7890"), {}, sheetRow("Z", "12345")});
    ASSERT_EQ(view->GetRecords().size(), 2u);
    panel = view->GetImportResultsText();
    EXPECT_TRUE(panel.contains(QStringLiteral("Row 3 is empty."))) << panel.toStdString();
    EXPECT_TRUE(panel.contains(QStringLiteral("Record 2 (row 4), Payee name = JO  Incorrect "
                                              "number of digits for taxpayer identification "
                                              "number. Length is 5. Error.")))
        << panel.toStdString();
    EXPECT_EQ(button->text(), QStringLiteral("4  Potential Errors"));

    // A negative amount in a box that takes none is kept as typed, and so one fault alike: two
    // boxes, two faults, each named by the import and by the checks.
    import({sheetRow("C", "234-56-7890", "-100.00")});
    ASSERT_EQ(view->GetRecords().size(), 1u);
    panel = view->GetImportResultsText();
    for (const char* box : {"column R (Box 1 total)", "column V (Box 5a January)"})
        EXPECT_TRUE(panel.contains(QStringLiteral("Row 2: ") + QLatin1String(box)))
            << box << "\n"
            << panel.toStdString();
    EXPECT_EQ(panel.count(QStringLiteral("; kept as typed.")), 2) << panel.toStdString();
    EXPECT_EQ(panel.count(QStringLiteral("Record 1 (row 2), Payee name = JO")), 2)
        << panel.toStdString();
    EXPECT_EQ(button->text(), QStringLiteral("2  Potential Errors"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), QStringLiteral("2  Potential Errors"));
}

// W-2G's type of wager typed as a code of no list ("Z") is kept as typed, as in every code box:
// the import names it with the codes, the view's checks and the review name it as typed and never
// as missing, and Potential Errors counts the one fault once, before and after it is pressed.
TEST(PotentialErrorsTest, AWagerTypeOfNoListIsKeptAsTypedNamedAndCountedOnce) {
    const ScopedDateClock clock(kFilingSeason2025);
    namespace w2g = layout::w2g;
    const FormId form = FormId::W2G;
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(Traits(form).viewNumber));
    const auto& roles = GetRoles(view->Traits());
    std::vector<std::string> cells;
    for (const auto& [field, text] :
         std::initializer_list<std::pair<int, const char*>>{{roles.payerName, "ACME"},
                                                            {roles.payerTin, "12-3456780"},
                                                            {roles.payerStreet, "1 MAIN ST"},
                                                            {roles.payerCity, "SPRINGFIELD"},
                                                            {roles.payerState, "IL"},
                                                            {roles.payerZip, "62701"},
                                                            {roles.recipientName, "JO"},
                                                            {roles.recipientTin, "234-56-7890"},
                                                            {roles.recipientStreet, "2 ELM ST"},
                                                            {roles.recipientCity, "PEORIA"},
                                                            {roles.recipientState, "IL"},
                                                            {roles.recipientZip, "61602"},
                                                            {w2g::kBox1, "1200.00"},
                                                            {w2g::kBox2Month, "03/01/2025"},
                                                            {w2g::kBox3, "Z"}})
        for (const XlColumnSpec& column : GetXlFormLayout(form)->columns)
            if (column.field == field) {
                cells.resize(std::max(cells.size(), static_cast<size_t>(column.column) + 1));
                cells[static_cast<size_t>(column.column)] = text;
            }
    forms_test::ImportSheetRunner runner(
        forms_test::WriteSheet(QStringLiteral("w2g-wager.xlsx"), {cells}));
    static_cast<QPushButton*>(view->GetControl(CRecordView::kImportId))->click();
    ASSERT_EQ(view->GetRecords().size(), 1u);
    const RecordRow kept = view->GetRecords()[0];
    EXPECT_EQ(kept[static_cast<size_t>(w2g::kBox3)], "Z");

    const std::string codes = "1, 2, 3, 4, 5, 6, 7, 8 or 9";
    const std::string panel = view->GetImportResultsText().toStdString();
    const std::string importLine = "Row 2: column P (Box 3 type of wager) holds \"Z\", which is "
                                   "not one of the codes " +
                                   codes + "; stored as typed.";
    EXPECT_NE(panel.find(importLine), std::string::npos) << panel;
    EXPECT_NE(panel.find("Record 1 (row 2), Payee name = JO, " + FireFieldBox(form, w2g::kBox3) +
                         ": type of wager code \"Z\" is not one of the codes " + codes +
                         ": \"Z\". Error."),
              std::string::npos)
        << panel;
    EXPECT_EQ(panel.find("required"), std::string::npos) << panel;
    auto* button = static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId));
    EXPECT_EQ(button->text(), QStringLiteral("1  Potential Errors"));
    view->WritePotentialErrorsReport(QString());
    EXPECT_EQ(button->text(), QStringLiteral("1  Potential Errors"));

    // The review of the file names the code as typed, once.
    const Checked c = CheckAndReview(form, kept, "w2g-wager");
    ASSERT_EQ(c.review.size(), 1u) << testing::PrintToString(c.review);
    EXPECT_NE(c.review[0].find("type of wager code \"Z\" is not one of the codes " + codes),
              std::string::npos)
        << c.review[0];
    EXPECT_EQ(c.reviewErrors, 1);
}

// A box the form's revision leaves reserved has no place in the popup, but a workbook's old
// column still fills it: the popup then shows it, so that the value the check reports can be
// cleared there.
TEST(PotentialErrorsTest, AReservedBoxAWorkbookFilledIsClearedInThePopup) {
    int forms = 0;
    for (const FormDefinition* def : AllFormDefinitions()) {
        if (!def->view || def->view->formCheck.kind != FormCheck::ReservedBox)
            continue;
        ++forms;
        const int reserved = def->view->formCheck.field;
        SCOPED_TRACE(def->info.longName);
        DocumentFixture fixture;
        auto* view = static_cast<CRecordView*>(fixture.AddView(def->view->viewNumber));
        auto click = [view](int id) { static_cast<QPushButton*>(view->GetControl(id))->click(); };
        const auto& roles = GetRoles(view->Traits());
        std::vector<std::string> cells;
        const auto put = [&cells, def](int field, const char* text) {
            for (const XlColumnSpec& column : GetXlFormLayout(def->info.id)->columns)
                if (column.field == field) {
                    cells.resize(std::max(cells.size(), static_cast<size_t>(column.column) + 1));
                    cells[static_cast<size_t>(column.column)] = text;
                }
        };
        put(roles.payerName, "ACME");
        put(roles.payerTin, "12-3456780");
        put(roles.recipientName, "JO");
        put(roles.recipientTin, "234-56-7890");
        put(reserved, "99.99");
        {
            forms_test::ImportSheetRunner runner(
                forms_test::WriteSheet(QStringLiteral("reserved.xlsx"), {cells}));
            click(CRecordView::kImportId);
        }
        ASSERT_EQ(view->GetRecords().size(), 1u);
        EXPECT_EQ(view->GetRecords()[0][static_cast<size_t>(reserved)], "99.99");
        EXPECT_TRUE(view->GetImportResultsText().contains(QStringLiteral("It holds 99.99. Error.")))
            << view->GetImportResultsText().toStdString();

        bool shown = false;
        forms::ScopedDialogRunner popups([&](QDialog& dialog) {
            auto* popup = dynamic_cast<CRecordPopup*>(&dialog);
            if (!popup)
                return static_cast<int>(QDialog::Rejected);
            popup->show();
            auto* box = qobject_cast<QLineEdit*>(popup->FieldWidget(reserved));
            shown = box && box->isVisible() && box->isEnabled() &&
                    box->text() == QStringLiteral("99.99");
            if (box)
                box->clear();
            popup->OkButton()->click();
            return popup->result();
        });
        SetSelectionMark(view->GetRecordList(), 0);
        click(CRecordView::kEditRecordId);
        EXPECT_TRUE(shown);
        EXPECT_EQ(view->GetRecords()[0][static_cast<size_t>(reserved)], "");
        EXPECT_FALSE(view->GetImportResultsText().contains(QStringLiteral("is reserved")))
            << view->GetImportResultsText().toStdString();

        // Cleared, the box is reserved again: the popup no longer offers it.
        RecordTable table = view->GetRecords();
        auto popup = CreateRecordPopup(def->info.id, nullptr, 0, &table);
        popup->show();
        EXPECT_FALSE(popup->FieldWidget(reserved)->isVisible());
    }
    EXPECT_GT(forms, 0);
}

// The findings kept between changes are those a check of the whole table gives, after each
// kind of change, including a change of the saved four-decimals choice of the import.
TEST(PotentialErrorsTest, KeptFindingsFollowEveryKindOfChange) {
    for (const FormId form : {FormId::F1099NEC, FormId::F3921}) {
        SCOPED_TRACE(GetFormName(form));
        const RecordViewTraits& traits = Traits(form);
        const auto& roles = GetRoles(traits);
        RecordTable table;
        for (int i = 0; i < 6; ++i) {
            RecordRow row = GoodRecord(form);
            row[static_cast<size_t>(roles.recipientName)] = "R" + std::to_string(i + 1);
            if (i % 2 == 1)
                row[static_cast<size_t>(roles.recipientTin)] = "12345";
            if (!traits.amountChecks.empty())
                row[static_cast<size_t>(traits.amountChecks.front().field)] =
                    i == 4 ? "1.2345" : "1.00";
            table.push_back(row);
        }
        RecordCheckResults kept;
        auto expectWhole = [&](const char* after) {
            SCOPED_TRACE(after);
            const TableRecords records(table, GetFieldCount(traits));
            const PotentialErrors whole = CheckPotentialErrors(traits, records);
            const PotentialErrors errors = kept.Errors();
            EXPECT_EQ(errors.text, whole.text);
            EXPECT_EQ(errors.count, whole.count);
            EXPECT_EQ(kept.Count(), whole.count);
        };
        const TableRecords records(table, GetFieldCount(traits));
        kept.CheckAll(traits, records);
        expectWhole("all");
        table[2][static_cast<size_t>(roles.recipientTin)] = "";
        kept.CheckRow(traits, records, 2);
        expectWhole("edit");
        table.erase(table.begin() + 3);
        table.erase(table.begin());
        kept.EraseRows(traits, records, {0, 3});
        expectWhole("delete");
        table.push_back(table.front());
        table.back()[static_cast<size_t>(roles.payerTin)] = "1";
        kept.CheckAppended(traits, records);
        expectWhole("append");
        XlImportOptions fourDecimals;
        fourDecimals.box3Decimals = fourDecimals.box4Decimals = 4;
        SaveImportOptions(form, fourDecimals);
        kept.CheckAppended(traits, records);
        expectWhole("decimals choice");
        SaveImportOptions(form, XlImportOptions());
        table.pop_back();
        kept.CheckAppended(traits, records);
        expectWhole("shorter");
        table.clear();
        kept.Clear();
        expectWhole("clear");
    }
}

// Texts of many lines compared where they first differ, rather than printed whole.
void ExpectSameText(const std::string& actual, const std::string& expected) {
    const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const size_t at = static_cast<size_t>(differ.first - actual.begin());
    EXPECT_TRUE(actual == expected)
        << "they differ at " << at << " of " << actual.size() << " and " << expected.size()
        << " bytes:\n  " << actual.substr(at > 80 ? at - 80 : 0, 200) << "\nagainst\n  "
        << expected.substr(at > 80 ? at - 80 : 0, 200);
}

// A table large enough to be checked in several chunks side by side gives the lines, counts
// and summary of one pass over its records, with faults inside chunks and on both sides of
// chunk edges; an edit, appends and erasures after such a check still agree with one pass.
TEST(PotentialErrorsTest, ChecksInChunksGiveTheLinesOfOnePass) {
    struct ChunkGuard {
        explicit ChunkGuard(int rows) { SetCheckChunkRowsForTesting(rows); }
        ~ChunkGuard() { SetCheckChunkRowsForTesting(0); }
    };
    // The chunk size of the program over a table of three chunks and a little, and a small
    // chunk size that splits a small table many times.
    const struct {
        int chunkRows;
        int rows;
    } kSizes[] = {{0, 3 * CheckChunkRows() + 5}, {16, 150}};
    for (const auto& size : kSizes) {
        const ChunkGuard guard(size.chunkRows);
        const int chunk = CheckChunkRows();
        for (const FormId form : {FormId::F1099NEC, FormId::F1099K, FormId::F1097BTC}) {
            SCOPED_TRACE(std::string(GetFormName(form)) + ", chunks of " + std::to_string(chunk));
            const RecordViewTraits& traits = Traits(form);
            const auto& roles = GetRoles(traits);
            auto cell = [](RecordRow& row, int field) -> std::string& {
                return row[static_cast<size_t>(field)];
            };
            // A fault in the last and first record of every chunk, one in its middle, and new
            // payers on chunk edges as well as inside chunks.
            auto faulty = [&](int i) {
                const int at = i % chunk;
                return at == 0 || at == chunk - 1 || at == chunk / 2 || i == size.rows - 1;
            };
            auto record = [&](int i) {
                RecordRow row = GoodRecord(form, i < chunk ? "12-3456780" : "12-3456781");
                cell(row, roles.recipientName) = "R" + std::to_string(i + 1);
                if (i % chunk == chunk - 3)
                    cell(row, roles.payerTin) = "98-7654321";
                if (faulty(i)) {
                    cell(row, roles.recipientTin) = "12345";
                    cell(row, roles.recipientState) = i % 2 ? "" : "75"; // none, or foreign
                    if (!traits.amountChecks.empty())
                        cell(row, traits.amountChecks.front().field) = "12O.00";
                }
                return row;
            };
            RecordTable table;
            for (int i = 0; i < size.rows; ++i)
                table.push_back(record(i));
            const TableRecords records(table, GetFieldCount(traits));

            RecordCheckResults kept;
            auto expectOnePass = [&](const char* after) {
                SCOPED_TRACE(after);
                const PotentialErrors whole = CheckPotentialErrors(traits, records);
                ASSERT_GT(whole.count, 0);
                ExpectSameText(kept.Text(), whole.text);
                EXPECT_EQ(kept.Count(), whole.count);
                EXPECT_EQ(kept.Errors().count, whole.count);
            };
            kept.CheckAll(traits, records);
            expectOnePass("all");

            // The summary of chunks side by side against that of one chunk.
            const RecordSummary chunked = BuildRecordSummary(traits, records);
            SetCheckChunkRowsForTesting(size.rows + 1);
            const RecordSummary onePass = BuildRecordSummary(traits, records);
            SetCheckChunkRowsForTesting(size.chunkRows);
            ExpectSameText(chunked.payerSummary, onePass.payerSummary);
            ExpectSameText(chunked.recipientSummary, onePass.recipientSummary);
            EXPECT_EQ(chunked.payerCount, onePass.payerCount);
            EXPECT_EQ(chunked.recordCount, size.rows);
            EXPECT_EQ(chunked.payerRunRows, onePass.payerRunRows);
            EXPECT_EQ(chunked.payerRunNames, onePass.payerRunNames);
            EXPECT_EQ(chunked.payerRunTins, onePass.payerRunTins);
            EXPECT_GT(chunked.payerCount, 3);

            // An edit on each side of the first chunk edge.
            cell(table[static_cast<size_t>(chunk)], roles.recipientTin) = "";
            kept.CheckRow(traits, records, chunk);
            cell(table[static_cast<size_t>(chunk - 1)], roles.recipientTin) = "234-56-7890";
            kept.CheckRow(traits, records, chunk - 1);
            expectOnePass("edits");

            // Appends of more than a chunk, checked side by side from where the table ended.
            for (int i = 0; i < chunk + 7; ++i)
                table.push_back(record(size.rows + i));
            kept.CheckAppended(traits, records);
            expectOnePass("append");

            // Erasures on a chunk edge and inside later chunks renumber the lines after them.
            table.erase(table.begin() + 2 * chunk + 1);
            table.erase(table.begin() + chunk - 1, table.begin() + chunk + 1);
            kept.EraseRows(traits, records, {chunk - 1, chunk, 2 * chunk + 1});
            expectOnePass("erase");
        }
    }
}

// The lines across the records, kept from what the checks of each record read, are those read
// from the records themselves after every kind of change: a record made another payer's under one
// TIN, void or a correction, erasures before and after such records, and appends, the records
// checked in chunks side by side.
TEST(PotentialErrorsTest, TheLinesAcrossTheRecordsFollowEveryKindOfChange) {
    struct ChunkGuard {
        ChunkGuard() { SetCheckChunkRowsForTesting(3); }
        ~ChunkGuard() { SetCheckChunkRowsForTesting(0); }
    } guard;
    const FormId form = FormId::F1099NEC;
    const RecordViewTraits& traits = Traits(form);
    const layout::RecordRoles& r = GetRoles(traits);
    const auto record = [&](int i, const char* payer) {
        RecordRow row = GoodRecord(form, i < 7 ? "12-3456780" : "98-7654321");
        row[static_cast<size_t>(r.payerName)] = payer;
        row[static_cast<size_t>(r.recipientName)] = "R" + std::to_string(i + 1);
        return row;
    };
    RecordTable table;
    for (int i = 0; i < 10; ++i)
        table.push_back(record(i, i == 4 || i == 5 ? "BETA" : "ACME"));
    const TableRecords records(table, GetFieldCount(traits));
    RecordCheckResults kept;
    int lines = 0;
    const auto expectAsRead = [&](const char* after) {
        SCOPED_TRACE(after);
        const PotentialErrors read = CheckAcrossRecords(traits, records);
        EXPECT_EQ(kept.AcrossText(), read.text);
        EXPECT_EQ(kept.Count(), CheckPotentialErrors(traits, records).count);
        lines += read.count;
    };
    const auto set = [&](int row, int field, const char* text) {
        table[static_cast<size_t>(row)][static_cast<size_t>(field)] = text;
        kept.CheckRow(traits, records, row);
    };
    kept.CheckAll(traits, records);
    expectAsRead("all");
    set(8, r.payerName, "BETA"); // another payer than its run's first record, inside a chunk
    expectAsRead("another payer");
    set(6, r.payerName, "BETA"); // the first of a chunk, after a record of its payer
    expectAsRead("the record before it that payer's");
    set(8, r.payerName, "ACME");
    expectAsRead("back to the run's payer");
    set(2, r.voidMark, "1"); // the last of a chunk, left out of the file
    set(7, r.payerTin, "12-3456780");
    expectAsRead("void, and the TIN of the run before");
    set(1, r.corrected, "G");
    expectAsRead("a correction");
    // The second of the two records of another payer now follows a record of the run's payer.
    table.erase(table.begin() + 4);
    table.erase(table.begin());
    kept.EraseRows(traits, records, {0, 4});
    expectAsRead("erasures");
    table.push_back(record(10, "GAMMA"));
    table.push_back(record(11, "ACME"));
    table.push_back(record(12, "GAMMA"));
    kept.CheckAppended(traits, records);
    expectAsRead("appends");
    set(1, r.voidMark, "0");
    expectAsRead("no longer void");
    EXPECT_GT(lines, 6);
}

// The checks put a payer's A record together once for a run of records alike in the fields it is
// written from: on every form of the registry, a record that differs from another in any other
// field, whatever it holds there, has the A record of that one and what the writer says of it.
TEST(PotentialErrorsTest, ARecordIsWrittenFromThePayerFieldsAlone) {
    const ScopedDateClock clock(kFilingSeason2025);
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        const FireFormDescriptor& fire = *definition->fire;
        const std::vector<int> payer = FireRecordWriter(fire).PayerFields();
        const TableRecords::Table complete{CompleteRecord(form)};
        const int fields = static_cast<int>(complete.front().size());
        const auto saidOfA = [](const FireRecordPair& pair) {
            std::vector<std::string> said;
            for (const FireIssue& issue : pair.issues)
                if (issue.recordType == 'A')
                    said.push_back(issue.problem);
            return said;
        };
        const FireRecordPair first = WriteFireRecordPair(fire, TableRecords(complete, fields), 0);
        ASSERT_FALSE(first.a.empty());
        for (int field = 0; field < fields; ++field) {
            if (std::find(payer.begin(), payer.end(), field) != payer.end())
                continue;
            for (const char* value : {"", "1", "X|Y 1/5/2025 -5.00", "99999999999999"}) {
                TableRecords::Table other = complete;
                other.front()[static_cast<size_t>(field)] = value;
                const FireRecordPair pair = WriteFireRecordPair(fire, TableRecords(other, fields), 0);
                EXPECT_EQ(pair.a, first.a) << "field " << field << ": \"" << value << "\"";
                EXPECT_EQ(saidOfA(pair), saidOfA(first));
            }
        }
    }
}

// Records of the form as filers key and import them: the complete record, every error the review
// knows planted in it, the rows of the form's help samples, and the faults of cells the other
// checks name (TINs, addresses and amounts as spreadsheets hold them), names and streets the file
// cuts, folds or takes on two lines, a foreign payee, a correction, a new record's starting
// texts and boxes of one choice checked together.
TableRecords::Table RecordsOfEveryKind(FormId form) {
    const RecordViewTraits& traits = Traits(form);
    const layout::RecordRoles& r = GetRoles(traits);
    const FireFormDescriptor& fire = *FindFireForm(form);
    TableRecords::Table table{CompleteRecord(form), GoodRecord(form)};
    for (const Planted& plant : PlantedErrors(form)) {
        RecordRow row = CompleteRecord(form);
        for (const int field : plant.fields)
            row[static_cast<size_t>(field)] = plant.value;
        table.push_back(row);
    }
    for (const std::vector<helppages::SampleCell>& cells : helppages::BuildSampleSheet(form).rows) {
        RecordRow row = MakeDefaultRecord(traits);
        for (const helppages::SampleCell& cell : cells)
            for (const auto& [field, text] : cell.stored)
                row[static_cast<size_t>(field)] = text;
        table.push_back(row);
    }
    const int amount = fire.amounts.front().field;
    const char* starting = GetFormDefinition(form).newRecord.recipientName;
    const std::pair<int, std::string> faults[] = {
        {r.recipientTin, "12345"},
        {r.recipientTin, ""},
        {r.recipientTin, "1234567890123456"},
        {r.payerTin, "12-34567X9"},
        {r.recipientStreet, ""},
        {r.recipientCity, ""},
        {r.recipientState, ""},
        {r.recipientState, std::to_string(GetStateIndex("FOREIGN"))},
        {r.recipientState, std::to_string(GetStateIndex("ON"))},
        {r.recipientZip, ""},
        {r.recipientZip, "1234"},
        {r.recipientZip, "62704-12"},
        {r.payerStreet, ""},
        {r.payerZip, "6270"},
        {r.recipientName, std::string(94, 'N')},
        {r.recipientName, "ANN LEE|DBA LEE TILE"},
        {r.recipientName, "Jos\xE9 N\xFA\xF1ez"},
        {r.recipientName, "|ANN LEE"},
        {r.recipientName, "ANN LEE|DBA LEE|TILE"},
        {r.recipientName, "ANN LEE\r\n" + std::string(41, 'D')},
        {r.recipientName, " | "},
        {r.recipientName, std::string(starting ? starting : "") + "|"},
        {r.recipientName, "\r\n" + std::string(starting ? starting : "")},
        {r.payerName, "ACME|DEPT 4"},
        {r.recipientStreet, std::string(45, 'S')},
        {r.recipientStreet, "12 ELM ST|APT 2"},
        {r.recipientStreet, "12 ELM ST\r\nAPT 2"},
        {r.recipientStreet, std::string(30, 'S') + "|" + std::string(10, 'T')},
        {r.recipientStreet, std::string(30, 'S') + "\r\n" + std::string(9, 'T')},
        {r.recipientStreet, " | "},
        {r.payerStreet, "100 MAIN ST|SUITE 4"},
        {r.recipientCity, "SAINT-JEAN-SUR-RICHELIEU"},
        {r.corrected, "G"},
        {r.corrected, "2"},
        {amount, "12O.00"},
        {amount, "-5.00"},
        {amount, "0"},
        {amount, "33.33"},
        {amount, "1,234.567"},
        {amount, "99999999999999"},
        {amount, "1/5/2023"},
        {amount, "50%"},
        {amount, "TRUE"},
        {amount, ""},
    };
    for (const auto& [field, value] : faults)
        if (field >= 0) {
            RecordRow row = CompleteRecord(form);
            row[static_cast<size_t>(field)] = value;
            table.push_back(row);
        }
    // Every box of a choice checked.
    for (const layout::ExclusiveChecks& group : layout::GetFormLayout(form)->exclusiveChecks) {
        RecordRow row = CompleteRecord(form);
        for (const int field : group.fields)
            if (field >= 0)
                row[static_cast<size_t>(field)] = "1";
        table.push_back(row);
    }
    // Two faults of one record, one the other checks name and one they do not.
    RecordRow both = CompleteRecord(form);
    both[static_cast<size_t>(r.recipientState)] = "";
    both[static_cast<size_t>(r.recipientZip)] = "1234";
    table.push_back(both);
    return table;
}

void ExpectTheChecksSayWhatTheyWouldIfEveryRecordWereReviewed() {
    struct Guard {
        ~Guard() {
            SetReviewEveryRecordForTesting(false);
            SetCheckChunkRowsForTesting(0);
        }
    } guard;
    int gated = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        const RecordViewTraits& traits = Traits(form);
        const TableRecords::Table table = RecordsOfEveryKind(form);
        const TableRecords records(table, static_cast<int>(table.front().size()));

        SetReviewEveryRecordForTesting(true);
        const PotentialErrors every = CheckPotentialErrors(traits, records);
        SetReviewEveryRecordForTesting(false);
        const PotentialErrors some = CheckPotentialErrors(traits, records);
        ExpectSameText(some.text, every.text);
        EXPECT_EQ(some.count, every.count);
        SetCheckChunkRowsForTesting(4);
        RecordCheckResults chunked;
        chunked.CheckAll(traits, records);
        SetCheckChunkRowsForTesting(0);
        ExpectSameText(chunked.Errors().text, every.text);

        FireRecordReview review(*definition->fire);
        for (int row = 0; row < records.RowCount(); ++row) {
            if (!review.BCannotFail(records, row))
                continue;
            ++gated;
            for (const FireFieldCheck::Finding& error :
                 FireFieldCheck::RecordErrors(*definition->fire, records, row))
                EXPECT_NE(error.type, 'B') << "record " << row + 1 << ": " << error.problem
                                           << ": \"" << error.value << "\"";
        }
    }
    EXPECT_GT(gated, 0);
}

// The checks put together the records the writer would file for a record, and review them, only
// where its cells could make an error the other checks do not say: on every form of the registry,
// records of every kind give the lines they give when every record's are reviewed, in one pass
// and in chunks side by side. And a record the gate passes has no error of the review in its B
// record, whatever the other checks say. So in a filing season and in a January, whose payment
// year lacks an amount of the next (1099-NEC's box 3, which the file then does not file).
TEST(PotentialErrorsTest, TheChecksSayWhatTheyWouldIfEveryRecordWereReviewed) {
    for (const QDateTime& now : {kFilingSeason2025, kJanuary2025}) {
        SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
        const ScopedDateClock clock(now);
        ExpectTheChecksSayWhatTheyWouldIfEveryRecordWereReviewed();
    }
}

// The panel shows the report as its file reads back, line ends made whole, and still shows the
// findings when the file cannot be written.
TEST(PotentialErrorsTest, ThePanelShowsTheReportAsItsFileReadsBack) {
    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    const RecordViewTraits& traits = view->Traits();
    const auto& roles = GetRoles(traits);
    RecordRow row = GoodRecord(FormId::F1099NEC);
    row[static_cast<size_t>(roles.recipientName)] = "JO\nSMITH\r";
    row[static_cast<size_t>(roles.recipientTin)] = "12345";
    view->AppendRecords({row});
    const QString text = view->WritePotentialErrorsReport(QString());
    const QByteArray file = testing_support::ReadAll(PotentialErrorsPath(traits));
    EXPECT_EQ(file.toStdString(), CheckPotentialErrors(traits, view->GetRecords()).text);
    EXPECT_EQ(text.toStdString(), platform::JoinLinesCrLf(platform::TextModeLines(file)).toStdString());
    // A name of two lines is shown on one, " / " between them.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Record = 1, Payee name = JO / SMITH  Incorrect")))
        << text.toStdString();

    // A folder in the report's place: the panel still lists the bad TIN.
    QFile::remove(PotentialErrorsPath(traits));
    ASSERT_TRUE(QDir().mkpath(PotentialErrorsPath(traits)));
    view->RefreshSummaries();
    const QString panel =
        view->GetImportResultsText();
    EXPECT_TRUE(panel.contains(QStringLiteral("Incorrect number of digits"))) << panel.toStdString();
    EXPECT_EQ(static_cast<QPushButton*>(view->GetControl(CRecordView::kPotentialErrorsId))->text(),
              PotentialErrorsCaption(1));
    QDir(PotentialErrorsPath(traits)).removeRecursively();
}

// States: none (-1), FOREIGN (75), the list's separator (74), Ontario (66) and an empty cell. A
// Canadian province is a foreign address, as the electronic file has it, not an invalid state.
TEST(RecordSummaryTest, PayerRunsRecipientTinsAndStatesInTheFormsWords) {
    RecordTable table;
    const std::vector<std::string> payerTins = {"", "A", "A", "B", "A"};
    const std::vector<std::string> recipientTins = {"123-45-6789", "1234-5678", "N/A",
                                                    " 123456789 ", ""};
    const std::vector<std::string> states = {"-1", "75", "74", "66", ""};
    for (size_t i = 0; i < payerTins.size(); ++i) {
        RecordRow row = GoodRecord(FormId::F1098, payerTins[i]);
        row[2] = "L" + std::to_string(i + 1);
        row[10] = "B" + std::to_string(i + 1);
        row[9] = recipientTins[i];
        row[24] = states[i];
        table.push_back(row);
    }
    const RecordSummary summary = BuildRecordSummary(Traits(FormId::F1098), table);
    EXPECT_EQ(summary.recordCount, 5);
    EXPECT_EQ(summary.payerCount, 3);
    EXPECT_EQ(summary.payerSummary, "Record = 2, Lender Name = L2, Lender EIN = A\n"
                                    "Record = 4, Lender Name = L4, Lender EIN = B\n"
                                    "Record = 5, Lender Name = L5, Lender EIN = A\n");
    EXPECT_EQ(summary.payerRunRows, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(summary.payerRunTins, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(summary.recipientSummary,
              "Record = 2, Borrower Name = B2, Borrower TIN = 1234-5678 (Borrower TIN is invalid)\n"
              "Record = 3, Borrower Name = B3 (Borrower TIN is empty)\n"
              "Record = 5, Borrower Name = B5 (Borrower TIN is empty)\n"
              "   There are 3 borrower TINs that are invalid.\r\n\r\n"
              "Record = 1, Borrower Name = B1, State Code =    (Invalid State Code)\n"
              "Record = 3, Borrower Name = B3, State Code = -- (Invalid State Code)\n"
              "Record = 5, Borrower Name = B5, State Code =    (Invalid State Code)\n"
              "   There are 3 borrower state codes that are invalid.\r\n\r\n"
              "Record = 2, Borrower Name = B2, Foreign Address = FOREIGN\n"
              "Record = 4, Borrower Name = B4, Foreign Address = ON\n"
              "   There are 2 borrower state codes which are foreign.");
}

TEST(RecordSummaryTest, EmptyTableAndTheCountsTheViewShows) {
    const RecordSummary empty = BuildRecordSummary(Traits(FormId::F1097BTC), RecordTable{});
    EXPECT_EQ(empty.payerCount, 0);
    EXPECT_EQ(empty.payerSummary, "");
    EXPECT_EQ(empty.recipientSummary, "   No recipient TIN's are invalid.\r\n\r\n"
                                      "   All recipient state codes are valid.\r\n\r\n"
                                      "   No recipient state codes are foreign.");

    DocumentFixture fixture;
    auto* view = static_cast<CRecordView*>(fixture.AddView(29));
    view->AppendRecords({GoodRecord(FormId::F1099NEC, "A"), GoodRecord(FormId::F1099NEC, "B"),
                         GoodRecord(FormId::F1099NEC, "A")});
    view->UpdateRecordSummary();
    EXPECT_EQ(static_cast<QLineEdit*>(view->GetControl(5591))->text(), QStringLiteral("3"));
    EXPECT_EQ(static_cast<QLineEdit*>(view->GetControl(5592))->text(), QStringLiteral("3"));
    EXPECT_EQ(view->GetRecipientSummary(), "   No recipient TIN's are invalid.\r\n\r\n"
                                           "   All recipient state codes are valid.\r\n\r\n"
                                           "   No recipient state codes are foreign.");
}

} // namespace

namespace {

// What the view's checks and the review say of a TIN, each in its words, as typed in UTF-8:
// {Who} and {who} name the party ("Payee", "payee"), {blank} what a blank TIN is of it (the
// review refuses a file without the payer's TIN and warns of a payee's).
struct TinFinding {
    std::string checks; // the line's end after the party's name
    std::string review; // the review's finding after its place
};

// What the file holds of a TIN longer than its nine positions, and all it was.
TinFinding Cut(const std::string& kept, const std::string& whole) {
    const std::string words = "TIN is longer than the 9 characters the electronic file takes "
                              "there; the file holds \"" +
                              kept + "\", cut after 9 characters: \"" + whole + "\"";
    return {"  {Who} " + words + ". Error.", "{who} " + words + ". ** Error **"};
}

TinFinding NoAscii(const std::string& filed) {
    const std::string words = "TIN has characters with no ASCII form; the file holds blanks in "
                              "their place: \"" +
                              filed + "\"";
    return {"  {Who} " + words + ". Warning.", "{who} " + words + ". ** Warning **"};
}

TinFinding Length(int digits, const std::string& field) {
    return {"  Incorrect number of digits for taxpayer identification number. Length is " +
                std::to_string(digits) + ". Error.",
            "the {who} TIN is not nine digits: \"" + field + "\". ** Error **"};
}

TinFinding Letter(const std::string& field) {
    return {"  Taxpayer identification number contains an alpha character or space. Error.",
            "the {who} TIN holds a letter or a blank: \"" + field + "\". ** Error **"};
}

TinFinding NotDigits(const std::string& field) {
    const std::string words = "TIN may hold digits only: \"" + field + "\"";
    return {"  The {who} " + words + ". Error.", "the {who} " + words + ". ** Error **"};
}

TinFinding Blank() {
    return {"  Incorrect number of digits for taxpayer identification number. Length is 0. "
            "{blank}.",
            "the {who} TIN is blank: \"\". ** {blank} **"};
}

// A TIN typed with a character besides its digits, and all the view's checks and the review say
// of it, read as the writer files it: hyphens and blanks removed, folded to ASCII (a character
// with no ASCII form, such as the euro sign, a blank), and cut to nine.
struct OtherTin {
    const char* typed;
    bool refusedAtOk;
    const char* imported; // as the import stores it, where not as typed
    std::vector<TinFinding> said;
    const char* quotedAtOk = nullptr; // as the popup's refusal quotes it, where not as typed
};

const std::vector<OtherTin>& OtherTins() {
    static const std::vector<OtherTin> kTins = {
        {"12/345678", true, nullptr, {NotDigits("12/345678")}},
        {"84.123456", true, nullptr, {NotDigits("84.123456")}},
        {"1234567\u20AC9", true, nullptr, {NoAscii("1234567\u20AC9"), Letter("1234567 9")}},
        // Filed blank, as a TIN left empty.
        {"\u20AC", true, nullptr, {NoAscii("\u20AC"), Blank()}},
        {"", false, nullptr, {Blank()}},
        // After the digits: a letter or a sign is a tenth character; a blank is dropped.
        {"412-34-5678\u00E9", true, nullptr, {Cut("412345678", "412345678e")}},
        {"412-34-5678\u00BD", true, nullptr, {Cut("412345678", "4123456781")}},
        {"412-34-5678\u20AC", true, nullptr, {NoAscii("412345678\u20AC")}},
        {"412-34-5678 ", false, "412-34-5678", {}},
        {"412-34-5678\u00A0", false, "412-34-5678", {}},
        {"412-34-5678\t", false, "412-34-5678", {}},
        {"412-34-5678/", true, nullptr, {Cut("412345678", "412345678/")}},
        {"412-34-5678.", true, nullptr, {Cut("412345678", "412345678.")}},
        {"84-1234567\u00E9", true, nullptr, {Cut("841234567", "841234567e")}},
        // Before them: the digits move on and the last is cut.
        {"\u00E9412-34-5678", true, nullptr, {Cut("e41234567", "e412345678"), Letter("e41234567")}},
        {"\u00BD412-34-5678", true, nullptr, {Cut("141234567", "1412345678")}},
        {"\u20AC412-34-5678",
         true,
         nullptr,
         {NoAscii("\u20AC412345678"), Cut(" 41234567", " 412345678"), Length(8, " 41234567")}},
        {" 412-34-5678", false, "412-34-5678", {}},
        {"\u00A0412-34-5678", false, "412-34-5678", {}},
        {"\t412-34-5678", false, "412-34-5678", {}},
        {"/412-34-5678", true, nullptr, {Cut("/41234567", "/412345678"), NotDigits("/41234567")}},
        {".412-34-5678", true, nullptr, {Cut(".41234567", ".412345678"), NotDigits(".41234567")}},
        // Inside them.
        {"41234\u00E95678", true, nullptr, {Cut("41234e567", "41234e5678"), Letter("41234e567")}},
        {"41234\u00BD5678", true, nullptr, {Cut("412341567", "4123415678")}},
        {"41234\u20AC5678",
         true,
         nullptr,
         {NoAscii("41234\u20AC5678"), Cut("41234 567", "41234 5678"), Letter("41234 567")}},
        {"41234 5678", true, "41234-5678", {}},
        {"41234\u00A05678", true, nullptr, {}},
        // The popup reads a tab between the digits as a blank.
        {"41234\t5678", true, nullptr, {}, "41234 5678"},
        {"41234/5678", true, nullptr, {Cut("41234/567", "41234/5678"), NotDigits("41234/567")}},
        {"41234.5678", true, nullptr, {Cut("41234.567", "41234.5678"), NotDigits("41234.567")}},
    };
    return kTins;
}

std::string Win1252(const char* utf8) {
    return platform::ToWin1252(QString::fromUtf8(utf8));
}

// The finding's words for the party, in the records' single-byte text.
std::string SaidOf(const std::string& words, bool payer) {
    std::string text = words;
    const std::pair<const char*, const char*> names[] = {{"{Who}", payer ? "Payer" : "Payee"},
                                                         {"{who}", payer ? "payer" : "payee"},
                                                         {"{blank}", payer ? "Error" : "Warning"}};
    for (const auto& [from, to] : names)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, std::strlen(from), to);
    return Win1252(text.c_str());
}

// The lines of the checks each record of `count` has, by the record's lead.
std::vector<std::vector<std::string>> LinesByRecord(const std::vector<std::string>& all,
                                                    size_t count,
                                                    const std::vector<int>& sheetRows = {}) {
    std::vector<std::vector<std::string>> lines(count);
    for (const std::string& line : all)
        for (size_t r = 0; r < count; ++r) {
            const std::string lead = sheetRows.empty()
                                         ? "Record = " + std::to_string(r + 1) + ", "
                                         : "Record " + std::to_string(r + 1) + " (row " +
                                               std::to_string(sheetRows[r]) + "), ";
            if (line.starts_with(lead))
                lines[r].push_back(line);
        }
    return lines;
}

// The review's findings at the TIN positions 12-20 of the A and B records filed for each row
// of `count`, found by the sequence numbers of the file at `path`: a B record is its row's, an A
// record that of the first of its payees.
std::vector<std::vector<std::string>> TinFindingsByRow(const std::string& report,
                                                       const QString& path, size_t count) {
    std::map<int, size_t> rowOf;
    std::vector<int> payer;
    size_t row = 0;
    for (const QByteArray& line : testing_support::ReadAll(path).split('\n')) {
        if (line.size() < 507)
            continue;
        const int sequence = line.mid(499, 8).toInt();
        if (line[0] == 'A')
            payer.push_back(sequence);
        if (line[0] != 'B')
            continue;
        for (const int a : payer)
            rowOf[a] = row;
        payer.clear();
        rowOf[sequence] = row++;
    }
    std::vector<std::vector<std::string>> findings(count);
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        int sequence = 0;
        char type = 0;
        if (std::sscanf(line.c_str(), "  Record %d (%c)", &sequence, &type) != 2 ||
            line.find("), positions 12-20") == std::string::npos || !rowOf.count(sequence))
            continue;
        EXPECT_LT(rowOf[sequence], count) << line;
        if (rowOf[sequence] < count)
            findings[rowOf[sequence]].push_back(line);
    }
    return findings;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

bool AnyEndsWith(const std::vector<std::string>& lines, std::string_view end) {
    return std::any_of(lines.begin(), lines.end(),
                       [end](const std::string& line) { return line.ends_with(end); });
}

// The lines the checks say of the TIN of the party a line starts with `lead` for.
std::vector<std::string> TinLines(const std::vector<std::string>& lines, const std::string& lead) {
    std::vector<std::string> tin;
    for (const std::string& line : lines)
        if (line.starts_with(lead + "  ") &&
            (line.find(" TIN ") != std::string::npos ||
             line.find("axpayer identification number") != std::string::npos))
            tin.push_back(line);
    return tin;
}

} // namespace

// A TIN is read as the writer files it, whole, for the payer's and the payee's TIN of every form:
// a character before, inside or after its digits, a letter, a sign, a character with no ASCII
// form or a blank of any kind. The view's checks name a record exactly where the review of the
// file refuses or warns of its TIN, in the review's words where the file holds other than what
// was typed (a tenth character cut); the import keeps the TIN as typed, and the lines of its
// records say the same. The popup's Ok refuses a TIN with a character other than a digit or a
// hyphen.
TEST(PotentialErrorsTest, ATinOfOtherCharactersThanDigitsIsNamedWhereverItIsTyped) {
    const ScopedDateClock clock(kFilingSeason2025);
    platform::ScopedRecordingUi ui;
    const std::vector<OtherTin>& cases = OtherTins();
    int forms = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view || definition->view->checks == CheckSet::None)
            continue;
        const FormId form = definition->info.id;
        SCOPED_TRACE(GetFormName(form));
        ++forms;
        const layout::RecordRoles& roles = GetRoles(Traits(form));
        const auto tinField = [&roles](bool payer) {
            return static_cast<size_t>(payer ? roles.payerTin : roles.recipientTin);
        };

        // The popup's Ok, each TIN typed into its box.
        {
            RecordTable table = {CompleteRecord(form)};
            const RecordTable before = table;
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            popup->show();
            for (const bool payer : {true, false}) {
                const int field = static_cast<int>(tinField(payer));
                auto* box = qobject_cast<QLineEdit*>(popup->FieldWidget(field));
                ASSERT_NE(box, nullptr);
                const QString kept = box->text();
                for (const OtherTin& c : cases) {
                    if (!c.refusedAtOk)
                        continue;
                    SCOPED_TRACE(c.typed);
                    box->setText(QString::fromUtf8(c.typed));
                    ui->messages.clear();
                    popup->OkButton()->click();
                    EXPECT_NE(popup->result(), QDialog::Accepted);
                    ASSERT_EQ(ui->messages.size(), 1u);
                    EXPECT_EQ(ui->messages[0].text.toStdString(),
                              "\"" + std::string(c.quotedAtOk ? c.quotedAtOk : c.typed) +
                                  "\" in box \"" + layout::GetFieldControl(form, field)->caption +
                                  "\" is not a TIN: a TIN holds digits only. Type its nine "
                                  "digits, with or without hyphens, such as 12-3456789.");
                }
                box->setText(kept);
            }
            EXPECT_EQ(table, before);
        }

        // The view's checks and the review of the file, a record for each TIN of each party.
        RecordTable table;
        std::vector<std::vector<std::string>> checks, review;
        for (const bool payer : {true, false})
            for (const OtherTin& c : cases) {
                table.push_back(CompleteRecord(form));
                table.back()[tinField(payer)] = Win1252(c.typed);
                const std::string lead =
                    payer ? "Record = " + std::to_string(table.size()) + ", Payer name = ACME"
                          : "Record = " + std::to_string(table.size()) + ", Payee name = JO";
                checks.emplace_back();
                review.emplace_back();
                for (const TinFinding& said : c.said) {
                    checks.back().push_back(lead + SaidOf(said.checks, payer));
                    review.back().push_back(SaidOf(said.review, payer));
                }
            }
        const Checked checked =
            CheckAndReview(form, table, std::string(GetFormName(form)) + "-tins");
        const std::vector<std::vector<std::string>> lines =
            LinesByRecord(checked.view, table.size());
        const std::vector<std::vector<std::string>> found = TinFindingsByRow(
            checked.report, ReviewedOptions(std::string(GetFormName(form)) + "-tins").outputPath,
            table.size());
        for (size_t r = 0; r < table.size(); ++r) {
            const bool payer = r < cases.size();
            SCOPED_TRACE((payer ? "payer " : "payee ") +
                         std::string(cases[r % cases.size()].typed));
            EXPECT_EQ(lines[r], checks[r]);
            EXPECT_EQ(found[r].size(), review[r].size()) << testing::PrintToString(found[r]);
            for (const std::string& finding : review[r])
                EXPECT_TRUE(HasLine(found[r], finding)) << finding << "\n" << checked.report;
            // Named by the checks exactly where the review refuses the file.
            EXPECT_EQ(AnyEndsWith(lines[r], " Error."), AnyEndsWith(found[r], "** Error **"));
        }

        // The import of a sheet of the same TINs keeps each as typed; the lines of its records
        // name their rows.
        const XlFormLayout* layout = GetXlFormLayout(form);
        if (!layout)
            continue;
        std::vector<std::vector<std::string>> rows;
        for (const bool payer : {true, false})
            for (const OtherTin& c : cases) {
                std::vector<std::string> cells;
                const auto put = [&](int field, const std::string& text) {
                    for (const XlColumnSpec& column : layout->columns)
                        if (column.field == field) {
                            cells.resize(std::max(cells.size(), static_cast<size_t>(column.column) + 1));
                            cells[static_cast<size_t>(column.column)] = text;
                        }
                };
                put(roles.payerName, "ACME");
                put(roles.recipientName, "JO");
                put(roles.payerTin, payer ? Win1252(c.typed) : "12-3456780");
                put(roles.recipientTin, payer ? "234-56-7890" : Win1252(c.typed));
                rows.push_back(cells);
            }
        const WorkbookImportResult imported = ImportWorkbookRows(
            form,
            forms_test::WriteSheet(
                QString::fromStdString(std::string(GetFormName(form)) + "-tins.xlsx"), rows),
            0);
        ASSERT_EQ(imported.rows.size(), rows.size()) << imported.importErrors;
        const std::vector<std::vector<std::string>> named = LinesByRecord(
            CrLfLines(ChecksNamingRows(Traits(form), imported.rows, imported.sheetRows).text),
            rows.size(), imported.sheetRows);
        for (size_t r = 0; r < rows.size(); ++r) {
            const bool payer = r < cases.size();
            const OtherTin& c = cases[r % cases.size()];
            SCOPED_TRACE((payer ? "payer " : "payee ") + std::string(c.typed));
            EXPECT_EQ(imported.rows[r][tinField(payer)],
                      Win1252(c.imported ? c.imported : c.typed));
            const std::string lead = "Record " + std::to_string(r + 1) + " (row " +
                                     std::to_string(imported.sheetRows[r]) + "), " +
                                     (payer ? "Payer name = ACME" : "Payee name = JO");
            std::vector<std::string> expected;
            for (const TinFinding& said : c.said)
                expected.push_back(lead + SaidOf(said.checks, payer));
            EXPECT_EQ(TinLines(named[r], lead), expected);
        }
    }
    EXPECT_GT(forms, 20);
}

// The tax year of the run, which the popup's Ok and the import judge a year box by, for one test.
class ScopedRunTaxYear {
public:
    explicit ScopedRunTaxYear(int year) { SetRunTaxYear(year); }
    ~ScopedRunTaxYear() { SetRunTaxYear(0); }
    ScopedRunTaxYear(const ScopedRunTaxYear&) = delete;
    ScopedRunTaxYear& operator=(const ScopedRunTaxYear&) = delete;
};

// Every year box of every form, read by its one rule wherever the filer meets it, in payment
// year 2025: a year the box takes passes the popup's Ok and the import and is filed at its
// positions with no line of Check or the review; anything else ("0000", a year after the years
// it takes or before them, a sign, a fraction, two digits) is refused at Ok and kept as typed by
// the import, both saying the years the box takes, and named by Check and the review in the same
// words.
TEST(PotentialErrorsTest, AYearBoxTakesTheYearsOfItsRuleWhereverItIsTyped) {
    const ScopedDateClock clock(kFilingSeason2025);
    const ScopedRunTaxYear runYear(2025);
    platform::ScopedRecordingUi ui;
    struct Box {
        FormId form;
        int field;
        int first; // the years it takes in payment year 2025
        int last;
    };
    const Box boxes[] = {
        // The ten tax years before the payment year, as Publication 1220 gives them.
        {FormId::F1099G, layout::f1099g::kBox3, 2015, 2024},
        // Designated Roth contributions exist from 2006, and none after the payment year.
        {FormId::F1099R, layout::f1099r::kBox11, 2006, 2025},
        // A vehicle, boat or airplane of any age from 1800; a model year may be the next year.
        {FormId::F1098C, layout::f1098c::kBox2b, 1800, 2026},
    };
    std::size_t yearBoxes = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire)
            continue;
        const FormId form = definition->info.id;
        for (const FireFieldSpec& def : definition->fire->formFields) {
            if (def.kind != FireFieldKind::Year)
                continue;
            SCOPED_TRACE(std::string(GetFormName(form)) + " " + def.what);
            const Box* box = std::find_if(std::begin(boxes), std::end(boxes), [&](const Box& b) {
                return b.form == form && b.field == def.field;
            });
            ASSERT_NE(box, std::end(boxes)) << "a year box of no years in this table";
            ++yearBoxes;
            const std::string years =
                "from " + std::to_string(box->first) + " to " + std::to_string(box->last);
            const std::string caption = layout::GetFieldControl(form, def.field)->caption;
            const XlFormLayout& sheet = *GetXlFormLayout(form);
            const auto column =
                std::find_if(sheet.columns.begin(), sheet.columns.end(),
                             [&](const XlColumnSpec& c) { return c.field == def.field; });
            ASSERT_NE(column, sheet.columns.end());
            // No year, years after the payment year, the box's first and last years and those
            // beside them, and texts that are no year.
            const std::string first = std::to_string(box->first);
            const std::string last = std::to_string(box->last);
            const std::string before = std::to_string(box->first - 1);
            const std::string after = std::to_string(box->last + 1);
            const std::string typedYears[] = {"0000", "2110", "2026",   before, first, last,
                                              after,  "-1.5", "2024.0", "19",   "0",   "+5"};
            std::vector<std::vector<std::string>> sheetRows;
            std::string notes;
            for (const std::string& typed : typedYears) {
                SCOPED_TRACE(typed);
                const bool digits =
                    typed.size() == 4 && typed.find_first_not_of("0123456789") == std::string::npos;
                const int year = digits ? std::stoi(typed) : 0;
                const bool taken = year >= box->first && year <= box->last;
                const RecordRow original = CompleteRecord(form);

                // The popup's Ok.
                {
                    RecordTable table = {original};
                    auto popup = CreateRecordPopup(form, nullptr, 0, &table);
                    popup->show();
                    auto* edit = qobject_cast<QLineEdit*>(popup->FieldWidget(def.field));
                    ASSERT_NE(edit, nullptr);
                    edit->setText(QString::fromStdString(typed));
                    ui->messages.clear();
                    popup->OkButton()->click();
                    if (taken) {
                        EXPECT_EQ(popup->result(), QDialog::Accepted);
                        EXPECT_TRUE(ui->messages.empty())
                            << ui->messages.value(0).text.toStdString();
                        EXPECT_EQ(table[0][static_cast<size_t>(def.field)], typed);
                    } else {
                        EXPECT_NE(popup->result(), QDialog::Accepted);
                        EXPECT_EQ(table[0], original);
                        ASSERT_EQ(ui->messages.size(), 1u);
                        EXPECT_EQ(ui->messages[0].text.toStdString(),
                                  "\"" + typed + "\" in box \"" + caption + "\" is not a year " +
                                      years + ". Type the year with four digits, such as " + last +
                                      ".");
                    }
                }

                // Check, the review, and the file's bytes.
                RecordRow row = original;
                row[static_cast<size_t>(def.field)] = typed;
                const Checked c =
                    CheckAndReview(form, row, std::string(GetFormName(form)) + "-year-" + typed);
                if (taken) {
                    EXPECT_TRUE(c.view.empty()) << testing::PrintToString(c.view);
                    EXPECT_TRUE(c.review.empty()) << c.report;
                    const std::vector<std::string> records = CrLfLines(c.file.toStdString());
                    ASSERT_GE(records.size(), 3u);
                    EXPECT_EQ(records[2].substr(static_cast<size_t>(def.first - 1), 4), typed);
                } else {
                    const std::string said =
                        std::string(def.what) + " is not a year " + years + ": \"" + typed + "\".";
                    EXPECT_EQ(c.view, std::vector<std::string>{"Record = 1, Payee name = JO, " +
                                                               FireFieldBox(form, def.field) +
                                                               ": " + said + " Error."});
                    // The review says it at the box's positions, and where the text is longer
                    // than they are, what the file holds of it.
                    std::vector<std::string> says = {said + " ** Error **"};
                    const auto width = static_cast<size_t>(def.last - def.first + 1);
                    if (typed.size() > width)
                        says.push_back(
                            std::string(def.what) + " is longer than the " + std::to_string(width) +
                            " characters the electronic file takes there; the file "
                            "holds \"" +
                            typed.substr(0, width) + "\", cut after " + std::to_string(width) +
                            " characters: \"" + typed + "\". ** Warning **");
                    ASSERT_EQ(c.review.size(), says.size()) << c.report;
                    for (size_t i = 0; i < says.size(); ++i) {
                        EXPECT_NE(c.review[i].find("positions " + std::to_string(def.first) + "-" +
                                                   std::to_string(def.last) + ", "),
                                  std::string::npos)
                            << c.review[i];
                        EXPECT_TRUE(c.review[i].ends_with(": " + says[i])) << c.review[i];
                    }
                }

                std::vector<std::string> cells(static_cast<size_t>(column->column) + 1);
                cells.back() = typed;
                sheetRows.push_back(cells);
                if (!taken)
                    notes += "Row " + std::to_string(sheetRows.size() + 1) + ": column " +
                             XlColumnName(column->column) + " (" + column->caption + ") holds \"" +
                             typed + "\", which is not a year " + years + "; stored as typed.\r\n";
            }

            // The import keeps each as typed.
            const WorkbookImportResult imported = ImportWorkbookRows(
                form,
                forms_test::WriteSheet(
                    QString::fromStdString(std::string(GetFormName(form)) + "-years.xlsx"),
                    sheetRows),
                0);
            ASSERT_EQ(imported.rows.size(), sheetRows.size()) << imported.importErrors;
            EXPECT_EQ(imported.importNotes, notes);
            for (std::size_t r = 0; r < sheetRows.size(); ++r)
                EXPECT_EQ(imported.rows[r][static_cast<size_t>(def.field)], sheetRows[r].back());
        }
    }
    EXPECT_EQ(yearBoxes, std::size(boxes));
}

// Before any file is written, Check reads a record by the payment year the wizard starts from,
// which the popup's Ok and the import judge it by too: in a run of payment year 2024, in the
// filing season of 2025, 1099-G's refund of tax year 2024 is refused alike by the popup, Check
// and the review of a file of 2024, and 1099-R's code Y, which exists from 2025 only, is named
// by Check as the review names it.
TEST(PotentialErrorsTest, CheckReadsARecordByThePaymentYearThePopupAndTheWizardStartFrom) {
    const ScopedDateClock clock(kFilingSeason2025);
    const ScopedRunTaxYear runYear(2024);
    platform::ScopedRecordingUi ui;
    // A file of 2024 filed in 2025 is marked as of a prior year.
    const auto in2024 = [](FireOptions& options) {
        options.paymentYear = 1;
        options.priorYear = 1;
    };
    struct Case {
        FormId form;
        int field;
        const char* typed;
        const char* said; // by Check and the review; empty where the record is clean
        const char* refused; // by the popup's Ok, where it refuses the value
    };
    const Case cases[] = {
        {FormId::F1099G, layout::f1099g::kBox3, "2014", "", ""},
        {FormId::F1099G, layout::f1099g::kBox3, "2023", "", ""},
        {FormId::F1099G, layout::f1099g::kBox3, "2024",
         "tax year of refund is not a year from 2014 to 2023: \"2024\".",
         "is not a year from 2014 to 2023. Type the year with four digits, such as 2023."},
        {FormId::F1099R, layout::f1099r::kBox7, "7Y",
         "distribution code \"7Y\" exists only from payment year 2025, not in 2024: \"7Y\".", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(GetFormName(k.form)) + " " + k.typed);
        RecordRow row = CompleteRecord(k.form);
        row[static_cast<size_t>(k.field)] = k.typed;
        const Checked c = CheckAndReview(
            k.form, row, std::string(GetFormName(k.form)) + "-2024-" + k.typed, in2024);
        if (*k.said == '\0') {
            EXPECT_EQ(c.view, std::vector<std::string>());
            EXPECT_EQ(c.review, std::vector<std::string>()) << c.report;
        } else {
            EXPECT_EQ(c.view, std::vector<std::string>{"Record = 1, Payee name = JO, " +
                                                       FireFieldBox(k.form, k.field) + ": " +
                                                       k.said + " Error."});
            ASSERT_EQ(c.review.size(), 1u) << c.report;
            EXPECT_TRUE(c.review[0].ends_with(": " + std::string(k.said) + " ** Error **"))
                << c.review[0];
        }

        RecordTable table = {CompleteRecord(k.form)};
        auto popup = CreateRecordPopup(k.form, nullptr, 0, &table);
        popup->show();
        auto* edit = qobject_cast<QLineEdit*>(popup->FieldWidget(k.field));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(k.typed));
        ui->messages.clear();
        popup->OkButton()->click();
        if (*k.refused == '\0') {
            EXPECT_EQ(popup->result(), QDialog::Accepted);
            EXPECT_TRUE(ui->messages.empty()) << ui->messages.value(0).text.toStdString();
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text.toStdString(),
                      "\"" + std::string(k.typed) + "\" in box \"" +
                          layout::GetFieldControl(k.form, k.field)->caption + "\" " + k.refused);
        }
    }
}

// Box 2b's "taxable amount not determined" asks zeros of box 2a's taxable amount, but for an
// IRA, SEP or SIMPLE distribution: the view's checks and the review warn of an amount there,
// naming both boxes, and the file may still be sent.
TEST(PotentialErrorsTest, ATaxableAmountBesideTaxableAmountNotDeterminedIsWarnedOf) {
    namespace r = layout::f1099r;
    const ScopedDateClock clock(kFilingSeason2025);
    struct Case {
        const char* box2a;
        const char* notDetermined;
        const char* ira;
        bool warned;
    };
    const Case cases[] = {
        {"1500.00", "1", "0", true}, {"1,500.00", "1", "", true}, {"1500.00", "1", "1", false},
        {"0.00", "1", "0", false},   {"", "1", "0", false},       {"1500.00", "0", "0", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box2a) + " " + k.notDetermined + " " + k.ira);
        RecordRow row = CompleteRecord(FormId::F1099R);
        row[static_cast<size_t>(r::kBox1)] = "2000.00";
        row[static_cast<size_t>(r::kBox2a)] = k.box2a;
        row[static_cast<size_t>(r::kBox2bNotDetermined)] = k.notDetermined;
        row[static_cast<size_t>(r::kBox7IraSepSimple)] = k.ira;
        const Checked c = CheckAndReview(FormId::F1099R, row, "taxable-not-determined");
        EXPECT_EQ(c.reviewErrors, 0) << c.report;
        if (!k.warned) {
            EXPECT_TRUE(c.view.empty()) << testing::PrintToString(c.view);
            EXPECT_TRUE(c.review.empty()) << c.report;
            continue;
        }
        const std::string said =
            "ox 2a Taxable amount holds an amount while box 2b Taxable amount not determined is "
            "checked: the publication asks zeros there unless box 7 IRA/SEP/SIMPLE is checked: \"";
        EXPECT_EQ(c.view, std::vector<std::string>{"Record = 1, Payee name = JO  B" + said +
                                                   k.box2a + "\". Warning."});
        ASSERT_EQ(c.review.size(), 1u) << c.report;
        EXPECT_NE(c.review[0].find("positions 67-78"), std::string::npos) << c.review[0];
        EXPECT_NE(c.review[0].find(": b" + said + "000000150000\". ** Warning **"),
                  std::string::npos)
            << c.review[0];
    }
}

// Blanks before a text, typed or as a cell holds them (a tab, a no-break space), and enough of
// them to push the text past its room, in every text field of every form's file and in the
// transmitter's: the file holds the text as the import reads it, left-justified (right-justified
// where the publication asks so), with no word from the writer, the review or the view's checks.
TEST(PotentialErrorsTest, BlanksBeforeATextAreDroppedInEveryTextFieldOfTheFile) {
    const ScopedDateClock clock(kFilingSeason2025);
    const struct {
        std::string before;
        std::string text; // as much of it as the field holds
    } cases[] = {
        {" ", "WWW.EXAMPLE.COM"},
        {std::string(41, ' '), "4 ELM RD"},
        {"\t", "WWW.EXAMPLE.COM"},
        {"\xA0", "4 ELM RD"},
    };
    // The transmitter's address, city, contact name and e-mail address, each with a case.
    const int transmitterTexts[][2] = {{190, 40}, {230, 40}, {304, 40}, {359, 50}};
    auto transmitter = [&cases](FireOptions& options) {
        FireTransmitter& t = options.transmitter;
        t.address = cases[0].before + cases[0].text;
        t.city = cases[1].before + cases[1].text;
        t.contactName = cases[2].before + cases[2].text;
        t.contactEmail = cases[3].before + cases[3].text;
    };
    // The record (0 T; a payer's A and B records, then C) and positions of a text in the file.
    auto at = [](const QByteArray& file, int record, int first, int width) {
        return file.mid(record * (750 + 2) + first - 1, width).toStdString();
    };
    auto justified = [](const std::string& text, int width, bool right) {
        const std::string blanks(static_cast<size_t>(width) - text.size(), ' ');
        return right ? blanks + text : text + blanks;
    };
    int fields = 0;
    for (const FormDefinition* definition : AllFormDefinitions()) {
        if (!definition->fire || !definition->view)
            continue;
        const FormId form = definition->info.id;
        const FireFormDescriptor& fire = *definition->fire;
        SCOPED_TRACE(GetFormName(form));
        for (int field = 0; field < layout::GetFormLayout(form)->FieldCount(); ++field) {
            const FireTextRoom room = GetFireTextRoom(fire, field);
            if (room.lines == 0 || room.digits)
                continue;
            ++fields;
            SCOPED_TRACE(room.first);
            const bool right = std::any_of(
                fire.formFields.begin(), fire.formFields.end(), [field](const FireFieldSpec& d) {
                    return d.field == field && (d.kind == FireFieldKind::TextRight ||
                                                d.kind == FireFieldKind::TextCutRight);
                });
            // A record of each case, each of its own payer, so that each has its A record.
            TableRecords::Table table;
            for (const auto& c : cases) {
                table.push_back(CompleteRecord(form));
                table.back()[static_cast<size_t>(GetRoles(Traits(form)).payerTin)] =
                    "12-345678" + std::to_string(table.size());
                table.back()[static_cast<size_t>(field)] =
                    c.before + c.text.substr(0, static_cast<size_t>(room.width));
            }
            const Checked checked = CheckAndReview(form, table, "blanks-before", transmitter);
            const int width = room.lines * room.width;
            for (size_t i = 0; i < std::size(cases); ++i)
                EXPECT_EQ(at(checked.file, 3 * static_cast<int>(i) + (room.record == 'A' ? 1 : 2),
                             room.first, width),
                          justified(cases[i].text.substr(0, static_cast<size_t>(room.width)), width,
                                    right))
                    << testing::PrintToString(table[i][static_cast<size_t>(field)]);
            for (size_t i = 0; i < std::size(transmitterTexts); ++i)
                EXPECT_EQ(at(checked.file, 0, transmitterTexts[i][0], transmitterTexts[i][1]),
                          justified(cases[i].text, transmitterTexts[i][1], false));
            EXPECT_TRUE(checked.view.empty()) << testing::PrintToString(checked.view);
            EXPECT_TRUE(checked.review.empty()) << checked.report;
        }
    }
    EXPECT_GT(fields, 0);
}
