// Every importable form: a workbook holding every kind of value the import keeps, imported, and
// each record's popup closed with Ok and nothing changed, gives every record back as imported.
#include "../import/ImportFixtures.h"

#include "document/FilerValues.h"
#include "document/FormTables.h"
#include "document/FunctionsDate.h"
#include "entry/RecordLayout.h"
#include "entry/RecordPopups.h"
#include "formdefs/1098/RecordFields1098.h"
#include "formdefs/1099nec/RecordFields1099Nec.h"
#include "fire/FireFormFields.h"
#include "formdefs/FormDefinition.h"
#include "import/WorkbookImport.h"
#include "import/XlColumns.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace import_test;

namespace {

constexpr double kJanuary19th2025 = 45676;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A value the electronic file takes whole, as a filer may type it: a code in small letters.
std::optional<FixtureCell> FiledWholeCell(const XlColumnSpec& def, const char* col) {
    const FireFieldSpec* filed = def.judged;
    if (!filed)
        return std::nullopt;
    switch (filed->kind) {
    case FireFieldKind::Code: {
        std::string code = filed->codes.front();
        for (const std::string& c : filed->codes)
            if (std::isalpha(static_cast<unsigned char>(c.back()))) {
                code = c;
                break;
            }
        return Text(1, col, Lower(code));
    }
    case FireFieldKind::Choice:
        return Text(1, col, Lower(filed->choices.front().stored));
    case FireFieldKind::IndexCode:
        return Number(1, col,
                      static_cast<double>(std::string_view(filed->literal).find_first_not_of(' ')));
    case FireFieldKind::Months:
        return Text(1, col, "3");
    case FireFieldKind::Year: // the year before the default tax year, which every year box takes
        return Number(1, col, DefaultTaxYear() - 1);
    default: // a count, shares, a code of digits
        return Number(1, col, 7);
    }
}

// The cell of a data row (row 1, moved to its row by the caller) for a column.
FixtureCell CellFor(FormId form, const XlColumnSpec& def, const layout::RecordRoles& roles) {
    const std::string letters = XlColumnName(def.column);
    const char* col = letters.c_str();
    const std::string tag = std::to_string(def.column);
    // An amount typed as text, where a column of dates or amounts fills an amount box.
    if (layout::HoldsAmount(form, def.field) && def.reader != XlReader::CheckBox)
        return Text(1, col, "$1,2" + tag + ".5");
    switch (def.step) {
    case XlFieldStep::BarsToCr:
        return Text(1, col, "LOT " + tag + "|SPRINGFIELD");
    case XlFieldStep::IntegerText:
        return Text(1, col, "3");
    case XlFieldStep::WagerEntry:
        return Number(1, col, 3);
    case XlFieldStep::DateWonParts:
    case XlFieldStep::ImportAsDateOrAmount:
        return Date(1, col, kJanuary19th2025);
    default:
        break;
    }
    if (std::optional<FixtureCell> filed = FiledWholeCell(def, col))
        return *filed;
    switch (def.reader) {
    case XlReader::CheckBox: {
        // Of boxes that are one answer, the first.
        bool later = false;
        for (const layout::ExclusiveChecks& group : layout::GetFormLayout(form)->exclusiveChecks)
            later = later || std::find(group.fields.begin() + 1, group.fields.end(), def.field) !=
                                 group.fields.end();
        return Text(1, col, def.field == roles.voidMark || later ? "" : "X");
    }
    case XlReader::NameLines:
        return Text(1, col, "JANE Q PUBLIC|PUBLIC CONSULTING " + tag);
    case XlReader::AddressLines:
        return Text(1, col, "12 MAIN ST|SUITE " + tag);
    case XlReader::MultiLine:
    case XlReader::DescriptionLines:
        return Text(1, col, "LINE " + tag + "|LINE TWO");
    case XlReader::OwnText:
        return Text(1, col, "SPRINGFIELD");
    case XlReader::State:
        return Text(1, col, "il");
    case XlReader::Zip:
        return Text(1, col, "62701-1234");
    case XlReader::Tin:
        return Text(1, col, def.field == roles.payerTin ? "36-4123987" : "634-56-7890");
    case XlReader::Amount:
    case XlReader::Decimal4:
        return Text(1, col, "$1,2" + tag + ".5");
    case XlReader::DateOrAmount:
    case XlReader::Date:
        return Date(1, col, kJanuary19th2025);
    case XlReader::Whole:
    case XlReader::Integer:
    case XlReader::MerchantCode:
        return Number(1, col, 5411);
    case XlReader::Shares:
        return Number(1, col, 100.25);
    case XlReader::Percent:
        return Text(1, col, "25%");
    case XlReader::Text:
    case XlReader::Code:
        return Text(1, col, "t" + tag);
    }
    return Text(1, col, "");
}

// An unchecked box stored empty or "0" is one value.
bool SameValue(const layout::FieldControl* control, const std::string& a, const std::string& b) {
    const auto clear = [](const std::string& cell) { return cell.empty() || cell == "0"; };
    return a == b || (control && control->kind == layout::ControlKind::CheckBox && clear(a) &&
                      clear(b));
}

} // namespace

TEST(ImportedRecordPopup, OkWithNothingChangedKeepsEveryImportedCell) {
    // The corrected column's codes, one record each: every one reads as a correction, a 2 as
    // text the correction a 2 as a number is.
    const std::vector<FixtureCell> corrections = {Text(1, "B", "G"), Text(1, "B", "c"),
                                                  Number(1, "B", 2), Text(1, "B", "C"),
                                                  Text(1, "B", "2")};
    const std::vector<char> codes = {'G', 'C', 'C', 'C', 'C'};
    platform::ScopedRecordingUi ui;
    for (const FormId form : GetImportableForms()) {
        const std::string name = GetFormName(form);
        SCOPED_TRACE(name);
        const XlFormLayout* sheetLayout = GetXlFormLayout(form);
        const layout::FormLayout* record = layout::GetFormLayout(form);
        ASSERT_TRUE(sheetLayout && record);
        const layout::RecordRoles& roles = record->roles;
        FixtureSheet sheet{name, {}};
        for (const XlColumnSpec& def : sheetLayout->columns) {
            sheet.cells.push_back(Text(0, XlColumnName(def.column).c_str(), def.caption));
            for (int row = 1; row <= static_cast<int>(corrections.size()); ++row) {
                FixtureCell cell = def.field == roles.corrected
                                       ? corrections[static_cast<size_t>(row - 1)]
                                       : CellFor(form, def, roles);
                cell.row = row;
                cell.col = def.column;
                sheet.cells.push_back(cell);
            }
        }
        const QString path = FixturePath(QString::fromStdString(name) +
                                         QStringLiteral("-every-kind.xlsx"));
        WriteFixture(path, {sheet});
        const WorkbookImportResult result = ImportWorkbookRows(form, path, 0);
        ASSERT_EQ(result.status, ImportStatus::Imported);
        ASSERT_EQ(result.rows.size(), corrections.size());
        for (size_t r = 0; r < result.rows.size(); ++r) {
            const RecordRow& imported = result.rows[r];
            RecordTable table = {imported};
            auto popup = CreateRecordPopup(form, nullptr, 0, &table);
            ASSERT_NE(popup, nullptr);
            if (roles.corrected != layout::kNoField) {
                EXPECT_EQ(ReadCorrectionCode(imported[static_cast<size_t>(roles.corrected)]),
                          codes[r])
                    << "\"" << imported[static_cast<size_t>(roles.corrected)] << "\"";
                const auto* corrected =
                    qobject_cast<QCheckBox*>(popup->FieldWidget(roles.corrected));
                ASSERT_NE(corrected, nullptr);
                EXPECT_TRUE(corrected->isChecked())
                    << "\"" << imported[static_cast<size_t>(roles.corrected)] << "\"";
            }
            popup->show();
            popup->OkButton()->click();
            ASSERT_EQ(popup->result(), QDialog::Accepted)
                << (ui->messages.isEmpty() ? std::string()
                                           : ui->messages.back().text.toStdString());
            ASSERT_EQ(table[0].size(), imported.size());
            for (size_t f = 0; f < imported.size(); ++f)
                EXPECT_TRUE(SameValue(layout::GetFieldControl(form, static_cast<int>(f)),
                                      table[0][f], imported[f]))
                    << "record " << r << " field " << f << ": \"" << imported[f] << "\" became \""
                    << table[0][f] << "\"";
        }
    }
}

// A tab pasted into a box (two cells of a spreadsheet copied together) is kept as the import
// keeps the same text of a cell: a blank between words of a name, a street, a city or an
// account number, and none at either end, where a value's reading trims white space (an amount,
// a TIN). A box that shows its lines joined keeps them. The Tab key moves to the next box and
// puts no tab in.
TEST(TabsInBoxes, ATabPastedIsKeptAsTheImportKeepsItInTheSameCell) {
    using namespace layout::f1099nec;
    const layout::RecordRoles& nec = layout::GetFormLayout(FormId::F1099NEC)->roles;
    const struct {
        FormId form;
        int field;
        std::string cell;
        std::string kept;
    } cases[] = {
        {FormId::F1099NEC, nec.payerName, "NORTHWIND\tTRADERS", "NORTHWIND TRADERS"},
        {FormId::F1099NEC, nec.recipientStreet, "12 ELM ST\tAPT 5", "12 ELM ST APT 5"},
        {FormId::F1099NEC, nec.recipientCity, "DAL\tLAS", "DAL LAS"},
        {FormId::F1099NEC, nec.payerCity, "\tAUSTIN", "AUSTIN"},
        {FormId::F1099NEC, kAccountNumber, "AC\t1234", "AC 1234"},
        {FormId::F1099NEC, kBox1, "1250.00\t", "1250.00"},
        {FormId::F1099NEC, nec.recipientTin, "412-34-5678\t", "412-34-5678"},
        {FormId::F1099H, layout::GetFormLayout(FormId::F1099H)->roles.payerStreet,
         "12 ELM ST\tAPT 5\nBLDG\tC", "12 ELM ST APT 5\r\nBLDG C"},
        {FormId::F1098, layout::f1098::kBox8, "LOT\t7 ELM ST\nPARCEL\t12",
         "LOT 7 ELM ST\r\nPARCEL 12"},
    };
    platform::ScopedRecordingUi ui;
    for (const auto& c : cases) {
        const std::string name = GetFormName(c.form);
        SCOPED_TRACE(name + " \"" + layout::GetFieldControl(c.form, c.field)->caption + "\"");
        const XlFormLayout* sheetLayout = GetXlFormLayout(c.form);
        ASSERT_NE(sheetLayout, nullptr);
        FixtureSheet sheet{name, {}};
        for (const XlColumnSpec& def : sheetLayout->columns) {
            const std::string column = XlColumnName(def.column);
            sheet.cells.push_back(Text(0, column.c_str(), def.caption));
            if (def.field == c.field)
                sheet.cells.push_back(Text(1, column.c_str(), c.cell));
        }
        const QString path =
            FixturePath(QString::fromStdString(name) + QStringLiteral("-tab.xlsx"));
        WriteFixture(path, {sheet});
        const WorkbookImportResult result = ImportWorkbookRows(c.form, path, 0);
        ASSERT_EQ(result.status, ImportStatus::Imported);
        ASSERT_EQ(result.rows.size(), 1u);
        const RecordRow& imported = result.rows[0];
        const auto at = static_cast<size_t>(c.field);
        EXPECT_EQ(imported[at], c.kept) << "imported";

        RecordTable table = {imported};
        table[0][at].clear();
        auto popup = CreateRecordPopup(c.form, nullptr, 0, &table);
        popup->show();
        popup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(popup.get()));
        QWidget* box = popup->FieldWidget(c.field);
        ASSERT_TRUE(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box));
        const auto shown = [box] {
            if (const auto* line = qobject_cast<const QLineEdit*>(box))
                return line->text();
            return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
        };
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(popup->focusWidget(), box);
        EXPECT_EQ(shown(), QString());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.cell));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(shown().contains(QLatin1Char('\t'))) << shown().toStdString();
        QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
        ASSERT_EQ(popup->result(), QDialog::Accepted)
            << (ui->messages.isEmpty() ? std::string() : ui->messages.back().text.toStdString());
        EXPECT_EQ(table[0][at], imported[at]);
    }
}
