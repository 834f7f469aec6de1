// The form fields of B positions 544-750, form by form: what a complete record and a record of
// only the required fields file, the publication's form of each value, and each fault the
// review reports once, by payee, box and positions.
#include "FireTestSupport.h"
#include "Publication1220FormRules.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "fire/FireFileWriter.h"
#include "fire/FireFormat.h"
#include "fire/FireForms.h"
#include "fire/FireReview.h"
#include "formdefs/1097btc/RecordFields1097Btc.h"
#include "formdefs/1098f/RecordFields1098F.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099c/RecordFields1099C.h"
#include "formdefs/1099div/RecordFields1099Div.h"
#include "formdefs/1099g/RecordFields1099G.h"
#include "formdefs/1099h/RecordFields1099H.h"
#include "formdefs/1099int/RecordFields1099Int.h"
#include "formdefs/1099k/RecordFields1099K.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "formdefs/1099patr/RecordFields1099Patr.h"
#include "formdefs/1099r/RecordFields1099R.h"
#include "formdefs/3921/RecordFields3921.h"
#include "formdefs/3922/RecordFields3922.h"
#include "formdefs/FormDefinition.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

std::string FormName(FormId form) {
    std::string name = GetFormName(form);
    std::erase(name, '-');
    return name;
}

// A payer and payee with every address field, one payment, and the required form fields.
RecordRow Complete(FormId form) {
    return CleanRow(form, "841234567", "Northwind Traders");
}

// A box of one answer after the first of its group: the record that answers with the first
// leaves it unticked.
bool LaterAnswer(FormId form, int field) {
    for (const layout::ExclusiveChecks& group : layout::GetFormLayout(form)->exclusiveChecks)
        if (field != group.fields[0] &&
            std::find(group.fields.begin(), group.fields.end(), field) != group.fields.end())
            return true;
    return false;
}

// Every form field filled, and every payment; of boxes of one answer, the first.
RecordRow Full(FormId form) {
    RecordRow row = Complete(form);
    const FireFormDescriptor& fire = *FindFireForm(form);
    for (const FireFieldSpec& def : fire.formFields)
        if (!LaterAnswer(form, def.field))
            FillSpecialField(row, fire, def);
    // Every amount the form has in the file's payment year.
    for (const FireAmountSpec& amount : fire.amounts)
        if (FireAmountInYear(amount, std::stoi(GetPaymentYearText(0))))
            row[static_cast<size_t>(amount.field)] = "100.00";
    return row;
}

struct Reviewed {
    std::vector<std::string> records;
    std::vector<std::string> findings;
    int errors = 0;
    std::vector<std::string> publication; // the suite's own check of the file
};

// paymentYear: the wizard's choice (0 the program's year, 1 the year before, …).
Reviewed WriteAndReview(FormId form, const RecordTable& rows, const std::string& name,
                        int paymentYear = 0) {
    FireDocument doc;
    doc.SetRecords(form, rows);
    FireOptions options =
        StandardOptions(QString::fromStdString(FormName(form) + "-" + name + ".txt"));
    options.paymentYear = paymentYear;
    options.priorYear = paymentYear > 0 ? 1 : 0;
    const FireWriteResult result = WriteFireFile(*FindFireForm(form), options);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    FireReview review(form, result.path, result.issues);
    review.Run();
    KeepArtifact(QString::fromStdString(std::string(GetFormName(form)) + "-" + name + ".txt"),
                 result.path);
    Reviewed r;
    r.records = ReadRecords(result.path);
    r.findings = ReviewFindings(review.GetReportText());
    r.errors = review.GetErrorCount();
    r.publication = CheckPublication1220(testing_support::ReadAll(result.path));
    return r;
}

std::vector<FormId> FireForms() {
    std::vector<FormId> forms;
    for (const FormDefinition* def : AllFormDefinitions())
        if (def->fire)
            forms.push_back(def->info.id);
    return forms;
}

class EveryFireForm : public ::testing::TestWithParam<FormId> {};

TEST_P(EveryFireForm, FilesAFullAndARequiredOnlyRecord) {
    // The fire suite's fixed day, also where the test runs in another program.
    const ScopedDateClock clock(QDateTime(QDate(2025, 9, 11), QTime(10, 0)));
    const int year = std::stoi(GetPaymentYearText(0));
    const FormId form = GetParam();
    const Reviewed r = WriteAndReview(form, {Full(form), Complete(form)}, "full-and-required");
    EXPECT_EQ(r.findings, std::vector<std::string>());
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.publication, std::vector<std::string>());
    // Nothing entered is left out: every field and payment of the full record is filed.
    ASSERT_GE(r.records.size(), 3u);
    // The A record's type of return is the one the form's definition gives.
    ASSERT_EQ(r.records[1][0], 'A');
    EXPECT_EQ(Field(r.records[1], 26, 27), GetFormDefinition(form).info.fireTypeOfReturn);
    const std::string& full = r.records[2];
    const FireFormDescriptor& fire = *FindFireForm(form);
    for (const FireFieldSpec& def : fire.formFields) {
        if (def.field >= 0 && def.onlyWhen == FireWizardQuestion::None &&
            !LaterAnswer(form, def.field)) {
            EXPECT_NE(Field(full, def.first, def.last), Blanks(def.last - def.first + 1))
                << def.first << "-" << def.last << " " << def.what;
        }
    }
    for (const FireAmountSpec& amount : fire.amounts)
        if (FireAmountInYear(amount, year)) {
            const int first = 55 + 12 * FireAmountSlot(amount.code);
            EXPECT_NE(Field(full, first, first + 11), Zeros(12)) << "amount " << amount.code;
        }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryFireForm, ::testing::ValuesIn(FireForms()),
                         [](const ::testing::TestParamInfo<FormId>& info) {
                             return FormName(info.param);
                         });

// The fields each form's definition requires are those the publication marks Required, held
// apart in the suite's own rules; a required field the writer always fills (a count or a number
// of shares it zero-fills) has nothing to ask of the user and is not marked.
TEST(FireSpecialFields, EveryFieldThePublicationRequiresIsRequiredOfTheForm) {
    using K = FireFieldKind;
    for (const FormSpecialFields& rules : Publication1220SpecialFields()) {
        SCOPED_TRACE(rules.form);
        const FireFormDescriptor* fire = nullptr;
        for (const FormDefinition* def : AllFormDefinitions())
            if (def->fire && std::string(def->info.fireTypeOfReturn) == rules.typeOfReturn)
                fire = def->fire;
        ASSERT_NE(fire, nullptr);
        auto fieldAt = [&](int first, int last) -> const FireFieldSpec* {
            for (const FireFieldSpec& def : fire->formFields)
                if (def.first == first && def.last == last)
                    return &def;
            return nullptr;
        };
        for (const SpecialField& rule : rules.fields) {
            SCOPED_TRACE(rule.name);
            const FireFieldSpec* def = fieldAt(rule.first, rule.last);
            if (!def) { // filled by the writer's frame, not the form's own fields
                EXPECT_FALSE(rule.required);
                continue;
            }
            const bool filledByWriter = def->kind == K::Count || def->kind == K::Shares ||
                                        def->kind == K::DigitCode || def->kind == K::Literal;
            EXPECT_EQ(def->required, rule.required && !filledByWriter);
            EXPECT_EQ(def->blankForForeignPayee, rule.blankWhenForeign);
            EXPECT_EQ(def->requiredWhenAt, rule.requiredWhenAt);
            EXPECT_EQ(std::string(def->requiredWhenCodes), rule.requiredWhenCodes);
        }
        for (const FireFieldSpec& def : fire->formFields) {
            if (def.required) {
                EXPECT_TRUE(std::any_of(rules.fields.begin(), rules.fields.end(),
                                        [&](const SpecialField& rule) {
                                            return rule.required && rule.first == def.first &&
                                                   rule.last == def.last;
                                        }))
                    << def.what;
            }
        }
    }
}

namespace b = layout::f1099b;
namespace btc = layout::f1097btc;
namespace c = layout::f1099c;
namespace div = layout::f1099div;
namespace ff = layout::f1098f;
namespace g = layout::f1099g;
namespace h = layout::f1099h;
namespace in = layout::f1099int;
namespace k = layout::f1099k;
namespace misc = layout::f1099misc;
namespace nec = layout::f1099nec;
namespace patr = layout::f1099patr;
namespace r = layout::f1099r;

// What the user enters and what the publication files for it.
struct Value {
    FormId form;
    std::vector<std::pair<int, std::string>> cells;
    Expected written;
};

TEST(FireSpecialFields, ValuesAreFiledAsThePublicationWritesThem) {
    const Value values[] = {
        {FormId::F1099H, {{h::kBox2, "3"}}, {547, 548, " 3"}},
        {FormId::F1099H, {{h::kBox2, "03"}}, {547, 548, " 3"}},
        {FormId::F1099H, {{h::kBox2, "12"}}, {547, 548, "12"}},
        {FormId::F1099R, {{r::kBox7, "g 4"}}, {545, 546, "G4"}},
        {FormId::F1099R, {{r::kBox7, "7"}}, {545, 546, "7 "}},
        {FormId::F1099R, {{r::kBox9a, "33.3%"}}, {550, 551, "33"}},
        {FormId::F1099R, {{r::kBox9a, "10.5"}}, {550, 551, "11"}},
        {FormId::F1099R, {{r::kBox9a, "100%"}}, {550, 551, "  "}},
        {FormId::F1098F, {{ff::kBox9, "b e"}}, {669, 674, "BE    "}},
        {FormId::F1097BTC, {{btc::kBox2a, "c"}}, {556, 556, "C"}},
        {FormId::F1097BTC, {{btc::kBox3, "199"}}, {599, 601, "199"}},
        {FormId::F1097BTC, {{btc::kIssuerOfBond, "0"}, {btc::kIssuerDistributingCredit, "1"}},
         {547, 547, "2"}},
        {FormId::F1099C, {{c::kBox6, "g"}}, {547, 547, "G"}},
        {FormId::F1099B, {{b::kForm8949Code, "d"}}, {617, 617, "D"}},
        {FormId::F1099K, {{k::kBox2, ""}}, {605, 608, "0000"}},
        {FormId::F1099K, {{k::kBox2, "5411"}}, {605, 608, "5411"}},
        {FormId::F1099K,
         {{k::kPseLine1, "Paystream Inc"}, {k::kPseLine2, "(800) 555-0100"}},
         {565, 604, Left("Paystream Inc (800) 555-0100", 40)}},
        {FormId::F1099K,
         {{k::kFilerIsPse, "0"},
          {k::kFilerIsEpf, "1"},
          {k::kPaymentCard, "0"},
          {k::kThirdPartyNetwork, "1"}},
         {547, 548, "22"}},
        {FormId::F1099B, {{b::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099DIV, {{div::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099G, {{g::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099INT, {{in::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099MISC, {{misc::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099NEC, {{nec::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099PATR, {{patr::kSecondTinNotice, "1"}}, {544, 544, "2"}},
        {FormId::F1099NEC, {{nec::kSecondTinNotice, "0"}}, {544, 544, " "}},
    };
    int n = 0;
    for (const Value& v : values) {
        SCOPED_TRACE(std::string(GetFormName(v.form)) + " " + v.written.text);
        RecordRow row = Complete(v.form);
        for (const auto& [field, text] : v.cells)
            row[static_cast<size_t>(field)] = text;
        const Reviewed w = WriteAndReview(v.form, {row}, "value-" + std::to_string(++n));
        ASSERT_EQ(w.records.size(), 5u);
        EXPECT_TRUE(FieldsAre(w.records[2], {v.written}));
        EXPECT_EQ(w.findings, std::vector<std::string>());
        EXPECT_EQ(w.publication, std::vector<std::string>());
    }
}

// A fault planted in a complete record, and the one line the review gives for it.
struct Fault {
    std::string name;
    FormId form;
    std::vector<std::pair<int, std::string>> cells;
    std::string finding;
};

std::vector<Fault> Faults() {
    // "Record 3 (B), positions 545-546, payee Ann Lee (TIN 412345678), box 7 …: "
    auto at = [](const std::string& positions, const std::string& box) {
        return "  Record 3 (B), " + positions + ", payee Ann Lee (TIN 412345678), " + box + ": ";
    };
    const std::string error = ". ** Error **";
    const std::string issuer = "Issuer is (check one): issuer of bond or its agent filing "
                               "current year Form 1097-BTC for credit being reported";
    const std::string filer = "Check to indicate if FILER is a (an): Payment settlement entity (PSE)";
    const std::string payment = "Check to indicate transactions reported are: Payment card";
    return {
        {"btc-issuer-blank", FormId::F1097BTC,
         {{btc::kIssuerOfBond, "0"}, {btc::kIssuerDistributingCredit, "0"}},
         at("position 547", issuer) + "issuer indicator is required but blank: \" \"" + error},
        {"btc-code-blank", FormId::F1097BTC, {{btc::kBox2a, ""}},
         at("position 556", "box 2a, code") + "code is required but blank: \" \"" + error},
        {"btc-code-wrong", FormId::F1097BTC, {{btc::kBox2a, "z"}},
         at("position 556", "box 2a, code") +
             "code \"z\" is not one of the codes A, C or O: \"z\"" + error},
        {"btc-bond-type-blank", FormId::F1097BTC, {{btc::kBox3, ""}},
         at("positions 599-601", "box 3, bond type") +
             "bond type is required but blank: \"   \"" + error},
        {"btc-bond-type-wrong", FormId::F1097BTC, {{btc::kBox3, "102"}},
         at("positions 599-601", "box 3, bond type") +
             "bond type \"102\" is not one of the codes 101 or 199: \"102\"" + error},
        {"1098f-code-twice", FormId::F1098F, {{ff::kBox9, "b, b"}},
         at("positions 669-674", "box 9, code") +
             "payment code \"b, b\" is not made of the codes A, B, C, D or E, each at most "
             "once: \"b, b\"" + error},
        {"1098f-code-wrong", FormId::F1098F, {{ff::kBox9, "AG"}},
         at("positions 669-674", "box 9, code") +
             "payment code \"AG\" is not made of the codes A, B, C, D or E, each at most "
             "once: \"AG\"" + error},
        // Box 9 of the form's January 2022 revision has no code F.
        {"1098f-code-f", FormId::F1098F, {{ff::kBox9, "AF"}},
         at("positions 669-674", "box 9, code") +
             "payment code \"AF\" is not made of the codes A, B, C, D or E, each at most "
             "once: \"AF\"" + error},
        {"1099c-event-blank", FormId::F1099C, {{c::kBox6, ""}},
         at("position 547", "box 6, identifiable event code") +
             "identifiable event code is required but blank: \" \"" + error},
        {"1099c-event-wrong", FormId::F1099C, {{c::kBox6, "x"}},
         at("position 547", "box 6, identifiable event code") +
             "identifiable event code \"x\" is not one of the codes A, B, C, D, E, F, G or H: "
             "\"x\"" + error},
        {"1099k-filer-blank", FormId::F1099K, {{k::kFilerIsPse, "0"}},
         at("position 547", filer) + "type of filer indicator is required but blank: \" \"" +
             error},
        {"1099k-payment-blank", FormId::F1099K, {{k::kPaymentCard, "0"}},
         at("position 548", payment) +
             "type of payment indicator is required but blank: \" \"" + error},
        {"1099k-mcc-wrong", FormId::F1099K, {{k::kBox2, "54A1"}},
         at("positions 605-608", "box 2 Merchant category code") +
             "merchant category code is not a code of 4 digits: \"54A1\"" + error},
        {"1099r-code-blank", FormId::F1099R, {{r::kBox7, ""}},
         at("positions 545-546", "box 7 Distribution code(s)") +
             "distribution code is required but blank: \"  \"" + error},
        {"1099r-code-pair", FormId::F1099R, {{r::kBox7, "1g"}},
         at("positions 545-546", "box 7 Distribution code(s)") +
             "distribution code \"1g\" is not one of the codes 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, "
             "C, D, E, F, G, H, J, K, L, M, N, P, Q, R, S, T, U or W and their allowed pairs: "
             "\"1g\"" + error},
        {"1099r-code-three", FormId::F1099R, {{r::kBox7, "g 4 b"}},
         at("positions 545-546", "box 7 Distribution code(s)") +
             "distribution code \"g 4 b\" is not one of the codes 1, 2, 3, 4, 5, 6, 7, 8, 9, A, "
             "B, C, D, E, F, G, H, J, K, L, M, N, P, Q, R, S, T, U or W and their allowed "
             "pairs: \"g 4 b\"" + error},
        {"1099r-gross-negative", FormId::F1099R, {{r::kBox1, "-5.00"}},
         at("positions 55-66", "box 1 Gross distribution") +
             "payment amount 1 is negative, which this box does not allow: \"-00000000500\"" +
             error},
        {"1099r-taxable-negative", FormId::F1099R, {{r::kBox2a, "-5.00"}},
         at("positions 67-78", "box 2a Taxable amount") +
             "payment amount 2 is negative, which this box does not allow: \"-00000000500\"" +
             error},
        {"1099r-percentage-wrong", FormId::F1099R, {{r::kBox9a, "abc"}},
         at("positions 550-551", "box 9a Your percentage of total distribution") +
             "percentage of total distribution is not a percentage from 1 to 100: \"abc\"" +
             error},
        {"1099b-8949-wrong", FormId::F1099B, {{b::kForm8949Code, "q"}},
         at("position 617", "Applicable check box on Form 8949") +
             "applicable check box of Form 8949 \"q\" is not one of the codes A, B, D, E or X: "
             "\"q\"" + error},
        {"1099b-proceeds-negative", FormId::F1099B, {{b::kBox1d, "-5.00"}},
         at("positions 67-78", "box 1d, proceeds") +
             "payment amount 2 is negative, which this box does not allow: \"-00000000500\"" +
             error},
        {"1099h-months-blank", FormId::F1099H, {{h::kBox2, ""}},
         at("positions 547-548", "box 2, number of months HCTC payments received") +
             "number of months is required but blank: \"  \"" + error},
        {"1099h-months-13", FormId::F1099H, {{h::kBox2, "13"}},
         at("positions 547-548", "box 2, number of months HCTC payments received") +
             "number of months is not a number of months from 1 to 12: \"13\"" + error},
        {"3921-granted-blank", FormId::F3921, {{layout::f3921::kBox1, ""}},
         at("positions 547-554", "box 1 Date option granted") +
             "date option granted is required but blank: \"        \"" + error},
        {"3921-exercised-blank", FormId::F3921, {{layout::f3921::kBox2, ""}},
         at("positions 555-562", "box 2 Date option exercised") +
             "date option exercised is required but blank: \"        \"" + error},
        {"3922-title-blank", FormId::F3922, {{layout::f3922::kBox7, ""}},
         at("positions 571-578", "box 7 Date legal title transferred") +
             "date legal title transferred is required but blank: \"        \"" + error},
        {"3922-title-no-date", FormId::F3922, {{layout::f3922::kBox7, "31/02/2025"}},
         at("positions 571-578", "box 7 Date legal title transferred") +
             "date legal title transferred is not a date: \"31/02/2025\"" + error},
    };
}

TEST(FireSpecialFields, EachFaultIsReportedOnceByPayeeBoxAndPositions) {
    for (const Fault& f : Faults()) {
        SCOPED_TRACE(f.name);
        RecordRow row = Complete(f.form);
        for (const auto& [field, text] : f.cells)
            row[static_cast<size_t>(field)] = text;
        const Reviewed w = WriteAndReview(f.form, {row}, f.name);
        EXPECT_EQ(w.findings, std::vector<std::string>{f.finding});
        EXPECT_EQ(w.errors, 1);
    }
}

// Every field the layout gives as an amount, on every form: the 18 payment amounts and the
// form's own amount fields (and its zero-filled counts). A letter in any of them is one error
// naming payee and positions.
TEST(FireSpecialFields, LettersInAnyAmountFieldOfABRecordAreAnError) {
    for (const FormId form : FireForms()) {
        SCOPED_TRACE(GetFormName(form));
        FireDocument doc;
        doc.SetRecords(form, {Full(form)});
        const FireWriteResult result = WriteFireFile(
            *FindFireForm(form),
            StandardOptions(QString::fromStdString(FormName(form) + "-amount-letters.txt")));
        ASSERT_TRUE(result.ok);
        const QByteArray clean = testing_support::ReadAll(result.path);
        const std::string notAnAmount =
            "is not an amount: only digits may stand here, a minus sign first for a loss";
        std::vector<std::tuple<int, int, std::string>> fields;
        for (int slot = 0; slot < kFireAmountSlots; ++slot)
            fields.emplace_back(55 + 12 * slot, 66 + 12 * slot, notAnAmount);
        for (const FireFieldSpec& def : FindFireForm(form)->formFields)
            if (def.kind == FireFieldKind::Amount)
                fields.emplace_back(def.first, def.last, notAnAmount);
            else if (def.kind == FireFieldKind::Count || def.kind == FireFieldKind::Shares)
                fields.emplace_back(def.first, def.last, "may hold digits only");
        for (const auto& [first, last, problem] : fields) {
            SCOPED_TRACE(std::to_string(first) + "-" + std::to_string(last));
            const int width = last - first + 1;
            const std::string planted =
                width > 5 ? Zeros(width - 5) + "1234X" : Zeros(width - 1) + "X";
            QByteArray bytes = clean;
            bytes.replace(2 * 752 + first - 1, static_cast<qsizetype>(planted.size()),
                          QByteArray::fromStdString(planted));
            const QString path = result.path + QStringLiteral(".planted");
            testing_support::WriteAll(path, bytes);
            FireReview review(form, path);
            review.Run();
            const std::vector<std::string> findings = ReviewFindings(review.GetReportText());
            ASSERT_EQ(findings.size(), 1u) << review.GetReportText();
            const std::string& line = findings[0];
            EXPECT_EQ(line.rfind("  Record 3 (B), positions " + std::to_string(first) + "-" +
                                     std::to_string(last) + ", payee Ann Lee (TIN 412345678)",
                                 0),
                      0u)
                << line;
            EXPECT_NE(line.find(problem + ": \"" + planted + "\". ** Error **"),
                      std::string::npos)
                << line;
            EXPECT_EQ(review.GetErrorCount(), 1);
        }
    }
}

// Code Y (qualified charitable distribution) exists from distributions of 2025, and only beside
// code 7, 4 or K, in either order.
TEST(FireSpecialFields, DistributionCodeYOnlyFrom2025AndOnlyInItsPairs) {
    struct Case {
        const char* typed;
        int paymentYear; // 0 is 2025, 1 is 2024
        const char* written;
        std::string finding;
    };
    const std::string at = "  Record 3 (B), positions 545-546, payee Ann Lee (TIN 412345678), "
                           "box 7 Distribution code(s): distribution code ";
    const std::string listed = " is not one of the codes 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, "
                               "F, G, H, J, K, L, M, N, P, Q, R, S, T, U or W and their allowed "
                               "pairs: ";
    const std::string before2025 = " exists only from payment year 2025, not in 2024: ";
    const Case cases[] = {
        {"7Y", 0, "7Y", ""},
        {"y4", 0, "Y4", ""},
        {"KY", 0, "KY", ""},
        {"Y", 0, "  ", at + "\"Y\"" + listed + "\"Y\". ** Error **"},
        {"1Y", 0, "  ", at + "\"1Y\"" + listed + "\"1Y\". ** Error **"},
        {"7Y", 1, "  ", at + "\"7Y\"" + before2025 + "\"7Y\". ** Error **"},
        {"Y4", 1, "  ", at + "\"Y4\"" + before2025 + "\"Y4\". ** Error **"},
        {"KY", 1, "  ", at + "\"KY\"" + before2025 + "\"KY\". ** Error **"},
        {"4y", 1, "  ", at + "\"4y\"" + before2025 + "\"4y\". ** Error **"},
        {"Y", 1, "  ", at + "\"Y\"" + listed + "\"Y\". ** Error **"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + GetPaymentYearText(c.paymentYear));
        RecordRow row = Complete(FormId::F1099R);
        row[static_cast<size_t>(r::kBox7)] = c.typed;
        const Reviewed w = WriteAndReview(FormId::F1099R, {row},
                                          std::string("code-") + c.typed + "-" +
                                              GetPaymentYearText(c.paymentYear),
                                          c.paymentYear);
        ASSERT_EQ(w.records.size(), 5u);
        EXPECT_TRUE(FieldsAre(w.records[2], {{544, 546, std::string(" ") + c.written}}));
        EXPECT_EQ(w.findings, c.finding.empty() ? std::vector<std::string>()
                                                : std::vector<std::string>{c.finding});
        // The suite's own reading of the publication agrees on the written file.
        EXPECT_EQ(w.publication.empty(), c.finding.empty());
    }
}

} // namespace
