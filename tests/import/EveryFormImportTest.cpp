// Every importable form, from .xls and from .xlsx: each column of a full row lands in its
// record field with the text its kind of column makes of the cell.
#include "ImportFixtures.h"

#include "document/FormTables.h"
#include "document/FunctionsStates.h"
#include "entry/RecordLayout.h"
#include "formdefs/FormDefinition.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace import_test;

namespace {

struct ColumnCase {
    FixtureCell cell;
    std::string expected;
};

std::string Digits(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

// A cell for the column that no other column of the row repeats, and what the record holds.
ColumnCase CaseFor(const XlColumnSpec& def) {
    const int c = def.column;
    const std::string letters = XlColumnName(c);
    const char* col = letters.c_str();
    const std::string tag = std::to_string(c);
    const QDate base(2024, 1, 1);
    switch (def.step) {
    case XlFieldStep::BarsToCr:
        return {Text(1, col, "V" + tag + "|z"), "V" + tag + "\rz"};
    case XlFieldStep::IntegerText:
        return {Text(1, col, "x"), "1"};
    case XlFieldStep::WagerEntry:
        return {Number(1, col, 3), "2"};
    case XlFieldStep::DateWonParts:
        return {Date(1, col, 45296), "01"};
    case XlFieldStep::ImportAsDateOrAmount:
        return {Date(1, col, 45296 + c),
                base.addDays(4 + c).toString(QStringLiteral("M/d/yyyy")).toStdString()};
    default:
        break;
    }
    switch (def.reader) {
    case XlReader::CheckBox:
        return {Text(1, col, c % 2 ? "yes" : "X"), "1"};
    case XlReader::NameLines:
    case XlReader::AddressLines:
        return {Text(1, col, " N" + tag + "|line "), "N" + tag + "\r\nline"};
    case XlReader::MultiLine:
        return {Text(1, col, "M" + tag + "|x"), "M" + tag + "\r\nx"};
    case XlReader::OwnText:
        return {Text(1, col, "City " + tag), "City " + tag};
    case XlReader::State:
        return {Text(1, col, c < 10 ? " new york " : "tx"),
                std::to_string(GetStateIndex(c < 10 ? "NY" : "TX"))};
    case XlReader::Zip:
        return {Number(1, col, 2100 + c), "0" + std::to_string(2100 + c)};
    case XlReader::Text:
    case XlReader::Integer:
        return {Number(1, col, 6175550000.0 + c), std::to_string(6175550000LL + c)};
    case XlReader::Whole:
        return {Number(1, col, 987654321000.0 + c), std::to_string(987654321000LL + c)};
    case XlReader::Code:
        return {Number(1, col, 100 + c), std::to_string(100 + c)};
    case XlReader::MerchantCode:
        return {Number(1, col, 5400 + c), std::to_string(5400 + c)};
    case XlReader::Decimal4:
    case XlReader::Amount:
        return {Text(1, col, "$1,0" + tag + ".5"), "10" + tag + ".50"};
    case XlReader::DateOrAmount:
        return {Date(1, col, 45296 + c),
                base.addDays(4 + c).toString(QStringLiteral("M/d/yyyy")).toStdString()};
    case XlReader::Date:
        return {Date(1, col, 45296 + c), Digits(base.addDays(4 + c))};
    case XlReader::Tin:
        return {Text(1, col, "12 34567" + std::string(c < 10 ? "0" : "") + tag),
                "12-34567" + std::string(c < 10 ? "0" : "") + tag};
    case XlReader::DescriptionLines:
        return {Text(1, col, "D" + tag + "|y"), "D" + tag + "\r\ny"};
    case XlReader::Shares:
        return {Number(1, col, 1000.25 + c), std::to_string(1000 + c) + ".25"};
    case XlReader::Percent:
        return {Number(1, col, c), tag};
    }
    return {Text(1, col, ""), ""};
}

} // namespace

TEST(EveryFormImport, FullRowFromBothFormats) {
    for (const FormId form : GetImportableForms()) {
        const XlFormLayout* layout = GetXlFormLayout(form);
        ASSERT_TRUE(layout);
        FixtureSheet sheet{GetFormName(form), {}};
        RecordRow expected(layout->fieldCount);
        for (const XlFixedField& fixed : layout->fixed)
            expected[fixed.field] = fixed.text;
        for (const XlColumnSpec& def : layout->columns) {
            sheet.cells.push_back(Text(0, XlColumnName(def.column).c_str(), def.caption));
            const ColumnCase c = CaseFor(def);
            sheet.cells.push_back(c.cell);
            expected[def.field] = c.expected;
            if (def.tinTypeField >= 0)
                expected[def.tinTypeField] = "0"; // one dash: EIN
            if (def.step == XlFieldStep::DateWonParts) {
                expected[def.field + 1] = "05";
                expected[def.field + 2] = "2024";
            }
        }
        for (const QString& extension : {QStringLiteral("xls"), QStringLiteral("xlsx")}) {
            const QString name =
                QString::fromLatin1(GetFormName(form)) + QStringLiteral("-full-row.") + extension;
            const QString path = FixturePath(name);
            WriteFixture(path, {sheet});
            testing_support::SaveArtifact(QStringLiteral("xls"), name, path);
            const WorkbookImportResult result = ImportWorkbookRows(form, path, 0);
            ASSERT_EQ(result.status, ImportStatus::Imported) << name.toStdString();
            ASSERT_EQ(result.rows.size(), 1u) << name.toStdString();
            const RecordRow& row = result.rows[0];
            ASSERT_EQ(static_cast<int>(row.size()), g_formFieldCount[form]) << name.toStdString();
            for (int f = 0; f < layout->fieldCount; ++f)
                EXPECT_EQ(row[f], expected[f]) << name.toStdString() << " field " << f;
        }
    }
}

TEST(EveryFormImport, FieldsOfTheFormTables) {
    // Where the record puts what, for rows read from one shared sheet: recipient state and ZIP
    // code behind the boxes, TIN types behind those, and the forms' own exceptions.
    FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
    for (int c = 0; c < 48; ++c)
        sheet.cells.push_back(Text(1, XlColumnName(c).c_str(), "v" + XlColumnName(c)));
    const QString path = FixturePath(QStringLiteral("letters.xlsx"));
    WriteFixture(path, {sheet});
    struct Case {
        FormId form;
        int field;
        std::string expected;
        const char* markColumn = nullptr; // a check box column: the one cell of a sheet, "x"
    };
    const Case cases[] = {
        {FormId::F1097BTC, 33, "vO"},    {FormId::F1097BTC, 31, "vAH"},
        {FormId::F1098, 28, "20240105"}, {FormId::F1098T, 28, "1", "K"},
        {FormId::F1098T, 10, "vL"},      {FormId::F1098T, 15, ""},
        {FormId::F1099A, 17, ""},        {FormId::F1099B, 14, "0"},
        {FormId::F1099B, 50, "1", "AE"}, {FormId::F1099B, 47, "vO"},
        {FormId::F1099DIV, 40, "vAB"},   {FormId::F1099DIV, 43, "vAJ"},
        {FormId::F1099DIV, 37, "vAL"},   {FormId::F1099G, 33, "0"},
        {FormId::F1099G, 31, "vAC"},     {FormId::F1099H, 13, "vP"},
        {FormId::F1099INT, 39, "1", "Q"}, {FormId::F1099INT, 40, "vAD"},
        {FormId::F1099K, 34, "1", "J"},  {FormId::F1099K, 46, "1", "M"},
        {FormId::F1099K, 9, "vN"},       {FormId::F1099K, 31, "vS"},
        {FormId::F1099NEC, 28, "1", "R"}, {FormId::F1099NEC, 29, "vS"},
        {FormId::F1099PATR, 30, "vAC"},  {FormId::F1099R, 46, "vH"},
        {FormId::F1099R, 45, "1", "AG"}, {FormId::F1099R, 42, "vO"},
        {FormId::F1099S, 21, "vO"},      {FormId::F1099SA, 20, "1", "W"},
        {FormId::W2G, 0, "1", "A"},      {FormId::W2G, 23, "vV"},
        {FormId::W2G, 25, "vW"},         {FormId::W2G, 34, "vAE"},
        {FormId::F3921, 12, "vO"},       {FormId::F3921, 20, "vN"},
        {FormId::F3922, 20, "vW"},       {FormId::F3922, 22, "vN"},
        {FormId::F1099LTC, 27, "vAD"},
    };
    // 1098 box 11 is a date: this one sheet carries a date there
    FixtureSheet dated = sheet;
    dated.cells.push_back(Date(1, "AA", 45296));
    const QString datedPath = FixturePath(QStringLiteral("letters-dated.xlsx"));
    WriteFixture(datedPath, {dated});
    for (const Case& c : cases) {
        QString read = c.form == FormId::F1098 ? datedPath : path;
        if (c.markColumn) {
            read = FixturePath(QStringLiteral("mark-%1.xlsx").arg(QLatin1String(c.markColumn)));
            WriteFixture(read, {{"Sheet1", {Text(0, "A", "Void"), Text(1, c.markColumn, "x")}}});
        }
        const WorkbookImportResult result = ImportWorkbookRows(c.form, read, 0);
        ASSERT_EQ(result.rows.size(), 1u) << GetFormName(c.form);
        EXPECT_EQ(result.rows[0][c.field], c.expected)
            << GetFormName(c.form) << " field " << c.field;
    }
}

// The import's notes of a sheet of one record, written as "<stem>-<form>.xlsx".
std::string ImportNotes(FormId form, const FixtureSheet& sheet, const char* stem) {
    const QString path = FixturePath(
        QStringLiteral("%1-%2.xlsx").arg(QLatin1String(stem), QLatin1String(GetFormName(form))));
    WriteFixture(path, {sheet});
    const WorkbookImportResult result = ImportWorkbookRows(form, path, 0);
    EXPECT_EQ(result.rows.size(), 1u);
    return result.importNotes;
}

// A date cell in a box the electronic file files as an amount, read by a column that takes a date
// or an amount, is kept as the date it shows and named in the import results, as the review of
// the file refuses it; in a date box it is what the box holds, and nothing is said.
TEST(EveryFormImport, ADateWhereTheFileFilesAnAmountIsNamed) {
    int named = 0;
    for (const FormId form : GetImportableForms()) {
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        if (!fire)
            continue;
        SCOPED_TRACE(GetFormName(form));
        const XlFormLayout& layout = *GetXlFormLayout(form);
        FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
        std::string expected;
        for (const XlColumnSpec& def : layout.columns) {
            if (def.field < 0 || (def.reader != XlReader::DateOrAmount &&
                                  def.step != XlFieldStep::ImportAsDateOrAmount))
                continue;
            const std::string column = XlColumnName(def.column);
            sheet.cells.push_back(Date(1, column.c_str(), 45717)); // 3/1/2025
            const bool filedAsAmount =
                std::any_of(fire->amounts.begin(), fire->amounts.end(),
                            [&](const FireAmountSpec& a) { return a.field == def.field; }) ||
                std::any_of(fire->formFields.begin(), fire->formFields.end(),
                            [&](const FireFieldSpec& f) {
                                return f.kind == FireFieldKind::Amount && f.field == def.field;
                            });
            if (!filedAsAmount)
                continue;
            ++named;
            expected += "Row 2: column " + column + " (" + def.caption +
                        ") holds the date 3/1/2025, which is not an amount the electronic file "
                        "can file; stored as typed.\r\n";
        }
        if (sheet.cells.size() > 1) // a column that takes a date or an amount
            EXPECT_EQ(ImportNotes(form, sheet, "date-amount"), expected);
    }
    EXPECT_GT(named, 0);
}

// An amount typed as text has one reading in every column of a box the electronic file files as
// an amount, whether the column takes an amount or a date or an amount: a fraction of a cent is
// rounded and said, a text that is no amount is kept as typed and said, in the same words.
TEST(EveryFormImport, AnAmountTypedAsTextHasOneReadingOnEveryForm) {
    int columns = 0, dateOrAmount = 0;
    for (const FormId form : GetImportableForms()) {
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        if (!fire)
            continue;
        SCOPED_TRACE(GetFormName(form));
        FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
        std::string row2, row3;
        std::vector<int> fields;
        for (const XlColumnSpec& def : GetXlFormLayout(form)->columns) {
            const bool readAsDateOrAmount = def.reader == XlReader::DateOrAmount ||
                                            def.step == XlFieldStep::ImportAsDateOrAmount;
            const bool filedAsAmount =
                std::any_of(fire->amounts.begin(), fire->amounts.end(),
                            [&](const FireAmountSpec& a) { return a.field == def.field; }) ||
                std::any_of(fire->formFields.begin(), fire->formFields.end(),
                            [&](const FireFieldSpec& f) {
                                return f.kind == FireFieldKind::Amount && f.field == def.field;
                            });
            if (def.field < 0 || !filedAsAmount ||
                !(def.reader == XlReader::Amount || readAsDateOrAmount))
                continue;
            ++columns;
            dateOrAmount += readAsDateOrAmount;
            fields.push_back(def.field);
            const std::string column = XlColumnName(def.column);
            sheet.cells.push_back(Text(1, column.c_str(), "1.234"));
            sheet.cells.push_back(Text(2, column.c_str(), "ten"));
            const std::string named = "column " + column + " (" + def.caption + ") holds ";
            row2 += "Row 2: " + named + "\"1.234\", a fraction of a cent; rounded to 1.23.\r\n";
            row3 += "Row 3: " + named + "\"ten\", which is not an amount; stored as typed.\r\n";
        }
        if (fields.empty())
            continue;
        const QString path = FixturePath(
            QStringLiteral("amount-text-%1.xlsx").arg(QLatin1String(GetFormName(form))));
        WriteFixture(path, {sheet});
        const WorkbookImportResult result = ImportWorkbookRows(form, path, 0);
        ASSERT_EQ(result.rows.size(), 2u);
        EXPECT_EQ(result.importNotes, row2 + row3);
        for (const int field : fields) {
            EXPECT_EQ(result.rows[0][static_cast<size_t>(field)], "1.23") << "field " << field;
            EXPECT_EQ(result.rows[1][static_cast<size_t>(field)], "ten") << "field " << field;
        }
    }
    EXPECT_GT(dateOrAmount, 4); // 1098-E, 1098-F and 1099-PATR among them
    EXPECT_GT(columns, dateOrAmount);
}

// A negative amount in a box whose sign the form's rule of signs refuses (the rule the checks and
// the review of the electronic file read) is named in the import results, row and column, as it
// is kept: a text as typed, a number cell by its value, whatever digits its format shows; in a
// box that reports a loss, or one the file does not carry as an amount, it says nothing, and
// neither does a zero with a sign.
TEST(EveryFormImport, ANegativeAmountIsNamedWhereItsBoxTakesNone) {
    int named = 0, taken = 0;
    for (const FormId form : GetImportableForms()) {
        const FireFormDescriptor* fire = GetFormDefinition(form).fire;
        if (!fire)
            continue;
        SCOPED_TRACE(GetFormName(form));
        const XlFormLayout& layout = *GetXlFormLayout(form);
        FixtureSheet sheet{"Sheet1", {Text(0, "A", "Void")}};
        std::string expected;
        int n = 0;
        for (const XlColumnSpec& def : layout.columns) {
            if (def.reader == XlReader::NameLines)
                sheet.cells.push_back(Text(1, XlColumnName(def.column).c_str(), "ANN LEE"));
            const bool amount =
                def.reader == XlReader::Amount || def.reader == XlReader::Decimal4 ||
                (def.reader == XlReader::DateOrAmount && !layout::HoldsDate(form, def.field));
            if (def.field < 0 || !amount)
                continue;
            const std::string column = XlColumnName(def.column);
            // A text with a minus, one in brackets, a number cell, a zero with a sign, and
            // -7.50 in a cell of format "0", which shows -8.
            const int kind = n++ % 5;
            FixtureCell cell = kind == 2   ? Number(1, column.c_str(), -12.5)
                               : kind == 4 ? Number(1, column.c_str(), -7.5)
                                           : Text(1, column.c_str(),
                                                  kind == 0   ? "-12.00"
                                                  : kind == 1 ? "(12.00)"
                                                              : "-0.00");
            if (kind == 4)
                cell.numFormat = 1;
            sheet.cells.push_back(cell);
            if (GetFireAmountSign(*fire, def.field) != FireAmountSign::NotNegative) {
                taken += kind != 3;
                continue;
            }
            if (kind == 3)
                continue;
            ++named;
            expected += "Row 2: column " + column + " (" + def.caption + ") holds " +
                        (kind == 0   ? "\"-12.00\""
                         : kind == 1 ? "\"(12.00)\""
                         : kind == 2 ? "-12.50"
                                     : "-7.50") +
                        ", a negative amount, which this box does not take: the electronic "
                        "file takes a negative amount only in a box that reports a loss; kept "
                        "as typed.\r\n";
        }
        EXPECT_EQ(ImportNotes(form, sheet, "negative"), expected);
    }
    EXPECT_GT(named, 50);
    EXPECT_GT(taken, 0);
}
