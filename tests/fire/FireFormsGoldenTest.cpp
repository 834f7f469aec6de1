// The 1099-B and 1098 files of tiny fixed documents against files built field by field from
// the publication by tests/fixtures/fire/make_forms_golden.py, which shares no code with the
// writer. 1099-B: signed amounts, CUSIP right-justified in blanks, dates of both forms, the
// indicators, a K record for the Arizona payee. 1098: dates, the property address and "other"
// fields of 39, the property count as a whole number, a foreign borrower.
//
// tests/fixtures/fire/r_golden.txt, misc_golden.txt and their *_correction_golden.txt were not
// copied from the writer: they are built field by field from Publication 1220's layouts by
// make_r_misc_golden.py beside them, which shares no code with the writer. Each document holds
// an original and a corrected record, which go in two files: originals and corrections never
// share one.
//
// 1099-R: one payer, two California payees, combined filing with California reported. The
// original is an IRA distribution of 5,000.00 (code 1 and again code A), taxable 4,000,
// federal tax 500, code 7, total distribution, 100 percent (blank), first Roth year 2019,
// FATCA, paid 2025-03-15, state number CA-123, state tax 10.00, local tax 1.50; its K record
// sums the state tax at 707-724 and the local tax at 725-742. The correction is 1,200 in codes
// 1 and 2, code G, 50 percent, paid 3/7/2025, state tax 5.50, with a K record of its own.
//
// 1099-MISC: one payer filing through Wisconsin's program, two payees: a California payee with
// rents $1,012.50, direct sales and FATCA marked, state number 12-345 and state tax 25.00; a
// corrected Massachusetts law firm with 300.00 gross proceeds paid to an attorney (code C),
// whose file has no K record as Massachusetts is not reported.
#include "FireTestSupport.h"

#include "../support/TestSupport.h"
#include "document/FormTables.h"
#include "entry/RecordLayout.h"
#include "fire/FireForms.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099b/RecordFields1099B.h"
#include "formdefs/1099misc/RecordFields1099Misc.h"
#include "formdefs/1099r/RecordFields1099R.h"

#include <gtest/gtest.h>

using namespace fire_test;

namespace {

// A payer in Phoenix, and its payee's street and city.
RecordRow PhoenixPayer(FormId formId, const char* name, const char* tin) {
    const layout::RecordRoles& f = layout::GetFormLayout(formId)->roles;
    return Row(formId, {{f.payerName, name},
                           {f.payerStreet, "1 Main St"},
                           {f.payerCity, "Phoenix"},
                           {f.payerState, "3"},
                           {f.payerZip, "85001"},
                           {f.payerPhone, "(602) 555-0100"},
                           {f.payerTin, tin},
                           {f.recipientStreet, "5 Cactus Rd"},
                           {f.recipientCity, "Mesa"}});
}

// A payer in Salem.
RecordRow SalemPayer(FormId formId, const char* name) {
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    return Row(formId, {{r.payerTin, "12-3456780"},
                           {r.payerName, name},
                           {r.payerStreet, "1 Pier Road"},
                           {r.payerCity, "Salem"},
                           {r.payerState, "25"},
                           {r.payerZip, "01970"},
                           {r.payerPhone, "978-555-0199"}});
}

// A payee's TIN and its type, name and address, through the form's roles.
struct Payee {
    const char* tin;
    const char* tinType;
    const char* name;
    const char* street;
    const char* city;
    const char* state;
    const char* zip;
};

void SetPayee(RecordRow& row, FormId formId, const Payee& payee) {
    const layout::RecordRoles& r = layout::GetFormLayout(formId)->roles;
    SetFields(row, {{r.recipientTin, payee.tin},
                    {r.recipientTinType, payee.tinType},
                    {r.recipientName, payee.name},
                    {r.recipientStreet, payee.street},
                    {r.recipientCity, payee.city},
                    {r.recipientState, payee.state},
                    {r.recipientZip, payee.zip}});
}

// The original and the corrected record of a document, each written in a file of its own and
// compared with its fixture: "<name>_golden.txt" and "<name>_correction_golden.txt".
void ExpectGolden(const FireFormDescriptor& form, const RecordRow& original,
                  const RecordRow& correction, FireOptions options, const std::string& name) {
    options.combinedFiling = 1;
    options.reportingStates = {"California"};
    for (const bool corrected : {false, true}) {
        const std::string file = name + (corrected ? "_correction_golden.txt" : "_golden.txt");
        SCOPED_TRACE(file);
        FireDocument doc;
        doc.SetRecords(form.formId, {corrected ? correction : original});
        options.outputPath = StandardOptions(QString::fromStdString(file)).outputPath;
        const FireWriteResult result = WriteFireFile(form, options);
        KeepArtifact(QString::fromLatin1(form.formName) +
                         (corrected ? QStringLiteral("-correction-golden.txt")
                                    : QStringLiteral("-golden.txt")),
                     result.path);
        ExpectFileIsFixture(result, file.c_str());
    }
}

TEST(FireFormsGolden, BrokerFileMatchesTheFixture) {
    namespace b = layout::f1099b;
    RecordRow first = PhoenixPayer(FormId::F1099B, "Granite Brokerage", "86-1234567");
    SetFields(first, {{b::kRecipientTinType, "1"},
                      {b::kRecipientTin, "123-45-6789"},
                      {b::kAccountNumber, "B-1"},
                      {b::kRecipientName, "Alma Ortiz"},
                      {b::kRecipientState, "3"},
                      {b::kRecipientZip, "85201"},
                      {b::kBox1d, "$1,234.5"},
                      {b::kBox1e, "1000"},
                      {b::kBox8, "-1,234.50"},
                      {b::kCusip, "123456789"},
                      {b::kBox1a, "100 sh XYZ"},
                      {b::kBox1c, "3/5/2025"},
                      {b::kBox1b, "2025-01-02"},
                      {b::kBox5, "1"},
                      {b::kBox12, "1"},
                      {b::kBox2ShortTerm, "1"},
                      {b::kBox6GrossProceeds, "1"},
                      {b::kForm8949Code, "A"}});
    RecordRow second = PhoenixPayer(FormId::F1099B, "Granite Brokerage", "861234567");
    SetFields(second, {{b::kRecipientTinType, "0"},
                       {b::kRecipientTin, "98-7654321"},
                       {b::kRecipientName, "Blue Sky LLC"},
                       {b::kRecipientState, "6"},
                       {b::kRecipientZip, "80202"},
                       {b::kBox1d, "500"},
                       {b::kBox13, "7.25"},
                       {b::kForm8949Code, "X"},
                       {b::kBox3Qof, "1"}});
    FireDocument doc;
    doc.SetRecords(FormId::F1099B, {first, second});
    CFireBWriter writer;
    writer.Options() = StandardOptions(QStringLiteral("b-golden.txt"));
    writer.Options().combinedFiling = 1;
    writer.Options().reportingStates = {"Arizona"};
    ASSERT_TRUE(writer.WriteFireFile());
    KeepArtifact(QStringLiteral("1099-B-golden.txt"), writer.GetResult().path);
    ExpectFileIsFixture(writer.GetResult(), "1099b_golden.txt");
}

TEST(FireFormsGolden, MortgageFileMatchesTheFixture) {
    namespace m = layout::f1098;
    RecordRow first = PhoenixPayer(FormId::F1098, "Lakeside Mortgage", "456789012");
    SetFields(first, {{m::kRecipientTinType, "1"},
                      {m::kRecipientTin, "123456789"},
                      {m::kAccountNumber, "L-1"},
                      {m::kRecipientName, "Alma Ortiz"},
                      {m::kRecipientState, "3"},
                      {m::kRecipientZip, "85201"},
                      {m::kBox1, "$1,234.56"},
                      {m::kBox6, "2000.5"},
                      {m::kBox5, "300"},
                      {m::kBox2, "150000"},
                      {m::kBox3, "1/15/2024"},
                      {m::kBox7, "1"},
                      {m::kBox8, "12 Elm St\r\nParcel 7"},
                      {m::kBox10, "Escrow taxes 2,400"},
                      {m::kBox9, "3.00"},
                      {m::kBox11, "2024-03-05"}});
    RecordRow second = PhoenixPayer(FormId::F1098, "Lakeside Mortgage", "456789012");
    SetFields(second, {{m::kRecipientTinType, "2"},
                       {m::kRecipientTin, "111-22-3333"},
                       {m::kAccountNumber, "L-2"},
                       {m::kRecipientName, "Jean Roy"},
                       {m::kRecipientState, "75"},
                       {m::kBox1, "800"},
                       {m::kBox2, "90,000"},
                       {m::kBox3, "20231201"}});
    FireDocument doc;
    doc.SetRecords(FormId::F1098, {first, second});
    CFire1098Writer writer;
    writer.Options() = StandardOptions(QStringLiteral("1098-golden.txt"));
    ASSERT_TRUE(writer.WriteFireFile());
    KeepArtifact(QStringLiteral("1098-golden.txt"), writer.GetResult().path);
    ExpectFileIsFixture(writer.GetResult(), "1098_golden.txt");
}

TEST(FireFormsGolden, RFileMatchesTheFixture) {
    namespace f = layout::f1099r;
    RecordRow ira = SalemPayer(FormId::F1099R, "Harbor Pension Plan");
    SetPayee(ira, FormId::F1099R,
             {"123-45-6789", "1", "Jane Doe", "5 Elm St", "San Jose", "5", "95112"});
    SetFields(ira, {{f::kAccountNumber, "R-1"},
                    {f::kBox1, "5000.00"},
                    {f::kBox2a, "4000"},
                    {f::kBox4, "500"},
                    {f::kBox7, "7"},
                    {f::kBox7IraSepSimple, "1"},
                    {f::kBox2bTotalDistribution, "1"},
                    {f::kBox9a, "100"},
                    {f::kBox11, "2019"},
                    {f::kBox12, "1"},
                    {f::kBox13, "20250315"},
                    {f::kBox15Line1, "CA-123"},
                    {f::kBox14Line1, "10.00"},
                    {f::kBox17Line1, "1.5"}});
    RecordRow corrected = SalemPayer(FormId::F1099R, "Harbor Pension Plan");
    SetPayee(corrected, FormId::F1099R,
             {"234-56-7890", "1", "John Roe", "7 Oak Ave", "Fresno", "5", "93701"});
    SetFields(corrected, {{f::kCorrected, "1"},
                          {f::kAccountNumber, "R-2"},
                          {f::kBox1, "1200"},
                          {f::kBox2a, "1200"},
                          {f::kBox7, "G"},
                          {f::kBox9a, "50"},
                          {f::kBox13, "3/7/2025"},
                          {f::kBox14Line1, "5.50"}});
    ExpectGolden(Fire1099RForm(), ira, corrected, StandardOptions(QString()), "r");
}

TEST(FireFormsGolden, MiscFileMatchesTheFixture) {
    namespace f = layout::f1099misc;
    RecordRow rents = SalemPayer(FormId::F1099MISC, "Harbor Rentals");
    SetPayee(rents, FormId::F1099MISC,
             {"123-45-6789", "1", "Jane Doe", "5 Elm St", "San Jose", "5", "95112"});
    SetFields(rents, {{f::kAccountNumber, "M-1"},
                      {f::kBox1, "$1,012.50"},
                      {f::kBox7, "1"},
                      {f::kBox13, "1"},
                      {f::kBox17Line1, "12-345"},
                      {f::kBox16Line1, "25.00"}});
    RecordRow attorney = SalemPayer(FormId::F1099MISC, "Harbor Rentals");
    SetPayee(attorney, FormId::F1099MISC,
             {"98-7654321", "0", "Roe Law LLP", "7 Court St", "Boston", "25", "02108"});
    SetFields(attorney, {{f::kCorrected, "1"}, {f::kBox10, "300"}});
    FireOptions options = StandardOptions(QString());
    options.wisconsin = 1;
    ExpectGolden(FireMiscForm(), rents, attorney, options, "misc");
}

} // namespace
